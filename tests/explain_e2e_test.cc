// End-to-end tests of lossless-explain: runs the built program on the files
// in tests/explain, examples and tests/cases and checks every explanation's
// claims from its JSON alone (the steps replayed, the witness, the
// counterexample, lossless's own verdict), then the command line.
//
// Usage: explain_e2e_test LOSSLESS_EXPLAIN LOSSLESS EXPLAIN_DIR SOURCE_DIR
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "folyamat.h"
#include "test_helpers.h"


namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Runs the built programs as child processes and turns the JSON they print back into the chase's
// own tables, steps and exercise, so the library's replay and satisfaction functions can judge
// each claim independently. Most tests go through explain(), which performs the general checks and
// returns the parsed JSON for expectations specific to one input; check_implies() does the same
// for a tested dependency. The paths below are filled in by main before the tests run, and the
// tests read them from there. Columns are counted from 1 in the JSON and from 0 in the library's
// structures, while rows are counted from 1 in both.
std::string g_explain, g_lossless;
fs::path g_dir, g_source;

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The process id keeps test processes running at the same time apart. Within one process the same
// `what` gives the same path, so nested uses need different words: the large-input test holds
// "large" while lossless_verdict writes "report".
fs::path temp_file(const std::string& what) {
  return fs::temp_directory_path() /
         ("explain_e2e_" + what + "." + std::to_string(getpid()));
}

using Result = folyamat::Result;

Result run(const std::string& program, const std::vector<std::string>& args) {
  folyamat::Command c;
  c.argv = {program};
  c.argv.insert(c.argv.end(), args.begin(), args.end());
  return folyamat::run(c);
}

Result explain_run(const std::vector<std::string>& args) { return run(g_explain, args); }

// lossless's own verdict on `file`, from the last line of its report.
bool lossless_verdict(const fs::path& file) {
  // lossless writes its report to a file named on its command line, so the verdict is read from
  // there and not from standard output.
  const fs::path report = temp_file("report");
  const Result r = run(g_lossless, {file.string(), report.string()});
  const std::string text = slurp(report);
  fs::remove(report);
  // Matters for the result below: a failed run may leave no report, and a text without the
  // negative phrase reads as lossless.
  EXPECT_EQ(r.status, 0) << file;
  // The report is Hungarian and "nem" negates the verdict, so the phrase's absence means lossless.
  // The search text stops before the accented letter and so does not depend on how that is
  // encoded.
  return text.find("nem vesztes") == std::string::npos;
}

// A symbol as the JSON writes it in column c: "a{c+1}" or "b{row}.{c+1}".
lossless::jel symbol(const json& s, std::size_t c) {
  // Returns 0 for "a" and the row number for a "b" symbol. In column 3, counted from 0, "a4" gives
  // 0 and "b2.4" gives 2; "b2.3" there fails the expectation, because the suffix must name the
  // symbol's own column.
  const std::string t = s.get<std::string>();
  const std::string col = std::to_string(c + 1);
  if (t == "a" + col) return 0;
  const std::size_t dot = t.find('.');
  EXPECT_TRUE(t[0] == 'b' && dot != std::string::npos && t.substr(dot + 1) == col)
      << t << " in column " << c + 1;
  // A gtest ASSERT cannot be used in a function that returns a value, so a symbol without a dot is
  // recorded as a failure and then mapped to -1, which is neither "a" nor a row number.
  return dot == std::string::npos ? -1 : std::stoi(t.substr(1, dot - 1));
}

std::vector<lossless::jel> row_of(const json& row) {
  std::vector<lossless::jel> r;
  // The position in the row is passed along because symbol() checks each suffix against it.
  for (std::size_t c = 0; c < row.size(); ++c) r.push_back(symbol(row[c], c));
  return r;
}

lossless::suru_tabla table_of(const json& t) {
  lossless::suru_tabla v;
  for (const json& row : t) v.push_back(row_of(row));
  return v;
}

