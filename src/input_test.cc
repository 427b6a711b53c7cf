// Tests for the input reader, the splitting rules, the name functions and
// the map from names to columns.
#include "input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "tabla.h"
#include "test_helpers.h"

namespace lossless {
namespace {

using Names = std::vector<std::string>;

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

TEST(Readers, SectionsEchoAndRecords) {
  std::istringstream in("B,A\nC,A,A\n\nA->B\nC\nA,X->Y,B\n\nignored\n");
  std::ostringstream out;
  semak schemas;
  nevtar attributes;
  tabla t;
  feltolt_oszlop(in, out, schemas, t, attributes);
  EXPECT_EQ(out.str(), "B,A\nC,A,A\n\n");
  EXPECT_EQ(schemas.nev,
            (std::vector<std::uint32_t>{1, 0 | kSorVege, 2, 0, 0 | kSorVege}));
  EXPECT_EQ(sorok_szama(schemas), 2u);
  EXPECT_EQ(nevek(attributes), (Names{"A", "B", "C"}));
  EXPECT_EQ(attributes.attributumok, 3u);
  EXPECT_EQ(oszlopok_szama(t), 3);
  EXPECT_EQ(sorok_szama(t), 2);

  fuggosegek deps;
  feltolt_sor(in, out, deps, attributes);
  EXPECT_EQ(out.str(), "B,A\nC,A,A\n\nA->B\nC\nA,X->Y,B\n");
  // Names met only here get the next columns, in order of appearance.
  EXPECT_EQ(nevek(attributes), (Names{"A", "B", "C", "X", "Y"}));
  EXPECT_EQ(attributes.attributumok, 3u);
  ASSERT_EQ(fugg_db(deps), 3u);
  auto list = [](oszlop_lista l) {
    return std::vector<std::uint32_t>(l.begin(), l.end());
  };
  EXPECT_EQ(list(bal(deps, 0)), (std::vector<std::uint32_t>{0}));
  EXPECT_EQ(list(jobb(deps, 0)), (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(list(bal(deps, 1)), (std::vector<std::uint32_t>{}));
  EXPECT_EQ(list(jobb(deps, 1)), (std::vector<std::uint32_t>{2}));
  EXPECT_EQ(list(bal(deps, 2)), (std::vector<std::uint32_t>{0, 3}));
  EXPECT_EQ(list(jobb(deps, 2)), (std::vector<std::uint32_t>{4, 1}));
}

TEST(Readers, DependencySectionAfterEndOfFileIsEmpty) {
  std::istringstream in("A,B\n");
  std::ostringstream out;
  semak schemas;
  nevtar attributes;
  tabla t;
  feltolt_oszlop(in, out, schemas, t, attributes);
  fuggosegek deps;
  feltolt_sor(in, out, deps, attributes);
  EXPECT_EQ(out.str(), "A,B\n\n");
  EXPECT_EQ(sorok_szama(schemas), 1u);
  EXPECT_EQ(fugg_db(deps), 0u);
}

// The columns take the usual byte order, also where names are prefixes of
// others (where rendez would differ) and bytes are above 0x7F.
TEST(Readers, ColumnsInByteOrder) {
  std::istringstream in("AB,A\nAA,\xE9\n,B\n");
  std::ostringstream out;
  semak schemas;
  nevtar attributes;
  tabla t;
  feltolt_oszlop(in, out, schemas, t, attributes);
  EXPECT_EQ(nevek(attributes), (Names{"", "\xE9", "A", "AA", "AB", "B"}));
  for (std::size_t c = 0; c < nevek_szama(attributes); ++c) {
    EXPECT_EQ(nev_keres(attributes, nev(attributes, static_cast<std::uint32_t>(c))),
              static_cast<std::int64_t>(c));
  }
  EXPECT_EQ(schemas.nev, (std::vector<std::uint32_t>{4, 2 | kSorVege, 3, 1 | kSorVege, 0,
                                                     5 | kSorVege}));
}

// An observer that writes down, per line, each name with its column as the
// report gives it, and section 1's renumbering.
struct jegyzo {                         // note-taker
  std::vector<std::string> sorok;       // lines: "name=column ..." per report
  std::vector<std::uint32_t> uj;        // new: the renumbering, when told
  static void hir(void* k, const sor_hir& h) {  // a line's report
    std::string s;
    for (std::size_t i = 0; i < h.nevek.size(); ++i)
      s += std::string(h.nevek[i]) + "=" + std::to_string(h.oszlopok[i]) + " ";
    static_cast<jegyzo*>(k)->sorok.push_back(s);
  }
  static void atszamoz(void* k, const std::uint32_t* uj, std::size_t db) {  // renumber
    static_cast<jegyzo*>(k)->uj.assign(uj, uj + db);
  }
};

// The observer gets each name's column: section 1's in order of first
// appearance, with the renumbering to the byte order when the section ends,
// and section 2's as the dependencies record them.
TEST(Readers, TellTheObserverEachNamesColumn) {
  std::istringstream in("B,A\nC,A,A\n\nA->B\nX,C->X\n");
  std::ostringstream out;
  semak schemas;
  nevtar attributes;
  tabla t;
  jegyzo j;
  const olvaso_figyelo figyelo{&jegyzo::hir, &j, &jegyzo::atszamoz};
  feltolt_oszlop(in, out, schemas, t, attributes, &figyelo);
  fuggosegek deps;
  feltolt_sor(in, out, deps, attributes, &figyelo);
  EXPECT_EQ(j.sorok, (std::vector<std::string>{"B=0 A=1 ", "C=2 A=1 A=1 ", "",
                                               "A=0 B=1 ", "X=3 C=2 X=3 ", ""}));
  EXPECT_EQ(j.uj, (std::vector<std::uint32_t>{1, 0, 2}));  // B, A, C -> A, B, C
}

// The name map against a model, with many names that share long prefixes.
TEST(Nevtar, FindsEveryNameItWasGiven) {
  nevtar t;
  std::vector<std::string> model;
  std::mt19937 rng(3);
  for (int i = 0; i < 20000; ++i) {
    std::string name = std::string(rng() % 40, 'x') + std::to_string(rng() % 5000);
    const std::int64_t found = nev_keres(t, name);
    const auto it = std::find(model.begin(), model.end(), name);
    ASSERT_EQ(found, it == model.end() ? -1 : it - model.begin()) << name;
    EXPECT_EQ(nev_felvesz(t, name),
              it == model.end() ? model.size() : it - model.begin());
    if (it == model.end()) model.push_back(name);
  }
  EXPECT_EQ(nevek(t), model);
  EXPECT_EQ(nev_keres(t, std::string("x\0", 2)), -1);
}

}  // namespace
}  // namespace lossless
