// The questions about R's form, "at least" a form, a named form's
// violation, superkeys, prime attributes, equivalence, a sub-schema's
// dependencies, 4NF decompositions and the dependency basis, against the
// brute-force oracle (nyers_ero) on random small inputs: right answers in
// every notation the reader takes are correct, and the typical wrong ones
// (a set one name off, the next form up, a lossy or non-4NF decomposition,
// a set one implied dependency off) are wrong exactly when the oracle says.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "nyers_ero.h"
#include "valasz_ellenor.h"

namespace lossless {
namespace {

// A random exercise over the attributes A, B, ... (column i is letter i):
// functional lines and, when `mvds`, multivalued ones.
struct Puzzle {
  std::size_t n = 0;
  std::vector<halmaz> schemas;
  std::vector<ff> fds;
  std::vector<nyers_fugg> all;  // every dependency, for the multivalued oracle
  std::string text;
  halmaz r;
};

// Answers written in one of the notations students use, chosen at random.
struct Writer {
  std::mt19937& rng;
  std::size_t pick(std::size_t k) { return static_cast<std::size_t>(rng() % k); }

  // A set: "{A,B}", "A,B", "AB" (names run together), "(A, B)"; the empty
  // one "{}", "∅" or "Ø".
  std::string set(const halmaz& h) {
    if (h.empty()) return std::vector<std::string>{"{}", "\xE2\x88\x85", "\xC3\x98"}[pick(3)];
    const std::size_t how = pick(4);
    std::string s;
    for (std::size_t i = 0; i < h.size(); ++i)
      s += (i && how != 2 ? (how == 3 ? ", " : ",") : "") + std::string(1, 'A' + h[i]);
    return how == 0 ? "{" + s + "}" : how == 3 ? "(" + s + ")" : s;
  }
  // Sets: "X; Y" or, braced, "{A,B}, {A,C}".
  std::string sets(const std::vector<halmaz>& v) {
    const bool commas = v.size() > 1 && pick(2) == 0;
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) {
      std::string one = set(v[i]);
      if (commas && one.front() != '{') {
        one.clear();
        for (std::size_t k = 0; k < v[i].size(); ++k)
          one += (k ? "," : "") + std::string(1, 'A' + v[i][k]);
        one = "{" + one + "}";
      }
      s += (i ? (commas ? ", " : "; ") : "") + one;
    }
    return s;
  }
  // A dependency with -> or →, ->> or ↠.
  std::string dep(const ff& f, bool mvd = false) {
    const char* arrow = mvd ? (pick(2) ? "->>" : "\xE2\x86\xA0") : (pick(2) ? "->" : "\xE2\x86\x92");
    return (f.bal.empty() ? "{}" : set(f.bal)) + arrow + set(f.jobb);
  }
  std::string deps(const std::vector<ff>& g) {
    if (g.empty()) return pick(2) ? "none" : "nincs";
    std::string s;
    for (std::size_t i = 0; i < g.size(); ++i) s += (i ? "; " : "") + dep(g[i]);
    return s;
  }
  std::string yes(bool b) {
    const char* y[] = {"yes", "Yes!", "YES", "yes.", "igen", "Igen.", "IGEN"};
    const char* n[] = {"no", "No.", "NO", "nem", "Nem!", "NEM"};
    return b ? y[pick(7)] : n[pick(6)];
  }
  // Sub-schema i (1-based) as the question names it; 0 is R.
  std::string schema(std::size_t i) {
    if (i == 0) return pick(2) ? "" : "R ";
    const std::string k = std::to_string(i);
    return std::vector<std::string>{"schema " + k, "R" + k, "S" + k, "séma " + k}[pick(4)] + " ";
  }
};

std::string letters(const halmaz& h) {
  std::string s;
  for (std::size_t i = 0; i < h.size(); ++i) s += (i ? "," : "") + std::string(1, 'A' + h[i]);
  return s;
}

halmaz random_set(std::mt19937& rng, const halmaz& from, bool nonempty) {
  for (;;) {
    halmaz h;
    for (std::uint32_t c : from)
      if (rng() % 2) h.push_back(c);
    if (!nonempty || !h.empty() || from.empty()) return h;
  }
}

Puzzle random_puzzle(std::mt19937& rng, bool mvds) {
  Puzzle p;
  p.n = 3 + rng() % 3;
  for (std::uint32_t c = 0; c < p.n; ++c) p.r.push_back(c);
  for (std::size_t k = 2 + rng() % 2; k-- > 0;) p.schemas.push_back(random_set(rng, p.r, true));
  halmaz all;
  for (const halmaz& s : p.schemas) all = unio(all, s);
  p.schemas.back() = unio(p.schemas.back(), kulonbseg(p.r, all));
  p.fds = veletlen_ff(rng, p.n, 1 + rng() % 4);
  for (const ff& f : p.fds) p.all.push_back({f.bal, f.jobb, false});
  if (mvds)
    for (const nyers_fugg& d : veletlen_fugg(rng, p.n, 1 + rng() % 3))
      if (d.tobberteku && !d.bal.empty()) p.all.push_back(d);
  for (const halmaz& s : p.schemas) p.text += letters(s) + "\n";
  p.text += "\n";
  for (const nyers_fugg& d : p.all) {
    if (d.bal.empty())
      for (std::uint32_t c : d.jobb) p.text += std::string(1, 'A' + c) + "\n";
    else
      p.text += letters(d.bal) + (d.tobberteku ? "->>" : "->") + letters(d.jobb) + "\n";
  }
  return p;
}

// The answers, each with the oracle's result.
struct Answers {
  std::string text;
  std::vector<std::string> results;
  void add(const std::string& line, bool right) {
    text += line + "\n";
    results.push_back(right ? "correct" : "wrong");
  }
};

const char* const kForms[] = {"1NF", "2NF", "3NF", "BCNF", "4NF"};

// nyers_forma's count for a form word's index (4NF is BCNF without
// multivalued lines).
int level(int i) { return i == 4 ? 4 : i + 1; }

// R's and each sub-schema's form, "in F", and the violations of each form.
void form_answers(Writer& w, const Puzzle& p, Answers& a) {
  for (std::size_t i = 0; i <= p.schemas.size(); ++i) {
    const halmaz& s = i == 0 ? p.r : p.schemas[i - 1];
    const std::string q = w.schema(i);
    const int form = nyers_forma(p.fds, s);
    if (i == 0)
      for (int f = 0; f < 5; ++f)
        a.add((w.pick(2) ? "form: " : "normálforma: ") + std::string(kForms[f]),
              level(f) == form);
    for (int f = 1; f < 5; ++f) {
      a.add(q + "in " + kForms[f] + ": " + w.yes(true), form >= level(f));
      a.add(q + "in " + kForms[f] + ": " + w.yes(false), form < level(f));
      a.add(q + "violates " + kForms[f] + ": none", form >= level(f));
      for (const halmaz& x : nyers_reszek(s))
        for (std::uint32_t c : s) {
          const bool ok = form < level(f) && !eleme(x, c) && eleme(nyers_lezart(p.fds, x), c) &&
                          nyers_serti(p.fds, s, x, c, level(f));
          a.add(q + "violates " + kForms[f] + ": " + w.dep({x, {c}}), ok);
        }
    }
  }
  const int form = nyers_forma(p.fds, p.r);
  a.add("violation: none", form == 4);
  for (const halmaz& x : nyers_reszek(p.r))
    for (std::uint32_t c : p.r) {
      const bool ok = form < 4 && !eleme(x, c) && eleme(nyers_lezart(p.fds, x), c) &&
                      nyers_serti(p.fds, p.r, x, c, form + 1);
      a.add("violation: " + w.dep({x, {c}}), ok);
    }
}

// Superkey X for random X and for each key with a name less; the prime
// attributes and one name off; the number of superkeys and one off.
void key_answers(Writer& w, const Puzzle& p, Answers& a) {
  const std::vector<halmaz> keys = nyers_kulcsok(p.fds, p.r);
  std::vector<halmaz> tries = {random_set(w.rng, p.r, false), random_set(w.rng, p.r, false)};
  for (const halmaz& k : keys) {
    tries.push_back(k);
    if (!k.empty()) tries.push_back(nelkul(k, k[w.pick(k.size())]));
  }
  for (const halmaz& x : tries) {
    const bool super = resze(p.r, nyers_lezart(p.fds, x));
    a.add("superkey " + w.set(x) + ": " + w.yes(super), true);
    a.add((w.pick(2) ? "superkey " : "szuperkulcs ") + w.set(x) + ": " + w.yes(!super), false);
  }
  halmaz prime;
  for (const halmaz& k : keys) prime = unio(prime, k);
  const std::uint32_t c = static_cast<std::uint32_t>(w.pick(p.n));
  a.add((w.pick(2) ? "prime: " : "kulcsattribútumok: ") + w.set(prime), true);
  a.add("prime attributes: " + w.set(eleme(prime, c) ? nelkul(prime, c) : unio(prime, {c})),
        false);
  std::uint64_t count = 0;
  for (const halmaz& x : nyers_reszek(p.r)) count += resze(p.r, nyers_lezart(p.fds, x));
  a.add("superkeys: " + std::to_string(count), true);
  a.add("szuperkulcsok száma: " + std::to_string(count + 1), false);
  a.add("superkeys: " + std::to_string(keys.size()), keys.size() == count);
}

// A set of dependencies with one dropped or one added.
std::vector<std::vector<ff>> one_off(Writer& w, const std::vector<ff>& g, const halmaz& within) {
  std::vector<std::vector<ff>> v = {g, g};
  if (!v[0].empty()) v[0].erase(v[0].begin() + static_cast<std::ptrdiff_t>(w.pick(v[0].size())));
  v[1].push_back({random_set(w.rng, within, false),
                  {within[w.pick(within.size())]}});
  return v;
}

// Equivalence, with the cover, the input's own lines and one off; a
// sub-schema's dependencies, with every X -> X+ ∩ S and one off.
void dependency_answers(Writer& w, const Puzzle& p, Answers& a) {
  std::vector<ff> cover;
  for (const halmaz& x : nyers_reszek(p.r)) {
    const halmaz y = kulonbseg(nyers_lezart(p.fds, x), x);
    if (!y.empty()) cover.push_back({x, y});
  }
  a.add("equivalent: " + w.deps(p.fds), true);
  a.add("ekvivalens: " + w.deps(cover), true);
  for (const std::vector<ff>& g : one_off(w, p.fds, p.r))
    a.add("equivalent: " + w.deps(g), nyers_ekvivalens(g, p.fds));
  for (std::size_t i = 0; i <= p.schemas.size(); ++i) {
    const halmaz& s = i == 0 ? p.r : p.schemas[i - 1];
    std::vector<ff> proj;
    for (const halmaz& x : nyers_reszek(s)) {
      const halmaz y = kulonbseg(metszet(nyers_lezart(p.fds, x), s), x);
      if (!y.empty()) proj.push_back({x, y});
    }
    const std::string q = w.schema(i) + (w.pick(2) ? "dependencies: " : "függőségek: ");
    a.add(q + w.deps(proj), true);
    for (const std::vector<ff>& g : one_off(w, proj, s))
      a.add(q + w.deps(g), nyers_fedi_a_vetuletet(p.fds, s, g));
  }
}

// 4NF decompositions: R, the sub-schemas, random ones and R split by a
// multivalued line; right when lossless under every dependency and each
// part in 4NF.
void fourth_answers(Writer& w, const Puzzle& p, Answers& a) {
  std::vector<std::vector<halmaz>> tries = {{p.r}, p.schemas};
  for (int i = 0; i < 3; ++i) {
    std::vector<halmaz> d;
    for (std::size_t k = 1 + w.pick(3); k-- > 0;) d.push_back(random_set(w.rng, p.r, true));
    tries.push_back(d);
  }
  for (const nyers_fugg& f : p.all) {
    const halmaz xy = unio(f.bal, f.jobb), rest = unio(f.bal, kulonbseg(p.r, f.jobb));
    if (xy != p.r && rest != p.r) tries.push_back({xy, rest});
  }
  for (const std::vector<halmaz>& d : tries) {
    halmaz all;
    for (const halmaz& h : d) all = unio(all, h);
    bool ok = all == p.r && nyers_tobb_vesztesegmentes(p.n, p.all, d);
    for (const halmaz& h : d) ok = ok && nyers_negyedik(p.n, p.all, h);
    a.add("4NF: " + w.sets(d), ok);
  }
}

// The dependency basis of X by the oracle: the least nonempty Y outside X
// with X ->> Y; given back, with X's names as blocks of their own, with two
// blocks joined, a block split, a block left out.
void basis_answers(Writer& w, const Puzzle& p, Answers& a) {
  const halmaz x = random_set(w.rng, p.r, false), rest = kulonbseg(p.r, x);
  std::vector<halmaz> held;
  for (const halmaz& y : nyers_reszek(rest))
    if (!y.empty() && nyers_tobb_kovetkezik(p.n, p.all, p.r, x, y)) held.push_back(y);
  std::vector<halmaz> blocks;
  for (const halmaz& y : held)
    if (std::none_of(held.begin(), held.end(),
                     [&](const halmaz& z) { return z != y && resze(z, y); }))
      blocks.push_back(y);
  const std::string q = (w.pick(2) ? "basis " : "függőségi bázis ") + w.set(x) + ": ";
  a.add(q + (blocks.empty() ? w.set({}) : w.sets(blocks)), true);
  std::vector<halmaz> with_x = blocks;
  for (std::uint32_t c : x) with_x.push_back({c});
  if (!with_x.empty()) a.add(q + w.sets(with_x), true);
  if (blocks.size() >= 2) {
    std::vector<halmaz> joined(blocks.begin() + 2, blocks.end());
    joined.push_back(unio(blocks[0], blocks[1]));
    a.add(q + w.sets(joined), false);
    a.add(q + w.sets(std::vector<halmaz>(blocks.begin() + 1, blocks.end())), false);
  }
  for (std::size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i].size() >= 2) {
      std::vector<halmaz> split = blocks;
      split[i] = {blocks[i][0]};
      split.push_back(nelkul(blocks[i], blocks[i][0]));
      a.add(q + w.sets(split), false);
    }
}

