// The closure and the preservation test written out step by step, both by
// the one closure engine.
#include "levezetes.h"

#include <algorithm>

#include "input.h"
#include "lezaras.h"
#include "tanusitvany.h"

namespace lossless {

namespace {

// The functional dependencies of `f` as sets, and each one's position in
// the exercise's list.
struct funkcionalis {           // functional
  std::vector<ff> fuggosegek;   // dependencies
  std::vector<std::size_t> hol;  // where: position in f.fuggosegek
};

funkcionalis funkcionalisak(const feladat& f) {
  funkcionalis g;
  for (std::size_t i = 0; i < f.fuggosegek.size(); ++i) {
    const fuggoseg& d = f.fuggosegek[i];
    if (d.tobberteku) continue;
    g.fuggosegek.push_back({halmazza(d.bal), halmazza(d.jobb)});
    g.hol.push_back(i);
  }
  return g;
}

halmaz attributumai(const feladat& f) {  // the attributes as a set
  halmaz r(f.attributumok);
  for (std::size_t c = 0; c < r.size(); ++c) r[c] = static_cast<std::uint32_t>(c);
  return r;
}

}  // namespace

lezaras_levezetes lezaras_levezetese(const feladat& f, const std::vector<oszlop_t>& x) {
  lezaras_levezetes m;
  m.x = oszlop_vektor(x);
  const funkcionalis g = funkcionalisak(f);
  lezaro l = uj_lezaro(f.oszlopok.size(), g.fuggosegek);
  const halmaz xh = halmazza(x);
  halmaz z = xh;  // what the steps reached so far
  m.lezart = m.x;
  for (const lezaras_lepes& s : lezaras_lepesei(l, xh)) {
    ellenoriz(resze(g.fuggosegek[s.fuggoseg].bal, z), "a closure step fires too early");
    m.lepesek.push_back({g.hol[s.fuggoseg], oszlop_vektor(s.uj)});
    for (std::uint32_t c : s.uj) m.lezart.push_back(c);
    z = unio(z, halmazza(s.uj));
  }
  const halmaz r = attributumai(f);
  vilag(l, r);
  m.szuperkulcs = resze(r, z);
  m.kulcs = m.szuperkulcs && std::none_of(xh.begin(), xh.end(), [&](std::uint32_t c) {
              return lefedi(l, nelkul(xh, c));
            });
  return m;
}

lezaras_levezetes lezaras_levezetese(const feladat& f, const std::string& x) {
  std::vector<oszlop_t> oszlopok;
  std::vector<std::string> ismeretlen;
  for (const std::string& name : bont_sema(x)) {
    const auto it = std::find(f.oszlopok.begin(), f.oszlopok.end(), name);
    if (it == f.oszlopok.end()) {
      if (std::find(ismeretlen.begin(), ismeretlen.end(), name) == ismeretlen.end())
        ismeretlen.push_back(name);
      continue;
    }
    const oszlop_t c = static_cast<oszlop_t>(it - f.oszlopok.begin());
    if (std::find(oszlopok.begin(), oszlopok.end(), c) == oszlopok.end())
      oszlopok.push_back(c);
  }
  if (!ismeretlen.empty()) {
    lezaras_levezetes m;
    m.ismeretlen = std::move(ismeretlen);
    return m;
  }
  return lezaras_levezetese(f, oszlopok);
}

namespace {

// One lost dependency's working, by the engine `l` over every functional
// dependency; false when the engine's work passed `korlat` first.
bool levezetes_keszit(const feladat& f, lezaro& l, const elveszett_fuggoseg& d,
                  std::uint64_t korlat, megorzes_levezetes& m) {  // make the working
  std::vector<std::uint8_t> bent(f.oszlopok.size(), 0);  // in Z
  for (oszlop_t c : elveszett_bal(f, d))
    if (!bent[c]) bent[c] = 1, m.z.push_back(c);
  for (bool nott = true; nott;) {  // grew: the last round added a name
    nott = false;
    for (std::size_t r = 0; r < f.reszsemak.size(); ++r) {
      std::vector<std::uint32_t> mag;  // seed: Z ∩ R
      for (oszlop_t c : f.reszsemak[r].nevek)
        if (bent[c] && std::find(mag.begin(), mag.end(), c) == mag.end()) mag.push_back(c);
      lezar(l, mag.data(), mag.data() + mag.size());
      if (munka(l) > korlat) return false;
      megorzes_levezetes_lepes s{r, {}};
      for (oszlop_t c : f.reszsemak[r].nevek)
        if (!bent[c] && benne(l, c)) bent[c] = 1, s.uj.push_back(c), m.z.push_back(c);
      if (s.uj.empty()) continue;
      nott = true;
      m.lepesek.push_back(std::move(s));
    }
  }
  ellenoriz(!bent[d.jobb], "the preservation working reaches a lost dependency");
  return true;
}

}  // namespace

std::vector<megorzes_levezetes> megorzes_levezetesek(const feladat& f, const megorzes_eredmeny& e) {
  std::vector<megorzes_levezetes> v;
  if (e.elveszettek.empty()) return v;
  lezaro l = uj_lezaro(f.oszlopok.size(), funkcionalisak(f).fuggosegek);
  vilag_mind(l);
  for (std::size_t i = 0; i < e.elveszettek.size() && i < kMaxLevezetes; ++i) {
    megorzes_levezetes m;
    m.elveszett = i;
    if (!levezetes_keszit(f, l, e.elveszettek[i], kLevezetesMunka, m)) break;
    v.push_back(std::move(m));
  }
  return v;
}

}  // namespace lossless
