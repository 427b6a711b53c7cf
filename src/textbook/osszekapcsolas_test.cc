// Tests of the projections of a counterexample and their natural join.
#include "osszekapcsolas.h"

#include <gtest/gtest.h>

#include "explain.h"
#include "test_helpers.h"

namespace lossless {
namespace {

TEST(Join, ProjectionsAndTheirJoinHoldTheAllARow) {
  struct Case {
    const char* text;
    std::vector<std::size_t> projection_rows;  // per sub-schema
    std::size_t join_rows;
  };
  const Case cases[] = {
      {"A,B\nC,D\n\nA->B\n", {2, 2}, 4},     // nothing shared: every pair joins
      {"A,B\nB,C\n\nA->B\n", {2, 2}, 4},     // both rows share B = a2
      {"A,B\nB,C\nC,D\n\nA->B\n", {3, 3, 3}, 8},
  };
  for (const Case& c : cases) {
    const magyarazat m = magyaraz(std::string(c.text));
    ASSERT_TRUE(m.van_ellenpelda) << c.text;
    const osszekapcsolas& o = m.vetuletek;
    std::vector<std::size_t> rows;
    for (const suru_tabla& v : o.vetuletek) rows.push_back(v.size());
    EXPECT_EQ(rows, c.projection_rows) << c.text;
    ASSERT_TRUE(o.teljes) << c.text;
    EXPECT_EQ(o.sorok.size(), c.join_rows) << c.text;
    ASSERT_GT(o.csupa_a, 0u);
    EXPECT_EQ(o.sorok[o.csupa_a - 1], std::vector<jel>(m.attributumok, 0)) << c.text;
  }
}

TEST(Join, LargeJoinsAreLeftOut) {
  // Eight sub-schemas of one name each, two rows apiece: 2^8 rows.
  std::string text = "A1\nA2\nA3\nA4\nA5\nA6\nA7\nA8\nA1,A2\n\nA1->A2\n";
  const magyarazat m = magyaraz(text);
  ASSERT_TRUE(m.van_ellenpelda);
  EXPECT_FALSE(m.vetuletek.teljes);
  EXPECT_EQ(m.vetuletek.vetuletek.size(), 9u);
}

}  // namespace
}  // namespace lossless