// The steps parsed back into the chase's own steps.
std::vector<lossless::lepes> steps_of(const json& steps) {
  std::vector<lossless::lepes> v;
  for (const json& s : steps) {
    lossless::lepes l;
    l.sor = s["line"];
    // Row numbers are taken over unchanged, counted from 1 as the library's steps have them.
    l.r = s["rows"][0];
    l.s = s["rows"][1];
    if (s["kind"] == "add_row") {
      // A multivalued dependency's step adds a whole row, so it carries that row in place of a
      // column and two symbols.
      l.fajta = lossless::kUjSor;
      l.uj_sor = row_of(s["row"]);
    } else {
      // The two kinds are the whole vocabulary: any other word fails here, though it is still
      // parsed as a renaming.
      EXPECT_EQ(s["kind"], "rename");
      l.fajta = lossless::kAtnevez;
      // From the JSON's count from 1 to an index from 0. It must be set before the two symbol()
      // calls, which use it to check the suffix: column_index 4 becomes 3, and "b2.4" is then
      // accepted as 2.
      l.oszlop = s["column_index"].get<lossless::oszlop_t>() - 1;
      l.honnan = symbol(s["from"], l.oszlop);
      l.hova = symbol(s["to"], l.oszlop);
    }
    v.push_back(std::move(l));
  }
  return v;
}

// The exercise as the JSON states it, over `columns`; `attributes` counts
// the columns a witness must hold "a" in.
lossless::feladat exercise_of(const json& j, const json& columns,
                              std::size_t attributes) {
  // The columns are a parameter because an implication brings its own list, while the sub-schemas
  // and dependencies are read from the main explanation in both cases.
  lossless::feladat f;
  std::map<std::string, lossless::oszlop_t> col;
  for (const json& c : columns) {
    // The size is read before the name is appended, so it is the index the name is about to get: 0
    // for the first, 1 for the second.
    col.emplace(c.get<std::string>(), static_cast<lossless::oszlop_t>(f.oszlopok.size()));
    f.oszlopok.push_back(c);
  }
  f.attributumok = attributes;
  auto cols = [&](const json& names) {
    std::vector<lossless::oszlop_t> v;
    // at() throws on a name missing from the columns, which fails the test instead of quietly
    // inventing an index. With columns P, W, Q the names Q, P become {2, 0}.
    for (const json& n : names) v.push_back(col.at(n.get<std::string>()));
    return v;
  };
  for (const json& s : j["schemas"]) f.reszsemak.push_back({s["line"], cols(s["names"])});
  for (const json& d : j["dependencies"]) {
    f.fuggosegek.push_back(
        {d["line"], d["kind"] == "mvd", cols(d["lhs"]), cols(d["rhs"])});
    // Accumulates, so one multivalued dependency anywhere is enough. explain() uses the flag to
    // decide whether the verdict has to equal lossless's own.
    f.van_tobberteku = f.van_tobberteku || d["kind"] == "mvd";
  }
  return f;
}

// Checks the implication's answer: its steps replay from its tableau, a
// multivalued goal's chase stops at its row all "a", and a counterexample
// is the replayed tableau, satisfies every dependency and not the one
// tested.
void check_implies(const json& j) {
  // Called from explain() whenever the JSON has an "implies" part, so every test that passes
  // --implies gets these checks as well.
  const json& k = j["implies"];
  if (!k["error"].is_null()) {  // not tested: nothing to check but that
    EXPECT_TRUE(k["holds"].is_null() && k["tableau"].is_null());
    return;
  }
  const bool mvd = k["kind"] == "mvd";
  // A multivalued goal is reached by a row holding "a" in every column, so all columns count. A
  // functional goal has no such row, hence 0.
  const lossless::feladat f = exercise_of(j, k["columns"], mvd ? k["columns"].size() : 0);
  const lossless::suru_tabla start = table_of(k["tableau"]);
  // The chase for an implication starts from two rows. ASSERT leaves only this function; explain()
  // carries on with its remaining checks.
  ASSERT_EQ(start.size(), 2u);
  lossless::suru_tabla final_table;
  // Rows count from 1, so 0 is free to stand for "no goal row".
  const int goal_row = k["goal_row"].is_null() ? 0 : k["goal_row"].get<int>();
  // Replays the steps from the starting tableau and leaves the resulting table in final_table,
  // which the counterexample is compared with further down.
  EXPECT_EQ(lossless::kovetes_hiba(f, start, steps_of(k["steps"]), goal_row, final_table),
            "");
  // Both true and null get past this comparison, since a JSON null is not equal to false. A
  // counterexample is expected just for a firm "does not hold".
  if (k["holds"] != false) {
    EXPECT_TRUE(k["counterexample"].is_null());
    return;
  }
  EXPECT_EQ(table_of(k["counterexample"]), final_table);
  std::map<std::string, lossless::oszlop_t> col;
  for (std::size_t c = 0; c < f.oszlopok.size(); ++c)
    col[f.oszlopok[c]] = static_cast<lossless::oszlop_t>(c);
  // The goal came from the command line, not from a line of the input, so its line number is 0.
  lossless::fuggoseg goal{0, k["kind"] == "mvd", {}, {}};
  for (const json& n : k["lhs"]) goal.bal.push_back(col.at(n));
  for (const json& n : k["rhs"]) goal.jobb.push_back(col.at(n));
  // A table that satisfied the goal would refute nothing.
  EXPECT_FALSE(lossless::kielegiti(final_table, goal));
}

