// End-to-end tests of what a run leaves in its output, whatever happens during the run.
//
// Usage: kimenet_e2e_test PATH_TO_LOSSLESS
// LOSSLESS_WRAPPER, LOSSLESS_WINDOWS and LOSSLESS_SANITIZED mean what they
// mean for e2e_test: a command the binary runs under, a Windows build (run
// under Wine), a build with AddressSanitizer.
//
// A write that fails part way is made with a limit on the size of the files
// the run may write (RLIMIT_FSIZE, with SIGXFSZ ignored): the write fails with
// EFBIG at that size, as it would with ENOSPC on a full disk, without needing
// a small file system mounted by root.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "folyamat.h"
#include "munka_konyvtar.h"

namespace fs = std::filesystem;
using folyamat::Result;
using folyamat::slurp;
using folyamat::spit;

namespace {

std::string g_binary;
std::vector<std::string> g_wrapper;
bool g_windows = false;

constexpr double kTimeout = 60;  // seconds before a hanging run counts as a failure

// The host's line ends in text that the binary writes.
std::string ends(const std::string& text) {
  return g_windows ? folyamat::crlf(text) : text;
}

folyamat::Command command(const fs::path& dir, const std::string& in,
                          const std::string& out) {
  folyamat::Command c;
  c.argv = {g_binary, in, out};
  c.dir = dir;
  c.wrapper = g_wrapper;
  return c;
}

Result run(const fs::path& dir, const std::string& in, const std::string& out) {
  return folyamat::run(command(dir, in, out), kTimeout);
}

// The names in `dir`, sorted: shows a temporary file left behind.
std::vector<std::string> entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string repeat(const std::string& line, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += line;
  return s;
}

// Whether two file contents are equal; on a difference, says where, without
// printing what may be megabytes.
::testing::AssertionResult same_bytes(const std::string& got, const std::string& want) {
  if (got == want) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  return ::testing::AssertionFailure()
         << got.size() << " bytes where " << want.size()
         << " were expected, first difference at " << at << ": \"" << got.substr(at, 40)
         << "\" for \"" << want.substr(at, 40) << "\"";
}

const std::string kInput = "A,B\nB,C\n\nB->C\n";
const std::string kOld = "old report\n";

class Output : public folyamat::munka_konyvtar {
 protected:
  // The report for `input`, made by a run that nothing disturbs.
  std::string report(const std::string& input) {
    spit(dir_ / "reference.in", input);
    Result r = run(dir_, "reference.in", "reference.out");
    EXPECT_EQ(r.status, 0);
    std::string bytes = slurp(dir_ / "reference.out");
    fs::remove(dir_ / "reference.in");
    fs::remove(dir_ / "reference.out");
    return bytes;
  }
};

// An endless input runs the run out of memory: an input error, with the old
// output left as it was and no temporary file behind, also when a long part
// of the report was already written.
TEST_F(Output, OutOfMemoryIsAnInputError) {
  if (std::getenv("LOSSLESS_SANITIZED")) GTEST_SKIP() << "ASan needs more address space";
  if (!g_wrapper.empty()) GTEST_SKIP() << "the limit would bind the wrapper";
  struct Case {
    const char* name;
    const char* input;
    bool lines;  // standard input is an endless pipe of short lines
  };
  const Case cases[] = {
      {"one endless line", "/dev/zero", false},
      {"endless lines on standard input", "/dev/stdin", true},
  };
  for (const Case& c : cases) {
    spit(dir_ / "out.txt", kOld);
    folyamat::Command cmd = command(dir_, c.input, "out.txt");
    cmd.address_space = std::uint64_t{256} << 20;
    std::thread writer;
    const fs::path fifo = dir_ / "lines";
    if (c.lines) {
      ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
      cmd.stdin_file = fifo;
      writer = std::thread([fifo] {
        const int fd = open(fifo.c_str(), O_WRONLY);
        if (fd < 0) return;
        const std::string block = repeat("A,B\n", 16384);
        while (write(fd, block.data(), block.size()) > 0) {
        }
        close(fd);
      });
    }
    Result r = folyamat::run(cmd, kTimeout);
    if (c.lines) {
      // Frees the writer should the child never have opened the pipe.
      const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
      if (fd >= 0) close(fd);
      writer.join();
      fs::remove(fifo);
    }
    EXPECT_FALSE(r.timed_out) << c.name;
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.out, "Input error!\n") << c.name;
    EXPECT_TRUE(same_bytes(slurp(dir_ / "out.txt"), kOld)) << c.name;
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"out.txt"}) << c.name;
  }
}

