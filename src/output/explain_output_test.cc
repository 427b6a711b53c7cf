// Tests of the output forms: the LaTeX fragment and its escaping, what an
// unfinished input lacks, the language of the text, the JSON and the
// catalogue look-up, and the JSON of a first look.
#include "explain_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

namespace lossless {
namespace {

std::string latex(const std::string& text, nyelv ny = kAngol) {
  std::ostringstream out;
  latex_forma(magyaraz(text), out, ny);
  return out.str();
}

// The text form with its line breaks and indents made single spaces.
std::string text_form(const std::string& text, nyelv ny = kAngol) {
  std::ostringstream out;
  szoveg_forma(magyaraz(text), out, ny);
  std::string s;
  for (char c : out.str()) {
    if (c == '\n') c = ' ';
    if (c != ' ' || s.empty() || s.back() != ' ') s += c;
  }
  return s;
}

nlohmann::json json(const std::string& text, nyelv ny = kAngol,
                    const beallitasok& b = beallitasok()) {
  std::ostringstream out;
  json_forma(magyaraz(text, b), out, ny);
  return nlohmann::json::parse(out.str());
}

std::size_t count(const std::string& s, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t i = s.find(what); i != std::string::npos; i = s.find(what, i + 1)) ++n;
  return n;
}

TEST(Latex, EscapesWhatLatexWouldRead) {
  const std::pair<std::string, std::string> cases[] = {
      {"a_b", "a\\_b"},
      {"100% & #1 $x", "100\\% \\& \\#1 \\$x"},
      {"{x}", "\\{x\\}"},
      {"a\\b", "a\\textbackslash{}b"},
      {"~^", "\\textasciitilde{}\\textasciicircum{}"},
      {"<|>\"", "\\textless{}\\textbar{}\\textgreater{}\\textquotedbl{}"},
      {"a--b", "a-{}-b"},
      {"K\xC3\xB3"
       "d",
       "K\xC3\xB3"
       "d"},  // UTF-8 letters stay
      {"A \xE2\x86\x92 B \xE2\x88\x85", "A $\\rightarrow$ B $\\emptyset$"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(latex_vedett(in), out) << in;
}

// The pairs the T1 fonts would set as one sign get "{}" between them, in
// runs too; the same characters apart, or in other pairs, stay as they are.
TEST(Latex, LigaturePairsAreKeptApart) {
  const std::pair<std::string, std::string> cases[] = {
      {"``", "`{}`"},
      {"```", "`{}`{}`"},
      {"''", "'{}'"},
      {",,", ",{},"},
      {"!`", "!{}`"},
      {"?`", "?{}`"},
      {"---", "-{}-{}-"},
      {"<<>>", "\\textless{}\\textless{}\\textgreater{}\\textgreater{}"},
      {"`a' ,b! `?", "`a' ,b! `?"},
      {"'` `' !! ?? ,'", "'` `' !! ?? ,'"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(latex_vedett(in), out) << in;
}

// Letters and signs that pdflatex sets with T1 stay as they are; other code
// points (of two, three and four bytes, combining marks too) become their
// number; bytes that start no UTF-8 character stay as they are.
TEST(Latex, CharactersT1LacksBecomeTheirCodePoint) {
  const std::pair<std::string, std::string> cases[] = {
      {"\xC5\x91\xC5\xB1\xC4\x8C\xC5\x99\xC5\x81",
       "\xC5\x91\xC5\xB1\xC4\x8C\xC5\x99\xC5\x81"},  // őűČřŁ
      {"\xC3\xA9\xC3\x9F\xC2\xA7\xC2\xB5", "\xC3\xA9\xC3\x9F\xC2\xA7\xC2\xB5"},  // éß§µ
      {"\xE2\x80\x9E\xE2\x80\x9D\xE2\x80\x93\xE2\x82\xAC",
       "\xE2\x80\x9E\xE2\x80\x9D\xE2\x80\x93\xE2\x82\xAC"},      // „”–€
      {"\xCE\xB1\xCE\xB2", "\\texttt{U+03B1}\\texttt{U+03B2}"},  // αβ
      {"\xD0\x96", "\\texttt{U+0416}"},                          // Ж
      {"\xE4\xB8\xAD", "\\texttt{U+4E2D}"},                      // 中
      {"\xF0\x9F\x98\x80", "\\texttt{U+1F600}"},                 // an emoji
      {"e\xCC\x81", "e\\texttt{U+0301}"},                        // a combining acute
      {"\xC4\xB8\xC5\xBF", "\\texttt{U+0138}\\texttt{U+017F}"},  // ĸſ: Latin, not in T1
      {"\xC2\x80", "\\texttt{U+0080}"},                          // a C1 control
      {"K\xF3"
       "d",
       "K\xF3"
       "d"},
      {"\xCE", "\xCE"},                  // cut short
      {"\xC0\xAF_", "\xC0\xAF\\_"},      // overlong
      {"\xED\xA0\x80", "\xED\xA0\x80"},  // a surrogate
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(latex_vedett(in), out) << in;
}

// Every environment opened is closed, in order, and braces balance outside
// escapes.
void check_structure(const std::string& s) {
  std::vector<std::string> open;
  std::size_t i = 0;
  while (true) {
    const std::size_t b = s.find("\\begin{", i), e = s.find("\\end{", i);
    if (b == std::string::npos && e == std::string::npos) break;
    if (b < e) {
      const std::size_t z = s.find('}', b);
      open.push_back(s.substr(b + 7, z - b - 7));
      i = z;
    } else {
      const std::size_t z = s.find('}', e);
      ASSERT_FALSE(open.empty()) << s;
      EXPECT_EQ(open.back(), s.substr(e + 5, z - e - 5));
      open.pop_back();
      i = z;
    }
  }
  EXPECT_TRUE(open.empty());
  int depth = 0;
  for (std::size_t k = 0; k < s.size(); ++k) {
    if (s[k] == '\\') {
      ++k;
      continue;
    }
    if (s[k] == '%' && (k == 0 || s[k - 1] == '\n')) k = s.find('\n', k);
    if (s[k] == '{') ++depth;
    if (s[k] == '}') --depth;
    ASSERT_GE(depth, 0);
  }
  EXPECT_EQ(depth, 0);
}

TEST(Latex, HandoutHoldsEveryPartInEitherLanguage) {
  const std::string input = "A,B\nB,C\nC,D\n\nB->C\nC->D\n";
  for (nyelv ny : {kAngol, kMagyar}) {
    const std::string s = latex(input, ny);
    check_structure(s);
    EXPECT_EQ(count(s, "\\subsection*{"), 9u) << s;  // legend to preservation, R's form
    EXPECT_EQ(count(s, "\\begin{tabular}"), 2u);     // initial and final
    EXPECT_EQ(count(s, "\\item "),
              13u);  // 5 in the legend, 3 rows, 2 dependencies, 3 steps
    EXPECT_NE(s.find("$b_{1,3}$"), std::string::npos);
    EXPECT_NE(s.find("\\textbf{1} & $a_{1}$ & $a_{2}$ & $a_{3}$ & $a_{4}$"),
              std::string::npos)
        << "the witness row, all a, in bold";
  }
  EXPECT_NE(latex(input, kAngol).find("\\textbf{lossless} (vesztes\xC3\xA9gmentes)"),
            std::string::npos);
  const std::string hu = latex(input, kMagyar);
  EXPECT_NE(hu.find("\\textbf{vesztes\xC3\xA9gmentes}."), std::string::npos);
  EXPECT_NE(hu.find("\\subsection*{Eredm\xC3\xA9ny}"), std::string::npos);  // Eredmény
  EXPECT_NE(hu.find("\xE2\x80\x9E"
                    "a\xE2\x80\x9D"),
            std::string::npos);  // „a”
  EXPECT_NE(latex(input, kAngol).find("only ``a'' symbols"), std::string::npos)
      << "the quotes the prose makes are left to join";
}

TEST(Latex, OddNamesAreEscapedAndTheCounterexampleShown) {
  const std::string s = latex("a_b,100%\n100%,x&y\n\na_b->x&y\n");
  check_structure(s);
  EXPECT_NE(s.find(" & a\\_b & 100\\% & x\\&y \\\\"), std::string::npos) << s;
  EXPECT_NE(s.find("\\textbf{not lossless}"), std::string::npos);
  // A name that is not UTF-8 shows its byte, escaped for LaTeX.
  EXPECT_NE(latex("K\xF3"
                  "d,B\n\nB->K\xF3"
                  "d\n")
                .find("K\\textbackslash{}xF3d"),
            std::string::npos);
}

TEST(Missing, UnfinishedInputSaysWhatIsMissing) {
  struct Case {
    const char* text;
    const char* missing;  // nullptr: nothing
    const char* said;     // in the text form
  };
  const Case cases[] = {
      {"", "schemas", "no sub-schemas"},
      {"\nA->B\n", "schemas", "starts with an empty line"},
      {"A,B\nB,C\n", "dependencies", "no dependencies"},
      {"A,B\nB,C\n\n", "dependencies", "no dependencies"},
      {"A,B\nB,C\n\nB->C\n", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const nlohmann::json j = json(c.text);
    if (c.missing == nullptr) {
      EXPECT_TRUE(j["missing"].is_null()) << c.text;
      EXPECT_TRUE(j["missing_message"].is_null()) << c.text;
      continue;
    }
    EXPECT_EQ(j["missing"], c.missing) << c.text;
    EXPECT_NE(j["missing_message"].get<std::string>().find(c.said), std::string::npos);
    EXPECT_NE(text_form(c.text).find(c.said), std::string::npos) << c.text;
    EXPECT_NE(json(c.text, kMagyar)["missing_message"], j["missing_message"]);
  }
}

TEST(Language, HungarianVerdictMessagesAndKeys) {
  const std::string input = "A,B\nB,C\n\nB \xE2\x86\x92 C\nB->C\n";
  const nlohmann::json en = json(input), hu = json(input, kMagyar);
  EXPECT_EQ(en["verdict_text"], "lossless");
  EXPECT_EQ(hu["verdict_text"], "vesztes\xC3\xA9gmentes");
  EXPECT_EQ(hu["verdict"], en["verdict"]);
  EXPECT_EQ(hu["diagnostics"][0]["kind"], "arrow");
  EXPECT_NE(hu["diagnostics"][0]["message"], en["diagnostics"][0]["message"]);
  std::vector<std::string> en_keys, hu_keys;
  for (auto it = en.begin(); it != en.end(); ++it) en_keys.push_back(it.key());
  for (auto it = hu.begin(); it != hu.end(); ++it) hu_keys.push_back(it.key());
  EXPECT_EQ(en_keys, hu_keys);

  const std::string text = text_form(input, kMagyar);
  EXPECT_NE(text.find("Eredm\xC3\xA9ny: vesztes\xC3\xA9gmentes."), std::string::npos)
      << text;
  EXPECT_NE(text.find("amelyiknek az indexében kisebb a sorszám"), std::string::npos);
  EXPECT_NE(
      text_form(input).find("of two \"b\", the one with the smaller row number in its "
                            "subscript"),
      std::string::npos);
}

// The Hungarian catalogue speaks as a teacher does: one term for each
// thing, never "nem eldönthető" (which claims undecidability), never a bare
// "chase", and a number's article fitted to it rather than "a(z) 1.".
TEST(Language, HungarianTermsAreTheTeachersOnes) {
  const char* const tilos[] = {  // forbidden
      "eld\xC3\xB6nthet\xC5\x91",  // eldönthető
      "t\xC3\xA1" "bla",             // tábla (the tableau is a tabló)
      "T\xC3\xA1" "bla",
      "\xC3\xADt\xC3\xA9let",       // ítélet (the verdict is the eredmény)
      "\xC3\x8Dt\xC3\xA9let",
      "illeszt",                       // the join is a természetes összekapcsolás
      "chase",                         // tablómódszer
      "Chase",
      "\\\"a\\\"",                   // the symbol is written „a”
  };
  for (std::size_t i = 0; i < kMagyarKatalogusDb; ++i) {
    const std::string t = kMagyarKatalogus[i].forditas;
    for (const char* szo : tilos) EXPECT_EQ(t.find(szo), std::string::npos) << szo << ": " << t;
    EXPECT_EQ(t.find("\"a\""), std::string::npos) << t;
  }
}

TEST(Language, CatalogueLookUp) {
  EXPECT_STREQ(ford(kMagyar, N_("lossless")), "vesztes\xC3\xA9gmentes");
  EXPECT_STREQ(ford(kAngol, N_("lossless")), "lossless");
  // Not marked: a message the catalogue does not have comes back in English.
  EXPECT_STREQ(ford(kMagyar, forditando("no such message")), "no such message");
  EXPECT_EQ(formaz(kMagyar, N_("{1} (line {2}): {3}"), {"F1", "4", "A -> B"}),
            "F1 (a f\xC3\xA1jl 4. sora): A -> B");
  EXPECT_EQ(formaz(kAngol, N_("{1} (line {2}): {3}"), {"F1", "4"}), "F1 (line 4): ");
}

// "a(z) " before a place becomes the article its value is read with.
TEST(Language, HungarianArticleFromTheValue) {
  const struct {
    const char* ertek;  // value
    const char* ki;     // out
  } esetek[] = {
      {"1", "az 1."},     {"2", "a 2."},       {"5", "az 5."},     {"10", "a 10."},
      {"11", "a 11."},    {"50", "az 50."},    {"100", "a 100."},  {"500", "az 500."},
      {"1000", "az 1000."}, {"1500", "az 1500."}, {"2000", "a 2000."}, {"5000", "az 5000."},
      {"21", "a 21."},    {"F1", "az F1."},    {"BCNF", "a BCNF."}, {"SSN", "az SSN."},
      {"Name", "a Name."}, {"Email", "az Email."}, {"\xC3\xA9v", "az \xC3\xA9v."},
      {"$F_{2}$", "az $F_{2}$."}, {"\"B\"", "a \"B\"."}, {"a1", "az a1."},
  };
  for (const auto& e : esetek)
    EXPECT_EQ(formaz(kAngol, forditando("a(z) {1}."), {e.ertek}), e.ki) << e.ertek;
  EXPECT_EQ(formaz(kAngol, forditando("A(z) {1} x"), {"1"}), "Az 1 x");
  EXPECT_EQ(formaz(kAngol, forditando("A(z) {1} x"), {"2"}), "A 2 x");
  // Inside a word it stays as it is.
  EXPECT_EQ(formaz(kAngol, forditando("xa(z) {1}"), {"1"}), "xa(z) 1");
}

// Only "{1}" to "{9}" are places; other braces are text, a place may come
// back, and one without a value is left empty.
TEST(Language, PlacesFilledIn) {
  const struct {
    const char* minta;  // pattern
    const char* ki;     // out
  } esetek[] = {
      {"{2} then {1}", "b then a"}, {"{1}{1}", "aa"},       {"{", "{"},
      {"x{", "x{"},                 {"{1", "{1"},           {"{0} {x} {}", "{0} {x} {}"},
      {"{{1}}", "{a}"},             {"{3} c", " c"},        {"no places", "no places"},
      {"", ""},
  };
  for (const auto& e : esetek)
    EXPECT_EQ(formaz(kAngol, forditando(e.minta), {"a", "b"}), e.ki) << e.minta;
}

// A first look says all that the whole explanation says but the tableau,
// the steps, the witness and the counterexample (the certificates), the
// preservation test and the analyses (at the top and in each sub-schema),
// in whatever state the input leaves the verdict: decided by the core or,
// with a multivalued dependency, by the textbook chase run without its log.
TEST(FirstLook, TheWholeExplanationLessWhatTheVerdictDoesNotNeed) {
  const std::set<std::string> kimarad_felul = {  // left out at the top
      "tableau", "steps", "witness", "counterexample", "counterexample_join", "preserves",
      "not_preserved", "lost_dependencies", "keys", "normal_form", "violation", "minimal_cover",
      "synthesis", "shortcut", "analysis_note", "analysis_limits"};
  const std::set<std::string> kimarad_semaban = {  // left out in a sub-schema
      "keys", "projected", "normal_form", "violation"};
  const char* const bemenetek[] = {  // inputs
      "A,B\nB,C\n\nB->C\n",                  // lossless
      "P,W\nP,Q,Z\n\nQ\nP,Q,Z\nY\nY->W,0N,Q",  // the core's witness is row 2, the textbook's row 1
      "A,B\nC,D\n\nA->B\n",                  // not lossless, with a counterexample
      "A,B\nA,C\n\nA->>B\n",                 // a multivalued dependency decides
      "A,B\nC,D\n\nA->>B\n",                 // and does not make it lossless
      "A B\nB,C\n\nA->B\nB->D\n",          // warnings
      "A,B\nB,C\n",                          // no dependencies yet
      "",                                    // nothing
  };
  for (const char* bemenet : bemenetek) {
    beallitasok elso;  // first look
    elso.elso_pillantas = true;
    elso.kovetkezmeny = "A->C";
    beallitasok egesz;  // whole
    egesz.kovetkezmeny = "A->C";
    nlohmann::json gyors = json(bemenet, kMagyar, elso);  // quick
    const nlohmann::json teljes = json(bemenet, kMagyar, egesz);  // full
    EXPECT_EQ(gyors["first_look"], true) << bemenet;
    gyors.erase("first_look");
    std::set<std::string> hianyzo;  // missing from the first look
    for (auto it = teljes.begin(); it != teljes.end(); ++it)
      if (!gyors.contains(it.key())) hianyzo.insert(it.key());
    // The split, present only when it decided, goes with the counterexample.
    EXPECT_EQ(hianyzo.erase("split"), teljes.contains("split") ? 1u : 0u) << bemenet;
    EXPECT_EQ(hianyzo, kimarad_felul) << bemenet;
    nlohmann::json levagott = teljes;  // trimmed
    for (const std::string& k : kimarad_felul) levagott.erase(k);
    levagott.erase("split");
    for (nlohmann::json& sema : levagott["schemas"])
      for (const std::string& k : kimarad_semaban) {
        EXPECT_TRUE(sema.contains(k)) << bemenet;
        sema.erase(k);
      }
    EXPECT_EQ(gyors, levagott) << bemenet;
  }
}

// The counterexample's join in JSON: each projection holds exactly the
// distinct rows of the counterexample over its sub-schema's columns, each
// row of the join agrees with some row of every projection, and the row it
// names is all "a", which the counterexample lacks. Past the join's row
// limit the projections stay and the join is left out.
TEST(CounterexampleJoin, ProjectionsAndTheirJoinAgreeWithTheCounterexample) {
  const struct {
    const char* bemenet;  // input
    bool teljes;          // complete
  } esetek[] = {
      {"A,B\nB,C\nC,D\n\nB->A\n", true},
      {"A,B\nC,D\n\nA->B\n", true},
      {"A,B,C\nC,D,E\nA,E\n\nC->D\nE->B\n", true},
      {"A\nB\nC\nD\n\nA->A\n", false},  // 4 to the 4th rows
  };
  for (const auto& e : esetek) {
    const nlohmann::json j = json(e.bemenet);
    const nlohmann::json& o = j["counterexample_join"];
    ASSERT_TRUE(o.is_object()) << e.bemenet;
    const nlohmann::json& oszlopok = j["columns"];  // columns
    const auto helye = [&](const nlohmann::json& nev) {  // its place
      return static_cast<std::size_t>(std::find(oszlopok.begin(), oszlopok.end(), nev) -
                                      oszlopok.begin());
    };
    ASSERT_EQ(o["projections"].size(), j["schemas"].size()) << e.bemenet;
    for (const nlohmann::json& p : o["projections"]) {
      std::set<nlohmann::json> vart;  // expected
      for (const nlohmann::json& sor : j["counterexample"]) {
        nlohmann::json v = nlohmann::json::array();
        for (const nlohmann::json& n : p["columns"]) v.push_back(sor[helye(n)]);
        vart.insert(v);
      }
      EXPECT_EQ(std::set<nlohmann::json>(p["rows"].begin(), p["rows"].end()), vart) << e.bemenet;
      EXPECT_EQ(p["rows"].size(), vart.size()) << e.bemenet;
      EXPECT_EQ(p["columns"], j["schemas"][p["row"].get<std::size_t>() - 1]["names"]);
    }
    EXPECT_EQ(o["complete"], e.teljes) << e.bemenet;
    if (!e.teljes) {
      EXPECT_TRUE(o["rows"].is_null() && o["all_a_row"].is_null()) << e.bemenet;
      continue;
    }
    for (const nlohmann::json& sor : o["rows"])
      for (const nlohmann::json& p : o["projections"]) {
        nlohmann::json v = nlohmann::json::array();
        for (const nlohmann::json& n : p["columns"]) v.push_back(sor[helye(n)]);
        EXPECT_NE(std::find(p["rows"].begin(), p["rows"].end(), v), p["rows"].end()) << e.bemenet;
      }
    const nlohmann::json& csupa_a = o["rows"][o["all_a_row"].get<std::size_t>() - 1];  // all "a"
    for (const nlohmann::json& x : csupa_a) EXPECT_EQ(x.get<std::string>()[0], 'a') << e.bemenet;
    EXPECT_EQ(std::find(j["counterexample"].begin(), j["counterexample"].end(), csupa_a),
              j["counterexample"].end())
        << e.bemenet;
  }
  EXPECT_TRUE(json("A,B\nB,C\n\nB->C\n")["counterexample_join"].is_null());
}

}  // namespace
}  // namespace lossless

namespace lossless {
namespace {

// Two sub-schemas and n lines U(i)->V(i) from line 4 on: 2n names in no
// sub-schema, each a warning of kind unknown-name.
std::string warned_names(int n) {
  std::string s = "A,B\nB,C\n\n";
  for (int i = 0; i < n; ++i) s += "U" + std::to_string(i) + "->V" + std::to_string(i) + "\n";
  return s;
}

// Past the first 100 warnings of a kind, one summary: its count, its first
// lines (cut at 100 and marked so), in both forms; at 100 or fewer, no
// summary and no new keys.
TEST(Diagnostics, ManyOfAKindAreSummedUp) {
  struct Case {
    int n;               // lines U(i)->V(i)
    std::size_t listed;  // entries in "diagnostics"
    long long count;     // the summary's count, 0 when there is none
    std::size_t lines;   // the summary's lines
    bool truncated;
  };
  const Case cases[] = {
      {50, 100, 0, 0, false},     // exactly 100: all listed one by one
      {60, 101, 20, 10, false},   // 20 more on lines 54..63
      {1000, 101, 1900, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const nlohmann::json d = json(warned_names(c.n))["diagnostics"];
    ASSERT_EQ(d.size(), c.listed);
    for (std::size_t i = 0; i < 100; ++i) {
      EXPECT_EQ(d[i]["line"], 4 + static_cast<int>(i / 2));
      EXPECT_EQ(d[i]["lines"], nlohmann::json::array({4 + static_cast<int>(i / 2)}));
      EXPECT_FALSE(d[i].contains("count"));
      EXPECT_FALSE(d[i].contains("lines_truncated"));
    }
    if (c.count == 0) continue;
    const nlohmann::json& s = d.back();
    EXPECT_EQ(s["kind"], "unknown-name");
    EXPECT_EQ(s["count"], c.count);
    EXPECT_EQ(s["lines_truncated"], c.truncated);
    ASSERT_EQ(s["lines"].size(), c.lines);
    EXPECT_EQ(s["line"], 54);  // the 101st name is U50, on line 54
    for (std::size_t i = 0; i < c.lines; ++i) EXPECT_EQ(s["lines"][i], 54 + static_cast<int>(i));
    const std::string message = s["message"];
    EXPECT_NE(message.find(std::to_string(c.count) + " more warnings"), std::string::npos)
        << message;
    const std::string text = text_form(warned_names(c.n));
    EXPECT_NE(text.find("(unknown-name): There are " + std::to_string(c.count) + " more"),
              std::string::npos);
    EXPECT_NE(text_form(warned_names(c.n), kMagyar).find(std::to_string(c.count) +
                                                          " figyelmeztetés van"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace lossless
