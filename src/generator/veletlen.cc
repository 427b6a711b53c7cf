// splitmix64 (Steele, Lea and Flood), and ranges by rejection.
#include "veletlen.h"

namespace lossless {

veletlen uj_veletlen(std::uint64_t kezdoertek) { return veletlen{kezdoertek}; }

std::uint64_t kovetkezo(veletlen& v) {
  std::uint64_t z = (v.allapot += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint32_t egyenletes(veletlen& v, std::uint32_t db) {
  // The largest multiple of db that 2^32 holds: draws at or above it are
  // thrown away, so that every remainder is equally likely.
  const std::uint64_t hatar = (std::uint64_t{1} << 32) / db * db;  // bound
  for (;;) {
    const std::uint64_t x = kovetkezo(v) >> 32;
    if (x < hatar) return static_cast<std::uint32_t>(x % db);
  }
}

std::uint32_t kozott(veletlen& v, std::uint32_t also, std::uint32_t felso) {
  return also + egyenletes(v, felso - also + 1);
}

bool esely(veletlen& v, std::uint32_t resz, std::uint32_t egesz) {
  return egyenletes(v, egesz) < resz;
}

}  // namespace lossless