// A write that fails part way, down to the report's very last byte, leaves
// the output as it was, or absent; a limit that the report just fits in
// lets the run succeed.
TEST_F(Output, FailedWriteLeavesTheOldOutput) {
  const std::string input = repeat("A,B\n", 5000) + "\nB->A\n";
  const std::string full = report(input);
  ASSERT_GT(full.size(), 16384u);
  spit(dir_ / "in.txt", input);
  struct Case {
    const char* name;
    std::uint64_t limit;
    bool old_output;
  };
  const Case cases[] = {
      {"one byte short, old output", full.size() - 1, true},
      {"part way, old output", 4096, true},
      {"part way, no old output", 4096, false},
      {"just fits", full.size(), true},
  };
  for (const Case& c : cases) {
    fs::remove(dir_ / "out.txt");
    if (c.old_output) spit(dir_ / "out.txt", kOld);
    folyamat::Command cmd = command(dir_, "in.txt", "out.txt");
    cmd.file_size = c.limit;
    Result r = folyamat::run(cmd, kTimeout);
    std::vector<std::string> expected_entries = {"in.txt"};
    if (c.limit >= full.size()) {
      EXPECT_EQ(r.status, 0) << c.name;
      EXPECT_TRUE(same_bytes(slurp(dir_ / "out.txt"), full)) << c.name;
      expected_entries.push_back("out.txt");
    } else {
      EXPECT_EQ(r.status, 1) << c.name;
      EXPECT_EQ(r.out, ends("Writing error!\n")) << c.name;
      if (c.old_output) {
        EXPECT_TRUE(same_bytes(slurp(dir_ / "out.txt"), kOld)) << c.name;
        expected_entries.push_back("out.txt");
      }
    }
    EXPECT_EQ(entries(dir_), expected_entries) << c.name;
  }
}

// A run stopped by a signal while the report is being written leaves the
// old output and removes its temporary file. The input is a FIFO whose
// writer sends one line and then waits, so the run is caught part way.
TEST_F(Output, StoppedRunLeavesNoTemporaryFile) {
  if (g_windows || !g_wrapper.empty()) GTEST_SKIP() << "signals to the binary itself";
  ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
    spit(dir_ / "out.txt", kOld);
    folyamat::Running running = folyamat::start(command(dir_, "fifo", "out.txt"));
    const int fd = open((dir_ / "fifo").c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "A,B\n", 4), 4);
    // Waits for the temporary file to appear beside the output.
    bool started = false;
    for (int i = 0; i < 2000 && !started; ++i) {
      started = entries(dir_).size() > 2;
      if (!started) usleep(10000);
    }
    EXPECT_TRUE(started) << signal_number;
    kill(running.pid, signal_number);
    Result r = folyamat::finish(running, kTimeout);
    close(fd);
    EXPECT_EQ(r.status, 128 + signal_number);
    EXPECT_EQ(slurp(dir_ / "out.txt"), kOld) << signal_number;
    EXPECT_EQ(entries(dir_), (std::vector<std::string>{"fifo", "out.txt"}))
        << signal_number;
  }
}

// An output reached through symbolic links: the file at the end of the
// chain gets the report, created when it does not exist yet, and every
// link stays as it was.
TEST_F(Output, SymbolicLinkKeepsPointingAtTheReport) {
  if (g_windows) GTEST_SKIP() << "no symbolic links under Wine";
  fs::create_directory(dir_ / "sub");
  spit(dir_ / "in.txt", kInput);
  const std::string expected = report(kInput);
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link, then its target
    std::string output;                                      // the path the run gets
    std::string file;                                        // where the report must land
    bool exists;
  };
  const Case cases[] = {
      {"relative link", {{"link", "sub/real.txt"}}, "link", "sub/real.txt", true},
      {"chain of links",
       {{"sub/one", "real.txt"}, {"two", "sub/one"}},
       "two",
       "sub/real.txt",
       true},
      {"absolute link",
       {{"abs", (dir_ / "sub/real.txt").string()}},
       "abs",
       "sub/real.txt",
       true},
      {"dangling link", {{"dangling", "sub/new.txt"}}, "dangling", "sub/new.txt", false},
  };
  for (const Case& c : cases) {
    fs::remove(dir_ / "sub/real.txt");
    spit(dir_ / "sub/real.txt", kOld);
    fs::permissions(dir_ / "sub/real.txt", fs::perms(0640));
    for (const auto& [link, target] : c.links) fs::create_symlink(target, dir_ / link);
    Result r = run(dir_, "in.txt", c.output);
    EXPECT_EQ(r.status, 0) << c.name;
    EXPECT_EQ(slurp(dir_ / c.file), expected) << c.name;
    if (c.exists) {
      EXPECT_EQ(fs::status(dir_ / c.file).permissions(), fs::perms(0640)) << c.name;
    }
    for (const auto& [link, target] : c.links) {
      EXPECT_TRUE(fs::is_symlink(dir_ / link)) << c.name << ": " << link;
      EXPECT_EQ(fs::read_symlink(dir_ / link).string(), target) << c.name << ": " << link;
      fs::remove(dir_ / link);
    }
    fs::remove(dir_ / "sub/new.txt");
    EXPECT_EQ(entries(dir_), (std::vector<std::string>{"in.txt", "sub"})) << c.name;
    EXPECT_EQ(entries(dir_ / "sub"), std::vector<std::string>{"real.txt"}) << c.name;
  }
}

