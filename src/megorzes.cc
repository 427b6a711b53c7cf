// Dependency preservation, tested one dependency at a time with closures
// that touch only what they reach.
#include "megorzes.h"

#include <algorithm>
#include <cstddef>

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

// The test for each dependency X -> Y: Z := X, then Z := Z ∪ (closure(Z ∩ R)
// ∩ R) over the sub-schemas R until Z stops growing; preserved when Y ⊆ Z.
// A dependency inside one sub-schema is preserved at once. Only the
// sub-schemas that gained a name of Z are looked at again, and each closure
// touches only the dependencies its names reach (counters reset lazily), so
// the cost follows what the closures find rather than the input's size.
struct megorzes {                       // preservation
  std::size_t n;                        // columns
  listak bal, jobb;                     // per dependency: distinct left side, right side
  listak hasznalo;                      // per column: dependencies with it on the left
  listak semak;                         // per sub-schema: distinct columns
  listak tartalmazo;                    // per column: sub-schemas holding it
  std::vector<std::uint32_t> ures_bal;  // dependencies with an empty left side

  // Closure state, valid where the stamp is current.
  std::uint32_t lezaras = 0;                   // closure stamp
  std::vector<std::uint32_t> f_pecset, hatra;  // per dependency: stamp, names missing
  std::vector<std::uint32_t> c_pecset;         // per column: in the closure
  std::vector<std::uint32_t> verem;            // stack
  // Z and the queue of sub-schemas, valid where the stamp is current.
  std::uint32_t proba = 0;  // test stamp
  std::vector<std::uint32_t> z_pecset, y_pecset, sorban;
  std::uint64_t munka = 0;  // work: dependency visits so far
  std::uint64_t korlat = 0;  // limit

  explicit megorzes(const feladat& m) : n(m.oszlopok.size()) {
    const std::size_t d_db = m.fuggosegek.size();
    for (const fuggoseg& f : m.fuggosegek) {
      // A multivalued dependency takes part as a dependency of nothing.
      hozzaad(bal, f.tobberteku ? std::vector<oszlop_t>{} : f.bal);
      hozzaad(jobb, f.tobberteku ? std::vector<oszlop_t>{} : f.jobb);
    }
    for (const reszsema& r : m.reszsemak) hozzaad(semak, r.nevek);
    for (listak* l : {&bal, &jobb, &semak})
      if (l->kezd.empty()) l->kezd.push_back(0);
    for (std::size_t d = 0; d < d_db; ++d)
      if (bal.size(d) == 0) ures_bal.push_back(static_cast<std::uint32_t>(d));
    hasznalo = fordit(bal, n);
    tartalmazo = fordit(semak, n);
    f_pecset.assign(d_db, 0);
    hatra.assign(d_db, 0);
    c_pecset.assign(n, 0);
    z_pecset.assign(n, 0);
    y_pecset.assign(n, 0);
    sorban.assign(m.reszsemak.size(), 0);
  }

  void lezar_betesz(std::uint32_t c) {  // closure: add
    if (c_pecset[c] == lezaras) return;
    c_pecset[c] = lezaras;
    verem.push_back(c);
  }

  void kivalt(std::uint32_t d) {  // fire a dependency
    for (const std::uint32_t* p = jobb.begin(d); p != jobb.end(d); ++p) lezar_betesz(*p);
  }

  // The closure of Z ∩ R under all dependencies, left in c_pecset.
  void lezar(std::size_t r) {  // close
    ++lezaras;
    verem.clear();
    for (const std::uint32_t* p = semak.begin(r); p != semak.end(r); ++p)
      if (z_pecset[*p] == proba) lezar_betesz(*p);
    for (std::uint32_t d : ures_bal) kivalt(d);
    munka += ures_bal.size() + semak.size(r);
    while (!verem.empty()) {
      const std::uint32_t c = verem.back();
      verem.pop_back();
      munka += hasznalo.size(c) + 1;
      for (const std::uint32_t* p = hasznalo.begin(c); p != hasznalo.end(c); ++p) {
        const std::uint32_t d = *p;
        if (f_pecset[d] != lezaras) {
          f_pecset[d] = lezaras;
          hatra[d] = static_cast<std::uint32_t>(bal.size(d));
        }
        if (--hatra[d] == 0) kivalt(d);
      }
    }
  }

