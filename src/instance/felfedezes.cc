// TANE's levels: the candidates C+(X) of each set X narrowed from those of
// its parts, X \ {A} -> A tested by comparing partition errors, sets with
// no candidate left and keys pruned, the next level from pairs that share a
// prefix, each partition the product of two from the level below.
#include "felfedezes.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "teljesules.h"

namespace lossless {

namespace {

using maszk_t = std::uint64_t;  // columns as bits
constexpr std::uint32_t kNincsOsztaly = 0xFFFFFFFFu;  // no class

inline maszk_t bit(std::uint32_t c) { return maszk_t{1} << c; }

// A stripped partition: the classes of rows that agree on a set of
// columns, classes of one row left out. Class i is
// sorok[hatar[i] .. hatar[i + 1]).
struct particio {
  std::vector<std::uint32_t> sorok;  // rows
  std::vector<std::uint32_t> hatar{0};  // bounds
};
std::size_t osztalyok(const particio& p) { return p.hatar.size() - 1; }  // classes
// The partition's surplus (TANE's error e): rows minus classes. X \ {A} -> A
// holds exactly when X \ {A} and X have the same surplus.
std::size_t tobblet(const particio& p) { return p.sorok.size() - osztalyok(p); }

particio oszlop_particio(const peldany& p, std::uint32_t c) {  // one column's partition
  const std::vector<ertek_t>& v = p.ertekek[c];
  std::vector<std::uint32_t> db(p.szotar[c].size() + 1, 0);
  for (ertek_t e : v) ++db[e + 1];
  for (std::size_t i = 1; i < db.size(); ++i) db[i] += db[i - 1];
  std::vector<std::uint32_t> rendezett(v.size());
  std::vector<std::uint32_t> hol(db.begin(), db.end() - 1);
  for (std::uint32_t r = 0; r < v.size(); ++r) rendezett[hol[v[r]]++] = r;
  particio q;
  for (std::size_t e = 0; e + 1 < db.size(); ++e) {
    if (db[e + 1] - db[e] < 2) continue;
    q.sorok.insert(q.sorok.end(), rendezett.begin() + db[e], rendezett.begin() + db[e + 1]);
    q.hatar.push_back(static_cast<std::uint32_t>(q.sorok.size()));
  }
  return q;
}

// The scratch space of the product, kept between calls. ("szorzo": multiplier)
struct szorzo {
  std::vector<std::uint32_t> osztaly;             // class: per row, its class in a, or none
  std::vector<std::vector<std::uint32_t>> gyujto;  // per class of a, the rows met
};

particio szoroz(szorzo& s, const particio& a, const particio& b) {  // product
  for (std::size_t i = 0; i < osztalyok(a); ++i) {
    for (std::uint32_t k = a.hatar[i]; k < a.hatar[i + 1]; ++k) s.osztaly[a.sorok[k]] = static_cast<std::uint32_t>(i);
  }
  if (s.gyujto.size() < osztalyok(a)) s.gyujto.resize(osztalyok(a));
  particio q;
  for (std::size_t j = 0; j < osztalyok(b); ++j) {
    for (std::uint32_t k = b.hatar[j]; k < b.hatar[j + 1]; ++k) {
      const std::uint32_t i = s.osztaly[b.sorok[k]];
      if (i != kNincsOsztaly) s.gyujto[i].push_back(b.sorok[k]);
    }
    for (std::uint32_t k = b.hatar[j]; k < b.hatar[j + 1]; ++k) {
      const std::uint32_t i = s.osztaly[b.sorok[k]];
      if (i == kNincsOsztaly) continue;
      std::vector<std::uint32_t>& g = s.gyujto[i];
      if (g.size() >= 2) {
        q.sorok.insert(q.sorok.end(), g.begin(), g.end());
        q.hatar.push_back(static_cast<std::uint32_t>(q.sorok.size()));
      }
      g.clear();
    }
  }
  for (std::uint32_t r : a.sorok) s.osztaly[r] = kNincsOsztaly;
  return q;
}

// What a set of a level costs besides its partition, counted as rows held
// (its record and its place in the index), so that a wide table of few rows
// also meets the memory limit.
constexpr std::uint64_t kCsucsAr = 24;  // a node's cost

struct csucs {            // node: one set of a level
  maszk_t x = 0;          // the set
  maszk_t jeloltek = 0;   // candidates: C+(X)
  particio p;             // its partition
  bool torolt = false;    // deleted (pruned)
};

struct kereses {                  // the search's state
  const peldany* p = nullptr;
  std::uint32_t n = 0;            // columns
  maszk_t minden = 0;             // every column
  felfedezes_korlat korlat;
  std::vector<std::vector<maszk_t>> balok;  // left sides found, per right-side column
  std::vector<std::pair<maszk_t, std::uint32_t>> talalt;  // found: X -> A
  szorzo sz;
  std::uint64_t munka = 0, memoria = 0;
  meghatarozas allapot;
  bool tarhely = false;  // room: the memory limit stopped it
  bool sok = false;      // many: the dependencies' limit stopped it
};

void talal(kereses& k, maszk_t x, std::uint32_t a) {  // found X -> A
  k.talalt.emplace_back(x, a);
  k.balok[a].push_back(x);
  if (k.talalt.size() > k.korlat.fuggosegek && k.allapot.meghatarozott) {
    k.allapot = nem_meghatarozott(indok::kulcsok, k.talalt.size(), k.korlat.fuggosegek);
    k.sok = true;
  }
}

// Whether some dependency found has right side a and a left side within x:
// then x -> a is not minimal.
bool van_kisebb(const kereses& k, maszk_t x, std::uint32_t a) {  // a smaller one exists
  for (maszk_t z : k.balok[a])
    if ((z & ~x) == 0) return true;
  return false;
}

using index_t = std::unordered_map<maszk_t, std::uint32_t>;  // set -> its place in the level

// C+ of every set of the level from those below, then X \ {A} -> A for
// each candidate A in X.
void fuggosegek_szamol(kereses& k, std::vector<csucs>& szint, const std::vector<csucs>& alatta,
                       const index_t& hol) {
  for (csucs& c : szint) {
    maszk_t j = k.minden;
    for (maszk_t m = c.x; m; m &= m - 1) {
      const maszk_t resz = c.x & ~(m & -m);
      j &= alatta.empty() ? k.minden : alatta[hol.at(resz)].jeloltek;
    }
    c.jeloltek = j;
    for (maszk_t m = c.x & c.jeloltek; m; m &= m - 1) {
      const std::uint32_t a = static_cast<std::uint32_t>(__builtin_ctzll(m));
      const maszk_t resz = c.x & ~bit(a);
      const std::size_t e = alatta.empty() ? (sorok_szama(*k.p) == 0 ? 0 : sorok_szama(*k.p) - 1)
                                           : tobblet(alatta[hol.at(resz)].p);
      if (e != tobblet(c.p)) continue;
      talal(k, resz, a);
      c.jeloltek &= ~bit(a);
      c.jeloltek &= c.x;
    }
  }
}

// Prunes the level. A pruned set's partition is freed at once: the next
// level is built from the living sets only, and tests X \ {A} -> A only
// for X \ {A} living.
void nyes(kereses& k, std::vector<csucs>& szint) {  // prune
  for (csucs& c : szint) {
    if (c.jeloltek == 0) {
      c.torolt = true;
      c.p = particio();
      continue;
    }
    if (!c.p.sorok.empty()) continue;
    // A key: X -> A holds for every A; it is minimal when nothing found
    // below already gives A from a part of X.
    for (maszk_t m = c.jeloltek & ~c.x; m; m &= m - 1) {
      const std::uint32_t a = static_cast<std::uint32_t>(__builtin_ctzll(m));
      if (!van_kisebb(k, c.x, a)) talal(k, c.x, a);
    }
    c.torolt = true;
    c.p = particio();
  }
}

maszk_t elotag(maszk_t x) { return x & ~(maszk_t{1} << (63 - __builtin_clzll(x))); }  // prefix

// The next level: X = Y ∪ Z for Y, Z sharing all but their last column,
// when every X \ {B} survived. False when a limit stopped it.
bool kovetkezo_szint(kereses& k, std::vector<csucs>& szint, std::vector<csucs>& uj) {
  std::vector<const csucs*> elo;  // the living
  index_t elok;
  for (const csucs& c : szint)
    if (!c.torolt) elok.emplace(c.x, 0), elo.push_back(&c);
  std::sort(elo.begin(), elo.end(), [](const csucs* a, const csucs* b) {
    return elotag(a->x) != elotag(b->x) ? elotag(a->x) < elotag(b->x) : a->x < b->x;
  });
  std::uint64_t memoria = 0;
  for (std::size_t i = 0; i < elo.size();) {
    std::size_t j = i;
    while (j < elo.size() && elotag(elo[j]->x) == elotag(elo[i]->x)) ++j;
    for (std::size_t a = i; a < j; ++a)
      for (std::size_t b = a + 1; b < j; ++b) {
        const maszk_t x = elo[a]->x | elo[b]->x;
        bool mind = true;
        for (maszk_t m = x; m && mind; m &= m - 1) mind = elok.count(x & ~(m & -m)) > 0;
        if (!mind) continue;
        k.munka += elo[a]->p.sorok.size() + elo[b]->p.sorok.size();
        csucs c;
        c.x = x;
        c.p = szoroz(k.sz, elo[a]->p, elo[b]->p);
        memoria += c.p.sorok.size() + c.p.hatar.size() + kCsucsAr;
        uj.push_back(std::move(c));
        if (k.munka > k.korlat.munka) {
          k.allapot = nem_meghatarozott(indok::munka, k.munka, k.korlat.munka);
          return false;
        }
        if (memoria + k.memoria > k.korlat.memoria) {
          k.allapot = nem_meghatarozott(indok::munka, memoria + k.memoria, k.korlat.memoria);
          k.tarhely = true;
          return false;
        }
      }
    i = j;
  }
  return true;
}

halmaz halmaz_maszkbol(maszk_t x) {  // set from a mask
  halmaz h;
  for (; x; x &= x - 1) h.push_back(static_cast<std::uint32_t>(__builtin_ctzll(x)));
  return h;
}

void szintenkent(kereses& k) {  // level by level
  std::vector<csucs> alatta, szint;
  for (std::uint32_t c = 0; c < k.n; ++c) {
    csucs u;
    u.x = bit(c);
    u.p = oszlop_particio(*k.p, c);
    k.munka += sorok_szama(*k.p);
    szint.push_back(std::move(u));
  }
  index_t hol;
  while (!szint.empty()) {
    fuggosegek_szamol(k, szint, alatta, hol);
    nyes(k, szint);
    if (k.sok) return;
    std::vector<csucs> uj;
    k.memoria = 0;
    for (const csucs& c : szint) k.memoria += c.p.sorok.size() + c.p.hatar.size() + kCsucsAr;
    if (!kovetkezo_szint(k, szint, uj)) return;
    hol.clear();
    for (std::uint32_t i = 0; i < szint.size(); ++i) hol.emplace(szint[i].x, i);
    alatta = std::move(szint);
    szint = std::move(uj);
  }
}

}  // namespace

felfedezes felfedez(const peldany& p, const felfedezes_korlat& korlat) {
  felfedezes f;
  const std::size_t n = p.ertekek.size();
  const std::size_t sorok = sorok_szama(p);
  if (n > korlat.oszlopok || n > 64) {
    f.allapot = f.kulcs_allapot = nem_meghatarozott(indok::szelesseg, n, std::min<std::size_t>(korlat.oszlopok, 64));
    return f;
  }
  kereses k;
  k.p = &p;
  k.n = static_cast<std::uint32_t>(n);
  k.minden = n == 64 ? ~maszk_t{0} : bit(k.n) - 1;
  k.korlat = korlat;
  k.balok.resize(n);
  k.sz.osztaly.assign(sorok, kNincsOsztaly);
  szintenkent(k);
  f.munka = k.munka;
  f.allapot = k.allapot;
  f.tarhely = k.tarhely;
  f.sok = k.sok;
  if (!f.allapot.meghatarozott) {
    f.kulcs_allapot = f.allapot;
    return f;
  }
  for (const auto& [x, a] : k.talalt) f.fuggosegek.push_back(ff{halmaz_maszkbol(x), {a}});
  std::sort(f.fuggosegek.begin(), f.fuggosegek.end(), [](const ff& a, const ff& b) {
    if (a.bal.size() != b.bal.size()) return a.bal.size() < b.bal.size();
    return a < b;
  });
  halmaz minden = halmaz_maszkbol(k.minden);
  f.egyforma_sorok = csoportosit(p, minden).db < sorok;
  if (f.egyforma_sorok) return f;
  kulcs_lista kl = jelolt_kulcsok(n, minden, f.fuggosegek);
  f.kulcsok = std::move(kl.lista);
  f.kulcs_allapot = kl.allapot;
  return f;
}

}  // namespace lossless
