// Tests of the answer reader: every question in both languages, the sets and
// dependencies as the input reads them, and the lines it cannot read.
#include "valasz_olvaso.h"

#include <gtest/gtest.h>

namespace lossless {
namespace {

using nevek = std::vector<std::string>;

// Each row is read as a whole answer text of its own, so it must give exactly one record of the
// expected kind. The rows vary language, letter case, accents ("Tablomodszer") and the ways to
// name a sub-schema ("schema 2", "R2", "S1"). The questions about a table of values, and the proof
// and counterexample blocks, are not in this table: the BlockAnswers test reads those.
TEST(AnswerReader, EveryQuestionInBothLanguages) {
  struct Case {
    const char* line;
    kerdes fajta;
  };
  const Case cases[] = {
      {"lossless: yes", kerdes::vesztesegmentes},
      {"Veszteségmentes: igen", kerdes::vesztesegmentes},
      {"preserves: no", kerdes::megorzes},
      {"függőségőrző: nem", kerdes::megorzes},
      {"closure A: A", kerdes::lezart},
      {"lezárt A: A", kerdes::lezart},
      {"keys: A", kerdes::kulcsok},
      {"kulcsok: A", kerdes::kulcsok},
      {"cover: A->B", kerdes::fedes},
      {"fedés: A->B", kerdes::fedes},
      {"implies A->B: yes", kerdes::kovetkezmeny},
      {"következik A->B: igen", kerdes::kovetkezmeny},
      {"schema 2 keys: A", kerdes::sema_kulcsok},
      {"részséma 2 kulcsok: A", kerdes::sema_kulcsok},
      {"schema 2 form: 3NF", kerdes::sema_forma},
      {"részséma 2 normálforma: 3nf", kerdes::sema_forma},
      {"schema 2 form: 4NF", kerdes::sema_forma},
      {"schema 2 violation: A->B", kerdes::sema_sertes},
      {"részséma 2 sértő: nincs", kerdes::sema_sertes},
      {"3NF: A,B", kerdes::harmadik},
      {"bcnf: A,B", kerdes::bcnf},
      {"chase: A->B rows 1,2", kerdes::kovetes},
      {"chase: A->B sorok 1, 2", kerdes::kovetes},
      {"tablómódszer: A->B sorok 1, 2", kerdes::kovetes},
      {"Tablomodszer: A->B rows 1,2", kerdes::kovetes},
      {"result: row 1", kerdes::eredmeny},
      {"eredmény: 1. sor", kerdes::eredmeny},
      {"eredmény: nincs", kerdes::eredmeny},
      {"form: 3NF", kerdes::forma},
      {"normálforma: 3NF", kerdes::forma},
      {"R form: 3NF", kerdes::forma},
      {"violation: A->B", kerdes::sertes},
      {"sértő: nincs", kerdes::sertes},
      {"in 3NF: yes", kerdes::legalabb},
      {"BCNF-ben: igen", kerdes::legalabb},
      {"schema 2 in BCNF: no", kerdes::legalabb},
      {"R2 in BCNF: no", kerdes::legalabb},
      {"séma 2 3NF-ben: nem", kerdes::legalabb},
      {"violates BCNF: A->B", kerdes::megsert},
      {"S1 sérti 3NF: A->B", kerdes::megsert},
      {"superkey A,B: yes", kerdes::szuperkulcs},
      {"szuperkulcs A,B: igen", kerdes::szuperkulcs},
      {"prime: A", kerdes::elsodleges},
      {"prime attributes: A", kerdes::elsodleges},
      {"elsődleges attribútumok: A", kerdes::elsodleges},
      {"kulcsattribútum: A", kerdes::elsodleges},
      {"superkeys: 4", kerdes::szuperkulcsok},
      {"szuperkulcsok száma: 4", kerdes::szuperkulcsok},
      {"4NF: A,B; B,C", kerdes::negyedik},
      {"basis A: {B}; {C}", kerdes::bazis},
      {"függőségi bázis A: {B}; {C}", kerdes::bazis},
      {"dependency basis A: {B}", kerdes::bazis},
      {"equivalent: A->B", kerdes::ekvivalens},
      {"ekvivalens: A->B", kerdes::ekvivalens},
      {"schema 1 dependencies: A->B", kerdes::sema_fuggosegek},
      {"R1 vetület: A->B", kerdes::sema_fuggosegek},
      {"dependencies: none", kerdes::sema_fuggosegek},
  };
  for (const Case& c : cases) {
    const std::vector<valasz> v = valaszok_olvas(c.line);
    // The size is asserted before v[0] is touched, since indexing an empty vector is undefined. A
    // failed assertion leaves the whole test, so the rows after it go unchecked; the line in the
    // message tells which row stopped it.
    ASSERT_EQ(v.size(), 1u) << c.line;
    EXPECT_EQ(v[0].fajta, c.fajta) << c.line;
    EXPECT_FALSE(v[0].olvashatatlan) << c.line << ": " << v[0].hiba.minta.angol;
  }
}

// One text of ten lines, two of them skipped, gives eight records. The expectations index them in
// line order, so a line added in the middle shifts the indexes after it.
TEST(AnswerReader, SetsDependenciesAndStepsAsTheInputReadsThem) {
  const std::vector<valasz> v = valaszok_olvas(
      "# a comment\n"
      "\n"
      "  keys :  {A, B} ; (C) ;A b\n"
      "closure { A ,B }: A, B,\n"
      "cover: A, B -> C ; C->>D\n"
      "chase: A->B rows 1,2; C ->> D rows 3 , 1\r\n"
      "implies A->>B: yes\n"
      "result: row 4\n"
      "schema 3 violation: none\n"
      "keys: {}\n");
  ASSERT_EQ(v.size(), 8u);
  EXPECT_EQ(v[0].sor, 3);
  EXPECT_EQ(v[0].adott, "{A, B} ; (C) ;A b");
  // Names are cut at commas only, so "A b" stays one name with its inner space, while the spaces
  // around "{A, B}" and inside it go.
  EXPECT_EQ(v[0].halmazok, (std::vector<nevek>{{"A", "B"}, {"C"}, {"A b"}}));
  // A closure line fills two fields: `halmaz` takes the argument before the colon, `halmazok` the
  // answer after it as its one set. The comma at the end of "A, B," adds no empty name.
  EXPECT_EQ(v[1].halmaz, (nevek{"A", "B"}));
  EXPECT_EQ(v[1].halmazok, (std::vector<nevek>{{"A", "B"}}));
  ASSERT_EQ(v[2].fuggosegek.size(), 2u);
  EXPECT_EQ(v[2].fuggosegek[0].bal, (nevek{"A", "B"}));
  EXPECT_EQ(v[2].fuggosegek[0].jobb, (nevek{"C"}));
  EXPECT_TRUE(v[2].fuggosegek[1].tobberteku);
  EXPECT_EQ(v[2].fuggosegek[1].jobb, (nevek{"D"}));
  ASSERT_EQ(v[3].lepesek.size(), 2u);
  EXPECT_EQ(v[3].lepesek[1].fugg.bal, (nevek{"C"}));
  EXPECT_TRUE(v[3].lepesek[1].fugg.tobberteku);
  // The rows keep the order written, 3 then 1, rather than being sorted. This line ends in "\r\n",
  // so the last number must also be read without its carriage return.
  EXPECT_EQ(v[3].lepesek[1].r, 3);
  EXPECT_EQ(v[3].lepesek[1].s, 1);
  EXPECT_TRUE(v[4].kerdezett.tobberteku);
  EXPECT_TRUE(v[4].igen);
  EXPECT_EQ(v[5].eredmeny_sor, 4);
  EXPECT_TRUE(v[6].fuggosegek.empty());
  EXPECT_EQ(v[6].sema, 3);
  // "{}" is an answer of one set that is empty, which differs from a list of no sets. The outer
  // braces here build a vector with one empty element.
  EXPECT_EQ(v[7].halmazok, (std::vector<nevek>{{}}));
}

// A ";" at the end adds nothing, as a comma at the end of an input line adds
// no name; "none" is a list of no dependencies.
TEST(AnswerReader, ATrailingSemicolonAddsNothing) {
  // Only the empty piece after the last ";" is dropped. "A; B;" therefore gives two sets, while
  // "keys: ;" keeps the empty piece before its ";" and gives one empty set.
  const std::vector<valasz> v =
      valaszok_olvas("keys: A; B;\n3NF: A,B;\ncover: A->B;\ncover: none\nkeys: ;\n");
  ASSERT_EQ(v.size(), 5u);
  EXPECT_EQ(v[0].halmazok, (std::vector<nevek>{{"A"}, {"B"}}));
  EXPECT_EQ(v[1].halmazok, (std::vector<nevek>{{"A", "B"}}));
  EXPECT_EQ(v[2].fuggosegek.size(), 1u);
  EXPECT_FALSE(v[3].olvashatatlan);
  EXPECT_TRUE(v[3].fuggosegek.empty());
  EXPECT_EQ(v[4].halmazok, (std::vector<nevek>{{}}));
}

// A set written again adds nothing to a list of keys, so that a line of a
// million of them is held as one; past the most sets that are checked the
// answer is not read.
TEST(AnswerReader, RepeatedSetsAreHeldOnce) {
  std::string keys = "keys: ", parts = "3NF: ";
  // Even turns add an empty set and odd turns add A, so the line starts ";A;;A;" and holds 50,000
  // copies of each. Two sets must remain, the empty one first.
  for (int i = 0; i < 100000; ++i) keys += i % 2 ? "A;" : ";";
  for (int i = 0; i < 5000; ++i) parts += "A;";
  const std::vector<valasz> v = valaszok_olvas(keys + "\n" + parts + "\n");
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].halmazok, (std::vector<nevek>{{}, {"A"}}));
  // 5,000 copies of one set are refused here although the keys line above passes with far more, so
  // repeats in a decomposition count towards the limit instead of being merged first.
  EXPECT_TRUE(v[1].olvashatatlan);
  EXPECT_STREQ(v[1].hiba.minta.angol, "More than {1} sets: too many to check.");
}

