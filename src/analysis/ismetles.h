// Repeated column lists and dependencies found by hashing, in time linear in
// their total length, whatever their number.
#ifndef LOSSLESS_ISMETLES_H_
#define LOSSLESS_ISMETLES_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "hash_table.h"
#include "lezaras.h"

namespace lossless {

// A hash of the list [eleje, vege) mixed into `h` (the list's length
// included, so that two lists side by side hash apart from their join).
inline std::uint64_t lista_hash(std::uint64_t h, const std::uint32_t* eleje,
                                const std::uint32_t* vege) {  // list hash
  h = kever(h ^ static_cast<std::uint64_t>(vege - eleje));
  for (const std::uint32_t* p = eleje; p != vege; ++p) h = kever(h + *p + 1);
  return h;
}

inline std::uint64_t halmaz_hash(const halmaz& h) {  // set hash
  return lista_hash(0, h.data(), h.data() + h.size());
}

inline std::uint64_t ff_hash(const ff& f) {  // dependency hash
  return lista_hash(halmaz_hash(f.bal), f.jobb.data(), f.jobb.data() + f.jobb.size());
}

// For items 0..db-1, each item's first equal: the smallest j with
// egyenlo(i, j), where equal items have equal hash(i). An item met for the
// first time is its own first.
template <typename Hash, typename Egyenlo>
std::vector<std::uint32_t> elso_elofordulas(std::size_t db, Hash hash, Egyenlo egyenlo) {
  hash_tabla t;
  std::vector<std::uint32_t> elso(db);  // first
  for (std::size_t i = 0; i < db; ++i) {
    const std::uint64_t h = hash(i);
    const std::uint64_t k = h == kUres ? 0 : h;  // key: never kUres
    const std::ptrdiff_t s =
        ht_keres(t, k, 0, [&](std::uint32_t j) { return egyenlo(i, j); });
    elso[i] = s >= 0 ? t.rekeszek[static_cast<std::size_t>(s)].ertek
                     : static_cast<std::uint32_t>(i);
    if (s < 0) ht_betesz(t, k, static_cast<std::uint32_t>(i));
  }
  return elso;
}

// `deps` each once, the first of equal ones kept, in their order.
inline std::vector<ff> ismetles_nelkul(std::vector<ff> deps) {  // without repeats
  const std::vector<std::uint32_t> elso = elso_elofordulas(
      deps.size(), [&](std::size_t i) { return ff_hash(deps[i]); },
      [&](std::size_t i, std::size_t j) { return deps[i] == deps[j]; });
  std::size_t db = 0;  // kept
  for (std::size_t i = 0; i < deps.size(); ++i)
    if (elso[i] == i) {
      if (db != i) deps[db] = std::move(deps[i]);
      ++db;
    }
  deps.resize(db);
  return deps;
}

// `h` as a set: sorted, repeats dropped; a list already in that form (the
// usual one) costs one pass.
inline void rendez(std::vector<std::uint32_t>& h) {
  if (std::adjacent_find(h.begin(), h.end(), std::greater_equal<std::uint32_t>()) ==
      h.end())
    return;
  std::sort(h.begin(), h.end());
  h.erase(std::unique(h.begin(), h.end()), h.end());
}

// Distinct dependencies collected one line at a time, each copied only when
// met for the first time.
struct ff_gyujto {
  std::vector<ff> lista;  // list: the distinct ones, in the order met
  hash_tabla tabla;       // table: hash -> position in lista
  halmaz bal, jobb;       // the line being added, as sets
};

// Adds X -> Y (any order, repeats allowed) unless it is already in `g`;
// returns its position in g.lista.
inline std::uint32_t gyujt(ff_gyujto& g, oszlop_szelet x, oszlop_szelet y) {
  g.bal.assign(x.begin(), x.end());
  g.jobb.assign(y.begin(), y.end());
  rendez(g.bal);
  rendez(g.jobb);
  std::uint64_t h =
      lista_hash(halmaz_hash(g.bal), g.jobb.data(), g.jobb.data() + g.jobb.size());
  if (h == kUres) h = 0;
  const std::ptrdiff_t s = ht_keres(g.tabla, h, 0, [&](std::uint32_t i) {
    return g.lista[i].bal == g.bal && g.lista[i].jobb == g.jobb;
  });
  if (s >= 0) return g.tabla.rekeszek[static_cast<std::size_t>(s)].ertek;
  const std::uint32_t i = static_cast<std::uint32_t>(g.lista.size());
  ht_betesz(g.tabla, h, i);
  g.lista.push_back({g.bal, g.jobb});
  return i;
}

}  // namespace lossless

#endif  // LOSSLESS_ISMETLES_H_
