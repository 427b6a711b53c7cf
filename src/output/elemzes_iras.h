// The schema analyses written out: their JSON fields and their text section.
#ifndef LOSSLESS_ELEMZES_IRAS_H_
#define LOSSLESS_ELEMZES_IRAS_H_

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "elemzes.h"
#include "feladat.h"
#include "forditas.h"
#include "indoklas.h"
#include "json_iro.h"

namespace lossless {

// The analyses `e` of the exercise `m` written out. `m` gives the columns
// and the sub-schemas that `e` refers to by number.

// Writes the analyses' top-level fields of the JSON object being written:
// keys, minimal_cover, synthesis, shortcut, analysis_note, analysis_limits.
// `nevek_json` holds each column's name as a JSON string.
void elemzes_json(json_iro& w, const elemzes& e, const feladat& m,
                  const std::vector<std::string>& nevek_json, nyelv ny);  // analysis JSON

// Writes the fields of sub-schema `i` (in line order) into its object of
// `schemas`: keys, projected, normal_form, violation.
void elemzes_sema_json(json_iro& w, const elemzes& e, const feladat& m, std::size_t i,
                       const std::vector<std::string>& nevek_json,
                       nyelv ny);  // a sub-schema's analysis as JSON

// Writes the section "Keys and normal forms" as text, lines wrapped at 79
// characters where they can be; `nevek` holds each column as shown.
void elemzes_szoveg(std::ostream& out, const elemzes& e, const feladat& m,
                    const std::vector<std::string>& nevek, nyelv ny);  // analysis as text

// The messages of `analysis_limits`: one for each analysis cut by a limit,
// the sub-schemas grouped by reason. Empty when nothing was cut.
std::vector<std::string> elemzes_korlatok(const elemzes& e, const feladat& m,
                                          nyelv ny);  // limits

// The note on multivalued dependencies, or nullptr when there are none.
const char* elemzes_megjegyzes(const feladat& m, nyelv ny);  // note

}  // namespace lossless

#endif  // LOSSLESS_ELEMZES_IRAS_H_
