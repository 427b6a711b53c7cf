// A minimal cover: split right sides, shrink left sides, drop what is implied.
#include "fedes.h"

#include <algorithm>
#include <cassert>
#include <set>

namespace lossless {

namespace {

// X -> Y as X -> A for each A of Y not in X, in input order, repeats dropped.
std::vector<ff> szetvag(const std::vector<ff>& deps) {  // split
  std::vector<ff> g;
  std::set<ff> volt;  // seen
  for (const ff& f : deps)
    for (std::uint32_t a : f.jobb) {
      ff d{f.bal, {a}};
      if (eleme(f.bal, a) || !volt.insert(d).second) continue;
      g.push_back(std::move(d));
    }
  return g;
}

// Each left side without the names that its right side does not need, under
// the closure of `l` (the original dependencies: shrinking keeps F+ as it is).
// False once the work passes `keret`.
bool bal_szukit(lezaro& l, std::vector<ff>& g,
                std::uint64_t keret) {  // narrow left sides
  for (ff& d : g) {
    if (munka(l) > keret) return false;
    for (std::size_t i = d.bal.size(); i-- > 0;) {
      const halmaz kisebb = nelkul(d.bal, d.bal[i]);  // smaller
      if (kovetkezik(l, kisebb, d.jobb)) d.bal = kisebb;
    }
  }
  return true;
}

std::vector<ff> ismetles_nelkul(const std::vector<ff>& g) {  // without repeats
  std::vector<ff> h;
  std::set<ff> volt;
  for (const ff& d : g)
    if (volt.insert(d).second) h.push_back(d);
  return h;
}

}  // namespace

fedes redundansak_nelkul(std::size_t n, std::vector<ff> g, std::uint64_t keret) {
  fedes f;
  lezaro l = uj_lezaro(n, g);
  std::vector<bool> marad(g.size(), true);  // stays
  for (std::size_t d = g.size(); d-- > 0;) {
    assert(g[d].jobb.size() == 1);
    if (munka(l) > keret) {
      f.allapot = nem_meghatarozott(indok::munka, munka(l), keret);
      return f;
    }
    kapcsol(l, d, false);
    if (kovetkezik(l, g[d].bal, g[d].jobb))
      marad[d] = false;
    else
      kapcsol(l, d, true);
  }
  for (std::size_t d = 0; d < g.size(); ++d)
    if (marad[d]) f.lista.push_back(std::move(g[d]));
  return f;
}

fedes minimalis_fedes(std::size_t n, const std::vector<ff>& deps, std::uint64_t keret) {
  std::vector<ff> g = szetvag(deps);
  lezaro l = uj_lezaro(n, deps);
  if (!bal_szukit(l, g, keret) || munka(l) > keret) {
    fedes f;
    f.allapot = nem_meghatarozott(indok::munka, munka(l), keret);
    return f;
  }
  return redundansak_nelkul(n, ismetles_nelkul(g), keret - munka(l));
}

}  // namespace lossless
