// Dependency preservation: one test per distinct left side, with closures
// that touch only what they reach and are remembered by their seed.
#include "megorzes.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

namespace lossless {

namespace {

// Lists of lists, stored flat.
struct listak {                     // lists
  std::vector<std::size_t> kezd;    // starts, one more than lists
  std::vector<std::uint32_t> elem;  // elements
  const std::uint32_t* begin(std::size_t i) const { return elem.data() + kezd[i]; }
  const std::uint32_t* end(std::size_t i) const { return elem.data() + kezd[i + 1]; }
  std::size_t size(std::size_t i) const { return kezd[i + 1] - kezd[i]; }
};

// Appends the distinct elements of v as one more list.
void hozzaad(listak& l, const std::vector<oszlop_t>& v) {  // append
  if (l.kezd.empty()) l.kezd.push_back(0);
  const std::size_t from = l.elem.size();
  l.elem.insert(l.elem.end(), v.begin(), v.end());
  std::sort(l.elem.begin() + static_cast<std::ptrdiff_t>(from), l.elem.end());
  l.elem.erase(
      std::unique(l.elem.begin() + static_cast<std::ptrdiff_t>(from), l.elem.end()),
      l.elem.end());
  l.kezd.push_back(l.elem.size());
}

// The inverse of `l` over n keys: for each key, the lists that hold it, in
// order.
listak fordit(const listak& l, std::size_t n) {  // invert
  listak f;
  f.kezd.assign(n + 1, 0);
  for (std::uint32_t x : l.elem) ++f.kezd[x + 1];
  for (std::size_t k = 0; k < n; ++k) f.kezd[k + 1] += f.kezd[k];
  f.elem.resize(l.elem.size());
  std::vector<std::size_t> hely(f.kezd.begin(), f.kezd.end() - 1);  // next free slot
  const std::size_t listak_db = l.kezd.empty() ? 0 : l.kezd.size() - 1;
  for (std::size_t i = 0; i < listak_db; ++i)
    for (const std::uint32_t* p = l.begin(i); p != l.end(i); ++p)
      f.elem[hely[*p]++] = static_cast<std::uint32_t>(i);
  return f;
}


// Names of remembered closures kept at most, 16 MB of them.
constexpr std::size_t kEmlekMeret = std::size_t{1} << 22;  // memory size

struct halmaz_hash {  // set hash
  std::size_t operator()(const std::vector<std::uint32_t>& v) const {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (std::uint32_t x : v) h = (h ^ x) * 1099511628211ull;
    return static_cast<std::size_t>(h ^ h >> 32);
  }
};

// Closures under one set of dependencies (Beeri and Bernstein's counters):
// a closure costs only the dependencies its names reach, counters reset by
// stamps. ("lezaro": closer)
struct lezaro {
  listak bal, jobb;                     // per dependency: left side, right side
  listak hasznalo;                      // per column: dependencies with it on the left
  std::vector<std::uint32_t> ures_bal;  // dependencies with an empty left side
  std::uint32_t pecset = 0;             // stamp of the current closure
  std::vector<std::uint32_t> f_pecset, hatra;  // per dependency: stamp, names missing
  std::vector<std::uint32_t> c_pecset;  // per column: in the current closure
  std::vector<std::uint32_t> verem;     // stack
  std::vector<std::uint32_t> tagok;     // members of the current closure
  std::uint64_t munka = 0;              // work: dependency visits

