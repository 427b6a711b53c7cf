// The JSON writer: escaping, separators and buffering.
#include "json_iro.h"

#include <cassert>
#include <charconv>
#include <cstring>

namespace lossless {

namespace {

// The buffer's size: it is written out when a piece does not fit, and a
// piece longer than the whole buffer goes out directly.
constexpr std::size_t kPuffer = std::size_t{1} << 16;  // buffer size

void kiir(json_iro& w) {  // writes the buffer out
  if (w.ki != nullptr && w.hossz > 0)
    w.ki->write(w.puffer.get(), static_cast<std::streamsize>(w.hossz));
  w.hossz = 0;
}

// Appends n bytes.
void tesz(json_iro& w, const char* p, std::size_t n) {  // put
  if (w.hossz + n > kPuffer) {
    kiir(w);
    if (n > kPuffer) {
      if (w.ki != nullptr) w.ki->write(p, static_cast<std::streamsize>(n));
      return;
    }
  }
  std::memcpy(w.puffer.get() + w.hossz, p, n);
  w.hossz += n;
}

void tesz(json_iro& w, std::string_view s) { tesz(w, s.data(), s.size()); }

void tesz(json_iro& w, char c) {  // put one byte
  if (w.hossz == kPuffer) kiir(w);
  w.puffer[w.hossz++] = c;
}

// Before a value: the comma that separates it from the one before.
void elotte(json_iro& w) {  // before
  if (w.kulcs_utan) {
    w.kulcs_utan = false;
    return;
  }
  if (!w.elso.empty()) {
    if (!w.elso.back()) tesz(w, ',');
    w.elso.back() = 0;
  }
}

void escape(std::string& out, unsigned char c) {
  static const char kHex[] = "0123456789abcdef";
  switch (c) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    default:
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 15];
  }
}

// Whether s[i] starts a byte that json_szoveg escapes: a control
// character, a quote, a backslash, or a C1 control (U+0080..U+009F, C2 80..
// C2 9F in UTF-8).
bool kiemelendo(std::string_view s, std::size_t i) {  // to escape
  const unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x20 || c == '"' || c == '\\') return true;
  return c == 0xC2 && i + 1 < s.size() &&
         (static_cast<unsigned char>(s[i + 1]) & 0xE0) == 0x80;
}

}  // namespace

json_iro uj_json_iro(std::ostream& ki) {
  json_iro w;
  w.ki = &ki;
  w.puffer = std::make_unique<char[]>(kPuffer);
  return w;
}

void objektum_kezd(json_iro& w) {
  elotte(w);
  tesz(w, '{');
  w.elso.push_back(1);
}

void objektum_zar(json_iro& w) {
  assert(!w.elso.empty() && !w.kulcs_utan);
  w.elso.pop_back();
  tesz(w, '}');
}

void tomb_kezd(json_iro& w) {
  elotte(w);
  tesz(w, '[');
  w.elso.push_back(1);
}

void tomb_zar(json_iro& w) {
  assert(!w.elso.empty() && !w.kulcs_utan);
  w.elso.pop_back();
  tesz(w, ']');
}

void kulcs(json_iro& w, std::string_view k) {
  elotte(w);
  tesz(w, '"');
  tesz(w, k);
  tesz(w, "\":", 2);
  w.kulcs_utan = true;
}

void json_szoveg(std::string& out, std::string_view s) {
  out += '"';
  std::size_t kesz = 0;  // bytes of `s` already written
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!kiemelendo(s, i)) continue;
    out.append(s, kesz, i - kesz);
    const bool c1 = static_cast<unsigned char>(s[i]) == 0xC2;
    if (c1) ++i;
    escape(out, static_cast<unsigned char>(s[i]));
    kesz = i + 1;
  }
  out.append(s, kesz);
  out += '"';
}

void szoveg(json_iro& w, std::string_view s) {
  elotte(w);
  std::size_t i = 0;
  while (i < s.size() && !kiemelendo(s, i)) ++i;
  if (i == s.size()) {  // nothing to escape, the usual case
    tesz(w, '"');
    tesz(w, s);
    tesz(w, '"');
    return;
  }
  std::string kiemelt;  // escaped
  json_szoveg(kiemelt, s);
  tesz(w, kiemelt);
}

void nyers(json_iro& w, std::string_view json) {
  elotte(w);
  tesz(w, json);
}

void szam(json_iro& w, long long x) {
  elotte(w);
  char jegyek[24];  // digits
  const std::to_chars_result r = std::to_chars(jegyek, jegyek + sizeof jegyek, x);
  tesz(w, jegyek, static_cast<std::size_t>(r.ptr - jegyek));
}

void logikai(json_iro& w, bool b) {
  elotte(w);
  tesz(w, b ? std::string_view("true") : std::string_view("false"));
}

void null_ertek(json_iro& w) {
  elotte(w);
  tesz(w, "null", 4);
}

void json_vege(json_iro& w) {
  assert(w.elso.empty());
  kiir(w);
}

}  // namespace lossless
