// libFuzzer target for the table reader: any bytes, as CSV and as TSV. A
// table read is written back as CSV and must read back the same, row lines
// aside; an error names a line of the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "peldany.h"
#include "peldany_iras.h"

namespace {

std::string values(const lossless::peldany& p) {  // every cell, in order, with its lengths
  std::string s;
  for (std::size_t c = 0; c < p.oszlopok.size(); ++c) s += p.oszlopok[c] + '\0';
  for (std::size_t r = 0; r < lossless::sorok_szama(p); ++r)
    for (std::size_t c = 0; c < p.oszlopok.size(); ++c) s += std::to_string(lossless::ertek(p, c, r).size()) + ':' + lossless::ertek(p, c, r);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (char separator : {',', '\t'}) {
    const lossless::tabla_olvasas o = lossless::peldany_olvas(text, separator);
    if (o.hiba != lossless::tabla_hiba::nincs) {
      std::size_t lines = 1;
      for (char c : text) lines += c == '\n';
      if (o.sor < 1 || static_cast<std::size_t>(o.sor) > lines) std::abort();
      continue;
    }
    const lossless::peldany& p = o.tabla;
    for (const auto& column : p.ertekek)
      if (column.size() != lossless::sorok_szama(p)) std::abort();
    if (separator != ',') continue;
    // The writer quotes what a bare field would lose (spaces at the ends,
    // separators, quotes, line ends, a lone empty field): the table reads
    // back the same.
    std::ostringstream csv;
    lossless::tabla_csv_ki(csv, p);
    const lossless::tabla_olvasas back = lossless::peldany_olvas(csv.str(), ',');
    if (back.hiba != lossless::tabla_hiba::nincs || values(back.tabla) != values(p)) std::abort();
  }
  return 0;
}
