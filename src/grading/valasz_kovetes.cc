// The student's own chase, replayed step by step from the initial tableau
// by the textbook rule, and where it ends. The symbols are shown as the
// explainer's text shows its tableau, over the model's own columns.
#include <algorithm>
#include <map>
#include <unordered_map>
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
  if (b.kovetes_tul) {
    itel(e, minosites::nem_dontott,
         N_("Your chase passes the explainer's limits ({1} rows, {2} cell visits), so it "
            "is not checked further."),
         {std::to_string(b.m.korlat.sorok), std::to_string(b.m.korlat.munka)});
    return false;
  }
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

// Whether the student's chase has passed the explainer's limits (its rows,
// its cell visits); if so, said once, and every later chase and result
// answer is undetermined too.
bool tul_van(biralo& b, biralat& e) {  // is beyond
  if (b.tabla.size() < b.m.korlat.sorok && b.kovetes_munka <= b.m.korlat.munka) return false;
  b.kovetes_tul = true;
  return !tabla_van(b, e);
}

// The place of each row of the student's tableau, made again after a rename.
void sorok_keszit(biralo& b) {  // make the rows
  if (b.sorok_kesz) return;
  b.sorok.clear();
  for (std::size_t r = 0; r < b.tabla.size(); ++r) b.sorok.emplace(b.tabla[r], r);
  b.kovetes_munka += b.tabla.size() * b.m.oszlopok.size();
  b.sorok_kesz = true;
}

// A multivalued step: the row with X and Y from row r and the rest from
// row s, added unless it is there (or past the row limit).
bool sor_hozzaad(biralo& b, const irott_lepes& l, const ff& f,
                 const std::string& hanyadik,
                 biralat& e) {  // add a row
  suru_tabla& t = b.tabla;
  std::vector<jel> uj = t[static_cast<std::size_t>(l.s - 1)];  // new row
  for (oszlop_t c : unio(f.bal, f.jobb)) uj[c] = t[static_cast<std::size_t>(l.r - 1)][c];
  sorok_keszit(b);
  b.kovetes_munka += uj.size();
  const auto hol = b.sorok.find(uj);  // where
  if (hol == b.sorok.end()) {
    if (tul_van(b, e)) return false;
    b.sorok.emplace(uj, t.size());
    t.push_back(std::move(uj));
    return true;
  }
  itel(e, minosites::hibas,
       N_("Your step {1} changes nothing: the row it would add is already row {2}."),
       {hanyadik, std::to_string(hol->second + 1)});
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
    b.kovetes_munka += t.size();
    b.sorok_kesz = false;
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
  if (tul_van(b, e) || szabalytalan(b, l, f, hanyadik, d, e)) return false;
  return l.fugg.tobberteku ? sor_hozzaad(b, l, f, hanyadik, e)
                           : atnevezesek(b, l, f, *d, hanyadik, e);
}

// The symbols of `sor` in `oszlopok`.
std::vector<jel> resz(const std::vector<jel>& sor, const std::vector<oszlop_t>& oszlopok) {  // part
  std::vector<jel> k;
  for (oszlop_t c : oszlopok) k.push_back(sor[c]);
  return k;
}

// Where X ->> Y still adds a row to a group of rows that agree on X: a row
// u and a row w such that no row takes Y (`y`, its columns outside X) from
// u and the rest (`z`) from w; false when the group holds every such
// pairing. Found in at most one look more than the group has rows: every
// pairing looked at and found is a row of its own.
bool tobb_lep(const suru_tabla& t, const std::vector<std::size_t>& sorok,
              const std::vector<oszlop_t>& y, const std::vector<oszlop_t>& z, std::size_t& u,
              std::size_t& w) {  // multivalued step
  std::unordered_map<std::vector<jel>, std::size_t, sor_hasito> y_elso, z_elso;  // first row
  std::vector<std::vector<jel>> z_reszek;  // the rest's parts, in order of their first rows
  std::unordered_map<std::vector<jel>, char, sor_hasito> parok;  // pairings held
  for (std::size_t r : sorok) {
    std::vector<jel> yr = resz(t[r], y), zr = resz(t[r], z), yz = yr;
    yz.insert(yz.end(), zr.begin(), zr.end());
    parok.emplace(std::move(yz), 1);
    y_elso.emplace(std::move(yr), r);
    if (z_elso.emplace(zr, r).second) z_reszek.push_back(std::move(zr));
  }
  for (std::size_t r : sorok) {
    std::vector<jel> yr = resz(t[r], y);
    if (y_elso.at(yr) != r) continue;  // this Y part was looked at already
    for (const std::vector<jel>& zr : z_reszek) {
      std::vector<jel> yz = yr;
      yz.insert(yz.end(), zr.begin(), zr.end());
      if (parok.count(yz) != 0) continue;
      u = r, w = z_elso.at(zr);
      return true;
    }
  }
  return false;
}

