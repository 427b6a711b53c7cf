// The reasons in the catalogue's words.
#include "indoklas.h"

#include "nevsor.h"

namespace lossless {

namespace {

// The clause and the sentence of each reason, side by side: {1} is the
// limit, {2} the value that passed it.
struct ok_mintai {     // a reason's patterns
  forditando tagmondat;  // clause
  forditando mondat;     // sentence
};

ok_mintai mintai(indok ok) {  // the patterns of a reason
  switch (ok) {
    case indok::kulcsok:
      return {N_("not determined: more than {1} candidate keys"),
              N_("Not determined: there are more than {1} candidate keys.")};
    case indok::munka:
      return {N_("not determined: the search needed more than {1} dependency visits"),
              N_("Not determined: the search needs more than {1} dependency visits.")};
    // Here the places are the other way round: {1} is the value and {2} the limit, so
    // nem_dontott_ertekek swaps its values for this reason. With ertek 25 and korlat 20 the clause
    // reads "25 columns take part in the subset search, more than 20".
    case indok::szelesseg:
      return {N_("not determined: {1} columns take part in the subset search, more "
                 "than {2}"),
              N_("Not determined: {1} columns take part in the subset search, more "
                 "than {2}.")};
    case indok::keret:
      return {N_("not determined: the analyses of this input needed more than {1} "
                 "dependency visits in all"),
              N_("Not determined: the analyses of this input need more than {1} dependency "
                 "visits in all.")};
    case indok::nincs:
      break;
  }
  // The clause has no place, so formaz drops the limit it is still handed.
  return {N_("not determined"),
          N_("Not determined: the analyses of this input need more than {1} dependency "
             "visits in all.")};
}

}  // namespace

// The order must match the places in mintai: change a pattern's numbering there and this must
// change with it.
std::vector<std::string> nem_dontott_ertekek(const meghatarozas& h) {
  if (h.ok == indok::szelesseg) return {std::to_string(h.ertek), std::to_string(h.korlat)};
  return {std::to_string(h.korlat)};
}

// The pattern comes back unfilled and untranslated; its places take nem_dontott_ertekek of the
// same `h`.
forditando nem_dontott_mondat(const meghatarozas& h) { return mintai(h.ok).mondat; }

std::string nem_dontott_szoveg(const meghatarozas& h, nyelv ny) {
  if (h.meghatarozott) return "";
  return formaz(ny, mintai(h.ok).tagmondat, nem_dontott_ertekek(h));
}

std::string sertes_indok(const sertes& s, const std::vector<std::string>& nevek,
                         nyelv ny) {
  const std::string x = nevsor(nevek, s.bal);
  // Looked up for each form, so s.jobb must be a valid index into `nevek` even where the message
  // names only the left side.
  const std::string& a = nevek[s.jobb];
  switch (s.serti) {
    case normal_forma::bcnf:
    case normal_forma::negyedik:
      return formaz(ny, N_("{1} is not a superkey"), {x});
    case normal_forma::harmadik:
      return formaz(ny, N_("{1} is not a superkey, and {2} is not part of any key"),
                    {x, a});
    // Both leave the switch for the partial-key message below it.
    case normal_forma::masodik:
    case normal_forma::elso:
      break;
  }
  return formaz(ny, N_("{1} is a proper part of a key, and {2} is not part of any key"), {x, a});
}

}  // namespace lossless
