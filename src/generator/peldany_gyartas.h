// The questions on relation instances and proofs that an exercise may carry
// beside its decomposition: a small table whose dependencies are checked and
// found, an Armstrong relation asked for, and a goal to prove by the axioms.
// Each is made from the exercise's own dependencies and checked by the
// instance engines before it is given out.
#ifndef LOSSLESS_PELDANY_GYARTAS_H_
#define LOSSLESS_PELDANY_GYARTAS_H_

#include <vector>

#include "gyartas.h"
#include "jelolt.h"
#include "veletlen.h"

namespace lossless {

// Fills `ki` for the wants among `kivansagok` that ask for these questions,
// drawing from `v`, for the exercise `x`: the table (5 to 8 distinct rows,
// each column of 2 or 3 values, one dependency line of x made to hold by
// copying, so that at least one line holds and at least one does not, and
// discovery on it determined, with at most 16 minimal dependencies); the Armstrong relation (determined, at most
// kMaxGyartottArmstrong rows); the goal X -> A (X a line's left side or one
// column, A in X+ - X and on no line with left side X) whose proof by
// bizonyit has a length in the want's range, one drawn among all such.
// Returns false when a want cannot be met for x (the caller draws again).
inline constexpr std::size_t kMaxGyartottArmstrong = 16;  // rows of the Armstrong relation made
bool peldany_kerdesek_gyart(veletlen& v, const std::vector<kivansag>& kivansagok, const vazlat& x,
                            peldany_kerdesek& ki);  // make the instance questions

}  // namespace lossless

#endif  // LOSSLESS_PELDANY_GYARTAS_H_
