// The textbook chase as a whole program, for side-by-side timing:
//   lossless_textbook_chase INPUT OUTPUT
// Same reading and report as lossless, but the chase is the textbook one on
// a dense tableau, pass after pass over the dependencies.
#include <fstream>
#include <iostream>
#include <sstream>

#include "host.h"
#include "test_helpers.h"

int main(int argc, char** argv) {
  using namespace lossless;
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " INPUT OUTPUT\n";
    return 2;
  }
  std::ifstream input(argv[1], std::ios::binary);
  std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
  if (!input || !output) return 1;
  std::ostringstream text;
  text << input.rdbuf();
  beolvasas b = beolvas(text.str());
  output << b.echo;
  const bool lossless = tankonyvi_itelet(b);
  output << kLineEnd << (lossless ? "" : "nem ") << "vesztes\xE9gmentes" << kLineEnd;
  return output.good() ? 0 : 1;
}
