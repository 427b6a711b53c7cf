// The lossless command: checks the arguments, opens the files, runs the
// reading, the chase and the verdict, and reports failures.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "chase.h"
#include "host.h"
#include "input.h"

#ifdef __MINGW32__
// Let the C run time expand * and ? in the arguments, as Windows users expect.
int _dowildcard = -1;
#endif

namespace {

int fail(const char* message) {
  std::cout << message << '\n' << std::flush;
  return 1;
}

// Whether the two paths name one existing file: the same path, a symbolic
// link to it or a hard link.
bool same_file(const char* x, const char* y) {
  std::error_code ec;
  return std::filesystem::equivalent(x, y, ec) && !ec;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lossless;
  if (argc != 3) {
    const char* name = argc > 0 && argv[0] != nullptr ? argv[0] : "";
    std::cout << "Usage: " << name << " <input> <output>\n" << std::flush;
    return 1;
  }

  std::ifstream input(argv[1], std::ios::binary);
  if (!input.is_open()) return fail("Input error!");
  // One look ahead makes a path that opens but cannot be read (a directory)
  // fail here, before the output is created or emptied.
  input.peek();
  if (input.bad()) return fail("Input error!");
  input.clear();

  // Opening the output truncates it: never when it is the input itself.
  if (same_file(argv[1], argv[2])) return fail("Writing error!");
  std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
  if (!output.is_open()) return fail("Writing error!");

  const bool lossless = vizsgal(input, output);
  if (input.bad()) return fail("Input error!");

  output.write(kLineEnd, sizeof kLineEnd - 1);
  if (!lossless) output << "nem ";
  output << "vesztes\xE9gmentes" << kLineEnd;

  input.close();
  output.close();
  if (output.fail()) return fail("Writing error!");
  return 0;
}
