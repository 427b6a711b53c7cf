#include "armstrong.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "nyers_ero.h"
#include "nyers_peldany.h"

namespace lossless {
namespace {

std::vector<std::string> names(std::size_t n) {
  std::vector<std::string> v;
  for (std::size_t c = 0; c < n; ++c) v.push_back(std::string(1, static_cast<char>('A' + c)));
  return v;
}

std::vector<nyers_sor> raw_rows(const peldany& p) {
  std::vector<nyers_sor> t(sorok_szama(p), nyers_sor(p.oszlopok.size()));
  for (std::size_t c = 0; c < p.oszlopok.size(); ++c)
    for (std::size_t r = 0; r < t.size(); ++r) t[r][c] = p.ertekek[c][r];
  return t;
}

// The closed sets that are no intersection of the closed sets above them,
// by definition.
std::size_t irreducible_count(const std::vector<ff>& deps, std::size_t n) {
  halmaz all;
  for (std::uint32_t c = 0; c < n; ++c) all.push_back(c);
  std::vector<halmaz> closed;
  for (const halmaz& x : nyers_reszek(all))
    if (nyers_lezart(deps, x) == x && x != all) closed.push_back(x);
  std::size_t count = 0;
  for (const halmaz& c : closed) {
    halmaz meet = all;
    for (const halmaz& d : closed)
      if (d != c && resze(c, d)) meet = metszet(meet, d);
    count += meet != c;
  }
  return count;
}

// Exactly the implied X -> A hold in it (by the oracle's pairs of rows),
// with one row per irreducible closed set and one more.
TEST(Armstrong, SatisfiesExactlyTheImpliedDependencies) {
  std::mt19937 g(1984);
  std::size_t most_rows = 0;
  for (int round = 0; round < 300; ++round) {
    const std::size_t n = 2 + g() % 5;  // veletlen_ff needs two columns
    const std::vector<ff> deps = veletlen_ff(g, n, g() % 7);
    const armstrong_tabla a = armstrong(names(n), deps);
    ASSERT_TRUE(a.allapot.meghatarozott);
    const std::vector<nyers_sor> t = raw_rows(a.tabla);
    EXPECT_EQ(t.size(), irreducible_count(deps, n) + 1) << round;
    most_rows = std::max(most_rows, t.size());
    halmaz all;
    for (std::uint32_t c = 0; c < n; ++c) all.push_back(c);
    for (const halmaz& x : nyers_reszek(all))
      for (std::uint32_t c = 0; c < n; ++c)
        ASSERT_EQ(nyers_ff_teljesul(t, x, {c}), nyers_lezarasban(deps, x, {c})) << round;
  }
  EXPECT_GE(most_rows, 8u);
}

// Twelve columns and no dependency: every set is closed, 4096 of them,
// past the limit, so the relation is not determined and nothing is shown.
TEST(Armstrong, PastItsLimitNotDetermined) {
  const armstrong_tabla a = armstrong(names(12), {});
  EXPECT_FALSE(a.allapot.meghatarozott);
  EXPECT_EQ(a.allapot.korlat, kMaxZartak);
  EXPECT_EQ(sorok_szama(a.tabla), 0u);
}

TEST(Armstrong, TwoRowCounterexample) {
  const std::vector<ff> deps{{{0}, {1}}, {{1, 2}, {3}}};
  const peldany p = ket_soros_ellenpelda(names(4), deps, {0}, {3});
  ASSERT_EQ(sorok_szama(p), 2u);
  for (std::size_t c = 0; c < 4; ++c)  // the rows agree exactly on A+ = {A, B}
    EXPECT_EQ(p.ertekek[c][0] == p.ertekek[c][1], c <= 1) << c;
}

}  // namespace
}  // namespace lossless
