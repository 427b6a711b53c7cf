// The closure engine's representation, remembered closures and the set
// operations on halmaz.
#include "lezaras.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <limits>

#include "ismetles.h"

namespace lossless {

bool operator==(const ff& a, const ff& b) { return a.bal == b.bal && a.jobb == b.jobb; }

bool operator<(const ff& a, const ff& b) {
  return a.bal != b.bal ? a.bal < b.bal : a.jobb < b.jobb;
}

halmaz halmazza(std::vector<std::uint32_t> v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

halmaz unio(const halmaz& a, const halmaz& b) {
  halmaz u;
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(u));
  return u;
}

// Whether walking both sets costs more than looking the smaller one's
// members up in the larger one ("kicsi": small).
bool kicsi(const halmaz& a, const halmaz& b) { return a.size() * 16 < b.size(); }

halmaz metszet(const halmaz& a, const halmaz& b) {
  halmaz m;
  if (kicsi(a, b) || kicsi(b, a)) {
    const halmaz& k = a.size() < b.size() ? a : b;  // the small one
    const halmaz& n = a.size() < b.size() ? b : a;  // the large one
    for (std::uint32_t c : k)
      if (std::binary_search(n.begin(), n.end(), c)) m.push_back(c);
    return m;
  }
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(m));
  return m;
}

halmaz kulonbseg(const halmaz& a, const halmaz& b) {
  halmaz k;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(k));
  return k;
}

