// The explanation written out: as one JSON object, and as text.
#ifndef LOSSLESS_EXPLAIN_OUTPUT_H_
#define LOSSLESS_EXPLAIN_OUTPUT_H_

#include <ostream>

#include "explain.h"
#include "forditas.h"

namespace lossless {

// Writes `m` to `out` as one JSON object (UTF-8, no line end): keys in a
// fixed order, messages and the verdict in language `ny`, names that are not
// valid UTF-8 written as Latin-1. ("json forma": JSON form)
void json_forma(const magyarazat& m, std::ostream& out, nyelv ny = kAngol);

// Writes `m` to `out` as text for people, in language `ny`, lines wrapped at
// 79 characters where they can be. ("szoveg forma": text form)
void szoveg_forma(const magyarazat& m, std::ostream& out, nyelv ny = kAngol);

// The verdict's word in Hungarian, UTF-8: "veszteségmentes" or
// "nem veszteségmentes". ("itelet szo": verdict word)
const char* itelet_szo(bool vesztesegmentes);

}  // namespace lossless

#endif  // LOSSLESS_EXPLAIN_OUTPUT_H_
