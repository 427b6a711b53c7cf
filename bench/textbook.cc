// The textbook chase as a whole program, for side-by-side timing:
//   lossless_textbook INPUT OUTPUT
// Same reading and report as lossless, but the chase runs on the dense
// tableau, pass after pass over every pair of rows.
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
  const beolvasas b = beolvas(text.str());
  output << b.echo;
  const nevtar& attributes = b.attributes;
  const semak& schemas = b.schemas;
  const fuggosegek& deps = b.deps;
  suru_tabla tableau = kezdo_suru_tabla(schemas, attributes.attributumok);
  szamol_egyszeru(tableau, attributes, deps, schemas);
  const bool lossless = mentes(tableau, static_cast<int>(attributes.attributumok),
                               static_cast<int>(sorok_szama(schemas)));
  output << kLineEnd << (lossless ? "" : "nem ") << "vesztes\xE9gmentes" << kLineEnd;
  return output.good() ? 0 : 1;
}
