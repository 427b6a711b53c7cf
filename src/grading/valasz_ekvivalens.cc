// The questions whose answer is a set of functional dependencies judged by
// what it implies: one equivalent to the input's, and one that covers the
// dependencies holding in a sub-schema. Each implication is a closure, by
// the engine over the input's dependencies or over the answer's, within
// what is left of the budget.
#include "megjelenites.h"
#include "valasz_kozos.h"

namespace lossless {

namespace {

// The answer's dependencies as sets; false (said) when a name is unknown or
// one is multivalued.
bool ffek(const biralo& b, const valasz& v, std::vector<ff>& g, biralat& e) {  // dependencies
  for (const irott_fugg& f : v.fuggosegek) {
    g.emplace_back();
    if (!ffre(b, e, f, g.back())) return false;
    if (f.tobberteku) {
      itel(e, minosites::hibas,
           N_("{1} is multivalued: the question is about functional dependencies."),
           {lathato(f.szoveg)});
      return false;
    }
  }
  return true;
}

// Past the share of the budget: undetermined, said.
bool tul(std::uint64_t munka, std::uint64_t keret, biralat& e) {  // past it
  if (munka <= keret) return false;
  itel(e, minosites::nem_dontott,
       N_("Checking these dependencies reaches the analyses' work limit, so it is not "
          "determined."));
  return true;
}

// The first of `g` that the input's dependencies do not imply, said with
// its closure; true also when past the budget.
bool nem_kovetkezo(biralo& b, const std::vector<ff>& g, std::uint64_t keret,
                   biralat& e) {  // one that does not follow
  lezaro& l = lezaro_f(b);
  const std::uint64_t kezdet = munka(l);
  for (const ff& d : g) {
    if (tul(munka(l) - kezdet, keret, e)) return b.a.munka += munka(l) - kezdet, true;
    const halmaz z = lezart(l, d.bal);
    if (resze(d.jobb, z)) continue;
    b.a.munka += munka(l) - kezdet;
    itel(e, minosites::hibas,
         N_("{1} does not follow from the input's dependencies: there {2}+ = {3}."),
         {ff_szoveg(b, d), halmaz_szoveg(b, d.bal), halmaz_szoveg(b, z)});
    return true;
  }
  b.a.munka += munka(l) - kezdet;
  return false;
}

// The first of `cel` that `g` does not imply, said with its closure under g
// by `minta`; true also when past the budget.
bool nem_kovetkeztet(biralo& b, const std::vector<ff>& g, const std::vector<ff>& cel,
                     std::uint64_t keret, forditando minta, int sema,
                     biralat& e) {  // g does not imply one
  lezaro lg = uj_lezaro(b.m.oszlopok.size(), g);
  for (const ff& d : cel) {
    if (tul(munka(lg), keret, e)) return b.a.munka += munka(lg), true;
    const halmaz z = lezart(lg, d.bal);
    if (resze(d.jobb, z)) continue;
    b.a.munka += munka(lg);
    itel(e, minosites::hibas, minta,
         {ff_szoveg(b, d), halmaz_szoveg(b, d.bal), halmaz_szoveg(b, z), std::to_string(sema)});
    return true;
  }
  b.a.munka += munka(lg);
  return false;
}

}  // namespace

void ekvivalens_biral(biralo& b, const valasz& v, biralat& e) {
  std::vector<ff> g;
  if (!ffek(b, v, g, e)) return;
  elvart_ad(b, e, b.a.deps.empty() ? mondat{N_("none"), {}} : szo_szerint(ffek_szoveg(b, b.a.deps)));
  const std::uint64_t keret = adag(b.a, kMaxFedesMunka);
  if (nem_kovetkezo(b, g, keret, e) ||
      nem_kovetkeztet(b, g, b.a.deps, keret,
                      N_("Your dependencies do not imply {1}: under them {2}+ = {3}."), 0, e))
    return;
  itel(e, minosites::helyes, N_("Right: each side implies every dependency of the other."));
}

void vetulet_biral(biralo& b, const valasz& v, biralat& e) {
  if (!sema_van(b, v, e)) return;
  std::vector<ff> g;
  if (!ffek(b, v, g, e)) return;
  const halmaz s = sema_nevei(b, v.sema);
  for (const ff& d : g) {
    const halmaz kivul = kulonbseg(unio(d.bal, d.jobb), s);  // outside
    if (!kivul.empty())
      return itel(e, minosites::hibas,
                  hol(v.sema, N_("{1} is not in sub-schema {2}."),
                      N_("{1} is not an attribute of the schema.")),
                  {nev_szoveg(b, kivul.front()), std::to_string(v.sema)});
  }
  const fedes& p = sema_elemzes_i(b, v.sema).vetulet;  // the projection's cover
  if (!p.allapot.meghatarozott) return nem_dontott(e, p.allapot);
  elvart_ad(b, e, p.lista.empty() ? mondat{N_("none"), {}} : szo_szerint(ffek_szoveg(b, p.lista)));
  const std::uint64_t keret = adag(b.a, kMaxFedesMunka);
  if (nem_kovetkezo(b, g, keret, e) ||
      nem_kovetkeztet(b, g, p.lista, keret,
                      hol(v.sema,
                          N_("Your dependencies do not imply {1}, which holds in sub-schema "
                             "{4}: under them {2}+ = {3}."),
                          N_("Your dependencies do not imply {1}, which holds in R: under "
                             "them {2}+ = {3}.")),
                      v.sema, e))
    return;
  itel(e, minosites::helyes,
       N_("Right: a cover of the dependencies that hold there."));
}

}  // namespace lossless
