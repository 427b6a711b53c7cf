// End-to-end tests of lossless-explain's instance modes (--instance,
// --armstrong, --prove) on the files in tests/instance: every claim of the
// JSON and CSV checked here from the table's own lines and the brute-force
// oracle, then the error paths.
//
// Usage: instance_e2e_test LOSSLESS_EXPLAIN INSTANCE_DIR DATA_DIR
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "folyamat.h"
#include "nyers_ero.h"
#include "nyers_peldany.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string g_explain;
fs::path g_dir, g_data;

// English is set first because the tests compare message texts; a test that wants another language
// adds its own --lang after it.
folyamat::Result run(const std::vector<std::string>& args) {
  folyamat::Command c;
  c.argv = {g_explain, "--lang", "en"};  // a later --lang wins
  c.argv.insert(c.argv.end(), args.begin(), args.end());
  return folyamat::run(c);
}

std::string at(const char* name) { return (g_dir / name).string(); }

// Starting with one empty field means that a,,b gives three fields, a final separator gives an
// empty last one, and an empty line gives one. Dropping the carriage return makes CRLF and LF
// files read alike.
std::vector<std::string> split(const std::string& line, char separator) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == '\r') continue;
    if (c == separator) out.emplace_back();
    else out.back() += c;
  }
  return out;
}

// The lines of a file without quotes (the fixtures here have none): line
// number -> fields.
std::vector<std::vector<std::string>> lines_of(const std::string& text, char separator) {
  // With this filler the index is the line number itself: 1 is the header and 2 the first row, so
  // the row numbers in a witness can be used directly.
  std::vector<std::vector<std::string>> out{{}};  // line 0 unused
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(split(line, separator));
  return out;
}

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// An unknown name marks the test as failed but still returns 0, a usable index, so the caller runs
// on to its end.
std::size_t column(const json& columns, const std::string& name) {
  for (std::size_t c = 0; c < columns.size(); ++c)
    if (columns[c] == name) return c;
  ADD_FAILURE() << name;
  return 0;
}

// Each witness from the table's own lines: the two rows agree on the left
// side; an FD's differ on the right; an MVD's missing row is made of them
// and is on no line.
void check_witnesses(const json& inst, const std::vector<std::vector<std::string>>& lines) {
  const json& cols = inst["columns"];
  for (const json& d : inst["dependencies"]) {
    if (d["holds"]) continue;
    // at() throws if the program names a line that the table does not have, where plain indexing
    // would read out of bounds.
    const auto& a = lines.at(d["witness"]["rows"][0]);
    const auto& b = lines.at(d["witness"]["rows"][1]);
    for (const json& n : d["left"]) EXPECT_EQ(a[column(cols, n)], b[column(cols, n)]) << d;
    if (!d["multivalued"]) {
      bool differ = false;
      // One differing column on the right is enough to break a functional dependency, so the
      // columns are joined by or.
      for (const json& n : d["right"]) differ = differ || a[column(cols, n)] != b[column(cols, n)];
      EXPECT_TRUE(differ) << d;
      continue;
    }
    // The missing row takes the left and right columns from the first row and the others from the
    // second. For X->>Y over X, Y, Z, the rows 1,2,3 and 1,4,5 call for 1,2,5.
    std::vector<std::string> missing = d["witness"]["missing"];
    for (std::size_t c = 0; c < cols.size(); ++c) {
      bool from_a = false;
      for (const json& n : d["left"]) from_a = from_a || column(cols, n) == c;
      for (const json& n : d["right"]) from_a = from_a || column(cols, n) == c;
      EXPECT_EQ(missing[c], from_a ? a[c] : b[c]) << d;
    }
    // Starting at 2 passes over the filler and the header. If the row were on any line, it would
    // not be missing and the witness would prove nothing.
    for (std::size_t l = 2; l < lines.size(); ++l) EXPECT_NE(lines[l], missing) << d;
  }
}

