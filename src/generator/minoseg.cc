// The rules that make an exercise worth giving out.
#include <algorithm>

#include "jelolt.h"
#include "kovetkezmeny.h"

namespace lossless {

namespace {

bool tartomanyban(std::size_t x, const tartomany& t) {  // within the range
  return x >= t.also && x <= t.felso;
}

// Sizes within the ranges, every attribute in a sub-schema, no sub-schema
// inside another (nor two equal).
bool semak_jok(const vazlat& v, const gyartas_beallitas& b) {  // sub-schemas good
  if (!tartomanyban(v.n, b.attributumok) || !tartomanyban(v.semak.size(), b.semak) ||
      !tartomanyban(v.fuggosegek.size() + v.tobberteku.size(), b.fuggosegek))
    return false;
  halmaz mind;  // all
  for (std::size_t i = 0; i < v.semak.size(); ++i) {
    mind = unio(mind, v.semak[i]);
    for (std::size_t j = 0; j < v.semak.size(); ++j)
      if (i != j && resze(v.semak[i], v.semak[j])) return false;
  }
  return mind.size() == v.n && (mind.empty() || mind.back() == v.n - 1);
}

// No side empty, no name on both sides, no multivalued line whose sides
// make up the whole schema.
bool nem_trivialis(const vazlat& v) {  // not trivial
  for (const std::vector<ff>* g : {&v.fuggosegek, &v.tobberteku})
    for (const ff& d : *g)
      if (d.bal.empty() || d.jobb.empty() || !metszet(d.bal, d.jobb).empty()) return false;
  for (const ff& d : v.tobberteku)
    if (unio(d.bal, d.jobb).size() == v.n) return false;
  return true;
}

}  // namespace

// Dependency `d` as a line of the input: "X->Y", or "X->>Y" when `tobb`.
std::string sor_szoveg(const ff& d, bool tobb, const std::vector<std::string>& nevek) {
  std::string t;  // text
  for (std::size_t i = 0; i < d.bal.size(); ++i) t += (i ? "," : "") + nevek[d.bal[i]];
  t += tobb ? "->>" : "->";
  for (std::size_t i = 0; i < d.jobb.size(); ++i) t += (i ? "," : "") + nevek[d.jobb[i]];
  return t;
}

feladat modellje(const vazlat& v, std::size_t kihagy, std::string* cel) {
  feladat f;
  for (std::uint32_t c = 0; c < v.n; ++c) f.oszlopok.push_back(std::string(1, static_cast<char>('A' + c)));
  f.attributumok = v.n;
  for (std::size_t i = 0; i < v.semak.size(); ++i)
    f.reszsemak.push_back({static_cast<int>(i + 1), oszlop_vektor(v.semak[i])});
  std::size_t sor = 0;  // line, counted from 0 among the dependencies
  for (const std::vector<ff>* g : {&v.fuggosegek, &v.tobberteku}) {
    const bool tobb = g == &v.tobberteku;
    for (const ff& d : *g) {
      if (sor++ == kihagy) {
        if (cel != nullptr) *cel = sor_szoveg(d, tobb, f.oszlopok);
        continue;
      }
      const int szam = static_cast<int>(v.semak.size() + 1 + sor);  // its line number
      f.fuggosegek.push_back({szam, tobb, oszlop_vektor(d.bal), oszlop_vektor(d.jobb)});
      f.van_tobberteku = f.van_tobberteku || tobb;
    }
  }
  return f;
}

namespace {

// Whether some line follows from the others (a repeated line among them).
bool van_kovetkezo(const vazlat& v) {  // has an implied line
  const std::size_t db = v.fuggosegek.size() + v.tobberteku.size();
  for (std::size_t i = 0; i < db; ++i) {
    std::string cel;
    const feladat f = modellje(v, i, &cel);
    const kovetkezmeny k = kovetkezik(f, cel);
    if (!k.meghatarozott || k.teljesul) return true;
  }
  return false;
}

}  // namespace

bool alak_jo(const vazlat& v, const gyartas_beallitas& b) {
  return semak_jok(v, b) && nem_trivialis(v);
}

bool minoseg_jo(const vazlat& v) { return !van_kovetkezo(v); }

}  // namespace lossless
