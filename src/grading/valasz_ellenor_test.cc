// Tests of the answer checker: the typical student errors, each with the
// sentence that teaches it; the limits, past which an answer is never
// wrong; and the expected answers that --reveal adds.
#include "valasz_ellenor.h"

#include <gtest/gtest.h>

#include <algorithm>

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
// A,B,C and A,D under A ->> B: sub-schema 1 is BCNF but not 4NF.
const char kSplit[] = "A,B,C\nA,D\n\nA->>B\n";
// F -> E, D; A -> C, E; C ->> F imply A -> D, but by the functional lines
// alone A -> E is partial on the key {D, A} of sub-schema 2: 1NF.
const char kLifted[] = "F,C\nD,E,A\n\nF->E,D\nA->C,E\nC->>F\n";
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
      {"a redundant dependency, named with only the ones its derivation uses",
       "Y,V,W,X,Z\n\nY->V\nY->Z\nV->W\nV->X\n", "cover: Y->V; Y->Z; V->W; V->X; Y->X",
       "wrong", "Y -> X is redundant: it follows from Y -> V; V -> X."},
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
      {"a 3NF decomposition where a name is only in dependencies", "A,B\n\nA->B,X\n",
       "3NF: A,B", "correct", "Right."},
      {"a 3NF decomposition that loses what holds in R, a name only in dependencies",
       "A,B,C\n\nA->B,X\nB->C\n", "3NF: A,B; A,C", "wrong",
       "This decomposition loses B -> C: a 3NF decomposition must preserve the "
       "dependencies."},
      {"a decomposition that drops an attribute", kChain, "3NF: A,B; B,C", "wrong",
       "D is in no part: a decomposition keeps every attribute."},
      {"a chase step on rows that do not agree", kChain,
       "chase: C->D rows 1,2; B->C rows 1,2", "wrong",
       "Your step 2: rows 1 and 2 differ on B (a2 and b22)."},
      {"a chase step that changes nothing", kChain, "chase: C->D rows 1,2; C->D rows 1,2",
       "wrong", "Your step 2 changes nothing: rows 1 and 2 already agree on {D}."},
      {"no step where the chase needs one", kChain, "chase: none", "wrong",
       "The chase is not over: C -> D still applies to rows 1 and 2."},
      {"no step where none is needed", "A,B\nB\n\nA->B\n", "chase: none", "correct",
       "Right: the chase needs no step here."},
      {"a chase step by a dependency of no line", kChain, "chase: A->D rows 1,2", "wrong",
       "Your step 1: A->D is not in the input."},
      {"the verdict turned round", kLossy, "lossless: yes", "wrong",
       "This decomposition is not lossless: the chase ends with no row of only \"a\" "
       "symbols."},
      {"a closure not closed", kChain, "closure A: A,B", "wrong",
       "Your set is not closed yet: B -> C still applies to it."},
      {"a closure with too much", kChain, "closure B: A,B,C,D", "wrong",
       "A is not in the closure: no dependency brings it in from {B}."},
      {"a multivalued violation of 4NF", kSplit, "schema 1 violation: A->>B", "correct",
       "Right."},
      {"4NF as a form", kSplit, "schema 2 form: 4NF", "correct", "Right."},
      {"4NF where no multivalued dependency is", kChain, "schema 2 form: 4NF", "correct",
       "Right: with no multivalued dependency, 4NF and BCNF coincide."},
      {"4NF where a multivalued dependency breaks it", kSplit, "schema 1 form: 4NF",
       "wrong", "Not in 4NF: in sub-schema 1, A ->> B holds and {A} is not a superkey there."},
      {"a violation of a sub-schema in 4NF", kSplit, "schema 2 violation: A->>D", "wrong",
       "Sub-schema 2 is in 4NF: no dependency breaks a form there."},
      {"a multivalued violation that does not hold", kSplit, "schema 1 violation: B->>C",
       "wrong",
       "B ->> C does not hold in sub-schema 1: the chase of two rows that agree on {B} "
       "brings in no row that takes {C} from the first and the rest from the second."},
      {"a multivalued violation trivial in the sub-schema", kSplit,
       "schema 1 violation: A->>B,C", "wrong",
       "A ->> B, C is trivial in sub-schema 1: it holds in every relation there and breaks "
       "no form."},
      {"a multivalued violation by a superkey", "A,B,C,D\n\nB,C->A,D\nA->>B\n",
       "schema 1 violation: B,C->>A", "wrong",
       "B, C ->> A does not break 4NF in sub-schema 1: {B, C} is a superkey there."},
      {"a functional violation below BCNF the multivalued lines do not lift", kLifted,
       "schema 2 form: 1NF", "correct", "Right."},
      {"a multivalued answer where a functional form is broken", kLifted,
       "schema 2 violation: A->>E", "wrong",
       "A->>E is multivalued: sub-schema 2 breaks 2NF already, a form about functional "
       "dependencies."},
      {"an unknown name", kChain, "keys: Q", "unreadable",
       "\"Q\" is not a name of the input."},
      {"an unknown name in an implication", kChain, "implies A->d: no", "unreadable",
       "\"d\" is not a name of the input."},
      {"an unknown left side in an implication", kChain, "implies Q->A: yes", "unreadable",
       "\"Q\" is not a name of the input."},
      {"names run together in an implication, read as they split", kChain,
       "implies CA->>BD: yes", "correct", "Read \"CA\" as {A, C}. Read \"BD\" as {B, D}. Right."},
      {"names run together that split no way", kChain, "implies CQ->>BD: yes", "unreadable",
       "\"CQ\" is not a name of the input."},
      {"an implication with braces", kChain, "implies {A}->(B, D): yes", "correct",
       "Right."},
      {"an implication with an empty left side", "A,B\n\nA\n", "implies ->A: yes",
       "correct", "Right."},
      {"a multivalued implication with an empty left side", "A,B,C\n\nA\n",
       "implies {}->>A: yes", "correct", "Right."},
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

