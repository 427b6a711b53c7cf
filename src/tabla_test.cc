// Tests for the sparse tableau, through its functions only, so that they
// hold whatever form a column takes inside.
#include "tabla.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace lossless {
namespace {

// Sub-schemas given as column lists.
semak rows_of(const std::vector<std::vector<std::uint32_t>>& rows) {
  semak s;
  for (const auto& row : rows) {
    s.nev.insert(s.nev.end(), row.begin(), row.end());
    s.nev.back() |= kSorVege;
    ++s.sorok;
  }
  return s;
}

TEST(KezdoTabla, DistinguishedAndRowSymbols) {
  const tabla t = kezdo_tabla(rows_of({{1, 0, 1}, {2}}), 3);  // B,A,B and C
  const data want[3][2] = {
      {{'a', 1, 0}, {'b', 2, 1}},
      {{'a', 2, 0}, {'b', 2, 2}},
      {{'b', 1, 3}, {'a', 3, 0}},
  };
  ASSERT_EQ(oszlopok_szama(t), 3);
  ASSERT_EQ(sorok_szama(t), 2);
  for (std::int32_t c = 0; c < 3; ++c) {
    for (std::uint32_t r = 0; r < 2; ++r) EXPECT_EQ(cella(t, c, r), want[c][r]) << c << r;
  }
  EXPECT_EQ(a_db(t, 1), 1u);  // the repeated B counts once
  EXPECT_EQ(a_szamok(t, 3), (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(a_szamok(t, 1), (std::vector<std::int32_t>{1, 0}));
}

// Drives columns through every change the chase makes, in columns small and
// large enough to change form, checking each cell against a plain model
// after every step: own "b" cells joining classes and "a", whole classes
// moving into other classes and into "a".
TEST(Tabla, CellsMatchAModelThroughEveryChange) {
  for (const std::uint32_t rows : {7u, 300u, 5000u}) {
    std::mt19937 rng(rows);
    std::vector<std::vector<std::uint32_t>> lists(rows);
    for (std::uint32_t r = 0; r < rows; ++r) {
      lists[r] = {static_cast<std::uint32_t>(rng() % 4)};
      if (rng() % 3 == 0) lists[r].push_back(static_cast<std::uint32_t>(rng() % 4));
    }
    tabla t = kezdo_tabla(rows_of(lists), 4);
    const std::int32_t extra = uj_oszlop(t);
    ASSERT_EQ(extra, 4);
    // model[c][r]: kA, kSajat or a class id.
    std::vector<std::vector<osztaly_t>> model(5, std::vector<osztaly_t>(rows, kSajat));
    for (std::uint32_t r = 0; r < rows; ++r) {
      for (std::uint32_t c : lists[r]) model[c][r] = kA;
    }
    auto check = [&] {
      for (std::int32_t c = 0; c < 5; ++c) {
        std::uint32_t count = 0;
        std::vector<std::uint32_t> filled;
        for (std::uint32_t r = 0; r < rows; ++r) {
          ASSERT_EQ(osztaly(t, c, r), model[c][r])
              << "rows " << rows << " cell " << c << "," << r;
          count += model[c][r] == kA;
          if (model[c][r] != kSajat) filled.push_back(r);
        }
        ASSERT_EQ(a_db(t, c), count);
        ASSERT_EQ(nem_sajat_sorok(t, c), filled);
      }
    };
    for (int step = 0; step < 400; ++step) {
      const std::int32_t c = static_cast<std::int32_t>(rng() % 5);
      const std::uint32_t r = static_cast<std::uint32_t>(rng() % rows);
      const osztaly_t k = model[c][r];
      if (k == kSajat) {
        // Into a class already in the column, a new one, or "a"; many at once.
        const std::uint32_t n = 1 + rng() % (rows / 5 + 1);
        osztaly_t uj = rng() % 4 == 0 ? kA : uj_osztaly(t);
        for (std::uint32_t i = 0; i < n; ++i) {
          const std::uint32_t s = (r + i) % rows;
          if (model[c][s] != kSajat) continue;
          beallit(t, c, s, uj);
          model[c][s] = uj;
        }
      } else if (k != kA) {
        // The whole class moves into "a" or into another class.
        const std::vector<std::uint32_t> m = tagok_ki(t, k);
        osztaly_t uj = kA;
        for (std::uint32_t s = 0; s < rows && rng() % 2; ++s) {
          if (model[c][s] >= 1 && model[c][s] != k) uj = model[c][s];
        }
        for (std::uint32_t s : m) {
          beallit(t, c, s, uj);
          model[c][s] = uj;
        }
      }
      check();
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

TEST(Tabla, ClassSymbolIsItsFirstRows) {
  tabla t = kezdo_tabla(rows_of({{0}, {1}, {1}, {1}}), 2);
  const osztaly_t k = uj_osztaly(t);
  beallit(t, 0, 3, k);
  beallit(t, 0, 1, k);
  EXPECT_EQ(cella(t, 0, 3), (data{'b', 2, 1}));
  EXPECT_EQ(cella(t, 0, 1), (data{'b', 2, 1}));
  EXPECT_EQ(cella(t, 0, 2), (data{'b', 3, 1}));
  EXPECT_EQ(tagok(t, k).size(), 2u);
  for (std::uint32_t r : tagok_ki(t, k)) beallit(t, 0, r, kA);
  EXPECT_EQ(cella(t, 0, 3), (data{'a', 1, 0}));
  EXPECT_EQ(a_szamok(t, 2), (std::vector<std::int32_t>{1, 2, 1, 2}));
}

}  // namespace
}  // namespace lossless
