// The textbook chase: passes over the dependencies in line order on a dense
// tableau, every change logged as a step.
#include "tankonyvi.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

namespace lossless {

namespace {

// The rows of the tableau by the hash of their contents, so that a row can
// be looked for before it is made.
using sor_halmaz = std::unordered_multimap<std::size_t, std::size_t>;  // row set: hash -> row

struct allapot {              // state of one chase
  kovetes e;                  // the result being built
  const std::vector<fuggoseg>* f;
  std::size_t a_db;           // attribute columns to watch for a witness
  bool naplo;                 // log the steps
  celzas cel = kTeljes;       // aim: which rows are added
  std::size_t csoport_a = 0;  // the most "a" cells of a row in the group at hand
  korlatok k;
  std::uint64_t munka = 0;    // work done
  std::vector<std::size_t> a_szam;  // per row: "a" cells among the attribute columns
  sor_halmaz sorok;           // rows: valid unless `piszkos`
  bool piszkos = true;        // dirty: a rename has changed rows since `sorok` was made
  std::vector<jel> hasito;    // key buffer
  std::vector<jel> eddigi_hasitok;         // keys so far, one after another (few rows)
  std::vector<std::size_t> eddigi_sorok;   // the row of each key so far

  std::vector<jel> uj;        // new: the row being made
  explicit allapot(suru_tabla t) { e.t = std::move(t); }
};

bool megall(allapot& a) {  // stop: a witness, or a limit
  if (a.e.tanu != 0) return true;
  if (a.munka > a.k.munka) a.e.befejezett = false;
  return !a.e.befejezett;
}

void a_szamol(allapot& a, std::size_t r) {  // counts row r's "a" cells
  if (a.a_db == 0) return;
  if (r >= a.a_szam.size()) a.a_szam.resize(r + 1, 0);
  std::size_t n = 0;
  for (std::size_t c = 0; c < a.a_db; ++c) n += a.e.t[r][c] == 0;
  a.a_szam[r] = n;
  if (n == a.a_db && (a.e.tanu == 0 || static_cast<int>(r + 1) < a.e.tanu))
    a.e.tanu = static_cast<int>(r + 1);
}

// Renames `honnan` to `hova` throughout column c.
void atnevez(allapot& a, oszlop_t c, jel honnan, jel hova) {  // rename
  for (std::size_t q = 0; q < a.e.t.size(); ++q) {
    if (a.e.t[q][c] != honnan) continue;
    a.e.t[q][c] = hova;
    if (hova == 0 && c < a.a_db && ++a.a_szam[q] == a.a_db &&
        (a.e.tanu == 0 || static_cast<int>(q + 1) < a.e.tanu))
      a.e.tanu = static_cast<int>(q + 1);
  }
  a.munka += a.e.t.size();
  a.piszkos = true;
}

// Rows r < s agree on the left side of f: make each right-side symbol one.
// Each comparison counts as work, the same as a rename's visits.
bool egyesit(allapot& a, const fuggoseg& f, std::size_t r, std::size_t s) {  // unify
  bool valtozott = false;
  for (oszlop_t c : f.jobb) {
    ++a.munka;
    const jel u = a.e.t[r][c], v = a.e.t[s][c];
    if (u == v) continue;
    const jel hova = std::min(u, v), honnan = std::max(u, v);
    atnevez(a, c, honnan, hova);
    if (a.naplo)
      a.e.lepesek.push_back({kAtnevez, f.sor, static_cast<int>(r + 1),
                             static_cast<int>(s + 1), c, honnan, hova, {}});
    valtozott = true;
    if (megall(a)) break;
  }
  return valtozott;
}

void hasito_keszit(allapot& a, const fuggoseg& f, std::size_t r) {  // make the key
  a.hasito.clear();
  for (oszlop_t c : f.bal) a.hasito.push_back(a.e.t[r][c]);
  a.munka += f.bal.size() + 1;
}

// A functional dependency over every pair of rows. A key stored before a
// rename may hold a symbol renamed away: it matches no row any more, and
// the next pass sees those rows again.
// On few rows the keys so far sit in one buffer, searched in order: the same
// first row per key as the map, without allocating on every dependency.
constexpr std::size_t kKevesSor = 16;  // few rows

bool funkcionalis_kevesen(allapot& a, const fuggoseg& f) {  // functional, few rows
  const std::size_t w = f.bal.size();
  a.eddigi_hasitok.clear();
  a.eddigi_sorok.clear();
  bool valtozott = false;
  for (std::size_t s = 0; s < a.e.t.size() && !megall(a); ++s) {
    hasito_keszit(a, f, s);
    std::size_t i = 0;
    while (i < a.eddigi_sorok.size() &&
           !std::equal(a.hasito.begin(), a.hasito.end(), a.eddigi_hasitok.begin() + i * w))
      ++i;
    if (i < a.eddigi_sorok.size()) {
      valtozott = egyesit(a, f, a.eddigi_sorok[i], s) || valtozott;
    } else {
      a.eddigi_hasitok.insert(a.eddigi_hasitok.end(), a.hasito.begin(), a.hasito.end());
      a.eddigi_sorok.push_back(s);
    }
  }
  return valtozott;
}

bool funkcionalis(allapot& a, const fuggoseg& f) {  // functional
  if (a.e.t.size() <= kKevesSor) return funkcionalis_kevesen(a, f);
  std::unordered_map<std::vector<jel>, std::size_t, sor_kevero> elso;  // first row per key
  bool valtozott = false;
  for (std::size_t s = 0; s < a.e.t.size() && !megall(a); ++s) {
    hasito_keszit(a, f, s);
    const auto [it, uj] = elso.emplace(a.hasito, s);
    if (!uj) valtozott = egyesit(a, f, it->second, s) || valtozott;
  }
  return valtozott;
}

void sorok_frissit(allapot& a) {  // refresh the row set
  if (!a.piszkos) return;
  a.sorok.clear();
  for (std::size_t r = 0; r < a.e.t.size(); ++r) a.sorok.emplace(sor_kevero()(a.e.t[r]), r);
  a.munka += a.e.t.size() * (a.e.t.empty() ? 0 : a.e.t[0].size());
  a.piszkos = false;
}

// Whether the new row holds more "a" in the attribute columns than rows r1
// and r2 do (and, aiming by groups, than every row of their group).
bool tobb_a(const allapot& a, std::size_t r1, std::size_t r2) {  // more "a"
  std::size_t n = 0;
  for (std::size_t c = 0; c < a.a_db; ++c) n += a.uj[c] == 0;
  return n > std::max({a.a_szam[r1], a.a_szam[r2], a.csoport_a});
}

// Rows r1 and r2 agree on X: adds the row with X and Y from r1 and the rest
// from r2, unless it is there. `xy` marks the columns of X and Y.
bool csere(allapot& a, const fuggoseg& f, const std::vector<char>& xy, std::size_t r1,
           std::size_t r2) {  // swap
  a.uj = a.e.t[r2];
  for (std::size_t c = 0; c < a.uj.size(); ++c)
    if (xy[c]) a.uj[c] = a.e.t[r1][c];
  a.munka += a.uj.size();
  if (a.cel != kTeljes && !tobb_a(a, r1, r2)) return false;
  const std::size_t h = sor_kevero()(a.uj);
  const auto [eleje, vege] = a.sorok.equal_range(h);
  for (auto it = eleje; it != vege; ++it)
    if (a.e.t[it->second] == a.uj) return false;
  const std::size_t n = a.e.t.size();
  if (n >= a.k.sorok) {  // over the limit: the row is not made
    a.e.befejezett = false;
    a.e.sorkorlat = true;
    return false;
  }
  a.e.t.push_back(a.uj);
  a.sorok.emplace(h, n);
  if (a.naplo)
    a.e.lepesek.push_back({kUjSor, f.sor, static_cast<int>(r1 + 1),
                           static_cast<int>(r2 + 1), 0, 0, 0, a.e.t[n]});
  a_szamol(a, n);
  return true;
}

// A multivalued dependency over every ordered pair of the rows there were
// when it started.
bool tobberteku(allapot& a, const fuggoseg& f) {  // multivalued
  if (a.e.t.empty()) return false;  // no rows: no pair, and no width to mark
  sorok_frissit(a);
  std::vector<char> xy(a.e.t[0].size(), 0);
  for (oszlop_t c : f.bal) xy[c] = 1;
  for (oszlop_t c : f.jobb) xy[c] = 1;
  std::unordered_map<std::vector<jel>, std::vector<std::size_t>, sor_kevero> csoport;
  for (std::size_t r = 0; r < a.e.t.size(); ++r) {
    hasito_keszit(a, f, r);
    csoport[a.hasito].push_back(r);
  }
  bool valtozott = false;
  for (const auto& [hasito, rows] : csoport) {
    (void)hasito;
    a.csoport_a = 0;
    if (a.cel == kCsoportonkent)
      for (std::size_t r : rows) a.csoport_a = std::max(a.csoport_a, a.a_szam[r]);
    for (std::size_t r1 : rows)
      for (std::size_t r2 : rows) {
        if (r1 == r2) continue;
        valtozott = csere(a, f, xy, r1, r2) || valtozott;
        if (megall(a)) return valtozott;
      }
  }
  return valtozott;
}

}  // namespace

suru_tabla kezdo_suru_tabla(const std::vector<reszsema>& reszsemak, std::size_t oszlop_db) {
  suru_tabla t(reszsemak.size());
  for (std::size_t r = 0; r < t.size(); ++r) {
    t[r].assign(oszlop_db, static_cast<jel>(r + 1));
    for (oszlop_t c : reszsemak[r].nevek) t[r][c] = 0;
  }
  return t;
}

bool csupa_a(const std::vector<jel>& sor, std::size_t a_db) {
  for (std::size_t c = 0; c < a_db; ++c)
    if (sor[c] != 0) return false;
  return a_db > 0;
}

void lepes_alkalmaz(suru_tabla& t, const lepes& l) {
  if (l.fajta == kUjSor) {
    t.push_back(l.uj_sor);
    return;
  }
  for (std::vector<jel>& row : t)
    if (row[l.oszlop] == l.honnan) row[l.oszlop] = l.hova;
}

std::vector<std::size_t> sor_lepesei(const suru_tabla& kezdo,
                                     const std::vector<lepes>& lepesek, int sor) {
  // Forward: the rows each rename changed. Backward: the rows that count,
  // from the last step to the first; a step that added one of them brings
  // in its source rows for the steps before it.
  suru_tabla t = kezdo;
  std::vector<std::vector<std::size_t>> valtozott(lepesek.size());  // changed
  for (std::size_t i = 0; i < lepesek.size(); ++i) {
    const lepes& l = lepesek[i];
    if (l.fajta == kAtnevez)
      for (std::size_t q = 0; q < t.size(); ++q)
        if (t[q][l.oszlop] == l.honnan) valtozott[i].push_back(q);
    lepes_alkalmaz(t, l);
  }
  std::vector<char> kell(t.size(), 0);  // counts
  if (sor >= 1 && static_cast<std::size_t>(sor) <= t.size())
    kell[static_cast<std::size_t>(sor - 1)] = 1;
  std::vector<std::size_t> v;
  std::size_t sorok = t.size();  // rows after step i
  for (std::size_t i = lepesek.size(); i-- > 0;) {
    const lepes& l = lepesek[i];
    bool erinti = false;  // touches a row that counts
    if (l.fajta == kUjSor) {
      --sorok;
      erinti = kell[sorok] != 0;
      if (erinti)
        kell[static_cast<std::size_t>(l.r - 1)] = kell[static_cast<std::size_t>(l.s - 1)] = 1;
    } else {
      for (std::size_t q : valtozott[i]) erinti = erinti || kell[q] != 0;
    }
    if (erinti) v.push_back(i);
  }
  std::reverse(v.begin(), v.end());
  return v;
}

kovetes kovet(suru_tabla t, const std::vector<fuggoseg>& fuggosegek, std::size_t a_db,
              bool naplo, const korlatok& k, celzas cel) {
  allapot a(std::move(t));
  a.cel = a_db > 0 ? cel : kTeljes;
  a.f = &fuggosegek;
  a.a_db = a_db;
  a.naplo = naplo;
  a.k = k;
  for (std::size_t r = 0; r < a.e.t.size(); ++r) a_szamol(a, r);
  if (a.e.t.size() > k.sorok) {
    a.e.befejezett = false;
    a.e.sorkorlat = true;
  }
  bool valtozott = true;
  while (valtozott && !megall(a)) {
    valtozott = false;
    for (const fuggoseg& f : fuggosegek) {
      valtozott = (f.tobberteku ? tobberteku(a, f) : funkcionalis(a, f)) || valtozott;
      if (megall(a)) break;
    }
  }
  a.e.munka = a.munka;
  return std::move(a.e);
}

}  // namespace lossless
