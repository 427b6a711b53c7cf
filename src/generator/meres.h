// An exercise's properties as the engines measure them, and the check of
// a finished exercise by the whole explanation.
#ifndef LOSSLESS_MERES_H_
#define LOSSLESS_MERES_H_

#include <string>

#include "gyartas.h"
#include "jelolt.h"

namespace lossless {

// Measures `v`: the verdict by the core's chase (with multivalued lines by
// the explainer's chase), preservation by the explainer's test, the whole
// schema's keys and normal form by the analysis that each sub-schema gets
// (elemez). Returns false when one of them is not determined.
bool meres(const vazlat& v, tulajdonsagok& t);  // measurement

// Whether `t` has the property `k` asks for.
bool teljesul(const kivansag& k, const tulajdonsagok& t);  // holds

// Whether the whole explanation of `bemenet` (the exercise as written)
// finds exactly the properties `t`, with no warning but the one each
// multivalued line draws; `fd_bemenet` is the
// same exercise without its multivalued lines, which the core's chase must
// find lossy when `t.tobberteku`.
bool megerosit(const std::string& bemenet, const std::string& fd_bemenet,
               const tulajdonsagok& t);  // confirm

}  // namespace lossless

#endif  // LOSSLESS_MERES_H_
