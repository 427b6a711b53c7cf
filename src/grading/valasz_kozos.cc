// The answer checker's shared helpers: names found and shown, verdicts
// written, and the engines made once, on first use, within the analyses'
// budget for the input.
#include "valasz_kozos.h"

#include <algorithm>

#include "indoklas.h"
#include "megjelenites.h"
#include "nevsor.h"

namespace lossless {

bool oszlopokra(const biralo& b, biralat& e, const std::vector<std::string>& nevek,
                halmaz& ki) {
  ki.clear();
  for (const std::string& n : nevek) {
    const auto it = b.oszlop.find(n);
    if (it == b.oszlop.end()) {
      e.visszajelzes.clear();
      itel(e, minosites::olvashatatlan, N_("{1} is not a name of the input."),
           {idezett(n)});
      return false;
    }
    ki.push_back(it->second);
  }
  ki = halmazza(std::move(ki));
  return true;
}

bool ffre(const biralo& b, biralat& e, const irott_fugg& f, ff& ki) {
  return oszlopokra(b, e, f.bal, ki.bal) && oszlopokra(b, e, f.jobb, ki.jobb);
}

std::string nev_szoveg(const biralo& b, oszlop_t c) { return b.nevek[c]; }

std::string halmaz_szoveg(const biralo& b, const halmaz& h) { return kapcsos(b.nevek, h); }

std::string ff_szoveg(const biralo& b, const ff& f) { return fugg_szoveg(b.nevek, f); }

std::string halmazok_szoveg(const biralo& b, const std::vector<halmaz>& h) {
  std::string s;
  for (std::size_t i = 0; i < h.size(); ++i) s += (i ? "; " : "") + halmaz_szoveg(b, h[i]);
  return s;
}

std::string ffek_szoveg(const biralo& b, const std::vector<ff>& g) {
  std::string s;
  for (std::size_t i = 0; i < g.size(); ++i) s += (i ? "; " : "") + ff_szoveg(b, g[i]);
  return s;
}

void itel(biralat& e, minosites m, forditando minta, std::vector<std::string> ertekek) {
  e.ertek = m;
  e.visszajelzes.push_back({minta, std::move(ertekek)});
}

void elvart_ad(const biralo& b, biralat& e, mondat elvart) {
  if (!b.felfed) return;
  e.van_elvart = true;
  e.elvart = std::move(elvart);
}

mondat szo_szerint(std::string s) { return {forditando(""), {std::move(s)}}; }

void nem_dontott(biralat& e, const meghatarozas& h) {
  itel(e, minosites::nem_dontott, nem_dontott_mondat(h), nem_dontott_ertekek(h));
}

lezaro& lezaro_f(biralo& b) {
  vilag_mind(b.a.l);
  return b.a.l;
}

const sema_elemzes& egesz_elemzes(biralo& b) {
  if (!b.egesz) b.egesz = egesz_keretben(b.a);
  return *b.egesz;
}

const fedes& fedes_f(biralo& b) {
  if (!b.minimalis) b.minimalis = fedes_keretben(b.a);
  return *b.minimalis;
}

sema_elemzes halmaz_elemzes(biralo& b, const halmaz& s) {
  return elemez_keretben(b.a, s, true, 1, 0);
}

bool sema_van(const biralo& b, const valasz& v, biralat& e) {
  if (v.sema >= 1 && static_cast<std::size_t>(v.sema) <= b.m.reszsemak.size())
    return true;
  itel(e, minosites::olvashatatlan, N_("There is no sub-schema {1}: the input has {2}."),
       {std::to_string(v.sema), std::to_string(b.m.reszsemak.size())});
  return false;
}

const sema_elemzes& sema_elemzes_i(biralo& b, int i) {
  auto it = b.semak.find(i);
  if (it == b.semak.end()) {
    const halmaz s = halmazza(b.m.reszsemak[static_cast<std::size_t>(i - 1)].nevek);
    it = b.semak.emplace(i, elemez_keretben(b.a, s, true, 1, 0)).first;
  }
  return it->second;
}

}  // namespace lossless
