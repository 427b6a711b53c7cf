// The dependencies that hold in a sub-schema: a minimal cover of the
// projection of F+ onto it, and its first violation of BCNF.
#ifndef LOSSLESS_VETITES_H_
#define LOSSLESS_VETITES_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fedes.h"
#include "lezaras.h"

namespace lossless {

// The subset search keeps sets of columns as 64-bit masks: past this many
// columns taking part in it, the projection is "not determined". The columns
// that take part are those of the sub-schema that are on the left side of
// some dependency, or implied by the sub-schema's other columns.
inline constexpr std::size_t kMaxSzelesseg = 64;  // width
// The work that one projection may take before it is "not determined":
// dependency visits, and 16 for each subset looked up among the free sets
// one smaller (a hash table lookup, which costs about that many visits).
// Half a second to a second on the development machine.
inline constexpr std::uint64_t kMaxVetitesMunka = 100'000'000;  // projection work

// A minimal cover of the projection of deps+ onto `s`: the dependencies
// X -> A with X ⊆ s and A ∈ s that `deps` imply, minimised as in
// minimalis_fedes. `l` must be uj_lezaro(n, deps); its universe changes.
//
// When every dependency that can fire inside s has its left side in s, the
// projection is those dependencies cut to s, and costs what a minimal cover
// does. Otherwise the search visits the subsets X of s that no proper subset
// matches in closure (the only left sides a minimal cover needs), smaller
// first, skipping every superset of an X whose closure holds every column
// that any subset can imply (supersets of keys among them). The cover lists
// left sides by size, then by columns. Only the dependencies that fire in
// the closure of s take part, so a sub-schema costs nothing proportional to
// the dependencies it does not reach.
fedes vetit(std::size_t n, const std::vector<ff>& deps, lezaro& l, const halmaz& s,
            std::uint64_t keret = kMaxVetitesMunka);  // project

// The first violation of BCNF in `s` under the projection of deps+ (X ⊆ s,
// not a superkey of s, with X+ ∩ s larger than X), as X -> (X+ ∩ s) - X.
struct bcnf_sertes {        // BCNF violation
  bool van = false;         // there is one
  ff f;                     // the violation, when there is one
  meghatarozas allapot;     // state: when not determined, `van` means nothing
  std::uint64_t munka = 0;  // work spent
};

// Searches `s` for its first violation of BCNF: when every dependency that
// can fire inside s has its left side in s, the first of those dependencies
// that violates; otherwise the first violating X by size, then by columns.
// `l` as for vetit.
bcnf_sertes bcnf_sertes_keres(const std::vector<ff>& deps, lezaro& l, const halmaz& s,
                              std::uint64_t keret = kMaxVetitesMunka);

}  // namespace lossless

#endif  // LOSSLESS_VETITES_H_
