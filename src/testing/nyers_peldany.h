// Brute-force answers on small tables, by definition over every pair of
// rows and every subset of columns: the oracle of the instance engines.
#ifndef LOSSLESS_NYERS_PELDANY_H_
#define LOSSLESS_NYERS_PELDANY_H_

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "lezaras.h"
#include "peldany.h"

namespace lossless {

using nyers_sor = std::vector<std::uint32_t>;  // a row: one value per column

// X -> Y: no two rows agree on X and differ on Y.
bool nyers_ff_teljesul(const std::vector<nyers_sor>& t, const halmaz& x, const halmaz& y);

// X ->> Y over columns 0..n-1: for every two rows agreeing on X, the row
// with the first's X and Y and the second's rest is in the table.
bool nyers_tf_teljesul(const std::vector<nyers_sor>& t, std::size_t n, const halmaz& x,
                       const halmaz& y);

// Every minimal non-trivial X -> A that holds (n at most 12), sorted by
// the size of X, then X, then A.
std::vector<ff> nyers_minimalis_ffek(const std::vector<nyers_sor>& t, std::size_t n);

// The minimal sets on which no two rows agree, sorted by size then as
// sequences; none when two rows are equal.
std::vector<halmaz> nyers_tabla_kulcsok(const std::vector<nyers_sor>& t, std::size_t n);

// A random table of `sorok` rows over n columns: each column draws from
// 1..k values for a random k of 1..4, and some columns copy a function of
// others, so that dependencies of every size hold.
std::vector<nyers_sor> nyers_veletlen_tabla(std::mt19937& g, std::size_t n, std::size_t sorok);

// `t` as the instance engines take a table: columns C0, C1, ..., each value
// its number written out.
peldany tablakent(const std::vector<nyers_sor>& t, std::size_t n);  // as a table

}  // namespace lossless

#endif  // LOSSLESS_NYERS_PELDANY_H_
