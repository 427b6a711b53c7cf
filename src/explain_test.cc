// Tests of the explanation engine: its reading of the input, its warnings,
// the replayable chase, the counterexample, preservation and the JSON form.
#include "explain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

#include "chase.h"

namespace lossless {
namespace {

bool core_verdict(const std::string& text) {
  std::istringstream in(text);
  std::ostringstream out;
  return vizsgal(in, out);
}

std::vector<std::string> kinds(const magyarazat& m) {
  std::vector<std::string> k;
  for (const figyelmeztetes& f : m.figyelmeztetesek) k.push_back(std::to_string(f.sor) + ":" + f.fajta);
  return k;
}

const fuggoseg& dep_on_line(const magyarazat& m, int line) {
  for (const fuggoseg& f : m.fuggosegek)
    if (f.sor == line) return f;
  ADD_FAILURE() << "no dependency on line " << line;
  return m.fuggosegek.front();
}

// Replays the steps from the initial tableau, checking each against the
// rules: the rows agree on the dependency's whole left side, the column is on
// its right side, from/to are the two rows' symbols, "a" wins, and between
// two "b" the earlier row's is kept. Returns the tableau after the last step.
tablazat replay(const magyarazat& m) {
  tablazat t = m.kezdo;
  for (const lepes& l : m.lepesek) {
    const fuggoseg& f = dep_on_line(m, l.sor);
    const std::size_t r = static_cast<std::size_t>(l.r - 1), s = static_cast<std::size_t>(l.s - 1);
    EXPECT_LT(r, s);
    for (std::size_t c : f.bal) EXPECT_EQ(t[r][c], t[s][c]) << "rows disagree on the left side";
    EXPECT_NE(std::find(f.jobb.begin(), f.jobb.end(), l.oszlop), f.jobb.end());
    const jel u = t[r][l.oszlop], v = t[s][l.oszlop];
    EXPECT_NE(l.honnan, 0) << "an \"a\" renamed away";
    EXPECT_TRUE((l.honnan == u && l.hova == v) || (l.honnan == v && l.hova == u));
    if (u != 0 && v != 0) {
      EXPECT_EQ(l.hova, u) << "of two \"b\", the earlier row's is kept";
    }
    for (std::vector<jel>& row : t)
      if (row[l.oszlop] == l.honnan) row[l.oszlop] = l.hova;
  }
  return t;
}

bool all_a(const std::vector<jel>& row, std::size_t k) {
  return std::all_of(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(k),
                     [](jel j) { return j == 0; });
}

bool satisfies(const tablazat& t, const fuggoseg& f) {
  for (std::size_t r = 0; r < t.size(); ++r)
    for (std::size_t s = r + 1; s < t.size(); ++s) {
      bool agree = true;
      for (std::size_t c : f.bal) agree = agree && t[r][c] == t[s][c];
      if (!agree) continue;
      for (std::size_t c : f.jobb)
        if (t[r][c] != t[s][c]) return false;
    }
  return true;
}

// Everything an untruncated explanation promises about its chase.
void check_chase(const magyarazat& m, const std::string& text) {
  ASSERT_FALSE(m.csonkitva);
  EXPECT_EQ(m.vesztesegmentes, core_verdict(text)) << text;
  const tablazat final_table = replay(m);
  if (m.vesztesegmentes) {
    ASSERT_GT(m.tanu, 0);
    EXPECT_TRUE(all_a(final_table[static_cast<std::size_t>(m.tanu - 1)], m.attributumok));
    EXPECT_FALSE(m.van_ellenpelda);
    // The steps stop at the first row that is all "a".
    tablazat t = m.kezdo;
    for (std::size_t i = 0; i + 1 < m.lepesek.size(); ++i) {
      const lepes& l = m.lepesek[i];
      for (auto& row : t)
        if (row[l.oszlop] == l.honnan) row[l.oszlop] = l.hova;
      for (auto& row : t) EXPECT_FALSE(all_a(row, m.attributumok)) << "steps go on after a witness";
    }
  } else {
    EXPECT_EQ(m.tanu, 0);
    ASSERT_TRUE(m.van_ellenpelda);
    EXPECT_EQ(m.ellenpelda, final_table);
    for (const fuggoseg& f : m.fuggosegek) EXPECT_TRUE(satisfies(m.ellenpelda, f)) << text;
    for (const auto& row : m.ellenpelda) EXPECT_FALSE(all_a(row, m.attributumok));
    for (std::size_t r = 0; r < m.reszsemak.size(); ++r)
      for (std::size_t c : m.reszsemak[r].nevek) EXPECT_EQ(m.ellenpelda[r][c], 0);
  }
}

// Preservation straight from its definition, for small inputs: the
// dependencies that hold within each sub-schema are S -> closure(S) ∩ R for
// every subset S of R; a dependency is preserved when their closure of its
// left side holds its right side.
std::set<std::size_t> closure(std::set<std::size_t> z,
                              const std::vector<std::pair<std::set<std::size_t>,
                                                          std::set<std::size_t>>>& deps) {
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [x, y] : deps)
      if (std::includes(z.begin(), z.end(), x.begin(), x.end()))
        for (std::size_t c : y) grew = z.insert(c).second || grew;
  }
  return z;
}