  lezaro(std::size_t n, listak l, listak j) : bal(std::move(l)), jobb(std::move(j)) {
    const std::size_t d_db = bal.kezd.size() - 1;
    for (std::size_t d = 0; d < d_db; ++d)
      if (bal.size(d) == 0) ures_bal.push_back(static_cast<std::uint32_t>(d));
    hasznalo = fordit(bal, n);
    f_pecset.assign(d_db, 0);
    hatra.assign(d_db, 0);
    c_pecset.assign(n, 0);
  }
  void kezd() {  // begins a closure
    ++pecset;
    verem.clear();
    tagok.clear();
    for (std::uint32_t d : ures_bal) kivalt(d);
    munka += ures_bal.size();
  }
  void betesz(std::uint32_t c) {  // adds a name
    if (c_pecset[c] == pecset) return;
    c_pecset[c] = pecset;
    verem.push_back(c);
    tagok.push_back(c);
  }
  bool benne(std::uint32_t c) const { return c_pecset[c] == pecset; }  // in it
  void kivalt(std::uint32_t d) {  // fires a dependency
    for (const std::uint32_t* p = jobb.begin(d); p != jobb.end(d); ++p) betesz(*p);
  }
  void fut() {  // runs to the closure
    while (!verem.empty()) {
      const std::uint32_t c = verem.back();
      verem.pop_back();
      munka += hasznalo.size(c) + 1;
      for (const std::uint32_t* p = hasznalo.begin(c); p != hasznalo.end(c); ++p) {
        const std::uint32_t d = *p;
        if (f_pecset[d] != pecset) f_pecset[d] = pecset, hatra[d] = static_cast<std::uint32_t>(bal.size(d));
        if (--hatra[d] == 0) kivalt(d);
      }
    }
  }
};

// The test for a left side X: Z := X, then Z := Z ∪ (closure(Z ∩ R) ∩ R)
// over the sub-schemas R until Z stops growing; X -> Y is preserved when
// Y ⊆ Z. Z starts from X's closure under the dependencies that lie inside
// one sub-schema (they hold there, so that part is free); only sub-schemas
// that gained a name of Z are looked at again; closures are remembered by
// their seed Z ∩ R, since the same seeds come back for other left sides.
struct megorzes {                 // preservation
  listak semak;                   // per sub-schema: distinct columns
  listak tartalmazo;              // per column: sub-schemas holding it
  lezaro f;                       // closures under every functional dependency
  lezaro e;                       // under those inside one sub-schema
  std::uint32_t proba = 0;        // test stamp
  std::vector<std::uint32_t> z_pecset, y_pecset, sorban;  // per column, column, sub-schema
  std::unordered_map<std::vector<std::uint32_t>, std::vector<std::uint32_t>, halmaz_hash>
      emlek;                      // memory: seed -> closure, sorted
  std::size_t emlek_meret = 0;    // names remembered
  std::uint64_t egyeb = 0;        // other work: sub-schemas and names looked at
  std::vector<std::uint32_t> sor, mag;  // queue of sub-schemas; a seed
  std::vector<std::uint32_t> zart;      // closed: the last closure within its sub-schema
  std::uint32_t jel_pecset = 0;         // marking stamp
  std::vector<std::uint32_t> jelolt;    // marked: per column, a remembered closure's names

  megorzes(std::size_t n, listak s, listak bal, listak jobb, listak e_bal, listak e_jobb)
      : semak(std::move(s)), f(n, bal, jobb), e(n, std::move(e_bal), std::move(e_jobb)) {
    tartalmazo = fordit(semak, n);
    z_pecset.assign(n, 0);
    y_pecset.assign(n, 0);
    jelolt.assign(n, 0);
    sorban.assign(semak.kezd.size() - 1, 0);
  }
  std::uint64_t munka() const { return f.munka + e.munka + egyeb; }  // work

