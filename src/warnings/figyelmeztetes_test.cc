// Tests of the warnings gathered while the core's readers read the input:
// each slip on its own line and kind, grouped by name, with messages that say
// what was read in both languages; and of the displays they rely on. The
// name forms and look-alike indexes are tested in nevformak_test.
#include "figyelmeztetes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "explain.h"
#include "gyujto.h"
#include "megjelenites.h"
#include "tabla.h"
#include "test_helpers.h"

namespace lossless {
namespace {

struct Reading {
  std::vector<figyelmeztetes> warnings;
};

// The core's readers on `text` with the warnings listening, as
// lossless-explain reads a file.
Reading read(const std::string& text) {
  figyelt_olvasas o = figyelve_olvas(text);
  Reading r;
  r.warnings = figyelmeztetesek(o.w);
  return r;
}

std::vector<std::string> kinds(const std::string& text) {
  std::vector<std::string> k;
  for (const figyelmeztetes& f : read(text).warnings)
    k.push_back(std::to_string(f.sor) + ":" + f.fajta);
  return k;
}

TEST(Warnings, OneKindPerSlip) {
  struct Case {
    const char* text;
    std::vector<std::string> expected;  // "line:kind"
  };
  const Case cases[] = {
      {"\xEF\xBB\xBF"
       "A,B\nB,C\n\nB->C\n",
       {"1:bom"}},
      {"A,B\nB,C\n\nB \xE2\x86\x92 C\nA \xE2\x87\x92 B\nA=>B\n",
       {"4:arrow", "5:arrow", "6:arrow"}},
      {"A,B\nB,C\n\nB,C\n", {"4:no-arrow"}},
      {"A,B\nB,C\n\nB->D\n->C\n", {"4:unknown-name", "5:empty-name"}},
      {"A,B\nB,C\n\nAB->C\nA B->C\n", {"4:concatenated", "5:separator"}},
      // Letters run together where the dependencies name only some of them.
      {"AB\nBC\n\nB->C\n",
       {"1:concatenated", "2:concatenated", "4:unknown-name", "4:unknown-name"}},
      {"Ab\nXY\n\nb->Q\n", {"4:unknown-name", "4:unknown-name"}},  // not capitals;
                                                                    // no letter used
      {"A,B\n  \nB,C\n\nB->C\n\t\n", {"2:blank-looking", "6:blank-looking"}},
      {"A,B\nB,C\n\nB->C\n\nC->A\n\nA->C\n", {"6:unread"}},
      {"A,B\nB,C\n\n\nB->C\n", {"5:unread"}},
      {"A,B\nB,C\nB->C\n", {"3:missing-separator"}},
      // The same name twice on a line is one warning.
      {"A,B\n\nD,D->D\n", {"3:unknown-name"}},
      // One warning for all the multivalued lines of an input; a right side
      // is read without ">".
      {"A,B,C\n\nA->>B\nA ->> C\nA->B\n", {"3:mvd"}},
      {"A,B\n\nA->>Q\n", {"3:mvd", "3:unknown-name"}},
      {"A,B\n\nA->>\n", {"3:mvd", "3:empty-right-side"}},
      // An arrow with nothing after it; a line without an arrow is another kind.
      {"A,B\n\nB->\nA->B\nB ->  \n", {"3:empty-right-side", "5:empty-name"}},
      {"A,B\n\nA,\n", {"3:no-arrow"}},
      // Only the first "-" decides: this is a functional dependency on a name
      // "B>>C", which no sub-schema holds.
      {"A,B,C\n\nA->B>>C\n", {"3:unknown-name"}},
  };
  for (const Case& c : cases) EXPECT_EQ(kinds(c.text), c.expected) << c.text;
}

// A multivalued line keeps its warning beside any other, and the other
// warnings say what the explainer read: "->>" is the arrow, and another
// arrow after or before it is part of a name.
TEST(Warnings, MultivaluedLineKeepsItsWarningBesideOthers) {
  struct Case {
    const char* text;
    std::vector<std::string> expected;  // "line:kind"
    const char* read_as;                // in the second warning's message
  };
  const Case cases[] = {
      {"A,B,C\n\nA->>B=>C\n", {"3:mvd", "3:unknown-name"}, "\"B=>C\""},
      {"A,B,C\n\nA=>B->>C\n", {"3:mvd", "3:unknown-name"}, "\"A=>B\""},
      {"A,B,C\n\nA->>B\xE2\x86\x92"
       "C\n",
       {"3:mvd", "3:unknown-name"},
       "\"B\xE2\x86\x92"
       "C\""},
      {"A,B,C\n\nA->>B,AC\n", {"3:mvd", "3:concatenated"}, "\"A\", \"C\""},
      {"A,B,C\n\nA->>B\rC\n", {"3:mvd", "3:line-ends"}, "CR"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kinds(c.text), c.expected) << c.text;
    const std::vector<figyelmeztetes> w = read(c.text).warnings;
    ASSERT_EQ(w.size(), 2u) << c.text;
    EXPECT_NE(uzenet(w[1], kAngol).find(c.read_as), std::string::npos) << uzenet(w[1], kAngol);
  }
}

// The collector keeps the first 100 warnings of a kind by first line, also
// when one comes late with an earlier line, and sums up the rest with all
// their lines.
TEST(Collector, KeepsTheFirstHundredOfAKindByLine) {
  gyujto g = uj_gyujto();
  auto warn = [&](int sor) {
    sorra_all(*g, sor);
    return figyel(*g, "unknown-name", forditando{"{1}"},
                  [&] { return ertek_lista{std::to_string(sor)}; });
  };
  for (int s = 10; s < 110; ++s) warn(s);
  const std::size_t late = warn(200);  // summed up at once
  const std::size_t early = warn(5);   // takes the place of line 109
  sort_ad(*g, late, 300);
  sort_ad(*g, early, 6);
  sorra_all(*g, 1);
  figyel(*g, "arrow", forditando{"x"}, [] { return ertek_lista{}; });  // another kind
  const std::vector<figyelmeztetes> w = rendezve(*g);
  ASSERT_EQ(w.size(), 102u);
  EXPECT_EQ(w[0].fajta, "arrow");
  EXPECT_EQ(w[1].sorok, (std::vector<int>{5, 6}));
  EXPECT_EQ(uzenet(w[1], kAngol), "5");
  EXPECT_EQ(w[100].sor, 108);
  EXPECT_EQ(w[100].osszegzett, 0u);
  const figyelmeztetes& s = w[101];
  EXPECT_EQ(s.fajta, "unknown-name");
  EXPECT_EQ(s.osszegzett, 2u);
  EXPECT_EQ(s.sorok, (std::vector<int>{109, 200, 300}));
  EXPECT_FALSE(s.sorok_csonka);
}

TEST(Warnings, NoneForCleanInputs) {
  const char* clean[] = {
      "A,B\nB,C\n\nB->C\n",
      "P,W\nQ\nP,Q,Z\nY,W,Z\n\nP->Y\nQ->Y\nY->W\nW,Z->Y\n",
      "A,B\nC,D\n\nA->C\n",
      "A, B\nB, C, D\n\nA, B -> C, D\nD -> A\n",
      "A,B\n\nA->B\n\n",  // the empty line ending the dependencies, then nothing
      "",
  };
  for (const char* text : clean) EXPECT_TRUE(read(text).warnings.empty()) << text;
}

TEST(Warnings, OneWarningPerNameWithEveryLine) {
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, std::vector<int>>> expected;  // kind, lines
  };
  const Case cases[] = {
      {"A,B\n\nA->Q\nQ->B\nB->Q,Q\nA->R\n",
       {{"unknown-name", {3, 4, 5}}, {"unknown-name", {6}}}},
      // First met as a multivalued right side, then with a column of its own.
      {"A,B\n\nA->>Q\nQ->B\nA->>Q\n",
       {{"mvd", {3, 5}}, {"unknown-name", {3, 4, 5}}}},
      {"A,B\n\nQ->B\nA->>Q\n", {{"unknown-name", {3, 4}}, {"mvd", {4}}}},
      {"Name,Age\n\nname->Age\nname->Name\n", {{"letter-case", {3, 4}}}},
      {"A,B\n\nAB->A\nB->AB\n", {{"concatenated", {3, 4}}}},
      // Sub-schema names warned about once the section is read get every
      // line they are on, also when a line not looked at (it holds "->")
      // added columns after them.
      {"AB,C\nA,B\nX,AB\n\nA->B\n", {{"concatenated", {1, 3}}}},
      {"Zed,x\nzed\nA,b->c\n\n", {{"letter-case", {2}}, {"missing-separator", {3}}}},
      // A line not looked at does not add its own line to them.
      {"zed,Zed,x\nA,b->c,zed\n\n", {{"letter-case", {1}}, {"missing-separator", {2}}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, std::vector<int>>> got;
    for (const figyelmeztetes& f : read(c.text).warnings) {
      got.emplace_back(f.fajta, f.sorok);
      EXPECT_EQ(f.sor, f.sorok.front()) << c.text;
    }
    EXPECT_EQ(got, c.expected) << c.text;
  }
}

TEST(Warnings, MessagesSayWhatWasReadAndWhatWasMeant) {
  auto message = [](const std::string& text, std::size_t i) {
    const std::vector<figyelmeztetes> w = read(text).warnings;
    return i < w.size() ? uzenet(w[i], kAngol) : std::string("(no such warning)");
  };
  struct Case {
    const char* text;
    std::size_t index;
    std::vector<std::string> parts;  // each must be in the message
  };
  const Case cases[] = {
      {"A,B,C\n\nAB->C\n", 0, {"\"A\", \"B\"", "A,B"}},
      {"A,B,C\n\nA\xE2\x86\x92"
       "C\n",
       0,
       {"\xE2\x88\x85 -> \"A\xE2\x86\x92"
        "C\""}},
      {"Name,Age\n\nname->Age\n", 0, {"did you mean \"Name\"?"}},
      {"Name,Age\n\nName->Age\t\n", 0, {"\"Age\\t\"", "not the same name as \"Age\""}},
      {"Name,Age\n\nName->Agee\n", 0, {"check its spelling"}},
      {"A,B\n\nA->>B\n", 0, {"\"A\" -> \">B\"", "multivalued"}},
      {"A,B\n\nA->>Q\n", 1, {"\"Q\" is in no sub-schema"}},
      // The mark is shown as the character it is, so the names differ.
      {"\xEF\xBB\xBF"
       "A,B\n\n",
       0,
       {"\"\\uFEFFA\" instead of \"A\""}},
      {"A,B\n\nA->B\n\nB->A\n", 0, {"the empty line on line 4 ended", "remove that"}},
      {"A\n\n\nX\nY\n", 0, {"2 non-empty lines", "to line 5", "two empty lines"}},
  };
  for (const Case& c : cases) {
    const std::string m = message(c.text, c.index);
    for (const std::string& part : c.parts)
      EXPECT_NE(m.find(part), std::string::npos) << c.text << "\n" << m;
  }
}

// Each warning as "lines:kind", the lines joined by commas.
std::vector<std::string> grouped(const std::string& text) {
  std::vector<std::string> k;
  for (const figyelmeztetes& f : magyaraz(text).figyelmeztetesek) {
    std::string lines;
    for (int s : f.sorok) lines += (lines.empty() ? "" : ",") + std::to_string(s);
    k.push_back(lines + ":" + f.fajta);
  }
  return k;
}

struct Grouped {
  const char* text;
  std::vector<std::string> expected;  // "lines:kind"
};

TEST(Warnings, SlipsInTheSubSchemasAreFlaggedWhereTheyStand) {
  const Grouped cases[] = {
      {"R1(A,B)\n{B,C}\n\nA->C\n",
       {"1:schema-notation", "2:schema-notation", "4:unknown-name", "4:unknown-name"}},
      {"A;B\nB,C\n\nB->C\n", {"1:separator"}},
      // Split by a space: flagged when a dependency uses a part.
      {"A B\nB,C\n\nA->C\n", {"1:separator", "4:unknown-name"}},
      {"A,B\nC,D\n\nAB->C\n", {"4:concatenated"}},
      {"AB\nB,C\n\nA->C\n", {"1:concatenated", "4:unknown-name"}},
      // A part met only in the dependencies; every line of the name.
      {"ZA\nQ,Z\nZA,Q\n\nA->Q\n", {"1,3:concatenated", "5:unknown-name"}},
      {"XYZ,Q\nX,YZ\n\nQ->X\n", {"1:concatenated"}},
      {"A,B\nb,C\n\nB->C\n", {"2:letter-case"}},
      {"b,C\nB,A\n\nB->C\n", {"2:letter-case"}},  // the lower-case one first
      {"\xC3\x89v,B\n\xC3\xA9v,C\n\nB->C\n", {"2:letter-case"}},  // Év, év
      {"A,B, \nB,,C\n\nB->C\n", {"1,2:empty-name"}},
      // The name with the no-break space is warned about where it is used, too.
      {"A\tX,B\nB,C\xC2\xA0\n\nB->C\n", {"1:invisible", "2:invisible", "4:invisible"}},
      {"K\xC3\xB3"
       "d,B\nK\xF3"
       "d,C\n\nB->C\n",
       {"2:encoding"}},
      {"A,B\rB,C\r\rB->C\r", {"1:line-ends"}},
      // The same name on two lines: one warning, both lines.
      {"A;B\nA;B,C\n\nC->A;B\n", {"1,2:separator"}},
  };
  for (const Grouped& c : cases) EXPECT_EQ(grouped(c.text), c.expected) << c.text;
}

TEST(Warnings, SlipsInTheDependenciesAreFlaggedWhereTheyStand) {
  const Grouped cases[] = {
      {"A,B\nB,C\n\nB - > C\n", {"4:arrow"}},
      {"A,B\nB,C\n\nB \xE2\x80\x93> C\nA \xE2\x80\x94> B\n", {"4:arrow", "5:arrow"}},
      {"A,B\nB,C\n\nB \xE2\x86\x92 C\nA \xE2\x86\x92 C\n",
       {"4:arrow", "5:arrow"}},                           // → twice
      {"A,B\nB,C\n\nB-C\nA-\n", {"4:arrow", "5:arrow"}},  // lone hyphens
      {"e-mail,B\nB,C\n\ne-mail->C\n", {"4:arrow"}},
      {"A,B\nB,C\n\nB->C, \nA,,B->C\n", {"4,5:empty-name"}},
      {"A,B\nB,C\n\n->C\n", {"4:empty-name"}},
      {"A,B\nB,C\n\nB->C\t\nB->C\xC2\xA0\n", {"4:invisible", "5:invisible"}},
      {"A,B\nB,C\n\nb->C\n", {"4:letter-case"}},
      {"a,C\n\nA->C\n", {"3:letter-case"}},  // the attribute has the lower case
      {"K\xC3\xB3"
       "d,B\nB,C\n\nK\xF3"
       "d->C\n",
       {"4:encoding"}},
      {"K\xF3"
       "d,B\nB,C\n\nK\xC3\xB3"
       "d->C\n",
       {"4:encoding"}},
      {"A,B\nB,C\n\nA;B->C\nA B->C\n", {"4:separator", "5:separator"}},
      {"A,B\nB,C\n\nB->D\nD->A\nB->D\n", {"4,5,6:unknown-name"}},
      {"A,B\nB,C\n\nB,C\nA,B\n", {"4:no-arrow", "5:no-arrow"}},
      {"A,B\nB,C\n\nB->C\n\r\rA->C\n", {"5:line-ends"}},
  };
  for (const Grouped& c : cases) EXPECT_EQ(grouped(c.text), c.expected) << c.text;
}

TEST(Warnings, NoneForNamesThatOnlyLookOdd) {
  const char* clean[] = {
      "A,B\nB,C\n\nB->C\n",
      "A, B\nB, C, D\n\nA, B -> C, D\nD -> A\n",
      "A,B\nA,e-mail\n\nA->e-mail\n",                    // a hyphen on the right side
      "first name,age\nage,city\n\nfirst name->city\n",  // spaces inside a used name
      "AB,C\nC,D\n\nAB->D\n",                            // AB used whole
      "K\xC3\xB3"
      "d,N\xC3\xA9v\nN\xC3\xA9v,C\n\nK\xC3\xB3"
      "d->C\n",  // UTF-8 throughout
      "A,B\n\nA->B\n\n",
  };
  for (const char* text : clean)
    EXPECT_EQ(grouped(text), std::vector<std::string>{}) << text;
}

TEST(Warnings, UnreadLinesSayWhatHappened) {
  // A leading empty line: the sub-schemas were read as dependencies.
  const magyarazat m = magyaraz("\nA,B\nB,C\n\nB->C\n");
  ASSERT_FALSE(m.figyelmeztetesek.empty());
  const figyelmeztetes& f = m.figyelmeztetesek.back();
  EXPECT_EQ(f.fajta, "unread");
  EXPECT_EQ(f.sor, 5);
  EXPECT_NE(uzenet(f, kAngol).find("starts with an empty line"), std::string::npos);
  EXPECT_EQ(uzenet(f, kAngol).find("line 4"), std::string::npos);
  // An empty line in the middle of the dependencies: that line is named.
  const magyarazat k = magyaraz("A,B\nB,C\n\nB->C\n\nC->A\nA->C\n");
  ASSERT_EQ(k.figyelmeztetesek.size(), 1u);
  EXPECT_NE(uzenet(k.figyelmeztetesek[0], kAngol).find("line 5"), std::string::npos);
}

TEST(Warnings, MessagesNameWhatWasReadInBothLanguages) {
  struct Said {
    const char* text;
    std::string english;  // a piece of the English message
  };
  const Said cases[] = {
      {"A,B\nB,C\n\nB-C\n", "\"C\", as the arrow's head"},
      {"e-mail,B\nB,C\n\ne-mail->C\n", "\"e\" -> \"ail->C\""},
      {"A,B\nB,C\n\nB - > C\n", "\"B\" -> \"> C\""},
      {"K\xC3\xB3"
       "d,B\nB,C\n\nK\xF3"
       "d->C\n",
       "\"K\\xF3d\" looks like Windows-1250/ISO 8859-2/ISO 8859-1 text, \"K\xC3\xB3"
       "d\" like"},
      {"R1(A,B)\n\nA->B\n", "commas: A,B."},
      {"A,B\nb,C\n\nB->C\n", "\"b\" and \"B\" differ only in letter case"},
      {"A,B\nB,C\n\nAB->C\n", "Separate them with commas: A,B."},
  };
  for (const Said& c : cases) {
    const magyarazat m = magyaraz(c.text);
    ASSERT_FALSE(m.figyelmeztetesek.empty()) << c.text;
    const std::string en = uzenet(m.figyelmeztetesek[0], kAngol);
    const std::string hu = uzenet(m.figyelmeztetesek[0], kMagyar);
    EXPECT_NE(en.find(c.english), std::string::npos) << en;
    EXPECT_NE(hu, en);
    EXPECT_EQ(hu.find('{'), std::string::npos) << hu;
  }
}

TEST(NameForms, DisplayTellsLookAlikesApartAndEscapesControls) {
  struct Shown {
    std::string name, shown;
  };
  const Shown cases[] = {
      {"K\xC3\xB3"
       "d",
       "K\xC3\xB3"
       "d"},  // UTF-8 stays
      {"K\xF3"
       "d",
       "K\\xF3d"},  // not UTF-8: high bytes as \xNN
      {"a\tb\\", "a\\tb\\\\"},
      {"\x01\x7F", "\\x01\\x7F"},
      {"a\xC2\x85"
       "b",
       "a\\u0085b"},  // C1 control NEL
      {"a\xC2\xA0"
       "b",
       "a\\u00A0b"},  // no-break space
      {"a\xE2\x80\x8B"
       "b",
       "a\\u200Bb"},
      {"\xC2\x85", "\\u0085"},
  };
  for (const Shown& c : cases) EXPECT_EQ(lathato(c.name), c.shown) << c.name;
  EXPECT_NE(lathato("\xE9"), lathato("\xC3\xA9"));
}

// A tab between names is called a tab, not spaces.
TEST(Warnings, TabsAreCalledTabs) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"A,B\nB,C\n\nA\tB->C\n", "with a tab between them"},
      {"A,B\nB,C\n\nA B->C\n", "with spaces between them"},
      {"A\tB\nC\n\nA->C\nB->C\n", "holds a tab"},
      {"A B\nC\n\nA->C\nB->C\n", "holds spaces"},
  };
  for (const auto& c : cases) {
    std::string all;
    for (const figyelmeztetes& f : read(c.text).warnings) all += uzenet(f, kAngol) + "\n";
    EXPECT_NE(all.find(c.says), std::string::npos) << c.text << "\n" << all;
  }
}

}  // namespace
}  // namespace lossless
