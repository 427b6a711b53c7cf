// Decompositions: 3NF synthesis from a minimal cover, BCNF by splitting.
#include "felbontas.h"

#include <algorithm>
#include <map>

#include "kulcsok.h"
#include "vetites.h"

namespace lossless {

std::vector<halmaz> tartalmazottak_nelkul(const std::vector<halmaz>& semak) {
  std::vector<halmaz> h;
  for (std::size_t i = 0; i < semak.size(); ++i) {
    // Equal sub-schemas contain each other, so only an earlier equal one may drop this one;
    // otherwise both would vanish. For {A,B}, {A,B}, {A} the first {A,B} alone is left.
    bool benne_van = false;  // is inside another
    for (std::size_t j = 0; j < semak.size() && !benne_van; ++j)
      benne_van = j != i && resze(semak[i], semak[j]) && (semak[i] != semak[j] || j < i);
    if (!benne_van) h.push_back(semak[i]);
  }
  return h;
}

namespace {

bool megorzott(const ff& f, lezaro& l, const std::vector<halmaz>& semak) {  // preserved
  const halmaz xy = unio(f.bal, f.jobb);
  for (const halmaz& r : semak)
    if (resze(xy, r)) return true;
  // Grows Z from the left side using only what each sub-schema can derive by itself. With A,B -> C
  // and C -> B over {B,C} and {A,C}, Z starts as {A,B}; the parts see only {B} and {A}, neither
  // adds C, so A,B -> C is lost.
  halmaz z = f.bal;
  for (bool valtozott = true; valtozott && !resze(f.jobb, z);) {  // changed
    valtozott = false;
    for (const halmaz& r : semak) {
      // The universe must be r before the closure is taken, as names outside r must not enter Z.
      vilag(l, r);
      const halmaz uj = kulonbseg(lezart(l, metszet(z, r)), z);  // new
      if (uj.empty()) continue;
      z = unio(z, uj);
      valtozott = true;
    }
  }
  return resze(f.jobb, z);
}

}  // namespace

std::vector<std::size_t> nem_megorzottek(const std::vector<ff>& deps, lezaro& l,
                                         const std::vector<halmaz>& semak) {
  std::vector<std::size_t> nem;
  for (std::size_t d = 0; d < deps.size(); ++d)
    if (!megorzott(deps[d], l, semak)) nem.push_back(d);
  return nem;
}

felbontas harmadik_nf_szintezis(std::size_t n, const std::vector<ff>& deps, lezaro& l,
                                const halmaz& r, std::uint64_t keret) {
  const fedes g = vetit(n, deps, l, r, keret);
  if (!g.allapot.meghatarozott) {
    felbontas f;
    f.allapot = g.allapot;
    f.munka = g.munka;
    return f;
  }
  felbontas f = szintezis_fedesbol(l, r, g.lista);
  f.munka += g.munka;
  return f;
}

felbontas szintezis_fedesbol(lezaro& l, const halmaz& r, const std::vector<ff>& g) {
  felbontas f;
  // The engine's count runs on across calls, so only the difference belongs to this synthesis.
  const std::uint64_t kezdet = munka(l);
  std::map<halmaz, std::size_t> hol;  // where: left side -> its sub-schema
  std::vector<halmaz> semak;
  for (const ff& d : g) {
    // The size is read before the push, so it is the new sub-schema's index; a repeated left side
    // keeps its old one. A -> B and A -> C both land in {A,B,C}.
    const auto [it, uj] = hol.emplace(d.bal, semak.size());
    if (uj) semak.push_back(d.bal);
    semak[it->second] = unio(semak[it->second], d.jobb);
  }
  // Sub-schemas must be measured against r, whatever universe an earlier call left. An empty cover
  // has no sub-schemas, so a key is then added too.
  vilag(l, r);
  if (std::none_of(semak.begin(), semak.end(),
                   [&](const halmaz& s) { return lefedi(l, s); }))
    semak.push_back(egy_kulcs(l, r));
  f.semak = tartalmazottak_nelkul(semak);
  f.munka = munka(l) - kezdet + semak.size() * semak.size() + r.size();
  return f;
}

felbontas bcnf_felbontas(const std::vector<ff>& deps, lezaro& l, const halmaz& r,
                         std::uint64_t keret) {
  felbontas f = bcnf_reszek(deps, l, r, keret);
  if (f.allapot.meghatarozott) f.nem_megorzott = nem_megorzottek(deps, l, f.semak);
  return f;
}

felbontas bcnf_reszek(const std::vector<ff>& deps, lezaro& l, const halmaz& r,
                      std::uint64_t keret) {
  felbontas f;
  std::vector<halmaz> verem{r}, kesz;  // stack, done
  std::uint64_t munka_eddig = 0;       // work so far
  while (!verem.empty()) {
    const halmaz s = std::move(verem.back());
    verem.pop_back();
    // One column is always in BCNF. (Two are not: with an empty left side,
    // {} -> A breaks BCNF in {A, B}.)
    if (s.size() <= 1) {
      kesz.push_back(s);
      continue;
    }
    if (munka_eddig > keret) {
      f.allapot = nem_meghatarozott(indok::munka, munka_eddig, keret);
      f.munka = munka_eddig;
      return f;
    }
    const bcnf_sertes e =
        bcnf_sertes_keres(deps, l, s, keret > munka_eddig ? keret - munka_eddig : 0);
    munka_eddig += e.munka + s.size();
    if (!e.allapot.meghatarozott) {
      f.allapot = e.allapot;
      // The search knew only the remaining budget; this restates the total work and the full
      // budget. Other reasons pass unchanged.
      if (f.allapot.ok == indok::munka)
        f.allapot = nem_meghatarozott(indok::munka, munka_eddig, keret);
      f.munka = munka_eddig;
      return f;
    }
    if (!e.van) {
      kesz.push_back(s);
      continue;
    }
    // The remainder goes in first, so X ∪ Y is popped and split first. C -> B in {A,B,C} yields
    // {B,C}, then {A,C}. X stays in both parts, which keeps the join lossless.
    verem.push_back(kulonbseg(s, e.f.jobb));
    verem.push_back(unio(e.f.bal, e.f.jobb));
  }
  f.semak = tartalmazottak_nelkul(kesz);
  f.munka = munka_eddig + kesz.size() * kesz.size();
  return f;
}

// An empty intersection is tested too, since a dependency with an empty left side can still imply
// a difference.
ket_sema ket_sema_proba(lezaro& l, const halmaz& r1, const halmaz& r2) {
  ket_sema k;
  k.kozos = metszet(r1, r2);
  k.elso = lezarasban(l, k.kozos, kulonbseg(r1, r2));
  k.masodik = lezarasban(l, k.kozos, kulonbseg(r2, r1));
  return k;
}

}  // namespace lossless
