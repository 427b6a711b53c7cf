// Exercises made to order, checked against the brute-force oracle: every
// want and every rule on many seeds, the conflicts shown impossible, the
// generator's numbers fixed.
#include "gyartas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "explain.h"
#include "gyartas_iras.h"
#include "meres.h"
#include "nyers_ero.h"
#include "veletlen.h"

namespace lossless {
namespace {

// An exercise read back from its text, for the oracle.
struct Parsed {
  std::size_t n = 0;
  std::vector<halmaz> schemas;
  std::vector<ff> fds, mvds;
};

halmaz ParseNames(const std::string& s, std::map<std::string, std::uint32_t>& cols) {
  std::vector<std::uint32_t> v;
  std::stringstream in(s);
  for (std::string name; std::getline(in, name, ',');) {
    auto [it, fresh] = cols.emplace(name, static_cast<std::uint32_t>(cols.size()));
    v.push_back(it->second);
  }
  return halmazza(v);
}

Parsed Parse(const std::string& text) {
  Parsed p;
  std::map<std::string, std::uint32_t> cols;
  std::stringstream in(text);
  bool deps = false;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) {
      deps = true;
      continue;
    }
    EXPECT_NE(line[0], '#') << "the input itself holds no comment";
    if (!deps) {
      p.schemas.push_back(ParseNames(line, cols));
      continue;
    }
    const std::size_t arrow = line.find("->");
    const bool mvd = line.compare(arrow, 3, "->>") == 0;
    const ff d{ParseNames(line.substr(0, arrow), cols),
               ParseNames(line.substr(arrow + (mvd ? 3 : 2)), cols)};
    (mvd ? p.mvds : p.fds).push_back(d);
  }
  p.n = cols.size();
  return p;
}

halmaz All(std::size_t n) {
  halmaz r;
  for (std::uint32_t c = 0; c < n; ++c) r.push_back(c);
  return r;
}

// The properties by the oracle alone.
tulajdonsagok OracleProperties(const Parsed& p) {
  tulajdonsagok t;
  const bool fd = nyers_vesztesegmentes(p.n, p.fds, p.schemas);
  t.vesztesegmentes = nyers_tobb_vesztesegmentes(p.n, p.fds, p.mvds, p.schemas);
  t.tobberteku = !p.mvds.empty() && t.vesztesegmentes && !fd;
  t.megorzo = std::all_of(p.fds.begin(), p.fds.end(),
                          [&](const ff& f) { return nyers_megorzott(p.fds, p.schemas, f); });
  t.kulcs_db = nyers_kulcsok(p.fds, All(p.n)).size();
  t.forma = static_cast<normal_forma>(nyers_forma(p.fds, All(p.n)) - 1);
  return t;
}

// The rules an exercise keeps, by the oracle: sizes in range, every
// attribute in a sub-schema, none inside another, no trivial line, none
// implied by the others.
void ExpectRules(const Parsed& p, const gyartas_beallitas& b, const std::string& text) {
  EXPECT_GE(p.n, b.attributumok.also) << text;
  EXPECT_LE(p.n, b.attributumok.felso) << text;
  EXPECT_GE(p.schemas.size(), b.semak.also) << text;
  EXPECT_LE(p.schemas.size(), b.semak.felso) << text;
  EXPECT_GE(p.fds.size() + p.mvds.size(), b.fuggosegek.also) << text;
  EXPECT_LE(p.fds.size() + p.mvds.size(), b.fuggosegek.felso) << text;
  halmaz covered;
  for (std::size_t i = 0; i < p.schemas.size(); ++i) {
    covered = unio(covered, p.schemas[i]);
    for (std::size_t j = 0; j < p.schemas.size(); ++j)
      if (i != j) {
        EXPECT_FALSE(resze(p.schemas[i], p.schemas[j])) << text;
      }
  }
  EXPECT_EQ(covered, All(p.n)) << "every attribute in a sub-schema\n" << text;
  for (int kind = 0; kind < 2; ++kind) {
    const std::vector<ff>& lines = kind == 0 ? p.fds : p.mvds;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_TRUE(metszet(lines[i].bal, lines[i].jobb).empty()) << text;
      if (kind == 1) {
        EXPECT_LT(unio(lines[i].bal, lines[i].jobb).size(), p.n) << text;
      }
      std::vector<ff> fds = p.fds, mvds = p.mvds;
      std::vector<ff>& rest = kind == 0 ? fds : mvds;
      rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
      EXPECT_FALSE(nyers_kovetkezik(p.n, fds, mvds, lines[i], kind == 1))
          << "line implied by the others\n" << text;
    }
  }
}

