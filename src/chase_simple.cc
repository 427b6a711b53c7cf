// The simple chase on the dense tableau: the reference that the fast chase
// is tested and measured against.
#include <cstdint>

#include "chase.h"

namespace lossless {

namespace {

// A dependency with its names turned into columns.
struct oszlop_fugg {
  std::vector<int> lhs;
  std::vector<int> rhs;
};

// Adds a column for every dependency name that is not yet one, and returns
// the dependencies as column lists.
std::vector<oszlop_fugg> oszlopra(suru_tabla& t, std::vector<std::string>& names,
                                  const std::vector<fuggtype>& deps, std::int32_t rows) {
  auto column = [&](const std::string& name) {
    int c = getindex(names, name);
    if (c >= 0) return c;
    names.push_back(name);
    const std::int32_t k = static_cast<std::int32_t>(t.size());
    std::vector<data> cells;
    cells.reserve(rows);
    for (std::int32_t r = 0; r < rows; ++r) cells.push_back({'b', r + 1, k + 1});
    t.push_back(std::move(cells));
    return static_cast<int>(k);
  };
  std::vector<oszlop_fugg> out;
  for (const fuggtype& f : deps) {
    oszlop_fugg o;
    for (const std::string& x : f.lhs) o.lhs.push_back(column(x));
    for (const std::string& y : f.rhs) o.rhs.push_back(column(y));
    out.push_back(std::move(o));
  }
  return out;
}

}  // namespace

// The chase: whenever rows k < l agree on every left-side column of a
// dependency, the two symbols in each right-side column become one, in every
// cell of that column. An "a" symbol is always the one kept; of two "b"
// symbols, row k's. Passes over all dependencies and row pairs repeat until
// one changes nothing. Renaming the whole column is what makes the result
// independent of the order in which pairs are visited.
void szamol_egyszeru(suru_tabla& tableau, const std::vector<std::string>& attributes,
                     const std::vector<fuggtype>& deps, const semak& schemas) {
  const std::int32_t rows = static_cast<std::int32_t>(sorok_szama(schemas));
  if (rows < 2) return;
  std::vector<std::string> names = attributes;
  const std::vector<oszlop_fugg> fd = oszlopra(tableau, names, deps, rows);
  const int a = static_cast<int>(attributes.size());
  bool changed = true;
  while (changed && !mentes(tableau, a, rows)) {
    changed = false;
    for (const oszlop_fugg& f : fd) {
      for (std::int32_t k = 0; k < rows; ++k) {
        for (std::int32_t l = k + 1; l < rows; ++l) {
          bool agree = true;
          for (int c : f.lhs) {
            if (tableau[c][k] != tableau[c][l]) {
              agree = false;
              break;
            }
          }
          if (!agree) continue;
          for (int c : f.rhs) {
            std::vector<data>& col = tableau[c];
            const data u = col[k];
            const data v = col[l];
            if (u == v) continue;
            const data keep = (u.letter == 'a' || v.letter != 'a') ? u : v;
            const data gone = keep == u ? v : u;
            for (data& cell : col) {
              if (cell == gone) cell = keep;
            }
            changed = true;
          }
        }
      }
    }
  }
}

bool mentes(const suru_tabla& tableau, int columns, int rows) {
  if (columns <= 0) return false;
  for (int r = 0; r < rows; ++r) {
    bool all_a = true;
    for (int k = 0; k < columns && all_a; ++k) {
      all_a = tableau[k][r].letter != 'b';
    }
    if (all_a) return true;
  }
  return false;
}

}  // namespace lossless
