// The one budget of an input's analyses and the engines they share: the
// explainer runs every analysis in order, the answer checker only those its
// questions ask for, both through these functions, so that each analysis is
// given the same share and is "not determined" for the same reason.
#ifndef LOSSLESS_KERET_H_
#define LOSSLESS_KERET_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fedes.h"
#include "feladat.h"
#include "lezaras.h"
#include "normal_forma.h"

namespace lossless {

// The work (dependency visits, in the units of the analyses' own budgets)
// that all the analyses of one input may take together: kElemzesAlap plus
// kElemzesNevenkent for each name that its sub-schemas and dependencies
// hold, so that they stay within a constant of what reading the input costs.
// Each analysis gets what is left, up to its own limit; past the budget the
// rest is "not determined" with the reason indok::keret.
inline constexpr std::uint64_t kElemzesAlap = 2'000'000;  // base
inline constexpr std::uint64_t kElemzesNevenkent = 10;    // per name
// The whole schema's keys and the minimal cover first build engines over the
// whole of F (splitting, hashing and indexing each of its names), which costs
// about as much as kFelepitesSuly visits per name of F and of R (measured by
// callgrind on the random family: some 800 instructions a name against 30 to
// 40 a visit). They start only when their share covers that, and it is
// charged to the budget, so that a large input does not pay for engines
// whose search could not finish anyway.
inline constexpr std::uint64_t kFelepitesSuly = 20;  // build weight

// The work budget for `f`: kElemzesAlap + kElemzesNevenkent per name.
std::uint64_t elemzes_keret(const feladat& f);  // analysis budget

// What the analyses of one input share: F as sets (each functional
// dependency once, in line order), the closure engine over F, R, every
// dependency for the 4NF search, and the budget with what was spent of it.
struct elemzo {                  // analyser
  const feladat& f;
  std::vector<ff> deps;          // F
  std::uint64_t f_nevek = 0;     // names of F, counted with repeats
  lezaro l;                      // the closure engine over F
  halmaz r;                      // R
  std::vector<fuggoseg> minden;  // every dependency not trivial, for the chase
  bool tobb = false;             // multivalued: one not trivial is among them
  std::uint64_t keret = 0;       // budget
  std::uint64_t munka = 0;       // work spent
};

// The engines over `f`, with the budget `keret` of which the columns are
// spent (one visit each).
elemzo uj_elemzo(const feladat& f, std::uint64_t keret);  // new analyser

// What one analysis may spend: the `resz`-th part of what is left, up to its
// own limit `sajat`. The whole schema's keys and cover take a quarter each,
// so that a schema too large for them leaves the sub-schemas their share.
std::uint64_t adag(const elemzo& a, std::uint64_t sajat, std::uint64_t resz = 1);  // ration
bool kifogyott(const elemzo& a);             // ran out
meghatarozas keret_vege(const elemzo& a);    // the budget's end: not determined, why

// Books `munka`; a result that the work limit stopped, with less than its
// own limit `sajat` given, was stopped by the shared budget.
void konyvel(elemzo& a, std::uint64_t munka, std::uint64_t adott, std::uint64_t sajat,
             meghatarozas& allapot);  // book

// What building engines over the whole of F and `tobb` more names costs,
// in visits.
std::uint64_t felepites_ara(const elemzo& a, std::size_t tobb);  // cost of building

// One schema's analysis (its projected cover, keys and, with `forma`, its
// normal form up to 4NF) with the `resz`-th part of what is left, of which
// `elore` is charged up front; when the part does not cover that, the
// analysis does not start.
sema_elemzes elemez_keretben(elemzo& a, const halmaz& s, bool forma, std::uint64_t resz,
                             std::uint64_t elore = 0);  // analyse within the budget

// R's analysis, with its form, on a quarter of what is left.
sema_elemzes egesz_keretben(elemzo& a);  // the whole schema within the budget

// A minimal cover of F on a quarter of what is left.
fedes fedes_keretben(elemzo& a);  // the cover within the budget

}  // namespace lossless

#endif  // LOSSLESS_KERET_H_
