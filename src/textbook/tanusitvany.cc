// Checks of witnesses and counterexamples against the dependencies.
#include "tanusitvany.h"

#include <algorithm>
#include <map>
#include <unordered_set>
#include <stdexcept>
#include <string>

namespace lossless {

namespace {

std::vector<jel> vetulet(const std::vector<jel>& row, oszlop_szelet cs) {  // projection
  std::vector<jel> k;
  k.reserve(cs.size());
  for (oszlop_t c : cs) k.push_back(row[c]);
  return k;
}

bool funkcionalis_teljesul(const suru_tabla& t, const fuggoseg& f) {
  std::map<std::vector<jel>, std::size_t> elso;  // first row per left-side value
  for (std::size_t s = 0; s < t.size(); ++s) {
    const auto [it, uj] = elso.emplace(vetulet(t[s], f.bal), s);
    if (!uj && vetulet(t[it->second], f.jobb) != vetulet(t[s], f.jobb)) return false;
  }
  return true;
}

// Every pair of rows agreeing on X has its swap among the rows. The rows are
// looked up by hash and the swap is made in one reused buffer: a
// counterexample of thousands of rows is checked pair by pair.
bool tobberteku_teljesul(const suru_tabla& t, const fuggoseg& f) {
  if (t.empty()) return true;  // no rows: nothing to check, and no width to mark
  const std::unordered_set<std::vector<jel>, sor_kevero> sorok(t.begin(), t.end());  // rows
  std::vector<char> xy(t[0].size(), 0);
  for (oszlop_t c : f.bal) xy[c] = 1;
  for (oszlop_t c : f.jobb) xy[c] = 1;
  std::map<std::vector<jel>, std::vector<std::size_t>> csoport;  // group
  for (std::size_t r = 0; r < t.size(); ++r) csoport[vetulet(t[r], f.bal)].push_back(r);
  std::vector<jel> w;  // the swap of the pair at hand
  for (const auto& [hasito, rows] : csoport) {
    (void)hasito;
    for (std::size_t r1 : rows)
      for (std::size_t r2 : rows) {
        w = t[r2];
        for (std::size_t c = 0; c < w.size(); ++c)
          if (xy[c]) w[c] = t[r1][c];
        if (!sorok.count(w)) return false;
      }
  }
  return true;
}

}  // namespace

void ellenoriz(bool ok, const char* what) {
  if (!ok) throw std::logic_error(std::string("failed self-check: ") + what);
}

bool teljesul(const suru_tabla& t, const fuggoseg& f) {
  return f.tobberteku ? tobberteku_teljesul(t, f) : funkcionalis_teljesul(t, f);
}

void tanu_ellenoriz(const suru_tabla& t, int tanu, std::size_t a_db) {
  ellenoriz(tanu >= 1 && static_cast<std::size_t>(tanu) <= t.size() &&
                csupa_a(t[static_cast<std::size_t>(tanu - 1)], a_db),
            "the witness row is not all \"a\"");
}

void ellenpelda_ellenoriz(const suru_tabla& t, const feladat& f) {
  for (const fuggoseg& d : f.fuggosegek)
    ellenoriz(teljesul(t, d), "the counterexample violates a dependency");
  for (const reszsema& rs : f.reszsemak) {
    const bool van = std::any_of(t.begin(), t.end(), [&](const std::vector<jel>& row) {
      return std::all_of(rs.nevek.begin(), rs.nevek.end(),
                         [&](oszlop_t c) { return row[c] == 0; });
    });
    ellenoriz(van, "a projection lacks the all-\"a\" row");
  }
  for (const std::vector<jel>& row : t)
    ellenoriz(!csupa_a(row, f.attributumok), "the counterexample holds the all-\"a\" row");
}

void kovetkezmeny_ellenpelda_ellenoriz(const suru_tabla& t,
                                       const std::vector<fuggoseg>& f,
                                       const fuggoseg& cel) {
  for (const fuggoseg& d : f)
    ellenoriz(teljesul(t, d), "the counterexample violates a dependency");
  ellenoriz(!teljesul(t, cel), "the counterexample satisfies the dependency tested");
}

}  // namespace lossless