std::vector<int> not_preserved_by_definition(const magyarazat& m) {
  using fd = std::pair<std::set<std::size_t>, std::set<std::size_t>>;
  std::vector<fd> f, g;
  for (const fuggoseg& d : m.fuggosegek)
    f.push_back({{d.bal.begin(), d.bal.end()}, {d.jobb.begin(), d.jobb.end()}});
  for (const reszsema& r : m.reszsemak) {
    const std::set<std::size_t> distinct(r.nevek.begin(), r.nevek.end());
    const std::vector<std::size_t> names(distinct.begin(), distinct.end());
    for (unsigned mask = 0; mask < (1u << names.size()); ++mask) {
      std::set<std::size_t> s;
      for (std::size_t i = 0; i < names.size(); ++i)
        if (mask >> i & 1) s.insert(names[i]);
      std::set<std::size_t> y;
      for (std::size_t c : closure(s, f))
        if (std::count(names.begin(), names.end(), c)) y.insert(c);
      g.push_back({s, y});
    }
  }
  std::vector<int> lines;
  for (std::size_t i = 0; i < f.size(); ++i) {
    const std::set<std::size_t> z = closure(f[i].first, g);
    if (!std::includes(z.begin(), z.end(), f[i].second.begin(), f[i].second.end()))
      lines.push_back(m.fuggosegek[i].sor);
  }
  return lines;
}

TEST(ExplainReading, ColumnsRowsAndLines) {
  // Attributes sorted (a prefix first), then dependency-only names in order
  // of first appearance; line numbers count every line read.
  const magyarazat m = magyaraz("B,AB\nA, B ,B\n\nA,X->Y\nB->X\n\nA->B\n");
  EXPECT_EQ(m.oszlopok, (std::vector<std::string>{"A", "AB", "B", "X", "Y"}));
  EXPECT_EQ(m.attributumok, 3u);
  ASSERT_EQ(m.reszsemak.size(), 2u);
  EXPECT_EQ(m.reszsemak[0].sor, 1);
  EXPECT_EQ(m.reszsemak[0].nevek, (std::vector<std::size_t>{2, 1}));
  EXPECT_EQ(m.reszsemak[1].nevek, (std::vector<std::size_t>{0, 2, 2}));
  ASSERT_EQ(m.fuggosegek.size(), 2u);
  EXPECT_EQ(m.fuggosegek[0].sor, 4);
  EXPECT_EQ(m.fuggosegek[0].bal, (std::vector<std::size_t>{0, 3}));
  EXPECT_EQ(m.fuggosegek[0].jobb, (std::vector<std::size_t>{4}));
  EXPECT_EQ(m.fuggosegek[1].sor, 5);
  EXPECT_EQ(m.kezdo, (tablazat{{1, 0, 0, 1, 1}, {0, 2, 0, 2, 2}}));
}

