// The textbook chase on the dense tableau, for tests and benchmarks only.
#include "reference_chase.h"

#include <cstdint>

namespace lossless {

suru_tabla kezdo_suru_tabla(const semak& schemas, std::size_t columns) {
  const std::int32_t rows = static_cast<std::int32_t>(sorok_szama(schemas));
  suru_tabla t(columns);
  for (std::size_t k = 0; k < columns; ++k) {
    t[k].reserve(static_cast<std::size_t>(rows));
    for (std::int32_t r = 0; r < rows; ++r) {
      t[k].push_back({'b', r + 1, static_cast<std::int32_t>(k) + 1});
    }
  }
  // Overwriting an already filled "b" makes a name repeated within a row harmless: it writes the
  // same symbol twice. Each column index must be below `columns`, since `t[c]` is not
  // range-checked.
  bejar(schemas, [&](std::size_t r, std::uint32_t c) {
    t[c][r] = {'a', static_cast<std::int32_t>(c) + 1, 0};
  });
  return t;
}

// Renaming the whole column is what makes the result independent of the
// order in which pairs are visited.
void szamol_egyszeru(suru_tabla& tableau, const nevtar& attributes,
                     const fuggosegek& deps, const semak& schemas) {
  const std::int32_t rows = static_cast<std::int32_t>(sorok_szama(schemas));
  // Dependencies index `tableau` directly, so each of their columns must exist before the first
  // pass.
  while (tableau.size() < nevek_szama(attributes)) {
    const std::int32_t k = static_cast<std::int32_t>(tableau.size());
    std::vector<data> cells;
    for (std::int32_t r = 0; r < rows; ++r) cells.push_back({'b', r + 1, k + 1});
    tableau.push_back(std::move(cells));
  }
  if (rows < 2) return;
  const int a = static_cast<int>(attributes.attributumok);
  bool changed = true;
  // This terminates because each change removes one distinct symbol from a column. The all-"a"
  // test runs only between passes.
  while (changed && !mentes(tableau, a, rows)) {
    changed = false;
    for (std::size_t f = 0; f < fugg_db(deps); ++f) {
      for (std::int32_t k = 0; k < rows; ++k) {
        for (std::int32_t l = k + 1; l < rows; ++l) {
          // An empty left side leaves this true, so every pair of rows then agrees.
          bool agree = true;
          for (std::uint32_t c : bal(deps, f)) {
            if (tableau[c][k] != tableau[c][l]) {
              agree = false;
              break;
            }
          }
          if (!agree) continue;
          for (std::uint32_t c : jobb(deps, f)) {
            std::vector<data>& col = tableau[c];
            // Copies, not references: the loop below overwrites these very cells while still
            // comparing against the symbol being replaced.
            const data u = col[k];
            const data v = col[l];
            if (u == v) continue;
            // With u = {'b', 1, 3} and v = {'a', 3, 0}, v is kept; with v = {'b', 2, 3}, u is.
            const data keep = (u.letter == 'a' || v.letter != 'a') ? u : v;
            const data gone = keep == u ? v : u;
            for (data& cell : col) {
              if (cell == gone) cell = keep;
            }
            // A dependency visited earlier in this pass may apply now, so another pass is needed.
            changed = true;
          }
        }
      }
    }
  }
}

bool mentes(const suru_tabla& tableau, int columns, int rows) {
  // Without this, a row with no columns to test would count as all "a".
  if (columns <= 0) return false;
  for (int r = 0; r < rows; ++r) {
    bool all_a = true;
    for (int k = 0; k < columns && all_a; ++k) all_a = tableau[k][r].letter != 'b';
    if (all_a) return true;
  }
  return false;
}

}  // namespace lossless
