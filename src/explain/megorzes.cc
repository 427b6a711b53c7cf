// Dependency preservation: one test per distinct left side, with closures
// that touch only what they reach and are remembered by their seed.
#include "megorzes.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <iterator>
#include <utility>

#include "ismetles.h"
#include "lezaras.h"
#include "listak.h"

namespace lossless {

namespace {

// Names of remembered closures kept at most, 16 MB of them.
constexpr std::size_t kEmlekMeret = std::size_t{1} << 22;  // memory size

// The test for a left side X: Z := X, then Z := Z ∪ (closure(Z ∩ R) ∩ R)
// over the sub-schemas R until Z stops growing; X -> Y is preserved when
// Y ⊆ Z. Z starts from X's closure under the dependencies that lie inside
// one sub-schema (they hold there, so that part is free); only sub-schemas
// that gained a name of Z are looked at again; closures are remembered by
// their seed Z ∩ R, since the same seeds come back for other left sides.
// The work counts a closure's dependency visits and, as well, each name it
// holds (followed when computed, marked when remembered).
struct megorzes {     // preservation
  listak semak;       // per sub-schema: distinct columns
  listak tartalmazo;  // per column: sub-schemas holding it
  emlekezo f;         // closures under every functional dependency
  lezaro e;           // under those inside one sub-schema
  // The names that e's empty left sides bring, put before X in e's seed so
  // that X's closure lists them first: the order Z grows in fixes the order
  // the sub-schemas are looked at, and with it the work a test spends.
  std::vector<std::uint32_t> e_elol;  // in front
  bool ures_bal = false;              // some functional dependency has an empty left side
  std::uint32_t proba = 0;            // test stamp
  std::vector<std::uint32_t> z_pecset, y_pecset,
      sorban;                           // per column, column, sub-schema
  std::uint64_t egyeb = 0;              // other work: sub-schemas and names looked at
  std::vector<std::uint32_t> sor, mag;  // queue of sub-schemas; a seed
  std::vector<std::uint32_t> zart;      // closed: the last closure within its sub-schema

