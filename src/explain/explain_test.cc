// Tests of the explanation pipeline and its output forms: verdicts against
// the core and the chase's definition, certificates, limits, truncation,
// and the JSON and text forms.
#include "explain.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "explain_output.h"
#include "megjelenites.h"
#include "test_helpers.h"

namespace lossless {
namespace {

using nlohmann::json;

std::string json_text(const magyarazat& m) {
  std::ostringstream out;
  json_forma(m, out);
  return out.str();
}

json json_of(const magyarazat& m) { return json::parse(json_text(m)); }

std::string text_of(const magyarazat& m) {
  std::ostringstream out;
  szoveg_forma(m, out);
  return out.str();
}

nlohmann::ordered_json ordered(const magyarazat& m) {
  return nlohmann::ordered_json::parse(json_text(m));
}

std::vector<std::string> keys(const nlohmann::ordered_json& j) {
  std::vector<std::string> k;
  for (auto it = j.begin(); it != j.end(); ++it) k.push_back(it.key());
  return k;
}

beallitasok with_limits(std::size_t rows, std::uint64_t work) {
  beallitasok b;
  b.korlat = {rows, work};
  return b;
}

// Everything an untruncated, determined explanation promises about its
// chase: the steps replay by the rules, the witness row is all "a", the
// counterexample is the replayed tableau, satisfies every dependency, keeps
// each sub-schema's "a" symbols and has no all-"a" row.
// A split decided instead: no steps, and its two rows checked by the
// definitions.
void check_split(const magyarazat& m, const std::string& text) {
  EXPECT_FALSE(m.vesztesegmentes) << text;
  EXPECT_FALSE(m.van_lepesek) << text;
  ASSERT_TRUE(m.van_ellenpelda) << text;
  EXPECT_EQ(m.ellenpelda, vagas_ellenpelda(m, m.szetvagas)) << text;
  for (const fuggoseg& d : m.fuggosegek) EXPECT_TRUE(kielegiti(m.ellenpelda, d)) << text;
  for (const std::vector<jel>& row : m.ellenpelda)
    EXPECT_FALSE(csupa_a(row, m.attributumok)) << text;
  for (const reszsema& r : m.reszsemak) {
    bool kept = false;  // the sub-schema's "a" symbols, in one row
    for (const std::vector<jel>& row : m.ellenpelda) {
      bool all = true;
      for (oszlop_t c : r.nevek) all = all && row[c] == 0;
      kept = kept || all;
    }
    EXPECT_TRUE(kept) << text;
  }
}

void check_chase(const magyarazat& m, const std::string& text) {
  ASSERT_FALSE(m.csonkitva) << text;
  ASSERT_TRUE(m.meghatarozott) << text;
  if (m.van_vagas) return check_split(m, text);
  ASSERT_TRUE(m.van_lepesek) << text;
  EXPECT_EQ(m.kezdo, kezdo_suru_tabla(m.reszsemak, m.oszlopok.size())) << text;
  suru_tabla final_table;
  EXPECT_EQ(kovetes_hiba(m, m.kezdo, m.lepesek, m.tanu, final_table), "") << text;
  EXPECT_EQ(m.vesztesegmentes, m.tanu != 0) << text;
  // Without sub-schemas there is no counterexample to show.
  EXPECT_EQ(m.van_ellenpelda, !m.vesztesegmentes && !m.reszsemak.empty()) << text;
  if (!m.van_ellenpelda) return;
  EXPECT_EQ(m.ellenpelda, final_table) << text;
  for (std::size_t r = 0; r < m.reszsemak.size(); ++r)
    for (oszlop_t c : m.reszsemak[r].nevek) EXPECT_EQ(m.ellenpelda[r][c], 0) << text;
}

TEST(Pipeline, TextbookCases) {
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
  for (const std::string text : {"A,B\nB,C\n\nB->X\nX->C\n", "A,B\nC,D\n\nC\nD\n",
                                 "A\nB\n\n->B\n", "", "\nA->>B\n"})
    check_chase(magyaraz(text), text);
}

TEST(Pipeline, MultivaluedTextbookCases) {
  struct Case {
    const char* text;
    bool lossless;
    int witness;
  };
  const Case cases[] = {
      // R(A, B, C) split on A ->> B: the added row 3 is all "a".
      {"A,B\nA,C\n\nA->>B\n", true, 3},
      {"A,B\nB,C\n\nA->>B\n", false, 0},  // the wrong side
      {"A,B\nB,C\nC,D\n\nB->A\nC->>D\n", true, 4},  // by the targeted chase
      {"A,B\nB,C\nC,D\n\nC->>D\n", false, 0},
  };
  for (const Case& c : cases) {
    const magyarazat m = magyaraz(c.text);
    check_chase(m, c.text);
    EXPECT_TRUE(m.van_tobberteku) << c.text;
    EXPECT_EQ(m.vesztesegmentes, c.lossless) << c.text;
    EXPECT_EQ(m.tanu, c.witness) << c.text;
    // lossless reads A->>B as A -> ">B": a name of its own, which relates nothing.
    EXPECT_FALSE(m.mag_itelet) << c.text;
    EXPECT_EQ(m.mag_itelet, gyors_itelet(c.text)) << c.text;
    const json j = json_of(m);
    EXPECT_EQ(j["lossless"], c.lossless) << c.text;
    EXPECT_EQ(j["core_lossless"], false) << c.text;
    EXPECT_EQ(j["dependencies"].back()["kind"], "mvd") << c.text;
  }
}

TEST(Pipeline, RandomInputsAgreeWithTheCoreAndTheDefinition) {
  std::mt19937 rng(20261216);
  int compared = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::string text = veletlen_bemenet(rng, round % 2 ? 40 : 0);
    const magyarazat m = magyaraz(text);
    const bool core = gyors_itelet(text);
    ASSERT_EQ(m.mag_itelet, core) << text;
    if (!m.van_tobberteku) {
      ASSERT_TRUE(m.meghatarozott) << text;
      ASSERT_EQ(m.vesztesegmentes, core) << text;
    }
    if (const std::optional<bool> want = definicio_itelet(m, 300)) {
      ++compared;
      ASSERT_TRUE(m.meghatarozott) << text;
      ASSERT_EQ(m.vesztesegmentes, *want) << text;
      check_chase(m, text);
    }
    const json j = json_of(m);
    ASSERT_EQ(j["lossless"], m.vesztesegmentes) << text;
    ASSERT_EQ(j["core_lossless"], core) << text;
    ASSERT_NE(text_of(m).find("Verdict:"), std::string::npos) << text;
    if (HasFailure()) break;
  }
  EXPECT_GT(compared, 2900);
}

TEST(Pipeline, ChaseLimitsLeaveTheVerdictUndetermined) {
  // Thirteen sub-schemas: more than the splits in two are tried for, and
  // lossy, so the targeted chase finds no witness and the whole chase runs.
  const std::string text = novekvo_bemenet(12);
  struct Case {
    korlatok k;
    bool row_limit;
    const char* says;
  };
  const Case cases[] = {
      {{20, kKorlatlan.munka}, true, "rows"},
      {{2, kKorlatlan.munka}, true, "rows"},  // fewer than the sub-schemas
      {{kKorlatlan.sorok, 500}, false, "cell visits"}};
  for (const Case& c : cases) {
    const magyarazat m = magyaraz(text, with_limits(c.k.sorok, c.k.munka));
    EXPECT_FALSE(m.meghatarozott);
    EXPECT_EQ(m.sorkorlat, c.row_limit);
    EXPECT_FALSE(m.vesztesegmentes);
    EXPECT_EQ(m.tanu, 0);
    EXPECT_FALSE(m.van_lepesek);
    EXPECT_FALSE(m.van_ellenpelda);
    const json j = json_of(m);
    EXPECT_TRUE(j["lossless"].is_null());
    EXPECT_TRUE(j["verdict"].is_null());
    EXPECT_EQ(j["verdict_text"], "not determined");
    EXPECT_EQ(j["determined"], false);
    EXPECT_NE(j["limit"].get<std::string>().find(c.says), std::string::npos);
    EXPECT_TRUE(j["steps"].is_null());
    EXPECT_TRUE(j["witness"].is_null());
    EXPECT_TRUE(j["counterexample"].is_null());
    EXPECT_EQ(j["tableau"].size(), 13u);
    EXPECT_NE(text_of(m).find("Verdict: not determined."), std::string::npos);
  }
  // Without multivalued dependencies the core's verdict stands: the steps
  // are left out, the verdict and the witness are the core's.
  for (const std::string fd_text :
       {"A,B\nB,C\nC,D\n\nB->C\nC->D\n", "A,B\nC,D\n\nA->C\n"}) {
    const magyarazat m = magyaraz(fd_text, with_limits(kKorlatlan.sorok, 0));
    EXPECT_TRUE(m.meghatarozott);
    EXPECT_EQ(m.vesztesegmentes, gyors_itelet(fd_text));
    EXPECT_EQ(m.tanu != 0, m.vesztesegmentes);
    EXPECT_FALSE(m.van_lepesek);
    EXPECT_TRUE(json_of(m)["steps"].is_null());
  }
}

TEST(Pipeline, TightLimitsNeverGiveAWrongVerdict) {
  std::mt19937 rng(77);
  int undetermined = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::string text = veletlen_bemenet(rng, 70);
    const magyarazat full = magyaraz(text);
    const magyarazat m =
        magyaraz(text, with_limits(4 + static_cast<std::size_t>(round % 3),
                                   static_cast<std::uint64_t>(round % 200)));
    if (!m.meghatarozott) {
      ++undetermined;
      ASSERT_TRUE(m.van_tobberteku) << text;
      continue;
    }
    ASSERT_EQ(m.vesztesegmentes, full.vesztesegmentes) << text;
    if (m.tanu != 0) {
      ASSERT_TRUE(m.vesztesegmentes) << text;
    }
  }
  EXPECT_GT(undetermined, 20);  // fewer than rounds: splits decide without a chase
}

