// Moodle XML.
#include "moodle.h"

#include "feladat_html.h"
#include "megjelenites.h"

namespace lossless {

// Returns an empty string when the category can be used, otherwise a message in the language ny
// about the first problem found. Names are split at "/", so "a/b" passes, while "/a", "a/", "a//b"
// and an empty category are refused.
std::string kategoria_hiba(std::string_view kategoria, nyelv ny) {
  if (!ervenyes_utf8(std::string(kategoria)))
    return ford(ny, N_("the category is not valid UTF-8"));
  std::size_t eleje = 0;  // start of a name
  // Runs one step past the last byte, so that the end of the string closes the last name just as a
  // "/" does.
  for (std::size_t i = 0; i <= kategoria.size(); ++i) {
    if (i == kategoria.size() || kategoria[i] == '/') {
      if (i == eleje)
        return ford(
            ny, N_("the category has an empty name (a \"/\" at an end or two together)"));
      // The limit counts bytes, not letters: a letter that takes two bytes in UTF-8 counts twice.
      if (i - eleje > 255)
        return ford(ny, N_("a name in the category is longer than 255 bytes"));
      eleje = i + 1;
      continue;
    }
    // Without the cast, bytes from 0x80 up could be negative where char is signed and would fail
    // the c < 0x20 test below, refusing every accented letter.
    const unsigned char c = static_cast<unsigned char>(kategoria[i]);
    if (c < 0x20 || c == 0x7F || c == '<' || c == '>' || c == '&' || c == '"' ||
        c == '\\')
      return formaz(ny, N_("the category holds a character Moodle does not take: {1}"),
                    {lathato(std::string(1, static_cast<char>(c)))});
  }
  return "";
}

namespace {

struct moodle_iro {  // Moodle writer
  std::ostream& out;
  nyelv ny;
};

// `html` as the text of an XML element.
std::string x(const std::string& html) { return html_vedett(html); }
// Plain text as HTML, escaped for XML.
std::string hx(const std::string& szoveg) { return html_vedett(html_vedett(szoveg)); }

// Takes finished HTML and escapes it once for XML, so plain text must be made into HTML by the
// caller first.
void szoveg_elem(moodle_iro& w, const char* nev,
                 const std::string& html) {  // a text element
  w.out << "    <" << nev << " format=\"html\"><text>" << x(html) << "</text></" << nev
        << ">\n";
}

// The first letter of forma picks the escaping: "html" has the plain text escaped twice,
// "moodle_auto_format" once. The feedback is declared as HTML in both cases, so it is escaped
// twice.
void valasz_ki(moodle_iro& w, const std::string& tort, const std::string& szoveg,
               const std::string& visszajelzes, const char* forma) {  // an answer
  w.out << "    <answer fraction=\"" << tort << "\" format=\"" << forma << "\">\n"
        << "      <text>" << (forma[0] == 'h' ? hx(szoveg) : x(szoveg)) << "</text>\n"
        << "      <feedback format=\"html\"><text>" << hx(visszajelzes)
        << "</text></feedback>\n"
        << "    </answer>\n";
}

// Single and multiple choice share "multichoice"; the single element in valasztos_ki tells them
// apart.
const char* tipus(valasz_mod m) {  // Moodle's question type
  switch (m) {
    case valasz_mod::igaz_hamis:
      return "truefalse";
    case valasz_mod::szam:
      return "numerical";
    default:
      return "multichoice";
  }
}

// Opens the question element and leaves it open; kerdes_ki closes it after the answers.
void fej_ki(moodle_iro& w, const tesztkerdes& k) {  // the head of a question
  const std::string id = azonosito(k);
  w.out << "  <question type=\"" << tipus(k.mod) << "\">\n"
        << "    <name><text>" << x(id) << "</text></name>\n";
  // k.feladat goes in as it is and so must already be HTML, while k.kerdes is plain text and is
  // escaped here.
  szoveg_elem(w, "questiontext",
              k.feladat + "<p><strong>" + html_vedett(k.kerdes) + "</strong></p>");
  szoveg_elem(w, "generalfeedback", "<p>" + html_vedett(k.visszajelzes) + "</p>");
  // The penalty takes off that share of the points for each wrong try in
  // the interactive behaviour: all of them for yes or no.
  w.out << "    <defaultgrade>1</defaultgrade>\n"
        << "    <penalty>" << (k.mod == valasz_mod::igaz_hamis ? "1" : "0.3333333")
        << "</penalty>\n"
        << "    <hidden>0</hidden>\n"
        << "    <idnumber>" << x(id) << "</idnumber>\n";
}

void valasztos_ki(moodle_iro& w, const tesztkerdes& k) {  // multichoice
  std::size_t jo = 0;                                     // right ones
  for (const lehetoseg& l : k.lehetosegek) jo += l.helyes ? 1 : 0;
  const std::size_t rossz = k.lehetosegek.size() - jo;  // wrong ones
  const bool egy = k.mod == valasz_mod::egy;            // single
  w.out << "    <single>" << (egy ? "true" : "false") << "</single>\n"
        << "    <shuffleanswers>false</shuffleanswers>\n"
        << "    <answernumbering>abc</answernumbering>\n"
        << "    <showstandardinstruction>1</showstandardinstruction>\n";
  for (const lehetoseg& l : k.lehetosegek) {
    // Right options share the credit. A wrong one costs nothing in single choice, but a share of
    // the wrong ones otherwise: with 2 right and 3 wrong, each right one gets resz_szazalek(2) and
    // each wrong one minus resz_szazalek(3). Neither count can be zero when used, as the option at
    // hand is itself counted.
    const std::string tort = l.helyes ? resz_szazalek(jo)
                             : egy    ? "0"
                                      : "-" + resz_szazalek(rossz);
    valasz_ki(w, tort, l.szoveg, l.visszajelzes, "html");
  }
}

void kerdes_ki(moodle_iro& w, const tesztkerdes& k) {  // a question
  fej_ki(w, k);
  if (k.mod == valasz_mod::igaz_hamis) {
    // Both answers are written, in this order, and only the fractions swap with k.igaz.
    valasz_ki(w, k.igaz ? "100" : "0", "true", k.visszajelzes, "moodle_auto_format");
    valasz_ki(w, k.igaz ? "0" : "100", "false", k.visszajelzes, "moodle_auto_format");
  } else if (k.mod == valasz_mod::szam) {
    w.out << "    <answer fraction=\"100\" format=\"moodle_auto_format\">\n"
          << "      <text>" << k.szam << "</text>\n"
          << "      <tolerance>0</tolerance>\n"
          << "      <feedback format=\"html\"><text>" << hx(k.visszajelzes)
          << "</text></feedback>\n"
          << "    </answer>\n"
          << "    <unitgradingtype>0</unitgradingtype>\n    <showunits>3</showunits>\n";
  } else {
    valasztos_ki(w, k);
  }
  w.out << "  </question>\n";
}

}  // namespace

// Writes kategoria unchecked; kategoria_hiba holds the rules for it. An empty list gives a quiz
// element without questions.
void moodle_ki(const std::vector<tesztkerdes>& kerdesek, const std::string& kategoria,
               nyelv ny, std::ostream& out) {
  moodle_iro w{out, ny};
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  for (std::size_t i = 0; i < kerdesek.size(); ++i) {
    // A category entry applies to the questions after it, so one is written whenever fajta
    // changes. Kinds in the order A, A, B, A give three entries, the last repeating the first.
    // Testing i == 0 first keeps i - 1 from being used at the start.
    if (i == 0 || kerdesek[i].fajta != kerdesek[i - 1].fajta)
      out << "  <question type=\"category\">\n    <category><text>"
          << x(kategoria + "/" + fajta_nev(kerdesek[i].fajta)) << "</text></category>\n"
          << "  </question>\n";
    kerdes_ki(w, kerdesek[i]);
  }
  out << "</quiz>\n";
}

}  // namespace lossless
