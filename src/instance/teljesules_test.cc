/*
 * Checks the verdicts of ff_teljesul and tf_teljesul and the rows they name as witnesses. Each
 * random table exists twice: as raw numeric rows for the nyers_ functions, which give the expected
 * verdict, and as the peldany under test. A small table worked by hand then fixes the exact
 * witnesses.
 */
#include "teljesules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "nyers_peldany.h"

namespace lossless {
namespace {

halmaz random_set(std::mt19937& g, std::size_t n) {
  halmaz h;
  for (std::uint32_t c = 0; c < n; ++c)
    if (g() % 3 == 0) h.push_back(c);
  return h;
}

bool agree(const peldany& p, std::size_t a, std::size_t b, const halmaz& x) {
  for (std::uint32_t c : x)
    if (p.ertekek[c][a] != p.ertekek[c][b]) return false;
  return true;
}

// Random tables of up to 250 rows (wide enough for the grouping's hashed
// path), random sides: the verdict as the oracle gives it, and every
// witness checked by its definition.
TEST(Satisfaction, AgreesWithTheOracleAndItsWitnessesHold) {
  std::mt19937 g(35);
  int violated_fd = 0, violated_mvd = 0;
  for (int round = 0; round < 400; ++round) {
    const std::size_t n = 1 + g() % 6;
    // Every tenth round has 150 to 249 rows, the others 0 to 11, so empty tables can come up too.
    const std::size_t rows = round % 10 == 0 ? 150 + g() % 100 : g() % 12;
    const std::vector<nyers_sor> t = nyers_veletlen_tabla(g, n, rows);
    const peldany p = tablakent(t, n);
    for (int d = 0; d < 6; ++d) {
      const halmaz x = random_set(g, n), y = random_set(g, n);
      const teljesules f = ff_teljesul(p, x, y);
      ASSERT_EQ(f.teljesul, nyers_ff_teljesul(t, x, y)) << round;
      if (!f.teljesul) {
        ++violated_fd;
        EXPECT_LT(f.elso, f.masodik);
        EXPECT_TRUE(agree(p, f.elso, f.masodik, x));
        EXPECT_FALSE(agree(p, f.elso, f.masodik, y));
      }
      const teljesules m = tf_teljesul(p, x, y);
      ASSERT_EQ(m.teljesul, nyers_tf_teljesul(t, n, x, y)) << round;
      if (m.teljesul) continue;
      ++violated_mvd;
      EXPECT_TRUE(agree(p, m.elso, m.masodik, x));
      ASSERT_EQ(m.hianyzo.size(), n);
      nyers_sor missing(n);
      for (std::uint32_t c = 0; c < n; ++c) {
        const std::size_t from = eleme(x, c) || eleme(y, c) ? m.elso : m.masodik;
        EXPECT_EQ(m.hianyzo[c], p.ertekek[c][from]);
        // Turns the value number back into the raw number, held in the dictionary as decimal text,
        // so that the row can be looked up in t.
        missing[c] = static_cast<std::uint32_t>(std::stoul(p.szotar[c][m.hianyzo[c]]));
      }
      EXPECT_EQ(std::find(t.begin(), t.end(), missing), t.end());
    }
  }
  // The witness checks run only on violations; these floors make sure that enough of them occur
  // with the fixed seed.
  EXPECT_GT(violated_fd, 200);
  EXPECT_GT(violated_mvd, 100);
}

TEST(Satisfaction, TextbookMultivaluedCase) {
  // Course ->> Teacher: the two teachers of c1 must each go with both books.
  const peldany p = sorokbol({"Course", "Teacher", "Book"},
                             {{"c1", "t1", "b1"}, {"c1", "t1", "b2"}, {"c1", "t2", "b1"}, {"c2", "t3", "b3"}});
  // In c1 the teachers first appear in rows 0 and 2, the books in rows 0 and 1, with 3 of the 4
  // pairs present. Tried in order, (0,0), (0,1) and (2,0) are found and (2,1) is not, so elso is
  // the later row here.
  const teljesules m = tf_teljesul(p, {0}, {1});
  ASSERT_FALSE(m.teljesul);
  EXPECT_EQ(m.elso, 2u);
  EXPECT_EQ(m.masodik, 1u);
  EXPECT_EQ(p.szotar[1][m.hianyzo[1]], "t2");
  EXPECT_EQ(p.szotar[2][m.hianyzo[2]], "b2");
  EXPECT_TRUE(tf_teljesul(p, {0}, {0, 1, 2}).teljesul);  // nothing left over: trivial
  EXPECT_TRUE(ff_teljesul(p, {1}, {0}).teljesul);
  const teljesules f = ff_teljesul(p, {0}, {1});
  EXPECT_FALSE(f.teljesul);
  EXPECT_EQ(f.elso, 0u);
  EXPECT_EQ(f.masodik, 2u);
}

}  // namespace
}  // namespace lossless