// Names of one width, none a prefix of another.
std::string v(int i) {
  const std::string digits = std::to_string(i);
  return "V" + std::string(6 - digits.size(), '0') + digits;
}

TEST(Pipeline, LargeInputsAreTruncatedButExact) {
  std::string text;
  for (int i = 0; i < 10000; ++i) text += "K," + v(i) + "\n";
  text += "\nK->" + v(17) + "\n" + v(3) + "->" + v(4) + "\nK->Z\n";
  const magyarazat m = magyaraz(text);
  EXPECT_TRUE(m.csonkitva);
  EXPECT_TRUE(m.kezdo.empty());
  EXPECT_TRUE(m.lepesek.empty());
  EXPECT_FALSE(m.van_ellenpelda);
  EXPECT_EQ(m.vesztesegmentes, gyors_itelet(text));
  EXPECT_FALSE(m.vesztesegmentes);
  EXPECT_EQ(m.reszsemak.size(), 10000u);
  EXPECT_EQ(m.megorzes.nem_megorzott, (std::vector<int>{10003, 10004}));
  ASSERT_EQ(m.figyelmeztetesek.size(), 1u);
  EXPECT_EQ(m.figyelmeztetesek[0].fajta, "unknown-name");

  // Just at the limits: shown in full.
  std::string small;
  for (std::size_t i = 0; i < kMaxSorok; ++i)
    small += "A" + std::to_string(i % kMaxOszlopok) + "\n";
  EXPECT_FALSE(magyaraz(small).csonkitva);
  EXPECT_TRUE(magyaraz(small + "X\n").csonkitva);
}

