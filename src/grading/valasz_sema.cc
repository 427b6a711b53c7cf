// The questions about keys, the minimal cover and the normal forms: each
// answer set against the closure engine, and the analyses' keys and forms.
#include <algorithm>

#include "megjelenites.h"
#include "valasz_kozos.h"

namespace lossless {

namespace {

// X+ within s.
halmaz lezart_s(biralo& b, const halmaz& x, const halmaz& s) {  // closure within s
  return metszet(lezart(lezaro_f(b), x), s);
}

// Why `g`, a set within s, is not one of `kulcsok`: a sentence; false when
// it is a key.
bool nem_kulcs(biralo& b, const halmaz& g, const halmaz& s,
               const std::vector<halmaz>& kulcsok, biralat& e) {  // not a key
  if (std::find(kulcsok.begin(), kulcsok.end(), g) != kulcsok.end()) return false;
  const halmaz z = lezart_s(b, g, s);
  if (!resze(s, z)) {
    itel(e, minosites::hibas, N_("{1} is not a key: {2}+ = {3}; {4} is missing."),
         {halmaz_szoveg(b, g), halmaz_szoveg(b, g), halmaz_szoveg(b, z),
          nev_szoveg(b, kulonbseg(s, z).front())});
    return true;
  }
  for (std::uint32_t c : g) {
    const halmaz kisebb = nelkul(g, c);  // smaller
    if (resze(s, lezart_s(b, kisebb, s))) {
      itel(e, minosites::hibas,
           N_("{1} is a superkey but not a key: {2} alone determines every attribute."),
           {halmaz_szoveg(b, g), halmaz_szoveg(b, kisebb)});
      return true;
    }
  }
  throw std::logic_error("a minimal superkey missing from the keys");
}

// Whether every name of `g` is in s; if not, the answer is wrong.
bool benne_van(const biralo& b, const valasz& v, const halmaz& g, const halmaz& s,
               biralat& e) {             // lies inside
  const halmaz kivul = kulonbseg(g, s);  // outside
  if (kivul.empty()) return true;
  if (v.sema > 0)
    itel(e, minosites::hibas, N_("{1} is not in sub-schema {2}."),
         {nev_szoveg(b, kivul.front()), std::to_string(v.sema)});
  else
    itel(e, minosites::hibas, N_("{1} is not an attribute of the schema."),
         {nev_szoveg(b, kivul.front())});
  return false;
}

}  // namespace

void kulcsok_biral(biralo& b, const valasz& v, biralat& e) {
  const bool egesz = v.fajta == kerdes::kulcsok;  // whole
  if (!egesz && !sema_van(b, v, e)) return;
  std::vector<halmaz> adott;  // given
  for (const std::vector<std::string>& h : v.halmazok) {
    adott.emplace_back();
    if (!oszlopokra(b, e, h, adott.back())) return;
  }
  const halmaz s = egesz ? b.a.r : sema_nevei(b, v.sema);
  const kulcs_lista& k = (egesz ? egesz_elemzes(b) : sema_elemzes_i(b, v.sema)).kulcsok;
  if (!k.allapot.meghatarozott) return nem_dontott(e, k.allapot);
  elvart_ad(b, e, szo_szerint(halmazok_szoveg(b, k.lista)));
  std::sort(adott.begin(), adott.end());
  adott.erase(std::unique(adott.begin(), adott.end()), adott.end());
  if (adott.empty())
    return itel(e, minosites::hibas, N_("No key given: every schema has at least one."));
  for (const halmaz& g : adott)
    if (!benne_van(b, v, g, s, e) || nem_kulcs(b, g, s, k.lista, e)) return;
  if (adott.size() < k.lista.size())
    return itel(e, minosites::reszben,
                N_("Each set you gave is a key, but you found {1} of the {2}."),
                {std::to_string(adott.size()), std::to_string(k.lista.size())});
  itel(e, minosites::helyes, N_("Right."));
}

namespace {

// Past the analyses' work limit for a cover: undetermined, with its sentence.
bool fedes_tul(std::uint64_t munka, std::uint64_t keret, biralat& e) {  // past the limit
  if (munka <= keret) return false;
  itel(e, minosites::nem_dontott,
       N_("Checking this cover reaches the analyses' work limit, so it is not "
          "determined."));
  return true;
}

// fedes_alak's tests by `l`, the engine over F, whose work was `kezdet`.
bool fedes_alak_l(const biralo& b, const std::vector<ff>& g, lezaro& l, std::uint64_t keret,
                  std::uint64_t kezdet, biralat& e) {  // the cover's shape, by the engine
  for (const ff& d : g) {
    if (fedes_tul(munka(l) - kezdet, keret, e)) return true;
    if (d.jobb.size() != 1) {
      itel(e, minosites::hibas,
           N_("In a minimal cover each right side is one attribute: split {1}."),
           {ff_szoveg(b, d)});
      return true;
    }
    if (resze(d.jobb, d.bal)) {
      itel(e, minosites::hibas, N_("{1} is trivial: a minimal cover holds none."),
           {ff_szoveg(b, d)});
      return true;
    }
    if (!lezarasban(l, d.bal, d.jobb)) {
      itel(e, minosites::hibas,
           N_("{1} does not follow from the dependencies: the cover is not equivalent "
              "to them."),
           {ff_szoveg(b, d)});
      return true;
    }
  }
  return false;
}

// The first fault of the cover `g` in its own right: a right side of more
// than one name, a trivial dependency, one that does not follow from F;
// within what is left of the budget (each test is a closure under F).
bool fedes_alak(biralo& b, const std::vector<ff>& g, biralat& e) {  // the cover's shape
  lezaro& l = lezaro_f(b);
  const std::uint64_t keret = adag(b.a, kMaxFedesMunka), kezdet = munka(l);
  const bool hiba = fedes_alak_l(b, g, l, keret, kezdet, e);  // a fault
  b.a.munka += munka(l) - kezdet;
  return hiba;
}

// Of the dependencies of `g` that fired, in firing order, in the closure of
// X, those the derivation of Y uses: each name of Y outside X traced back
// to the dependency that first brought it, and that one's left side in
// turn. In firing order.
std::vector<ff> hasznaltak(const std::vector<ff>& g, const std::vector<std::uint32_t>& tuzelt,
                           const ff& cel) {  // the ones used
  std::vector<halmaz> hozott;  // brought: what each fired one added first
  halmaz eddig = cel.bal;      // so far
  for (std::uint32_t j : tuzelt) {
    hozott.push_back(kulonbseg(g[j].jobb, eddig));
    eddig = unio(eddig, g[j].jobb);
  }
  halmaz kell = kulonbseg(cel.jobb, cel.bal);  // needed
  std::vector<bool> kellett(tuzelt.size(), false);
  for (std::size_t i = tuzelt.size(); i-- > 0 && !kell.empty();) {
    if (metszet(hozott[i], kell).empty()) continue;
    kellett[i] = true;
    kell = unio(kulonbseg(kell, hozott[i]), kulonbseg(g[tuzelt[i]].bal, cel.bal));
  }
  std::vector<ff> v;
  for (std::size_t i = 0; i < tuzelt.size(); ++i)
    if (kellett[i]) v.push_back(g[tuzelt[i]]);
  return v;
}

// A dependency of `g` that the others imply, with those its derivation
// uses; false when there is none. Past `keret` work of `lg`, the answer
// is undetermined (true).
bool redundans_keres(const biralo& b, const std::vector<ff>& g, lezaro& lg,
                     std::uint64_t keret, biralat& e) {  // find a redundant one
  for (std::size_t i = 0; i < g.size(); ++i) {
    if (fedes_tul(munka(lg), keret, e)) return true;
    kapcsol(lg, i, false);
    const bool redundans = lezarasban(lg, g[i].bal, g[i].jobb);  // redundant
    const std::vector<ff> miatta =
        redundans ? hasznaltak(g, kivaltott(lg), g[i]) : std::vector<ff>{};  // because of these
    kapcsol(lg, i, true);
    if (redundans) {
      itel(e, minosites::hibas, N_("{1} is redundant: it follows from {2}."),
           {ff_szoveg(b, g[i]), ffek_szoveg(b, miatta)});
      return true;
    }
  }
  return false;
}

// The first fault of `g` against F, or of its minimality: a dependency of F
// that g does not imply, an extraneous left-side name, a redundant
// dependency; by `lg`, the engine over g, within what is left of the
// budget (past it, the answer is undetermined).
bool fedes_hiba_lg(biralo& b, const std::vector<ff>& g, lezaro& lg,
                   biralat& e) {  // a fault of the cover, by its engine
  const std::uint64_t keret = adag(b.a, kMaxFedesMunka);
  auto tul = [&] { return fedes_tul(munka(lg), keret, e); };  // past the budget
  for (const ff& d : b.a.deps) {
    if (tul()) return true;
    if (!lezarasban(lg, d.bal, d.jobb)) {
      itel(e, minosites::hibas,
           N_("Your cover does not imply {1}: it is not equivalent to the dependencies."),
           {ff_szoveg(b, d)});
      return true;
    }
  }
  for (const ff& d : g)
    for (std::uint32_t c : d.bal) {
      if (tul()) return true;
      if (lezarasban(lg, nelkul(d.bal, c), d.jobb)) {
        itel(e, minosites::hibas, N_("{1} is extraneous in {2}: {3} already follows."),
             {nev_szoveg(b, c), ff_szoveg(b, d),
              ff_szoveg(b, {nelkul(d.bal, c), d.jobb})});
        return true;
      }
    }
  return tul() || redundans_keres(b, g, lg, keret, e);
}

bool fedes_hiba(biralo& b, const std::vector<ff>& g,
                biralat& e) {  // a fault of the cover
  lezaro lg = uj_lezaro(b.m.oszlopok.size(), g);
  const bool hiba = fedes_hiba_lg(b, g, lg, e);  // a fault
  b.a.munka += munka(lg);
  return hiba;
}

}  // namespace

void fedes_biral(biralo& b, const valasz& v, biralat& e) {
  std::vector<ff> g;
  for (const irott_fugg& f : v.fuggosegek) {
    g.emplace_back();
    if (!ffre(b, e, f, g.back())) return;
    if (f.tobberteku)
      return itel(
          e, minosites::hibas,
          N_("{1} is multivalued: a minimal cover holds functional dependencies."),
          {lathato(f.szoveg)});
  }
  if (fedes_alak(b, g, e) || fedes_hiba(b, g, e)) {
    if (b.felfed && e.ertek == minosites::hibas) {
      const fedes& f = fedes_f(b);
      if (f.allapot.meghatarozott)
        elvart_ad(b, e,
                  f.lista.empty() ? mondat{N_("none"), {}}
                                  : szo_szerint(ffek_szoveg(b, f.lista)));
    }
    return;
  }
  itel(e, minosites::helyes, N_("Right: minimal, and equivalent to the dependencies."));
}

}  // namespace lossless
