// An exercise as a question shows it on a learning platform: HTML of the
// sub-schemas, the dependencies, the initial tableau as a table, and the
// input lines in a <pre> block.
#ifndef LOSSLESS_FELADAT_HTML_H_
#define LOSSLESS_FELADAT_HTML_H_

#include <string>
#include <string_view>

#include "explain.h"
#include "forditas.h"

namespace lossless {

// `s` with &, <, > and " written as entities, for HTML text and attributes
// alike (and, being the same entities, for XML).
std::string html_vedett(std::string_view s);  // HTML-escaped

// The exercise `m` (explained from `bemenet`, the whole explanation) as an
// HTML fragment in language `ny`, well formed as XML too.
std::string feladat_html(const magyarazat& m, const std::string& bemenet, nyelv ny);

}  // namespace lossless

#endif  // LOSSLESS_FELADAT_HTML_H_
