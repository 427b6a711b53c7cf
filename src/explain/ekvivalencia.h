// Whether a set G of functional dependencies, given on the command line, is
// equivalent to the input's functional dependencies F: each dependency of
// one side tested by the closure of its left side under the other.
#ifndef LOSSLESS_EKVIVALENCIA_H_
#define LOSSLESS_EKVIVALENCIA_H_

#include <cstddef>
#include <string>
#include <vector>

#include "feladat.h"

namespace lossless {

// One dependency X -> Y tested: X+ under the other side, and whether it
// holds Y.
struct ekvivalencia_proba {   // equivalence test
  std::size_t hol = 0;        // where: its place in G, or in the input's dependencies
  oszlop_vektor bal, jobb;    // X, Y: as a set each, in column order
  oszlop_vektor lezart;       // closed: X+ under the other side, in column order
  bool kovetkezik = false;    // follows: Y within X+
};

// G against F. When G names a column the input lacks (`ismeretlen`) or a
// piece of it is no functional dependency (`hibas`), nothing else is filled.
struct ekvivalencia {                           // equivalence
  std::vector<std::string> ismeretlen;          // unknown: names that are no column
  std::string hibas;                            // faulty: a piece that is no X->Y
  std::vector<ekvivalencia_proba> adottak;      // given: each of G under F
  std::vector<ekvivalencia_proba> bemenetiek;   // the input's: each functional one under G
  bool ekvivalens = false;                      // equivalent: every test follows
};

// G as the answer file writes dependencies: "X->Y" pieces separated by ";",
// names cut at commas as a sub-schema line cuts them, a blank left side the
// empty set; "none" (or nothing) for no dependency. Each closure costs time
// linear in the dependencies it reaches, so the whole test costs at most
// |F| + |G| closures.
ekvivalencia ekvivalencia_vizsgal(const feladat& f, const std::string& g);  // test equivalence

}  // namespace lossless

#endif  // LOSSLESS_EKVIVALENCIA_H_
