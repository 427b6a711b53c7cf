// Tests for the open-addressing hash table, against a std::multimap model.
#include "hash_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace lossless {
namespace {

// The (key, group) pairs and values the table holds, read slot by slot.
std::multimap<std::pair<std::uint64_t, std::uint32_t>, std::uint32_t> contents(
    const hash_tabla& t) {
  std::multimap<std::pair<std::uint64_t, std::uint32_t>, std::uint32_t> m;
  for (const rekesz& e : t.rekeszek) {
    if (e.hasito != kUres) m.insert({{e.hasito, e.csoport}, e.ertek});
  }
  return m;
}

// Random inserts, look-ups and deletes, over key ranges small enough to give
// long probe runs and repeated keys, checked against a model after each step.
// Growth happens along the way; deletes shift entries back across the
// table's wrap-around.
TEST(HashTabla, AgreesWithAModel) {
  for (const std::uint64_t range : {3u, 40u, 100000u}) {
    std::mt19937_64 rng(range);
    hash_tabla t;
    std::multimap<std::pair<std::uint64_t, std::uint32_t>, std::uint32_t> model;
    for (int step = 0; step < 20000; ++step) {
      const std::uint64_t key = rng() % range;
      const std::uint32_t group = static_cast<std::uint32_t>(rng() % 3);
      const std::uint32_t value = static_cast<std::uint32_t>(rng() % 5);
      const auto [lo, hi] = model.equal_range({key, group});
      const bool held =
          std::any_of(lo, hi, [&](const auto& e) { return e.second == value; });
      const std::ptrdiff_t slot =
          ht_keres(t, key, group, [&](std::uint32_t v) { return v == value; });
      ASSERT_EQ(slot >= 0, held) << step;
      if (held && rng() % 2) {
        ht_torol(t, static_cast<std::size_t>(slot));
        for (auto it = lo; it != hi; ++it) {
          if (it->second == value) {
            model.erase(it);
            break;
          }
        }
      } else if (model.size() < range * 2) {
        ht_betesz(t, key, value, group);
        model.insert({{key, group}, value});
      }
      ASSERT_EQ(t.db, model.size());
      if (step % 97 == 0) {
        ASSERT_EQ(contents(t), model) << step;
      }
    }
    ASSERT_EQ(contents(t), model);
    // The table stays at most half full.
    EXPECT_LE(2 * t.db, t.rekeszek.size());
  }
}

// Keys that all share one home slot: every entry must stay reachable after
// any one of them is deleted.
TEST(HashTabla, DeleteInsideOneLongProbeRun) {
  hash_tabla t;
  ht_novel(t, 64);
  std::vector<std::uint64_t> same_home;
  const std::size_t home = ht_hely(1, 0) & 63;
  for (std::uint64_t k = 1; same_home.size() < 12; ++k) {
    if ((ht_hely(k, 0) & 63) == home) same_home.push_back(k);
  }
  for (std::size_t gone = 0; gone < same_home.size(); ++gone) {
    hash_tabla u = t;
    for (std::uint64_t k : same_home) ht_betesz(u, k, static_cast<std::uint32_t>(k));
    ht_torol(u, static_cast<std::size_t>(ht_keres(u, same_home[gone])));
    for (std::size_t i = 0; i < same_home.size(); ++i) {
      EXPECT_EQ(ht_keres(u, same_home[i]) >= 0, i != gone) << gone << " " << i;
    }
  }
}

// The header's contract: a miss is -1, in an empty table too; a value
// changed through a slot is seen by the next look-up; the group is part of
// the key; an insertion that grows the table moves the entries, so only a
// fresh look-up finds them.
TEST(HashTabla, MissesSlotsAndGrowth) {
  hash_tabla t;
  EXPECT_EQ(ht_keres(t, 5), -1);
  ht_betesz(t, 5, 50, 1);
  EXPECT_EQ(ht_keres(t, 5), -1);  // another group
  const std::ptrdiff_t slot = ht_keres(t, 5, 1);
  ASSERT_GE(slot, 0);
  t.rekeszek[slot].ertek = 51;
  EXPECT_EQ(t.rekeszek[ht_keres(t, 5, 1)].ertek, 51u);
  const std::size_t before = t.rekeszek.size();
  std::uint64_t k = 6;
  while (t.rekeszek.size() == before) ht_betesz(t, k++, 0);
  for (std::uint64_t i = 6; i < k; ++i) EXPECT_GE(ht_keres(t, i), 0) << i;
  const std::ptrdiff_t moved = ht_keres(t, 5, 1);
  ASSERT_GE(moved, 0);
  EXPECT_EQ(t.rekeszek[moved].ertek, 51u);
  ht_torol(t, static_cast<std::size_t>(moved));
  EXPECT_EQ(ht_keres(t, 5, 1), -1);
  EXPECT_EQ(t.db, k - 6);
}

}  // namespace
}  // namespace lossless