// A chase line longer than any chase within the explainer's limits is read
// up to that many steps: the rest could never all be taken.
TEST(AnswerReader, AChaseLineIsReadUpToTheMostStepsATableauTakes) {
  std::string line = "chase: ";
  // The "<=" writes one step more than the limit: 100 * 99 + 4096 = 13,996 are kept and 13,997 are
  // written, the shortest line that must set `tobb_lepes`.
  for (std::size_t i = 0; i <= kMaxLepesek; ++i) line += "A->B rows 1,2;";
  const std::vector<valasz> v = valaszok_olvas(line);
  ASSERT_EQ(v.size(), 1u);
  // Too many steps do not make the line unreadable, as too many sets do: the first ones are kept
  // and `tobb_lepes` records that the rest were left out.
  EXPECT_FALSE(v[0].olvashatatlan);
  EXPECT_EQ(v[0].lepesek.size(), kMaxLepesek);
  EXPECT_TRUE(v[0].tobb_lepes);
  EXPECT_FALSE(valaszok_olvas("chase: A->B rows 1,2")[0].tobb_lepes);
}

TEST(AnswerReader, AByteOrderMarkAndWindowsLineEndsAreNoPartOfTheAnswers) {
  // A hex escape in C++ takes in every hex digit that follows. "\xBF" ends properly here because
  // "l" is not one; before a question starting with a letter from a to f, such as "closure", the
  // literal would have to be split in two.
  const std::vector<valasz> v = valaszok_olvas("\xEF\xBB\xBFlossless: yes\r\nkeys: A\r\n");
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].fajta, kerdes::vesztesegmentes);
  EXPECT_TRUE(v[0].igen);
  // Were the carriage return kept, the name would be "A\r" and the sets would differ.
  EXPECT_EQ(v[1].halmazok, (std::vector<nevek>{{"A"}}));
}

