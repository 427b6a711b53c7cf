// The test questions as one Moodle XML file (a <quiz>), which Moodle's
// question bank imports ("Moodle XML format"): yes/no questions as
// truefalse, options as multichoice (one answer or several), counts as
// numerical. Each kind goes into its own category, CATEGORY/KIND, so that
// a quiz's random question draws one exercise of a kind for each student;
// each question's idnumber is SEED-KIND.
#ifndef LOSSLESS_MOODLE_H_
#define LOSSLESS_MOODLE_H_

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "forditas.h"
#include "tesztkerdes.h"

namespace lossless {

// Why Moodle would not take `kategoria` as a category path, in language
// `ny`, or the empty string: it must be names separated by "/", none
// empty, none longer than 255 bytes, valid UTF-8 with no control character
// and none of < > & " \ (which the import strips or turns into entities).
// "$course$/lossless" is a category of the course the file is imported
// into.
std::string kategoria_hiba(std::string_view kategoria, nyelv ny);  // category fault

// Writes the quiz: `kerdesek` in order, a category entry before each run
// of one kind. Texts are escaped twice: for HTML, then the HTML for XML.
void moodle_ki(const std::vector<tesztkerdes>& kerdesek, const std::string& kategoria,
               nyelv ny, std::ostream& out);  // Moodle out

}  // namespace lossless

#endif  // LOSSLESS_MOODLE_H_
