// The textbook chase as a whole program, for side-by-side timing:
//   lossless_textbook INPUT OUTPUT
// Same reading and report as lossless, but the chase runs on the dense
// tableau, pass after pass over every pair of rows.
#include <fstream>
#include <iostream>

#include "host.h"
#include "input.h"
#include "reference_chase.h"
#include "tabla.h"

int main(int argc, char** argv) {
  using namespace lossless;
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " INPUT OUTPUT\n";
    return 2;
  }
  std::ifstream input(argv[1], std::ios::binary);
  std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
  if (!input || !output) return 1;
  nevtar attributes;
  semak schemas;
  tabla sparse;
  feltolt_oszlop(input, output, schemas, sparse, attributes);
  fuggosegek deps;
  feltolt_sor(input, output, deps, attributes);
  suru_tabla tableau = kezdo_suru_tabla(schemas, attributes.attributumok);
  szamol_egyszeru(tableau, attributes, deps, schemas);
  const bool lossless = mentes(tableau, static_cast<int>(attributes.attributumok),
                               static_cast<int>(sorok_szama(schemas)));
  output << kLineEnd << (lossless ? "" : "nem ") << "vesztes\xE9gmentes" << kLineEnd;
  return output.good() ? 0 : 1;
}
