// Tests of the dependency basis and the splits it shows lossy: trivial
// dependencies, blocks on known cases, and random decompositions against the
// chase written from its definition, each counterexample checked by the
// definitions.
#include "fuggoseg_bazis.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "test_helpers.h"

namespace lossless {
namespace {

fuggoseg fd(std::vector<oszlop_t> lhs, std::vector<oszlop_t> rhs) {
  return {1, false, std::move(lhs), std::move(rhs)};
}

fuggoseg mvd(std::vector<oszlop_t> lhs, std::vector<oszlop_t> rhs) {
  return {1, true, std::move(lhs), std::move(rhs)};
}

TEST(DependencyBasis, TrivialDependencies) {
  struct Case {
    fuggoseg f;
    bool trivial;
  };
  // Over four columns.
  const Case cases[] = {
      {mvd({0, 1}, {1}), true},          // Y within X
      {mvd({0}, {}), true},              // nothing on the right
      {mvd({0}, {1, 2, 3}), true},       // X and Y cover every column
      {mvd({0, 1}, {2, 3, 0}), true},
      {mvd({0}, {1, 2}), false},
      {mvd({}, {1}), false},
      {fd({0, 1}, {0}), true},
      {fd({0}, {1, 2, 3}), false},       // covering means nothing for an FD
  };
  for (const Case& c : cases) EXPECT_EQ(trivialis(c.f, 4), c.trivial) << &c - cases;
  const std::vector<fuggoseg> kept =
      nem_trivialisak({mvd({0}, {0}), fd({0}, {0}), mvd({0}, {1})}, 4);
  ASSERT_EQ(kept.size(), 2u);  // the trivial functional one stays
  EXPECT_FALSE(kept[0].tobberteku);
  EXPECT_EQ(kept[1].jobb.size(), 1u);
}

TEST(DependencyBasis, BlocksOfKnownCases) {
  struct Case {
    const char* what;
    std::vector<fuggoseg> f;
    std::vector<char> x;
    std::vector<int> blocks;  // per column, -1 in X; numbered as refined
  };
  // Columns A B C D E.
  const Case cases[] = {
      {"nothing: one block", {}, {1, 0, 0, 0, 0}, {-1, 0, 0, 0, 0}},
      {"A ->> B", {mvd({0}, {1})}, {1, 0, 0, 0, 0}, {-1, 1, 0, 0, 0}},
      {"an FD splits off each column", {fd({0}, {1, 2})}, {1, 0, 0, 0, 0}, {-1, 1, 2, 0, 0}},
      {"a left side met by the block does not cut it",
       {mvd({1}, {2})}, {1, 0, 0, 0, 0}, {-1, 0, 0, 0, 0}},
      {"cuts feed each other", {mvd({0}, {1, 2}), mvd({1}, {2})},
       {1, 0, 0, 0, 0}, {-1, 1, 1, 0, 0}},
      {"B in X lets B ->> C cut", {mvd({1}, {2})}, {1, 1, 0, 0, 0}, {-1, -1, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    const bazis b = bazis_szamol(5, c.f, c.x);
    EXPECT_EQ(b.blokk, c.blocks) << c.what;
  }
}

// Up to six sub-schemas over up to seven attributes, and up to five
// functional or multivalued dependencies over them.
std::string random_decomposition(std::mt19937& rng) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const int attrs = 2 + pick(6), rows = 1 + pick(6);
  auto subset = [&](int most) {
    std::string s;
    const int n = 1 + pick(most);
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::string(1, char('A' + pick(attrs)));
    return s;
  };
  std::string text;
  for (int r = 0; r < rows; ++r) text += subset(3) + "\n";
  text += "\n";
  for (int d = pick(6); d > 0; --d)
    text += subset(2) + (pick(3) ? "->>" : "->") + subset(3) + "\n";
  return text;
}

// The counterexample by the definitions: every dependency holds, each
// sub-schema's projection holds its "a" symbols, no row is all "a".
void check_counterexample(const feladat& f, const suru_tabla& t, const std::string& text) {
  for (const fuggoseg& d : f.fuggosegek) EXPECT_TRUE(kielegiti(t, d)) << text;
  for (const reszsema& r : f.reszsemak) {
    bool found = false;
    for (const std::vector<jel>& row : t) {
      bool all = true;
      for (oszlop_t c : r.nevek) all = all && row[c] == 0;
      found = found || all;
    }
    EXPECT_TRUE(found) << text;
  }
  for (const std::vector<jel>& row : t) EXPECT_FALSE(csupa_a(row, f.attributumok)) << text;
}

TEST(DependencyBasis, LossySplitsAgreeWithTheDefinition) {
  std::mt19937 rng(4711);
  int lossy_split = 0, two_way = 0, compared = 0;
  for (int round = 0; round < 4000; ++round) {
    const std::string text = random_decomposition(rng);
    const feladat f = feladat_szovegbol(text);
    vagas v;
    const bool split = vesztes_vagas(f, 12, v);
    if (split) {
      ++lossy_split;
      check_counterexample(f, vagas_ellenpelda(f, v), text);
    }
    const std::optional<bool> want = definicio_itelet(f, 300);
    if (!want) continue;
    ++compared;
    if (split) {
      EXPECT_FALSE(*want) << text;
    }
    if (f.reszsemak.size() == 2) {  // with two sub-schemas a split is the whole question
      ++two_way;
      EXPECT_EQ(split, !*want) << text;
    }
    if (HasFailure()) break;
  }
  EXPECT_GT(lossy_split, 500);
  EXPECT_GT(two_way, 300);
  EXPECT_GT(compared, 3000);
}

}  // namespace
}  // namespace lossless
