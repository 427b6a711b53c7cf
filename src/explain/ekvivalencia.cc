// The equivalence of two sets of functional dependencies, both ways, by the
// closure engine.
#include "ekvivalencia.h"

#include <string_view>
#include <unordered_map>

#include "input.h"
#include "lezaras.h"

namespace lossless {

namespace {

std::string_view vag(std::string_view s) {  // trim
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// One side's names as columns, the unknown ones noted.
halmaz oldal(const std::unordered_map<std::string, oszlop_t>& oszlop, std::string_view s,
             ekvivalencia& e) {  // a side
  halmaz h;
  for (const std::string& n : bont_sema(std::string(vag(s)))) {
    const auto it = oszlop.find(n);
    if (it == oszlop.end())
      e.ismeretlen.push_back(n);
    else
      h.push_back(it->second);
  }
  return halmazza(std::move(h));
}

// G read onto the columns; false when it cannot be.
bool olvas(const feladat& f, const std::string& g, std::vector<ff>& ki,
           ekvivalencia& e) {  // read
  std::unordered_map<std::string, oszlop_t> oszlop;
  for (std::size_t c = 0; c < f.oszlopok.size(); ++c)
    oszlop.emplace(f.oszlopok[c], static_cast<oszlop_t>(c));
  std::string_view s = vag(g);
  if (s == "none") return true;
  while (!s.empty()) {
    const std::size_t pont = s.find(';');  // semicolon
    const std::string_view d = vag(s.substr(0, pont));
    s = pont == std::string_view::npos ? std::string_view() : s.substr(pont + 1);
    if (d.empty()) continue;
    const std::size_t nyil = d.find("->");  // arrow
    if (nyil == std::string_view::npos || d.compare(nyil, 3, "->>") == 0 ||
        vag(d.substr(nyil + 2)).empty()) {
      e.hibas = std::string(d);
      return false;
    }
    ki.push_back({oldal(oszlop, d.substr(0, nyil), e), oldal(oszlop, d.substr(nyil + 2), e)});
  }
  return e.ismeretlen.empty();
}

// Each of `g` tested by the closure of its left side under `l`.
std::vector<ekvivalencia_proba> probak(const std::vector<ff>& g, const std::vector<std::size_t>& hol,
                                       lezaro& l) {  // tests
  std::vector<ekvivalencia_proba> v;
  for (std::size_t i = 0; i < g.size(); ++i) {
    const halmaz z = lezart(l, g[i].bal);
    v.push_back({hol[i], g[i].bal, g[i].jobb, z, resze(g[i].jobb, z)});
  }
  return v;
}

}  // namespace

ekvivalencia ekvivalencia_vizsgal(const feladat& f, const std::string& g) {
  ekvivalencia e;
  std::vector<ff> adott;  // given
  if (!olvas(f, g, adott, e)) return e;
  std::vector<ff> bemenet;         // the input's functional dependencies
  std::vector<std::size_t> hol_f;  // their places
  for (std::size_t i = 0; i < f.fuggosegek.size(); ++i)
    if (!f.fuggosegek[i].tobberteku) {
      bemenet.push_back({halmazza(f.fuggosegek[i].bal), halmazza(f.fuggosegek[i].jobb)});
      hol_f.push_back(i);
    }
  std::vector<std::size_t> hol_g(adott.size());
  for (std::size_t i = 0; i < hol_g.size(); ++i) hol_g[i] = i;
  lezaro lf = uj_lezaro(f.oszlopok.size(), bemenet), lg = uj_lezaro(f.oszlopok.size(), adott);
  vilag_mind(lf);
  vilag_mind(lg);
  e.adottak = probak(adott, hol_g, lf);
  e.bemenetiek = probak(bemenet, hol_f, lg);
  e.ekvivalens = true;
  for (const auto* v : {&e.adottak, &e.bemenetiek})
    for (const ekvivalencia_proba& p : *v) e.ekvivalens = e.ekvivalens && p.kovetkezik;
  return e;
}

}  // namespace lossless
