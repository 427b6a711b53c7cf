// The exercise in HTML.
#include "feladat_html.h"

#include <vector>

#include "megjelenites.h"
#include "nevsor.h"

namespace lossless {

// Builds an exercise as one string of markup, appended piece by piece. Column names are escaped
// once into a list that the R line and the tableau's header share, while sub-schemas and
// dependencies are composed from the unescaped names and escaped whole, so that a&b becomes
// a&amp;b and not a&amp;amp;b. The tableau, when there is one, stands between the dependencies and
// the input lines.
std::string html_vedett(std::string_view s) {
  std::string t;
  t.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&':
        t += "&amp;";
        break;
      case '<':
        t += "&lt;";
        break;
      case '>':
        t += "&gt;";
        break;
      case '"':
        t += "&quot;";
        break;
      default:
        t += c;
    }
  }
  return t;
}

namespace {

// A symbol as HTML: its letter with the rest as a subscript (a<sub>3</sub>).
std::string jel_html(jel j, std::size_t c) {  // symbol
  // The split counts bytes, so the letter must be one byte; a3 gives a and 3. The text must not be
  // empty, since substr(1) would throw.
  const std::string s = jel_szoveg(j, c);
  return s.substr(0, 1) + "<sub>" + s.substr(1) + "</sub>";
}

void tabla_html(std::string& t, const magyarazat& m,
                const std::vector<std::string>& nevek,
                nyelv ny) {  // the tableau
  t += "<p>" + html_vedett(ford(ny, N_("Initial tableau"))) + ":</p>\n";
  t += "<table border=\"1\" cellpadding=\"3\"><thead><tr><th></th>";
  // The names arrive escaped, at least one for each tableau column.
  for (std::size_t c = 0; c < m.kezdo.front().size(); ++c)
    t += "<th>" + nevek[c] + "</th>";
  t += "</tr></thead>\n<tbody>\n";
  for (std::size_t r = 0; r < m.kezdo.size(); ++r) {
    t += "<tr><th>R<sub>" + std::to_string(r + 1) + "</sub></th>";
    for (std::size_t c = 0; c < m.kezdo[r].size(); ++c)
      t += "<td>" + jel_html(m.kezdo[r][c], c) + "</td>";
    t += "</tr>\n";
  }
  t += "</tbody></table>\n";
}

}  // namespace

std::string feladat_html(const magyarazat& m, const std::string& bemenet, nyelv ny) {
  std::vector<std::string> lathatok, nevek;  // names shown; and escaped
  for (const std::string& n : m.oszlopok) {
    lathatok.push_back(lathato(n));
    nevek.push_back(html_vedett(lathatok.back()));
  }
  std::string t = "<p>R = {";
  for (std::size_t c = 0; c < m.attributumok; ++c) t += (c ? ", " : "") + nevek[c];
  t += "}</p>\n<p>" + html_vedett(ford(ny, N_("Sub-schemas:"))) + "</p>\n<ul>\n";
  // Numbered from 1, as the tableau's rows are, so R1 is the same part in both.
  for (std::size_t i = 0; i < m.reszsemak.size(); ++i)
    t += "<li>R<sub>" + std::to_string(i + 1) +
         "</sub> = " + html_vedett(kapcsos(lathatok, m.reszsemak[i].nevek)) + "</li>\n";
  t += "</ul>\n<p>" + html_vedett(ford(ny, N_("Dependencies:"))) + "</p>\n<ul>\n";
  for (const fuggoseg& f : m.fuggosegek)
    t += "<li>" + html_vedett(fugg_szoveg(lathatok, f)) + "</li>\n";
  t += "</ul>\n";
  // tabla_html reads the first row for its column count, so an empty tableau must not reach it.
  if (!m.csonkitva && !m.kezdo.empty()) tabla_html(t, m, nevek, ny);
  t += "<p>" + html_vedett(ford(ny, N_("The exercise as input lines:"))) + "</p>\n<pre>" +
       html_vedett(bemenet) + "</pre>\n";
  return t;
}

}  // namespace lossless
