// The dense tableau of the textbook chase: every cell stored, a row a list
// of symbols in column order. Only the types live here, so that what shows a
// symbol needs nothing of the chase itself.
#ifndef LOSSLESS_SURU_TABLA_H_
#define LOSSLESS_SURU_TABLA_H_

#include <cstdint>
#include <vector>

namespace lossless {

// A symbol within its column: 0 is the column's "a"; r > 0 is the "b" that
// row r (counted from 1) starts with there. Added rows bring no symbol of
// their own: they copy cells of other rows.
using jel = std::int32_t;  // symbol
// A tableau as rows, each a list of symbols in column order.
using suru_tabla = std::vector<std::vector<jel>>;  // table

}  // namespace lossless

#endif  // LOSSLESS_SURU_TABLA_H_