// Whether some permutation of the columns turns a into b (lines in any order).
bool SameUpToRenaming(const Parsed& a, const Parsed& b) {
  if (a.n != b.n) return false;
  auto sorted = [](std::vector<halmaz> v) { return std::sort(v.begin(), v.end()), v; };
  auto sortedff = [](std::vector<ff> v) { return std::sort(v.begin(), v.end()), v; };
  std::vector<std::uint32_t> perm = All(a.n);
  do {
    auto map = [&](const halmaz& h) {
      std::vector<std::uint32_t> v;
      for (std::uint32_t c : h) v.push_back(perm[c]);
      return halmazza(v);
    };
    std::vector<halmaz> s;
    std::vector<ff> f, m;
    for (const halmaz& h : a.schemas) s.push_back(map(h));
    for (const ff& d : a.fds) f.push_back({map(d.bal), map(d.jobb)});
    for (const ff& d : a.mvds) m.push_back({map(d.bal), map(d.jobb)});
    if (sorted(s) == sorted(b.schemas) && sortedff(f) == sortedff(b.fds) &&
        sortedff(m) == sortedff(b.mvds))
      return true;
  } while (std::next_permutation(perm.begin(), perm.end()));
  return false;
}

gyartas_beallitas Settings(const std::string& wants, std::uint64_t seed, std::uint32_t count) {
  gyartas_beallitas b;
  b.kezdoertek = seed;
  b.db = count;
  std::string bad;
  EXPECT_TRUE(wants.empty() || kivansagok_olvas(wants, b.kivansagok, bad)) << bad;
  return b;
}

// One run's exercises against the oracle: seeds, properties, wants, rules,
// and no two the same up to renaming.
void ExpectRun(const gyartas_beallitas& b) {
  const std::string wants = b.kivansagok.empty() ? "" : kivansag_nev(b.kivansagok[0]);
  const gyartas_eredmeny e = gyart(b);
  ASSERT_EQ(e.allapot, gyartas_allapot::kesz) << wants << ": " << e.uzenet;
  ASSERT_EQ(e.feladatok.size(), b.db);
  std::vector<Parsed> parsed;
  for (std::size_t i = 0; i < e.feladatok.size(); ++i) {
    const gyartott& g = e.feladatok[i];
    EXPECT_EQ(g.kezdoertek, b.kezdoertek + i);
    const Parsed p = Parse(g.bemenet);
    const tulajdonsagok t = OracleProperties(p);
    EXPECT_EQ(t.vesztesegmentes, g.t.vesztesegmentes) << g.bemenet;
    EXPECT_EQ(t.megorzo, g.t.megorzo) << g.bemenet;
    EXPECT_EQ(t.kulcs_db, g.t.kulcs_db) << g.bemenet;
    EXPECT_EQ(t.forma, g.t.forma) << g.bemenet;
    EXPECT_EQ(t.tobberteku, g.t.tobberteku) << g.bemenet;
    for (const kivansag& k : b.kivansagok)
      EXPECT_TRUE(teljesul(k, t)) << kivansag_nev(k) << "\n" << g.bemenet;
    ExpectRules(p, b, g.bemenet);
    for (const Parsed& q : parsed)
      EXPECT_FALSE(SameUpToRenaming(p, q)) << "a renamed repeat\n" << g.bemenet;
    parsed.push_back(p);
  }
}