// The explanation of `file` as JSON, after the checks every explanation must
// pass: the initial tableau follows from the sub-schemas, the steps replay
// by the rules, the witness row ends all "a", the counterexample is the
// replayed tableau and satisfies every dependency; core_lossless is
// lossless's own verdict, and so is the verdict when no dependency is
// multivalued.
json explain(const fs::path& file, std::vector<std::string> args = {}) {
  // --json goes in front and the file at the end, so an option in `args` keeps its value right
  // behind it: {"--implies", "A->B"} becomes --json --implies A->B FILE.
  args.insert(args.begin(), "--json");
  args.push_back(file.string());
  const Result r = explain_run(args);
  EXPECT_EQ(r.status, 0) << file << r.err;
  EXPECT_EQ(r.err, "") << file;
  const json j = json::parse(r.out);
  // A separate run of the other program, so the comparison does not rest on what the explanation
  // says about itself.
  const bool core = lossless_verdict(file);
  EXPECT_EQ(j["core_lossless"], core) << file;
  const lossless::feladat f = exercise_of(j, j["columns"], j["attribute_count"]);
  // With multivalued dependencies the two verdicts may differ: mvd_split_lossless.txt is lossless
  // here while its core_lossless is false.
  if (!f.van_tobberteku) {
    EXPECT_EQ(j["lossless"], core) << file;
  }
  // Placed before the early returns below, so an implication is checked even when the main verdict
  // is undetermined or the output truncated.
  if (j.contains("implies")) check_implies(j);
  // An undetermined result must claim nothing in either direction. The tableau is not required to
  // be null: the row-limit test reads 13 rows from it.
  if (!j["determined"]) {
    EXPECT_TRUE(j["lossless"].is_null()) << file;
    EXPECT_TRUE(j["verdict"].is_null()) << file;
    EXPECT_TRUE(j["limit"].is_string()) << file;
    EXPECT_TRUE(j["steps"].is_null()) << file;
    EXPECT_TRUE(j["witness"].is_null()) << file;
    EXPECT_TRUE(j["counterexample"].is_null()) << file;
    return j;
  }
  // The two escapes are the UTF-8 bytes of the accented e. The "g" after them is not a hexadecimal
  // digit, so the second escape ends where it should.
  EXPECT_EQ(j["verdict"],
            std::string(j["lossless"] ? "" : "nem ") + "vesztes\xC3\xA9gmentes");
  // A witness row is given exactly when the verdict is lossless.
  EXPECT_EQ(j["witness"].is_null(), !j["lossless"]) << file;
  // A truncated explanation keeps its verdict and witness but leaves out the tables, so there is
  // nothing to replay and the function must return before parsing them.
  if (j["truncated"]) {
    EXPECT_TRUE(j["tableau"].is_null()) << file;
    EXPECT_TRUE(j["steps"].is_null()) << file;
    EXPECT_TRUE(j["counterexample"].is_null()) << file;
    return j;
  }
  const lossless::suru_tabla start = table_of(j["tableau"]);
  // The tableau is rebuilt from the sub-schemas alone, so a replay cannot start from a table that
  // merely suits the steps.
  EXPECT_EQ(start, lossless::kezdo_suru_tabla(f.reszsemak, f.oszlopok.size())) << file;
  if (j.contains("split")) {  // decided without the chase: two rows, checked here
    EXPECT_FALSE(j["lossless"]) << file;
    EXPECT_TRUE(j["steps"].is_null()) << file;
    const lossless::suru_tabla t = table_of(j["counterexample"]);
    EXPECT_EQ(t.size(), 2u) << file;
    // With no steps to replay, the two rows are judged directly: they must satisfy each
    // dependency, yet neither may be all "a" in the attributes, or they would not show a loss.
    for (const lossless::fuggoseg& d : f.fuggosegek)
      EXPECT_TRUE(lossless::kielegiti(t, d)) << file;
    for (const std::vector<lossless::jel>& row : t)
      EXPECT_FALSE(lossless::csupa_a(row, f.attributumok)) << file;
    return j;
  }
  lossless::suru_tabla final_table;
  // As for the goal row, 0 stands for "none" because rows count from 1.
  const int witness = j["witness"].is_null() ? 0 : j["witness"].get<int>();
  EXPECT_EQ(lossless::kovetes_hiba(f, start, steps_of(j["steps"]), witness, final_table),
            "")
      << file;
  if (!j["lossless"]) {
    // The counterexample must be the table the replay ended in, not just some table that would
    // serve.
    EXPECT_EQ(table_of(j["counterexample"]), final_table) << file;
  } else {
    EXPECT_TRUE(j["counterexample"].is_null()) << file;
  }
  return j;
}

