// The question of an answer line, from its words: the kind, and the
// sub-schema, form or set it names.
#include <string>
#include <string_view>
#include <vector>

#include "megjelenites.h"
#include "nevformak.h"
#include "valasz_olvaso.h"
#include "valasz_szavak.h"

namespace lossless {

bool forma_szo(std::string szo, normal_forma& ki) {  // form word
  const std::size_t kotojel = szo.find('-');
  if (kotojel != std::string::npos) szo = szo.substr(0, kotojel);
  for (normal_forma f : {normal_forma::elso, normal_forma::masodik, normal_forma::harmadik,
                         normal_forma::bcnf, normal_forma::negyedik})
    if (kisbetus(szo) == kisbetus(forma_nev(f))) return ki = f, true;
  return false;
}

namespace {

// The kind of a question that takes nothing after its word.
kerdes egyszeru_kerdes(const std::string& szo) {  // simple question
  if (egyik(szo, {"lossless", "veszteségmentes", "vesztesegmentes"}))
    return kerdes::vesztesegmentes;
  if (egyik(szo, {"preserves", "függőségőrző", "fuggosegorzo"})) return kerdes::megorzes;
  if (egyik(szo, {"keys", "kulcsok"})) return kerdes::kulcsok;
  if (egyik(szo, {"cover", "fedés", "fedes"})) return kerdes::fedes;
  if (egyik(szo, {"3nf"})) return kerdes::harmadik;
  if (egyik(szo, {"bcnf"})) return kerdes::bcnf;
  if (egyik(szo, {"chase", "tablómódszer", "tablomodszer"})) return kerdes::kovetes;
  if (egyik(szo, {"result", "eredmény", "eredmeny"})) return kerdes::eredmeny;
  return kerdes::ismeretlen;
}

// The sub-schema a word names: "R1", "S2" (letters, then the number) as the
// sheet and the textbooks name them; 0 when it names none.
int sema_nev(const std::string& szo) {  // sub-schema name
  std::size_t i = 0;
  while (i < szo.size() && ((szo[i] >= 'A' && szo[i] <= 'Z') || (szo[i] >= 'a' && szo[i] <= 'z')))
    ++i;
  return i == 0 || i > 2 ? 0 : szam(std::string_view(szo).substr(i));
}

// What follows the sub-schema's name (or R's): "keys", "form", "violation",
// "dependencies", "in F", "violates F".
void sema_resz(valasz& v, const std::vector<std::string>& w, std::size_t i) {  // schema part
  const std::size_t db = w.size() - i;  // words left
  normal_forma f{};
  if (db == 1 && egyik(w[i], {"keys", "kulcsok"})) {
    v.fajta = kerdes::sema_kulcsok;
  } else if (db == 1 && egyik(w[i], {"form", "normálforma", "normalforma"})) {
    v.fajta = kerdes::sema_forma;
  } else if (db == 1 && egyik(w[i], {"violation", "sértő", "serto"})) {
    v.fajta = kerdes::sema_sertes;
  } else if (db == 1 && egyik(w[i], {"dependencies", "függőségek", "fuggosegek", "vetület",
                                      "vetulet", "projection"})) {
    v.fajta = kerdes::sema_fuggosegek;
  } else if (db == 2 && egyik(w[i], {"in"}) && forma_szo(w[i + 1], f)) {
    v.fajta = kerdes::legalabb;
  } else if (db == 1 && forma_szo(w[i], f) && w[i].find('-') != std::string::npos) {
    v.fajta = kerdes::legalabb;  // "3NF-ben"
  } else if (db == 2 && egyik(w[i], {"violates", "sérti", "serti"}) && forma_szo(w[i + 1], f)) {
    v.fajta = kerdes::megsert;
  } else {
    return olvashatatlan(v,
                         N_("Write the question as \"schema N keys\", \"schema N form\", "
                            "\"schema N violation\", \"schema N dependencies\", \"schema N "
                            "in 3NF\" or \"schema N violates BCNF\"."),
                         {});
  }
  v.forma = f;
  if (v.sema == 0 && v.fajta == kerdes::sema_forma) v.fajta = kerdes::forma;
  if (v.sema == 0 && v.fajta == kerdes::sema_sertes) v.fajta = kerdes::sertes;
  if (v.sema == 0 && v.fajta == kerdes::sema_kulcsok) v.fajta = kerdes::kulcsok;
}

// "schema N ...", "schema R1 ...", "R1 ...": the sub-schema, then its part.
// Returns false when the words name no sub-schema.
bool sema_kerdes(valasz& v, const std::vector<std::string>& w) {  // schema question
  const bool szoval = egyik(w[0], {"schema", "séma", "sema", "részséma", "reszsema"});
  const std::size_t i = szoval ? 1 : 0;  // where the name stands
  if (i >= w.size() || w.size() - i < 2) {
    if (szoval)
      olvashatatlan(v, N_("Write the question as \"schema N keys\", \"schema N form\" or "
                          "\"schema N violation\"."),
                    {});
    return szoval;
  }
  const int n = szoval && szam(w[1]) > 0 ? szam(w[1]) : sema_nev(w[i]);
  if (n == 0 && !(w[i] == "R" || w[i] == "r")) {
    if (szoval)
      olvashatatlan(v, N_("Write the question as \"schema N keys\", \"schema N form\" or "
                          "\"schema N violation\"."),
                    {});
    return szoval;
  }
  v.sema = n;
  sema_resz(v, w, i + 1);
  return true;
}

// The questions whose argument is the rest of the line after their first
// `db` words: closure X, superkey X, basis X.
bool halmazos_kerdes(valasz& v, const std::vector<std::string>& w,
                     std::string_view tobbi) {  // a question with a set
  auto utan = [&](std::size_t db) {  // the text after the first db words
    std::string_view t = vag(std::string_view(v.kerdes_szoveg));
    for (std::size_t i = 0; i < db; ++i) t = vag(t.substr(t.find(w[i]) + w[i].size()));
    return t;
  };
  if (egyik(w[0], {"closure", "lezárt", "lezart"})) {
    v.fajta = kerdes::lezart;
  } else if (egyik(w[0], {"superkey", "szuperkulcs"})) {
    v.fajta = kerdes::szuperkulcs;
  } else if (egyik(w[0], {"basis", "bázis", "bazis"})) {
    v.fajta = kerdes::bazis;
  } else if (w.size() > 1 && egyik(w[0], {"dependency", "függőségi", "fuggosegi"}) &&
             egyik(w[1], {"basis", "bázis", "bazis"})) {
    v.fajta = kerdes::bazis;
    tobbi = utan(2);
  } else {
    return false;
  }
  v.halmaz = halmaz_olvas(tobbi);
  return true;
}

// The questions of one or two words with nothing after them.
kerdes szavas_kerdes(const std::vector<std::string>& w) {  // a question of words
  if (w.size() == 1) {
    const kerdes k = egyszeru_kerdes(w[0]);
    if (k != kerdes::ismeretlen) return k;
    if (egyik(w[0], {"form", "normálforma", "normalforma"})) return kerdes::forma;
    if (egyik(w[0], {"violation", "sértő", "serto"})) return kerdes::sertes;
    if (egyik(w[0], {"prime", "elsődlegesek", "elsodlegesek", "kulcsattribútumok",
                     "kulcsattributumok", "kulcsattribútum", "kulcsattributum"}))
      return kerdes::elsodleges;
    if (egyik(w[0], {"superkeys", "szuperkulcsok"})) return kerdes::szuperkulcsok;
    if (egyik(w[0], {"4nf"})) return kerdes::negyedik;
    if (egyik(w[0], {"equivalent", "ekvivalens"})) return kerdes::ekvivalens;
    if (egyik(w[0], {"dependencies", "függőségek", "fuggosegek"})) return kerdes::sema_fuggosegek;
    return kerdes::ismeretlen;
  }
  if (w.size() == 2 &&
      egyik(w[1], {"attributes", "attribute", "attribútumok", "attributumok", "attribútum",
                   "attributum"}) &&
      egyik(w[0], {"prime", "elsődleges", "elsodleges"}))
    return kerdes::elsodleges;
  if (w.size() == 2 && egyik(w[0], {"szuperkulcsok"}) && egyik(w[1], {"száma", "szama"}))
    return kerdes::szuperkulcsok;
  return kerdes::ismeretlen;
}

// The questions on tables of values and proofs; false when `w` is none of
// them.
bool peldany_kerdes(valasz& v, const std::vector<std::string>& w, std::string_view tobbi) {
  struct {
    kerdes k;
    std::initializer_list<const char*> szavak;  // words
    bool fugg;                                  // a dependency follows the word
  } const kKerdesek[] = {
      {kerdes::teljesul, {"satisfies", "teljesül", "teljesul"}, true},
      {kerdes::ellenpelda, {"counterexample", "ellenpélda", "ellenpelda"}, true},
      {kerdes::bizonyitas, {"proof", "levezetés", "levezetes", "bizonyítás", "bizonyitas"}, true},
      {kerdes::teljesulok, {"holds", "teljesülnek", "teljesulnek"}, false},
  };
  for (const auto& q : kKerdesek) {
    if (!egyik(w[0], q.szavak) || (!q.fugg && w.size() != 1)) continue;
    v.fajta = q.k;
    if (q.fugg) v.kerdezett.szoveg = std::string(tobbi);
    return true;
  }
  if (w.size() == 2 && egyik(w[0], {"instance", "táblázat", "tablazat"}) &&
      egyik(w[1], {"keys", "kulcsok", "kulcsai"}))
    return v.fajta = kerdes::peldany_kulcsok, true;
  return false;
}

}  // namespace

void kerdes_olvas(valasz& v) {  // read the question
  const std::vector<std::string> w = szavak(v.kerdes_szoveg);
  if (w.empty()) return olvashatatlan(v, N_("The line names no question."), {});
  const std::string_view tobbi =
      vag(std::string_view(v.kerdes_szoveg).substr(w[0].size()));  // the rest
  if (halmazos_kerdes(v, w, tobbi)) return;
  if (egyik(w[0], {"implies", "következik", "kovetkezik"})) {
    v.fajta = kerdes::kovetkezmeny;
    v.kerdezett.szoveg = std::string(tobbi);
    return;
  }
  normal_forma f{};
  if (w.size() == 2 && egyik(w[0], {"in", "violates", "sérti", "serti"}) && forma_szo(w[1], f)) {
    v.fajta = egyik(w[0], {"in"}) ? kerdes::legalabb : kerdes::megsert;
    v.forma = f;
    return;
  }
  if (w.size() == 1 && w[0].find('-') != std::string::npos && forma_szo(w[0], f)) {
    v.fajta = kerdes::legalabb;  // "3NF-ben", "BCNF-ben"
    v.forma = f;
    return;
  }
  if (peldany_kerdes(v, w, tobbi)) return;
  v.fajta = szavas_kerdes(w);
  if (v.fajta != kerdes::ismeretlen || sema_kerdes(v, w)) return;
  olvashatatlan(v, N_("The question \"{1}\" is unknown."), {lathato(v.kerdes_szoveg)});
}

}  // namespace lossless
