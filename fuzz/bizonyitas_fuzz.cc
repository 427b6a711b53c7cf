// libFuzzer target for the proof reader and checker: any bytes as a proof
// over the columns A, B, C, D under A->B, B,C->D. A proof the checker
// accepts proves only what follows, by the brute-force closure; a rejected
// one is rejected at a step it has.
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
  const std::vector<lossless::ff> deps{{{0}, {1}}, {{1, 2}, {3}}};
  for (lossless::nyelv ny : {lossless::kAngol, lossless::kMagyar}) {
    const lossless::bizonyitas_olvasat o = lossless::bizonyitas_olvas(text, columns, ny);
    if (!o.jo) {
      if (o.sor < 1 || o.hiba.empty()) std::abort();
      continue;
    }
    if (o.sorai.size() != o.b.size()) std::abort();
    if (o.b.empty()) continue;
    const lossless::ff goal{o.b.back().bal, o.b.back().jobb};
    const lossless::bizonyitas_itelet v = lossless::bizonyitas_ellenoriz(deps, o.b, goal);
    if (v.ok == lossless::bizonyitas_ok::nincs) {
      for (const lossless::bizonyitas_lepes& l : o.b)
        if (!lossless::nyers_lezarasban(deps, l.bal, l.jobb)) std::abort();
    } else if (v.lepes < 1 || v.lepes > o.b.size() || lossless::bizonyitas_itelet_szoveg(ny, v).empty()) {
      std::abort();
    }
  }
  return 0;
}
