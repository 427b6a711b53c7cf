/*
 * Checks the proof checker, the proof builders and the proof reader against brute-force answers.
 * Random steps, some spoilt on purpose, form proofs whose first wrong step is worked out here from
 * the rules' definitions and compared with the checker's verdict. Built proofs go the other way: a
 * goal that follows must get a proof that the checker accepts and whose lines are each implied.
 * The reader is tested on fixed texts, with its result passed on to the checker. Columns are
 * 0-based indices, while steps and premises are numbered from 1, so a premise p is found at b[p -
 * 1].
 */
#include "bizonyitas.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "bizonyitas_olvaso.h"
#include "nyers_ero.h"

namespace lossless {
namespace {

halmaz all_columns(std::size_t n) {
  halmaz h;
  for (std::uint32_t c = 0; c < n; ++c) h.push_back(c);
  return h;
}

// Each rule by its definition: some Z or W over every subset of columns.
bool rule_gives(std::size_t n, szabaly sz, const ff& p, const ff& q, const ff& f) {
  // Trying every subset is affordable because the tests use at most five columns, so 32 sets.
  const std::vector<halmaz> subsets = nyers_reszek(all_columns(n));
  switch (sz) {
    // A given line depends on the list of dependencies, which is not passed in; the caller
    // compares it with that list itself and does not come here for it.
    case szabaly::adott: return false;
    case szabaly::reflexivitas: return resze(f.jobb, f.bal);
    case szabaly::bovites:
      // The same Z must serve both sides: from A->B, Z = {C} gives AC->BC, whereas AC->B has no Z
      // that fits.
      for (const halmaz& z : subsets)
        if (unio(p.bal, z) == f.bal && unio(p.jobb, z) == f.jobb) return true;
      return false;
    case szabaly::szetvagas: return p.bal == f.bal && resze(f.jobb, p.jobb);
    // The premises may be listed in either order, so both chainings are tried.
    case szabaly::tranzitivitas:
      return (p.bal == f.bal && p.jobb == q.bal && q.jobb == f.jobb) ||
             (q.bal == f.bal && q.jobb == p.bal && p.jobb == f.jobb);
    case szabaly::egyesites: return p.bal == f.bal && q.bal == f.bal && unio(p.jobb, q.jobb) == f.jobb;
    case szabaly::pszeudotranzitivitas:
      // Either premise may be the one whose right side is replaced. With a = A->B, b = BC->D and W
      // = {C}, W with B is BC and W with A is AC, so AC->D is given.
      for (int order = 0; order < 2; ++order) {
        const ff& a = order == 0 ? p : q;
        const ff& b = order == 0 ? q : p;
        for (const halmaz& w : subsets)
          if (unio(w, a.jobb) == b.bal && unio(w, a.bal) == f.bal && b.jobb == f.jobb) return true;
      }
      return false;
    case szabaly::komplementalas:
    case szabaly::replikacio:
    case szabaly::osszevonas:
      return false;  // a multivalued line or premise, never in these functional proofs
  }
  return false;
}

// A premise number for a step after k others. With k = 0 it returns 1, which avoids a modulo by
// zero and names a step that is not yet there.
std::size_t pick_any(std::mt19937& g, std::size_t k) { return k == 0 ? 1 : 1 + g() % k; }

// Takes each column with a chance of about one in three, so the empty set comes up too.
halmaz random_set(std::mt19937& g, std::size_t n) {
  halmaz h;
  for (std::uint32_t c = 0; c < n; ++c)
    if (g() % 3 == 0) h.push_back(c);
  return h;
}

// A step that the rule usually gives from earlier steps, now and then
// spoilt (a column more or less, a premise ahead, a given that is not).
bizonyitas_lepes random_step(std::mt19937& g, std::size_t n, const std::vector<ff>& deps,
                             const bizonyitas& b) {
  bizonyitas_lepes l;
  const std::size_t k = b.size();
  // The first step has no earlier line to use, so it must draw a rule without premises; this
  // relies on the enum's values 0 and 1 being those rules, since pick() would otherwise divide by
  // zero.
  l.sz = static_cast<szabaly>(k == 0 ? g() % 2 : g() % 7);
  auto pick = [&] { return 1 + g() % k; };
  auto side = [&](std::size_t i) { return ff{b[i - 1].bal, b[i - 1].jobb}; };
  switch (l.sz) {
    // Needs deps not to be empty.
    case szabaly::adott: {
      const ff& d = deps[g() % deps.size()];
      l.bal = d.bal, l.jobb = d.jobb;
      break;
    }
    // Intersecting with the left side keeps the right side inside it, so the step is right until
    // it is spoilt below.
    case szabaly::reflexivitas: l.bal = random_set(g, n), l.jobb = metszet(l.bal, random_set(g, n)); break;
    case szabaly::bovites: {
      l.premisszak = {pick()};
      const ff p = side(l.premisszak[0]);
      const halmaz z = random_set(g, n);
      l.bal = unio(p.bal, z), l.jobb = unio(p.jobb, z);
      break;
    }
    case szabaly::szetvagas: {
      l.premisszak = {pick()};
      const ff p = side(l.premisszak[0]);
      l.bal = p.bal, l.jobb = metszet(p.jobb, random_set(g, n));
      break;
    }
    default: {
      const std::size_t i = pick();
      const ff p = side(i);
      // A partner that fits, when one of the earlier lines does.
      std::size_t j = pick();
      // The last fitting line wins. When none fits, the random j stays and the step will often
      // break its rule, which is wanted as well.
      for (std::size_t t = 1; t <= k; ++t) {
        const ff q = side(t);
        if ((l.sz == szabaly::tranzitivitas && q.bal == p.jobb) ||
            (l.sz == szabaly::egyesites && q.bal == p.bal) ||
            (l.sz == szabaly::pszeudotranzitivitas && resze(p.jobb, q.bal)))
          j = t;
      }
      const ff q = side(j);
      // Shuffles the premises' order, so the checker has to accept both.
      l.premisszak = g() % 2 ? std::vector<std::size_t>{i, j} : std::vector<std::size_t>{j, i};
      if (l.sz == szabaly::tranzitivitas) l.bal = p.bal, l.jobb = q.jobb;
      if (l.sz == szabaly::egyesites) l.bal = p.bal, l.jobb = unio(p.jobb, q.jobb);
      // W is what q's left side has beyond p's right side: for p = A->B and q = BC->D, W = C and
      // the step becomes AC->D.
      if (l.sz == szabaly::pszeudotranzitivitas)
        l.bal = unio(kulonbseg(q.bal, p.jobb), p.bal), l.jobb = q.jobb;
    }
  }
  // Four draws in twelve try to spoil the step. A spoilt step can still be right, for instance
  // when the added column was already there.
  switch (g() % 12) {
    case 0: l.jobb = unio(l.jobb, {static_cast<std::uint32_t>(g() % n)}); break;
    case 1: l.bal = nelkul(l.bal, static_cast<std::uint32_t>(g() % n)); break;
    case 2:
      // This step will be number k + 1, so the premise becomes either the step itself or the one
      // after it.
      if (!l.premisszak.empty()) l.premisszak.back() = k + 1 + g() % 2;
      break;
    // One premise too many, whatever the rule; k may be 0 here, hence pick_any and not pick.
    case 3: l.premisszak.push_back(pick_any(g, k)); break;
    default: break;
  }
  return l;
}

// Random proofs, right and spoilt: the checker stops at the first step that
// the rules by definition reject, for the right reason; and a proof it
// accepts proves only what follows.
TEST(ProofChecker, RejectsAtTheFirstWrongStepAsTheDefinitionsDo) {
  std::mt19937 g(1974);
  int accepted = 0, by_reason[7] = {}, by_rule[7] = {};
  for (int round = 0; round < 3000; ++round) {
    const std::size_t n = 2 + g() % 4;
    const std::vector<ff> deps = veletlen_ff(g, n, 1 + g() % 4);
    bizonyitas b;
    const std::size_t length = 1 + g() % 6;
    while (b.size() < length) b.push_back(random_step(g, n, deps, b));
    // One goal in five is random; the others are the last line itself, so that good proofs are
    // accepted often enough.
    const ff goal = g() % 5 == 0 ? ff{random_set(g, n), random_set(g, n)} : ff{b.back().bal, b.back().jobb};
    // Step number as the checker reports it, 0 when no step is wrong.
    std::size_t first_wrong = 0;
    bizonyitas_ok reason = bizonyitas_ok::nincs;
    for (std::size_t i = 0; i < b.size() && first_wrong == 0; ++i) {
      const bizonyitas_lepes& l = b[i];
      const std::size_t need = l.sz == szabaly::adott || l.sz == szabaly::reflexivitas ? 0
                               : l.sz == szabaly::bovites || l.sz == szabaly::szetvagas ? 1 : 2;
      // At index i the step's number is i + 1, so a premise may be 1 to i: for step 3, i is 2 and
      // premise 3 is already ahead.
      bool ahead = false;
      for (std::size_t p : l.premisszak) ahead = ahead || p < 1 || p > i;
      const ff f{l.bal, l.jobb};
      // The order decides which reason is expected when a step has several faults. It also guards
      // the lookups below, which stay within b only once the count and the range have been
      // checked.
      if (l.premisszak.size() != need) reason = bizonyitas_ok::premisszak_szama;
      else if (ahead) reason = bizonyitas_ok::elore;
      else if (l.sz == szabaly::adott) {
        bool given = false;
        for (const ff& d : deps) given = given || d == f;
        if (!given) reason = bizonyitas_ok::nem_adott;
      } else {
        const ff p = need > 0 ? ff{b[l.premisszak[0] - 1].bal, b[l.premisszak[0] - 1].jobb} : ff{};
        const ff q = need > 1 ? ff{b[l.premisszak[1] - 1].bal, b[l.premisszak[1] - 1].jobb} : ff{};
        if (!rule_gives(n, l.sz, p, q, f)) reason = bizonyitas_ok::szabaly;
      }
      if (reason != bizonyitas_ok::nincs) first_wrong = i + 1;
    }
    // The goal is compared only when every step is right, and a mismatch is charged to the last
    // step.
    if (first_wrong == 0 && !(ff{b.back().bal, b.back().jobb} == goal))
      reason = bizonyitas_ok::nem_cel, first_wrong = b.size();
    const bizonyitas_itelet v = bizonyitas_ellenoriz(deps, b, goal);
    ASSERT_EQ(v.ok, reason) << round;
    ASSERT_EQ(v.lepes, first_wrong) << round;
    ++by_reason[static_cast<int>(reason)];
    if (reason != bizonyitas_ok::nincs) continue;
    ++accepted;
    // Soundness apart from the rules: each line of an accepted proof must follow from deps by the
    // brute-force closure.
    for (const bizonyitas_lepes& l : b) {
      ASSERT_TRUE(nyers_lezarasban(deps, l.bal, l.jobb)) << round;
      ++by_rule[static_cast<int>(l.sz)];
    }
  }
  // Floors on the counts, so the test cannot pass merely because the generator stopped producing
  // some rule or reason.
  EXPECT_GT(accepted, 300);
  for (int r = 0; r < 7; ++r) EXPECT_GT(by_rule[r], 20) << r;
  for (int r : {2, 3, 4, 5, 6}) EXPECT_GT(by_reason[r], 30) << r;
}

// Every goal that follows gets a proof (checked inside), each of its lines
// implied, its length bounded by the dependencies and columns; a chain is
// proved as a textbook does, in three lines.
TEST(ProofBuilder, ProvesEveryGoalThatFollows) {
  std::mt19937 g(1977);
  std::size_t longest = 0;
  for (int round = 0; round < 2000; ++round) {
    const std::size_t n = 2 + g() % 5;  // veletlen_ff needs two columns
    const std::vector<ff> deps = veletlen_ff(g, n, g() % 7);
    ff goal{random_set(g, n), random_set(g, n)};
    // Every second round the right side is the whole closure of the left, so the goal is sure to
    // follow; the other rounds are skipped when theirs does not.
    if (round % 2 == 0) goal.jobb = nyers_lezart(deps, goal.bal);  // as far as it reaches
    if (!nyers_lezarasban(deps, goal.bal, goal.jobb)) continue;
    const bizonyitas b = bizonyit(n, deps, goal);
    ASSERT_EQ(bizonyitas_ellenoriz(deps, b, goal).ok, bizonyitas_ok::nincs);
    for (const bizonyitas_lepes& l : b) {
      ASSERT_TRUE(nyers_lezarasban(deps, l.bal, l.jobb));
      if (l.sz == szabaly::adott) {
        // A given line must also point at its own dependency through forras.
        EXPECT_EQ(deps[l.forras], (ff{l.bal, l.jobb}));
      }
    }
    EXPECT_LE(b.size(), (deps.size() + 1) * (n + 2));
    longest = std::max(longest, b.size());
  }
  // Shows that the rounds reached proofs well beyond the three-line cases below.
  EXPECT_GE(longest, 8u);
  const std::vector<ff> chain{{{0}, {1}}, {{1}, {2}}};
  const bizonyitas b = bizonyit(3, chain, {{0}, {2}});
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[2].sz, szabaly::tranzitivitas);
  EXPECT_EQ(b[2].premisszak, (std::vector<std::size_t>{1, 2}));
  // A left side partly in X: pseudotransitivity in one line.
  const std::vector<ff> pseudo{{{0}, {1}}, {{1, 2}, {3}}};
  // With A->B and BC->D given, AC->D takes the two given lines and one step with W = {C}.
  const bizonyitas c = bizonyit(4, pseudo, {{0, 2}, {3}});
  ASSERT_EQ(c.size(), 3u) << c.size();
  EXPECT_EQ(c[2].sz, szabaly::pszeudotranzitivitas);
}

TEST(ProofReader, ReadsBothLanguagesAndNamesTheWrongLine) {
  const std::vector<std::string> columns{"A", "B", "C", "Dept"};
  const std::vector<ff> deps{{{0}, {1}}, {{1}, {2}}};
  // Mixes the accepted forms: "." and ")" after the number, a blank line, a capital in the rule's
  // word, words with and without accents, a colon after the word, and premises in brackets.
  const bizonyitas_olvasat ok = bizonyitas_olvas(
      "1. A->B given\n\n2) B -> C  Adott\n3. A->C tranzitivitás (1, 2)\n"
      "4. A,Dept->C,Dept augmentation: 3\n5. A, Dept->C szetvagas 4\n",
      columns, kAngol);
  ASSERT_TRUE(ok.jo) << ok.hiba;
  ASSERT_EQ(ok.b.size(), 5u);
  EXPECT_EQ(ok.b[2].premisszak, (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(ok.b[4].bal, (halmaz{0, 3}));
  EXPECT_EQ(bizonyitas_ellenoriz(deps, ok.b, {{0, 3}, {2}}).ok, bizonyitas_ok::nincs);
  // The same proof held against A->C, which its third line proves but its last does not.
  EXPECT_EQ(bizonyitas_itelet_szoveg(kAngol, bizonyitas_ellenoriz(deps, ok.b, {{0}, {2}})),
            "the last step, 5, is not the goal");
  // "AB" is no column name, so the reader falls back to taking it letter by letter, as A and B.
  const bizonyitas_olvasat letters = bizonyitas_olvas("1. AB->A Reflexivity", columns, kAngol);
  ASSERT_TRUE(letters.jo) << letters.hiba;
  EXPECT_EQ(letters.b[0].bal, (halmaz{0, 1}));

  // Each text stops the line reader at a different check; the second shows that the line reported
  // is the one that failed, after a good first line.
  const struct {
    const char* text;
    int line;
    const char* error;
  } bad[] = {
      {"A->B given", 1, "a step starts with its number and a full stop, as in \"1. A->B given\""},
      {"1. A->B given\n3. B->C given", 2, "this step should be number 2"},
      {"1. A B given", 1, "the step has no arrow \"->\""},
      {"1. A->B because", 1,
       "the step names no rule (given, reflexivity, augmentation, transitivity, union, "
       "decomposition or pseudotransitivity)"},
      {"1. A->E given", 1, "\"E\" is not a column of the input"},
      {"1. A->B union 1 and 2", 1, "after the rule only the numbers of the steps it uses may follow"},
  };
  for (const auto& c : bad) {
    const bizonyitas_olvasat o = bizonyitas_olvas(c.text, columns, kAngol);
    EXPECT_FALSE(o.jo) << c.text;
    EXPECT_EQ(o.sor, c.line) << c.text;
    EXPECT_EQ(o.hiba, c.error) << c.text;
  }
}

}  // namespace
}  // namespace lossless

namespace lossless {
namespace {

bizonyitas_alap ground(std::size_t n, const std::vector<nyers_fugg>& deps) {
  bizonyitas_alap a;
  a.n = n;
  // Picks the target list by the dependency's kind; the order within each list is kept.
  for (const nyers_fugg& d : deps) (d.tobberteku ? a.tfek : a.ffek).push_back({d.bal, d.jobb});
  return a;
}

bool line_follows(const bizonyitas_alap& a, const bizonyitas_lepes& l) {
  return nyers_kovetkezik(a.n, a.ffek, a.tfek, {l.bal, l.jobb}, l.tobberteku);
}

// A multivalued goal gets a proof exactly when it follows (the chase by
// definition decides), every line of it implied; a proof spoilt in one
// place is accepted only when what it then proves still follows line by
// line.
TEST(MultivaluedProof, ExactlyTheGoalsThatFollowEachLineImplied) {
  std::mt19937 g(1980);
  int proved = 0, refused = 0, spoilt_accepted = 0;
  for (int round = 0; round < 600; ++round) {
    const std::size_t n = 2 + g() % 4;
    const bizonyitas_alap a = ground(n, veletlen_fugg(g, n, 1 + g() % 4));
    const ff goal{random_set(g, n), random_set(g, n)};
    const bool follows = nyers_kovetkezik(n, a.ffek, a.tfek, goal, true);
    // Starts false, so the assertion below also proves that the builder sets it.
    bool determined = false;
    const bizonyitas b = tobberteku_bizonyit(a, goal, determined);
    ASSERT_TRUE(determined);
    // An empty proof is the builder's way to say that the goal does not follow.
    ASSERT_EQ(!b.empty(), follows) << round;
    if (b.empty()) {
      ++refused;
      continue;
    }
    ++proved;
    ASSERT_EQ(bizonyitas_ellenoriz(a, b, goal, true).ok, bizonyitas_ok::nincs);
    for (const bizonyitas_lepes& l : b) ASSERT_TRUE(line_follows(a, l)) << round;
    bizonyitas spoilt = b;
    bizonyitas_lepes& l = spoilt[g() % spoilt.size()];
    const std::uint32_t c = static_cast<std::uint32_t>(g() % n);
    (g() % 2 ? l.jobb : l.bal) = eleme(l.jobb, c) ? nelkul(l.jobb, c) : unio(l.jobb, {c});
    // The goal is the spoilt proof's own last line, so a rejection comes from a broken step and
    // not from a missed goal.
    if (bizonyitas_ellenoriz(a, spoilt, {spoilt.back().bal, spoilt.back().jobb}, spoilt.back().tobberteku).ok !=
        bizonyitas_ok::nincs)
      continue;
    ++spoilt_accepted;
    for (const bizonyitas_lepes& s : spoilt) ASSERT_TRUE(line_follows(a, s)) << round;
  }
  EXPECT_GT(proved, 150);
  EXPECT_GT(refused, 100);
  EXPECT_GT(spoilt_accepted, 10);
}

// Each multivalued rule on a case it gives and one it does not, over
// R = ABCD.
TEST(MultivaluedProof, RulesByTheirDefinitions) {
  bizonyitas_alap a;
  a.n = 4;
  a.ffek = {{{3}, {1}}};       // D -> B
  a.tfek = {{{0}, {1}}};       // A ->> B
  // The 0 is the index of the source dependency, the last field the flag for a multivalued line.
  const auto mvd = [](halmaz x, halmaz y, szabaly sz, std::vector<std::size_t> p) {
    return bizonyitas_lepes{x, y, sz, p, 0, true};
  };
  const auto fd = [](halmaz x, halmaz y, szabaly sz, std::vector<std::size_t> p) {
    return bizonyitas_lepes{x, y, sz, p, 0, false};
  };
  const bizonyitas base{mvd({0}, {1}, szabaly::adott, {}), fd({3}, {1}, szabaly::adott, {})};
  // For complementation from A ->> B, the rest of ABCD is CD: {C, D} is given, also with A added,
  // but {C} alone leaves out D.
  const struct {
    bizonyitas_lepes step;
    bool gives;
  } cases[] = {
      {mvd({0}, {2, 3}, szabaly::komplementalas, {1}), true},
      {mvd({0}, {0, 2, 3}, szabaly::komplementalas, {1}), true},
      {mvd({0}, {2}, szabaly::komplementalas, {1}), false},
      {mvd({3}, {1}, szabaly::replikacio, {2}), true},
      {mvd({0}, {1}, szabaly::replikacio, {1}), false},  // replication takes a functional premise
      {mvd({0, 2}, {1, 2}, szabaly::bovites, {1}), true},
      {mvd({0, 2}, {1}, szabaly::bovites, {1}), true},    // Z empty
      {mvd({0}, {1, 2}, szabaly::bovites, {1}), false},   // Z not within W
      {fd({0}, {1}, szabaly::osszevonas, {1, 2}), true},  // A ->> B, D -> B, D ∩ B = ∅: A -> B
      {fd({0}, {1}, szabaly::osszevonas, {2, 1}), true},
      {fd({0}, {3}, szabaly::osszevonas, {1, 2}), false},
      {mvd({0}, {1}, szabaly::tranzitivitas, {1, 2}), false},  // an FD premise
      {mvd({0}, {1}, szabaly::szetvagas, {1}), false},         // decomposition of MVDs takes two
      {fd({0}, {1}, szabaly::adott, {}), false},               // A -> B is not given
  };
  for (const auto& c : cases) {
    bizonyitas b = base;
    b.push_back(c.step);
    // The step under test is its own goal and follows two given lines, so the verdict rests on
    // that step alone.
    const bizonyitas_ok ok = bizonyitas_ellenoriz(a, b, {c.step.bal, c.step.jobb}, c.step.tobberteku).ok;
    EXPECT_EQ(ok == bizonyitas_ok::nincs, c.gives) << static_cast<int>(c.step.sz) << " " << static_cast<int>(ok);
  }
}

}  // namespace
}  // namespace lossless
