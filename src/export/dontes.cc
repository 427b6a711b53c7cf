// The verdicts on offered answers, by the analyses' engines and the core's
// chase.
#include "dontes.h"

#include <algorithm>
#include <cassert>
#include <sstream>
#include <stdexcept>
#include <string>

#include "chase.h"
#include "felbontas.h"
#include "tankonyvi.h"

namespace lossless {

// The closure engine `k.l` built here is shared by the functions below, which narrow it to a
// sub-schema and must widen it again before they return.
sema_kep uj_sema_kep(std::size_t n, std::vector<ff> f) {
  sema_kep k;
  k.n = n;
  for (std::size_t c = 0; c < n; ++c) k.r.push_back(static_cast<std::uint32_t>(c));
  // Must come before the move, which would leave `f` without its dependencies.
  k.l = uj_lezaro(n, f);
  k.f = std::move(f);
  return k;
}

bool szuperkulcs_e(sema_kep& k, const halmaz& s, const halmaz& x) {
  if (!resze(x, s)) return false;
  vilag(k.l, s);
  const bool igen = lefedi(k.l, x);  // yes
  vilag_mind(k.l);
  return igen;
}

// Dropping one attribute at a time is enough: adding attributes to a superkey leaves it one, so a
// smaller key inside `x` would show up in one of these tests.
bool kulcs_e(sema_kep& k, const halmaz& s, const halmaz& x) {
  if (!szuperkulcs_e(k, s, x)) return false;
  for (std::uint32_t c : x)
    if (szuperkulcs_e(k, s, nelkul(x, c))) return false;
  return true;
}

// Tries each subset of the columns as a bit mask, at most 2^20 of them: with three columns, m = 5
// gives {c0, c2}. A superkey holding no listed key proves the list incomplete, so it throws.
std::uint64_t szuperkulcsok_szama(sema_kep& k, const std::vector<halmaz>& kulcsok) {
  assert(k.r.size() <= 20);
  std::uint64_t db = 0;
  const std::uint32_t vege = 1u << k.r.size();  // end
  for (std::uint32_t m = 0; m < vege; ++m) {
    halmaz x;
    for (std::uint32_t c = 0; c < k.r.size(); ++c)
      if (m >> c & 1u) x.push_back(k.r[c]);
    if (!szuperkulcs_e(k, k.r, x)) continue;
    ++db;
    bool van = false;  // one is inside
    for (const halmaz& kulcs : kulcsok) van = van || resze(kulcs, x);
    if (!van) throw std::logic_error("a superkey that holds no key of the list");
  }
  return db;
}

// The tests go from the strictest form to the weakest. With {0,1} as the only key, {0} -> 2 breaks
// all three forms, while {2} -> 3 breaks BCNF and third but not second, since {2} is not part of
// the key.
bool serti_e(sema_kep& k, const halmaz& s, const std::vector<halmaz>& kulcsok,
             const halmaz& x, std::uint32_t a, normal_forma forma) {
  if (!resze(x, s) || !eleme(s, a) || eleme(x, a)) return false;
  // The dependency may follow through columns outside `s`, so the closure is taken over all
  // columns.
  vilag_mind(k.l);
  if (!lezarasban(k.l, x, {a}) || szuperkulcs_e(k, s, x)) return false;
  if (forma == normal_forma::bcnf) return true;
  for (const halmaz& kulcs : kulcsok)
    if (eleme(kulcs, a)) return false;  // A is prime
  if (forma == normal_forma::harmadik) return true;
  assert(forma == normal_forma::masodik);
  for (const halmaz& kulcs : kulcsok)
    if (resze(x, kulcs) && x.size() < kulcs.size()) return true;
  return false;
}

sema_elemzes resz_elemez(sema_kep& k, const halmaz& s) {
  sema_elemzes e = elemez(k.n, k.f, k.l, s);
  vilag_mind(k.l);
  return e;
}

namespace {

void nevsor(std::string& t, const halmaz& h) {  // list of names
  for (std::size_t i = 0; i < h.size(); ++i)
    t += (i ? "," : "") + ("c" + std::to_string(h[i]));
}

}  // namespace

// Schemas {0,1} and {1,2} with 1 -> 2 become "c0,c1", "c1,c2", an empty line and "c1->c2". The
// schemas must together cover all columns.
bool vesztesegmentes_e(const sema_kep& k, const std::vector<halmaz>& semak) {
  halmaz u;  // the union
  for (const halmaz& s : semak) u = unio(u, s);
  assert(u == k.r);
  std::string t;
  for (const halmaz& s : semak) nevsor(t, s), t += '\n';
  t += '\n';
  // An empty left side is the right side alone ("->C" would read the empty
  // name as the left side).
  for (const ff& d : k.f) {
    if (d.jobb.empty()) continue;  // says nothing
    if (!d.bal.empty()) nevsor(t, d.bal), t += "->";
    nevsor(t, d.jobb), t += '\n';
  }
  std::istringstream be(t);
  std::ostringstream jelentes;  // the core's report, not shown
  return vizsgal(be, jelentes);
}

// A witness under any of the three goals settles the answer as true. A false answer is final only
// if `kesz` is true; otherwise the work limit stopped the last run.
bool minden_fuggessel_mentes(const feladat& m, const std::vector<halmaz>& semak,
                             bool& kesz) {
  std::vector<reszsema> reszek;  // parts
  for (std::size_t i = 0; i < semak.size(); ++i)
    reszek.push_back({static_cast<int>(i + 1), oszlop_vektor(semak[i])});
  kesz = true;
  for (celzas cel : {kCsoportonkent, kParonkent, kTeljes}) {
    korlatok k;
    k.munka = kMentesMunka;
    const kovetes c = kovet(kezdo_suru_tabla(reszek, m.oszlopok.size()), m.fuggosegek,
                            m.attributumok, false, k, cel);
    // `tanu` counts rows from 1, and 0 means no witness.
    if (c.tanu != 0) {
      if (!csupa_a(c.t[static_cast<std::size_t>(c.tanu - 1)], m.attributumok))
        throw std::logic_error("the chase's witness row is not all \"a\"");
      return true;
    }
    if (cel == kTeljes) kesz = c.befejezett;
  }
  return false;
}

bool megorzo_e(sema_kep& k, const std::vector<halmaz>& semak) {
  const bool igen = nem_megorzottek(k.f, k.l, semak).empty();
  vilag_mind(k.l);
  return igen;
}

// Grows `z` from the left side, one sub-schema at a time, until a whole pass adds nothing. For
// C->B and B->A with schemas {A,B}, {B,C}, the first pass from {C} adds B and the second adds A.
bool megorzott_e(sema_kep& k, const std::vector<halmaz>& semak, const ff& d) {
  vilag_mind(k.l);
  halmaz z = d.bal;
  for (bool nott = true; nott;) {  // grew
    nott = false;
    for (const halmaz& s : semak) {
      const halmaz uj = unio(z, metszet(lezart(k.l, metszet(z, s)), s));  // new
      nott = nott || uj.size() > z.size();
      z = uj;
    }
  }
  return resze(d.jobb, z);
}

// `lg` closes under `g` and `k.l` under the original dependencies; each must yield the other's.
bool minimalis_fedes_e(sema_kep& k, const std::vector<ff>& g) {
  for (const ff& d : g)
    if (d.jobb.size() != 1 || eleme(d.bal, d.jobb[0])) return false;
  lezaro lg = uj_lezaro(k.n, g);
  vilag_mind(k.l);
  for (const ff& d : k.f)
    if (!lezarasban(lg, d.bal, d.jobb)) return false;
  for (std::size_t i = 0; i < g.size(); ++i) {
    if (!lezarasban(k.l, g[i].bal, g[i].jobb)) return false;
    // Switched off so that it cannot prove itself; a duplicate in `g` therefore counts as
    // redundant.
    kapcsol(lg, i, false);
    const bool redundans = lezarasban(lg, g[i].bal, g[i].jobb);  // redundant
    kapcsol(lg, i, true);
    if (redundans) return false;
    for (std::uint32_t c : g[i].bal)
      if (lezarasban(k.l, nelkul(g[i].bal, c), g[i].jobb)) return false;  // extraneous
  }
  return true;
}

// Compares as sets, so order and repeats do not matter.
bool ugyanazok(std::vector<halmaz> a, std::vector<halmaz> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  a.erase(std::unique(a.begin(), a.end()), a.end());
  b.erase(std::unique(b.begin(), b.end()), b.end());
  return a == b;
}

bool ugyanazok(std::vector<ff> a, std::vector<ff> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  a.erase(std::unique(a.begin(), a.end()), a.end());
  b.erase(std::unique(b.begin(), b.end()), b.end());
  return a == b;
}

}  // namespace lossless
