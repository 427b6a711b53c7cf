// Tests of the dependency-preservation test against its definition, and of
// its work limit.
#include "megorzes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "nyers_ero.h"
#include "test_helpers.h"

namespace lossless {
namespace {

using fd_set = std::vector<std::pair<std::set<oszlop_t>, std::set<oszlop_t>>>;

// Z+ under `deps`, by the test oracle's brute-force closure.
std::set<oszlop_t> closure(const std::set<oszlop_t>& z, const fd_set& deps) {
  std::vector<ff> g;
  for (const auto& [x, y] : deps) g.push_back({halmaz(x.begin(), x.end()), halmaz(y.begin(), y.end())});
  const halmaz h = nyers_lezart(g, halmaz(z.begin(), z.end()));
  return {h.begin(), h.end()};
}

// Preservation straight from its definition, for small inputs: the
// functional dependencies that hold within each sub-schema R are S ->
// closure(S) ∩ R for every subset S of R; a functional dependency is
// preserved when their closure of its left side holds its right side.
// Multivalued dependencies take no part.
// The dependencies that hold within the sub-schemas, by definition: S ->
// closure(S) ∩ R for every subset S of each sub-schema R.
fd_set within_by_definition(const feladat& m, const fd_set& f) {
  fd_set g;
  for (const reszsema& r : m.reszsemak) {
    const std::set<oszlop_t> distinct(r.nevek.begin(), r.nevek.end());
    const std::vector<oszlop_t> names(distinct.begin(), distinct.end());
    for (unsigned mask = 0; mask < (1u << names.size()); ++mask) {
      std::set<oszlop_t> s;
      for (std::size_t i = 0; i < names.size(); ++i)
        if (mask >> i & 1) s.insert(names[i]);
      std::set<oszlop_t> y;
      for (oszlop_t c : closure(s, f))
        if (distinct.count(c)) y.insert(c);
      g.push_back({s, y});
    }
  }
  return g;
}

fd_set functional(const feladat& m) {
  fd_set f;
  for (const fuggoseg& d : m.fuggosegek)
    if (!d.tobberteku) f.push_back({{d.bal.begin(), d.bal.end()}, {d.jobb.begin(), d.jobb.end()}});
  return f;
}

// The lost dependencies with one name on the right, by definition: (line,
// name) for each right-side name, in line order, that the closure of the
// left side under what holds within the sub-schemas lacks.
std::vector<std::pair<int, oszlop_t>> lost_by_definition(const feladat& m) {
  const fd_set g = within_by_definition(m, functional(m));
  std::vector<std::pair<int, oszlop_t>> out;
  for (const fuggoseg& d : m.fuggosegek) {
    if (d.tobberteku) continue;
    const std::set<oszlop_t> z = closure({d.bal.begin(), d.bal.end()}, g);
    std::set<oszlop_t> seen;
    for (oszlop_t c : d.jobb)
      if (seen.insert(c).second && !z.count(c)) out.push_back({d.sor, c});
  }
  return out;
}

std::vector<std::pair<int, oszlop_t>> lost(const megorzes_eredmeny& p) {
  std::vector<std::pair<int, oszlop_t>> v;
  for (const elveszett_fuggoseg& e : p.elveszettek) v.push_back({e.sor, e.jobb});
  return v;
}

std::vector<int> not_preserved_by_definition(const feladat& m) {
  fd_set f, g;
  std::vector<int> lines;
  for (const fuggoseg& d : m.fuggosegek)
    if (!d.tobberteku) {
      f.push_back({{d.bal.begin(), d.bal.end()}, {d.jobb.begin(), d.jobb.end()}});
      lines.push_back(d.sor);
    }
  for (const reszsema& r : m.reszsemak) {
    const std::set<oszlop_t> distinct(r.nevek.begin(), r.nevek.end());
    const std::vector<oszlop_t> names(distinct.begin(), distinct.end());
    for (unsigned mask = 0; mask < (1u << names.size()); ++mask) {
      std::set<oszlop_t> s;
      for (std::size_t i = 0; i < names.size(); ++i)
        if (mask >> i & 1) s.insert(names[i]);
      std::set<oszlop_t> y;
      for (oszlop_t c : closure(s, f))
        if (distinct.count(c)) y.insert(c);
      g.push_back({s, y});
    }
  }
  std::vector<int> out;
  for (std::size_t i = 0; i < f.size(); ++i) {
    const std::set<oszlop_t> z = closure(f[i].first, g);
    if (!std::includes(z.begin(), z.end(), f[i].second.begin(), f[i].second.end()))
      out.push_back(lines[i]);
  }
  return out;
}

megorzes_eredmeny preservation(const feladat& f) {
  return megorzes_vizsgal(f, megorzes_munka(f));
}

TEST(Preservation, KnownCases) {
  struct Case {
    const char* text;
    std::vector<int> not_preserved;
  };
  const Case cases[] = {
      {"A,B\nB,C\n\nA->B\nB->C\n", {}},
      {"A,B\nB,C\n\nA->B\nB->C\nA->C\n", {}},  // follows transitively
      {"A,B\nC,D\n\nA->C\n", {4}},
      // C -> A follows only through B -> A inside {A,B} after C -> B inside {B,C}.
      {"A,B\nB,C\n\nC->B\nB->A\nC->A\n", {}},
      // Needs the closure inside one sub-schema to go through names outside it.
      {"A,C\nB,C\n\nA->B\nB->C\n", {4}},
      {"A,B,C\nC,D\n\nA->B\nB->C\nC->D\nA->D\n", {}},
      {"A\nB\n\nA->X\n", {4}},     // a name that is not an attribute
      {"A\nB\n\nA->A\n->\n", {}},  // trivial and empty right sides
      {"A\nB\n\nA\nB->A\n", {}},   // empty left side: closure of nothing
      // Multivalued dependencies are not tested, and help no functional one.
      {"A,B\nB,C\n\nA->>C\n", {}},
      {"A,B\nB,C\n\nA->>B\nA->C\n", {5}},
      {"A,B\nA,C\n\nA->>B\nB->C\nA->B\n", {5}},
  };
  for (const Case& c : cases) {
    const feladat f = feladat_szovegbol(c.text);
    const megorzes_eredmeny p = preservation(f);
    EXPECT_TRUE(p.meghatarozott) << c.text;
    EXPECT_EQ(p.nem_megorzott, c.not_preserved) << c.text;
    EXPECT_EQ(p.nem_megorzott, not_preserved_by_definition(f)) << c.text;
  }
}

// One entry per lost name: B -> A, D on A,B / B,C / C,D keeps B -> A.
TEST(Preservation, LostDependenciesHaveOneNameOnTheRight) {
  struct Case {
    const char* text;
    std::vector<std::pair<int, const char*>> lost;  // line, the name on the right
  };
  const Case cases[] = {
      {"A,B\nB,C\nC,D\n\nB->A,D\n", {{5, "D"}}},
      {"A,B\nC,D\n\nA->C,D,B\nA->C\n", {{4, "C"}, {4, "D"}, {5, "C"}}},
      {"A\nB\n\nA->X,A\n", {{4, "X"}}},  // a name in no sub-schema; A is trivial
      {"A,B\nC\n\nA->C,C\n", {{4, "C"}}},  // a repeat counts once
      {"A,B\nB,C\n\nA->B\nB->C\nA->C\n", {}},
  };
  for (const Case& c : cases) {
    const feladat f = feladat_szovegbol(c.text);
    std::vector<std::pair<int, oszlop_t>> want;
    for (const auto& [line, name] : c.lost)
      want.push_back({line, static_cast<oszlop_t>(std::find(f.oszlopok.begin(), f.oszlopok.end(),
                                                            name) - f.oszlopok.begin())});
    const megorzes_eredmeny p = preservation(f);
    EXPECT_EQ(lost(p), want) << c.text;
    EXPECT_EQ(lost(p), lost_by_definition(f)) << c.text;
    for (const elveszett_fuggoseg& e : p.elveszettek)
      EXPECT_EQ(elveszett_bal(f, e), f.fuggosegek[static_cast<std::size_t>(e.sor - f.fuggosegek[0].sor)].bal);
  }
}

TEST(Preservation, RandomInputsAgreeWithTheDefinition) {
  std::mt19937 rng(2026);
  int preserved = 0, not_preserved = 0;
  for (int round = 0; round < 4000; ++round) {
    const std::string text = veletlen_bemenet(rng, 25);
    const feladat f = feladat_szovegbol(text);
    const megorzes_eredmeny p = preservation(f);
    ASSERT_TRUE(p.meghatarozott) << text;
    ASSERT_EQ(p.nem_megorzott, not_preserved_by_definition(f)) << text;
    ASSERT_EQ(lost(p), lost_by_definition(f)) << text;
    (p.nem_megorzott.empty() ? preserved : not_preserved) += 1;
  }
  EXPECT_GT(preserved, 400);
  EXPECT_GT(not_preserved, 400);
}

TEST(Preservation, WorkLimitLeavesItUndetermined) {
  // A -> C needs closures through both sub-schemas: work that a limit of
  // nothing does not allow. A dependency inside one sub-schema needs none.
  const feladat f = feladat_szovegbol("A,B\nB,C\n\nA->B\nB->C\nA->C\n");
  const megorzes_eredmeny cut = megorzes_vizsgal(f, 0);
  EXPECT_FALSE(cut.meghatarozott);
  EXPECT_TRUE(cut.nem_megorzott.empty());
  const megorzes_eredmeny inside =
      megorzes_vizsgal(feladat_szovegbol("A,B\n\nA->B\n"), 0);
  EXPECT_TRUE(inside.meghatarozott);
  // Enough work: the same answer as without a limit, whatever the limit.
  for (std::uint64_t work : {1000u, 100000u}) {
    const megorzes_eredmeny p = megorzes_vizsgal(f, work);
    EXPECT_TRUE(p.meghatarozott);
    EXPECT_TRUE(p.nem_megorzott.empty());
  }
}

TEST(Preservation, WorkLimitOnALongChain) {
  // A0 -> A1 -> ... -> An over sub-schemas {Ai, Ai+1}, and A0 -> An on top:
  // preserved, through n closures. A limit below that cuts it short; the
  // limit the program uses lets it finish.
  std::string text;
  const int n = 300;
  for (int i = 0; i < n; ++i)
    text += "A" + std::to_string(i) + ",A" + std::to_string(i + 1) + "\n";
  text += "\n";
  for (int i = 0; i < n; ++i)
    text += "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n";
  text += "A0->A" + std::to_string(n) + "\n";
  const feladat f = feladat_szovegbol(text);
  EXPECT_FALSE(megorzes_vizsgal(f, 100).meghatarozott);
  const megorzes_eredmeny p = preservation(f);
  EXPECT_TRUE(p.meghatarozott);
  EXPECT_TRUE(p.nem_megorzott.empty());
}

}  // namespace
}  // namespace lossless
