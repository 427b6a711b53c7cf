// The browser build's entry: exposes the explanation engine and the bundled examples to the page.
#include <dirent.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <emscripten/bind.h>

#include "explain.h"
#include "explain_output.h"

namespace {

// Where the build embeds the files of examples/.
const char* const kPeldaKonyvtar = "/examples";  // examples directory

// The names of the embedded examples, sorted, one per line.
std::string pelda_nevek() {  // example names
  std::vector<std::string> nevek;  // names
  if (DIR* konyvtar = opendir(kPeldaKonyvtar)) {  // directory
    while (const dirent* bejegyzes = readdir(konyvtar)) {  // entry
      const std::string nev = bejegyzes->d_name;  // name
      if (!nev.empty() && nev[0] != '.') nevek.push_back(nev);
    }
    closedir(konyvtar);
  }
  std::sort(nevek.begin(), nevek.end());
  std::string lista;  // list
  for (const std::string& nev : nevek) lista += nev + "\n";
  return lista;
}

// The text of one embedded example, empty when there is none of that name.
std::string pelda_szoveg(const std::string& nev) {  // example text
  if (nev.empty() || nev.find('/') != std::string::npos) return {};
  std::ifstream fajl(std::string(kPeldaKonyvtar) + "/" + nev, std::ios::binary);  // file
  std::ostringstream szoveg;  // text
  szoveg << fajl.rdbuf();
  return szoveg.str();
}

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
  emscripten::function("pelda_nevek", &pelda_nevek);
  emscripten::function("pelda_szoveg", &pelda_szoveg);
}
