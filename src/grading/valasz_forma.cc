// The questions about one sub-schema's normal form and a dependency that
// breaks the next form up, against the analyses' form and keys.
#include <algorithm>

#include "megjelenites.h"
#include "negyedik.h"
#include "valasz_kozos.h"

namespace lossless {

namespace {

// Adds one to the enumerator's value, so it relies on the forms being numbered consecutively from
// weakest to strongest. The argument must have a form above it: callers pass one below the
// schema's own form, or one that some dependency keeps from being the last.
normal_forma kovetkezo(normal_forma f) {  // the next form up
  return static_cast<normal_forma>(static_cast<int>(f) + 1);
}

// The union of the keys: {A,B} and {B,C} give {A,B,C}. Comparing a right side with this set
// decides whether it is prime, so the list has to hold all keys of the sub-schema, not just one.
halmaz elsodlegesek(const kulcs_lista& k) {  // prime: in some key
  halmaz p;
  for (const halmaz& h : k.lista) p = unio(p, h);
  return p;
}

ff sertes_ff(const sertes& s) { return {s.bal, {s.jobb}}; }  // the violation as X -> A

// An empty answer to which dependencies break form `f` of sub-schema `sema`
// (0: R), which is not in it: wrong.
void nincs_benne(int sema, normal_forma f, biralat& e) {  // it is not in it
  // One list of values serves both sentences; the one about R simply leaves {1} unused.
  itel(e, minosites::hibas,
       hol(sema,
           N_("Sub-schema {1} is not in {2}: some dependency that holds in it breaks {2}."),
           N_("R is not in {2}: some dependency that holds in it breaks {2}.")),
       {std::to_string(sema), forma_nev(f)});
}

// The violation as its dependency is written: X -> A, or X ->> Y.
std::string sertes_szoveg(const biralo& b, const sertes& s) {  // the violation's text
  // A functional violation keeps its single right-side name in `jobb`, a multivalued one its whole
  // right side in `jobb_oldal`, so the flag has to be tested before either is read.
  if (!s.tobberteku) return ff_szoveg(b, sertes_ff(s));
  return fugg_szoveg(b.nevek, s.bal, s.jobb_oldal, true);
}

}  // namespace

// `nem` is the form the schema fails to reach and `s.serti` the form the violation breaks; they
// can differ. Asked about BCNF, a schema with a violation of 2NF gets "Not in BCNF" with the
// reason worded for 2NF. `hol` is a part's number when `resz` is set, otherwise a sub-schema's,
// with 0 for R.
void sertes_mondat(const biralo& b, const sertes& s, normal_forma nem, int hol, bool resz,
                   biralat& e) {
  // The order fixes the placeholders {1} to {5}. The fifth stays empty for a multivalued
  // violation, which has no single right-side name; the BCNF and 4NF sentences it leads to do not
  // use {5}.
  const std::vector<std::string> ertekek = {
      forma_nev(nem), std::to_string(hol), sertes_szoveg(b, s), halmaz_szoveg(b, s.bal),
      s.tobberteku ? std::string() : nev_szoveg(b, s.jobb)};
  const int sema = resz ? 1 : hol;  // a part is never R
  // The parameter `hol` hides the function of that name, hence the qualified calls in these
  // branches.
  if (s.serti == normal_forma::bcnf || s.serti == normal_forma::negyedik)
    itel(e, minosites::hibas,
         resz ? N_("Not in {1}: in part {2}, {3} holds and {4} is not a superkey there.")
              : lossless::hol(sema,
                              N_("Not in {1}: in sub-schema {2}, {3} holds and {4} is not a "
                                 "superkey there."),
                              N_("Not in {1}: in R, {3} holds and {4} is not a superkey.")),
         ertekek);
  else if (s.serti == normal_forma::harmadik)
    itel(e, minosites::hibas,
         resz ? N_("Not in {1}: in part {2}, {3} holds, {4} is not a superkey and {5} is "
                   "not prime.")
              : lossless::hol(sema,
                              N_("Not in {1}: in sub-schema {2}, {3} holds, {4} is not a "
                                 "superkey and {5} is not prime."),
                              N_("Not in {1}: in R, {3} holds, {4} is not a superkey and {5} "
                                 "is not prime.")),
         ertekek);
  else
    itel(e, minosites::hibas,
         resz ? N_("Not in {1}: in part {2}, {3} holds, {4} is part of a key and {5} is "
                   "not prime.")
              : lossless::hol(sema,
                              N_("Not in {1}: in sub-schema {2}, {3} holds, {4} is part of a "
                                 "key and {5} is not prime."),
                              N_("Not in {1}: in R, {3} holds, {4} is part of a key and {5} "
                                 "is not prime.")),
         ertekek);
}

void forma_biral(biralo& b, const valasz& v, biralat& e) {
  if (!sema_van(b, v, e)) return;
  const forma_eredmeny& f = sema_elemzes_i(b, v.sema).forma;
  if (!f.allapot.meghatarozott) return nem_dontott(e, f.allapot);
  // The expected form is attached before any verdict, so each outcome below carries it.
  elvart_ad(b, e, szo_szerint(forma_nev(f.forma)));
  if (v.forma == f.forma) return itel(e, minosites::helyes, N_("Right."));
  // Must come before the comparison that follows: 4NF ranks above BCNF, and without this case the
  // answer would be judged too high and a violation quoted that does not exist.
  if (v.forma == normal_forma::negyedik && f.forma == normal_forma::bcnf && !f.van_sertes)
    return itel(e, minosites::helyes,
                N_("Right: with no multivalued dependency, 4NF and BCNF coincide."));
  // The answer is too high, so the violation that stops the schema at its own form is the reason
  // given.
  if (v.forma > f.forma) return sertes_mondat(b, f.s, v.forma, v.sema, false, e);
  // What remains is an answer that is too low. The sentence names the form just above it: 2NF
  // answered for a BCNF schema is told that nothing breaks 3NF.
  itel(e, minosites::hibas,
       hol(v.sema,
           N_("Sub-schema {1} is in a higher form: no dependency that holds in it breaks "
              "{2}."),
           N_("R is in a higher form: no dependency that holds in it breaks {2}.")),
       {std::to_string(v.sema), forma_nev(kovetkezo(v.forma))});
}

namespace {

// Why X -> Y, which holds in s and is not trivial, does not break `cel`
// there: a sentence; false when it does break it.
bool nem_serti(biralo& b, const ff& d, const halmaz& s, const kulcs_lista& k,
               normal_forma cel, int sema, biralat& e) {  // does not break
  // Expects nem_fugg to have passed `d` already: X -> Y then holds in s and has a name in Y
  // outside X, so `a` is not empty and its front can be read below.
  const halmaz p = elsodlegesek(k);
  const halmaz a = kulonbseg(d.jobb, d.bal);
  // The closure runs over all attributes and may leave s, so it is cut back to s: with s = {A,B}
  // and A+ = {A,B,C}, A is a superkey of s.
  const bool szuper = resze(s, metszet(lezart(lezaro_f(b), d.bal), s));  // superkey
  // Changes the wording alone, "key" or "superkey"; the verdict is the same.
  const bool kulcs = std::find(k.lista.begin(), k.lista.end(), d.bal) != k.lista.end();
  const std::vector<std::string> ertekek = {
      ff_szoveg(b, d), forma_nev(cel), std::to_string(sema), halmaz_szoveg(b, d.bal)};
  // 2NF is left out because its rule is about proper parts of keys. A superkey is never one, so
  // for 2NF it is turned down by the `resz` test further on.
  if (cel != normal_forma::masodik && szuper) {
    itel(e, minosites::hibas,
         kulcs ? hol(sema, N_("{1} does not break {2} in sub-schema {3}: {4} is a key there."),
                     N_("{1} does not break {2} in R: {4} is a key."))
               : hol(sema,
                     N_("{1} does not break {2} in sub-schema {3}: {4} is a superkey there."),
                     N_("{1} does not break {2} in R: {4} is a superkey.")),
         ertekek);
    return true;
  }
  // For BCNF a nontrivial dependency whose left side is not a superkey is a violation, whether or
  // not its right side is prime.
  if (cel == normal_forma::bcnf) return false;
  // A larger key that contains X makes X a proper part. With the key {A,B}, X = {A} qualifies and
  // X = {A,B} does not, and the empty X counts as part of any nonempty key.
  const bool resz = std::any_of(k.lista.begin(), k.lista.end(), [&](const halmaz& h) {
    return h.size() > d.bal.size() && resze(d.bal, h);
  });  // part of a key
  if (cel == normal_forma::masodik && !resz) {
    itel(e, minosites::hibas,
         hol(sema,
             N_("{1} does not break {2} in sub-schema {3}: {4} is not a proper part of a "
                "key."),
             N_("{1} does not break {2} in R: {4} is not a proper part of a key.")),
         ertekek);
    return true;
  }
  // One nonprime name on the right is enough to break 2NF or 3NF, so the dependency is turned down
  // just when all of `a` is prime. With prime names {A,B}, a right side {B,C} still breaks the
  // form through C.
  if (resze(a, p)) {
    itel(e, minosites::hibas,
         hol(sema, N_("{1} does not break {2} in sub-schema {3}: {4} is prime (part of a key)."),
             N_("{1} does not break {2} in R: {4} is prime (part of a key).")),
         {ff_szoveg(b, d), forma_nev(cel), std::to_string(sema),
          nev_szoveg(b, a.front())});
    return true;
  }
  return false;
}

// The first fault of X -> Y as a dependency of s at all: a name outside s,
// trivial, or not holding.
bool nem_fugg(biralo& b, const ff& d, const halmaz& s, int sema, biralat& e) {
  // Names are checked first, so that triviality and closure are judged for dependencies that lie
  // within s.
  const halmaz kivul = kulonbseg(unio(d.bal, d.jobb), s);  // outside
  if (!kivul.empty()) {
    itel(e, minosites::hibas,
         hol(sema, N_("{1} is not in sub-schema {2}."), N_("{1} is not an attribute of the schema.")),
         {nev_szoveg(b, kivul.front()), std::to_string(sema)});
    return true;
  }
  // Y inside X, such as AB -> B; an empty Y lands here too.
  if (resze(d.jobb, d.bal)) {
    itel(e, minosites::hibas,
         N_("{1} is trivial: it holds everywhere and breaks no form."),
         {ff_szoveg(b, d)});
    return true;
  }
  // The closure uses the whole input, not just the lines written within s: A -> B and B -> C make
  // A -> C hold in s = {A,C}.
  const halmaz z = lezart(lezaro_f(b), d.bal);
  if (!resze(d.jobb, z)) {
    itel(e, minosites::hibas,
         hol(sema, N_("{1} does not hold in sub-schema {2}: {3}+ lacks {4}."),
             N_("{1} does not hold: {3}+ lacks {4}.")),
         {ff_szoveg(b, d), std::to_string(sema), halmaz_szoveg(b, d.bal),
          nev_szoveg(b, kulonbseg(d.jobb, z).front())});
    return true;
  }
  return false;
}

}  // namespace

namespace {

// Why X ->> Y is no violation of 4NF in s, under every dependency: a name
// outside s, trivial there, not holding there, or X a superkey of s; a
// sentence, or false when it is one. Undetermined past the search's work.
bool nem_tobb_sertes(biralo& b, const ff& d, const halmaz& s, int sema,
                     biralat& e) {  // not a multivalued violation
  const std::string szoveg = fugg_szoveg(b.nevek, d.bal, d.jobb, true);  // text
  const std::string hanyadik = std::to_string(sema);                      // which
  const halmaz kivul = kulonbseg(unio(d.bal, d.jobb), s);                // outside
  if (!kivul.empty()) {
    itel(e, minosites::hibas,
         hol(sema, N_("{1} is not in sub-schema {2}."), N_("{1} is not an attribute of the schema.")),
         {nev_szoveg(b, kivul.front()), hanyadik});
    return true;
  }
  // Names shared with X say nothing in a multivalued dependency, so the tests below use Y without
  // them.
  const halmaz y = kulonbseg(d.jobb, d.bal);
  // Besides Y inside X, X and Y together filling s is trivial: A ->> BC in s = {A,B,C}. The same
  // dependency may be nontrivial in a larger schema, so the test is against s and not R.
  if (y.empty() || unio(d.bal, y) == s) {
    itel(e, minosites::hibas,
         hol(sema,
             N_("{1} is trivial in sub-schema {2}: it holds in every relation there and "
                "breaks no form."),
             N_("{1} is trivial in R: it holds in every relation and breaks no form.")),
         {szoveg, hanyadik});
    return true;
  }
  const std::uint64_t adott = adag(b.a, kMaxNegyedikMunka);  // given
  const beagyazott_proba p = beagyazott(b.m.oszlopok.size(), b.a.minden, s, d.bal, y, adott);
  // The work is charged even when the test stops undetermined, so the answer's later dependencies
  // draw on a smaller budget.
  b.a.munka += p.munka;
  // True here means that a verdict has been given, not that the dependency is wrong; the caller
  // stops in either case.
  if (!p.allapot.meghatarozott) {
    nem_dontott(e, p.allapot);
    return true;
  }
  if (!p.teljesul) {
    itel(e, minosites::hibas,
         hol(sema,
             N_("{1} does not hold in sub-schema {2}: the chase of two rows that agree on "
                "{3} brings in no row that takes {4} from the first and the rest from the "
                "second."),
             N_("{1} does not hold in R: the chase of two rows that agree on {3} brings in "
                "no row that takes {4} from the first and the rest from the second.")),
         {szoveg, hanyadik, halmaz_szoveg(b, d.bal), halmaz_szoveg(b, y)});
    return true;
  }
  // Superkey under all the dependencies, multivalued ones included, so an X whose functional
  // closure falls short of s can still be refused here.
  if (p.szuperkulcs) {
    itel(e, minosites::hibas,
         hol(sema, N_("{1} does not break {2} in sub-schema {3}: {4} is a superkey there."),
             N_("{1} does not break {2} in R: {4} is a superkey.")),
         {szoveg, forma_nev(normal_forma::negyedik), hanyadik, halmaz_szoveg(b, d.bal)});
    return true;
  }
  return false;
}

// The answer's dependencies against a sub-schema whose form has a
// violation (`f`): multivalued ones break only 4NF, functional ones hold
// and break the next form up.
void sertesek_biral(biralo& b, const valasz& v, const std::vector<ff>& g,
                    const sema_elemzes& a, biralat& e) {  // judge the violations
  const halmaz s = sema_nevei(b, v.sema);
  // Answers are held to the next form up: in a schema that is in 2NF but not 3NF, a listed
  // dependency must break 3NF.
  const normal_forma cel = kovetkezo(a.forma.forma);  // the form broken
  // `g` runs parallel to `v.fuggosegek`: the sets come from the first, the multivalued flag and
  // the student's own text from the second.
  for (std::size_t i = 0; i < g.size(); ++i) {
    if (!v.fuggosegek[i].tobberteku) {
      // The order matters, since nem_serti relies on what nem_fugg has ruled out. When `cel` is
      // 4NF the schema is already in BCNF, so a functional dependency that gets past nem_fugg has
      // a superkey on its left and is turned down.
      if (nem_fugg(b, g[i], s, v.sema, e) || nem_serti(b, g[i], s, a.kulcsok, cel, v.sema, e))
        return;
      continue;
    }
    if (cel != normal_forma::negyedik)
      return itel(e, minosites::hibas,
                  hol(v.sema,
                      N_("{1} is multivalued: sub-schema {2} breaks {3} already, a form "
                         "about functional dependencies."),
                      N_("{1} is multivalued: R breaks {3} already, a form about "
                         "functional dependencies.")),
                  {lathato(v.fuggosegek[i].szoveg), std::to_string(v.sema), forma_nev(cel)});
    if (nem_tobb_sertes(b, g[i], s, v.sema, e)) return;
  }
  // Reached when no listed dependency was faulted; a single bad one decides the whole answer. The
  // caller has dealt with the empty list.
  itel(e, minosites::helyes, N_("Right."));
}

}  // namespace

void sertes_biral(biralo& b, const valasz& v, biralat& e) {
  if (!sema_van(b, v, e)) return;
  std::vector<ff> g;
  if (!ffekre(b, e, v.fuggosegek, g)) return;
  const sema_elemzes& a = sema_elemzes_i(b, v.sema);
  if (!a.forma.allapot.meghatarozott) return nem_dontott(e, a.forma.allapot);
  const bool van = a.forma.van_sertes;  // there is one
  // Shows one violation as an example; a different one that passes the checks is accepted as well.
  elvart_ad(b, e, van ? szo_szerint(sertes_szoveg(b, a.forma.s)) : mondat{N_("none"), {}});
  if (!van)
    return g.empty() ? itel(e, minosites::helyes, N_("Right."))
                     : itel(e, minosites::hibas,
                            hol(v.sema,
                                N_("Sub-schema {1} is in {2}: no dependency breaks a form "
                                   "there."),
                                N_("R is in {2}: no dependency breaks a form there.")),
                            {std::to_string(v.sema), forma_nev(a.forma.forma)});
  // With a violation present, an empty list claims that there is none.
  if (g.empty()) return nincs_benne(v.sema, kovetkezo(a.forma.forma), e);
  sertesek_biral(b, v, g, a, e);
}

namespace {

// The answer's dependencies, each one that holds in the schema and breaks
// `cel` there; the first that does not, said.
void megsertok_biral(biralo& b, const valasz& v, const std::vector<ff>& g,
                     const sema_elemzes& a, biralat& e) {  // judge those that break it
  const halmaz s = sema_nevei(b, v.sema);
  // A functional dependency breaks 4NF exactly when it breaks BCNF.
  const normal_forma cel = v.forma == normal_forma::negyedik ? normal_forma::bcnf : v.forma;
  for (std::size_t i = 0; i < g.size(); ++i) {
    if (!v.fuggosegek[i].tobberteku) {
      if (nem_fugg(b, g[i], s, v.sema, e) || nem_serti(b, g[i], s, a.kulcsok, cel, v.sema, e))
        return;
      continue;
    }
    // Tests the form asked, not `cel`, which has been lowered to BCNF for a 4NF question and would
    // refuse multivalued answers there.
    if (v.forma != normal_forma::negyedik)
      return itel(e, minosites::hibas,
                  N_("{1} is multivalued: {2} is a form about functional dependencies."),
                  {lathato(v.fuggosegek[i].szoveg), forma_nev(v.forma)});
    // Judged against 4NF directly, even if the schema already fails a lower form; sertesek_biral
    // refuses a multivalued answer in that case.
    if (nem_tobb_sertes(b, g[i], s, v.sema, e)) return;
  }
  itel(e, minosites::helyes, N_("Right."));
}

}  // namespace

void legalabb_biral(biralo& b, const valasz& v, biralat& e) {
  if (!sema_van(b, v, e)) return;
  const forma_eredmeny& f = sema_elemzes_i(b, v.sema).forma;
  if (!f.allapot.meghatarozott) return nem_dontott(e, f.allapot);
  // Compares the form reached, while the sentences print `f.forma`; the two can differ for a BCNF
  // schema that no multivalued dependency keeps out of 4NF.
  const bool igen = elert_forma(f) >= v.forma;  // yes
  elvart_ad(b, e, igen ? mondat{N_("yes"), {}} : mondat{N_("no"), {}});
  if (v.igen == igen)  // the form as the explanation names it
    return itel(e, minosites::helyes, N_("Right: its form is {1}."), {forma_nev(f.forma)});
  // The answers disagree from here on, so a "yes" means the form is not reached and there is a
  // violation to quote.
  if (v.igen) return sertes_mondat(b, f.s, v.forma, v.sema, false, e);
  if (v.forma == normal_forma::negyedik && f.forma == normal_forma::bcnf)
    return itel(e, minosites::hibas,
                N_("With no multivalued dependency that breaks it, a BCNF schema is in 4NF "
                   "too."));
  // A wrong "no" about a form the schema does reach, explained by the higher forms including the
  // lower ones.
  itel(e, minosites::hibas,
       hol(v.sema,
           N_("Sub-schema {1} is in {2}, so in {3} as well: each form holds every one below "
              "it."),
           N_("R is in {2}, so in {3} as well: each form holds every one below it.")),
       {std::to_string(v.sema), forma_nev(f.forma), forma_nev(v.forma)});
}

void megsert_biral(biralo& b, const valasz& v, biralat& e) {
  if (!sema_van(b, v, e)) return;
  std::vector<ff> g;
  if (!ffekre(b, e, v.fuggosegek, g)) return;
  const sema_elemzes& a = sema_elemzes_i(b, v.sema);
  if (!a.forma.allapot.meghatarozott) return nem_dontott(e, a.forma.allapot);
  // Unlike sertes_biral, the bar is the form named in the question, so a 1NF schema can be asked
  // about 3NF.
  const bool van = elert_forma(a.forma) < v.forma;  // there is one
  // The quoted violation may be of a lower form than the one asked. It still fits: a partial
  // dependency that breaks 2NF breaks 3NF and BCNF too.
  elvart_ad(b, e, van ? szo_szerint(sertes_szoveg(b, a.forma.s)) : mondat{N_("none"), {}});
  if (!van && g.empty()) return itel(e, minosites::helyes, N_("Right."));
  if (!van)
    return itel(e, minosites::hibas,
                hol(v.sema, N_("Sub-schema {1} is in {2}: no dependency breaks {3} there."),
                    N_("R is in {2}: no dependency breaks {3} there.")),
                {std::to_string(v.sema), forma_nev(a.forma.forma), forma_nev(v.forma)});
  // Past the two `!van` returns a violation exists, so an empty list is wrong and megsertok_biral
  // receives at least one dependency.
  if (g.empty()) return nincs_benne(v.sema, v.forma, e);
  megsertok_biral(b, v, g, a, e);
}

}  // namespace lossless
