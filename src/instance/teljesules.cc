// Grouping rows by a hash of (group, value) pairs, and the two tests on it.
#include "teljesules.h"

#include <cassert>

namespace lossless {

namespace {

constexpr std::uint32_t kNincsCsoport = 0xFFFFFFFFu;  // no group

// An open-addressing map of 64-bit keys to group numbers, cleared by
// stamping nothing: made once per refinement. ("parok": pairs)
struct parok {
  std::vector<std::uint64_t> kulcs;   // key per place
  std::vector<std::uint32_t> ertek;   // value per place, kNincsCsoport when empty
  std::uint64_t maszk = 0;            // mask
};

parok uj_parok(std::size_t db) {  // room for db keys
  std::size_t meret = 16;
  while (meret < 2 * db) meret *= 2;
  return parok{std::vector<std::uint64_t>(meret), std::vector<std::uint32_t>(meret, kNincsCsoport),
               meret - 1};
}

inline std::uint64_t kever64(std::uint64_t k) {  // mix
  k ^= k >> 33;
  k *= 0xff51afd7ed558ccdULL;
  k ^= k >> 33;
  return k;
}

// The number of key k, which becomes `uj` when it is new.
inline std::uint32_t par_szam(parok& m, std::uint64_t k, std::uint32_t uj) {
  std::uint64_t i = kever64(k) & m.maszk;
  while (m.ertek[i] != kNincsCsoport) {
    if (m.kulcs[i] == k) return m.ertek[i];
    i = (i + 1) & m.maszk;
  }
  m.kulcs[i] = k;
  m.ertek[i] = uj;
  return uj;
}

// Refines `g` by one column.
void oszloppal(const peldany& p, csoportositas& g, std::uint32_t c) {  // by a column
  const std::vector<ertek_t>& v = p.ertekek[c];
  const std::uint64_t ertekek = p.szotar[c].size();
  const std::size_t n = v.size();
  std::uint32_t db = 0;
  if (g.db <= 1) {  // the values themselves, renumbered in order of appearance
    std::vector<std::uint32_t> szam(ertekek, kNincsCsoport);
    for (std::size_t r = 0; r < n; ++r) {
      if (szam[v[r]] == kNincsCsoport) szam[v[r]] = db++;
      g.csoport[r] = szam[v[r]];
    }
  } else if (g.db * ertekek <= 4 * n + 64) {  // a direct table over the pairs
    std::vector<std::uint32_t> szam(g.db * ertekek, kNincsCsoport);
    for (std::size_t r = 0; r < n; ++r) {
      std::uint32_t& s = szam[g.csoport[r] * ertekek + v[r]];
      if (s == kNincsCsoport) s = db++;
      g.csoport[r] = s;
    }
  } else {
    parok m = uj_parok(n);
    for (std::size_t r = 0; r < n; ++r) {
      const std::uint64_t k = (std::uint64_t{g.csoport[r]} << 32) | v[r];
      const std::uint32_t s = par_szam(m, k, db);
      db += s == db;
      g.csoport[r] = s;
    }
  }
  g.db = db;
}

}  // namespace

csoportositas csoportosit(const peldany& p, const halmaz& x) {
  csoportositas g;
  g.csoport.assign(sorok_szama(p), 0);
  g.db = sorok_szama(p) == 0 ? 0 : 1;
  for (std::uint32_t c : x) oszloppal(p, g, c);
  return g;
}

csoportositas finomit(const peldany& p, const csoportositas& g, const halmaz& x) {
  csoportositas h = g;
  for (std::uint32_t c : x) oszloppal(p, h, c);
  return h;
}

teljesules ff_teljesul(const peldany& p, const halmaz& x, const halmaz& y) {
  teljesules t;
  const halmaz jobb = kulonbseg(y, x);
  if (jobb.empty()) return t;
  const csoportositas g = csoportosit(p, x);
  std::vector<std::uint32_t> elso(g.db, kNincsCsoport);  // first row of each group
  for (std::size_t r = 0; r < g.csoport.size(); ++r) {
    std::uint32_t& e = elso[g.csoport[r]];
    if (e == kNincsCsoport) {
      e = static_cast<std::uint32_t>(r);
      continue;
    }
    for (std::uint32_t c : jobb)
      if (p.ertekek[c][r] != p.ertekek[c][e]) {
        t.teljesul = false, t.elso = e, t.masodik = r;
        return t;
      }
  }
  return t;
}

namespace {

// The missing row of a group of X ->> Y that breaks it: rows `ry` and `rz`
// of the group whose Y part and rest part never occur together.
void hianyzo_sor(const peldany& p, const halmaz& xy, std::size_t ry, std::size_t rz, teljesules& t) {
  t.teljesul = false, t.elso = ry, t.masodik = rz;
  t.hianyzo.resize(p.ertekek.size());
  for (std::size_t c = 0; c < p.ertekek.size(); ++c)
    t.hianyzo[c] = p.ertekek[c][eleme(xy, static_cast<std::uint32_t>(c)) ? ry : rz];
}

}  // namespace

namespace {

struct harmas {  // the three groupings of X ->> Y: by X, by XY, by X and the rest
  const csoportositas& x;
  const csoportositas& y;
  const csoportositas& z;
};

// The missing row of group `rossz`, which has fewer (Y, rest) pairs than
// its Y parts times its rest parts: walking its parts in row order, the
// first pair not seen is found within as many tries as it has pairs, plus
// one.
void hianyzo_keres(const peldany& p, const halmaz& xy, const harmas& g, std::uint32_t rossz,
                   const std::vector<std::uint32_t>& y_sora, const std::vector<std::uint32_t>& z_sora,
                   parok& m, std::uint32_t parok_db, teljesules& t) {  // find the missing one
  std::vector<std::uint32_t> ys, zs;
  for (std::size_t r = 0; r < g.x.csoport.size(); ++r) {
    if (g.x.csoport[r] != rossz) continue;
    if (y_sora[g.y.csoport[r]] == r) ys.push_back(static_cast<std::uint32_t>(r));
    if (z_sora[g.z.csoport[r]] == r) zs.push_back(static_cast<std::uint32_t>(r));
  }
  for (std::uint32_t ry : ys)
    for (std::uint32_t rz : zs) {
      const std::uint64_t k = (std::uint64_t{g.y.csoport[ry]} << 32) | g.z.csoport[rz];
      if (par_szam(m, k, parok_db) == parok_db) return hianyzo_sor(p, xy, ry, rz, t);
    }
  assert(false && "a group with fewer pairs than its parts has a missing pair");
}

}  // namespace

teljesules tf_teljesul(const peldany& p, const halmaz& x, const halmaz& y) {
  teljesules t;
  halmaz minden;  // every column
  for (std::uint32_t c = 0; c < p.ertekek.size(); ++c) minden.push_back(c);
  const halmaz yy = kulonbseg(y, x), xy = unio(x, y);
  const halmaz z = kulonbseg(minden, xy);
  if (yy.empty() || z.empty()) return t;
  const csoportositas gx = csoportosit(p, x);
  const csoportositas gy = finomit(p, gx, yy), gz = finomit(p, gx, z);
  // Per X group: its distinct Y parts and rest parts (a row of each), and
  // how many (Y, rest) pairs occur; it holds when the pairs are all of them.
  const std::size_t n = sorok_szama(p);
  std::vector<std::uint32_t> y_sora(gy.db, kNincsCsoport), z_sora(gz.db, kNincsCsoport);
  std::vector<std::uint64_t> y_db(gx.db), z_db(gx.db), par_db(gx.db);
  parok m = uj_parok(n);
  std::uint32_t parok_db = 0;
  for (std::size_t r = 0; r < n; ++r) {
    const std::uint32_t cs = gx.csoport[r];
    if (y_sora[gy.csoport[r]] == kNincsCsoport) y_sora[gy.csoport[r]] = static_cast<std::uint32_t>(r), ++y_db[cs];
    if (z_sora[gz.csoport[r]] == kNincsCsoport) z_sora[gz.csoport[r]] = static_cast<std::uint32_t>(r), ++z_db[cs];
    const std::uint64_t k = (std::uint64_t{gy.csoport[r]} << 32) | gz.csoport[r];
    if (par_szam(m, k, parok_db) == parok_db) ++parok_db, ++par_db[cs];
  }
  std::uint32_t rossz = kNincsCsoport;  // the first group that breaks it
  for (std::size_t r = 0; r < n && rossz == kNincsCsoport; ++r) {
    const std::uint32_t cs = gx.csoport[r];
    if (par_db[cs] != y_db[cs] * z_db[cs]) rossz = cs;
  }
  if (rossz != kNincsCsoport) hianyzo_keres(p, xy, {gx, gy, gz}, rossz, y_sora, z_sora, m, parok_db, t);
  return t;
}

}  // namespace lossless
