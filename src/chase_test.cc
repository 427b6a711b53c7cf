// Tests for getindex, the chase and the verdict, against the reference chase.
#include "chase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "test_helpers.h"

namespace lossless {
namespace {

using Names = std::vector<std::string>;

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
      // Rules that share a left side, repeat names on it, or have nothing
      // (or only left-side names) on the right.
      {"A,B\nA,C\n\nA->\nA,A->B\nA->A\nA->C\n", true},
      {"A,B\nB,C\n\nB->B\n", false},
      // Three names on the left: the rows must agree on all of them, not
      // just on the first two.
      {"A,B,C,D\nA,B,E\n\nA,B,E->D\n", false},
      {"A,B,C,D\nA,B,C,E\n\nA,B,C->E\n", true},
      {"A,B,C,D\nA,B,X,E\n\nA,B,C->E\n", false},
      // The second row's A is a class, not "a": it agrees with the first on
      // B and C only.
      {"A,B,C,D\nB,C,E,F\nF\n\nF->A\nA,B,C->E,F\n", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gyors_itelet(c.input), c.lossless) << c.input;
    EXPECT_EQ(egyszeru_itelet(c.input), c.lossless) << c.input;
  }
}

// After the chase every cell of a merged symbol shows the same symbol, and
// the rest keep theirs.
TEST(Szamol, RenamesEveryOccurrenceInTheColumn) {
  beolvasas p = beolvas("A,B\nA,C\nB,C,D\n\nA->D\n");
  szamol(p.tableau, p.attributes, p.deps, p.schemas);
  EXPECT_EQ(cella(p.tableau, 3, 0), cella(p.tableau, 3, 1));
  EXPECT_EQ(cella(p.tableau, 3, 0), (data{'b', 1, 4}));
  EXPECT_EQ(cella(p.tableau, 3, 2), (data{'a', 4, 0}));
  EXPECT_EQ(cella(p.tableau, 2, 0), (data{'b', 1, 3}));
}

TEST(Szamol, ExtraColumnsFollowTheAttributes) {
  beolvasas p = beolvas("A,B\nB,C\n\nB->X\n");
  szamol(p.tableau, p.attributes, p.deps, p.schemas);
  ASSERT_EQ(oszlopok_szama(p.tableau), 4);
  EXPECT_EQ(cella(p.tableau, 3, 0), cella(p.tableau, 3, 1));
  EXPECT_EQ(cella(p.tableau, 3, 0).letter, 'b');
  EXPECT_EQ(p.attributes.attributumok, 3u);
}

// A random instance as lines of text.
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

// Rows and dependencies over a pool of names, with repeated, empty and
// dependency-only names, empty left sides, and left sides of up to
// `max_left` names.
Instance random_instance(std::mt19937& rng, const Names& pool, int known, int max_rows,
                         int max_deps, int max_left) {
  auto names = [&](int lo, int hi, int range) {
    std::string s;
    const int n = std::uniform_int_distribution<int>(lo, hi)(rng);
    for (int k = 0; k < n; ++k) s += (k ? "," : "") + pool[rng() % range];
    return s.empty() ? std::string(" ") : s;
  };
  Instance in;
  for (int k = std::uniform_int_distribution<int>(1, max_rows)(rng); k > 0; --k) {
    in.rows.push_back(names(1, 3, known));
  }
  for (int k = std::uniform_int_distribution<int>(0, max_deps)(rng); k > 0; --k) {
    // Mostly known names; sometimes names no row has.
    const int range = rng() % 5 == 0 ? static_cast<int>(pool.size()) : known;
    const std::string lhs = rng() % 10 == 0 ? std::string() : names(1, max_left, range);
    in.deps.push_back(lhs + "->" + names(1, 2, range));
  }
  return in;
}

