// Proofs of functional dependencies by Armstrong's axioms (reflexivity,
// augmentation, transitivity) and the rules derived from them (union,
// decomposition, pseudotransitivity): one built from a closure's steps,
// and the checker that every proof shown or judged goes through.
#ifndef LOSSLESS_BIZONYITAS_H_
#define LOSSLESS_BIZONYITAS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forditas.h"
#include "lezaras.h"

namespace lossless {

enum class szabaly : std::uint8_t {  // rule
  adott,                 // given: a dependency of the input
  reflexivitas,          // reflexivity: Y ⊆ X gives X -> Y
  bovites,               // augmentation: X -> Y gives XZ -> YZ
  tranzitivitas,         // transitivity: X -> Y and Y -> Z give X -> Z
  egyesites,             // union: X -> Y and X -> Z give X -> YZ
  szetvagas,             // decomposition: X -> YZ gives X -> Y
  pszeudotranzitivitas,  // pseudotransitivity: X -> Y and WY -> Z give WX -> Z
  // The rules of multivalued dependencies (Beeri, Fagin and Howard, 1977);
  // reflexivity, augmentation (XW ->> YZ for Z ⊆ W), transitivity (X ->>
  // Z - Y), union and decomposition (X ->> Y ∩ Z, Y - Z) hold for them too.
  komplementalas,        // complementation: X ->> Y gives X ->> R - X - Y
  replikacio,            // replication: X -> Y gives X ->> Y
  osszevonas,            // coalescence: X ->> Y and W -> Z, Z ⊆ Y, W ∩ Y = ∅ give X -> Z
};

// The rule's name in language `ny`, as textbooks write it.
const char* szabaly_neve(nyelv ny, szabaly sz);  // the rule's name

// One numbered line of a proof: X -> Y by a rule from earlier lines.
struct bizonyitas_lepes {               // proof step
  halmaz bal, jobb;                     // left and right side
  szabaly sz = szabaly::adott;          // rule
  std::vector<std::size_t> premisszak;  // premises: line numbers, from 1
  std::size_t forras = 0;               // source: for a given line, its dependency in the list
  bool tobberteku = false;              // multivalued: the line is X ->> Y
};
using bizonyitas = std::vector<bizonyitas_lepes>;  // proof

// A proof of X -> Y from `deps`, which must imply it, as a textbook writes
// one: for each closure step that the goal needs, the dependency given and
// chained on from X by transitivity, pseudotransitivity or augmentation,
// with union and decomposition joining and cutting what is shown so far.
// Checked by bizonyitas_ellenoriz before it is returned (std::logic_error
// if that fails: a bug).
bizonyitas bizonyit(std::size_t n, const std::vector<ff>& deps, const ff& cel);  // prove

// The lines of `b` that line `utolso` (from 1) rests on, itself last,
// renumbered in their order. ("ritkit": thin out)
bizonyitas ritkit(const bizonyitas& b, std::size_t utolso);

// Why a proof is wrong, at the first wrong line.
enum class bizonyitas_ok : std::uint8_t {  // proof reason
  nincs,             // none: the proof is right
  ures,              // empty: no lines
  nem_adott,         // a line marked given is no dependency of the input
  premisszak_szama,  // the rule takes another number of premises
  elore,             // ahead: a premise is not a line before this one
  szabaly,           // the rule does not give this line from those premises
  nem_cel,           // the last line is not the goal
};

struct bizonyitas_itelet {                      // verdict on a proof
  bizonyitas_ok ok = bizonyitas_ok::nincs;      // reason
  std::size_t lepes = 0;                        // the wrong line's number, from 1
};

// What a proof stands on: the columns 0..n-1 (R, for complementation) and
// the input's functional and multivalued dependencies.
struct bizonyitas_alap {    // the ground of a proof
  std::size_t n = 0;        // columns
  std::vector<ff> ffek;     // functional dependencies
  std::vector<ff> tfek;     // multivalued dependencies
};

// Checks every line of `b` in order against its rule and premises (of the
// kinds the rule takes: functional or multivalued), and the last line
// against the goal `cel` (the same sets, multivalued when `tobberteku`).
// Given lines must be a dependency of the ground of their kind (the same
// sets; `forras` is not trusted).
bizonyitas_itelet bizonyitas_ellenoriz(const bizonyitas_alap& a, const bizonyitas& b, const ff& cel,
                                       bool tobberteku);  // check a proof
// The same for a functional goal from functional dependencies alone.
bizonyitas_itelet bizonyitas_ellenoriz(const std::vector<ff>& deps, const bizonyitas& b,
                                       const ff& cel);

// A proof of the multivalued X ->> Y from the ground `a`, read off the
// dependency basis of X (Beeri, 1980): X ->> R - X to start with, each
// block split by a dependency V ->> W (an input one, or V ->> A by
// replication from V -> W) whose left side misses it, by complementation,
// augmentation, transitivity and decomposition; the goal is then the union
// of its blocks. Empty when Y - X is no union of blocks (the goal does not
// follow). Checked before it is returned (std::logic_error if not). The
// basis's splitting may try kMaxBazisMunka (dependency, block) pairs; past
// that the result is empty and `meghatarozott` false.
inline constexpr std::uint64_t kMaxBazisMunka = 50'000'000;  // basis work
bizonyitas tobberteku_bizonyit(const bizonyitas_alap& a, const ff& cel,
                               bool& meghatarozott);  // prove multivalued

// The verdict as one sentence in language `ny`.
std::string bizonyitas_itelet_szoveg(nyelv ny, const bizonyitas_itelet& i);

}  // namespace lossless

#endif  // LOSSLESS_BIZONYITAS_H_
