// End-to-end tests: runs the built lossless binary on the case files and on
// the error paths.
//
// Usage: e2e_test PATH_TO_LOSSLESS CASES_DIR
// Every CASES_DIR/NAME.in is checked against CASES_DIR/NAME.out: the report
// must match byte for byte and the exit status must be 0.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string g_binary;
fs::path g_cases;

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void spit(const fs::path& p, const std::string& bytes) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << bytes;
}

struct Result {
  int status = -1;
  std::string out;  // standard output
};

// Runs the binary with exactly `argv` as its argument vector (argv[0]
// included, so an empty vector is possible), in `dir`.
Result run(const std::vector<std::string>& argv, const fs::path& dir) {
  const fs::path out = dir / ".stdout";
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const fs::path cwd = fs::current_path();
  fs::current_path(dir);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, g_binary.c_str(), &fa, nullptr, args.data(),
                             environ);
  fs::current_path(cwd);
  posix_spawn_file_actions_destroy(&fa);
  Result r;
  if (rc != 0) return r;
  int ws = 0;
  waitpid(pid, &ws, 0);
  r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
  r.out = slurp(out);
  fs::remove(out);
  return r;
}

class Lossless : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("lossless_e2e_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(Lossless, CaseFiles) {
  std::vector<fs::path> inputs;
  for (const auto& e : fs::directory_iterator(g_cases)) {
    if (e.path().extension() == ".in") inputs.push_back(e.path());
  }
  std::sort(inputs.begin(), inputs.end());
  ASSERT_FALSE(inputs.empty()) << "no cases in " << g_cases;
  for (const fs::path& in : inputs) {
    fs::path expected = in;
    expected.replace_extension(".out");
    const fs::path report = dir_ / "report.txt";
    Result r = run({g_binary, in.string(), report.string()}, dir_);
    EXPECT_EQ(r.status, 0) << in;
    EXPECT_EQ(r.out, "") << in;
    EXPECT_EQ(slurp(report), slurp(expected)) << in;
    fs::remove(report);
  }
}

TEST_F(Lossless, UsageOnWrongArgumentCount) {
  const std::string usage = "Usage: " + g_binary + " <input> <output>\n";
  const std::vector<std::vector<std::string>> cases = {
      {g_binary},
      {g_binary, "in.txt"},
      {g_binary, "in.txt", "out.txt", "extra"},
  };
  spit(dir_ / "in.txt", "A,B\n");
  for (const auto& argv : cases) {
    Result r = run(argv, dir_);
    EXPECT_EQ(r.status, 1) << argv.size();
    EXPECT_EQ(r.out, usage) << argv.size();
    EXPECT_FALSE(fs::exists(dir_ / "out.txt")) << argv.size();
  }
}

TEST_F(Lossless, EmptyArgumentVectorPrintsUsageWithEmptyName) {
  Result r = run({}, dir_);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Usage:  <input> <output>\n");
}

TEST_F(Lossless, MissingInputLeavesOutputAlone) {
  spit(dir_ / "out.txt", "old report\n");
  Result r = run({g_binary, "missing.txt", "out.txt"}, dir_);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Input error!\n");
  EXPECT_EQ(slurp(dir_ / "out.txt"), "old report\n");
}

TEST_F(Lossless, DirectoryAsInputCreatesNoOutput) {
  fs::create_directory(dir_ / "sub");
  Result r = run({g_binary, "sub", "out.txt"}, dir_);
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
    EXPECT_EQ(r.out, "Writing error!\n") << out;
  }
}

TEST_F(Lossless, FullDeviceIsAWritingError) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  spit(dir_ / "in.txt", "A,B\nB,C\n\nB->C\n");
  Result r = run({g_binary, "in.txt", "/dev/full"}, dir_);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Writing error!\n");
}

TEST_F(Lossless, OutputThatIsTheInputIsRefused) {
  const std::string content = "A,B\nB,C\n\nB->C\n";
  spit(dir_ / "in.txt", content);
  fs::create_symlink(dir_ / "in.txt", dir_ / "sym.txt");
  fs::create_hard_link(dir_ / "in.txt", dir_ / "hard.txt");
  fs::create_directory(dir_ / "sub");
  const std::vector<std::string> outputs = {"in.txt", "./in.txt",
                                            "sub/../in.txt", "sym.txt",
                                            "hard.txt"};
  for (const std::string& out : outputs) {
    Result r = run({g_binary, "in.txt", out}, dir_);
    EXPECT_EQ(r.status, 1) << out;
    EXPECT_EQ(r.out, "Writing error!\n") << out;
    EXPECT_EQ(slurp(dir_ / "in.txt"), content) << out;
  }
}

TEST_F(Lossless, ExistingOutputIsReplaced) {
  spit(dir_ / "in.txt", "A,B\n");
  spit(dir_ / "out.txt", "a much longer old report that must disappear\n");
  Result r = run({g_binary, "in.txt", "out.txt"}, dir_);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(slurp(dir_ / "out.txt"), "A,B\n\n\nvesztes\xE9gmentes\n");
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
  return RUN_ALL_TESTS();
}