TEST(Pipeline, TruncatedJsonKeepsTheWitness) {
  // Two sub-schemas over 102 columns: too wide to show.
  std::string left, right = "K";
  for (int i = 0; i < 50; ++i) left += "," + v(i);
  for (int i = 50; i < 101; ++i) right += "," + v(i);
  const std::string wide = "K" + left + "\n" + right + "\n\n";
  struct Case {
    std::string text;
    bool lossless;
    int witness;  // 0: any row
  };
  const Case cases[] = {
      {wide + "K->" + left.substr(1) + "\n", true, 2},
      {wide + "K->>" + left.substr(1) + "\n", true, 3},  // the added row
      {wide + v(0) + "->>" + v(1) + "\n", false, 0},
      {wide, false, 0},
  };
  for (const Case& c : cases) {
    const magyarazat m = magyaraz(c.text);
    ASSERT_TRUE(m.csonkitva);
    const json j = json_of(m);
    EXPECT_EQ(j["truncated"], true);
    EXPECT_EQ(j["lossless"], c.lossless);
    EXPECT_TRUE(j["tableau"].is_null());
    EXPECT_TRUE(j["steps"].is_null());
    EXPECT_TRUE(j["counterexample"].is_null());
    if (c.lossless) {
      EXPECT_EQ(j["witness"], c.witness);
    } else {
      EXPECT_TRUE(j["witness"].is_null());
    }
  }
}

