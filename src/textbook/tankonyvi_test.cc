// Tests of the textbook chase: its rules, its step log and replay, its limits,
// and its verdicts against the chase written from its definition.
#include "tankonyvi.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "test_helpers.h"

namespace lossless {
namespace {

fuggoseg fd(int line, std::vector<oszlop_t> lhs, std::vector<oszlop_t> rhs) {
  return {line, false, std::move(lhs), std::move(rhs)};
}

fuggoseg mvd(int line, std::vector<oszlop_t> lhs, std::vector<oszlop_t> rhs) {
  return {line, true, std::move(lhs), std::move(rhs)};
}

kovetes chase_text(const feladat& f, const korlatok& k = korlatok()) {
  return kovet(kezdo_suru_tabla(f.reszsemak, f.oszlopok.size()), f.fuggosegek,
               f.attributumok, true, k);
}

TEST(TextbookChase, InitialTableauHasAWhereTheSubSchemaHasTheColumn) {
  const std::vector<reszsema> rows = {{1, {2, 0, 2}}, {2, {1}}, {3, {}}};
  EXPECT_EQ(kezdo_suru_tabla(rows, 4),
            (suru_tabla{{0, 1, 0, 1}, {2, 0, 2, 2}, {3, 3, 3, 3}}));
  EXPECT_TRUE(kezdo_suru_tabla({}, 3).empty());
}

TEST(TextbookChase, RenameKeepsAnAOrTheSmallerRowNumber) {
  struct Case {
    const char* what;
    suru_tabla t;
    jel from, to;  // the one step expected: rows 1 and 2, column B
    suru_tabla after;
  };
  // Columns A, B; the dependency A -> B on line 7; no witness watched.
  const Case cases[] = {
      {"two \"b\": the smaller row number survives",
       {{0, 1}, {0, 2}},
       2,
       1,
       {{0, 1}, {0, 1}}},
      {"an \"a\" wins, whichever row holds it", {{0, 1}, {0, 0}}, 1, 0, {{0, 0}, {0, 0}}},
      {"the earlier row may hold the larger number",
       {{0, 3}, {0, 2}},
       3,
       2,
       {{0, 2}, {0, 2}}},
  };
  for (const Case& c : cases) {
    const kovetes k = kovet(c.t, {fd(7, {0}, {1})}, 0, true);
    ASSERT_EQ(k.lepesek.size(), 1u) << c.what;
    const lepes& l = k.lepesek[0];
    EXPECT_EQ(l.fajta, kAtnevez) << c.what;
    EXPECT_EQ(l.sor, 7) << c.what;
    EXPECT_EQ(std::make_pair(l.r, l.s), std::make_pair(1, 2)) << c.what;
    EXPECT_EQ(l.oszlop, 1u) << c.what;
    EXPECT_EQ(std::make_pair(l.honnan, l.hova), std::make_pair(c.from, c.to)) << c.what;
    EXPECT_EQ(k.t, c.after) << c.what;
    EXPECT_TRUE(k.befejezett);
  }
}

TEST(TextbookChase, ARenameReachesEveryRowOfTheColumn) {
  // Rows 1 and 2 agree on A; row 3 shares row 2's "b" in B without agreeing
  // on A, and is renamed with it.
  suru_tabla t = {{0, 1}, {0, 2}, {3, 2}};
  const kovetes k = kovet(t, {fd(5, {0}, {1})}, 0, true);
  EXPECT_EQ(k.t, (suru_tabla{{0, 1}, {0, 1}, {3, 1}}));
  ASSERT_EQ(k.lepesek.size(), 1u);
  lepes_alkalmaz(t, k.lepesek[0]);
  EXPECT_EQ(t, k.t);
}

TEST(TextbookChase, AddedRowTakesXAndYFromTheFirstRowAndTheRestFromTheSecond) {
  // R(A, B, C) split into AB and AC, with A ->> B on line 4.
  const suru_tabla start = {{0, 0, 1}, {0, 2, 0}};
  const std::vector<fuggoseg> deps = {mvd(4, {0}, {1})};
  // Watching for a witness: the first added row is all "a", and the chase stops.
  const kovetes w = kovet(start, deps, 3, true);
  EXPECT_EQ(w.tanu, 3);
  ASSERT_EQ(w.lepesek.size(), 1u);
  EXPECT_EQ(w.lepesek[0].fajta, kUjSor);
  EXPECT_EQ(std::make_pair(w.lepesek[0].r, w.lepesek[0].s), std::make_pair(1, 2));
  EXPECT_EQ(w.lepesek[0].uj_sor, (std::vector<jel>{0, 0, 0}));
  // Not watching: both swaps are added, then nothing more.
  const kovetes all = kovet(start, deps, 0, true);
  EXPECT_EQ(all.tanu, 0);
  EXPECT_TRUE(all.befejezett);
  EXPECT_EQ(all.t, (suru_tabla{{0, 0, 1}, {0, 2, 0}, {0, 0, 0}, {0, 2, 1}}));
  suru_tabla replayed = start;
  EXPECT_EQ(visszajatszas_hiba(replayed, all.lepesek, deps), "");
  EXPECT_EQ(replayed, all.t);
  // A row that is there already is not added again.
  const kovetes none = kovet({{0, 0, 1}, {0, 0, 1}}, deps, 0, true);
  EXPECT_TRUE(none.lepesek.empty());
}

TEST(TextbookChase, TextbookCasesWithMultivaluedDependencies) {
  struct Case {
    const char* text;
    bool lossless;
  };
  const Case cases[] = {
      // R(A, B, C) split on A ->> B: lossless, and so on its complement A ->> C.
      {"A,B\nA,C\n\nA->>B\n", true},
      {"A,B\nA,C\n\nA->>C\n", true},
      // The split on the wrong side: the common attribute B determines nothing.
      {"A,B\nB,C\n\nA->>B\n", false},
      {"A,B\nB,C\n\nB->>A\n", true},
      // A multivalued dependency whose X and Y hold every column, or whose Y
      // lies in X, is trivial.
      {"A,B\nB,C\n\nB->>A,B,C\n", false},
      {"A,B\nB,C\n\nA,B->>B\n", false},
      // Functional and multivalued together: neither alone is enough.
      {"A,B\nB,C\nC,D\n\nB->A\nC->>D\n", true},
      {"A,B\nB,C\nC,D\n\nC->>D\n", false},
      {"A,B\nB,C\nC,D\n\nB->A\n", false},
      // Three sub-schemas joined through two multivalued dependencies.
      {"A,B\nB,C\nC,D\n\nB->>A\nC->>D\n", true},
      // Nothing before the arrow is the empty name: an attribute here, so
      // both rows agree on it; in the next, a name of its own column.
      {",A\n,B\n\n->>A\n", true},
      {"A\nB\n\n->>A\n", false},
  };
  for (const Case& c : cases) {
    const feladat f = feladat_szovegbol(c.text);
    const kovetes k = chase_text(f);
    ASSERT_TRUE(k.befejezett) << c.text;
    EXPECT_EQ(k.tanu != 0, c.lossless) << c.text;
    EXPECT_EQ(definicio_itelet(f, 1000), c.lossless) << c.text;
    suru_tabla final_table;
    EXPECT_EQ(kovetes_hiba(f, kezdo_suru_tabla(f.reszsemak, f.oszlopok.size()), k.lepesek,
                           k.tanu, final_table),
              "")
        << c.text;
    EXPECT_EQ(final_table, k.t) << c.text;
  }
}

TEST(TextbookChase, StopsUnfinishedAtTheRowLimitOrTheWorkLimit) {
  const feladat f = feladat_szovegbol(novekvo_bemenet(3));
  const kovetes full = chase_text(f, kKorlatlan);
  ASSERT_TRUE(full.befejezett);
  EXPECT_EQ(full.tanu, 0);
  EXPECT_GT(full.t.size(), 200u);
  struct Case {
    korlatok k;
    bool row_limit;
  };
  const Case cases[] = {{{50, kKorlatlan.munka}, true},
                        {{f.reszsemak.size(), kKorlatlan.munka}, true},
                        {{kKorlatlan.sorok, 2000}, false},
                        {{kKorlatlan.sorok, 0}, false}};
  for (const Case& c : cases) {
    const kovetes k = chase_text(f, c.k);
    EXPECT_FALSE(k.befejezett) << c.k.sorok << " " << c.k.munka;
    EXPECT_EQ(k.sorkorlat, c.row_limit) << c.k.sorok << " " << c.k.munka;
    EXPECT_EQ(k.tanu, 0);
    EXPECT_LE(k.t.size(), c.k.sorok);
    // What was done before the stop replays by the rules.
    suru_tabla t = kezdo_suru_tabla(f.reszsemak, f.oszlopok.size());
    EXPECT_EQ(visszajatszas_hiba(t, k.lepesek, f.fuggosegek), "");
    EXPECT_EQ(t, k.t);
  }
  // More sub-schemas than the row limit: stopped before it starts.
  const kovetes over = chase_text(f, {2, kKorlatlan.munka});
  EXPECT_FALSE(over.befejezett);
  EXPECT_TRUE(over.sorkorlat);
  EXPECT_TRUE(over.lepesek.empty());
}

// Comparing a right side's cells is work even when they already agree: a
// side naming one column 1 000 times passes a limit of 500 on rows that need
// no rename, and the same side without its repeats does not.
TEST(TextbookChase, RightSideComparisonsCountAsWork) {
  const std::vector<oszlop_t> repeated(1000, 1);
  const std::vector<fuggoseg> deps = {fd(3, {0}, repeated)};
  const suru_tabla agreeing = {{0, 0}, {0, 0}};
  const korlatok limit{kKorlatlan.sorok, 500};
  EXPECT_FALSE(kovet(agreeing, deps, 0, true, limit).befejezett);
  const std::vector<fuggoseg> once = ismetles_nelkul(deps);
  ASSERT_EQ(once.size(), 1u);
  EXPECT_EQ(once[0].jobb, (oszlop_vektor{1}));
  const kovetes k = kovet(agreeing, once, 0, true, limit);
  EXPECT_TRUE(k.befejezett);
  EXPECT_EQ(k.t, agreeing);
  // Where a rename is due, the repeats add no step to the one rename.
  const suru_tabla differing = {{0, 1}, {0, 2}};
  const kovetes both = kovet(differing, deps, 0, true, kKorlatlan);
  EXPECT_EQ(both.lepesek.size(), 1u);
  EXPECT_EQ(both.t, kovet(differing, once, 0, true, kKorlatlan).t);
}

TEST(TextbookChase, RandomInputsAgreeWithTheDefinitionAndReplay) {
  std::mt19937 rng(20261215);
  int compared = 0, skipped = 0, added_witness = 0, lossy_with_mvd = 0, limited = 0;
  for (int round = 0; round < 6000; ++round) {
    const std::string text = veletlen_bemenet(rng, round % 3 == 0 ? 0 : 50);
    const feladat f = feladat_szovegbol(text);
    const std::optional<bool> want = definicio_itelet(f, 300);
    if (!want) {
      ++skipped;
      continue;
    }
    ++compared;
    const suru_tabla start = kezdo_suru_tabla(f.reszsemak, f.oszlopok.size());
    const kovetes k = kovet(start, f.fuggosegek, f.attributumok, true, kKorlatlan);
    ASSERT_TRUE(k.befejezett) << text;
    ASSERT_EQ(k.tanu != 0, *want) << text;
    if (!f.van_tobberteku) {
      ASSERT_EQ(*want, gyors_itelet(text)) << text;
    }
    suru_tabla final_table;
    ASSERT_EQ(kovetes_hiba(f, start, k.lepesek, k.tanu, final_table), "") << text;
    ASSERT_EQ(final_table, k.t) << text;
    // Unlogged, the chase reaches the same end.
    EXPECT_EQ(kovet(start, f.fuggosegek, f.attributumok, false, kKorlatlan).t, k.t);
    added_witness += k.tanu > static_cast<int>(f.reszsemak.size());
    lossy_with_mvd += k.tanu == 0 && f.van_tobberteku;
    // Tight limits: a verdict reached is the right one.
    const korlatok tight{f.reszsemak.size() + static_cast<std::size_t>(round % 4),
                         static_cast<std::uint64_t>(round % 300)};
    const kovetes t = kovet(start, f.fuggosegek, f.attributumok, true, tight);
    if (!t.befejezett) {
      ++limited;
      EXPECT_EQ(t.tanu, 0) << text;
    } else {
      EXPECT_EQ(t.tanu != 0, *want) << text;
    }
  }
  // The generator reaches the interesting paths.
  EXPECT_LT(skipped, compared / 20);
  EXPECT_GT(added_witness, 30);
  EXPECT_GT(lossy_with_mvd, 50);
  EXPECT_GT(limited, 50);
}

TEST(TextbookChase, AllAOnlyOnTheGivenColumns) {
  EXPECT_TRUE(csupa_a({0, 0, 3}, 2));
  EXPECT_FALSE(csupa_a({0, 1, 0}, 2));
  EXPECT_FALSE(csupa_a({0, 0}, 0));  // no attributes: no witness
}

}  // namespace
}  // namespace lossless