TEST(AnswerReader, UnreadableLinesSayWhatAndWhere) {
  // The second member is the English pattern with its {1} still unfilled, so these rows fix which
  // reason is given, not the values put into it.
  const std::pair<const char*, const char*> cases[] = {
      {"keys A", "No colon: write the line as \"question: answer\"."},
      {": A", "The line names no question."},
      {"frobnicate: 3", "The question \"{1}\" is unknown."},
      {"keys please: A", "The question \"{1}\" is unknown."},
      {"schema two keys: A",
       "Write the question as \"schema N keys\", \"schema N form\" or "
       "\"schema N violation\"."},
      {"schema 2 colour: A",
       "Write the question as \"schema N keys\", \"schema N form\", \"schema N "
       "violation\", \"schema N dependencies\", \"schema N in 3NF\" or \"schema N "
       "violates BCNF\"."},
      {"colour: A", "The question \"{1}\" is unknown."},
      {"lossless: maybe", "\"{1}\" is neither yes nor no."},
      {"implies A: yes", "\"{1}\" is not a dependency: write X->Y."},
      {"cover: A->B; AB", "\"{1}\" is not a dependency: write X->Y."},
      {"cover: A->", "\"{1}\" is not a dependency: write X->Y."},
      {"chase: A->B rows 1", "Step {1}: write the step as X->Y rows i,j."},
      {"chase: A->B rows 1,2; B->C", "Step {1}: write the step as X->Y rows i,j."},
      {"chase: AB rows 1,2", "Step {1}: \"{2}\" is not a dependency: write X->Y."},
      {"result: row one", "\"{1}\" is not a result: write row N or none."},
      {"chase:", "No answer given: write it after the colon."},
      {"keys: ", "No answer given: write it after the colon."},
      {"lossless:", "No answer given: write it after the colon."},
      {"schema 1 violation:", "No answer given: write it after the colon."},
      {"closure A:", "No answer given: write it after the colon."},
      {"schema 1 form: 5NF",
       "\"{1}\" is not a normal form: write 1NF, 2NF, 3NF, BCNF or 4NF."},
  };
  for (const auto& [line, minta] : cases) {
    // The newline in front puts the line under test second, so the check of `sor` would catch a
    // reader that reports 1 every time or leaves blank lines uncounted.
    const std::vector<valasz> v = valaszok_olvas(std::string("\n") + line);
    ASSERT_EQ(v.size(), 1u) << line;
    EXPECT_TRUE(v[0].olvashatatlan) << line;
    EXPECT_EQ(v[0].sor, 2) << line;
    // Both sides are C strings, so the text is compared; EXPECT_EQ would compare the pointers.
    EXPECT_STREQ(v[0].hiba.minta.angol, minta) << line;
  }
  // Steps are numbered from 1 in the message: the first step reads well and the second, "B->C",
  // has no rows, so the value is "2".
  EXPECT_EQ(valaszok_olvas("chase: A->B rows 1,2; B->C")[0].hiba.ertekek, (nevek{"2"}));
}

