// The browser build's entry: exposes the explanation engine to the page (its examples are in the page itself).
#include <exception>
#include <sstream>
#include <string>

#include <emscripten/bind.h>

#include "explain.h"
#include "explain_output.h"

namespace {

// The explanation of `input_text` as JSON, with the test of `implies` when
// it is not empty, its messages in `lang` ("en" or "hu"); should the engine
// fail one of its own checks, {"error": message} instead, so the page can
// say so and go on.
std::string magyarazat_vagy_hiba(const std::string& input_text,  // explanation or error
                                 const std::string& implies, const std::string& lang) {
  try {
    lossless::beallitasok settings;  // settings
    settings.kovetkezmeny = implies;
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

}  // namespace

EMSCRIPTEN_BINDINGS(lossless) {
  emscripten::function("magyarazat_json", &magyarazat_vagy_hiba);
}
