// Candidate keys by Lucchesi and Osborn: from each key K and dependency
// X -> Y, X ∪ (K - Y) is a superkey, and every key is reached this way.
#include "kulcsok.h"

#include <algorithm>
#include <cassert>
#include <map>

namespace lossless {

namespace {

// A 64-bit summary of a set: bit c % 64 for each column c. If a ⊆ b then
// alairas(a) & ~alairas(b) == 0 ("alairas": signature).
std::uint64_t alairas(const halmaz& h) {
  std::uint64_t a = 0;
  for (std::uint32_t c : h) a |= std::uint64_t{1} << (c % 64);
  return a;
}

// t shrunk to a key, dropping the columns outside `mag` from the last to the
// first while what is left is a superkey. `l`'s universe must be s. Each
// try costs its closure's visits and the names of the set it builds, added
// to `sajat`; once munka(l) + sajat passes `keret` it stops, false, and t
// is a superkey but perhaps no key. (szukit: shrink; mag: core; sajat: own)
bool szukit(lezaro& l, halmaz& t, const halmaz& mag, std::uint64_t keret,
            std::uint64_t& sajat) {
  for (std::size_t i = t.size(); i-- > 0;) {
    if (eleme(mag, t[i])) continue;
    sajat += t.size();
    if (munka(l) + sajat > keret) return false;
    halmaz kisebb = nelkul(t, t[i]);  // smaller
    if (lefedi(l, kisebb)) t = std::move(kisebb);
  }
  return true;
}

// The keys found so far, with what the search needs to ask of them.
struct talalt_kulcsok {  // keys found
  std::vector<halmaz> lista;
  std::vector<std::uint64_t> alairasok;  // signatures
  std::uint64_t osszevetes = 0;          // comparisons made

  // Whether some key found is a subset of t.
  bool van_benne(const halmaz& t) {  // has one inside
    const std::uint64_t a = alairas(t);
    for (std::size_t k = 0; k < lista.size(); ++k) {
      ++osszevetes;
      if ((alairasok[k] & ~a) == 0 && resze(lista[k], t)) return true;
    }
    return false;
  }
  void hozzaad(halmaz k) {  // add
    alairasok.push_back(alairas(k));
    lista.push_back(std::move(k));
  }
};

// g's dependencies with one left side merged into one right side, minus
// the left side, in order of first appearance ("osszevont": merged).
std::vector<ff> osszevont(const std::vector<ff>& g) {
  std::map<halmaz, std::size_t> hol;  // where
  std::vector<ff> h;
  for (const ff& f : g) {
    auto [it, uj] = hol.emplace(f.bal, h.size());
    if (uj) h.push_back({f.bal, {}});
    ff& d = h[it->second];
    d.jobb = unio(d.jobb, kulonbseg(f.jobb, f.bal));
  }
  h.erase(std::remove_if(h.begin(), h.end(), [](const ff& f) { return f.jobb.empty(); }),
          h.end());
  return h;
}

void rendez(std::vector<halmaz>& kulcsok) {  // sort
  std::sort(kulcsok.begin(), kulcsok.end(), [](const halmaz& a, const halmaz& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
}

}  // namespace

halmaz egy_kulcs(lezaro& l, const halmaz& s) {
  vilag(l, s);
  halmaz t = s;
  std::uint64_t sajat = 0;
  szukit(l, t, {}, ~std::uint64_t{0}, sajat);
  return t;
}

kulcs_lista jelolt_kulcsok(std::size_t n, const halmaz& s, const std::vector<ff>& g,
                           std::uint64_t keret) {
  const std::vector<ff> h = osszevont(g);
  halmaz jobb, bal;  // every right side, every left side
  for (const ff& f : h) {
    assert(resze(f.bal, s) && resze(f.jobb, s));
    jobb = unio(jobb, f.jobb);
    bal = unio(bal, f.bal);
  }
  const halmaz mag = kulonbseg(s, jobb);                    // in every key
  const halmaz kezdo = kulonbseg(s, kulonbseg(jobb, bal));  // without those in none
  lezaro l = uj_lezaro(n, h);
  vilag(l, s);
  kulcs_lista eredmeny;  // result
  talalt_kulcsok t;
  std::uint64_t sajat = 0;  // own work: names of the sets the shrinking built
  const auto elfogyott = [&] {  // ran out
    const std::uint64_t m = munka(l) + t.osszevetes + sajat;
    if (m <= keret) return false;
    eredmeny.allapot = nem_meghatarozott(indok::munka, m, keret);
    return true;
  };
  halmaz elso = kezdo;  // first
  if (szukit(l, elso, mag, keret, sajat))
    t.hozzaad(std::move(elso));
  else
    elfogyott();
  for (std::size_t i = 0; i < t.lista.size() && !elfogyott(); ++i) {
    for (const ff& f : h) {
      if (elfogyott()) break;
      if (metszet(f.jobb, t.lista[i]).empty()) continue;  // X ∪ (K - Y) ⊇ K
      const halmaz jelolt = unio(f.bal, kulonbseg(t.lista[i], f.jobb));  // candidate
      if (t.van_benne(jelolt)) continue;
      if (t.lista.size() == kMaxKulcsok) {
        eredmeny.allapot =
            nem_meghatarozott(indok::kulcsok, kMaxKulcsok + 1, kMaxKulcsok);
        break;
      }
      halmaz k = jelolt;  // the candidate shrunk to a key
      if (!szukit(l, k, mag, keret - std::min(keret, t.osszevetes), sajat)) {
        elfogyott();
        break;
      }
      t.hozzaad(std::move(k));
    }
    if (!eredmeny.allapot.meghatarozott) break;
  }
  eredmeny.lista = std::move(t.lista);
  eredmeny.munka = munka(l) + t.osszevetes + sajat;
  rendez(eredmeny.lista);
  return eredmeny;
}

}  // namespace lossless