TEST(Instance, VerdictsAndWitnessesFromTheTablesLines) {
  // The same verdicts are expected from the comma and the tab form of the table.
  for (const char* table : {"courses.csv", "courses.tsv"}) {
    const folyamat::Result r = run({"--instance", at(table), at("courses.txt"), "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json inst = json::parse(r.out)["instance"];
    EXPECT_EQ(inst["rows"], 4);
    EXPECT_TRUE(inst["empty_values"]);
    ASSERT_EQ(inst["dependencies"].size(), 3u);
    std::vector<bool> holds;
    for (const json& d : inst["dependencies"]) holds.push_back(d["holds"]);
    // The first and third dependencies fail, so check_witnesses has two witnesses to look at in
    // each table.
    EXPECT_EQ(holds, (std::vector<bool>{false, true, false})) << table;
    check_witnesses(inst, lines_of(slurp(g_dir / table), std::string(table).find(".tsv") != std::string::npos ? '\t' : ','));
  }
  // The --lang hu here comes after the en that run puts in, and so wins. The escapes in the
  // expected text are the two UTF-8 bytes of ü; the l after them is no hex digit, so the escape
  // ends there.
  const folyamat::Result hu = run({"--instance", at("courses.csv"), at("courses.txt"), "--lang", "hu"});
  EXPECT_NE(hu.out.find("5. sor: a Teacher -> Course teljes\xC3\xBCl."), std::string::npos) << hu.out;
}

TEST(Instance, DiscoveryOnTheRealTablesWithoutAnInput) {
  // No dependency file is passed here, so the dependencies are found from the table alone; the
  // test pins how many, not which.
  const struct {
    const char* file;
    std::size_t dependencies;
  } cases[] = {{"iris.csv", 4}, {"breast-cancer-wisconsin.csv", 46}};
  for (const auto& c : cases) {
    const folyamat::Result r = run({"--instance", (g_data / c.file).string(), "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json found = json::parse(r.out)["instance"]["discovered"];
    EXPECT_TRUE(found["determined"]);
    EXPECT_EQ(found["dependencies"].size(), c.dependencies) << c.file;
  }
}

// Exactly the implied X -> A hold in the Armstrong relation's CSV, and the
// counterexample's two rows satisfy the input but not the goal.
TEST(Armstrong, TheCsvSatisfiesExactlyWhatFollows) {
  // The dependencies of five.txt with columns numbered by place, A as 0 to E as 4: A->B, B,C->D,
  // D->A, E->C. The oracle works from this copy, so a change to the file must be made here too,
  // and in the Proof test.
  const std::vector<lossless::ff> deps{{{0}, {1}}, {{1, 2}, {3}}, {{3}, {0}}, {{4}, {2}}};
  const folyamat::Result r = run({"--armstrong", "--format", "csv", at("five.txt")});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::vector<std::string>> lines = lines_of(r.out, ',');
  ASSERT_EQ(lines[1], (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  std::vector<lossless::nyers_sor> rows;
  // Values are read as numbers for the oracle; stoul throws on a field that does not start with
  // one, which fails the test.
  for (std::size_t l = 2; l < lines.size(); ++l) {
    rows.emplace_back();
    for (const std::string& v : lines[l]) rows.back().push_back(static_cast<std::uint32_t>(std::stoul(v)));
  }
  // Equality catches both a relation that breaks an implied dependency and one that satisfies too
  // much. Single columns on the right are enough, since X->A,B holds exactly when X->A and X->B
  // do.
  for (const lossless::halmaz& x : lossless::nyers_reszek({0, 1, 2, 3, 4}))
    for (std::uint32_t a = 0; a < 5; ++a)
      EXPECT_EQ(lossless::nyers_ff_teljesul(rows, x, {a}), lossless::nyers_lezarasban(deps, x, {a}));

  // C,D gives A by D->A and then B by A->B, but nothing gives E, so the goal does not follow and
  // there is a counterexample to write.
  const folyamat::Result c = run({"--prove", "C,D->B,E", "--format", "csv", at("five.txt")});
  ASSERT_EQ(c.status, 0) << c.err;
  lines = lines_of(c.out, ',');
  // Four entries: the filler, the header and the two rows of the counterexample.
  ASSERT_EQ(lines.size(), 4u);
  rows.clear();
  for (std::size_t l = 2; l < 4; ++l) {
    rows.emplace_back();
    for (const std::string& v : lines[l]) rows.back().push_back(static_cast<std::uint32_t>(std::stoul(v)));
  }
  for (const lossless::ff& d : deps) EXPECT_TRUE(lossless::nyers_ff_teljesul(rows, d.bal, d.jobb));
  EXPECT_FALSE(lossless::nyers_ff_teljesul(rows, {2, 3}, {1, 4}));
  // --implies must write the very same CSV as --prove for this goal.
  EXPECT_EQ(run({"--implies", "C,D->B,E", "--format", "csv", at("five.txt")}).out, c.out);
}

TEST(Proof, ShownStepsEachFollowAndStudentsProofsAreJudged) {
  const std::vector<lossless::ff> deps{{{0}, {1}}, {{1, 2}, {3}}, {{3}, {0}}, {{4}, {2}}};
  // This goal does follow: D gives A, and A gives B.
  const folyamat::Result r = run({"--prove", "D,E->B", "--json", at("five.txt")});
  ASSERT_EQ(r.status, 0) << r.err;
  const json p = json::parse(r.out)["proof"];
  EXPECT_TRUE(p["follows"]);
  ASSERT_FALSE(p["steps"].empty());
  const std::vector<std::string> names{"A", "B", "C", "D", "E"};
  // Turns a side's column names into the oracle's numbers, in the order the JSON lists them; a
  // name outside A to E fails the test through column.
  auto side = [&](const json& v) {
    lossless::halmaz h;
    for (const json& n : v) h.push_back(static_cast<std::uint32_t>(column(json(names), n)));
    return h;
  };
  // Each line is tested against the input's dependencies by the brute-force closure, without
  // relying on the rule or premises that the program states for it.
  for (const json& s : p["steps"]) EXPECT_TRUE(lossless::nyers_lezarasban(deps, side(s["left"]), side(s["right"]))) << s;
  // A multivalued goal: each line follows by the chase from the input's
  // dependencies, functional or multivalued as the line is.
  for (const char* goal : {"A->>B", "B,C->>A,D"}) {
    const folyamat::Result m = run({"--prove", goal, "--json", at("five.txt")});
    ASSERT_EQ(m.status, 0) << m.err;
    const json q = json::parse(m.out)["proof"];
    EXPECT_TRUE(q["follows"]) << goal;
    // The proof has to end in a multivalued line, as the goal is one, even though the input's
    // dependencies are all functional.
    EXPECT_TRUE(q["steps"].back()["multivalued"]) << goal;
    for (const json& s : q["steps"])
      EXPECT_TRUE(lossless::nyers_kovetkezik(5, deps, {}, {side(s["left"]), side(s["right"])}, s["multivalued"])) << s;
  }
  // The last step must be the goal itself, D,E->B, or a list of true but unrelated steps would
  // pass.
  EXPECT_EQ(side(p["steps"].back()["left"]), (lossless::halmaz{3, 4}));
  EXPECT_EQ(side(p["steps"].back()["right"]), (lossless::halmaz{1}));

  // A wrong proof exits with 1, apart from the 2 for input that cannot be used. The message gives
  // both the line in the proof file, 4, and the number of the step, 3.
  const struct {
    const char* proof;
    const char* goal;
    int status;
    const char* says;
  } judged[] = {
      {"proof_right.txt", "Teacher->Room", 0, "The proof of Teacher -> Room is correct."},
      {"proof_wrong.txt", "Teacher->Room", 1,
       "line 4: the rule of step 3 does not give that dependency from those premises"},
  };
  for (const auto& j : judged) {
    const folyamat::Result v = run({"--prove", j.goal, "--proof", at(j.proof), at("courses.txt")});
    EXPECT_EQ(v.status, j.status) << v.out << v.err;
    EXPECT_NE(v.out.find(j.says), std::string::npos) << v.out;
  }
}

// --check with --instance: the questions on the table and on proofs, one
// verdict per answer, the exit status from them.
TEST(Check, AnswersOnTheTableAndProofs) {
  const folyamat::Result r =
      run({"--check", at("answers.txt"), "--instance", at("courses.csv"), "--json", at("courses.txt")});
  // One wrong answer among the five is enough for status 1.
  EXPECT_EQ(r.status, 1) << r.err;
  const json a = json::parse(r.out)["answers"];
  ASSERT_EQ(a.size(), 5u) << r.out;
  std::vector<std::string> results, questions;
  for (const json& x : a) results.push_back(x["result"]), questions.push_back(x["question"]);
  EXPECT_EQ(results, (std::vector<std::string>{"correct", "correct", "correct", "correct", "wrong"})) << r.out;
  EXPECT_EQ(a[4]["line"], 10);
  // The same answers without the table: what cannot be decided is reported as undetermined.
  const folyamat::Result none = run({"--check", at("answers.txt"), at("courses.txt")});
  EXPECT_NE(none.out.find("undetermined"), std::string::npos) << none.out;
}

TEST(Instance, BadTablesAndGoalsAreErrorsWithNothingWritten) {
  // The list is local because at() reads g_dir, which main sets; at namespace scope it would be
  // built before that. The A->B case is an error because five.txt implies it, so no counterexample
  // exists.
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--instance", at("ragged.csv"), at("courses.txt")}, "line 3 of the table has 2 fields, but the header has 4"},
      {{"--instance", at("unclosed.csv"), at("courses.txt")}, "starts on line 2 of the table is not closed"},
      {{"--instance", at("unknown_column.csv"), at("courses.txt")}, "column \"Rooms\" is not a column of the input"},
      {{"--instance", at("no_such.csv")}, "no_such.csv"},
      {{"--prove", "A->Q", at("five.txt")}, "the goal names \"Q\", which is not a column of the input"},
      {{"--prove", "A", at("five.txt")}, "A is not a dependency X->Y"},
      {{"--prove", "A->B", "--format", "csv", at("five.txt")}, "there is no counterexample to write"},
      {{"--armstrong", "--instance", at("courses.csv"), at("courses.txt")}, "do not go together"},
      {{"--instance", at("courses.csv"), "--format", "csv"}, "--instance writes text, JSON or LaTeX"},
  };
  for (const auto& c : cases) {
    const folyamat::Result r = run(c.args);
    EXPECT_EQ(r.status, 2) << c.says;
    // Standard output must stay empty, so that a redirected result never holds part of a failed
    // run.
    EXPECT_EQ(r.out, "") << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // GoogleTest takes its own flags out of argv here, so only the three paths are left to count.
  testing::InitGoogleTest(&argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s LOSSLESS_EXPLAIN INSTANCE_DIR DATA_DIR\n", argv[0]);
    return 2;
  }
  // Made absolute, so the program's path no longer depends on the current directory.
  g_explain = fs::absolute(argv[1]).string();
  g_dir = argv[2];
  g_data = argv[3];
  return RUN_ALL_TESTS();
}