// Each diagnostic becomes "line:kind", such as "4:mvd", so a test can compare the whole list,
// order included, with one expectation.
std::vector<std::string> kinds(const json& j) {
  std::vector<std::string> k;
  for (const json& d : j["diagnostics"])
    k.push_back(std::to_string(d["line"].get<int>()) + ":" +
                d["kind"].get<std::string>());
  return k;
}

TEST(Explain, EveryFileChecksOut) {
  int files = 0;
  for (const auto& [dir, ext] : {std::pair<fs::path, std::string>{g_dir, ".txt"},
                                 {g_source / "examples", ".txt"},
                                 {g_source / "tests" / "cases", ".in"}}) {
    // The iteration does not descend into subdirectories, so the answer-checking cases in "check"
    // are left to their own test.
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().extension() != ext) continue;
      ++files;
      const json j = explain(entry.path());
      // The bundled examples are textbook inputs: no warning.
      if (dir == g_source / "examples") {
        EXPECT_TRUE(j["diagnostics"].empty()) << entry.path();
      }
    }
  }
  // Keeps the test from passing with next to nothing checked when a directory is wrong or nearly
  // empty.
  EXPECT_GE(files, 40);
}

TEST(Explain, LosslessTextbookCase) {
  const json j = explain(g_dir / "lossless_textbook.txt");
  EXPECT_TRUE(j["lossless"]);
  // Rows count from 1, so this is the row of the first sub-schema.
  EXPECT_EQ(j["witness"], 1);
  EXPECT_EQ(j["steps"].size(), 1u);
  EXPECT_TRUE(j["diagnostics"].empty());
  EXPECT_TRUE(j["preserves"]);
}

TEST(Explain, LossyWithCounterexample) {
  const json j = explain(g_dir / "lossy_counterexample.txt");
  EXPECT_FALSE(j["lossless"]);
  EXPECT_EQ(j["steps"].size(), 1u);
  // Index 1 is the second row. Its last symbol stayed "b2.4", row 2's own unknown in column 4, so
  // the row falls one short of all "a".
  EXPECT_EQ(j["counterexample"][1], json({"a1", "a2", "a3", "b2.4"}));
}

TEST(Explain, RenamingReachesARowOutsideThePair) {
  const json j = explain(g_dir / "renaming.txt");
  EXPECT_TRUE(j["lossless"]);
  // Some step renames a symbol that a third row holds too.
  lossless::suru_tabla t = table_of(j["tableau"]);
  bool reached = false;
  // Replays the steps on a copy of the tableau. Each table must be searched before its step is
  // applied, because the renaming removes the symbol being looked for. The r + 1 matches the
  // steps' row numbers, which count from 1.
  for (const lossless::lepes& l : steps_of(j["steps"])) {
    for (std::size_t r = 0; r < t.size(); ++r)
      reached =
          reached || (t[r][l.oszlop] == l.honnan && static_cast<int>(r + 1) != l.r &&
                      static_cast<int>(r + 1) != l.s);
    lossless::lepes_alkalmaz(t, l);
  }
  EXPECT_TRUE(reached);
}

TEST(Explain, FourSubSchemas) {
  const json j = explain(g_source / "examples" / "lossless_in_four_steps.txt");
  EXPECT_TRUE(j["lossless"]);
  EXPECT_EQ(j["witness"], 3);
  // In the order the sub-schemas first name them, as textbooks number them.
  EXPECT_EQ(j["columns"], json({"P", "W", "Q", "Z", "Y"}));
  EXPECT_EQ(j["not_preserved"], json({6, 7}));
  for (const json& d : j["lost_dependencies"]) {
    // A lost dependency is reported for a single attribute on its right side.
    EXPECT_EQ(d["rhs"].size(), 1u);
    EXPECT_TRUE(d["working"].is_object());
  }
}

