// Tests for the decompositions: each checked by the program's own chase and
// by the brute-force oracle, on textbook cases and random schemas.
#include "felbontas.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "normal_forma.h"
#include "nyers_ero.h"
#include "test_helpers.h"

namespace lossless {
namespace {

// The decomposition as an input file of the program, columns named c0, c1...
std::string bemenet(const std::vector<halmaz>& semak,
                    const std::vector<ff>& f) {  // input
  auto nevsor = [](const halmaz& h) {            // names
    std::string s;
    for (std::uint32_t c : h) s += (s.empty() ? "c" : ",c") + std::to_string(c);
    return s;
  };
  std::string t;
  for (const halmaz& s : semak) t += nevsor(s) + "\n";
  t += "\n";
  for (const ff& d : f) {
    if (d.bal.empty()) {  // a line with one name and no arrow: {} -> it
      for (std::uint32_t c : d.jobb) t += "c" + std::to_string(c) + "\n";
      continue;
    }
    t += nevsor(d.bal) + "->" + nevsor(d.jobb) + "\n";
  }
  return t;
}

halmaz egyesitett(const std::vector<halmaz>& semak) {  // united
  halmaz u;
  for (const halmaz& s : semak) u = unio(u, s);
  return u;
}

TEST(Felbontas, TextbookCases) {
  // A,B -> C; C -> B: 3NF already; BCNF splits on C -> B and loses A,B -> C.
  const std::vector<ff> f = {{{0, 1}, {2}}, {{2}, {1}}};
  lezaro l = uj_lezaro(3, f);
  const felbontas h = harmadik_nf_szintezis(3, f, l, {0, 1, 2});
  EXPECT_EQ(h.semak, (std::vector<halmaz>{{0, 1, 2}}));
  const felbontas b = bcnf_felbontas(f, l, {0, 1, 2});
  EXPECT_EQ(b.semak, (std::vector<halmaz>{{1, 2}, {0, 2}}));
  EXPECT_EQ(b.nem_megorzott, (std::vector<std::size_t>{0}));
  // A -> B, C -> D: no part holds a key, so A,C is added.
  const std::vector<ff> g = {{{0}, {1}}, {{2}, {3}}};
  lezaro m = uj_lezaro(4, g);
  EXPECT_EQ(harmadik_nf_szintezis(4, g, m, {0, 1, 2, 3}).semak,
            (std::vector<halmaz>{{0, 1}, {2, 3}, {0, 2}}));
  EXPECT_EQ(bcnf_felbontas(g, m, {0, 1, 2, 3}).semak,
            (std::vector<halmaz>{{0, 1}, {2, 3}, {0, 2}}));
  // No dependencies: the schema itself.
  lezaro u = uj_lezaro(2, {});
  EXPECT_EQ(harmadik_nf_szintezis(2, {}, u, {0, 1}).semak, (std::vector<halmaz>{{0, 1}}));
  EXPECT_EQ(bcnf_felbontas({}, u, {0, 1}).semak, (std::vector<halmaz>{{0, 1}}));
}

TEST(KetSema, Shortcut) {
  // A -> B: {A, B} and {A, C} share A, which implies B: lossless.
  const std::vector<ff> f = {{{0}, {1}}};
  lezaro l = uj_lezaro(3, f);
  const ket_sema k = ket_sema_proba(l, {0, 1}, {0, 2});
  EXPECT_EQ(k.kozos, (halmaz{0}));
  EXPECT_TRUE(k.elso);
  EXPECT_FALSE(k.masodik);
  const ket_sema m = ket_sema_proba(l, {0, 2}, {0, 1});
  EXPECT_FALSE(m.elso);
  EXPECT_TRUE(m.masodik);
  const ket_sema n = ket_sema_proba(l, {1, 2}, {0, 1});
  EXPECT_FALSE(n.elso || n.masodik);
}

// A decomposition's checks, by the program's chase and by brute force:
// lossless, covering r, none inside another.
void ellenoriz(const std::vector<ff>& f, std::size_t n, const halmaz& r,
               const std::vector<halmaz>& semak) {  // check
  EXPECT_EQ(egyesitett(semak), r);
  EXPECT_TRUE(gyors_itelet(bemenet(semak, f)));
  EXPECT_TRUE(nyers_vesztesegmentes(n, f, semak));
  for (std::size_t i = 0; i < semak.size(); ++i)
    for (std::size_t j = 0; j < semak.size(); ++j)
      EXPECT_TRUE(i == j || !resze(semak[i], semak[j]));
}

// Random schemas, some with columns outside r that only dependencies name:
// the synthesis is lossless, in 3NF and preserves every dependency that holds
// in r; the BCNF decomposition is lossless, in BCNF, and names exactly the
// dependencies it loses.
TEST(Felbontas, RandomSchemas) {
  std::mt19937 rng(9);
  for (int eset = 0; eset < 300; ++eset) {
    SCOPED_TRACE(eset);
    const std::size_t n = 2 + rng() % 7;
    const std::vector<ff> f = veletlen_ff(rng, n, rng() % (2 * n + 1));
    halmaz r;
    for (std::uint32_t c = 0; c < n; ++c)
      if (eset % 2 == 0 || rng() % 4 != 0) r.push_back(c);
    if (r.empty()) continue;
    lezaro l = uj_lezaro(n, f);
    const felbontas h = harmadik_nf_szintezis(n, f, l, r);
    ASSERT_TRUE(h.allapot.meghatarozott);
    ellenoriz(f, n, r, h.semak);
    for (const halmaz& s : h.semak) EXPECT_GE(nyers_forma(f, s), 3);
    for (const halmaz& x : nyers_reszek(r))
      EXPECT_TRUE(nyers_megorzott(f, h.semak, {x, metszet(nyers_lezart(f, x), r)}));
    const felbontas b = bcnf_felbontas(f, l, r);
    ASSERT_TRUE(b.allapot.meghatarozott);
    ellenoriz(f, n, r, b.semak);
    for (const halmaz& s : b.semak) EXPECT_EQ(nyers_forma(f, s), 4);
    std::vector<std::size_t> nem;
    for (std::size_t d = 0; d < f.size(); ++d)
      if (!nyers_megorzott(f, b.semak, f[d])) nem.push_back(d);
    EXPECT_EQ(b.nem_megorzott, nem);
  }
}

// The two-schema shortcut agrees with the chase, and the preservation test
// with brute force, on random pairs.
TEST(KetSema, MatchesTheChaseOnRandomPairs) {
  std::mt19937 rng(13);
  for (int eset = 0; eset < 300; ++eset) {
    SCOPED_TRACE(eset);
    const std::size_t n = 2 + rng() % 7;
    const std::vector<ff> f = veletlen_ff(rng, n, rng() % (2 * n + 1));
    halmaz r1, r2;
    for (std::uint32_t c = 0; c < n; ++c) {
      const auto k = rng() % 4;
      if (k != 1) r1.push_back(c);
      if (k != 0) r2.push_back(c);
    }
    if (r1.empty() || r2.empty()) continue;  // an empty line would end the section
    lezaro l = uj_lezaro(n, f);
    const ket_sema k = ket_sema_proba(l, r1, r2);
    EXPECT_EQ(k.elso || k.masodik, gyors_itelet(bemenet({r1, r2}, f)));
    EXPECT_EQ(k.elso, nyers_lezarasban(f, metszet(r1, r2), kulonbseg(r1, r2)));
    std::vector<std::size_t> nem;
    for (std::size_t d = 0; d < f.size(); ++d)
      if (!nyers_megorzott(f, {r1, r2}, f[d])) nem.push_back(d);
    EXPECT_EQ(nem_megorzottek(f, l, {r1, r2}), nem);
  }
}

TEST(Felbontas, WorkBudget) {
  const std::vector<ff> f = {{{0, 1}, {2}}, {{2}, {1}}, {{3}, {0}}};
  lezaro l = uj_lezaro(5, f);
  const felbontas b = bcnf_felbontas(f, l, {0, 1, 2, 3, 4}, 3);
  EXPECT_FALSE(b.allapot.meghatarozott);
  EXPECT_EQ(b.allapot.ok, indok::munka);
  EXPECT_TRUE(b.semak.empty());
}

}  // namespace
}  // namespace lossless
