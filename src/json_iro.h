// A small streaming JSON writer: values go out as they come, with the
// commas and the nesting kept by the writer.
#ifndef LOSSLESS_JSON_IRO_H_
#define LOSSLESS_JSON_IRO_H_

#include <cstddef>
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
  bool kulcs_utan = false;              // after a key: the next value needs no comma
};

json_iro uj_json_iro(std::ostream& ki);  // new JSON writer

void objektum_kezd(json_iro& w);  // begins an object
void objektum_zar(json_iro& w);   // ends an object
void tomb_kezd(json_iro& w);      // begins an array
void tomb_zar(json_iro& w);       // ends an array
// Writes a key of the object being written; the next call writes its value.
// Keys are plain ASCII without quotes or backslashes; they are not escaped.
void kulcs(json_iro& w, std::string_view k);  // key
// A string; `s` must be UTF-8. Control characters, quotes and backslashes
// are escaped. ("szoveg": text)
void szoveg(json_iro& w, std::string_view s);
// A value already written as JSON, copied as it is (e.g. a string made
// once with json_szoveg and used many times). ("nyers": raw)
void nyers(json_iro& w, std::string_view json);
// `s` (UTF-8) as a JSON string literal, appended to `out`.
void json_szoveg(std::string& out, std::string_view s);  // JSON string
void szam(json_iro& w, long long x);     // number
void logikai(json_iro& w, bool b);       // boolean
void null_ertek(json_iro& w);            // null value
// Writes out what is buffered; call it once the value is complete.
void json_vege(json_iro& w);  // end

}  // namespace lossless

#endif  // LOSSLESS_JSON_IRO_H_
