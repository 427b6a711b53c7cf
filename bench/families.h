// Instance families for the benchmarks: input files that stress the chase in
// known ways. Generated names have one width (A0000012), so that no name is a
// prefix of another.
#ifndef LOSSLESS_BENCH_FAMILIES_H_
#define LOSSLESS_BENCH_FAMILIES_H_

#include <cstdint>
#include <string>

namespace lossless {

// m sub-schemas {A(i-1), A(i)}, i = 1..m, and the dependencies
// A(i-1) -> A(i) listed last first. Lossless; a pass-based chase needs m - 1
// passes, and the chased table grows as m * m.
std::string chain(int m);

// The chain plus a sub-schema {Z} with Z -> A(0): not lossless, so nothing
// stops the chase early.
std::string decoy(int m);

// n sub-schemas {K, V(i)} with K -> V(i) for eight values of i spread over
// the range: every pair of rows agrees on K. Not lossless.
std::string star(int n);

// m sub-schemas of nine consecutive names A(i)..A(i+8), and the dependencies
// A(i)..A(i+7) -> A(i+8) listed last first: a chain whose left sides hold
// eight names. Lossless.
std::string wide(int m);

// n attributes, n/2 random sub-schemas of two or three names and n random
// dependencies with one or two names on the left: near the point where such
// decompositions turn lossless. The same seed gives the same text.
std::string random_family(int n, std::uint32_t seed);

// The family named `name` ("chain", "decoy", "star", "wide", "random") at
// size n, or the empty string for an unknown name.
std::string family(const std::string& name, int n);

}  // namespace lossless

#endif  // LOSSLESS_BENCH_FAMILIES_H_