TEST(Pipeline, PreservationWorkLimitGivesNull) {
  magyarazat m = magyaraz("A,B\nB,C\n\nA->B\nB->C\nA->C\n");
  EXPECT_EQ(json_of(m)["preserves"], true);
  m.megorzes = megorzes_vizsgal(m, 0);
  ASSERT_FALSE(m.megorzes.meghatarozott);
  const json j = json_of(m);
  EXPECT_TRUE(j["preserves"].is_null());
  EXPECT_TRUE(j["not_preserved"].is_null());
  EXPECT_NE(text_of(m).find("Dependency preservation: not determined"),
            std::string::npos);
  const json lossy = json_of(magyaraz("A,B\nC,D\n\nA->C\nA->>D\n"));
  EXPECT_EQ(lossy["preserves"], false);
  EXPECT_EQ(lossy["not_preserved"], json({4}));
}

// With no sub-schemas there is nothing to analyse: no counterexample, and
// every analysis null in the JSON and absent from the text.
TEST(Pipeline, EmptyInputHasNoAnalyses) {
  for (const char* text : {"", "\nA->B\n"}) {
    const magyarazat m = magyaraz(text);
    const json j = json_of(m);
    EXPECT_EQ(j["missing"], "schemas") << text;
    for (const char* k : {"counterexample", "preserves", "not_preserved", "lost_dependencies",
                          "keys", "minimal_cover", "synthesis", "shortcut"})
      EXPECT_TRUE(j[k].is_null()) << k;
    const std::string t = text_of(m);
    for (const char* s : {"Counterexample", "Keys and normal forms", "preservation"})
      EXPECT_EQ(t.find(s), std::string::npos) << s << "\n" << t;
  }
}

