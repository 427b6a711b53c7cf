// The checker against the explainer itself: every answer the explanation
// gives (the verdict, preservation, a closure, an implication, the keys,
// the cover, each sub-schema's keys, form and violation, both
// decompositions, the chase and where it ends), handed back as a student
// would write it, is correct; every expected answer that --reveal shows
// (for every kind of question, R's form and violation, "in 3NF", "violates
// BCNF", superkeys, prime attributes, 4NF, a basis, equivalence and a
// sub-schema's dependencies as well),
// handed back, is correct; and the order of the lines changes no grade. On
// random inputs with functional and multivalued lines, empty left sides,
// names only in dependencies and repeated lines, and on the generator's
// exercises.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>

#include "explain.h"
#include "gyartas.h"
#include "valasz_ellenor.h"

namespace lossless {
namespace {

// A random input over the attributes A, B, ... and the names X and Y, which
// only dependencies name. A dependency line is functional, multivalued or,
// with an empty left side, one name alone; now and then it repeats an
// earlier line.
std::string random_input(std::mt19937& rng) {
  auto pick = [&](unsigned n) { return static_cast<int>(rng() % n); };
  const int attrs = 2 + pick(5);
  auto name = [&](bool outside) {
    if (outside && pick(8) == 0) return std::string(pick(2) ? "X" : "Y");
    return std::string(1, static_cast<char>('A' + pick(static_cast<unsigned>(attrs))));
  };
  auto names = [&](int least, int most, bool outside) {
    std::string t;
    for (int i = 0, n = least + pick(static_cast<unsigned>(most - least + 1)); i < n; ++i)
      t += (i ? "," : "") + name(outside);
    return t;
  };
  std::string text;
  for (int r = 1 + pick(4); r > 0; --r) text += names(1, 4, false) + "\n";
  text += "\n";
  std::vector<std::string> lines;
  for (int d = pick(7); d > 0; --d) {
    if (!lines.empty() && pick(5) == 0) {
      lines.push_back(lines[static_cast<std::size_t>(pick(static_cast<unsigned>(lines.size())))]);
      continue;
    }
    const int kind = pick(6);
    if (kind == 0)
      lines.push_back(name(true));  // ∅ -> A
    else
      lines.push_back(names(1, 2, true) + (kind < 3 ? "->>" : "->") + names(1, 2, true));
  }
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// The explanation's own words for its sets and dependencies, as an answer
// file writes them.
struct Writer {
  const magyarazat& m;
  std::string set(const halmaz& h) const {
    std::string s = "{";
    for (std::size_t i = 0; i < h.size(); ++i) s += (i ? ", " : "") + m.oszlopok[h[i]];
    return s + "}";
  }
  std::string list(const halmaz& h) const {  // without braces
    const std::string s = set(h);
    return s.substr(1, s.size() - 2);
  }
  std::string sets(const std::vector<halmaz>& v) const {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "; " : "") + set(v[i]);
    return s;
  }
  std::string dep(const halmaz& x, const halmaz& y, bool mvd) const {
    return set(x) + (mvd ? "->>" : "->") + set(y);
  }
  std::string deps(const std::vector<ff>& g) const {
    std::string s;
    for (std::size_t i = 0; i < g.size(); ++i) s += (i ? "; " : "") + dep(g[i].bal, g[i].jobb, false);
    return g.empty() ? "none" : s;
  }
};

std::string yes_no(bool b) { return b ? "yes" : "no"; }

// The schema analyses' answers.
void analysis_answers(const magyarazat& m, const Writer& w, std::vector<std::string>& a) {
  const elemzes& e = m.elemzesek;
  if (e.egesz.kulcsok.allapot.meghatarozott) a.push_back("keys: " + w.sets(e.egesz.kulcsok.lista));
  if (e.minimalis.allapot.meghatarozott) a.push_back("cover: " + w.deps(e.minimalis.lista));
  for (std::size_t i = 0; i < m.reszsemak.size(); ++i) {
    const sema_elemzes& s = sema(e, i);
    const std::string q = "schema " + std::to_string(i + 1);
    if (s.kulcsok.allapot.meghatarozott) a.push_back(q + " keys: " + w.sets(s.kulcsok.lista));
    if (!s.forma.allapot.meghatarozott) continue;
    a.push_back(q + " form: " + forma_nev(s.forma.forma));
    const sertes& v = s.forma.s;
    a.push_back(q + " violation: " +
                (!s.forma.van_sertes ? std::string("none")
                 : v.tobberteku      ? w.dep(v.bal, v.jobb_oldal, true)
                                     : w.dep(v.bal, {v.jobb}, false)));
  }
  if (e.harmadik.allapot.meghatarozott) a.push_back("3NF: " + w.sets(e.harmadik.semak));
  if (e.bcnf.allapot.meghatarozott) a.push_back("BCNF: " + w.sets(e.bcnf.semak));
}

// The chase as the explanation shows it, one step a line's part, and the
// row it ends at; with no steps shown, the result alone.
void chase_answers(const magyarazat& m, const Writer& w, std::vector<std::string>& a) {
  if (!m.meghatarozott) return;
  const std::string result = m.vesztesegmentes ? "row " + std::to_string(m.tanu) : "none";
  if (!m.van_lepesek || m.csonkitva) {
    if (!m.vesztesegmentes || m.tanu != 0) a.push_back("result: " + result);
    return;
  }
  std::string steps;
  for (const lepes& l : m.lepesek) {
    const fuggoseg& d = *std::find_if(m.fuggosegek.begin(), m.fuggosegek.end(),
                                      [&](const fuggoseg& f) { return f.sor == l.sor; });
    const std::string x = w.set(halmazza(d.bal));
    steps += (steps.empty() ? "" : "; ") +
             (l.fajta == kAtnevez ? x + "->" + w.set({l.oszlop})
                                  : x + "->>" + w.set(halmazza(d.jobb))) +
             " rows " + std::to_string(l.r) + "," + std::to_string(l.s);
  }
  a.push_back("chase: " + (steps.empty() ? std::string("none") : steps));
  a.push_back("result: " + result);
}

// Every answer the explanation `m` gives, with its closure of `x` and its
// test of `goal`.
std::vector<std::string> explainers_answers(const magyarazat& m, const std::string& x,
                                            const std::string& goal) {
  const Writer w{m};
  std::vector<std::string> a;
  if (m.meghatarozott) a.push_back("lossless: " + yes_no(m.vesztesegmentes));
  if (m.elemezve && m.megorzes.meghatarozott)
    a.push_back("preserves: " + yes_no(m.megorzes.nem_megorzott.empty()));
  if (m.lezaras_teszt && m.lezaras_teszt->ismeretlen.empty())
    a.push_back("closure " + x + ": " + w.set(halmazza(m.lezaras_teszt->lezart)));
  if (m.kovetkezmeny_teszt && tesztelve(*m.kovetkezmeny_teszt) &&
      m.kovetkezmeny_teszt->meghatarozott)
    a.push_back("implies " + goal + ": " + yes_no(m.kovetkezmeny_teszt->teljesul));
  if (m.elemezve) analysis_answers(m, w, a);
  chase_answers(m, w, a);
  return a;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

std::string said(const biralat& e) {
  std::string s;
  for (const mondat& m : e.visszajelzes) s += mondat_szoveg(m, kAngol) + " ";
  return s;
}

// Answers that are wrong now and then, to make --reveal show the expected
// ones.
std::vector<std::string> probes(const magyarazat& m, const std::string& x,
                                const std::string& goal) {
  std::vector<std::string> p = {"lossless: yes", "lossless: no", "preserves: yes",
                                "preserves: no", "keys: {}",     "cover: none",
                                "closure " + x + ": {}", "implies " + goal + ": yes",
                                "implies " + goal + ": no", "3NF: {A}", "BCNF: {A}",
                                "chase: none",   "form: 1NF",    "violation: none",
                                "prime: {}",     "superkeys: 0", "4NF: {A}",
                                "basis " + x + ": {A}", "equivalent: none",
                                "R dependencies: none", "superkey {A}: yes",
                                "superkey {A}: no"};
  for (std::size_t i = 0; i <= m.reszsemak.size(); ++i) {
    const std::string q = i == 0 ? "R" : "schema " + std::to_string(i);
    if (i > 0) {
      p.push_back(q + " keys: {}");
      p.push_back(q + " violation: none");
      p.push_back(q + " dependencies: none");
      for (const char* f : {"1NF", "2NF", "3NF", "BCNF", "4NF"}) p.push_back(q + " form: " + f);
    }
    for (const char* f : {"2NF", "3NF", "BCNF", "4NF"}) {
      p.push_back(q + " in " + std::string(f) + ": yes");
      p.push_back(q + " in " + std::string(f) + ": no");
      p.push_back(q + " violates " + std::string(f) + ": none");
    }
  }
  return p;
}

std::set<std::string> g_kinds;  // the questions handed back, as "question" and "reveal:question"

void judged_correct(const magyarazat& first, const std::string& text, const std::string& answers,
                    const char* what) {
  const std::vector<biralat> b = valaszok_biral(first, valaszok_olvas(answers), false);
  for (const biralat& e : b) {
    EXPECT_EQ(minosites_szo(e.ertek), std::string("correct"))
        << what << "\n" << text << "answer " << e.sor << ": " << e.kerdes_szoveg << ": "
        << e.adott << "\n" << said(e) << "\nin\n" << answers;
    g_kinds.insert(std::string(what) + ":" + kerdes_szo(e.fajta));
  }
}

// The checks on one input.
void check_input(const std::string& text, std::mt19937& rng) {
  const char* pool[] = {"A", "B", "C", "D", "X"};
  auto some = [&](int least) {
    std::string s;
    for (int i = 0, n = least + static_cast<int>(rng() % 2); i < n; ++i)
      s += (i ? "," : "") + std::string(pool[rng() % 5]);
    return s;
  };
  const std::string x = "{" + some(0) + "}";
  const std::string goal = "{" + some(0) + "}" + (rng() % 2 ? "->>" : "->") + "{" + some(1) + "}";
  beallitasok full;
  full.van_lezaras = true;
  full.lezaras = x.substr(1, x.size() - 2);
  const std::string plain_goal = [&] {  // the goal as --implies takes it
    std::string g = goal;
    g.erase(std::remove_if(g.begin(), g.end(), [](char c) { return c == '{' || c == '}'; }),
            g.end());
    return g;
  }();
  full.kovetkezmeny = plain_goal;
  const magyarazat m = magyaraz(text, full);
  beallitasok look;
  look.elso_pillantas = true;
  const magyarazat first = magyaraz(text, look);

  // The explanation's answers are correct, in any order.
  std::vector<std::string> a = explainers_answers(m, x, goal);
  judged_correct(first, text, joined(a), "own");
  std::shuffle(a.begin(), a.end(), rng);
  judged_correct(first, text, joined(a), "shuffled");

  // The revealed answers, handed back, are correct: the chase alone (its
  // steps go on from the initial tableau), the rest together.
  const std::vector<biralat> b =
      valaszok_biral(first, valaszok_olvas(joined(probes(first, x, goal))), true);
  std::vector<std::string> back;
  std::string chase;
  for (const biralat& e : b) {
    if (e.ertek == minosites::helyes || !e.van_elvart) continue;
    const std::string line = e.kerdes_szoveg + ": " + mondat_szoveg(e.elvart, kAngol);
    (e.fajta == kerdes::kovetes ? chase : back.emplace_back()) = line;
  }
  if (!back.empty()) judged_correct(first, text, joined(back), "reveal");
  if (!chase.empty()) judged_correct(first, text, chase + "\n", "reveal");
  // A result with no chase, revealed and handed back.
  const std::vector<biralat> r = valaszok_biral(first, valaszok_olvas("result: row 99\n"), true);
  if (r[0].van_elvart)
    judged_correct(first, text, "result: " + mondat_szoveg(r[0].elvart, kAngol) + "\n",
                   "reveal");
}

TEST(AnswerCheckerSelf, TheExplainersAnswersAndTheRevealedOnesAreCorrect) {
  std::mt19937 rng(3232);
  int mvd = 0, empty_left = 0, outside = 0;
  for (int round = 0; round < 1500; ++round) {
    const std::string text = random_input(rng);
    mvd += text.find("->>") != std::string::npos;
    outside += text.find('X') != std::string::npos || text.find('Y') != std::string::npos;
    for (std::size_t i = text.find("\n\n") + 2; i < text.size(); i = text.find('\n', i) + 1)
      empty_left += text.find('-', i) > text.find('\n', i);  // a line with no arrow
    check_input(text, rng);
    if (HasFailure()) return;
  }
  EXPECT_GT(mvd, 500);
  EXPECT_GT(outside, 300);
  EXPECT_GT(empty_left, 300);
  for (const char* q :
       {"lossless", "preserves", "closure", "implies", "keys", "schema-keys", "cover",
        "schema-form", "schema-violation", "3NF", "BCNF", "chase", "result"})
    for (const char* how : {"own", "shuffled", "reveal"})
      EXPECT_EQ(g_kinds.count(std::string(how) + ":" + q), 1u) << how << ":" << q;
  for (const char* q : {"form", "violation", "in-form", "violates", "superkey", "prime",
                        "superkeys", "4NF", "basis", "equivalent", "schema-dependencies"})
    EXPECT_EQ(g_kinds.count(std::string("reveal:") + q), 1u) << q;
}

TEST(AnswerCheckerSelf, TheGeneratorsExercisesToo) {
  std::mt19937 rng(2027);
  for (const char* want : {"", "mvd", "lossy", "1nf", "2nf", "3nf", "bcnf", "not-preserving",
                           "keys=3", "mvd,not-preserving"})
    for (const bool words : {false, true}) {  // A, B, ... or the Hungarian vocabulary
      gyartas_beallitas b;
      b.kezdoertek = 32;
      b.db = 6;
      b.szavak = words;
      b.ny = words ? kMagyar : kAngol;
      std::string bad;
      ASSERT_TRUE(*want == '\0' || kivansagok_olvas(want, b.kivansagok, bad)) << bad;
      const gyartas_eredmeny r = gyart(b);
      ASSERT_EQ(r.allapot, gyartas_allapot::kesz) << want << ": " << r.uzenet;
      for (const gyartott& g : r.feladatok) {
        check_input(g.bemenet, rng);
        if (HasFailure()) return;
      }
    }
}

}  // namespace
}  // namespace lossless
