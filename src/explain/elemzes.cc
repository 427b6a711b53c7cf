// The schema analyses in order, each given what is left of the budget, and
// the checks of the two decompositions.
#include "elemzes.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "chase.h"
#include "fuggoseg_bazis.h"
#include "ismetles.h"
#include "kulcsok.h"
#include "megorzes.h"
#include "negyedik.h"
#include "tanusitvany.h"

namespace lossless {

namespace {

// Where the analyses stand: the engines and budget they share, and what
// they found.
struct menet {  // run
  elemzo a;
  elemzes e;
};

// The core's verdict on the decomposition `semak` of R under F, from a text
// written for it with the names c0, c1, ... (the verdict does not depend on
// the names).
bool mag_vesztesegmentes(const menet& m,
                         const std::vector<halmaz>& semak) {  // core lossless
  std::string t;
  auto nev = [&](std::uint32_t c) { t += 'c' + std::to_string(c); };
  for (const halmaz& s : semak) {
    for (std::size_t i = 0; i < s.size(); ++i) t += i ? "," : "", nev(s[i]);
    t += '\n';
  }
  t += '\n';
  for (const ff& d : m.a.deps) {
    if (d.bal.empty()) {
      // A line without "-" is read with an empty left side and one name on
      // the right ("->A" would give the left side the empty name).
      for (std::uint32_t c : d.jobb) nev(c), t += '\n';
      continue;
    }
    for (std::size_t i = 0; i < d.bal.size(); ++i) t += i ? "," : "", nev(d.bal[i]);
    t += "->";
    for (std::size_t i = 0; i < d.jobb.size(); ++i) t += i ? "," : "", nev(d.jobb[i]);
    t += '\n';
  }
  std::istringstream be(t);
  std::ostringstream ki;
  return vizsgal(be, ki);
}

// The preservation test on the decomposition `semak` of R, for the
// dependencies `g` (a cover of those that hold in R).
megorzes_eredmeny megorzes_proba(menet& m, const std::vector<halmaz>& semak,
                                 const std::vector<ff>& g) {  // preservation test
  feladat p;
  p.oszlopok = m.a.f.oszlopok;
  p.attributumok = m.a.f.attributumok;
  for (std::size_t i = 0; i < semak.size(); ++i)
    p.reszsemak.push_back({static_cast<int>(i + 1), semak[i]});
  for (std::size_t i = 0; i < g.size(); ++i)
    p.fuggosegek.push_back({static_cast<int>(i + 1), false, g[i].bal, g[i].jobb});
  const std::uint64_t munka = megorzes_munka(p);
  m.a.munka += munka - kMegorzesAlap;
  return megorzes_vizsgal(p, munka);
}

// The cost of the core's chase on a decomposition, counted as one visit for
// each name it reads and each row against each dependency.
std::uint64_t kovetes_ara(const menet& m,
                          const std::vector<halmaz>& semak) {  // chase cost
  std::uint64_t ar = semak.size() * (m.a.deps.size() + 1);
  for (const halmaz& s : semak) ar += s.size();
  for (const ff& d : m.a.deps) ar += d.bal.size() + d.jobb.size();
  return ar;
}

void harmadik_keszit(menet& m) {  // the 3NF synthesis
  felbontas& h = m.e.harmadik;
  if (!m.e.egesz.vetulet.allapot.meghatarozott) {
    h.allapot = m.e.egesz.vetulet.allapot;
    return;
  }
  if (kifogyott(m.a)) {
    h.allapot = keret_vege(m.a);
    return;
  }
  h = szintezis_fedesbol(m.a.l, m.a.r, m.e.egesz.vetulet.lista);
  m.a.munka += h.munka + kovetes_ara(m, h.semak);
  if (kifogyott(m.a)) {
    h = felbontas();
    h.allapot = keret_vege(m.a);
    return;
  }
  ellenoriz(m.a.r.empty() || mag_vesztesegmentes(m, h.semak),
            "the 3NF synthesis is not lossless by the chase");
  const megorzes_eredmeny p = megorzes_proba(m, h.semak, m.e.egesz.vetulet.lista);
  if (!p.meghatarozott) {
    h = felbontas();
    h.allapot = nem_meghatarozott(indok::keret, m.a.munka, m.a.keret);
    return;
  }
  ellenoriz(p.nem_megorzott.empty(), "the 3NF synthesis loses a dependency");
}

// The dependencies of `g` that the decomposition `semak` loses, by the
// preservation test, and on small inputs by the analyses' own test as well;
// false when the budget ran out.
bool elveszettek(menet& m, const std::vector<halmaz>& semak, const std::vector<ff>& g,
                 std::vector<std::size_t>& hol) {  // the lost ones: where in g
  const megorzes_eredmeny p = megorzes_proba(m, semak, g);
  if (!p.meghatarozott) return false;
  for (int sor : p.nem_megorzott) hol.push_back(static_cast<std::size_t>(sor - 1));
  if (g.size() <= 200 && semak.size() <= 50) {
    lezaro lg = uj_lezaro(m.a.f.oszlopok.size(), g);
    ellenoriz(nem_megorzottek(g, lg, semak) == hol,
              "two preservation tests disagree on the BCNF decomposition");
  }
  return true;
}

// The BCNF decomposition's lost dependencies, named as the input writes
// them: each functional line with its left side in R, its right side cut to
// R (each once), that the decomposition loses. A dependency of R that only
// follows through names outside R may be lost with no line lost; then the
// lost ones of R's projected cover are named instead. The test runs on the
// cover and the lines together, so that closures within R see all of F.
void bcnf_megorzes(menet& m) {  // BCNF preservation
  felbontas& b = m.e.bcnf;
  const std::vector<ff>& g = m.e.egesz.vetulet.lista;
  std::vector<ff> sorok;  // lines: the input's, cut to R
  for (const ff& d : m.a.deps) {
    if (!resze(d.bal, m.a.r)) continue;
    halmaz y = kulonbseg(metszet(d.jobb, m.a.r), d.bal);
    if (!y.empty()) sorok.push_back({d.bal, std::move(y)});
  }
  std::vector<ff> minden = g;  // every one tested: the cover, then the lines
  for (ff& d : ismetles_nelkul(std::move(sorok))) minden.push_back(std::move(d));
  std::vector<std::size_t> hol;  // where the lost ones are in `minden`
  if (!elveszettek(m, b.semak, minden, hol)) {
    b = felbontas();
    b.allapot = keret_vege(m.a);
    return;
  }
  const bool sor_veszett = std::any_of(hol.begin(), hol.end(), [&](std::size_t i) {
    return i >= g.size();
  });  // a line is lost
  for (std::size_t i : hol)
    if ((i >= g.size()) == sor_veszett) m.e.bcnf_elveszett.push_back(minden[i]);
}

void bcnf_keszit(menet& m) {  // the BCNF decomposition
  felbontas& b = m.e.bcnf;
  if (!m.e.egesz.vetulet.allapot.meghatarozott) {
    b.allapot = m.e.egesz.vetulet.allapot;
    return;
  }
  if (kifogyott(m.a)) {
    b.allapot = keret_vege(m.a);
    return;
  }
  const std::uint64_t adott = adag(m.a, kMaxFelbontasMunka);  // given
  b = bcnf_reszek(m.a.deps, m.a.l, m.a.r, adott);
  konyvel(m.a, b.munka, adott, kMaxFelbontasMunka, b.allapot);
  if (!b.allapot.meghatarozott) return;
  m.a.munka += kovetes_ara(m, b.semak);
  if (kifogyott(m.a)) {
    b = felbontas();
    b.allapot = keret_vege(m.a);
    return;
  }
  ellenoriz(m.a.r.empty() || mag_vesztesegmentes(m, b.semak),
            "the BCNF decomposition is not lossless by the chase");
  bcnf_megorzes(m);
}

// Whether (R1 ∩ R2) ->> (R1 - R2) holds in R1 ∪ R2 under every
// dependency: no block of the dependency basis of R1 ∩ R2 holds names of
// both R1 - R2 and R2 - R1.
bool tobbertekuen_meghataroz(const menet& m, const halmaz& r1,
                             const halmaz& r2) {  // multi-determines
  const std::size_t n = m.a.f.oszlopok.size();
  std::vector<char> s1(n, 0), s2(n, 0), x(n, 0);
  for (std::uint32_t c : r1) s1[c] = 1;
  for (std::uint32_t c : r2) s2[c] = 1, x[c] = s1[c];
  return kettevagott(bazis_szamol(n, m.a.minden, x), s1, s2, x) < 0;
}

void ket_sema_keszit(menet& m, const bool* itelet) {  // the shortcut
  if (m.a.f.reszsemak.size() != 2) return;
  vilag_mind(m.a.l);
  m.e.van_ket_sema = true;
  const halmaz r1 = halmazza(m.a.f.reszsemak[0].nevek), r2 = halmazza(m.a.f.reszsemak[1].nevek);
  m.e.ket = ket_sema_proba(m.a.l, r1, r2);
  // Without multivalued dependencies the functional halves decide alone.
  m.e.ket.tobbertekuen =
      m.a.tobb ? tobbertekuen_meghataroz(m, r1, r2) : m.e.ket.elso || m.e.ket.masodik;
  if (m.a.tobb)
    ellenoriz(m.e.ket.tobbertekuen || !(m.e.ket.elso || m.e.ket.masodik),
              "a functional half of the shortcut holds, and the multivalued one not");
  if (itelet != nullptr && !m.a.r.empty())
    ellenoriz(vesztesegmentes(m.e.ket) == *itelet,
              "the shortcut test for two sub-schemas disagrees with the chase");
}

// Whether the chase with every dependency finds the decomposition `semak`
// of R lossless: the targeted chases first, then the whole, within what is
// left of the budget. False in `kesz` when it stopped at its limit.
bool tobberteku_vesztesegmentes(menet& m, const std::vector<halmaz>& semak,
                                bool& kesz) {  // lossless with multivalued ones
  std::vector<reszsema> reszek;  // parts
  for (std::size_t i = 0; i < semak.size(); ++i)
    reszek.push_back({static_cast<int>(i + 1), oszlop_vektor(semak[i])});
  kesz = true;
  for (celzas cel : {kCsoportonkent, kParonkent, kTeljes}) {
    const korlatok k{korlatok().sorok, adag(m.a, kMaxFelbontasMunka)};
    const kovetes c = kovet(kezdo_suru_tabla(reszek, m.a.f.oszlopok.size()), m.a.minden,
                            m.a.f.attributumok, false, k, cel);
    m.a.munka += c.munka;
    if (c.tanu != 0) {
      tanu_ellenoriz(c.t, c.tanu, m.a.f.attributumok);
      return true;
    }
    if (cel == kTeljes) kesz = c.befejezett;
  }
  return false;
}

void negyedik_keszit(menet& m) {  // the 4NF decomposition
  felbontas& d = m.e.negyedik;
  if (!m.a.tobb) {  // 4NF is BCNF
    d = m.e.bcnf;
    return;
  }
  if (kifogyott(m.a)) {
    d.allapot = keret_vege(m.a);
    return;
  }
  const std::uint64_t adott = adag(m.a, kMaxFelbontasMunka);  // given
  d = negyedik_felbontas(m.a.f.oszlopok.size(), m.a.minden, m.a.l, m.a.r, adott);
  konyvel(m.a, d.munka, adott, kMaxFelbontasMunka, d.allapot);
  if (!d.allapot.meghatarozott || m.a.r.empty()) return;
  bool kesz = true;  // done
  const bool mentes = tobberteku_vesztesegmentes(m, d.semak, kesz);  // lossless
  if (!kesz) {
    d = felbontas();
    d.allapot = keret_vege(m.a);
    return;
  }
  ellenoriz(mentes, "the 4NF decomposition is not lossless by the chase");
}

// Each sub-schema's analysis while the budget lasts; sub-schemas with the
// same names share one, found by hashing.
void semak_keszit(menet& m) {  // the sub-schemas
  hash_tabla tabla;            // table: hash of the names -> position in m.e.semak
  std::vector<halmaz> nevek;   // names: of each analysis in m.e.semak
  for (const reszsema& r : m.a.f.reszsemak) {
    if (kifogyott(m.a)) break;
    halmaz s = halmazza(r.nevek);
    std::uint64_t h = halmaz_hash(s);
    if (h == kUres) h = 0;
    const std::ptrdiff_t hely =
        ht_keres(tabla, h, 0, [&](std::uint32_t i) { return nevek[i] == s; });
    if (hely >= 0) {
      m.a.munka += s.size();
      m.e.hol.push_back(tabla.rekeszek[static_cast<std::size_t>(hely)].ertek);
      continue;
    }
    const std::uint32_t i = static_cast<std::uint32_t>(m.e.semak.size());
    ht_betesz(tabla, h, i);
    m.e.hol.push_back(i);
    m.e.semak.push_back(elemez_keretben(m.a, s, true, 1));
    nevek.push_back(std::move(s));
  }
  sema_elemzes& k = m.e.kimaradt;
  k.vetulet.allapot = k.kulcsok.allapot = k.forma.allapot = keret_vege(m.a);
}

}  // namespace

const sema_elemzes& sema(const elemzes& e, std::size_t i) {
  return i < e.hol.size() ? e.semak[e.hol[i]] : e.kimaradt;
}

elemzes elemzes_keszit(const feladat& f, std::uint64_t keret, const bool* itelet) {
  menet m{uj_elemzo(f, keret), {}};
  ket_sema_keszit(m, itelet);
  m.e.egesz = egesz_keretben(m.a);
  m.e.minimalis = fedes_keretben(m.a);
  semak_keszit(m);
  harmadik_keszit(m);
  bcnf_keszit(m);
  negyedik_keszit(m);
  m.e.keret = m.a.keret;
  m.e.munka = m.a.munka;
  return std::move(m.e);
}

}  // namespace lossless
