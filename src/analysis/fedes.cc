// A minimal cover: split right sides, shrink left sides, drop what is implied.
#include "fedes.h"

#include <algorithm>
#include <cassert>

#include "ismetles.h"

namespace lossless {

namespace {

// X -> Y as X -> A for each A of Y not in X, in input order, repeats dropped.
std::vector<ff> szetvag(const std::vector<ff>& deps) {  // split
  std::vector<ff> g;
  for (const ff& f : deps)
    for (std::uint32_t a : f.jobb)
      if (!eleme(f.bal, a)) g.push_back({f.bal, {a}});
  return ismetles_nelkul(std::move(g));
}

// Each left side without the names that its right side does not need, under
// the closure of `l` (the original dependencies: shrinking keeps F+ as it is).
// False once the work passes `keret`. Each try copies and seeds the whole
// left side, which the engine does not count: it counts here, so that a
// left side of many names stops at the budget instead of costing its square.
bool bal_szukit(lezaro& l, std::vector<ff>& g,
                std::uint64_t keret) {  // narrow left sides
  halmaz kisebb;           // smaller: one buffer for every try
  std::uint64_t masol = 0;  // copied: the names of every try so far
  for (ff& d : g) {
    if (munka(l) > keret) return false;
    for (std::size_t i = d.bal.size(); i-- > 0;) {
      masol += d.bal.size();
      if (munka(l) + masol > keret) return false;
      kisebb.assign(d.bal.begin(), d.bal.end());
      kisebb.erase(kisebb.begin() + static_cast<std::ptrdiff_t>(i));
      if (lezarasban(l, kisebb, d.jobb)) d.bal = kisebb;
    }
  }
  return true;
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
      f.munka = munka(l);
      return f;
    }
    kapcsol(l, d, false);
    if (lezarasban(l, g[d].bal, g[d].jobb))
      marad[d] = false;
    else
      kapcsol(l, d, true);
  }
  for (std::size_t d = 0; d < g.size(); ++d)
    if (marad[d]) f.lista.push_back(std::move(g[d]));
  f.munka = munka(l);
  return f;
}

fedes minimalis_fedes(std::size_t n, const std::vector<ff>& deps, std::uint64_t keret) {
  std::vector<ff> g = szetvag(deps);
  lezaro l = uj_lezaro(n, deps);
  if (!bal_szukit(l, g, keret) || munka(l) > keret) {
    fedes f;
    f.allapot = nem_meghatarozott(indok::munka, munka(l), keret);
    f.munka = munka(l);
    return f;
  }
  fedes f = redundansak_nelkul(n, ismetles_nelkul(std::move(g)), keret - munka(l));
  f.munka += munka(l);
  return f;
}

}  // namespace lossless
