// The questions on tables and proofs that exercises carry, against the
// brute-force oracle: the table breaks some lines of its exercise and keeps
// others, the Armstrong relation satisfies exactly what follows, the goal
// follows, is no line, and has a valid proof of a length in range.
#include "peldany_gyartas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "armstrong.h"
#include "bizonyitas.h"
#include "nyers_ero.h"
#include "nyers_peldany.h"

namespace lossless {
namespace {

// Generates exercises from fixed seeds and tests every question they carry with the slow nyers_
// routines. Fds parses the printed input back into dependencies over column numbers, and
// ExpectTable, ExpectArmstrong and ExpectGoal all work from that parsed list, so they judge the
// text a student would read. Which of the three run for an exercise depends on what it carries,
// which is first compared with the wants string. A separate test covers reading the wants words
// and writing them back.
halmaz Names(const std::string& s, const std::map<std::string, std::uint32_t>& cols) {
  std::vector<std::uint32_t> v;
  std::stringstream in(s);
  for (std::string name; std::getline(in, name, ',');) v.push_back(cols.at(name));
  return halmazza(v);
}

// The functional lines of an exercise, its columns numbered as `nevek` has them.
std::vector<ff> Fds(const gyartott& g) {
  std::map<std::string, std::uint32_t> cols;
  for (std::size_t c = 0; c < g.p.nevek.size(); ++c) cols[g.p.nevek[c]] = static_cast<std::uint32_t>(c);
  std::vector<ff> fds;
  std::stringstream in(g.bemenet);
  for (std::string line; std::getline(in, line);) {
    // Lines without an arrow, such as the sub-schemas and the blank line, are no dependencies and
    // are skipped. A multivalued line also contains "->", so it has to be told apart by its third
    // character.
    const std::size_t arrow = line.find("->");
    if (arrow == std::string::npos || line.compare(arrow, 3, "->>") == 0) continue;
    // In "A,B->C" the arrow is at 3: the left side is "A,B" and the right side starts at 5. An
    // empty left side gives no names and so an empty set.
    fds.push_back({Names(line.substr(0, arrow), cols), Names(line.substr(arrow + 2), cols)});
  }
  return fds;
}

std::vector<nyers_sor> Rows(const std::vector<std::vector<std::string>>& table) {
  std::vector<nyers_sor> rows;
  for (const auto& r : table) {
    rows.emplace_back();
    // Cells must be decimal numbers, since stoul throws on other text; the oracle compares symbols
    // as integers.
    for (const std::string& v : r) rows.back().push_back(static_cast<std::uint32_t>(std::stoul(v)));
  }
  return rows;
}

void ExpectTable(const gyartott& g, const std::vector<ff>& fds) {
  const std::size_t n = g.p.nevek.size();
  std::vector<nyers_sor> rows = Rows(g.p.tabla);
  // A failed ASSERT leaves only this helper; the calling test goes on with its other checks.
  ASSERT_GE(rows.size(), 5u);
  std::size_t holds = 0;
  // Counts the lines that hold in the table. The two bounds below ask for at least one kept and
  // one broken line, so an exercise with fewer than two functional lines fails here.
  for (const ff& d : fds) holds += nyers_ff_teljesul(rows, d.bal, d.jobb) ? 1 : 0;
  EXPECT_GT(holds, 0u) << g.bemenet;
  EXPECT_LT(holds, fds.size()) << g.bemenet;
  EXPECT_LE(nyers_minimalis_ffek(rows, n).size(), 16u);
  // Sorting puts equal rows side by side, the only place adjacent_find looks.
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end()) << "two rows are equal";
}

// X -> A holds in the relation exactly when it follows, for every X and A.
void ExpectArmstrong(const gyartott& g, const std::vector<ff>& fds) {
  const std::size_t n = g.p.nevek.size();
  const armstrong_tabla a = armstrong(g.p.nevek, fds);
  ASSERT_TRUE(a.allapot.meghatarozott);
  EXPECT_LE(sorok_szama(a.tabla), kMaxGyartottArmstrong);
  // The relation is stored column by column while the oracle takes rows, so the values are
  // transposed.
  std::vector<nyers_sor> rows(sorok_szama(a.tabla), nyers_sor(n));
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r][c] = a.tabla.ertekek[c][r];
  // Each mask is one left side, bit c standing for column c: with three columns, mask 5 gives X =
  // {0, 2} and mask 0 the empty set. The work doubles with every column.
  for (std::uint32_t mask = 0; mask < (1u << n); ++mask) {
    halmaz x;
    for (std::uint32_t c = 0; c < n; ++c)
      if (mask >> c & 1) x.push_back(c);
    for (std::uint32_t c = 0; c < n; ++c)
      EXPECT_EQ(nyers_ff_teljesul(rows, x, {c}), nyers_lezarasban(fds, x, {c}));
  }
}

