// Dependency preservation: whether every functional dependency follows from
// the ones that hold within the sub-schemas.
#ifndef LOSSLESS_MEGORZES_H_
#define LOSSLESS_MEGORZES_H_

#include <cstdint>
#include <vector>

#include "feladat.h"

namespace lossless {

// A functional dependency X -> A, with one name on the right, that the
// sub-schemas do not preserve: a line X -> Y loses one for each such A in Y.
struct elveszett_fuggoseg {     // lost dependency
  int sor = 0;                  // line
  std::uint32_t hanyadik = 0;   // which: its line's place among the dependencies
  oszlop_t jobb = 0;            // right side: the one name A
};

// The left side X of lost dependency `e`, as its line writes it.
inline const oszlop_vektor& elveszett_bal(const feladat& f, const elveszett_fuggoseg& e) {
  return f.fuggosegek[e.hanyadik].bal;
}

struct megorzes_eredmeny {        // preservation result
  bool meghatarozott = true;      // determined: false when the work limit cut it
  std::vector<int> nem_megorzott;  // not preserved: lines of such dependencies
  std::vector<elveszett_fuggoseg> elveszettek;  // lost: per line, its right side's
                                                // lost names in line order
};

// The work allowed for an input whose sub-schemas and dependencies hold
// `nevek` names in all: kMegorzesAlap dependency visits plus
// kMegorzesNevenkent for each name, so the test's time stays within a
// constant of the input's size. A visit costs some 15 to 25 instructions
// with what goes with it, and the checker spends about 2 000 on each name,
// so 40 visits a name keep a test that runs to its limit (wide_random)
// within about half the checker's time.
inline constexpr std::uint64_t kMegorzesAlap = 4'000'000;  // base
inline constexpr std::uint64_t kMegorzesNevenkent = 40;    // per name
std::uint64_t megorzes_munka(const feladat& f);

// Tests each functional dependency X -> Y of `f` (multivalued ones are not
// tested): Z := X, then Z := Z ∪ (closure(Z ∩ R) ∩ R) over the sub-schemas R
// until Z stops growing; preserved when Y ⊆ Z. One test serves every
// dependency with the same left side. Stops, undetermined, once `munka`
// dependency visits are spent; then `nem_megorzott` and `elveszettek` are
// empty.
megorzes_eredmeny megorzes_vizsgal(const feladat& f, std::uint64_t munka);

}  // namespace lossless

#endif  // LOSSLESS_MEGORZES_H_