// Both engines agree on thousands of random instances. Shuffling the lines
// of either section, and renaming the attributes (which reorders the
// columns), changes neither verdict.
TEST(Szamol, EnginesAgreeOnRandomInstances) {
  const Names pool = {"A", "B", "C", "D", "E", "F", "", "X", "Y"};
  std::mt19937 rng(11);
  int lossless_count = 0;
  for (int round = 0; round < 4000; ++round) {
    const int known = std::uniform_int_distribution<int>(2, 7)(rng);
    // Every fourth instance has left sides of three to five names.
    const int max_left = round % 4 == 0 ? 5 : 2;
    Instance in = random_instance(rng, pool, known, 7, 8, max_left);
    const std::string first = in.text();
    const bool want = egyszeru_itelet(first);
    lossless_count += want;
    ASSERT_EQ(gyors_itelet(first), want) << first;
    std::shuffle(in.rows.begin(), in.rows.end(), rng);
    std::shuffle(in.deps.begin(), in.deps.end(), rng);
    // Each name gets a new name in the reverse order of the old ones.
    std::string renamed = in.text();
    for (char& ch : renamed) {
      if (ch >= 'A' && ch <= 'F') ch = static_cast<char>('F' - (ch - 'A'));
    }
    ASSERT_EQ(gyors_itelet(in.text()), want) << first << "--- shuffled:\n" << in.text();
    ASSERT_EQ(gyors_itelet(renamed), want) << first << "--- renamed:\n" << renamed;
    ASSERT_EQ(egyszeru_itelet(renamed), want) << first << "--- renamed:\n" << renamed;
  }
  // Both verdicts must be well represented for the agreement to mean much.
  EXPECT_GT(lossless_count, 400);
  EXPECT_LT(lossless_count, 3600);
}

// Hundreds of rows over a few names, so that columns fill up and change
// form, and merges move whole classes; the engines must still agree.
TEST(Szamol, EnginesAgreeWhenColumnsFillUp) {
  const Names pool = {"A", "B", "C", "D", "E", "X", "Y", "Z"};  // X, Y, Z: no row
  std::mt19937 rng(5);
  int lossless_count = 0;
  for (int round = 0; round < 60; ++round) {
    std::string text;
    const int rows = std::uniform_int_distribution<int>(150, 300)(rng);
    for (int r = 0; r < rows; ++r) {
      text += pool[rng() % 5];
      for (int k = rng() % 3; k > 0; --k) text += "," + pool[rng() % 5];
      text += "\n";
    }
    text += "\n";
    for (int d = std::uniform_int_distribution<int>(2, 8)(rng); d > 0; --d) {
      const int left = 1 + static_cast<int>(rng() % (round % 3 == 0 ? 4 : 2));
      for (int k = 0; k < left; ++k) text += (k ? "," : "") + pool[rng() % 8];
      text += "->" + pool[rng() % 8] + "\n";
    }
    const bool want = egyszeru_itelet(text);
    lossless_count += want;
    ASSERT_EQ(gyors_itelet(text), want) << text;
  }
  EXPECT_GT(lossless_count, 5);
  EXPECT_LT(lossless_count, 55);
}

// A merge in a column that many rules name, where no row can form a key for
// those rules, and rules whose key is only complete after several merges.
TEST(Szamol, RulesWaitForTheirLastCell) {
  // Rows 1..n agree on K through K0 -> K; the rules K,Z<j> -> Y can only
  // fire once some pair agrees on Z<j>, and only Z3's can.
  std::string text = "K0,Y\n";
  const int n = 40;
  for (int i = 1; i <= n; ++i) text += "K0,V" + std::to_string(i) + "\n";
  text += "Z3,V1\nZ3,V2\n\n";
  for (int j = 0; j < 10; ++j) text += "K,Z" + std::to_string(j) + "->Y\n";
  text += "V1->K\nV2->K\nK0->K\n";
  // Rows 1 and 2 (V1 and V2) hold K through the chain and Z3 through the
  // last two rows; with V1 -> Z3 and V2 -> Z3 they agree on K, Z3.
  const std::string lossy = text;
  text += "V1->Z3\nV2->Z3\n";
  for (const std::string& t : {lossy, text}) {
    EXPECT_EQ(gyors_itelet(t), egyszeru_itelet(t)) << t;
  }
}

TEST(Mentes, LooksOnlyAtTheGivenColumnsAndRows) {
  // Rows A and A,B; C is named by no row.
  const beolvasas p = beolvas("A\nA,B\n\nC->C\n");
  EXPECT_TRUE(mentes(p.tableau, 2, 2));
  EXPECT_FALSE(mentes(p.tableau, 2, 1));
  EXPECT_TRUE(mentes(p.tableau, 1, 1));
  EXPECT_FALSE(mentes(p.tableau, 0, 0));
  EXPECT_FALSE(mentes(p.tableau, 2, 0));
}

}  // namespace
}  // namespace lossless
