// The schema analyses of an explained input: keys, a minimal cover, each
// sub-schema's normal form, and two decompositions checked before they are
// shown, all within one budget for the input.
#ifndef LOSSLESS_ELEMZES_H_
#define LOSSLESS_ELEMZES_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fedes.h"
#include "feladat.h"
#include "felbontas.h"
#include "keret.h"
#include "normal_forma.h"

namespace lossless {

// The analyses run over R, the attributes (columns 0..attributumok-1), and F,
// the functional dependencies (multivalued ones are left out); closures run
// over every column, so a name met only in dependencies carries what it
// implies. With multivalued dependencies, 4NF (the normal forms, the
// decomposition `negyedik` and the shortcut) takes every dependency, by
// the chase; without them (or with trivial ones only) 4NF is BCNF, and
// `negyedik` is `bcnf`.
struct elemzes {            // analysis
  std::uint64_t keret = 0;  // budget for the whole input
  std::uint64_t munka = 0;  // work spent
  sema_elemzes egesz;       // whole: R's projected cover, keys and normal form
  fedes minimalis;          // minimal: a minimal cover of F
  // The sub-schemas analysed, a prefix of them in line order: hol[i] is the
  // position in `semak` of sub-schema i's analysis, shared by sub-schemas
  // with the same names. Those past the prefix, left when the budget ran
  // out, share `kimaradt`, which is not determined.
  std::vector<sema_elemzes> semak;  // distinct analyses
  std::vector<std::uint32_t> hol;   // where: per analysed sub-schema
  sema_elemzes kimaradt;            // skipped: the analysis of the rest
  felbontas harmadik;               // the 3NF synthesis of R
  felbontas bcnf;                   // a BCNF decomposition of R
  felbontas negyedik;               // fourth: a 4NF decomposition of R
  std::vector<ff> bcnf_elveszett;   // lost: the lines (cut to R) BCNF loses; see bcnf_megorzes
  bool van_ket_sema = false;        // has two sub-schemas: `ket` holds the shortcut
  ket_sema ket;                     // the shortcut test for two sub-schemas
};

// The analysis of sub-schema i (in line order).
const sema_elemzes& sema(const elemzes& e, std::size_t i);

// Runs every analysis of `f` within `keret`. The decompositions are shown
// only once checked: the core's chase must find each lossless, the
// preservation test must find that the 3NF synthesis preserves the cover of
// R and name what the BCNF decomposition loses, and the chase with the
// multivalued dependencies must find the 4NF decomposition lossless; a
// check that cannot finish leaves the decomposition not determined. With
// `itelet` (the verdict, when known) the shortcut for two sub-schemas must
// agree with it. Throws std::logic_error when a check fails (a bug).
elemzes elemzes_keszit(const feladat& f, std::uint64_t keret, const bool* itelet);

}  // namespace lossless

#endif  // LOSSLESS_ELEMZES_H_
