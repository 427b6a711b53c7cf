// The page's calls on tables of values and proofs: a table's report
// (satisfaction with witnesses, discovery), the Armstrong relation of an
// input, a proof shown and a student's proof checked, each as JSON, by the instance
// engines that lossless-explain --instance, --armstrong and --prove use.
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include <emscripten/bind.h>

#include "armstrong.h"
#include "bizonyitas.h"
#include "bizonyitas_olvaso.h"
#include "explain.h"
#include "felfedezes.h"
#include "input.h"
#include "json_iro.h"
#include "lezaras.h"
#include "peldany.h"
#include "peldany_iras.h"
#include "teljesules.h"

namespace {

lossless::nyelv nyelve(const std::string& lang) {  // its language
  return lang == "hu" ? lossless::kMagyar : lossless::kAngol;
}

std::string hiba_json(const std::string& uzenet) {  // {"error": message}
  std::ostringstream json;
  lossless::json_iro w = lossless::uj_json_iro(json);
  lossless::objektum_kezd(w), lossless::mezo(w, "error"), lossless::szoveg(w, uzenet);
  lossless::objektum_zar(w), lossless::json_vege(w);
  return json.str();
}

lossless::magyarazat elso_pillantasra(const std::string& input) {  // the input, at first look
  lossless::beallitasok b;
  b.elso_pillantas = true;
  return lossless::magyaraz(input, b);
}

std::vector<lossless::ff> ffek(const lossless::magyarazat& m) {  // its functional dependencies
  std::vector<lossless::ff> deps;
  for (const lossless::fuggoseg& f : m.fuggosegek)
    if (!f.tobberteku) deps.push_back({lossless::halmazza(f.bal), lossless::halmazza(f.jobb)});
  return deps;
}

// The table's header and cells as they were read, with each row's line:
// "header", "cells" ([row][column]), "lines", for the page to draw it.
void cellak_ki(lossless::json_iro& w, const lossless::peldany& p) {  // cells out
  lossless::mezo(w, "header"), lossless::tomb_kezd(w);
  for (const std::string& n : p.oszlopok) lossless::szoveg(w, n);
  lossless::tomb_zar(w);
  lossless::mezo(w, "cells"), lossless::tomb_kezd(w);
  for (std::size_t r = 0; r < lossless::sorok_szama(p); ++r) {
    lossless::tomb_kezd(w);
    for (std::size_t c = 0; c < p.oszlopok.size(); ++c) lossless::szoveg(w, lossless::ertek(p, c, r));
    lossless::tomb_zar(w);
  }
  lossless::tomb_zar(w);
  lossless::mezo(w, "lines"), lossless::tomb_kezd(w);
  for (int sor : p.sorok) lossless::szam(w, sor);
  lossless::tomb_zar(w);
}

// The table `table` (CSV) with the dependencies of `input` tested in it (none
// when the input is empty) and what discovery finds: {"report": as
// lossless-explain --instance --json writes it, "header", "cells",
// "lines"}; {"error"} when the table
// cannot be read or its header is not the input's columns.
std::string tabla_jelentes(const std::string& input, const std::string& table, const std::string& lang) {  // table report
  const lossless::nyelv ny = nyelve(lang);
  try {
    lossless::tabla_olvasas o = lossless::peldany_olvas(table, ',');
    if (o.hiba != lossless::tabla_hiba::nincs) return hiba_json(lossless::tabla_hiba_szoveg(ny, o));
    lossless::peldany_jelentes j;
    j.nev = "table.csv";
    j.van_bemenet = !input.empty();
    if (j.van_bemenet) {
      const lossless::magyarazat m = elso_pillantasra(input);
      const std::string h = lossless::oszlopokhoz(o.tabla, m.oszlopok, ny);
      if (!h.empty()) return hiba_json(h);
      for (const lossless::fuggoseg& f : m.fuggosegek) {
        lossless::fugg_vizsgalat v{f.sor, f.tobberteku, lossless::halmazza(f.bal), lossless::halmazza(f.jobb), {}};
        v.t = f.tobberteku ? lossless::tf_teljesul(o.tabla, v.bal, v.jobb) : lossless::ff_teljesul(o.tabla, v.bal, v.jobb);
        j.fuggosegek.push_back(std::move(v));
      }
    }
    j.tabla = &o.tabla;
    j.talalt = lossless::felfedez(o.tabla);
    std::ostringstream jelentes, json;  // report
    lossless::peldany_json_ki(jelentes, ny, j);
    lossless::json_iro w = lossless::uj_json_iro(json);
    lossless::objektum_kezd(w);
    lossless::mezo(w, "report"), lossless::nyers(w, jelentes.str());
    cellak_ki(w, o.tabla);
    lossless::objektum_zar(w), lossless::json_vege(w);
    return json.str();
  } catch (const std::exception& hiba) {  // error
    return hiba_json(hiba.what());
  }
}

// The Armstrong relation of the input's functional dependencies, as
// lossless-explain --armstrong --json writes it.
std::string armstrong_relacio(const std::string& input) {  // Armstrong relation
  try {
    const lossless::magyarazat m = elso_pillantasra(input);
    std::ostringstream json;
    lossless::armstrong_json_ki(json, lossless::armstrong(m.oszlopok, ffek(m)));
    return json.str();
  } catch (const std::exception& hiba) {  // error
    return hiba_json(hiba.what());
  }
}

// One side of a goal as columns of `m`; false when a name is none of them.
bool oldal(const std::vector<std::string>& nevek, const lossless::magyarazat& m, lossless::halmaz& h) {  // side
  std::vector<std::uint32_t> o;
  for (const std::string& n : nevek) {
    std::size_t c = 0;
    while (c < m.oszlopok.size() && m.oszlopok[c] != n) ++c;
    if (c == m.oszlopok.size()) return false;
    o.push_back(static_cast<std::uint32_t>(c));
  }
  h = lossless::halmazza(std::move(o));
  return true;
}

// The functional goal X->Y over the columns of `m`; false when it is none.
bool cel_olvas(const std::string& goal, const lossless::magyarazat& m, lossless::ff& cel) {  // read the goal
  if (goal.find("->") == std::string::npos || goal.find("->>") != std::string::npos) return false;
  const lossless::fuggtype t = lossless::bont_fugg(goal);
  return oldal(t.lhs, m, cel.bal) && oldal(t.rhs, m, cel.jobb) && !cel.jobb.empty();
}

// A proof of the functional goal from the input's functional dependencies,
// or the closure and a two-row counterexample when it does not follow, as
// lossless-explain --prove --format json writes it (checked before it is
// shown); {"error"} when the goal is no dependency over the input's columns.
std::string levezetes(const std::string& input, const std::string& goal, const std::string& lang) {  // proof
  const lossless::nyelv ny = nyelve(lang);
  try {
    const lossless::magyarazat m = elso_pillantasra(input);
    lossless::bizonyitas_jelentes j;
    if (!cel_olvas(goal, m, j.cel)) return hiba_json(lossless::formaz(ny, N_("{1} is not a dependency X->Y"), {goal}));
    j.nevek = m.oszlopok;
    std::vector<lossless::ff> deps;
    for (const lossless::fuggoseg& f : m.fuggosegek) {
      if (f.tobberteku) continue;
      deps.push_back({lossless::halmazza(f.bal), lossless::halmazza(f.jobb)});
      j.sorok.push_back(f.sor);
    }
    lossless::lezaro l = lossless::uj_lezaro(j.nevek.size(), deps);
    j.lezart = lossless::lezart(l, j.cel.bal);
    j.kovetkezik = lossless::resze(j.cel.jobb, j.lezart);
    if (j.kovetkezik) j.b = lossless::bizonyit(j.nevek.size(), deps, j.cel);
    else j.ellenpelda = lossless::ket_soros_ellenpelda(j.nevek, deps, j.cel.bal, j.cel.jobb);
    std::ostringstream json;
    lossless::bizonyitas_json_ki(json, ny, j);
    return json.str();
  } catch (const std::exception& hiba) {  // error
    return hiba_json(hiba.what());
  }
}

// A student's proof of the functional goal `goal` (X->Y) from the input's
// functional dependencies, checked step by step as lossless-explain --prove
// --proof checks it: {"correct", "step" (the first wrong one, from 1),
// "line" (its line in the proof's text), "message"}, or {"error"} when the
// goal is no dependency over the input's columns.
std::string bizonyitas_ellenorzes(const std::string& input, const std::string& goal,
                                  const std::string& proof, const std::string& lang) {  // proof check
  const lossless::nyelv ny = nyelve(lang);
  try {
    const lossless::magyarazat m = elso_pillantasra(input);
    lossless::ff cel;
    if (!cel_olvas(goal, m, cel)) return hiba_json(lossless::formaz(ny, N_("{1} is not a dependency X->Y"), {goal}));
    const lossless::bizonyitas_olvasat o = lossless::bizonyitas_olvas(proof, m.oszlopok, ny);
    lossless::bizonyitas_itelet it;
    std::string uzenet;  // message
    int sor = o.sor;
    if (!o.jo) {
      uzenet = lossless::formaz(ny, N_("line {1} cannot be read: {2}"), {std::to_string(o.sor), o.hiba});
    } else {
      it = lossless::bizonyitas_ellenoriz(ffek(m), o.b, cel);
      uzenet = lossless::bizonyitas_itelet_szoveg(ny, it);
      sor = it.lepes > 0 ? o.sorai[it.lepes - 1] : 0;
      if (it.ok == lossless::bizonyitas_ok::nincs)
        uzenet = lossless::formaz(ny, N_("The proof of {1} is correct."),
                                  {lossless::fugg_szoveg(lossless::szoveg_nevek(m.oszlopok), cel.bal, cel.jobb, false)});
    }
    const bool jo = o.jo && it.ok == lossless::bizonyitas_ok::nincs;  // good
    std::ostringstream json;
    lossless::json_iro w = lossless::uj_json_iro(json);
    lossless::objektum_kezd(w);
    lossless::mezo(w, "correct"), lossless::logikai(w, jo);
    lossless::mezo(w, "step"), lossless::szam(w, jo ? 0 : static_cast<long long>(o.jo ? it.lepes : o.b.size() + 1));
    lossless::mezo(w, "line"), lossless::szam(w, jo ? 0 : sor);
    lossless::mezo(w, "message"), lossless::szoveg(w, uzenet);
    lossless::objektum_zar(w), lossless::json_vege(w);
    return json.str();
  } catch (const std::exception& hiba) {  // error
    return hiba_json(hiba.what());
  }
}

}  // namespace

EMSCRIPTEN_BINDINGS(lossless_instance) {
  emscripten::function("instanceReport", &tabla_jelentes);
  emscripten::function("armstrongRelation", &armstrong_relacio);
  emscripten::function("checkProof", &bizonyitas_ellenorzes);
  emscripten::function("proveDependency", &levezetes);
}
