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
  std::vector<std::string> attributes;
  semak schemas;
  tabla sparse;
  feltolt_oszlop(input, output, schemas, sparse, attributes);
  std::vector<fuggtype> deps;
  feltolt_sor(input, output, deps);
  suru_tabla tableau = kezdo_suru_tabla(schemas, attributes.size());
  szamol_egyszeru(tableau, attributes, deps, schemas);
  output << kLineEnd
         << (mentes(tableau, static_cast<int>(attributes.size()),
                    static_cast<int>(sorok_szama(schemas)))
                 ? ""
                 : "nem ")
         << "vesztes\xE9gmentes" << kLineEnd;
  return output.good() ? 0 : 1;
}
