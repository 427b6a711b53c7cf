// Fuzz target: lossless-explain --check on arbitrary answer files. The bytes
// before a line "%%" are the exercise, the rest the answers; with no such
// line the bytes are the answers to one of three fixed exercises (the first
// byte picks which: a chain, a lossy one, a multivalued one). No crash and
// no failed self-check; one judged answer per answer line (a block answer
// takes the indented lines after it), in order, each
// with feedback and an expected answer exactly when it is neither correct
// nor unreadable (with --reveal, bit 3 of the first byte); the text and the
// JSON are whole; the other lines in reverse order, the chase lines after
// them in their own order, give every line the same rating; and every
// expected answer but a chase's, handed back on its own line, is correct,
// and a chase's, handed back alone, too; a result's, handed back after the
// file's own chase lines, too.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "explain.h"
#include "valasz_ellenor.h"
#include "valasz_iras.h"

namespace {

const char* const kExercises[] = {
    "A,B,C\nC,D\n\nA->B\nB->C\nC->D\n",
    "A,B\nC,D\nB,C\n\nA->B\nC->D\n",
    "A,B,C\nA,D\n\nA->>B\nD->C\n",
};

// The answer lines the reader keeps: neither blank nor a comment.
std::size_t answer_lines(const std::string& text) {
  std::size_t n = 0;
  std::istringstream in(text.substr(text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0));
  for (std::string line; std::getline(in, line);) {
    const std::size_t i = line.find_first_not_of(" \t\r");
    if (i != std::string::npos && line[i] != '#') ++n;
  }
  return n;
}

// The answer lines with what the reader keeps, without a byte-order mark.
std::vector<std::string> kept_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text.substr(text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0));
  for (std::string line; std::getline(in, line);) {
    const std::size_t i = line.find_first_not_of(" \t\r");
    if (i != std::string::npos && line[i] != '#') lines.push_back(line);
  }
  return lines;
}

std::vector<lossless::biralat> judge(const lossless::magyarazat& m, const std::string& answers,
                                     bool reveal) {
  return lossless::valaszok_biral(m, lossless::valaszok_olvas(answers), reveal);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lossless;
  if (size > 16384) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const unsigned variant = size > 0 ? data[0] : 0;
  std::string exercise = kExercises[variant % 3], answers = bytes;
  if (const std::size_t cut = bytes.find("\n%%\n"); cut != std::string::npos) {
    exercise = bytes.substr(0, cut + 1);
    answers = bytes.substr(cut + 4);
  }
  beallitasok settings;
  settings.elso_pillantas = true;
  settings.korlat = {32, 100'000};  // small limits keep each run short
  const magyarazat m = magyaraz(exercise, settings);
  const bool reveal = variant & 8;
  const std::vector<biralat> b = judge(m, answers, reveal);

  // One judged answer per answer line, but that a block answer (a question
  // with nothing after its colon) takes the indented lines after it.
  // (An indented first line joins a block once the lines are reordered.)
  const bool indented = answers.find("\n ") != std::string::npos ||
                        answers.find("\n\t") != std::string::npos ||
                        answers.compare(0, 1, " ") == 0 ||
                        answers.compare(0, 1, "\t") == 0;  // a block may be there
  if (b.size() > answer_lines(answers) || (!indented && b.size() != answer_lines(answers)))
    std::abort();
  for (std::size_t i = 0; i < b.size(); ++i) {
    const biralat& e = b[i];
    if (e.sor <= 0 || (i > 0 && e.sor <= b[i - 1].sor)) std::abort();
    if (e.visszajelzes.empty()) std::abort();
    const bool settled = e.ertek == minosites::helyes || e.ertek == minosites::olvashatatlan;
    if (e.van_elvart && (settled || !reveal)) std::abort();
  }
  const nyelv ny = variant & 16 ? kMagyar : kAngol;
  std::ostringstream json_out, text_out;
  valaszok_json(b, json_out, ny);
  const nlohmann::json j = nlohmann::json::parse(json_out.str(), nullptr, false);
  if (j.is_discarded() || j["total"] != b.size() || j["correct"] != helyes_db(b)) std::abort();
  valaszok_szoveg(b, text_out, ny);
  if (text_out.str().empty() || text_out.str().back() != '\n') std::abort();

  // Order: the chase lines go on from one another; nothing else depends on
  // where a line stands.
  const std::vector<std::string> lines = indented ? std::vector<std::string>() : kept_lines(answers);
  // (A byte-order mark is skipped only at the start, where reordering may
  // bring a later line that holds one.)
  const bool bom_later = answers.find("\xEF\xBB\xBF", 1) != std::string::npos;
  if (!indented && !bom_later && lines.size() == b.size()) {
    std::vector<std::size_t> order;  // the new order, as places in `lines`
    for (std::size_t i = lines.size(); i-- > 0;)
      if (b[i].fajta != kerdes::kovetes) order.push_back(i);
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (b[i].fajta == kerdes::kovetes) order.push_back(i);
    std::string shuffled;
    for (std::size_t i : order) shuffled += lines[i] + "\n";
    const std::vector<biralat> c = judge(m, shuffled, false);
    if (c.size() != b.size()) std::abort();
    for (std::size_t k = 0; k < order.size(); ++k)
      if (c[k].ertek != b[order[k]].ertek) std::abort();
  }

  // The expected answers handed back, when the exercise's names read back
  // as written (no name the text form would quote or escape).
  for (const std::string& n : m.oszlopok)
    if (n.empty() || n.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                         "0123456789_") != std::string::npos)
      return 0;
  std::string back, chase, chases, results;  // the chase lines as written; the results
  for (std::size_t i = 0; i < b.size(); ++i)
    if (b[i].fajta == kerdes::kovetes && lines.size() == b.size()) chases += lines[i] + "\n";
  for (const biralat& e : b) {
    if (!e.van_elvart) continue;
    const std::string line = e.kerdes_szoveg + ": " + mondat_szoveg(e.elvart, kAngol) + "\n";
    if (e.fajta == kerdes::kovetes)
      chase = line;
    else if (e.fajta == kerdes::eredmeny)  // judged where the file's chase lines end
      results += line;
    else
      back += line;
  }
  for (const std::string& again : {back, chase})
    for (const biralat& e : judge(m, again, false))
      if (e.ertek != minosites::helyes && e.ertek != minosites::nem_dontott) std::abort();
  if (!results.empty() && lines.size() == b.size())
    for (const biralat& e : judge(m, chases + results, false))
      if (e.fajta == kerdes::eredmeny && e.ertek != minosites::helyes &&
          e.ertek != minosites::nem_dontott)
        std::abort();
  return 0;
}
