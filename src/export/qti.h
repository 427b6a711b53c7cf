// The test questions as a QTI 2.1 content package (a zip with
// imsmanifest.xml), which Canvas, ILIAS, OpenOlat and Blackboard import:
// one assessmentItem per question under items/, one assessmentTest
// (test.xml) with a section per kind. Choices are a choiceInteraction
// whose responseDeclaration holds the correctResponse and, for several
// answers, a mapping with the shares of every format (see resz_szazalek,
// here as fractions of 1, scored as the standard map_response template
// does); one answer, yes/no and counts (a textEntryInteraction of an
// integer) score as match_correct does. The response processing is written
// out, not named by template, so that it also sets the outcomes that show
// the modalFeedback: FEEDBACK (the response) each chosen option's own (the
// engine's sentence on why it is right or wrong), EXPLANATION ("ANSWER")
// the answer explained.
#ifndef LOSSLESS_QTI_H_
#define LOSSLESS_QTI_H_

#include <string>
#include <vector>

#include "forditas.h"
#include "tesztkerdes.h"
#include "zip.h"

namespace lossless {

// The item's identifier: "lossless-" and its id ("lossless-44-keys"), an
// XML name as QTI wants it.
std::string qti_azonosito(const tesztkerdes& k);  // QTI identifier

// The members of the package, imsmanifest.xml first; `cim` is the test's
// title.
std::vector<zip_tag> qti_tagok(const std::vector<tesztkerdes>& kerdesek,
                               const std::string& cim,
                               nyelv ny);  // QTI members

}  // namespace lossless

#endif  // LOSSLESS_QTI_H_