// The same file as input and output, for kinds of file that cannot be
// compared by path: refused at once, never waited on.
TEST_F(Output, SameFileOfAnyKindIsRefused) {
  if (g_windows) GTEST_SKIP() << "no pipes or FIFOs by name on Windows";
  ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  fs::create_symlink("fifo", dir_ / "fifo_link");
  struct Case {
    const char* name;
    std::string input, output;
    bool pipe;  // standard input is a pipe holding a line
  };
  const Case cases[] = {
      {"pipe", "/dev/stdin", "/dev/stdin", true},
      {"FIFO", "fifo", "fifo", false},
      {"FIFO and a link to it", "fifo", "fifo_link", false},
      {"character device", "/dev/null", "/dev/null", false},
  };
  for (const Case& c : cases) {
    folyamat::Command cmd = command(dir_, c.input, c.output);
    if (c.pipe) cmd.stdin_bytes = "A,B\n";
    Result r = folyamat::run(cmd, kTimeout);
    EXPECT_FALSE(r.timed_out) << c.name;
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.out, "Writing error!\n") << c.name;
  }
  EXPECT_EQ(entries(dir_), (std::vector<std::string>{"fifo", "fifo_link"}));
}

// A FIFO as the input alone still waits for its writer and reads all of it;
// a pipe as the output gets the report directly.
TEST_F(Output, PipesStillWork) {
  if (g_windows) GTEST_SKIP() << "no FIFOs by name on Windows";
  const std::string expected = report(kInput);
  ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  folyamat::Running running = folyamat::start(command(dir_, "fifo", "out.txt"));
  const int fd = open((dir_ / "fifo").c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(write(fd, kInput.data(), kInput.size()), static_cast<ssize_t>(kInput.size()));
  close(fd);
  Result r = folyamat::finish(running, kTimeout);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(slurp(dir_ / "out.txt"), expected);

  spit(dir_ / "in.txt", kInput);
  Result piped = run(dir_, "in.txt", "/dev/stdout");
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.out, expected);
}

// An existing output keeps its permission bits; a new one gets the usual
// 0666 less the umask.
TEST_F(Output, PermissionsAreKept) {
  if (g_windows) GTEST_SKIP() << "no permission bits on Windows";
  spit(dir_ / "in.txt", kInput);
  const std::string expected = report(kInput);
  for (const unsigned mode : {0600u, 0640u, 0604u, 0755u, 0660u}) {
    spit(dir_ / "out.txt", kOld);
    fs::permissions(dir_ / "out.txt", fs::perms(mode));
    Result r = run(dir_, "in.txt", "out.txt");
    EXPECT_EQ(r.status, 0) << std::oct << mode;
    EXPECT_EQ(slurp(dir_ / "out.txt"), expected) << std::oct << mode;
    EXPECT_EQ(fs::status(dir_ / "out.txt").permissions(), fs::perms(mode))
        << std::oct << mode;
  }

  fs::remove(dir_ / "out.txt");
  const mode_t old_mask = umask(027);
  Result fresh = run(dir_, "in.txt", "out.txt");
  umask(old_mask);
  EXPECT_EQ(fresh.status, 0);
  EXPECT_EQ(fs::status(dir_ / "out.txt").permissions(), fs::perms(0640));
}

