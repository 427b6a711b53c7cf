// What the checks of both sections share: the marks of a line's bytes, that
// tell in one pass what a line holds; the warnings that either section can
// give; and the displays that their messages suggest names in.
#ifndef LOSSLESS_KOZOS_ELLENOR_H_
#define LOSSLESS_KOZOS_ELLENOR_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gyujto.h"

namespace lossless {

// A table of each byte's mark, made at compile time from `kJele`.
template <unsigned (*kJele)(unsigned char)>  // a byte's mark
struct jel_tabla {
  unsigned char jel[256] = {};  // per byte, its mark
  constexpr jel_tabla() {
    for (unsigned b = 0; b < 256; ++b)
      jel[b] = static_cast<unsigned char>(kJele(static_cast<unsigned char>(b)));
  }
};

// What the bytes of a line hold, as bits of its mark.
constexpr unsigned kKocsiVissza = 1;  // a carriage return
constexpr unsigned kNemUres = 2;      // a byte that is not a space, tab, CR, VT or FF
constexpr unsigned kKotojel = 4;      // a "-"
constexpr unsigned kZarojel = 8;      // a bracket: ( ) { }
constexpr unsigned kNyilJel = 16;     // a byte that starts a wrong arrow: "=" or 0xE2

// The marks of every byte of `line`, or-ed together. ("sor jelei": a line's
// marks)
unsigned sor_jelei(std::string_view line);

// Whether the line, with marks `jelei` (sor_jelei), looks blank: it is not
// empty, and holds nothing but spaces, tabs, CR, VT and FF. ("ures
// latszik": looks blank)
inline bool ures_latszik(std::string_view line, unsigned jelei) {
  return !line.empty() && (jelei & kNemUres) == 0;
}

// When `line` holds a carriage return with more of the line after it (the
// file's lines end in CR alone, so the reader took many lines for one),
// warns so on the current line and returns true.
bool sorvegek(gyujto_allapot& g, std::string_view line);

// Warns about a name when two names look alike in two encodings: `nyers`
// is the one that is not UTF-8, `utf8` the one that is. Returns the
// warning.
std::size_t kodolas_figyel(gyujto_allapot& g, const std::string& nyers, const std::string& utf8);

// `s` with each run of the bytes in `elvalaszto` made one comma, and spaces
// around the pieces removed, as lathato shows it: the names as they were
// probably meant.
std::string vesszovel(std::string_view s, std::string_view elvalaszto);

// Names that were run together: first the names joined with commas, as
// lathato shows them, then each quoted and joined with ", ". ("reszek":
// parts)
std::pair<std::string, std::string> reszek(const std::vector<std::string>& parts);

}  // namespace lossless

#endif  // LOSSLESS_KOZOS_ELLENOR_H_
