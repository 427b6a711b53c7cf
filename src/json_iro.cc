// The JSON writer: escaping, separators and buffering.
#include "json_iro.h"

#include <cassert>

namespace lossless {

namespace {

constexpr std::size_t kPuffer = 1 << 16;  // buffer size before a write

void kiir(json_iro& w) {  // writes the buffer out
  if (w.ki != nullptr)
    w.ki->write(w.puffer.data(), static_cast<std::streamsize>(w.puffer.size()));
  w.puffer.clear();
}

// Before a value: the comma that separates it from the one before.
void elotte(json_iro& w) {  // before
  if (w.kulcs_utan) {
    w.kulcs_utan = false;
    return;
  }
  if (!w.elso.empty()) {
    if (!w.elso.back()) w.puffer += ',';
    w.elso.back() = 0;
  }
  if (w.puffer.size() >= kPuffer) kiir(w);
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

}  // namespace

json_iro uj_json_iro(std::ostream& ki) {
  json_iro w;
  w.ki = &ki;
  return w;
}

void objektum_kezd(json_iro& w) {
  elotte(w);
  w.puffer += '{';
  w.elso.push_back(1);
}

void objektum_zar(json_iro& w) {
  assert(!w.elso.empty() && !w.kulcs_utan);
  w.elso.pop_back();
  w.puffer += '}';
}

void tomb_kezd(json_iro& w) {
  elotte(w);
  w.puffer += '[';
  w.elso.push_back(1);
}

void tomb_zar(json_iro& w) {
  assert(!w.elso.empty() && !w.kulcs_utan);
  w.elso.pop_back();
  w.puffer += ']';
}

void kulcs(json_iro& w, std::string_view k) {
  elotte(w);
  w.puffer += '"';
  w.puffer.append(k);
  w.puffer += '"';
  w.puffer += ':';
  w.kulcs_utan = true;
}

void json_szoveg(std::string& out, std::string_view s) {
  out += '"';
  std::size_t kesz = 0;  // bytes of `s` already written
  for (std::size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // A C1 control (U+0080..U+009F, C2 80..C2 9F in UTF-8) is escaped too.
    const bool c1 = c == 0xC2 && i + 1 < s.size() &&
                    (static_cast<unsigned char>(s[i + 1]) & 0xE0) == 0x80;
    if (c >= 0x20 && c != '"' && c != '\\' && !c1) continue;
    out.append(s, kesz, i - kesz);
    if (c1) ++i;
    escape(out, c1 ? static_cast<unsigned char>(s[i]) : c);
    kesz = i + 1;
  }
  out.append(s, kesz);
  out += '"';
}

void szoveg(json_iro& w, std::string_view s) {
  elotte(w);
  json_szoveg(w.puffer, s);
}

void nyers(json_iro& w, std::string_view json) {
  elotte(w);
  w.puffer.append(json);
}

void szam(json_iro& w, long long x) {
  elotte(w);
  w.puffer += std::to_string(x);
}

void logikai(json_iro& w, bool b) {
  elotte(w);
  w.puffer += b ? "true" : "false";
}

void null_ertek(json_iro& w) {
  elotte(w);
  w.puffer += "null";
}

void json_vege(json_iro& w) {
  assert(w.elso.empty());
  kiir(w);
}

}  // namespace lossless
