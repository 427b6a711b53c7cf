// Fuzz target: the learning platform's test questions on arbitrary
// exercises. The first byte picks the language (English or Hungarian); the
// rest is an exercise's input lines, and after a line "%%" a table of
// values (CSV, its header naming columns) for the table questions. Every
// kind of question is made. No crash and no failed self-check (each maker
// judges every option with the engines and throws std::logic_error where
// two of them disagree); a question with options has a right one, at least
// two options and no two with the same text; every question has its answer
// explained; the Moodle XML and the QTI package are written.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "moodle.h"
#include "peldany.h"
#include "qti.h"
#include "tesztkerdes.h"
#include "zip.h"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

// The exercise of the bytes: its input, and its table when one follows.
lossless::gyartott exercise(const std::string& bytes) {
  lossless::gyartott g;
  g.kezdoertek = bytes.size();
  const std::size_t split = bytes.find("\n%%\n");
  g.bemenet = bytes.substr(0, split);
  if (split == std::string::npos) return g;
  const lossless::tabla_olvasas t = lossless::peldany_olvas(bytes.substr(split + 4), ',');
  if (t.hiba != lossless::tabla_hiba::nincs) return g;
  g.p.nevek = t.tabla.oszlopok;
  for (std::size_t r = 0; r < lossless::sorok_szama(t.tabla); ++r) {
    g.p.tabla.emplace_back();
    for (std::size_t c = 0; c < t.tabla.oszlopok.size(); ++c)
      g.p.tabla.back().push_back(lossless::ertek(t.tabla, c, r));
  }
  return g;
}

void check(const lossless::tesztkerdes& q) {
  require(!q.kerdes.empty() && !q.visszajelzes.empty());
  if (q.mod == lossless::valasz_mod::igaz_hamis || q.mod == lossless::valasz_mod::szam) return;
  std::set<std::string> texts;
  bool right = false;
  for (const lossless::lehetoseg& l : q.lehetosegek) {
    require(texts.insert(l.szoveg).second && !l.visszajelzes.empty());
    right = right || l.helyes;
  }
  require(right && q.lehetosegek.size() >= 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 2048) return 0;  // the exercises a generator makes are small
  // The first byte picks the language, the rest is the exercise.
  const lossless::nyelv ny = data[0] & 1 ? lossless::kMagyar : lossless::kAngol;
  const lossless::gyartott g =
      exercise(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  std::vector<lossless::tesztkerdes> kerdesek;
  for (std::size_t f = 0; f < lossless::kTesztkerdesFajtak; ++f) {
    lossless::tesztkerdes q;
    if (!lossless::tesztkerdes_keszit(g, static_cast<lossless::tesztkerdes_fajta>(f), ny, q))
      continue;
    check(q);
    kerdesek.push_back(std::move(q));
  }
  std::ostringstream moodle;
  lossless::moodle_ki(kerdesek, "$course$/lossless", ny, moodle);
  require(!moodle.str().empty());
  require(!lossless::zip_archivum(lossless::qti_tagok(kerdesek, "fuzz", ny)).empty());
  return 0;
}
