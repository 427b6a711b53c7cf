// One answer judged: its rating, its feedback and the expected answer. The
// checker fills it; the writers and the page read it.
#ifndef LOSSLESS_BIRALAT_H_
#define LOSSLESS_BIRALAT_H_

#include <cstdint>
#include <string>
#include <vector>

#include "valasz_olvaso.h"

namespace lossless {

// How an answer fares. Beyond the analyses' documented limits the truth is
// not known, and the answer is "undetermined", never wrong.
enum class minosites : std::uint8_t {  // rating
  helyes,                              // correct
  hibas,                               // wrong
  reszben,                             // partly: right as far as it goes
  olvashatatlan,                       // unreadable
  nem_dontott,                         // undetermined
};

// "correct", "wrong", "partly", "unreadable", "undetermined".
const char* minosites_szo(minosites m);  // rating word

// One answer judged.
struct biralat {                       // review
  int sor = 0;                         // line in the answer file
  kerdes fajta = kerdes::ismeretlen;   // kind
  std::string kerdes_szoveg;           // question as written
  std::string adott;                   // given: the answer as written
  minosites ertek = minosites::hibas;  // rating
  std::vector<mondat> visszajelzes;    // feedback: one or two sentences
  bool van_elvart = false;             // has expected: filled when revealed
  mondat elvart;                       // expected answer, in the answer file's syntax
};

}  // namespace lossless

#endif  // LOSSLESS_BIRALAT_H_
