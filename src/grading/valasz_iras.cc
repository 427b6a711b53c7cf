// The judged answers as text and as JSON.
#include "valasz_iras.h"

#include <string>

#include "json_iro.h"
#include "megjelenites.h"

namespace lossless {

namespace {

// Turns a list of judged answers into text or one JSON object, keeping the list's order. Both
// writers join an answer's feedback sentences through the same helper and count the score with
// helyes_db over the whole list, so the two outputs agree. The text translates the rating through
// the switch below, while the JSON takes its rating word from minosites_szo without a language, so
// there `ny` changes only the sentences.
std::string visszajelzes_szoveg(const biralat& e, nyelv ny) {  // the feedback as text
  std::string s;
  for (const mondat& m : e.visszajelzes)
    s += (s.empty() ? "" : " ") + mondat_szoveg(m, ny);
  return s;
}

const char* minosites_nev(minosites m, nyelv ny) {  // the rating, for people
  switch (m) {
    case minosites::helyes:
      return ford(ny, N_("correct"));
    case minosites::hibas:
      return ford(ny, N_("wrong"));
    case minosites::reszben:
      return ford(ny, N_("partly"));
    case minosites::olvashatatlan:
      return ford(ny, N_("unreadable"));
    case minosites::nem_dontott:
      return ford(ny, N_("undetermined"));
  }
  // Reached only by a value outside the five ratings; with no default case, compilers can warn
  // when a new rating is left out.
  return "";
}

}  // namespace

void valaszok_szoveg(const std::vector<biralat>& b, std::ostream& out, nyelv ny) {
  for (const biralat& e : b) {
    bekezdes(out,
             formaz(ny, N_("Line {1}, {2}: {3}."),
                    {std::to_string(e.sor), lathato(e.kerdes_szoveg),
                     minosites_nev(e.ertek, ny)}),
             2);
    const std::string v = visszajelzes_szoveg(e, ny);
    if (!v.empty()) bekezdes(out, "  " + v, 4);
    if (e.van_elvart)
      bekezdes(out, "  " + formaz(ny, N_("Expected: {1}"), {mondat_szoveg(e.elvart, ny)}),
               4);
  }
  if (b.empty())
    bekezdes(out, ford(ny, N_("The answer file holds no answer: nothing was checked.")), 0);
  else
    out << "\n";
  // The numbered places let a translation swap the counts: Hungarian puts the total first, "2
  // válaszból 1 jó".
  bekezdes(out,
           formaz(ny, N_("Score: {1} of {2} answers correct."),
                  {std::to_string(helyes_db(b)), std::to_string(b.size())}),
           0);
}

void valaszok_json(const std::vector<biralat>& b, std::ostream& out, nyelv ny) {
  json_iro w = uj_json_iro(out);
  objektum_kezd(w);
  mezo(w, "answers");
  tomb_kezd(w);
  for (const biralat& e : b) {
    objektum_kezd(w);
    mezo(w, "line");
    szam(w, e.sor);
    mezo(w, "question");
    szoveg(w, kerdes_szo(e.fajta));
    mezo(w, "given");
    szoveg(w, megjelenit(e.adott));
    mezo(w, "result");
    szoveg(w, minosites_szo(e.ertek));
    mezo(w, "feedback");
    szoveg(w, visszajelzes_szoveg(e, ny));
    mezo(w, "expected");
    // The key is already written, so both branches must write a value.
    if (e.van_elvart)
      szoveg(w, mondat_szoveg(e.elvart, ny));
    else
      null_ertek(w);
    objektum_zar(w);
  }
  tomb_zar(w);
  mezo(w, "correct");
  szam(w, static_cast<long long>(helyes_db(b)));
  mezo(w, "total");
  szam(w, static_cast<long long>(b.size()));
  objektum_zar(w);
  json_vege(w);
}

}  // namespace lossless
