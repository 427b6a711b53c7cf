// The check of the lines after the end: the core's reader stops at the empty
// line after the dependencies, so a non-empty line after it is never read.
#ifndef LOSSLESS_OLVASATLAN_ELLENOR_H_
#define LOSSLESS_OLVASATLAN_ELLENOR_H_

#include <istream>
#include <memory>

#include "feladat.h"
#include "gyujto.h"

namespace lossless {

// Where the sections ended, as far as the unread lines' message needs it.
// Its representation is known only to olvasatlan_ellenor.cc. ("olvasatlan
// allapot": unread state)
struct olvasatlan_allapot;
struct olvasatlan_torlo {  // deleter
  void operator()(olvasatlan_allapot* p) const;
};
using olvasatlan_ellenor =
    std::unique_ptr<olvasatlan_allapot, olvasatlan_torlo>;  // unread checker

// A new check that gives its warning to `g`, which must outlive it.
olvasatlan_ellenor uj_olvasatlan_ellenor(gyujto_allapot& g);

// Notes that the empty line on line `sor` ended section `szakasz` (1 the
// sub-schemas, 2 the dependencies); `elso` when it was the first line read.
void szakasz_vege(olvasatlan_allapot& a, int szakasz, int sor, bool elso);

// Reads the rest of `input`, whose lines follow line `olvasott` of those
// read (comments left out; sorok.terkep tells where they stand), and when any of
// them is not empty, gives one warning, on the first such line, that says
// how many there are up to the last and why they went unread: the file
// started with an empty line, or no dependency was read (as `sorok`, the
// model's note of the dependency lines, tells), or an empty line ended the
// dependencies.
void olvasatlan_sorok(olvasatlan_allapot& a, std::istream& input, int olvasott,
                      const fugg_sorok& sorok);

}  // namespace lossless

#endif  // LOSSLESS_OLVASATLAN_ELLENOR_H_
