// Tests of the JSON writer: separators, nesting, escaping and buffering.
#include "json_iro.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <sstream>
#include <string>

namespace lossless {
namespace {

std::string irva(const std::function<void(json_iro&)>& ir) {  // written
  std::ostringstream out;
  json_iro w = uj_json_iro(out);
  ir(w);
  json_vege(w);
  return out.str();
}

TEST(JsonIro, SeparatorsAndNesting) {
  EXPECT_EQ(irva([](json_iro& w) {
              objektum_kezd(w);
              mezo(w, "a");
              tomb_kezd(w);
              szam(w, 1);
              szam(w, -2);
              null_ertek(w);
              logikai(w, true);
              logikai(w, false);
              tomb_kezd(w);
              tomb_zar(w);
              objektum_kezd(w);
              objektum_zar(w);
              tomb_zar(w);
              mezo(w, "b");
              nyers(w, "\"x\"");
              mezo(w, "c");
              szam(w, LLONG_MIN);
              nyers_tagok(w, "\"d\":1,\"e\":2");
              objektum_zar(w);
              objektum_kezd(w);
              nyers_tagok(w, "\"f\":null");
              objektum_zar(w);
            }),
            "{\"a\":[1,-2,null,true,false,[],{}],\"b\":\"x\",\"c\":-9223372036854775808,"
            "\"d\":1,\"e\":2}{\"f\":null}");
}

TEST(JsonIro, StringsAreEscapedAsJsonSzovegDoes) {
  const struct {
    std::string be, ki;  // in, out
  } esetek[] = {
      {"", "\"\""},
      {"K\xc3\xb3" "d", "\"K\xc3\xb3" "d\""},                 // UTF-8 passes
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
      {std::string("\x01\x1f\0", 3), "\"\\u0001\\u001f\\u0000\""},
      {"x\xc2\x85y", "\"x\\u0085y\""},                          // C1 control
      {"\xc2\xa0", "\"\xc2\xa0\""},                             // no-break space stays
      {"\xc2", "\"\xc2\""},                                     // a lone lead byte
  };
  for (const auto& e : esetek) {
    EXPECT_EQ(irva([&](json_iro& w) { szoveg(w, e.be); }), e.ki) << e.be;
    std::string s;
    json_szoveg(s, e.be);
    EXPECT_EQ(s, e.ki) << e.be;
  }
}

// Strings are scanned eight bytes at a time: a byte to escape is found at
// every place in a word and across words, and bytes that only look like
// one at the word level (0x7F, 0xC3, a C2 before a non-control) pass.
TEST(JsonIro, EscapesFoundAtEveryPlace) {
  const struct {
    std::string be, ki;  // in, out
  } jelek[] = {
      {"\x01", "\\u0001"}, {"\"", "\\\""},   {"\\", "\\\\"},
      {"\x1f", "\\u001f"}, {"\xc2\x9f", "\\u009f"}, {std::string("\0", 1), "\\u0000"},
      {"\x7f", "\x7f"},     {"\xc3\xa9", "\xc3\xa9"}, {"\xc2\xa0", "\xc2\xa0"},
  };
  for (const auto& j : jelek)
    for (std::size_t p = 0; p <= 19; ++p) {
      const std::string elotte(p, 'a'), utana(19 - p, 'b');  // before, after
      const std::string be = elotte + j.be + utana + j.be;
      const std::string ki = "\"" + elotte + j.ki + utana + j.ki + "\"";
      EXPECT_EQ(irva([&](json_iro& w) { szoveg(w, be); }), ki) << p;
      std::string s;
      json_szoveg(s, be);
      EXPECT_EQ(s, ki) << p;
    }
}

// Output much longer than the buffer, in small and in very long pieces,
// comes out whole and in order.
TEST(JsonIro, LongOutputCrossesTheBuffer) {
  const std::string hosszu(200000, 'x');  // long
  std::string vart = "[";                 // expected
  for (int i = 0; i < 30000; ++i) vart += (i ? "," : "") + std::to_string(i);
  vart += ",\"" + hosszu + "\",\"" + hosszu + "\\n\"]";
  EXPECT_EQ(irva([&](json_iro& w) {
              tomb_kezd(w);
              for (int i = 0; i < 30000; ++i) szam(w, i);
              szoveg(w, hosszu);
              szoveg(w, hosszu + "\n");
              tomb_zar(w);
            }),
            vart);
}

}  // namespace
}  // namespace lossless
