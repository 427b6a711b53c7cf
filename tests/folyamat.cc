// Runs a program as a child process and collects its exit status and standard output.
#include "folyamat.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

// Starts a child with its standard output sent to a temporary file, then waits for it and returns
// its status, output and peak memory. start() hands back a Running with the process id and the
// output file's name, and finish() consumes it, reaping the child and deleting the file; run() is
// the two in sequence. Splitting them lets a test act on a child while it runs. A plain command
// goes through posix_spawn, while limits, a change of user or an input file go through fork and
// exec_child.
extern char** environ;

namespace fs = std::filesystem;

namespace folyamat {

namespace {

// A fresh file name for a child's standard output, outside its directory.
fs::path output_file() {
  // The counter separates children of one process, the process id those of different processes.
  static unsigned counter = 0;
  return fs::temp_directory_path() / ("folyamat_" + std::to_string(getpid()) + "_" +
                                      std::to_string(counter++) + ".out");
}

// The child's side after fork: only calls that are safe there.
[[noreturn]] void exec_child(const Command& c, const char* program, char* const* args,
                             const char* out, int stdin_fd) {
  // A failed step ends the child with 127, the shell's status for a command not found. _exit skips
  // the exit handlers and stream flushing copied from the parent.
  if (!c.dir.empty() && chdir(c.dir.c_str()) != 0) _exit(127);
  const int fd = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || dup2(fd, 1) < 0) _exit(127);
  close(fd);
  if (stdin_fd >= 0) {
    if (dup2(stdin_fd, 0) < 0) _exit(127);
    close(stdin_fd);
  }
  // The groups must change first: once setuid has given up root, the process may no longer change
  // them.
  if (c.gid >= 0 &&
      (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(c.gid)) != 0)) {
    _exit(127);
  }
  if (c.uid >= 0 && setuid(static_cast<uid_t>(c.uid)) != 0) _exit(127);
  if (c.address_space != 0) {
    const rlimit limit{static_cast<rlim_t>(c.address_space),
                       static_cast<rlim_t>(c.address_space)};
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(127);
  }
  if (c.file_size != 0) {
    signal(SIGXFSZ, SIG_IGN);  // kept across exec
    const rlimit limit{static_cast<rlim_t>(c.file_size),
                       static_cast<rlim_t>(c.file_size)};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
  }
  execve(program, args, environ);
  _exit(127);
}

}  // namespace

Running start(const Command& c) {
  Running running;
  running.out = output_file();
  // Command.program, when set, is the file to execute, and argv[0] is then merely the name the
  // child sees.
  const std::string binary = c.program.empty() && !c.argv.empty() ? c.argv[0] : c.program;
  std::vector<std::string> words = c.argv;
  std::string program = binary;
  if (!c.wrapper.empty() && !c.argv.empty()) {
    words = c.wrapper;
    // With wrapper {"env", "LANG=C"} and argv {"/x/prog", "in"} the words become env LANG=C
    // /x/prog in. The binary replaces argv[0], since the wrapper has to find the file.
    words.push_back(binary);
    words.insert(words.end(), c.argv.begin() + 1, c.argv.end());
    program = c.wrapper[0];
    // Neither execve nor posix_spawn searches PATH, so a bare wrapper name needs a directory.
    if (program.find('/') == std::string::npos) program = "/usr/bin/" + program;
  }
  std::vector<char*> args;
  // The pointers refer into `words`, which must stay unchanged until the child has started.
  for (const std::string& a : words) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  // Standard input: a file, or a pipe filled before the child starts.
  int stdin_fd = -1;
  if (c.stdin_bytes) {
    int ends[2];
    if (pipe(ends) != 0) return running;
    const std::string& bytes = *c.stdin_bytes;
    // Nothing reads the pipe yet, so more than it can hold would block here for good; 65536 bytes
    // is the usual Linux capacity.
    const bool fits =
        bytes.size() <= 65536 &&
        write(ends[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    // Closed before the child starts, so the child does not inherit a writing end and sees end of
    // file after the bytes.
    close(ends[1]);
    if (!fits) {
      close(ends[0]);
      return running;
    }
    stdin_fd = ends[0];
  }

  if (c.address_space != 0 || c.file_size != 0 || !c.stdin_file.empty() || c.uid >= 0 ||
      c.gid >= 0) {
    // Limits and a standard input opened by the child (a FIFO would block
    // here) need a fork.
    const pid_t pid = fork();
    if (pid == 0) {
      // Opened before exec_child changes directory, so a relative name is resolved from the
      // parent's directory, not from Command.dir.
      if (!c.stdin_file.empty()) stdin_fd = open(c.stdin_file.c_str(), O_RDONLY);
      if (!c.stdin_file.empty() && stdin_fd < 0) _exit(127);
      exec_child(c, program.c_str(), args.data(), running.out.c_str(), stdin_fd);
    }
    if (stdin_fd >= 0) close(stdin_fd);
    running.pid = pid > 0 ? pid : -1;
    return running;
  }

  // Otherwise posix_spawn: it does not copy this process's memory, which
  // would show in the child's peak memory.
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, running.out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (stdin_fd >= 0) {
    posix_spawn_file_actions_adddup2(&fa, stdin_fd, 0);
    posix_spawn_file_actions_addclose(&fa, stdin_fd);
  }
  const fs::path cwd = fs::current_path();
  // The child inherits the current directory, so the parent enters it just for the spawn and goes
  // back afterwards. A relative program path is therefore looked up from there.
  if (!c.dir.empty()) fs::current_path(c.dir);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program.c_str(), &fa, nullptr, args.data(), environ);
  fs::current_path(cwd);
  posix_spawn_file_actions_destroy(&fa);
  if (stdin_fd >= 0) close(stdin_fd);
  running.pid = rc == 0 ? pid : -1;
  return running;
}

Result finish(Running& running, double timeout_seconds) {
  Result r;
  // No child to wait for: the result keeps its defaults.
  if (running.pid <= 0) {
    std::error_code ec;
    fs::remove(running.out, ec);
    return r;
  }
  int ws = 0;
  struct rusage usage {};
  if (timeout_seconds > 0) {
    // One poll every 10 ms, so 2.5 seconds makes 250 polls.
    const long steps = static_cast<long>(timeout_seconds * 100);
    pid_t done = 0;
    for (long i = 0; i < steps && done == 0; ++i) {
      done = wait4(running.pid, &ws, WNOHANG, &usage);
      if (done == 0) {
        const timespec pause{0, 10'000'000};
        nanosleep(&pause, nullptr);
      }
    }
    if (done == 0) {
      kill(running.pid, SIGKILL);
      // A killed child still has to be reaped, and its status is then 128 + 9 = 137.
      wait4(running.pid, &ws, 0, &usage);
      r.timed_out = true;
    }
  } else {
    wait4(running.pid, &ws, 0, &usage);
  }
  // The id may be reused by the system after reaping, so it is cleared; a second finish() stops at
  // the first check.
  running.pid = -1;
  r.max_rss_kb = usage.ru_maxrss;
  // Follows the shell's convention for a child ended by a signal: SIGTERM, 15, gives 143.
  r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
  r.out = slurp(running.out);
  std::error_code ec;
  fs::remove(running.out, ec);
  return r;
}

Result run(const Command& c, double timeout_seconds) {
  Running running = start(c);
  return finish(running, timeout_seconds);
}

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

std::string crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Adds a return before each newline without looking at what precedes it, so text that already
    // has "\r\n" would get a second "\r".
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace folyamat
