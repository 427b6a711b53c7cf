// The JSON writer: escaping, separators and buffering.
#include "json_iro.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>

namespace lossless {

namespace json_belso {

void kiir(json_iro& w) {
  if (w.ki != nullptr && w.hossz > 0)
    w.ki->write(w.puffer.get(), static_cast<std::streamsize>(w.hossz));
  w.hossz = 0;
}

// A piece that does not fit after what is buffered: the buffer goes out
// first, and a piece longer than the whole buffer goes out directly.
void hosszu(json_iro& w, const char* p, std::size_t n) {
  kiir(w);
  if (n > kPuffer) {
    if (w.ki != nullptr) w.ki->write(p, static_cast<std::streamsize>(n));
    return;
  }
  std::memcpy(w.puffer.get(), p, n);
  w.hossz = n;
}

}  // namespace json_belso

namespace {

using json_belso::elotte;
using json_belso::kPuffer;
using json_belso::tesz;

// The escape sequence of byte c, written into `jelek` (marks); returns its
// length.
std::size_t jelsor(char (&jelek)[6], unsigned char c) {  // escape sequence
  static const char kHex[] = "0123456789abcdef";
  const char* rovid = nullptr;  // short form
  switch (c) {
    case '"': rovid = "\\\""; break;
    case '\\': rovid = "\\\\"; break;
    case '\n': rovid = "\\n"; break;
    case '\r': rovid = "\\r"; break;
    case '\t': rovid = "\\t"; break;
    case '\b': rovid = "\\b"; break;
    case '\f': rovid = "\\f"; break;
    default: break;
  }
  if (rovid != nullptr) {
    jelek[0] = rovid[0], jelek[1] = rovid[1];
    return 2;
  }
  std::memcpy(jelek, "\\u00", 4);
  jelek[4] = kHex[c >> 4];
  jelek[5] = kHex[c & 15];
  return 6;
}

// The bytes that may start something json_szoveg escapes: control
// characters, the quote, the backslash, and C2, the first byte of a C1
// control (U+0080..U+009F, C2 80..C2 9F in UTF-8).
constexpr std::array<bool, 256> kGyanus = [] {  // suspect
  std::array<bool, 256> t{};
  for (int c = 0; c < 0x20; ++c) t[static_cast<std::size_t>(c)] = true;
  t['"'] = t['\\'] = t[0xC2] = true;
  return t;
}();

// Whether any of the 8 bytes at p is one of kGyanus, eight at a time: a byte
// below 0x20 has its top three bits clear, and the others are found as zero
// bytes after an exclusive or. The zero-byte test never misses one; it may
// flag a byte next to one, which the byte-wise check then clears.
inline bool gyanus_szo(const char* p) {  // a suspect word
  constexpr std::uint64_t k01 = 0x0101010101010101ull, k80 = 0x8080808080808080ull;
  std::uint64_t x;
  std::memcpy(&x, p, 8);
  const auto nulla = [&](std::uint64_t v) { return (v - k01) & ~v & k80; };  // a zero byte
  return (nulla(x & 0xE0E0E0E0E0E0E0E0ull) | nulla(x ^ 0x2222222222222222ull) |
          nulla(x ^ 0x5C5C5C5C5C5C5C5Cull) | nulla(x ^ (0xC2 * k01))) != 0;
}

// Whether s[i] starts a byte that json_szoveg escapes.
inline bool kiemelendo(std::string_view s, std::size_t i) {  // to escape
  const unsigned char c = static_cast<unsigned char>(s[i]);
  if (!kGyanus[c]) return false;
  if (c != 0xC2) return true;
  return i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xE0) == 0x80;
}

// s's bytes between its quotes, escaped, handed to ki(pointer, length) in
// runs.
template <typename Ki>
void kiemelve(std::string_view s, Ki ki) {  // escaped
  std::size_t kesz = 0;  // bytes of `s` already handed on
  char jelek[6];
  for (std::size_t i = 0; i < s.size(); ++i) {
    while (i + 8 <= s.size() && !gyanus_szo(s.data() + i)) i += 8;
    if (i == s.size() || !kiemelendo(s, i)) continue;
    ki(s.data() + kesz, i - kesz);
    if (static_cast<unsigned char>(s[i]) == 0xC2) ++i;  // a C1 control: its second byte
    ki(jelek, jelsor(jelek, static_cast<unsigned char>(s[i])));
    kesz = i + 1;
  }
  ki(s.data() + kesz, s.size() - kesz);
}

}  // namespace

json_iro uj_json_iro(std::ostream& ki) {
  json_iro w;
  w.ki = &ki;
  w.puffer = std::make_unique<char[]>(kPuffer);
  return w;
}

void json_szoveg(std::string& out, std::string_view s) {
  out += '"';
  kiemelve(s, [&](const char* p, std::size_t n) { out.append(p, n); });
  out += '"';
}

void szoveg(json_iro& w, std::string_view s) {
  elotte(w);
  tesz(w, '"');
  kiemelve(s, [&](const char* p, std::size_t n) { tesz(w, p, n); });
  tesz(w, '"');
}

void json_vege(json_iro& w) {
  assert(w.elso.empty());
  json_belso::kiir(w);
}

}  // namespace lossless
