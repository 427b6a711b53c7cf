// The browser build's entry: exposes the explanation engine to the page (its examples are in the page itself).
#include <exception>
#include <sstream>
#include <string>

#include <emscripten/bind.h>

#include "explain.h"
#include "explain_output.h"

namespace {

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
    std::string uzenet;  // message, as a JSON string's contents
    for (const char c : std::string(hiba.what())) {
      if (c == '"' || c == '\\') uzenet += '\\';
      if (static_cast<unsigned char>(c) >= 0x20) uzenet += c;
    }
    return "{\"error\": \"" + uzenet + "\"}";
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
