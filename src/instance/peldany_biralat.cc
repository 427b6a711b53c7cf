// Each question on a table or a proof: the student's answer against what
// the engines find, with a sentence that points at the rows or the step.
#include "peldany_biralat.h"

#include <algorithm>

#include "armstrong.h"
#include "bizonyitas.h"
#include "bizonyitas_olvaso.h"
#include "felfedezes.h"
#include "megjelenites.h"
#include "peldany_iras.h"
#include "teljesules.h"

namespace lossless {

namespace {

// Lives for one call of peldany_biral, which fills it by position, so the order of the fields
// matters there. It refers to the caller's task and table and must not outlive them. `ffek` leaves
// out the multivalued dependencies; a judge that needs those goes back to `m.fuggosegek`.
struct biralo {                  // the judge's state
  const feladat& m;
  // Null when no table was given, so a judge calls tabla_kell before it reads through this.
  const peldany* tabla;
  bool felfed;
  nyelv ny;
  std::vector<ff> ffek;          // the input's functional dependencies
  nev_lista nevek;               // the columns' names as the text shows them
  bool van_felfedezes = false;   // discovery has run
  felfedezes talalt;             // its result
};

// Sets the verdict and adds one sentence to those already there. It returns nothing, which lets a
// judge end with `return itel(...)`.
void itel(biralat& e, minosites m, forditando minta, std::vector<std::string> ertekek = {}) {
  e.ertek = m;
  e.visszajelzes.push_back(mondat{minta, std::move(ertekek)});
}

// Does nothing unless the caller asked for answers to be revealed. A judge may call it before the
// verdict is known, since peldany_biral drops the expected answer again when the verdict is right
// or unreadable.
void elvart(const biralo& b, biralat& e, mondat m) {  // the expected answer
  if (!b.felfed) return;
  e.van_elvart = true;
  e.elvart = std::move(m);
}

// Names to columns; false (the answer unreadable) for a name the input lacks.
bool oszlopokra(const biralo& b, biralat& e, const std::vector<std::string>& nevek, halmaz& h) {
  // Column numbers are positions in the input's list of columns. They are gathered here first, so
  // `h` is written only when every name is known; on false the verdict is already set and the
  // caller just returns.
  std::vector<std::uint32_t> v;
  for (const std::string& n : nevek) {
    const auto it = std::find(b.m.oszlopok.begin(), b.m.oszlopok.end(), n);
    if (it == b.m.oszlopok.end()) {
      e.ertek = minosites::olvashatatlan;
      e.visszajelzes.push_back(mondat{N_("\"{1}\" is not a column of the input"), {lathato(n)}});
      return false;
    }
    v.push_back(static_cast<std::uint32_t>(it - b.m.oszlopok.begin()));
  }
  h = halmazza(std::move(v));
  return true;
}

mondat szo_szerint(std::vector<std::string> s) { return mondat{forditando(""), std::move(s)}; }  // word for word

// Gives the line where the row starts in the file, not its index: under a one-line header, row 0
// gives "2", and a quoted field with a line end in it moves the later rows further down.
std::string sor(const peldany& p, std::size_t r) { return std::to_string(p.sorok[r]); }  // a row's line

bool tabla_kell(const biralo& b, biralat& e) {  // the table is needed
  if (b.tabla != nullptr) return true;
  itel(e, minosites::nem_dontott, N_("This question is about a table of values: give it with --instance TABLE."));
  return false;
}

// Several questions on one table share a single search. The table must be present, and the
// reference points into `b`.
const felfedezes& talalt(biralo& b) {  // discovery, run on first use
  if (!b.van_felfedezes) b.talalt = felfedez(*b.tabla), b.van_felfedezes = true;
  return b.talalt;
}

// The conditions run from left to right and each sets its own verdict when it fails, so the bare
// return loses nothing. The sets hold the input's column numbers but are used on the table, whose
// columns must therefore stand in the input's order.
void teljesul_biral(biralo& b, const valasz& v, biralat& e) {  // satisfies DEP
  ff f;
  if (!tabla_kell(b, e) || !oszlopokra(b, e, v.kerdezett.bal, f.bal) || !oszlopokra(b, e, v.kerdezett.jobb, f.jobb))
    return;
  const peldany& p = *b.tabla;
  const teljesules t = v.kerdezett.tobberteku ? tf_teljesul(p, f.bal, f.jobb) : ff_teljesul(p, f.bal, f.jobb);
  elvart(b, e, t.teljesul ? mondat{N_("yes"), {}} : mondat{N_("no"), {}});
  // The rows `t.elso` and `t.masodik` are named only in the branches where the dependency fails,
  // as only then is there a pair that breaks it.
  if (v.igen == t.teljesul && t.teljesul)
    return itel(e, minosites::helyes, N_("Right: no two rows break it."));
  if (v.igen == t.teljesul)
    return itel(e, minosites::helyes, N_("Right: the rows on lines {1} and {2} break it."), {sor(p, t.elso), sor(p, t.masodik)});
  if (t.teljesul) return itel(e, minosites::hibas, N_("Look again: no two rows of the table break it."));
  itel(e, minosites::hibas, N_("Compare the rows on lines {1} and {2}."), {sor(p, t.elso), sor(p, t.masodik)});
}

// The student's dependencies, each right side cut into single columns.
bool szetvagott(const biralo& b, biralat& e, const valasz& v, std::vector<ff>& g) {  // cut apart
  // A -> B, C becomes A -> B and A -> C. Sorting and removing repeats afterwards means that A -> B
  // written twice counts once, which the caller's comparison of sizes relies on.
  for (const irott_fugg& f : v.fuggosegek) {
    ff d;
    if (!oszlopokra(b, e, f.bal, d.bal) || !oszlopokra(b, e, f.jobb, d.jobb)) return false;
    for (std::uint32_t a : d.jobb) g.push_back(ff{d.bal, {a}});
  }
  std::sort(g.begin(), g.end());
  g.erase(std::unique(g.begin(), g.end()), g.end());
  return true;
}

// The first dependency that is not among the minimal ones decides the verdict. If none is found,
// `g` is a part of `jo` without repeats, so equal sizes mean equal lists: 3 of 4 is a partial
// answer, 4 of 4 is right.
void teljesulok_biral(biralo& b, const valasz& v, biralat& e) {  // holds
  std::vector<ff> g;
  if (!tabla_kell(b, e) || !szetvagott(b, e, v, g)) return;
  const felfedezes& f = talalt(b);
  if (!f.allapot.meghatarozott) return itel(e, minosites::nem_dontott, N_("The dependencies of this table are past the search's limits."));
  // Sorted anew in a copy because discovery orders by the size of the left side first, while
  // binary_search needs the plain order of `ff`.
  std::vector<ff> jo = f.fuggosegek;  // right: the minimal ones
  std::sort(jo.begin(), jo.end());
  const peldany& p = *b.tabla;
  for (const ff& d : g) {
    if (std::binary_search(jo.begin(), jo.end(), d)) continue;
    const std::string s = fugg_szoveg(b.nevek, d.bal, d.jobb);
    // Tested before the rows are, since a trivial dependency holds in every table and would
    // otherwise be reported as not minimal.
    if (resze(d.jobb, d.bal)) return itel(e, minosites::hibas, N_("{1} is trivial: list only the non-trivial ones."), {s});
    const teljesules t = ff_teljesul(p, d.bal, d.jobb);
    if (!t.teljesul)
      return itel(e, minosites::hibas, N_("{1} does not hold: compare the rows on lines {2} and {3}."), {s, sor(p, t.elso), sor(p, t.masodik)});
    // What is left holds, is not trivial and is missing from the full list of minimal ones, so a
    // smaller left side must do: with A -> C in the list, A, B -> C ends here.
    return itel(e, minosites::hibas, N_("{1} holds, but it is not minimal: a part of its left side is enough."), {s});
  }
  if (g.size() == jo.size()) return itel(e, minosites::helyes, N_("Right: these are all the minimal dependencies of the table."));
  itel(e, minosites::reszben, N_("Each of these holds and is minimal, but the table has {1} minimal dependencies."), {std::to_string(jo.size())});
}

// Works like teljesulok_biral: each set must be among the keys found, and the number of distinct
// sets then tells a full answer from a partial one.
void kulcsok_biral(biralo& b, const valasz& v, biralat& e) {  // instance keys
  if (!tabla_kell(b, e)) return;
  std::vector<halmaz> g;
  for (const std::vector<std::string>& h : v.halmazok) {
    halmaz k;
    if (!oszlopokra(b, e, h, k)) return;
    g.push_back(std::move(k));
  }
  const felfedezes& f = talalt(b);
  if (!f.kulcs_allapot.meghatarozott) return itel(e, minosites::nem_dontott, N_("The keys of this table are past the search's limits."));
  std::string szoveg;  // the keys as the answer file writes them
  for (const halmaz& k : f.kulcsok) szoveg += (szoveg.empty() ? "" : "; ") + nevsor(b.nevek, k);
  if (f.egyforma_sorok) szoveg = "none";
  elvart(b, e, szo_szerint({szoveg}));
  const peldany& p = *b.tabla;
  for (const halmaz& k : g) {
    if (std::find(f.kulcsok.begin(), f.kulcsok.end(), k) != f.kulcsok.end()) continue;
    // Rows are grouped by their values on `k`; fewer groups than rows, say 4 for 5 rows, means
    // that two rows share one.
    const csoportositas cs = csoportosit(p, k);
    if (cs.db < sorok_szama(p)) return itel(e, minosites::hibas, N_("Two rows agree on {1}: it is no key of the table."), {kapcsos(b.nevek, k)});
    return itel(e, minosites::hibas, N_("No two rows agree on {1}, but a part of it is enough: it is not minimal."), {kapcsos(b.nevek, k)});
  }
  // Repeats are removed so that a key given twice does not make a partial answer look complete.
  std::sort(g.begin(), g.end());
  g.erase(std::unique(g.begin(), g.end()), g.end());
  // With equal rows there are no keys, so any set in the answer has already been refused in the
  // loop above and only an empty answer gets here.
  if (f.egyforma_sorok && g.empty()) return itel(e, minosites::helyes, N_("Right: two rows are equal, so the table has no key."));
  if (g.empty()) return itel(e, minosites::hibas, N_("No two rows are equal, so the table has a key."));
  if (g.size() == f.kulcsok.size()) return itel(e, minosites::helyes, N_("Right: these are all the minimal keys of the table."));
  itel(e, minosites::reszben, N_("These are minimal keys, but the table has {1}."), {std::to_string(f.kulcsok.size())});
}

// Needs no table from the caller: the answer's own rows are made into one, each entry of
// `v.halmazok` being a row with its values in the order of the input's columns.
void ellenpelda_biral(biralo& b, const valasz& v, biralat& e) {  // counterexample
  ff cel;
  if (!oszlopokra(b, e, v.kerdezett.bal, cel.bal) || !oszlopokra(b, e, v.kerdezett.jobb, cel.jobb)) return;
  // Must come before sorokbol, which reads one value per column from every row.
  for (std::size_t r = 0; r < v.halmazok.size(); ++r)
    if (v.halmazok[r].size() != b.m.oszlopok.size()) {
      e.ertek = minosites::olvashatatlan;
      e.visszajelzes.push_back(mondat{N_("Row {1} has {2} values, but the input has {3} columns."),
                                      {std::to_string(r + 1), std::to_string(v.halmazok[r].size()), std::to_string(b.m.oszlopok.size())}});
      return;
    }
  const peldany p = sorokbol(b.m.oszlopok, v.halmazok);
  lezaro l = uj_lezaro(b.m.oszlopok.size(), b.ffek);
  // A two-row example is offered only when the input has no multivalued dependency and the goal
  // does not follow from the functional ones; a goal that follows has no counterexample.
  if (!b.m.van_tobberteku && !cel.jobb.empty() && !lezarasban(l, cel.bal, cel.jobb)) {
    const peldany k = ket_soros_ellenpelda(b.m.oszlopok, b.ffek, cel.bal, cel.jobb);
    std::string s;
    for (std::size_t r = 0; r < 2; ++r) {
      s += r ? "; " : "";
      for (std::size_t c = 0; c < b.m.oszlopok.size(); ++c) s += (c ? "," : "") + ertek(k, c, r);
    }
    elvart(b, e, szo_szerint({s}));
  }
  for (const fuggoseg& f : b.m.fuggosegek) {
    const halmaz x = halmazza(f.bal), y = halmazza(f.jobb);
    // The input's dependencies come before the goal, because rows that break one of them are no
    // counterexample whatever they do to the goal. Rows are named by their place in the answer,
    // counted from 1, and not through sor, whose numbers would start at 2 here.
    const teljesules t = f.tobberteku ? tf_teljesul(p, x, y) : ff_teljesul(p, x, y);
    if (!t.teljesul)
      return itel(e, minosites::hibas, N_("The dependency on line {1} of the input, {2}, does not hold in these rows: rows {3} and {4} break it."),
                  {std::to_string(f.sor), fugg_szoveg(b.nevek, x, y, f.tobberteku), std::to_string(t.elso + 1),
                   std::to_string(t.masodik + 1)});
  }
  // An answer with no rows or a single one ends here, as breaking a dependency takes two rows.
  if (ff_teljesul(p, cel.bal, cel.jobb).teljesul)
    return itel(e, minosites::hibas, N_("Every dependency of the input holds in these rows, but so does the goal: they are no counterexample."));
  itel(e, minosites::helyes, N_("Right: the rows satisfy every dependency of the input and break the goal."));
}

// Joins the block's lines into one text, reads it as a proof and has the steps checked against the
// input's dependencies and the goal. Text that cannot be read as a proof is unreadable, not wrong.
void bizonyitas_biral(biralo& b, const valasz& v, biralat& e) {  // proof
  ff cel;
  if (!oszlopokra(b, e, v.kerdezett.bal, cel.bal) || !oszlopokra(b, e, v.kerdezett.jobb, cel.jobb)) return;
  std::string szoveg;
  for (const std::string& l : v.blokk) szoveg += l + '\n';
  const bizonyitas_olvasat o = bizonyitas_olvas(szoveg, b.m.oszlopok, b.ny);
  auto fajl_sor = [&](int i) { return std::to_string(i >= 1 && i <= static_cast<int>(v.blokk_sorai.size()) ? v.blokk_sorai[static_cast<std::size_t>(i - 1)] : v.sor); };
  if (!o.jo) {
    e.ertek = minosites::olvashatatlan;
    e.visszajelzes.push_back(mondat{N_("line {1}: {2}"), {fajl_sor(o.sor), o.hiba}});
    return;
  }
  bizonyitas_alap a;
  a.n = b.m.oszlopok.size();
  a.ffek = b.ffek;
  for (const fuggoseg& f : b.m.fuggosegek)
    if (f.tobberteku) a.tfek.push_back({halmazza(f.bal), halmazza(f.jobb)});
  const bizonyitas_itelet it = bizonyitas_ellenoriz(a, o.b, cel, v.kerdezett.tobberteku);
  if (it.ok == bizonyitas_ok::nincs) return itel(e, minosites::helyes, N_("Right: every step follows by its rule, and the last is the goal."));
  // Steps count from 1, and 0 means that the error belongs to no single step; fajl_sor then falls
  // back to the answer's own line.
  const int hol = it.lepes > 0 ? o.sorai[it.lepes - 1] : 0;  // the step's line within the block
  e.ertek = minosites::hibas;
  e.visszajelzes.push_back(mondat{N_("line {1}: {2}"), {fajl_sor(hol), bizonyitas_itelet_szoveg(b.ny, it)}});
}

}  // namespace

// `lista[i]` is the verdict on `valaszok[i]`. Answers already marked unreadable and questions of
// other kinds keep the entry they came with.
void peldany_biral(const feladat& m, const peldany* tabla, const std::vector<valasz>& valaszok,
                   std::vector<biralat>& lista, bool felfed, nyelv ny) {
  biralo b{m, tabla, felfed, ny, {}, szoveg_nevek(m.oszlopok), false, {}};
  for (const fuggoseg& f : m.fuggosegek)
    if (!f.tobberteku) b.ffek.push_back({halmazza(f.bal), halmazza(f.jobb)});
  for (std::size_t i = 0; i < valaszok.size() && i < lista.size(); ++i) {
    const valasz& v = valaszok[i];
    if (v.olvashatatlan) continue;
    void (*biral)(biralo&, const valasz&, biralat&) = nullptr;  // judge
    switch (v.fajta) {
      case kerdes::teljesul: biral = teljesul_biral; break;
      case kerdes::teljesulok: biral = teljesulok_biral; break;
      case kerdes::peldany_kulcsok: biral = kulcsok_biral; break;
      case kerdes::ellenpelda: biral = ellenpelda_biral; break;
      case kerdes::bizonyitas: biral = bizonyitas_biral; break;
      // This continues the loop over the answers, so the reset below is not reached.
      default: continue;
    }
    biralat& e = lista[i];
    // The entry is cleared first because the judges add sentences to what is there and set the
    // expected answer only in some cases.
    e.ertek = minosites::hibas;
    e.visszajelzes.clear();
    e.van_elvart = false;
    biral(b, v, e);
    if (e.ertek == minosites::helyes || e.ertek == minosites::olvashatatlan) e.van_elvart = false;
  }
}

}  // namespace lossless
