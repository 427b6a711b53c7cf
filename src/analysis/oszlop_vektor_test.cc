// Tests of the short column list: inline and on the heap, copies and moves.
#include "oszlop_vektor.h"

#include <gtest/gtest.h>

#include <numeric>
#include <utility>
#include <vector>

namespace lossless {
namespace {

std::vector<oszlop_t> elso(std::size_t n) {  // the first n columns, backwards
  std::vector<oszlop_t> v(n);
  std::iota(v.rbegin(), v.rend(), 0u);
  return v;
}

// Every size around the inline capacity, built three ways, then copied,
// moved and assigned across the boundary.
TEST(OszlopVektor, KeepsItsColumnsInlineAndOnTheHeap) {
  for (std::size_t n = 0; n <= 3 * oszlop_vektor::kBelso; ++n) {
    const std::vector<oszlop_t> v = elso(n);
    oszlop_vektor pushed;
    for (oszlop_t c : v) pushed.push_back(c);
    const oszlop_vektor from_vector(v), from_range(v.data(), v.data() + v.size());
    for (const oszlop_vektor* x : std::initializer_list<const oszlop_vektor*>{&pushed, &from_vector, &from_range}) {
      EXPECT_EQ(std::vector<oszlop_t>(*x), v) << n;
      EXPECT_EQ(x->size(), n);
      EXPECT_EQ(x->empty(), n == 0);
    }
    oszlop_vektor copy(pushed);
    oszlop_vektor moved(std::move(copy));
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(moved, pushed) << n;
    for (std::size_t m : {std::size_t{0}, std::size_t{2}, std::size_t{2 * oszlop_vektor::kBelso}}) {
      oszlop_vektor other(elso(m));
      other = moved;  // assigned over a list of another size
      EXPECT_EQ(other, pushed) << n << " over " << m;
      oszlop_vektor taken(elso(m));
      taken = std::move(other);
      EXPECT_EQ(std::vector<oszlop_t>(taken), v) << n << " over " << m;
      EXPECT_TRUE(other.empty());
    }
    if (n > 0) {
      EXPECT_EQ(moved.front(), v.front());
      EXPECT_EQ(moved.back(), v.back());
      EXPECT_NE(moved, oszlop_vektor(elso(n - 1)));
    }
  }
}

TEST(OszlopVektor, ReusedAfterClearAndViewedAsASlice) {
  oszlop_vektor v{7, 8, 9, 10, 11, 12};
  v.clear();
  v.reserve(2);
  v.push_back(1);
  v.push_back(2);
  EXPECT_EQ(v, (oszlop_vektor{1, 2}));
  const oszlop_szelet s(v);
  EXPECT_EQ(s.size(), 2u);
  EXPECT_EQ(s[1], 2u);
  const std::vector<oszlop_t> w{3, 4, 5};
  const oszlop_szelet t(w);
  EXPECT_EQ(std::vector<oszlop_t>(t.begin(), t.end()), w);
}

}  // namespace
}  // namespace lossless
