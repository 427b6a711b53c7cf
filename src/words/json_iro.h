// A small streaming JSON writer: values go out as they come, with the
// commas and the nesting kept by the writer.
#ifndef LOSSLESS_JSON_IRO_H_
#define LOSSLESS_JSON_IRO_H_

#include <cassert>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace lossless {

// The writer's state; use it only through the functions below. Output is
// buffered and goes to `ki` in pieces; json_vege flushes the rest.
struct json_iro {                       // JSON writer
  std::ostream* ki = nullptr;           // out
  std::unique_ptr<char[]> puffer;       // buffer
  std::size_t hossz = 0;                // length: bytes of `puffer` in use
  std::vector<char> elso;               // first: per open object or array, no value yet
  bool mezo_utan = false;              // after a key: the next value needs no comma
};

json_iro uj_json_iro(std::ostream& ki);  // new JSON writer

// The writer's inner steps, inline because a large explanation writes
// millions of short pieces; nothing outside this file and json_iro.cc calls
// them.
namespace json_belso {

inline constexpr std::size_t kPuffer = std::size_t{1} << 16;  // buffer size

void kiir(json_iro& w);                                // writes the buffer out
void hosszu(json_iro& w, const char* p, std::size_t n);  // a piece that does not fit

inline void tesz(json_iro& w, const char* p, std::size_t n) {  // put
  if (w.hossz + n > kPuffer) return hosszu(w, p, n);
  std::memcpy(w.puffer.get() + w.hossz, p, n);
  w.hossz += n;
}
inline void tesz(json_iro& w, std::string_view s) { tesz(w, s.data(), s.size()); }
inline void tesz(json_iro& w, char c) {  // put one byte
  if (w.hossz == kPuffer) kiir(w);
  w.puffer[w.hossz++] = c;
}

// Before a value: the comma that separates it from the one before.
inline void elotte(json_iro& w) {  // before
  if (w.mezo_utan) {
    w.mezo_utan = false;
    return;
  }
  if (!w.elso.empty()) {
    if (!w.elso.back()) tesz(w, ',');
    w.elso.back() = 0;
  }
}

}  // namespace json_belso

inline void objektum_kezd(json_iro& w) {  // begins an object
  json_belso::elotte(w);
  json_belso::tesz(w, '{');
  w.elso.push_back(1);
}
inline void objektum_zar(json_iro& w) {  // ends an object
  assert(!w.elso.empty() && !w.mezo_utan);
  w.elso.pop_back();
  json_belso::tesz(w, '}');
}
inline void tomb_kezd(json_iro& w) {  // begins an array
  json_belso::elotte(w);
  json_belso::tesz(w, '[');
  w.elso.push_back(1);
}
inline void tomb_zar(json_iro& w) {  // ends an array
  assert(!w.elso.empty() && !w.mezo_utan);
  w.elso.pop_back();
  json_belso::tesz(w, ']');
}
// Writes a key of the object being written; the next call writes its value.
// Keys are plain ASCII without quotes or backslashes; they are not escaped.
inline void mezo(json_iro& w, std::string_view k) {  // key
  json_belso::elotte(w);
  json_belso::tesz(w, '"');
  json_belso::tesz(w, k);
  json_belso::tesz(w, "\":", 2);
  w.mezo_utan = true;
}
// A string; `s` must be UTF-8. Control characters, quotes and backslashes
// are escaped.
void szoveg(json_iro& w, std::string_view s);
// A value already written as JSON, copied as it is (e.g. a string made
// once with json_szoveg and used many times).
inline void nyers(json_iro& w, std::string_view json) {
  json_belso::elotte(w);
  json_belso::tesz(w, json);
}
// Members of the object being written, already written as JSON ("k":v
// pairs separated by commas), copied as they are: a part that is the same
// for many objects.
inline void nyers_tagok(json_iro& w, std::string_view tagok) {
  assert(!w.mezo_utan);
  json_belso::elotte(w);
  json_belso::tesz(w, tagok);
}
// `s` (UTF-8) as a JSON string literal, appended to `out`.
void json_szoveg(std::string& out, std::string_view s);  // JSON string
inline void szam(json_iro& w, long long x) {  // number
  json_belso::elotte(w);
  char jegyek[24];  // digits
  const std::to_chars_result r = std::to_chars(jegyek, jegyek + sizeof jegyek, x);
  json_belso::tesz(w, jegyek, static_cast<std::size_t>(r.ptr - jegyek));
}
inline void logikai(json_iro& w, bool b) {  // boolean
  json_belso::elotte(w);
  json_belso::tesz(w, b ? std::string_view("true") : std::string_view("false"));
}
inline void null_ertek(json_iro& w) {  // null value
  json_belso::elotte(w);
  json_belso::tesz(w, "null", 4);
}
// Writes out what is buffered; call it once the value is complete.
void json_vege(json_iro& w);  // end

}  // namespace lossless

#endif  // LOSSLESS_JSON_IRO_H_