TEST(AnswerReader, WordsOfTheOutput) {
  EXPECT_STREQ(kerdes_szo(kerdes::sema_sertes), "schema-violation");
  EXPECT_STREQ(kerdes_szo(kerdes::eredmeny), "result");
  EXPECT_EQ(mondat_szoveg({N_("yes"), {}}, kMagyar), "igen");
  // With an empty pattern there is nothing to translate, and the value comes out unchanged in
  // Hungarian too.
  EXPECT_EQ(mondat_szoveg({forditando(""), {"A, B"}}, kMagyar), "A, B");
  // The Hungarian article before a number is "az" when it is read with a
  // vowel first.
  const std::pair<const char*, const char*> articles[] = {
      {"1", "Az 1."},        {"2", "A 2."},        {"5", "Az 5."},
      {"10", "A 10."},       {"11", "A 11."},      {"50", "Az 50."},
      {"100", "A 100."},     {"1000", "Az 1000."}, {"1999", "Az 1999."},
      {"10000", "A 10000."}, {"512", "Az 512."}};
  // The first digit alone does not settle the article: 1 and 1000 (egy, ezer) take "Az", but 10,
  // 100 and 10000 (tíz, száz, tízezer) take "A", so a leading 1 depends on the number of digits.
  // The rows starting with 5 take "Az" at each length tried.
  for (const auto& [n, want] : articles)
    EXPECT_EQ(
        mondat_szoveg({N_("Your step {1}: there is no row {2}."), {n, "3"}}, kMagyar),
        std::string(want) + " lépésed: nincs 3. sor.");
  EXPECT_EQ(
      mondat_szoveg({N_("Sub-schema {1} is in a higher form: no dependency that holds "
                        "in it breaks {2}."),
                     {"1", "BCNF"}},
                    kMagyar),
      "Az 1. részséma magasabb normálformában van: egyetlen benne teljesülő függőség "
      "sem sérti a BCNF feltételét.");
}

