// End-to-end tests of lossless-explain: runs the built program on the files
// in tests/explain, examples and tests/cases, and checks the explanations by
// their content: the steps replayed, the witness, the counterexample, the
// warnings; and the command line's help, version and errors.
//
// Usage: explain_e2e_test PATH_TO_LOSSLESS_EXPLAIN EXPLAIN_DIR SOURCE_DIR
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "explain.h"

extern char** environ;

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string g_binary;
fs::path g_dir, g_source;

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

struct Result {
  int status = -1;
  std::string out, err;
};

Result run(const std::vector<std::string>& args) {
  const fs::path tmp = fs::temp_directory_path();
  const std::string tag = std::to_string(getpid());
  const fs::path out = tmp / ("explain_e2e_out." + tag), err = tmp / ("explain_e2e_err." + tag);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> words{g_binary};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid;
  Result r;
  if (posix_spawn(&pid, g_binary.c_str(), &fa, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&fa);
  r.out = slurp(out);
  r.err = slurp(err);
  fs::remove(out);
  fs::remove(err);
  return r;
}

// The explanation of `file` as JSON, after the checks every explanation
// must pass: the steps replay from the initial tableau by the rules, the
// witness row ends all "a", the counterexample is the replayed tableau and
// satisfies every dependency, holds every sub-schema's "a" symbols and has
// no all-"a" row. `final_table` receives the replayed tableau.
json explain(const fs::path& file, json* final_table = nullptr) {
  const Result r = run({"--json", file.string()});
  EXPECT_EQ(r.status, 0) << file << r.err;
  EXPECT_EQ(r.err, "");
  const json j = json::parse(r.out);
  const std::vector<std::string> cols = j["columns"];
  const std::size_t k = j["attribute_count"];
  std::map<std::string, std::size_t> col;
  for (std::size_t c = 0; c < cols.size(); ++c) col[cols[c]] = c;
  auto idx = [&](const json& name) { return col.at(name.get<std::string>()); };
  std::map<int, json> dep;
  for (const json& d : j["dependencies"]) dep[d["line"].get<int>()] = d;
  EXPECT_EQ(j["verdict"], std::string(j["lossless"] ? "" : "nem ") + "vesztes\xC3\xA9gmentes");
  if (j["truncated"]) {
    EXPECT_TRUE(j["tableau"].is_null());
    EXPECT_TRUE(j["steps"].empty());
    EXPECT_TRUE(j["counterexample"].is_null());
    return j;
  }
  json t = j["tableau"];
  EXPECT_EQ(t.size(), j["schemas"].size());
  for (std::size_t r = 0; r < t.size(); ++r) {
    for (std::size_t c = 0; c < cols.size(); ++c) {
      const std::vector<std::string> names = j["schemas"][r]["names"];
      const bool has = std::count(names.begin(), names.end(), cols[c]) > 0;
      EXPECT_EQ(t[r][c], has ? lossless::jel_szoveg(0, c) : lossless::jel_szoveg(static_cast<lossless::jel>(r + 1), c));
    }
  }
  auto all_a = [&](const json& row) {
    for (std::size_t c = 0; c < k; ++c)
      if (row[c].get<std::string>()[0] != 'a') return false;
    return true;
  };
  for (const json& s : j["steps"]) {
    const json& d = dep.at(s["line"].get<int>());
    const std::size_t r = s["rows"][0].get<std::size_t>() - 1;
    const std::size_t q = s["rows"][1].get<std::size_t>() - 1;
    const std::size_t c = s["column_index"].get<std::size_t>() - 1;
    EXPECT_LT(r, q);
    EXPECT_EQ(s["column"], cols[c]);
    for (const json& x : d["lhs"]) EXPECT_EQ(t[r][idx(x)], t[q][idx(x)]);
    const std::vector<std::string> rhs = d["rhs"];
    EXPECT_NE(std::find(rhs.begin(), rhs.end(), cols[c]), rhs.end());
    const std::string from = s["from"], to = s["to"];
    EXPECT_EQ(from[0], 'b');
    EXPECT_EQ(std::set<std::string>({t[r][c], t[q][c]}), std::set<std::string>({from, to}));
    if (to[0] == 'b') {
      EXPECT_EQ(t[r][c], to);  // of two "b", the earlier row's is kept
    }
    for (json& row : t)
      if (row[c] == from) row[c] = to;
  }
  if (j["lossless"]) {
    EXPECT_TRUE(j["counterexample"].is_null());
    EXPECT_TRUE(all_a(t[j["witness"].get<std::size_t>() - 1]));
  } else {
    EXPECT_TRUE(j["witness"].is_null());
    EXPECT_EQ(j["counterexample"], t);
    for (const json& row : t) EXPECT_FALSE(all_a(row));
    for (std::size_t r = 0; r < t.size(); ++r)
      for (const json& x : j["schemas"][r]["names"]) EXPECT_EQ(t[r][idx(x)].get<std::string>()[0], 'a');
    for (const auto& [line, d] : dep)
      for (std::size_t r = 0; r < t.size(); ++r)
        for (std::size_t q = r + 1; q < t.size(); ++q) {
          bool agree = true;
          for (const json& x : d["lhs"]) agree = agree && t[r][idx(x)] == t[q][idx(x)];
          if (!agree) continue;
          for (const json& y : d["rhs"]) EXPECT_EQ(t[r][idx(y)], t[q][idx(y)]) << line;
        }
  }
  if (final_table) *final_table = t;
  return j;
}

std::vector<std::string> kinds(const json& j) {
  std::vector<std::string> k;
  for (const json& d : j["diagnostics"])
    k.push_back(std::to_string(d["line"].get<int>()) + ":" + d["kind"].get<std::string>());
  return k;
}

TEST(Explain, LosslessTextbookCase) {
  json t;
  const json j = explain(g_dir / "lossless_textbook.txt", &t);
  EXPECT_TRUE(j["lossless"]);
  EXPECT_EQ(j["witness"], 1);
  EXPECT_EQ(j["steps"].size(), 1u);
  EXPECT_TRUE(j["diagnostics"].empty());
  EXPECT_TRUE(j["preserves"]);
}

TEST(Explain, LossyWithCounterexample) {
  const json j = explain(g_dir / "lossy_counterexample.txt");
  EXPECT_FALSE(j["lossless"]);
  EXPECT_EQ(j["steps"].size(), 1u);
  EXPECT_EQ(j["counterexample"][1], json({"a1", "a2", "a3", "b2.4"}));
}

TEST(Explain, RenamingReachesARowOutsideThePair) {
  const json j = explain(g_dir / "renaming.txt");
  EXPECT_TRUE(j["lossless"]);
  // Some step renames a symbol that a third row holds too.
  json t = j["tableau"];
  bool reached = false;
  for (const json& s : j["steps"]) {
    const std::size_t c = s["column_index"].get<std::size_t>() - 1;
    for (std::size_t r = 0; r < t.size(); ++r)
      if (t[r][c] == s["from"] && r + 1 != s["rows"][0] && r + 1 != s["rows"][1]) reached = true;
    for (json& row : t)
      if (row[c] == s["from"]) row[c] = s["to"];
  }
  EXPECT_TRUE(reached);
}

TEST(Explain, FourSubSchemas) {
  const json j = explain(g_source / "examples" / "negy_sema.txt");
  EXPECT_TRUE(j["lossless"]);
  EXPECT_EQ(j["witness"], 3);
  EXPECT_EQ(j["columns"], json({"P", "Q", "W", "Y", "Z"}));
  EXPECT_EQ(j["not_preserved"], json({6, 7}));
}

TEST(Explain, OneFilePerWarningKind) {
  const std::pair<const char*, const char*> cases[] = {
      {"warn_bom.txt", "1:bom"},
      {"warn_arrow.txt", "4:arrow"},
      {"warn_no_arrow.txt", "4:no-arrow"},
      {"warn_unknown_name.txt", "4:unknown-name"},
      {"warn_concatenated.txt", "4:concatenated"},
      {"warn_blank_looking.txt", "3:blank-looking"},
      {"warn_unread.txt", "5:unread"},
      {"warn_missing_separator.txt", "3:missing-separator"},
  };
  for (const auto& [file, expected] : cases) {
    const json j = explain(g_dir / file);
    EXPECT_EQ(kinds(j), std::vector<std::string>{expected}) << file;
    EXPECT_FALSE(j["diagnostics"][0]["message"].get<std::string>().empty());
  }
}

TEST(Explain, EveryCaseFileChecksOutAndAgreesWithLossless) {
  // The verdict in each .out report of the core's cases is lossless's.
  for (const auto& entry : fs::directory_iterator(g_source / "tests" / "cases")) {
    if (entry.path().extension() != ".in") continue;
    fs::path out = entry.path();
    out.replace_extension(".out");
    const std::string report = slurp(out);
    const bool lossy = report.find("nem vesztes") != std::string::npos;
    const json j = explain(entry.path());
    EXPECT_EQ(j["lossless"].get<bool>(), !lossy) << entry.path();
  }
  for (const char* clean : {"pelda.txt", "veszteseges.txt", "negy_sema.txt"})
    EXPECT_TRUE(explain(g_source / "examples" / clean)["diagnostics"].empty()) << clean;
}

TEST(Explain, LargeInputIsTruncated) {
  const fs::path file = fs::temp_directory_path() / ("explain_e2e_large." + std::to_string(getpid()));
  {
    std::ofstream f(file, std::ios::binary);
    // Names of one width, none a prefix of another.
    for (int i = 0; i < 10000; ++i) f << "K,V" << 100000 + i << "\n";
    f << "\nK->V100017\nV100003->V100004\n";
  }
  const json j = explain(file);
  fs::remove(file);
  EXPECT_TRUE(j["truncated"]);
  EXPECT_FALSE(j["lossless"]);
  EXPECT_EQ(j["schemas"].size(), 10000u);
  EXPECT_EQ(j["not_preserved"], json({10003}));
  const Result text = run({g_dir.string() + "/lossless_textbook.txt"});
  EXPECT_NE(text.out.find("Verdict: lossless (vesztes\xC3\xA9gmentes)"), std::string::npos);
}

TEST(Explain, CommandLine) {
  const Result help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: lossless-explain", 0), 0u);
  const Result version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("lossless-explain ", 0), 0u);

  const Result missing = run({"no-such-file.txt"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "lossless-explain: no-such-file.txt: No such file or directory\n");
  const Result dir = run({"--json", g_dir.string()});
  EXPECT_EQ(dir.status, 2);
  EXPECT_EQ(dir.err, "lossless-explain: " + g_dir.string() + ": Is a directory\n");

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"--json"}, {"--frobnicate", "x"}, {"a", "b"}}) {
    const Result r = run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Usage: lossless-explain"), std::string::npos);
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s LOSSLESS_EXPLAIN EXPLAIN_DIR SOURCE_DIR\n", argv[0]);
    return 2;
  }
  g_binary = fs::absolute(argv[1]).string();
  g_dir = argv[2];
  g_source = argv[3];
  return RUN_ALL_TESTS();
}
