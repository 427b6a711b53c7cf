// The lossless command: checks the arguments, opens the files, runs the
// reading, the chase and the verdict, and reports failures.
#include <exception>
#include <iostream>
#include <istream>
#include <ostream>

#include "chase.h"
#include "host.h"
#include "kimenet.h"

#ifdef __MINGW32__
// Let the C run time expand * and ? in the arguments, as Windows users expect.
int _dowildcard = -1;
#endif

namespace {

int fail(const char* message) {
  std::cout << message << '\n' << std::flush;
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lossless;
  if (argc != 3) {
    const char* name = argc > 0 && argv[0] != nullptr ? argv[0] : "";
    std::cout << "Usage: " << name << " <input> <output>\n" << std::flush;
    return 1;
  }

  // Every way out below either moves the finished report into place or
  // leaves the output as it was.
  fajlok files;
  try {
    switch (megnyit(argv[1], argv[2], files)) {
      case hiba::nincs:
        break;
      case hiba::bemeneti:
        elvet(files);
        return fail("Input error!");
      case hiba::irasi:
        elvet(files);
        return fail("Writing error!");
    }
    std::istream input(&files.bemenet);
    std::ostream output(&files.kimenet);
    const bool lossless = vizsgal(input, output);
    if (input.bad() || files.bemenet.hibas) {
      elvet(files);
      return fail("Input error!");
    }
    output.write(kLineEnd, sizeof kLineEnd - 1);
    if (!lossless) output << "nem ";
    output << "vesztes\xE9gmentes" << kLineEnd;
  } catch (const std::exception&) {
    // Out of memory, most likely: the input is too large for this machine.
    elvet(files);
    return fail("Input error!");
  }
  if (!veglegesit(files)) return fail("Writing error!");
  return 0;
}
