// Fuzz target: the fast chase against the simple reference chase, on every
// input small enough for the reference to finish quickly.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "chase.h"
#include "input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lossless;
  if (size > 4096) return 0;
  std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream output;

  std::vector<std::string> attributes;
  semak schemas;
  tabla tableau;
  feltolt_oszlop(input, output, schemas, tableau, attributes);
  std::vector<fuggtype> deps;
  feltolt_sor(input, output, deps);
  if (sorok_szama(schemas) > 40 || deps.size() > 60) return 0;

  suru_tabla dense = kezdo_suru_tabla(schemas, attributes.size());
  szamol_egyszeru(dense, attributes, deps, schemas);
  szamol(tableau, attributes, deps, schemas);
  const int a = static_cast<int>(attributes.size());
  const int r = static_cast<int>(sorok_szama(schemas));
  if (mentes(tableau, a, r) != mentes(dense, a, r)) std::abort();
  return 0;
}
