// Instance families for the benchmarks: input files that stress the chase
// and the reader in known ways. Generated names have one width (A0000012),
// so that no name is a prefix of another, except where a family says
// otherwise.
#ifndef LOSSLESS_BENCH_FAMILIES_H_
#define LOSSLESS_BENCH_FAMILIES_H_

#include <cstdint>
#include <string>

namespace lossless {

// m sub-schemas {A(i-1), A(i)}, i = 1..m, and the dependencies
// A(i-1) -> A(i) listed last first. Lossless; a pass-based chase needs m - 1
// passes, and the chased table grows as m * m.
std::string chain(int m);

// The chain with unpadded names (A0, A1, ..., A10, ...), many of which are
// prefixes of others.
std::string chain_unpadded(int m);

// The chain plus a sub-schema {Z} with Z -> A(0): not lossless, so nothing
// stops the chase early.
std::string decoy(int m);

// n sub-schemas {K, V(i)} with K -> V(i) for eight values of i spread over
// the range: every pair of rows agrees on K. Not lossless.
std::string star(int n);

// n sub-schemas {K, V(i)} with K -> V(i) for fifty values of i spread over
// the range: every right side's "a" row lies far from the first rows.
// Not lossless.
std::string star_fifty(int n);

// One line of n commas: n + 1 empty names on one sub-schema, no
// dependencies. Lossless (the one attribute is the empty name).
std::string commas(int n);

// m sub-schemas of nine consecutive names A(i)..A(i+8), and the dependencies
// A(i)..A(i+7) -> A(i+8) listed last first: a chain whose left sides hold
// eight names. Lossless.
std::string wide(int m);

// n attributes, n/2 random sub-schemas of two or three names and n random
// dependencies with one or two names on the left: near the point where such
// decompositions turn lossless. The same seed gives the same text.
std::string random_family(int n, std::uint32_t seed);

// One sub-schema line of n names c0,c1,...; `line_padded` writes the same
// names zero-padded to one width.
std::string line_unpadded(int n);
std::string line_padded(int n);

// n short sub-schema lines K(i),V(j) over 2 000 attributes, no dependencies:
// the reader and the initial tableau alone. About 12 bytes a line.
std::string short_rows(int n);

// 20 sub-schemas of three names and n dependency lines with one or two
// names on the left, over the 26 one-letter attributes: about six bytes a
// line.
std::string many_deps(int n);

// n rows X(i),Y; Y -> K puts every row's K cell into one class, so all rows
// share the key of K; then n lines K-> with nothing on the right, and K -> W.
std::string shared_key(int n);

// n rows W,V(i) whose K cells merge through W -> K, and n rules
// K,Z(j) -> Y where no row holds Z(j): no row ever has a key for them.
std::string idle_rules(int n);

// Two sub-schemas over n names N(i), one with B and one with C, and one
// dependency with all n names on its left and B on its right. Lossless.
std::string long_left(int n);

// Two sub-schemas {A,B}, {B,C} and n lines U(i) -> V(i): 2n names in no
// sub-schema, each with a warning of its own.
std::string warned_names(int n);

// The same two sub-schemas and one dependency A -> V(0), ..., V(n-1): a
// right side of n names in no sub-schema.
std::string long_right(int n);

// The same two sub-schemas and one dependency V(0), ..., V(n-1) -> B: a
// left side of n names in no sub-schema.
std::string unknown_left(int n);

// Ten sub-schemas of four of 30 attributes, and n dependency lines with one
// or two names on the left and one on the right, drawn at random: many
// dependencies over few attributes. The same text every time.
std::string thirty_attributes(int n);

// n sub-schema lines of one 24-byte name each, no dependencies. In
// `colliding_names` every name has the same std::hash value (the standard
// library's string hash on 64-bit Linux); in `random_names` the names are
// random bytes of the same shape.
std::string colliding_names(int n);
std::string random_names(int n);

// n sub-schemas of two to six of 620 attributes and n dependencies with one
// or two names on each side: a dense decomposition whose preservation test
// has much to do. The same seed gives the same text.
std::string dense(int n, std::uint32_t seed);
// n sub-schemas of 20 of 64 attributes and 200 dependencies with eight
// names on the left and one on the right, all drawn at random: wide rows
// that the explainer's preservation test and warnings look at whole.
std::string wide_random(int n, std::uint32_t seed);
// The chain of 2 000 (unpadded names) and then n copies of A0 -> A2000:
// one dependency repeated, that no sub-schema holds whole.
std::string repeated_dependency(int n);
// A 256-byte attribute of "a"s, then n dependency lines "aaa...ab -> a" with
// the left side 256 bytes long: unknown names that look like attributes run
// together.
std::string run_together(int n);

// 98 sub-schemas {K, A(i-1), A(i)}, the line K -> A(1),A(1),... with the
// one name A(1) written n times, and the chain A(i-1) -> A(i) listed last
// first: every pair of rows agrees on K in each of the chain's passes, and
// the chase must not compare the repeats over and over. Lossless.
std::string repeated_right(int n);

// The chain A(0) -> A(1) -> ... -> A(m-1) -> Z on m sub-schemas, its
// dependencies listed last first, then 200 000 lines B(j) -> C(j) that no
// row ever uses: for `--implies A0000000->Z`, which follows only at the
// end of a long chain. Lossless.
std::string long_implication(int m);
// n sub-schemas {K, A(i)}, then {K} and {D}, with K ->> A(i) for each i:
// lossy, as D shares no column, yet the whole chase with multivalued
// dependencies grows to every mix of the A(i) columns.
std::string mvd_star(int n);

// The chain of m with the trivial multivalued dependency Q ->> Q before its
// dependencies: lossless, and no harder than the chain.
std::string mvd_trivial(int m);

// The family named `name` at size n, or the empty string for an unknown
// name.
std::string family(const std::string& name, int n);

}  // namespace lossless

#endif  // LOSSLESS_BENCH_FAMILIES_H_
