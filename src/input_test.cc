// Tests for the input reader, the splitting rules, the name functions and the
// initial tableau.
#include "input.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace lossless {
namespace {

using Names = std::vector<std::string>;

// Sub-schemas given as column lists.
semak rows_of(const std::vector<std::vector<std::uint32_t>>& rows) {
  semak s;
  for (const auto& row : rows) {
    s.nev.insert(s.nev.end(), row.begin(), row.end());
    s.nev.back() |= kSorVege;
    ++s.sorok;
  }
  return s;
}

TEST(SorOlvas, LinesAndEndOfFile) {
  struct Case {
    std::string input;
    std::vector<std::string> lines;  // every read until end of file
  };
  const Case cases[] = {
      {"", {""}},
      {"\n", {"", ""}},
      {"A,B\nC", {"A,B", "C"}},
      {"A,B\nC\n", {"A,B", "C", ""}},
      {"A\r\nB\r\n", {"A", "B", ""}},
      {"A\r\r\nB\r", {"A\r", "B\r"}},  // only one CR belongs to the line end
      {"A\rB\n", {"A\rB", ""}},        // a lone CR is an ordinary byte
      {std::string("\x1A\0\xFF\n", 4), {std::string("\x1A\0\xFF", 3), ""}},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.input);
    std::vector<std::string> got;
    std::string line;
    while (!in.eof()) {
      sor_olvas(in, line);
      got.push_back(line);
    }
    EXPECT_EQ(got, c.lines) << c.input;
  }
}

TEST(BontSema, SplitsAtCommasAndTrims) {
  struct Case {
    std::string line;
    Names names;
  };
  const Case cases[] = {
      {"A,B,C", {"A", "B", "C"}},
      {"A, B ,C", {"A", "B", "C"}},
      {"A,B,", {"A", "B"}},
      {",A", {"", "A"}},
      {"A,,B", {"A", "", "B"}},
      {",", {""}},
      {"   ", {""}},
      {"A\t, B\t", {"A\t", "B\t"}},
      {"A,A", {"A", "A"}},
      {"A->B", {"A->B"}},
  };
  for (const Case& c : cases) EXPECT_EQ(bont_sema(c.line), c.names) << c.line;
}

TEST(BontFugg, LeftAndRightSides) {
  struct Case {
    std::string line;
    Names lhs, rhs;
  };
  const Case cases[] = {
      {"A,B->C,D", {"A", "B"}, {"C", "D"}},
      {"A -> B", {"A"}, {"B"}},
      {"A,B", {"A"}, {"B"}},
      {"A", {}, {"A"}},
      {"A,B,", {"A", "B"}, {}},
      {"->B", {""}, {"B"}},
      {"A->", {"A"}, {}},
      {"A-> ", {"A"}, {""}},
      {"A->,", {"A"}, {""}},
      {"A->B,,", {"A"}, {"B", ""}},
      {"A->B-C", {"A"}, {"B-C"}},
      {"   ", {}, {""}},
      {"A-B->C", {"A"}, {"->C"}},
      {"A-B,C", {"A"}, {"", "C"}},
      {"-", {""}, {}},
      {"A,,B->C", {"A", "", "B"}, {"C"}},
      {"A-", {"A"}, {}},
  };
  for (const Case& c : cases) {
    fuggtype f = bont_fugg(c.line);
    EXPECT_EQ(f.lhs, c.lhs) << c.line;
    EXPECT_EQ(f.rhs, c.rhs) << c.line;
  }
}

TEST(NameFunctions, CutwsRemovesOnlySpaces) {
  EXPECT_EQ(cutws("  A B  "), "A B");
  EXPECT_EQ(cutws("    "), "");
  EXPECT_EQ(cutws(""), "");
  EXPECT_EQ(cutws("\tA\t "), "\tA\t");
}

TEST(NameFunctions, InMatchesWholeNames) {
  const Names list = {"A", "", "BC"};
  EXPECT_TRUE(in(list, "A"));
  EXPECT_TRUE(in(list, ""));
  EXPECT_FALSE(in(list, "B"));
  EXPECT_FALSE(in(list, "a"));
  EXPECT_FALSE(in({}, ""));
}

