// Tests of the pipeline on multivalued dependencies: shapes whose whole
// chase grows past its limits are decided by a split or by the targeted
// chase, trivial ones change nothing, and random decompositions agree with
// the chase written from its definition.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "explain.h"
#include "explain_output.h"
#include "nyers_ero.h"
#include "test_helpers.h"

namespace lossless {
namespace {

std::string names(const char* stem, int n) {  // stem1,...,stemn
  std::string s;
  for (int i = 1; i <= n; ++i) s += (i > 1 ? "," : "") + std::string(stem) + std::to_string(i);
  return s;
}

// K,A1 / ... / K,An / K / D with K ->> Ai: D shares no column.
std::string star_and_stray(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "K,A" + std::to_string(i) + "\n";
  text += "K\nD\n\n";
  for (int i = 1; i <= n; ++i) text += "K->>A" + std::to_string(i) + "\n";
  return text;
}

// K,A1 / ... / K,An / K,B with K ->> Ai: lossless, the witness many steps off.
std::string star(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "K,A" + std::to_string(i) + "\n";
  text += "K,B\n\n";
  for (int i = 1; i <= n; ++i) text += "K->>A" + std::to_string(i) + "\n";
  return text;
}

std::string text_of(const magyarazat& m) {
  std::ostringstream out;
  szoveg_forma(m, out);
  return out.str();
}

TEST(MultivaluedPipeline, ShapesPastTheWholeChaseAreDetermined) {
  struct Case {
    std::string text;
    bool lossless;
    bool split;  // decided by a split in two
  };
  const Case cases[] = {
      {star_and_stray(4), false, true},
      {star_and_stray(5), false, true},
      {"K," + names("A", 5) + "\nK," + names("B", 5) + "\nC\n\nK->>A1\nK->>A2\nK->>A3\n"
       "K->>A4\nK->>A5\nK->>B1\nK->>B2\nK->>B3\nK->>B4\nK->>B5\n", false, true},
      {star(7), true, false},
      {star(11), true, false},
      // Lossless once K -> B adds what K ->> A alone leaves apart.
      {"K,A\nK,B\nK,C\n\nK->>A\nK->B\n", true, false},
  };
  for (const Case& c : cases) {
    const magyarazat m = magyaraz(c.text);
    ASSERT_TRUE(m.meghatarozott) << c.text;
    EXPECT_EQ(m.vesztesegmentes, c.lossless) << c.text;
    EXPECT_EQ(m.van_vagas, c.split) << c.text;
    if (c.lossless) {
      EXPECT_TRUE(m.celzott) << c.text;
      suru_tabla final_table;
      EXPECT_EQ(kovetes_hiba(m, m.kezdo, m.lepesek, m.tanu, final_table), "") << c.text;
    } else {
      EXPECT_EQ(m.ellenpelda.size(), 2u) << c.text;
      EXPECT_NE(text_of(m).find("Counterexample without the chase"), std::string::npos);
    }
  }
}

TEST(MultivaluedPipeline, TrivialOnesChangeNothing) {
  // A reversed chain of functional dependencies, with and without trivial
  // multivalued lines beside it.
  std::string chain;
  for (int i = 0; i < 30; ++i)
    chain += "A" + std::to_string(i) + ",A" + std::to_string(i + 1) + "\n";
  std::string deps;
  for (int i = 29; i >= 0; --i)
    deps += "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n";
  const magyarazat plain = magyaraz(chain + "\n" + deps);
  for (const char* trivial : {"A3->>A3\n", "A0,A1->>A1\n", "A0->>" })
    for (bool first : {true, false}) {
      std::string all = trivial;
      if (std::string(trivial) == "A0->>") all += names("A", 30) + "\n";
      const std::string text = chain + "\n" + (first ? all + deps : deps + all);
      beallitasok b;
      b.korlat = {4096, 200'000};
      const magyarazat m = magyaraz(text, b);
      ASSERT_TRUE(m.meghatarozott) << text;
      EXPECT_TRUE(m.vesztesegmentes) << text;
      EXPECT_EQ(m.tanu, plain.tanu) << text;
      EXPECT_FALSE(m.celzott) << text;
      ASSERT_EQ(m.lepesek.size(), plain.lepesek.size()) << text;
      for (std::size_t i = 0; i < m.lepesek.size(); ++i)
        EXPECT_EQ(m.lepesek[i].oszlop, plain.lepesek[i].oszlop) << text;
    }
}

// Up to six sub-schemas over up to seven attributes, and up to five
// dependencies, most of them multivalued.
std::string random_decomposition(std::mt19937& rng) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const int attrs = 2 + pick(6), rows = 1 + pick(6);
  auto subset = [&](int most) {
    std::string s;
    for (int i = 0, n = 1 + pick(most); i < n; ++i)
      s += (i ? "," : "") + std::string(1, static_cast<char>('A' + pick(attrs)));
    return s;
  };
  std::string text;
  for (int r = 0; r < rows; ++r) text += subset(3) + "\n";
  text += "\n";
  for (int d = pick(6); d > 0; --d) text += subset(2) + (pick(3) ? "->>" : "->") + subset(3) + "\n";
  return text;
}

TEST(MultivaluedPipeline, RandomDecompositionsAgreeWithTheDefinition) {
  std::mt19937 rng(31337);
  int compared = 0, split = 0, targeted = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::string text = random_decomposition(rng);
    const magyarazat m = magyaraz(text);
    ASSERT_TRUE(m.meghatarozott) << text;
    split += m.van_vagas;
    targeted += m.celzott;
    if (m.vesztesegmentes) {
      suru_tabla final_table;
      ASSERT_EQ(kovetes_hiba(m, m.kezdo, m.lepesek, m.tanu, final_table), "") << text;
    }
    const std::optional<bool> want = definicio_itelet(m, 300);
    if (!want) continue;
    ++compared;
    ASSERT_EQ(m.vesztesegmentes, *want) << text;
  }
  EXPECT_GT(compared, 2500);
  EXPECT_GT(split, 300);
  EXPECT_GT(targeted, 300);
}

// The form the definitions give sub-schema s: up to BCNF by the functional
// dependencies alone; a BCNF one is in 4NF when every multivalued
// dependency that holds in it has a superkey on its left (with a
// multivalued line at all; without one the explanation stops at BCNF).
normal_forma oracle_form(const magyarazat& m, const halmaz& s) {
  std::vector<ff> fds;
  std::vector<nyers_fugg> all;
  for (const fuggoseg& d : m.fuggosegek) {
    all.push_back({halmazza(d.bal), halmazza(d.jobb), d.tobberteku});
    if (!d.tobberteku) fds.push_back({halmazza(d.bal), halmazza(d.jobb)});
  }
  const int f = nyers_forma(fds, s);
  if (f < 4) return static_cast<normal_forma>(f - 1);
  if (!m.van_tobberteku) return normal_forma::bcnf;
  return nyers_negyedik(m.oszlopok.size(), all, s) ? normal_forma::negyedik
                                                   : normal_forma::bcnf;
}

// Each sub-schema's form against the definitions; a functional violation
// below BCNF stands even where the multivalued lines make the schema 4NF
// (F -> E, D; A -> C, E; C ->> F imply A -> D, so {D, E, A} is in 4NF, but
// A -> E is partial on the key {D, A} of the functional ones).
TEST(MultivaluedPipeline, SubSchemaFormsAgreeWithTheDefinitions) {
  std::mt19937 rng(4404);
  std::vector<std::string> texts = {"F,C\nD,E,A\n\nF->E,D\nA->C,E\nC->>F\n"};
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 1500; ++round) {
    // Wide sub-schemas and as many functional lines as multivalued ones,
    // so that every form is met.
    const int attrs = 3 + pick(4);
    auto subset = [&](int least, int most) {
      std::string t;
      for (int i = 0, n = least + pick(most - least + 1); i < n; ++i)
        t += (i ? "," : "") + std::string(1, static_cast<char>('A' + pick(attrs)));
      return t;
    };
    std::string text;
    for (int r = 1 + pick(3); r > 0; --r) text += subset(2, 5) + "\n";
    text += "\n";
    for (int d = 1 + pick(5); d > 0; --d)
      text += subset(1, 2) + (pick(2) ? "->>" : "->") + subset(1, 2) + "\n";
    texts.push_back(text);
  }
  int per_form[5] = {};
  for (const std::string& text : texts) {
    const magyarazat m = magyaraz(text);
    for (std::size_t i = 0; i < m.reszsemak.size(); ++i) {
      const forma_eredmeny& f = sema(m.elemzesek, i).forma;
      if (!f.allapot.meghatarozott) continue;
      const normal_forma want = oracle_form(m, halmazza(m.reszsemak[i].nevek));
      ASSERT_EQ(forma_nev(f.forma), std::string(forma_nev(want))) << text << "row " << i + 1;
      ++per_form[static_cast<int>(want)];
    }
  }
  for (int f = 0; f < 5; ++f) EXPECT_GT(per_form[f], 20) << forma_nev(static_cast<normal_forma>(f));
  const magyarazat m = magyaraz(texts[0]);
  EXPECT_EQ(sema(m.elemzesek, 1).forma.forma, normal_forma::elso);
}

}  // namespace
}  // namespace lossless
