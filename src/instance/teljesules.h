// Whether a functional or multivalued dependency holds in a table, with a
// witness when it does not: linear in the rows, by grouping them on the
// left side.
#ifndef LOSSLESS_TELJESULES_H_
#define LOSSLESS_TELJESULES_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "lezaras.h"
#include "peldany.h"

namespace lossless {

// The rows of `p` grouped by their values on the columns `x`: each row's
// group number, dense from 0 in order of first appearance, and how many
// groups there are. Rows share a group exactly when they agree on x (all
// rows share group 0 when x is empty). Time linear in rows × |x|.
struct csoportositas {                // grouping
  std::vector<std::uint32_t> csoport;  // group: per row
  std::uint32_t db = 0;                // count of groups
};
csoportositas csoportosit(const peldany& p, const halmaz& x);  // group

// The same, refining the grouping `g` by the columns `x`.
csoportositas finomit(const peldany& p, const csoportositas& g, const halmaz& x);  // refine

// What a test found. Rows are numbered from 0 in table order (p.sorok[r] is
// row r's line in the file).
struct teljesules {              // satisfaction: the verdict and its witness
  bool teljesul = true;          // holds
  std::size_t elso = 0;          // first: a violating row
  std::size_t masodik = 0;       // second: the row it disagrees with
  // For a multivalued dependency X ->> Y, the row that must be in the table
  // and is not: X and Y from `elso`, the rest from `masodik`, one value
  // number per column.
  std::vector<ertek_t> hianyzo;  // missing
};

// X -> Y: every two rows that agree on X agree on Y. When not, `elso` and
// `masodik` agree on X and not on Y, `elso` the earlier.
teljesules ff_teljesul(const peldany& p, const halmaz& x, const halmaz& y);

// X ->> Y over all the table's columns: for every two rows t1, t2 that
// agree on X, the row with t1's values on X and Y and t2's on the rest is
// in the table. When not, `hianyzo` is such a row missing.
teljesules tf_teljesul(const peldany& p, const halmaz& x, const halmaz& y);

}  // namespace lossless

#endif  // LOSSLESS_TELJESULES_H_
