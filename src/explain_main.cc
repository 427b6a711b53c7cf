// The lossless-explain command: explains the verdict of lossless on one input
// file, as English text or as JSON.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "explain.h"

#ifdef __MINGW32__
// Let the C run time expand * and ? in the arguments, as for lossless.
int _dowildcard = -1;
#endif

#ifndef LOSSLESS_VERSION
#define LOSSLESS_VERSION "unknown"
#endif

namespace {

const char kUsage[] =
    "Usage: lossless-explain [--json] INPUT\n"
    "Explains the verdict of lossless on INPUT: warnings about likely slips, the\n"
    "tableau, the chase step by step, a witness row or a counterexample, and\n"
    "whether the dependencies are preserved.\n"
    "\n"
    "  --json     write the explanation as one JSON object\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

// Returns the exit status itself, so main can write "return usage_error(...)". Status 2 stands for
// every failure here; 0 means an explanation, the help or the version was written, whichever way
// the verdict went.
int usage_error(const std::string& message) {
  std::fprintf(stderr, "lossless-explain: %s\nUsage: lossless-explain [--json] INPUT\n",
               message.c_str());
  return 2;
}

int file_error(const std::string& path, int err) {
  std::fprintf(stderr, "lossless-explain: %s: %s\n", path.c_str(), std::strerror(err));
  return 2;
}

// Reads the whole file as bytes; false with errno set on failure.
bool read_file(const std::string& path, std::string& text) {
  // Binary mode keeps CR LF and other bytes as they are in the file on platforms whose text mode
  // would translate them.
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  // fclose may overwrite errno, so the value left by the last read is saved before it and put back
  // after.
  const int err = errno;
  // fread returns 0 both at the end of the file and on an error; only ferror tells them apart, and
  // it must be asked while the stream is open.
  const bool ok = !std::ferror(f);
  std::fclose(f);
  errno = err;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  bool as_json = false;
  bool options_done = false;
  std::string input;
  int inputs = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Everything after "--" is a file name: "-- --json" reads a file called "--json".
    if (!options_done && arg == "--") {
      options_done = true;
    } else if (!options_done && arg == "--help") {
      std::fputs(kUsage, stdout);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
    } else if (!options_done && arg == "--version") {
      std::printf("lossless-explain %s\n", LOSSLESS_VERSION);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
    } else if (!options_done && arg == "--json") {
      as_json = true;
    } else if (!options_done && arg.size() > 1 && arg[0] == '-') {
      // A lone "-" has size 1, fails this test and is taken as a file name.
      return usage_error("unknown option " + arg);
    } else {
      input = arg;
      ++inputs;
    }
  }
  if (inputs != 1) return usage_error(inputs == 0 ? "no input file" : "more than one input file");

  std::string text;
  // Cleared so that a failure that sets no errno is reported as EIO, not as some older error.
  errno = 0;
  if (!read_file(input, text)) return file_error(input, errno != 0 ? errno : EIO);

  std::string out;
  try {
    const lossless::magyarazat m = lossless::magyaraz(text);
    // The whole output is built before a byte is written, so an exception leaves standard output
    // empty. The JSON form has no line end of its own; the text form does.
    out = as_json ? lossless::json_forma(m) + "\n" : lossless::szoveg_forma(m);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lossless-explain: %s: internal error: %s\n", input.c_str(), e.what());
    return 2;
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  // A short write may show only when the buffer is flushed; the stream's error flag also covers
  // the fwrite above, whose result is not looked at.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "lossless-explain: standard output: %s\n", std::strerror(errno));
    return 2;
  }
  return 0;
}
