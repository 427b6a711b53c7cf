// Display forms of names and symbols.
#include "megjelenites.h"

#include <algorithm>

namespace lossless {

std::size_t utf8_hossz(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t n;
  unsigned lo = 0x80, hi = 0xBF;  // range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  if (b(i + 1) < lo || b(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
  return n;
}

unsigned kodpont(std::string_view s, std::size_t i, std::size_t n) {
  static const unsigned kMaszk[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  unsigned cp = static_cast<unsigned char>(s[i]) & kMaszk[n];
  for (std::size_t k = 1; k < n; ++k)
    cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

bool ervenyes_utf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = utf8_hossz(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string megjelenit(const std::string& name) {
  return ervenyes_utf8(name) ? name : lathato(name);
}

namespace {

void hex_ir(std::string& s, const char* elotag, unsigned kod,
            int jegyek) {  // write as hex
  static const char kHex[] = "0123456789ABCDEF";
  s += elotag;
  for (int i = jegyek - 1; i >= 0; --i) s += kHex[(kod >> (4 * i)) & 15];
}

// One byte below 0x80 as lathato shows it.
void ascii_lathato(std::string& s, unsigned char c) {  // ASCII, visible
  if (c == '\\')
    s += "\\\\";
  else if (c == '\t')
    s += "\\t";
  else if (c == '\r')
    s += "\\r";
  else if (c == '\n')
    s += "\\n";
  else if (c < 0x20 || c == 0x7F)
    hex_ir(s, "\\x", c, 2);
  else
    s += static_cast<char>(c);
}

// Characters that would pass unseen: C1 controls, the no-break spaces and
// the zero-width ones.
bool rejtett(unsigned cp) {  // hidden
  return (cp >= 0x80 && cp <= 0x9F) || cp == 0xA0 || cp == 0xAD || cp == 0x202F ||
         (cp >= 0x200B && cp <= 0x200F) || cp == 0x2060 || cp == 0xFEFF;
}

}  // namespace

std::string lathato(const std::string& name) {
  if (std::all_of(name.begin(), name.end(), [](char c) {
        return c >= 0x20 && c < 0x7F && c != '\\';  // printable ASCII shows as it is
      }))
    return name;
  std::string s;
  if (!ervenyes_utf8(name)) {
    for (unsigned char c : name) {
      if (c < 0x80)
        ascii_lathato(s, c);
      else
        hex_ir(s, "\\x", c, 2);
    }
    return s;
  }
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t n = utf8_hossz(name, i);
    if (n == 1) {
      ascii_lathato(s, static_cast<unsigned char>(name[i]));
    } else if (const unsigned cp = kodpont(name, i, n); rejtett(cp)) {
      hex_ir(s, "\\u", cp, 4);
    } else {
      s.append(name, i, n);
    }
    i += n;
  }
  return s;
}

std::string jel_szoveg(jel j, std::size_t c) {
  if (j == 0) return "a" + std::to_string(c + 1);
  return "b" + std::to_string(j) + "." + std::to_string(c + 1);
}

std::string jel_rovid_szoveg(jel j, std::size_t c, std::size_t sor_db,
                             std::size_t oszlop_db) {
  if (j == 0 || sor_db >= 10 || oszlop_db >= 10) return jel_szoveg(j, c);
  return "b" + std::to_string(j) + std::to_string(c + 1);
}

std::string idezett(const std::string& name) {
  std::string s;
  s.reserve(name.size() + 2);
  s += '"';
  s += lathato(name);
  s += '"';
  return s;
}

namespace {

constexpr std::size_t kSzeles = 79;  // width of a line

}  // namespace

std::size_t szelesseg(const std::string& s) {
  std::size_t w = 0;
  for (unsigned char c : s) w += (c & 0xC0) != 0x80;
  return w;
}

namespace {

// Whether `szo` is a sign that binds to the words on both sides: an arrow
// or the intersection sign, which a line must not end or start with.
bool koto_jel(std::string_view szo) {  // binding sign
  return szo == "->" || szo == "->>" || szo == "\xE2\x88\xA9";
}

// The end of the unit that starts at text[i]: the next space, passing over
// the spaces around a binding sign, so that "X -> Y" is never cut.
std::size_t egyseg_vege(const std::string& text, std::size_t i) {  // end of the unit
  std::size_t j = text.find(' ', i);
  while (j != std::string::npos) {
    const std::size_t sp = text.rfind(' ', j - 1);  // j > i: text[i] is no space
    const std::size_t eleje = sp == std::string::npos || sp < i ? i : sp + 1;  // word before
    const std::size_t k = text.find_first_not_of(' ', j);  // the next word
    if (k == std::string::npos) break;
    const std::size_t l = std::min(text.find(' ', k), text.size());
    const std::string_view elotte(text.data() + eleje, j - eleje);
    const std::string_view utana(text.data() + k, l - k);
    if (!koto_jel(elotte) && !koto_jel(utana)) break;
    j = text.find(' ', k);
  }
  return j == std::string::npos ? text.size() : j;
}

}  // namespace

void bekezdes(std::ostream& out, const std::string& text, std::size_t behuz) {
  std::string s;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;  // leading spaces stay
  s.append(text, 0, i);
  std::size_t hossz = i;  // width of the output line so far
  bool elso_szo = true;   // no word yet on this output line
  while (i < text.size()) {
    const std::size_t j = egyseg_vege(text, i);
    const std::size_t w = szelesseg(text.substr(i, j - i));
    if (!elso_szo && hossz + 1 + w > kSzeles) {
      s += '\n';
      s.append(behuz, ' ');
      hossz = behuz;
      elso_szo = true;
    }
    if (!elso_szo) s += ' ', ++hossz;
    s.append(text, i, j - i);
    hossz += w;
    elso_szo = false;
    i = j;
    while (i < text.size() && text[i] == ' ') ++i;
  }
  s += '\n';
  out << s;
}

}  // namespace lossless
