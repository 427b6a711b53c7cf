// Tests of the working shown for a closure and for a lost dependency,
// against closures computed from their definitions.
#include "levezetes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "nyers_ero.h"
#include "test_helpers.h"

namespace lossless {
namespace {

// Keeps the order of v and does not sort, so the expected strings below also pin the order in
// which the engine finds the names.
std::string names(const feladat& f, oszlop_szelet v) {
  std::string s;
  for (oszlop_t c : v) s += (s.empty() ? "" : ",") + f.oszlopok[c];
  return s;
}

// Each step written "F<n>:<names>".
std::string steps(const feladat& f, const lezaras_levezetes& m) {
  std::string s;
  for (const lezaras_levezetes_lepes& l : m.lepesek)
    s += (s.empty() ? "" : " ") + ("F" + std::to_string(l.fuggoseg + 1)) + ":" +
         names(f, l.uj);
  return s;
}

TEST(ClosureWorking, KnownCases) {
  struct Case {
    const char* text;
    const char* x;
    const char* steps;
    const char* closure;
    bool superkey, key;
  };
  // A dependency that brings nothing new leaves no step: from A,B, F1 finds B already there and
  // only F2 is listed. With an empty left side, the empty set closes to B alone, so A is still
  // needed and is a key.
  const Case cases[] = {
      {"A,B,C,D\n\nA->B\nB,C->D\n", "A,C", "F1:B F2:D", "A,C,B,D", true, true},
      {"A,B,C,D\n\nA->B\nB,C->D\n", "A", "F1:B", "A,B", false, false},
      {"A,B,C\n\nA->B\nB->C\n", "A,B", "F2:C", "A,B,C", true, false},  // A alone is one
      {"A,B\n\nB\nA->>B\n", "A", "F1:B", "A,B", true, true},  // empty left side; ->> left out
      {"A,B\n\nA->X\nX->B\n", "A", "F1:X F2:B", "A,X,B", true, true},  // through a name
                                                                       // in no sub-schema
      {"A,B\n\nA->B\n", "", "", "", false, false},
  };
  for (const Case& c : cases) {
    const feladat f = feladat_szovegbol(c.text);
    const lezaras_levezetes m = lezaras_levezetese(f, std::string(c.x));
    EXPECT_TRUE(m.ismeretlen.empty()) << c.text << c.x;
    EXPECT_EQ(steps(f, m), c.steps) << c.text << c.x;
    EXPECT_EQ(names(f, m.lezart), c.closure) << c.text << c.x;
    EXPECT_EQ(m.szuperkulcs, c.superkey) << c.text << c.x;
    EXPECT_EQ(m.kulcs, c.key) << c.text << c.x;
  }
}

TEST(ClosureWorking, UnknownNamesAreErrors) {
  const feladat f = feladat_szovegbol("A,B\n\nA->B\n");
  // Names are split at commas, not into letters, so AB is one unknown name; the repeated Q is
  // listed once and the known A is left out.
  EXPECT_EQ(lezaras_levezetese(f, std::string("A,Q,Q,AB")).ismeretlen,
            (std::vector<std::string>{"Q", "AB"}));
  EXPECT_TRUE(lezaras_levezetese(f, std::string("A")).ismeretlen.empty());
}

using fd_set = std::vector<std::pair<std::set<oszlop_t>, std::set<oszlop_t>>>;

// Z+ under `deps`, by the test oracle's brute-force closure.
std::set<oszlop_t> closure(const std::set<oszlop_t>& z, const fd_set& deps) {
  std::vector<ff> g;
  for (const auto& [x, y] : deps) g.push_back({halmaz(x.begin(), x.end()), halmaz(y.begin(), y.end())});
  const halmaz h = nyers_lezart(g, halmaz(z.begin(), z.end()));
  return {h.begin(), h.end()};
}

// Z where the test stops is the closure of X under the dependencies that
// hold within the sub-schemas, S -> S+ ∩ R for every S ⊆ R; each step adds
// names of its own sub-schema, new ones.
TEST(PreservationWorking, StopsAtTheClosureUnderWhatHoldsWithin) {
  // The fixed seed gives every run the same inputs, and a failing one is printed as text.
  std::mt19937 rng(2626);
  int shown = 0;
  for (int round = 0; round < 1500; ++round) {
    const std::string text = veletlen_bemenet(rng, 25);
    const feladat f = feladat_szovegbol(text);
    fd_set all, within;
    for (const fuggoseg& d : f.fuggosegek)
      if (!d.tobberteku) all.push_back({{d.bal.begin(), d.bal.end()}, {d.jobb.begin(), d.jobb.end()}});
    for (const reszsema& r : f.reszsemak) {
      // The set drops repeated names, so each bit of the mask below stands for one distinct
      // column.
      const std::set<oszlop_t> rs(r.nevek.begin(), r.nevek.end());
      const std::vector<oszlop_t> v(rs.begin(), rs.end());
      // With columns {0, 2}, mask 2 picks {2}. Mask 0 is needed too: it carries what dependencies
      // with an empty left side bring into R.
      for (unsigned mask = 0; mask < (1u << v.size()); ++mask) {
        std::set<oszlop_t> s, y;
        for (std::size_t i = 0; i < v.size(); ++i)
          if (mask >> i & 1) s.insert(v[i]);
        // The closure runs under all functional dependencies and is cut to R only afterwards,
        // since the way may lead outside R: with A->X and X->B, R = {A,B} still gets A -> A,B.
        for (oszlop_t c : closure(s, all))
          if (rs.count(c)) y.insert(c);
        within.push_back({s, y});
      }
    }
    const megorzes_eredmeny p = megorzes_vizsgal(f, megorzes_munka(f));
    const std::vector<megorzes_levezetes> v = megorzes_levezetesek(f, p);
    // This also requires that the work limit kLevezetesMunka does not cut the list short on inputs
    // of this size.
    ASSERT_EQ(v.size(), std::min(p.elveszettek.size(), kMaxLevezetes)) << text;
    for (const megorzes_levezetes& m : v) {
      const elveszett_fuggoseg& d = p.elveszettek[m.elveszett];
      // Z is rebuilt from the left side and the steps alone, so the steps must account for every
      // name reached.
      std::set<oszlop_t> z(elveszett_bal(f, d).begin(), elveszett_bal(f, d).end());
      for (const megorzes_levezetes_lepes& s : m.lepesek)
        for (oszlop_t c : s.uj) {
          ASSERT_TRUE(std::count(f.reszsemak[s.sema].nevek.begin(),
                                 f.reszsemak[s.sema].nevek.end(), c)) << text;
          // The insert fails on a name already in Z, so a step that repeats one is caught.
          ASSERT_TRUE(z.insert(c).second) << text;
        }
      ASSERT_EQ(z, closure({elveszett_bal(f, d).begin(), elveszett_bal(f, d).end()}, within)) << text;
      // Compared as sets: the order of m.z is not checked here.
      ASSERT_EQ(z, std::set<oszlop_t>(m.z.begin(), m.z.end())) << text;
      ASSERT_FALSE(z.count(d.jobb)) << text;
      ++shown;
    }
  }
  // Guards against passing with nothing tested, as the inner loop is skipped whenever no
  // dependency is lost.
  EXPECT_GT(shown, 300);
}

}  // namespace
}  // namespace lossless
