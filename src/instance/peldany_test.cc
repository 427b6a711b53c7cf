/*
 * Feeds short literal tables to peldany_olvas and checks what comes back: header, rows, the line
 * each row starts on, and errors with their English messages. Contents are compared through
 * rows_of as plain strings, apart from one test that looks at the value numbers themselves. The
 * last test passes a parsed table on to oszlopokhoz, which reorders its columns.
 */
#include "peldany.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lossless {
namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows rows_of(const peldany& p) {
  Rows out;
  for (std::size_t r = 0; r < sorok_szama(p); ++r) {
    out.emplace_back();
    for (std::size_t c = 0; c < p.oszlopok.size(); ++c) out.back().push_back(ertek(p, c, r));
  }
  return out;
}

struct ReadCase {
  const char* name;
  std::string text;
  char separator;
  std::vector<std::string> header;
  Rows rows;
  std::vector<int> lines;
};

TEST(TableReader, ReadsQuotingLineEndsAndTrimming) {
  // The byte-order mark is a literal of its own because a hex escape takes in every hex digit
  // after it: joined, \xBF would swallow the A.
  const ReadCase cases[] = {
      {"plain", "A,B\n1,2\n3,4\n", ',', {"A", "B"}, {{"1", "2"}, {"3", "4"}}, {2, 3}},
      {"no final line end", "A,B\n1,2", ',', {"A", "B"}, {{"1", "2"}}, {2}},
      {"crlf and bom", "\xEF\xBB\xBF" "A,B\r\n1,2\r\n", ',', {"A", "B"}, {{"1", "2"}}, {2}},
      {"spaces trimmed unless quoted", " A , B \n 1 ,\" 2 \"\n", ',', {"A", "B"}, {{"1", " 2 "}}, {2}},
      {"quoted separator, quote and line end", "A,B\n\"x,y\",\"say \"\"hi\"\"\nnow\"\n5,6\n", ',',
       {"A", "B"}, {{"x,y", "say \"hi\"\nnow"}, {"5", "6"}}, {2, 4}},
      {"empty fields are values", "A,B,C\n,,\n\"\",x,\n", ',', {"A", "B", "C"},
       {{"", "", ""}, {"", "x", ""}}, {2, 3}},
      {"a bare carriage return is data", "A\nx\ry\n", ',', {"A"}, {{"x\ry"}}, {2}},
      {"tabs", "A\tB\nx,1\t2\n", '\t', {"A", "B"}, {{"x,1", "2"}}, {2}},
      {"header only", "A,B\n", ',', {"A", "B"}, {}, {}},
      {"blank lines at the end", "A,B\n1,2\n\r\n\n", ',', {"A", "B"}, {{"1", "2"}}, {2}},
  };
  for (const ReadCase& c : cases) {
    const tabla_olvasas o = peldany_olvas(c.text, c.separator);
    ASSERT_EQ(o.hiba, tabla_hiba::nincs) << c.name;
    EXPECT_EQ(o.tabla.oszlopok, c.header) << c.name;
    EXPECT_EQ(rows_of(o.tabla), c.rows) << c.name;
    EXPECT_EQ(o.tabla.sorok, c.lines) << c.name;
  }
}

TEST(TableReader, EqualBytesShareANumber) {
  // The quoted x gets the number of the bare one, and each column counts from 0 on its own.
  const peldany p = peldany_olvas("A,B\nx,1\ny,1\n\"x\",2\n", ',').tabla;
  EXPECT_EQ(p.ertekek[0], (std::vector<ertek_t>{0, 1, 0}));
  EXPECT_EQ(p.ertekek[1], (std::vector<ertek_t>{0, 0, 1}));
}

TEST(TableReader, ErrorsNameTheLine) {
  struct Case {
    std::string text;
    tabla_hiba error;
    // Where the faulty row or field starts, so an unclosed quote is reported at its opening and
    // not at the end of the text.
    int line;
    const char* english;
  } cases[] = {
      {"", tabla_hiba::ures, 1, "the table is empty: it has no header line"},
      {"A,B\n1,2\n1,2,3\n", tabla_hiba::mezok_szama, 3, "line 3 of the table has 3 fields, but the header has 2"},
      {"A,B\n\"a\nb\",1\n2\n", tabla_hiba::mezok_szama, 4, "line 4 of the table has 1 fields, but the header has 2"},
      {"A,B\n1,2\n\n3,4\n", tabla_hiba::mezok_szama, 3, "line 3 of the table has 1 fields, but the header has 2"},
      {"A,B\n1,\"2\n3,4\n", tabla_hiba::nyitott_idezet, 2,
       "the quoted field that starts on line 2 of the table is not closed"},
      {"A,B\n1,\"2\"x\n", tabla_hiba::idezet_utan, 2, "line 2 of the table has text after a closing quote"},
      {"A, A\n", tabla_hiba::ketszer, 1, "the table's header names \"A\" twice"},
  };
  for (const Case& c : cases) {
    const tabla_olvasas o = peldany_olvas(c.text, ',');
    EXPECT_EQ(o.hiba, c.error) << c.text;
    EXPECT_EQ(o.sor, c.line) << c.text;
    EXPECT_EQ(tabla_hiba_szoveg(kAngol, o), c.english) << c.text;
    EXPECT_TRUE(o.tabla.oszlopok.empty()) << c.text;
  }
}

TEST(TableReader, HeaderMatchesTheInputsColumns) {
  peldany p = peldany_olvas("B,A\n1,2\n", ',').tabla;
  EXPECT_EQ(oszlopokhoz(p, {"A", "B", "C"}, kAngol),
            "the table has no column \"C\", a column of the input");
  EXPECT_EQ(oszlopokhoz(p, {"A"}, kAngol), "the table's column \"B\" is not a column of the input");
  EXPECT_EQ(p.oszlopok, (std::vector<std::string>{"B", "A"}));
  // The two failed calls left p as it was, so this one still starts from B,A. Success is the empty
  // string, and values move with their columns: 1,2 becomes 2,1.
  ASSERT_EQ(oszlopokhoz(p, {"A", "B"}, kAngol), "");
  EXPECT_EQ(p.oszlopok, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(rows_of(p), (Rows{{"2", "1"}}));
}

}  // namespace
}  // namespace lossless
