// Tests for the sparse tableau, through its functions only, so that they
// hold whatever form a column takes inside.
#include "tabla.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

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

// Records what a merge reports, checking each call against the tableau:
// every `elotte` comes before any cell has moved, every `utana` after all
// have, in the same order.
struct naplo final : koltozes_figyelo {  // log
  naplo(const tabla& table, std::int32_t column) : t(table), c(column) {}
  void elotte(std::uint32_t r, osztaly_t regi) override {
    EXPECT_TRUE(utanak.empty());
    EXPECT_EQ(osztaly(t, c, r), regi);
    elottek.push_back(r);
  }
  void utana(std::uint32_t r, osztaly_t regi, osztaly_t uj) override {
    EXPECT_EQ(osztaly(t, c, r), uj);
    EXPECT_NE(regi, uj);
    utanak.push_back(r);
  }
  const tabla& t;
  const std::int32_t c;
  std::vector<std::uint32_t> elottek;  // rows reported before
  std::vector<std::uint32_t> utanak;   // rows reported after
};

// Drives columns through every merge the chase makes, in columns small and
// large enough to change form, checking each cell against a plain model of
// the partition after every step: own "b" cells meeting each other, classes
// and "a"; classes meeting classes and "a". Checks too that a merge moves
// exactly the cells it must: the smaller class, never an "a" cell.
TEST(Egyesit, CellsMatchAModelThroughEveryMerge) {
  for (const std::uint32_t rows : {7u, 300u, 5000u}) {
    std::mt19937 rng(rows);
    std::vector<std::vector<std::uint32_t>> lists(rows);
    for (std::uint32_t r = 0; r < rows; ++r) {
      lists[r] = {static_cast<std::uint32_t>(rng() % 4)};
      if (rng() % 3 == 0) lists[r].push_back(static_cast<std::uint32_t>(rng() % 4));
    }
    tabla t = kezdo_tabla(rows_of(lists), 4);
    ASSERT_EQ(uj_oszlop(t), 4);
    // model[c][r]: -1 for "a", otherwise a label shared by the cells of one
    // symbol; at first each row's own.
    std::vector<std::vector<std::int64_t>> model(5, std::vector<std::int64_t>(rows));
    for (auto& column : model) {
      for (std::uint32_t r = 0; r < rows; ++r) column[r] = r;
    }
    for (std::uint32_t r = 0; r < rows; ++r) {
      for (std::uint32_t c : lists[r]) model[c][r] = -1;
    }
    auto size = [&](std::int32_t c, std::int64_t label) {
      return std::count(model[c].begin(), model[c].end(), label);
    };
    auto check = [&] {
      for (std::int32_t c = 0; c < 5; ++c) {
        std::map<std::int64_t, std::int64_t> sizes;  // model label -> cells
        for (std::int64_t label : model[c]) ++sizes[label];
        std::map<std::int64_t, osztaly_t> class_of;  // model label -> class
        std::uint32_t count = 0;
        std::vector<std::uint32_t> filled;
        for (std::uint32_t r = 0; r < rows; ++r) {
          const std::int64_t label = model[c][r];
          const osztaly_t k = osztaly(t, c, r);
          if (label == -1) {
            ASSERT_EQ(k, kA) << "rows " << rows << " cell " << c << "," << r;
          } else if (sizes[label] == 1) {
            ASSERT_EQ(k, kSajat) << "rows " << rows << " cell " << c << "," << r;
          } else {
            ASSERT_GE(k, 1) << "rows " << rows << " cell " << c << "," << r;
            ASSERT_EQ(class_of.emplace(label, k).first->second, k);
            ASSERT_EQ(tagok(t, k).size(), static_cast<std::size_t>(sizes[label]));
          }
          count += label == -1;
          if (k != kSajat) filled.push_back(r);
        }
        std::set<osztaly_t> ids;  // one class per label, one label per class
        for (const auto& e : class_of) ids.insert(e.second);
        ASSERT_EQ(ids.size(), class_of.size());
        ASSERT_EQ(a_db(t, c), count);
        ASSERT_EQ(nem_sajat_sorok(t, c), filled);
      }
    };
    for (int step = 0; step < 400; ++step) {
      const std::int32_t c = static_cast<std::int32_t>(rng() % 5);
      const std::uint32_t r = static_cast<std::uint32_t>(rng() % rows);
      // Many merges at once, with near rows, so that classes grow.
      const std::uint32_t n = 1 + rng() % (rows / 5 + 1);
      for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t s = (r + rng() % (2 * n + 1)) % rows;
        const std::int64_t lr = model[c][r], ls = model[c][s];
        // What must move: the cells of the symbol that is not "a", or of the
        // smaller class (s's on a tie).
        std::int64_t moving = lr == -1                    ? ls
                              : ls == -1                  ? lr
                              : size(c, lr) < size(c, ls) ? lr
                                                          : ls;
        if (lr == ls) moving = -2;  // nothing
        const std::int64_t staying = moving == lr ? ls : lr;
        std::vector<std::uint32_t> want;
        for (std::uint32_t q = 0; q < rows; ++q) {
          if (model[c][q] == moving) want.push_back(q);
        }
        if (lr != -1 && ls != -1 && size(c, lr) == 1 && size(c, ls) == 1 && lr != ls) {
          want = {r, s};  // two own cells form a new class, r's first
        }
        naplo log(t, c);
        egyesit(t, c, r, s, log);
        ASSERT_EQ(osztaly(t, c, r), osztaly(t, c, s));
        std::vector<std::uint32_t> moved = log.elottek;
        ASSERT_EQ(log.utanak, moved);
        if (want.size() != 2 || want[0] != r) std::sort(moved.begin(), moved.end());
        ASSERT_EQ(moved, want) << "rows " << rows << " merge " << c << ": " << r << ","
                               << s;
        for (std::uint32_t q : want) model[c][q] = staying;
      }
      check();
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

TEST(Egyesit, ClassSymbolIsItsFirstRows) {
  tabla t = kezdo_tabla(rows_of({{0}, {1}, {1}, {1}}), 2);
  naplo log(t, 0);
  egyesit(t, 0, 3, 1, log);
  EXPECT_EQ(log.utanak, (std::vector<std::uint32_t>{3, 1}));
  const osztaly_t k = osztaly(t, 0, 3);
  ASSERT_GE(k, 1);
  EXPECT_EQ(cella(t, 0, 3), (data{'b', 2, 1}));
  EXPECT_EQ(cella(t, 0, 1), (data{'b', 2, 1}));
  EXPECT_EQ(cella(t, 0, 2), (data{'b', 3, 1}));
  EXPECT_EQ(tagok(t, k).size(), 2u);
  naplo log2(t, 0);
  egyesit(t, 0, 1, 0, log2);  // row 0 holds "a": the class joins it
  EXPECT_EQ(log2.utanak.size(), 2u);
  EXPECT_EQ(cella(t, 0, 3), (data{'a', 1, 0}));
  EXPECT_TRUE(tagok(t, k).empty());
  EXPECT_EQ(a_szamok(t, 2), (std::vector<std::int32_t>{1, 2, 1, 2}));
}

// A default tableau and a moved-from one are empty, not null: every
// function works on them.
TEST(Tabla, DefaultAndMovedFromAreEmpty) {
  tabla empty;
  EXPECT_EQ(sorok_szama(empty), 0);
  EXPECT_EQ(oszlopok_szama(empty), 0);
  tabla t = kezdo_tabla(rows_of({{0, 1}, {1}}), 2);
  tabla moved = std::move(t);
  EXPECT_EQ(sorok_szama(t), 0);  // NOLINT: reading a moved-from tableau is allowed
  EXPECT_EQ(oszlopok_szama(t), 0);
  EXPECT_EQ(uj_oszlop(t), 0);
  EXPECT_TRUE(a_szamok(t, 1).empty());
  EXPECT_EQ(a_szamok(moved, 2), (std::vector<std::int32_t>{2, 1}));
  empty = std::move(moved);
  EXPECT_EQ(sorok_szama(empty), 2);
}

}  // namespace
}  // namespace lossless