TEST(Pipeline, ImpliesAnswersWithItsSteps) {
  beallitasok b;
  b.kovetkezmeny = "A->B";
  const magyarazat m = magyaraz("A,B,C,D\n\nA->>B,C\nD->B\n", b);
  ASSERT_TRUE(m.kovetkezmeny_teszt);
  EXPECT_TRUE(m.kovetkezmeny_teszt->teljesul);
  const json j = json_of(m);
  EXPECT_EQ(keys(ordered(m)["implies"]),
            (std::vector<std::string>{"lhs", "rhs", "kind", "diagnostics", "unknown_names",
                                      "error", "holds", "columns", "truncated", "tableau",
                                      "steps", "counterexample", "goal_row", "goal_steps",
                                      "missing"}));
  EXPECT_EQ(j["implies"]["truncated"], false);
  EXPECT_EQ(j["implies"]["holds"], true);
  EXPECT_EQ(j["implies"]["kind"], "fd");
  EXPECT_TRUE(j["implies"]["counterexample"].is_null());
  EXPECT_EQ(j["implies"]["tableau"], json::parse(R"([["a1","a2","a3","a4"],
      ["a1","b2.2","b2.3","b2.4"]])"));
  EXPECT_NE(text_of(m).find("A -> B follows from the dependencies."), std::string::npos);

  // The complement of B is C, D, and C alone does not follow.
  b.kovetkezmeny = "A->>C";
  const magyarazat no = magyaraz("A,B,C,D\n\nA->>B\n", b);
  const json n = json_of(no);
  EXPECT_EQ(n["implies"]["holds"], false);
  EXPECT_EQ(n["implies"]["kind"], "mvd");
  EXPECT_EQ(n["implies"]["rhs"], json({"C"}));
  EXPECT_TRUE(n["implies"]["error"].is_null());
  EXPECT_EQ(n["implies"]["counterexample"].size(),
            no.kovetkezmeny_teszt->ellenpelda.size());
  EXPECT_NE(text_of(no).find("A ->> C does not follow."), std::string::npos);
  EXPECT_TRUE(n["implies"]["missing"].is_null());  // a multivalued goal: no closure
  // Functional throughout: the closure decides, and what it lacks is listed.
  for (const auto& [goal, missing] : std::vector<std::pair<std::string, json>>{
           {"A->B,C", json({"C"})}, {"C,A->B", json::array()}, {"B->C,A", json({"C", "A"})}}) {
    b.kovetkezmeny = goal;
    EXPECT_EQ(json_of(magyaraz("A,B,C\n\nA->B\n", b))["implies"]["missing"], missing) << goal;
  }
  // Q is no column: an error, not a column of its own.
  b.kovetkezmeny = "A->>C,Q";
  const magyarazat q = magyaraz("A,B,C,D\n\nA->>B\n", b);
  const json qj = json_of(q);
  EXPECT_TRUE(qj["implies"]["holds"].is_null());
  EXPECT_EQ(qj["implies"]["unknown_names"], json({"Q"}));
  EXPECT_TRUE(qj["implies"]["tableau"].is_null());
  EXPECT_NE(text_of(q).find("\"Q\" is not a column of the input"), std::string::npos);
  EXPECT_FALSE(json_of(magyaraz("A,B\n\n")).contains("implies"));
}

// A right side that names one column over and over: the chase works
// through each name once, so it finishes within a work limit that the
// repeats alone would pass, with the same verdict and steps as the line
// written once; the dependency is still shown as written.
TEST(Pipeline, RepeatedRightSideNamesAreChasedOnce) {
  for (const char* arrow : {"->", "->>"}) {
    const std::string rows = "K,A,B\nK,B,C\nK,C,D\n\nC->D\nB->C\n";
    std::string repeated = rows + "K" + arrow + "B";
    for (int i = 0; i < 200000; ++i) repeated += ",B";
    const beallitasok b = with_limits(4096, 100000);
    const magyarazat many = magyaraz(repeated + "\n", b);
    const magyarazat once = magyaraz(rows + "K" + arrow + "B\n", b);
    check_chase(many, arrow);
    check_chase(once, arrow);
    EXPECT_TRUE(many.vesztesegmentes) << arrow;
    EXPECT_EQ(many.vesztesegmentes, once.vesztesegmentes) << arrow;
    EXPECT_EQ(many.lepesek.size(), once.lepesek.size()) << arrow;
    EXPECT_EQ(many.ellenpelda, once.ellenpelda) << arrow;
    EXPECT_EQ(json_of(many)["dependencies"][2]["rhs"].size(), 200001u) << arrow;
    beallitasok implies = b;
    implies.kovetkezmeny = "K->D";
    const kovetkezmeny asked = *magyaraz(repeated + "\n", implies).kovetkezmeny_teszt;
    const kovetkezmeny asked_once =
        *magyaraz(rows + "K" + arrow + "B\n", implies).kovetkezmeny_teszt;
    EXPECT_TRUE(asked.meghatarozott && asked.teljesul) << arrow;
    EXPECT_EQ(asked.lepesek.size(), asked_once.lepesek.size()) << arrow;
  }
}