// A block: the question line with nothing after its colon, its indented
// lines (spaces or tabs) up to the first that is not; each line one item.
TEST(AnswerReader, BlockAnswers) {
  // The text has 14 lines and gives eight records: seven questions and the indented line left over
  // after the blank one.
  const std::vector<valasz> v = valaszok_olvas(
      "keys:\n  A\n\tB, C\nlossless: yes\n"
      "proof A->C:\n  1. A->B given\n\n  2. B->C given\n"
      "counterexample A->>B:\n  a,b,c\n  a,b2,c2\n"
      "satisfies A->B: nem\ninstance keys: none\nholds: A->B,C; ->D\n");
  ASSERT_EQ(v.size(), 8u);
  EXPECT_EQ(v[0].fajta, kerdes::kulcsok);
  EXPECT_EQ(v[0].halmazok, (std::vector<nevek>{{"A"}, {"B", "C"}}));
  EXPECT_EQ(v[0].blokk_sorai, (std::vector<int>{2, 3}));
  EXPECT_EQ(v[1].fajta, kerdes::vesztesegmentes);
  EXPECT_EQ(v[2].fajta, kerdes::bizonyitas);
  EXPECT_EQ(v[2].blokk, (nevek{"1. A->B given"}));  // the blank line ended it
  // Indentation alone does not continue a block once it has ended. The line is read as a question,
  // has no colon, and still takes a place in the result, so the counterexample is v[4].
  EXPECT_EQ(v[3].olvashatatlan, true);                // "2. B->C given" stands alone
  EXPECT_EQ(v[4].fajta, kerdes::ellenpelda);
  EXPECT_TRUE(v[4].kerdezett.tobberteku);
  // The rows of a counterexample go into `halmazok`, one vector of values for each row, while the
  // dependency it is to refute is in `kerdezett`.
  EXPECT_EQ(v[4].halmazok, (std::vector<nevek>{{"a", "b", "c"}, {"a", "b2", "c2"}}));
  EXPECT_EQ(v[5].fajta, kerdes::teljesul);
  EXPECT_FALSE(v[5].igen);
  EXPECT_EQ(v[6].fajta, kerdes::peldany_kulcsok);
  // "none" is a list of no keys, unlike "keys: {}", which holds one empty key.
  EXPECT_TRUE(v[6].halmazok.empty());
  EXPECT_EQ(v[7].fajta, kerdes::teljesulok);
  ASSERT_EQ(v[7].fuggosegek.size(), 2u);
  // In "->D" the blank left side is read as the empty set. A blank right side, as in "A->", is
  // unreadable instead (see UnreadableLinesSayWhatAndWhere).
  EXPECT_TRUE(v[7].fuggosegek[1].bal.empty());
  EXPECT_STREQ(kerdes_szo(kerdes::peldany_kulcsok), "instance-keys");
}

}  // namespace
}  // namespace lossless
