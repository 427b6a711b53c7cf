// The analyses' budget: each analysis given its share of what is left, and
// charged what it spent.
#include "keret.h"

#include <algorithm>
#include <utility>

#include "fuggoseg_bazis.h"
#include "ismetles.h"
#include "negyedik.h"

namespace lossless {

namespace {

// F as sets, in line order, each dependency once: a repeated line adds
// nothing to any closure.
std::vector<ff> ff_lista(const feladat& f) {  // F as sets
  // The table grows with the distinct dependencies, not with the lines:
  // on a few attributes most lines repeat, and a table sized for every
  // line would be mostly empty and miss the cache on each look-up.
  ff_gyujto g;
  g.lista.reserve(f.fuggosegek.size());  // untouched room costs no memory
  for (const fuggoseg& d : f.fuggosegek)
    if (!d.tobberteku) gyujt(g, d.bal, d.jobb);
  return std::move(g.lista);
}

// What one sub-schema's analysis is charged beyond its visits, for its
// engines and lists. Set so that an input of a million short sub-schemas
// spends a small part of its run on them: each analysed one costs about
// 12 000 instructions there, and at 1 000 the analyses took an eighth of
// the explainer's run on short_rows.
constexpr std::uint64_t kSemaAlap = 4000;  // per sub-schema

// With multivalued dependencies, a form of `s` that is BCNF by the
// functional dependencies reaches 4NF or names a multivalued violation by
// negyedik_keres with the `resz`-th part of what is left; a form below BCNF
// stays as it is, and no search runs for it.
void negyedik_forma(elemzo& a, const halmaz& s, forma_eredmeny& fe,
                    std::uint64_t resz) {  // the 4NF form
  // Below BCNF the functional violation stands: the forms up to BCNF concern
  // the functional dependencies alone, and what the multivalued ones imply
  // besides (a functional dependency by coalescence, say) does not lift them.
  if (!fe.allapot.meghatarozott || fe.van_sertes) return;
  if (!a.tobb) {  // only trivial ones: 4NF is BCNF
    fe.forma = normal_forma::negyedik;
    return;
  }
  const std::uint64_t adott = adag(a, kMaxNegyedikMunka, resz);  // given
  negyedik_eredmeny n = negyedik_keres(a.f.oszlopok.size(), a.minden, a.l, s, adott);
  konyvel(a, n.munka, adott, kMaxNegyedikMunka, n.allapot);
  if (!n.allapot.meghatarozott) {
    fe.allapot = n.allapot;  // BCNF, and 4NF not determined
    return;
  }
  if (!n.van_sertes) {
    fe.forma = normal_forma::negyedik;
    return;
  }
  fe.van_sertes = true;
  fe.s = sertes{std::move(n.bal), 0, normal_forma::negyedik, true, std::move(n.jobb)};
}

}  // namespace

std::uint64_t elemzes_keret(const feladat& f) {
  std::uint64_t nevek = 0;  // names
  for (const reszsema& r : f.reszsemak) nevek += r.nevek.size();
  for (const fuggoseg& d : f.fuggosegek) nevek += d.bal.size() + d.jobb.size();
  return kElemzesAlap + kElemzesNevenkent * nevek;
}

elemzo uj_elemzo(const feladat& f, std::uint64_t keret) {
  elemzo a{f, ff_lista(f), 0, {}, {}, {}, false, keret, f.oszlopok.size()};
  a.l = uj_lezaro(f.oszlopok.size(), a.deps);
  if (f.van_tobberteku)
    a.minden = nem_trivialisak(ismetles_nelkul(f.fuggosegek), f.oszlopok.size());
  a.tobb = std::any_of(a.minden.begin(), a.minden.end(),
                       [](const fuggoseg& d) { return d.tobberteku; });
  for (const ff& d : a.deps) a.f_nevek += d.bal.size() + d.jobb.size();
  for (std::uint32_t c = 0; c < f.attributumok; ++c) a.r.push_back(c);
  return a;
}

std::uint64_t adag(const elemzo& a, std::uint64_t sajat, std::uint64_t resz) {
  const std::uint64_t maradt = a.munka < a.keret ? a.keret - a.munka : 0;  // left
  return std::min(maradt / resz, sajat);
}

bool kifogyott(const elemzo& a) { return a.munka >= a.keret; }

meghatarozas keret_vege(const elemzo& a) {
  return nem_meghatarozott(indok::keret, a.munka, a.keret);
}

void konyvel(elemzo& a, std::uint64_t munka, std::uint64_t adott, std::uint64_t sajat,
             meghatarozas& allapot) {
  a.munka += munka;
  if (!allapot.meghatarozott && allapot.ok == indok::munka && adott < sajat)
    allapot = keret_vege(a);
}

std::uint64_t felepites_ara(const elemzo& a, std::size_t tobb) {
  return kFelepitesSuly * (a.f_nevek + tobb);
}

sema_elemzes elemez_keretben(elemzo& a, const halmaz& s, bool forma, std::uint64_t resz,
                             std::uint64_t elore) {
  sema_elemzes e;
  if (kifogyott(a) || adag(a, kMaxVetitesMunka, resz) <= elore) {
    e.vetulet.allapot = e.kulcsok.allapot = e.forma.allapot = keret_vege(a);
    return e;
  }
  a.munka += elore;
  const std::uint64_t adott = adag(a, kMaxVetitesMunka, resz);  // given
  vilag_mind(a.l);
  e = elemez(a.f.oszlopok.size(), a.deps, a.l, s, adott, forma);
  vilag_mind(a.l);
  a.munka += e.munka + kSemaAlap;
  if (adott < kMaxVetitesMunka)
    for (meghatarozas* h : {&e.vetulet.allapot, &e.kulcsok.allapot, &e.forma.allapot})
      if (!h->meghatarozott && h->ok == indok::munka) *h = keret_vege(a);
  if (forma && a.f.van_tobberteku) negyedik_forma(a, s, e.forma, resz);
  return e;
}

sema_elemzes egesz_keretben(elemzo& a) {
  return elemez_keretben(a, a.r, true, 4, felepites_ara(a, a.r.size()));
}

fedes fedes_keretben(elemzo& a) {
  const std::uint64_t elore = felepites_ara(a, 0);  // up front
  fedes c;
  if (adag(a, kMaxFedesMunka, 4) <= elore) {
    c.allapot = keret_vege(a);
    return c;
  }
  a.munka += elore;
  const std::uint64_t adott = adag(a, kMaxFedesMunka, 4);  // given
  c = minimalis_fedes(a.f.oszlopok.size(), a.deps, adott);
  konyvel(a, c.munka + a.f.oszlopok.size(), adott, kMaxFedesMunka, c.allapot);
  return c;
}

}  // namespace lossless