TEST(ExplainReading, SectionsEndAsTheCoreReadsThem) {
  struct Case {
    const char* text;
    std::size_t rows, deps;
  };
  const Case cases[] = {
      {"", 0, 0},
      {"A,B\nB,C\n", 2, 0},          // no empty line: all sub-schemas
      {"A,B\nB,C", 2, 0},
      {"A,B\n\nA->B", 1, 1},          // last line without a line feed
      {"A\r\n\r\nA->A\r\n", 1, 1},    // CR LF line ends
      {"A\n\n\nA->B\n", 1, 0},        // two empty lines: no dependencies read
      {"A\n \nB\n\nA->B\n", 3, 1},    // a line of spaces is a sub-schema
  };
  for (const Case& c : cases) {
    const magyarazat m = magyaraz(c.text);
    EXPECT_EQ(m.reszsemak.size(), c.rows) << c.text;
    EXPECT_EQ(m.fuggosegek.size(), c.deps) << c.text;
    EXPECT_EQ(m.vesztesegmentes, core_verdict(c.text)) << c.text;
  }
}

TEST(ExplainWarnings, OneKindPerSlip) {
  struct Case {
    const char* text;
    std::vector<std::string> expected;  // "line:kind"
  };
  const Case cases[] = {
      {"\xEF\xBB\xBF" "A,B\nB,C\n\nB->C\n", {"1:bom"}},
      {"A,B\nB,C\n\nB \xE2\x86\x92 C\nA \xE2\x87\x92 B\nA=>B\n", {"4:arrow", "5:arrow", "6:arrow"}},
      {"A,B\nB,C\n\nB,C\n", {"4:no-arrow"}},
      {"A,B\nB,C\n\nB->D\n->C\n", {"4:unknown-name", "5:unknown-name"}},
      {"A,B\nB,C\n\nAB->C\nA B->C\n", {"4:concatenated", "5:concatenated"}},
      {"A,B\n  \nB,C\n\nB->C\n\t\n", {"2:blank-looking", "6:blank-looking"}},
      {"A,B\nB,C\n\nB->C\n\nC->A\n\nA->C\n", {"6:unread"}},
      {"A,B\nB,C\n\n\nB->C\n", {"5:unread"}},
      {"A,B\nB,C\nB->C\n", {"3:missing-separator"}},
      // The same name twice on a line is one warning.
      {"A,B\n\nD,D->D\n", {"3:unknown-name"}},
  };
  for (const Case& c : cases) EXPECT_EQ(kinds(magyaraz(c.text)), c.expected) << c.text;
}

TEST(ExplainWarnings, NoneForCleanInputs) {
  const char* clean[] = {
      "A,B\nB,C\n\nB->C\n",
      "P,W\nQ\nP,Q,Z\nY,W,Z\n\nP->Y\nQ->Y\nY->W\nW,Z->Y\n",
      "A,B\nC,D\n\nA->C\n",
      "A, B\nB, C, D\n\nA, B -> C, D\nD -> A\n",
      "A,B\n\nA->B\n\n",  // the empty line ending the dependencies, then nothing
  };
  for (const char* text : clean) EXPECT_TRUE(magyaraz(text).figyelmeztetesek.empty()) << text;
}

TEST(ExplainWarnings, MessagesSayWhatWasReadAndWhatWasMeant) {
  const magyarazat m = magyaraz("A,B,C\n\nAB->C\nA\xE2\x86\x92" "C\n");
  ASSERT_EQ(m.figyelmeztetesek.size(), 2u);
  EXPECT_NE(m.figyelmeztetesek[0].uzenet.find("\"A\", \"B\""), std::string::npos);
  EXPECT_NE(m.figyelmeztetesek[0].uzenet.find("A,B"), std::string::npos);
  EXPECT_NE(m.figyelmeztetesek[1].uzenet.find("(nothing) -> \"A\xE2\x86\x92" "C\""),
            std::string::npos)
      << m.figyelmeztetesek[1].uzenet;
}

