// The names of a candidate's attributes and its text in the input format.
#include <algorithm>

#include "jelolt.h"

namespace lossless {

namespace {

// The vocabulary of --names words: attributes of the schemas a database
// course talks about, kGyartasAttributumok in each language.
const char* const kAngolSzavak[kGyartasAttributumok] = {  // English words
    "student", "course", "teacher", "room",  "day",   "hour",   "grade", "exam",
    "book",    "group",  "address", "phone", "title", "salary", "dept",  "project"};
const char* const kMagyarSzavak[kGyartasAttributumok] = {  // Hungarian words
    "hallgató", "tárgy",   "tanár", "terem", "nap",      "óra",     "jegy",   "vizsga",
    "könyv",    "csoport", "cím",   "telefon", "kurzuskód", "fizetés", "tanszék", "projekt"};

void lista_ki(std::string& t, const halmaz& h, const std::vector<std::string>& nevek) {
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (i > 0) t += ',';
    t += nevek[h[i]];
  }
}

}  // namespace

std::vector<std::string> nevek_sorsol(veletlen& v, std::uint32_t n, bool szavak, nyelv ny) {
  std::vector<std::string> nevek;
  if (!szavak) {
    for (std::uint32_t c = 0; c < n; ++c) nevek.push_back(std::string(1, static_cast<char>('A' + c)));
    return nevek;
  }
  const char* const* szokincs = ny == kMagyar ? kMagyarSzavak : kAngolSzavak;  // vocabulary
  std::vector<std::uint32_t> sorrend(kGyartasAttributumok);  // order
  for (std::uint32_t i = 0; i < kGyartasAttributumok; ++i) sorrend[i] = i;
  for (std::uint32_t i = 0; i < n; ++i)
    std::swap(sorrend[i], sorrend[i + egyenletes(v, kGyartasAttributumok - i)]);
  for (std::uint32_t i = 0; i < n; ++i) nevek.emplace_back(szokincs[sorrend[i]]);
  return nevek;
}

std::string bemenet_szoveg(const vazlat& v, const std::vector<std::string>& nevek,
                           bool tobb) {
  std::string t;
  for (const halmaz& s : v.semak) lista_ki(t, s, nevek), t += '\n';
  t += '\n';
  for (const ff& d : v.fuggosegek) t += sor_szoveg(d, false, nevek) + '\n';
  if (tobb)
    for (const ff& d : v.tobberteku) t += sor_szoveg(d, true, nevek) + '\n';
  return t;
}

}  // namespace lossless
