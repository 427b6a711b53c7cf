// Whether the dependencies imply a functional or multivalued dependency,
// shown by the chase on two rows that agree on its left side.
#ifndef LOSSLESS_KOVETKEZMENY_H_
#define LOSSLESS_KOVETKEZMENY_H_

#include <string>
#include <vector>

#include "feladat.h"
#include "tankonyvi.h"

namespace lossless {

struct kovetkezmeny {               // implication (its test)
  fuggoseg cel;                     // goal: the dependency tested (line 0)
  std::vector<std::string> oszlopok;  // columns: the exercise's, then names new here
  suru_tabla kezdo;                   // initial: two rows agreeing on the left side
  std::vector<lepes> lepesek;       // steps
  bool meghatarozott = true;        // determined: false when a chase limit stopped it
  bool teljesul = false;            // holds
  suru_tabla ellenpelda;              // counterexample: the final relation, when it does not hold
};

// Tests whether the dependencies of `f` imply `dep`, a dependency written as
// in the input (`X->Y`, or `X->>Y` for a multivalued one; without an arrow
// the comma rule applies). Row 1 holds "a" everywhere but row 2 holds "a" on
// X only; X -> Y follows when the chase makes the rows agree on Y, and
// X ->> Y when it brings in the row with row 1's X and Y and row 2's rest.
// A counterexample is checked before it is returned. ("kovetkezik": follows)
kovetkezmeny kovetkezik(const feladat& f, const std::string& dep,
                        const korlatok& k = korlatok());

}  // namespace lossless

#endif  // LOSSLESS_KOVETKEZMENY_H_