// Where `d` can still take a step on `t`: two rows (0-based), the first
// giving the right side. Rows are grouped by their symbols on the left
// side, so it costs a pass over the rows: a functional dependency applies
// when a group's rows differ on its right side (to the group's first row
// and the first that differs), a multivalued one as tobb_lep finds.
bool lep(const biralo& b, const suru_tabla& t, const fuggoseg& d, std::size_t& u,
         std::size_t& w) {  // a step
  const std::vector<oszlop_t> x(d.bal.begin(), d.bal.end());
  std::vector<oszlop_t> y, z;  // Y - X, and the rest of the columns
  for (oszlop_t c = 0; c < b.m.oszlopok.size(); ++c)
    if (std::find(x.begin(), x.end(), c) == x.end())
      (std::find(d.jobb.begin(), d.jobb.end(), c) != d.jobb.end() ? y : z).push_back(c);
  std::map<std::vector<jel>, std::vector<std::size_t>> csoport;  // group: rows by X
  for (std::size_t r = 0; r < t.size(); ++r) csoport[resz(t[r], x)].push_back(r);
  for (const auto& [kulcs, sorok] : csoport) {
    if (d.tobberteku) {
      if (tobb_lep(t, sorok, y, z, u, w)) return true;
      continue;
    }
    for (std::size_t j = 1; j < sorok.size(); ++j)
      if (resz(t[sorok[0]], y) != resz(t[sorok[j]], y)) {
        u = sorok[0], w = sorok[j];
        return true;
      }
  }
  return false;
}

