// Tests of the gradebook's CSV: the columns are the kinds the class answered,
// a correct answer scores its point, an unreadable line is counted, a file
// not checked keeps its row with the reason, and the fields are quoted as
// RFC 4180 says.
#include "osztalyzat.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "explain.h"
#include "valasz_ellenor.h"

namespace lossless {
namespace {

osztalyzat_sor judged(const std::string& fajl, const std::string& answers) {
  beallitasok b;
  b.elso_pillantas = true;
  const magyarazat m = magyaraz(std::string("A,B,C\nC,D\n\nA->B\nB->C\nC->D\n"), b);
  return {fajl, true, "", valaszok_biral(m, valaszok_olvas(answers), false)};
}

TEST(Gradebook, OneRowPerFileWithPointsPerKind) {
  const std::vector<osztalyzat_sor> rows = {
      judged("anna.txt", "lossless: yes\nkeys: A\nchase: C->D rows 1,2\nprime: A\n"),
      judged("bela, jr.txt", "lossless: no\nkeys: A\nfrob: 1\nkeys: B\n"),  // two keys lines: two points at most
      {"\"odd\".txt", false, "Permission denied", {}},
      judged("empty.txt", ""),
  };
  std::ostringstream out;
  osztalyzat_csv(rows, out);
  EXPECT_EQ(out.str(),
            "file,lossless,keys,chase,prime,total,unreadable,error\r\n"
            "anna.txt,1,1,1,1,4,0,\r\n"
            "\"bela, jr.txt\",0,1,0,0,1,1,\r\n"
            "\"\"\"odd\"\".txt\",,,,,,,Permission denied\r\n"
            "empty.txt,0,0,0,0,0,0,\r\n");
}

TEST(Gradebook, FieldsQuotedOnlyWhereTheyMustBe) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"plain", "plain"},           {"", ""},
      {"a,b", "\"a,b\""},           {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""}, {"cr\r", "\"cr\r\""},
      {"ékezet; tab\t", "ékezet; tab\t"},
  };
  for (const auto& c : cases) EXPECT_EQ(csv_mezo(c.in), c.out) << c.in;
}

TEST(Gradebook, NoRowsStillHasItsHeader) {
  std::ostringstream out;
  osztalyzat_csv({}, out);
  EXPECT_EQ(out.str(), "file,total,unreadable,error\r\n");
}

}  // namespace
}  // namespace lossless
