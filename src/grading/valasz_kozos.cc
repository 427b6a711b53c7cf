// The answer checker's shared helpers: names found and shown, verdicts
// written, and the engines made once, on first use, within the analyses'
// budget for the input.
#include "valasz_kozos.h"

#include <algorithm>
#include <unordered_set>

#include "indoklas.h"
#include "megjelenites.h"
#include "nevsor.h"

namespace lossless {

namespace {

// The longest name run together that is split: past it, the token is not.
// A split tries each distinct name length at each byte, so a token costs at
// most 24 · 24 · 24 / 2 byte visits, a constant per byte of the answer.
constexpr std::size_t kMaxOsszeragadt = 24;  // longest run-together name

// At most this many sentences say how names run together were read: a
// line of a million such names is read as well, but not said a million
// times.
constexpr std::size_t kMaxOlvasat = 4;  // most readings said

// The only split of `t` into the input's names, spaces and tabs allowed
// between them: its columns; empty when there is none or more than one.
// (Two or more ways are counted as two.)
std::vector<oszlop_t> egyetlen_bontas(const biralo& b, std::string_view t) {  // the one split
  if (t.size() > kMaxOsszeragadt) return {};
  const std::size_t n = t.size();
  std::vector<int> modok(n + 1, 0);          // ways: to split t[i..], at most 2
  std::vector<oszlop_t> elso(n + 1, 0);      // first: the name starting the split at i
  std::vector<std::size_t> tovabb(n + 1, 0);  // next: where the rest starts
  modok[n] = 1;
  for (std::size_t i = n; i-- > 0;) {
    if (t[i] == ' ' || t[i] == '\t') continue;
    for (std::size_t h : b.hosszak) {
      if (h == 0 || i + h > n) continue;
      const auto it = b.oszlop.find(std::string(t.substr(i, h)));
      if (it == b.oszlop.end()) continue;
      std::size_t j = i + h;
      while (j < n && (t[j] == ' ' || t[j] == '\t')) ++j;
      if (modok[j] == 0) continue;
      modok[i] = std::min(2, modok[i] + modok[j]);
      elso[i] = it->second;
      tovabb[i] = j;
    }
  }
  if (modok[0] != 1) return {};
  std::vector<oszlop_t> c;
  for (std::size_t i = 0; i < n; i = tovabb[i]) c.push_back(elso[i]);
  return c.size() > 1 ? c : std::vector<oszlop_t>{};
}

}  // namespace

bool oszlopokra(const biralo& b, biralat& e, const std::vector<std::string>& nevek,
                halmaz& ki) {
  ki.clear();
  for (const std::string& n : nevek) {
    const auto it = b.oszlop.find(n);
    const std::vector<oszlop_t> bontas =
        it == b.oszlop.end() ? egyetlen_bontas(b, n) : std::vector<oszlop_t>{};  // split
    if (!bontas.empty()) {
      const halmaz h(bontas.begin(), bontas.end());
      if (e.visszajelzes.size() < kMaxOlvasat)  // the first few say how
        e.visszajelzes.push_back(
            {N_("Read {1} as {2}."), {idezett(n), halmaz_szoveg(b, halmazza(h))}});
      ki.insert(ki.end(), bontas.begin(), bontas.end());
      continue;
    }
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

bool ffekre(const biralo& b, biralat& e, const std::vector<irott_fugg>& fs,
            std::vector<ff>& ki) {
  ki.clear();
  for (const irott_fugg& f : fs) {
    ki.emplace_back();
    if (!ffre(b, e, f, ki.back())) return false;
  }
  return true;
}

std::string nev_szoveg(const biralo& b, oszlop_t c) { return b.nevek[c]; }

namespace {

// `h` as the answer wrote it, when it is one of its own sets; else as it is.
const halmaz& irva(const biralo& b, const halmaz& h) {  // as written
  const auto it = b.irott.find(h);
  return it == b.irott.end() ? h : it->second;
}

void feljegyez(biralo& b, const std::vector<std::string>& nevek) {  // note a written set
  halmaz sorban;                        // in order
  std::unordered_set<oszlop_t> megvolt;  // already there
  for (const std::string& n : nevek) {
    const auto it = b.oszlop.find(n);
    if (it == b.oszlop.end()) return;
    if (megvolt.insert(it->second).second) sorban.push_back(it->second);
  }
  if (sorban.size() < 2) return;  // one order only
  b.irott.emplace(halmazza(sorban), std::move(sorban));
}

}  // namespace

void irasrend(biralo& b, const valasz& v) {
  b.irott.clear();
  feljegyez(b, v.halmaz);
  feljegyez(b, v.kerdezett.bal);
  feljegyez(b, v.kerdezett.jobb);
  for (const std::vector<std::string>& h : v.halmazok) feljegyez(b, h);
  for (const irott_fugg& f : v.fuggosegek) {
    feljegyez(b, f.bal);
    feljegyez(b, f.jobb);
  }
}

std::string halmaz_szoveg(const biralo& b, const halmaz& h) {
  return kapcsos(b.nevek, irva(b, h));
}

std::string ff_szoveg(const biralo& b, const ff& f) {
  return fugg_szoveg(b.nevek, irva(b, f.bal), irva(b, f.jobb));
}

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

namespace {

// The kept analysis `t`, made by `keszit` on a budget of its own when it is
// not there yet, and charged to the answer being judged.
template <typename T, typename F>
const T& tarolt_ad(biralo& b, tarolt<T>& t, F&& keszit) {  // give the kept one
  if (!t.ertek) {
    const std::uint64_t most = b.a.munka;  // now
    b.a.munka = 0;
    t.ertek = keszit();
    t.munka = b.a.munka;
    b.a.munka = most;
  }
  if (t.fizette != b.hanyadik) {
    b.a.munka += t.munka;
    t.fizette = b.hanyadik;
  }
  return *t.ertek;
}

}  // namespace

const sema_elemzes& egesz_elemzes(biralo& b) {
  return tarolt_ad(b, b.egesz, [&] { return egesz_keretben(b.a); });
}

const fedes& fedes_f(biralo& b) {
  return tarolt_ad(b, b.minimalis, [&] { return fedes_keretben(b.a); });
}

sema_elemzes halmaz_elemzes(biralo& b, const halmaz& s) {
  return elemez_keretben(b.a, s, true, 1, 0);
}

bool sema_van(const biralo& b, const valasz& v, biralat& e) {
  if (v.sema == 0) return true;  // R itself
  if (v.sema >= 1 && static_cast<std::size_t>(v.sema) <= b.m.reszsemak.size())
    return true;
  itel(e, minosites::olvashatatlan, N_("There is no sub-schema {1}: the input has {2}."),
       {std::to_string(v.sema), std::to_string(b.m.reszsemak.size())});
  return false;
}

const sema_elemzes& sema_elemzes_i(biralo& b, int i) {
  if (i == 0) return egesz_elemzes(b);
  return tarolt_ad(b, b.semak[i], [&] {
    const halmaz s = halmazza(b.m.reszsemak[static_cast<std::size_t>(i - 1)].nevek);
    return elemez_keretben(b.a, s, true, 1, 0);
  });
}

halmaz sema_nevei(const biralo& b, int i) {
  if (i == 0) return b.a.r;
  return halmazza(b.m.reszsemak[static_cast<std::size_t>(i - 1)].nevek);
}

normal_forma elert_forma(const forma_eredmeny& f) {
  return f.forma == normal_forma::bcnf && !f.van_sertes ? normal_forma::negyedik : f.forma;
}

forditando hol(int sema, forditando reszsema, forditando egesz) {
  return sema == 0 ? egesz : reszsema;
}

}  // namespace lossless
