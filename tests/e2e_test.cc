// End-to-end tests: runs the built lossless binary on the case files and on
// the error paths.
//
// Usage: e2e_test PATH_TO_LOSSLESS CASES_DIR
// Every CASES_DIR/NAME.in is checked against CASES_DIR/NAME.out: the report
// must match byte for byte and the exit status must be 0.
//
// LOSSLESS_WRAPPER, when set, is a command (words split at spaces) that the
// binary runs under, such as "valgrind -q --error-exitcode=99".
// LOSSLESS_WINDOWS=1 says the binary is a Windows build (run under Wine):
// every line end it writes is then CR LF, and a case's NAME.win.out, where
// there is one, replaces NAME.out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "folyamat.h"
#include "munka_konyvtar.h"

namespace fs = std::filesystem;

namespace {

std::string g_binary;
fs::path g_cases;
std::vector<std::string> g_wrapper;
bool g_windows = false;

// The host's line ends in text that the binary writes.
std::string ends(const std::string& text) {
  return g_windows ? folyamat::crlf(text) : text;
}

using folyamat::Result;
using folyamat::slurp;
using folyamat::spit;

// Runs the binary with exactly `argv` as its argument vector (argv[0]
// included, so an empty vector is possible), in `dir`.
Result run(const std::vector<std::string>& argv, const fs::path& dir) {
  folyamat::Command c;
  c.argv = argv;
  c.program = g_binary;
  c.dir = dir;
  c.wrapper = g_wrapper;
  return folyamat::run(c);
}

using Lossless = folyamat::munka_konyvtar;

TEST_F(Lossless, CaseFiles) {
  std::vector<fs::path> inputs;
  for (const auto& e : fs::directory_iterator(g_cases)) {
    if (e.path().extension() == ".in") inputs.push_back(e.path());
  }
  std::sort(inputs.begin(), inputs.end());
  ASSERT_FALSE(inputs.empty()) << "no cases in " << g_cases;
  for (const fs::path& in : inputs) {
    fs::path expected = in;
    expected.replace_extension(".win.out");
    const bool own = g_windows && fs::exists(expected);
    if (!own) expected.replace_extension("").replace_extension(".out");
    const fs::path report = dir_ / "report.txt";
    const std::string want = own ? slurp(expected) : ends(slurp(expected));
    Result r = run({g_binary, in.string(), report.string()}, dir_);
    // Wine on a freshly made prefix now and then loses a run (a helper
    // process still starting, a server connection reset). A program fault
    // repeats; such a glitch does not, so under Wine a failed case runs once
    // more, and the first attempt is logged for whoever reads the CI log.
    if (g_windows && (r.status != 0 || !r.out.empty() || !r.err.empty() ||
                      slurp(report) != want)) {
      std::fprintf(stderr, "%s: retried after status %d, stdout [%s], stderr [%s]\n",
                   in.string().c_str(), r.status, r.out.c_str(), r.err.c_str());
      fs::remove(report);
      r = run({g_binary, in.string(), report.string()}, dir_);
    }
    EXPECT_EQ(r.status, 0) << in;
    EXPECT_EQ(r.out, "") << in;
    EXPECT_EQ(r.err, "") << in;  // also where a wrapper (valgrind) reports
    EXPECT_EQ(slurp(report), want) << in;
    fs::remove(report);
  }
}

TEST_F(Lossless, UsageOnWrongArgumentCount) {
  // On Windows the run time gives the program's name as a full path.
  const std::string tail = ends(" <input> <output>\n");
  const std::vector<std::vector<std::string>> cases = {
      {g_binary},
      {g_binary, "in.txt"},
      {g_binary, "in.txt", "out.txt", "extra"},
  };
  spit(dir_ / "in.txt", "A,B\n");
  for (const auto& argv : cases) {
    Result r = run(argv, dir_);
    EXPECT_EQ(r.status, 1) << argv.size();
    if (g_windows) {
      EXPECT_EQ(r.out.rfind("Usage: ", 0), 0u) << r.out;
      EXPECT_NE(r.out.find("lossless.exe"), std::string::npos) << r.out;
      ASSERT_GE(r.out.size(), tail.size());
      EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail) << r.out;
    } else {
      EXPECT_EQ(r.out, "Usage: " + g_binary + tail) << argv.size();
    }
    EXPECT_FALSE(fs::exists(dir_ / "out.txt")) << argv.size();
  }
}

