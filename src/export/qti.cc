// QTI 2.1 items, the test and the manifest.
#include "qti.h"

#include <sstream>

#include "feladat_html.h"

namespace lossless {

namespace {

// Turns a list of test questions into the texts of a QTI 2.1 package, in memory. qti_tagok takes
// the manifest from jegyzek, the test from teszt and one item per question from tetel. An item is
// written front to back into one stream: valaszok declares the response and the outcomes, the body
// follows, feldolgozas sets those outcomes, and last come the feedback texts they switch on. The
// pieces are tied by strings alone: option identifiers, item identifiers and paths must read the
// same wherever they occur.
const char kQti[] = "http://www.imsglobal.org/xsd/imsqti_v2p1";

// 1/db as a decimal of sixteen places, 0 < db <= 10, by whole numbers, so
// that every platform writes the same digits.
std::string egyed(std::size_t db) {  // a db-th
  // One whole cannot take the path below: its sixteen decimals would all be zeros, and the
  // trimming loop would run past the start of the string.
  if (db == 1) return "1";
  const std::uint64_t e = (100000000000000000ull / db + 5) / 10;  // rounded to 16 places
  // The added leading 1 keeps the width at sixteen digits and is then cut off. For db = 8 the
  // digits are 1250000000000000, trimmed to "0.125"; for db = 3 the result is
  // "0.3333333333333333".
  std::string t = std::to_string(10000000000000000ull + e).substr(1);
  while (t.back() == '0') t.pop_back();
  return "0." + t;
}

// Index 0 gives "C1". The correct response, the mapping, the choices and the feedback all name an
// option this way, so its place in lehetosegek must not change while an item is written.
std::string azonositoja(std::size_t i) {
  return "C" + std::to_string(i + 1);
}  // a choice's identifier

// The exercise's HTML without the table's frame, which QTI's XHTML lacks.
std::string szegely_nelkul(std::string html) {  // without the frame
  const std::string szegely = "<table border=\"1\" cellpadding=\"3\">";
  // The search restarts from the beginning each time, but ends because the replacement does not
  // contain the text sought. The match is exact: a table tag with other attributes stays as it is.
  for (std::size_t at; (at = html.find(szegely)) != std::string::npos;)
    html.replace(at, szegely.size(), "<table>");
  return html;
}

void valaszok(std::ostringstream& o, const tesztkerdes& k) {  // the response declaration
  const bool tobb = k.mod == valasz_mod::tobb;
  o << "  <responseDeclaration identifier=\"RESPONSE\" cardinality=\""
    << (tobb ? "multiple" : "single") << "\" baseType=\""
    << (k.mod == valasz_mod::szam ? "integer" : "identifier") << "\">\n"
    << "    <correctResponse>";
  if (k.mod == valasz_mod::szam) o << "<value>" << k.szam << "</value>";
  if (k.mod == valasz_mod::igaz_hamis)
    o << "<value>" << (k.igaz ? "true" : "false") << "</value>";
  // Adds nothing when the question has no options.
  for (std::size_t i = 0; i < k.lehetosegek.size(); ++i)
    if (k.lehetosegek[i].helyes) o << "<value>" << azonositoja(i) << "</value>";
  o << "</correctResponse>\n";
  // Right options share +1 and wrong ones share -1. With 2 right and 3 wrong, choosing both right
  // and one wrong gives 0.5 + 0.5 - 0.3333333333333333, about 0.67. The lower bound keeps a mostly
  // wrong choice at 0, and the upper one trims rounding: six shares of 0.1666666666666667 add up
  // to slightly more than 1.
  if (tobb) {
    std::size_t jo = 0;
    for (const lehetoseg& l : k.lehetosegek) jo += l.helyes ? 1 : 0;
    const std::size_t rossz = k.lehetosegek.size() - jo;
    o << "    <mapping lowerBound=\"0\" upperBound=\"1\" defaultValue=\"0\">\n";
    // egyed must not get 0, and does not: jo is used for a right option and rossz for a wrong one,
    // so the count passed is at least 1.
    for (std::size_t i = 0; i < k.lehetosegek.size(); ++i)
      o << "      <mapEntry mapKey=\"" << azonositoja(i) << "\" mappedValue=\""
        << (k.lehetosegek[i].helyes ? egyed(jo) : "-" + egyed(rossz)) << "\"/>\n";
    o << "    </mapping>\n";
  }
  // EXPLANATION has no default value, so it is null, and its feedback hidden, until the response
  // processing sets it.
  o << "  </responseDeclaration>\n"
    << "  <outcomeDeclaration identifier=\"SCORE\" cardinality=\"single\" "
       "baseType=\"float\">"
       "<defaultValue><value>0</value></defaultValue></outcomeDeclaration>\n"
    << "  <outcomeDeclaration identifier=\"MAXSCORE\" cardinality=\"single\" "
       "baseType=\"float\">"
       "<defaultValue><value>1</value></defaultValue></outcomeDeclaration>\n"
    << "  <outcomeDeclaration identifier=\"EXPLANATION\" cardinality=\"single\" "
       "baseType=\"identifier\"/>\n";
  // FEEDBACK receives a copy of RESPONSE, so its cardinality and base type must equal those
  // declared above. A count has no options to comment on and does without it; feldolgozas tests
  // the same condition before setting it.
  if (k.mod != valasz_mod::szam)
    o << "  <outcomeDeclaration identifier=\"FEEDBACK\" cardinality=\""
      << (tobb ? "multiple" : "single") << "\" baseType=\"identifier\"/>\n";
}

// The score as the standard templates give it (map_response for several
// options, match_correct otherwise), written out so that FEEDBACK can be
// set beside it: FEEDBACK to the response, which shows each chosen
// option's own feedback, and EXPLANATION to "ANSWER", which shows the
// answer explained.
void feldolgozas(std::ostringstream& o, const tesztkerdes& k) {  // response processing
  const char* ures = "<isNull><variable identifier=\"RESPONSE\"/></isNull>";  // empty
  // Left open after the baseValue tag: each use adds the number and both closing tags.
  const char* pont = "<setOutcomeValue identifier=\"SCORE\"><baseValue "
                     "baseType=\"float\">";  // points
  o << "  <responseProcessing>\n    <responseCondition><responseIf>";
  // With several answers, an empty response gets 0 and any other the sum from the mapping. The
  // other modes compare with the correct response and give 1 or 0. Both branches leave
  // responseElse open for the shared closing tags below.
  if (k.mod == valasz_mod::tobb)
    o << ures << pont << "0</baseValue></setOutcomeValue></responseIf><responseElse>"
      << "<setOutcomeValue identifier=\"SCORE\"><mapResponse "
         "identifier=\"RESPONSE\"/></setOutcomeValue>";
  else
    o << "<match><variable identifier=\"RESPONSE\"/><correct "
         "identifier=\"RESPONSE\"/></match>"
      << pont << "1</baseValue></setOutcomeValue></responseIf><responseElse>" << pont
      << "0</baseValue></setOutcomeValue>";
  o << "</responseElse></responseCondition>\n";
  if (k.mod != valasz_mod::szam)
    o << "    <setOutcomeValue identifier=\"FEEDBACK\"><variable "
         "identifier=\"RESPONSE\"/></setOutcomeValue>\n";
  // Set without a condition, so the explanation appears after right and wrong answers alike.
  o << "    <setOutcomeValue identifier=\"EXPLANATION\"><baseValue "
       "baseType=\"identifier\">ANSWER</baseValue></setOutcomeValue>\n";
  o << "  </responseProcessing>\n";
}

// Escapes the text but not the identifiers, which must be plain names. The feedback shows when the
// outcome eredmeny holds azon.
void visszajelzes_ki(std::ostringstream& o, const char* eredmeny, const std::string& azon,
                     const std::string& szoveg) {  // one modal feedback; outcome
  o << "  <modalFeedback outcomeIdentifier=\"" << eredmeny
    << "\" showHide=\"show\" identifier=\"" << azon << "\"><p>" << html_vedett(szoveg) << "</p></modalFeedback>\n";
}

std::string tetel(const tesztkerdes& k, nyelv ny) {  // an item
  std::ostringstream o;
  o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<assessmentItem xmlns=\"" << kQti
    << "\" identifier=\"" << qti_azonosito(k) << "\" title=\"" << azonosito(k)
    << "\" adaptive=\"false\" timeDependent=\"false\">\n";
  valaszok(o, k);
  // The exercise is already markup and goes in unescaped, so it must be well-formed XML; the
  // question and the option texts are plain and get escaped.
  o << "  <itemBody>\n<div>\n" << szegely_nelkul(k.feladat) << "</div>\n";
  const std::string kerdes = html_vedett(k.kerdes);  // the question
  if (k.mod == valasz_mod::szam) {
    o << "<p>" << kerdes
      << " <textEntryInteraction responseIdentifier=\"RESPONSE\" "
         "expectedLength=\"6\"/></p>\n";
  } else {
    const std::size_t db = k.mod == valasz_mod::tobb ? 0 : 1;  // most choices; 0: any
    // With shuffle off, the options appear in the order of lehetosegek: C1, C2 and so on.
    o << "<choiceInteraction responseIdentifier=\"RESPONSE\" shuffle=\"false\" "
         "maxChoices=\""
      << db << "\">\n<prompt>" << kerdes << "</prompt>\n";
    // These two identifiers must match the values that valaszok writes as the correct response.
    if (k.mod == valasz_mod::igaz_hamis)
      o << "<simpleChoice identifier=\"true\">" << html_vedett(ford(ny, N_("yes")))
        << "</simpleChoice>\n<simpleChoice identifier=\"false\">"
        << html_vedett(ford(ny, N_("no"))) << "</simpleChoice>\n";
    for (std::size_t i = 0; i < k.lehetosegek.size(); ++i)
      o << "<simpleChoice identifier=\"" << azonositoja(i) << "\">"
        << html_vedett(k.lehetosegek[i].szoveg) << "</simpleChoice>\n";
    o << "</choiceInteraction>\n";
  }
  o << "  </itemBody>\n";
  feldolgozas(o, k);
  for (std::size_t i = 0; i < k.lehetosegek.size(); ++i)
    visszajelzes_ki(o, "FEEDBACK", azonositoja(i), k.lehetosegek[i].visszajelzes);
  // "ANSWER" must equal the value that feldolgozas gives to EXPLANATION, or the text would not
  // show.
  visszajelzes_ki(o, "EXPLANATION", "ANSWER", k.visszajelzes);
  o << "</assessmentItem>\n";
  return o.str();
}

// Gives the member name in the package, such as "items/44-keys.xml". The test and the manifest
// refer to it, so the same seed and kind must not occur twice in a list.
std::string utvonal(const tesztkerdes& k) {
  return "items/" + azonosito(k) + ".xml";
}  // path

std::string teszt(const std::vector<tesztkerdes>& kerdesek,
                  const std::string& cim) {  // the test
  std::ostringstream o;
  o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<assessmentTest xmlns=\"" << kQti
    << "\" identifier=\"lossless-test\" title=\"" << html_vedett(cim) << "\">\n"
    << "  <outcomeDeclaration identifier=\"SCORE\" cardinality=\"single\" "
       "baseType=\"float\"/>\n"
    << "  <testPart identifier=\"part\" navigationMode=\"nonlinear\" "
       "submissionMode=\"individual\">\n";
  for (std::size_t i = 0; i < kerdesek.size(); ++i) {
    // A section starts wherever the kind differs from the question before, closing the previous
    // one except at the start. Questions of a kind must therefore stand together, as tesztkerdesek
    // delivers them: a kind that came back later would open a second section with the same
    // identifier.
    if (i == 0 || kerdesek[i].fajta != kerdesek[i - 1].fajta)
      o << (i ? "    </assessmentSection>\n" : "")
        << "    <assessmentSection identifier=\"kind-" << fajta_nev(kerdesek[i].fajta)
        << "\" title=\"" << fajta_nev(kerdesek[i].fajta) << "\" visible=\"true\">\n";
    o << "      <assessmentItemRef identifier=\"" << qti_azonosito(kerdesek[i])
      << "\" href=\"" << utvonal(kerdesek[i]) << "\"/>\n";
  }
  // Closes the last section; an empty list opened none.
  if (!kerdesek.empty()) o << "    </assessmentSection>\n";
  // The test's score is the plain sum of the items' scores, so with 12 questions, each worth at
  // most 1, it is at most 12.
  o << "  </testPart>\n  <outcomeProcessing><setOutcomeValue identifier=\"SCORE\"><sum>"
       "<testVariables "
       "variableIdentifier=\"SCORE\"/></sum></setOutcomeValue></outcomeProcessing>\n"
    << "</assessmentTest>\n";
  return o.str();
}

std::string jegyzek(const std::vector<tesztkerdes>& kerdesek) {  // the manifest
  std::ostringstream o;
  o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<manifest xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\" "
       "identifier=\"lossless-package\">\n"
    << "  <metadata><schema>QTIv2.1 "
       "Package</schema><schemaversion>1.0.0</schemaversion></metadata>\n"
    << "  <organizations/>\n  <resources>\n"
    << "    <resource identifier=\"lossless-test\" type=\"imsqti_test_xmlv2p1\" "
       "href=\"test.xml\">\n"
    << "      <file href=\"test.xml\"/>\n";
  // Each dependency needs a resource of the same identifier, which the next loop writes from the
  // same list.
  for (const tesztkerdes& k : kerdesek)
    o << "      <dependency identifierref=\"" << qti_azonosito(k) << "\"/>\n";
  o << "    </resource>\n";
  for (const tesztkerdes& k : kerdesek)
    o << "    <resource identifier=\"" << qti_azonosito(k)
      << "\" type=\"imsqti_item_xmlv2p1\" href=\"" << utvonal(k)
      << "\">\n      <file href=\"" << utvonal(k) << "\"/>\n    </resource>\n";
  o << "  </resources>\n</manifest>\n";
  return o.str();
}

}  // namespace

// The prefix also makes the identifier begin with a letter, where the id alone begins with the
// seed's digits.
std::string qti_azonosito(const tesztkerdes& k) { return "lossless-" + azonosito(k); }

std::vector<zip_tag> qti_tagok(const std::vector<tesztkerdes>& kerdesek,
                               const std::string& cim, nyelv ny) {
  // Both names are repeated inside the package: the manifest's href says "test.xml". An empty list
  // still yields these two members.
  std::vector<zip_tag> t{{"imsmanifest.xml", jegyzek(kerdesek)},
                         {"test.xml", teszt(kerdesek, cim)}};
  for (const tesztkerdes& k : kerdesek) t.push_back({utvonal(k), tetel(k, ny)});
  return t;
}

}  // namespace lossless
