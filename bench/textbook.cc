// The textbook chase as a whole program, for side-by-side timing:
//   lossless_textbook INPUT OUTPUT
// Same reading and report as lossless, but the chase runs on the dense
// tableau, pass after pass over every pair of rows.
#include <fstream>
#include <iostream>

#include "chase.h"
#include "host.h"
#include "input.h"

int main(int argc, char** argv) {
  using namespace lossless;
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " INPUT OUTPUT\n";
    return 2;
  }
  std::ifstream input(argv[1], std::ios::binary);
  std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
  if (!input || !output) return 1;
  beolvasas b = beolvas(input, output);
  suru_tabla tableau = kezdo_suru_tabla(b.schemas, b.attributes.size());
  szamol_egyszeru(tableau, b.attributes, b.deps, b.schemas);
  const bool lossless = mentes(tableau, static_cast<int>(b.attributes.size()),
                               static_cast<int>(sorok_szama(b.schemas)));
  output << kLineEnd << (lossless ? "" : "nem ") << "vesztes\xE9gmentes" << kLineEnd;
  return output.good() ? 0 : 1;
}