TEST(Explain, MultivaluedDependencies) {
  struct Case {
    const char* file;
    bool lossless;
    // 0 marks a case without a witness; the comparison below turns it into a JSON null.
    int witness;
  };
  const Case cases[] = {
      {"mvd_split_lossless.txt", true, 3},  // R(A,B,C) split on A ->> B
      {"mvd_wrong_side.txt", false, 0},
      {"mvd_mixed.txt", true, 4},  // B -> A, then C ->> D, by the targeted chase
      {"mvd_coalescence.txt", true, 1},
  };
  for (const Case& c : cases) {
    const json j = explain(g_dir / c.file);
    EXPECT_EQ(j["lossless"], c.lossless) << c.file;
    EXPECT_EQ(j["witness"], c.witness ? json(c.witness) : json()) << c.file;
    EXPECT_TRUE(std::any_of(j["dependencies"].begin(), j["dependencies"].end(),
                            [](const json& d) { return d["kind"] == "mvd"; }))
        << c.file;
  }
  const json split = explain(g_dir / "mvd_split_lossless.txt");
  // The first step adds a row, which functional dependencies alone cannot do.
  EXPECT_EQ(split["steps"][0]["kind"], "add_row");
  // lossless on its own gives the opposite verdict for this input, and the warning expected next
  // marks the line with the multivalued dependency.
  EXPECT_EQ(split["core_lossless"], false);
  EXPECT_EQ(kinds(split), std::vector<std::string>{"4:mvd"});
  const json mixed = explain(g_dir / "mvd_mixed.txt");
  // Compares the whole object, so an additional or missing key fails too. The order of the keys
  // does not matter, but the order within the arrays does.
  EXPECT_EQ(mixed["dependencies"][1], json::parse(R"({"line":6,"number":2,"kind":"mvd",
      "lhs":["C"],"rhs":["D"]})"));
}

TEST(Explain, SplitDecidesWhereTheChaseWouldGrow) {
  // Y and Z never meet: the split of K,Y from the rest decides at once.
  const json j = explain(g_dir / "mvd_split_lossy.txt");
  EXPECT_EQ(j["determined"], true);
  // The split yields a firm "lossy", not an undetermined result, and explain() has already checked
  // its two-row counterexample.
  EXPECT_EQ(j["lossless"], false);
  EXPECT_EQ(j["split"], json::parse(R"({"schemas":[1,2,3,4,5],"common":["K"],
      "block":["Z","Y"]})"));
  const Result text = explain_run({(g_dir / "mvd_split_lossy.txt").string()});
  EXPECT_NE(text.out.find("Counterexample without the chase"), std::string::npos);
}

TEST(Explain, RowLimitLeavesTheVerdictUndetermined) {
  // Thirteen sub-schemas: more than the splits are tried for.
  const json j = explain(g_dir / "mvd_row_limit.txt");
  EXPECT_EQ(j["determined"], false);
  EXPECT_EQ(j["verdict_text"], "not determined");
  EXPECT_NE(j["limit"].get<std::string>().find("4096 rows"), std::string::npos);
  // The starting tableau is still shown, one row for each of the thirteen sub-schemas.
  EXPECT_EQ(j["tableau"].size(), 13u);
  const Result text = explain_run({(g_dir / "mvd_row_limit.txt").string()});
  // Reaching the limit is a valid outcome of a run, not an error.
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("Verdict: not determined."), std::string::npos);
}

