// Catalogue look-up and placeholder filling for the explainer's messages.
#include "forditas.h"

#include <algorithm>
#include <cstring>

namespace lossless {

namespace {

// The Hungarian catalogue's entries sorted by key, made on first use.
const std::vector<const bejegyzes*>& magyar_index() {  // Hungarian index
  static const std::vector<const bejegyzes*> index = [] {
    std::vector<const bejegyzes*> v;
    v.reserve(kMagyarKatalogusDb);
    for (std::size_t i = 0; i < kMagyarKatalogusDb; ++i)
      v.push_back(&kMagyarKatalogus[i]);
    std::sort(v.begin(), v.end(), [](const bejegyzes* x, const bejegyzes* y) {
      return std::strcmp(x->angol, y->angol) < 0;
    });
    return v;
  }();
  return index;
}

bool szamjegy(char c) { return c >= '0' && c <= '9'; }  // digit
bool nagybetu(char c) { return c >= 'A' && c <= 'Z'; }  // capital
bool betu(char c) { return nagybetu(c) || (c >= 'a' && c <= 'z'); }  // letter

// Whether the number whose digits start `s` is read with a vowel first:
// its leading group of three digits is 1 (egy, ezer, egymillió) or starts
// with 5 (öt, ötven, ötszáz).
bool szam_maganhangzo(std::string_view s) {  // number: vowel
  std::size_t n = 0;
  while (n < s.size() && szamjegy(s[n])) ++n;
  const std::size_t elso = n % 3 == 0 ? 3 : n % 3;  // the leading group's digits
  return s[0] == '5' || (elso == 1 && s[0] == '1');
}

// Whether the UTF-8 text `s` starts with a Hungarian accented vowel.
bool ekezetes_maganhangzo(std::string_view s) {  // accented vowel
  static const char* const kBetuk[] = {"\xC3\xA1", "\xC3\xA9", "\xC3\xAD", "\xC3\xB3",
                                       "\xC3\xB6", "\xC5\x91", "\xC3\xBA", "\xC3\xBC",
                                       "\xC5\xB1", "\xC3\x81", "\xC3\x89", "\xC3\x8D",
                                       "\xC3\x93", "\xC3\x96", "\xC5\x90", "\xC3\x9A",
                                       "\xC3\x9C", "\xC5\xB0"};  // á é í ó ö ő ú ü ű, capitals
  for (const char* b : kBetuk)
    if (s.substr(0, 2) == b) return true;
  return false;
}

// Whether the name `s` is read letter by letter: all capitals, or one
// capital with no letter after it.
bool betunkent(std::string_view s) {  // letter by letter
  std::size_t n = 0;
  while (n < s.size() && betu(s[n])) ++n;
  for (std::size_t i = 0; i < n; ++i)
    if (!nagybetu(s[i])) return false;
  return n > 0;
}

// The article right before a place: "a(z) " or "A(z) " at the end of `s`,
// not inside a word. Returns 0 when there is none, else 'a' or 'A'.
char nevelo_elott(const std::string& s) {  // article before
  if (s.size() < 5 || s.compare(s.size() - 4, 4, "(z) ") != 0) return 0;
  const char a = s[s.size() - 5];
  if (a != 'a' && a != 'A') return 0;
  if (s.size() > 5 && betu(s[s.size() - 6])) return 0;
  return a;
}

template <typename Lista>
std::string kitolt(const char* minta, const Lista& ertekek) {  // fill in
  std::string s;
  const std::string_view m(minta);  // pattern
  s.reserve(m.size() + 16 * ertekek.size());
  std::size_t kesz = 0;  // bytes of the pattern copied
  for (std::size_t p = m.find('{'); p != std::string_view::npos; p = m.find('{', p + 1)) {
    if (p + 2 >= m.size() || m[p + 1] < '1' || m[p + 1] > '9' || m[p + 2] != '}') continue;
    s.append(m, kesz, p - kesz);
    const std::size_t i = static_cast<std::size_t>(m[p + 1] - '1');
    if (i < ertekek.size())
      nevelot_tesz(s, std::string_view((ertekek.begin() + i)->data(),
                                       (ertekek.begin() + i)->size()));
    if (i < ertekek.size())
      s.append((ertekek.begin() + i)->data(), (ertekek.begin() + i)->size());
    kesz = p + 3;
    p += 2;
  }
  s.append(m, kesz);
  return s;
}

}  // namespace

const char* nevelo(std::string_view s) {
  static const std::string_view kJelek[] = {"$", "\\", "{", "\"", "(", "\xE2\x80\x9E"};
  for (bool jel = true; jel && !s.empty();) {  // a sign was passed over
    jel = false;
    for (std::string_view j : kJelek)
      if (s.substr(0, j.size()) == j) s.remove_prefix(j.size()), jel = true;
  }
  if (s.empty()) return "a";
  if (szamjegy(s[0])) return szam_maganhangzo(s) ? "az" : "a";
  if (ekezetes_maganhangzo(s)) return "az";
  const char c = s[0];
  const std::string_view maganhangzok = betunkent(s) ? "AEFILMNORSUXY" : "AEIOUaeiou";
  return maganhangzok.find(c) != std::string_view::npos ? "az" : "a";
}

void nevelot_tesz(std::string& s, std::string_view ertek) {
  const char a = nevelo_elott(s);
  if (a == 0) return;
  s.resize(s.size() - 5);
  s += nevelo(ertek);
  if (a == 'A') s[s.size() - (s.back() == 'z' ? 2 : 1)] = 'A';
  s += ' ';
}

const char* ford(nyelv ny, forditando angol) {
  if (ny != kMagyar) return angol.angol;
  const std::vector<const bejegyzes*>& index = magyar_index();
  const auto it = std::lower_bound(index.begin(), index.end(), angol.angol,
                                   [](const bejegyzes* b, const char* keresett) {
                                     return std::strcmp(b->angol, keresett) < 0;
                                   });
  if (it == index.end() || std::strcmp((*it)->angol, angol.angol) != 0 ||
      *(*it)->forditas == '\0')
    return angol.angol;
  return (*it)->forditas;
}

std::string formaz(nyelv ny, forditando minta, const std::vector<std::string>& ertekek) {
  return kitolt(ford(ny, minta), ertekek);
}

std::string formaz(nyelv ny, forditando minta,
                   std::initializer_list<std::string_view> ertekek) {
  return kitolt(ford(ny, minta), ertekek);
}

}  // namespace lossless
