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
#include "normal_forma.h"

namespace lossless {

// The work (dependency visits, in the units of the analyses' own budgets)
// that all the analyses of one input may take together: kElemzesAlap plus
// kElemzesNevenkent for each name that its sub-schemas and dependencies
// hold, so that they stay within a constant of what reading the input costs.
// Each analysis gets what is left, up to its own limit; past the budget the
// rest is "not determined" with the reason indok::keret.
inline constexpr std::uint64_t kElemzesAlap = 2'000'000;  // base
inline constexpr std::uint64_t kElemzesNevenkent = 10;    // per name
// The whole schema's keys and the minimal cover first build engines over the
// whole of F (splitting, hashing and indexing each of its names), which costs
// about as much as kFelepitesSuly visits per name of F and of R (measured by
// callgrind on the random family: some 800 instructions a name against 30 to
// 40 a visit). They start only when their share covers that, and it is
// charged to the budget, so that a large input does not pay for engines
// whose search could not finish anyway.
inline constexpr std::uint64_t kFelepitesSuly = 20;  // build weight

// The analyses run over R, the attributes (columns 0..attributumok-1), and F,
// the functional dependencies (multivalued ones are left out); closures run
// over every column, so a name met only in dependencies carries what it
// implies.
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
  std::vector<ff> bcnf_elveszett;   // lost: those of egesz.vetulet BCNF does not preserve
  bool van_ket_sema = false;        // has two sub-schemas: `ket` holds the shortcut
  ket_sema ket;                     // the shortcut test for two sub-schemas
};

// The analysis of sub-schema i (in line order).
const sema_elemzes& sema(const elemzes& e, std::size_t i);

// The work budget for `f`: kElemzesAlap + kElemzesNevenkent per name.
std::uint64_t elemzes_keret(const feladat& f);  // analysis budget

// Runs every analysis of `f` within `keret`. The decompositions are shown
// only once checked: the core's chase must find each lossless, the
// preservation test must find that the 3NF synthesis preserves the cover of
// R and name what the BCNF decomposition loses; a check that cannot finish
// leaves the decomposition not determined. With `itelet` (the verdict under
// the functional dependencies, when known) the shortcut for two sub-schemas
// must agree with it. Throws std::logic_error when a check fails (a bug).
elemzes elemzes_keszit(const feladat& f, std::uint64_t keret, const bool* itelet);

}  // namespace lossless

#endif  // LOSSLESS_ELEMZES_H_