TEST(Generate, EveryWantAndRuleHoldsByTheOracle) {
  const char* const want_sets[] = {
      "",        "lossless",           "lossy",        "preserving,lossless",
      "not-preserving", "bcnf",        "3nf",          "2nf,lossy",
      "1nf,lossless", "keys=3",        "mvd",          "mvd,preserving",
      "3nf,keys=2,lossless", "bcnf,mvd,not-preserving",
  };
  for (const char* wants : want_sets)
    for (std::uint64_t seed : {1u, 77u, 4096u, 99999u, 123456789u})
      ExpectRun(Settings(wants, seed, 4));
}

// The sub-schemas' forms that the answer key of `mvd` exercises prints,
// against the definitions: up to BCNF by the functional lines alone, and a
// BCNF one in 4NF when every multivalued dependency that holds in it has a
// superkey on its left (seed 235 once printed 4NF for a 1NF sub-schema).
TEST(Generate, MultivaluedExercisesFormsAgreeWithTheOracle) {
  const gyartas_eredmeny r = gyart(Settings("mvd", 200, 60));
  ASSERT_EQ(r.allapot, gyartas_allapot::kesz) << r.uzenet;
  int below = 0, fourth = 0;  // sub-schemas below BCNF, in 4NF
  for (const gyartott& g : r.feladatok) {
    const Parsed p = Parse(g.bemenet);
    std::vector<nyers_fugg> all;
    for (const ff& d : p.fds) all.push_back({d.bal, d.jobb, false});
    for (const ff& d : p.mvds) all.push_back({d.bal, d.jobb, true});
    const magyarazat m = magyaraz(g.bemenet);
    ASSERT_EQ(m.reszsemak.size(), p.schemas.size());
    for (std::size_t i = 0; i < p.schemas.size(); ++i) {
      const forma_eredmeny& f = sema(m.elemzesek, i).forma;
      ASSERT_TRUE(f.allapot.meghatarozott) << g.bemenet;
      const int by_fds = nyers_forma(p.fds, p.schemas[i]);
      const normal_forma want = by_fds < 4 ? static_cast<normal_forma>(by_fds - 1)
                                : nyers_negyedik(p.n, all, p.schemas[i])
                                    ? normal_forma::negyedik
                                    : normal_forma::bcnf;
      EXPECT_EQ(forma_nev(f.forma), std::string(forma_nev(want)))
          << g.bemenet << "sub-schema " << i + 1;
      below += by_fds < 4;
      fourth += want == normal_forma::negyedik;
    }
  }
  EXPECT_GT(below, 5);
  EXPECT_GT(fourth, 5);
}

// Other sizes, and the words of both vocabularies, keep the same promises.
TEST(Generate, SizesAndNamesKeepThePromises) {
  struct Case {
    const char* wants;
    tartomany attributes, schemas, deps;
    bool words;
    nyelv ny;
  };
  const Case cases[] = {
      {"lossless", {3, 4}, {2, 3}, {1, 2}, false, kAngol},
      {"lossy,preserving", {4, 4}, {3, 3}, {2, 2}, true, kMagyar},
      {"mvd", {3, 3}, {2, 2}, {1, 3}, true, kAngol},
      {"1nf,not-preserving", {8, 9}, {3, 5}, {5, 8}, true, kMagyar},
      {"bcnf,keys=3", {6, 7}, {2, 3}, {3, 4}, false, kAngol},
  };
  for (const Case& c : cases) {
    for (std::uint64_t seed : {3u, 2024u}) {
      gyartas_beallitas b = Settings(c.wants, seed, 3);
      b.attributumok = c.attributes;
      b.semak = c.schemas;
      b.fuggosegek = c.deps;
      b.szavak = c.words;
      b.ny = c.ny;
      ExpectRun(b);
    }
  }
}

