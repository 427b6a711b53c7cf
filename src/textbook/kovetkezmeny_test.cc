// Tests of the implication test (--implies): the inference rules of
// functional and multivalued dependencies, counterexamples, limits, and
// random goals against the chase written from its definition.
#include "kovetkezmeny.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "nyers_ero.h"
#include "test_helpers.h"

namespace lossless {
namespace {

// Everything the test promises about its answer to `goal` on `f`.
void check_answer(const feladat& f, const std::string& goal, const kovetkezmeny& k) {
  ASSERT_TRUE(k.meghatarozott) << goal;
  // Two rows that agree on the left side: for X -> Y row 1 all "a" and row
  // 2 "a" only there; for X ->> Y row 1 "a" on XY, row 2 on X and the rest.
  ASSERT_EQ(k.kezdo.size(), 2u) << goal;
  for (std::size_t c = 0; c < k.oszlop_db; ++c) {
    const bool left = std::count(k.cel.bal.begin(), k.cel.bal.end(), c) > 0;
    const bool right = std::count(k.cel.jobb.begin(), k.cel.jobb.end(), c) > 0;
    EXPECT_EQ(k.kezdo[0][c] == 0, !k.cel.tobberteku || left || right) << goal;
    EXPECT_EQ(k.kezdo[1][c] == 0, left || (k.cel.tobberteku && !right)) << goal;
  }
  suru_tabla t = k.kezdo;
  EXPECT_EQ(visszajatszas_hiba(t, k.lepesek, f.fuggosegek), "") << goal;
  // A multivalued goal that holds: the chase stops at its row all "a",
  // which the last step made (or row 1 or 2 holds it from the start).
  EXPECT_EQ(k.cel_sor != 0, k.cel.tobberteku && k.teljesul && !t.empty() &&
                                !t[0].empty()) << goal;
  if (k.cel_sor != 0) {
    const std::size_t w = static_cast<std::size_t>(k.cel_sor - 1);
    ASSERT_LT(w, t.size()) << goal;
    EXPECT_TRUE(csupa_a(t[w], t[w].size())) << goal;
    suru_tabla elotte = k.kezdo;  // before the last step
    for (std::size_t i = 0; i + 1 < k.lepesek.size(); ++i) lepes_alkalmaz(elotte, k.lepesek[i]);
    for (const std::vector<jel>& sor : elotte) {
      EXPECT_TRUE(k.lepesek.empty() || !csupa_a(sor, sor.size())) << goal;
    }
  }
  EXPECT_EQ(definicio_kovetkezik(k.oszlop_db, f.fuggosegek, k.cel, 2000),
            k.teljesul)
      << goal;
  if (k.teljesul) {
    EXPECT_TRUE(k.ellenpelda.empty()) << goal;
    return;
  }
  // The counterexample is the replayed tableau: it satisfies every
  // dependency and not the goal.
  EXPECT_EQ(k.ellenpelda, t) << goal;
  for (const fuggoseg& d : f.fuggosegek) EXPECT_TRUE(kielegiti(k.ellenpelda, d)) << goal;
  EXPECT_FALSE(kielegiti(k.ellenpelda, k.cel)) << goal;
}

TEST(Implies, InferenceRules) {
  struct Case {
    const char* what;
    const char* text;
    const char* goal;
    bool holds;
  };
  const Case cases[] = {
      {"complementation", "A,B,C\n\nA->>B\n", "A->>C", true},
      {"complementation over four columns", "A,B,C,D\n\nA->>B\n", "A->>C,D", true},
      {"not a part of the complement", "A,B,C,D\n\nA->>B\n", "A->>C", false},
      {"coalescence", "A,B,C,D\n\nA->>B,C\nD->B\n", "A->B", true},
      {"coalescence gives only W", "A,B,C,D\n\nA->>B,C\nD->B\n", "A->C", false},
      {"no coalescence without the multivalued one", "A,B,C,D\n\nD->B\n", "A->B", false},
      {"no coalescence when Z meets Y", "A,B,C,D\n\nA->>B,C\nC->B\n", "A->B", false},
      {"replication", "A,B,C\n\nA->B\n", "A->>B", true},
      {"multivalued is not functional", "A,B,C\n\nA->>B\n", "A->B", false},
      {"functional transitivity", "A,B,C\n\nA->B\nB->C\n", "A->C", true},
      {"not backwards", "A,B,C\n\nA->B\nB->C\n", "C->A", false},
      {"multivalued transitivity", "A,B,C,D\n\nA->>B\nB->>C\n", "A->>C", true},
      {"augmentation", "A,B,C,D\n\nA->>B\n", "A,C->>B,C", true},
      {"trivial: Y inside X", "A,B\n\n", "A,B->>B", true},
      {"trivial: X and Y hold every column", "A,B,C\n\n", "A->>B,C", true},
      {"not trivial", "A,B,C\n\n", "A->>B", false},
      {"reflexivity", "A,B\n\n", "A,B->A", true},
      {"spaces around the arrow and the names", "A,B,C\n\nA ->> B\n", " A  ->>  C ",
       true},
      {"the comma rule without an arrow", "A,B,C\n\nA->B\nB->C\n", "A,C", true},
      {"a dependency-only name", "A,B\n\nA->X\nX->B\n", "A->B", true},
  };
  for (const Case& c : cases) {
    const feladat f = feladat_szovegbol(c.text);
    const kovetkezmeny k = kovetkezik(f, c.goal);
    EXPECT_EQ(k.teljesul, c.holds) << c.what;
    check_answer(f, c.goal, k);
  }
}

// The steps that made the goal row: the one that added it, and those that
// made its source rows; not the steps that made other rows.
TEST(Implies, StepsThatMadeTheGoalRow) {
  const feladat f = feladat_szovegbol("A,B,C,D\n\nA->>B\nB->>C\n");
  const kovetkezmeny k = kovetkezik(f, "A->>C");
  ASSERT_TRUE(k.teljesul);
  ASSERT_EQ(k.lepesek.size(), 4u);
  EXPECT_EQ(k.cel_sor, 6);
  EXPECT_EQ(sor_lepesei(k.kezdo, k.lepesek, k.cel_sor), (std::vector<std::size_t>{1, 3}));
  // Renames count for the row they change, from the start to the end.
  const feladat g = feladat_szovegbol("A,B\nA,C\nB,C\n\nA->B\nB->C\n");
  const kovetes c = kovet(kezdo_suru_tabla(g.reszsemak, 3), g.fuggosegek, 0, true);
  suru_tabla t = kezdo_suru_tabla(g.reszsemak, 3);
  for (int sor = 1; sor <= 3; ++sor) {
    std::vector<std::size_t> varhato;  // expected: the renames that changed it
    suru_tabla u = t;
    for (std::size_t i = 0; i < c.lepesek.size(); ++i) {
      if (u[static_cast<std::size_t>(sor - 1)][c.lepesek[i].oszlop] == c.lepesek[i].honnan)
        varhato.push_back(i);
      lepes_alkalmaz(u, c.lepesek[i]);
    }
    EXPECT_EQ(sor_lepesei(t, c.lepesek, sor), varhato) << sor;
  }
}

// A goal with a name the input does not have, or nothing on its right
// side, is not tested: no chase, no answer.
TEST(Implies, SlipsAreNotTested) {
  struct Case {
    const char* goal;
    std::vector<std::string> unknown;
    bool empty_right;
  };
  const Case cases[] = {
      {"A\xE2\x86\x92" "C", {"A\xE2\x86\x92" "C"}, false},  // A→C: one name
      {"AB->C", {"AB"}, false},
      {"X->C,Y,Q,Y", {"Y", "Q"}, false},  // X is a dependency-only column
      {"A-C", {}, true},  // a lone "-": A -> ∅
      {"B->", {}, true},
      {"A->>", {}, true},
      {"A->C", {}, false},  // tested
      {"X", {}, false},     // the comma rule: ∅ -> X, a dependency-only name
  };
  const feladat f = feladat_szovegbol("A,B\nB,C\n\nB->C\nA->X\n");
  for (const Case& c : cases) {
    const kovetkezmeny k = kovetkezik(f, c.goal);
    EXPECT_EQ(k.ismeretlen, c.unknown) << c.goal;
    EXPECT_EQ(k.ures_jobb, c.empty_right) << c.goal;
    EXPECT_EQ(tesztelve(k), c.unknown.empty() && !c.empty_right) << c.goal;
    if (!tesztelve(k)) {
      EXPECT_TRUE(k.kezdo.empty() && k.lepesek.empty()) << c.goal;
    }
  }
}

TEST(Implies, ReadsTheGoalAsALineOfTheInput) {
  const feladat f = feladat_szovegbol("B,A\n\nA->Q\n");
  ASSERT_EQ(f.oszlopok, (std::vector<std::string>{"B", "A", "Q"}));
  const kovetkezmeny mv = kovetkezik(f, "Q, A ->> R, B");
  EXPECT_TRUE(mv.cel.tobberteku);
  EXPECT_EQ(mv.cel.sor, 0);
  EXPECT_EQ(mv.cel.bal, (std::vector<oszlop_t>{2, 1}));
  EXPECT_EQ(mv.cel.jobb, (std::vector<oszlop_t>{3, 0}));
  EXPECT_EQ(mv.oszlop_db, 4u);
  EXPECT_EQ(cel_oszlop_neve(f, mv, 3), "R");
  EXPECT_EQ(mv.ismeretlen, (std::vector<std::string>{"R"}));
  const kovetkezmeny fd = kovetkezik(f, "B->A");
  EXPECT_FALSE(fd.cel.tobberteku);
  EXPECT_EQ(fd.oszlop_db, f.oszlopok.size());
}

TEST(Implies, StopsUndeterminedAtALimit) {
  const feladat f = feladat_szovegbol("A,B,C\n\nA->>B\n");
  for (const korlatok& k :
       {korlatok{2, kKorlatlan.munka}, korlatok{kKorlatlan.sorok, 0}}) {
    const kovetkezmeny e = kovetkezik(f, "A->>C", k);
    EXPECT_FALSE(e.meghatarozott);
    EXPECT_FALSE(e.teljesul);
    EXPECT_TRUE(e.ellenpelda.empty());
  }
}

// A chain A0 -> A1 -> ... -> A(m) listed last first, so that the chase
// needs a pass per link, and `extra` lines B(j) -> C(j) beside it.
std::string long_chain(int m, int extra) {
  std::string s;
  for (int i = 1; i <= m; ++i) s += "A" + std::to_string(i - 1) + ",A" + std::to_string(i) + "\n";
  s += "\n";
  for (int i = m; i >= 1; --i) s += "A" + std::to_string(i - 1) + "->A" + std::to_string(i) + "\n";
  for (int j = 0; j < extra; ++j) s += "B" + std::to_string(j) + "->C" + std::to_string(j) + "\n";
  return s;
}

// A functional goal under functional dependencies is always decided, by the
// closure, however long the chase would be; the chase is shown only when it
// is short, and then every shown claim is checked as usual.
TEST(Implies, FunctionalGoalsAreDecidedByTheClosureOnALongChain) {
  const feladat f = feladat_szovegbol(long_chain(1200, 3000));
  std::vector<ff> deps;
  for (const fuggoseg& d : f.fuggosegek) deps.push_back({halmazza(d.bal), halmazza(d.jobb)});
  struct Case {
    const char* goal;
    bool holds;
    bool shown;           // the chase is short enough to show
    const char* missing;  // the first right-side name outside the closure
  };
  const Case cases[] = {
      {"A0->A1200", true, false, ""},
      {"A600->A1200,A700,A600", true, true, ""},  // only the 600 links above A600 count
      {"A0,B5->C5,A3", true, false, ""},
      {"A1200->A0", false, true, "A0"},  // nothing fires: one pass
      {"A3->A2,A1200", false, false, "A2"},
      {"A1->A0,B5", false, false, "A0"},
      {"B7->C7", true, true, ""},
      {"B7->C8,C7", false, true, "C8"},
  };
  for (const Case& c : cases) {
    const kovetkezmeny k = kovetkezik(f, c.goal);
    ASSERT_TRUE(k.meghatarozott) << c.goal;
    EXPECT_EQ(k.teljesul, c.holds) << c.goal;
    EXPECT_EQ(k.csonkitva, !c.shown) << c.goal;
    // Against the brute-force closure, over the goal's own columns.
    EXPECT_EQ(nyers_lezarasban(deps, halmazza(k.cel.bal), halmazza(k.cel.jobb)), c.holds)
        << c.goal;
    if (c.holds) {
      EXPECT_TRUE(k.hianyzo.empty()) << c.goal;
    } else {
      ASSERT_FALSE(k.hianyzo.empty()) << c.goal;
      EXPECT_EQ(cel_oszlop_neve(f, k, k.hianyzo[0]), c.missing) << c.goal;
    }
    if (c.shown) {
      check_answer(f, c.goal, k);
    } else {
      EXPECT_TRUE(k.kezdo.empty() && k.lepesek.empty() && k.ellenpelda.empty()) << c.goal;
    }
  }
}

// A goal over the exercise's names, now and then a new one (not tested).
std::string random_goal(std::mt19937& rng, const feladat& f) {
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  auto name = [&] {
    return f.oszlopok.empty() || pick(10) == 0 ? std::string("N")
                                               : f.oszlopok[pick(f.oszlopok.size())];
  };
  std::string goal;
  for (std::size_t i = 0, n = 1 + pick(2); i < n; ++i) goal += (i ? "," : "") + name();
  goal += pick(2) ? "->>" : "->";
  for (std::size_t i = 0, n = pick(4); i < n; ++i) goal += (i ? "," : "") + name();
  return goal;
}

TEST(Implies, RandomGoalsAgreeWithTheDefinition) {
  std::mt19937 rng(15);
  int held = 0, failed = 0;
  for (int round = 0; round < 3000; ++round) {
    const feladat f = feladat_szovegbol(veletlen_bemenet(rng, 60));
    const std::string goal = random_goal(rng, f);
    const kovetkezmeny k = kovetkezik(f, goal, kKorlatlan);
    const bool uj = std::count(k.ismeretlen.begin(), k.ismeretlen.end(), "N") > 0;  // a new name
    ASSERT_EQ(tesztelve(k), !uj && !k.cel.jobb.empty()) << goal;
    if (!tesztelve(k)) continue;
    check_answer(f, goal, k);
    (k.teljesul ? held : failed) += 1;
    if (HasFailure()) break;
  }
  EXPECT_GT(held, 300);
  EXPECT_GT(failed, 300);
}

}  // namespace
}  // namespace lossless
