// The checks of the dependency lines, line by line as the core's reader
// reads them: the arrow as written, and each name that is no attribute, with
// why it probably is not one.
#ifndef LOSSLESS_FUGG_ELLENOR_H_
#define LOSSLESS_FUGG_ELLENOR_H_

#include <cstdint>
#include <memory>

#include "gyujto.h"
#include "input.h"
#include "nevformak.h"

namespace lossless {

// What the checks of the dependency lines know of the lines read so far:
// the names met, and their warnings. Its representation is known only to
// fugg_ellenor.cc.
struct fugg_allapot;
struct fugg_torlo {  // deleter
  void operator()(fugg_allapot* p) const;
};
using fugg_ellenor = std::unique_ptr<fugg_allapot, fugg_torlo>;  // dependency checker

// New checks over the core's names `t`, which the reader fills, giving their
// warnings to `g` and finding look-alike names in `h`; all three must
// outlive them.
fugg_ellenor uj_fugg_ellenor(const nevtar& t, gyujto_allapot& g, hasonmas_allapot& h);

// Checks the non-empty dependency line that the reader reports in `hir`, on
// the collector's current line; `tobberteku` tells whether the model reads
// it as a multivalued dependency (fugg_sor_jegyez). A name is looked at once:
// when it is met again, its warning only gets the line. ("fugg sor":
// dependency line)
void fugg_sor(fugg_allapot& a, const sor_hir& hir, bool tobberteku);

// Whether core column `c` was met on a dependency line whose names were
// looked at; false for a column below 0 or past those met.
bool fuggben_van(const fugg_allapot& a, std::int64_t c);

}  // namespace lossless

#endif  // LOSSLESS_FUGG_ELLENOR_H_