TEST(Generate, ConflictingWantsExitBeforeAnySearch) {
  struct Case {
    const char* wants;
    const char* attributes_max_and_deps_max;  // "" or as below
    const char* names;                        // what the message must name
  };
  const Case cases[] = {
      {"lossless,lossy", "", "lossless and lossy"},
      {"preserving,not-preserving", "", "preserving and not-preserving"},
      {"bcnf,3nf", "", "bcnf and 3nf"},
      {"2nf,1nf", "", "2nf and 1nf"},
      {"mvd,lossy", "", "mvd and lossy"},
      {"keys=7", "4", "keys=7"},  // 4 attributes: at most 6 keys
      {"mvd", "2", "mvd"},
      {"lossless", "deps0", "lossless"},
      {"keys=2", "deps0", "keys=2"},
      {"1nf", "deps0", "1nf"},
      {"not-preserving", "deps0", "not-preserving"},
  };
  for (const Case& c : cases) {
    gyartas_beallitas b = Settings(c.wants, 1, 1);
    const std::string limit = c.attributes_max_and_deps_max;
    if (limit == "deps0") b.fuggosegek = {0, 0};
    if (limit == "4") b.attributumok = {2, 4};
    if (limit == "2") b.attributumok = {2, 2};
    const gyartas_eredmeny e = gyart(b);
    EXPECT_EQ(e.allapot, gyartas_allapot::utkozes) << c.wants;
    EXPECT_NE(e.uzenet.find(c.names), std::string::npos) << e.uzenet;
    EXPECT_EQ(e.jeloltek, 0u);
  }
  // Wants that only look alike do not conflict.
  for (const char* wants : {"bcnf,keys=2", "lossy,preserving", "mvd,not-preserving"}) {
    gyartas_beallitas b = Settings(wants, 5, 1);
    EXPECT_TRUE(utkozes(b).empty()) << wants;
  }
}

// Every conflict above is impossible, shown over the small cases by the
// oracle: two answers to one question by definition, more keys than an
// antichain holds (Sperner), a multivalued dependency on two attributes,
// and the wants that need a dependency on exercises without one.
TEST(Generate, ConflictsAreImpossible) {
  // Keys are an antichain: no key inside another, over random dependencies.
  std::mt19937 rng(3);
  for (int i = 0; i < 300; ++i) {
    const std::size_t n = 2 + i % 5;
    const std::vector<halmaz> keys = nyers_kulcsok(veletlen_ff(rng, n, 1 + i % 6), All(n));
    for (const halmaz& a : keys)
      for (const halmaz& b : keys) EXPECT_TRUE(a == b || !resze(a, b));
  }
  // No antichain of subsets of n <= 4 attributes is larger than n choose n/2.
  for (std::uint32_t n = 1; n <= 4; ++n) {
    const std::uint32_t subsets = 1u << n;
    std::size_t largest = 0;
    for (std::uint32_t family = 0; family < (1u << subsets); ++family) {
      bool antichain = true;
      for (std::uint32_t x = 0; x < subsets && antichain; ++x)
        for (std::uint32_t y = 0; y < subsets && antichain; ++y)
          if (x != y && (family >> x & 1) && (family >> y & 1) && (x & y) == x) antichain = false;
      if (antichain)
        largest = std::max<std::size_t>(largest, static_cast<std::size_t>(__builtin_popcount(family)));
    }
    const std::size_t choose[] = {1, 1, 2, 3, 6};
    EXPECT_EQ(largest, choose[n]) << n;
  }
  // Without dependencies, over every decomposition of 2 to 4 attributes
  // into an antichain of proper subsets: lossy, preserving, BCNF, one key;
  // and on two attributes a multivalued dependency changes no verdict.
  for (std::uint32_t n = 2; n <= 4; ++n) {
    const std::uint32_t subsets = 1u << n;
    for (std::uint32_t family = 0; family < (1u << subsets); ++family) {
      std::vector<halmaz> schemas;
      std::uint32_t covered = 0;
      bool ok = !(family & 1) && !(family >> (subsets - 1) & 1);  // no empty set, not R
      for (std::uint32_t x = 1; x < subsets - 1 && ok; ++x) {
        if (!(family >> x & 1)) continue;
        for (std::uint32_t y = 1; y < subsets - 1; ++y)
          if (x != y && (family >> y & 1) && (x & y) == x) ok = false;
        halmaz h;
        for (std::uint32_t c = 0; c < n; ++c)
          if (x >> c & 1) h.push_back(c);
        schemas.push_back(h);
        covered |= x;
      }
      if (!ok || covered != subsets - 1 || schemas.size() < 2) continue;
      EXPECT_FALSE(nyers_vesztesegmentes(n, {}, schemas));
      EXPECT_EQ(nyers_forma({}, All(n)), 4);
      EXPECT_EQ(nyers_kulcsok({}, All(n)).size(), 1u);
      if (n != 2) continue;
      for (const std::vector<ff>& fds : {std::vector<ff>{}, {{{0}, {1}}}, {{{1}, {0}}}}) {
        EXPECT_EQ(nyers_tobb_vesztesegmentes(n, fds, {{{0}, {1}}}, schemas),
                  nyers_vesztesegmentes(n, fds, schemas));
      }
    }
  }
}