TEST(Explain, Implies) {
  struct Case {
    const char* file;
    const char* dep;
    bool holds;
  };
  const Case cases[] = {
      {"mvd_coalescence.txt", "A->B", true},  // coalescence
      {"mvd_coalescence.txt", "A->C", false},
      {"mvd_coalescence.txt", "A->>D", true},     // complementation
      {"mvd_split_lossless.txt", "A->>C", true},  // complementation
      {"mvd_split_lossless.txt", "A->B", false},
      {"lossless_textbook.txt", "B ->> C", true},  // replication
  };
  for (const Case& c : cases) {
    // explain() passes the JSON on to check_implies, which replays the steps; what is left here is
    // the answer expected for each case.
    const json j = explain(g_dir / c.file, {"--implies", c.dep});
    // Indexing a const JSON object with a missing key is undefined, so the test has to stop here
    // if the part is absent.
    ASSERT_TRUE(j.contains("implies")) << c.dep;
    EXPECT_EQ(j["implies"]["holds"], c.holds) << c.file << " " << c.dep;
    EXPECT_EQ(j["implies"]["kind"],
              std::string(c.dep).find("->>") != std::string::npos ? "mvd" : "fd");
    // A multivalued goal that holds names its row all "a".
    EXPECT_EQ(j["implies"]["goal_row"].is_null(), !c.holds || j["implies"]["kind"] == "fd")
        << c.dep;
    const Result text = explain_run({"--implies", c.dep, (g_dir / c.file).string()});
    EXPECT_NE(
        text.out.find(c.holds ? " follows from the dependencies" : " does not follow."),
        std::string::npos)
        << text.out;
  }
  // A name outside the input is an error, not a new column; the goal's line
  // gets the warnings of a dependency line.
  const json q = explain(g_dir / "mvd_split_lossless.txt", {"--implies", "A->>Q"});
  EXPECT_TRUE(q["implies"]["holds"].is_null());
  EXPECT_EQ(q["implies"]["unknown_names"], json({"Q"}));
  EXPECT_TRUE(q["implies"]["error"].is_string());
  // The escape is the Unicode arrow character. It draws the same warning on the command line as in
  // a file.
  const json arrow = explain(g_dir / "mvd_split_lossless.txt", {"--implies", "A\u2192B"});
  EXPECT_EQ(arrow["implies"]["diagnostics"][0]["kind"], "arrow");
  const Result text = explain_run(
      {"--lang", "hu", "--implies", "A,Q->B", (g_dir / "mvd_split_lossless.txt").string()});
  EXPECT_NE(text.out.find("nem oszlopa a bemenetnek"), std::string::npos) << text.out;
}

TEST(Explain, OneFilePerWarningKind) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"warn_bom.txt", {"1:bom"}},
      {"warn_arrow.txt", {"4:arrow"}},
      {"warn_no_arrow.txt", {"4:no-arrow"}},
      {"warn_empty_right_side.txt", {"4:empty-right-side"}},
      {"warn_unknown_name.txt", {"4:unknown-name"}},
      {"warn_concatenated.txt", {"4:concatenated"}},
      {"warn_blank_looking.txt", {"3:blank-looking"}},
      {"warn_unread.txt", {"5:unread"}},
      {"warn_missing_separator.txt", {"3:missing-separator"}},
      {"warn_mvd.txt", {"3:mvd", "3:unknown-name"}},
  };
  for (const auto& [file, expected] : cases) {
    const json j = explain(g_dir / file);
    EXPECT_EQ(kinds(j), expected) << file;
    for (const json& d : j["diagnostics"])
      EXPECT_FALSE(d["message"].get<std::string>().empty()) << file;
  }
  // One warning for Q, with every line it is on.
  EXPECT_EQ(explain(g_dir / "warn_mvd.txt")["diagnostics"][1]["lines"], json({3, 4, 5}));
}

TEST(Explain, LargeInputsAreTruncated) {
  // Names of one width, none a prefix of another.
  const fs::path file = temp_file("large");
  struct Case {
    std::string deps;
    // A JSON value and not a bool, because the last case expects null for an undetermined verdict.
    json lossless;
  };
  std::string all = "K->";
  // Builds "K->V100000,V100001" and so on up to V100149. Starting at 100000 gives each number six
  // digits.
  for (int i = 0; i < 150; ++i) all += (i ? ",V" : "V") + std::to_string(100000 + i);
  // In the first case K determines just one of the 150 V columns, so the rows cannot be completed.
  // In the second K determines them all, and since every sub-schema contains K, the join loses
  // nothing.
  const Case cases[] = {
      {"K->V100017\nV100003->V100004\n", false},
      {all + "\n", true},
      // With a multivalued dependency the chase runs, unlogged.
      {all + "\nK->>V100000\n", true},
      {"K->>V100000\n", nullptr},  // past the row limit
  };
  for (const Case& c : cases) {
    {
      // The inner block closes the stream, which flushes it, before the program reads the file.
      // Opening it again for the next case truncates the old contents.
      std::ofstream f(file, std::ios::binary);
      for (int i = 0; i < 150; ++i) f << "K,V" << 100000 + i << "\n";
      // The empty line ends the sub-schemas and begins the dependencies.
      f << "\n" << c.deps;
    }
    const json j = explain(file);
    EXPECT_TRUE(j["truncated"]);
    EXPECT_EQ(j["lossless"], c.lossless);
    EXPECT_EQ(j["schemas"].size(), 150u);
  }
  fs::remove(file);
}

