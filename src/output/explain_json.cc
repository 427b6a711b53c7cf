// The explanation as one JSON object, written as it goes.
#include <algorithm>
#include <string>

#include "elemzes_iras.h"
#include "explain_output.h"
#include "json_iro.h"
#include "megjelenites.h"

namespace lossless {

namespace {

struct json_iras {  // JSON output
  json_iro w;
  const magyarazat& m;
  nyelv ny;
  // Each column's display form as a JSON string, made once: a name is
  // written wherever a side, a step or a set holds it.
  std::vector<std::string> nevek_json;  // names as JSON
};

void nevlista(json_iras& j, oszlop_szelet v) {  // name list
  tomb_kezd(j.w);
  for (oszlop_t c : v) nyers(j.w, j.nevek_json[c]);
  tomb_zar(j.w);
}

void tabla(json_iro& w, const suru_tabla& t) {  // a tableau
  tomb_kezd(w);
  for (const std::vector<jel>& row : t) {
    tomb_kezd(w);
    for (std::size_t c = 0; c < row.size(); ++c) szoveg(w, jel_szoveg(row[c], c));
    tomb_zar(w);
  }
  tomb_zar(w);
}

void tabla_vagy_null(json_iro& w, bool van, const suru_tabla& t) {  // tableau or null
  if (van)
    tabla(w, t);
  else
    null_ertek(w);
}

void figyelmeztetesek_ki(json_iras& j) {  // the warnings
  mezo(j.w, "diagnostics");
  tomb_kezd(j.w);
  for (const figyelmeztetes& f : j.m.figyelmeztetesek) {
    objektum_kezd(j.w);
    mezo(j.w, "line");
    szam(j.w, f.sor);
    mezo(j.w, "lines");
    tomb_kezd(j.w);
    for (int s : f.sorok) szam(j.w, s);
    tomb_zar(j.w);
    if (f.osszegzett > 0) {  // a kind's summary: how many, and whether lines were cut
      mezo(j.w, "lines_truncated");
      logikai(j.w, f.sorok_csonka);
      mezo(j.w, "count");
      szam(j.w, static_cast<long long>(f.osszegzett));
    }
    mezo(j.w, "kind");
    szoveg(j.w, f.fajta);
    mezo(j.w, "message");
    szoveg(j.w, uzenet(f, j.ny));
    objektum_zar(j.w);
  }
  tomb_zar(j.w);
}

void oszlopok_ki(json_iro& w, const std::vector<std::string>& nevek_json) {  // columns
  tomb_kezd(w);
  for (const std::string& n : nevek_json) nyers(w, n);
  tomb_zar(w);
}

void semak_ki(json_iras& j) {  // the sub-schemas
  mezo(j.w, "schemas");
  tomb_kezd(j.w);
  for (const reszsema& r : j.m.reszsemak) {
    objektum_kezd(j.w);
    mezo(j.w, "line");
    szam(j.w, r.sor);
    mezo(j.w, "names");
    nevlista(j, r.nevek);
    if (!j.m.elso_pillantas)
      elemzes_sema_json(j.w, j.m.elemzesek, j.m, static_cast<std::size_t>(&r - j.m.reszsemak.data()),
                        j.nevek_json, j.ny);
    objektum_zar(j.w);
  }
  tomb_zar(j.w);
}

void fuggosegek_ki(json_iras& j) {  // the dependencies
  mezo(j.w, "dependencies");
  tomb_kezd(j.w);
  for (const fuggoseg& f : j.m.fuggosegek) {
    objektum_kezd(j.w);
    mezo(j.w, "line");
    szam(j.w, f.sor);
    mezo(j.w, "number");  // F1, F2, ...: the place among the dependency lines
    szam(j.w, static_cast<long long>(&f - j.m.fuggosegek.data() + 1));
    mezo(j.w, "kind");
    szoveg(j.w, f.tobberteku ? "mvd" : "fd");
    mezo(j.w, "lhs");
    nevlista(j, f.bal);
    mezo(j.w, "rhs");
    nevlista(j, f.jobb);
    objektum_zar(j.w);
  }
  tomb_zar(j.w);
}

void lepes_ki(json_iro& w, const std::vector<std::string>& nevek_json,
              const lepes& l) {  // a step
  objektum_kezd(w);
  mezo(w, "kind");
  szoveg(w, l.fajta == kUjSor ? "add_row" : "rename");
  mezo(w, "line");
  szam(w, l.sor);
  mezo(w, "rows");
  tomb_kezd(w);
  szam(w, l.r);
  szam(w, l.s);
  tomb_zar(w);
  if (l.fajta == kUjSor) {
    mezo(w, "row");
    tomb_kezd(w);
    for (std::size_t c = 0; c < l.uj_sor.size(); ++c)
      szoveg(w, jel_szoveg(l.uj_sor[c], c));
    tomb_zar(w);
  } else {
    mezo(w, "column");
    nyers(w, nevek_json[l.oszlop]);
    mezo(w, "column_index");
    szam(w, static_cast<long long>(l.oszlop) + 1);
    mezo(w, "from");
    szoveg(w, jel_szoveg(l.honnan, l.oszlop));
    mezo(w, "to");
    szoveg(w, jel_szoveg(l.hova, l.oszlop));
  }
  objektum_zar(w);
}

void lepesek_ki(json_iro& w, const std::vector<std::string>& nevek_json, bool van,
                const std::vector<lepes>& lepesek) {  // the steps
  if (!van) {
    null_ertek(w);
    return;
  }
  tomb_kezd(w);
  for (const lepes& l : lepesek) lepes_ki(w, nevek_json, l);
  tomb_zar(w);
}

// The verdict's sentence when the chase stopped at a limit.
std::string korlat_uzenet(const magyarazat& m, nyelv ny) {  // limit message
  return m.sorkorlat
             ? formaz(ny,
                      N_("The chase with multivalued dependencies grew past {1} rows and "
                         "was stopped: the verdict was not reached."),
                      {std::to_string(m.korlat.sorok)})
             : formaz(ny,
                      N_("The chase with multivalued dependencies was stopped after {1} "
                         "cell visits: the verdict was not reached."),
                      {std::to_string(m.korlat.munka)});
}

void itelet_ki(json_iras& j) {  // the verdict
  const magyarazat& m = j.m;
  mezo(j.w, "lossless");
  if (m.meghatarozott)
    logikai(j.w, m.vesztesegmentes);
  else
    null_ertek(j.w);
  mezo(j.w, "verdict");
  if (m.meghatarozott)
    szoveg(j.w, itelet_szo(m.vesztesegmentes));
  else
    null_ertek(j.w);
  mezo(j.w, "verdict_text");
  if (m.meghatarozott)
    szoveg(j.w, ford(j.ny, m.vesztesegmentes ? N_("lossless") : N_("not lossless")));
  else
    szoveg(j.w, ford(j.ny, N_("not determined")));
  mezo(j.w, "determined");
  logikai(j.w, m.meghatarozott);
  mezo(j.w, "limit");
  if (m.meghatarozott)
    null_ertek(j.w);
  else
    szoveg(j.w, korlat_uzenet(m, j.ny));
  mezo(j.w, "core_lossless");
  logikai(j.w, m.mag_itelet);
  mezo(j.w, "missing");
  if (m.hianyzik == kNincsSema)
    szoveg(j.w, "schemas");
  else if (m.hianyzik == kNincsFuggoseg)
    szoveg(j.w, "dependencies");
  else
    null_ertek(j.w);
  mezo(j.w, "missing_message");
  if (m.hianyzik == kNemHianyzik)
    null_ertek(j.w);
  else
    szoveg(j.w, hiany_uzenet(m, j.ny));
}

// The split that decided without the chase: only when there is one.
void vagas_ki(json_iras& j) {  // the split
  const vagas& v = j.m.szetvagas;
  mezo(j.w, "split");
  objektum_kezd(j.w);
  mezo(j.w, "schemas");
  tomb_kezd(j.w);
  for (std::size_t i = 0; i < v.elso.size(); ++i)
    if (v.elso[i]) szam(j.w, j.m.reszsemak[i].sor);
  tomb_zar(j.w);
  mezo(j.w, "common");
  nevlista(j, v.kozos);
  mezo(j.w, "block");
  nevlista(j, v.blokk);
  objektum_zar(j.w);
}

// The counterexample's projections onto the sub-schemas and their natural
// join, which holds the all-"a" row the relation lacks; null without a
// counterexample. Each symbol as in the tableau's rows.
void osszekapcsolas_ki(json_iras& j) {  // the join
  const osszekapcsolas& o = j.m.vetuletek;
  mezo(j.w, "counterexample_join");
  if (!j.m.van_ellenpelda || o.vetuletek.empty()) {
    null_ertek(j.w);
    return;
  }
  objektum_kezd(j.w);
  mezo(j.w, "projections");
  tomb_kezd(j.w);
  for (std::size_t r = 0; r < o.vetuletek.size(); ++r) {
    const oszlop_vektor& cs = o.oszlopok[r];
    objektum_kezd(j.w);
    mezo(j.w, "row");
    szam(j.w, static_cast<long long>(r + 1));
    mezo(j.w, "line");
    szam(j.w, j.m.reszsemak[r].sor);
    mezo(j.w, "columns");
    nevlista(j, cs);
    mezo(j.w, "rows");
    tomb_kezd(j.w);
    for (const std::vector<jel>& sor : o.vetuletek[r]) {  // row
      tomb_kezd(j.w);
      for (std::size_t i = 0; i < cs.size(); ++i) szoveg(j.w, jel_szoveg(sor[i], cs[i]));
      tomb_zar(j.w);
    }
    tomb_zar(j.w);
    objektum_zar(j.w);
  }
  tomb_zar(j.w);
  mezo(j.w, "complete");
  logikai(j.w, o.teljes);
  mezo(j.w, "rows");  // the join over the attributes, when complete
  tabla_vagy_null(j.w, o.teljes, o.sorok);
  mezo(j.w, "all_a_row");
  if (o.teljes)
    szam(j.w, static_cast<long long>(o.csupa_a));
  else
    null_ertek(j.w);
  objektum_zar(j.w);
}

void suru_tablak_ki(json_iras& j) {  // the tableau, the steps, the certificates
  const magyarazat& m = j.m;
  mezo(j.w, "truncated");
  logikai(j.w, m.csonkitva);
  if (m.elso_pillantas) return;
  mezo(j.w, "tableau");
  tabla_vagy_null(j.w, !m.csonkitva, m.kezdo);
  mezo(j.w, "steps");
  lepesek_ki(j.w, j.nevek_json, m.van_lepesek, m.lepesek);
  mezo(j.w, "witness");
  if (m.tanu != 0)
    szam(j.w, m.tanu);
  else
    null_ertek(j.w);
  mezo(j.w, "counterexample");
  tabla_vagy_null(j.w, m.van_ellenpelda, m.ellenpelda);
  osszekapcsolas_ki(j);
  if (m.van_vagas) vagas_ki(j);
}

// The preservation test's working for lost dependency i: where Z starts,
// what each sub-schema adds, where it stops; null when it is not shown.
void levezetes_ki(json_iras& j, std::size_t i) {  // the working
  const megorzes_eredmeny& p = j.m.megorzes;
  const megorzes_levezetes* w = nullptr;
  for (const megorzes_levezetes& v : j.m.megorzes_levezetesek)
    if (v.elveszett == i) w = &v;
  if (w == nullptr) {
    null_ertek(j.w);
    return;
  }
  objektum_kezd(j.w);
  mezo(j.w, "start");
  oszlop_vektor z;
  for (oszlop_t c : elveszett_bal(j.m, p.elveszettek[i]))
    if (std::find(z.begin(), z.end(), c) == z.end()) z.push_back(c);
  nevlista(j, z);
  mezo(j.w, "steps");
  tomb_kezd(j.w);
  for (const megorzes_levezetes_lepes& s : w->lepesek) {
    objektum_kezd(j.w);
    mezo(j.w, "row");
    szam(j.w, static_cast<long long>(s.sema + 1));
    mezo(j.w, "line");
    szam(j.w, j.m.reszsemak[s.sema].sor);
    mezo(j.w, "added");
    nevlista(j, s.uj);
    objektum_zar(j.w);
  }
  tomb_zar(j.w);
  mezo(j.w, "stops_at");
  nevlista(j, w->z);
  objektum_zar(j.w);
}

// One entry per lost dependency with one name on the right.
void elveszettek_ki(json_iras& j) {  // the lost dependencies
  const megorzes_eredmeny& p = j.m.megorzes;
  mezo(j.w, "lost_dependencies");
  tomb_kezd(j.w);
  for (std::size_t i = 0; i < p.elveszettek.size(); ++i) {
    const elveszett_fuggoseg& e = p.elveszettek[i];
    objektum_kezd(j.w);
    mezo(j.w, "line");
    szam(j.w, e.sor);
    mezo(j.w, "lhs");
    nevlista(j, elveszett_bal(j.m, e));
    mezo(j.w, "rhs");
    nevlista(j, oszlop_vektor{e.jobb});
    mezo(j.w, "working");
    levezetes_ki(j, i);
    objektum_zar(j.w);
  }
  tomb_zar(j.w);
}

void megorzes_ki(json_iras& j) {  // preservation
  const megorzes_eredmeny& p = j.m.megorzes;
  mezo(j.w, "preserves");
  if (p.meghatarozott)
    logikai(j.w, p.nem_megorzott.empty());
  else
    null_ertek(j.w);
  mezo(j.w, "not_preserved");
  if (!p.meghatarozott) {
    null_ertek(j.w);
    mezo(j.w, "lost_dependencies");
    null_ertek(j.w);
    return;
  }
  tomb_kezd(j.w);
  for (int s : p.nem_megorzott) szam(j.w, s);
  tomb_zar(j.w);
  elveszettek_ki(j);
}

// The closure asked for: X, its steps and X+, or the names that are no
// column.
void lezaras_ki(json_iras& j, const lezaras_levezetes& l) {  // the closure
  mezo(j.w, "closure");
  objektum_kezd(j.w);
  mezo(j.w, "unknown_names");
  tomb_kezd(j.w);
  for (const std::string& n : l.ismeretlen) szoveg(j.w, megjelenit(n));
  tomb_zar(j.w);
  if (!l.ismeretlen.empty()) {
    objektum_zar(j.w);
    return;
  }
  mezo(j.w, "of");
  nevlista(j, l.x);
  mezo(j.w, "steps");
  tomb_kezd(j.w);
  for (const lezaras_levezetes_lepes& s : l.lepesek) {
    objektum_kezd(j.w);
    mezo(j.w, "number");
    szam(j.w, static_cast<long long>(s.fuggoseg + 1));
    mezo(j.w, "line");
    szam(j.w, j.m.fuggosegek[s.fuggoseg].sor);
    mezo(j.w, "added");
    nevlista(j, s.uj);
    objektum_zar(j.w);
  }
  tomb_zar(j.w);
  mezo(j.w, "closure");
  nevlista(j, l.lezart);
  mezo(j.w, "superkey");
  logikai(j.w, l.szuperkulcs);
  mezo(j.w, "key");
  logikai(j.w, l.kulcs);
  objektum_zar(j.w);
}

// Each dependency of one side tested: its sides, X+ and whether it follows;
// with `szam`, its number and line among the input's.
void probak_ki(json_iras& j, const std::vector<ekvivalencia_proba>& v, bool szam_is) {  // tests
  tomb_kezd(j.w);
  for (const ekvivalencia_proba& p : v) {
    objektum_kezd(j.w);
    if (szam_is) {
      mezo(j.w, "number");
      szam(j.w, static_cast<long long>(p.hol + 1));
      mezo(j.w, "line");
      szam(j.w, j.m.fuggosegek[p.hol].sor);
    }
    mezo(j.w, "lhs");
    nevlista(j, p.bal);
    mezo(j.w, "rhs");
    nevlista(j, p.jobb);
    mezo(j.w, "closure");
    nevlista(j, p.lezart);
    mezo(j.w, "follows");
    logikai(j.w, p.kovetkezik);
    objektum_zar(j.w);
  }
  tomb_zar(j.w);
}

void ekvivalencia_ki(json_iras& j, const ekvivalencia& e) {  // the equivalence
  mezo(j.w, "equivalence");
  objektum_kezd(j.w);
  mezo(j.w, "unknown_names");
  tomb_kezd(j.w);
  for (const std::string& n : e.ismeretlen) szoveg(j.w, megjelenit(n));
  tomb_zar(j.w);
  mezo(j.w, "error");  // a piece that is no functional dependency, or null
  if (e.hibas.empty())
    null_ertek(j.w);
  else
    szoveg(j.w, megjelenit(e.hibas));
  const bool tesztelve = e.ismeretlen.empty() && e.hibas.empty();  // tested
  mezo(j.w, "given");
  probak_ki(j, e.adottak, false);
  mezo(j.w, "input");
  probak_ki(j, e.bemenetiek, true);
  mezo(j.w, "equivalent");
  if (tesztelve)
    logikai(j.w, e.ekvivalens);
  else
    null_ertek(j.w);
  objektum_zar(j.w);
}

void kovetkezmeny_ki(json_iras& j, const kovetkezmeny& k) {  // the implication
  // The goal's columns are the exercise's, then any names only it uses
  // (it is then not tested: no steps): those are written the same way.
  std::vector<std::string> sajat;  // own: with the goal's new names
  const bool uj = !k.ismeretlen.empty();  // new names
  if (uj) {
    sajat = j.nevek_json;
    for (const std::string& n : k.ismeretlen) json_szoveg(sajat.emplace_back(), megjelenit(n));
  }
  const std::vector<std::string>& nevek = uj ? sajat : j.nevek_json;
  mezo(j.w, "implies");
  objektum_kezd(j.w);
  mezo(j.w, "lhs");
  tomb_kezd(j.w);
  for (oszlop_t c : k.cel.bal) nyers(j.w, nevek[c]);
  tomb_zar(j.w);
  mezo(j.w, "rhs");
  tomb_kezd(j.w);
  for (oszlop_t c : k.cel.jobb) nyers(j.w, nevek[c]);
  tomb_zar(j.w);
  mezo(j.w, "kind");
  szoveg(j.w, k.cel.tobberteku ? "mvd" : "fd");
  mezo(j.w, "diagnostics");  // the goal's line warned about as a dependency line
  tomb_kezd(j.w);
  for (const figyelmeztetes& f : j.m.cel_figyelmeztetesek) {
    objektum_kezd(j.w);
    mezo(j.w, "kind");
    szoveg(j.w, f.fajta);
    mezo(j.w, "message");
    szoveg(j.w, uzenet(f, j.ny));
    objektum_zar(j.w);
  }
  tomb_zar(j.w);
  mezo(j.w, "unknown_names");
  tomb_kezd(j.w);
  for (const std::string& n : k.ismeretlen) szoveg(j.w, megjelenit(n));
  tomb_zar(j.w);
  mezo(j.w, "error");  // why it was not tested, or null
  if (tesztelve(k))
    null_ertek(j.w);
  else
    szoveg(j.w, kovetkezmeny_hiba(k, j.ny));
  mezo(j.w, "holds");
  if (k.meghatarozott && tesztelve(k))
    logikai(j.w, k.teljesul);
  else
    null_ertek(j.w);
  mezo(j.w, "columns");
  oszlopok_ki(j.w, nevek);
  mezo(j.w, "truncated");
  logikai(j.w, k.csonkitva);
  const bool lathato = !k.csonkitva && tesztelve(k);  // shown
  mezo(j.w, "tableau");
  tabla_vagy_null(j.w, lathato, k.kezdo);
  mezo(j.w, "steps");
  lepesek_ki(j.w, nevek, lathato, k.lepesek);
  mezo(j.w, "counterexample");
  tabla_vagy_null(j.w, lathato && k.meghatarozott && !k.teljesul, k.ellenpelda);
  // A multivalued goal's all-"a" row, and every step that led to it.
  mezo(j.w, "goal_row");
  if (k.cel_sor != 0)
    szam(j.w, k.cel_sor);
  else
    null_ertek(j.w);
  mezo(j.w, "goal_steps");
  if (k.cel_sor != 0) {
    tomb_kezd(j.w);
    for (std::size_t i : sor_lepesei(k.kezdo, k.lepesek, k.cel_sor))
      szam(j.w, static_cast<int>(i + 1));
    tomb_zar(j.w);
  } else {
    null_ertek(j.w);
  }
  // A functional goal under functional dependencies: the goal's right-side
  // names outside the closure of its left side (none when it holds).
  mezo(j.w, "missing");
  if (tesztelve(k) && !k.cel.tobberteku && !j.m.van_tobberteku) {
    tomb_kezd(j.w);
    for (oszlop_t c : k.hianyzo) nyers(j.w, nevek[c]);
    tomb_zar(j.w);
  } else {
    null_ertek(j.w);
  }
  objektum_zar(j.w);
}

}  // namespace

const char* itelet_szo(bool vesztesegmentes) {
  return vesztesegmentes ? "vesztes\xC3\xA9gmentes" : "nem vesztes\xC3\xA9gmentes";
}

void json_forma(const magyarazat& m, std::ostream& out, nyelv ny) {
  json_iras j{uj_json_iro(out), m, ny, {}};
  j.nevek_json.resize(m.oszlopok.size());
  for (std::size_t c = 0; c < m.oszlopok.size(); ++c) {
    json_szoveg(j.nevek_json[c], megjelenit(m.oszlopok[c]));
  }
  objektum_kezd(j.w);
  itelet_ki(j);
  figyelmeztetesek_ki(j);
  mezo(j.w, "columns");
  oszlopok_ki(j.w, j.nevek_json);
  mezo(j.w, "attribute_count");
  szam(j.w, static_cast<long long>(m.attributumok));
  semak_ki(j);
  fuggosegek_ki(j);
  suru_tablak_ki(j);
  if (m.elso_pillantas) {
    mezo(j.w, "first_look");
    logikai(j.w, true);
  } else if (m.elemezve) {
    megorzes_ki(j);
    elemzes_json(j.w, m.elemzesek, m, j.nevek_json, ny);
  } else {  // nothing to analyse: every analysis null
    nyers_tagok(j.w,
                R"("preserves":null,"not_preserved":null,"lost_dependencies":null,)"
                R"("keys":null,"normal_form":null,"violation":null,"minimal_cover":null,"synthesis":null,"shortcut":null,)"
                R"("analysis_note":null,"analysis_limits":null)");
  }
  if (m.lezaras_teszt) lezaras_ki(j, *m.lezaras_teszt);
  if (m.kovetkezmeny_teszt) kovetkezmeny_ki(j, *m.kovetkezmeny_teszt);
  if (m.ekvivalencia_teszt) ekvivalencia_ki(j, *m.ekvivalencia_teszt);
  objektum_zar(j.w);
  json_vege(j.w);
}

}  // namespace lossless