TEST(ExplainChase, TextbookCases) {
  {
    const std::string text = "A,B\nB,C\nC,D\n\nB->C\nC->D\n";
    const magyarazat m = magyaraz(text);
    check_chase(m, text);
    EXPECT_EQ(m.tanu, 1);
    ASSERT_EQ(m.lepesek.size(), 3u);
    // C -> D on rows 1 and 2: two "b", the earlier row's kept.
    EXPECT_EQ(m.lepesek[1].honnan, 2);
    EXPECT_EQ(m.lepesek[1].hova, 1);
  }
  {
    const std::string text = "A,B\nC,D\n\nA->C\n";
    const magyarazat m = magyaraz(text);
    check_chase(m, text);
    EXPECT_TRUE(m.lepesek.empty());
    EXPECT_EQ(m.ellenpelda, m.kezdo);
  }
  {
    // A row that holds every attribute: lossless with no step.
    const std::string text = "A\nA,B\n\n";
    const magyarazat m = magyaraz(text);
    check_chase(m, text);
    EXPECT_EQ(m.tanu, 2);
    EXPECT_TRUE(m.lepesek.empty());
  }
  {
    // The four sub-schemas: a renaming reaches a row that no single pair
    // touched, and row 3 becomes all "a".
    const std::string text = "P,W\nQ\nP,Q,Z\nY,W,Z\n\nP->Y\nQ->Y\nY->W\nW,Z->Y\n";
    const magyarazat m = magyaraz(text);
    check_chase(m, text);
    EXPECT_TRUE(m.vesztesegmentes);
    EXPECT_EQ(m.tanu, 3);
  }
}

TEST(ExplainChase, DependencyOnlyNamesAndEmptyLeftSides) {
  const std::string inputs[] = {
      "A,B\nB,C\n\nB->X\nX->C\n",  // X only in dependencies: lossy
      "A,B\nC,D\n\nC\nD\n",        // empty left sides: every pair agrees
      "A\nB\n\n->B\n",             // the empty name, not an attribute
      "",                          // nothing at all
  };
  for (const std::string& text : inputs) check_chase(magyaraz(text), text);
  const magyarazat m = magyaraz("A,B\nC,D\n\nC\nD\n");
  EXPECT_TRUE(m.vesztesegmentes);
}

TEST(ExplainChase, RandomInputsAgreeWithTheCore) {
  std::mt19937 rng(20261215);
  const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "AB"};
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int attrs = 2 + pick(5);  // names[0..attrs-1] in sub-schemas
    const int rows = 1 + pick(5);
    for (int r = 0; r < rows; ++r) {
      const int k = 1 + pick(3);
      for (int i = 0; i < k; ++i) text += (i ? "," : "") + std::string(names[pick(attrs)]);
      text += "\n";
    }
    text += "\n";
    const int deps = pick(7);
    for (int d = 0; d < deps; ++d) {
      // Left sides up to five names, some empty; now and then a name that no
      // sub-schema holds; repeats allowed on both sides.
      const int k = pick(6) == 0 ? 0 : 1 + pick(pick(3) == 0 ? 5 : 2);
      auto name = [&] { return std::string(names[pick(10) == 0 ? 7 : pick(attrs + 1)]); };
      for (int i = 0; i < k; ++i) text += (i ? "," : "") + name();
      text += "->";
      const int j = 1 + pick(2);
      for (int i = 0; i < j; ++i) text += (i ? "," : "") + name();
      text += "\n";
    }
    const magyarazat m = magyaraz(text);
    check_chase(m, text);
    EXPECT_EQ(m.nem_megorzott, not_preserved_by_definition(m)) << text;
    if (HasFailure()) break;
  }
}

