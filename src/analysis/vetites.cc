// The projection of F+ onto a sub-schema, by a search over the subsets of it
// that are free: no column of X is implied by the rest of X. Free sets are
// closed under taking subsets, so they are found level by level, each from
// the free sets one smaller, as in frequent-itemset mining.
#include "vetites.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

namespace lossless {

namespace {

using maszk = std::uint64_t;  // mask: bit i is column p[i]

// A subset looked up among the free sets one smaller counts as this many
// dependency visits in the work budget: about what a hash table lookup
// costs against a visit (measured by lossless_analysis_bench).
constexpr std::uint64_t kKeresesSuly = 16;  // lookup weight

// The dependencies that can fire inside s (left side within s+) cut to s,
// when each of them has its left side inside s; false otherwise ("helyi":
// local).
bool helyi(const std::vector<ff>& deps, lezaro& l, const halmaz& s, std::vector<ff>& g) {
  vilag_mind(l);
  lezar(l, s);
  g.clear();
  // Checked before sorting: most sub-schemas of a large input are not local.
  for (std::uint32_t d : kivaltott(l))
    if (!resze(deps[d].bal, s)) return false;
  std::vector<std::uint32_t> tuzelo = kivaltott(l);  // firing: in input order
  std::sort(tuzelo.begin(), tuzelo.end());
  for (std::uint32_t d : tuzelo) {
    const ff& f = deps[d];
    halmaz y = kulonbseg(metszet(f.jobb, s), f.bal);
    if (!y.empty()) g.push_back({f.bal, std::move(y)});
  }
  return true;
}

// The columns of s implied by the rest of s: the only ones a nontrivial
// dependency within s can have on its right ("levezetheto": derivable).
// Stops, false, once the work (visits, and the names of each set built)
// passes `keret`.
bool levezetheto(lezaro& l, const halmaz& s, std::uint64_t keret, halmaz& d,
                 std::uint64_t& sajat) {
  const std::uint64_t kezdet = munka(l);
  for (std::uint32_t b : s) {
    sajat += s.size();
    if (munka(l) - kezdet + sajat > keret) return false;
    if (lezarasban(l, nelkul(s, b), {b})) d.push_back(b);
  }
  return true;
}

// What the search needs about s: the columns taking part, `p`, and which of
// them are on a left side (`bal`) or derivable (`d`).
struct keret_adat {  // frame
  halmaz p;
  maszk bal = 0, d = 0;
  std::size_t d_db = 0;     // derivable columns
  bool kimarad = false;     // some column of s does not take part
  bool tul_draga = false;   // too costly: finding the derivable columns passed the budget
  std::uint64_t sajat = 0;  // own work: names of the sets built
};

keret_adat keretez(const std::vector<ff>& deps, lezaro& l, const halmaz& s,
                   std::uint64_t keret) {  // frame
  keret_adat k;
  vilag_mind(l);
  lezar(l, s);  // only what fires in s+ can fire inside s
  std::vector<std::uint32_t> bal_v;
  for (std::uint32_t d : kivaltott(l))
    for (std::uint32_t c : deps[d].bal)
      if (eleme(s, c)) bal_v.push_back(c);
  const halmaz bal = halmazza(std::move(bal_v));
  halmaz d;
  if (!levezetheto(l, s, keret, d, k.sajat)) {
    k.tul_draga = true;
    return k;
  }
  k.p = unio(bal, d);
  k.d_db = d.size();
  k.kimarad = k.p.size() < s.size();
  if (k.p.size() > kMaxSzelesseg) return k;
  for (std::size_t i = 0; i < k.p.size(); ++i) {
    if (eleme(bal, k.p[i])) k.bal |= maszk{1} << i;
    if (eleme(d, k.p[i])) k.d |= maszk{1} << i;
  }
  return k;
}

halmaz oszlopai(const halmaz& p, maszk m) {  // its columns
  halmaz h;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (m >> i & 1) h.push_back(p[i]);
  return h;
}

// One free set met by the search: X, its closure, and the union of the
// closures of X minus one column (all within p) ("szabad": free).
struct szabad {
  maszk x, lez, alatta;  // lez: closure; alatta: below
};

// The level-by-level search over the free subsets of p's left-side columns.
class kereses {  // search
 public:
  kereses(lezaro& l, const keret_adat& k, std::uint64_t keret)
      : l_(l), k_(k), keret_(keret), kezdet_(munka(l)) {
    assert(k_.p.size() <= kMaxSzelesseg);
    vilag(l_, k_.p);
  }

