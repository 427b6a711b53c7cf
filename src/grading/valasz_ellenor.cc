// The answer checker's driver, its shared helpers, and the questions that
// one engine answers at once: the verdict, preservation, a closure, an
// implication.
#include "valasz_ellenor.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "ismetles.h"
#include "kovetkezmeny.h"
#include "megjelenites.h"
#include "megorzes.h"
#include "valasz_kozos.h"

namespace lossless {

namespace {

// Judges a student's parsed answers against the analysis of one exercise. valaszok_biral builds a
// single biralo and sends each answer through egyet_biral, which copies the question over and lets
// egy_biral pick the judge for its kind. A judge resolves the names, asks an engine for the truth,
// records the expected answer with elvart_ad and gives the rating and its reason with itel. The
// biralo is shared by all answers, so results kept in it are reused, while its work counter starts
// again for each answer judged.
mondat igen_nem_szo(bool igen) {  // the word yes or no
  return igen ? mondat{N_("yes"), {}} : mondat{N_("no"), {}};
}

// Runs no chase of its own: the verdict was already computed in the magyarazat. Whether it is
// determined has to be asked first, because vesztesegmentes means nothing when the chase was cut
// short.
void vesztesegmentes_biral(biralo& b, const valasz& v, biralat& e) {  // lossless
  const magyarazat& m = b.m;
  if (!m.meghatarozott)
    return itel(e, minosites::nem_dontott,
                N_("The chase reaches its limits on this input, so the verdict is not "
                   "determined."));
  elvart_ad(b, e, igen_nem_szo(m.vesztesegmentes));
  if (v.igen == m.vesztesegmentes)
    return itel(e, minosites::helyes,
                m.vesztesegmentes
                    ? N_("Right: the chase reaches a row of only \"a\" symbols.")
                    : N_("Right: the chase ends with no row of only \"a\" symbols."));
  if (m.vesztesegmentes)
    return itel(e, minosites::hibas,
                N_("Chase the tableau to the end: a row of only \"a\" symbols appears."));
  itel(e, minosites::hibas,
       N_("This decomposition is not lossless: the chase ends with no row of only \"a\" "
          "symbols."));
}

// Preservation depends on the exercise and not on the answer, so the first question of this kind
// runs the test and later ones reuse the result, an undetermined one included.
void megorzes_biral(biralo& b, const valasz& v, biralat& e) {  // preserves
  if (!b.megorzes) b.megorzes = megorzes_vizsgal(b.m, megorzes_munka(b.m));
  const megorzes_eredmeny& p = *b.megorzes;
  if (!p.meghatarozott)
    return itel(e, minosites::nem_dontott,
                N_("The preservation test reaches its work limit on this input, so it is "
                   "not determined."));
  // The list holds the input line numbers of the dependencies that are lost; none lost means
  // preserved. A wrong "yes" is answered with the first of them.
  const bool megoriz = p.nem_megorzott.empty();  // preserves
  elvart_ad(b, e, igen_nem_szo(megoriz));
  if (v.igen == megoriz)
    return itel(e, minosites::helyes,
                N_("Right: the test of each dependency against the sub-schemas agrees."));
  if (megoriz)
    return itel(
        e, minosites::hibas,
        N_("Every dependency follows from those that hold within the sub-schemas: "
           "grow Z := X through the sub-schemas and look again."));
  itel(e, minosites::hibas,
       N_("The dependency on line {1} of the input does not follow from those that hold "
          "within the sub-schemas."),
       {std::to_string(p.nem_megorzott.front())});
}

// Compares the given set with X+ and, if they differ, names one concrete mistake. The checks go in
// order: an attribute too many, a missing part of X, then a dependency that still applies.
void lezart_biral(biralo& b, const valasz& v, biralat& e) {  // closure
  halmaz x, adott;
  if (!oszlopokra(b, e, v.halmaz, x) || !oszlopokra(b, e, v.halmazok[0], adott)) return;
  lezaro& l = lezaro_f(b);
  const halmaz z = lezart(l, x);
  elvart_ad(b, e, szo_szerint(halmaz_szoveg(b, z)));
  if (adott == z) return itel(e, minosites::helyes, N_("Right."));
  // With A->B, B->C and X = {A}, the closure is {A, B, C}. The answer {A, D} is told about D, {B,
  // C} that A itself is missing, and {A, B} that B->C still applies.
  const halmaz tobb = kulonbseg(adott, z);  // too many
  if (!tobb.empty())
    return itel(e, minosites::hibas,
                N_("{1} is not in the closure: no dependency brings it in from {2}."),
                {nev_szoveg(b, tobb.front()), halmaz_szoveg(b, x)});
  if (!resze(x, adott))
    return itel(e, minosites::hibas, N_("A closure always holds the set itself: {1}."),
                {halmaz_szoveg(b, x)});
  // Here the answer contains X and is a proper subset of X+, so some dependency must have its left
  // side inside the answer and its right side not.
  for (const ff& d : b.a.deps)
    if (resze(d.bal, adott) && !resze(d.jobb, adott))
      return itel(e, minosites::hibas,
                  N_("Your set is not closed yet: {1} still applies to it."),
                  {ff_szoveg(b, d)});
  // Reached only if the closure engine and b.a.deps disagree about the dependencies, so it is an
  // internal error and no judgement on the answer.
  throw std::logic_error("a closure smaller than X+ that no dependency grows");
}

// Turns the asked dependency into a goal over column numbers and lets kovetkezik decide it, for
// functional and multivalued goals alike. Names that cannot be resolved end the judging before the
// engine runs.
void kovetkezmeny_biral(biralo& b, const valasz& v, biralat& e) {  // implies
  ff f;  // the goal's names, read as every other question reads them
  if (!ffre(b, e, v.kerdezett, f)) return;
  fuggoseg cel;
  cel.tobberteku = v.kerdezett.tobberteku;
  cel.bal.assign(f.bal.data(), f.bal.data() + f.bal.size());
  cel.jobb.assign(f.jobb.data(), f.jobb.data() + f.jobb.size());
  const kovetkezmeny k = kovetkezik(b.m, std::move(cel), b.m.korlat);
  if (!k.meghatarozott)
    return itel(e, minosites::nem_dontott,
                N_("The chase of two rows reaches its limits here, so this is not "
                   "determined."));
  elvart_ad(b, e, igen_nem_szo(k.teljesul));
  if (v.igen == k.teljesul) return itel(e, minosites::helyes, N_("Right."));
  // The left side is needed only to explain a wrong answer. It is read from k.cel because cel was
  // moved into the call above, and its names are looked up through k as well.
  std::string bal = "{";
  for (std::size_t i = 0; i < k.cel.bal.size(); ++i)
    bal += (i ? ", " : "") + lathato(cel_oszlop_neve(b.m, k, k.cel.bal[i]));
  bal += "}";
  if (k.teljesul)
    return itel(e, minosites::hibas,
                N_("It does follow: chase two rows that agree on {1} and see what they "
                   "come to agree on."),
                {bal});
  // When the engine reports attributes the closure lacks, the first one is the shortest
  // explanation; otherwise the feedback falls back on the relation the chase ends in.
  if (!k.hianyzo.empty())
    return itel(e, minosites::hibas,
                N_("It does not follow: the closure of {1} lacks {2}."),
                {bal, lathato(cel_oszlop_neve(b.m, k, k.hianyzo.front()))});
  itel(e, minosites::hibas,
       N_("It does not follow: the chase of two rows that agree on {1} ends in a "
          "relation that satisfies every dependency but this one."),
       {bal});
}

// Kinds that share a judge, such as keys of the whole schema and of a sub-schema, are told apart
// inside it from v. There is no default case, so a new kind of kerdes needs its own entry here.
void egy_biral(biralo& b, const valasz& v, biralat& e) {  // judge one
  switch (v.fajta) {
    case kerdes::ismeretlen:
      return;
    case kerdes::vesztesegmentes:
      return vesztesegmentes_biral(b, v, e);
    case kerdes::megorzes:
      return megorzes_biral(b, v, e);
    case kerdes::lezart:
      return lezart_biral(b, v, e);
    case kerdes::kovetkezmeny:
      return kovetkezmeny_biral(b, v, e);
    case kerdes::kulcsok:
    case kerdes::sema_kulcsok:
      return kulcsok_biral(b, v, e);
    case kerdes::fedes:
      return fedes_biral(b, v, e);
    case kerdes::sema_forma:
      return forma_biral(b, v, e);
    case kerdes::sema_sertes:
      return sertes_biral(b, v, e);
    case kerdes::harmadik:
    case kerdes::bcnf:
    case kerdes::negyedik:
      return felbontas_biral(b, v, e);
    case kerdes::forma:
      return forma_biral(b, v, e);
    case kerdes::sertes:
      return sertes_biral(b, v, e);
    case kerdes::legalabb:
      return legalabb_biral(b, v, e);
    case kerdes::megsert:
      return megsert_biral(b, v, e);
    case kerdes::szuperkulcs:
      return szuperkulcs_biral(b, v, e);
    case kerdes::elsodleges:
      return elsodleges_biral(b, v, e);
    case kerdes::szuperkulcsok:
      return szuperkulcsok_biral(b, v, e);
    case kerdes::bazis:
      return bazis_biral(b, v, e);
    case kerdes::ekvivalens:
      return ekvivalens_biral(b, v, e);
    case kerdes::sema_fuggosegek:
      return vetulet_biral(b, v, e);
    case kerdes::kovetes:
      return kovetes_biral(b, v, e);
    case kerdes::eredmeny:
      return eredmeny_biral(b, v, e);
    case kerdes::teljesul:
    case kerdes::teljesulok:
    case kerdes::peldany_kulcsok:
    case kerdes::ellenpelda:
    case kerdes::bizonyitas:
      // The instance engines judge these (peldany_biralat.h), above this layer.
      return itel(e, minosites::nem_dontott,
                  N_("This question is judged on a table of values, which this check does not have."));
  }
}

biralat egyet_biral(biralo& b, const valasz& v) {  // judge one answer
  biralat e;
  e.sor = v.sor;
  e.fajta = v.fajta;
  e.kerdes_szoveg = v.kerdes_szoveg;
  e.adott = v.adott;
  // An unreadable answer gets the reader's message and reaches no judge.
  if (v.olvashatatlan) {
    e.ertek = minosites::olvashatatlan;
    e.visszajelzes.push_back(v.hiba);
  } else {
    egy_biral(b, v, e);
    // A judge can itself find the answer unreadable, and then the notes on how it was read are
    // left out.
    if (e.ertek != minosites::olvashatatlan)  // how it was read, before the verdict
      e.visszajelzes.insert(e.visszajelzes.begin(), v.olvasat.begin(), v.olvasat.end());
  }
  // Judges record the expected answer before they know the rating, so it is withdrawn here: a
  // correct answer needs none, and an unreadable one does not reveal it.
  if (e.ertek == minosites::helyes || e.ertek == minosites::olvashatatlan)
    e.van_elvart = false;
  return e;
}

}  // namespace

// The braces fill the members of biralo by position, so a member added or moved there must be
// added or moved here too.
biralo uj_biralo(const magyarazat& m, bool felfed) {
  biralo b{m,  felfed, {},    {}, {}, {}, uj_elemzo(m, elemzes_keret(m)), {}, {}, {}, {}, {},
            false, {}, false, 0, false, false, {}, 0, {}, {}};
  // Builds the lookup from name to column number and the printable names side by side; nevek[c]
  // always belongs to column c, and an empty name is shown as two quotes.
  for (std::size_t c = 0; c < m.oszlopok.size(); ++c) {
    b.oszlop.emplace(m.oszlopok[c], static_cast<oszlop_t>(c));
    b.nevek.push_back(m.oszlopok[c].empty() ? "\"\"" : lathato(m.oszlopok[c]));
    b.hosszak.push_back(m.oszlopok[c].size());
  }
  // Keeps each name length once, in rising order: lengths 1, 6, 1 become 1, 6. unique drops only
  // neighbours, so the sort must come first.
  std::sort(b.hosszak.begin(), b.hosszak.end());
  b.hosszak.erase(std::unique(b.hosszak.begin(), b.hosszak.end()), b.hosszak.end());
  return b;
}

// The words are indexed by the enum's value and must stay in the order of minosites: reszben is 2
// and gives "partly".
const char* minosites_szo(minosites m) {
  static const char* const szavak[] = {"correct", "wrong", "partly", "unreadable",
                                       "undetermined"};
  return szavak[static_cast<std::size_t>(m)];
}

// Only fully correct answers count; a partly right one adds nothing.
std::size_t helyes_db(const std::vector<biralat>& b) {
  return static_cast<std::size_t>(std::count_if(
      b.begin(), b.end(), [](const biralat& e) { return e.ertek == minosites::helyes; }));
}

// Returns one judgement per answer, at the same index, although the answers are not judged in file
// order.
std::vector<biralat> valaszok_biral(const magyarazat& m,
                                    const std::vector<valasz>& valaszok, bool felfed) {
  biralo b = uj_biralo(m, felfed);
  // Looks through the whole list beforehand, so that an answer standing before the first chase
  // line is judged with the same knowledge as one after it.
  b.tanulo_kovet = std::any_of(valaszok.begin(), valaszok.end(), [](const valasz& v) {
    return v.fajta == kerdes::kovetes && !v.olvashatatlan;
  });
  std::vector<biralat> lista(valaszok.size());
  // An answer's grade depends on its question and answer alone (but a
  // chase line's, which goes on from the ones before it, and a block's,
  // which cites its lines), so an answer written again is judged once.
  std::unordered_map<std::string, std::size_t> volt;  // seen: text -> place in lista
  // The chase lines go on from one another in file order; a result is
  // judged where the whole chase ends, so after all of them.
  for (const bool eredmenyek : {false, true})
    for (std::size_t i = 0; i < valaszok.size(); ++i) {
      const valasz& v = valaszok[i];
      // The first pass skips results and the second takes nothing else: for a result, a chase line
      // and a keys line, the order of judging is 1, 2, 0.
      if ((v.fajta == kerdes::eredmeny) != eredmenyek) continue;
      const bool ujra = v.fajta != kerdes::kovetes && v.blokk.empty();  // may be again
      // The zero character keeps question and answer apart, so "ab" with "c" and "a" with "bc" do
      // not share a key.
      const std::string kulcs = v.kerdes_szoveg + '\0' + v.adott;        // key
      if (const auto it = volt.find(kulcs); ujra && it != volt.end()) {
        // The whole judgement is copied, and only the line number is the repeat's own.
        lista[i] = lista[it->second];
        lista[i].sor = v.sor;
        continue;
      }
      b.hanyadik = static_cast<int>(i);  // each answer on the whole budget
      b.a.munka = 0;
      irasrend(b, v);
      lista[i] = egyet_biral(b, v);
      // Stored after lista[i] is filled, so an index found in volt points at a finished judgement.
      if (ujra) volt.emplace(kulcs, i);
    }
  return lista;
}

}  // namespace lossless
