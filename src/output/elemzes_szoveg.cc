// The schema analyses as text: the section "Keys and normal forms", and the
// messages that the JSON form shares with it.
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "elemzes_iras.h"
#include "levezetes.h"
#include "indoklas.h"
#include "megjelenites.h"
#include "nevsor.h"

namespace lossless {

namespace {

// Above this many sub-schemas the text shows the first ones only; the JSON
// form has them all.
constexpr std::size_t kSzovegSemak = 100;  // sub-schemas in the text

// References only, valid during one call of elemzes_szoveg. nevek is indexed by column number.
struct szoveg_iras {  // output
  std::ostream& out;
  const elemzes& e;
  const feladat& m;
  const std::vector<std::string>& nevek;  // names
  nyelv ny;
};




// The violation X -> A, or X ->> Y when it is multivalued.
std::string sertes_fuggoseg(const szoveg_iras& k, const sertes& v) {  // the violation's dependency
  // The pointer pair presents the single column v.jobb as a range of one, so both kinds of
  // violation go through fugg_szoveg.
  if (!v.tobberteku) return fugg_szoveg(k.nevek, v.bal, {&v.jobb, &v.jobb + 1});
  return fugg_szoveg(k.nevek, v.bal, v.jobb_oldal, true);
}

// Joins the dependencies with "; ". An empty list becomes the word "none", so a sentence built on
// it never ends in a gap.
std::string ff_lista_szoveg(const szoveg_iras& k, const std::vector<ff>& g) {  // dependencies
  if (g.empty()) return ford(k.ny, N_("none"));
  std::string s;
  for (const ff& f : g) s += (s.empty() ? "" : "; ") + fugg_szoveg(k.nevek, f);
  return s;
}

// Unlike ff_lista_szoveg, an empty list gives an empty string here.
std::string semak_szoveg(const szoveg_iras& k, const std::vector<halmaz>& v) {  // schemas
  std::string s;
  for (const halmaz& h : v) s += (s.empty() ? "" : "; ") + kapcsos(k.nevek, h);
  return s;
}

// The first limit that cut sub-schema analysis `a`, or nullptr.
const meghatarozas* sema_korlat(const sema_elemzes& a) {  // a sub-schema's limit
  // The order decides which limit is named: a cut projection hides a cut key search, and that
  // hides a cut form. The pointer leads into `a` and is valid only as long as `a` is.
  for (const meghatarozas* h : {&a.vetulet.allapot, &a.kulcsok.allapot, &a.forma.allapot})
    if (!h->meghatarozott) return h;
  return nullptr;
}

// The closure behind "X is not a superkey": X+ (as --closure shows it step
// by step) and the names of the sub-schema `r` it lacks.
std::string lezart_mondat(const szoveg_iras& k, const halmaz& x, const halmaz& r,
                          bool egesz) {  // the closure's sentence; of the whole schema
  // The closure is derived again from the input, since the violation holds only its left side. For
  // Z -> C in {S, C, Z} it is {C, Z}, so the sentence says that S is lacking.
  const lezaras_levezetes l = lezaras_levezetese(k.m, std::vector<oszlop_t>(x.begin(), x.end()));
  // The closure may hold columns outside `r`; they are shown in it, but the difference r - z drops
  // them from the lacking names.
  const halmaz z = halmazza(std::vector<oszlop_t>(l.lezart.begin(), l.lezart.end()));
  return formaz(k.ny,
                egesz ? N_("The closure {1}+ = {2} lacks {3} of the schema.")
                      : N_("The closure {1}+ = {2} lacks {3} of the sub-schema."),
                {kapcsos(k.nevek, x), kapcsos(k.nevek, z), nevsor(k.nevek, kulonbseg(r, z))});
}

// The dependency that breaks the form `f` of the set `s`, with its reason
// and the closure that shows it, when one does; `egesz` when `s` is R.
void sertes_ki(const szoveg_iras& k, const forma_eredmeny& f, const halmaz& s,
               bool egesz) {  // the violation
  // Prints nothing when the form is undetermined or nothing is violated, so callers need no test
  // of their own.
  if (!f.allapot.meghatarozott || !f.van_sertes) return;
  const sertes& v = f.s;
  bekezdes(k.out,
           "    " + formaz(k.ny, N_("{1} breaks {2}: {3}."),
                           {sertes_fuggoseg(k, v), forma_nev(v.serti),
                            sertes_indok(v, k.nevek, k.ny)}) +
               " " + lezart_mondat(k, v.bal, s, egesz),
           4);
}

// Prints what was determined and then the first limit that stopped the rest, so a cut analysis
// still shows its partial results.
void sema_ki(const szoveg_iras& k, std::size_t i) {  // one sub-schema
  const sema_elemzes& a = sema(k.e, i);
  const halmaz s = halmazza(k.m.reszsemak[i].nevek);
  std::string t =
      "  " + formaz(k.ny, N_("Sub-schema on line {1}, {2}:"),
                    {std::to_string(k.m.reszsemak[i].sor), kapcsos(k.nevek, s)});
  // Without the projected dependencies only the reason is printed, on the same line as the
  // sub-schema's name, and the rest is skipped.
  if (!a.vetulet.allapot.meghatarozott) {
    bekezdes(k.out, t + " " + nem_dontott_szoveg(a.vetulet.allapot, k.ny) + ".", 4);
    return;
  }
  if (a.forma.allapot.meghatarozott)
    t += std::string(" ") + forma_nev(a.forma.forma) + ".";
  t += " " + formaz(k.ny, N_("Dependencies that hold in it: {1}."),
                    {ff_lista_szoveg(k, a.vetulet.lista)});
  if (a.kulcsok.allapot.meghatarozott)
    t += " " + formaz(k.ny, N_("Keys: {1}."), {semak_szoveg(k, a.kulcsok.lista)});
  bekezdes(k.out, t, 4);
  // The projection is known to be determined here, so the limit found can only be that of the keys
  // or of the form.
  if (const meghatarozas* h = sema_korlat(a))
    bekezdes(k.out, "    " + nem_dontott_szoveg(*h, k.ny) + ".", 4);
  sertes_ki(k, a.forma, s, false);
}

// Where a result was cut, the reason takes its place inside the same sentence, so the three
// sentences on keys, form and cover appear in any case.
void egesz_ki(const szoveg_iras& k) {  // the whole schema
  const elemzes& e = k.e;
  const kulcs_lista& kl = e.egesz.kulcsok;
  bekezdes(k.out,
           "  " + formaz(k.ny, N_("Candidate keys of the schema: {1}."),
                         {kl.allapot.meghatarozott ? semak_szoveg(k, kl.lista)
                                                   : nem_dontott_szoveg(kl.allapot, k.ny)}),
           4);
  const forma_eredmeny& f = e.egesz.forma;
  bekezdes(k.out,
           "  " + formaz(k.ny, N_("The schema's normal form: {1}."),
                         {f.allapot.meghatarozott ? std::string(forma_nev(f.forma))
                                                  : nem_dontott_szoveg(f.allapot, k.ny)}),
           4);
  // R is the first k.m.attributumok columns. Names met only in dependencies are numbered after
  // them and stay out: for A,B with A->X and X->B, R is {0, 1} and X is column 2. Including X
  // would make the closure sentence name it as lacking from the schema.
  halmaz r;  // R
  for (oszlop_t c = 0; c < k.m.attributumok; ++c) r.push_back(c);
  sertes_ki(k, f, r, true);
  bekezdes(k.out,
           "  " + formaz(k.ny, N_("Minimal cover of the dependencies: {1}."),
                         {e.minimalis.allapot.meghatarozott
                              ? ff_lista_szoveg(k, e.minimalis.lista)
                              : nem_dontott_szoveg(e.minimalis.allapot, k.ny)}),
           4);
}

void felbontasok_ki(const szoveg_iras& k) {  // the decompositions
  const elemzes& e = k.e;
  if (e.harmadik.allapot.meghatarozott)
    bekezdes(
        k.out,
        "  " + formaz(k.ny,
                      N_("A 3NF decomposition, lossless and preserving the dependencies "
                         "(checked by the chase and the preservation test): {1}."),
                      {semak_szoveg(k, e.harmadik.semak)}),
        4);
  else
    bekezdes(k.out,
             "  " + formaz(k.ny, N_("A 3NF decomposition: {1}."),
                           {nem_dontott_szoveg(e.harmadik.allapot, k.ny)}),
             4);
  // Returns early because the list of lost dependencies below has no meaning without a determined
  // decomposition.
  if (!e.bcnf.allapot.meghatarozott) {
    bekezdes(k.out,
             "  " + formaz(k.ny, N_("A BCNF decomposition: {1}."),
                           {nem_dontott_szoveg(e.bcnf.allapot, k.ny)}),
             4);
    return;
  }
  std::string t =
      formaz(k.ny, N_("A BCNF decomposition, lossless (checked by the chase): {1}."),
             {semak_szoveg(k, e.bcnf.semak)});
  // An empty list stands for full preservation, which holds only after the test above. For S,C->Z
  // and Z->C the parts are {C, Z} and {S, Z}, and S,C->Z is named as lost.
  t += " " + (e.bcnf_elveszett.empty()
                  ? std::string(ford(k.ny, N_("It preserves every dependency.")))
                  : formaz(k.ny, N_("It does not preserve: {1}."),
                           {ff_lista_szoveg(k, e.bcnf_elveszett)}));
  bekezdes(k.out, "  " + t, 4);
}

void negyedik_ki(const szoveg_iras& k) {  // the 4NF decomposition
  const felbontas& d = k.e.negyedik;
  // Comes before the look at d.allapot: with functional dependencies alone the sentence is true
  // whatever the 4NF result holds, and the decomposition would only repeat the BCNF one.
  if (!k.m.van_tobberteku)
    bekezdes(k.out,
             "  " + std::string(ford(k.ny, N_("With no multivalued dependency, 4NF and "
                                               "BCNF coincide: what is in BCNF here is in "
                                               "4NF too."))),
             4);
  else if (d.allapot.meghatarozott)
    bekezdes(k.out,
             "  " + formaz(k.ny,
                           N_("A 4NF decomposition, lossless (checked by the chase with "
                              "the multivalued dependencies), each part in 4NF: {1}."),
                           {semak_szoveg(k, d.semak)}),
             4);
  else
    bekezdes(k.out,
             "  " + formaz(k.ny, N_("A 4NF decomposition: {1}."),
                           {nem_dontott_szoveg(d.allapot, k.ny)}),
             4);
}

// The shortcut with multivalued dependencies: the common part
// multidetermines the rest of one side exactly when it does the other's.
void tobb_ket_sema_ki(const szoveg_iras& k, const halmaz& r1,
                      const halmaz& r2) {  // the shortcut, multivalued
  // One flag answers for both sides, so only the first side's rest, R1 - R2, is printed. For
  // Course,Teacher and Course,Book with Course->>Teacher the inner sentence is "{Course} ->>
  // {Teacher} holds", and it fills {1} of the outer one.
  const bool all = k.e.ket.tobbertekuen;   // holds
  bekezdes(
      k.out,
      "  " + formaz(k.ny,
                    N_("Two sub-schemas: with multivalued dependencies they are lossless "
                       "exactly when their common part multidetermines the rest of one "
                       "of them (and then of the other too). Here {1}, so the "
                       "decomposition is {2}."),
                    {formaz(k.ny, all ? N_("{1} ->> {2} holds") : N_("{1} ->> {2} does not hold"),
                            {kapcsos(k.nevek, k.e.ket.kozos),
                             kapcsos(k.nevek, kulonbseg(r1, r2))}),
                     ford(k.ny, vesztesegmentes(k.e.ket) ? N_("lossless")
                                                         : N_("not lossless"))}),
      4);
}

void ket_sema_ki(const szoveg_iras& k) {  // the shortcut
  const elemzes& e = k.e;
  // Must come before the indexing below, which needs two sub-schemas.
  if (!e.van_ket_sema) return;
  const halmaz r1 = halmazza(k.m.reszsemak[0].nevek),
               r2 = halmazza(k.m.reszsemak[1].nevek);
  // The functional test is not enough once a dependency is multivalued: with Course->>Teacher
  // neither half is determined by Course, yet the decomposition is lossless. Going on here would
  // print "not lossless".
  if (k.m.van_tobberteku) {
    tobb_ket_sema_ki(k, r1, r2);
    return;
  }
  const std::string kozos = kapcsos(k.nevek, e.ket.kozos);       // common
  // The order of the arguments picks the half: resz(r1, r2, ...) speaks of R1 - R2, and the flag
  // passed must belong to that same half.
  auto resz = [&](const halmaz& a, const halmaz& b, bool all) {  // one half
    return formaz(k.ny, all ? N_("{1} -> {2} holds") : N_("{1} -> {2} does not hold"),
                  {kozos, kapcsos(k.nevek, kulonbseg(a, b))});
  };
  // For A,B and B,C with B->C the halves read "{B} -> {A} does not hold" and "{B} -> {C} holds";
  // one that holds is enough for "lossless".
  bekezdes(
      k.out,
      "  " + formaz(k.ny,
                    N_("Two sub-schemas: they are lossless exactly when their common "
                       "part determines the rest of one of them. Here {1} and {2}, so "
                       "the decomposition is {3}."),
                    {resz(r1, r2, e.ket.elso), resz(r2, r1, e.ket.masodik),
                     ford(k.ny, e.ket.elso || e.ket.masodik ? N_("lossless")
                                                            : N_("not lossless"))}),
      4);
}

}  // namespace

// Returns nullptr when there is no multivalued dependency, so callers must test the result before
// use. The JSON and the text forms both take the note from here.
const char* elemzes_megjegyzes(const feladat& m, nyelv ny) {
  if (!m.van_tobberteku) return nullptr;
  return ford(ny, N_("Keys, covers and the normal forms up to BCNF concern the "
                     "functional dependencies only; 4NF, its decomposition and the "
                     "shortcut for two sub-schemas take the multivalued ones too."));
}

// Gives one message for each undetermined result it asks about, with the sub-schemas grouped by
// reason. The list is empty when none of them was cut.
std::vector<std::string> elemzes_korlatok(const elemzes& e, const feladat& m, nyelv ny) {
  std::vector<std::string> v;
  auto egy = [&](forditando minta, const meghatarozas& h) {  // one
    if (!h.meghatarozott) v.push_back(formaz(ny, minta, {nem_dontott_szoveg(h, ny)}));
  };
  egy(N_("The candidate keys of the schema: {1}."), e.egesz.kulcsok.allapot);
  egy(N_("The minimal cover: {1}."), e.minimalis.allapot);
  // The sub-schemas by reason: how many, and the first one's line.
  using ok_ertek = std::tuple<indok, std::uint64_t, std::uint64_t>;  // a reason as a key
  // The map finds a reason's group; sorrend keeps the order in which the reasons were first met,
  // which walking the map would lose.
  std::map<ok_ertek, std::pair<std::size_t, std::size_t>> okok;  // reason -> count, first
  std::vector<ok_ertek> sorrend;                                 // their order
  auto szamol = [&](const sema_elemzes& a, std::size_t i, std::size_t db) {  // count
    if (const meghatarozas* h = sema_korlat(a)) {
      // ertek is part of the key only for indok::szelesseg. For other reasons it is set to 0, so
      // sub-schemas stopped by the same limit at different values share one message.
      const ok_ertek o{h->ok, h->korlat, h->ok == indok::szelesseg ? h->ertek : 0};
      // For a reason already present emplace changes nothing, so the index of the first sub-schema
      // stays. A new entry starts at count 0 because db is added below in both cases.
      auto [it, uj] = okok.emplace(o, std::make_pair(std::size_t{0}, i));
      if (uj) sorrend.push_back(o);
      it->second.first += db;
    }
  };
  // Sub-schemas with an entry in e.hol count singly, the rest in one step. With 5 sub-schemas and
  // 3 entries, the last call adds 2 with first index 3.
  for (std::size_t i = 0; i < e.hol.size(); ++i) szamol(sema(e, i), i, 1);
  // The sub-schemas left when the budget ran out share one analysis.
  if (e.hol.size() < m.reszsemak.size())
    szamol(e.kimaradt, e.hol.size(), m.reszsemak.size() - e.hol.size());
  for (const ok_ertek& o : sorrend) {
    const auto [db, elso] = okok[o];  // count, first
    // sema_korlat cannot give nullptr here, as a group exists only because the analysis at `elso`
    // was cut. For the group of the remaining sub-schemas this relies on sema returning e.kimaradt
    // for that index.
    v.push_back(formaz(ny, N_("{1} sub-schemas, the first on line {2}: {3}."),
                       {std::to_string(db), std::to_string(m.reszsemak[elso].sor),
                        nem_dontott_szoveg(*sema_korlat(sema(e, elso)), ny)}));
  }
  egy(N_("The 3NF decomposition: {1}."), e.harmadik.allapot);
  egy(N_("The BCNF decomposition: {1}."), e.bcnf.allapot);
  // Asked only with multivalued dependencies, in step with negyedik_ki, which otherwise reports no
  // 4NF decomposition.
  if (m.van_tobberteku) egy(N_("The 4NF decomposition: {1}."), e.negyedik.allapot);
  return v;
}

void elemzes_szoveg(std::ostream& out, const elemzes& e, const feladat& m,
                    const std::vector<std::string>& nevek, nyelv ny) {
  const szoveg_iras k{out, e, m, nevek, ny};
  out << "\n" << ford(ny, N_("Keys and normal forms:")) << "\n";
  if (const char* jegyzet = elemzes_megjegyzes(m, ny))
    bekezdes(out, "  " + std::string(jegyzet), 2);
  egesz_ki(k);
  // With 250 sub-schemas the first 100 are printed and the sentence below speaks of the other 150.
  const std::size_t mutat = std::min(m.reszsemak.size(), kSzovegSemak);  // shown
  for (std::size_t i = 0; i < mutat; ++i) sema_ki(k, i);
  if (mutat < m.reszsemak.size())
    bekezdes(out,
             "  " + formaz(ny, N_("The other {1} sub-schemas are in the JSON output."),
                           {std::to_string(m.reszsemak.size() - mutat)}),
             4);
  felbontasok_ki(k);
  negyedik_ki(k);
  ket_sema_ki(k);
  // Covers all the sub-schemas, so a limit met past the shown ones is still reported. The heading
  // is printed only when there is something to list under it.
  const std::vector<std::string> korlatok = elemzes_korlatok(e, m, ny);
  if (!korlatok.empty()) out << "  " << ford(ny, N_("Limits reached:")) << "\n";
  for (const std::string& s : korlatok) bekezdes(out, "    " + s, 6);
}

}  // namespace lossless
