// Tests for the candidate keys, against the brute-force oracle.
#include "kulcsok.h"

#include <gtest/gtest.h>

#include <random>

#include "indoklas.h"
#include "nyers_ero.h"

namespace lossless {
namespace {

halmaz oszlopok(std::size_t n) {  // columns 0..n-1
  halmaz h;
  for (std::uint32_t c = 0; c < n; ++c) h.push_back(c);
  return h;
}

TEST(JeloltKulcsok, TextbookCases) {
  struct Eset {
    std::size_t n;
    std::vector<ff> g;
    std::vector<halmaz> kulcsok;
  };
  const Eset esetek[] = {
      // A,B -> C; C -> B: keys AB and AC.
      {3, {{{0, 1}, {2}}, {{2}, {1}}}, {{0, 1}, {0, 2}}},
      // No dependencies: the whole schema.
      {3, {}, {{0, 1, 2}}},
      // A cycle: each name alone.
      {3, {{{0}, {1}}, {{1}, {2}}, {{2}, {0}}}, {{0}, {1}, {2}}},
      // An empty left side: -> A, so A is in no key.
      {2, {{{}, {0}}}, {{1}}},
      // D on no right side is in every key.
      {4, {{{0}, {1, 2}}, {{1, 2}, {0}}}, {{0, 3}, {1, 2, 3}}},
  };
  for (const Eset& e : esetek) {
    const kulcs_lista k = jelolt_kulcsok(e.n, oszlopok(e.n), e.g);
    EXPECT_TRUE(k.allapot.meghatarozott);
    EXPECT_EQ(k.lista, e.kulcsok);
    EXPECT_EQ(k.lista, nyers_kulcsok(e.g, oszlopok(e.n)));
  }
}

// m pairs A(i) <-> B(i) give 2^m keys: 512 are listed, 1024 pass the limit.
TEST(JeloltKulcsok, StopsAtTheKeyLimit) {
  for (const std::uint32_t m : {9u, 10u}) {
    std::vector<ff> g;
    for (std::uint32_t i = 0; i < m; ++i) {
      g.push_back({{2 * i}, {2 * i + 1}});
      g.push_back({{2 * i + 1}, {2 * i}});
    }
    const kulcs_lista k = jelolt_kulcsok(2 * m, oszlopok(2 * m), g);
    if (m == 9) {
      EXPECT_TRUE(k.allapot.meghatarozott);
      EXPECT_EQ(k.lista.size(), 512u);
    } else {
      EXPECT_FALSE(k.allapot.meghatarozott);
      EXPECT_EQ(k.allapot.ok, indok::kulcsok);
      EXPECT_EQ(k.allapot.korlat, kMaxKulcsok);
      EXPECT_EQ(k.lista.size(), kMaxKulcsok);
      EXPECT_EQ(nem_dontott_szoveg(k.allapot, kAngol), "not determined: more than 1000 candidate keys");
    }
  }
}

TEST(JeloltKulcsok, WorkBudget) {
  const std::vector<ff> g = {{{0, 1}, {2}}, {{2}, {1}}};
  const kulcs_lista k = jelolt_kulcsok(3, oszlopok(3), g, 0);
  EXPECT_FALSE(k.allapot.meghatarozott);
  EXPECT_EQ(k.allapot.ok, indok::munka);
}

// Shrinking the first superkey to a key is work too: on a chain of 3 000
// columns each try is a closure down the chain, so a small budget stops the
// search after a little more than itself, not after millions of visits.
TEST(JeloltKulcsok, ShrinkingStaysWithinTheBudget) {
  constexpr std::uint32_t kHossz = 3000;  // length
  std::vector<ff> g;
  for (std::uint32_t c = 0; c + 1 < kHossz; ++c) g.push_back({{c}, {c + 1}});
  const kulcs_lista k = jelolt_kulcsok(kHossz, oszlopok(kHossz), g, 100'000);
  EXPECT_FALSE(k.allapot.meghatarozott);
  EXPECT_EQ(k.allapot.ok, indok::munka);
  EXPECT_LE(k.munka, 100'000u + 2 * kHossz);
  const kulcs_lista bo = jelolt_kulcsok(kHossz, oszlopok(kHossz), g, 100'000'000);  // ample
  ASSERT_TRUE(bo.allapot.meghatarozott);
  EXPECT_EQ(bo.lista, std::vector<halmaz>{{0}});
}

// Random dependencies over all columns, and over a part of them with the
// dependencies cut to it: the keys match brute force, and egy_kulcs finds
// one of them.
TEST(JeloltKulcsok, MatchBruteForceOnRandomDependencies) {
  std::mt19937 rng(11);
  for (int eset = 0; eset < 400; ++eset) {
    const std::size_t n = 2 + rng() % 9;
    std::vector<ff> g = veletlen_ff(rng, n, rng() % (2 * n + 1));
    halmaz s = oszlopok(n);
    if (eset % 2 == 1) {
      s = {};
      for (std::uint32_t c = 0; c < n; ++c)
        if (rng() % 4 != 0) s.push_back(c);
      std::vector<ff> cut;
      for (const ff& f : g)
        if (resze(f.bal, s)) cut.push_back({f.bal, metszet(f.jobb, s)});
      g = cut;
    }
    const kulcs_lista k = jelolt_kulcsok(n, s, g);
    ASSERT_TRUE(k.allapot.meghatarozott);
    const std::vector<halmaz> nyers = nyers_kulcsok(g, s);
    ASSERT_EQ(k.lista, nyers) << eset;
    lezaro l = uj_lezaro(n, g);
    const halmaz egy = egy_kulcs(l, s);
    EXPECT_NE(std::find(nyers.begin(), nyers.end(), egy), nyers.end()) << eset;
  }
}

}  // namespace
}  // namespace lossless
