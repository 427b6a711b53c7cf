// The browser build's entry: exposes the explanation engine, the answer checker and the exercise maker to the page (its
// examples are in the page itself).
#include <algorithm>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include <emscripten/bind.h>

#include "explain.h"
#include "explain_output.h"
#include "fuggoseg_bazis.h"
#include "gyartas.h"
#include "gyartas_iras.h"
#include "json_iro.h"
#include "kivitel.h"
#include "lepes_tipp.h"
#include "megjelenites.h"
#include "moodle.h"
#include "scorm.h"
#include "valasz_ellenor.h"
#include "valasz_iras.h"

namespace {

// {"error": message}, written by the JSON writer; with `miert`, {"error",
// "why": miert}, for the page to say in its own words.
std::string hiba_json(const char* uzenet,
                      const char* miert = nullptr) {  // error as JSON (uzenet: message; miert: why)
  std::ostringstream json;
  lossless::json_iro w = lossless::uj_json_iro(json);
  lossless::objektum_kezd(w);
  lossless::mezo(w, "error");
  lossless::szoveg(w, uzenet);
  if (miert != nullptr) {
    lossless::mezo(w, "why");
    lossless::szoveg(w, miert);
  }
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

// The dependency basis (Beeri) of the names `x` (separated by commas) under
// the dependencies of `input_text`: {"blocks": [[name, ...], ...]}, each
// block in column order, the columns of X in none; {"error": ...} for a name
// the input lacks. X ->> Y holds within a part S exactly when Y - X is a
// union of blocks cut to S.
std::string bazis_json(const std::string& input_text, const std::string& x) {  // basis as JSON
  try {
    lossless::beallitasok settings;  // settings
    settings.elso_pillantas = true;
    const lossless::magyarazat m = lossless::magyaraz(input_text, settings);
    const std::size_t n = m.oszlopok.size();
    std::vector<char> kijelolt(n, 0);  // marked: the columns of X
    std::istringstream nevek(x);  // names
    for (std::string nev; std::getline(nevek, nev, ',');) {
      const std::size_t eleje = nev.find_first_not_of(' '), vege = nev.find_last_not_of(' ');
      nev = eleje == std::string::npos ? "" : nev.substr(eleje, vege - eleje + 1);
      std::size_t c = 0;
      while (c < n && m.oszlopok[c] != nev) ++c;
      if (c == n) return hiba_json(("not a column: " + nev).c_str());
      kijelolt[c] = 1;
    }
    const lossless::bazis b =
        lossless::bazis_szamol(n, lossless::nem_trivialisak(lossless::ismetles_nelkul(m.fuggosegek), n), kijelolt);
    std::ostringstream json;
    lossless::json_iro w = lossless::uj_json_iro(json);
    lossless::objektum_kezd(w);
    lossless::mezo(w, "blocks");
    lossless::tomb_kezd(w);
    for (int k = 0; k < b.blokk_db; ++k) {
      lossless::tomb_kezd(w);
      for (std::size_t c = 0; c < n; ++c)
        if (b.blokk[c] == k) lossless::szoveg(w, m.oszlopok[c]);
      lossless::tomb_zar(w);
    }
    lossless::tomb_zar(w);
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

// The wants that conflict, as the generator's check finds them: a pair of
// them, or one want against the attributes' or the dependencies' range.
void utkozes_ki(lossless::json_iro& w, const lossless::gyartas_beallitas& b) {  // the conflict
  const std::vector<lossless::kivansag>& k = b.kivansagok;
  lossless::gyartas_beallitas egy = b;  // with one or two wants
  std::vector<std::size_t> melyek;      // which
  const char* mivel = nullptr;          // with what
  for (std::size_t i = 0; i < k.size() && melyek.empty(); ++i) {
    egy.kivansagok = {k[i]};
    if (!lossless::utkozes(egy).empty()) {
      melyek = {i};
      egy.attributumok.felso = lossless::kGyartasAttributumok;
      mivel = lossless::utkozes(egy).empty() ? "attributes" : "dependencies";
      egy.attributumok = b.attributumok;
    }
    for (std::size_t j = i + 1; j < k.size() && melyek.empty(); ++j) {
      egy.kivansagok = {k[i], k[j]};
      if (!lossless::utkozes(egy).empty()) melyek = {i, j};
    }
  }
  lossless::mezo(w, "wants");
  lossless::tomb_kezd(w);
  for (std::size_t i : melyek) lossless::szoveg(w, lossless::kivansag_nev(k[i]));
  lossless::tomb_zar(w);
  lossless::mezo(w, "with");
  if (mivel) lossless::szoveg(w, mivel); else lossless::null_ertek(w);
}

// What went wrong in run `b`, for the page to say in the words of its own
// controls: {"why": "range", "range": the range's name}; {"why":
// "conflict", "wants": the one or two wants (their command-line names),
// "with": "attributes" or "dependencies" when a want conflicts with that
// range, else null}; {"why": "search", "hardest": the want least often met
// or null, "met", "tries"}. Each found by asking the generator's own checks
// of the wants and ranges one by one.
void miert_ki(lossless::json_iro& w, const lossless::gyartas_beallitas& b,  // why
              const lossless::gyartas_eredmeny& e) {
  lossless::mezo(w, "why");
  if (e.allapot == lossless::gyartas_allapot::hibas) {
    lossless::szoveg(w, "range");
    const lossless::gyartas_beallitas alap;  // the defaults
    const std::pair<const char*, lossless::tartomany lossless::gyartas_beallitas::*> tartomanyok[] = {
        {"attributes", &lossless::gyartas_beallitas::attributumok},
        {"schemas", &lossless::gyartas_beallitas::semak},
        {"dependencies", &lossless::gyartas_beallitas::fuggosegek}};
    const char* melyik = nullptr;  // which
    for (const auto& [nev, t] : tartomanyok) {
      lossless::gyartas_beallitas egy = alap;  // one range as asked, the others as by default
      egy.*t = b.*t;
      if (melyik == nullptr && !lossless::tartomany_hiba(egy).empty()) melyik = nev;
    }
    lossless::mezo(w, "range");
    if (melyik) lossless::szoveg(w, melyik); else lossless::null_ertek(w);
  } else if (e.allapot == lossless::gyartas_allapot::utkozes) {
    lossless::szoveg(w, "conflict");
    utkozes_ki(w, b);
  } else {
    lossless::szoveg(w, "search");
    std::size_t h = 0;  // hardest
    for (std::size_t i = 1; i < e.stat.size(); ++i)
      if (e.stat[i].teljesult * e.stat[h].probak < e.stat[h].teljesult * e.stat[i].probak) h = i;
    lossless::mezo(w, "hardest");
    if (e.stat.empty() || e.elfogadva > 0) {
      lossless::null_ertek(w);
      return;
    }
    lossless::szoveg(w, lossless::kivansag_nev(b.kivansagok[h]));
    lossless::mezo(w, "met");
    lossless::szam(w, static_cast<long long>(e.stat[h].teljesult));
    lossless::mezo(w, "tries");
    lossless::szam(w, static_cast<long long>(e.stat[h].probak));
  }
}

// The generator's settings from the page's words, `count` exercises: an
// {"error"} when one is not understood, "" when all are.
std::string beallitas_olvas(const std::string& seed, const std::string& wants,  // read the settings
                            const std::string& ranges, bool words, const std::string& lang, int count,
                            lossless::gyartas_beallitas& b) {
  b.ny = nyelve(lang);
  b.szavak = words;
  std::string hibas;  // faulty
  if (!kezdoertek_olvas(seed, b.kezdoertek)) return hiba_json(("not a seed: " + seed).c_str());
  if (!wants.empty() && !lossless::kivansagok_olvas(wants, b.kivansagok, hibas))
    return hiba_json(("unknown want " + hibas).c_str());
  std::istringstream szamok(ranges);  // numbers: attributes, schemas, dependencies, each from..to
  for (lossless::tartomany* t : {&b.attributumok, &b.semak, &b.fuggosegek})
    if (!(szamok >> t->also >> t->felso)) return hiba_json("the ranges are not six numbers");
  if (count < 1 || count > 1000) return hiba_json("the count is out of range");
  b.db = static_cast<std::uint32_t>(count);
  return "";
}

// One exercise made as lossless-explain --generate makes it with the same
// seed, wants (their command-line list), ranges and names:
// {"text": the command's text output, "exercises": its JSON output}, or
// {"error": why not, and the fields of miert_ki} (a range out of bounds,
// conflicting wants, a search that failed), in `lang`.
std::string feladat_vagy_hiba(const std::string& seed, const std::string& wants,  // exercise or error
                              const std::string& ranges, bool words, const std::string& lang) {
  lossless::gyartas_beallitas b;
  if (std::string h = beallitas_olvas(seed, wants, ranges, words, lang, 1, b); !h.empty()) return h;
  try {
    const lossless::gyartas_eredmeny e = lossless::gyart(b);
    if (e.allapot != lossless::gyartas_allapot::kesz) {
      std::ostringstream json;
      lossless::json_iro w = lossless::uj_json_iro(json);
      lossless::objektum_kezd(w);
      lossless::mezo(w, "error");
      lossless::szoveg(w, e.uzenet);
      miert_ki(w, b, e);
      lossless::objektum_zar(w);
      lossless::json_vege(w);
      return json.str();
    }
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

// Base64's 64 digits (RFC 4648).
constexpr std::string_view kAbece =  // alphabet
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// `bajtok` in base64 (RFC 4648, with padding), so that a zip's bytes reach
// JavaScript unchanged.
std::string base64(const std::string& bajtok) {  // bytes
  std::string ki;
  for (std::size_t i = 0; i < bajtok.size(); i += 3) {
    std::uint32_t x = 0;
    const std::size_t db = std::min<std::size_t>(3, bajtok.size() - i);
    for (std::size_t k = 0; k < 3; ++k)
      x = x << 8 | (k < db ? static_cast<unsigned char>(bajtok[i + k]) : 0u);
    for (std::size_t k = 0; k < 4; ++k) ki += k <= db ? kAbece[x >> (18 - 6 * k) & 63] : '=';
  }
  return ki;
}

// The bytes that `szoveg` stands for in base64 (RFC 4648, with padding), so
// that a file's bytes come from JavaScript unchanged (its strings reach C++
// as UTF-8); false when it is not base64.
bool base64_bajtok(const std::string& szoveg, std::string& ki) {  // base64's bytes (szoveg: text)
  if (szoveg.size() % 4 != 0) return false;
  ki.clear();
  for (std::size_t i = 0; i < szoveg.size(); i += 4) {
    std::uint32_t x = 0;
    std::size_t kitoltes = 0;  // padding: the '=' at the end
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = szoveg[i + k];
      const std::size_t d = kAbece.find(c);  // digit
      if (c == '=' && i + 4 == szoveg.size() && k >= 2) {
        ++kitoltes;
      } else if (d == std::string_view::npos || kitoltes > 0) {
        return false;
      }
      x = x << 6 | (c == '=' ? 0u : static_cast<std::uint32_t>(d));
    }
    for (std::size_t k = 0; k < 3 - kitoltes; ++k) ki += static_cast<char>(x >> (16 - 8 * k) & 0xff);
  }
  return true;
}


// {"file": `fajl`}, and with `hianyzok` "missing": the names of those kinds.
std::string fajl_json(const std::string& fajl,
                      const std::vector<lossless::tesztkerdes_fajta>* hianyzok =
                          nullptr) {  // file as JSON (hianyzok: the missing ones)
  std::ostringstream json;
  lossless::json_iro w = lossless::uj_json_iro(json);
  lossless::objektum_kezd(w);
  lossless::mezo(w, "file");
  lossless::szoveg(w, fajl);
  if (hianyzok != nullptr) {
    lossless::mezo(w, "missing");
    lossless::tomb_kezd(w);
    for (lossless::tesztkerdes_fajta f : *hianyzok) lossless::szoveg(w, lossless::fajta_nev(f));
    lossless::tomb_zar(w);
  }
  lossless::objektum_zar(w);
  lossless::json_vege(w);
  return json.str();
}


// The file that export settings `k` make of the run `b` (its settings read
// by beallitas_olvas): {"file": its bytes in base64, "missing": for Moodle
// and QTI the kinds asked that no exercise has a question of}; {"error",
// "why": "none"} when no exercise has a question of any kind asked (the
// command writes nothing then); or {"error"}.
std::string kivitel_json(const lossless::gyartas_beallitas& b,  // export as JSON
                         const lossless::kivitel_beallitas& k) {
  if (const std::string h = lossless::kivitel_hiba(k); !h.empty()) return hiba_json(h.c_str());
  try {
    const lossless::gyartas_eredmeny e = lossless::gyart(b);
    if (e.allapot != lossless::gyartas_allapot::kesz) return hiba_json(e.uzenet.c_str());
    lossless::kivitel_tartalom t;
    const std::string fajl = lossless::kivitel(e, k, &t);  // file
    if (k.forma != "scorm" && t.kerdesek == 0)
      return hiba_json("no exercise has a question of the kinds asked", "none");
    return fajl_json(base64(fajl), &t.hianyzok);
  } catch (const std::exception& hiba) {  // error
    return hiba_json(hiba.what());
  }
}


// The exercises of seed..seed+count-1 for a learning platform, as
// lossless-explain --generate --count COUNT --format FORMAT (moodle or qti)
// --questions KINDS --category CATEGORY writes them with the same wants,
// ranges, names and language: {"file": its bytes in base64}; {"error",
// "why": "kinds"} when no kind is asked for (where the command would take
// the default ones), {"error", "why": "category"} with Moodle's reason for
// a category it would not take (for qti the category is not read), or
// {"error"}.
std::string kivitel_vagy_hiba(const std::string& seed, const std::string& wants,  // export or error
                              const std::string& ranges, bool words, const std::string& lang,
                              int count, const std::string& format, const std::string& kinds,
                              const std::string& category) {
  lossless::gyartas_beallitas b;
  const std::string hiba = beallitas_olvas(seed, wants, ranges, words, lang, count, b);  // error
  if (!hiba.empty()) return hiba;
  if (format != "moodle" && format != "qti") return hiba_json("the format is out of range");
  if (kinds.empty()) return hiba_json("no question kind asked for", "kinds");
  lossless::kivitel_beallitas k;
  k.forma = format, k.ny = b.ny, k.fajtak = kinds;
  if (format == "moodle") {
    if (const std::string h = lossless::kategoria_hiba(category, b.ny); !h.empty())
      return hiba_json(h.c_str(), "category");
    k.kategoria = category;
  }
  return kivitel_json(b, k);
}

// The same exercises as a SCORM 1.2 package of the page whose file is
// `page` (its bytes in base64), `pass` per cent passing: what
// lossless-explain --generate --count COUNT --format scorm --page PAGE
// --pass PASS writes with the same settings, {"file": its bytes in base64};
// {"error", "why": "page"} when the file is not the page,
// {"error", "why": "packaged"} when it is a package's page already (its
// exercises would be there twice), or {"error"}.
std::string scorm_vagy_hiba(const std::string& seed, const std::string& wants,  // SCORM or error
                            const std::string& ranges, bool words, const std::string& lang,
                            int count, int pass, const std::string& page) {
  lossless::gyartas_beallitas b;
  const std::string hiba = beallitas_olvas(seed, wants, ranges, words, lang, count, b);  // error
  if (!hiba.empty()) return hiba;
  if (pass < 0 || pass > 100) return hiba_json("the pass mark is out of range");
  lossless::kivitel_beallitas k;
  k.forma = "scorm", k.ny = b.ny, k.kuszob = std::to_string(pass);
  if (!base64_bajtok(page, k.weblap)) return hiba_json("the page's file is not in base64");
  if (lossless::scorm_csomagban(k.weblap))
    return hiba_json("the page of a SCORM package already", "packaged");
  if (!lossless::scorm_weblap_jo(k.weblap)) return hiba_json("not the page built for the browser", "page");
  return kivitel_json(b, k);
}

// The same exercises as a set of links to the page at `page`, one a line,
// each opening its exercise in practise mode: what lossless-explain
// --generate --count COUNT --format links --page PAGE writes with the same
// settings, {"file": the lines}, or {"error"}.
std::string linkek_vagy_hiba(const std::string& seed, const std::string& wants,  // links or error
                             const std::string& ranges, bool words, const std::string& lang, int count,
                             const std::string& page) {
  lossless::gyartas_beallitas b;
  const std::string hiba = beallitas_olvas(seed, wants, ranges, words, lang, count, b);  // error
  if (!hiba.empty()) return hiba;
  try {
    const lossless::gyartas_eredmeny e = lossless::gyart(b);
    if (e.allapot != lossless::gyartas_allapot::kesz) return hiba_json(e.uzenet.c_str());
    std::ostringstream sorok;  // lines
    lossless::linkek_ki(e, sorok, page);
    return fajl_json(sorok.str());
  } catch (const std::exception& hiba) {  // error
    return hiba_json(hiba.what());
  }
}

// The kinds of test question, in the order --questions lists them, and the
// ones asked when none are named: {"all": [names], "defaults": [names]}.
std::string kerdesfajtak_json() {  // kinds of question as JSON
  std::ostringstream json;
  lossless::json_iro w = lossless::uj_json_iro(json);
  lossless::objektum_kezd(w);
  lossless::mezo(w, "all");
  lossless::tomb_kezd(w);
  for (std::size_t f = 0; f < lossless::kTesztkerdesFajtak; ++f)
    lossless::szoveg(w, lossless::fajta_nev(static_cast<lossless::tesztkerdes_fajta>(f)));
  lossless::tomb_zar(w);
  lossless::mezo(w, "defaults");
  lossless::tomb_kezd(w);
  for (lossless::tesztkerdes_fajta f : lossless::alap_fajtak()) lossless::szoveg(w, lossless::fajta_nev(f));
  lossless::tomb_zar(w);
  lossless::objektum_zar(w);
  lossless::json_vege(w);
  return json.str();
}

}  // namespace

EMSCRIPTEN_BINDINGS(lossless) {
  // Told apart by their number of arguments: (input, implies, closure, lang) and (input, implies, lang).
  emscripten::function("explain", &magyarazat_vagy_hiba);
  emscripten::function("explain", &lezaras_nelkul);
  emscripten::function("firstLook", &elso_pillantas);
  emscripten::function("checkAnswers", &valaszok_vagy_hiba);
  emscripten::function("generateExercise", &feladat_vagy_hiba);
  emscripten::function("exportExercises", &kivitel_vagy_hiba);
  emscripten::function("questionKinds", &kerdesfajtak_json);
  emscripten::function("exportScorm", &scorm_vagy_hiba);
  emscripten::function("exerciseLinks", &linkek_vagy_hiba);
  emscripten::function("studentTableau", &tanulo_tabla_json);
  emscripten::function("dependencyBasis", &bazis_json);
}
