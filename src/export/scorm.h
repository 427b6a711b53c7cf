// The run's exercises as a SCORM 1.2 package (one SCO): the offline page
// in practise mode with the exercises put in, and imsmanifest.xml. The
// page (web/js/scorm.js) finds the LMS's API in its parent and opener
// windows, and records the score and passed or failed against the pass
// mark as the student's answers are judged; without an LMS it works as it
// does elsewhere.
#ifndef LOSSLESS_SCORM_H_
#define LOSSLESS_SCORM_H_

#include <string>
#include <vector>

#include "gyartas.h"
#include "zip.h"

namespace lossless {

// The id of the page's element that carries the exercises, a JSON object
// {"pass", "lang", "exercises": [{"seed", "input"}]}.
inline constexpr const char* kScormElem = "lossless-scorm";  // the element

// Whether `weblap` already carries a run's exercises: the page of a package,
// which a second element would leave with two runs.
bool scorm_csomagban(const std::string& weblap);  // in a package

// Whether `weblap` can carry the exercises: it is a page with a </head>, not
// already in a package.
bool scorm_weblap_jo(const std::string& weblap);  // the page is good

// The page `weblap` (a built lossless.html) with that element put in before
// its </head>; false when it is no good (scorm_weblap_jo).
bool scorm_weblap(const std::string& weblap, const gyartas_eredmeny& e, unsigned kuszob,
                  nyelv ny, std::string& ki);  // the SCORM page

// The members: imsmanifest.xml and index.html (the page made by
// scorm_weblap), with `cim` as the title.
std::vector<zip_tag> scorm_tagok(const std::string& weblap, const std::string& cim,
                                 unsigned kuszob);  // SCORM members

}  // namespace lossless

#endif  // LOSSLESS_SCORM_H_
