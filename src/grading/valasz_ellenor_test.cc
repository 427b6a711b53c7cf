// Tests of the answer checker: the typical student errors, each with the
// sentence that teaches it; the limits, past which an answer is never
// wrong; and the expected answers that --reveal adds.
#include "valasz_ellenor.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "explain_output.h"
#include "tankonyvi.h"

namespace lossless {
namespace {

std::vector<biralat> judge(const std::string& input, const std::string& answers,
                           bool reveal = false) {
  beallitasok b;
  b.elso_pillantas = true;
  const magyarazat m = magyaraz(input, b);
  return valaszok_biral(m, valaszok_olvas(answers), reveal);
}

std::string feedback(const biralat& e, nyelv ny = kAngol) {
  std::string s;
  for (const mondat& m : e.visszajelzes)
    s += (s.empty() ? "" : " ") + mondat_szoveg(m, ny);
  return s;
}

// R(A,B,C,D) as A,B,C and C,D under A -> B, B -> C, C -> D: lossless, every
// dependency preserved, the one key {A}; sub-schema 1 is in 2NF (B -> C is
// transitive) and sub-schema 2 in BCNF.
const char kChain[] = "A,B,C\nC,D\n\nA->B\nB->C\nC->D\n";
// R(A,B,C) as A,B and B,C under A,B -> C and C -> B: the keys {A,B} and
// {A,C}; any BCNF decomposition loses A,B -> C.
const char kLosing[] = "A,B,C\n\nA,B->C\nC->B\n";
// R(S,C,T,G) with S,C -> G and C -> T: the key {S,C}; C -> T is partial.
const char kPartial[] = "S,C,T,G\n\nS,C->G\nC->T\n";
// Lossy: A,B and C,D share nothing.
const char kLossy[] = "A,B\nC,D\nB,C\n\nA->B\nC->D\n";

TEST(AnswerChecker, TypicalErrorsAndTheirSentences) {
  struct Case {
    const char* what;
    const char* input;
    const char* answer;
    const char* result;
    const char* sentence;  // the feedback, in full
  };
  const Case cases[] = {
      {"a missing key", kLosing, "keys: A,B", "partly",
       "Each set you gave is a key, but you found 1 of the 2."},
      {"a superkey that is not minimal", kChain, "keys: A,B", "wrong",
       "{A, B} is a superkey but not a key: {A} alone determines every attribute."},
      {"a set that determines too little", kChain, "keys: B", "wrong",
       "{B} is not a key: {B}+ = {B, C, D}; A is missing."},
      {"a redundant dependency", kChain, "cover: A->B; B->C; C->D; A->C", "wrong",
       "A -> C is redundant: it follows from A -> B; B -> C."},
      {"an extraneous attribute", "A,B,C\n\nA->B\nA,B->C\n", "cover: A->B; A,B->C",
       "wrong", "B is extraneous in A, B -> C: A -> C already follows."},
      {"a cover that is not equivalent", kChain, "cover: A->B; C->D", "wrong",
       "Your cover does not imply B -> C: it is not equivalent to the dependencies."},
      {"a cover with a dependency too many", kChain, "cover: A->B; B->C; C->D; D->A",
       "wrong",
       "D -> A does not follow from the dependencies: the cover is not equivalent to "
       "them."},
      {"a form that ignores a partial dependency", kPartial, "schema 1 form: 3NF",
       "wrong",
       "Not in 3NF: in sub-schema 1, C -> T holds, {C} is part of a key and T is not "
       "prime."},
      {"a form that ignores a transitive dependency", kChain, "schema 1 form: BCNF",
       "wrong",
       "Not in BCNF: in sub-schema 1, B -> C holds, {B} is not a superkey and C is not "
       "prime."},
      {"a violation that holds trivially", kChain, "schema 1 violation: B,C->C", "wrong",
       "B, C -> C is trivial: it holds everywhere and breaks no form."},
      {"a violation by a key", kChain, "schema 1 violation: A->C", "wrong",
       "A -> C does not break 3NF in sub-schema 1: {A} is a key there."},
      {"a violation that does not hold", kChain, "schema 1 violation: C->B", "wrong",
       "C -> B does not hold in sub-schema 1: {C}+ lacks B."},
      {"a lossy decomposition", kChain, "BCNF: A,B; C,D", "wrong",
       "This decomposition is not lossless: the chase ends with no row of only \"a\" "
       "symbols."},
      {"a decomposition that loses a dependency", kLosing, "3NF: A,C; B,C", "wrong",
       "This decomposition loses A, B -> C: a 3NF decomposition must preserve the "
       "dependencies."},
      {"a decomposition that drops an attribute", kChain, "3NF: A,B; B,C", "wrong",
       "D is in no part: a decomposition keeps every attribute."},
      {"a chase step on rows that do not agree", kChain,
       "chase: C->D rows 1,2; B->C rows 1,2", "wrong",
       "Your step 2: rows 1 and 2 differ on B (a2 and b22)."},
      {"a chase step that changes nothing", kChain, "chase: C->D rows 1,2; C->D rows 1,2",
       "wrong", "Your step 2 changes nothing: rows 1 and 2 already agree on {D}."},
      {"a chase step by a dependency of no line", kChain, "chase: A->D rows 1,2", "wrong",
       "Your step 1: A->D is not in the input."},
      {"a chase stopped early", kLossy, "result: none", "wrong",
       "The chase is not over: C -> D still applies to rows 2 and 3."},
      {"a result row that is not all a", kLossy, "result: row 3", "wrong",
       "Row 3 is not all \"a\": it holds b31 under A."},
      {"the verdict turned round", kLossy, "lossless: yes", "wrong",
       "This decomposition is not lossless: the chase ends with no row of only \"a\" "
       "symbols."},
      {"a closure not closed", kChain, "closure A: A,B", "wrong",
       "Your set is not closed yet: B -> C still applies to it."},
      {"a closure with too much", kChain, "closure B: A,B,C,D", "wrong",
       "A is not in the closure: no dependency brings it in from {B}."},
      {"an unknown name", kChain, "keys: Q", "unreadable",
       "\"Q\" is not a name of the input."},
      {"a sub-schema that is not there", kChain, "schema 3 form: 3NF", "unreadable",
       "There is no sub-schema 3: the input has 2."},
  };
  for (const Case& c : cases) {
    const std::vector<biralat> b = judge(c.input, c.answer);
    ASSERT_EQ(b.size(), 1u) << c.what;
    EXPECT_STREQ(minosites_szo(b[0].ertek), c.result) << c.what;
    EXPECT_EQ(feedback(b[0]), c.sentence) << c.what;
    EXPECT_FALSE(b[0].van_elvart) << c.what;
  }
}

TEST(AnswerChecker, RightAnswersOfEveryKind) {
  const std::vector<biralat> b = judge(kChain,
                                       "lossless: yes\n"
                                       "preserves: yes\n"
                                       "closure B: D, C, B\n"
                                       "keys: A\n"
                                       "cover: C->D; B->C; A->B\n"
                                       "implies A->D: yes\n"
                                       "implies D->A: no\n"
                                       "schema 1 keys: A\n"
                                       "schema 1 form: 2NF\n"
                                       "schema 1 violation: B->C\n"
                                       "schema 2 form: BCNF\n"
                                       "schema 2 violation: none\n"
                                       "3NF: A,B; B,C; C,D\n"
                                       "BCNF: A,B; B,C; C,D\n"
                                       "chase: C->D rows 1,2\n"
                                       "result: row 1\n");
  ASSERT_EQ(b.size(), 16u);
  for (const biralat& e : b)
    EXPECT_EQ(e.ertek, minosites::helyes) << e.sor << ": " << feedback(e);
  EXPECT_EQ(helyes_db(b), 16u);
}

TEST(AnswerChecker, TheChaseGoesOnAcrossLinesAndTheResultReadsItsEnd) {
  const std::vector<biralat> b = judge(kLossy,
                                       "result: none\n"
                                       "chase: C->D rows 2,3\n"
                                       "result: none\n"
                                       "chase: C->D rows 2,3\n");
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[0].ertek, minosites::hibas);
  EXPECT_EQ(b[1].ertek, minosites::helyes);
  EXPECT_EQ(b[2].ertek, minosites::helyes);
  EXPECT_EQ(feedback(b[3]),
            "Your step 1 changes nothing: rows 2 and 3 already agree on {D}.");
}

TEST(AnswerChecker, MultivaluedStepsAddTheirRowNumberedNext) {
  const char input[] = "A,B\nA,C\n\nA->>B\n";
  const std::vector<biralat> b = judge(input,
                                       "chase: A->>B rows 1,2\n"
                                       "result: row 3\n"
                                       "chase: A->>B rows 1,2\n",
                                       true);
  EXPECT_EQ(b[0].ertek, minosites::helyes) << feedback(b[0]);
  EXPECT_EQ(b[1].ertek, minosites::helyes) << feedback(b[1]);
  EXPECT_EQ(feedback(b[2]),
            "Your step 1 changes nothing: the row it would add is already row 3.");
  EXPECT_EQ(mondat_szoveg(b[2].elvart, kAngol),
            "A ->> B rows 1,2");  // the chase revealed
}

// The tableau the page draws for a chase built by clicks: the steps that
// follow the rule taken, the first that breaks it and those after it not.
TEST(AnswerChecker, TheStudentsTableauGoesAsFarAsTheRuleAllows) {
  beallitasok s;
  s.elso_pillantas = true;
  const magyarazat chain = magyaraz(kChain, s);
  const suru_tabla kezdo = kezdo_suru_tabla(chain.reszsemak, chain.oszlopok.size());
  suru_tabla t;
  ASSERT_TRUE(tanulo_tablaja(chain, valaszok_olvas("chase: C->D rows 1,2; B->C rows 1,2")[0], t));
  ASSERT_EQ(t.size(), 2u);
  EXPECT_TRUE(csupa_a(t[0], 4));  // C->D took row 2's a4 into row 1
  EXPECT_EQ(t[1], kezdo[1]);      // B->C on rows that differ on B: not taken
  ASSERT_TRUE(tanulo_tablaja(chain, valaszok_olvas("chase: B->A rows 1,2")[0], t));  // not in the input
  EXPECT_EQ(t, kezdo);  // nothing taken
  EXPECT_FALSE(tanulo_tablaja(chain, valaszok_olvas("chase: Q->A rows 1,2")[0], t));  // no such name
  const magyarazat mvd = magyaraz(std::string("A,B\nA,C\n\nA->>B\n"), s);
  ASSERT_TRUE(tanulo_tablaja(mvd, valaszok_olvas("chase: A->>B rows 1,2")[0], t));
  ASSERT_EQ(t.size(), 3u);
  EXPECT_TRUE(csupa_a(t[2], 3));  // the added row, numbered next
}

TEST(AnswerChecker, RevealGivesTheExpectedAnswerOfEachWrongOne) {
  const std::vector<biralat> b = judge(kChain,
                                       "keys: B\n"
                                       "closure A: A\n"
                                       "schema 1 form: 3NF\n"
                                       "schema 1 violation: none\n"
                                       "lossless: no\n"
                                       "result: none\n"
                                       "cover: A->B\n"
                                       "3NF: A,B,C; C,D\n"
                                       "keys: A\n",
                                       true);
  const char* expected[] = {"{A}",
                            "{A, B, C, D}",
                            "2NF",
                            "B -> C",
                            "yes",
                            "row 1",
                            "A -> B; B -> C; C -> D",
                            "{A, B}; {B, C}; {C, D}"};
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_TRUE(b[i].van_elvart) << i;
    EXPECT_EQ(mondat_szoveg(b[i].elvart, kAngol), expected[i]) << i;
  }
  EXPECT_EQ(mondat_szoveg(b[4].elvart, kMagyar), "igen");
  EXPECT_FALSE(b[8].van_elvart);  // correct: nothing to reveal
}

