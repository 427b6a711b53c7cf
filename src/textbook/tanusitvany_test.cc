// Tests of the certificate checks: satisfaction of a dependency against its
// definition, and that every false claim is caught.
#include "tanusitvany.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "test_helpers.h"

namespace lossless {
namespace {

TEST(Certificates, SatisfactionAgreesWithTheDefinition) {
  std::mt19937 rng(89);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  int holds = 0, fails = 0;
  for (int round = 0; round < 20000; ++round) {
    const std::size_t cols = 2 + static_cast<std::size_t>(pick(3));
    suru_tabla t(static_cast<std::size_t>(pick(6)), std::vector<jel>(cols));
    for (auto& row : t)
      for (jel& j : row) j = pick(3);
    fuggoseg d;
    d.tobberteku = pick(2) == 1;
    for (int i = pick(3); i > 0; --i)
      d.bal.push_back(static_cast<oszlop_t>(pick(static_cast<int>(cols))));
    for (int i = pick(3); i > 0; --i)
      d.jobb.push_back(static_cast<oszlop_t>(pick(static_cast<int>(cols))));
    const bool want = kielegiti(t, d);
    ASSERT_EQ(teljesul(t, d), want) << "round " << round;
    (want ? holds : fails) += 1;
  }
  EXPECT_GT(holds, 2000);
  EXPECT_GT(fails, 2000);
}

TEST(Certificates, FalseClaimsAreCaught) {
  // Rows AB and BC, with C -> A: the initial tableau is already the final one.
  const feladat f = feladat_szovegbol("A,B\nB,C\n\nC->A\n");
  const suru_tabla good = {{0, 0, 1}, {2, 0, 0}};
  EXPECT_NO_THROW(ellenpelda_ellenoriz(good, f));
  struct Case {
    const char* what;
    suru_tabla t;
  };
  const Case bad[] = {
      {"violates C -> A", {{0, 0, 1}, {2, 0, 0}, {0, 9, 0}}},
      {"holds the all-\"a\" row", {{0, 0, 1}, {0, 0, 0}, {2, 0, 0}}},
      {"a projection lacks its \"a\" row", {{0, 0, 1}, {2, 5, 0}}},
  };
  for (const Case& c : bad)
    EXPECT_THROW(ellenpelda_ellenoriz(c.t, f), std::logic_error) << c.what;

  EXPECT_NO_THROW(tanu_ellenoriz({{0, 1, 0}, {0, 0, 0}}, 2, 3));
  for (int witness : {0, 1, 3, -1})
    EXPECT_THROW(tanu_ellenoriz({{0, 1, 0}, {0, 0, 0}}, witness, 3), std::logic_error)
        << witness;

  // An implication's counterexample must break the goal and keep the rest.
  const fuggoseg goal{0, false, {0}, {1}};
  EXPECT_NO_THROW(
      kovetkezmeny_ellenpelda_ellenoriz({{0, 0, 0}, {0, 2, 2}}, f.fuggosegek, goal));
  EXPECT_THROW(
      kovetkezmeny_ellenpelda_ellenoriz({{0, 0, 0}, {0, 0, 2}}, f.fuggosegek, goal),
      std::logic_error);
  EXPECT_THROW(kovetkezmeny_ellenpelda_ellenoriz({{0, 0, 0}, {2, 2, 0}}, f.fuggosegek,
                                                 fuggoseg{0, false, {}, {1}}),
               std::logic_error);
}

}  // namespace
}  // namespace lossless