TEST(NameFunctions, KisebbComparesSignedBytesAndIgnoresPrefixes) {
  EXPECT_TRUE(kisebb("A", "B"));
  EXPECT_FALSE(kisebb("B", "A"));
  EXPECT_FALSE(kisebb("A", "A"));
  EXPECT_FALSE(kisebb("A", "AB"));  // a prefix is not smaller
  EXPECT_FALSE(kisebb("AB", "A"));
  EXPECT_FALSE(kisebb("", "A"));
  EXPECT_TRUE(kisebb("\xE9", "A"));  // bytes above 0x7F are negative
  EXPECT_FALSE(kisebb("A", "\xE9"));
  EXPECT_TRUE(kisebb("a", "b"));
  EXPECT_TRUE(kisebb("B", "a"));
}

// The exchange sort, written out as the reference for rendez.
void exchange_sort(Names& list) {
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    for (std::size_t j = i + 1; j < list.size(); ++j) {
      if (kisebb(list[j], list[i])) std::swap(list[i], list[j]);
    }
  }
}

TEST(Rendez, Examples) {
  struct Case {
    Names in, out;
  };
  const Case cases[] = {
      {{}, {}},
      {{"A"}, {"A"}},
      {{"C", "A", "B"}, {"A", "B", "C"}},
      {{"AB", "A", "AA"}, {"AA", "A", "AB"}},
      {{"A", "\xE9"}, {"\xE9", "A"}},
      {{"B", "", "A"}, {"A", "", "B"}},
  };
  for (const Case& c : cases) {
    Names got = c.in;
    rendez(got);
    EXPECT_EQ(got, c.out) << ::testing::PrintToString(c.in);
  }
}

TEST(Rendez, AgreesWithTheExchangeSortOnRandomLists) {
  std::mt19937 rng(7);
  const std::string alphabet("AB\xE9 ", 4);
  for (int round = 0; round < 2000; ++round) {
    // Distinct names, as attribute lists are; short ones over a tiny
    // alphabet so that prefixes are common in some lists and absent in others.
    std::uniform_int_distribution<int> len(round % 2, 4);
    Names list;
    for (int k = std::uniform_int_distribution<int>(0, 9)(rng); k > 0; --k) {
      std::string name;
      for (int n = len(rng); n > 0; --n) name += alphabet[rng() % 4];
      if (!in(list, name)) list.push_back(name);
    }
    Names want = list;
    exchange_sort(want);
    Names got = list;
    rendez(got);
    EXPECT_EQ(got, want) << ::testing::PrintToString(list);
  }
}

TEST(KezdoTabla, DistinguishedAndRowSymbols) {
  const semak schemas = rows_of({{1, 0, 1}, {2}});  // B,A,B and C
  const suru_tabla want = {
      {{'a', 1, 0}, {'b', 2, 1}},
      {{'a', 2, 0}, {'b', 2, 2}},
      {{'b', 1, 3}, {'a', 3, 0}},
  };
  EXPECT_EQ(kezdo_suru_tabla(schemas, 3), want);
  const tabla t = kezdo_tabla(schemas, 3);
  ASSERT_EQ(t.oszlopok.size(), 3u);
  ASSERT_EQ(t.sorok, 2);
  for (std::int32_t c = 0; c < 3; ++c) {
    for (std::uint32_t r = 0; r < 2; ++r) EXPECT_EQ(cella(t, c, r), want[c][r]) << c << r;
  }
  EXPECT_EQ(t.oszlopok[1].a_db, 1u);  // the repeated B counts once
}

