// Tests for getindex, the chase and the verdict.
#include "chase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

namespace lossless {
namespace {

using Names = std::vector<std::string>;

beolvasas parse(const std::string& text) {
  std::istringstream in(text);
  std::ostringstream echo;
  return beolvas(in, echo);
}

bool fast(const std::string& text) {
  beolvasas p = parse(text);
  szamol(p.tableau, p.attributes, p.deps, p.schemas);
  return mentes(p.tableau, static_cast<int>(p.attributes.size()),
                static_cast<int>(sorok_szama(p.schemas)));
}

bool simple(const std::string& text) {
  beolvasas p = parse(text);
  suru_tabla t = kezdo_suru_tabla(p.schemas, p.attributes.size());
  szamol_egyszeru(t, p.attributes, p.deps, p.schemas);
  return mentes(t, static_cast<int>(p.attributes.size()),
                static_cast<int>(sorok_szama(p.schemas)));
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
  for (const Case& c : cases) {
    EXPECT_EQ(fast(c.input), c.lossless) << c.input;
    EXPECT_EQ(simple(c.input), c.lossless) << c.input;
  }
}

TEST(Szamol, RenamesEveryOccurrenceInTheColumn) {
  // Rows 1 and 2 agree on A; their D symbols b14 and b24 become one.
  beolvasas p = parse("A,B\nA,C\nB,C,D\n\nA->D\n");
  suru_tabla t = kezdo_suru_tabla(p.schemas, p.attributes.size());
  szamol_egyszeru(t, p.attributes, p.deps, p.schemas);
  EXPECT_EQ(t[3][0], t[3][1]);
  EXPECT_EQ(t[3][0].letter, 'b');
  EXPECT_EQ(t[3][2], (data{'a', 4, 0}));

  szamol(p.tableau, p.attributes, p.deps, p.schemas);
  EXPECT_EQ(cella(p.tableau, 3, 0), cella(p.tableau, 3, 1));
  EXPECT_EQ(cella(p.tableau, 3, 0).letter, 'b');
  EXPECT_EQ(cella(p.tableau, 3, 2), (data{'a', 4, 0}));
  EXPECT_EQ(cella(p.tableau, 2, 0), (data{'b', 1, 3}));
}

TEST(Szamol, ExtraColumnsFollowTheAttributes) {
  beolvasas p = parse("A,B\nB,C\n\nB->X\n");
  suru_tabla t = kezdo_suru_tabla(p.schemas, p.attributes.size());
  szamol_egyszeru(t, p.attributes, p.deps, p.schemas);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[3][0], t[3][1]);
  EXPECT_EQ(t[3][0].letter, 'b');

