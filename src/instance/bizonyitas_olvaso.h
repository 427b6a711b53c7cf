// The reader of a proof written by hand: one step a line, `N. X->Y rule
// premises`, the rule named in English or Hungarian.
#ifndef LOSSLESS_BIZONYITAS_OLVASO_H_
#define LOSSLESS_BIZONYITAS_OLVASO_H_

#include <string>
#include <string_view>
#include <vector>

#include "bizonyitas.h"
#include "forditas.h"

namespace lossless {

struct bizonyitas_olvasat {  // a proof as read
  bizonyitas b;              // its steps
  std::vector<int> sorai;    // its lines: each step's line (1-based) in the text
  bool jo = true;            // good: every line was read
  int sor = 0;               // line (1-based) of the first that was not
  std::string hiba;          // error: why, in the language asked for
};

// Reads the proof in `szoveg`, blank lines skipped. A step is its number
// (1, 2, ... in order) with "." or ")", the dependency (names separated by
// commas as in the input; a side of one-letter names may also be written
// together, AB), the rule's word (given/adott, reflexivity/reflexivitás,
// augmentation/bővítés, transitivity/tranzitivitás, union/egyesítés,
// decomposition/szétvágás, pseudotransitivity/pszeudotranzitivitás, and for
// X->>Y lines complementation/komplementálás, replication/replikáció,
// coalescence/összevonás; letter case and accents do not matter), then the
// premises' numbers, separated
// by commas or spaces, in brackets or not. Names are the input's columns
// `oszlopok`, byte for byte after trimming.
bizonyitas_olvasat bizonyitas_olvas(std::string_view szoveg, const std::vector<std::string>& oszlopok,
                                    nyelv ny);  // read a proof

}  // namespace lossless

#endif  // LOSSLESS_BIZONYITAS_OLVASO_H_
