// The warnings as the checks find them: one per kind and key, with every
// line it was seen on.
#ifndef LOSSLESS_GYUJTO_H_
#define LOSSLESS_GYUJTO_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "figyelmeztetes.h"
#include "forditas.h"

namespace lossless {

// The warnings found so far, and the line that the checks are looking at.
// Its representation is known only to gyujto.cc. ("gyujto": collector)
struct gyujto_allapot;  // collector state
struct gyujto_torlo {   // deleter
  void operator()(gyujto_allapot* p) const;
};
using gyujto = std::unique_ptr<gyujto_allapot, gyujto_torlo>;  // collector

// A new collector, with no warnings, at line 0.
gyujto uj_gyujto();  // new collector

// The line that the warnings given from now on are about: the readers' line
// while they read, a line found again by the checks that need the whole
// file. ("sorra all": moves to a line; "aktualis sor": current line)
void sorra_all(gyujto_allapot& g, int sor);
int aktualis_sor(const gyujto_allapot& g);

// Gives a warning of kind `fajta` about `targy` (a name, an arrow, or ""
// for a slip of the whole line) on the current line, its message `minta`
// with the values `ertekek`. When there is one of that kind and key
// already, the current line is added to its lines instead, unless it is
// their last one, and `minta` and `ertekek` are dropped. Returns the
// warning's index, which stays its own until rendezve. ("figyel": warn)
std::size_t figyel(gyujto_allapot& g, const char* fajta, std::string_view targy,
                   forditando minta, std::vector<std::string> ertekek);

// The key of a warning about the current line as a whole, for a warning
// whose message says how that line reads: such warnings are never grouped.
// ("sor targy": the line as the subject)
std::string sor_targy(const gyujto_allapot& g);

// Adds line `sor` to the lines of warning `w` unless it is their last one.
// ("sort ad": adds a line)
void sort_ad(gyujto_allapot& g, std::size_t w, int sor);

// How many warnings there are; the next one gets this index.
// ("figyelmeztetes db": number of warnings)
std::size_t figyelmeztetes_db(const gyujto_allapot& g);

// The warnings, ordered by their first line, those on the same line in the
// order they were given; leaves `g` without warnings. ("rendezve": sorted)
std::vector<figyelmeztetes> rendezve(gyujto_allapot& g);

}  // namespace lossless

#endif  // LOSSLESS_GYUJTO_H_