TEST(AnswerChecker, BeyondTheLimitsAnAnswerIsUndeterminedNeverWrong) {
  // Eleven pairs Ai <-> Bi: 2^11 keys, more than the key search lists.
  std::string input, deps;
  for (int i = 0; i < 11; ++i) {
    const std::string a = "A" + std::to_string(i), b = "B" + std::to_string(i);
    input += (i ? "," : "") + a + "," + b;
    deps += a + "->" + b + "\n" + b + "->" + a + "\n";
  }
  const std::vector<biralat> k =
      judge(input + "\n\n" + deps, "keys: A0\nschema 1 form: BCNF\n");
  EXPECT_EQ(k[0].ertek, minosites::nem_dontott) << feedback(k[0]);
  EXPECT_EQ(k[1].ertek, minosites::nem_dontott) << feedback(k[1]);
  // 150 sub-schemas: the tableau is not shown, nor the chase checked.
  std::string wide;
  for (int i = 0; i < 150; ++i) wide += "K,V" + std::to_string(100 + i) + "\n";
  const std::vector<biralat> c = judge(
      wide + "\nK->V100\n", "chase: K->V100 rows 1,2\nresult: none\nlossless: no\n");
  EXPECT_EQ(c[0].ertek, minosites::nem_dontott);
  EXPECT_EQ(c[1].ertek, minosites::nem_dontott);
  EXPECT_EQ(c[2].ertek, minosites::helyes);
}

TEST(AnswerChecker, ChaseSymbolsAreTheExplainersOwn) {
  // Ten columns: the explainer's text writes b symbols with a dot, and the
  // feedback writes the same symbols of the same columns.
  const char input[] = "A1,A2,A3,A4,A5,A6,A7,A8,A9,A10\nA10,A2\n\nA2->A1\nA1->A3\n";
  const std::vector<biralat> b = judge(input, "chase: A1->A3 rows 1,2\n");
  EXPECT_EQ(feedback(b[0]), "Your step 1: rows 1 and 2 differ on A1 (a1 and b2.1).");
  std::ostringstream text;
  szoveg_forma(magyaraz(input), text);
  EXPECT_NE(text.str().find(" b2.1 "), std::string::npos) << text.str();
}

TEST(AnswerChecker, HungarianFeedback) {
  const std::vector<biralat> b = judge(kChain, "chase: C->D rows 1,2; B->C rows 1,2\n");
  EXPECT_EQ(feedback(b[0], kMagyar),
            "A 2. lépésed: az 1. és a 2. sor eltér a B oszlopban (a2 és b22).");
}

}  // namespace
}  // namespace lossless