TEST_F(Lossless, EmptyArgumentVectorPrintsUsageWithEmptyName) {
  if (!g_wrapper.empty()) GTEST_SKIP() << "a wrapper cannot pass an empty argv";
  Result r = run({}, dir_);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Usage:  <input> <output>\n");
}

TEST_F(Lossless, MissingInputLeavesOutputAlone) {
  spit(dir_ / "out.txt", "old report\n");
  Result r = run({g_binary, "missing.txt", "out.txt"}, dir_);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, ends("Input error!\n"));
  EXPECT_EQ(slurp(dir_ / "out.txt"), "old report\n");
}

TEST_F(Lossless, DirectoryAsInputCreatesNoOutput) {
  fs::create_directory(dir_ / "sub");
  Result r = run({g_binary, "sub", "out.txt"}, dir_);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, ends("Input error!\n"));
  EXPECT_FALSE(fs::exists(dir_ / "out.txt"));
}

// A file that opens but fails when read: its first read is an I/O error.
TEST_F(Lossless, UnreadableInputCreatesNoOutput) {
  if (g_windows || !fs::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc here";
  Result r = run({g_binary, "/proc/self/mem", "out.txt"}, dir_);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Input error!\n");
  EXPECT_FALSE(fs::exists(dir_ / "out.txt"));
}

TEST_F(Lossless, UnwritableOutputIsAWritingError) {
  spit(dir_ / "in.txt", "A,B\n\nA->B\n");
  fs::create_directory(dir_ / "sub");
  const std::vector<std::string> outputs = {"nodir/out.txt", "sub"};
  for (const std::string& out : outputs) {
    Result r = run({g_binary, "in.txt", out}, dir_);
    EXPECT_EQ(r.status, 1) << out;
    EXPECT_EQ(r.out, ends("Writing error!\n")) << out;
  }
}

TEST_F(Lossless, FullDeviceIsAWritingError) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  spit(dir_ / "in.txt", "A,B\nB,C\n\nB->C\n");
  Result r = run({g_binary, "in.txt", "/dev/full"}, dir_);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, ends("Writing error!\n"));
}

TEST_F(Lossless, OutputThatIsTheInputIsRefused) {
  const std::string content = "A,B\nB,C\n\nB->C\n";
  spit(dir_ / "in.txt", content);
  fs::create_symlink(dir_ / "in.txt", dir_ / "sym.txt");
  fs::create_hard_link(dir_ / "in.txt", dir_ / "hard.txt");
  fs::create_directory(dir_ / "sub");
  const std::vector<std::string> outputs = {"in.txt", "./in.txt", "sub/../in.txt",
                                            "sym.txt", "hard.txt"};
  for (const std::string& out : outputs) {
    Result r = run({g_binary, "in.txt", out}, dir_);
    EXPECT_EQ(r.status, 1) << out;
    EXPECT_EQ(r.out, ends("Writing error!\n")) << out;
    EXPECT_EQ(slurp(dir_ / "in.txt"), content) << out;
  }
}

TEST_F(Lossless, ExistingOutputIsReplaced) {
  spit(dir_ / "in.txt", "A,B\n");
  spit(dir_ / "out.txt", "a much longer old report that must disappear\n");
  Result r = run({g_binary, "in.txt", "out.txt"}, dir_);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(slurp(dir_ / "out.txt"), ends("A,B\n\n\nvesztes\xE9gmentes\n"));
}

// Windows expands * and ? in the arguments before the program counts them.
TEST_F(Lossless, WildcardArgumentsAreExpandedOnWindows) {
  if (!g_windows) GTEST_SKIP() << "the shell expands wildcards here";
  spit(dir_ / "in1.txt", "A,B\nB,C\n\nB->C\n");
  Result one = run({g_binary, "in*.txt", "out.txt"}, dir_);
  EXPECT_EQ(one.status, 0);
  EXPECT_EQ(slurp(dir_ / "out.txt"), ends("A,B\nB,C\n\nB->C\n\nvesztes\xE9gmentes\n"));
  fs::remove(dir_ / "out.txt");
  spit(dir_ / "in2.txt", "A\n");
  Result two = run({g_binary, "in?.txt", "out.txt"}, dir_);
  EXPECT_EQ(two.status, 1);
  EXPECT_EQ(two.out.rfind("Usage: ", 0), 0u) << two.out;
  EXPECT_FALSE(fs::exists(dir_ / "out.txt"));
}

