// Warnings about lines that probably do not mean what their writer meant,
// gathered while the core's readers read the input. The observer here hears
// every line from the model's recorder (rogzito) and hands it to the checks
// of its section (sema_ellenor, fugg_ellenor, olvasatlan_ellenor).
#ifndef LOSSLESS_FIGYELMEZTETES_H_
#define LOSSLESS_FIGYELMEZTETES_H_

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "feladat.h"
#include "forditas.h"
#include "gyujto.h"
#include "input.h"
#include "megjegyzes.h"
#include "rogzito.h"

namespace lossless {


// What the warnings know while the reading goes on; its representation is
// known only to figyelmeztetes.cc.
struct figyelo_allapot;  // observer state
struct figyelo_torlo {   // deleter
  void operator()(figyelo_allapot* p) const;
};
using figyelo = std::unique_ptr<figyelo_allapot, figyelo_torlo>;  // observer

// A new observer over the core's names `nevek`, which the readers fill.
figyelo uj_figyelo(const nevtar& nevek);  // new observer

// The listener to hand to the recorder (rogzit); it lives as long as `f`.
sor_hallgato hallgato(figyelo& f);  // listener

// Reads what follows the dependencies in `input` (lines lossless never reads)
// and warns when any of them is not empty; `r` recorded the reading.
void olvasatlan(figyelo& f, std::istream& input, const rogzito& r);

// The checks that need the whole file: names of the sub-schemas that are
// other names run together or split by spaces, or that differ from another
// only in letter case or in encoding. Call it once, after olvasatlan, with
// the sub-schemas the core read (each warning gets the lines of every row
// that holds its name).
void befejez(figyelo& f, const semak& s);

// The warnings, ordered by their first line; befejez must have run. Leaves
// `f` empty.
std::vector<figyelmeztetes> figyelmeztetesek(figyelo& f);  // warnings

}  // namespace lossless

#endif  // LOSSLESS_FIGYELMEZTETES_H_
