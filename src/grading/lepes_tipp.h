// Where the student's own chase stands: a row all "a" it has reached, and
// one step the textbook rule can still take on its tableau, offered as a
// hint (never the whole chase).
#ifndef LOSSLESS_LEPES_TIPP_H_
#define LOSSLESS_LEPES_TIPP_H_

#include "feladat.h"
#include "suru_tabla.h"

namespace lossless {

// One step the rule can take: dependency `fugg` (one of the exercise's, by
// its line) on rows `r` and `s` (1-based), as an answer's "chase:" step
// names them; for a multivalued one the row taking the left and right side
// from row r and the rest from row s is added.
struct tipp {                       // hint
  const fuggoseg* fugg = nullptr;   // dependency
  int r = 0;                        // first row
  int s = 0;                        // second row
};

// The first row of `t` all "a" on the exercise's attributes (1-based), or 0.
int csupa_a_sor(const feladat& f, const suru_tabla& t);  // row all "a"

// A step that changes `t`: the first in line order of the exercise's
// dependencies (trivial multivalued ones passed over), for the first pair
// of rows it applies to. False at a fixed point: the chase is over.
bool tipp_keres(const feladat& f, const suru_tabla& t, tipp& h);  // find a hint

}  // namespace lossless

#endif  // LOSSLESS_LEPES_TIPP_H_