  std::uint64_t munka() const {  // work
    return lossless::munka(f.l) + lossless::munka(e) + egyeb;
  }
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
  std::size_t z_kezd(oszlop_szelet x);  // Z from X: targets it settles
  void lezart(std::size_t r);           // closure of Z ∩ R
  bool vizsgal(oszlop_szelet x, const std::vector<std::uint32_t>& y,
               std::uint64_t korlat);  // test
};

// The test's state over n columns, for the sub-schemas `semak`, every
// distinct functional dependency (bal, jobb) and those inside one
// sub-schema (e_bal, e_jobb) ("epit": build).
megorzes megorzes_epit(std::size_t n, listak semak, listak tartalmazo, const listak& bal,
                       const listak& jobb, const listak& e_bal, const listak& e_jobb) {
  megorzes p;
  p.semak = std::move(semak);
  p.tartalmazo = std::move(tartalmazo);
  p.f = uj_emlekezo(uj_lezaro(n, bal, jobb), kEmlekMeret);
  p.e = uj_lezaro(n, e_bal, e_jobb);
  for (std::size_t d = 0; d < e_bal.db(); ++d)
    if (e_bal.size(d) == 0)
      p.e_elol.insert(p.e_elol.end(), e_jobb.begin(d), e_jobb.end(d));
  for (std::size_t d = 0; d < bal.db() && !p.ures_bal; ++d) p.ures_bal = bal.size(d) == 0;
  p.z_pecset.assign(n, 0);
  p.y_pecset.assign(n, 0);
  p.sorban.assign(p.semak.db(), 0);
  return p;
}

// The closure of Z ∩ R within R, left in `zart`. The seed's whole closure
// is remembered, since the same seeds come back in other sub-schemas and for
// other left sides.
void megorzes::lezart(std::size_t r) {
  mag.clear();
  zart.clear();
  egyeb += semak.size(r) + 1;
  for (const std::uint32_t* p = semak.begin(r); p != semak.end(r); ++p)
    if (z_pecset[*p] == proba) mag.push_back(*p);
  egyeb += emlekezve_lezar(f, mag.data(), mag.data() + mag.size()).size();
  for (const std::uint32_t* p = semak.begin(r); p != semak.end(r); ++p)
    if (benne(f, *p)) zart.push_back(*p);
}

// Z := X ∪ (X's closure under the dependencies inside one sub-schema);
// returns how many targets that settles.
std::size_t megorzes::z_kezd(oszlop_szelet x) {  // start Z
  const std::vector<std::uint32_t>* z;           // X's closure
  if (e_elol.empty()) {
    z = &lezar(e, x.begin(), x.end());
  } else {
    mag.assign(e_elol.begin(), e_elol.end());
    mag.insert(mag.end(), x.begin(), x.end());
    z = &lezar(e, mag.data(), mag.data() + mag.size());
  }
  egyeb += z->size();
  std::size_t db = 0;  // targets settled
  for (std::uint32_t c : x) db += z_betesz(c);
  for (std::uint32_t c : *z) db += z_betesz(c);
  return db;
}

// Whether every name of `y` comes into Z from `x`; Z is left in z_pecset.
bool megorzes::vizsgal(oszlop_szelet x, const std::vector<std::uint32_t>& y,
                       std::uint64_t korlat) {
  ++proba;
  sor.clear();
  std::size_t hianyzik = 0;  // targets not yet in Z
  for (std::uint32_t c : y) hianyzik += y_pecset[c] != proba, y_pecset[c] = proba;
  hianyzik -= z_kezd(x);
  // With dependencies of empty left side every sub-schema can add.
  if (ures_bal)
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
struct bemenet {                                       // input
  listak semak, tartalmazo, bal, jobb, e_bal, e_jobb;  // tartalmazo: as in megorzes
  std::vector<std::uint32_t> hova;  // where: per dependency line, its list, or kNincs
  listak csoportok;                 // groups: lists to test, one group per left side
};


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
    hozzaad_halmazkent(s.bal, g.bal);
    hozzaad_halmazkent(s.jobb, g.jobb);
    munka += g.bal.size() + g.jobb.size() + 1;
  }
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
  std::vector<std::uint32_t> hely(c.kezd.begin(), c.kezd.end() - 1);  // next free slot
  for (std::size_t k = 0; k < tesztelt.size(); ++k)
    c.elem[hely[csoport[k]]++] = tesztelt[k];
  return c;
}

// Finding the dependencies inside one sub-schema only saves work later, so
// it stops looking once half of `korlat` is spent.
bemenet bemenet_epit(const feladat& f, std::uint64_t& munka,
                     std::uint64_t korlat) {  // build the input
  bemenet b;
  for (const reszsema& r : f.reszsemak) hozzaad_halmazkent(b.semak, r.nevek);
  // Reading counts in the total, not in the search's half.
  std::uint64_t olvasas = b.semak.elem.size();  // reading
  b.tartalmazo = fordit(b.semak, f.oszlopok.size());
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
    if (keres && egy_semaban(b.semak, b.tartalmazo, xy, munka)) {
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

// Whether some name of list i's right side outside its left side could come
// into Z: Z only ever holds the left side and names of sub-schemas, so a
// target in no sub-schema is never reached.
bool elerheto(const megorzes& p, const listak& bal, const listak& jobb,
              std::uint32_t i) {  // reachable
  return std::any_of(jobb.begin(i), jobb.end(i), [&](std::uint32_t c) {
    return p.tartalmazo.size(c) > 0 && !std::binary_search(bal.begin(i), bal.end(i), c);
  });
}

// The names outside Z of each list's right side, ascending, one after
// another; list i's are elem[hol[i].first .. hol[i].second).
struct hianyzok {                 // missing names
  std::vector<std::uint32_t> elem;  // elements
  std::vector<std::pair<std::uint32_t, std::uint32_t>> hol;  // where: per list
};

// The test for one group (one left side): each list's right-side names
// outside Z go to `h`; a group none of whose names can come in is not
// tested.
void csoport_vizsgal(megorzes& p, const listak& bal, const listak& jobb,
                     const std::uint32_t* eleje, const std::uint32_t* vege,
                     std::uint64_t korlat, hianyzok& h,
                     std::vector<std::uint32_t>& y) {  // test a group
  y.clear();
  bool remeny = false;  // hope: some name of the group may come in
  for (const std::uint32_t* i = eleje; i != vege; ++i) {
    y.insert(y.end(), jobb.begin(*i), jobb.end(*i));
    remeny = remeny || elerheto(p, bal, jobb, *i);
  }
  p.egyeb += y.size();
  if (remeny) {
    std::sort(y.begin(), y.end());
    y.erase(std::unique(y.begin(), y.end()), y.end());
    p.vizsgal(oszlop_szelet(bal.begin(*eleje), bal.end(*eleje)), y, korlat);
  }
  for (const std::uint32_t* i = eleje; i != vege; ++i) {
    h.hol[*i].first = static_cast<std::uint32_t>(h.elem.size());
    for (const std::uint32_t* c = jobb.begin(*i); c != jobb.end(*i); ++c) {
      const bool bent = remeny ? p.z_pecset[*c] == p.proba
                               : std::binary_search(bal.begin(*i), bal.end(*i), *c);
      if (!bent) h.elem.push_back(*c);
    }
    h.hol[*i].second = static_cast<std::uint32_t>(h.elem.size());
  }
}

// The lines not preserved and their lost dependencies, in line order, each
// line's lost names in the order it writes them, each once. A line's lost
// names are its list's [eleje, vege), so they are counted first and the
// lists take no more room than they hold: on an input of unrelated lines
// nearly every line is lost.
void elveszettek_listaz(const feladat& f, const std::vector<std::uint32_t>& hova,
                        const hianyzok& h, megorzes_eredmeny& e) {  // list the lost
  std::size_t sor_db = 0, db = 0;  // lines, lost dependencies
  for (std::size_t d = 0; d < f.fuggosegek.size(); ++d) {
    if (hova[d] == kNincs) continue;
    const auto [eleje, vege] = h.hol[hova[d]];
    sor_db += eleje != vege;
    db += vege - eleje;
  }
  e.nem_megorzott.reserve(sor_db);
  e.elveszettek.reserve(db);
  // Each lost name of the line at hand is stamped; a name taken loses its
  // stamp, so that a repeat on the line is not taken again.
  std::vector<std::uint32_t> pecsetek(f.oszlopok.size(), 0);  // stamps
  std::uint32_t pecset = 0;                                   // this line's stamp
  for (std::size_t d = 0; d < f.fuggosegek.size(); ++d) {
    if (hova[d] == kNincs) continue;
    const auto [eleje, vege] = h.hol[hova[d]];
    if (eleje == vege) continue;
    const fuggoseg& dep = f.fuggosegek[d];
    e.nem_megorzott.push_back(dep.sor);
    ++pecset;
    for (std::uint32_t i = eleje; i < vege; ++i) pecsetek[h.elem[i]] = pecset;
    for (oszlop_t c : dep.jobb) {
      if (pecsetek[c] != pecset) continue;
      pecsetek[c] = 0;
      e.elveszettek.push_back({dep.sor, static_cast<std::uint32_t>(d), c});
    }
  }
  assert(e.elveszettek.size() == db);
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
  if (b.csoportok.db() == 0) return e;  // each lies inside a sub-schema
  megorzes p = megorzes_epit(f.oszlopok.size(), std::move(b.semak),
                             std::move(b.tartalmazo), b.bal, b.jobb, b.e_bal, b.e_jobb);
  hianyzok h;
  h.hol.assign(b.bal.db(), {0, 0});
  std::vector<std::uint32_t> y;
  const listak& cs = b.csoportok;
  for (std::size_t g = 0; g < cs.db(); ++g) {  // one group: one left side
    csoport_vizsgal(p, b.bal, b.jobb, cs.begin(g), cs.end(g), munka, h, y);
    if (p.munka() + epites > munka) {
      e.meghatarozott = false;
      return e;
    }
  }
  elveszettek_listaz(f, b.hova, h, e);
  return e;
}

}  // namespace lossless