  void sorba_tesz(std::uint32_t c) {  // enqueues the sub-schemas holding c
    egyeb += tartalmazo.size(c);
    for (const std::uint32_t* q = tartalmazo.begin(c); q != tartalmazo.end(c); ++q)
      if (sorban[*q] != proba) sorban[*q] = proba, sor.push_back(*q);
  }
  // Adds c to Z; returns how many targets it settles (0 or 1).
  std::size_t z_betesz(std::uint32_t c) {  // add to Z
    if (z_pecset[c] == proba) return 0;
    z_pecset[c] = proba;
    sorba_tesz(c);
    return y_pecset[c] == proba;
  }
  void lezart(std::size_t r);  // closure of Z ∩ R
  bool vizsgal(const std::vector<std::uint32_t>& x, const std::vector<std::uint32_t>& y,
               std::uint64_t korlat);  // test
};

// The closure of Z ∩ R within R, left in `zart`. The seed's whole closure
// is remembered, since the same seeds come back in other sub-schemas and for
// other left sides; it is cut to R by marking its names.
void megorzes::lezart(std::size_t r) {
  mag.clear();
  zart.clear();
  egyeb += semak.size(r) + 1;
  for (const std::uint32_t* p = semak.begin(r); p != semak.end(r); ++p)
    if (z_pecset[*p] == proba) mag.push_back(*p);
  const auto it = emlek.find(mag);
  if (it == emlek.end()) {
    f.kezd();
    for (std::uint32_t c : mag) f.betesz(c);
    f.fut();
    for (const std::uint32_t* p = semak.begin(r); p != semak.end(r); ++p)
      if (f.benne(*p)) zart.push_back(*p);
    if (emlek_meret + f.tagok.size() <= kEmlekMeret) {
      emlek_meret += mag.size() + f.tagok.size();
      emlek.emplace(mag, f.tagok);
    }
    return;
  }
  ++jel_pecset;
  egyeb += it->second.size();
  for (std::uint32_t c : it->second) jelolt[c] = jel_pecset;
  for (const std::uint32_t* p = semak.begin(r); p != semak.end(r); ++p)
    if (jelolt[*p] == jel_pecset) zart.push_back(*p);
}

// Whether every name of `y` comes into Z from `x`; Z is left in z_pecset.
bool megorzes::vizsgal(const std::vector<std::uint32_t>& x,
                       const std::vector<std::uint32_t>& y, std::uint64_t korlat) {
  ++proba;
  sor.clear();
  std::size_t hianyzik = 0;  // targets not yet in Z
  for (std::uint32_t c : y) hianyzik += y_pecset[c] != proba, y_pecset[c] = proba;
  e.kezd();
  for (std::uint32_t c : x) e.betesz(c);
  e.fut();
  for (std::uint32_t c : x) hianyzik -= z_betesz(c);
  for (std::uint32_t c : e.tagok) hianyzik -= z_betesz(c);
  // With dependencies of empty left side every sub-schema can add.
  if (!f.ures_bal.empty())
    for (std::uint32_t q = 0; q < sorban.size(); ++q)
      if (sorban[q] != proba) sorban[q] = proba, sor.push_back(q);
  while (hianyzik > 0 && !sor.empty() && munka() <= korlat) {
    const std::uint32_t r = sor.back();
    sor.pop_back();
    sorban[r] = proba;  // its own additions do not bring it back
    lezart(r);
    for (std::uint32_t c : zart) hianyzik -= z_betesz(c);
    sorban[r] = 0;
  }
  return hianyzik == 0;
}

// Whether X ∪ Y lies inside one sub-schema, looked for among the
// sub-schemas of its rarest column.
bool egy_semaban(const listak& semak, const listak& tartalmazo,
                 const std::vector<std::uint32_t>& xy,
                 std::uint64_t& munka) {  // inside one sub-schema
  if (xy.empty()) return true;
  std::uint32_t ritka = xy[0];  // the column in fewest sub-schemas
  for (std::uint32_t c : xy)
    if (tartalmazo.size(c) < tartalmazo.size(ritka)) ritka = c;
  munka += tartalmazo.size(ritka) * xy.size();
  for (const std::uint32_t* q = tartalmazo.begin(ritka); q != tartalmazo.end(ritka); ++q)
    if (std::includes(semak.begin(*q), semak.end(*q), xy.begin(), xy.end())) return true;
  return false;
}

// The tests' input: the sub-schemas, every functional dependency (list i is
// dependency fugg[i]), those inside one sub-schema, and the others, which
// need a test.
struct bemenet {                    // input
  listak semak, bal, jobb, e_bal, e_jobb;
  std::vector<std::size_t> fugg;    // dependencies: list index -> dependency
  std::vector<std::uint32_t> tesztelt;  // tested: list indices, grouped by left side
};

// Finding the dependencies inside one sub-schema only saves work later, so
// it stops looking once half of `korlat` is spent.
bemenet bemenet_epit(const feladat& f, std::uint64_t& munka,
                     std::uint64_t korlat) {  // build the input
  bemenet b;
  for (const reszsema& r : f.reszsemak) hozzaad(b.semak, r.nevek);
  if (b.semak.kezd.empty()) b.semak.kezd.push_back(0);
  const listak tartalmazo = fordit(b.semak, f.oszlopok.size());
  std::vector<std::uint32_t> xy;
  for (std::size_t d = 0; d < f.fuggosegek.size(); ++d) {
    const fuggoseg& g = f.fuggosegek[d];
    if (g.tobberteku) continue;
    const std::uint32_t i = static_cast<std::uint32_t>(b.fugg.size());
    b.fugg.push_back(d);
    hozzaad(b.bal, g.bal);
    hozzaad(b.jobb, g.jobb);
    xy.assign(b.bal.begin(i), b.bal.end(i));
    xy.insert(xy.end(), b.jobb.begin(i), b.jobb.end(i));
    std::sort(xy.begin(), xy.end());
    xy.erase(std::unique(xy.begin(), xy.end()), xy.end());
    const bool keres = munka <= korlat / 2;  // look for a sub-schema holding it
    munka += xy.size();
    if (keres && egy_semaban(b.semak, tartalmazo, xy, munka)) {
      // It holds within its sub-schema, so it is preserved; it still helps
      // the others.
      hozzaad(b.e_bal, g.bal);
      hozzaad(b.e_jobb, g.jobb);
      continue;
    }
    b.tesztelt.push_back(i);
  }
  for (listak* l : {&b.bal, &b.jobb, &b.e_bal, &b.e_jobb})
    if (l->kezd.empty()) l->kezd.push_back(0);
  const listak& bal = b.bal;
  std::sort(b.tesztelt.begin(), b.tesztelt.end(), [&](std::uint32_t x, std::uint32_t y) {
    return std::lexicographical_compare(bal.begin(x), bal.end(x), bal.begin(y), bal.end(y));
  });
  return b;
}

}  // namespace

std::uint64_t megorzes_munka(const feladat& f) {
  std::uint64_t nevek = 0;  // names
  for (const reszsema& r : f.reszsemak) nevek += r.nevek.size();
  for (const fuggoseg& d : f.fuggosegek) nevek += d.bal.size() + d.jobb.size();
  return kMegorzesAlap + kMegorzesNevenkent * nevek;
}

megorzes_eredmeny megorzes_vizsgal(const feladat& f, std::uint64_t munka) {
  megorzes_eredmeny e;
  std::uint64_t epites = 0;  // work of building
  bemenet b = bemenet_epit(f, epites, munka);
  const listak bal = b.bal, jobb = b.jobb;
  megorzes p(f.oszlopok.size(), std::move(b.semak), std::move(b.bal), std::move(b.jobb),
             std::move(b.e_bal), std::move(b.e_jobb));
  std::vector<std::uint32_t> x, y;
  const std::vector<std::uint32_t>& t = b.tesztelt;
  for (std::size_t k = 0, vege; k < t.size(); k = vege) {  // one group: t[k..vege)
    x.assign(bal.begin(t[k]), bal.end(t[k]));
    y.clear();
    for (vege = k; vege < t.size() && std::equal(x.begin(), x.end(), bal.begin(t[vege]),
                                                 bal.end(t[vege]));
         ++vege)
      y.insert(y.end(), jobb.begin(t[vege]), jobb.end(t[vege]));
    std::sort(y.begin(), y.end());
    y.erase(std::unique(y.begin(), y.end()), y.end());
    p.vizsgal(x, y, munka);
    if (p.munka() + epites > munka) {
      e.meghatarozott = false;
      e.nem_megorzott.clear();
      return e;
    }
    for (std::size_t i = k; i < vege; ++i)
      if (!std::all_of(jobb.begin(t[i]), jobb.end(t[i]),
                       [&](std::uint32_t c) { return p.z_pecset[c] == p.proba; }))
        e.nem_megorzott.push_back(f.fuggosegek[b.fugg[t[i]]].sor);
  }
  std::sort(e.nem_megorzott.begin(), e.nem_megorzott.end());
  return e;
}

}  // namespace lossless
