// Tests of the warnings gathered while the core's readers read the input:
// one per slip, grouped by name, with messages that say what was read.
#include "figyelmeztetes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tabla.h"

namespace lossless {
namespace {

struct Reading {
  std::vector<figyelmeztetes> warnings;
  int first_dependency_line = 0;
  std::vector<bool> multivalued;
};

// The core's readers on `text` with the warnings listening, as
// lossless-explain reads a file.
Reading read(const std::string& text) {
  std::istringstream in(text);
  std::ostringstream out;
  nevtar nevek;
  semak schemas;
  tabla tableau;
  fuggosegek deps;
  figyelo w = uj_figyelo(nevek);
  feltolt_oszlop(in, out, schemas, tableau, nevek, horog(w));
  feltolt_sor(in, out, deps, nevek, horog(w));
  olvasatlan(w, in);
  Reading r;
  r.first_dependency_line = elso_fugg_sor(w);
  r.multivalued = tobberteku(w);
  r.warnings = figyelmeztetesek(w);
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
      {"A,B\nB,C\n\nB->D\n->C\n", {"4:unknown-name", "5:unknown-name"}},
      {"A,B\nB,C\n\nAB->C\nA B->C\n", {"4:concatenated", "5:concatenated"}},
      {"A,B\n  \nB,C\n\nB->C\n\t\n", {"2:blank-looking", "6:blank-looking"}},
      {"A,B\nB,C\n\nB->C\n\nC->A\n\nA->C\n", {"6:unread"}},
      {"A,B\nB,C\n\n\nB->C\n", {"5:unread"}},
      {"A,B\nB,C\nB->C\n", {"3:missing-separator"}},
      // The same name twice on a line is one warning.
      {"A,B\n\nD,D->D\n", {"3:unknown-name"}},
      // Each multivalued line is named; its right side is read without ">".
      {"A,B,C\n\nA->>B\nA ->> C\nA->B\n", {"3:mvd", "4:mvd"}},
      {"A,B\n\nA->>Q\n", {"3:mvd", "3:unknown-name"}},
      {"A,B\n\nA->>\n", {"3:mvd"}},
      // Only the first "-" decides: this is a functional dependency on a name
      // "B>>C", which no sub-schema holds.
      {"A,B,C\n\nA->B>>C\n", {"3:unknown-name"}},
  };
  for (const Case& c : cases) EXPECT_EQ(kinds(c.text), c.expected) << c.text;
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
       {{"mvd", {3}}, {"unknown-name", {3, 4, 5}}, {"mvd", {5}}}},
      {"A,B\n\nQ->B\nA->>Q\n", {{"unknown-name", {3, 4}}, {"mvd", {4}}}},
      {"Name,Age\n\nname->Age\nname->Name\n", {{"unknown-name", {3, 4}}}},
      {"A,B\n\nAB->A\nB->AB\n", {{"concatenated", {3, 4}}}},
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
       {"(nothing) -> \"A\xE2\x86\x92"
        "C\""}},
      {"Name,Age\n\nname->Age\n", 0, {"did you mean \"Name\"?"}},
      {"Name,Age\n\nName->Age\t\n", 0, {"\"Age\\t\"", "would be the attribute \"Age\""}},
      {"Name,Age\n\nName->Agee\n", 0, {"check its spelling"}},
      {"A,B\n\nA->>B\n", 0, {"\"A\" -> \">B\"", "multivalued"}},
      {"A,B\n\nA->>Q\n", 1, {"\"Q\" is not in any sub-schema"}},
      {"\xEF\xBB\xBF"
       "A,B\n\n",
       0,
       {"\"\xEF\xBB\xBF"
        "A\"",
        "\"A\""}},
      {"A,B\n\nA->B\n\nB->A\n", 0, {"remove the empty line on line 4"}},
      {"A\n\n\nX\nY\n", 0, {"2 non-empty lines", "to line 5", "Two empty lines"}},
  };
  for (const Case& c : cases) {
    const std::string m = message(c.text, c.index);
    for (const std::string& part : c.parts)
      EXPECT_NE(m.find(part), std::string::npos) << c.text << "\n" << m;
  }
}

TEST(Warnings, TellWhereTheDependenciesStartAndWhichAreMultivalued) {
  const Reading r = read("A\nB\n\nA->B\nA->>B\nA-B>>C\nA ->> B\n");
  EXPECT_EQ(r.first_dependency_line, 4);
  EXPECT_EQ(r.multivalued, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(read("A\n").first_dependency_line, 0);
  EXPECT_EQ(read("A\n\n\nA->B\n").first_dependency_line, 0);
}

}  // namespace
}  // namespace lossless