TEST(ExplainPreservation, KnownCases) {
  struct Case {
    const char* text;
    std::vector<int> not_preserved;
  };
  const Case cases[] = {
      {"A,B\nB,C\n\nA->B\nB->C\n", {}},
      {"A,B\nB,C\n\nA->B\nB->C\nA->C\n", {}},  // follows transitively
      {"A,B\nC,D\n\nA->C\n", {4}},
      // C -> A follows only through B -> A inside {A,B} after C -> B inside {B,C}.
      {"A,B\nB,C\n\nC->B\nB->A\nC->A\n", {}},
      // Needs the closure inside one sub-schema to go through names outside it.
      {"A,C\nB,C\n\nA->B\nB->C\n", {4}},
      {"A,B,C\nC,D\n\nA->B\nB->C\nC->D\nA->D\n", {}},
      {"A\nB\n\nA->X\n", {4}},  // a name that is not an attribute
      {"A\nB\n\nA->A\n->\n", {}},  // trivial and empty right sides
      {"A\nB\n\nA\nB->A\n", {}},  // empty left side: closure of nothing
  };
  for (const Case& c : cases) {
    const magyarazat m = magyaraz(c.text);
    EXPECT_EQ(m.nem_megorzott, c.not_preserved) << c.text;
    EXPECT_EQ(m.nem_megorzott, not_preserved_by_definition(m)) << c.text;
    EXPECT_EQ(m.megorzi, c.not_preserved.empty());
  }
}

TEST(ExplainSize, LargeInputsAreTruncatedButExact) {
  // Names of one width (none a prefix of another), which keeps the core's
  // sort fast.
  auto v = [](int i) {
    const std::string digits = std::to_string(i);
    return "V" + std::string(6 - digits.size(), '0') + digits;
  };
  std::string text;
  for (int i = 0; i < 10000; ++i) text += "K," + v(i) + "\n";
  text += "\nK->" + v(17) + "\n" + v(3) + "->" + v(4) + "\nK->Z\n";
  const magyarazat m = magyaraz(text);
  EXPECT_TRUE(m.csonkitva);
  EXPECT_TRUE(m.kezdo.empty());
  EXPECT_TRUE(m.lepesek.empty());
  EXPECT_FALSE(m.van_ellenpelda);
  EXPECT_EQ(m.vesztesegmentes, core_verdict(text));
  EXPECT_FALSE(m.vesztesegmentes);
  EXPECT_EQ(m.reszsemak.size(), 10000u);
  EXPECT_EQ(m.nem_megorzott, (std::vector<int>{10003, 10004}));
  ASSERT_EQ(m.figyelmeztetesek.size(), 1u);
  EXPECT_EQ(m.figyelmeztetesek[0].fajta, "unknown-name");

  // Just at the limits: shown in full.
  std::string small;
  for (std::size_t i = 0; i < kMaxSorok; ++i) small += "A" + std::to_string(i % kMaxOszlopok) + "\n";
  EXPECT_FALSE(magyaraz(small).csonkitva);
  EXPECT_TRUE(magyaraz(small + "X\n").csonkitva);
}