// A step some dependency can still take on `t`: its sentence, and true; false
// at a fixed point. Past the explainer's work limit the answer is
// undetermined (true).
bool van_lepes(biralo& b, const suru_tabla& t, biralat& e) {  // a step is left
  const std::vector<fuggoseg> f =
      nem_trivialisak(ismetles_nelkul(b.m.fuggosegek), b.m.oszlopok.size());
  std::uint64_t munka = 0;  // work: cells read
  for (const fuggoseg& d : f) {
    munka += t.size() * b.m.oszlopok.size();
    if (munka > b.m.korlat.munka) {
      b.kovetes_tul = true;
      return !tabla_van(b, e);
    }
    std::size_t u = 0, w = 0;
    if (!lep(b, t, d, u, w)) continue;
    itel(e, minosites::hibas,
         N_("The chase is not over: {1} still applies to rows {2} and {3}."),
         {fugg_szovege(b, d), std::to_string(u + 1), std::to_string(w + 1)});
    return true;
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
  if (k.lepesek.empty()) return elvart_ad(b, e, {N_("none"), {}});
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
  if (v.lepesek.empty()) {  // "none": right when the chase needs no step
    if (!tabla_van(b, e)) return;
    const suru_tabla kezdo = kezdo_suru_tabla(b.m.reszsemak, b.m.oszlopok.size());
    if (elso_csupa_a(b, kezdo) == 0 && van_lepes(b, kezdo, e)) return elvart_kovetes(b, e);
    return itel(e, minosites::helyes, N_("Right: the chase needs no step here."));
  }
  std::size_t lepett = 0;  // steps taken
  if (!lepesek_tesz(b, v, e, lepett)) return;
  if (lepett < v.lepesek.size()) return elvart_kovetes(b, e);
  if (v.tobb_lepes) {  // more steps than a chase within the limits can take
    b.kovetes_tul = true;
    tabla_van(b, e);
    return;
  }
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

namespace {

// Whether row r (1-based) is all "a" at the end of the exercise's whole
// chase, run to its fixed point within the explainer's limits: 1 yes, 0 no,
// -1 not determined (the limits, or a tableau too large to be shown).
int vegen_csupa_a(biralo& b, std::size_t r) {  // all "a" at the end
  if (b.m.csonkitva) return -1;
  if (!b.vegso)
    b.vegso = kovet(kezdo_suru_tabla(b.m.reszsemak, b.m.oszlopok.size()),
                    nem_trivialisak(ismetles_nelkul(b.m.fuggosegek), b.m.oszlopok.size()),
                    0, false, b.m.korlat);
  const kovetes& k = *b.vegso;
  if (r <= k.t.size() && csupa_a(k.t[r - 1], b.m.attributumok)) return 1;
  return k.befejezett ? 0 : -1;
}

// A result with no chase of the student's: where the exercise's chase ends,
// any row all "a" at its end, or none exactly when the decomposition is lossy.
void vegzodes_biral(biralo& b, const valasz& v, biralat& e) {  // judge the end
  const magyarazat& m = b.m;
  if (!m.meghatarozott)
    return itel(e, minosites::nem_dontott,
                N_("The chase reaches its limits on this input, so the verdict is not "
                   "determined."));
  if (!m.vesztesegmentes)
    elvart_ad(b, e, {N_("none"), {}});
  else if (m.tanu != 0)
    elvart_ad(b, e, {N_("row {1}"), {std::to_string(m.tanu)}});
  if (v.eredmeny_sor == 0)
    return m.vesztesegmentes
               ? itel(e, minosites::hibas,
                      N_("Chase the tableau to the end: a row of only \"a\" symbols "
                         "appears."))
               : itel(e, minosites::helyes,
                      N_("Right: the chase ends with no row of only \"a\" symbols."));
  if (!m.vesztesegmentes)
    return itel(e, minosites::hibas,
                N_("This decomposition is not lossless: the chase ends with no row of "
                   "only \"a\" symbols."));
  const int csupa = v.eredmeny_sor == m.tanu
                        ? 1
                        : vegen_csupa_a(b, static_cast<std::size_t>(v.eredmeny_sor));
  if (csupa > 0)
    return itel(e, minosites::helyes,
                N_("Right: the chase reaches a row of only \"a\" symbols."));
  if (csupa < 0)
    return itel(e, minosites::nem_dontott,
                N_("The whole chase reaches its limits on this input, so whether row {1} "
                   "ends all \"a\" is not determined."),
                {std::to_string(v.eredmeny_sor)});
  itel(e, minosites::hibas,
       N_("Row {1} does not end all \"a\": chase the tableau to the end and look "
          "again."),
       {std::to_string(v.eredmeny_sor)});
}

}  // namespace

void eredmeny_biral(biralo& b, const valasz& v, biralat& e) {
  if (!b.tanulo_kovet) return vegzodes_biral(b, v, e);
  if (!tabla_van(b, e)) return;
  const suru_tabla& t = b.tabla;
  const int tanu = elso_csupa_a(b, t);  // witness
  if (tanu == 0 && !b.maradt) {
    biralat lepes;  // the step still left, said
    const bool van = van_lepes(b, t, lepes);
    b.maradt.emplace(van, std::move(lepes));
  }
  const bool van = tanu == 0 && b.maradt->first;  // a step is left
  // A chase that is not over has no right result yet (the step left is the
  // hint), so nothing is expected then.
  if (tanu != 0)
    elvart_ad(b, e, {N_("row {1}"), {std::to_string(tanu)}});
  else if (!van)
    elvart_ad(b, e, {N_("none"), {}});
  if (v.eredmeny_sor == 0) {
    if (tanu != 0)
      return itel(e, minosites::hibas,
                  N_("Row {1} of your tableau is all \"a\" already."),
                  {std::to_string(tanu)});
    if (van) {
      e.ertek = b.maradt->second.ertek;
      e.visszajelzes = b.maradt->second.visszajelzes;
      return;
    }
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
