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

struct maszk_ff {  // a dependency as masks
  maszk_t bal, jobb;
};

maszk_t maszk(const halmaz& h) {
  maszk_t m = 0;
  for (std::uint32_t c : h) m |= maszk_t{1} << c;
  return m;
}
halmaz halmaz_maszkbol(maszk_t x) {  // set from a mask
  halmaz h;
  for (; x; x &= x - 1) h.push_back(static_cast<std::uint32_t>(__builtin_ctzll(x)));
  return h;
}

maszk_t lezart_maszk(const std::vector<maszk_ff>& f, maszk_t x) {  // X+ by passes to a fixed point
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const maszk_ff& d : f)
      if ((d.bal & ~x) == 0 && (d.jobb & ~x) != 0) x |= d.jobb, valtozott = true;
  }
  return x;
}

// The closed set after `a` in lectic order, or `a` itself when a is the last.
maszk_t kovetkezo_zart(const std::vector<maszk_ff>& f, std::uint32_t n, maszk_t a) {
  for (std::uint32_t i = n; i-- > 0;) {
    const maszk_t b = maszk_t{1} << i;
    if (a & b) continue;
    const maszk_t kisebbek = b - 1;  // the columns below i
    const maszk_t c = lezart_maszk(f, (a & kisebbek) | b);
    if (((c & ~a) & kisebbek) == 0) return c;
  }
  return a;
}

bool irreducibilis(const std::vector<maszk_ff>& f, maszk_t minden, maszk_t c) {  // meet-irreducible
  maszk_t metszet = minden;  // intersection of the closed sets just above c
  for (maszk_t kivul = minden & ~c; kivul; kivul &= kivul - 1) metszet &= lezart_maszk(f, c | (kivul & -kivul));
  return metszet != c;
}

void ellenoriz(const peldany& t, const std::vector<ff>& deps, const std::vector<halmaz>& zartak,
               std::size_t n) {  // check
  for (const ff& d : deps)
    if (!ff_teljesul(t, d.bal, d.jobb).teljesul)
      throw std::logic_error("the Armstrong relation breaks a given dependency");
  for (const halmaz& c : zartak)
    for (std::uint32_t a = 0; a < n; ++a)
      if (!eleme(c, a) && ff_teljesul(t, c, {a}).teljesul)
        throw std::logic_error("the Armstrong relation satisfies a dependency that does not follow");
}

std::vector<maszk_ff> maszkok(const std::vector<ff>& deps) {
  std::vector<maszk_ff> f;
  for (const ff& d : deps) f.push_back({maszk(d.bal), maszk(d.jobb)});
  return f;
}

}  // namespace

armstrong_tabla armstrong(const std::vector<std::string>& nevek, const std::vector<ff>& deps) {
  armstrong_tabla a;
  const std::uint32_t n = static_cast<std::uint32_t>(nevek.size());
  if (n > kMaxArmstrongOszlopok) {
    a.allapot = nem_meghatarozott(indok::szelesseg, n, kMaxArmstrongOszlopok);
    return a;
  }
  const std::vector<maszk_ff> f = maszkok(deps);
  const maszk_t minden = n == 64 ? ~maszk_t{0} : (maszk_t{1} << n) - 1;
  std::vector<maszk_t> zartak;
  for (maszk_t c = lezart_maszk(f, 0); c != minden; c = kovetkezo_zart(f, n, c)) {
    if (zartak.size() == kMaxZartak) {
      a.allapot = nem_meghatarozott(indok::kulcsok, zartak.size() + 1, kMaxZartak);
      return a;
    }
    zartak.push_back(c);
  }
  std::vector<std::vector<std::string>> sorok{std::vector<std::string>(n, "0")};
  for (maszk_t c : zartak) {
    a.zartak.push_back(halmaz_maszkbol(c));
    if (!irreducibilis(f, minden, c)) continue;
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
  std::vector<bool> zart(n, false);
  for (bool valtozott = true; valtozott;) {  // X+ by passes, apart from the analyses' engine
    valtozott = false;
    for (std::uint32_t c : x) zart[c] = true;
    for (const ff& d : deps) {
      bool bal = true;
      for (std::uint32_t c : d.bal) bal = bal && zart[c];
      for (std::uint32_t c : d.jobb)
        if (bal && !zart[c]) zart[c] = true, valtozott = true;
    }
  }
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
