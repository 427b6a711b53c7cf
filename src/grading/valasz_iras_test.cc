// Tests of the judged answers written out: the JSON's fields and their
// order, valid UTF-8 whatever bytes the answer file holds, and the text's
// score line in both languages.
#include "valasz_iras.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

namespace lossless {
namespace {

using nlohmann::json;

// Takes answer-file text through explaining, reading and judging, then checks what the writers put
// on a string stream. The JSON is mostly parsed back and checked by field, the text compared as
// literal strings, so a reworded feedback sentence in the judging code fails here too.
std::vector<biralat> judge(const std::string& input, const std::string& answers,
                           bool reveal) {
  beallitasok b;
  b.elso_pillantas = true;
  return valaszok_biral(magyaraz(input, b), valaszok_olvas(answers), reveal);
}

// Sub-schemas {A, B} and {B, C} share B, and B->C makes the split lossless; nothing gives A or B,
// so the only key is {A, B}.
const char kInput[] = "A,B\nB,C\n\nB->C\n";

TEST(AnswerOutput, JsonHoldsEveryAnswerInOrder) {
  std::ostringstream out;
  valaszok_json(judge(kInput, "lossless: yes\nkeys: B\nfrob: 1\n", true), out);
  const json j = json::parse(out.str());
  EXPECT_EQ(j["correct"], 1);
  // The unknown question "frob" still counts in the total.
  EXPECT_EQ(j["total"], 3);
  ASSERT_EQ(j["answers"].size(), 3u);
  EXPECT_EQ(j["answers"][0], json::parse(R"({"line":1,"question":"lossless","given":"yes",
      "result":"correct","feedback":"Right: the chase reaches a row of only \"a\" symbols.",
      "expected":null})"));
  EXPECT_EQ(j["answers"][1]["result"], "wrong");
  // Revealing fills this for the wrong answer only: the right one and the unreadable one stay
  // null.
  EXPECT_EQ(j["answers"][1]["expected"], "{A, B}");
  EXPECT_EQ(j["answers"][2]["question"], "unknown");
  EXPECT_EQ(j["answers"][2]["result"], "unreadable");
  EXPECT_TRUE(j["answers"][2]["expected"].is_null());
  // Checked on the raw text because nlohmann's json sorts object keys, so the parsed value can't
  // show the order written; rfind from position 0 tests the prefix.
  EXPECT_EQ(out.str().rfind("{\"answers\":[{\"line\":1,\"question\":", 0), 0u);
}

TEST(AnswerOutput, BytesThatAreNotUtf8StayValidJson) {
  std::ostringstream out;
  valaszok_json(
      judge("A,\xE9\n\n\xE9->A\n", "keys: \xE9\nlossless: \xE9\n\xE9: 1\n", true), out);
  const json j = json::parse(out.str());  // throws on invalid UTF-8
  // The byte E9 is an attribute name here, and E9->A makes it a key alone.
  EXPECT_EQ(j["answers"][0]["result"], "correct");
  // After parsing, the value is four plain characters, a backslash and xE9, not the raw byte.
  EXPECT_EQ(j["answers"][1]["given"], "\\xE9");
  EXPECT_EQ(j["answers"][1]["feedback"], "\"\\xE9\" is neither yes nor no.");
}

TEST(AnswerOutput, TextEndsWithTheScore) {
  const std::vector<biralat> b = judge(kInput, "lossless: yes\nkeys: B\n", true);
  std::ostringstream en, hu;
  valaszok_szoveg(b, en, kAngol);
  valaszok_szoveg(b, hu, kMagyar);
  EXPECT_EQ(en.str(),
            "Line 1, lossless: correct.\n"
            "  Right: the chase reaches a row of only \"a\" symbols.\n"
            "Line 2, keys: wrong.\n"
            "  {B} is not a key: {B}+ = {B, C}; A is missing.\n"
            "  Expected: {A, B}\n"
            "\n"
            "Score: 1 of 2 answers correct.\n");
  EXPECT_NE(
      hu.str().find("A válaszfájl 2. sora, keys: hibás.\n  {B} nem kulcs: {B}+ = {B, C}; hiányzik "
                    "belőle A.\n  A várt válasz: {A, B}\n"),
      std::string::npos)
      << hu.str();
  EXPECT_NE(hu.str().find("\nPontszám: 2 válaszból 1 jó.\n"), std::string::npos);
  // With no answers the message stands in for the paragraphs, and no blank line precedes the
  // score.
  std::ostringstream none;
  valaszok_szoveg({}, none, kAngol);
  EXPECT_EQ(none.str(),
            "The answer file holds no answer: nothing was checked.\n"
            "Score: 0 of 0 answers correct.\n");
}

}  // namespace
}  // namespace lossless
