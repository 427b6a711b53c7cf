// The browser build's entry: exposes the explanation engine to the page (its examples are in the page itself).
#include <exception>
#include <sstream>
#include <string>

#include <emscripten/bind.h>

#include "explain.h"
#include "explain_output.h"
#include "json_iro.h"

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

// The explanation of `input_text` as JSON, with the test of `implies` when
// it is not empty, its messages in `lang` ("en" or "hu"), a first look when
// `elso_pillantas`; should the engine fail one of its own checks,
// {"error": message} instead, so the page can say so and go on.
std::string json_vagy_hiba(const std::string& input_text,  // JSON or error
                           const std::string& implies, const std::string& lang,
                           bool elso_pillantas) {  // first look
  try {
    lossless::beallitasok settings;  // settings
    settings.kovetkezmeny = implies;
    settings.elso_pillantas = elso_pillantas;
    std::ostringstream json;
    lossless::json_forma(lossless::magyaraz(input_text, settings), json,
                         lang == "hu" ? lossless::kMagyar : lossless::kAngol);
    return json.str();
  } catch (const std::exception& hiba) {  // error
    return hiba_json(hiba.what());
  }
}

// The whole explanation.
std::string magyarazat_vagy_hiba(const std::string& input_text,  // explanation or error
                                 const std::string& implies, const std::string& lang) {
  return json_vagy_hiba(input_text, implies, lang, false);
}

// A first look: the verdict and what it needs, without the code for the
// rest, which the browser compiles on its first call.
std::string elso_pillantas(const std::string& input_text,  // first look
                           const std::string& implies, const std::string& lang) {
  return json_vagy_hiba(input_text, implies, lang, true);
}

}  // namespace

EMSCRIPTEN_BINDINGS(lossless) {
  emscripten::function("magyarazat_json", &magyarazat_vagy_hiba);
  emscripten::function("elso_pillantas_json", &elso_pillantas);
}
