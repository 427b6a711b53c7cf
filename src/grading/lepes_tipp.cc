// A hint for the student's chase: the rows grouped by their symbols on each
// dependency's left side, and the first pair in a group that the dependency
// changes.
#include "lepes_tipp.h"

#include <algorithm>
#include <map>

#include "fuggoseg_bazis.h"
#include "tankonyvi.h"

namespace lossless {

namespace {

// Whether `d` changes the tableau on rows u and w that agree on its left
// side: a functional one where they differ on its right side, a
// multivalued one where the row it adds is not there yet.
bool valtoztat(const fuggoseg& d, const suru_tabla& t, std::size_t u, std::size_t w) {  // changes
  if (!d.tobberteku)
    return std::any_of(d.jobb.begin(), d.jobb.end(), [&](oszlop_t c) { return t[u][c] != t[w][c]; });
  std::vector<jel> uj = t[w];  // new row
  for (oszlop_t c : d.bal) uj[c] = t[u][c];
  for (oszlop_t c : d.jobb) uj[c] = t[u][c];
  return std::find(t.begin(), t.end(), uj) == t.end();
}

// The first pair of rows that `d` changes, or false.
bool par_keres(const fuggoseg& d, const suru_tabla& t, tipp& h) {  // find a pair
  std::map<std::vector<jel>, std::vector<std::size_t>> csoport;   // group: rows by left side
  for (std::size_t r = 0; r < t.size(); ++r) {
    std::vector<jel> kulcs;  // key
    for (oszlop_t c : d.bal) kulcs.push_back(t[r][c]);
    csoport[kulcs].push_back(r);
  }
  for (const auto& [kulcs, sorok] : csoport)
    for (std::size_t i = 0; i < sorok.size(); ++i)
      for (std::size_t j = d.tobberteku ? 0 : i + 1; j < sorok.size(); ++j) {
        if (i == j || !valtoztat(d, t, sorok[i], sorok[j])) continue;
        h = {&d, static_cast<int>(sorok[i] + 1), static_cast<int>(sorok[j] + 1)};
        return true;
      }
  return false;
}

}  // namespace

int csupa_a_sor(const feladat& f, const suru_tabla& t) {
  for (std::size_t r = 0; r < t.size(); ++r)
    if (csupa_a(t[r], f.attributumok)) return static_cast<int>(r + 1);
  return 0;
}

bool tipp_keres(const feladat& f, const suru_tabla& t, tipp& h) {
  for (const fuggoseg& d : f.fuggosegek) {
    // A side left empty cannot be named as a step; a trivial multivalued
    // dependency adds no row the tableau lacks.
    if (d.bal.empty() || d.jobb.empty() || (d.tobberteku && trivialis(d, f.oszlopok.size()))) continue;
    if (par_keres(d, t, h)) return true;
  }
  return false;
}

}  // namespace lossless
