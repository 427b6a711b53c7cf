// Tests of --equivalent: each dependency of both sides tested by its
// closure under the other, against the brute-force oracle on random inputs,
// in the JSON; the sets it cannot read; the text and LaTeX name the first
// dependency that does not follow.
#include "ekvivalencia.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "explain.h"
#include "explain_output.h"
#include "nyers_ero.h"

namespace lossless {
namespace {

using nlohmann::json;

// Column 0 prints as A, so {0, 2} gives "A,C". An empty set gives an empty string, which before
// "->" stands for an empty left side.
std::string letters(const halmaz& h) {
  std::string s;
  for (std::size_t i = 0; i < h.size(); ++i) s += (i ? "," : "") + std::string(1, 'A' + h[i]);
  return s;
}

// The separator also follows the last dependency; the reader of G skips the blank piece this
// leaves, and an empty `g` gives empty text, read as no dependencies.
std::string deps_text(const std::vector<ff>& g, const char* sep) {
  std::string s;
  for (const ff& f : g) s += letters(f.bal) + "->" + letters(f.jobb) + sep;
  return s;
}

// Undoes `letters` for names read back from the JSON. Only the first character of each name
// counts, so the inputs must keep to one-letter columns.
halmaz column_set(const json& names) {
  halmaz h;
  for (const json& n : names) h.push_back(static_cast<std::uint32_t>(n.get<std::string>()[0] - 'A'));
  return halmazza(std::move(h));
}

// The flag is set apart from the text, so the test runs even when `g` is empty.
magyarazat explained(const std::string& input, const std::string& g) {
  beallitasok b;
  b.van_ekvivalencia = true;
  b.ekvivalencia = g;
  return magyaraz(input, b);
}

TEST(Equivalence, BothWaysAgreeWithTheBruteForce) {
  std::mt19937 rng(333);
  int equivalent = 0, not_equivalent = 0;
  for (int round = 0; round < 300; ++round) {
    const std::size_t n = 3 + rng() % 3;
    // G starts as a copy of F and is then changed at random, so that both equivalent and differing
    // pairs come up.
    std::vector<ff> f = veletlen_ff(rng, n, 1 + rng() % 4), g = f;
    for (ff& d : f) d.bal = halmazza(d.bal), d.jobb = halmazza(d.jobb);
    if (rng() % 2 && !g.empty()) g.erase(g.begin() + static_cast<std::ptrdiff_t>(rng() % g.size()));
    if (rng() % 2) {  // an implied one, or one that may not be
      const halmaz x = {static_cast<std::uint32_t>(rng() % n)};
      // The closure of x under F always follows from F; a random single column may not.
      g.push_back({x, rng() % 2 ? nyers_lezart(f, x) : halmaz{static_cast<std::uint32_t>(rng() % n)}});
    }
    // One sub-schema holds all n columns, so no name in G can be unknown; for n = 3 the text
    // starts "A,B,C" and a blank line.
    std::string input;
    for (std::uint32_t c = 0; c < n; ++c) input += std::string(c ? "," : "") + char('A' + c);
    input += "\n\n";
    // An empty left side is written as its right side's names, one a line.
    std::vector<ff> written;  // F as the input's lines hold it
    for (const ff& d : f) {
      if (!d.bal.empty()) {
        written.push_back(d);
        input += letters(d.bal) + "->" + letters(d.jobb) + "\n";
        continue;
      }
      for (std::uint32_t c : d.jobb) {
        // An empty left side with A,B on the right becomes two entries, which is why the results
        // are later matched against `written` and not `f`.
        written.push_back({{}, {c}});
        input += letters({c}) + "\n";
      }
    }
    std::ostringstream out;
    json_forma(explained(input, deps_text(g, "; ")), out);
    const json e = json::parse(out.str())["equivalence"];
    ASSERT_TRUE(e["error"].is_null()) << input << deps_text(g, "; ");
    const bool truth = nyers_ekvivalens(f, g);
    EXPECT_EQ(e["equivalent"], truth) << input << deps_text(g, "; ");
    (truth ? equivalent : not_equivalent)++;
    ASSERT_EQ(e["given"].size(), g.size());
    for (std::size_t i = 0; i < g.size(); ++i) {
      EXPECT_EQ(column_set(e["given"][i]["closure"]), nyers_lezart(f, g[i].bal));
      EXPECT_EQ(e["given"][i]["follows"], nyers_lezarasban(f, g[i].bal, g[i].jobb));
    }
    ASSERT_EQ(e["input"].size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
      EXPECT_EQ(column_set(e["input"][i]["closure"]), nyers_lezart(g, written[i].bal));
      EXPECT_EQ(e["input"][i]["follows"], nyers_lezarasban(g, written[i].bal, written[i].jobb));
    }
    // Stops at the first failing round, whose input the messages above print.
    if (HasFailure()) return;
  }
  // Guards against a generator that yields almost only one outcome, which would leave the other
  // barely tested.
  EXPECT_GT(equivalent, 50);
  EXPECT_GT(not_equivalent, 50);
}

TEST(Equivalence, WhatCannotBeReadIsSaidAndNothingTested) {
  const std::string input = "A,B,C\n\nA->B\nB->C\n";
  const struct {
    const char* g;
    const char* unknown;
    const char* error;
  } cases[] = {
      {"A->B; Q->C", "Q", nullptr},
      {"A->>B", nullptr, "A->>B"},
      {"A,B", nullptr, "A,B"},
      {"A->", nullptr, "A->"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    json_forma(explained(input, c.g), out);
    const json e = json::parse(out.str())["equivalence"];
    EXPECT_TRUE(e["equivalent"].is_null()) << c.g;
    EXPECT_TRUE(e["given"].empty()) << c.g;
    if (c.unknown) {
      EXPECT_EQ(e["unknown_names"], json::array({c.unknown})) << c.g;
    }
    if (c.error) {
      EXPECT_EQ(e["error"], c.error) << c.g;
    }
  }
  // "none" is a readable, empty G, so the answer is false and not null: under no dependencies A+
  // is {A}, which lacks B.
  std::ostringstream none;
  json_forma(explained(input, "none"), none);
  EXPECT_EQ(json::parse(none.str())["equivalence"]["equivalent"], false);
}

TEST(Equivalence, TextAndLatexNameTheFirstThatDoesNotFollow) {
  // Under F, A+ is {A,B,C}, so both of G follow. Under G, B+ is only {B}, so the input's second
  // dependency is the first to fail.
  const magyarazat m = explained("A,B,C\n\nA->B\nB->C\n", "A->B; A->C");
  std::ostringstream text, latex;
  szoveg_forma(m, text);
  latex_forma(m, latex);
  EXPECT_NE(text.str().find("F2, B -> C: {B}+ = {B}, which lacks C."), std::string::npos)
      << text.str();
  EXPECT_NE(text.str().find("Not equivalent: F2 does not follow from the other set."),
            std::string::npos);
  EXPECT_NE(latex.str().find("$F_{2}$"), std::string::npos) << latex.str();
}

}  // namespace
}  // namespace lossless
