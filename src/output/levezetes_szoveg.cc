// The working as text: a closure step by step, and Z growing through the
// sub-schemas in the preservation test of each lost dependency shown.
#include <algorithm>
#include <string>

#include "megjelenites.h"
#include "szoveg_iras.h"

namespace lossless {

namespace {

// The names of `l.lezart` up to and with step i's (i = 0: X alone).
std::string eddig(const szoveg_iras& k, const lezaras_levezetes& l, std::size_t lepes) {  // so far
  // Relies on `l.lezart` holding X first and then the columns of each step in the order they were
  // added, so a prefix of it is the closure at that point. With X = {A}, a first step adding B and
  // C and a second adding D, two steps give 1 + 2 + 1 = 4 columns.
  std::size_t db = l.x.size();
  for (std::size_t i = 0; i < lepes; ++i) db += l.lepesek[i].uj.size();
  return kapcsos(k.nevek, oszlop_szelet(l.lezart.data(), l.lezart.data() + db));
}

// What the closure says of X as a key of the attributes.
std::string kulcs_mondat(const szoveg_iras& k, const lezaras_levezetes& l) {  // key sentence
  const std::string x = kapcsos(k.nevek, l.x);
  // The key is tested before the superkey: a key is a superkey too, and the other order would give
  // it the weaker sentence.
  if (l.kulcs)
    return formaz(k.ny,
                  N_("It holds every attribute, so {1} is a superkey, and a key: no "
                     "proper part of it is a superkey."),
                  {x});
  if (l.szuperkulcs)
    return formaz(k.ny,
                  N_("It holds every attribute, so {1} is a superkey, but not a key: a "
                     "proper part of it is a superkey too."),
                  {x});
  return formaz(k.ny, N_("It lacks an attribute, so {1} is not a superkey."), {x});
}

}  // namespace

void lezaras_szoveg(const szoveg_iras& k, const lezaras_levezetes& l) {
  k.out << "\n";
  // All the unknown names are listed, and nothing else of `l` is shown, since there is no closure
  // to tell of.
  if (!l.ismeretlen.empty()) {
    std::string nevek;
    for (const std::string& n : l.ismeretlen) nevek += (nevek.empty() ? "" : ", ") + idezett(n);
    bekezdes(k.out,
             formaz(k.ny, N_("The closure is not computed: {1} is not a column of the input."),
                    {nevek}),
             0);
    return;
  }
  const std::string x = kapcsos(k.nevek, l.x);
  bekezdes(k.out,
           formaz(k.ny,
                  N_("The closure {1}, step by step: it starts as {2}, and each functional "
                     "dependency whose left side lies inside adds its right side."),
                  {x + "+", x}),
           0);
  // With no steps the loop writes nothing, and the closing sentence shows the closure as it
  // stands.
  for (std::size_t i = 0; i < l.lepesek.size(); ++i) {
    const lezaras_levezetes_lepes& s = l.lepesek[i];
    // Steps and dependencies count from 0 inside and from 1 in the text. Passing `i + 1` to eddig
    // makes the set shown include what this step has just added.
    bekezdes(k.out,
             "  " + std::to_string(i + 1) + ". " +
                 formaz(k.ny, N_("{1}, {2}, adds {3}: {4}."),
                        {"F" + std::to_string(s.fuggoseg + 1),
                         fugg_szoveg(k.nevek, k.m.fuggosegek[s.fuggoseg]), nevsor(k.nevek, s.uj),
                         eddig(k, l, i + 1)}),
             6);
  }
  bekezdes(k.out,
           "  " + formaz(k.ny, N_("No dependency adds more: {1} = {2}."),
                         {x + "+", kapcsos(k.nevek, l.lezart)}) +
               " " + kulcs_mondat(k, l),
           2);
}

void megorzes_levezetes_szoveg(const szoveg_iras& k) {
  const magyarazat& m = k.m;
  for (const megorzes_levezetes& w : m.megorzes_levezetesek) {
    const elveszett_fuggoseg& e = m.megorzes.elveszettek[w.elveszett];
    // Built only to be shown: the loss is recorded for a single column on the right, so this can
    // be narrower than the dependency on the line that f_nev names. If only C is lost from A->BC,
    // the text reads A->C.
    fuggoseg f;
    f.bal = elveszett_bal(m, e);
    f.jobb = {e.jobb};
    oszlop_vektor z;  // Z so far
    // Repeated columns on the left side are taken once, at their first place: A, B, A starts Z as
    // A, B.
    for (oszlop_t c : elveszett_bal(m, e))
      if (std::find(z.begin(), z.end(), c) == z.end()) z.push_back(c);
    bekezdes(k.out,
             "  " + formaz(k.ny,
                           N_("The test of {1}, {2}: Z starts as {3}; each sub-schema R in "
                              "turn adds {4} to Z, round after round, until nothing is "
                              "added."),
                           {f_nev(m, e.sor), fugg_szoveg(k.nevek, f), kapcsos(k.nevek, z),
                            "(Z \xE2\x88\xA9 R)+ \xE2\x88\xA9 R"}),
             4);
    for (const megorzes_levezetes_lepes& s : w.lepesek) {
      // Z grows before the sentence is written, so the line shows it with this step's columns
      // included. They are appended without a check for repeats, so `s.uj` must hold only columns
      // that Z lacks.
      for (oszlop_t c : s.uj) z.push_back(c);
      bekezdes(k.out,
               "    " + formaz(k.ny, N_("row {1} ({2}) adds {3}: Z = {4}."),
                               {std::to_string(s.sema + 1), nevsor(k.nevek, m.reszsemak[s.sema].nevek),
                                nevsor(k.nevek, s.uj), kapcsos(k.nevek, z)}),
               6);
    }
    // The final set comes from the record `w.z`, not from the `z` built up here; the two should
    // hold the same columns.
    bekezdes(k.out,
             "    " + formaz(k.ny, N_("Z stops at {1}, without {2}: {3} is lost."),
                             {kapcsos(k.nevek, w.z), k.nevek[e.jobb], f_nev(m, e.sor)}),
             6);
  }
  const std::size_t db = m.megorzes.elveszettek.size();
  // Fewer workings than losses means that only the first ones are shown: with 5 lost and 3 worked,
  // the note says 3. It is left out when `m.csonkitva` is set.
  if (db > m.megorzes_levezetesek.size() && !m.csonkitva)
    bekezdes(k.out,
             "  " + formaz(k.ny, N_("The working is shown for the first {1} of them."),
                           {std::to_string(m.megorzes_levezetesek.size())}),
             4);
}

namespace {

// One dependency's test: its closure, and what it holds or lacks.
std::string proba_szoveg(const szoveg_iras& k, const std::string& nev,
                         const ekvivalencia_proba& p) {  // a test as text
  const ff d{halmaz(p.bal.begin(), p.bal.end()), halmaz(p.jobb.begin(), p.jobb.end())};
  const halmaz z(p.lezart.begin(), p.lezart.end());
  // What the right side has beyond the closure: for {B, C} against {A, B} that is C. The sentence
  // names only this when the dependency fails, and the whole right side when it holds.
  const halmaz hiany = kulonbseg(d.jobb, z);  // missing
  return formaz(k.ny, p.kovetkezik ? N_("{1}, {2}: {3}+ = {4}, which holds {5}.")
                                   : N_("{1}, {2}: {3}+ = {4}, which lacks {5}."),
                {nev, fugg_szoveg(k.nevek, d), kapcsos(k.nevek, d.bal), kapcsos(k.nevek, z),
                 nevsor(k.nevek, p.kovetkezik ? d.jobb : hiany)});
}

}  // namespace

void ekvivalencia_szoveg(const szoveg_iras& k, const ekvivalencia& e) {
  k.out << "\n";
  // A malformed dependency is reported ahead of unknown names when both are present. The first
  // unknown name is read only when `hibas` is empty, and the condition here then guarantees that
  // there is one.
  if (!e.ismeretlen.empty() || !e.hibas.empty()) {
    bekezdes(k.out,
             e.hibas.empty()
                 ? formaz(k.ny, N_("The equivalence is not tested: {1} is not a column of the input."),
                          {idezett(e.ismeretlen.front())})
                 : formaz(k.ny,
                          N_("The equivalence is not tested: {1} is not a functional "
                             "dependency; write X->Y, separated by ;."),
                          {idezett(e.hibas)}),
             0);
    return;
  }
  bekezdes(k.out,
           T(k, N_("Equivalence: each dependency of one set is tested by the closure of its "
                   "left side under the other set.")),
           0);
  bekezdes(k.out, std::string("  ") + T(k, N_("The given dependencies, under the input's:")), 2);
  // `p.hol` is a position in the set given, shown from 1 as G1, G2 and so on.
  for (const ekvivalencia_proba& p : e.adottak)
    bekezdes(k.out, "    " + proba_szoveg(k, "G" + std::to_string(p.hol + 1), p), 6);
  bekezdes(k.out,
           std::string("  ") + T(k, N_("The input's functional dependencies, under the given ones:")),
           2);
  // Here `p.hol` is a position in `m.fuggosegek` instead; f_nev wants a line, so the dependency's
  // line is looked up first.
  for (const ekvivalencia_proba& p : e.bemenetiek)
    bekezdes(k.out, "    " + proba_szoveg(k, f_nev(k.m, k.m.fuggosegek[p.hol].sor), p), 6);
  if (e.ekvivalens) {
    bekezdes(k.out,
             std::string("  ") +
                 T(k, N_("Equivalent: each set implies every dependency of the other.")),
             2);
    return;
  }
  // One failure is enough to refute equivalence, so a single name is kept. The test for an empty
  // string stops later failures from replacing it.
  std::string elso;  // the first that does not follow
  for (const ekvivalencia_proba& p : e.adottak)
    if (!p.kovetkezik && elso.empty()) elso = "G" + std::to_string(p.hol + 1);
  // The given set was searched first, so a dependency of the input is named only when all the
  // given ones follow: if G2 and F1 both fail, the text names G2.
  for (const ekvivalencia_proba& p : e.bemenetiek)
    if (!p.kovetkezik && elso.empty()) elso = f_nev(k.m, k.m.fuggosegek[p.hol].sor);
  bekezdes(k.out,
           "  " + formaz(k.ny, N_("Not equivalent: {1} does not follow from the other set."),
                         {elso}),
           2);
}

}  // namespace lossless
