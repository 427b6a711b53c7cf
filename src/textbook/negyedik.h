// The fourth normal form: the multivalued dependencies that hold in a
// schema, found by the chase on two rows, and the textbook 4NF
// decomposition.
#ifndef LOSSLESS_NEGYEDIK_H_
#define LOSSLESS_NEGYEDIK_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "feladat.h"
#include "felbontas.h"
#include "lezaras.h"

namespace lossless {

// The widest schema whose subsets are tried as left sides: past it the
// search is not determined (indok::szelesseg).
inline constexpr std::size_t kMaxNegyedikSzelesseg = 16;  // widest schema
// The work (the chase's cell visits, and dependency visits of the closure
// engine) that one schema's search may take (indok::munka past it).
inline constexpr std::uint64_t kMaxNegyedikMunka = 50'000'000;  // search work

// What the search found in a schema S.
struct negyedik_eredmeny {  // 4NF result
  bool van_sertes = false;  // has a violation: S is not in 4NF
  halmaz bal;               // X of the violation X ->> Y
  halmaz jobb;              // Y: neither empty nor S - X
  meghatarozas allapot;     // state: when not determined, the rest means nothing
  std::uint64_t munka = 0;  // work spent
};

// Whether the schema `s` (columns below `oszlop_db`) is in 4NF under `f`,
// functional and multivalued dependencies over every column, such as
// nem_trivialisak of ismetles_nelkul of the exercise's. It tries each
// X ⊂ s with at least two columns of s outside it, the smaller first, that
// is not a superkey of s by the functional dependencies alone (`l`, an
// engine over them; its universe changes). The dependency basis of X
// (Beeri) shows which X ->> Y hold in s: those with Y a union of its blocks
// cut to s. When it also shows X no superkey, that is a violation at once;
// else the chase runs on two rows that agree on X only (the embedded test:
// X ->> Y holds in s when a row of its result agrees with row 1 on Y and
// with row 2 on the rest of s; X is a superkey when the rows end equal on
// s), and must agree with the basis. A chase past its own trial work
// leaves the basis to decide where no Y holds, and the search not
// determined otherwise. The first X that is no superkey with a nontrivial
// Y is the violation, with the smallest Y. Exact up to
// kMaxNegyedikSzelesseg columns and `keret` work.
negyedik_eredmeny negyedik_keres(std::size_t oszlop_db, const std::vector<fuggoseg>& f,
                                 lezaro& l, const halmaz& s,
                                 std::uint64_t keret = kMaxNegyedikMunka);  // search

// What the chase on two rows that agree on X shows about X ->> Y within
// a schema s (X, Y ⊆ s): whether it holds there (a row of the result agrees
// with row 1 on Y and with row 2 on the rest of s) and whether X is a
// superkey of s (the rows end equal on s), under `f` as negyedik_keres
// takes it. Not determined past `keret` cell visits.
struct beagyazott_proba {   // embedded test
  bool teljesul = false;     // holds
  bool szuperkulcs = false;  // superkey
  meghatarozas allapot;      // state: when not determined, the rest means nothing
  std::uint64_t munka = 0;   // work spent
};
beagyazott_proba beagyazott(std::size_t oszlop_db, const std::vector<fuggoseg>& f,
                            const halmaz& s, const halmaz& x, const halmaz& y,
                            std::uint64_t keret);  // embedded

// A 4NF decomposition of `r` by the textbook algorithm: a part S that
// negyedik_keres finds X ->> Y breaking 4NF in becomes XY and X(S - Y), the
// first split first, until no part breaks it; then without the parts
// inside another. Lossless; each part is in 4NF. Not determined once the
// searches together pass `keret`, or when one is too wide.
felbontas negyedik_felbontas(std::size_t oszlop_db, const std::vector<fuggoseg>& f,
                             lezaro& l, const halmaz& r,
                             std::uint64_t keret);  // 4NF decomposition

}  // namespace lossless

#endif  // LOSSLESS_NEGYEDIK_H_
