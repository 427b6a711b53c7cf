// Display forms of names and symbols.
#include "megjelenites.h"

namespace lossless {

namespace {

// The length of the UTF-8 sequence at s[i], or 0 when none starts there
// (overlong forms, surrogates and code points above U+10FFFF included).
std::size_t utf8_hossz(const std::string& s, std::size_t i) {  // UTF-8 length
  // Bytes are read as unsigned, since plain char may be signed and 0x80 and up would then compare
  // as negative.
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t n;
  unsigned lo = 0x80, hi = 0xBF;  // range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would be a
    // surrogate.
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the string is refused before its later bytes are read.
  if (i + n > s.size()) return 0;
  if (b(i + 1) < lo || b(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
  return n;
}

}  // namespace

bool ervenyes_utf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = utf8_hossz(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// One bad sequence makes the whole name be read as Latin-1, each byte being its own code point;
// valid UTF-8 comes back unchanged.
std::string megjelenit(const std::string& name) {
  if (ervenyes_utf8(name)) return name;
  std::string s;
  s.reserve(name.size() * 2);
  for (unsigned char c : name) {
    if (c < 0x80) {
      s += static_cast<char>(c);
    } else {
      // For example, E9 becomes C3 A9.
      s += static_cast<char>(0xC0 | (c >> 6));
      s += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return s;
}

// Working bytewise is enough: bytes of multibyte characters are 0x80 or more and match no escape.
// Doubling the backslash keeps a literal \t in a name distinct from a tab.
std::string lathato(const std::string& name) {
  const std::string shown = megjelenit(name);
  std::string s;
  for (char ch : shown) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == '\\') {
      s += "\\\\";
    } else if (c == '\t') {
      s += "\\t";
    } else if (c == '\r') {
      s += "\\r";
    } else if (c == '\n') {
      s += "\\n";
    } else if (c < 0x20 || c == 0x7F) {
      static const char kHex[] = "0123456789ABCDEF";
      s += "\\x";
      s += kHex[c >> 4];
      s += kHex[c & 15];
    } else {
      s += ch;
    }
  }
  return s;
}

// Columns count from 0 but show from 1: j = 0, c = 2 gives a3, and j = 4, c = 2 gives b4.3.
std::string jel_szoveg(jel j, std::size_t c) {
  if (j == 0) return "a" + std::to_string(c + 1);
  return "b" + std::to_string(j) + "." + std::to_string(c + 1);
}

std::string idezett(const std::string& name) { return "\"" + lathato(name) + "\""; }

}  // namespace lossless