TEST(ExplainNames, DisplayedAsUtf8OrLatin1) {
  struct Case {
    std::string name, shown;
  };
  const Case cases[] = {
      {"abc", "abc"},
      {"\xC3\xA9v", "\xC3\xA9v"},                // valid UTF-8 stays
      {"\xE9v", "\xC3\xA9v"},                    // Latin-1 é
      {"\xC0\x80", "\xC3\x80\xC2\x80"},          // overlong NUL
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},  // a surrogate
      {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // above U+10FFFF
      {"\xE2\x86", "\xC3\xA2\xC2\x86"},          // cut short
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(megjelenit(c.name), c.shown) << c.name;
}

TEST(ExplainJson, KeysInOrderAndNamesConverted) {
  const std::string json = magyarazat_json("\xE9,B\nB,C\n\nB->C\nB->Q\n");
  const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(json);
  std::vector<std::string> keys;
  for (auto it = ordered.begin(); it != ordered.end(); ++it) keys.push_back(it.key());
  const nlohmann::json j = nlohmann::json::parse(json);
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "lossless", "verdict", "diagnostics", "columns", "attribute_count",
                      "schemas", "dependencies", "truncated", "tableau", "steps", "witness",
                      "counterexample", "preserves", "not_preserved"}));
  EXPECT_EQ(j["verdict"], "vesztes\xC3\xA9gmentes");
  // 0xE9 sorts before the ASCII names and is written as U+00E9.
  EXPECT_EQ(j["columns"], nlohmann::json({"\xC3\xA9", "B", "C", "Q"}));
  EXPECT_EQ(j["attribute_count"], 3);
  EXPECT_EQ(j["tableau"][0], nlohmann::json({"a1", "a2", "b1.3", "b1.4"}));
  EXPECT_EQ(j["steps"][0], nlohmann::json::parse(R"({"line":4,"rows":[1,2],"column":"C",
      "column_index":3,"from":"b1.3","to":"a3"})"));
  EXPECT_EQ(j["witness"], 1);
  EXPECT_TRUE(j["counterexample"].is_null());
  EXPECT_EQ(j["not_preserved"], nlohmann::json({5}));
  EXPECT_EQ(j["diagnostics"][0]["kind"], "unknown-name");

  const nlohmann::json lossy = nlohmann::json::parse(magyarazat_json("A,B\nC\n\n"));
  EXPECT_EQ(lossy["verdict"], "nem vesztes\xC3\xA9gmentes");
  EXPECT_TRUE(lossy["witness"].is_null());
  EXPECT_EQ(lossy["counterexample"], lossy["tableau"]);
}

TEST(ExplainJson, OddNamesRoundTrip) {
  // Quotes, backslashes, control bytes, NUL, tabs and bytes that are not
  // UTF-8 all come back, as the names shown, from a standard JSON parser.
  const std::string odd[] = {"q\"uote", "back\\slash", std::string("nul\0", 4), "tab\tx",
                             "\x01\x1f\x7f", "\xE9t\xE9", "\xC3\xA9t\xC3\xA9", "\xE2\x80\xA8"};
  std::string text;
  for (const std::string& n : odd) text += n + "\n";
  const magyarazat m = magyaraz(text);
  const nlohmann::json j = nlohmann::json::parse(json_forma(m));
  ASSERT_EQ(j["columns"].size(), m.oszlopok.size());
  for (std::size_t c = 0; c < m.oszlopok.size(); ++c)
    EXPECT_EQ(j["columns"][c].get<std::string>(), megjelenit(m.oszlopok[c]));
  for (std::size_t r = 0; r < m.reszsemak.size(); ++r)
    EXPECT_EQ(j["schemas"][r]["names"][0].get<std::string>(), megjelenit(odd[r]));
}

TEST(ExplainText, VerdictInEnglishWithTheHungarianWord) {
  const std::string lossless_text = szoveg_forma(magyaraz("A,B\nB,C\n\nB->C\n"));
  EXPECT_NE(lossless_text.find("Verdict: lossless (vesztes\xC3\xA9gmentes)"), std::string::npos);
  EXPECT_NE(lossless_text.find("b13 becomes a3"), std::string::npos);
  const std::string lossy_text = szoveg_forma(magyaraz("A,B\nC,D\n\nA->C\n"));
  EXPECT_NE(lossy_text.find("not lossless (nem vesztes\xC3\xA9gmentes)"), std::string::npos);
  EXPECT_NE(lossy_text.find("Counterexample"), std::string::npos);
  EXPECT_NE(lossy_text.find("line 4: A -> C"), std::string::npos);
}

}  // namespace
}  // namespace lossless
