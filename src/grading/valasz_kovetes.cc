// The student's own chase, replayed step by step from the initial tableau
// by the textbook rule, and where it ends. The symbols are shown as the
// explainer's text shows its tableau, over the model's own columns.
#include <algorithm>
#include <map>
#include <utility>

#include "fuggoseg_bazis.h"
#include "megjelenites.h"
#include "tankonyvi.h"
#include "valasz_kozos.h"

namespace lossless {

namespace {

// The initial tableau, made once; false (the answer undetermined) when the
// input is too large for the explainer to show its tableau.
bool tabla_van(biralo& b, biralat& e) {  // the tableau is there
  if (b.m.csonkitva) {
    itel(e, minosites::nem_dontott,
         N_("The input is too large for its tableau to be shown, so the chase is not "
            "checked."));
    return false;
  }
  if (!b.tabla_kesz) b.tabla = kezdo_suru_tabla(b.m.reszsemak, b.m.oszlopok.size());
  b.tabla_kesz = true;
  return true;
}

std::string jel_szovege(const biralo& b, jel j, oszlop_t c) {  // a symbol shown
  return jel_rovid_szoveg(j, c, b.m.reszsemak.size(), b.m.oszlopok.size());
}

std::string fugg_szovege(const biralo& b, const fuggoseg& d) {  // a dependency shown
  const ff f{halmazza(d.bal), halmazza(d.jobb)};
  std::string s = ff_szoveg(b, f);
  if (d.tobberteku) s.insert(s.find(" -> ") + 3, ">");
  return s;
}

// The input's dependency that the step names: the same kind and left side,
// and the same right side (a functional one may name part of it).
const fuggoseg* fugg_keres(const biralo& b, bool tobb, const ff& f) {  // find
  for (const fuggoseg& d : b.m.fuggosegek) {
    if (d.tobberteku != tobb || halmazza(d.bal) != f.bal) continue;
    const halmaz jobb = halmazza(d.jobb);
    if (tobb ? jobb == f.jobb : resze(f.jobb, jobb)) return &d;
  }
  return nullptr;
}

// Why step `hanyadik` breaks the rule: its dependency is not in the input,
// a row is missing, or the rows differ on the left side. False when it
// keeps the rule; `d` is then the input's dependency.
bool szabalytalan(const biralo& b, const irott_lepes& l, const ff& f,
                  const std::string& hanyadik, const fuggoseg*& d,
                  biralat& e) {  // against the rule
  const suru_tabla& t = b.tabla;
  d = fugg_keres(b, l.fugg.tobberteku, f);
  if (d == nullptr) {
    itel(e, minosites::hibas, N_("Your step {1}: {2} is not in the input."),
         {hanyadik, lathato(l.fugg.szoveg)});
    return true;
  }
  for (int r : {l.r, l.s})
    if (static_cast<std::size_t>(r) > t.size()) {
      itel(e, minosites::hibas, N_("Your step {1}: there is no row {2}."),
           {hanyadik, std::to_string(r)});
      return true;
    }
  const std::vector<jel>& u = t[static_cast<std::size_t>(l.r - 1)];
  const std::vector<jel>& w = t[static_cast<std::size_t>(l.s - 1)];
  for (oszlop_t c : f.bal)
    if (u[c] != w[c]) {
      itel(e, minosites::hibas,
           N_("Your step {1}: rows {2} and {3} differ on {4} ({5} and {6})."),
           {hanyadik, std::to_string(l.r), std::to_string(l.s), nev_szoveg(b, c),
            jel_szovege(b, u[c], c), jel_szovege(b, w[c], c)});
      return true;
    }
  return false;
}

// A multivalued step: the row with X and Y from row r and the rest from
// row s, added unless it is there.
bool sor_hozzaad(biralo& b, const irott_lepes& l, const ff& f,
                 const std::string& hanyadik,
                 biralat& e) {  // add a row
  suru_tabla& t = b.tabla;
  std::vector<jel> uj = t[static_cast<std::size_t>(l.s - 1)];  // new row
  for (oszlop_t c : unio(f.bal, f.jobb)) uj[c] = t[static_cast<std::size_t>(l.r - 1)][c];
  const auto hol = std::find(t.begin(), t.end(), uj);  // where
  if (hol == t.end()) {
    t.push_back(std::move(uj));
    return true;
  }
  itel(e, minosites::hibas,
       N_("Your step {1} changes nothing: the row it would add is already row {2}."),
       {hanyadik, std::to_string(hol - t.begin() + 1)});
  return false;
}

// A functional step: each right-side column where the rows differ renamed
// by the one replay of a step (an "a" wins, else the smaller row number).
bool atnevezesek(biralo& b, const irott_lepes& l, const ff& f, const fuggoseg& d,
                 const std::string& hanyadik, biralat& e) {  // renames
  suru_tabla& t = b.tabla;
  bool valtozott = false;  // changed
  for (oszlop_t c : f.jobb) {
    const jel x = t[static_cast<std::size_t>(l.r - 1)][c];
    const jel y = t[static_cast<std::size_t>(l.s - 1)][c];
    if (x == y) continue;
    lepes_alkalmaz(t, {kAtnevez, d.sor, l.r, l.s, c, std::max(x, y), std::min(x, y), {}});
    valtozott = true;
  }
  if (!valtozott)
    itel(e, minosites::hibas,
         N_("Your step {1} changes nothing: rows {2} and {3} already agree on {4}."),
         {hanyadik, std::to_string(l.r), std::to_string(l.s), halmaz_szoveg(b, f.jobb)});
  return valtozott;
}

// Step n on the student's tableau: false, with the sentence, when it
// breaks the rule or changes nothing; otherwise applied.
bool lepes_megtesz(biralo& b, const irott_lepes& l, const ff& f, int n,
                   biralat& e) {                   // take a step
  const std::string hanyadik = std::to_string(n);  // which step
  const fuggoseg* d = nullptr;
  if (szabalytalan(b, l, f, hanyadik, d, e)) return false;
  return l.fugg.tobberteku ? sor_hozzaad(b, l, f, hanyadik, e)
                           : atnevezesek(b, l, f, *d, hanyadik, e);
}

// A step some dependency can still take on `t`, as a sentence; false at a
// fixed point. Rows are grouped by their symbols on the left side.
bool van_lepes(const biralo& b, const suru_tabla& t, biralat& e) {  // a step is left
  const std::vector<fuggoseg> f =
      nem_trivialisak(ismetles_nelkul(b.m.fuggosegek), b.m.oszlopok.size());
  for (const fuggoseg& d : f) {
    std::map<std::vector<jel>, std::vector<std::size_t>> csoport;  // group
    for (std::size_t r = 0; r < t.size(); ++r) {
      std::vector<jel> kulcs;  // key
      for (oszlop_t c : d.bal) kulcs.push_back(t[r][c]);
      csoport[kulcs].push_back(r);
    }
    for (const auto& [kulcs, sorok] : csoport)
      for (std::size_t i = 0; i < sorok.size(); ++i)
        for (std::size_t j = 0; j < sorok.size(); ++j) {
          const std::vector<jel>& u = t[sorok[i]];
          const std::vector<jel>& w = t[sorok[j]];
          bool lep = false;  // steps
          if (!d.tobberteku) {
            lep = i < j && std::any_of(d.jobb.begin(), d.jobb.end(),
                                       [&](oszlop_t c) { return u[c] != w[c]; });
          } else if (i != j) {
            std::vector<jel> uj = w;
            for (oszlop_t c : d.bal) uj[c] = u[c];
            for (oszlop_t c : d.jobb) uj[c] = u[c];
            lep = std::find(t.begin(), t.end(), uj) == t.end();
          }
          if (!lep) continue;
          itel(e, minosites::hibas,
               N_("The chase is not over: {1} still applies to rows {2} and {3}."),
               {fugg_szovege(b, d), std::to_string(sorok[i] + 1),
                std::to_string(sorok[j] + 1)});
          return true;
        }
  }
  return false;
}

int elso_csupa_a(const biralo& b, const suru_tabla& t) {  // the first row all "a"
  for (std::size_t r = 0; r < t.size(); ++r)
    if (csupa_a(t[r], b.m.attributumok)) return static_cast<int>(r + 1);
  return 0;
}

// The explainer's own chase of the initial tableau, written as the steps of
// an answer (a rename as the dependency's left side -> the column renamed),
// as the expected answer.
void elvart_kovetes(biralo& b, biralat& e) {  // the expected chase
  if (!b.felfed) return;
  const kovetes k =
      kovet(kezdo_suru_tabla(b.m.reszsemak, b.m.oszlopok.size()),
            nem_trivialisak(ismetles_nelkul(b.m.fuggosegek), b.m.oszlopok.size()),
            b.m.attributumok, true, b.m.korlat);
  if (!k.befejezett) return;
  std::string s;
  for (const lepes& l : k.lepesek) {
    const fuggoseg& d = *std::find_if(b.m.fuggosegek.begin(), b.m.fuggosegek.end(),
                                      [&](const fuggoseg& f) { return f.sor == l.sor; });
    fuggoseg ki = d;  // shown
    if (l.fajta == kAtnevez) ki.jobb = oszlop_vektor{l.oszlop};
    s += (s.empty() ? "" : "; ") + fugg_szovege(b, ki) + " rows " + std::to_string(l.r) +
         "," + std::to_string(l.s);
  }
  elvart_ad(b, e, szo_szerint(s));
}

}  // namespace

namespace {

// The steps of `v` taken on the student's tableau, from the initial one, up
// to the first that breaks the rule (its sentence in `e`); how many were
// taken in `lepett`. False, with `e` said, when a step cannot be read or the
// tableau is too large to be shown.
bool lepesek_tesz(biralo& b, const valasz& v, biralat& e, std::size_t& lepett) {  // take the steps
  std::vector<ff> f;
  for (const irott_lepes& l : v.lepesek) {
    f.emplace_back();
    if (!ffre(b, e, l.fugg, f.back())) return false;
  }
  if (!tabla_van(b, e)) return false;
  for (lepett = 0; lepett < f.size(); ++lepett)
    if (!lepes_megtesz(b, v.lepesek[lepett], f[lepett], static_cast<int>(lepett + 1), e)) break;
  return true;
}

}  // namespace

void kovetes_biral(biralo& b, const valasz& v, biralat& e) {
  std::size_t lepett = 0;  // steps taken
  if (!lepesek_tesz(b, v, e, lepett)) return;
  if (lepett < v.lepesek.size()) return elvart_kovetes(b, e);
  itel(e, minosites::helyes, N_("Right: every step follows the rule."));
}

bool tanulo_tablaja(const magyarazat& m, const valasz& v, suru_tabla& t) {
  biralo b = uj_biralo(m, false);
  biralat e;
  std::size_t lepett = 0;  // steps taken
  if (!lepesek_tesz(b, v, e, lepett)) return false;
  t = std::move(b.tabla);
  return true;
}

void eredmeny_biral(biralo& b, const valasz& v, biralat& e) {
  if (!tabla_van(b, e)) return;
  const suru_tabla& t = b.tabla;
  const int tanu = elso_csupa_a(b, t);  // witness
  if (tanu != 0)
    elvart_ad(b, e, {N_("row {1}"), {std::to_string(tanu)}});
  else if (b.m.meghatarozott)
    elvart_ad(b, e,
              b.m.vesztesegmentes && b.m.tanu != 0
                  ? mondat{N_("row {1}"), {std::to_string(b.m.tanu)}}
                  : mondat{N_("none"), {}});
  if (v.eredmeny_sor == 0) {
    if (tanu != 0)
      return itel(e, minosites::hibas,
                  N_("Row {1} of your tableau is all \"a\" already."),
                  {std::to_string(tanu)});
    if (van_lepes(b, t, e)) return;
    return itel(e, minosites::helyes,
                N_("Right: no dependency changes anything, and no row is all \"a\"."));
  }
  const std::size_t r = static_cast<std::size_t>(v.eredmeny_sor);
  if (r > t.size())
    return itel(e, minosites::hibas, N_("There is no row {1} in your tableau."),
                {std::to_string(r)});
  if (tanu == v.eredmeny_sor || csupa_a(t[r - 1], b.m.attributumok))
    return itel(e, minosites::helyes, N_("Right: the row is all \"a\"."));
  oszlop_t c =
      0;  // the first column of R without "a" (R is not empty: no row is all "a")
  while (c + 1 < b.m.attributumok && t[r - 1][c] == 0) ++c;
  itel(e, minosites::hibas, N_("Row {1} is not all \"a\": it holds {2} under {3}."),
       {std::to_string(r), jel_szovege(b, t[r - 1][c], c), nev_szoveg(b, c)});
}

}  // namespace lossless
