// Comment lines: left out of the reading, with the file's line numbers
// kept for everything the explanation cites.
#include "megjegyzes.h"

#include <gtest/gtest.h>

#include <sstream>

#include "explain.h"

namespace lossless {
namespace {

std::vector<int> warning_lines(const magyarazat& m) {
  std::vector<int> v;
  for (const figyelmeztetes& f : m.figyelmeztetesek) v.push_back(f.sor);
  return v;
}

TEST(Comments, AreSkippedAndTheLinesKeepTheirNumbers) {
  // The same exercise with comments at the start, inside both sections and
  // after them, and without any.
  const std::string with =
      "# exercise 1, seed 4\n"  // 1
      "A,B\n"                   // 2
      "#between\r\n"            // 3
      "B,C\n"                   // 4
      "\n"                      // 5
      "A->B\n"                  // 6
      "# note\n"                // 7
      "B->Q\n"                  // 8: Q is no attribute
      "\n"                      // 9
      "#\n"                     // 10
      "C->A\n";                 // 11: never read
  const std::string without = "A,B\nB,C\n\nA->B\nB->Q\n\nC->A\n";
  const magyarazat a = magyaraz(with), b = magyaraz(without);
  EXPECT_EQ(a.vesztesegmentes, b.vesztesegmentes);
  EXPECT_EQ(a.oszlopok, b.oszlopok);
  ASSERT_EQ(a.reszsemak.size(), 2u);
  EXPECT_EQ(a.reszsemak[0].sor, 2);
  EXPECT_EQ(a.reszsemak[1].sor, 4);
  ASSERT_EQ(a.fuggosegek.size(), 2u);
  EXPECT_EQ(a.fuggosegek[0].sor, 6);
  EXPECT_EQ(a.fuggosegek[1].sor, 8);
  EXPECT_EQ(warning_lines(b), (std::vector<int>{5, 7}));
  EXPECT_EQ(warning_lines(a), (std::vector<int>{8, 11}));
  for (const lepes& l : a.lepesek) EXPECT_TRUE(l.sor == 6 || l.sor == 8);
}

TEST(Comments, OnlyAHashAtTheStartOfALineMakesOne) {
  // " #A" and "A#" are names; the file's first line empty after a comment
  // still ends the sub-schemas at once.
  const magyarazat m = magyaraz("A#,B\n #C,B\n\nB->A#\n");
  EXPECT_EQ(m.oszlopok.size(), 3u);
  const magyarazat e = magyaraz("# c\n\nA,B\n\nX\n");
  EXPECT_TRUE(e.reszsemak.empty());
}

TEST(Comments, TheFilterKeepsLongInputsWhole) {
  // Comments past the filter's buffer and across its edge.
  std::string text;
  int line = 0;
  std::vector<int> schema_lines;
  for (int i = 0; i < 3000; ++i) {
    if (i % 7 == 0) text += "# comment " + std::to_string(i) + "\n", ++line;
    text += "A" + std::to_string(i) + ",B\n";
    schema_lines.push_back(++line);
  }
  text += "\nB->A0\n";
  const magyarazat m = magyaraz(text);
  ASSERT_EQ(m.reszsemak.size(), 3000u);
  for (std::size_t i = 0; i < m.reszsemak.size(); ++i)
    ASSERT_EQ(m.reszsemak[i].sor, schema_lines[i]) << i;
  EXPECT_EQ(m.fuggosegek.at(0).sor, line + 2);
}

}  // namespace
}  // namespace lossless
