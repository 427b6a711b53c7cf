// Tests for the closure engine, against closures by plain fixed point.
#include "lezaras.h"

#include <gtest/gtest.h>

#include <random>

#include "indoklas.h"
#include "nyers_ero.h"

namespace lossless {
namespace {

TEST(Halmaz, Operations) {
  EXPECT_EQ(halmazza({3, 1, 3, 0}), (halmaz{0, 1, 3}));
  EXPECT_EQ(unio({0, 2}, {1, 2}), (halmaz{0, 1, 2}));
  EXPECT_EQ(metszet({0, 2, 5}, {2, 5, 7}), (halmaz{2, 5}));
  EXPECT_EQ(kulonbseg({0, 2, 5}, {2}), (halmaz{0, 5}));
  EXPECT_EQ(nelkul({0, 2, 5}, 2), (halmaz{0, 5}));
  EXPECT_TRUE(resze({}, {1}));
  EXPECT_TRUE(resze({1, 4}, {0, 1, 4}));
  EXPECT_FALSE(resze({1, 3}, {0, 1, 4}));
  EXPECT_TRUE(eleme({1, 4}, 4));
  EXPECT_FALSE(eleme({1, 4}, 3));
}

TEST(Meghatarozas, EnglishText) {
  EXPECT_EQ(nem_dontott_szoveg(meghatarozas{}, kAngol), "");
  EXPECT_EQ(nem_dontott_szoveg(nem_meghatarozott(indok::kulcsok, 1001, 1000), kAngol),
            "not determined: more than 1000 candidate keys");
  EXPECT_EQ(nem_dontott_szoveg(nem_meghatarozott(indok::szelesseg, 70, 64), kAngol),
            "not determined: 70 columns take part in the subset search, more than 64");
  EXPECT_NE(nem_dontott_szoveg(nem_meghatarozott(indok::munka, 5, 4), kAngol).find("4"),
            std::string::npos);
}

// A -> B, B,C -> D, D -> A, -> E (empty left side), F -> G with G outside
// the universe used below, G -> H.
std::vector<ff> pelda() {  // example
  return {{{0}, {1}}, {{1, 2}, {3}}, {{3}, {0}}, {{}, {4}}, {{5}, {6}}, {{6}, {7}}};
}

TEST(Lezaro, ClosuresOfAnExample) {
  lezaro l = uj_lezaro(8, pelda());
  EXPECT_EQ(lezart(l, {}), (halmaz{4}));
  EXPECT_EQ(lezart(l, {0}), (halmaz{0, 1, 4}));
  EXPECT_EQ(lezart(l, {0, 2}), (halmaz{0, 1, 2, 3, 4}));
  EXPECT_EQ(halmazza(kivaltott(l)), (halmaz{0, 1, 2, 3}));  // not F -> G, G -> H
  EXPECT_EQ(lezart(l, {2, 3}), (halmaz{0, 1, 2, 3, 4}));
  // X's own names come first, in order, repeats once.
  const std::vector<std::uint32_t> x = {2, 0, 2};
  EXPECT_EQ(std::vector<std::uint32_t>(lezar(l, x.data(), x.data() + 3)).front(), 2u);
  EXPECT_EQ(lezar(l, x.data(), x.data() + 3).size(), 5u);
  EXPECT_TRUE(benne(l, 3));
  EXPECT_FALSE(benne(l, 5));
}

TEST(Lezaro, UniverseLimitsWhatIsReportedNotWhatIsImplied) {
  lezaro l = uj_lezaro(8, pelda());
  vilag(l, {5, 7});
  // F -> G -> H passes through G, outside the universe.
  EXPECT_EQ(lezart(l, {5}), (halmaz{5, 7}));
  EXPECT_TRUE(benne(l, 6));
  EXPECT_TRUE(lefedi(l, {5}));
  EXPECT_FALSE(lefedi(l, {6}));
  vilag(l, {0, 1, 2, 4});
  EXPECT_TRUE(lefedi(l, {2, 3}));
  EXPECT_FALSE(lefedi(l, {0}));
  vilag(l, {});
  EXPECT_TRUE(lefedi(l, {}));
  vilag_mind(l);
  EXPECT_EQ(lezart(l, {5}), (halmaz{4, 5, 6, 7}));
  EXPECT_TRUE(lefedi(l, {0, 2, 5}));
  EXPECT_FALSE(lefedi(l, {0, 5}));
}

TEST(Lezaro, FollowsStopsEarlyAndSwitchingOffRemovesADependency) {
  lezaro l = uj_lezaro(8, pelda());
  EXPECT_TRUE(lezarasban(l, {0, 2}, {0, 3}));
  EXPECT_TRUE(lezarasban(l, {7}, {}));
  EXPECT_TRUE(lezarasban(l, {}, {4}));
  EXPECT_FALSE(lezarasban(l, {0}, {3}));
  // Stopped at D: D -> A was not followed, so nothing beyond is known yet.
  EXPECT_TRUE(lezarasban(l, {1, 2}, {3}));
  kapcsol(l, 1, false);
  EXPECT_FALSE(lezarasban(l, {1, 2}, {3}));
  kapcsol(l, 3, false);
  EXPECT_EQ(lezart(l, {}), (halmaz{}));
  kapcsol(l, 1, true);
  kapcsol(l, 3, true);
  EXPECT_EQ(lezart(l, {1, 2}), (halmaz{0, 1, 2, 3, 4}));
}

// The work of a closure follows the dependencies it reaches: a thousand
// dependencies on column 0 cost nothing to a closure of column 1.
TEST(Lezaro, WorkFollowsWhatTheClosureReaches) {
  std::vector<ff> f;
  for (std::uint32_t i = 0; i < 1000; ++i) f.push_back({{0, 2 + i % 50}, {1}});
  f.push_back({{1}, {2}});
  lezaro l = uj_lezaro(60, f);
  const std::uint64_t kezdet = munka(l);  // start
  EXPECT_EQ(lezart(l, {1}), (halmaz{1, 2}));
  EXPECT_EQ(munka(l) - kezdet, 1u + 20u);  // 1 -> 2, then 20 rules wait for 0
  for (int i = 0; i < 100; ++i) lezar(l, {3});
  EXPECT_EQ(munka(l) - kezdet, 21u + 100u * 20u);
  // A closure that stops early counts only the visits made before it stops:
  // 0 -> 1 fires on the first of column 0's dependencies.
  std::vector<ff> g = {{{0}, {1}}};
  for (std::uint32_t i = 0; i < 1000; ++i) g.push_back({{0, 2}, {3}});
  lezaro k = uj_lezaro(4, g);
  EXPECT_TRUE(lezarasban(k, {0}, {1}));
  EXPECT_EQ(munka(k), 1u);
  vilag(k, {0, 1});
  EXPECT_TRUE(lefedi(k, {0}));
  EXPECT_EQ(munka(k), 2u);
  EXPECT_FALSE(lezarasban(k, {0}, {3}));
  EXPECT_EQ(munka(k), 2u + 1001u);
}

listak listakent(const std::vector<ff>& f, halmaz ff::*oldal) {  // as lists: one side
  listak l;
  for (const ff& d : f) hozzaad(l, d.*oldal);
  return l;
}

// An engine built from flat lists closes as one built from the same
// dependencies, at the same work; remembered closures are the same closures,
// and a seed met again costs no dependency visit (unless nothing may be
// kept).
TEST(Lezaro, FlatListsAndRememberedClosuresMatchFixedPoint) {
  std::mt19937 rng(61);
  for (int eset = 0; eset < 300; ++eset) {  // case
    const std::size_t n = 2 + rng() % 9;
    const std::vector<ff> f = veletlen_ff(rng, n, rng() % (2 * n + 1));
    const listak bal = listakent(f, &ff::bal), jobb = listakent(f, &ff::jobb);
    lezaro l = uj_lezaro(n, f), lapos = uj_lezaro(n, bal, jobb);  // flat
    const std::size_t korlat = eset % 3 == 0 ? 0 : 1000;          // limit
    emlekezo e = uj_emlekezo(uj_lezaro(n, bal, jobb), korlat);
    for (int k = 0; k < 20; ++k) {
      std::vector<std::uint32_t> x;  // a seed, in any order
      for (std::uint32_t c = 0; c < n; ++c)
        if (rng() % 3 == 0) x.insert(x.begin() + rng() % (x.size() + 1), c);
      const halmaz z = nyers_lezart(f, halmazza(x));
      ASSERT_EQ(lezart(lapos, halmazza(x)), z) << eset;
      lezart(l, halmazza(x));
      ASSERT_EQ(munka(lapos), munka(l)) << eset;
      std::uint64_t elso = 0;                     // the first call's work
      for (int ismet = 0; ismet < 2; ++ismet) {   // again
        const std::uint64_t elotte = munka(e.l);  // before
        const oszlop_szelet m = emlekezve_lezar(e, x.data(), x.data() + x.size());
        ASSERT_EQ(halmazza(m), z) << eset;
        for (std::uint32_t c = 0; c < n; ++c) ASSERT_EQ(benne(e, c), eleme(z, c)) << eset;
        if (ismet == 0) elso = munka(e.l) - elotte;
        const std::uint64_t vart = korlat > 0 ? 0 : elso;  // expected the second time
        if (ismet == 1) {
          ASSERT_EQ(munka(e.l) - elotte, vart) << eset;
        }
      }
    }
  }
}

TEST(Lezaro, MatchesFixedPointOnRandomDependencies) {
  std::mt19937 rng(16);
  for (int eset = 0; eset < 300; ++eset) {  // case
    const std::size_t n = 2 + rng() % 9;
    const std::vector<ff> f = veletlen_ff(rng, n, rng() % (2 * n + 1));
    lezaro l = uj_lezaro(n, f);
    for (int k = 0; k < 20; ++k) {
      halmaz x, y, u;
      for (std::uint32_t c = 0; c < n; ++c) {
        if (rng() % 3 == 0) x.push_back(c);
        if (rng() % 4 == 0) y.push_back(c);
        if (rng() % 2 == 0) u.push_back(c);
      }
      const halmaz z = nyers_lezart(f, x);
      vilag_mind(l);
      ASSERT_EQ(lezart(l, x), z) << eset;
      ASSERT_EQ(lezarasban(l, x, y), resze(y, z)) << eset;
      vilag(l, u);
      ASSERT_EQ(lezart(l, x), metszet(z, u)) << eset;
      ASSERT_EQ(lefedi(l, x), resze(u, z)) << eset;
      const std::size_t d = rng() % (f.size() + 1);
      if (d == f.size()) continue;
      std::vector<ff> g = f;
      g.erase(g.begin() + static_cast<std::ptrdiff_t>(d));
      kapcsol(l, d, false);
      vilag_mind(l);
      ASSERT_EQ(lezart(l, x), nyers_lezart(g, x)) << eset;
      kapcsol(l, d, true);
    }
  }
}

// Every step's left side lies in what came before it, its columns are new,
// and X with all the steps' columns is X+, whatever the universe was.
TEST(Lezaro, StepsRebuildTheClosure) {
  std::mt19937 rng(26);
  for (int eset = 0; eset < 300; ++eset) {  // case
    const std::size_t n = 2 + rng() % 9;
    const std::vector<ff> f = veletlen_ff(rng, n, rng() % (2 * n + 1));
    lezaro l = uj_lezaro(n, f);
    halmaz x, u;
    for (std::uint32_t c = 0; c < n; ++c) {
      if (rng() % 3 == 0) x.push_back(c);
      if (rng() % 2 == 0) u.push_back(c);
    }
    vilag(l, u);
    halmaz z = x;  // grows step by step
    for (const lezaras_lepes& s : lezaras_lepesei(l, x)) {
      ASSERT_LT(s.fuggoseg, f.size());
      ASSERT_TRUE(resze(f[s.fuggoseg].bal, z)) << eset;
      ASSERT_FALSE(s.uj.empty());
      for (std::uint32_t c : s.uj) {
        ASSERT_TRUE(eleme(f[s.fuggoseg].jobb, c));
        ASSERT_FALSE(eleme(z, c)) << eset;
        z = unio(z, {c});
      }
    }
    ASSERT_EQ(z, nyers_lezart(f, x)) << eset;
  }
  // The textbook order: A -> B fires before B,C -> D.
  lezaro l = uj_lezaro(8, pelda());
  const std::vector<lezaras_lepes> v = lezaras_lepesei(l, {0, 2});
  ASSERT_GE(v.size(), 3u);
  EXPECT_EQ(v[0].fuggoseg, 3u);  // the empty left side fires first
  EXPECT_EQ(v[1].fuggoseg, 0u);
  EXPECT_EQ(v[1].uj, (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(v[2].fuggoseg, 1u);
}

}  // namespace
}  // namespace lossless