void ExpectGoal(const gyartott& g, const std::vector<ff>& fds, tartomany range) {
  const ff& goal = g.p.cel;
  ASSERT_EQ(goal.jobb.size(), 1u);
  EXPECT_TRUE(nyers_lezarasban(fds, goal.bal, goal.jobb));
  EXPECT_FALSE(resze(goal.jobb, goal.bal)) << "a trivial goal";
  // A goal counts as a line even when the line's right side holds more: A->B is found in A->B,C.
  for (const ff& d : fds) EXPECT_FALSE(d.bal == goal.bal && resze(goal.jobb, d.jobb)) << "the goal is a line";
  // The proof is built again from the parsed lines, and its length must equal the one stored with
  // the exercise.
  const bizonyitas proof = bizonyit(g.p.nevek.size(), fds, goal);
  EXPECT_EQ(proof.size(), g.p.lepesek);
  EXPECT_GE(g.p.lepesek, range.also);
  EXPECT_LE(g.p.lepesek, range.felso);
  EXPECT_EQ(bizonyitas_ellenoriz(fds, proof, goal).ok, bizonyitas_ok::nincs);
}

TEST(GenerateInstance, EveryQuestionHoldsByTheOracle) {
  struct {
    const char* wants;
    // Both ends are allowed lengths. {0, 0} is a filler for a case that asks for no proof, where
    // ExpectGoal is not called.
    tartomany range;
  } const cases[] = {{"instance,armstrong,proof", {3, 8}},
                     {"instance,lossy", {0, 0}},
                     {"proof=2..4,bcnf", {2, 4}},
                     {"armstrong,proof=6..12,lossless", {6, 12}},
                     {"mvd,instance,proof=5", {5, 5}}};
  for (const auto& c : cases)
    for (std::uint64_t seed : {1u, 77u, 4096u, 99999u}) {
      gyartas_beallitas b;
      b.kezdoertek = seed;
      b.db = 3;
      std::string bad;
      ASSERT_TRUE(kivansagok_olvas(c.wants, b.kivansagok, bad)) << bad;
      const gyartas_eredmeny e = gyart(b);
      ASSERT_EQ(e.allapot, gyartas_allapot::kesz) << c.wants << ": " << e.uzenet;
      const std::string w = c.wants;
      for (const gyartott& g : e.feladatok) {
        const std::vector<ff> fds = Fds(g);
        EXPECT_EQ(g.p.tabla.empty(), w.find("instance") == std::string::npos);
        EXPECT_EQ(g.p.armstrong, w.find("armstrong") != std::string::npos);
        EXPECT_EQ(g.p.bizonyitas, w.find("proof") != std::string::npos);
        if (!g.p.tabla.empty()) ExpectTable(g, fds);
        if (g.p.armstrong) ExpectArmstrong(g, fds);
        if (g.p.bizonyitas) ExpectGoal(g, fds, c.range);
      }
    }
}

// The accepted lengths run from 1 to 40, so 0 and 41 are refused, as are reversed and half-written
// ranges. 3..8 is written back as plain "proof", while a single number comes back as a range.
TEST(GenerateInstance, ProofWantsAreReadAndWrittenBack) {
  struct {
    const char* word;
    bool ok;
    const char* name;  // as kivansag_nev writes it back
  } const cases[] = {{"proof", true, "proof"},        {"proof=3..8", true, "proof"},
                     {"proof=4..6", true, "proof=4..6"}, {"proof=5", true, "proof=5..5"},
                     {"proof=40", true, "proof=40..40"}, {"proof=0", false, ""},
                     {"proof=5..3", false, ""},       {"proof=41", false, ""},
                     {"proof=", false, ""},           {"proof=3..", false, ""},
                     {"proof=a..4", false, ""},       {"instance", true, "instance"},
                     {"armstrong", true, "armstrong"}};
  for (const auto& c : cases) {
    std::vector<kivansag> wants;
    std::string bad;
    EXPECT_EQ(kivansagok_olvas(c.word, wants, bad), c.ok) << c.word;
    // A refused word need not leave anything in wants, and at(0) would throw on an empty list.
    if (c.ok) {
      EXPECT_EQ(kivansag_nev(wants.at(0)), c.name) << c.word;
    }
  }
}

}  // namespace
}  // namespace lossless
