// The browser build's entry: exposes the explanation engine to the page (its examples are in the page itself).
#include <exception>
#include <sstream>
#include <string>

#include <emscripten/bind.h>

#include "explain.h"
#include "explain_output.h"

namespace {

// The explanation of `input_text` as JSON, with the test of `implies` when
// it is not empty, its messages in `lang` ("en" or "hu"), its analyses only
// when `elemzessel`; should the engine fail one of its own checks,
// {"error": message} instead, so the page can say so and go on.
std::string json_vagy_hiba(const std::string& input_text,  // JSON or error
                           const std::string& implies, const std::string& lang,
                           bool elemzessel) {  // with analyses
  try {
    lossless::beallitasok settings;  // settings
    settings.kovetkezmeny = implies;
    settings.elemzessel = elemzessel;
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
  return json_vagy_hiba(input_text, implies, lang, true);
}

// A first look: the explanation without the preservation test and the
// analyses, whose code the browser would compile before the verdict shows.
std::string elso_pillantas(const std::string& input_text,  // first look
                           const std::string& implies, const std::string& lang) {
  return json_vagy_hiba(input_text, implies, lang, false);
}

}  // namespace

EMSCRIPTEN_BINDINGS(lossless) {
  emscripten::function("magyarazat_json", &magyarazat_vagy_hiba);
  emscripten::function("elso_pillantas_json", &elso_pillantas);
}
