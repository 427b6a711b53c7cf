// Runs a program as a child process for the tests and benchmarks, collecting its output.
//
// The contract, for every caller (the end-to-end tests of both programs and
// the benchmarks): a child gets exactly the argument vector given, runs in
// the directory given, reads the standard input given (nothing, by
// default: /dev/null, never this process's own), and has its standard
// output and standard error each captured whole into a file of its own
// under the system's temporary directory, read back into `Result` and
// removed when it is waited for. Its exit status is its exit code, or 128
// plus the signal that ended it. Nothing here prints or exits; a child that
// cannot be started shows as status -1 (before exec) or 127 (exec failed).
// POSIX only.
#ifndef LOSSLESS_TESTS_FOLYAMAT_H_
#define LOSSLESS_TESTS_FOLYAMAT_H_

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace folyamat {  // process

struct Result {
  int status = -1;  // exit status, 128 + signal when killed, -1 when it never ran
  std::string out;  // standard output
  std::string err;  // standard error
  // Peak resident memory. A child started with a limit, a stdin_file or a
  // user of its own is forked, and then counts this process's memory at
  // the fork as well.
  long max_rss_kb = 0;
  bool timed_out = false;  // killed because it ran past its time
};

struct Command {
  std::vector<std::string> argv;  // the argument vector, argv[0] included; may be empty
  std::string program;            // the file executed; argv[0] when empty
  std::filesystem::path dir;      // working directory; the current one when empty
  // A command the program runs under (valgrind, wine): the child executes
  // wrapper..., program, argv[1]... A wrapper word without a slash is
  // looked for in /usr/bin.
  std::vector<std::string> wrapper;
  // Limit on the child's address space in bytes; 0: none.
  std::uint64_t address_space = 0;
  // Limit on the size of files the child writes, in bytes; 0: none. A write
  // past it fails (EFBIG) instead of killing the child.
  std::uint64_t file_size = 0;
  // Standard input: read from this file, or from a pipe holding these
  // bytes (at most 64 KiB); otherwise /dev/null.
  std::filesystem::path stdin_file;
  std::optional<std::string> stdin_bytes;
  // The user and group the child runs as (only root may change them); -1:
  // this process's own.
  int uid = -1;
  int gid = -1;
};

// A child started and not yet waited for.
struct Running {
  pid_t pid = -1;
  std::filesystem::path out;  // where its standard output goes
  std::filesystem::path err;  // where its standard error goes
};

// Starts `c` and returns at once; pid is -1 when it could not be started.
Running start(const Command& c);

// Waits for a started child. With a timeout in seconds, a child still
// running then is killed and its result says timed_out.
Result finish(Running& r, double timeout_seconds = 0);

// start, then finish.
Result run(const Command& c, double timeout_seconds = 0);

// `text` with every line feed preceded by a carriage return: what a Windows
// build writes for a line end.
std::string crlf(const std::string& text);

// A whole file's bytes; empty when it cannot be read.
std::string slurp(const std::filesystem::path& p);

// Writes `bytes` as the whole content of `p`.
void spit(const std::filesystem::path& p, const std::string& bytes);

// The program `nev` as found on the PATH, or an empty path ("keres":
// looks for).
std::filesystem::path programot_keres(const char* nev);

}  // namespace folyamat

#endif  // LOSSLESS_TESTS_FOLYAMAT_H_
