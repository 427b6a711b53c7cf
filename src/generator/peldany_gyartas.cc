// The instance questions of an exercise, drawn and checked.
#include "peldany_gyartas.h"

#include <algorithm>
#include <string>

#include "armstrong.h"
#include "bizonyitas.h"
#include "felfedezes.h"
#include "peldany.h"
#include "teljesules.h"

namespace lossless {

namespace {

constexpr int kTablaProbak = 200;  // tries for a table
// The most minimal dependencies that a table made may hold, so that the
// answer stays one a student can write out.
constexpr std::size_t kMaxGyartottFuggosegek = 16;

std::vector<std::string> oszlop_nevek(std::uint32_t n) {  // the engines' names: 1, 2, ...
  std::vector<std::string> nevek;
  for (std::uint32_t c = 0; c < n; ++c) nevek.push_back(std::to_string(c + 1));
  return nevek;
}

// Rows of small numbers; then the rows that agree on line d's left side
// take the right side of the first of them, so that line d holds.
std::vector<std::vector<std::uint32_t>> sorok_sorsol(veletlen& v, const vazlat& x) {  // draw rows
  const std::uint32_t m = kozott(v, 5, 8);
  std::vector<std::uint32_t> tartomany_db(x.n);  // values per column
  for (std::uint32_t& t : tartomany_db) t = kozott(v, 2, 3);
  std::vector<std::vector<std::uint32_t>> sorok(m, std::vector<std::uint32_t>(x.n));
  for (auto& s : sorok)
    for (std::uint32_t c = 0; c < x.n; ++c) s[c] = egyenletes(v, tartomany_db[c]);
  const ff& d = x.fuggosegek[egyenletes(v, static_cast<std::uint32_t>(x.fuggosegek.size()))];
  for (std::size_t i = 1; i < m; ++i)
    for (std::size_t j = 0; j < i; ++j) {
      if (!std::all_of(d.bal.begin(), d.bal.end(), [&](std::uint32_t c) { return sorok[i][c] == sorok[j][c]; }))
        continue;
      for (std::uint32_t c : d.jobb) sorok[i][c] = sorok[j][c];
      break;
    }
  return sorok;
}

// A table for the exercise, or false when the tries found none.
bool tabla_gyart(veletlen& v, const vazlat& x, peldany_kerdesek& ki) {  // make the table
  if (x.fuggosegek.empty()) return false;
  for (int proba = 0; proba < kTablaProbak; ++proba) {
    std::vector<std::vector<std::uint32_t>> sorok = sorok_sorsol(v, x);
    std::vector<std::vector<std::uint32_t>> rendezett = sorok;  // sorted
    std::sort(rendezett.begin(), rendezett.end());
    if (std::adjacent_find(rendezett.begin(), rendezett.end()) != rendezett.end()) continue;
    std::vector<std::vector<std::string>> szoveg;  // the rows as text
    for (const auto& s : sorok) {
      szoveg.emplace_back();
      for (std::uint32_t e : s) szoveg.back().push_back(std::to_string(e + 1));
    }
    const peldany p = sorokbol(oszlop_nevek(x.n), szoveg);
    std::size_t teljesul = 0;  // lines that hold
    for (const ff& d : x.fuggosegek) teljesul += ff_teljesul(p, d.bal, d.jobb).teljesul ? 1 : 0;
    if (teljesul == 0 || teljesul == x.fuggosegek.size()) continue;
    const felfedezes f = felfedez(p);
    if (!f.allapot.meghatarozott || f.fuggosegek.size() > kMaxGyartottFuggosegek) continue;
    ki.tabla = std::move(szoveg);
    return true;
  }
  return false;
}

bool armstrong_gyart(const vazlat& x, peldany_kerdesek& ki) {  // the Armstrong relation
  const armstrong_tabla a = armstrong(oszlop_nevek(x.n), x.fuggosegek);
  if (!a.allapot.meghatarozott || sorok_szama(a.tabla) > kMaxGyartottArmstrong) return false;
  return ki.armstrong = true;
}

// Whether X -> A is written on a line (X its left side, A on its right).
bool soron(const vazlat& x, const halmaz& bal, std::uint32_t a) {  // on a line
  return std::any_of(x.fuggosegek.begin(), x.fuggosegek.end(),
                     [&](const ff& d) { return d.bal == bal && eleme(d.jobb, a); });
}

bool cel_gyart(veletlen& v, const kivansag& k, const vazlat& x, peldany_kerdesek& ki) {  // the goal
  std::vector<halmaz> balok;  // left sides tried
  for (const ff& d : x.fuggosegek) balok.push_back(d.bal);
  for (std::uint32_t c = 0; c < x.n; ++c) balok.push_back({c});
  std::sort(balok.begin(), balok.end());
  balok.erase(std::unique(balok.begin(), balok.end()), balok.end());
  lezaro l = uj_lezaro(x.n, x.fuggosegek);
  std::vector<std::pair<ff, std::size_t>> jok;  // the goals in range, with their length
  for (const halmaz& bal : balok) {
    for (std::uint32_t a : kulonbseg(lezart(l, bal), bal)) {
      if (soron(x, bal, a)) continue;
      const ff cel{bal, {a}};
      const std::size_t hossz = bizonyit(x.n, x.fuggosegek, cel).size();  // length
      if (hossz >= k.lepesek.also && hossz <= k.lepesek.felso) jok.push_back({cel, hossz});
    }
  }
  if (jok.empty()) return false;
  const auto& valasztott = jok[egyenletes(v, static_cast<std::uint32_t>(jok.size()))];  // chosen
  ki.bizonyitas = true;
  ki.cel = valasztott.first;
  ki.lepesek = valasztott.second;
  return true;
}

}  // namespace

bool peldany_kerdesek_gyart(veletlen& v, const std::vector<kivansag>& kivansagok, const vazlat& x,
                            peldany_kerdesek& ki) {
  ki = {};
  for (const kivansag& k : kivansagok) {
    const bool jo = k.fajta == kivansag_fajta::peldany      ? tabla_gyart(v, x, ki)
                    : k.fajta == kivansag_fajta::armstrong  ? armstrong_gyart(x, ki)
                    : k.fajta == kivansag_fajta::bizonyitas ? cel_gyart(v, k, x, ki)
                                                            : true;
    if (!jo) return false;
  }
  return true;
}

}  // namespace lossless
