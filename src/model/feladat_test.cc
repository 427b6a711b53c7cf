// Tests of the explainer's view of the input: columns in the order written,
// sub-schemas and dependencies as lines, `X->>Y` read as multivalued, and
// the note of the dependency lines taken while the core reads them.
#include "feladat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_helpers.h"

namespace lossless {
namespace {

TEST(Exercise, ColumnsRowsAndLines) {
  // Attributes in the order the sub-schemas first name them, as textbooks
  // number them, then dependency-only names in order of first appearance;
  // line numbers count every line read.
  const feladat f = feladat_szovegbol("B,AB\nA10, B ,B\nA2\n\nA10,X->Y\nB->X\n\nA->B\n");
  EXPECT_EQ(f.oszlopok, (std::vector<std::string>{"B", "AB", "A10", "A2", "X", "Y"}));
  EXPECT_EQ(f.attributumok, 4u);
  ASSERT_EQ(f.reszsemak.size(), 3u);
  EXPECT_EQ(f.reszsemak[0].sor, 1);
  EXPECT_EQ(f.reszsemak[0].nevek, (std::vector<oszlop_t>{0, 1}));
  EXPECT_EQ(f.reszsemak[1].nevek, (std::vector<oszlop_t>{2, 0, 0}));  // repeats kept
  EXPECT_EQ(f.reszsemak[2].sor, 3);
  ASSERT_EQ(f.fuggosegek.size(), 2u);
  EXPECT_EQ(f.fuggosegek[0].sor, 5);
  EXPECT_EQ(f.fuggosegek[0].bal, (std::vector<oszlop_t>{2, 4}));
  EXPECT_EQ(f.fuggosegek[0].jobb, (std::vector<oszlop_t>{5}));
  EXPECT_EQ(f.fuggosegek[1].sor, 6);
  EXPECT_FALSE(f.van_tobberteku);
}

TEST(Exercise, SectionsEndAsTheCoreReadsThem) {
  struct Case {
    const char* text;
    std::size_t rows, deps;
    int first_dependency_line;
  };
  const Case cases[] = {
      {"", 0, 0, 0},
      {"A,B\nB,C\n", 2, 0, 0},  // no empty line: all sub-schemas
      {"A,B\nB,C", 2, 0, 0},
      {"A,B\n\nA->B", 1, 1, 3},        // last line without a line feed
      {"A\r\n\r\nA->A\r\n", 1, 1, 3},  // CR LF line ends
      {"A\n\n\nA->B\n", 1, 0, 0},      // two empty lines: no dependencies read
      {"A\n \nB\n\nA->B\n", 3, 1, 5},  // a line of spaces is a sub-schema
      {"\nA->>B\n", 0, 1, 2},          // no sub-schema at all
  };
  for (const Case& c : cases) {
    const feladat f = feladat_szovegbol(c.text);
    EXPECT_EQ(f.reszsemak.size(), c.rows) << c.text;
    EXPECT_EQ(f.fuggosegek.size(), c.deps) << c.text;
    if (!f.fuggosegek.empty()) {
      EXPECT_EQ(f.fuggosegek[0].sor, c.first_dependency_line) << c.text;
    }
  }
}

// Where the dependencies start and which are multivalued, as the model
// notes them while the core's readers read (the warnings ask it too).
TEST(Exercise, DependencyLinesAreNotedWhileReading) {
  const auto noted = [](const std::string& text) {
    const figyelt_olvasas o = figyelve_olvas(text);
    return o.r.sorok;
  };
  const fugg_sorok s = noted("A\nB\n\nA->B\nA->>B\nA-B>>C\nA ->> B\n");
  EXPECT_EQ(s.elso, 4);
  EXPECT_EQ(s.tobberteku, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(noted("A\n").elso, 0);
  EXPECT_EQ(noted("A\n\n\nA->B\n").elso, 0);
}

std::vector<std::string> names(const feladat& f, oszlop_szelet v) {
  std::vector<std::string> n;
  for (oszlop_t c : v) n.push_back(f.oszlopok[c]);
  return n;
}

// The chase's list keeps each side's first mention of a name, in line
// order, each side on its own; the model keeps the lines as written.
TEST(Exercise, TheChaseListHasNoRepeatsOnASide) {
  const feladat f = feladat_szovegbol("A,B,C\n\nB,A,B->C,A,C,A,C\nC->>B,B\n");
  ASSERT_EQ(f.fuggosegek.size(), 2u);
  EXPECT_EQ(f.fuggosegek[0].bal, (oszlop_vektor{1, 0, 1}));
  EXPECT_EQ(f.fuggosegek[0].jobb, (oszlop_vektor{2, 0, 2, 0, 2}));
  const std::vector<fuggoseg> v = ismetles_nelkul(f.fuggosegek);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].bal, (oszlop_vektor{1, 0}));
  EXPECT_EQ(v[0].jobb, (oszlop_vektor{2, 0}));
  EXPECT_EQ(v[1].bal, (oszlop_vektor{2}));
  EXPECT_EQ(v[1].jobb, (oszlop_vektor{1}));
  EXPECT_TRUE(v[1].tobberteku);
  for (std::size_t i = 0; i < v.size(); ++i) {
    EXPECT_EQ(v[i].sor, f.fuggosegek[i].sor);
    EXPECT_EQ(v[i].tobberteku, f.fuggosegek[i].tobberteku);
  }
}

TEST(Exercise, MultivaluedLines) {
  struct Case {
    const char* line;
    bool multivalued;
    std::vector<std::string> lhs, rhs;
  };
  const Case cases[] = {
      {"A->>B", true, {"A"}, {"B"}},
      {"A , B ->>  C , D", true, {"A", "B"}, {"C", "D"}},
      {"A->>", true, {"A"}, {}},
      {"A->> ,B", true, {"A"}, {"B"}},  // nothing left of the first name
      {"A->>>B", true, {"A"}, {">B"}},  // only one ">" belongs to the arrow
      {"->>A", true, {""}, {"A"}},      // the empty name on the left
      {"A->>B->>C", true, {"A"}, {"B->>C"}},
      {"A->B>>C", false, {"A"}, {"B>>C"}},  // the first "-" decides
      {"A-B->>C", false, {"A"}, {"->>C"}},
      {"A->B", false, {"A"}, {"B"}},
  };
  for (const Case& c : cases) {
    const feladat f = feladat_szovegbol(std::string("A,B,C,D\n\n") + c.line + "\n");
    ASSERT_EQ(f.fuggosegek.size(), 1u) << c.line;
    const fuggoseg& d = f.fuggosegek[0];
    EXPECT_EQ(d.tobberteku, c.multivalued) << c.line;
    EXPECT_EQ(f.van_tobberteku, c.multivalued) << c.line;
    EXPECT_EQ(names(f, d.bal), c.lhs) << c.line;
    EXPECT_EQ(names(f, d.jobb), c.rhs) << c.line;
  }
}

TEST(Exercise, NameOnlyOnAMultivaluedRightSideHasAColumn) {
  // The core reads "A->>Q" as A -> ">Q"; the explainer's columns hold Q and
  // no ">Q".
  const feladat f = feladat_szovegbol("A,B\n\nA->>Q\nQ->A\nB->>Q\n");
  EXPECT_EQ(f.oszlopok, (std::vector<std::string>{"A", "B", "Q"}));
  EXPECT_EQ(f.attributumok, 2u);
  for (const fuggoseg& d : f.fuggosegek)
    EXPECT_EQ(names(f, d.tobberteku ? d.jobb : d.bal), std::vector<std::string>{"Q"});
  // A sub-schema name ">Q" stays an attribute of its own.
  const feladat g = feladat_szovegbol(">Q,A\n\nA->>Q\nA->>>Q\n");
  EXPECT_EQ(g.oszlopok, (std::vector<std::string>{">Q", "A", "Q"}));
  EXPECT_EQ(g.fuggosegek[0].jobb, std::vector<oszlop_t>{2});
  EXPECT_EQ(g.fuggosegek[1].jobb, std::vector<oszlop_t>{0});
}

}  // namespace
}  // namespace lossless
