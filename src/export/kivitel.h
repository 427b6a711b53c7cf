// The export of a run's exercises for a learning platform, whole: the
// settings as the command line gives them, their check, and the bytes of
// the file to write. ("kivitel": export)
#ifndef LOSSLESS_KIVITEL_H_
#define LOSSLESS_KIVITEL_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gyartas.h"
#include "tesztkerdes.h"

namespace lossless {

struct kivitel_beallitas {  // export settings
  std::string forma;        // format: "moodle", "qti" or "scorm"
  std::string fajtak;       // kinds, as --questions lists them; empty: the default
  std::string kategoria = "$course$/lossless";  // category (Moodle)
  std::string kuszob = "60";                    // pass mark, per cent (SCORM)
  std::string weblap;                           // page: a built lossless.html (SCORM)
  nyelv ny = kAngol;
};

// Whether `forma` names a format of this file: moodle, qti or scorm.
bool kivitel_forma(std::string_view forma);  // an export format

// Why the settings cannot be used, in language `b.ny`, or the empty string:
// an unknown question kind, a category Moodle would not take, a pass mark
// that is not a whole number from 0 to 100. (The SCORM page is checked
// once read: scorm_weblap_jo.)
std::string kivitel_hiba(const kivitel_beallitas& b);  // export fault

// What a Moodle or QTI file holds: how many questions, and the kinds asked
// that no exercise has a question of (a violation of exercises in BCNF, a
// table question of exercises without a table), in the order asked.
struct kivitel_tartalom {                   // contents of an export
  std::size_t kerdesek = 0;                 // questions
  std::vector<tesztkerdes_fajta> hianyzok;  // the missing kinds
};

// The file for the exercises `e` (already checked settings): the Moodle
// XML text, or the bytes of the zip package (QTI, SCORM). For Moodle and
// QTI, what it holds goes to `t` when given.
std::string kivitel(const gyartas_eredmeny& e, const kivitel_beallitas& b,
                    kivitel_tartalom* t = nullptr);  // export

}  // namespace lossless

#endif  // LOSSLESS_KIVITEL_H_
