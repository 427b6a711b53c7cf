// libFuzzer target for the proof reader and checker: any bytes as a proof
// over the columns A, B, C, D under A->B, B,C->D and C->>A. A proof the
// checker accepts proves only what follows, line by line, by the
// brute-force chase; a rejected one is rejected at a step it has.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bizonyitas.h"
#include "bizonyitas_olvaso.h"
#include "nyers_ero.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> columns{"A", "B", "C", "D"};
  lossless::bizonyitas_alap a;
  a.n = 4;
  a.ffek = {{{0}, {1}}, {{1, 2}, {3}}};
  a.tfek = {{{2}, {0}}};
  for (lossless::nyelv ny : {lossless::kAngol, lossless::kMagyar}) {
    const lossless::bizonyitas_olvasat o = lossless::bizonyitas_olvas(text, columns, ny);
    if (!o.jo) {
      if (o.sor < 1 || o.hiba.empty()) std::abort();
      continue;
    }
    if (o.sorai.size() != o.b.size()) std::abort();
    if (o.b.empty()) continue;
    const lossless::ff goal{o.b.back().bal, o.b.back().jobb};
    const lossless::bizonyitas_itelet v = lossless::bizonyitas_ellenoriz(a, o.b, goal, o.b.back().tobberteku);
    if (v.ok == lossless::bizonyitas_ok::nincs) {
      for (const lossless::bizonyitas_lepes& l : o.b)
        if (!lossless::nyers_kovetkezik(a.n, a.ffek, a.tfek, {l.bal, l.jobb}, l.tobberteku)) std::abort();
    } else if (v.lepes < 1 || v.lepes > o.b.size() || lossless::bizonyitas_itelet_szoveg(ny, v).empty()) {
      std::abort();
    }
  }
  return 0;
}
