// The line marks, the warnings of either section, and the displays of names
// as they were probably meant.
#include "kozos_ellenor.h"

#include "megjelenites.h"
#include "nevformak.h"

namespace lossless {

namespace {

// Every byte but space, tab, CR, VT and FF carries kNemUres, so ures_latszik needs to test only
// that bit; '-' gives 2 | 4 = 6.
constexpr unsigned bajt_jele(unsigned char b) {  // a byte's mark
  if (b == '\r') return kKocsiVissza;
  if (b == ' ' || b == '\t' || b == '\v' || b == '\f') return 0;
  if (b == '-') return kNemUres | kKotojel;
  if (b == '(' || b == ')' || b == '{' || b == '}') return kNemUres | kZarojel;
  // 0xE2 leads every UTF-8 character from U+2000 to U+2FFF, so this bit means an arrow is
  // possible, not certain.
  if (b == '=' || b == 0xE2) return kNemUres | kNyilJel;
  return kNemUres;
}

constexpr jel_tabla<bajt_jele> kJelek;  // marks of a line's bytes

}  // namespace

unsigned sor_jelei(std::string_view line) {
  const auto jele = [&](std::size_t i) {  // the mark of line[i]
    // Where char is signed, 0xE2 would index below the table without the cast.
    return kJelek.jel[static_cast<unsigned char>(line[i])];
  };
  unsigned j = 0, k = 0;  // two runs, so that the loads overlap
  std::size_t i = 0;
  // Adding to i, not subtracting from size(), keeps lines under 4 bytes from wrapping round; the
  // next loop takes the last 0 to 3 bytes.
  for (; i + 4 <= line.size(); i += 4)
    j |= jele(i) | jele(i + 1), k |= jele(i + 2) | jele(i + 3);
  for (; i < line.size(); ++i) j |= jele(i);
  return j | k;
}

bool sorvegek(gyujto_allapot& g, std::string_view line) {
  const std::size_t cr = line.find('\r');
  // A CR as the last byte is accepted, as in a CR LF line end.
  if (cr == std::string_view::npos || cr + 1 == line.size()) return false;
  fajtankent_figyel(
      g, "line-ends",
      N_("This line holds carriage returns (CR) with no line feed after them, the line "
         "ends of old Macs, so the whole file reads as one line. Save the file with LF "
         "or CR LF line ends."),
      [] { return ertek_lista{}; });
  return true;
}

std::size_t kodolas_figyel(gyujto_allapot& g, const std::string& nyers,
                           const std::string& utf8) {
  return figyel(
      g, "encoding",
      N_("{1} and {2} look alike but are different names: {1} looks like {3} "
         "text, {2} like UTF-8. Save the whole file in one encoding, UTF-8."),
      [&] {
        // The order matters: these fill {1}, {2} and {3} of the message.
        return ertek_lista{idezett(nyers), idezett(utf8), kodolasai(nyers, utf8)};
      });
}

std::string vesszovel(std::string_view s, std::string_view elvalaszto) {
  std::string r;
  bool vesszo = false;  // a comma is due before the next byte
  // With ";" as separator, "a ; ;b " becomes "a,b": the comma waits for 'b', and the space kept
  // after 'a' is dropped before it is written.
  for (char c : s) {
    if (elvalaszto.find(c) != std::string_view::npos) {
      vesszo = !r.empty();
    } else if (c != ' ' || !vesszo) {
      if (vesszo) {
        while (!r.empty() && r.back() == ' ') r.pop_back();
        r += ',';
      }
      vesszo = false;
      r += c;
    }
  }
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return lathato(r);
}

std::pair<std::string, std::string> reszek(const std::vector<std::string>& parts) {
  std::string joined, listed;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Part 0 gets no separator, so empty `parts` gives two empty strings.
    joined += (i ? "," : "") + lathato(parts[i]);
    listed += (i ? ", " : "") + idezett(parts[i]);
  }
  return {joined, listed};
}

}  // namespace lossless
