// The 4NF search and decomposition against the brute-force oracle: every
// X, Y of a small schema, implication by the naive chase.
#include "negyedik.h"

#include <gtest/gtest.h>

#include <random>

#include "fuggoseg_bazis.h"
#include "nyers_ero.h"
#include "tankonyvi.h"

namespace lossless {
namespace {

struct bemenet {                     // input: one random case
  std::size_t n = 0;                 // columns
  std::vector<nyers_fugg> nyers;     // the oracle's dependencies
  std::vector<fuggoseg> f;           // the same as the chase takes them
  std::vector<ff> funkcionalis;      // the functional ones, for the engine
};

bemenet veletlen_bemenet(std::mt19937& rng) {  // a random input
  bemenet b;
  b.n = 2 + rng() % 4;
  b.nyers = veletlen_fugg(rng, b.n, 1 + rng() % 4);
  for (std::size_t i = 0; i < b.nyers.size(); ++i) {
    const nyers_fugg& d = b.nyers[i];
    b.f.push_back({static_cast<int>(i + 1), d.tobberteku, oszlop_vektor(d.bal),
                   oszlop_vektor(d.jobb)});
    if (!d.tobberteku) b.funkcionalis.push_back({d.bal, d.jobb});
  }
  b.f = nem_trivialisak(b.f, b.n);
  return b;
}

halmaz veletlen_resz(std::mt19937& rng, std::size_t n) {  // a random subset
  halmaz s;
  for (std::uint32_t c = 0; c < n; ++c)
    if (rng() % 3 != 0) s.push_back(c);
  return s;
}

// Every answer of the search: 4NF exactly when the oracle says so, and a
// violation that holds, is nontrivial and has no superkey on its left.
TEST(Negyedik, SearchAgreesWithTheOracle) {
  std::mt19937 rng(26);
  int sertesek = 0;  // violations seen
  for (int eset = 0; eset < 1500; ++eset) {
    const bemenet b = veletlen_bemenet(rng);
    const halmaz s = veletlen_resz(rng, b.n);
    lezaro l = uj_lezaro(b.n, b.funkcionalis);
    const negyedik_eredmeny e = negyedik_keres(b.n, b.f, l, s);
    ASSERT_TRUE(e.allapot.meghatarozott);
    ASSERT_EQ(e.van_sertes, !nyers_negyedik(b.n, b.nyers, s)) << eset;
    if (!e.van_sertes) continue;
    ++sertesek;
    const halmaz maradek = kulonbseg(s, e.bal);
    EXPECT_TRUE(resze(e.bal, s) && resze(e.jobb, maradek));
    EXPECT_FALSE(e.jobb.empty() || e.jobb == maradek);
    EXPECT_TRUE(nyers_tobb_kovetkezik(b.n, b.nyers, s, e.bal, e.jobb)) << eset;
    EXPECT_FALSE(nyers_szuperkulcs(b.n, b.nyers, s, e.bal)) << eset;
  }
  EXPECT_GT(sertesek, 100);
}

// The decomposition: lossless by the textbook chase with the multivalued
// dependencies and by the oracle's, each part in 4NF by the oracle.
TEST(Negyedik, DecompositionIsLosslessAndIn4NF) {
  std::mt19937 rng(4);
  int vagott = 0;  // cases split at least once
  for (int eset = 0; eset < 600; ++eset) {
    const bemenet b = veletlen_bemenet(rng);
    halmaz r;
    for (std::uint32_t c = 0; c < b.n; ++c) r.push_back(c);
    lezaro l = uj_lezaro(b.n, b.funkcionalis);
    const felbontas d = negyedik_felbontas(b.n, b.f, l, r, kMaxNegyedikMunka);
    ASSERT_TRUE(d.allapot.meghatarozott);
    vagott += d.semak.size() > 1;
    std::vector<reszsema> reszek;
    for (std::size_t i = 0; i < d.semak.size(); ++i) {
      EXPECT_TRUE(nyers_negyedik(b.n, b.nyers, d.semak[i])) << eset;
      reszek.push_back({static_cast<int>(i + 1), oszlop_vektor(d.semak[i])});
    }
    EXPECT_TRUE(nyers_tobb_vesztesegmentes(b.n, b.nyers, d.semak)) << eset;
    const kovetes k = kovet(kezdo_suru_tabla(reszek, b.n), b.f, b.n, false);
    EXPECT_NE(k.tanu, 0) << eset;
  }
  EXPECT_GT(vagott, 100);
}

// Course ->> Teacher: {Book, Course, Teacher} is not in 4NF, and splits
// into {Book, Course} and {Course, Teacher}.
TEST(Negyedik, CourseTeacherBook) {
  const std::vector<fuggoseg> f{{1, true, {1}, {2}}};  // Book 0, Course 1, Teacher 2
  lezaro l = uj_lezaro(3, {});
  const negyedik_eredmeny e = negyedik_keres(3, f, l, {0, 1, 2});
  EXPECT_TRUE(e.van_sertes);
  EXPECT_EQ(e.bal, halmaz{1});
  EXPECT_EQ(e.jobb, halmaz{0});
  EXPECT_FALSE(negyedik_keres(3, f, l, {1, 2}).van_sertes);
  const felbontas d = negyedik_felbontas(3, f, l, {0, 1, 2}, kMaxNegyedikMunka);
  EXPECT_EQ(d.semak, (std::vector<halmaz>{{0, 1}, {1, 2}}));
}

// K ->> A0, ..., K ->> A8 over K, A0..A8, Y, Z: the chase on two rows that
// agree on K doubles its rows for each Ai, past its trial work, and the
// dependency basis decides alone: in {K, Y, Z} nothing nontrivial holds
// (no Ai parts Y from Z), in {K, A0, Y} K ->> A0 breaks 4NF. (The oracle's
// naive chase would take minutes here.)
TEST(Negyedik, LongChaseLeavesTheBasisToDecide) {
  const std::size_t n = 12;  // K 0, A0..A8 1..9, Y 10, Z 11
  std::vector<fuggoseg> f;
  for (std::uint32_t i = 1; i <= 9; ++i) f.push_back({static_cast<int>(i), true, {0}, {i}});
  lezaro l = uj_lezaro(n, {});
  const negyedik_eredmeny e = negyedik_keres(n, f, l, {0, 10, 11});
  ASSERT_TRUE(e.allapot.meghatarozott);
  EXPECT_FALSE(e.van_sertes);
  const negyedik_eredmeny v = negyedik_keres(n, f, l, {0, 1, 10});
  ASSERT_TRUE(v.van_sertes);
  EXPECT_EQ(v.bal, halmaz{0});
  EXPECT_EQ(v.jobb, halmaz{1});
}

// Past the width the search is not determined, and so is a search out of
// work; neither guesses.
TEST(Negyedik, LimitsLeaveItNotDetermined) {
  halmaz szeles;  // wide
  for (std::uint32_t c = 0; c <= kMaxNegyedikSzelesseg; ++c) szeles.push_back(c);
  lezaro l = uj_lezaro(szeles.size(), {});
  const std::vector<fuggoseg> f{{1, true, {0}, {1}}};
  const negyedik_eredmeny e = negyedik_keres(szeles.size(), f, l, szeles);
  EXPECT_FALSE(e.allapot.meghatarozott);
  EXPECT_EQ(e.allapot.ok, indok::szelesseg);
  const negyedik_eredmeny m = negyedik_keres(4, f, l, {0, 1, 2, 3}, 10);
  EXPECT_FALSE(m.allapot.meghatarozott);
  EXPECT_EQ(m.allapot.ok, indok::munka);
  EXPECT_FALSE(negyedik_felbontas(4, f, l, {0, 1, 2, 3}, 10).allapot.meghatarozott);
}

}  // namespace
}  // namespace lossless