// Cells move between the three states; a column switches from a list of its
// "a" rows to a bitset as it fills, and reads the same either way.
TEST(Tabla, CellStatesAcrossTheBitsetSwitch) {
  const std::uint32_t rows = 1000;
  std::vector<std::vector<std::uint32_t>> lists(rows, {1});
  lists[0] = {0};
  tabla t = kezdo_tabla(rows_of(lists), 2);
  EXPECT_EQ(osztaly(t, 0, 0), std::int64_t{kA});
  EXPECT_EQ(osztaly(t, 0, 1), kSajat);
  EXPECT_FALSE(t.oszlopok[1].a_bitek.empty());  // every row but one holds B
  EXPECT_EQ(osztaly(t, 1, 0), kSajat);

  t.osztalyok.emplace_back();  // class 1
  beallit(t, 0, 5, kSajat, 1);
  beallit(t, 0, 7, kSajat, 1);
  EXPECT_EQ(cella(t, 0, 7), (data{'b', 6, 1}));
  for (std::uint32_t r = 1; r < rows; ++r) {
    beallit(t, 0, r, osztaly(t, 0, r), kA);
    ASSERT_EQ(osztaly(t, 0, r), std::int64_t{kA}) << r;
  }
  EXPECT_FALSE(t.oszlopok[0].a_bitek.empty());
  EXPECT_TRUE(t.oszlopok[0].a_sorok.empty());
  EXPECT_EQ(t.oszlopok[0].a_db, rows);
  EXPECT_EQ(cella(t, 0, 999), (data{'a', 1, 0}));
  const std::int32_t x = uj_oszlop(t);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(cella(t, x, 3), (data{'b', 4, 3}));
}

// Once many cells of a column have joined classes, the column keeps one
// class per row; every cell must keep its class across that switch.
TEST(Tabla, CellStatesAcrossTheClassArraySwitch) {
  const std::uint32_t rows = 200;
  std::vector<std::vector<std::uint32_t>> lists(rows, {1});
  for (std::uint32_t r = 0; r < 5; ++r) lists[r] = {0};
  tabla t = kezdo_tabla(rows_of(lists), 2);
  auto want = [](std::uint32_t r) -> std::int64_t {
    if (r < 5) return kA;
    if (r >= 10 && r < 80) return 1;
    if (r >= 100 && r < 120) return 2;
    return kSajat;
  };
  t.osztalyok.resize(3);
  for (std::uint32_t r = 100; r < 120; ++r) beallit(t, 0, r, kSajat, 2);
  for (std::uint32_t r = 10; r < 80; ++r) beallit(t, 0, r, kSajat, 1);
  EXPECT_FALSE(t.oszlopok[0].tomb.empty());
  for (std::uint32_t r = 0; r < rows; ++r) ASSERT_EQ(osztaly(t, 0, r), want(r)) << r;
  beallit(t, 0, 150, kSajat, kA);
  EXPECT_EQ(osztaly(t, 0, 150), std::int64_t{kA});
  EXPECT_EQ(t.oszlopok[0].a_db, 6u);
}

TEST(Readers, SectionsEchoAndRecords) {
  std::istringstream in("B,A\nC,A,A\n\nA->B\nC\n\nignored\n");
  std::ostringstream out;
  semak schemas;
  Names attributes;
  tabla t;
  feltolt_oszlop(in, out, schemas, t, attributes);
  EXPECT_EQ(out.str(), "B,A\nC,A,A\n\n");
  EXPECT_EQ(schemas.nev,
            (std::vector<std::uint32_t>{1, 0 | kSorVege, 2, 0, 0 | kSorVege}));
  EXPECT_EQ(sorok_szama(schemas), 2u);
  EXPECT_EQ(attributes, (Names{"A", "B", "C"}));
  EXPECT_EQ(t.oszlopok.size(), 3u);
  EXPECT_EQ(t.sorok, 2);
  std::vector<fuggtype> deps;
  feltolt_sor(in, out, deps);
  EXPECT_EQ(out.str(), "B,A\nC,A,A\n\nA->B\nC\n");
  ASSERT_EQ(deps.size(), 2u);
  EXPECT_EQ(deps[0].lhs, Names{"A"});
  EXPECT_EQ(deps[0].rhs, Names{"B"});
  EXPECT_EQ(deps[1].lhs, Names{});
  EXPECT_EQ(deps[1].rhs, Names{"C"});
}

TEST(Readers, DependencySectionAfterEndOfFileIsEmpty) {
  std::istringstream in("A,B\n");
  std::ostringstream out;
  semak schemas;
  Names attributes;
  tabla t;
  feltolt_oszlop(in, out, schemas, t, attributes);
  std::vector<fuggtype> deps;
  feltolt_sor(in, out, deps);
  EXPECT_EQ(out.str(), "A,B\n\n");
  EXPECT_EQ(sorok_szama(schemas), 1u);
  EXPECT_TRUE(deps.empty());
}

}  // namespace
}  // namespace lossless
