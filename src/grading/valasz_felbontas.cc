// A decomposition the student proposes as 3NF or BCNF: it must keep every
// attribute, be lossless by the textbook chase, put each part in the form
// and, for 3NF, preserve the dependencies.
#include <algorithm>

#include "felbontas.h"
#include "fuggoseg_bazis.h"
#include "megorzes.h"
#include "negyedik.h"
#include "tankonyvi.h"
#include "valasz_kozos.h"

namespace lossless {

namespace {

// The parts over the attributes: every name an attribute, every attribute
// in some part. False with the sentence when not.
bool reszek_jok(const biralo& b, const std::vector<halmaz>& reszek,
                biralat& e) {  // the parts are right
  halmaz mind;                 // all
  for (const halmaz& p : reszek) {
    const halmaz kivul = kulonbseg(p, b.a.r);  // outside
    if (!kivul.empty()) {
      itel(e, minosites::hibas, N_("{1} is not an attribute of the schema."),
           {nev_szoveg(b, kivul.front())});
      return false;
    }
    mind = unio(mind, p);
  }
  const halmaz hianyzik = kulonbseg(b.a.r, mind);  // missing
  if (hianyzik.empty()) return true;
  itel(e, minosites::hibas,
       N_("{1} is in no part: a decomposition keeps every attribute."),
       {nev_szoveg(b, hianyzik.front())});
  return false;
}

// The textbook chase of the parts under every dependency of the input,
// within the explainer's limits and what is left of the budget: 1
// lossless, 0 lossy, -1 not determined.
int vesztesegmentes_e(biralo& b, const std::vector<halmaz>& reszek) {  // lossless?
  if (b.m.attributumok == 0) return 1;  // no attribute: every row is all "a" on them
  std::vector<reszsema> sorok;                                         // rows
  for (std::size_t i = 0; i < reszek.size(); ++i)
    sorok.push_back({static_cast<int>(i + 1), reszek[i]});
  const std::vector<fuggoseg> f =
      nem_trivialisak(ismetles_nelkul(b.m.fuggosegek), b.m.oszlopok.size());
  korlatok korlat = b.m.korlat;
  korlat.munka = std::min(korlat.munka, adag(b.a, korlat.munka));
  std::uint64_t ar = 0;  // cost: the tableau's cells, one visit each
  for (std::size_t i = 0; i < reszek.size(); ++i) ar += b.m.oszlopok.size();
  if (ar > korlat.munka) return -1;
  b.a.munka += ar;
  const kovetes k = kovet(kezdo_suru_tabla(sorok, b.m.oszlopok.size()), f,
                          b.m.attributumok, false, korlat);
  if (k.tanu != 0) return 1;
  return k.befejezett ? 0 : -1;
}

// Which of `g` the parts lose: its place in g counted from 1, or 0 for
// none, or -1 when the test ran out of work. A 3NF decomposition preserves
// the dependencies that hold in R, so g is a cover of F's projection onto R
// (a name only in dependencies is in no part).
int elveszett(const biralo& b, const std::vector<halmaz>& reszek,
              const std::vector<ff>& g) {  // lost
  feladat p;
  p.oszlopok = b.m.oszlopok;
  p.attributumok = b.m.attributumok;
  for (std::size_t i = 0; i < reszek.size(); ++i)
    p.reszsemak.push_back({static_cast<int>(i + 1), reszek[i]});
  for (std::size_t i = 0; i < g.size(); ++i)
    p.fuggosegek.push_back({static_cast<int>(i + 1), false, g[i].bal, g[i].jobb});
  const megorzes_eredmeny e = megorzes_vizsgal(p, megorzes_munka(p));
  if (!e.meghatarozott) return -1;
  return e.nem_megorzott.empty() ? 0 : e.nem_megorzott.front();
}

// The first part not in 4NF under every dependency, by the search for a
// multivalued violation that the explainer's 4NF decomposition uses (a
// functional dependency counts as multivalued, and together with the
// multivalued ones it may make a part's left side a superkey that the
// functional ones alone do not); false when each is. Undetermined (true)
// past the search's share of the budget.
bool negyedik_hiba(biralo& b, const std::vector<halmaz>& reszek,
                   biralat& e) {  // a fault of 4NF
  for (std::size_t i = 0; i < reszek.size(); ++i) {
    const std::uint64_t adott = adag(b.a, kMaxNegyedikMunka);  // given
    const negyedik_eredmeny r =
        negyedik_keres(b.m.oszlopok.size(), b.a.minden, lezaro_f(b), reszek[i], adott);
    b.a.munka += r.munka;
    vilag_mind(lezaro_f(b));
    if (!r.allapot.meghatarozott) {
      nem_dontott(e, r.allapot);
      return true;
    }
    if (!r.van_sertes) continue;
    sertes s;
    s.bal = r.bal;
    s.serti = normal_forma::negyedik;
    s.tobberteku = true;
    s.jobb_oldal = r.jobb;
    sertes_mondat(b, s, normal_forma::negyedik, static_cast<int>(i + 1), true, e);
    return true;
  }
  return false;
}

// The first part not in form `cel`; false when each is, or when one is not
// determined (then so is the answer).
bool forma_hiba(biralo& b, const std::vector<halmaz>& reszek, normal_forma cel,
                biralat& e) {  // a fault of form
  if (cel == normal_forma::negyedik && b.a.tobb) return negyedik_hiba(b, reszek, e);
  for (std::size_t i = 0; i < reszek.size(); ++i) {
    const sema_elemzes a = halmaz_elemzes(b, reszek[i]);
    if (!a.forma.allapot.meghatarozott) {
      nem_dontott(e, a.forma.allapot);
      return true;
    }
    if (elert_forma(a.forma) < cel) {
      sertes_mondat(b, a.forma.s, cel, static_cast<int>(i + 1), true, e);
      return true;
    }
  }
  return false;
}

// The explainer's own decomposition of R, as the expected answer, made as
// the explainer makes it within what is left of the budget: the 3NF
// synthesis from the projection's cover, the BCNF decomposition by splits,
// the 4NF one by the search for a violation in each part.
void elvart_felbontas(biralo& b, kerdes k, biralat& e) {  // expected decomposition
  if (!b.felfed) return;
  felbontas f;
  const sema_elemzes& a = egesz_elemzes(b);  // both start from R's projection, as there
  if (!a.vetulet.allapot.meghatarozott) return;
  if (k == kerdes::negyedik && !b.a.tobb) k = kerdes::bcnf;  // 4NF is BCNF, as there
  if (k == kerdes::negyedik) {
    const std::uint64_t adott = adag(b.a, kMaxFelbontasMunka);  // given
    if (adott == 0) return;
    f = negyedik_felbontas(b.m.oszlopok.size(), b.a.minden, lezaro_f(b), b.a.r, adott);
  } else if (k == kerdes::harmadik) {
    f = szintezis_fedesbol(lezaro_f(b), b.a.r, a.vetulet.lista);
  } else {
    const std::uint64_t adott = adag(b.a, kMaxFelbontasMunka);  // given
    if (adott == 0) return;
    f = bcnf_reszek(b.a.deps, lezaro_f(b), b.a.r, adott);
  }
  b.a.munka += f.munka;
  vilag_mind(lezaro_f(b));
  if (f.allapot.meghatarozott) elvart_ad(b, e, szo_szerint(halmazok_szoveg(b, f.semak)));
}

// Whether the parts lose a dependency that holds in R, as a 3NF
// decomposition must not; the answer is undetermined when that is not known.
bool megorzes_hiba(biralo& b, const std::vector<halmaz>& reszek,
                   biralat& e) {  // a fault of preservation
  const fedes& r_fedes = egesz_elemzes(b).vetulet;  // the dependencies that hold in R
  if (!r_fedes.allapot.meghatarozott) {
    nem_dontott(e, r_fedes.allapot);
    return true;
  }
  const int hol = elveszett(b, reszek, r_fedes.lista);  // where
  if (hol < 0) {
    itel(e, minosites::nem_dontott,
         N_("The preservation test reaches its work limit on this input, so it is not "
            "determined."));
    return true;
  }
  if (hol == 0) return false;
  itel(e, minosites::hibas,
       N_("This decomposition loses {1}: a 3NF decomposition must preserve the "
          "dependencies."),
       {ff_szoveg(b, r_fedes.lista[static_cast<std::size_t>(hol - 1)])});
  elvart_felbontas(b, kerdes::harmadik, e);
  return true;
}

}  // namespace

void felbontas_biral(biralo& b, const valasz& v, biralat& e) {
  const bool harmadik = v.fajta == kerdes::harmadik;  // 3NF
  const normal_forma cel = harmadik                  ? normal_forma::harmadik
                           : v.fajta == kerdes::bcnf ? normal_forma::bcnf
                                                     : normal_forma::negyedik;  // form asked
  std::vector<halmaz> reszek;  // parts
  for (const std::vector<std::string>& h : v.halmazok) {
    reszek.emplace_back();
    if (!oszlopokra(b, e, h, reszek.back())) return;
  }
  if (!reszek_jok(b, reszek, e)) return elvart_felbontas(b, v.fajta, e);
  const int v_e = vesztesegmentes_e(b, reszek);
  if (v_e < 0)
    return itel(e, minosites::nem_dontott,
                N_("The chase of your decomposition reaches its limits, so this is not "
                   "determined."));
  if (v_e == 0) {
    itel(
        e, minosites::hibas,
        N_("This decomposition is not lossless: the chase ends with no row of only \"a\" "
           "symbols."));
    return elvart_felbontas(b, v.fajta, e);
  }
  if (forma_hiba(b, reszek, cel, e)) {
    if (e.ertek == minosites::hibas) elvart_felbontas(b, v.fajta, e);
    return;
  }
  if (harmadik && megorzes_hiba(b, reszek, e)) return;
  itel(e, minosites::helyes, N_("Right."));
}

}  // namespace lossless
