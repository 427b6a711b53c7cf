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

  beolvasas b = beolvas(input, output);
  const int a = static_cast<int>(b.attributes.size());
  const int r = static_cast<int>(sorok_szama(b.schemas));
  if (r > 40 || b.deps.size() > 60) return 0;

  suru_tabla dense = kezdo_suru_tabla(b.schemas, b.attributes.size());
  szamol_egyszeru(dense, b.attributes, b.deps, b.schemas);
  szamol(b.tableau, b.attributes, b.deps, b.schemas);
  if (mentes(b.tableau, a, r) != mentes(dense, a, r)) std::abort();
  return 0;
}
