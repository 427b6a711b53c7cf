// Closed sets by NextClosure over bit masks, the irreducible ones picked
// by one closure per column outside each, and the table checked by the
// satisfaction engine.
#include "armstrong.h"

#include <stdexcept>
#include <string>

#include "teljesules.h"

namespace lossless {

namespace {

using maszk_t = std::uint64_t;  // columns as bits

halmaz halmaz_maszkbol(maszk_t x) {  // set from a mask
  halmaz h;
  for (; x; x &= x - 1) h.push_back(static_cast<std::uint32_t>(__builtin_ctzll(x)));
  return h;
}

// X+ as masks through the analyses' closure engine (linear in the
// dependencies it reaches), its work counted against kMaxArmstrongMunka.
struct zaro {                          // closer
  lezaro l;
  std::vector<std::uint32_t> oszlopok;  // columns: scratch for a seed
};

maszk_t lezart_maszk(zaro& z, maszk_t x) {  // X+ as a mask
  z.oszlopok.clear();
  for (maszk_t m = x; m; m &= m - 1) z.oszlopok.push_back(static_cast<std::uint32_t>(__builtin_ctzll(m)));
  maszk_t ki = 0;  // out
  for (std::uint32_t c : lezar(z.l, z.oszlopok.data(), z.oszlopok.data() + z.oszlopok.size())) ki |= maszk_t{1} << c;
  return ki;
}

// The closed set after `a` in lectic order, or `a` itself when a is the last.
maszk_t kovetkezo_zart(zaro& z, std::uint32_t n, maszk_t a) {
  for (std::uint32_t i = n; i-- > 0;) {
    const maszk_t b = maszk_t{1} << i;
    if (a & b) continue;
    const maszk_t kisebbek = b - 1;  // the columns below i
    const maszk_t c = lezart_maszk(z, (a & kisebbek) | b);
    if (((c & ~a) & kisebbek) == 0) return c;
  }
  return a;
}

bool irreducibilis(zaro& z, maszk_t minden, maszk_t c) {  // meet-irreducible
  maszk_t metszet = minden;  // intersection of the closed sets just above c
  for (maszk_t kivul = minden & ~c; kivul; kivul &= kivul - 1) metszet &= lezart_maszk(z, c | (kivul & -kivul));
  return metszet != c;
}

// Checks the relation: every dependency holds in it (ff_teljesul), and for
// each closed set C, the rows grouped on C, two rows of a group differ on
// each column outside C, so that C -> A does not hold.
void ellenoriz(const peldany& t, const std::vector<ff>& deps, const std::vector<halmaz>& zartak,
               std::size_t n) {  // check
  for (const ff& d : deps)
    if (!ff_teljesul(t, d.bal, d.jobb).teljesul)
      throw std::logic_error("the Armstrong relation breaks a given dependency");
  std::vector<bool> serul(n);  // broken: C -> A does not hold
  for (const halmaz& c : zartak) {
    const csoportositas g = csoportosit(t, c);
    std::vector<std::uint32_t> elso(g.db, ~std::uint32_t{0});  // each group's first row
    serul.assign(n, false);
    for (std::uint32_t r = 0; r < g.csoport.size(); ++r) {
      std::uint32_t& e = elso[g.csoport[r]];
      if (e == ~std::uint32_t{0}) e = r;
      for (std::uint32_t a = 0; a < n; ++a) serul[a] = serul[a] || t.ertekek[a][r] != t.ertekek[a][e];
    }
    for (std::uint32_t a = 0; a < n; ++a)
      if (!eleme(c, a) && !serul[a])
        throw std::logic_error("the Armstrong relation satisfies a dependency that does not follow");
  }
}


}  // namespace

armstrong_tabla armstrong(const std::vector<std::string>& nevek, const std::vector<ff>& deps) {
  armstrong_tabla a;
  const std::uint32_t n = static_cast<std::uint32_t>(nevek.size());
  if (n > kMaxArmstrongOszlopok) {
    a.allapot = nem_meghatarozott(indok::szelesseg, n, kMaxArmstrongOszlopok);
    return a;
  }
  zaro z{uj_lezaro(n, deps), {}};
  const maszk_t minden = n == 64 ? ~maszk_t{0} : (maszk_t{1} << n) - 1;
  std::vector<maszk_t> zartak;
  for (maszk_t c = lezart_maszk(z, 0); c != minden; c = kovetkezo_zart(z, n, c)) {
    if (zartak.size() == kMaxZartak) {
      a.allapot = nem_meghatarozott(indok::kulcsok, zartak.size() + 1, kMaxZartak);
      return a;
    }
    if (munka(z.l) > kMaxArmstrongMunka) {
      a.allapot = nem_meghatarozott(indok::munka, munka(z.l), kMaxArmstrongMunka);
      return a;
    }
    zartak.push_back(c);
  }
  std::vector<std::vector<std::string>> sorok{std::vector<std::string>(n, "0")};
  for (maszk_t c : zartak) {
    a.zartak.push_back(halmaz_maszkbol(c));
    if (!irreducibilis(z, minden, c)) continue;
    a.irreducibilisek.push_back(a.zartak.back());
    const std::string sajat = std::to_string(sorok.size());  // own value of the new row
    sorok.emplace_back();
    for (std::uint32_t k = 0; k < n; ++k) sorok.back().push_back(c >> k & 1 ? "0" : sajat);
  }
  a.tabla = sorokbol(nevek, sorok);
  ellenoriz(a.tabla, deps, a.zartak, n);
  return a;
}

peldany ket_soros_ellenpelda(const std::vector<std::string>& nevek, const std::vector<ff>& deps,
                             const halmaz& x, const halmaz& y) {
  const std::size_t n = nevek.size();
  lezaro l = uj_lezaro(n, deps);
  std::vector<bool> zart(n, false);
  for (std::uint32_t c : lezar(l, x)) zart[c] = true;
  std::vector<std::vector<std::string>> sorok(2);
  for (std::size_t c = 0; c < n; ++c) sorok[0].push_back("0"), sorok[1].push_back(zart[c] ? "0" : "1");
  peldany t = sorokbol(nevek, sorok);
  for (const ff& d : deps)
    if (!ff_teljesul(t, d.bal, d.jobb).teljesul)
      throw std::logic_error("the counterexample breaks a given dependency");
  if (ff_teljesul(t, x, y).teljesul) throw std::logic_error("the counterexample satisfies the goal");
  return t;
}

}  // namespace lossless