// Large inputs, made here rather than stored: the report must come out
// whole, and memory must stay within a small multiple of the input's size.
TEST_F(Lossless, LargeInputs) {
  if (!g_wrapper.empty()) GTEST_SKIP() << "too slow under a wrapper";
  struct Case {
    std::string name;
    std::string head, line, tail;  // input: head, then line `count` times, then tail
    long count;
    std::string report_tail;       // the last bytes of the report
    std::uintmax_t memory_factor;  // peak memory bound: factor * input + 64 MB
  };
  const std::string yes = "\n\nvesztes\xE9gmentes\n";
  const std::string no = "\n\nnem vesztes\xE9gmentes\n";
  const Case cases[] = {
      // 200 MB of short lines: 50 million sub-schemas.
      {"short_lines", "", "A,B\n", "", 50'000'000, "A,B\n" + yes, 4},
      // One name of 50 MB.
      {"long_line", "", std::string(50'000'000, 'x'), "\n", 1, "xxxx\n" + yes, 4},
      // A million dependency lines, kept as column numbers.
      {"many_dependencies", "A,B\nB,C\nC,D\n\n", "B->C\n", "C->D\n", 1'000'000,
       "C->D" + yes, 4},
      // A million sub-schemas that no dependency joins.
      {"many_rows_lossy", "", "K,V\n", "W\n", 1'000'000, "W\n" + no, 4},
  };
  for (const Case& c : cases) {
    const fs::path in = dir_ / "big.txt";
    {
      std::ofstream f(in, std::ios::binary | std::ios::trunc);
      f << c.head;
      for (long i = 0; i < c.count; ++i) f << c.line;
      f << c.tail;
    }
    const std::uintmax_t size = fs::file_size(in);
    Result r = run({g_binary, in.string(), "report.txt"}, dir_);
    EXPECT_EQ(r.status, 0) << c.name;
    // Only the tail is read back: this process must stay small, since a
    // spawned child's peak memory counts the parent's at the spawn.
    std::ifstream report(dir_ / "report.txt", std::ios::binary | std::ios::ate);
    const std::streamoff tail = static_cast<std::streamoff>(c.report_tail.size());
    ASSERT_GE(static_cast<std::streamoff>(report.tellg()), tail) << c.name;
    report.seekg(-tail, std::ios::end);
    std::string got(c.report_tail.size(), '\0');
    report.read(got.data(), tail);
    EXPECT_EQ(got, c.report_tail) << c.name;
    report.close();
    // A sanitizer's shadow memory and quarantine void the bound.
    if (!std::getenv("LOSSLESS_SANITIZED")) {
      EXPECT_LT(static_cast<std::uintmax_t>(r.max_rss_kb) * 1024,
                c.memory_factor * size + (64 << 20))
          << c.name << ": peak " << r.max_rss_kb / 1024 << " MB for " << size / 1048576
          << " MB of input";
    }
    std::printf("%s: %ju MB of input, peak memory %ld MB\n", c.name.c_str(),
                size / 1048576, r.max_rss_kb / 1024);
    fs::remove(in);
    fs::remove(dir_ / "report.txt");
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 3) {
    fprintf(stderr, "usage: %s PATH_TO_LOSSLESS CASES_DIR\n", argv[0]);
    return 2;
  }
  g_binary = fs::absolute(argv[1]).string();
  g_cases = fs::absolute(argv[2]);
  g_windows = std::getenv("LOSSLESS_WINDOWS") != nullptr;
  if (const char* w = std::getenv("LOSSLESS_WRAPPER")) {
    std::istringstream words(w);
    for (std::string word; words >> word;) g_wrapper.push_back(word);
  }
  return RUN_ALL_TESTS();
}