TEST(Json, KeysInOrderAndNamesConverted) {
  const magyarazat m = magyaraz("\xE9,B\nB,C\n\nB->C\nB->Q\n");
  const nlohmann::ordered_json o = ordered(m);
  EXPECT_EQ(keys(o),
            (std::vector<std::string>{
                "lossless",     "verdict",        "verdict_text",    "determined",
                "limit",        "core_lossless",  "missing",         "missing_message",
                "diagnostics",  "columns",        "attribute_count", "schemas",
                "dependencies", "truncated",      "tableau",         "steps",
                "witness",      "counterexample", "counterexample_join", "preserves",
                "not_preserved", "lost_dependencies", "keys",        "normal_form",
                "violation",    "minimal_cover",  "synthesis",       "shortcut",
                "analysis_note", "analysis_limits"}));
  EXPECT_EQ(keys(o["schemas"][0]),
            (std::vector<std::string>{"line", "names", "keys", "projected", "normal_form",
                                      "violation"}));
  const json j = json_of(m);
  EXPECT_EQ(j["lossless"], true);
  EXPECT_EQ(j["verdict"], "vesztes\xC3\xA9gmentes");
  EXPECT_EQ(j["verdict_text"], "lossless");
  EXPECT_EQ(j["determined"], true);
  EXPECT_TRUE(j["limit"].is_null());
  EXPECT_EQ(j["core_lossless"], true);
  // The byte 0xE9 (no UTF-8), written first, is the first column, written
  // as the text output writes it.
  EXPECT_EQ(j["columns"], json({"\\xE9", "B", "C", "Q"}));
  EXPECT_EQ(j["attribute_count"], 3);
  EXPECT_EQ(j["schemas"][0], json::parse(R"({"line":1,"names":["\\xE9","B"],
      "keys":[["\\xE9","B"]],"projected":[],"normal_form":"BCNF","violation":null})"));
  EXPECT_EQ(j["dependencies"][1], json::parse(R"({"line":5,"number":2,"kind":"fd","lhs":["B"],
      "rhs":["Q"]})"));
  EXPECT_EQ(keys(o["dependencies"][0]),
            (std::vector<std::string>{"line", "number", "kind", "lhs", "rhs"}));
  EXPECT_EQ(j["tableau"][0], json({"a1", "a2", "b1.3", "b1.4"}));
  EXPECT_EQ(j["steps"][0], json::parse(R"({"kind":"rename","line":4,"rows":[1,2],
      "column":"C","column_index":3,"from":"b1.3","to":"a3"})"));
  EXPECT_EQ(keys(o["steps"][0]),
            (std::vector<std::string>{"kind", "line", "rows", "column", "column_index",
                                      "from", "to"}));
  EXPECT_EQ(j["witness"], 1);
  EXPECT_TRUE(j["counterexample"].is_null());
  EXPECT_EQ(j["preserves"], false);
  EXPECT_EQ(j["not_preserved"], json({5}));
  EXPECT_EQ(keys(o["diagnostics"][0]),
            (std::vector<std::string>{"line", "lines", "kind", "message"}));
  EXPECT_EQ(j["diagnostics"][0]["kind"], "unknown-name");
  EXPECT_EQ(j["diagnostics"][0]["lines"], json({5}));

  const json lossy = json_of(magyaraz("A,B\nC\n\n"));
  EXPECT_EQ(lossy["verdict"], "nem vesztes\xC3\xA9gmentes");
  EXPECT_TRUE(lossy["witness"].is_null());
  EXPECT_EQ(lossy["counterexample"], lossy["tableau"]);

  const magyarazat mvd = magyaraz("A,B\nA,C\n\nA->>B\n");
  EXPECT_EQ(keys(ordered(mvd)["steps"][0]),
            (std::vector<std::string>{"kind", "line", "rows", "row"}));
  const json added = json_of(mvd);
  EXPECT_EQ(added["steps"], json::parse(R"([{"kind":"add_row","line":4,"rows":[1,2],
      "row":["a1","a2","a3"]}])"));
  EXPECT_EQ(added["witness"], 3);
  EXPECT_EQ(added["core_lossless"], false);
}

