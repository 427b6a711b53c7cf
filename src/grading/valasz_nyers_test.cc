// Every question's checking against the brute-force oracle (nyers_ero) on
// random small inputs: right and wrong answers of each kind are made, the
// oracle judges each from the definitions, and the checker must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "nyers_ero.h"
#include "test_helpers.h"
#include "valasz_ellenor.h"

namespace lossless {
namespace {

// A random exercise over the attributes A, B, ... (column i is letter i).
struct Puzzle {
  std::size_t n = 0;
  std::vector<halmaz> schemas;
  // A dependency here may have an empty left side, meaning its right side holds the same value in
  // every row; text and lines_of spell such a one differently from the rest.
  std::vector<ff> deps;
  std::string text;
  halmaz r;
};

// Columns as letters joined by commas: {0,2} gives "A,C". The empty set gives an empty string, so
// callers that need to show it put braces around it.
std::string names(const halmaz& h) {
  std::string s;
  for (std::size_t i = 0; i < h.size(); ++i)
    s += (i ? "," : "") + std::string(1, 'A' + h[i]);
  return s;
}

std::string dep_text(const ff& f) { return names(f.bal) + "->" + names(f.jobb); }

// Each member of `from` is kept with one chance in two, in the order of `from`, so a sorted set
// gives a sorted subset. With `nonempty` an empty draw is thrown away and repeated, except when
// `from` itself is empty: without that exception the loop would never end.
halmaz random_set(std::mt19937& rng, const halmaz& from, bool nonempty) {
  for (;;) {
    halmaz h;
    for (std::uint32_t c : from)
      if (rng() % 2) h.push_back(c);
    if (!nonempty || !h.empty() || from.empty()) return h;
  }
}

Puzzle random_puzzle(std::mt19937& rng) {
  Puzzle p;
  p.n = 3 + rng() % 3;
  for (std::uint32_t c = 0; c < p.n; ++c) p.r.push_back(c);
  const std::size_t k = 2 + rng() % 2;
  for (std::size_t i = 0; i < k; ++i) p.schemas.push_back(random_set(rng, p.r, true));
  halmaz all;
  for (const halmaz& s : p.schemas) all = unio(all, s);
  // Columns that no schema drew go into the last one, so the schemas together cover the whole
  // relation. With four columns and draws {A} and {B}, the last schema becomes {B,C,D}.
  p.schemas.back() = unio(p.schemas.back(), kulonbseg(p.r, all));
  p.deps = veletlen_ff(rng, p.n, 2 + rng() % 4);
  for (const halmaz& s : p.schemas) p.text += names(s) + "\n";
  p.text += "\n";
  for (const ff& f : p.deps) {
    if (!f.bal.empty()) {
      p.text += dep_text(f) + "\n";
      continue;
    }
    // With a blank left side each right-side name takes a line of its own. lines_of splits these
    // dependencies the same way, and the two must stay in step.
    for (std::uint32_t c : f.jobb) p.text += std::string(1, 'A' + c) + "\n";
  }
  return p;
}

// The answers, each with the oracle's result.
struct Answers {
  std::string text;
  std::vector<std::string> results;
  // The i-th line and the i-th result belong together, since compare pairs them by position. A
  // line must therefore be read as exactly one answer.
  void add(const std::string& line, const char* result) {
    text += line + "\n";
    results.push_back(result);
  }
};

const char* right(bool b) { return b ? "correct" : "wrong"; }

// The oracle's minimal cover, built by the definition: right sides split,
// extraneous names dropped, then redundant dependencies.
std::vector<ff> brute_cover(const std::vector<ff>& deps) {
  // Every dependency gets a single name on the right, and names already on the left are left out.
  // A->A,B,C becomes A->B and A->C.
  std::vector<ff> g;
  for (const ff& f : deps)
    for (std::uint32_t a : f.jobb)
      if (!eleme(f.bal, a)) g.push_back({f.bal, {a}});
  for (ff& f : g)
    for (bool shrunk = true; shrunk;) {
      shrunk = false;
      for (std::uint32_t c : f.bal)
        if (nyers_lezarasban(g, nelkul(f.bal, c), f.jobb)) {
          // This replaces the list the inner loop is walking, so the loop has to be left at once;
          // the outer one then starts again on the shorter side. With A->B and A,B->C, the closure
          // of A already holds C, so the second becomes A->C.
          f.bal = nelkul(f.bal, c);
          shrunk = true;
          break;
        }
    }
  // Going from the end keeps the indexes still to come valid after an erase. Of two equal
  // dependencies the later one goes and the earlier one stays, because each test runs against what
  // is left in g.
  for (std::size_t i = g.size(); i-- > 0;) {
    std::vector<ff> rest = g;
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
    if (nyers_lezarasban(rest, g[i].bal, g[i].jobb)) g = rest;
  }
  return g;
}

void yes_no(const Puzzle&, Answers& a, const std::string& q, bool truth) {
  a.add(q + ": yes", right(truth));
  a.add(q + ": no", right(!truth));
}

// Repeats count once, and one set that is not a key spoils the whole answer. With keys {A} and
// {B}: "{A}; {A}; {B}" is correct, "{A}" is partly right and "{A}; {C}" is wrong.
const char* keys_result(const std::vector<halmaz>& given,
                        const std::vector<halmaz>& keys) {
  std::set<halmaz> g(given.begin(), given.end());
  if (g.empty()) return "wrong";
  for (const halmaz& h : g)
    if (std::find(keys.begin(), keys.end(), h) == keys.end()) return "wrong";
  return g.size() == keys.size() ? "correct" : "partly";
}

std::string sets_text(const std::vector<halmaz>& v) {
  std::string s;
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "; {" : "{") + names(v[i]) + "}";
  return s;
}

void keys_answers(std::mt19937& rng, const Puzzle& p, Answers& a, const std::string& q,
                  const halmaz& s) {
  const std::vector<halmaz> keys = nyers_kulcsok(p.deps, s);
  // All keys, the first one alone, and no set. When there is a single key the second try is the
  // full answer too, so the result comes from keys_result and not from the kind of try.
  std::vector<std::vector<halmaz>> tries = {keys, {keys.front()}, {}};
  std::vector<halmaz> some = keys;
  some.push_back(random_set(rng, s, false));
  tries.push_back(some);
  tries.push_back({random_set(rng, s, false), random_set(rng, s, false)});
  for (const std::vector<halmaz>& t : tries)  // no set at all is a blank answer
    a.add(q + ": " + sets_text(t), t.empty() ? "unreadable" : keys_result(t, keys));
}

void cover_answers(std::mt19937& rng, const Puzzle& p, Answers& a) {
  const std::vector<ff> cover = brute_cover(p.deps);
  // The cover as it is, then with one dependency removed, with one added, and with a left side
  // widened. The widening may draw a name that is already there, so the oracle judges every
  // variant anew.
  std::vector<std::vector<ff>> tries = {cover, cover, cover, cover};
  if (!tries[1].empty())
    tries[1].erase(tries[1].begin() +
                   static_cast<std::ptrdiff_t>(rng() % tries[1].size()));
  tries[2].push_back(
      {random_set(rng, p.r, false), {static_cast<std::uint32_t>(rng() % p.n)}});
  if (!tries[3].empty())
    tries[3][0].bal = unio(tries[3][0].bal, {static_cast<std::uint32_t>(rng() % p.n)});
  for (const std::vector<ff>& g : tries) {
    std::string t;
    for (std::size_t i = 0; i < g.size(); ++i) t += (i ? "; " : "") + dep_text(g[i]);
    // An empty list has to be written as a word, as a blank after the colon would be read as no
    // answer given.
    if (g.empty()) t = "none";
    bool ok = nyers_minimalis(g) && nyers_ekvivalens(g, p.deps);
    a.add("cover: " + t, right(ok));
  }
}

void form_answers(const Puzzle& p, Answers& a, std::size_t i) {
  const std::string q = "schema " + std::to_string(i + 1);
  const int form = nyers_forma(p.deps, p.schemas[i]);
  const char* words[] = {"1NF", "2NF", "3NF", "BCNF"};
  for (int f = 1; f <= 4; ++f) a.add(q + " form: " + words[f - 1], right(f == form));
  a.add(q + " violation: none", right(form == 4));
  const halmaz& s = p.schemas[i];
  for (const halmaz& x : nyers_reszek(s))
    for (std::uint32_t c : s) {
      // A violation must be nontrivial, follow from the dependencies and break the very next form:
      // for a schema in 2NF (form 2) it has to break 3NF (form 3). At form 4 no dependency is
      // accepted, only "none".
      const bool ok = form < 4 && !eleme(x, c) && eleme(nyers_lezart(p.deps, x), c) &&
                      nyers_serti(p.deps, s, x, c, form + 1);
      a.add(q + " violation: " + dep_text({x, {c}}), right(ok));
    }
}

void decomposition_answers(std::mt19937& rng, const Puzzle& p, Answers& a) {
  std::vector<std::vector<halmaz>> tries = {{p.r}, p.schemas};
  std::vector<halmaz> synthesis;
  // The synthesis of 3NF: one part for each dependency of the cover, then a key of the whole
  // relation. The key keeps the join lossless: with only A->B over A,B,C the parts are {A,B} and
  // {A,C}.
  for (const ff& f : brute_cover(p.deps)) synthesis.push_back(unio(f.bal, f.jobb));
  synthesis.push_back(nyers_kulcsok(p.deps, p.r).front());
  tries.push_back(synthesis);
  for (int i = 0; i < 4; ++i) {
    std::vector<halmaz> d;
    for (std::size_t k = 1 + rng() % 3; k-- > 0;) d.push_back(random_set(rng, p.r, true));
    tries.push_back(d);
  }
  for (const std::vector<halmaz>& d : tries) {
    halmaz all;
    for (const halmaz& h : d) all = unio(all, h);
    // The parts must cover every column before the join is tested at all.
    const bool base = all == p.r && nyers_vesztesegmentes(p.n, p.deps, d);
    bool third = base, bcnf = base, keeps = true;
    for (const halmaz& h : d) {
      third = third && nyers_forma(p.deps, h) >= 3;
      bcnf = bcnf && nyers_forma(p.deps, h) == 4;
    }
    for (const ff& f : p.deps) keeps = keeps && nyers_megorzott(p.deps, d, f);
    // Losing a dependency spoils the 3NF answer, while the BCNF answer below is judged without
    // regard to it.
    a.add("3NF: " + sets_text(d), right(third && keeps));
    a.add("BCNF: " + sets_text(d), right(bcnf));
  }
}

Answers answers_for(std::mt19937& rng, const Puzzle& p) {
  Answers a;
  yes_no(p, a, "lossless", nyers_vesztesegmentes(p.n, p.deps, p.schemas));
  bool keeps = true;
  for (const ff& f : p.deps) keeps = keeps && nyers_megorzott(p.deps, p.schemas, f);
  yes_no(p, a, "preserves", keeps);
  for (int i = 0; i < 3; ++i) {
    const halmaz x = random_set(rng, p.r, false), z = nyers_lezart(p.deps, x);
    const halmaz other = random_set(rng, p.r, false);
    a.add("closure {" + names(x) + "}: {" + names(z) + "}", "correct");
    a.add("closure {" + names(x) + "}: {" + names(other) + "}", right(other == z));
    // Braced values are evaluated left to right, so the left side is always drawn first.
    const ff goal{random_set(rng, p.r, true), random_set(rng, p.r, true)};
    yes_no(p, a, "implies " + dep_text(goal),
           nyers_lezarasban(p.deps, goal.bal, goal.jobb));
  }
  keys_answers(rng, p, a, "keys", p.r);
  cover_answers(rng, p, a);
  for (std::size_t i = 0; i < p.schemas.size(); ++i) {
    keys_answers(rng, p, a, "schema " + std::to_string(i + 1) + " keys", p.schemas[i]);
    form_answers(p, a, i);
  }
  decomposition_answers(rng, p, a);
  return a;
}

// The input's dependency lines as the model holds them: a left side left
// blank is written one right-side name a line.
std::vector<fuggoseg> lines_of(const Puzzle& p) {
  std::vector<fuggoseg> v;
  for (const ff& f : p.deps) {
    if (!f.bal.empty()) {
      v.push_back({0, false, f.bal, f.jobb});
      continue;
    }
    for (std::uint32_t c : f.jobb) v.push_back({0, false, {}, {c}});
  }
  return v;
}

// A random chase of a few steps, mostly on rows that agree, judged step by
// step from the rule; then the results, judged on where it stopped.
void chase_answers(std::mt19937& rng, const Puzzle& p, Answers& a) {
  // One row for each schema, one column for each attribute. Symbol 0 stands where the schema has
  // the attribute, elsewhere the row's own number: {A,C} as the first of the schemas over four
  // columns gives 0 1 0 1.
  suru_tabla t(p.schemas.size(), std::vector<jel>(p.n));
  for (std::size_t i = 0; i < t.size(); ++i)
    for (std::uint32_t c = 0; c < p.n; ++c)
      t[i][c] = eleme(p.schemas[i], c) ? 0 : jel(i + 1);
  const std::vector<fuggoseg> lines = lines_of(p);
  std::string steps;
  bool ok = true;
  for (std::size_t k = rng() % 5; k-- > 0;) {
    ff d{random_set(rng, p.r, false), random_set(rng, p.r, true)};
    if (rng() % 4 != 0) {
      const fuggoseg& l = lines[rng() % lines.size()];
      d = {halmazza(l.bal), random_set(rng, halmazza(l.jobb), true)};
    }
    const bool known = std::any_of(lines.begin(), lines.end(), [&](const fuggoseg& l) {
      return halmazza(l.bal) == d.bal && resze(d.jobb, halmazza(l.jobb));
    });
    // Rows count from 0 here, so t.size() is a row that does not exist, and such a step must be
    // judged wrong. The loop below usually replaces the pair with rows that agree on the left
    // side.
    std::size_t r = rng() % (t.size() + 1), s = rng() % (t.size() + 1);
    for (std::size_t i = 0; i < t.size() && rng() % 3 != 0; ++i)
      for (std::size_t j = i + 1; j < t.size(); ++j)
        if (std::all_of(d.bal.begin(), d.bal.end(),
                        [&](std::uint32_t c) { return t[i][c] == t[j][c]; }))
          r = i, s = j;
    steps += (steps.empty() ? "" : "; ") + dep_text(d) + " rows " +
             std::to_string(r + 1) + "," + std::to_string(s + 1);
    // After a wrong step the table stays as it was before that step. Later steps are still written
    // into the answer but change nothing.
    if (!ok) continue;
    // The row numbers are checked first: every later look into the table is skipped once ok is
    // false, which keeps a row past the end from being indexed.
    ok = known && r < t.size() && s < t.size();
    for (std::uint32_t c : d.bal) ok = ok && t[r][c] == t[s][c];
    bool changed = false;
    for (std::uint32_t c : d.jobb) {
      if (!ok || t[r][c] == t[s][c]) continue;
      // The smaller symbol wins, so 0 is never overwritten, and the larger one is replaced in the
      // whole column. In a column 1 2 2, equating the first two rows gives 1 1 1.
      const jel keep = std::min(t[r][c], t[s][c]), gone = std::max(t[r][c], t[s][c]);
      for (std::vector<jel>& row : t)
        if (row[c] == gone) row[c] = keep;
      changed = true;
    }
    // A step that equates nothing new is wrong, even with a listed dependency and agreeing rows.
    ok = ok && changed;
  }
  int witness = 0;
  for (std::size_t i = t.size(); i-- > 0;)
    if (csupa_a(t[i], p.n)) witness = static_cast<int>(i + 1);
  // Chasing on from this table gives the same table back, so no dependency has anything left to
  // change.
  const bool fixed = definicio_kovet(t, lines, 1000) == std::optional<suru_tabla>(t);
  // No step at all is written "none", right when the chase needs none.
  if (steps.empty()) a.add("chase: none", right(witness != 0 || fixed));
  else a.add("chase: " + steps, right(ok));
  a.add("result: none", right(witness == 0 && fixed));
  // One row past the last is asked too; the size test comes first, so that row is judged wrong
  // without being read.
  for (std::size_t k = 1; k <= t.size() + 1; ++k)
    a.add("result: row " + std::to_string(k),
          right(k <= t.size() && csupa_a(t[k - 1], p.n)));
}

std::vector<biralat> judge(const std::string& input, const std::string& answers) {
  beallitasok b;
  b.elso_pillantas = true;
  return valaszok_biral(magyaraz(input, b), valaszok_olvas(answers), false);
}

// The revealed expected answers, given back, are correct: the explainer's
// chase as steps, and where it ends.
void revealed_are_correct(const Puzzle& p) {
  beallitasok b;
  b.elso_pillantas = true;
  const magyarazat m = magyaraz(p.text, b);
  const std::vector<biralat> first = valaszok_biral(
      m, valaszok_olvas("chase: A->A rows 1,1\nkeys: {}\ncover: A->A\n3NF: A\nBCNF: A\n"),
      true);
  // The answers are in the order asked, so first[0] is the chase and the loop starts at 1. The
  // result needs a second pass, because it is judged on the steps given before it.
  std::string again = "chase: " + mondat_szoveg(first[0].elvart, kAngol) + "\n";
  for (std::size_t i = 1; i < first.size(); ++i)
    again +=
        first[i].kerdes_szoveg + ": " + mondat_szoveg(first[i].elvart, kAngol) + "\n";
  const std::vector<biralat> second =
      valaszok_biral(m, valaszok_olvas(again + "result: none\n"), true);
  const std::string result =
      "result: " + mondat_szoveg(second.back().elvart, kAngol) + "\n";
  for (const biralat& e : valaszok_biral(m, valaszok_olvas(again + result), false))
    EXPECT_EQ(e.ertek, minosites::helyes) << p.text << again << result;
}

// The results reached, as "question:result".
std::set<std::string> g_reached;

void compare(const Puzzle& p, const Answers& a) {
  const std::vector<biralat> b = judge(p.text, a.text);
  // A failed assertion leaves only this function, before any mismatched index is used; the test
  // itself stops at its HasFailure check.
  ASSERT_EQ(b.size(), a.results.size()) << p.text;
  for (std::size_t i = 0; i < b.size(); ++i) {
    std::string said;
    for (const mondat& m : b[i].visszajelzes) said += mondat_szoveg(m, kAngol) + " ";
    EXPECT_EQ(minosites_szo(b[i].ertek), a.results[i])
        << p.text << "answer: " << b[i].kerdes_szoveg << ": " << b[i].adott << "\n"
        << said;
    g_reached.insert(std::string(kerdes_szo(b[i].fajta)) + ":" +
                     minosites_szo(b[i].ertek));
  }
}

TEST(AnswerCheckerOracle, EveryQuestionAgreesWithTheBruteForce) {
  // With a fixed seed all rounds share one stream of draws, so an added or removed draw changes
  // every puzzle after it.
  std::mt19937 rng(20261216);
  for (int round = 0; round < 150; ++round) {
    const Puzzle p = random_puzzle(rng);
    compare(p, answers_for(rng, p));
    // The chase gets an answer text of its own, since its result lines depend on where its steps
    // stopped.
    Answers chase;
    chase_answers(rng, p, chase);
    compare(p, chase);
    revealed_are_correct(p);
    if (HasFailure()) return;
  }
  // Every question was met with right and wrong answers (and keys with
  // partly right ones), and nothing was left undetermined.
  for (const char* q :
       {"lossless", "preserves", "closure", "implies", "keys", "schema-keys", "cover",
        "schema-form", "schema-violation", "3NF", "BCNF", "chase", "result"})
    for (const char* r : {"correct", "wrong"})
      EXPECT_EQ(g_reached.count(std::string(q) + ":" + r), 1u) << q << ":" << r;
  EXPECT_EQ(g_reached.count("keys:partly"), 1u);
  EXPECT_EQ(g_reached.count("schema-keys:partly"), 1u);
}

}  // namespace
}  // namespace lossless
