// Tests for the projection and the BCNF violation search, against the
// brute-force oracle.
#include "vetites.h"

#include <gtest/gtest.h>

#include <random>

#include "nyers_ero.h"

namespace lossless {
namespace {

TEST(Vetit, ThroughColumnsOutsideTheSubSchema) {
  // A -> B, B -> C, C -> D over A..D, and E -> A, with F -> A and -> F (an
  // empty left side) bringing A in from outside.
  const std::vector<ff> f = {{{0}, {1}}, {{1}, {2}}, {{2}, {3}}};
  lezaro l = uj_lezaro(6, f);
  EXPECT_EQ(vetit(6, f, l, {0, 2, 3}).lista, (std::vector<ff>{{{0}, {2}}, {{2}, {3}}}));
  EXPECT_EQ(vetit(6, f, l, {0, 3}).lista, (std::vector<ff>{{{0}, {3}}}));
  EXPECT_TRUE(vetit(6, f, l, {1, 4}).lista.empty());
  // Every dependency that fires inside {B, C, D} lies in it: the cover of
  // those, in their order.
  EXPECT_EQ(vetit(6, f, l, {1, 2, 3}).lista, (std::vector<ff>{{{1}, {2}}, {{2}, {3}}}));
  const std::vector<ff> g = {{{}, {5}}, {{5}, {0}}, {{0, 4}, {1}}};
  lezaro m = uj_lezaro(6, g);
  EXPECT_EQ(vetit(6, g, m, {0, 1, 4}).lista, (std::vector<ff>{{{}, {0}}, {{4}, {1}}}));
}

// The projection is minimal and matches brute force; the violation search
// finds one exactly when the sub-schema is not in BCNF, and what it finds is
// one.
TEST(Vetit, MatchesBruteForceOnRandomSubSchemas) {
  std::mt19937 rng(3);
  for (int eset = 0; eset < 600; ++eset) {
    const std::size_t n = 2 + rng() % 8;
    const std::vector<ff> f = veletlen_ff(rng, n, rng() % (2 * n + 1));
    halmaz s;
    for (std::uint32_t c = 0; c < n; ++c)
      if (rng() % 3 != 0) s.push_back(c);
    lezaro l = uj_lezaro(n, f);
    const fedes v = vetit(n, f, l, s);
    ASSERT_TRUE(v.allapot.meghatarozott);
    ASSERT_TRUE(nyers_fedi_a_vetuletet(f, s, v.lista)) << eset;
    ASSERT_TRUE(nyers_minimalis(v.lista)) << eset;
    const bcnf_sertes b = bcnf_sertes_keres(f, l, s);
    ASSERT_TRUE(b.allapot.meghatarozott);
    ASSERT_EQ(b.van, nyers_forma(f, s) < 4) << eset;
    if (!b.van) continue;
    const halmaz z = metszet(nyers_lezart(f, b.f.bal), s);
    EXPECT_TRUE(resze(b.f.bal, s));
    EXPECT_FALSE(resze(s, z));
    EXPECT_FALSE(b.f.jobb.empty());
    EXPECT_EQ(b.f.jobb, kulonbseg(z, b.f.bal));
  }
}

// Past the limits: too many columns taking part, or too much work, and the
// answer is "not determined"; a wide sub-schema where nothing is implied is
// still exact.
TEST(Vetit, Limits) {
  // A(i) -> Z(i) for 70 columns A(i) and their Z(i) outside the sub-schema,
  // Z(i) -> A(i + 1): every A(i + 1) is derivable and on a left side.
  std::vector<ff> f;
  halmaz s;
  for (std::uint32_t i = 0; i < 70; ++i) {
    f.push_back({{i}, {100 + i}});
    f.push_back({{100 + i}, {(i + 1) % 70}});
    s.push_back(i);
  }
  lezaro l = uj_lezaro(200, f);
  const fedes szeles = vetit(200, f, l, s);  // wide
  EXPECT_FALSE(szeles.allapot.meghatarozott);
  EXPECT_EQ(szeles.allapot.ok, indok::szelesseg);
  EXPECT_EQ(szeles.allapot.ertek, 70u);
  EXPECT_EQ(szeles.allapot.korlat, kMaxSzelesseg);
  EXPECT_FALSE(bcnf_sertes_keres(f, l, s).allapot.meghatarozott);
  const halmaz kicsi = {0, 1, 2, 3};  // small
  EXPECT_TRUE(vetit(200, f, l, kicsi).allapot.meghatarozott);
  const fedes keves = vetit(200, f, l, kicsi, 10);  // too little work
  EXPECT_FALSE(keves.allapot.meghatarozott);
  EXPECT_EQ(keves.allapot.ok, indok::munka);
  EXPECT_FALSE(bcnf_sertes_keres(f, l, kicsi, 10).allapot.meghatarozott);
  // Without Z(i) -> A(i + 1) nothing in s is implied: exact, and empty.
  std::vector<ff> g;
  for (std::uint32_t i = 0; i < 70; ++i) g.push_back(f[2 * i]);
  g.push_back({{100}, {150}});
  lezaro m = uj_lezaro(200, g);
  const fedes ures = vetit(200, g, m, s);
  EXPECT_TRUE(ures.allapot.meghatarozott);
  EXPECT_TRUE(ures.lista.empty());
  EXPECT_FALSE(bcnf_sertes_keres(g, m, s).van);
}

}  // namespace
}  // namespace lossless
