// The working behind two answers, as a textbook shows it: the closure X+
// step by step, and the preservation test of a lost dependency, Z growing
// through the sub-schemas until it stops.
#ifndef LOSSLESS_LEVEZETES_H_
#define LOSSLESS_LEVEZETES_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "feladat.h"
#include "megorzes.h"

namespace lossless {

// One step of a closure: functional dependency `fuggoseg` (its position in
// the exercise's list, so F1 is 0) brought the names `uj`.
struct lezaras_levezetes_lepes {  // closure working: step
  std::size_t fuggoseg = 0;   // dependency
  oszlop_vektor uj;           // new
};

// X+ under the functional dependencies, with its steps. When X names a
// column the input does not have, `ismeretlen` lists those names and
// nothing else is filled.
struct lezaras_levezetes {                        // closure working
  std::vector<std::string> ismeretlen;        // unknown: names that are no column
  oszlop_vektor x;                            // X, each name once, as written
  std::vector<lezaras_levezetes_lepes> lepesek;   // steps
  oszlop_vektor lezart;                       // closed: X+, in the order found
  bool szuperkulcs = false;  // superkey: X+ holds every attribute
  bool kulcs = false;        // key: a superkey none of whose proper parts is one
};

// The closure of `x`, names written as a sub-schema line writes them
// (separated by commas), under the functional dependencies of `f`, by the
// closure engine (lezaras_lepesei); each step is checked to fire on what
// came before it.
lezaras_levezetes lezaras_levezetese(const feladat& f, const std::string& x);

// The closure of the columns `x` (a set) under the functional dependencies.
lezaras_levezetes lezaras_levezetese(const feladat& f, const std::vector<oszlop_t>& x);

// One round's growth of Z in the preservation test: within sub-schema
// `sema` (its position), (Z ∩ R)+ ∩ R brought the names `uj`.
struct megorzes_levezetes_lepes {  // preservation working: step
  std::size_t sema = 0;        // sub-schema
  oszlop_vektor uj;            // new
};

// The preservation test of one lost dependency X -> A: Z := X, then Z := Z ∪
// ((Z ∩ R)+ ∩ R) for each sub-schema R in line order, round after round,
// until a round adds nothing; Z then lacks A.
struct megorzes_levezetes {                       // preservation working
  std::size_t elveszett = 0;                  // lost: its position in elveszettek
  std::vector<megorzes_levezetes_lepes> lepesek;  // steps: only those that add
  oszlop_vektor z;                            // Z where it stops, in the order found
};

// The working is shown for at most this many lost dependencies, and made
// within this many closure-engine visits in all.
inline constexpr std::size_t kMaxLevezetes = 20;
inline constexpr std::uint64_t kLevezetesMunka = 4'000'000;

// The working of the first lost dependencies of `e` (up to kMaxLevezetes, and as
// many as kLevezetesMunka allows), each checked: its Z must stop without A.
std::vector<megorzes_levezetes> megorzes_levezetesek(const feladat& f, const megorzes_eredmeny& e);

}  // namespace lossless

#endif  // LOSSLESS_LEVEZETES_H_
