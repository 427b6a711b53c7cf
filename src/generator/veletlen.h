// A small random generator of our own, so that a seed gives the same numbers
// on every platform and with every standard library: splitmix64, with
// integer-only ranges (no floating point, no std distributions).
#ifndef LOSSLESS_VELETLEN_H_
#define LOSSLESS_VELETLEN_H_

#include <cstdint>

namespace lossless {

struct veletlen {          // random
  std::uint64_t allapot = 0;  // state
};

veletlen uj_veletlen(std::uint64_t kezdoertek);  // new generator from seed `kezdoertek`

// The next 64 random bits (splitmix64).
std::uint64_t kovetkezo(veletlen& v);  // next

// A number in [0, db), every value equally likely (the draws that would
// favour the low values are thrown away). `db` must not be 0.
std::uint32_t egyenletes(veletlen& v, std::uint32_t db);  // uniform

// A number in [also, felso]; `also` <= `felso`. ("also": lower, "felso": upper)
std::uint32_t kozott(veletlen& v, std::uint32_t also, std::uint32_t felso);  // between

// True with probability resz / egesz. ("esely": chance)
bool esely(veletlen& v, std::uint32_t resz, std::uint32_t egesz);

}  // namespace lossless

#endif  // LOSSLESS_VELETLEN_H_
