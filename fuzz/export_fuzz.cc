// Fuzz target: the learning platform's test questions on arbitrary
// exercises. The bytes are an exercise's input lines; after a line "%%" the
// rest is a table of values (CSV, its header naming columns) for the table
// questions. Every kind of question is made, in English and in Hungarian.
// No crash and no failed self-check (each maker judges every option with
// the engines and throws std::logic_error where two of them disagree); a
// question with options has a right one, at least two options and no two
// with the same text; a yes/no question and a count have their answer
// explained; the Moodle XML and the QTI package are written.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "kivitel.h"
#include "peldany.h"
#include "tesztkerdes.h"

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
  if (size > 2048) return 0;  // the exercises a generator makes are small
  lossless::gyartas_eredmeny e;
  e.feladatok.push_back(exercise(std::string(reinterpret_cast<const char*>(data), size)));
  std::string all;
  for (std::size_t f = 0; f < lossless::kTesztkerdesFajtak; ++f)
    all += std::string(f ? "," : "") + lossless::fajta_nev(static_cast<lossless::tesztkerdes_fajta>(f));
  for (lossless::nyelv ny : {lossless::kAngol, lossless::kMagyar}) {
    for (std::size_t f = 0; f < lossless::kTesztkerdesFajtak; ++f) {
      lossless::tesztkerdes q;
      if (lossless::tesztkerdes_keszit(e.feladatok[0], static_cast<lossless::tesztkerdes_fajta>(f),
                                       ny, q))
        check(q);
    }
    lossless::kivitel_beallitas b;
    b.fajtak = all;
    b.ny = ny;
    for (const char* forma : {"moodle", "qti"}) {
      b.forma = forma;
      require(lossless::kivitel_hiba(b).empty());
      require(!lossless::kivitel(e, b).empty());
    }
  }
  return 0;
}
