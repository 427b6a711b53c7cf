// Text made safe for LaTeX: the characters special to LaTeX, the pairs the
// T1 fonts would join into one sign, and the characters pdflatex cannot set
// with \usepackage[T1]{fontenc} and its UTF-8 input.
#include "latex_vedett.h"

#include "megjelenites.h"

namespace lossless {

namespace {

// The LaTeX of one ASCII character, or nullptr when it stands for itself.
const char* ascii_latex(char c) {  // ASCII in LaTeX
  switch (c) {
    case '\\':
      return "\\textbackslash{}";
    case '{':
      return "\\{";
    case '}':
      return "\\}";
    case '$':
      return "\\$";
    case '&':
      return "\\&";
    case '#':
      return "\\#";
    case '_':
      return "\\_";
    case '%':
      return "\\%";
    case '^':
      return "\\textasciicircum{}";
    case '~':
      return "\\textasciitilde{}";
    case '<':
      return "\\textless{}";
    case '>':
      return "\\textgreater{}";
    case '|':
      return "\\textbar{}";
    case '"':
      return "\\textquotedbl{}";
    default:
      return nullptr;
  }
}

// Whether the T1 fonts would set `elso` followed by `masodik` as one sign:
// -- (a dash), `` '' ,, (quotes), !` and ?` (inverted marks). The pairs << and
// >> never meet, since < and > are written as commands.
bool osszeolvad(char elso, char masodik) {  // (the two) fuse
  switch (masodik) {
    case '-':
      return elso == '-';
    case '`':
      return elso == '`' || elso == '!' || elso == '?';
    case '\'':
      return elso == '\'';
    case ',':
      return elso == ',';
    default:
      return false;
  }
}

// Characters that the text fonts lack, written as math.
struct matek_jel {  // math sign
  unsigned kod;     // code point
  const char* latex;
};
const matek_jel kMatekJelek[] = {
    {0x2192, "$\\rightarrow$"}, {0x21D2, "$\\Rightarrow$"}, {0x2205, "$\\emptyset$"}};

// The code points from U+0080 up that pdflatex sets as they are with
// \usepackage[T1]{fontenc} (the UTF-8 input, its T1 and TS1 letters and
// signs), from tol to ig. Read off pdflatex of TeX Live 2022: every code
// point that LaTeX's UTF-8 tables name, each on a line of its own in such a
// document, with \tracinglostchars=3 so that a sign the fonts lack fails
// too. latex_szedes_test compiles them all.
struct kodsav {      // code band
  unsigned tol, ig;  // from, to (both in)
};
const kodsav kT1Kodok[] = {
    {0x00A0, 0x0125}, {0x0128, 0x0137}, {0x0139, 0x013E}, {0x0141, 0x0148},
    {0x014A, 0x0165}, {0x0168, 0x017E}, {0x0192, 0x0192}, {0x01C4, 0x01D4},
    {0x01E2, 0x01E3}, {0x01E6, 0x01EB}, {0x01F0, 0x01F0}, {0x01F4, 0x01F5},
    {0x0218, 0x021B}, {0x0232, 0x0233}, {0x0237, 0x0237}, {0x02C6, 0x02C7},
    {0x02D8, 0x02D9}, {0x02DB, 0x02DD}, {0x0E3F, 0x0E3F}, {0x1E02, 0x1E03},
    {0x1E0D, 0x1E0D}, {0x1E1E, 0x1E21}, {0x1E25, 0x1E25}, {0x1E30, 0x1E31},
    {0x1E37, 0x1E37}, {0x1E43, 0x1E43}, {0x1E45, 0x1E45}, {0x1E47, 0x1E47},
    {0x1E5B, 0x1E5B}, {0x1E63, 0x1E63}, {0x1E6D, 0x1E6D}, {0x1E8E, 0x1E91},
    {0x1E9E, 0x1E9E}, {0x1EF2, 0x1EF3}, {0x200C, 0x200C}, {0x2010, 0x2016},
    {0x2018, 0x201A}, {0x201C, 0x201E}, {0x2020, 0x2022}, {0x2026, 0x2026},
    {0x2030, 0x2031}, {0x2039, 0x203B}, {0x203D, 0x203D}, {0x2044, 0x2044},
    {0x204E, 0x204E}, {0x2052, 0x2052}, {0x20A1, 0x20A1}, {0x20A4, 0x20A4},
    {0x20A6, 0x20A6}, {0x20A9, 0x20A9}, {0x20AB, 0x20AC}, {0x20B1, 0x20B1},
    {0x2103, 0x2103}, {0x2116, 0x2117}, {0x211E, 0x211E}, {0x2120, 0x2120},
    {0x2122, 0x2122}, {0x2126, 0x2127}, {0x212E, 0x212E}, {0x2190, 0x2193},
    {0x2329, 0x232A}, {0x2422, 0x2423}, {0x25E6, 0x25E6}, {0x25EF, 0x25EF},
    {0x266A, 0x266A}, {0x27E8, 0x27E9}, {0x3008, 0x3009}, {0xFB00, 0xFB06},
    {0xFEFF, 0xFEFF}};

bool t1_kod(unsigned kod) {  // a T1 code point: set as it is
  for (const kodsav& k : kT1Kodok)
    if (kod >= k.tol && kod <= k.ig) return true;
  return false;
}

// The character `kod`, whose UTF-8 is `utf8`, in LaTeX: as math, as it
// is, or as its code point in typewriter type (\texttt{U+03B1}).
void nem_ascii_latex(std::string& s, unsigned kod,
                     std::string_view utf8) {  // not ASCII, in LaTeX
  for (const matek_jel& mj : kMatekJelek)
    if (mj.kod == kod) {
      s += mj.latex;
      return;
    }
  if (t1_kod(kod)) {
    s += utf8;
    return;
  }
  static const char kHex[] = "0123456789ABCDEF";
  std::string jegyek;  // digits
  for (unsigned k = kod; k != 0 || jegyek.size() < 4; k >>= 4)
    jegyek.insert(0, 1, kHex[k & 15]);
  s += "\\texttt{U+" + jegyek + "}";
}

}  // namespace

std::string latex_vedett(std::string_view szoveg) {
  std::string s;
  s.reserve(szoveg.size());
  for (std::size_t i = 0; i < szoveg.size();) {
    const std::size_t n = utf8_hossz(szoveg, i);
    if (n > 1) {
      nem_ascii_latex(s, kodpont(szoveg, i, n), szoveg.substr(i, n));
      i += n;
      continue;
    }
    const char c = szoveg[i];  // ASCII, or a byte that starts no UTF-8: as it is
    const char* e = ascii_latex(c);
    s += e ? std::string_view(e) : std::string_view(&c, 1);
    if (i + 1 < szoveg.size() && osszeolvad(c, szoveg[i + 1])) s += "{}";
    ++i;
  }
  return s;
}

}  // namespace lossless
