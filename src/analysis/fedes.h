// A minimal cover of a list of functional dependencies.
#ifndef LOSSLESS_FEDES_H_
#define LOSSLESS_FEDES_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "lezaras.h"

namespace lossless {

// The closure work (dependency visits) a minimal cover may take before it
// is "not determined". It grows with the square of the input, and stays
// under a million for a thousand dependencies of a few names each.
inline constexpr std::uint64_t kMaxFedesMunka = 200'000'000;  // cover work

// A cover and whether it is exact.
struct fedes {
  std::vector<ff> lista;  // list: each with one name on the right
  meghatarozas allapot;   // state
  std::uint64_t munka = 0;  // work spent, in the units of the budget
};

// A minimal cover of `deps` over columns 0..n-1: every right side one name
// not on its left, no left-side name that can be dropped, no dependency that
// the others imply; it implies exactly what `deps` does. Deterministic: the
// right sides are split in input order, each left side shrinks by trying its
// names from the last to the first, and the redundant dependencies are
// dropped from the last to the first; what is left keeps its order.
fedes minimalis_fedes(std::size_t n, const std::vector<ff>& deps,
                      std::uint64_t keret = kMaxFedesMunka);  // budget

// Drops from `g` (one name on each right side) the dependencies that the
// rest imply, trying them from the last to the first, and keeps the order of
// what is left ("redundansak nelkul": without the redundant ones). Stops with
// `allapot` not determined once the work passes `keret`.
fedes redundansak_nelkul(std::size_t n, std::vector<ff> g, std::uint64_t keret);

}  // namespace lossless

#endif  // LOSSLESS_FEDES_H_