TEST(Json, OddNamesRoundTrip) {
  // Quotes, backslashes, control bytes, NUL, tabs and bytes that are not
  // UTF-8 all come back, as the names shown, from a standard JSON parser.
  const std::string odd[] = {
      "q\"uote",      "back\\slash", std::string("nul\0", 4), "tab\tx",
      "\x01\x1f\x7f", "\xE9t\xE9",   "\xC3\xA9t\xC3\xA9",     "\xE2\x80\xA8"};
  std::string text;
  for (const std::string& n : odd) text += n + "\n";
  const magyarazat m = magyaraz(text);
  const json j = json_of(m);
  ASSERT_EQ(j["columns"].size(), m.oszlopok.size());
  for (std::size_t c = 0; c < m.oszlopok.size(); ++c)
    EXPECT_EQ(j["columns"][c].get<std::string>(), megjelenit(m.oszlopok[c]));
  for (std::size_t r = 0; r < m.reszsemak.size(); ++r)
    EXPECT_EQ(j["schemas"][r]["names"][0].get<std::string>(), megjelenit(odd[r]));
}

TEST(Names, ShownInJsonAsUtf8OrEscaped) {
  struct Case {
    std::string name, shown;
  };
  const Case cases[] = {
      {"abc", "abc"},
      {"\xC3\xA9v", "\xC3\xA9v"},             // valid UTF-8 stays
      {"\xE9v", "\\xE9v"},                    // Latin-1 é: never shown as é
      {"\xC0\x80", "\\xC0\\x80"},            // overlong NUL
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a surrogate
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // above U+10FFFF
      {"\xE2\x86", "\\xE2\\x86"},            // cut short
      {"a\\\xE9", "a\\\\\\xE9"},          // a backslash beside: doubled
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(megjelenit(c.name), c.shown) << c.name;
  // The two encodings of one word stay two names on the page.
  const json j = json_of(magyaraz("K\xC3\xB3" "d,N\n\nK\xF3" "d->N\n"));
  EXPECT_EQ(j["columns"], json::parse(R"(["K\u00f3d","N","K\\xF3d"])"));
}

TEST(Text, VerdictStepsAndCounterexample) {
  const std::string lossless_text = text_of(magyaraz("A,B\nB,C\n\nB->C\n"));
  EXPECT_NE(lossless_text.find("Verdict: lossless (vesztes\xC3\xA9gmentes)"),
            std::string::npos);
  EXPECT_NE(lossless_text.find("b13 becomes a3"), std::string::npos);
  const std::string lossy_text = text_of(magyaraz("A,B\nC,D\n\nA->C\n"));
  EXPECT_NE(lossy_text.find("not lossless (nem vesztes\xC3\xA9gmentes)"),
            std::string::npos);
  EXPECT_NE(lossy_text.find("Counterexample"), std::string::npos);
  EXPECT_NE(lossy_text.find("F1 (line 4): A -> C"), std::string::npos);
  const std::string mvd_text = text_of(magyaraz("A,B\nA,C\n\nA ->> B\n"));
  EXPECT_NE(mvd_text.find("F1 (line 4): A ->> B"), std::string::npos);
  EXPECT_NE(mvd_text.find("is added as row 3: a1 a2 a3."), std::string::npos);
  EXPECT_NE(mvd_text.find("says: nem vesztes\xC3\xA9gmentes"), std::string::npos);
  // Every line fits in 79 characters where it can.
  for (const std::string* t : {&lossless_text, &lossy_text, &mvd_text}) {
    std::istringstream lines(*t);
    for (std::string line; std::getline(lines, line);)
      EXPECT_LE(szelesseg(line), 79u) << line;  // characters, not bytes
  }
}

}  // namespace
}  // namespace lossless
