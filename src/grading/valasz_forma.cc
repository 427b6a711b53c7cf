// The questions about one sub-schema's normal form and a dependency that
// breaks the next form up, against the analyses' form and keys.
#include <algorithm>

#include "megjelenites.h"
#include "valasz_kozos.h"

namespace lossless {

namespace {

normal_forma kovetkezo(normal_forma f) {  // the next form up
  return static_cast<normal_forma>(static_cast<int>(f) + 1);
}

halmaz elsodlegesek(const kulcs_lista& k) {  // prime: in some key
  halmaz p;
  for (const halmaz& h : k.lista) p = unio(p, h);
  return p;
}

ff sertes_ff(const sertes& s) { return {s.bal, {s.jobb}}; }  // the violation as X -> A

}  // namespace

void sertes_mondat(const biralo& b, const sertes& s, normal_forma nem, int hol, bool resz,
                   biralat& e) {
  const std::vector<std::string> ertekek = {
      forma_nev(nem), std::to_string(hol), ff_szoveg(b, sertes_ff(s)),
      halmaz_szoveg(b, s.bal), nev_szoveg(b, s.jobb)};
  if (s.serti == normal_forma::bcnf)
    itel(e, minosites::hibas,
         resz ? N_("Not in {1}: in part {2}, {3} holds and {4} is not a superkey there.")
              : N_("Not in {1}: in sub-schema {2}, {3} holds and {4} is not a superkey "
                   "there."),
         ertekek);
  else if (s.serti == normal_forma::harmadik)
    itel(e, minosites::hibas,
         resz ? N_("Not in {1}: in part {2}, {3} holds, {4} is not a superkey and {5} is "
                   "not prime.")
              : N_("Not in {1}: in sub-schema {2}, {3} holds, {4} is not a superkey and "
                   "{5} is not prime."),
         ertekek);
  else
    itel(e, minosites::hibas,
         resz ? N_("Not in {1}: in part {2}, {3} holds, {4} is part of a key and {5} is "
                   "not prime.")
              : N_("Not in {1}: in sub-schema {2}, {3} holds, {4} is part of a key and "
                   "{5} is not prime."),
         ertekek);
}

void forma_biral(biralo& b, const valasz& v, biralat& e) {
  if (!sema_van(b, v, e)) return;
  const forma_eredmeny& f = sema_elemzes_i(b, v.sema).forma;
  if (!f.allapot.meghatarozott) return nem_dontott(e, f.allapot);
  elvart_ad(b, e, szo_szerint(forma_nev(f.forma)));
  if (v.forma == f.forma) return itel(e, minosites::helyes, N_("Right."));
  if (v.forma > f.forma) return sertes_mondat(b, f.s, v.forma, v.sema, false, e);
  itel(e, minosites::hibas,
       N_("Sub-schema {1} is in a higher form: no dependency that holds in it breaks "
          "{2}."),
       {std::to_string(v.sema), forma_nev(kovetkezo(v.forma))});
}

namespace {

// Why X -> Y, which holds in s and is not trivial, does not break `cel`
// there: a sentence; false when it does break it.
bool nem_serti(biralo& b, const ff& d, const halmaz& s, const kulcs_lista& k,
               normal_forma cel, int sema, biralat& e) {  // does not break
  const halmaz p = elsodlegesek(k);
  const halmaz a = kulonbseg(d.jobb, d.bal);
  const bool szuper = resze(s, metszet(lezart(lezaro_f(b), d.bal), s));  // superkey
  const bool kulcs = std::find(k.lista.begin(), k.lista.end(), d.bal) != k.lista.end();
  const std::vector<std::string> ertekek = {
      ff_szoveg(b, d), forma_nev(cel), std::to_string(sema), halmaz_szoveg(b, d.bal)};
  if (cel != normal_forma::masodik && szuper) {
    itel(e, minosites::hibas,
         kulcs ? N_("{1} does not break {2} in sub-schema {3}: {4} is a key there.")
               : N_("{1} does not break {2} in sub-schema {3}: {4} is a superkey there."),
         ertekek);
    return true;
  }
  if (cel == normal_forma::bcnf) return false;
  const bool resz = std::any_of(k.lista.begin(), k.lista.end(), [&](const halmaz& h) {
    return h.size() > d.bal.size() && resze(d.bal, h);
  });  // part of a key
  if (cel == normal_forma::masodik && !resz) {
    itel(e, minosites::hibas,
         N_("{1} does not break {2} in sub-schema {3}: {4} is not a proper part of a "
            "key."),
         ertekek);
    return true;
  }
  if (resze(a, p)) {
    itel(e, minosites::hibas,
         N_("{1} does not break {2} in sub-schema {3}: {4} is prime (part of a key)."),
         {ff_szoveg(b, d), forma_nev(cel), std::to_string(sema),
          nev_szoveg(b, a.front())});
    return true;
  }
  return false;
}

// The first fault of X -> Y as a dependency of s at all: a name outside s,
// trivial, or not holding.
bool nem_fugg(biralo& b, const ff& d, const halmaz& s, int sema, biralat& e) {
  const halmaz kivul = kulonbseg(unio(d.bal, d.jobb), s);  // outside
  if (!kivul.empty()) {
    itel(e, minosites::hibas, N_("{1} is not in sub-schema {2}."),
         {nev_szoveg(b, kivul.front()), std::to_string(sema)});
    return true;
  }
  if (resze(d.jobb, d.bal)) {
    itel(e, minosites::hibas,
         N_("{1} is trivial: it holds everywhere and breaks no form."),
         {ff_szoveg(b, d)});
    return true;
  }
  const halmaz z = lezart(lezaro_f(b), d.bal);
  if (!resze(d.jobb, z)) {
    itel(e, minosites::hibas, N_("{1} does not hold in sub-schema {2}: {3}+ lacks {4}."),
         {ff_szoveg(b, d), std::to_string(sema), halmaz_szoveg(b, d.bal),
          nev_szoveg(b, kulonbseg(d.jobb, z).front())});
    return true;
  }
  return false;
}

}  // namespace

void sertes_biral(biralo& b, const valasz& v, biralat& e) {
  if (!sema_van(b, v, e)) return;
  std::vector<ff> g;
  for (const irott_fugg& f : v.fuggosegek) {
    g.emplace_back();
    if (!ffre(b, e, f, g.back())) return;
  }
  const sema_elemzes& a = sema_elemzes_i(b, v.sema);
  if (!a.forma.allapot.meghatarozott) return nem_dontott(e, a.forma.allapot);
  const bool van = a.forma.forma != normal_forma::bcnf;  // there is one
  elvart_ad(
      b, e,
      van ? szo_szerint(ff_szoveg(b, sertes_ff(a.forma.s))) : mondat{N_("none"), {}});
  if (!van)
    return g.empty() ? itel(e, minosites::helyes, N_("Right."))
                     : itel(e, minosites::hibas,
                            N_("Sub-schema {1} is in BCNF: no dependency breaks a form "
                               "there."),
                            {std::to_string(v.sema)});
  if (g.empty())
    return itel(
        e, minosites::hibas,
        N_("Sub-schema {1} is not in BCNF: some dependency that holds in it breaks "
           "{2}."),
        {std::to_string(v.sema), forma_nev(kovetkezo(a.forma.forma))});
  const halmaz s = halmazza(b.m.reszsemak[static_cast<std::size_t>(v.sema - 1)].nevek);
  for (std::size_t i = 0; i < g.size(); ++i)
    if (v.fuggosegek[i].tobberteku)
      return itel(e, minosites::hibas,
                  N_("{1} is multivalued: the normal forms here are about functional "
                     "dependencies."),
                  {lathato(v.fuggosegek[i].szoveg)});
  for (const ff& d : g)
    if (nem_fugg(b, d, s, v.sema, e) ||
        nem_serti(b, d, s, a.kulcsok, kovetkezo(a.forma.forma), v.sema, e))
      return;
  itel(e, minosites::helyes, N_("Right."));
}

}  // namespace lossless
