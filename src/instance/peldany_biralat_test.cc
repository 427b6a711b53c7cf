/*
 * Feeds answers written as text through the judging of table and proof questions and compares the
 * rating and the first feedback sentence with what is expected. An exercise text is explained
 * first, a table is read and matched to its columns, and then both go to the judge together with
 * the answers. One test walks a fixed exercise through hand-written answers. The other draws small
 * random exercises and tables and takes the expected verdicts from the nyers_ functions, which
 * work on the bare rows.
 */
#include "peldany_biralat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "explain.h"
#include "nyers_ero.h"
#include "nyers_peldany.h"
#include "valasz_ellenor.h"

namespace lossless {
namespace {

const char kInput[] = "Course,Teacher,Book\nCourse,Room\n\nCourse->Room\nTeacher->Course\nCourse->>Teacher\n";
const char kTable[] = "Course,Teacher,Book,Room\nc1,t1,b1,r1\nc1,t1,b2,r1\nc1,t2,b1,r2\nc2,t3,b3,\n";

magyarazat first_look(const std::string& input) {
  beallitasok b;
  b.elso_pillantas = true;
  return magyaraz(input, b);
}

// The order of the two passes is fixed: valaszok_biral makes one verdict per answer, and
// peldany_biral then replaces some of them in the same list, matching by position. A null t stands
// for an exercise without a table.
std::vector<biralat> judge(const magyarazat& m, const peldany* t, const std::string& answers) {
  const std::vector<valasz> v = valaszok_olvas(answers);
  std::vector<biralat> l = valaszok_biral(m, v, true);
  peldany_biral(m, t, v, l, true, kAngol);
  return l;
}

// A verdict without feedback gives an empty string, so a case that expects a phrase fails its
// comparison instead of reading an element that is not there.
std::string first_sentence(const biralat& b) {
  return b.visszajelzes.empty() ? "" : mondat_szoveg(b.visszajelzes[0], kAngol);
}

TEST(InstanceQuestions, EachKindRightWrongAndPartly) {
  const magyarazat m = first_look(kInput);
  peldany t = peldany_olvas(kTable, ',').tabla;
  // An empty message means that the columns were matched. This has to come before judge, which
  // expects the table's columns in the exercise's order.
  ASSERT_EQ(oszlopokhoz(t, m.oszlopok, kAngol), "");
  const struct {
    const char* answer;
    minosites rating;
    const char* says;
  } cases[] = {
      {"satisfies Course->Room: no", minosites::helyes, "Right: the rows on lines 2 and 4 break it."},
      {"satisfies Teacher->Course: no", minosites::hibas, "Look again: no two rows of the table break it."},
      {"teljesül Course->Room: igen", minosites::hibas, "Compare the rows on lines 2 and 4."},
      {"satisfies Course->>Teacher: no", minosites::helyes, "Right: the rows on lines 2 and 4 break it."},
      {"satisfies Course->Q: no", minosites::olvashatatlan, "\"Q\" is not a column of the input"},
      {"instance keys: Teacher, Book; Book, Room", minosites::helyes, "Right: these are all the minimal keys"},
      {"instance keys: Book, Room", minosites::reszben, "These are minimal keys, but the table has 2."},
      {"instance keys: Book", minosites::hibas, "Two rows agree on {Book}"},
      {"instance keys: Teacher, Book, Room", minosites::hibas, "a part of it is enough"},
      {"holds: Teacher->Course,Room; Book->Course; Room->Course,Teacher", minosites::helyes, "Right: these are all"},
      {"holds:\n  Teacher->Course\n  Book->Course\n", minosites::reszben, "the table has 5 minimal dependencies"},
      {"holds: Course->Room", minosites::hibas, "Course -> Room does not hold: compare the rows on lines 2 and 4."},
      {"holds: Teacher,Book->Course", minosites::hibas, "is not minimal"},
      {"counterexample Room->Teacher:\n  c,t1,b,r\n  c,t2,b,r\n", minosites::helyes, "Right: the rows satisfy"},
      {"counterexample Room->Teacher: c,t1,b,r; c,t2,b,r", minosites::helyes, "Right: the rows satisfy"},
      {"counterexample Course->Teacher:\n\tc,t,b,r\n\tc,t2,b,r2\n", minosites::hibas,
       "The dependency on line 4 of the input, Course -> Room, does not hold in these rows: rows 1 and 2 break it."},
      {"counterexample Room->Teacher:\n  c,t1,b,r\n  d,t1,b,r\n", minosites::hibas, "line 5 of the input, Teacher -> Course,"},
      {"counterexample Room->Course:\n  c,t,b,r\n  c,t,b2,r\n", minosites::hibas, "so does the goal"},
      {"counterexample Room->Book:\n  c,t,b\n", minosites::olvashatatlan, "Row 1 has 3 values, but the input has 4 columns."},
      {"proof Teacher->Room:\n  1. Teacher->Course given\n  2. Course->Room adott\n  3. Teacher->Room tranzitivitás 1, 2\n",
       minosites::helyes, "Right: every step follows"},
      {"proof Teacher->Room:\n  1. Teacher->Course given\n\n  2. Teacher->Room transitivity 1\n", minosites::helyes,
       "Right: every step follows"},  // the blank line ends the block: one step, and it is not the goal
      {"proof Teacher->Room:\n  1. Teacher->Course given\n  2. Teacher->Room union 1, 1\n", minosites::hibas,
       "line 3: the rule of step 2 does not give that dependency from those premises"},
      {"proof Teacher->Room:\n  1. Teacher->Course given\n  two. Course->Room given\n", minosites::olvashatatlan,
       "line 3: a step starts with its number"},
  };
  // The rating must match exactly, while the phrase need only occur somewhere in the first
  // sentence. Some answers use Hungarian words such as "igen" or "adott", yet the feedback is
  // expected in English, the language passed by judge.
  for (const auto& c : cases) {
    const std::vector<biralat> l = judge(m, &t, c.answer);
    ASSERT_FALSE(l.empty()) << c.answer;
    // The proof with a blank line before step 2 is recognised by its text and gets its own checks;
    // the continue below skips the common ones.
    if (std::string(c.answer).find("\n\n  2.") != std::string::npos) {
      // The blank line ended the block: the second step stands on its own
      // line, indented, and is a line of its own that cannot be read.
      EXPECT_EQ(l[0].ertek, minosites::hibas) << c.answer;
      EXPECT_NE(first_sentence(l[0]).find("is not the goal"), std::string::npos) << first_sentence(l[0]);
      continue;
    }
    EXPECT_EQ(l[0].ertek, c.rating) << c.answer << "\n" << first_sentence(l[0]);
    EXPECT_NE(first_sentence(l[0]).find(c.says), std::string::npos) << c.answer << "\n" << first_sentence(l[0]);
  }
  // A table with two equal rows has no key, and "none" says so.
  peldany twice = peldany_olvas("Course,Teacher,Book,Room\nc,t,b,r\nc,t,b,r\n", ',').tabla;
  ASSERT_EQ(oszlopokhoz(twice, m.oszlopok, kAngol), "");
  // Both rows agree on every column, so Course cannot tell them apart, and neither could any
  // larger set.
  const std::vector<biralat> keys = judge(m, &twice, "instance keys: none\ninstance keys: Course\n");
  EXPECT_EQ(keys[0].ertek, minosites::helyes) << first_sentence(keys[0]);
  EXPECT_EQ(keys[1].ertek, minosites::hibas) << first_sentence(keys[1]);
  // The same answer is wrong for the first table, which has the keys {Teacher, Book} and {Book,
  // Room}.
  EXPECT_EQ(judge(m, &t, "instance keys: none")[0].ertek, minosites::hibas);
  // Without the table the questions on it are not determined; the others
  // need none.
  const std::vector<biralat> none = judge(m, nullptr, "satisfies Course->Room: no\nproof Teacher->Course:\n 1. Teacher->Course given\n");
  EXPECT_EQ(none[0].ertek, minosites::nem_dontott);
  EXPECT_EQ(none[1].ertek, minosites::helyes);
}

// Random tables and questions: "satisfies" as the oracle's pairs of rows
// say, and a counterexample of random rows right exactly when they satisfy
// every dependency and break the goal.
TEST(InstanceQuestions, SatisfiesAndCounterexamplesAsTheOracleJudges) {
  // The fixed seed repeats the same draws on each run, so a failing round can be met again.
  std::mt19937 g(2027);
  int right = 0, wrong = 0;
  for (int round = 0; round < 300; ++round) {
    // Gives 2 to 4 columns, named A to D below.
    const std::size_t n = 2 + g() % 3;
    std::vector<ff> deps = veletlen_ff(g, n, 1 + g() % 3);
    // An empty left side would be read as the empty name.
    deps.erase(std::remove_if(deps.begin(), deps.end(), [](const ff& d) { return d.bal.empty(); }), deps.end());
    // With three columns and one dependency the text becomes "A,B,C", a blank line and "A->B". The
    // blank line separates the columns from the dependencies.
    std::string input;
    for (std::size_t c = 0; c < n; ++c) input += (c ? "," : "") + std::string(1, static_cast<char>('A' + c));
    input += "\n\n";
    auto side = [&](const halmaz& h) {
      std::string s;
      for (std::uint32_t c : h) s += (s.empty() ? "" : ",") + std::string(1, static_cast<char>('A' + c));
      return s;
    };
    for (const ff& d : deps) input += side(d.bal) + "->" + side(d.jobb) + "\n";
    const magyarazat m = first_look(input);
    ASSERT_EQ(m.oszlopok.size(), n) << input;
    const std::vector<nyers_sor> rows = nyers_veletlen_tabla(g, n, 2 + g() % 4);
    // The drawn rows are written twice: in table under the header taken from the input's first
    // line, and in block, indented, as the body of the counterexample answer. Both questions are
    // thus judged on the same rows.
    std::string table = input.substr(0, input.find('\n')) + "\n", block;
    std::vector<std::vector<std::string>> text_rows;
    for (const nyers_sor& r : rows) {
      std::string line;
      for (std::size_t c = 0; c < n; ++c) line += (c ? "," : "") + std::to_string(r[c]);
      table += line + "\n";
      block += "  " + line + "\n";
    }
    peldany t = peldany_olvas(table, ',').tabla;
    ASSERT_EQ(oszlopokhoz(t, m.oszlopok, kAngol), "");
    // The two columns may coincide. A goal such as A->A holds in any rows, so no counterexample to
    // it can be right.
    const halmaz x{static_cast<std::uint32_t>(g() % n)}, y{static_cast<std::uint32_t>(g() % n)};
    const std::string goal = side(x) + "->" + side(y);
    const bool holds = nyers_ff_teljesul(rows, x, y);
    const std::string answers = "satisfies " + goal + ": " + (g() % 2 ? "yes" : "no") + "\ncounterexample " + goal + ":\n" + block;
    const std::vector<biralat> l = judge(m, &t, answers);
    ASSERT_EQ(l.size(), 2u);
    // The answer is right when its yes or no agrees with the oracle: "no" is right when holds is
    // false. The search for ": yes" can match only the first answer, since the block holds numbers
    // and commas.
    EXPECT_EQ(l[0].ertek == minosites::helyes, (answers.find(": yes") != std::string::npos) == holds) << answers;
    // Starts as true, so when every dependency was erased above, any rows satisfy the input and
    // breaking the goal is enough.
    bool satisfies_all = true;
    for (const ff& d : deps) satisfies_all = satisfies_all && nyers_ff_teljesul(rows, d.bal, d.jobb);
    const bool counterexample = satisfies_all && !holds;
    EXPECT_EQ(l[1].ertek == minosites::helyes, counterexample) << input << answers << first_sentence(l[1]);
    (counterexample ? right : wrong)++;
  }
  // Both outcomes must come up more than 20 times in the 300 rounds; otherwise the comparison
  // could pass while hardly testing one of them.
  EXPECT_GT(right, 20);
  EXPECT_GT(wrong, 20);
}

}  // namespace
}  // namespace lossless
