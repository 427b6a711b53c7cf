// The SCORM 1.2 package.
#include "scorm.h"

#include <sstream>

#include "feladat_html.h"
#include "json_iro.h"

namespace lossless {

namespace {

// The element's start tag, as scorm_weblap writes it.
std::string elem_nyito() {  // the element's opening
  // Serves both for writing the element and for finding it again, so the two cannot drift apart.
  return std::string("<script type=\"application/json\" id=\"") + kScormElem + "\">";
}

}  // namespace

bool scorm_csomagban(const std::string& weblap) {
  // Looks for the whole start tag, so a page whose script merely mentions the id does not count as
  // packaged.
  return weblap.find(elem_nyito()) != std::string::npos;
}

bool scorm_weblap_jo(const std::string& weblap) {
  // The search is case-sensitive: a page with "</HEAD>" is refused.
  return weblap.find("</head>") != std::string::npos && !scorm_csomagban(weblap);
}

bool scorm_weblap(const std::string& weblap, const gyartas_eredmeny& e, unsigned kuszob,
                  nyelv ny, std::string& ki) {
  // On refusal ki is left untouched.
  if (!scorm_weblap_jo(weblap)) return false;
  const std::size_t fej = weblap.find("</head>");  // the head's end
  std::ostringstream j;
  json_iro w = uj_json_iro(j);
  objektum_kezd(w);
  mezo(w, "pass");
  szam(w, static_cast<long long>(kuszob));
  mezo(w, "lang");
  szoveg(w, ny == kMagyar ? "hu" : "en");
  mezo(w, "exercises");
  tomb_kezd(w);
  for (const gyartott& g : e.feladatok) {
    objektum_kezd(w);
    mezo(w, "seed");
    // The seed goes out as a string because JavaScript numbers are exact only up to 2^53, and a
    // larger seed would lose digits.
    szoveg(w, std::to_string(g.kezdoertek));
    mezo(w, "input");
    szoveg(w, g.bemenet);
    objektum_zar(w);
  }
  tomb_zar(w);
  objektum_zar(w);
  json_vege(w);
  // Inside <script> the text "</" could end the element: "<\/" is the same
  // JSON.
  std::string adat = j.str();  // data
  // Runs on the data alone, before the element's own closing tag is added. "</b>" becomes "<\/b>",
  // and the step of 3 skips the text just put in.
  for (std::size_t at = 0; (at = adat.find("</", at)) != std::string::npos; at += 3)
    adat.replace(at, 2, "<\\/");
  // The new page is complete before it is assigned, so ki may be the same string as weblap.
  ki = weblap.substr(0, fej) + elem_nyito() + adat + "</script>\n" + weblap.substr(fej);
  return true;
}

// Takes the page as it is, without checking that it carries exercises. kuszob should be the value
// given to scorm_weblap, since the page and the manifest each state the pass mark.
std::vector<zip_tag> scorm_tagok(const std::string& weblap, const std::string& cim,
                                 unsigned kuszob) {
  std::ostringstream m;
  const std::string c = html_vedett(cim);
  // The references must agree: the default organization with its identifier, and the item's
  // identifierref with the resource's identifier.
  m << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<manifest identifier=\"lossless-scorm\" version=\"1.0\"\n"
    << "    xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"\n"
    << "    xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\">\n"
    << "  <metadata><schema>ADL "
       "SCORM</schema><schemaversion>1.2</schemaversion></metadata>\n"
    << "  <organizations default=\"lossless-organization\">\n"
    << "    <organization identifier=\"lossless-organization\">\n"
    << "      <title>" << c << "</title>\n"
    << "      <item identifier=\"lossless-item\" identifierref=\"lossless-sco\">\n"
    << "        <title>" << c << "</title>\n"
    << "        <adlcp:masteryscore>" << kuszob << "</adlcp:masteryscore>\n"
    << "      </item>\n    </organization>\n  </organizations>\n"
    << "  <resources>\n"
    << "    <resource identifier=\"lossless-sco\" type=\"webcontent\" "
       "adlcp:scormtype=\"sco\" "
       "href=\"index.html\">\n"
    << "      <file href=\"index.html\"/>\n    </resource>\n  "
       "</resources>\n</manifest>\n";
  // The name "index.html" must match the href in the manifest.
  return {{"imsmanifest.xml", m.str()}, {"index.html", weblap}};
}

}  // namespace lossless