  // Calls latogat(szabad) on each free set, smaller first, then by columns,
  // until it returns true. Returns whether the search ran to its end or to a
  // stop within the budget.
  template <class F>
  bool bejar(F&& latogat) {     // traverse
    std::vector<szabad> szint;  // level: the sets to extend
    std::unordered_map<maszk, maszk> elozo;
    const szabad ures{0, lezar_maszk(0), 0};
    if (latogat(ures)) return true;
    if ((ures.lez & k_.d) != k_.d) {
      szint.push_back(ures);
      elozo.emplace(0, ures.lez);
    }
    while (!szint.empty()) {
      std::vector<szabad> kovetkezo;
      std::unordered_map<maszk, maszk> most;  // now
      for (const szabad& e : szint) {
        for (std::size_t b = e.x == 0 ? 0 : 64 - __builtin_clzll(e.x); b < k_.p.size();
             ++b) {
          if (!(k_.bal >> b & 1) || (e.lez >> b & 1)) continue;
          if (munka(l_) - kezdet_ + lepesek_ > keret_) return false;
          szabad y{e.x | maszk{1} << b, 0, e.lez};
          if (!szabad_e(y, elozo)) continue;
          y.lez = lezar_maszk(y.x);
          if (latogat(y)) return true;
          if ((y.lez & k_.d) != k_.d) {
            kovetkezo.push_back(y);
            most.emplace(y.x, y.lez);
          }
        }
      }
      szint.swap(kovetkezo);
      elozo.swap(most);
    }
    return true;
  }

  std::uint64_t lepesek() const { return lepesek_; }  // steps

 private:
  // Whether y (one more column than a free set) is free, given the free sets
  // one smaller; adds their closures to y.alatta.
  bool szabad_e(szabad& y, const std::unordered_map<maszk, maszk>& elozo) {
    for (maszk m = y.x; m != 0; m &= m - 1) {
      const maszk c = m & (~m + 1);  // lowest column left
      lepesek_ += kKeresesSuly;
      const auto it = elozo.find(y.x ^ c);
      if (it == elozo.end() || (it->second & c)) return false;
      y.alatta |= it->second;
    }
    return true;
  }

  maszk lezar_maszk(maszk x) {  // close a mask
    const halmaz oszlopok = oszlopai(k_.p, x);
    maszk m = 0;
    for (std::uint32_t c : lezar(l_, oszlopok)) {
      const auto i = std::lower_bound(k_.p.begin(), k_.p.end(), c) - k_.p.begin();
      m |= maszk{1} << i;
    }
    return m;
  }

