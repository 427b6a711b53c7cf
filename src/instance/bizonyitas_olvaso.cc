// A proof's lines cut into number, sides, rule word and premises.
#include "bizonyitas_olvaso.h"

#include <cctype>
#include <unordered_map>

namespace lossless {

namespace {

struct szabaly_szo {  // a rule's word
  const char* szo;    // word, lower-case
  szabaly sz;
};

const szabaly_szo kSzavak[] = {
    {"given", szabaly::adott},
    {"adott", szabaly::adott},
    {"reflexivity", szabaly::reflexivitas},
    {"reflexivit\xC3\xA1s", szabaly::reflexivitas},
    {"reflexivitas", szabaly::reflexivitas},
    {"augmentation", szabaly::bovites},
    {"b\xC5\x91v\xC3\xADt\xC3\xA9s", szabaly::bovites},
    {"bovites", szabaly::bovites},
    {"transitivity", szabaly::tranzitivitas},
    {"tranzitivit\xC3\xA1s", szabaly::tranzitivitas},
    {"tranzitivitas", szabaly::tranzitivitas},
    {"union", szabaly::egyesites},
    {"egyes\xC3\xADt\xC3\xA9s", szabaly::egyesites},
    {"egyesites", szabaly::egyesites},
    {"decomposition", szabaly::szetvagas},
    {"sz\xC3\xA9tv\xC3\xA1g\xC3\xA1s", szabaly::szetvagas},
    {"szetvagas", szabaly::szetvagas},
    {"pseudotransitivity", szabaly::pszeudotranzitivitas},
    {"pszeudotranzitivit\xC3\xA1s", szabaly::pszeudotranzitivitas},
    {"pszeudotranzitivitas", szabaly::pszeudotranzitivitas},
    {"complementation", szabaly::komplementalas},
    {"komplement\xC3\xA1l\xC3\xA1s", szabaly::komplementalas},
    {"komplementalas", szabaly::komplementalas},
    {"replication", szabaly::replikacio},
    {"replik\xC3\xA1" "ci\xC3\xB3", szabaly::replikacio},
    {"replikacio", szabaly::replikacio},
    {"coalescence", szabaly::osszevonas},
    {"\xC3\xB6sszevon\xC3\xA1s", szabaly::osszevonas},
    {"osszevonas", szabaly::osszevonas},
};

constexpr std::size_t kNincsOszlop = ~std::size_t{0};  // no such column

bool ter(char c) { return c == ' ' || c == '\t' || c == '\r'; }  // white space

std::string_view vagott(std::string_view s) {  // trimmed
  while (!s.empty() && ter(s.front())) s.remove_prefix(1);
  while (!s.empty() && ter(s.back())) s.remove_suffix(1);
  return s;
}

// The rule that `szo` names, if any: ASCII letters in any case, accented
// letters as written or without accents, a trailing ":" or "," ignored.
bool szabaly_szobol(std::string_view szo, szabaly& sz) {  // rule from a word
  while (!szo.empty() && (szo.back() == ':' || szo.back() == ',')) szo.remove_suffix(1);
  std::string kisbetus;  // lower-cased
  for (char c : szo) kisbetus.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  for (const szabaly_szo& s : kSzavak)
    if (kisbetus == s.szo) return sz = s.sz, true;
  return false;
}

// The input's columns by name, made once per proof read.
using oszlop_tar = std::unordered_map<std::string_view, std::size_t>;  // column store

std::size_t oszlop_keres(const oszlop_tar& oszlopok, std::string_view nev) {  // find a column
  const auto it = oszlopok.find(nev);
  return it == oszlopok.end() ? kNincsOszlop : it->second;
}

// A side's names into `h`; the first unknown name into `rossz` (false).
bool oldal(std::string_view s, const oszlop_tar& oszlopok, halmaz& h, std::string& rossz) {
  std::vector<std::uint32_t> v;
  s = vagott(s);
  while (!s.empty()) {
    const std::size_t vesszo = s.find(',');
    const std::string_view nev = vagott(s.substr(0, vesszo));
    s = vesszo == std::string_view::npos ? std::string_view() : s.substr(vesszo + 1);
    if (nev.empty()) continue;
    std::size_t c = oszlop_keres(oszlopok, nev);
    if (c != kNincsOszlop) {
      v.push_back(static_cast<std::uint32_t>(c));
      continue;
    }
    for (char betu : nev) {  // one-letter names written together
      c = oszlop_keres(oszlopok, std::string_view(&betu, 1));
      if (c == kNincsOszlop) return rossz = std::string(nev), false;
      v.push_back(static_cast<std::uint32_t>(c));
    }
  }
  h = halmazza(std::move(v));
  return true;
}

// The premises' numbers in `s`; false when something else is there.
bool premisszak(std::string_view s, std::vector<std::size_t>& p) {
  std::size_t szam = 0;  // number
  bool van = false;      // a digit is pending
  for (char c : s) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      if (szam > 100000000) return false;
      szam = szam * 10 + static_cast<std::size_t>(c - '0'), van = true;
      continue;
    }
    if (!(c == ',' || c == ';' || ter(c) || c == '(' || c == ')')) return false;
    if (van) p.push_back(szam), szam = 0, van = false;
  }
  if (van) p.push_back(szam);
  return true;
}

