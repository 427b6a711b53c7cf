// Runs a program as a child process and collects its exit status, standard output and
// error.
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
#include <cstdlib>
#include <sstream>

extern char** environ;

namespace fs = std::filesystem;

namespace folyamat {

namespace {

// A fresh file name for one of a child's outputs, outside its directory.
fs::path output_file(const char* kind) {
  static unsigned counter = 0;
  return fs::temp_directory_path() / ("folyamat_" + std::to_string(getpid()) + "_" +
                                      std::to_string(counter++) + "." + kind);
}

// What the child executes: the program file and the argument vector.
struct parancssor {                 // command line
  std::string program;              // the file executed
  std::vector<std::string> szavak;  // words: the argument vector
};

parancssor parancssor_of(const Command& c) {  // command line of
  parancssor p;
  p.program = c.program.empty() && !c.argv.empty() ? c.argv[0] : c.program;
  p.szavak = c.argv;
  if (!c.wrapper.empty() && !c.argv.empty()) {
    p.szavak = c.wrapper;
    p.szavak.push_back(p.program);
    p.szavak.insert(p.szavak.end(), c.argv.begin() + 1, c.argv.end());
    p.program = c.wrapper[0];
    if (p.program.find('/') == std::string::npos) p.program = "/usr/bin/" + p.program;
  }
  return p;
}

// The reading end of a pipe that holds `bytes` and is closed for writing;
// -1 when that cannot be made.
int cso(const std::string& bytes) {  // pipe
  int ends[2];
  if (pipe(ends) != 0) return -1;
  const bool fits = bytes.size() <= 65536 && write(ends[1], bytes.data(), bytes.size()) ==
                                                 static_cast<ssize_t>(bytes.size());
  close(ends[1]);
  if (fits) return ends[0];
  close(ends[0]);
  return -1;
}

// Opens `path` as descriptor `fd` of the child; false on failure.
bool atiranyit(int fd, const char* path, int flags) {  // redirect
  const int opened = open(path, flags, 0644);
  if (opened < 0) return false;
  if (opened == fd) return true;
  const bool ok = dup2(opened, fd) >= 0;
  close(opened);
  return ok;
}

// The limits and the user a forked child takes on; false on failure.
bool korlatok(const Command& c) {  // limits
  if (c.gid >= 0 &&
      (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(c.gid)) != 0))
    return false;
  if (c.uid >= 0 && setuid(static_cast<uid_t>(c.uid)) != 0) return false;
  if (c.address_space != 0) {
    const rlimit limit{static_cast<rlim_t>(c.address_space),
                       static_cast<rlim_t>(c.address_space)};
    if (setrlimit(RLIMIT_AS, &limit) != 0) return false;
  }
  if (c.file_size != 0) {
    signal(SIGXFSZ, SIG_IGN);  // kept across exec
    const rlimit limit{static_cast<rlim_t>(c.file_size),
                       static_cast<rlim_t>(c.file_size)};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
  }
  return true;
}

// The child's side after fork: only calls that are safe there.
[[noreturn]] void exec_child(const Command& c, const parancssor& p, char* const* args,
                             const Running& r, int stdin_fd) {
  if (!c.dir.empty() && chdir(c.dir.c_str()) != 0) _exit(127);
  const int flags = O_WRONLY | O_CREAT | O_TRUNC;
  if (!atiranyit(1, r.out.c_str(), flags) || !atiranyit(2, r.err.c_str(), flags))
    _exit(127);
  if (stdin_fd >= 0) {
    if (dup2(stdin_fd, 0) < 0) _exit(127);
    close(stdin_fd);
  } else if (!atiranyit(0, c.stdin_file.empty() ? "/dev/null" : c.stdin_file.c_str(),
                        O_RDONLY)) {
    _exit(127);
  }
  if (!korlatok(c)) _exit(127);
  execve(p.program.c_str(), args, environ);
  _exit(127);
}

// Starts the child with posix_spawn: it does not copy this process's
// memory, which would show in the child's peak memory. -1 on failure.
pid_t szul(const Command& c, const parancssor& p, char* const* args, const Running& r,
           int stdin_fd) {  // spawn
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  const int flags = O_WRONLY | O_CREAT | O_TRUNC;
  posix_spawn_file_actions_addopen(&fa, 1, r.out.c_str(), flags, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, r.err.c_str(), flags, 0644);
  if (stdin_fd >= 0) {
    posix_spawn_file_actions_adddup2(&fa, stdin_fd, 0);
    posix_spawn_file_actions_addclose(&fa, stdin_fd);
  } else {
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  }
  const fs::path cwd = fs::current_path();
  if (!c.dir.empty()) fs::current_path(c.dir);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, p.program.c_str(), &fa, nullptr, args, environ);
  fs::current_path(cwd);
  posix_spawn_file_actions_destroy(&fa);
  return rc == 0 ? pid : -1;
}

}  // namespace

Running start(const Command& c) {
  Running running;
  running.out = output_file("out");
  running.err = output_file("err");
  const parancssor p = parancssor_of(c);
  std::vector<char*> args;
  for (const std::string& a : p.szavak) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int stdin_fd = -1;
  if (c.stdin_bytes) {
    stdin_fd = cso(*c.stdin_bytes);
    if (stdin_fd < 0) return running;
  }
  if (c.address_space != 0 || c.file_size != 0 || !c.stdin_file.empty() || c.uid >= 0 ||
      c.gid >= 0) {
    // Limits and a standard input opened by the child (a FIFO would block
    // here) need a fork.
    const pid_t pid = fork();
    if (pid == 0) exec_child(c, p, args.data(), running, stdin_fd);
    running.pid = pid > 0 ? pid : -1;
  } else {
    running.pid = szul(c, p, args.data(), running, stdin_fd);
  }
  if (stdin_fd >= 0) close(stdin_fd);
  return running;
}

Result finish(Running& running, double timeout_seconds) {
  Result r;
  std::error_code ec;
  if (running.pid <= 0) {
    fs::remove(running.out, ec);
    fs::remove(running.err, ec);
    return r;
  }
  int ws = 0;
  struct rusage usage {};
  if (timeout_seconds > 0) {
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
      wait4(running.pid, &ws, 0, &usage);
      r.timed_out = true;
    }
  } else {
    wait4(running.pid, &ws, 0, &usage);
  }
  running.pid = -1;
  r.max_rss_kb = usage.ru_maxrss;
  r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
  r.out = slurp(running.out);
  r.err = slurp(running.err);
  fs::remove(running.out, ec);
  fs::remove(running.err, ec);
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
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

fs::path programot_keres(const char* nev) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const fs::path p = fs::path(dir.empty() ? "." : dir) / nev;
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return {};
}

}  // namespace folyamat
