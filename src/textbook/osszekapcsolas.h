// Why a counterexample is one: its projections onto the sub-schemas, and
// their natural join, which holds the all-"a" row that the relation lacks.
#ifndef LOSSLESS_OSSZEKAPCSOLAS_H_
#define LOSSLESS_OSSZEKAPCSOLAS_H_

#include <cstddef>
#include <vector>

#include "feladat.h"
#include "suru_tabla.h"

namespace lossless {

// The join is computed up to this many rows (its partial joins included).
inline constexpr std::size_t kMaxOsszekapcsolt = 64;

struct osszekapcsolas {                 // natural join
  std::vector<oszlop_vektor> oszlopok;  // columns: per sub-schema, each once, as written
  std::vector<suru_tabla> vetuletek;    // projections: per sub-schema, its distinct rows
                                        // over those columns, in order of appearance
  bool teljes = false;  // complete: the join stayed within kMaxOsszekapcsolt rows
  suru_tabla sorok;     // rows: the join over the attributes, when complete
  std::size_t csupa_a = 0;  // all "a": the join's all-"a" row, counted from 1
};

// The projections of `t` (a counterexample over the columns of `f`) onto
// the sub-schemas, and their natural join over the attributes. Checked: the
// join holds the all-"a" row, and `t` has none.
osszekapcsolas osszekapcsol(const feladat& f, const suru_tabla& t);  // join

}  // namespace lossless

#endif  // LOSSLESS_OSSZEKAPCSOLAS_H_
