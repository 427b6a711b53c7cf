// The judged answers written out: as text for the student, ending with the
// score, and as one JSON object for the page and for scripts.
#ifndef LOSSLESS_VALASZ_IRAS_H_
#define LOSSLESS_VALASZ_IRAS_H_

#include <ostream>
#include <vector>

#include "forditas.h"
#include "valasz_ellenor.h"

namespace lossless {

// Writes one paragraph per answer ("Line 3, keys: partly.", its feedback
// and, when revealed, the expected answer), then the score line, in
// language `ny`, lines wrapped at 79 characters where they can be.
void valaszok_szoveg(const std::vector<biralat>& b, std::ostream& out,
                     nyelv ny = kAngol);  // answers as text

// Writes {"answers": [{"line", "question", "given", "result", "feedback",
// "expected"}], "correct", "total"} with no line end: "question" is the
// question's word (kerdes_szo), "result" the rating's (minosites_szo),
// "feedback" the sentences in language `ny`, "expected" null unless
// revealed.
void valaszok_json(const std::vector<biralat>& b, std::ostream& out,
                   nyelv ny = kAngol);  // answers as JSON

}  // namespace lossless

#endif  // LOSSLESS_VALASZ_IRAS_H_
