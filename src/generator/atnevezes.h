// Whether two exercises are one exercise with its attributes renamed.
#ifndef LOSSLESS_ATNEVEZES_H_
#define LOSSLESS_ATNEVEZES_H_

#include "jelolt.h"

namespace lossless {

// Whether some renaming of the attributes of `a` (a permutation of its
// columns) gives `b`, with the lines of each section in any order. The
// search tries only renamings that keep how often each attribute stands
// in each place; past kMaxAtnevezesLepes of its steps it answers true,
// so that two exercises it could not tell apart are never both given.
bool atnevezve_egyezik(const vazlat& a, const vazlat& b);  // equal when renamed

inline constexpr unsigned long kMaxAtnevezesLepes = 200000;  // renaming steps

}  // namespace lossless

#endif  // LOSSLESS_ATNEVEZES_H_