// The notation students write, from textbooks and exam keys: each read as
// meant (the feedback says how when it is not the plain form) or refused with
// the form expected.
// The feedback writes a student's own sets and dependencies in the order
// they wrote them, any other set in column order (here A, C, E, G).
TEST(AnswerChecker, FeedbackKeepsTheStudentsOrder) {
  const char input[] = "A,C\nE,G\n\nA,C,E->G\n";
  const std::vector<biralat> b =
      judge(input, "cover: E,C,A->G; E,C->A\nkeys: G,A\nkeys: A,G\n", true);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_NE(feedback(b[0]).find("E, C -> A does not follow"), std::string::npos) << feedback(b[0]);
  EXPECT_NE(feedback(b[1]).find("{G, A}"), std::string::npos) << feedback(b[1]);
  EXPECT_NE(feedback(b[2]).find("{A, G}"), std::string::npos) << feedback(b[2]);
  // The expected keys are the engine's, in column order.
  EXPECT_NE(mondat_szoveg(b[1].elvart, kAngol).find("{A, C, E}"), std::string::npos)
      << mondat_szoveg(b[1].elvart, kAngol);
}

TEST(AnswerChecker, StudentsNotation) {
  // Names that split two ways, and a name that is itself a run of others.
  const char kTwoWays[] = "A,AB,BC,C\n\nA->C\n";
  const struct {
    const char* input;
    const char* line;
    const char* result;
    const char* sentence;
  } cases[] = {
      {kChain, "3NF: {A,B}, {B,C}, {C,D}", "correct",
       "Read as 3 sets, one in each pair of braces. Right."},
      {kChain, "basis A: {B}, {C}, {D}", "correct",
       "Read as 3 sets, one in each pair of braces. Right."},
      {kChain, "keys: {A,B}, {B,C}", "wrong",
       "Read as 2 sets, one in each pair of braces. {A, B} is a superkey but not a key: {A} "
       "alone determines every attribute."},
      {kChain, "cover: A\xE2\x86\x92" "B; B\xE2\x86\x92" "C; C\xE2\x86\x92" "D", "correct",
       "Right: minimal, and equivalent to the dependencies."},
      {kChain, "implies A\xE2\x86\xA0" "D: yes", "correct", "Right."},
      {kChain, "closure A: ABCD", "correct", "Read \"ABCD\" as {A, B, C, D}. Right."},
      {kChain, "superkey AB: yes", "correct",
       "Read \"AB\" as {A, B}. Right: {A, B}+ holds every attribute."},
      {kChain, "4NF: AB; BC; CD", "correct",
       "Read \"AB\" as {A, B}. Read \"BC\" as {B, C}. Read \"CD\" as {C, D}. Right."},
      {kChain, "lossless: Yes!", "correct", "Right: the chase reaches a row of only \"a\" symbols."},
      {kChain, "preserves: IGEN", "correct",
       "Right: the test of each dependency against the sub-schemas agrees."},
      {kChain, "Veszteségmentes: Igen.", "correct",
       "Right: the chase reaches a row of only \"a\" symbols."},
      {kChain, "closure D: \xC3\x98", "wrong", "A closure always holds the set itself: {D}."},
      {kChain, "schema 2 violation: \xE2\x88\x85", "correct", "Right."},
      {kChain, "R1 form: 2NF", "correct", "Right."},
      {kChain, "S2 in BCNF: igen", "correct", "Right: its form is BCNF."},
      {kChain, "séma 1 3NF-ben: nem", "correct", "Right: its form is 2NF."},
      {kChain, "normálforma: 2NF.", "correct", "Right."},
      {kChain, "in 4NF: no", "correct", "Right: its form is 2NF."},
      {kChain, "schema 1 in 3NF: maybe", "unreadable", "\"maybe\" is neither yes nor no."},
      {kChain, "séma 2 szín: A", "unreadable",
       "Write the question as \"schema N keys\", \"schema N form\", \"schema N violation\", "
       "\"schema N dependencies\", \"schema N in 3NF\" or \"schema N violates BCNF\"."},
      {kChain, "superkeys: eight", "unreadable",
       "\"eight\" is not a number: write it in digits, as 12."},
      {kTwoWays, "closure ABC: A", "unreadable", "\"ABC\" is not a name of the input."},
      {kTwoWays, "closure AB: AB", "correct", "Right."},
      {kTwoWays, "closure A BC: A,C,BC", "correct", "Read \"A BC\" as {A, BC}. Right."},
  };
  for (const auto& c : cases) {
    const std::vector<biralat> b = judge(c.input, std::string(c.line) + "\n");
    ASSERT_EQ(b.size(), 1u) << c.line;
    EXPECT_EQ(minosites_szo(b[0].ertek), std::string(c.result)) << c.line;
    EXPECT_EQ(feedback(b[0]), c.sentence) << c.line;
  }
}