TEST(Explain, CommandLine) {
  const Result help = explain_run({"--help"});
  EXPECT_EQ(help.status, 0);
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(help.out.rfind("Usage: lossless-explain", 0), 0u);
  EXPECT_NE(help.out.find("--implies"), std::string::npos);
  const Result version = explain_run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("lossless-explain ", 0), 0u);

  const Result missing = explain_run({"no-such-file.txt"});
  EXPECT_EQ(missing.status, 2);
  // Errors go to standard error alone, so a caller reading standard output gets no partial result.
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err,
            "lossless-explain: no-such-file.txt: No such file or directory\n");
  const Result dir = explain_run({"--json", g_dir.string()});
  EXPECT_EQ(dir.status, 2);
  EXPECT_EQ(dir.err, "lossless-explain: " + g_dir.string() + ": Is a directory\n");

  const std::string file = (g_dir / "lossless_textbook.txt").string();
  // In order: no file, an option without a file, an unknown option, two files, --implies without a
  // value, with an empty one, an unsupported language, and --lang without a value. Each must give
  // status 2 and the usage text.
  for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                               {"--json"},
                                               {"--frobnicate", file},
                                               {file, file},
                                               {file, "--implies"},
                                               {"--implies", "", file},
                                               {"--lang", "de", file},
                                               {file, "--lang"}}) {
    const Result r = explain_run(args);
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Usage: lossless-explain"), std::string::npos) << r.err;
  }
  // Both languages are accepted, and "--" ends the options.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--lang", "hu", "--json", file},
        {"--lang", "en", "--json", "--", file}}) {
    const Result r = explain_run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(json::parse(r.out)["lossless"]);
  }
  const Result text = explain_run({file});
  EXPECT_NE(text.out.find("Verdict: lossless (vesztes\xC3\xA9gmentes)"),
            std::string::npos);
}

// lossless-explain --check on the cases in tests/explain/check: each
// NAME.answers against NAME.in gives NAME.out (English text), NAME.hu.out
// (Hungarian, revealed) and NAME.json (revealed); the exit status is 0 only
// when every answer is correct.
TEST(Check, EveryCaseGivesItsExpectedOutput) {
  int cases = 0;
  for (const auto& entry : fs::directory_iterator(g_dir / "check")) {
    if (entry.path().extension() != ".answers") continue;
    ++cases;
    fs::path stem = entry.path();
    // Without an argument this removes the extension: "chain.answers" becomes "chain", to which
    // ".in", ".hu.out" and the others are appended.
    stem.replace_extension();
    const std::string answers = entry.path().string(), input = stem.string() + ".in";
    struct Form {
      std::vector<std::string> args;
      const char* expected;
    };
    const Form forms[] = {{{"--lang", "en"}, ".out"},
                          {{"--lang", "hu", "--reveal"}, ".hu.out"},
                          {{"--lang", "en", "--json", "--reveal"}, ".json"}};
    for (const Form& f : forms) {
      std::vector<std::string> args = f.args;
      args.insert(args.end(), {"--check", answers, input});
      const Result r = explain_run(args);
      EXPECT_EQ(r.err, "") << answers;
      // Compares the output byte for byte, so any change in wording or layout needs the expected
      // files updated too.
      EXPECT_EQ(r.out, slurp(stem.string() + f.expected)) << answers << " " << f.expected;
      // The remaining checks need parsed JSON, so the exit status is compared for the last form
      // alone.
      if (std::string(f.expected) != ".json") continue;
      const json j = json::parse(r.out);
      // Wrong answers give 1, which keeps them apart from the 2 of a usage or file error.
      EXPECT_EQ(r.status, j["correct"] == j["total"] ? 0 : 1) << answers;
      EXPECT_EQ(j["total"], j["answers"].size());
      for (const json& a : j["answers"]) {
        // Pins the number of keys in an answer, so a key added to the format shows up here.
        EXPECT_EQ(a.size(), 6u) << a;
        // Even with --reveal, the expected value is given just for answers that were read and
        // found wrong; correct and unreadable ones have null.
        EXPECT_EQ(a["expected"].is_null(), a["result"] == "correct" || a["result"] == "unreadable")
            << a;
      }
    }
  }
  EXPECT_GE(cases, 3);
}

