// Whether the dependencies imply a functional or multivalued dependency,
// shown by the chase on two rows that agree on its left side.
#ifndef LOSSLESS_KOVETKEZMENY_H_
#define LOSSLESS_KOVETKEZMENY_H_

#include <cstdint>
#include <string>
#include <vector>

#include "feladat.h"
#include "tankonyvi.h"

namespace lossless {

// A functional goal under functional dependencies alone is decided by the
// closure of its left side; its chase is shown only when it finishes within
// this many cell visits (a reversed chain makes it one pass per link, each
// over every dependency).
inline constexpr std::uint64_t kLathatoMunka = 4'000'000;

struct kovetkezmeny {               // implication (its test)
  fuggoseg cel;                     // goal: the dependency tested (line 0)
  std::size_t oszlop_db = 0;        // columns: the exercise's, then the names new here
                                    // (`ismeretlen`, in order); cel_oszlop_neve names each
  bool csonkitva = false;           // truncated: the chase is not shown (then `kezdo`,
                                    // `lepesek` and `ellenpelda` are empty)
  suru_tabla kezdo;                   // initial: two rows agreeing on the left side
  std::vector<lepes> lepesek;       // steps
  bool meghatarozott = true;        // determined: false when a chase limit stopped it
  bool teljesul = false;            // holds
  suru_tabla ellenpelda;              // counterexample: the final relation, when it does not hold
  std::vector<oszlop_t> hianyzo;    // missing: the goal's right-side columns outside
                                    // the closure (functional goal, functional dependencies)
  int cel_sor = 0;                  // goal row: a multivalued goal's all-"a" row
                                    // (1-based) where the chase stopped, or 0
  std::vector<std::string> ismeretlen;  // unknown: goal names that are no column
  bool ures_jobb = false;               // empty right: nothing after the arrow
};

// Whether the goal was tested: none of its names is unknown and its right
// side is not empty. An untested goal has no chase, no answer.
inline bool tesztelve(const kovetkezmeny& e) {  // tested
  return e.ismeretlen.empty() && !e.ures_jobb;
}

// The name of the goal's column c: the exercise's, or one the goal brought.
inline const std::string& cel_oszlop_neve(const feladat& f, const kovetkezmeny& e,
                                          oszlop_t c) {  // name of the goal's column
  return c < f.oszlopok.size() ? f.oszlopok[c] : e.ismeretlen[c - f.oszlopok.size()];
}

// Tests whether the dependencies of `f` imply `dep`, a dependency written as
// in the input (`X->Y`, or `X->>Y` for a multivalued one; without an arrow
// the comma rule applies). For X -> Y row 1 holds "a" everywhere but row 2
// holds "a" on X only; it follows when the chase makes the rows agree on Y.
// For X ->> Y row 1 holds "a" on XY and row 2 on X and the rest (each its
// own "b" elsewhere); it follows when the chase brings in the row all "a",
// row 1's X and Y with row 2's rest, and the chase stops at that row
// (`cel_sor`).
// When both the goal and every dependency of `f` are functional, the
// closure X+ decides, always (Y ⊆ X+), in time linear in the input; the
// chase then runs within kLathatoMunka (and `k`) only to be shown, and must
// agree. A counterexample is checked before it is returned. A goal that
// names a column `f` does not have, or has nothing on its right side, is
// not tested (tesztelve).
kovetkezmeny kovetkezik(const feladat& f, const std::string& dep,
                        const korlatok& k = korlatok());
// The same for a goal already read onto the columns of `f` (its line 0).
kovetkezmeny kovetkezik(const feladat& f, fuggoseg cel, const korlatok& k = korlatok());

}  // namespace lossless

#endif  // LOSSLESS_KOVETKEZMENY_H_
