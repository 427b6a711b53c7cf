// Tests for getindex, the chase and the verdict.
#include "chase.h"

#include <algorithm>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

namespace lossless {
namespace {

using Names = std::vector<std::string>;

// A parsed problem: what the readers make of `text`.
struct Problem {
  std::vector<Names> schemas;
  Names attributes;
  tabla tableau;
  std::vector<fuggtype> deps;
};

Problem parse(const std::string& text) {
  Problem p;
  std::istringstream in(text);
  std::ostringstream echo;
  feltolt_oszlop(in, echo, p.schemas, p.tableau, p.attributes);
  feltolt_sor(in, echo, p.deps);
  return p;
}

bool lossless(const std::string& text) {
  Problem p = parse(text);
  szamol(p.tableau, p.attributes, p.deps, p.schemas);
  return mentes(p.tableau, static_cast<int>(p.attributes.size()),
                static_cast<int>(p.schemas.size()));
}

TEST(Getindex, FirstMatchOrMinusOne) {
  const Names names = {"A", "", "B", "A"};
  EXPECT_EQ(getindex(names, "A"), 0);
  EXPECT_EQ(getindex(names, ""), 1);
  EXPECT_EQ(getindex(names, "B"), 2);
  EXPECT_EQ(getindex(names, "C"), -1);
  EXPECT_EQ(getindex({}, "A"), -1);
}

TEST(Szamol, Verdicts) {
  struct Case {
    std::string input;
    bool lossless;
  };
  const Case cases[] = {
      {"", false},
      {"A,B\n", true},
      {"A,B\nB,C\n\nB->C\n", true},
      {"A,B\nB,C\n\nC->B\n", false},
      {"A,B\nB,C\n", false},
      {"A,B,C\nA\n", true},
      {"A,B\nB,C\nC,D\n\nB->C\nC->D\n", true},
      {"A,B\nB,C\nC,D\n\nC->D\nB->C\n", true},
      {"A,B\nB,C\n\nC\n", true},
      {"A,B\nC,D\n\nA->C\n", false},
      {"A,B\nA,C\n\nA->B,C\n", true},
      // Only renaming every occurrence in a column finds this one.
      {"P,W\nQ\nP,Q,Z\nY,W,Z\n\nP->Y\nQ->Y\nY->W\nW,Z->Y\n", true},
      // X is no attribute: it has a column of its own, and acts on no other.
      {"B,C\nA\n\nX\n", false},
      {"A,B\nB,C\n\nB->X\nX->C\n", true},
      {"A,B\nC,D\n\nA->X\nC->X\nX->A,B,C,D\n", false},
      {"A,B\nC,D\n\nA,B->X\nX->C,D\n", false},
      // Two rows come to share a "b" symbol, which is not enough.
      {"A,B\nA,C\nB,C,D\n\nA->E\nE->D\nB,C->D\n", false},
      {"A,B\nA,C\nC,D\n\nA->C\nC->D\n", true},
  };
  for (const Case& c : cases) EXPECT_EQ(lossless(c.input), c.lossless) << c.input;
}

TEST(Szamol, RenamesEveryOccurrenceInTheColumn) {
  // Rows 1 and 2 agree on A; the D symbols b14 and b24 become one, so rows 1
  // and 3 keep agreeing with row 2 wherever they did before.
  Problem p = parse("A,B\nA,C\nB,C,D\n\nA->D\n");
  szamol(p.tableau, p.attributes, p.deps, p.schemas);
  const std::vector<data>& d = p.tableau[3];
  EXPECT_EQ(d[0], d[1]);
  EXPECT_EQ(d[0].letter, 'b');
  EXPECT_EQ(d[2], (data{'a', 4, 0}));
}

TEST(Szamol, ExtraColumnsFollowTheAttributes) {
  Problem p = parse("A,B\nB,C\n\nB->X\n");
  szamol(p.tableau, p.attributes, p.deps, p.schemas);
  ASSERT_EQ(p.tableau.size(), 4u);
  EXPECT_EQ(p.tableau[3][0], p.tableau[3][1]);
  EXPECT_EQ(p.tableau[3][0].letter, 'b');
  EXPECT_EQ(p.attributes.size(), 3u);
}

// The verdict must not depend on the order of the lines in either section.
TEST(Szamol, LineOrderDoesNotMatter) {
  std::mt19937 rng(11);
  const Names pool = {"A", "B", "C", "D", "E", ""};
  auto random_names = [&](int lo, int hi) {
    Names n;
    for (int k = std::uniform_int_distribution<int>(lo, hi)(rng); k > 0; --k)
      n.push_back(pool[rng() % pool.size()]);
    return n;
  };
  auto join = [](const Names& n) {
    std::string s;
    for (std::size_t i = 0; i < n.size(); ++i) s += (i ? "," : "") + n[i];
    return s.empty() ? std::string(" ") : s;
  };
  for (int round = 0; round < 500; ++round) {
    Names rows, deps;
    for (int k = std::uniform_int_distribution<int>(1, 5)(rng); k > 0; --k)
      rows.push_back(join(random_names(1, 3)));
    for (int k = std::uniform_int_distribution<int>(0, 5)(rng); k > 0; --k)
      deps.push_back(join(random_names(0, 2)) + "->" + join(random_names(1, 2)));
    auto text = [&] {
      std::string s;
      for (const auto& r : rows) s += r + "\n";
      s += "\n";
      for (const auto& d : deps) s += d + "\n";
      return s;
    };
    const std::string first = text();
    const bool want = lossless(first);
    for (int shuffle = 0; shuffle < 3; ++shuffle) {
      std::shuffle(rows.begin(), rows.end(), rng);
      std::shuffle(deps.begin(), deps.end(), rng);
      EXPECT_EQ(lossless(text()), want) << first << "--- shuffled:\n" << text();
    }
  }
}

TEST(Mentes, LooksOnlyAtTheGivenColumnsAndRows) {
  const tabla t = {
      {{'a', 1, 0}, {'a', 1, 0}},
      {{'b', 1, 2}, {'a', 2, 0}},
      {{'b', 1, 3}, {'b', 2, 3}},
  };
  EXPECT_TRUE(mentes(t, 2, 2));
  EXPECT_FALSE(mentes(t, 2, 1));
  EXPECT_FALSE(mentes(t, 3, 2));
  EXPECT_TRUE(mentes(t, 1, 1));
  EXPECT_FALSE(mentes(t, 0, 0));
  EXPECT_FALSE(mentes({}, 0, 0));
}

}  // namespace
}  // namespace lossless