bool resze(const halmaz& a, const halmaz& b) {
  if (kicsi(a, b))
    return std::all_of(a.begin(), a.end(), [&](std::uint32_t c) {
      return std::binary_search(b.begin(), b.end(), c);
    });
  return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

bool eleme(const halmaz& a, std::uint32_t c) {
  return std::binary_search(a.begin(), a.end(), c);
}

halmaz nelkul(const halmaz& a, std::uint32_t c) {
  halmaz k;
  k.reserve(a.size());
  for (std::uint32_t x : a)
    if (x != c) k.push_back(x);
  return k;
}

std::vector<ff> helyre(const halmaz& s, const std::vector<ff>& g) {
  auto hely = [&](const halmaz& h) {  // places
    halmaz p;
    p.reserve(h.size());
    for (std::uint32_t c : h) {
      assert(eleme(s, c));
      p.push_back(static_cast<std::uint32_t>(std::lower_bound(s.begin(), s.end(), c) -
                                             s.begin()));
    }
    return p;
  };
  std::vector<ff> h;
  h.reserve(g.size());
  for (const ff& f : g) h.push_back({hely(f.bal), hely(f.jobb)});
  return h;
}

halmaz vissza(const halmaz& s, const halmaz& h) {
  halmaz v;
  v.reserve(h.size());
  for (std::uint32_t i : h) v.push_back(s.at(i));
  return v;
}

meghatarozas nem_meghatarozott(indok ok, std::uint64_t ertek, std::uint64_t korlat) {
  meghatarozas m;
  m.meghatarozott = false;
  m.ok = ok;
  m.ertek = ertek;
  m.korlat = korlat;
  return m;
}

namespace {

using pecset_t = std::uint32_t;  // stamp

// What ends a closure early: nothing, the whole universe, or the columns
// stamped as targets ("cel": target).
enum class cel_fajta : std::uint8_t { nincs, vilag, jelolt };  // kind of target

[[maybe_unused]] bool halmaz_e(oszlop_szelet h,
                               std::size_t n) {  // is a halmaz over n columns
  for (std::size_t i = 0; i < h.size(); ++i)
    if (h[i] >= n || (i > 0 && h[i - 1] >= h[i])) return false;
  return true;
}

// What a closure keeps of a dependency, side by side so that a visit
// touches one place ("fuggo": dependent).
struct fuggo {
  pecset_t pecset = 0;       // stamp: `hatra` is valid in the closure stamped so
  std::uint32_t hatra = 0;   // left-side names missing
  std::uint32_t bal_db = 0;  // left-side size
};

}  // namespace

// Invariants: every dependency's left-side count `fuggok[d].bal_db` equals
// how many column lists in `hasznalo` name d; a column is in the current
// closure iff c_pecset[c] == pecset, and then it has been pushed onto `verem`
// exactly once; a dependency's `hatra` is valid iff its stamp is `pecset`.
struct lezaro_adat {
  std::size_t n = 0;                     // columns
  std::vector<fuggo> fuggok;             // per dependency
  listak jobb;                           // per dependency: right side
  listak hasznalo;                       // per column: dependencies with it on the left
  std::vector<std::uint32_t> ures;       // dependencies with an empty left side
  std::vector<std::uint8_t> ki;          // per dependency: switched off
  pecset_t pecset = 1;                   // closure stamp (above every array entry)
  std::vector<pecset_t> c_pecset;        // per column
  std::vector<std::uint32_t> verem;      // columns found, not yet followed
  std::vector<std::uint32_t> talalt;     // found within the universe
  std::vector<std::uint32_t> kivaltott;  // dependencies fired, in order
  bool mind = true;                      // the universe is every column
  pecset_t u_ertek = 0;                  // universe stamp
  std::vector<pecset_t> u_pecset;        // per column: in the universe (made by the
                                         // first `vilag`)
  std::size_t u_meret = 0;               // universe size
  pecset_t cel_ertek = 0;                // target stamp
  std::vector<pecset_t> cel_pecset;      // per column: a target (made by the first
                                         // `lezarasban`)
  std::uint64_t munka = 0;               // work
};

void lezaro_torlo::operator()(lezaro_adat* p) const { delete p; }

namespace {

// The next stamp of a stamp array; at wrap-around the array starts afresh.
pecset_t kovetkezo(pecset_t& ertek, std::vector<pecset_t>& tomb) {
  if (ertek == std::numeric_limits<pecset_t>::max()) {
    std::fill(tomb.begin(), tomb.end(), 0);
    ertek = 0;
  }
  return ++ertek;
}

listak bal_fordit(const std::vector<ff>& deps, std::size_t n) {  // invert left sides
  listak h;
  h.kezd.assign(n + 1, 0);
  for (const ff& f : deps)
    for (std::uint32_t c : f.bal) ++h.kezd[c + 1];
  for (std::size_t c = 0; c < n; ++c) h.kezd[c + 1] += h.kezd[c];
  h.elem.resize(h.kezd[n]);
  std::vector<std::uint32_t> hely(h.kezd.begin(), h.kezd.end() - 1);  // next free slot
  for (std::size_t d = 0; d < deps.size(); ++d)
    for (std::uint32_t c : deps[d].bal) h.elem[hely[c]++] = static_cast<std::uint32_t>(d);
  return h;
}

// Clears the run's lists and moves to the next closure stamp; at
// wrap-around the stamp arrays start afresh.
void uj_futas(lezaro_adat& a) {  // new run
  if (a.pecset == std::numeric_limits<pecset_t>::max()) {
    for (fuggo& f : a.fuggok) f.pecset = 0;
    std::fill(a.c_pecset.begin(), a.c_pecset.end(), 0);
    a.pecset = 1;  // benne stays false until the first closure after this
  }
  ++a.pecset;
  a.verem.clear();
  a.talalt.clear();
  a.kivaltott.clear();
}

// One closure run, for targets of kind F. Stops once `cel_db` target columns
// are in; a run with no target passes cel_db = SIZE_MAX. The work is kept in
// `munka_` and added to the engine's as the run ends.
template <cel_fajta F>
class futas {  // run
 public:
  futas(lezaro_adat& a, std::size_t cel_db) : a_(a), pecset_(a.pecset), cel_db_(cel_db) {}

  // Returns whether the run stopped at the target.
  bool fut(const std::uint32_t* eleje, const std::uint32_t* vege) {  // run
    const bool elert = belul(eleje, vege);                           // reached
    a_.munka += munka_;
    return elert;
  }

 private:
  bool belul(const std::uint32_t* eleje, const std::uint32_t* vege) {  // within
    if (cel_db_ == 0) return true;
    for (const std::uint32_t* p = eleje; p != vege; ++p)
      if (betesz(*p)) return true;
    for (std::uint32_t d : a_.ures) {
      ++munka_;
      if (!a_.ki[d] && kivalt(d)) return true;
    }
    while (!a_.verem.empty()) {
      const std::uint32_t c = a_.verem.back();
      a_.verem.pop_back();
      const std::uint32_t* p = a_.hasznalo.begin(c);
      const std::uint32_t* const utolso = a_.hasznalo.end(c);  // last
      munka_ += static_cast<std::uint64_t>(utolso - p);
      for (; p != utolso; ++p) {
        fuggo& f = a_.fuggok[*p];
        if (f.pecset != pecset_) f.pecset = pecset_, f.hatra = f.bal_db;
        assert(f.hatra > 0);
        if (--f.hatra == 0 && !a_.ki[*p] && kivalt(*p)) {
          munka_ -= static_cast<std::uint64_t>(utolso - p - 1);  // not visited
          return true;
        }
      }
    }
    return false;
  }

  // Adds column c; true once the target is reached.
  bool betesz(std::uint32_t c) {  // put in
    assert(c < a_.n);
    if (a_.c_pecset[c] == pecset_) return false;
    a_.c_pecset[c] = pecset_;
    a_.verem.push_back(c);
    const bool vilagban = a_.mind || a_.u_pecset[c] == a_.u_ertek;  // in the universe
    if (vilagban) a_.talalt.push_back(c);
    if (F == cel_fajta::vilag && vilagban) return ++elert_ == cel_db_;
    if (F == cel_fajta::jelolt && a_.cel_pecset[c] == a_.cel_ertek)
      return ++elert_ == cel_db_;
    return false;
  }

  bool kivalt(std::uint32_t d) {  // fire
    a_.kivaltott.push_back(d);
    for (const std::uint32_t* p = a_.jobb.begin(d); p != a_.jobb.end(d); ++p)
      if (betesz(*p)) return true;
    return false;
  }

  lezaro_adat& a_;
  const pecset_t pecset_;    // the closure's stamp
  std::size_t cel_db_;       // targets to reach
  std::size_t elert_ = 0;    // targets reached
  std::uint64_t munka_ = 0;  // work of this run
};

constexpr std::size_t kNincsCel = static_cast<std::size_t>(-1);  // no target

// An engine whose dependencies' right sides, left-side inverse and left-side
// sizes the caller fills in; the rest sized for n columns and `db`
// dependencies ("ures lezaro": empty closer).
lezaro ures_lezaro(std::size_t n, std::size_t db) {
  lezaro l{std::unique_ptr<lezaro_adat, lezaro_torlo>(new lezaro_adat)};
  lezaro_adat& a = *l.adat;
  a.n = n;
  a.fuggok.resize(db);
  a.ki.assign(db, 0);
  a.c_pecset.assign(n, 0);
  return l;
}

}  // namespace

lezaro uj_lezaro(std::size_t n, const std::vector<ff>& deps) {
  lezaro l = ures_lezaro(n, deps.size());
  lezaro_adat& a = *l.adat;
  for (std::size_t d = 0; d < deps.size(); ++d) {
    const ff& f = deps[d];
    assert(halmaz_e(f.bal, n) && halmaz_e(f.jobb, n));
    a.fuggok[d].bal_db = static_cast<std::uint32_t>(f.bal.size());
    hozzaad(a.jobb, f.jobb.data(), f.jobb.data() + f.jobb.size());
    if (f.bal.empty()) a.ures.push_back(static_cast<std::uint32_t>(d));
  }
  a.hasznalo = bal_fordit(deps, n);
  return l;
}

lezaro uj_lezaro(std::size_t n, const listak& bal, const listak& jobb) {
  assert(bal.db() == jobb.db());
  lezaro l = ures_lezaro(n, bal.db());
  lezaro_adat& a = *l.adat;
  for (std::size_t d = 0; d < bal.db(); ++d) {
    assert(halmaz_e(bal[d], n) && halmaz_e(jobb[d], n));
    a.fuggok[d].bal_db = static_cast<std::uint32_t>(bal.size(d));
    if (bal.size(d) == 0) a.ures.push_back(static_cast<std::uint32_t>(d));
  }
  a.jobb = jobb;
  a.hasznalo = fordit(bal, n);
  return l;
}

void vilag(lezaro& l, const halmaz& u) {
  lezaro_adat& a = *l.adat;
  assert(halmaz_e(u, a.n));
  // Made on first use: many engines never restrict their universe, and on
  // an input of a million names each array is megabytes.
  if (a.u_pecset.empty()) a.u_pecset.assign(a.n, 0);
  const pecset_t s = kovetkezo(a.u_ertek, a.u_pecset);
  for (std::uint32_t c : u) a.u_pecset[c] = s;
  a.u_meret = u.size();
  a.mind = false;
}

void vilag_mind(lezaro& l) { l.adat->mind = true; }

const std::vector<std::uint32_t>& lezar(lezaro& l, const std::uint32_t* eleje,
                                        const std::uint32_t* vege) {
  uj_futas(*l.adat);
  futas<cel_fajta::nincs>(*l.adat, kNincsCel).fut(eleje, vege);
  return l.adat->talalt;
}

const std::vector<std::uint32_t>& lezar(lezaro& l, const halmaz& x) {
  return lezar(l, x.data(), x.data() + x.size());
}

halmaz lezart(lezaro& l, const halmaz& x) {
  halmaz h = lezar(l, x);
  std::sort(h.begin(), h.end());
  return h;
}

bool lefedi(lezaro& l, const halmaz& x) {
  lezaro_adat& a = *l.adat;
  const std::size_t db = a.mind ? a.n : a.u_meret;
  uj_futas(a);
  return futas<cel_fajta::vilag>(a, db).fut(x.data(), x.data() + x.size());
}

bool lezarasban(lezaro& l, const halmaz& x, const halmaz& y) {
  lezaro_adat& a = *l.adat;
  assert(halmaz_e(y, a.n));
  if (a.cel_pecset.empty()) a.cel_pecset.assign(a.n, 0);  // as in vilag
  const pecset_t s = kovetkezo(a.cel_ertek, a.cel_pecset);
  for (std::uint32_t c : y) a.cel_pecset[c] = s;
  uj_futas(a);
  return futas<cel_fajta::jelolt>(a, y.size()).fut(x.data(), x.data() + x.size());
}

bool benne(const lezaro& l, std::uint32_t c) {
  assert(c < l.adat->n);
  return l.adat->c_pecset[c] == l.adat->pecset;
}

const std::vector<std::uint32_t>& kivaltott(const lezaro& l) { return l.adat->kivaltott; }

std::vector<lezaras_lepes> lezaras_lepesei(lezaro& l, const halmaz& x) {
  vilag_mind(l);
  lezar(l, x);
  const lezaro_adat& a = *l.adat;
  std::vector<std::uint8_t> bent(a.n, 0);  // in: found by X or an earlier step
  for (std::uint32_t c : x) bent[c] = 1;
  std::vector<lezaras_lepes> v;
  for (std::uint32_t d : a.kivaltott) {
    lezaras_lepes lepes{d, {}};
    for (const std::uint32_t* p = a.jobb.begin(d); p != a.jobb.end(d); ++p)
      if (!bent[*p]) bent[*p] = 1, lepes.uj.push_back(*p);
    if (!lepes.uj.empty()) v.push_back(std::move(lepes));
  }
  return v;
}

void kapcsol(lezaro& l, std::size_t d, bool be) {
  assert(d < l.adat->ki.size());
  l.adat->ki[d] = be ? 0 : 1;
}

std::uint64_t munka(const lezaro& l) { return l.adat->munka; }

emlekezo uj_emlekezo(lezaro l, std::size_t korlat) {
  emlekezo e;
  vilag_mind(l);
  e.jelek.assign(l.adat->n, 0);
  e.l = std::move(l);
  e.korlat = korlat;
  return e;
}

oszlop_szelet emlekezve_lezar(emlekezo& e, const std::uint32_t* eleje,
                              const std::uint32_t* vege) {
  std::uint64_t h = lista_hash(0, eleje, vege);
  if (h == kUres) h = 0;
  const std::ptrdiff_t hely = ht_keres(e.tabla, h, 0, [&](std::uint32_t i) {
    return std::equal(e.magok.begin(i), e.magok.end(i), eleje, vege);
  });
  oszlop_szelet z;  // the closure
  if (hely >= 0) {
    z = e.zartak[e.tabla.rekeszek[static_cast<std::size_t>(hely)].ertek];
  } else {
    z = lezar(e.l, eleje, vege);
    if (e.magok.elem.size() + e.zartak.elem.size() + z.size() <= e.korlat) {
      ht_betesz(e.tabla, h, static_cast<std::uint32_t>(e.magok.db()));
      hozzaad(e.magok, eleje, vege);
      hozzaad(e.zartak, z);
    }
  }
  const std::uint32_t jel = kovetkezo(e.jel, e.jelek);
  for (std::uint32_t c : z) e.jelek[c] = jel;
  return z;
}

}  // namespace lossless
