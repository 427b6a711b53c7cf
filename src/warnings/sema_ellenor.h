// The checks of the sub-schema lines: line by line as the core's reader
// reads them (the line as a whole, and each name the first time it is met),
// and once more for the names when the whole file is read, since whether a
// name is other names run together or differs from another only in letter
// case or encoding shows only then.
#ifndef LOSSLESS_SEMA_ELLENOR_H_
#define LOSSLESS_SEMA_ELLENOR_H_

#include <cstddef>
#include <cstdint>
#include <memory>

#include "fugg_ellenor.h"
#include "gyujto.h"
#include "input.h"
#include "nevformak.h"

namespace lossless {

// What the checks of the sub-schema lines know of the lines read so far: the
// names met, where, what their bytes hold, and their warnings. Its
// representation is known only to sema_ellenor.cc. ("sema allapot": schema
// state)
struct sema_allapot;
struct sema_torlo {  // deleter
  void operator()(sema_allapot* p) const;
};
using sema_ellenor = std::unique_ptr<sema_allapot, sema_torlo>;  // schema checker

// New checks over the core's names `t`, which the reader fills, giving their
// warnings to `g`, finding look-alike names in `h`, and asking `f` which
// names the dependencies use; all four must outlive them. ("uj sema
// ellenor": new schema checker)
sema_ellenor uj_sema_ellenor(const nevtar& t, gyujto_allapot& g, hasonmas_allapot& h,
                             const fugg_allapot& f);

// Checks the non-empty sub-schema line that the reader reports in `hir`, on
// the collector's current line. A name is looked at once: when it is met
// again, its warnings only get the line.
void sema_sor(sema_allapot& a, const sor_hir& hir);

// Told by the reader, once the sub-schemas are read, that column c of its
// reports of them is column uj[c] from then on, for c < db. ("sema
// atszamoz": renumbers the schemas' columns)
void sema_atszamoz(sema_allapot& a, const std::uint32_t* uj, std::size_t db);

// The checks that need the whole file, each as if on the first line of its
// name: sub-schema names that are other names run together or split by
// spaces (when the dependencies use a part and not the whole), or that
// differ from another only in letter case or in encoding. Each of these
// warnings then gets the lines of every row of `s`, the sub-schemas the core
// read, that holds its name. Call it once, after the whole file is read.
void sema_befejez(sema_allapot& a, const semak& s);

}  // namespace lossless

#endif  // LOSSLESS_SEMA_ELLENOR_H_
