// Fuzz target: the fast chase against the reference chase, on every input
// small enough for the reference to finish quickly.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "test_helpers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lossless;
  if (size > 4096) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const beolvasas b = beolvas(text);
  if (sorok_szama(b.schemas) > 40 || lossless::fugg_db(b.deps) > 60) return 0;
  if (gyors_itelet(text) != egyszeru_itelet(text)) std::abort();
  return 0;
}
