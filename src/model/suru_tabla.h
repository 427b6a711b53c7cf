// The dense tableau of the textbook chase: every cell stored, a row a list
// of symbols in column order. Only the types live here, so that what shows a
// symbol needs nothing of the chase itself.
#ifndef LOSSLESS_SURU_TABLA_H_
#define LOSSLESS_SURU_TABLA_H_

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lossless {

// A symbol within its column: 0 is the column's "a"; r > 0 is the "b" that
// row r (counted from 1) starts with there. Added rows bring no symbol of
// their own: they copy cells of other rows.
using jel = std::int32_t;  // symbol
// A tableau as rows, each a list of symbols in column order.
using suru_tabla = std::vector<std::vector<jel>>;  // table

// A row's hash for looking rows up by their contents (FNV-1a over the
// symbols).
struct sor_kevero {  // row mixer
  std::size_t operator()(const std::vector<jel>& row) const {
    std::uint64_t h = 1469598103934665603ull;
    for (jel j : row) h = (h ^ static_cast<std::uint32_t>(j)) * 1099511628211ull;
    return static_cast<std::size_t>(h ^ h >> 32);
  }
};

}  // namespace lossless

#endif  // LOSSLESS_SURU_TABLA_H_
