// Tests for the analysis of one schema: the textbook cases, the limits, and
// random sub-schemas against the brute-force oracle.
#include "normal_forma.h"

#include <gtest/gtest.h>

#include <random>

#include "indoklas.h"
#include "nyers_ero.h"

namespace lossless {
namespace {

const std::vector<std::string> kNevek = {"A", "B", "C", "D", "E", "F"};  // names

TEST(Elemez, TextbookCases) {
  struct Eset {
    const char* nev;  // what it shows
    std::vector<ff> f;
    halmaz s;
    normal_forma forma;
    sertes s_;  // the violation, unless BCNF
    const char* indoklas;
  };
  const Eset esetek[] = {
      {"3NF but not BCNF",
       {{{0, 1}, {2}}, {{2}, {1}}},
       {0, 1, 2},
       normal_forma::harmadik,
       {{2}, 1, normal_forma::bcnf},
       "C is not a superkey"},
      {"transitive: 2NF",
       {{{0}, {1}}, {{1}, {2}}},
       {0, 1, 2},
       normal_forma::masodik,
       {{1}, 2, normal_forma::harmadik},
       "B is not a superkey, and C is not part of any key"},
      {"partial: 1NF",
       {{{0, 1}, {2}}, {{1}, {3}}},
       {0, 1, 2, 3},
       normal_forma::elso,
       {{1}, 3, normal_forma::masodik},
       "B is a proper part of a key, and D is not part of any key"},
      {"BCNF", {{{0}, {1, 2}}, {{1, 2}, {0}}}, {0, 1, 2}, normal_forma::bcnf, {}, ""},
      // The transitive chain seen from a sub-schema without B: A -> C holds
      // in {A, C, D} through B, and C -> D makes it 2NF.
      {"through a column outside",
       {{{0}, {1}}, {{1}, {2}}, {{2}, {3}}},
       {0, 2, 3},
       normal_forma::masodik,
       {{2}, 3, normal_forma::harmadik},
       "C is not a superkey, and D is not part of any key"},
      // -> A with key B: the empty set is part of the key.
      {"empty left side",
       {{{}, {0}}},
       {0, 1},
       normal_forma::elso,
       {{}, 0, normal_forma::masodik},
       "\xE2\x88\x85 is a proper part of a key, and A is not part of any key"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    lezaro l = uj_lezaro(6, e.f);
    const sema_elemzes a = elemez(6, e.f, l, e.s);
    ASSERT_TRUE(a.forma.allapot.meghatarozott);
    EXPECT_EQ(a.forma.forma, e.forma);
    EXPECT_EQ(a.forma.van_sertes, e.forma != normal_forma::bcnf);
    EXPECT_EQ(nyers_forma(e.f, e.s), static_cast<int>(e.forma) + 1);
    if (!a.forma.van_sertes) continue;
    EXPECT_EQ(a.forma.s.bal, e.s_.bal);
    EXPECT_EQ(a.forma.s.jobb, e.s_.jobb);
    EXPECT_EQ(a.forma.s.serti, e.s_.serti);
    EXPECT_EQ(sertes_indok(a.forma.s, kNevek, kAngol), e.indoklas);
  }
}

TEST(Elemez, FormNames) {
  EXPECT_STREQ(forma_nev(normal_forma::elso), "1NF");
  EXPECT_STREQ(forma_nev(normal_forma::masodik), "2NF");
  EXPECT_STREQ(forma_nev(normal_forma::harmadik), "3NF");
  EXPECT_STREQ(forma_nev(normal_forma::bcnf), "BCNF");
}

// Ten pairs A(i) <-> B(i) have 1024 keys: past the limit, so only BCNF could
// be told; it does not hold (A(0) -> B(0)), and the form is not determined
// for the keys' reason. With one pair less the form is 3NF.
TEST(Elemez, FormNeedsAllKeysUnlessBcnf) {
  for (const std::uint32_t m : {9u, 10u}) {
    std::vector<ff> f;
    halmaz s;
    for (std::uint32_t i = 0; i < m; ++i) {
      f.push_back({{2 * i}, {2 * i + 1}});
      f.push_back({{2 * i + 1}, {2 * i}});
      s.insert(s.end(), {2 * i, 2 * i + 1});
    }
    lezaro l = uj_lezaro(2 * m, f);
    const sema_elemzes a = elemez(2 * m, f, l, s);
    EXPECT_TRUE(a.vetulet.allapot.meghatarozott);
    EXPECT_EQ(a.kulcsok.allapot.meghatarozott, m == 9);
    EXPECT_EQ(a.forma.allapot.meghatarozott, m == 9);
    if (m == 9) {
      EXPECT_EQ(a.forma.forma, normal_forma::harmadik);
    } else {
      EXPECT_EQ(a.forma.allapot.ok, indok::kulcsok);
    }
  }
}

// A limit met by the projection leaves the keys and the form not determined
// too, with the same reason.
TEST(Elemez, ProjectionLimitCarriesOver) {
  std::vector<ff> f;
  halmaz s;
  for (std::uint32_t i = 0; i < 70; ++i) {
    f.push_back({{i}, {100 + i}});
    f.push_back({{100 + i}, {(i + 1) % 70}});
    s.push_back(i);
  }
  lezaro l = uj_lezaro(200, f);
  const sema_elemzes a = elemez(200, f, l, s);
  for (const meghatarozas& m : {a.vetulet.allapot, a.kulcsok.allapot, a.forma.allapot}) {
    EXPECT_FALSE(m.meghatarozott);
    EXPECT_EQ(m.ok, indok::szelesseg);
  }
}

// Whether the violation holds in s and breaks the form it names.
void sertes_helyes(const std::vector<ff>& f, const halmaz& s,
                   const std::vector<halmaz>& kulcsok,
                   const sertes& v) {  // violation right
  halmaz elsodleges;                   // prime
  for (const halmaz& k : kulcsok) elsodleges = unio(elsodleges, k);
  EXPECT_TRUE(resze(v.bal, s));
  EXPECT_TRUE(eleme(s, v.jobb) && !eleme(v.bal, v.jobb));
  EXPECT_TRUE(nyers_lezarasban(f, v.bal, {v.jobb}));
  EXPECT_EQ(v.serti == normal_forma::bcnf, eleme(elsodleges, v.jobb));
  if (v.serti == normal_forma::masodik) {
    EXPECT_TRUE(std::any_of(kulcsok.begin(), kulcsok.end(), [&](const halmaz& k) {
      return resze(v.bal, k) && v.bal != k;
    }));
  } else {
    EXPECT_FALSE(resze(s, nyers_lezart(f, v.bal)));
  }
}

TEST(Elemez, MatchesBruteForceOnRandomSubSchemas) {
  std::mt19937 rng(5);
  int formak[4] = {};  // how often each form came up
  for (int eset = 0; eset < 800; ++eset) {
    const std::size_t n = 2 + rng() % 7;
    const std::vector<ff> f = veletlen_ff(rng, n, rng() % (2 * n + 1));
    halmaz s;
    for (std::uint32_t c = 0; c < n; ++c)
      if (eset % 2 == 0 || rng() % 3 != 0) s.push_back(c);
    lezaro l = uj_lezaro(n, f);
    const sema_elemzes a = elemez(n, f, l, s);
    SCOPED_TRACE(eset);
    ASSERT_TRUE(a.forma.allapot.meghatarozott);
    ASSERT_TRUE(nyers_fedi_a_vetuletet(f, s, a.vetulet.lista));
    ASSERT_EQ(a.kulcsok.lista, nyers_kulcsok(f, s));
    ASSERT_EQ(static_cast<int>(a.forma.forma) + 1, nyers_forma(f, s));
    ++formak[static_cast<int>(a.forma.forma)];
    if (a.forma.van_sertes) {
      EXPECT_EQ(a.forma.s.serti,
                static_cast<normal_forma>(static_cast<int>(a.forma.forma) + 1));
      sertes_helyes(f, s, a.kulcsok.lista, a.forma.s);
    }
  }
  for (int k = 0; k < 4; ++k) EXPECT_GE(formak[k], 5) << k;  // each form is reached
}

}  // namespace
}  // namespace lossless
