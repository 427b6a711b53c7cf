// The kinds of test questions, the work they share, and the yes/no and
// count questions.
#include "tesztkerdes.h"

#include <algorithm>
#include <stdexcept>

#include "feladat_html.h"
#include "kerdes_munka.h"
#include "megjelenites.h"
#include "nevsor.h"

namespace lossless {

namespace {

const char* const kNevek[kTesztkerdesFajtak] = {  // names
    "lossless", "preserves", "keys",     "form",      "violation", "cover",
    "3nf",      "bcnf",      "superkey", "key-count", "superkeys", "lost",
    "in-3nf",   "in-bcnf",   "which-lossless", "satisfies", "table-holds", "implies",
    "proof-rule"};

void ellenoriz(bool igaz, const char* mi) {  // check
  if (!igaz) throw std::logic_error(std::string("test question: ") + mi);
}

// The exercise's functional dependencies, each side a set.
std::vector<ff> funkcionalisak(const magyarazat& m) {  // the functional ones
  std::vector<ff> f;
  for (const fuggoseg& d : m.fuggosegek)
    if (!d.tobberteku) f.push_back({halmazza(d.bal), halmazza(d.jobb)});
  return f;
}

bool vesztesegmentes_kerdes(kerdes_munka& w, tesztkerdes& ki) {  // lossless
  ki.mod = valasz_mod::igaz_hamis;
  ki.kerdes =
      ford(w.ny, N_("Is the decomposition of R into these sub-schemas lossless?"));
  if (!w.m.meghatarozott) return false;
  ki.igaz = w.m.vesztesegmentes;
  std::vector<halmaz> semak;
  for (const reszsema& r : w.m.reszsemak) semak.push_back(halmazza(r.nevek));
  // Without multivalued lines the core's chase must agree.
  if (!w.m.van_tobberteku)
    ellenoriz(vesztesegmentes_e(w.k, semak) == ki.igaz, "the chases disagree");
  ki.visszajelzes = ford(
      w.ny,
      ki.igaz
          ? N_("This decomposition is lossless: the chase reaches a row of only \"a\" "
               "symbols.")
          : N_("This decomposition is not lossless: the chase ends with no row of "
               "only \"a\" symbols."));
  // With three parts or more, a word on the shortcut for two sub-schemas
  // where applying it to pairs misleads (the functional dependencies alone).
  if (w.m.van_tobberteku) return true;
  atmeno_par p;
  if (semak.size() >= 3 && ki.igaz && !atmeno_par_keres(w, semak, p))
    ki.visszajelzes += std::string(" ") + ford(w.ny, N_("No two of the parts pass the shortcut for two "
                                           "sub-schemas: it decides only for two, and "
                                           "here only the chase of all the parts shows "
                                           "the decomposition lossless."));
  else if (semak.size() >= 3 && !ki.igaz && atmeno_par_keres(w, semak, p))
    ki.visszajelzes +=
        " " + formaz(w.ny,
                     N_("Parts {1} and {2} pass the shortcut for two sub-schemas ({3} "
                        "determines {4}), but it decides only for two."),
                     {std::to_string(p.elso + 1), std::to_string(p.masodik + 1),
                      halmaz_irasa(w, p.kozos), halmaz_irasa(w, semak[p.meghatarozott])});
  return true;
}

bool megorzo_kerdes(kerdes_munka& w, tesztkerdes& ki) {  // preserves
  ki.mod = valasz_mod::igaz_hamis;
  ki.kerdes =
      ford(w.ny, N_("Does the decomposition preserve the functional dependencies?"));
  if (!w.m.megorzes.meghatarozott) return false;
  std::vector<halmaz> semak;
  for (const reszsema& r : w.m.reszsemak) semak.push_back(halmazza(r.nevek));
  ki.igaz = w.m.megorzes.nem_megorzott.empty();
  ellenoriz(megorzo_e(w.k, semak) == ki.igaz, "the preservation tests disagree");
  if (ki.igaz) {
    ki.visszajelzes =
        ford(w.ny, N_("Every dependency follows from those that hold within the "
                      "sub-schemas."));
    return true;
  }
  const elveszett_fuggoseg& e = w.m.megorzes.elveszettek.front();
  const ff d{halmazza(elveszett_bal(w.m, e)), {e.jobb}};
  ellenoriz(!megorzott_e(w.k, semak, d), "a lost dependency is preserved");
  ki.visszajelzes =
      formaz(w.ny,
             N_("{1} does not follow from the dependencies that hold within "
                "the sub-schemas."),
             {ff_irasa(w, d)});
  return true;
}

// The set that the superkey question asks about: a key with one more name
// or, every other time, a key without one (or with another name in its
// place, always when nothing would be left), as the seed draws it.
halmaz kerdezett_halmaz(kerdes_munka& w,
                        const std::vector<halmaz>& kulcsok) {  // the set asked
  const halmaz& kulcs =
      kulcsok[egyenletes(w.v, static_cast<std::uint32_t>(kulcsok.size()))];
  const halmaz tobbi = kulonbseg(w.k.r, kulcs);  // the rest
  if (!tobbi.empty() && esely(w.v, 1, 2))
    return unio(kulcs,
                {tobbi[egyenletes(w.v, static_cast<std::uint32_t>(tobbi.size()))]});
  halmaz x =
      nelkul(kulcs, kulcs[egyenletes(w.v, static_cast<std::uint32_t>(kulcs.size()))]);
  if (!tobbi.empty() && (x.empty() || esely(w.v, 1, 2)))
    x = unio(x, {tobbi[egyenletes(w.v, static_cast<std::uint32_t>(tobbi.size()))]});
  return x;
}

bool szuperkulcs_kerdes(kerdes_munka& w, tesztkerdes& ki) {  // superkey
  const kulcs_lista& kl = w.m.elemzesek.egesz.kulcsok;
  if (!kl.allapot.meghatarozott || kl.lista.empty()) return false;
  const halmaz x = kerdezett_halmaz(w, kl.lista);
  ki.mod = valasz_mod::igaz_hamis;
  ki.kerdes = formaz(w.ny, N_("Is {1} a superkey of R?"), {halmaz_irasa(w, x)});
  ki.igaz = szuperkulcs_e(w.k, w.k.r, x);
  bool van_kulcs = false;  // holds a key
  for (const halmaz& kulcs : kl.lista) van_kulcs = van_kulcs || resze(kulcs, x);
  ellenoriz(van_kulcs == ki.igaz, "a superkey without a key");
  const halmaz zart = lezart(w.k.l, x);  // closed
  ki.visszajelzes = ki.igaz
                        ? formaz(w.ny, N_("{1}+ = {2}: it holds every attribute of R."),
                                 {halmaz_irasa(w, x), halmaz_irasa(w, zart)})
                        : formaz(w.ny, N_("{1}+ = {2}; {3} is missing."),
                                 {halmaz_irasa(w, x), halmaz_irasa(w, zart),
                                  halmaz_irasa(w, kulonbseg(w.k.r, zart))});
  return true;
}

// Does X -> A follow? The proof's goal when the exercise asks for one;
// otherwise, as the seed draws it, a dependency that follows without being
// a line (A in the closure of a line's left side X, outside X and the
// line's right side), or one that does not (A outside X+).
bool kovetkezik_kerdes(kerdes_munka& w, tesztkerdes& ki) {  // implies
  // With multivalued dependencies a functional one can follow from them
  // too (coalescence): the closure under F alone would not decide.
  if (w.m.van_tobberteku) return false;
  std::vector<ff> igen, nem;  // ones that follow, ones that do not
  ff cel;                     // the proof's goal over the explanation's columns
  const bool van_cel = w.g->p.bizonyitas && oszlopaira(w, w.g->p.cel, cel);  // has a goal
  if (van_cel) igen.push_back(cel);
  for (const ff& d : w.k.f) {
    const halmaz zart = lezart(w.k.l, d.bal);  // closed
    for (std::uint32_t a : kulonbseg(zart, unio(d.bal, d.jobb))) igen.push_back({d.bal, {a}});
    for (std::uint32_t a : kulonbseg(w.k.r, zart)) nem.push_back({d.bal, {a}});
  }
  if (igen.empty() && nem.empty()) return false;
  const bool igen_kell = nem.empty() || (!igen.empty() && (van_cel || esely(w.v, 1, 2)));
  const std::vector<ff>& kozul = igen_kell ? igen : nem;  // among
  const ff d = van_cel && igen_kell
                   ? igen.front()
                   : kozul[egyenletes(w.v, static_cast<std::uint32_t>(kozul.size()))];
  ki.mod = valasz_mod::igaz_hamis;
  ki.kerdes = formaz(w.ny, N_("Does {1} follow from the functional dependencies?"),
                     {ff_irasa(w, d)});
  ki.igaz = lezarasban(w.k.l, d.bal, d.jobb);
  ellenoriz(ki.igaz == igen_kell, "the closures disagree");
  const halmaz zart = lezart(w.k.l, d.bal);  // closed
  ki.visszajelzes = formaz(w.ny,
                           ki.igaz ? N_("{1}+ = {2}: it holds {3}, so {4} follows.")
                                   : N_("{1}+ = {2}: it lacks {3}, so {4} does not follow."),
                           {halmaz_irasa(w, d.bal), halmaz_irasa(w, zart),
                            w.nevek[d.jobb.front()], ff_irasa(w, d)});
  return true;
}

bool szam_kerdes(kerdes_munka& w, bool kulcsok, tesztkerdes& ki) {  // a count
  const kulcs_lista& kl = w.m.elemzesek.egesz.kulcsok;
  if (!kl.allapot.meghatarozott || w.k.r.size() > 20) return false;
  for (std::size_t i = 0; i < kl.lista.size(); ++i) {
    ellenoriz(kulcs_e(w.k, w.k.r, kl.lista[i]), "a listed key is not a key");
    ellenoriz(i == 0 || kl.lista[i] != kl.lista[i - 1], "a key listed twice");
  }
  // Every superkey found by the closures must hold a key of the list: so
  // the list is complete.
  const std::uint64_t szuper = szuperkulcsok_szama(w.k, kl.lista);  // superkeys
  ki.mod = valasz_mod::szam;
  ki.szam = kulcsok ? kl.lista.size() : szuper;
  ki.kerdes =
      ford(w.ny, kulcsok ? N_("How many candidate keys has R?")
                         : N_("How many superkeys has R (sets of its attributes that "
                              "determine all of them)?"));
  ki.visszajelzes =
      formaz(w.ny,
             kulcsok ? N_("The candidate keys of the schema: {1}.")
                     : N_("Every set of attributes that holds a candidate key "
                          "is a superkey: {1} of them. The candidate keys: {2}."),
             {kulcsok ? semak_irasa(w, kl.lista) : std::to_string(szuper),
              semak_irasa(w, kl.lista)});
  return true;
}

// The maker of kind `f`.
bool fajta_szerint(kerdes_munka& w, tesztkerdes_fajta f, tesztkerdes& ki) {  // by kind
  using F = tesztkerdes_fajta;
  switch (f) {
    case F::vesztesegmentes:
      return vesztesegmentes_kerdes(w, ki);
    case F::megorzo:
      return megorzo_kerdes(w, ki);
    case F::kulcsok:
      return kulcs_kerdes(w, ki);
    case F::forma:
      return forma_kerdes(w, ki);
    case F::sertes:
      return sertes_kerdes(w, ki);
    case F::fedes:
      return fedes_kerdes(w, ki);
    case F::harmadik:
      return felbontas_kerdes(w, normal_forma::harmadik, ki);
    case F::bcnf:
      return felbontas_kerdes(w, normal_forma::bcnf, ki);
    case F::szuperkulcs:
      return szuperkulcs_kerdes(w, ki);
    case F::kulcs_db:
      return szam_kerdes(w, true, ki);
    case F::szuperkulcs_db:
      return szam_kerdes(w, false, ki);
    case F::elveszett:
      return elveszett_kerdes(w, ki);
    case F::harmadik_e:
      return forma_e_kerdes(w, normal_forma::harmadik, ki);
    case F::bcnf_e:
      return forma_e_kerdes(w, normal_forma::bcnf, ki);
    case F::melyik_vesztesegmentes:
      return melyik_kerdes(w, ki);
    case F::teljesul:
      return teljesul_kerdes(w, ki);
    case F::tablaban:
      return tablaban_kerdes(w, ki);
    case F::kovetkezik:
      return kovetkezik_kerdes(w, ki);
    case F::bizonyitas_szabalya:
      return szabaly_kerdes(w, ki);
  }
  return false;
}

}  // namespace

bool oszlopaira(const kerdes_munka& w, const ff& d, ff& ki) {
  auto athelyez = [&](const halmaz& h, halmaz& ide) {  // move over
    std::vector<std::uint32_t> v;
    for (std::uint32_t c : h) {
      const auto it = std::find(w.m.oszlopok.begin(), w.m.oszlopok.end(), w.g->p.nevek.at(c));
      if (it == w.m.oszlopok.end()) return false;
      v.push_back(static_cast<std::uint32_t>(it - w.m.oszlopok.begin()));
    }
    ide = halmazza(v);
    return true;
  };
  return athelyez(d.bal, ki.bal) && athelyez(d.jobb, ki.jobb) && !ki.jobb.empty();
}

const char* fajta_nev(tesztkerdes_fajta f) { return kNevek[static_cast<std::size_t>(f)]; }

bool fajtak_olvas(std::string_view szoveg, std::vector<tesztkerdes_fajta>& ki,
                  std::string& hibas) {
  ki.clear();
  std::size_t eleje = 0;  // start
  while (eleje <= szoveg.size()) {
    std::size_t vege = szoveg.find(',', eleje);  // end
    if (vege == std::string_view::npos) vege = szoveg.size();
    std::string darab(szoveg.substr(eleje, vege - eleje));  // piece
    std::string kis = darab;  // with the forms in small letters
    for (const char* f : {"3NF", "BCNF"})
      if (const std::size_t at = kis.find(f);
          at != std::string::npos && at + std::string(f).size() == kis.size())
        kis.replace(at, std::string(f).size(), f[0] == '3' ? "3nf" : "bcnf");
    std::size_t i = 0;
    while (i < kTesztkerdesFajtak && kis != kNevek[i]) ++i;
    const auto f = static_cast<tesztkerdes_fajta>(i);
    if (i == kTesztkerdesFajtak || std::find(ki.begin(), ki.end(), f) != ki.end()) {
      hibas = darab;
      return false;
    }
    ki.push_back(f);
    eleje = vege + 1;
  }
  return true;
}

std::vector<tesztkerdes_fajta> alap_fajtak() {
  using F = tesztkerdes_fajta;
  return {F::vesztesegmentes, F::megorzo, F::kulcsok,  F::forma,
          F::sertes,          F::fedes,   F::harmadik, F::bcnf};
}

std::string halmaz_irasa(const kerdes_munka& w, const halmaz& h) {
  return kapcsos(w.nevek, h);
}

std::string ff_irasa(const kerdes_munka& w, const ff& d) {
  return fugg_szoveg(w.nevek, d);
}

std::string semak_irasa(const kerdes_munka& w, const std::vector<halmaz>& s) {
  std::string t;
  for (std::size_t i = 0; i < s.size(); ++i) t += (i ? ", " : "") + halmaz_irasa(w, s[i]);
  return t;
}

std::string ffek_irasa(const kerdes_munka& w, const std::vector<ff>& g) {
  std::string t;
  for (std::size_t i = 0; i < g.size(); ++i) t += (i ? "; " : "") + ff_irasa(w, g[i]);
  return t;
}

bool lehetosegek_kesz(kerdes_munka& w, std::vector<lehetoseg> jok,
                      std::vector<lehetoseg> rosszak, std::size_t legfeljebb_jo,
                      std::size_t legfeljebb_rossz, tesztkerdes& ki) {
  if (jok.size() > legfeljebb_jo) jok.resize(legfeljebb_jo);
  if (rosszak.size() > legfeljebb_rossz) rosszak.resize(legfeljebb_rossz);
  if (jok.empty() || jok.size() + rosszak.size() < 2) return false;
  ki.lehetosegek = std::move(jok);
  for (lehetoseg& l : rosszak) ki.lehetosegek.push_back(std::move(l));
  for (std::size_t i = 0; i < ki.lehetosegek.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      ellenoriz(ki.lehetosegek[i].szoveg != ki.lehetosegek[j].szoveg,
                "two options read the same");
  permutal(w, ki.lehetosegek);
  return true;
}

bool tesztkerdes_keszit(const gyartott& g, tesztkerdes_fajta f, nyelv ny,
                        tesztkerdes& ki) {
  kerdes_munka w;
  w.g = &g;
  w.ny = ny;
  w.m = magyaraz(g.bemenet);
  // The questions are about R: a dependency that names a column outside
  // every sub-schema would fall outside the engines' columns.
  if (!w.m.elemezve || w.m.oszlopok.size() != w.m.attributumok) return false;
  w.k = uj_sema_kep(w.m.attributumok, funkcionalisak(w.m));
  for (const std::string& n : w.m.oszlopok) w.nevek.push_back(lathato(n));
  // Each kind its own stream of random numbers from the seed, so that
  // asking for more kinds changes none of the others.
  w.v = uj_veletlen(g.kezdoertek ^
                    (0x9E3779B97F4A7C15ull * (static_cast<std::uint64_t>(f) + 1)));
  ki = tesztkerdes();
  ki.kezdoertek = g.kezdoertek;
  ki.fajta = f;
  ki.feladat = feladat_html(w.m, g.bemenet, ny);
  return fajta_szerint(w, f, ki);
}

std::vector<tesztkerdes> tesztkerdesek(const gyartas_eredmeny& e,
                                       const std::vector<tesztkerdes_fajta>& fajtak,
                                       nyelv ny) {
  std::vector<tesztkerdes> ki;
  for (tesztkerdes_fajta f : fajtak)
    for (const gyartott& g : e.feladatok) {
      tesztkerdes k;
      if (tesztkerdes_keszit(g, f, ny, k)) ki.push_back(std::move(k));
    }
  return ki;
}

std::string resz_szazalek(std::size_t db) {
  if (db == 0 || db > 10) throw std::logic_error("test question: a share of no option");
  const std::uint64_t e = (100000000u / db + 5) / 10;  // hundred-thousandths, rounded
  std::string s = std::to_string(e / 100000);
  std::string tort = std::to_string(100000 + e % 100000).substr(1);  // fraction
  while (!tort.empty() && tort.back() == '0') tort.pop_back();
  return tort.empty() ? s : s + "." + tort;
}

std::string azonosito(const tesztkerdes& k) {
  return std::to_string(k.kezdoertek) + "-" + fajta_nev(k.fajta);
}

}  // namespace lossless
