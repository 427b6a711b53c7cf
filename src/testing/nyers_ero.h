// Brute-force answers for small schemas, by definition over every subset:
// the test-only oracle that the schema analyses are checked against.
#ifndef LOSSLESS_NYERS_ERO_H_
#define LOSSLESS_NYERS_ERO_H_

#include <cstddef>
#include <random>
#include <vector>

#include "lezaras.h"

namespace lossless {

// X+ under `deps`, by applying every dependency until nothing changes.
halmaz nyers_lezart(const std::vector<ff>& deps, const halmaz& x);  // closed

// Whether `deps` imply X -> Y.
bool nyers_lezarasban(const std::vector<ff>& deps, const halmaz& x, const halmaz& y);

// Whether `a` and `b` imply each other's dependencies ("ekvivalens":
// equivalent).
bool nyers_ekvivalens(const std::vector<ff>& a, const std::vector<ff>& b);

// Whether `g` is minimal: one name on each right side, not on its left; no
// left-side name that g itself lets go; no dependency the others imply.
bool nyers_minimalis(const std::vector<ff>& g);  // minimal

// Whether `g`, whose dependencies lie within `s`, covers the projection of
// deps+ onto s: X+ under g equals X+ under deps cut to s, for every X ⊆ s
bool nyers_fedi_a_vetuletet(const std::vector<ff>& deps, const halmaz& s,
                            const std::vector<ff>& g);

// Every subset of `s`, as halmaz values, smaller sets first.
// `s` must have at most 20 columns.
std::vector<halmaz> nyers_reszek(const halmaz& s);

// The candidate keys of `s` under `deps` (minimal X ⊆ s with s ⊆ X+),
// sorted by size, then as sequences.
std::vector<halmaz> nyers_kulcsok(const std::vector<ff>& deps, const halmaz& s);

// The normal form of `s` under the projection of deps+ onto it, from every
// nontrivial X -> A with X ⊆ s and A ∈ (X+ ∩ s) - X: 4 for BCNF, 3 for 3NF,
// 2 for 2NF, 1 for 1NF.
int nyers_forma(const std::vector<ff>& deps, const halmaz& s);

// Whether X -> A, which holds in `s` (A in X+, not in X), breaks the form
// `forma` there (2, 3 or 4 as nyers_forma counts), by the definitions over
// the keys nyers_kulcsok finds: BCNF when X is not a superkey of s; 3NF
// when, besides, A is in no key; 2NF when X is a proper part of a key and A
// is in no key.
bool nyers_serti(const std::vector<ff>& deps, const halmaz& s, const halmaz& x,
                 std::uint32_t a, int forma);  // breaks

// Whether the decomposition of the union of `schemas` into `schemas` is
// lossless under `deps`, by the textbook chase on a dense tableau over
// columns 0..n-1.
bool nyers_vesztesegmentes(std::size_t n, const std::vector<ff>& deps,
                           const std::vector<halmaz>& schemas);

// The same with the multivalued dependencies `mvds` (X ->> Y) as well: the
// chase by definition also adds, for two rows agreeing on X, the row with
// X and Y from the first and the rest from the second.
bool nyers_tobb_vesztesegmentes(std::size_t n, const std::vector<ff>& fds,
                                const std::vector<ff>& mvds, const std::vector<halmaz>& schemas);

// Whether `fds` and `mvds` over columns 0..n-1 imply `cel`, functional or,
// when `tobb`, multivalued: by the chase on two rows that agree on its left
// side.
bool nyers_kovetkezik(std::size_t n, const std::vector<ff>& fds, const std::vector<ff>& mvds,
                      const ff& cel, bool tobb);  // follows

// Whether dependency f follows from the union of the projections of deps+
// onto `schemas` (Z := X; Z := Z ∪ (closure(Z ∩ R) ∩ R) for each schema R
// until Z stops growing; preserved when Y ⊆ Z).
bool nyers_megorzott(const std::vector<ff>& deps, const std::vector<halmaz>& schemas,
                     const ff& f);

// `db` random dependencies over columns 0..n-1 for the differential tests
// ("veletlen": random). Left sides have 0 to 3 columns (empty now and then),
// right sides 1 or 2 and may overlap the left; now and then a dependency
// repeats an earlier one; column n-1 is never on a right side, and with
// probability 1/2 (when n > 2) neither is column n-2, so that keys must hold
// them.
std::vector<ff> veletlen_ff(std::mt19937& rng, std::size_t n, std::size_t db);

}  // namespace lossless

#endif  // LOSSLESS_NYERS_ERO_H_
