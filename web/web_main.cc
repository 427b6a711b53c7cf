// The browser build's entry: exposes the explanation engine, the answer checker and the exercise maker to the page (its
// examples are in the page itself).
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>

#include <emscripten/bind.h>

#include "explain.h"
#include "explain_output.h"
#include "gyartas.h"
#include "gyartas_iras.h"
#include "json_iro.h"
#include "lepes_tipp.h"
#include "megjelenites.h"
#include "valasz_ellenor.h"
#include "valasz_iras.h"

namespace {

// {"error": message}, written by the JSON writer.
std::string hiba_json(const char* uzenet) {  // error as JSON (uzenet: message)
  std::ostringstream json;
  lossless::json_iro w = lossless::uj_json_iro(json);
  lossless::objektum_kezd(w);
  lossless::mezo(w, "error");
  lossless::szoveg(w, uzenet);
  lossless::objektum_zar(w);
  lossless::json_vege(w);
  return json.str();
}

// The explanation of `input_text` as JSON, with the test of `implies` and
// the closure of `closure` (as lossless-explain --implies and --closure)
// when they are not empty, its messages in `lang` ("en" or "hu"), a first
// look when `elso_pillantas`; should the engine fail one of its own checks,
// {"error": message} instead, so the page can say so and go on.
std::string json_vagy_hiba(const std::string& input_text,  // JSON or error
                           const std::string& implies, const std::string& closure,
                           const std::string& lang, bool elso_pillantas) {  // first look
  try {
    lossless::beallitasok settings;  // settings
    settings.kovetkezmeny = implies;
    settings.van_lezaras = !closure.empty();
    settings.lezaras = closure;
    settings.elso_pillantas = elso_pillantas;
    std::ostringstream json;
    lossless::json_forma(lossless::magyaraz(input_text, settings), json,
                         lang == "hu" ? lossless::kMagyar : lossless::kAngol);
    return json.str();
  } catch (const std::exception& hiba) {  // error
    return hiba_json(hiba.what());
  }
}

// The whole explanation, with the closure field's X.
std::string magyarazat_vagy_hiba(const std::string& input_text,  // explanation or error
                                 const std::string& implies, const std::string& closure,
                                 const std::string& lang) {
  return json_vagy_hiba(input_text, implies, closure, lang, false);
}

// The same without a closure (the call's earlier form, kept).
std::string lezaras_nelkul(const std::string& input_text,  // without a closure
                           const std::string& implies, const std::string& lang) {
  return json_vagy_hiba(input_text, implies, "", lang, false);
}

// A first look: the verdict and what it needs, without the code for the
// rest, which the browser compiles on its first call.
std::string elso_pillantas(const std::string& input_text,  // first look
                           const std::string& implies, const std::string& lang) {
  return json_vagy_hiba(input_text, implies, "", lang, true);
}

lossless::nyelv nyelve(const std::string& lang) {  // its language
  return lang == "hu" ? lossless::kMagyar : lossless::kAngol;
}

// The answers judged on the exercise `input_text`, as lossless-explain
// --check --json --reveal writes them: the page keeps each expected answer
// hidden until the student asks for it. {"error": message} should the
// checker fail one of its own checks.
std::string valaszok_vagy_hiba(const std::string& input_text,  // answers or error
                               const std::string& answers, const std::string& lang) {
  try {
    lossless::beallitasok settings;  // settings
    settings.elso_pillantas = true;
    const lossless::magyarazat m = lossless::magyaraz(input_text, settings);
    std::ostringstream json;
    lossless::valaszok_json(lossless::valaszok_biral(m, lossless::valaszok_olvas(answers), true),
                            json, nyelve(lang));
    return json.str();
  } catch (const std::exception& hiba) {  // error
    return hiba_json(hiba.what());
  }
}

// Where the student's chase on `t` stands: its first row all "a", and a
// step still to take (none once a row is all "a": the chase is over).
void allas_ki(lossless::json_iro& w, const lossless::magyarazat& m, bool van,  // the standing
              const lossless::suru_tabla& t) {
  const int tanu = van ? lossless::csupa_a_sor(m, t) : 0;  // witness
  lossless::mezo(w, "all_a_row");
  if (tanu != 0) lossless::szam(w, tanu); else lossless::null_ertek(w);
  lossless::tipp h;
  lossless::mezo(w, "next");
  if (!van || tanu != 0 || !lossless::tipp_keres(m, t, h)) {
    lossless::null_ertek(w);
    return;
  }
  lossless::objektum_kezd(w);
  lossless::mezo(w, "line");
  lossless::szam(w, h.fugg->sor);
  lossless::mezo(w, "rows");
  lossless::tomb_kezd(w);
  lossless::szam(w, h.r);
  lossless::szam(w, h.s);
  lossless::tomb_zar(w);
  lossless::objektum_zar(w);
}

// The student's tableau after the steps of `chase` (an answer line's
// "chase: ..." text) that follow the rule, as the checker replays them, and
// where it stands: {"rows": [[symbol, ...], ...], "all_a_row": the first row
// all "a" or null, "next": a step the rule can still take, {"line": its
// dependency's line, "rows": [r, s]}, or null at the chase's end}, the
// symbols as the explanation writes them; "rows" (and the rest) null when a
// step names a name the input lacks or the tableau is too large to be shown.
std::string tanulo_tabla_json(const std::string& input_text, const std::string& chase) {  // student's tableau
  try {
    lossless::beallitasok settings;  // settings
    settings.elso_pillantas = true;
    const lossless::magyarazat m = lossless::magyaraz(input_text, settings);
    const std::vector<lossless::valasz> v = lossless::valaszok_olvas(chase);
    lossless::suru_tabla t;  // table
    const bool van = v.size() == 1 && lossless::tanulo_tablaja(m, v[0], t);  // there is one
    std::ostringstream json;
    lossless::json_iro w = lossless::uj_json_iro(json);
    lossless::objektum_kezd(w);
    lossless::mezo(w, "rows");
    if (van) {
      lossless::tomb_kezd(w);
      for (const std::vector<lossless::jel>& sor : t) {  // row
        lossless::tomb_kezd(w);
        for (std::size_t c = 0; c < sor.size(); ++c) lossless::szoveg(w, lossless::jel_szoveg(sor[c], c));
        lossless::tomb_zar(w);
      }
      lossless::tomb_zar(w);
    } else {
      lossless::null_ertek(w);
    }
    allas_ki(w, m, van, t);
    lossless::objektum_zar(w);
    lossless::json_vege(w);
    return json.str();
  } catch (const std::exception& hiba) {  // error
    return hiba_json(hiba.what());
  }
}

// The seed as digits (at most 19, as the command reads it); false otherwise.
bool kezdoertek_olvas(const std::string& s, std::uint64_t& kezdoertek) {  // read the seed
  if (s.empty() || s.size() > 19) return false;
  kezdoertek = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    kezdoertek = kezdoertek * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return true;
}

// One exercise made as lossless-explain --generate makes it with the same
// seed, wants (their command-line list), ranges and names:
// {"text": the command's text output, "exercises": its JSON output}, or
// {"error": why not} (a range out of bounds, conflicting wants, a search
// that failed), in `lang`.
std::string feladat_vagy_hiba(const std::string& seed, const std::string& wants,  // exercise or error
                              const std::string& ranges, bool words, const std::string& lang) {
  lossless::gyartas_beallitas b;
  b.ny = nyelve(lang);
  b.szavak = words;
  std::string hibas;  // faulty
  if (!kezdoertek_olvas(seed, b.kezdoertek)) return hiba_json(("not a seed: " + seed).c_str());
  if (!wants.empty() && !lossless::kivansagok_olvas(wants, b.kivansagok, hibas))
    return hiba_json(("unknown want " + hibas).c_str());
  std::istringstream szamok(ranges);  // numbers: attributes, schemas, dependencies, each from..to
  for (lossless::tartomany* t : {&b.attributumok, &b.semak, &b.fuggosegek})
    if (!(szamok >> t->also >> t->felso)) return hiba_json("the ranges are not six numbers");
  try {
    const lossless::gyartas_eredmeny e = lossless::gyart(b);
    if (e.allapot != lossless::gyartas_allapot::kesz) return hiba_json(e.uzenet.c_str());
    std::ostringstream szoveg, tomb;  // text, array
    lossless::szoveg_ki(e, szoveg, b.ny);
    lossless::json_ki(e, tomb);
    std::ostringstream json;
    lossless::json_iro w = lossless::uj_json_iro(json);
    lossless::objektum_kezd(w);
    lossless::mezo(w, "text");
    lossless::szoveg(w, szoveg.str());
    lossless::mezo(w, "exercises");
    lossless::nyers(w, tomb.str());
    lossless::objektum_zar(w);
    lossless::json_vege(w);
    return json.str();
  } catch (const std::exception& hiba) {  // error
    return hiba_json(hiba.what());
  }
}

}  // namespace

EMSCRIPTEN_BINDINGS(lossless) {
  // Told apart by their number of arguments: (input, implies, closure, lang) and (input, implies, lang).
  emscripten::function("explain", &magyarazat_vagy_hiba);
  emscripten::function("explain", &lezaras_nelkul);
  emscripten::function("firstLook", &elso_pillantas);
  emscripten::function("checkAnswers", &valaszok_vagy_hiba);
  emscripten::function("generateExercise", &feladat_vagy_hiba);
  emscripten::function("studentTableau", &tanulo_tabla_json);
}
