// Candidate keys: one by shrinking, all by Lucchesi and Osborn's method.
#ifndef LOSSLESS_KULCSOK_H_
#define LOSSLESS_KULCSOK_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "lezaras.h"

namespace lossless {

// A schema can have exponentially many keys (n pairs A <-> B give 2^n).
// Past this many the list is "not determined".
inline constexpr std::size_t kMaxKulcsok = 1000;  // keys
// The work (dependency visits and key comparisons) the search for all keys
// may take before it is "not determined".
inline constexpr std::uint64_t kMaxKulcsMunka = 200'000'000;  // key work

// The candidate keys of a schema and whether the list is complete.
struct kulcs_lista {          // key list
  std::vector<halmaz> lista;  // list: by size, then as column sequences
  meghatarozas allapot;       // state
  std::uint64_t munka = 0;    // work spent
};

// One candidate key of `s` under the closure of `l` (whose universe this sets
// to `s`): s shrunk by dropping each column, from the last to the first,
// whose removal leaves a superkey.
halmaz egy_kulcs(lezaro& l, const halmaz& s);

// Every candidate key of `s` under `g`, whose dependencies must lie within s
// (both sides): a cover of the dependencies that hold in s, such as a
// minimal cover of the projection. Columns of s on no right side are in
// every key, and those on right sides only in none. Each key found costs
// time polynomial in |s| and |g|. More than kMaxKulcsok keys, or more work
// than `keret`, leave the list not determined, holding the keys found so far.
kulcs_lista jelolt_kulcsok(std::size_t n, const halmaz& s, const std::vector<ff>& g,
                           std::uint64_t keret = kMaxKulcsMunka);  // candidate keys

}  // namespace lossless

#endif  // LOSSLESS_KULCSOK_H_