// One step's line; the reason in `hiba` when it cannot be read.
bool lepes_olvas(std::string_view sor, std::size_t vart, const oszlop_tar& oszlopok,
                 nyelv ny, bizonyitas_lepes& l, std::string& hiba) {
  std::size_t i = 0, szam = 0;
  while (i < sor.size() && std::isdigit(static_cast<unsigned char>(sor[i])) && szam < 100000000)
    szam = szam * 10 + static_cast<std::size_t>(sor[i++] - '0');
  if (i == 0 || i == sor.size() || (sor[i] != '.' && sor[i] != ')'))
    return hiba = ford(ny, N_("a step starts with its number and a full stop, as in \"1. A->B given\"")), false;
  if (szam != vart)
    return hiba = formaz(ny, N_("this step should be number {1}"), {std::to_string(vart)}), false;
  const std::string_view rest = sor.substr(i + 1);
  const std::size_t nyil = rest.find("->");
  if (nyil == std::string_view::npos) return hiba = ford(ny, N_("the step has no arrow \"->\"")), false;
  std::string_view utana = rest.substr(nyil + 2);  // after the arrow
  l.tobberteku = !utana.empty() && utana.front() == '>';
  if (l.tobberteku) utana.remove_prefix(1);
  std::size_t k = 0;
  bool talalt = false;
  while (k < utana.size() && !talalt) {  // the first word that names a rule
    while (k < utana.size() && ter(utana[k])) ++k;
    std::size_t v = k;
    while (v < utana.size() && !ter(utana[v])) ++v;
    if (v > k && szabaly_szobol(utana.substr(k, v - k), l.sz)) {
      talalt = true;
      if (!premisszak(utana.substr(v), l.premisszak))
        return hiba = ford(ny, N_("after the rule only the numbers of the steps it uses may follow")), false;
      utana = utana.substr(0, k);
    }
    k = v;
  }
  if (!talalt)
    return hiba = ford(ny, N_("the step names no rule (given, reflexivity, augmentation, transitivity, "
                              "union, decomposition or pseudotransitivity)")),
           false;
  std::string rossz;
  if (!oldal(rest.substr(0, nyil), oszlopok, l.bal, rossz) || !oldal(utana, oszlopok, l.jobb, rossz))
    return hiba = formaz(ny, N_("\"{1}\" is not a column of the input"), {rossz}), false;
  return true;
}

}  // namespace

bizonyitas_olvasat bizonyitas_olvas(std::string_view szoveg, const std::vector<std::string>& oszlopok,
                                    nyelv ny) {
  bizonyitas_olvasat o;
  oszlop_tar tar;  // the columns by name (the first of equal names)
  for (std::size_t c = 0; c < oszlopok.size(); ++c) tar.emplace(oszlopok[c], c);
  int sor = 0;
  while (!szoveg.empty()) {
    ++sor;
    const std::size_t veg = szoveg.find('\n');
    const std::string_view s = vagott(szoveg.substr(0, veg));
    szoveg = veg == std::string_view::npos ? std::string_view() : szoveg.substr(veg + 1);
    if (s.empty()) continue;
    bizonyitas_lepes l;
    if (!lepes_olvas(s, o.b.size() + 1, tar, ny, l, o.hiba)) {
      o.jo = false, o.sor = sor;
      return o;
    }
    o.b.push_back(std::move(l));
    o.sorai.push_back(sor);
  }
  return o;
}

}  // namespace lossless
