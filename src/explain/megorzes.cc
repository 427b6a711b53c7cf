// Dependency preservation: one test per distinct left side, with closures
// that touch only what they reach and are remembered by their seed.
#include "megorzes.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>

#include "hash_table.h"
#include "ismetles.h"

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

// Appends [eleje, vege) as one more list, as it is.
void hozzaad(listak& l, const std::uint32_t* eleje, const std::uint32_t* vege) {
  if (l.kezd.empty()) l.kezd.push_back(0);
  l.elem.insert(l.elem.end(), eleje, vege);
  l.kezd.push_back(l.elem.size());
}

// Appends the distinct elements of v as one more list.
void hozzaad(listak& l, oszlop_szelet v) {  // append
  if (l.kezd.empty()) l.kezd.push_back(0);
  const std::size_t from = l.elem.size();
  l.elem.insert(l.elem.end(), v.begin(), v.end());
  const auto eleje = l.elem.begin() + static_cast<std::ptrdiff_t>(from);  // its start
  if (std::adjacent_find(eleje, l.elem.end(), std::greater_equal<std::uint32_t>()) !=
      l.elem.end()) {
    std::sort(eleje, l.elem.end());
    l.elem.erase(std::unique(eleje, l.elem.end()), l.elem.end());
  }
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

// Closures under one set of dependencies (Beeri and Bernstein's counters):
// a closure costs only the dependencies its names reach, counters reset by
// stamps. ("lezaro": closer)
struct lezaro {
  listak bal, jobb;                     // per dependency: left side, right side
  listak hasznalo;                      // per column: dependencies with it on the left
  std::vector<std::uint32_t> ures_bal;  // dependencies with an empty left side
  std::uint32_t pecset = 0;             // stamp of the current closure
  std::vector<std::uint32_t> f_pecset, hatra;  // per dependency: stamp, names missing
  std::vector<std::uint32_t> c_pecset;         // per column: in the current closure
  std::vector<std::uint32_t> verem;            // stack
  std::vector<std::uint32_t> tagok;            // members of the current closure
  std::uint64_t munka = 0;                     // work: dependency visits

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
        if (f_pecset[d] != pecset)
          f_pecset[d] = pecset, hatra[d] = static_cast<std::uint32_t>(bal.size(d));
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
struct megorzes {           // preservation
  listak semak;             // per sub-schema: distinct columns
  listak tartalmazo;        // per column: sub-schemas holding it
  lezaro f;                 // closures under every functional dependency
  lezaro e;                 // under those inside one sub-schema
  std::uint32_t proba = 0;  // test stamp
  std::vector<std::uint32_t> z_pecset, y_pecset,
      sorban;  // per column, column, sub-schema
  // Remembered closures, flat: list i of emlek_mag is a seed, list i of
  // emlek_zart its closure; emlek_tabla finds i by the seed's hash.
  listak emlek_mag, emlek_zart;         // memory: seeds, closures
  hash_tabla emlek_tabla;               // memory table: seed hash -> i
  std::uint64_t egyeb = 0;              // other work: sub-schemas and names looked at
  std::vector<std::uint32_t> sor, mag;  // queue of sub-schemas; a seed
  std::vector<std::uint32_t> zart;      // closed: the last closure within its sub-schema
  std::uint32_t jel_pecset = 0;         // marking stamp
  std::vector<std::uint32_t> jelolt;  // marked: per column, a remembered closure's names

  megorzes(std::size_t n, listak s, listak bal, listak jobb, listak e_bal, listak e_jobb)
      : semak(std::move(s)), f(n, bal, jobb), e(n, std::move(e_bal), std::move(e_jobb)) {
    tartalmazo = fordit(semak, n);
    z_pecset.assign(n, 0);
    y_pecset.assign(n, 0);
    jelolt.assign(n, 0);
    sorban.assign(semak.kezd.size() - 1, 0);
    emlek_mag.kezd.push_back(0);
    emlek_zart.kezd.push_back(0);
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
  bool vizsgal(oszlop_szelet x, const std::vector<std::uint32_t>& y,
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
  std::uint64_t h = lista_hash(0, mag.data(), mag.data() + mag.size());
  if (h == kUres) h = 0;
  const std::ptrdiff_t hely = ht_keres(emlek_tabla, h, 0, [&](std::uint32_t i) {
    return std::equal(emlek_mag.begin(i), emlek_mag.end(i), mag.begin(), mag.end());
  });
  if (hely < 0) {
    f.kezd();
    for (std::uint32_t c : mag) f.betesz(c);
    f.fut();
    for (const std::uint32_t* p = semak.begin(r); p != semak.end(r); ++p)
      if (f.benne(*p)) zart.push_back(*p);
    if (emlek_mag.elem.size() + emlek_zart.elem.size() + f.tagok.size() <= kEmlekMeret) {
      ht_betesz(emlek_tabla, h, static_cast<std::uint32_t>(emlek_mag.kezd.size() - 1));
      hozzaad(emlek_mag, mag.data(), mag.data() + mag.size());
      hozzaad(emlek_zart, f.tagok.data(), f.tagok.data() + f.tagok.size());
    }
    return;
  }
  const std::uint32_t i = emlek_tabla.rekeszek[static_cast<std::size_t>(hely)].ertek;
  ++jel_pecset;
  egyeb += emlek_zart.size(i);
  for (const std::uint32_t* p = emlek_zart.begin(i); p != emlek_zart.end(i); ++p)
    jelolt[*p] = jel_pecset;
  for (const std::uint32_t* p = semak.begin(r); p != semak.end(r); ++p)
    if (jelolt[*p] == jel_pecset) zart.push_back(*p);
}

// Whether every name of `y` comes into Z from `x`; Z is left in z_pecset.
bool megorzes::vizsgal(oszlop_szelet x,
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

bool egyenlo(const listak& l, std::size_t i, std::size_t j) {  // equal lists
  return std::equal(l.begin(i), l.end(i), l.begin(j), l.end(j));
}

// The tests' input: the sub-schemas, every distinct functional dependency
// (list i of bal and jobb), those inside one sub-schema, and the others,
// which need a test, grouped by left side.
struct bemenet {  // input
  listak semak, bal, jobb, e_bal, e_jobb;
  std::vector<std::uint32_t> hova;  // where: per dependency line, its list, or kNincs
  listak csoportok;                 // groups: lists to test, one group per left side
};

constexpr std::uint32_t kNincs = ~std::uint32_t{0};  // none: a multivalued line

// The functional dependency lines as sets (list k is line sorok[k]), and
// each line's first equal line: a repeated line adds nothing to any test.
struct sorok_adat {  // lines' data
  listak bal, jobb;
  std::vector<std::uint32_t> sorok;  // lines: list -> line index
  std::vector<std::uint32_t> elso;   // first: list -> its first equal list
};

sorok_adat sorok_olvas(const feladat& f, std::uint64_t& munka) {  // read the lines
  sorok_adat s;
  for (std::size_t d = 0; d < f.fuggosegek.size(); ++d) {
    const fuggoseg& g = f.fuggosegek[d];
    if (g.tobberteku) continue;
    s.sorok.push_back(static_cast<std::uint32_t>(d));
    hozzaad(s.bal, g.bal);
    hozzaad(s.jobb, g.jobb);
    munka += g.bal.size() + g.jobb.size() + 1;
  }
  for (listak* l : {&s.bal, &s.jobb})
    if (l->kezd.empty()) l->kezd.push_back(0);
  s.elso = elso_elofordulas(
      s.sorok.size(),
      [&](std::size_t k) {
        return lista_hash(lista_hash(0, s.bal.begin(k), s.bal.end(k)), s.jobb.begin(k),
                          s.jobb.end(k));
      },
      [&](std::size_t k, std::size_t j) {
        return egyenlo(s.bal, k, j) && egyenlo(s.jobb, k, j);
      });
  return s;
}

// The lists to test grouped by left side, groups in order of first
// appearance, each group's lists in order.
listak csoportosit(const listak& bal, const std::vector<std::uint32_t>& tesztelt) {
  const std::vector<std::uint32_t> elso = elso_elofordulas(
      tesztelt.size(),
      [&](std::size_t k) {
        return lista_hash(0, bal.begin(tesztelt[k]), bal.end(tesztelt[k]));
      },
      [&](std::size_t k, std::size_t j) {
        return egyenlo(bal, tesztelt[k], tesztelt[j]);
      });
  std::vector<std::uint32_t> csoport(tesztelt.size());  // group: per list to test
  std::vector<std::uint32_t> listak_db;                 // lists in each group
  for (std::size_t k = 0; k < tesztelt.size(); ++k) {
    if (elso[k] == k) listak_db.push_back(0);
    csoport[k] = elso[k] == k ? static_cast<std::uint32_t>(listak_db.size() - 1)
                              : csoport[elso[k]];
    ++listak_db[csoport[k]];
  }
  listak c;
  c.kezd.assign(listak_db.size() + 1, 0);
  for (std::size_t g = 0; g < listak_db.size(); ++g)
    c.kezd[g + 1] = c.kezd[g] + listak_db[g];
  c.elem.resize(tesztelt.size());
  std::vector<std::size_t> hely(c.kezd.begin(), c.kezd.end() - 1);  // next free slot
  for (std::size_t k = 0; k < tesztelt.size(); ++k)
    c.elem[hely[csoport[k]]++] = tesztelt[k];
  return c;
}

// Finding the dependencies inside one sub-schema only saves work later, so
// it stops looking once half of `korlat` is spent.
bemenet bemenet_epit(const feladat& f, std::uint64_t& munka,
                     std::uint64_t korlat) {  // build the input
  bemenet b;
  for (const reszsema& r : f.reszsemak) hozzaad(b.semak, r.nevek);
  for (listak* l : {&b.semak, &b.bal, &b.jobb, &b.e_bal, &b.e_jobb})
    if (l->kezd.empty()) l->kezd.push_back(0);
  // Reading counts in the total, not in the search's half.
  std::uint64_t olvasas = b.semak.elem.size();  // reading
  const listak tartalmazo = fordit(b.semak, f.oszlopok.size());
  sorok_adat s = sorok_olvas(f, olvasas);
  b.hova.assign(f.fuggosegek.size(), kNincs);
  // Without repeated lines the lists are taken over whole, not copied.
  bool ismetles = false;  // repeats
  for (std::size_t k = 0; k < s.elso.size(); ++k) ismetles = ismetles || s.elso[k] != k;
  std::vector<std::uint32_t> xy, tesztelt;
  std::uint32_t i = 0;  // the next list
  for (std::size_t k = 0; k < s.sorok.size(); ++k) {
    if (s.elso[k] != k) {
      b.hova[s.sorok[k]] = b.hova[s.sorok[s.elso[k]]];
      continue;
    }
    b.hova[s.sorok[k]] = i++;
    if (ismetles) {
      hozzaad(b.bal, s.bal.begin(k), s.bal.end(k));
      hozzaad(b.jobb, s.jobb.begin(k), s.jobb.end(k));
    }
    xy.clear();
    std::set_union(s.bal.begin(k), s.bal.end(k), s.jobb.begin(k), s.jobb.end(k),
                   std::back_inserter(xy));
    const bool keres = munka <= korlat / 2;  // look for a sub-schema holding it
    munka += xy.size();
    if (keres && egy_semaban(b.semak, tartalmazo, xy, munka)) {
      // It holds within its sub-schema, so it is preserved; it still helps
      // the others.
      hozzaad(b.e_bal, s.bal.begin(k), s.bal.end(k));
      hozzaad(b.e_jobb, s.jobb.begin(k), s.jobb.end(k));
      continue;
    }
    tesztelt.push_back(i - 1);
  }
  if (!ismetles) b.bal = std::move(s.bal), b.jobb = std::move(s.jobb);
  b.csoportok = csoportosit(b.bal, tesztelt);
  munka += olvasas + 2 * tesztelt.size();
  return b;
}

}  // namespace

std::uint64_t megorzes_munka(const feladat& f) {
  std::uint64_t nevek = 0;  // names
  for (const reszsema& r : f.reszsemak) nevek += r.nevek.size();
  for (const fuggoseg& d : f.fuggosegek) nevek += d.bal.size() + d.jobb.size();
  return kMegorzesAlap + kMegorzesNevenkent * nevek;
}

namespace {

// Whether each name of list i's right side could come into Z from its left
// side: Z only ever holds the left side and names of sub-schemas, so a
// target in no sub-schema and not on the left is never reached.
bool elerheto(const megorzes& p, const listak& bal, const listak& jobb,
              std::uint32_t i) {  // reachable
  return std::all_of(jobb.begin(i), jobb.end(i), [&](std::uint32_t c) {
    return p.tartalmazo.size(c) > 0 || std::binary_search(bal.begin(i), bal.end(i), c);
  });
}

// The test for one group (one left side), marking its lost lists; a group
// none of whose lists can be preserved is not tested.
void csoport_vizsgal(megorzes& p, const listak& bal, const listak& jobb,
                     const std::uint32_t* eleje, const std::uint32_t* vege,
                     std::uint64_t korlat, std::vector<std::uint8_t>& elveszett,
                     std::vector<std::uint32_t>& y) {  // test a group
  y.clear();
  bool remeny = false;  // hope: some list of the group may be preserved
  for (const std::uint32_t* i = eleje; i != vege; ++i) {
    y.insert(y.end(), jobb.begin(*i), jobb.end(*i));
    remeny = remeny || elerheto(p, bal, jobb, *i);
  }
  p.egyeb += y.size();
  if (!remeny) {
    for (const std::uint32_t* i = eleje; i != vege; ++i) elveszett[*i] = 1;
    return;
  }
  std::sort(y.begin(), y.end());
  y.erase(std::unique(y.begin(), y.end()), y.end());
  p.vizsgal(oszlop_szelet(bal.begin(*eleje), bal.end(*eleje)), y, korlat);
  for (const std::uint32_t* i = eleje; i != vege; ++i)
    elveszett[*i] = !std::all_of(jobb.begin(*i), jobb.end(*i), [&](std::uint32_t c) {
      return p.z_pecset[c] == p.proba;
    });
}

}  // namespace

megorzes_eredmeny megorzes_vizsgal(const feladat& f, std::uint64_t munka) {
  megorzes_eredmeny e;
  // Without a functional dependency there is nothing to test.
  if (std::all_of(f.fuggosegek.begin(), f.fuggosegek.end(),
                  [](const fuggoseg& d) { return d.tobberteku; }))
    return e;
  std::uint64_t epites = 0;  // work of building
  bemenet b = bemenet_epit(f, epites, munka);
  if (b.csoportok.kezd.size() <= 1) return e;  // each lies inside a sub-schema
  const listak bal = b.bal, jobb = b.jobb;
  megorzes p(f.oszlopok.size(), std::move(b.semak), std::move(b.bal), std::move(b.jobb),
             std::move(b.e_bal), std::move(b.e_jobb));
  std::vector<std::uint8_t> elveszett(bal.kezd.size() - 1, 0);  // lost: per list
  std::vector<std::uint32_t> y;
  const listak& cs = b.csoportok;
  for (std::size_t g = 0; g + 1 < cs.kezd.size(); ++g) {  // one group: one left side
    csoport_vizsgal(p, bal, jobb, cs.begin(g), cs.end(g), munka, elveszett, y);
    if (p.munka() + epites > munka) {
      e.meghatarozott = false;
      return e;
    }
  }
  for (std::size_t d = 0; d < f.fuggosegek.size(); ++d)
    if (b.hova[d] != kNincs && elveszett[b.hova[d]])
      e.nem_megorzott.push_back(f.fuggosegek[d].sor);
  return e;
}

}  // namespace lossless
