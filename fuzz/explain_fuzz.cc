// Fuzz target: lossless-explain's whole pipeline and both output forms on
// arbitrary bytes, about half of them with "->>" spliced in for "->": no
// crash and no failed self-check, the JSON always parses, the verdict is
// the core's whenever no dependency is multivalued, and a first look's JSON
// is the whole explanation's on every key it has.
//
// The first byte also picks the variant: bit 0 splices "->>", bits 1-7 pick
// which arrows get the extra ">", with bit 1 the last line is tested with
// --implies as well, bit 2 picks the language, and with bit 3 the first
// line's text is asked for as --closure. The LaTeX form is written too.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "explain.h"
#include "explain_output.h"
#include "megjegyzes.h"
#include "test_helpers.h"

namespace {

// `text` with ">" added after some "->" not followed by ">" already: the
// k-th such arrow gets it when bit k % 7 of `mask` is set.
std::string splice(const std::string& text, unsigned mask) {
  std::string out;
  unsigned k = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool arrow = text.compare(i, 2, "->") == 0 && text.compare(i, 3, "->>") != 0;
    if (arrow && (mask >> (k++ % 7) & 1)) {
      out += "->>";
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

// Whether every key of `gyors` (a first look, without its "first_look")
// has the same value in `teljes` (the whole explanation), in each
// sub-schema too.
bool reszhalmaz(const nlohmann::json& gyors, const nlohmann::json& teljes) {  // subset
  for (auto it = gyors.begin(); it != gyors.end(); ++it) {
    if (it.key() == "first_look") continue;
    if (!teljes.contains(it.key())) return false;
    const nlohmann::json& t = teljes[it.key()];
    if (it.key() != "schemas") {
      if (it.value() != t) return false;
      continue;
    }
    if (it.value().size() != t.size()) return false;
    for (std::size_t i = 0; i < t.size(); ++i)
      for (auto k = it.value()[i].begin(); k != it.value()[i].end(); ++k)
        if (!t[i].contains(k.key()) || t[i][k.key()] != k.value()) return false;
  }
  return true;
}

// The text as the core reads it inside the explainer: comment lines left
// out by the same filter.
std::string megjegyzes_nelkul(const std::string& text) {  // without the comments
  std::istringstream be(text);
  lossless::sor_terkep terkep;
  lossless::megjegyzes_szuro szuro(be.rdbuf(), terkep);
  std::ostringstream ki;
  for (int c = szuro.sbumpc(); c != std::char_traits<char>::eof(); c = szuro.sbumpc())
    ki.put(static_cast<char>(c));
  return ki.str();
}

std::string last_line(const std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r')) --end;
  const std::size_t start = text.rfind('\n', end == 0 ? 0 : end - 1);
  return text.substr(start == std::string::npos ? 0 : start + 1,
                     end - (start == std::string::npos ? 0 : start + 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lossless;
  if (size > 16384) return 0;
  std::string text(reinterpret_cast<const char*>(data), size);
  const unsigned variant = size > 0 ? data[0] : 0;
  if (variant & 1) text = splice(text, variant >> 1 | 1);

  beallitasok settings;
  settings.korlat = {32, 100'000};  // small limits keep each run short
  if (variant & 2) settings.kovetkezmeny = last_line(text);
  if (variant & 8) settings.van_lezaras = true, settings.lezaras = text.substr(0, text.find('\n'));
  const magyarazat m = magyaraz(text, settings);

  const bool core = gyors_itelet(megjegyzes_nelkul(text));
  if (m.mag_itelet != core) std::abort();
  if (!m.van_tobberteku && (!m.meghatarozott || m.vesztesegmentes != core)) std::abort();
  if (m.meghatarozott && m.vesztesegmentes != (m.tanu != 0)) std::abort();

  const nyelv ny = variant & 4 ? kMagyar : kAngol;
  std::ostringstream json_out;
  json_forma(m, json_out, ny);
  const nlohmann::json j = nlohmann::json::parse(json_out.str(), nullptr, false);
  if (j.is_discarded()) std::abort();
  if (m.meghatarozott ? j["lossless"] != m.vesztesegmentes : !j["lossless"].is_null())
    std::abort();
  if (j["core_lossless"] != core) std::abort();
  if (m.kovetkezmeny_teszt && !j.contains("implies")) std::abort();
  if (m.lezaras_teszt && !j.contains("closure")) std::abort();
  std::ostringstream text_out;
  szoveg_forma(m, text_out, ny);
  if (text_out.str().find(ford(ny, N_("Verdict:"))) == std::string::npos) std::abort();
  std::ostringstream latex_out;
  latex_forma(m, latex_out, ny);
  if (latex_out.str().find("\\subsection*{") == std::string::npos) std::abort();

  beallitasok first = settings;  // a first look
  first.elso_pillantas = true;
  std::ostringstream first_out;
  json_forma(magyaraz(text, first), first_out, ny);
  const nlohmann::json f = nlohmann::json::parse(first_out.str(), nullptr, false);
  if (f.is_discarded() || f["first_look"] != true || !reszhalmaz(f, j)) std::abort();
  return 0;
}