  // Whether X ∪ Y lies inside one sub-schema.
  bool egy_semaban(std::size_t d) {  // inside one sub-schema
    std::uint32_t ritka = 0;         // the column in fewest sub-schemas
    std::size_t legkevesebb = static_cast<std::size_t>(-1);
    bool van = false;
    for (const listak* l : {&bal, &jobb})
      for (const std::uint32_t* p = l->begin(d); p != l->end(d); ++p)
        if (tartalmazo.size(*p) < legkevesebb) {
          legkevesebb = tartalmazo.size(*p);
          ritka = *p;
          van = true;
        }
    if (!van) return true;
    for (const std::uint32_t* q = tartalmazo.begin(ritka); q != tartalmazo.end(ritka);
         ++q) {
      const std::uint32_t* sb = semak.begin(*q);
      const std::uint32_t* se = semak.end(*q);
      auto benne = [&](std::uint32_t c) { return std::binary_search(sb, se, c); };
      if (std::all_of(bal.begin(d), bal.end(d), benne) &&
          std::all_of(jobb.begin(d), jobb.end(d), benne))
        return true;
    }
    return false;
  }

  bool megorzott(std::size_t d) {  // preserved
    if (egy_semaban(d)) return true;
    ++proba;
    std::size_t hianyzik = 0;  // names of Y not yet in Z
    for (const std::uint32_t* p = bal.begin(d); p != bal.end(d); ++p)
      z_pecset[*p] = proba;
    for (const std::uint32_t* p = jobb.begin(d); p != jobb.end(d); ++p) {
      if (z_pecset[*p] == proba) continue;
      if (tartalmazo.size(*p) == 0) return false;  // no sub-schema can bring it into Z
      y_pecset[*p] = proba;
      ++hianyzik;
    }
    if (hianyzik == 0) return true;
    std::vector<std::uint32_t> sor;           // queue of sub-schemas
    auto sorba_tesz = [&](std::uint32_t c) {  // enqueue the sub-schemas holding c
      for (const std::uint32_t* q = tartalmazo.begin(c); q != tartalmazo.end(c); ++q)
        if (sorban[*q] != proba) {
          sorban[*q] = proba;
          sor.push_back(*q);
        }
    };
    for (const std::uint32_t* p = bal.begin(d); p != bal.end(d); ++p) sorba_tesz(*p);
    // With dependencies of empty left side, closure(∅) is not empty and
    // every sub-schema contributes, even one that shares nothing with Z.
    if (!ures_bal.empty())
      for (std::uint32_t q = 0; q < sorban.size(); ++q)
        if (sorban[q] != proba) {
          sorban[q] = proba;
          sor.push_back(q);
        }
    while (!sor.empty() && munka <= korlat) {
      const std::uint32_t r = sor.back();
      sor.pop_back();
      lezar(r);
      // Names added here bring r back into the queue only through other
      // sub-schemas' additions: its own closure does not grow from them.
      sorban[r] = proba;
      for (const std::uint32_t* p = semak.begin(r); p != semak.end(r); ++p) {
        const std::uint32_t c = *p;
        if (c_pecset[c] != lezaras || z_pecset[c] == proba) continue;
        z_pecset[c] = proba;
        if (y_pecset[c] == proba && --hianyzik == 0) return true;
        sorba_tesz(c);
      }
      sorban[r] = 0;
    }
    return false;
  }
};

}  // namespace

std::uint64_t megorzes_munka(const feladat& f) {
  std::uint64_t nevek = 0;  // names
  for (const reszsema& r : f.reszsemak) nevek += r.nevek.size();
  for (const fuggoseg& d : f.fuggosegek) nevek += d.bal.size() + d.jobb.size();
  return kMegorzesAlap + kMegorzesNevenkent * nevek;
}

megorzes_eredmeny megorzes_vizsgal(const feladat& f, std::uint64_t munka) {
  megorzes_eredmeny e;
  megorzes p(f);
  p.korlat = munka;
  for (std::size_t d = 0; d < f.fuggosegek.size(); ++d) {
    if (f.fuggosegek[d].tobberteku) continue;
    const bool megorzott = p.megorzott(d);
    if (p.munka > munka) {
      e.meghatarozott = false;
      e.nem_megorzott.clear();
      break;
    }
    if (!megorzott) e.nem_megorzott.push_back(f.fuggosegek[d].sor);
  }
  return e;
}

}  // namespace lossless