  lezaro& l_;
  const keret_adat& k_;
  std::uint64_t keret_, kezdet_;
  std::uint64_t lepesek_ = 0;  // steps: subsets looked up, weighted
};

// The left-reduced dependencies of the projection, from the search:
// X -> A for each derivable A in X+ that no X minus one column implies, and
// that the dependencies kept so far do not imply either (those are in an
// engine rebuilt whenever their number has grown by half). What is kept
// covers the projection: every left-reduced X -> A is kept or implied by
// what was kept before it. Columns in `g` are positions in ka.p, so that
// the engines cost nothing proportional to the whole input's columns.
// Adds the kept ones' closure work to `tobb` ("tobb": more).
bool bal_redukaltak(kereses& k, const keret_adat& ka, std::vector<ff>& g,
                    std::uint64_t& tobb) {
  const std::size_t n = ka.p.size();
  lezaro regi = uj_lezaro(n, {});  // old: the dependencies kept up to a point
  std::size_t regi_db = 0;         // how many
  const bool vegig = k.bejar([&](const szabad& y) {    // to the end
    const maszk uj = y.lez & ka.d & ~y.x & ~y.alatta;  // new
    if (uj == 0) return false;
    if (g.size() > regi_db + regi_db / 2) {
      tobb += munka(regi) + n;  // a new engine costs its columns
      regi = uj_lezaro(n, g);
      regi_db = g.size();
    }
    halmaz bal;  // X as positions
    for (maszk m = y.x; m != 0; m &= m - 1)
      bal.push_back(static_cast<std::uint32_t>(__builtin_ctzll(m)));
    lezar(regi, bal);
    for (maszk m = uj; m != 0; m &= m - 1) {
      const std::uint32_t a = static_cast<std::uint32_t>(__builtin_ctzll(m));
      if (!benne(regi, a)) g.push_back({bal, {a}});
    }
    return false;
  });
  tobb += munka(regi);
  return vegig;
}

// The search's frame for s, or a result that needs no search: nothing
// derivable (no dependency holds but the trivial ones), or too wide.
// ("elokeszit": prepare).
bool elokeszit(const std::vector<ff>& deps, lezaro& l, const halmaz& s, keret_adat& ka,
               meghatarozas& allapot, std::uint64_t keret) {
  const std::uint64_t kezdet = munka(l);
  ka = keretez(deps, l, s, keret);
  if (ka.tul_draga) {
    allapot = nem_meghatarozott(indok::munka, munka(l) - kezdet + ka.sajat, keret);
    return false;
  }
  if (ka.d_db == 0) return false;
  if (ka.p.size() > kMaxSzelesseg) {
    allapot = nem_meghatarozott(indok::szelesseg, ka.p.size(), kMaxSzelesseg);
    return false;
  }
  return true;
}

}  // namespace

// The cover is found over positions in s, so `n` is not needed here.
fedes vetit(std::size_t /*n*/, const std::vector<ff>& deps, lezaro& l, const halmaz& s,
            std::uint64_t keret) {
  std::vector<ff> g;
  const std::uint64_t kezdet = munka(l);
  if (helyi(deps, l, s, g)) {
    // Every dependency lies inside s: an engine over s's columns alone.
    const std::uint64_t elotte = munka(l) - kezdet + s.size();  // before the cover
    fedes f =
        minimalis_fedes(s.size(), helyre(s, g), keret > elotte ? keret - elotte : 0);
    for (ff& d : f.lista) d = {vissza(s, d.bal), vissza(s, d.jobb)};
    f.munka += elotte;
    return f;
  }
  fedes f;
  keret_adat ka;
  const bool keresni = elokeszit(deps, l, s, ka, f.allapot, keret);  // a search is needed
  f.munka = munka(l) - kezdet + ka.sajat;
  if (!keresni) return f;
  const std::uint64_t elotte = munka(l) - kezdet + ka.sajat;  // before the search
  kereses k(l, ka, keret > elotte ? keret - elotte : 0);
  std::uint64_t tobb = 0;
  const bool vegig = bal_redukaltak(k, ka, g, tobb);                   // to the end
  const std::uint64_t eddig = munka(l) - kezdet + k.lepesek() + tobb;  // so far
  if (!vegig || eddig > keret) {
    f.allapot = nem_meghatarozott(indok::munka, eddig, keret);
    f.munka = eddig;
    return f;
  }
  f = redundansak_nelkul(ka.p.size(), std::move(g), keret - eddig);
  for (ff& d : f.lista) d = {vissza(ka.p, d.bal), vissza(ka.p, d.jobb)};
  f.munka += eddig + ka.p.size();
  if (!f.allapot.meghatarozott)
    f.allapot = nem_meghatarozott(indok::munka, eddig + f.allapot.ertek, keret);
  return f;
}

bcnf_sertes bcnf_sertes_keres(const std::vector<ff>& deps, lezaro& l, const halmaz& s,
                              std::uint64_t keret) {
  bcnf_sertes e;
  const std::uint64_t kezdet = munka(l);
  std::vector<ff> g;
  if (helyi(deps, l, s, g)) {
    vilag(l, s);
    for (const ff& f : g) {
      if (munka(l) - kezdet > keret) {
        e.munka = munka(l) - kezdet;
        e.allapot = nem_meghatarozott(indok::munka, e.munka, keret);
        return e;
      }
      if (!lefedi(l, f.bal)) {
        e.van = true;
        e.f = {f.bal, kulonbseg(lezart(l, f.bal), f.bal)};
        break;
      }
    }
    e.munka = munka(l) - kezdet;
    return e;
  }
  keret_adat ka;
  if (!elokeszit(deps, l, s, ka, e.allapot, keret)) {
    e.munka = munka(l) - kezdet + ka.sajat;
    return e;
  }
  const maszk teljes = ka.p.size() == 64 ? ~maszk{0} : (maszk{1} << ka.p.size()) - 1;
  kereses k(l, ka, keret);
  const bool vegig = k.bejar([&](const szabad& y) {
    const bool szuperkulcs = !ka.kimarad && y.lez == teljes;  // superkey
    if ((y.lez & ka.d & ~y.x) == 0 || szuperkulcs) return false;
    e.van = true;
    e.f = {oszlopai(ka.p, y.x), oszlopai(ka.p, y.lez & ~y.x)};
    return true;
  });
  e.munka = munka(l) - kezdet + k.lepesek();
  if (!vegig || e.munka > keret) {
    e.van = false;
    e.allapot = nem_meghatarozott(indok::munka, e.munka, keret);
  }
  return e;
}

}  // namespace lossless