TEST(Generate, AFailedSearchNamesTheHardestWant) {
  // Four attributes and one dependency line give at most two keys; no
  // conflict rule knows it, so the search runs and fails.
  gyartas_beallitas b = Settings("lossy,keys=4", 9, 1);
  b.attributumok = {4, 4};
  b.fuggosegek = {1, 1};
  b.max_probak = 300;
  const gyartas_eredmeny e = gyart(b);
  EXPECT_EQ(e.allapot, gyartas_allapot::sikertelen);
  EXPECT_NE(e.uzenet.find("keys=4 (met by 0 of"), std::string::npos) << e.uzenet;
  EXPECT_TRUE(e.feladatok.empty());
}

TEST(Generate, RangesOutOfBoundsAreRejected) {
  for (tartomany t : {tartomany{1, 5}, tartomany{5, 4}, tartomany{3, 17}}) {
    gyartas_beallitas b = Settings("", 1, 1);
    b.attributumok = t;
    EXPECT_EQ(gyart(b).allapot, gyartas_allapot::hibas);
  }
}

TEST(Generate, TheRandomNumbersAreFixed) {
  // splitmix64 from 0, as published with the generator.
  veletlen v = uj_veletlen(0);
  EXPECT_EQ(kovetkezo(v), 0xE220A8397B1DCDAFull);
  EXPECT_EQ(kovetkezo(v), 0x6E789E6AA1B965F4ull);
  std::vector<int> seen(7, 0);
  for (int i = 0; i < 7000; ++i) ++seen[kozott(v, 3, 9) - 3];
  for (int c : seen) EXPECT_GT(c, 850);  // each of 7 values about 1000 times
}

TEST(Generate, JsonHoldsTheMeasuredProperties) {
  gyartas_beallitas b = Settings("3nf", 12, 2);
  const gyartas_eredmeny e = gyart(b);
  ASSERT_EQ(e.allapot, gyartas_allapot::kesz);
  std::ostringstream out;
  json_ki(e, out);
  const std::string j = out.str();
  EXPECT_EQ(j.substr(0, 10), "[{\"seed\":1");
  EXPECT_NE(j.find("\"seed\":13,\"input\":\""), std::string::npos) << j;
  EXPECT_NE(j.find("\"normal_form\":\"3NF\",\"keys\":"), std::string::npos) << j;
  std::ostringstream text;
  szoveg_ki(e, text, kMagyar);
  EXPECT_EQ(text.str().substr(0, 32), "# 1. feladat, kezdőérték: 12\n");
}

}  // namespace
}  // namespace lossless
