// The textbook chase on a dense tableau: the test-only reference that the
// fast chase is tested and measured against. Never part of the product.
#ifndef LOSSLESS_REFERENCE_CHASE_H_
#define LOSSLESS_REFERENCE_CHASE_H_

#include <cstddef>
#include <vector>

#include "input.h"

namespace lossless {

// The dense tableau, addressed by column, then by row; every cell is stored
// ("suru tabla": dense table).
using suru_tabla = std::vector<std::vector<data>>;

// The initial tableau of `columns` columns: cell (k, r) is ("a", k+1, 0)
// when row r names column k, otherwise ("b", r+1, k+1).
suru_tabla kezdo_suru_tabla(const semak& schemas, std::size_t columns);

// The chase, pass after pass over every dependency and every pair of rows
// k < l, until a pass changes nothing or a row is all "a": where the rows
// agree on every left-side column, their two symbols in each right-side
// column become one in every cell of that column. An "a" symbol is always
// the one kept; of two "b" symbols, row k's. Columns for the names met only
// in dependencies are added after the attributes. ("egyszeru": simple)
void szamol_egyszeru(suru_tabla& tableau, const nevtar& attributes,
                     const fuggosegek& deps, const semak& schemas);

// Whether some row of the first `rows` rows holds no "b" cell among the
// columns 0..columns-1.
bool mentes(const suru_tabla& tableau, int columns, int rows);

}  // namespace lossless

#endif  // LOSSLESS_REFERENCE_CHASE_H_