TEST(Check, CommandLine) {
  const std::string input = (g_dir / "check" / "chain.in").string();
  const std::string answers = (g_dir / "check" / "chain.answers").string();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--reveal", input},
        {"--check", answers, "--format", "latex", input},
        {"--check", answers, "--implies", "A->B", input},
        {"--check", answers, "--closure", "A", input},
        {"--check", answers, "--equivalent", "A->B", input},
        {"--equivalent"},
        {"--check", answers},
        {input, "--check"}}) {
    const Result r = explain_run(args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Usage: lossless-explain"), std::string::npos) << r.err;
  }
  // --equivalent on the command line: both ways, in the JSON.
  const Result eq = explain_run({"--json", "--equivalent", "A->B; B->C; C->D; A->D", input});
  EXPECT_EQ(eq.status, 0) << eq.err;
  EXPECT_EQ(json::parse(eq.out)["equivalence"]["equivalent"], true) << eq.out;
  // A file with no answer checks nothing: it says so, and is not all correct.
  const fs::path none = temp_file("no_answers");
  std::ofstream(none) << "# only a comment\n\n";
  const Result empty = explain_run({"--lang", "en", "--check", none.string(), input});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.out,
            "The answer file holds no answer: nothing was checked.\n"
            "Score: 0 of 0 answers correct.\n");
  const Result empty_json = explain_run({"--json", "--check", none.string(), input});
  EXPECT_EQ(empty_json.status, 1);
  EXPECT_EQ(json::parse(empty_json.out)["total"], 0);
  fs::remove(none);
  // Memory that runs out on an endless answer file is said of that file.
  if (!std::getenv("LOSSLESS_SANITIZED") && std::getenv("LOSSLESS_WRAPPER") == nullptr) {
    folyamat::Command endless;
    endless.argv = {g_explain, "--check", "/dev/zero", input};
    endless.address_space = std::uint64_t{256} << 20;
    const Result r = folyamat::run(endless);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "lossless-explain: /dev/zero: " + std::string(std::strerror(ENOMEM)) + "\n");
  }
  const Result missing = explain_run({"--check", "no-such-answers.txt", input});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "lossless-explain: no-such-answers.txt: No such file or directory\n");
  const Result no_input = explain_run({"--check", answers, "no-such-input.txt"});
  EXPECT_EQ(no_input.status, 2);
  EXPECT_EQ(no_input.err, "lossless-explain: no-such-input.txt: No such file or directory\n");
  // The language from the locale, as for the explanation.
  folyamat::Command c;
  c.argv = {g_explain, "--check", answers, input};
  c.wrapper = {"env", "LC_ALL=", "LC_MESSAGES=hu_HU.UTF-8", "LANG=en_US.UTF-8"};
  const Result hu = folyamat::run(c);
  EXPECT_EQ(hu.status, 1);
  EXPECT_NE(hu.out.find("Pontszám: 15 válaszból 8 jó."), std::string::npos) << hu.out;
}

// --generate --out DIR writes every exercise or none: a run that cannot
// write them all (here past a file-size limit) leaves DIR as it was.
TEST(Generate, OutIsAllOrNothing) {
  const fs::path dir = temp_file("generated");
  fs::remove_all(dir);
  folyamat::Command c;
  c.argv = {g_explain, "--generate", "--seed", "11", "--count", "3", "--out", dir.string()};
  c.file_size = 70;  // the first two exercises fit (65 and 64 bytes), the third does not
  Result r = folyamat::run(c);
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_EQ(r.err.rfind("lossless-explain: ", 0), 0u) << r.err;  // the limit cuts it too
  EXPECT_FALSE(fs::exists(dir));  // made for the run, and removed again
  fs::create_directories(dir);
  std::ofstream(dir / "exercise-01.txt") << "an older exercise\n";
  r = folyamat::run(c);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(slurp(dir / "exercise-01.txt"), "an older exercise\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  c.file_size = 0;
  r = folyamat::run(c);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);
  EXPECT_EQ(slurp(dir / "exercise-01.txt").rfind("# exercise 1, seed 11", 0), 0u);
  fs::remove_all(dir);
  // An empty directory name is a usage error; the largest seed is a seed.
  EXPECT_EQ(explain_run({"--generate", "--out", ""}).status, 2);
  const Result last = explain_run({"--generate", "--seed", "18446744073709551615"});
  EXPECT_EQ(last.status, 0) << last.err;
  EXPECT_EQ(explain_run({"--generate", "--seed", "18446744073709551616"}).status, 2);
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the count below: it removes gtest's own flags from argv, leaving the program
  // name and the four paths.
  testing::InitGoogleTest(&argc, argv);
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s LOSSLESS_EXPLAIN LOSSLESS EXPLAIN_DIR SOURCE_DIR\n",
                 argv[0]);
    return 2;
  }
  // An absolute path contains a slash, so env in the locale test runs this very file and does not
  // search PATH for it.
  g_explain = fs::absolute(argv[1]).string();
  g_lossless = fs::absolute(argv[2]).string();
  g_dir = argv[3];
  g_source = argv[4];
  return RUN_ALL_TESTS();
}
