// The answer checker: each answer of a student judged by the explainer's own
// engines, with one or two sentences that teach without giving the answer
// away, and the expected answer for those who ask for it.
#ifndef LOSSLESS_VALASZ_ELLENOR_H_
#define LOSSLESS_VALASZ_ELLENOR_H_

#include <cstdint>
#include <string>
#include <vector>

#include "biralat.h"
#include "explain.h"
#include "valasz_olvaso.h"

namespace lossless {

// Judges `valaszok` on the exercise `m`, a first look of the input (see
// magyaraz; the verdict is all it must hold). Each question runs only the
// analyses it needs, within the explainer's own limits. With `felfed`
// (reveal) each answer that is not correct gets the expected one too, when
// it is known. Throws std::logic_error if a claim fails its own check (a
// bug).
std::vector<biralat> valaszok_biral(const magyarazat& m,
                                    const std::vector<valasz>& valaszok,
                                    bool felfed);  // judge the answers

// The student's tableau after the steps of the chase answer `v` that follow
// the rule, up to the first that does not, replayed as the checker replays
// them (for the page, which draws it); false when a step names a name the
// input lacks or the tableau is too large to be shown.
bool tanulo_tablaja(const magyarazat& m, const valasz& v, suru_tabla& t);  // the student's tableau

// How many of `b` are correct.
std::size_t helyes_db(const std::vector<biralat>& b);  // correct count

}  // namespace lossless

#endif  // LOSSLESS_VALASZ_ELLENOR_H_
