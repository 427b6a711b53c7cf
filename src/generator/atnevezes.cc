// The renaming search: columns of a matched to columns of b with the same
// signature, one by one, and the lines compared as sorted lists at the end.
#include "atnevezes.h"

#include <algorithm>
#include <array>

namespace lossless {

namespace {

// How often a column stands in a sub-schema, on a functional line's left
// and right side, on a multivalued line's left and right side.
using jegy = std::array<std::uint32_t, 5>;  // signature

std::vector<jegy> jegyek(const vazlat& v) {  // signatures
  std::vector<jegy> j(v.n, jegy{});
  for (const halmaz& s : v.semak)
    for (std::uint32_t c : s) ++j[c][0];
  for (const ff& d : v.fuggosegek) {
    for (std::uint32_t c : d.bal) ++j[c][1];
    for (std::uint32_t c : d.jobb) ++j[c][2];
  }
  for (const ff& d : v.tobberteku) {
    for (std::uint32_t c : d.bal) ++j[c][3];
    for (std::uint32_t c : d.jobb) ++j[c][4];
  }
  return j;
}

halmaz atir(const halmaz& h, const std::vector<std::uint32_t>& p) {  // rewrite
  std::vector<std::uint32_t> v;
  for (std::uint32_t c : h) v.push_back(p[c]);
  return halmazza(std::move(v));
}

// The sections of `v` renamed by `p`, each sorted.
vazlat atnevez(const vazlat& v, const std::vector<std::uint32_t>& p) {  // rename
  vazlat u;
  u.n = v.n;
  for (const halmaz& s : v.semak) u.semak.push_back(atir(s, p));
  for (const ff& d : v.fuggosegek) u.fuggosegek.push_back({atir(d.bal, p), atir(d.jobb, p)});
  for (const ff& d : v.tobberteku) u.tobberteku.push_back({atir(d.bal, p), atir(d.jobb, p)});
  std::sort(u.semak.begin(), u.semak.end());
  std::sort(u.fuggosegek.begin(), u.fuggosegek.end());
  std::sort(u.tobberteku.begin(), u.tobberteku.end());
  return u;
}

struct kereses {                  // search
  const vazlat& a;
  const vazlat& b;                // sorted, as atnevez leaves it
  std::vector<jegy> ja, jb;       // signatures
  std::vector<std::uint32_t> p;   // p[c]: the column of b that c of a becomes
  std::vector<bool> foglalt;      // taken: columns of b used
  unsigned long lepes = 0;        // steps
};

bool keres(kereses& k, std::uint32_t c) {  // search from column c
  if (++k.lepes > kMaxAtnevezesLepes) return true;
  if (c == k.a.n) {
    const vazlat u = atnevez(k.a, k.p);
    return u.semak == k.b.semak && u.fuggosegek == k.b.fuggosegek &&
           u.tobberteku == k.b.tobberteku;
  }
  for (std::uint32_t d = 0; d < k.a.n; ++d) {
    if (k.foglalt[d] || k.ja[c] != k.jb[d]) continue;
    k.foglalt[d] = true;
    k.p[c] = d;
    if (keres(k, c + 1)) return true;
    k.foglalt[d] = false;
  }
  return false;
}

}  // namespace

bool atnevezve_egyezik(const vazlat& a, const vazlat& b) {
  if (a.n != b.n || a.semak.size() != b.semak.size() ||
      a.fuggosegek.size() != b.fuggosegek.size() || a.tobberteku.size() != b.tobberteku.size())
    return false;
  std::vector<std::uint32_t> azonos(b.n);  // identity
  for (std::uint32_t c = 0; c < b.n; ++c) azonos[c] = c;
  const vazlat rendezett = atnevez(b, azonos);  // sorted
  kereses k{a, rendezett, jegyek(a), jegyek(b), std::vector<std::uint32_t>(a.n),
            std::vector<bool>(a.n, false)};
  std::vector<jegy> x = k.ja, y = k.jb;
  std::sort(x.begin(), x.end());
  std::sort(y.begin(), y.end());
  return x == y && keres(k, 0);
}

}  // namespace lossless
