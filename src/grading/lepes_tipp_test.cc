// Tests of the chase's hint: each step it offers is one the answer checker
// accepts, and following the hints from the initial tableau ends where the
// explainer's chase decides: at a row all "a" exactly when lossless.
#include "lepes_tipp.h"

#include <gtest/gtest.h>

#include <string>

#include "explain.h"
#include "tankonyvi.h"
#include "valasz_ellenor.h"

namespace lossless {
namespace {

// The hint as an answer's "chase:" step: A,B->C rows 1,2.
std::string lepes_szoveg(const feladat& f, const tipp& h) {  // step text
  std::string s;
  for (const oszlop_vektor* oldal : {&h.fugg->bal, &h.fugg->jobb}) {  // side
    if (oldal == &h.fugg->jobb) s += h.fugg->tobberteku ? "->>" : "->";
    for (std::size_t i = 0; i < oldal->size(); ++i) s += (i ? "," : "") + f.oszlopok[(*oldal)[i]];
  }
  return s + " rows " + std::to_string(h.r) + "," + std::to_string(h.s);
}

TEST(ChaseHint, FollowingTheHintsEndsAtTheVerdict) {
  const struct {
    const char* input;
    bool lossless;
  } cases[] = {
      {"A,B,C\nC,D\n\nA->B\nB->C\nC->D\n", true},
      {"A,B\nB,C\n\nA->B\n", false},               // the common B determines neither side
      {"A,D\nA,B\nB,E\nC,D,E\nA,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A\n", true},
      {"A,B\nA,C\n\nA->>B\n", true},               // a row added
      {"Course,Teacher\nTeacher,Book\n\nCourse->>Teacher\n", false},
      {"A,B\nB,C\nC,D\n\nB->>A\nC->D\nD->B\n", true},
      {"A,B\nA,C\n\n->B\nA->>A\n", false},         // an empty left side and a trivial one: no step
  };
  beallitasok b;
  b.elso_pillantas = true;
  for (const auto& c : cases) {
    const magyarazat m = magyaraz(std::string(c.input), b);
    std::string steps;
    suru_tabla t = kezdo_suru_tabla(m.reszsemak, m.oszlopok.size());
    tipp h;
    for (int n = 0; csupa_a_sor(m, t) == 0 && tipp_keres(m, t, h); ++n) {
      ASSERT_LT(n, 50) << c.input;
      steps += (steps.empty() ? "chase: " : "; ") + lepes_szoveg(m, h);
      const std::vector<biralat> judged = valaszok_biral(m, valaszok_olvas(steps), false);
      ASSERT_EQ(judged.size(), 1u);
      EXPECT_EQ(judged[0].ertek, minosites::helyes) << c.input << steps;
      suru_tabla next;
      ASSERT_TRUE(tanulo_tablaja(m, valaszok_olvas(steps)[0], next));
      ASSERT_NE(next, t) << c.input << steps;  // the hinted step changed the tableau
      t = next;
    }
    EXPECT_EQ(m.vesztesegmentes, c.lossless) << c.input;
    EXPECT_EQ(csupa_a_sor(m, t) != 0, c.lossless) << c.input << steps;
  }
}

}  // namespace
}  // namespace lossless