  szamol(p.tableau, p.attributes, p.deps, p.schemas);
  ASSERT_EQ(p.tableau.oszlopok.size(), 4u);
  EXPECT_EQ(cella(p.tableau, 3, 0), cella(p.tableau, 3, 1));
  EXPECT_EQ(cella(p.tableau, 3, 0).letter, 'b');
  EXPECT_EQ(p.attributes.size(), 3u);
}

// A random instance as input text: a few rows and dependencies over a small
// pool of names, with repeated, empty and dependency-only names.
struct Instance {
  Names rows, deps;
  std::string text() const {
    std::string s;
    for (const auto& r : rows) s += r + "\n";
    s += "\n";
    for (const auto& d : deps) s += d + "\n";
    return s;
  }
};

Instance random_instance(std::mt19937& rng) {
  static const Names pool = {"A", "B", "C", "D", "E", "F", "", "X", "Y"};
  const int known = std::uniform_int_distribution<int>(2, 7)(rng);
  auto names = [&](int lo, int hi, int range) {
    std::string s;
    const int n = std::uniform_int_distribution<int>(lo, hi)(rng);
    for (int k = 0; k < n; ++k) s += (k ? "," : "") + pool[rng() % range];
    return s.empty() ? std::string(" ") : s;
  };
  Instance in;
  for (int k = std::uniform_int_distribution<int>(1, 7)(rng); k > 0; --k)
    in.rows.push_back(names(1, 3, known));
  for (int k = std::uniform_int_distribution<int>(0, 8)(rng); k > 0; --k) {
    // Mostly known names; sometimes names no row has.
    const int range = rng() % 5 == 0 ? static_cast<int>(pool.size()) : known;
    const std::string lhs = rng() % 10 == 0 ? std::string() : names(1, 2, range);
    in.deps.push_back(lhs + "->" + names(1, 2, range));
  }
  return in;
}

// Both engines agree on thousands of random instances, and shuffling the
// lines of either section changes neither verdict.
TEST(Szamol, EnginesAgreeAndLineOrderDoesNotMatter) {
  std::mt19937 rng(11);
  int lossless_count = 0;
  for (int round = 0; round < 3000; ++round) {
    Instance in = random_instance(rng);
    const std::string first = in.text();
    const bool want = simple(first);
    lossless_count += want;
    ASSERT_EQ(fast(first), want) << first;
    std::shuffle(in.rows.begin(), in.rows.end(), rng);
    std::shuffle(in.deps.begin(), in.deps.end(), rng);
    ASSERT_EQ(fast(in.text()), want) << first << "--- shuffled:\n" << in.text();
    ASSERT_EQ(simple(in.text()), want) << first << "--- shuffled:\n" << in.text();
  }
  // Both verdicts must be well represented for the agreement to mean much.
  EXPECT_GT(lossless_count, 300);
  EXPECT_LT(lossless_count, 2700);
}

// Hundreds of rows over a few names, so that columns fill up and switch to
// bitsets and to one class per row; both engines must still agree.
TEST(Szamol, EnginesAgreeWhenColumnsFillUp) {
  std::mt19937 rng(5);
  const Names pool = {"A", "B", "C", "D", "X", "Y", "Z"};  // X, Y, Z: no row
  int bitsets = 0, arrays = 0, lossless_count = 0;
  for (int round = 0; round < 60; ++round) {
    std::string text;
    const int rows = std::uniform_int_distribution<int>(150, 300)(rng);
    for (int r = 0; r < rows; ++r) {
      text += pool[rng() % 4];
      if (rng() % 2) text += "," + pool[rng() % 4];
      text += "\n";
    }
    text += "\n";
    for (int d = std::uniform_int_distribution<int>(2, 7)(rng); d > 0; --d) {
      text += pool[rng() % 7] + "->" + pool[rng() % 7] + "\n";
    }
    beolvasas p = parse(text);
    szamol(p.tableau, p.attributes, p.deps, p.schemas);
    for (const oszlop& o : p.tableau.oszlopok) {
      bitsets += !o.a_bitek.empty();
      arrays += !o.tomb.empty();
    }
    const bool want = simple(text);
    lossless_count += want;
    ASSERT_EQ(mentes(p.tableau, static_cast<int>(p.attributes.size()), rows), want)
        << text;
  }
  EXPECT_GT(bitsets, 0);
  EXPECT_GT(arrays, 0);
  EXPECT_GT(lossless_count, 5);
  EXPECT_LT(lossless_count, 55);
}

TEST(Mentes, LooksOnlyAtTheGivenColumnsAndRows) {
  const suru_tabla t = {
      {{'a', 1, 0}, {'a', 1, 0}},
      {{'b', 1, 2}, {'a', 2, 0}},
      {{'b', 1, 3}, {'b', 2, 3}},
  };
  EXPECT_TRUE(mentes(t, 2, 2));
  EXPECT_FALSE(mentes(t, 2, 1));
  EXPECT_FALSE(mentes(t, 3, 2));
  EXPECT_TRUE(mentes(t, 1, 1));
  EXPECT_FALSE(mentes(t, 0, 0));

  // The same cells in the sparse tableau.
  semak rows;
  rows.nev = {0 | kSorVege, 0, 1 | kSorVege};  // A, and A,B; C is named by no row
  rows.sorok = 2;
  tabla s = kezdo_tabla(rows, 3);
  EXPECT_TRUE(mentes(s, 2, 2));
  EXPECT_FALSE(mentes(s, 2, 1));
  EXPECT_FALSE(mentes(s, 3, 2));
  EXPECT_TRUE(mentes(s, 1, 1));
  EXPECT_FALSE(mentes(s, 0, 0));
}

}  // namespace
}  // namespace lossless
