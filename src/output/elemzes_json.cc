// The schema analyses as JSON fields; a field cut by a limit is null.
#include "elemzes_iras.h"
#include "megjelenites.h"

namespace lossless {

namespace {

// Holds references only, so it must not outlive the call that builds it. nevek_json is indexed by
// column number, and its entries are already JSON strings: that is why nevek_ki writes them with
// nyers and not with szoveg.
struct iro {  // writer
  json_iro& w;
  const std::vector<std::string>& nevek_json;  // names as JSON strings
};

void nevek_ki(const iro& j, const halmaz& h) {  // names
  tomb_kezd(j.w);
  for (std::uint32_t c : h) nyers(j.w, j.nevek_json[c]);
  tomb_zar(j.w);
}

void semak_ki(const iro& j, const std::vector<halmaz>& v) {  // lists of names
  tomb_kezd(j.w);
  for (const halmaz& h : v) nevek_ki(j, h);
  tomb_zar(j.w);
}

// An empty list gives [], which says that no dependency was found. Callers write null themselves
// when the list was cut, so the two cases stay apart.
void ff_lista_ki(const iro& j, const std::vector<ff>& g) {  // [{lhs, rhs}]
  tomb_kezd(j.w);
  for (const ff& f : g) {
    objektum_kezd(j.w);
    mezo(j.w, "lhs");
    nevek_ki(j, f.bal);
    mezo(j.w, "rhs");
    nevek_ki(j, f.jobb);
    objektum_zar(j.w);
  }
  tomb_zar(j.w);
}

void kulcsok_ki(const iro& j, const kulcs_lista& k) {  // keys
  mezo(j.w, "keys");
  if (k.allapot.meghatarozott)
    semak_ki(j, k.lista);
  else
    null_ertek(j.w);
}

void felbontas_ki(const iro& j, const char* nev, const felbontas& f) {  // a decomposition
  mezo(j.w, nev);
  if (f.allapot.meghatarozott)
    semak_ki(j, f.semak);
  else
    null_ertek(j.w);
}

void szintezis_ki(const iro& j, const elemzes& e) {  // synthesis
  mezo(j.w, "synthesis");
  objektum_kezd(j.w);
  felbontas_ki(j, "third_normal_form", e.harmadik);
  felbontas_ki(j, "bcnf", e.bcnf);
  mezo(j.w, "bcnf_not_preserved");
  // bcnf_elveszett has no state of its own and counts only when the BCNF decomposition was
  // determined. An empty array here would claim that nothing is lost, hence null.
  if (e.bcnf.allapot.meghatarozott)
    ff_lista_ki(j, e.bcnf_elveszett);
  else
    null_ertek(j.w);
  felbontas_ki(j, "fourth_normal_form", e.negyedik);
  objektum_zar(j.w);
}

void ket_sema_ki(const iro& j, const elemzes& e, const feladat& m) {  // the shortcut
  mezo(j.w, "shortcut");
  // This test also guards the indexing of reszsemak[0] and reszsemak[1] below.
  if (!e.van_ket_sema) {
    null_ertek(j.w);
    return;
  }
  // The two differences are not stored in e.ket, so they are worked out here. For the sub-schemas
  // A,B and B,C the common part is B, first_only is A and second_only is C.
  const halmaz r1 = halmazza(m.reszsemak[0].nevek), r2 = halmazza(m.reszsemak[1].nevek);
  objektum_kezd(j.w);
  mezo(j.w, "common");
  nevek_ki(j, e.ket.kozos);
  mezo(j.w, "first_only");
  nevek_ki(j, kulonbseg(r1, r2));
  mezo(j.w, "second_only");
  nevek_ki(j, kulonbseg(r2, r1));
  mezo(j.w, "common_determines_first_only");
  logikai(j.w, e.ket.elso);
  mezo(j.w, "common_determines_second_only");
  logikai(j.w, e.ket.masodik);
  // (R1 ∩ R2) ->> (R1 - R2) and (R1 ∩ R2) ->> (R2 - R1) hold together.
  mezo(j.w, "common_multidetermines_first_only");
  logikai(j.w, e.ket.tobbertekuen);
  mezo(j.w, "common_multidetermines_second_only");
  logikai(j.w, e.ket.tobbertekuen);
  mezo(j.w, "lossless");
  logikai(j.w, vesztesegmentes(e.ket));
  objektum_zar(j.w);
}

void sertes_ki(const iro& j, const feladat& m, const forma_eredmeny& f,
               nyelv ny) {  // violation
  mezo(j.w, "violation");
  // Null covers two cases: the form was not determined, or nothing is violated. The reader tells
  // them apart by "normal_form", which forma_ki writes from the same result and which is null only
  // in the first case.
  if (!f.allapot.meghatarozott || !f.van_sertes) {
    null_ertek(j.w);
    return;
  }
  objektum_kezd(j.w);
  mezo(j.w, "lhs");
  nevek_ki(j, f.s.bal);
  mezo(j.w, "rhs");
  // A functional violation has one column in jobb, a multivalued one a set in jobb_oldal. Wrapping
  // the single column makes "rhs" an array either way.
  nevek_ki(j, f.s.tobberteku ? f.s.jobb_oldal : halmaz{f.s.jobb});
  mezo(j.w, "kind");
  szoveg(j.w, f.s.tobberteku ? "mvd" : "fd");
  mezo(j.w, "breaks");
  szoveg(j.w, forma_nev(f.s.serti));
  // The reason names only X and A: they are numbered 0, 1, ... for it (a
  // multivalued violation's reason names X alone).
  sertes sajat = f.s;              // own
  // Only the columns of the violation get a display name, not the whole schema. With X = {3, 7}
  // and A = 5 the copy becomes X = {0, 1} and A = 2, over three names. f.s keeps the real column
  // numbers, which the lookups in m.oszlopok need.
  std::vector<std::string> nevek;  // names
  sajat.bal.clear();
  for (std::uint32_t c : f.s.bal) {
    // The number is the size before the name is added, so it is the index the name is about to
    // get.
    sajat.bal.push_back(static_cast<std::uint32_t>(nevek.size()));
    nevek.push_back(megjelenit(m.oszlopok[c]));
  }
  sajat.jobb = static_cast<std::uint32_t>(nevek.size());
  // The empty name keeps sajat.jobb a valid index for a multivalued violation, where f.s.jobb is
  // not read.
  nevek.push_back(f.s.tobberteku ? std::string() : megjelenit(m.oszlopok[f.s.jobb]));
  mezo(j.w, "reason");
  szoveg(j.w, sertes_indok(sajat, nevek, ny));
  objektum_zar(j.w);
}

// "normal_form" and "violation" of one schema's analysis.
void forma_ki(const iro& j, const feladat& m, const forma_eredmeny& f, nyelv ny) {  // form
  mezo(j.w, "normal_form");
  if (f.allapot.meghatarozott)
    szoveg(j.w, forma_nev(f.forma));
  else
    null_ertek(j.w);
  sertes_ki(j, m, f, ny);
}

}  // namespace

// Writes fields only; the caller has the surrounding object open and closes it.
void elemzes_json(json_iro& w, const elemzes& e, const feladat& m,
                  const std::vector<std::string>& nevek_json, nyelv ny) {
  const iro j{w, nevek_json};
  kulcsok_ki(j, e.egesz.kulcsok);
  forma_ki(j, m, e.egesz.forma, ny);
  mezo(w, "minimal_cover");
  if (e.minimalis.allapot.meghatarozott)
    ff_lista_ki(j, e.minimalis.lista);
  else
    null_ertek(w);
  szintezis_ki(j, e);
  ket_sema_ki(j, e, m);
  mezo(w, "analysis_note");
  if (const char* jegyzet = elemzes_megjegyzes(m, ny))
    szoveg(w, jegyzet);
  else
    null_ertek(w);
  mezo(w, "analysis_limits");
  tomb_kezd(w);
  for (const std::string& s : elemzes_korlatok(e, m, ny)) szoveg(w, s);
  tomb_zar(w);
}

void elemzes_sema_json(json_iro& w, const elemzes& e, const feladat& m, std::size_t i,
                       const std::vector<std::string>& nevek_json, nyelv ny) {
  const iro j{w, nevek_json};
  const sema_elemzes& a = sema(e, i);
  // The sub-schemas that did not fit share one analysis, recognised by its address, so `a` has to
  // stay a reference. The fixed text must name the same fields as the path below: a field added
  // there is needed here too.
  if (&a == &e.kimaradt) {  // past the budget, like most of a large input
    nyers_tagok(w, R"("keys":null,"projected":null,"normal_form":null,"violation":null)");
    return;
  }
  kulcsok_ki(j, a.kulcsok);
  mezo(w, "projected");
  if (a.vetulet.allapot.meghatarozott)
    ff_lista_ki(j, a.vetulet.lista);
  else
    null_ertek(w);
  forma_ki(j, m, a.forma, ny);
}

}  // namespace lossless