// Outputs that cannot be replaced by a rename but can be written are written
// in place, as they always were: a writable file in a directory that cannot
// be written, and another user's writable file in a directory with the
// sticky bit. A file that cannot be written is still refused. As root, the
// runs are made as the user nobody, for whom these limits hold.
TEST_F(Output, WritableOutputsThatCannotBeReplacedAreWrittenInPlace) {
  if (g_windows) GTEST_SKIP() << "no permission bits on Windows";
  const bool switched = geteuid() == 0;
  spit(dir_ / "in.txt", kInput);
  const std::string expected = report(kInput);
  fs::permissions(dir_, fs::perms(0755));
  fs::permissions(dir_ / "in.txt", fs::perms(0644));
  const auto as_other = [&](const std::string& out) {
    folyamat::Command cmd = command(dir_, "in.txt", out);
    if (switched) cmd.uid = cmd.gid = 65534;
    return folyamat::run(cmd, kTimeout);
  };

  fs::create_directory(dir_ / "locked");
  spit(dir_ / "locked/out.txt", kOld);
  fs::permissions(dir_ / "locked/out.txt", fs::perms(0666));
  fs::permissions(dir_ / "locked", fs::perms(0555));
  Result locked = as_other("locked/out.txt");
  EXPECT_EQ(locked.status, 0);
  EXPECT_EQ(slurp(dir_ / "locked/out.txt"), expected);
  EXPECT_EQ(entries(dir_ / "locked"), std::vector<std::string>{"out.txt"});

  fs::create_directory(dir_ / "sticky");
  fs::permissions(dir_ / "sticky", fs::perms(01777));
  spit(dir_ / "sticky/out.txt", kOld);
  fs::permissions(dir_ / "sticky/out.txt", fs::perms(0666));
  Result sticky = as_other("sticky/out.txt");
  EXPECT_EQ(sticky.status, 0);
  EXPECT_EQ(slurp(dir_ / "sticky/out.txt"), expected);
  EXPECT_EQ(entries(dir_ / "sticky"), std::vector<std::string>{"out.txt"});
  struct stat st {};
  ASSERT_EQ(stat((dir_ / "sticky/out.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, geteuid());  // written in place by the other user

  spit(dir_ / "readonly.txt", kOld);
  fs::permissions(dir_ / "readonly.txt", fs::perms(0444));
  Result readonly = as_other("readonly.txt");
  EXPECT_EQ(readonly.status, 1);
  EXPECT_EQ(readonly.out, "Writing error!\n");
  EXPECT_EQ(slurp(dir_ / "readonly.txt"), kOld);
}

// Two runs at once on one output, a long report and a short one with the
// opposite verdict: both succeed, and the output is one of the two reports,
// whole, every time.
TEST_F(Output, ConcurrentRunsLeaveOneCompleteReport) {
  if (!g_wrapper.empty() && !g_windows) GTEST_SKIP() << "too slow under a wrapper";
  const std::string big = repeat("A,B\nB,C\n", 20000) + "\nB->C\n";
  const std::string small = "A,B\nB,C\n";
  const std::string big_report = report(big);
  const std::string small_report = report(small);
  ASSERT_NE(big_report.substr(big_report.size() - 20),
            small_report.substr(small_report.size() - 20));
  spit(dir_ / "big.txt", big);
  spit(dir_ / "small.txt", small);
  int big_wins = 0;
  for (int pair = 0; pair < 20; ++pair) {
    folyamat::Running one = folyamat::start(command(dir_, "big.txt", "out.txt"));
    folyamat::Running two = folyamat::start(command(dir_, "small.txt", "out.txt"));
    Result a = folyamat::finish(one, kTimeout);
    Result b = folyamat::finish(two, kTimeout);
    EXPECT_EQ(a.status, 0) << pair;
    EXPECT_EQ(a.out, "") << pair;
    EXPECT_EQ(b.status, 0) << pair;
    EXPECT_EQ(b.out, "") << pair;
    const std::string got = slurp(dir_ / "out.txt");
    EXPECT_TRUE(got == big_report || got == small_report)
        << pair << ": " << got.size() << " bytes";
    if (got == big_report) ++big_wins;
  }
  EXPECT_EQ(entries(dir_), (std::vector<std::string>{"big.txt", "out.txt", "small.txt"}));
  std::printf("the long report was left %d times out of 20\n", big_wins);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PATH_TO_LOSSLESS\n", argv[0]);
    return 2;
  }
  // Writing to a pipe whose reader has gone must fail, not end this process.
  signal(SIGPIPE, SIG_IGN);
  g_binary = fs::absolute(argv[1]).string();
  g_windows = std::getenv("LOSSLESS_WINDOWS") != nullptr;
  if (const char* w = std::getenv("LOSSLESS_WRAPPER")) {
    std::istringstream words(w);
    for (std::string word; words >> word;) g_wrapper.push_back(word);
  }
  return RUN_ALL_TESTS();
}
