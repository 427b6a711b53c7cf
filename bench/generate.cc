// Writes one benchmark instance to standard output:
//   lossless_generate FAMILY SIZE
#include <cstdlib>
#include <iostream>

#include "families.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " FAMILY SIZE   (see bench/families.h)\n";
    return 2;
  }
  const std::string text = lossless::family(argv[1], std::atoi(argv[2]));
  if (text.empty()) {
    std::cerr << "unknown family or size\n";
    return 2;
  }
  std::cout << text;
  return std::cout.good() ? 0 : 1;
}
