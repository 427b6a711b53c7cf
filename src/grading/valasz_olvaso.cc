// The answer file read line by line: the answer by the question's kind (the
// question itself read in valasz_kerdes.cc).
#include "valasz_olvaso.h"

#include "valasz_szavak.h"

#include <cstring>
#include <unordered_set>
#include <utility>

#include "input.h"
#include "kulcsok.h"
#include "megjelenites.h"
#include "nevformak.h"

namespace lossless {

// Spaces and tabs at both ends cut off.
std::string_view vag(std::string_view s) {  // trim
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The words of `s`, split at spaces and tabs.
std::vector<std::string> szavak(std::string_view s) {  // words
  std::vector<std::string> w;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const std::size_t eleje = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > eleje) w.emplace_back(s.substr(eleje, i - eleje));
  }
  return w;
}

// Whether `szo` is one of `szavak`, letter case aside.
bool egyik(const std::string& szo, std::initializer_list<const char*> lista) {  // one of
  const std::string k = kisbetus(szo);
  for (const char* s : lista)
    if (k == s) return true;
  return false;
}

// A positive whole number, or 0.
int szam(std::string_view s) {  // number
  s = vag(s);
  if (s.empty() || s.size() > 6) return 0;
  int n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

void olvashatatlan(valasz& v, forditando minta, std::vector<std::string> ertekek) {
  v.olvashatatlan = true;
  v.hiba = {minta, std::move(ertekek)};
}

namespace {

// yes or no.
void igen_nem(valasz& v) {  // yes or no
  std::string szo = v.adott;  // a full stop or an exclamation mark at the end aside
  while (!szo.empty() && (szo.back() == '.' || szo.back() == '!')) szo.pop_back();
  if (egyik(szo, {"yes", "igen"}))
    v.igen = true;
  else if (!egyik(szo, {"no", "nem"}))
    olvashatatlan(v, N_("\"{1}\" is neither yes nor no."), {lathato(v.adott)});
}

// Each piece of `s` cut at ";", trimmed, given to `f` in order while it
// returns true; nothing for an empty text. A ";" at the end adds no piece,
// as a comma at the end of an input line adds no name. The pieces are not
// kept: an answer of millions of them costs nothing per piece here.
template <typename F>
void darabonkent(std::string_view s, F&& f) {  // piece by piece
  if (vag(s).empty()) return;
  for (std::size_t i = 0;;) {
    const std::size_t j = s.find(';', i);
    const std::string_view d = vag(s.substr(i, j == std::string_view::npos ? j : j - i));
    const bool utolso = j == std::string_view::npos ||  // the last
                        (j + 1 < s.size() ? vag(s.substr(j + 1)).empty() : true);
    if (!f(d) || utolso) return;
    i = j + 1;
  }
}

// The most sets an answer lists that are checked: past as many different
// sets as there can be keys to list (and one more), or as many parts as the
// chase takes rows, the answer is not read.
constexpr std::size_t kMaxHalmazok = 4096;  // most sets

// Sets separated by ";": for the keys each written set once (a set written
// again adds nothing to a list of keys), for a decomposition every part.
void halmazok_olvas(valasz& v, std::string_view szoveg) {  // read sets
  const bool kulcsok = v.fajta == kerdes::kulcsok || v.fajta == kerdes::sema_kulcsok ||
                       v.fajta == kerdes::peldany_kulcsok;
  std::unordered_set<std::string_view> volt;  // seen
  darabonkent(szoveg, [&](std::string_view d) {
    if (kulcsok && !volt.insert(d).second) return true;
    if (v.halmazok.size() == (kulcsok ? kMaxKulcsok + 1 : kMaxHalmazok)) {
      olvashatatlan(v, N_("More than {1} sets: too many to check."),
                    {std::to_string(v.halmazok.size())});
      v.halmazok.clear();
      return false;
    }
    v.halmazok.push_back(halmaz_olvas(d));
    return true;
  });
}

// `s` with the arrows → and ↠ written -> and ->>.
std::string nyilak(std::string s) {  // arrows
  for (const auto& [nyil, irva] : {std::pair<const char*, const char*>{"\xE2\x86\x92", "->"},
                                   {"\xE2\x86\xA0", "->>"}})
    for (std::size_t i = s.find(nyil); i != std::string::npos; i = s.find(nyil, i))
      s.replace(i, 3, irva);
  return s;
}

// A dependency: the text before the first "-", which must start the arrow
// "->" or "->>", and the text after the arrow, each a set (so a blank side
// is the empty set); false when there is no arrow or nothing on the right.
bool fugg_olvas(std::string_view szoveg, irott_fugg& f) {  // read a dependency
  f.szoveg = nyilak(std::string(vag(szoveg)));
  const std::size_t kotojel = f.szoveg.find('-');  // hyphen
  if (kotojel == std::string::npos || f.szoveg.compare(kotojel, 2, "->") != 0)
    return false;
  f.tobberteku = f.szoveg.compare(kotojel, 3, "->>") == 0;
  f.bal = halmaz_olvas(std::string_view(f.szoveg).substr(0, kotojel));
  f.jobb =
      halmaz_olvas(std::string_view(f.szoveg).substr(kotojel + (f.tobberteku ? 3 : 2)));
  return !f.jobb.empty();
}

// Dependencies separated by ";"; "none", "{}", "∅" or "Ø" for none at all.
void fuggosegek_olvas(valasz& v) {  // read dependencies
  // The empty set of dependencies, as the empty set of names is written.
  if (egyik(v.adott, {"none", "nincs", "{}", "\xE2\x88\x85", "\xC3\x98"})) return;
  darabonkent(v.adott, [&](std::string_view d) {
    irott_fugg f;
    if (!fugg_olvas(d, f)) {
      olvashatatlan(v, N_("\"{1}\" is not a dependency: write X->Y."),
                    {lathato(std::string(d))});
      return false;
    }
    v.fuggosegek.push_back(std::move(f));
    return true;
  });
}

// One step: "X->Y rows i,j" (or "sorok").
void lepes_olvas(valasz& v, std::string_view d, std::size_t n) {  // read a step
  const std::vector<std::string> w = szavak(d);
  std::size_t k = w.size();  // the word "rows"
  for (std::size_t i = 0; i < w.size(); ++i)
    if (egyik(w[i], {"rows", "sorok"})) k = i;
  std::string sorok;  // the rows' text
  for (std::size_t i = k + 1; i < w.size(); ++i) sorok += w[i];
  const std::size_t vesszo = sorok.find(',');
  irott_lepes l;
  if (k < w.size() && vesszo != std::string::npos) {
    l.r = szam(std::string_view(sorok).substr(0, vesszo));
    l.s = szam(std::string_view(sorok).substr(vesszo + 1));
  }
  const std::size_t hol = k < w.size() ? d.rfind(w[k]) : d.size();  // where "rows" is
  if (l.r == 0 || l.s == 0)
    return olvashatatlan(v, N_("Step {1}: write the step as X->Y rows i,j."),
                         {std::to_string(n)});
  if (!fugg_olvas(d.substr(0, hol), l.fugg))
    return olvashatatlan(
        v, N_("Step {1}: \"{2}\" is not a dependency: write X->Y."),
        {std::to_string(n), lathato(std::string(vag(d.substr(0, hol))))});
  v.lepesek.push_back(std::move(l));
}

// "row N", "N. sor", "sor N" or "none".
void eredmeny_olvas(valasz& v) {  // read a result
  const std::vector<std::string> w = szavak(v.adott);
  if (w.size() == 1 && egyik(w[0], {"none", "nincs"})) return;
  if (w.size() == 2 && egyik(w[0], {"row", "sor"})) v.eredmeny_sor = szam(w[1]);
  if (w.size() == 2 && egyik(w[1], {"sor"}) && w[0].size() > 1 && w[0].back() == '.')
    v.eredmeny_sor = szam(std::string_view(w[0]).substr(0, w[0].size() - 1));
  if (v.eredmeny_sor == 0)
    olvashatatlan(v, N_("\"{1}\" is not a result: write row N or none."),
                  {lathato(v.adott)});
}

void forma_olvas(valasz& v) {  // read a form
  std::string szo = v.adott;  // a full stop at the end aside
  while (!szo.empty() && szo.back() == '.') szo.pop_back();
  if (szo.find('-') == std::string::npos && forma_szo(szo, v.forma)) return;
  olvashatatlan(v, N_("\"{1}\" is not a normal form: write 1NF, 2NF, 3NF, BCNF or 4NF."),
                {lathato(v.adott)});
}

// Sets written braced and separated by commas ("{A,B}, {A,C}"), with no
// ";": the same text with ";" between them, and how many there are; 0 when
// the answer is not written so. One pass over the answer.
std::size_t kapcsosan(std::string_view s, std::string& atirt) {  // braced
  if (s.find(';') != std::string_view::npos) return 0;
  std::size_t db = 0;  // sets
  while (!s.empty()) {
    const std::size_t zaro = s.find('}');  // closing brace
    if (s.front() != '{' || zaro == std::string_view::npos) return 0;
    atirt.append(db++ ? ";" : "").append(s.substr(0, zaro + 1));
    s = vag(s.substr(zaro + 1));
    if (!s.empty() && s.front() != ',') return 0;
    if (!s.empty()) s = vag(s.substr(1));
  }
  return db;
}

// Sets: pieces cut at ";", or, braced and separated by commas, each braced
// set; the feedback then says how the answer was read.
void halmazok_olvas(valasz& v) {  // read sets
  std::string atirt;  // rewritten
  const std::size_t db = kapcsosan(v.adott, atirt);
  if (db < 2) return halmazok_olvas(v, v.adott);
  halmazok_olvas(v, atirt);
  if (!v.olvashatatlan)
    v.olvasat.push_back({N_("Read as {1} sets, one in each pair of braces."), {std::to_string(db)}});
}

// A count: digits.
void szam_olvas(valasz& v) {  // read a number
  std::uint64_t n = 0;
  bool jo = !v.adott.empty() && v.adott.size() <= 19;  // fine
  for (char c : v.adott) {
    jo = jo && c >= '0' && c <= '9';
    if (jo) n = n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (!jo) return olvashatatlan(v, N_("\"{1}\" is not a number: write it in digits, as 12."),
                                {lathato(v.adott)});
  v.szam = n;
}

// The answer to a question on a table of values or a proof: a proof's
// steps stay in its block for the proof reader of the instance engines.
void peldany_valasz_olvas(valasz& v) {  // read an instance answer
  if (v.fajta == kerdes::teljesulok) return fuggosegek_olvas(v);
  if (v.fajta == kerdes::peldany_kulcsok) {
    if (egyik(v.adott, {"none", "nincs"})) return;  // no key: two rows are equal
    return halmazok_olvas(v);
  }
  if (!fugg_olvas(v.kerdezett.szoveg, v.kerdezett))
    return olvashatatlan(v, N_("\"{1}\" is not a dependency: write X->Y."),
                         {lathato(v.kerdezett.szoveg)});
  if (v.fajta == kerdes::teljesul) return igen_nem(v);
  if (v.fajta != kerdes::ellenpelda) return;
  if (v.blokk.empty())
    darabonkent(v.adott, [&](std::string_view d) {
      v.halmazok.push_back(bont_sema(std::string(d)));
      return true;
    });
  for (const std::string& r : v.blokk) v.halmazok.push_back(bont_sema(r));
}

// The answer by the question's kind.
void valasz_olvas(valasz& v) {  // read the answer
  switch (v.fajta) {
    case kerdes::ismeretlen:
      return;
    case kerdes::vesztesegmentes:
    case kerdes::megorzes:
      return igen_nem(v);
    case kerdes::kovetkezmeny:
      if (!fugg_olvas(v.kerdezett.szoveg, v.kerdezett))
        return olvashatatlan(v, N_("\"{1}\" is not a dependency: write X->Y."),
                             {lathato(v.kerdezett.szoveg)});
      return igen_nem(v);
    case kerdes::lezart:
      v.halmazok.push_back(halmaz_olvas(v.adott));
      return;
    case kerdes::kulcsok:
    case kerdes::sema_kulcsok:
    case kerdes::harmadik:
    case kerdes::bcnf:
    case kerdes::negyedik:
    case kerdes::bazis:
      return halmazok_olvas(v);
    case kerdes::elsodleges:
      v.halmazok.push_back(halmaz_olvas(v.adott));
      return;
    case kerdes::fedes:
    case kerdes::ekvivalens:
    case kerdes::sema_fuggosegek:
    case kerdes::sema_sertes:
    case kerdes::sertes:
    case kerdes::megsert:
      return fuggosegek_olvas(v);
    case kerdes::sema_forma:
    case kerdes::forma:
      return forma_olvas(v);
    case kerdes::legalabb:
    case kerdes::szuperkulcs:
      return igen_nem(v);
    case kerdes::szuperkulcsok:
      return szam_olvas(v);
    case kerdes::kovetes:
      if (egyik(v.adott, {"none", "nincs"})) return;  // no step at all
      return darabonkent(v.adott, [&](std::string_view d) {
        if (v.lepesek.size() == kMaxLepesek) {
          v.tobb_lepes = true;
          return false;
        }
        lepes_olvas(v, d, v.lepesek.size() + 1);
        return !v.olvashatatlan;
      });
    case kerdes::eredmeny:
      return eredmeny_olvas(v);
    case kerdes::teljesul:
    case kerdes::teljesulok:
    case kerdes::peldany_kulcsok:
    case kerdes::ellenpelda:
    case kerdes::bizonyitas:
      return peldany_valasz_olvas(v);
  }
}

// The indented lines after line `i` of `szoveg` (up to the first that is
// not indented) into the block of `v`; `i` and `sor` move past them.
void blokk_olvas(std::string_view szoveg, std::size_t& i, int& sor, valasz& v) {  // read a block
  while (i < szoveg.size() && (szoveg[i] == ' ' || szoveg[i] == '\t')) {
    std::size_t j = szoveg.find('\n', i);
    if (j == std::string_view::npos) j = szoveg.size();
    const std::string_view line = vag(szoveg.substr(i, j - i));
    ++sor;
    i = j + 1;
    if (line.empty()) break;
    v.blokk.emplace_back(line);
    v.blokk_sorai.push_back(sor);
  }
  // The block's lines as ";" items: what the questions of one line read,
  // and the answer as it is shown.
  for (const std::string& l : v.blokk) v.adott += (v.adott.empty() ? "" : "; ") + l;
}

}  // namespace

namespace {

// Whether a number written in digits takes "az" in Hungarian: when it is
// read starting with a vowel, as egy (1), öt (5, 50, 500, ...), ezer
// (1000 to 1999) or egymillió.
bool az_kell(std::string_view jegyek) {  // "az" needed
  if (jegyek.empty()) return false;
  if (jegyek[0] == '5') return true;
  return jegyek[0] == '1' && jegyek.size() % 3 == 1;
}

// "a(z) N" written with the right article before each number N (and before
// the form names, 1NF to BCNF).
std::string nevelo_javit(std::string s) {  // fix the articles
  for (std::size_t i = s.find("(z) "); i != std::string::npos; i = s.find("(z) ", i)) {
    std::size_t j = i + 4;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
    const bool bcnf = s.compare(i + 4, 4, "BCNF") == 0;  // read bé-cé-en-ef
    if (i == 0 || (s[i - 1] != 'a' && s[i - 1] != 'A') || (j == i + 4 && !bcnf)) {
      i += 4;
      continue;
    }
    s.replace(i, 3,
              !bcnf && az_kell(std::string_view(s).substr(i + 4, j - i - 4)) ? "z" : "");
  }
  return s;
}

}  // namespace

std::string mondat_szoveg(const mondat& m, nyelv ny) {
  if (*m.minta.angol == '\0') return m.ertekek.empty() ? std::string() : m.ertekek[0];
  const std::string s = formaz(ny, m.minta, m.ertekek);
  return ny == kMagyar ? nevelo_javit(s) : s;
}

const char* kerdes_szo(kerdes k) {
  static const char* const szavak[] = {
      "unknown", "lossless", "preserves",   "closure",     "keys",
      "cover",   "implies",  "schema-keys", "schema-form", "schema-violation",
      "3NF",     "BCNF",     "chase",       "result",      "form",
      "violation", "in-form", "violates", "superkey",  "prime",
      "superkeys", "4NF",     "basis",    "equivalent", "schema-dependencies",
      "satisfies", "holds",   "instance-keys", "counterexample", "proof"};
  return szavak[static_cast<std::size_t>(k)];
}

std::vector<std::string> halmaz_olvas(std::string_view szoveg) {
  std::string_view s = vag(szoveg);
  if (s.size() >= 2 &&
      ((s.front() == '{' && s.back() == '}') || (s.front() == '(' && s.back() == ')')))
    s = s.substr(1, s.size() - 2);
  s = vag(s);
  // The empty set as the explanation and the feedback write it (∅), or as
  // students write it by hand (Ø).
  if (s.empty() || s == "\xE2\x88\x85" || s == "\xC3\x98") return {};
  return bont_sema(std::string(s));
}

std::vector<valasz> valaszok_olvas(std::string_view szoveg) {
  std::vector<valasz> lista;
  if (szoveg.substr(0, 3) == "\xEF\xBB\xBF") szoveg.remove_prefix(3);  // a byte-order mark
  int sor = 0;
  for (std::size_t i = 0; i <= szoveg.size();) {
    std::size_t j = szoveg.find('\n', i);
    if (j == std::string_view::npos) j = szoveg.size();
    const std::string_view line = vag(szoveg.substr(i, j - i));
    ++sor;
    i = j + 1;
    if (line.empty() || line.front() == '#') continue;
    valasz v;
    v.sor = sor;
    const std::size_t kettospont = line.find(':');  // colon
    v.kerdes_szoveg = std::string(vag(line.substr(0, kettospont)));
    if (kettospont == std::string_view::npos) {
      olvashatatlan(v, N_("No colon: write the line as \"question: answer\"."), {});
    } else {
      v.adott = std::string(vag(line.substr(kettospont + 1)));
      kerdes_olvas(v);
      if (v.adott.empty()) blokk_olvas(szoveg, i, sor, v);
      if (!v.olvashatatlan && v.adott.empty())
        olvashatatlan(v, N_("No answer given: write it after the colon."), {});
      if (!v.olvashatatlan) valasz_olvas(v);
    }
    lista.push_back(std::move(v));
  }
  return lista;
}

}  // namespace lossless