// Each new kind's typical wrong answer, with the sentence that teaches it.
TEST(AnswerChecker, TheNewKindsTypicalErrors) {
  const struct {
    const char* line;
    const char* sentence;
  } cases[] = {
      {"schema 1 violates BCNF: A->B",
       "A -> B does not break BCNF in sub-schema 1: {A} is a key there."},
      {"violates 3NF: A->C", "A -> C does not break 3NF in R: {A} is a key."},
      {"in 3NF: yes",
       "Not in 3NF: in R, B -> C holds, {B} is not a superkey and C is not prime."},
      {"schema 2 in 2NF: no",
       "Sub-schema 2 is in BCNF, so in 2NF as well: each form holds every one below it."},
      {"form: 3NF", "Not in 3NF: in R, B -> C holds, {B} is not a superkey and C is not prime."},
      {"superkey B: yes", "{B} is not a superkey: {B}+ = {B, C, D}; A is missing."},
      {"prime: A,B", "B is not prime: it is in none of the keys {A}."},
      {"superkeys: 1",
       "Count the sets of attributes that hold at least one of the keys {A}: each superset "
       "of a key is a superkey, and a set that holds two keys counts once."},
      {"equivalent: A->B; B->C", "Your dependencies do not imply C -> D: under them {C}+ = {C}."},
      {"equivalent: A->B; B->C; C->D; D->A",
       "D -> A does not follow from the input's dependencies: there {D}+ = {D}."},
      {"schema 1 dependencies: A->B",
       "Your dependencies do not imply B -> C, which holds in sub-schema 1: under them {B}+ "
       "= {B}."},
      {"basis B: {C,D}", "{C, D} is not a block: {B} ->> {C} holds for a part of it."},
      {"4NF: A,B,C; C,D", "Not in 4NF: in part 1, B -> C holds, {B} is not a superkey and C "
                          "is not prime."},
  };
  for (const auto& c : cases) {
    const std::vector<biralat> b = judge(kChain, std::string(c.line) + "\n");
    ASSERT_EQ(b.size(), 1u) << c.line;
    EXPECT_EQ(minosites_szo(b[0].ertek), std::string("wrong")) << c.line;
    EXPECT_EQ(feedback(b[0]), c.sentence) << c.line;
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

// The chase lines go on from one another; a result is judged where the
// whole chase of the file ends, wherever it stands.
TEST(AnswerChecker, TheChaseGoesOnAcrossLinesAndTheResultReadsItsEnd) {
  const std::vector<biralat> b = judge(kLossy,
                                       "result: none\n"
                                       "chase: C->D rows 2,3\n"
                                       "result: none\n"
                                       "chase: C->D rows 2,3\n");
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[0].ertek, minosites::helyes) << feedback(b[0]);
  EXPECT_EQ(b[1].ertek, minosites::helyes);
  EXPECT_EQ(b[2].ertek, minosites::helyes);
  EXPECT_EQ(feedback(b[3]),
            "Your step 1 changes nothing: rows 2 and 3 already agree on {D}.");
  // A chase stopped early (its one step breaks the rule), and a result row
  // of it that is not all "a".
  const std::vector<biralat> early =
      judge(kLossy, "chase: A->B rows 1,2\nresult: none\nresult: row 3\n");
  EXPECT_EQ(feedback(early[1]), "The chase is not over: C -> D still applies to rows 2 and 3.");
  EXPECT_EQ(feedback(early[2]), "Row 3 is not all \"a\": it holds b31 under A.");
  // The result before the chase that makes row 1 all "a".
  const std::vector<biralat> c = judge(kChain, "result: row 1\nchase: C->D rows 1,2\n");
  EXPECT_EQ(c[0].ertek, minosites::helyes) << feedback(c[0]);
  // Shuffling the lines changes no grade.
  const std::vector<std::string> lines = {"result: row 1", "keys: A", "chase: C->D rows 1,2",
                                          "schema 1 form: 2NF", "result: none"};
  std::vector<std::size_t> order = {0, 1, 2, 3, 4};
  std::vector<minosites> first;
  do {
    std::string text;
    for (std::size_t i : order) text += lines[i] + "\n";
    const std::vector<biralat> d = judge(kChain, text);
    std::vector<minosites> by_line(lines.size());
    for (std::size_t i = 0; i < order.size(); ++i) by_line[order[i]] = d[i].ertek;
    if (first.empty()) first = by_line;
    EXPECT_EQ(by_line, first) << text;
  } while (std::next_permutation(order.begin(), order.end()));
}

// With no chase line, a result asks where the exercise's own chase ends:
// any row all "a" at its end, none exactly when the decomposition is lossy.
TEST(AnswerChecker, AResultWithNoChaseReadsTheExercisesChase) {
  struct Case {
    const char* input;
    const char* answer;
    minosites result;
  } const cases[] = {
      {kChain, "result: row 1", minosites::helyes},
      {kChain, "result: row 2", minosites::hibas},
      {kChain, "result: row 3", minosites::hibas},
      {kChain, "result: none", minosites::hibas},
      {kLossy, "result: none", minosites::helyes},
      {kLossy, "result: row 1", minosites::hibas},
      // Both rows end all "a": either is right.
      {"A,B\nA,C\n\nA->B\nA->C\n", "result: row 1", minosites::helyes},
      {"A,B\nA,C\n\nA->B\nA->C\n", "result: row 2", minosites::helyes},
      {"A,B\nA,C\n\nA->>B\n", "result: row 3", minosites::helyes},
  };
  for (const Case& c : cases) {
    const std::vector<biralat> b = judge(c.input, c.answer, true);
    EXPECT_EQ(b[0].ertek, c.result) << c.input << c.answer << ": " << feedback(b[0]);
  }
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

// The student's chase stops where the explainer's would: past its row
// limit the chase and every result after it are undetermined, never wrong.
// A multivalued chase to its fixed point ends with no step left.
TEST(AnswerChecker, TheStudentsChaseKeepsTheExplainersLimits) {
  const char star[] = "K,A\nK,B\nZ\n\nK->>A\nK->>B\n";
  beallitasok s;
  s.elso_pillantas = true;
  s.korlat = {4, 200'000};
  const std::vector<biralat> b = valaszok_biral(
      magyaraz(std::string(star), s),
      valaszok_olvas("chase: K->>A rows 1,2; K->>B rows 2,1\nresult: none\n"), false);
  EXPECT_EQ(b[0].ertek, minosites::nem_dontott) << feedback(b[0]);
  EXPECT_EQ(b[1].ertek, minosites::nem_dontott) << feedback(b[1]);
  // Rows 1 and 2 agree on K: the fixed point holds the eight rows that take
  // each of A, B and Z from one of them; row 3 (Z) agrees with none, and no
  // row is all "a".
  const std::vector<biralat> c = judge(
      star,
      "chase: K->>A rows 1,2; K->>A rows 2,1; K->>B rows 1,2; K->>B rows 2,1; K->>A rows "
      "1,6; K->>A rows 2,7\nresult: none\n");
  EXPECT_EQ(c[0].ertek, minosites::helyes) << feedback(c[0]);
  EXPECT_EQ(c[1].ertek, minosites::helyes) << feedback(c[1]);
  const std::vector<biralat> d = judge(star, "chase: K->>A rows 1,2\nresult: none\n");
  EXPECT_EQ(feedback(d[1]), "The chase is not over: K ->> A still applies to rows 2 and 1.");
}

// Each answer is judged on a budget of its own: thousands of right covers
// before them change no other answer's grade (they once used the budget up,
// and the keys after them became undetermined).
TEST(AnswerChecker, PaddingChangesNoOtherGrade) {
  const char input[] =
      "A0,A1,A2,A3\nA3,A4,A5,A6\nA6,A7,A8,A9\nA9,A10,A11,A0\n\nA9,A5->A1\nA9,A8->A1\n"
      "A3,A6->A7\nA5,A1->A4\nA3,A1->A4\nA5,A7->A1\nA9,A10->A9\nA7,A4->A10\nA2,A2->A11\n"
      "A9,A0->A8\nA9,A9->A1\nA11,A7->A9\nA0,A11->A3\nA8,A5->A4\nA1,A8->A5\nA5,A2->A1\n"
      "A7,A11->A0\nA5,A7->A4\nA3,A9->A7\nA3,A6->A7\nA11,A4->A5\nA0,A3->A1\nA10,A4->A0\n"
      "A2,A0->A5\nA7,A1->A2\nA1,A7->A5\nA3,A2->A4\nA3,A7->A11\nA8,A11->A9\nA3,A3->A4\n";
  const std::string asked = "keys: A0\nschema 1 keys: A0\n3NF: A0\nschema 2 form: BCNF\n";
  const std::vector<biralat> alone = judge(input, asked);
  const std::string cover =
      "cover: " + mondat_szoveg(judge(input, "cover: none\n", true)[0].elvart, kAngol) + "\n";
  std::string padded;
  for (int i = 0; i < 3000; ++i) padded += cover;
  for (const std::string& text : {padded + asked, asked + padded}) {
    const std::vector<biralat> b = judge(input, text);
    const std::size_t first = text.find("keys") == 0 ? 0 : 3000;  // the asked ones
    for (std::size_t i = 0; i < alone.size(); ++i)
      EXPECT_EQ(b[first + i].ertek, alone[i].ertek) << alone[i].kerdes_szoveg;
    EXPECT_EQ(b[first == 0 ? 4 : 0].ertek, minosites::helyes);
    EXPECT_EQ(b[first == 0 ? b.size() - 1 : 2999].ertek, minosites::helyes);
  }
  for (const biralat& e : alone) EXPECT_NE(e.ertek, minosites::nem_dontott) << feedback(e);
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
