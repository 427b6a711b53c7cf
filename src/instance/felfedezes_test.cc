/*
 * Compares what felfedez finds with the results of the nyers_ helpers on small random tables, then
 * lowers its limits one at a time to see it give up, and last counts the dependencies of two data
 * files. Both random generators start from constant seeds.
 */
#include "felfedezes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "nyers_peldany.h"

namespace lossless {
namespace {

TEST(Discovery, EveryMinimalDependencyAndKeyAsTheOracleFindsThem) {
  std::mt19937 g(1999);
  int with_keys = 0, with_equal_rows = 0, longest = 0;
  for (int round = 0; round < 500; ++round) {
    const std::size_t n = 1 + g() % 7;
    // Tables have 1 to 7 columns and 0 to 13 rows, so a table without rows can come up too.
    const std::size_t rows = g() % 14;
    const std::vector<nyers_sor> t = nyers_veletlen_tabla(g, n, rows);
    const felfedezes f = felfedez(tablakent(t, n));
    ASSERT_TRUE(f.allapot.meghatarozott);
    // The vectors are compared in order, so the search must also list the dependencies in the
    // helper's order.
    ASSERT_EQ(f.fuggosegek, nyers_minimalis_ffek(t, n)) << round;
    const std::vector<halmaz> keys = nyers_tabla_kulcsok(t, n);
    EXPECT_EQ(f.kulcsok, keys) << round;
    EXPECT_EQ(f.egyforma_sorok, keys.empty()) << round;
    // These counts keep the test from passing on easy tables alone: the checks after the loop
    // demand enough tables with keys, with equal rows and with a long left side.
    with_keys += !keys.empty();
    with_equal_rows += f.egyforma_sorok;
    for (const ff& d : f.fuggosegek) longest = std::max(longest, static_cast<int>(d.bal.size()));
  }
  EXPECT_GT(with_keys, 100);
  EXPECT_GT(with_equal_rows, 20);
  EXPECT_GE(longest, 3);
}

TEST(Discovery, BeyondItsLimitsItIsNotDetermined) {
  std::mt19937 g(7);
  const std::vector<nyers_sor> t = nyers_veletlen_tabla(g, 6, 40);
  // Each limit set below changes one field and leaves the rest at their defaults; here 6 columns
  // meet a limit of 5.
  felfedezes_korlat narrow;
  narrow.oszlopok = 5;
  const felfedezes wide = felfedez(tablakent(t, 6), narrow);
  EXPECT_FALSE(wide.allapot.meghatarozott);
  EXPECT_EQ(wide.allapot.ok, indok::szelesseg);
  EXPECT_TRUE(wide.fuggosegek.empty());
  felfedezes_korlat few;
  few.fuggosegek = 1;
  const felfedezes many = felfedez(tablakent(t, 6), few);
  // Makes sure that the table really has more minimal dependencies than the limit of 1.
  ASSERT_GT(nyers_minimalis_ffek(t, 6).size(), 1u);
  EXPECT_FALSE(many.allapot.meghatarozott);
  EXPECT_TRUE(many.sok);
  EXPECT_TRUE(many.fuggosegek.empty());
  felfedezes_korlat little;
  little.munka = 50;
  const felfedezes cut = felfedez(tablakent(t, 6), little);
  EXPECT_FALSE(cut.allapot.meghatarozott);
  EXPECT_FALSE(cut.kulcs_allapot.meghatarozott);
}

// The published counts (Papenbrock et al., PVLDB 2015) on two real tables.
TEST(Discovery, RealTablesHaveThePublishedCounts) {
  const struct {
    const char* file;
    std::size_t rows, dependencies;
  } cases[] = {{"iris.csv", 150, 4}, {"breast-cancer-wisconsin.csv", 699, 46}};
  for (const auto& c : cases) {
    // Binary mode hands the reader the file's bytes unchanged, line ends included.
    std::ifstream in(std::string(LOSSLESS_TEST_DATA) + "/" + c.file, std::ios::binary);
    ASSERT_TRUE(in) << c.file;
    std::stringstream text;
    text << in.rdbuf();
    const tabla_olvasas o = peldany_olvas(text.str(), ',');
    ASSERT_EQ(o.hiba, tabla_hiba::nincs) << c.file;
    EXPECT_EQ(sorok_szama(o.tabla), c.rows) << c.file;
    const felfedezes f = felfedez(o.tabla);
    ASSERT_TRUE(f.allapot.meghatarozott) << c.file;
    EXPECT_EQ(f.fuggosegek.size(), c.dependencies) << c.file;
  }
}

}  // namespace
}  // namespace lossless
