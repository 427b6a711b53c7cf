// The answer checker's questions on tables of values and proofs, judged by
// the instance engines: satisfies, holds, instance keys (on the table given
// with the answers), counterexample and proof (on the input alone).
#ifndef LOSSLESS_PELDANY_BIRALAT_H_
#define LOSSLESS_PELDANY_BIRALAT_H_

#include <vector>

#include "biralat.h"
#include "feladat.h"
#include "forditas.h"
#include "peldany.h"
#include "valasz_olvaso.h"

namespace lossless {

// Judges again, in `lista` (the verdicts of valaszok_biral on `valaszok`,
// one per answer in the same order), every answer whose question is one of
// these, on the exercise `m` and the table `tabla` (its columns in m's
// order; null when none was given, and then satisfies, holds and instance
// keys are not determined). With `felfed`, a wrong answer gets the expected
// one when it is short (yes or no, the sets, two rows). A student's proof
// is read in language `ny`, whose words its feedback keeps.
void peldany_biral(const feladat& m, const peldany* tabla, const std::vector<valasz>& valaszok,
                   std::vector<biralat>& lista, bool felfed, nyelv ny);  // judge on the instance

}  // namespace lossless

#endif  // LOSSLESS_PELDANY_BIRALAT_H_
