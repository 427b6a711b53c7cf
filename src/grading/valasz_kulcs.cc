// The questions about R's superkeys and prime attributes, and about the
// dependency basis of a set: each against the closure engine, R's keys and
// the basis engine.
#include <algorithm>
#include <vector>

#include "fuggoseg_bazis.h"
#include "ismetles.h"
#include "valasz_kozos.h"

namespace lossless {

namespace {

// The widest R whose superkeys are counted: one pass over each subset's
// bits (n·2^n steps), some 20 million at most.
constexpr std::size_t kMaxSzuperkulcsSzelesseg = 20;  // widest schema

halmaz elsodlegesek(const kulcs_lista& k) {  // prime: in some key
  halmaz p;
  for (const halmaz& h : k.lista) p = unio(p, h);
  return p;
}

}  // namespace

void szuperkulcs_biral(biralo& b, const valasz& v, biralat& e) {
  halmaz x;
  if (!oszlopokra(b, e, v.halmaz, x)) return;
  const halmaz kivul = kulonbseg(x, b.a.r);  // outside
  if (!kivul.empty())
    return itel(e, minosites::olvashatatlan, N_("{1} is not an attribute of the schema."),
                {nev_szoveg(b, kivul.front())});
  const halmaz z = metszet(lezart(lezaro_f(b), x), b.a.r);
  const bool szuper = z == b.a.r;  // superkey
  elvart_ad(b, e, szuper ? mondat{N_("yes"), {}} : mondat{N_("no"), {}});
  if (v.igen == szuper && szuper)
    return itel(e, minosites::helyes, N_("Right: {1}+ holds every attribute."),
                {halmaz_szoveg(b, x)});
  if (v.igen == szuper)
    return itel(e, minosites::helyes, N_("Right: {1}+ lacks {2}."),
                {halmaz_szoveg(b, x), nev_szoveg(b, kulonbseg(b.a.r, z).front())});
  if (szuper)
    return itel(e, minosites::hibas,
                N_("{1} is a superkey: {1}+ holds every attribute, {2}."),
                {halmaz_szoveg(b, x), halmaz_szoveg(b, z)});
  itel(e, minosites::hibas, N_("{1} is not a superkey: {1}+ = {2}; {3} is missing."),
       {halmaz_szoveg(b, x), halmaz_szoveg(b, z), nev_szoveg(b, kulonbseg(b.a.r, z).front())});
}

void elsodleges_biral(biralo& b, const valasz& v, biralat& e) {
  halmaz adott;  // given
  if (!oszlopokra(b, e, v.halmazok[0], adott)) return;
  const kulcs_lista& k = egesz_elemzes(b).kulcsok;
  if (!k.allapot.meghatarozott) return nem_dontott(e, k.allapot);
  const halmaz p = elsodlegesek(k);
  elvart_ad(b, e, szo_szerint(halmaz_szoveg(b, p)));
  if (adott == p) return itel(e, minosites::helyes, N_("Right: the names of the keys {1}."),
                              {halmazok_szoveg(b, k.lista)});
  const halmaz tobb = kulonbseg(adott, p);  // too many
  if (!tobb.empty())
    return itel(e, minosites::hibas, N_("{1} is not prime: it is in none of the keys {2}."),
                {nev_szoveg(b, tobb.front()), halmazok_szoveg(b, k.lista)});
  const oszlop_t hiany = kulonbseg(p, adott).front();  // missing
  for (const halmaz& h : k.lista)
    if (eleme(h, hiany))
      return itel(e, minosites::hibas, N_("{1} is prime too: it is in the key {2}."),
                  {nev_szoveg(b, hiany), halmaz_szoveg(b, h)});
}

namespace {

// How many subsets of R hold some key: the keys marked, then each mark
// passed on to the supersets, one bit at a time.
std::uint64_t szuperkulcs_db(const halmaz& r, const std::vector<halmaz>& kulcsok) {
  const std::size_t n = r.size();
  std::vector<char> van(std::size_t{1} << n, 0);  // holds a key
  for (const halmaz& k : kulcsok) {
    std::size_t maszk = 0;
    for (oszlop_t c : k)
      maszk |= std::size_t{1} << static_cast<std::size_t>(
                   std::lower_bound(r.begin(), r.end(), c) - r.begin());
    van[maszk] = 1;
  }
  for (std::size_t bit = 0; bit < n; ++bit)
    for (std::size_t m = 0; m < van.size(); ++m)
      if (m >> bit & 1u) van[m] = van[m] || van[m ^ (std::size_t{1} << bit)];
  return static_cast<std::uint64_t>(std::count(van.begin(), van.end(), 1));
}

}  // namespace

void szuperkulcsok_biral(biralo& b, const valasz& v, biralat& e) {
  const kulcs_lista& k = egesz_elemzes(b).kulcsok;
  if (!k.allapot.meghatarozott) return nem_dontott(e, k.allapot);
  if (b.a.r.size() > kMaxSzuperkulcsSzelesseg)
    return nem_dontott(e, nem_meghatarozott(indok::szelesseg, b.a.r.size(),
                                            kMaxSzuperkulcsSzelesseg));
  // Counted once for the file: the count costs n·2^n steps whatever the
  // answer, so that many superkeys lines cost no more than one.
  if (!b.szuperkulcsok) b.szuperkulcsok = szuperkulcs_db(b.a.r, k.lista);
  const std::uint64_t db = *b.szuperkulcsok;
  elvart_ad(b, e, szo_szerint(std::to_string(db)));
  if (v.szam == db)
    return itel(e, minosites::helyes, N_("Right: every set of attributes that holds one of the keys {1}."),
                {halmazok_szoveg(b, k.lista)});
  itel(e, minosites::hibas,
       N_("Count the sets of attributes that hold at least one of the keys {1}: each "
          "superset of a key is a superkey, and a set that holds two keys counts once."),
       {halmazok_szoveg(b, k.lista)});
}

namespace {

// The basis's blocks as sets, ordered by their first column.
std::vector<halmaz> blokkok(const bazis& z) {  // blocks
  std::vector<halmaz> h(static_cast<std::size_t>(z.blokk_db));
  for (std::size_t c = 0; c < z.blokk.size(); ++c)
    if (z.blokk[c] >= 0) h[static_cast<std::size_t>(z.blokk[c])].push_back(static_cast<oszlop_t>(c));
  h.erase(std::remove_if(h.begin(), h.end(), [](const halmaz& x) { return x.empty(); }), h.end());
  std::sort(h.begin(), h.end());
  return h;
}

// The first fault of the given blocks against the basis's: a set that is no
// block (it cuts one, or holds several), a block left out.
void blokkok_biral(const biralo& b, const halmaz& x, const std::vector<halmaz>& adott,
                   const std::vector<halmaz>& jo, biralat& e) {  // judge the blocks
  for (const halmaz& g : adott) {
    if (std::find(jo.begin(), jo.end(), g) != jo.end()) continue;
    for (const halmaz& k : jo) {
      if (metszet(k, g).empty()) continue;
      if (!resze(k, g))
        return itel(e, minosites::hibas,
                    N_("{1} ->> {2} does not follow: {2} cuts the block {3}."),
                    {halmaz_szoveg(b, x), halmaz_szoveg(b, g), halmaz_szoveg(b, k)});
      return itel(e, minosites::hibas,
                  N_("{1} is not a block: {2} ->> {3} holds for a part of it."),
                  {halmaz_szoveg(b, g), halmaz_szoveg(b, x), halmaz_szoveg(b, k)});
    }
  }
  for (const halmaz& k : jo)
    if (std::find(adott.begin(), adott.end(), k) == adott.end())
      return itel(e, minosites::hibas,
                  N_("The basis also holds {1}: each name outside {2} is in one block."),
                  {halmaz_szoveg(b, k), halmaz_szoveg(b, x)});
  itel(e, minosites::helyes, N_("Right."));
}

}  // namespace

void bazis_biral(biralo& b, const valasz& v, biralat& e) {
  halmaz x;
  if (!oszlopokra(b, e, v.halmaz, x)) return;
  std::vector<halmaz> adott;  // given
  for (const std::vector<std::string>& h : v.halmazok) {
    halmaz g;
    if (!oszlopokra(b, e, h, g)) return;
    if (g.empty() || (g.size() == 1 && eleme(x, g.front()))) continue;  // {A} for A in X
    adott.push_back(std::move(g));
  }
  std::sort(adott.begin(), adott.end());
  adott.erase(std::unique(adott.begin(), adott.end()), adott.end());
  const std::size_t n = b.m.oszlopok.size();
  // Every dependency: the analyser keeps them only when one is multivalued.
  const std::vector<fuggoseg> f =
      b.m.van_tobberteku ? b.a.minden : nem_trivialisak(ismetles_nelkul(b.m.fuggosegek), n);
  const std::uint64_t ar = static_cast<std::uint64_t>(n) * n * (f.size() + 1);  // cost
  if (ar > adag(b.a, kMaxFedesMunka)) return nem_dontott(e, keret_vege(b.a));
  b.a.munka += ar;
  std::vector<char> xv(n, 0);
  for (oszlop_t c : x) xv[c] = 1;
  const std::vector<halmaz> jo = blokkok(bazis_szamol(n, f, xv));  // right
  elvart_ad(b, e, szo_szerint(jo.empty() ? halmaz_szoveg(b, {}) : halmazok_szoveg(b, jo)));
  blokkok_biral(b, x, adott, jo, e);
}

}  // namespace lossless