std::set<std::string> g_reached;  // "question:result"

void compare(const Puzzle& p, const Answers& a) {
  beallitasok b;
  b.elso_pillantas = true;
  const std::vector<biralat> got =
      valaszok_biral(magyaraz(p.text, b), valaszok_olvas(a.text), false);
  ASSERT_EQ(got.size(), a.results.size()) << p.text;
  for (std::size_t i = 0; i < got.size(); ++i) {
    std::string said;
    for (const mondat& m : got[i].visszajelzes) said += mondat_szoveg(m, kAngol) + " ";
    EXPECT_EQ(minosites_szo(got[i].ertek), a.results[i])
        << p.text << "answer: " << got[i].kerdes_szoveg << ": " << got[i].adott << "\n"
        << said;
    g_reached.insert(std::string(kerdes_szo(got[i].fajta)) + ":" +
                     minosites_szo(got[i].ertek));
  }
}

TEST(AnswerCheckerKinds, EveryNewKindAgreesWithTheBruteForceInEveryNotation) {
  std::mt19937 rng(33);
  Writer w{rng};
  for (int round = 0; round < 200; ++round) {
    const Puzzle p = random_puzzle(rng, false);
    Answers a;
    form_answers(w, p, a);
    key_answers(w, p, a);
    dependency_answers(w, p, a);
    compare(p, a);
    const Puzzle q = random_puzzle(rng, true);
    Answers m;
    fourth_answers(w, q, m);
    basis_answers(w, q, m);
    compare(q, m);
    if (HasFailure()) return;
  }
  for (const char* k : {"form", "violation", "in-form", "violates", "superkey", "prime",
                        "superkeys", "equivalent", "schema-dependencies", "4NF", "basis"})
    for (const char* r : {"correct", "wrong"})
      EXPECT_EQ(g_reached.count(std::string(k) + ":" + r), 1u) << k << ":" << r;
}

}  // namespace
}  // namespace lossless
