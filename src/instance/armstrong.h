// An Armstrong relation for a list of functional dependencies: a table in
// which X -> A holds exactly when the dependencies imply it (Beeri, Dowd,
// Fagin and Statman, 1984), built from the meet-irreducible closed sets.
#ifndef LOSSLESS_ARMSTRONG_H_
#define LOSSLESS_ARMSTRONG_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "lezaras.h"
#include "peldany.h"

namespace lossless {

// A schema can have exponentially many closed sets; they are all listed
// (and each is checked against the table), so past these the relation is
// "not determined".
inline constexpr std::size_t kMaxArmstrongOszlopok = 64;  // columns
inline constexpr std::size_t kMaxZartak = 2000;           // closed sets
// The closures' work (dependency visits, see munka in lezaras.h).
inline constexpr std::uint64_t kMaxArmstrongMunka = 200'000'000;

struct armstrong_tabla {            // Armstrong table
  // Every closed set (X+ = X) but the set of all columns, in lectic order
  // (Ganter's NextClosure).
  std::vector<halmaz> zartak;       // closed
  // The meet-irreducible ones: those that are no intersection of larger
  // closed sets. Every closed set but the whole is an intersection of them.
  std::vector<halmaz> irreducibilisek;
  // Row 0 holds 0 in every column; row i + 1 agrees with it exactly on
  // irreducibilisek[i] and holds i + 1 elsewhere. Two rows agree on a closed
  // set, so every implied dependency holds; for X -> A not implied, the
  // irreducible set above X+ that lacks A gives two rows breaking it.
  peldany tabla;                    // table: irreducibilisek.size() + 1 rows
  meghatarozas allapot;             // state
};

// The Armstrong relation of `deps` over columns 0..n-1 named `nevek`.
// Checked before it is returned: every dependency of `deps` holds in it by
// ff_teljesul, and for every closed set C and column A outside it, C -> A
// does not (the rows grouped on C by the satisfaction engine); throws
// std::logic_error if not (a bug). Past its limits (columns, closed sets,
// the closures' work) the relation is not determined and empty.
armstrong_tabla armstrong(const std::vector<std::string>& nevek, const std::vector<ff>& deps);

// The two-row counterexample to X -> Y when `deps` do not imply it: the
// rows agree exactly on X+. Checked like the relation: every dependency
// holds in it and X -> Y does not.
peldany ket_soros_ellenpelda(const std::vector<std::string>& nevek, const std::vector<ff>& deps,
                             const halmaz& x, const halmaz& y);  // two-row counterexample

}  // namespace lossless

#endif  // LOSSLESS_ARMSTRONG_H_
