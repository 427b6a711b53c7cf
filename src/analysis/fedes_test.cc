// Tests for the minimal cover, against the brute-force oracle.
#include "fedes.h"

#include <gtest/gtest.h>

#include <random>

#include "nyers_ero.h"

namespace lossless {
namespace {

// What makes a cover minimal, checked by brute force.
void minimalis_e(const std::vector<ff>& f, const std::vector<ff>& g) {  // is minimal
  EXPECT_TRUE(nyers_ekvivalens(f, g));
  EXPECT_TRUE(nyers_minimalis(g));
}

TEST(MinimalisFedes, TextbookCases) {
  // A=0, B=1, C=2, D=3.
  struct Eset {
    std::vector<ff> f, g;
  };
  const Eset esetek[] = {
      // A -> B,C; B -> C; A -> B; A,B -> C: the classic, A -> B, B -> C.
      {{{{0}, {1, 2}}, {{1}, {2}}, {{0}, {1}}, {{0, 1}, {2}}}, {{{0}, {1}}, {{1}, {2}}}},
      // Trivial and repeated dependencies go.
      {{{{0, 1}, {0}}, {{0}, {1}}, {{0}, {1}}}, {{{0}, {1}}}},
      // An empty left side stays empty, and makes A's role in A,B -> C idle.
      {{{{}, {0}}, {{0, 1}, {2}}}, {{{}, {0}}, {{1}, {2}}}},
      // A cycle keeps all its links.
      {{{{0}, {1}}, {{1}, {2}}, {{2}, {0}}}, {{{0}, {1}}, {{1}, {2}}, {{2}, {0}}}},
      // A,B -> C with A -> B shrinks to A -> C, then is implied by nothing.
      {{{{0, 1}, {2}}, {{0}, {1}}, {{2}, {3}}}, {{{0}, {2}}, {{0}, {1}}, {{2}, {3}}}},
      {{}, {}},
  };
  for (const Eset& e : esetek) {
    const fedes c = minimalis_fedes(4, e.f);
    EXPECT_TRUE(c.allapot.meghatarozott);
    EXPECT_EQ(c.lista, e.g);
    minimalis_e(e.f, c.lista);
  }
}

TEST(MinimalisFedes, MinimalOnRandomDependencies) {
  std::mt19937 rng(7);
  for (int eset = 0; eset < 300; ++eset) {
    const std::size_t n = 2 + rng() % 7;
    const std::vector<ff> f = veletlen_ff(rng, n, rng() % (2 * n + 1));
    const fedes c = minimalis_fedes(n, f);
    ASSERT_TRUE(c.allapot.meghatarozott);
    SCOPED_TRACE(eset);
    minimalis_e(f, c.lista);
    EXPECT_EQ(minimalis_fedes(n, c.lista).lista, c.lista);  // already minimal
  }
}

TEST(MinimalisFedes, WorkBudget) {
  const std::vector<ff> f = {{{0}, {1}}, {{1}, {2}}, {{0, 1}, {2}}};
  const fedes c = minimalis_fedes(3, f, 0);
  EXPECT_FALSE(c.allapot.meghatarozott);
  EXPECT_EQ(c.allapot.ok, indok::munka);
  EXPECT_EQ(c.allapot.korlat, 0u);
  EXPECT_TRUE(minimalis_fedes(3, f, 100).allapot.meghatarozott);
}

}  // namespace
}  // namespace lossless
