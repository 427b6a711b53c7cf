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

// Where the analyses stand: the engine over F, and the budget.
struct menet {  // run
  const feladat& f;
  std::vector<ff> deps;  // F
  std::uint64_t f_nevek = 0;  // names of F, counted with repeats
  lezaro l;              // the closure engine over F
  halmaz r;              // R
  elemzes e;
  std::vector<fuggoseg> minden;  // every dependency, for the chase (with multivalued ones)
  bool tobb = false;  // multivalued: one that is not trivial is among them
};

// What one analysis may spend: the `resz`-th part of what is left, up to its
// own limit `sajat`. The whole schema's keys and cover take a quarter each,
// so that a schema too large for them leaves the sub-schemas their share.
std::uint64_t adag(const menet& m, std::uint64_t sajat,
                   std::uint64_t resz = 1) {  // ration
  const std::uint64_t maradt = m.e.munka < m.e.keret ? m.e.keret - m.e.munka : 0;  // left
  return std::min(maradt / resz, sajat);
}

bool kifogyott(const menet& m) { return m.e.munka >= m.e.keret; }  // ran out

meghatarozas keret_vege(const menet& m) {  // the budget's end
  return nem_meghatarozott(indok::keret, m.e.munka, m.e.keret);
}

// Books `munka`; a result that the work limit stopped, with less than its
// own limit `sajat` given, was stopped by the shared budget.
void konyvel(menet& m, std::uint64_t munka, std::uint64_t adott, std::uint64_t sajat,
             meghatarozas& allapot) {  // book
  m.e.munka += munka;
  if (!allapot.meghatarozott && allapot.ok == indok::munka && adott < sajat)
    allapot = keret_vege(m);
}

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

// What building engines over the whole of F and `tobb` more names costs,
// in visits.
std::uint64_t felepites_ara(const menet& m, std::size_t tobb) {  // cost of building
  return kFelepitesSuly * (m.f_nevek + tobb);
}

// With multivalued dependencies, the form of `s` reaches 4NF or names a
// multivalued violation by negyedik_keres with the `resz`-th part of what
// is left. A violation the functional dependencies alone show below BCNF
// stays (also when the search is not determined); a schema the search
// finds in 4NF is in every form below it.
void negyedik_forma(menet& m, const halmaz& s, forma_eredmeny& fe,
                    std::uint64_t resz) {  // the 4NF form
  if (!fe.allapot.meghatarozott) return;
  if (!m.tobb) {  // only trivial ones: 4NF is BCNF
    if (!fe.van_sertes) fe.forma = normal_forma::negyedik;
    return;
  }
  const std::uint64_t adott = adag(m, kMaxNegyedikMunka, resz);  // given
  negyedik_eredmeny n = negyedik_keres(m.f.oszlopok.size(), m.minden, m.l, s, adott);
  konyvel(m, n.munka, adott, kMaxNegyedikMunka, n.allapot);
  if (!n.allapot.meghatarozott) {
    if (!fe.van_sertes) fe.allapot = n.allapot;  // BCNF, and 4NF not determined
    return;
  }
  if (!n.van_sertes) {
    fe.van_sertes = false;
    fe.s = sertes();
    fe.forma = normal_forma::negyedik;
    return;
  }
  if (fe.van_sertes) return;
  fe.van_sertes = true;
  fe.s = sertes{std::move(n.bal), 0, normal_forma::negyedik, true, std::move(n.jobb)};
}

// One schema's analysis with the `resz`-th part of what is left, of which
// `elore` is charged up front; when the part does not cover that, the
// analysis does not start.
sema_elemzes elemez_keretben(menet& m, const halmaz& s, bool forma, std::uint64_t resz,
                             std::uint64_t elore = 0) {  // analyse within the budget
  sema_elemzes a;
  if (kifogyott(m) || adag(m, kMaxVetitesMunka, resz) <= elore) {
    a.vetulet.allapot = a.kulcsok.allapot = a.forma.allapot = keret_vege(m);
    return a;
  }
  m.e.munka += elore;
  const std::uint64_t adott = adag(m, kMaxVetitesMunka, resz);  // given
  a = elemez(m.f.oszlopok.size(), m.deps, m.l, s, adott, forma);
  m.e.munka += a.munka + kSemaAlap;
  if (adott < kMaxVetitesMunka)
    for (meghatarozas* h : {&a.vetulet.allapot, &a.kulcsok.allapot, &a.forma.allapot})
      if (!h->meghatarozott && h->ok == indok::munka) *h = keret_vege(m);
  if (forma && m.f.van_tobberteku) negyedik_forma(m, s, a.forma, resz);
  return a;
}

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
  for (const ff& d : m.deps) {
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
  p.oszlopok = m.f.oszlopok;
  p.attributumok = m.f.attributumok;
  for (std::size_t i = 0; i < semak.size(); ++i)
    p.reszsemak.push_back({static_cast<int>(i + 1), semak[i]});
  for (std::size_t i = 0; i < g.size(); ++i)
    p.fuggosegek.push_back({static_cast<int>(i + 1), false, g[i].bal, g[i].jobb});
  const std::uint64_t munka = megorzes_munka(p);
  m.e.munka += munka - kMegorzesAlap;
  return megorzes_vizsgal(p, munka);
}

// The cost of the core's chase on a decomposition, counted as one visit for
// each name it reads and each row against each dependency.
std::uint64_t kovetes_ara(const menet& m,
                          const std::vector<halmaz>& semak) {  // chase cost
  std::uint64_t ar = semak.size() * (m.deps.size() + 1);
  for (const halmaz& s : semak) ar += s.size();
  for (const ff& d : m.deps) ar += d.bal.size() + d.jobb.size();
  return ar;
}

void harmadik_keszit(menet& m) {  // the 3NF synthesis
  felbontas& h = m.e.harmadik;
  if (!m.e.egesz.vetulet.allapot.meghatarozott) {
    h.allapot = m.e.egesz.vetulet.allapot;
    return;
  }
  if (kifogyott(m)) {
    h.allapot = keret_vege(m);
    return;
  }
  h = szintezis_fedesbol(m.l, m.r, m.e.egesz.vetulet.lista);
  m.e.munka += h.munka + kovetes_ara(m, h.semak);
  if (kifogyott(m)) {
    h = felbontas();
    h.allapot = keret_vege(m);
    return;
  }
  ellenoriz(m.r.empty() || mag_vesztesegmentes(m, h.semak),
            "the 3NF synthesis is not lossless by the chase");
  const megorzes_eredmeny p = megorzes_proba(m, h.semak, m.e.egesz.vetulet.lista);
  if (!p.meghatarozott) {
    h = felbontas();
    h.allapot = nem_meghatarozott(indok::keret, m.e.munka, m.e.keret);
    return;
  }
  ellenoriz(p.nem_megorzott.empty(), "the 3NF synthesis loses a dependency");
}

// The BCNF decomposition's lost dependencies by the preservation test, and
// on small inputs by the analyses' own test as well.
void bcnf_megorzes(menet& m) {  // BCNF preservation
  felbontas& b = m.e.bcnf;
  const std::vector<ff>& g = m.e.egesz.vetulet.lista;
  const megorzes_eredmeny p = megorzes_proba(m, b.semak, g);
  if (!p.meghatarozott) {
    b = felbontas();
    b.allapot = keret_vege(m);
    return;
  }
  std::vector<std::size_t> elveszett;  // lost: positions in g
  for (int sor : p.nem_megorzott) elveszett.push_back(static_cast<std::size_t>(sor - 1));
  if (g.size() <= 200 && b.semak.size() <= 50) {
    lezaro lg = uj_lezaro(m.f.oszlopok.size(), g);
    ellenoriz(nem_megorzottek(g, lg, b.semak) == elveszett,
              "two preservation tests disagree on the BCNF decomposition");
  }
  for (std::size_t i : elveszett) m.e.bcnf_elveszett.push_back(g[i]);
}

void bcnf_keszit(menet& m) {  // the BCNF decomposition
  felbontas& b = m.e.bcnf;
  if (!m.e.egesz.vetulet.allapot.meghatarozott) {
    b.allapot = m.e.egesz.vetulet.allapot;
    return;
  }
  if (kifogyott(m)) {
    b.allapot = keret_vege(m);
    return;
  }
  const std::uint64_t adott = adag(m, kMaxFelbontasMunka);  // given
  b = bcnf_reszek(m.deps, m.l, m.r, adott);
  konyvel(m, b.munka, adott, kMaxFelbontasMunka, b.allapot);
  if (!b.allapot.meghatarozott) return;
  m.e.munka += kovetes_ara(m, b.semak);
  if (kifogyott(m)) {
    b = felbontas();
    b.allapot = keret_vege(m);
    return;
  }
  ellenoriz(m.r.empty() || mag_vesztesegmentes(m, b.semak),
            "the BCNF decomposition is not lossless by the chase");
  bcnf_megorzes(m);
}

// Whether (R1 ∩ R2) ->> (R1 - R2) holds in R1 ∪ R2 under every
// dependency: no block of the dependency basis of R1 ∩ R2 holds names of
// both R1 - R2 and R2 - R1.
bool tobbertekuen_meghataroz(const menet& m, const halmaz& r1,
                             const halmaz& r2) {  // multi-determines
  const std::size_t n = m.f.oszlopok.size();
  std::vector<char> s1(n, 0), s2(n, 0), x(n, 0);
  for (std::uint32_t c : r1) s1[c] = 1;
  for (std::uint32_t c : r2) s2[c] = 1, x[c] = s1[c];
  return kettevagott(bazis_szamol(n, m.minden, x), s1, s2, x) < 0;
}

void ket_sema_keszit(menet& m, const bool* itelet) {  // the shortcut
  if (m.f.reszsemak.size() != 2) return;
  vilag_mind(m.l);
  m.e.van_ket_sema = true;
  const halmaz r1 = halmazza(m.f.reszsemak[0].nevek), r2 = halmazza(m.f.reszsemak[1].nevek);
  m.e.ket = ket_sema_proba(m.l, r1, r2);
  // Without multivalued dependencies the functional halves decide alone.
  m.e.ket.tobbertekuen =
      m.tobb ? tobbertekuen_meghataroz(m, r1, r2) : m.e.ket.elso || m.e.ket.masodik;
  if (m.tobb)
    ellenoriz(m.e.ket.tobbertekuen || !(m.e.ket.elso || m.e.ket.masodik),
              "a functional half of the shortcut holds, and the multivalued one not");
  if (itelet != nullptr && !m.r.empty())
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
    const korlatok k{korlatok().sorok, adag(m, kMaxFelbontasMunka)};
    const kovetes c = kovet(kezdo_suru_tabla(reszek, m.f.oszlopok.size()), m.minden,
                            m.f.attributumok, false, k, cel);
    m.e.munka += c.munka;
    if (c.tanu != 0) {
      tanu_ellenoriz(c.t, c.tanu, m.f.attributumok);
      return true;
    }
    if (cel == kTeljes) kesz = c.befejezett;
  }
  return false;
}

void negyedik_keszit(menet& m) {  // the 4NF decomposition
  felbontas& d = m.e.negyedik;
  if (!m.tobb) {  // 4NF is BCNF
    d = m.e.bcnf;
    return;
  }
  if (kifogyott(m)) {
    d.allapot = keret_vege(m);
    return;
  }
  const std::uint64_t adott = adag(m, kMaxFelbontasMunka);  // given
  d = negyedik_felbontas(m.f.oszlopok.size(), m.minden, m.l, m.r, adott);
  konyvel(m, d.munka, adott, kMaxFelbontasMunka, d.allapot);
  if (!d.allapot.meghatarozott || m.r.empty()) return;
  bool kesz = true;  // done
  const bool mentes = tobberteku_vesztesegmentes(m, d.semak, kesz);  // lossless
  if (!kesz) {
    d = felbontas();
    d.allapot = keret_vege(m);
    return;
  }
  ellenoriz(mentes, "the 4NF decomposition is not lossless by the chase");
}

void fedes_keszit(menet& m) {                              // the minimal cover
  const std::uint64_t elore = felepites_ara(m, 0);         // up front
  if (adag(m, kMaxFedesMunka, 4) <= elore) {
    m.e.minimalis.allapot = keret_vege(m);
    return;
  }
  m.e.munka += elore;
  const std::uint64_t adott = adag(m, kMaxFedesMunka, 4);  // given
  m.e.minimalis = minimalis_fedes(m.f.oszlopok.size(), m.deps, adott);
  konyvel(m, m.e.minimalis.munka + m.f.oszlopok.size(), adott, kMaxFedesMunka,
          m.e.minimalis.allapot);
}

// Each sub-schema's analysis while the budget lasts; sub-schemas with the
// same names share one, found by hashing.
void semak_keszit(menet& m) {  // the sub-schemas
  hash_tabla tabla;            // table: hash of the names -> position in m.e.semak
  std::vector<halmaz> nevek;   // names: of each analysis in m.e.semak
  for (const reszsema& r : m.f.reszsemak) {
    if (kifogyott(m)) break;
    halmaz s = halmazza(r.nevek);
    std::uint64_t h = halmaz_hash(s);
    if (h == kUres) h = 0;
    const std::ptrdiff_t hely =
        ht_keres(tabla, h, 0, [&](std::uint32_t i) { return nevek[i] == s; });
    if (hely >= 0) {
      m.e.munka += s.size();
      m.e.hol.push_back(tabla.rekeszek[static_cast<std::size_t>(hely)].ertek);
      continue;
    }
    const std::uint32_t i = static_cast<std::uint32_t>(m.e.semak.size());
    ht_betesz(tabla, h, i);
    m.e.hol.push_back(i);
    m.e.semak.push_back(elemez_keretben(m, s, true, 1));
    nevek.push_back(std::move(s));
  }
  sema_elemzes& k = m.e.kimaradt;
  k.vetulet.allapot = k.kulcsok.allapot = k.forma.allapot = keret_vege(m);
}

}  // namespace

const sema_elemzes& sema(const elemzes& e, std::size_t i) {
  return i < e.hol.size() ? e.semak[e.hol[i]] : e.kimaradt;
}

std::uint64_t elemzes_keret(const feladat& f) {
  std::uint64_t nevek = 0;  // names
  for (const reszsema& r : f.reszsemak) nevek += r.nevek.size();
  for (const fuggoseg& d : f.fuggosegek) nevek += d.bal.size() + d.jobb.size();
  return kElemzesAlap + kElemzesNevenkent * nevek;
}

elemzes elemzes_keszit(const feladat& f, std::uint64_t keret, const bool* itelet) {
  menet m{f, ff_lista(f), 0, {}, {}, {}, {}};
  m.e.keret = keret;
  m.l = uj_lezaro(f.oszlopok.size(), m.deps);
  m.e.munka = f.oszlopok.size();
  if (f.van_tobberteku)
    m.minden = nem_trivialisak(ismetles_nelkul(f.fuggosegek), f.oszlopok.size());
  m.tobb = std::any_of(m.minden.begin(), m.minden.end(),
                       [](const fuggoseg& d) { return d.tobberteku; });
  for (const ff& d : m.deps) m.f_nevek += d.bal.size() + d.jobb.size();
  for (std::uint32_t c = 0; c < f.attributumok; ++c) m.r.push_back(c);
  ket_sema_keszit(m, itelet);
  m.e.egesz = elemez_keretben(m, m.r, true, 4, felepites_ara(m, m.r.size()));
  fedes_keszit(m);
  semak_keszit(m);
  harmadik_keszit(m);
  bcnf_keszit(m);
  negyedik_keszit(m);
  return std::move(m.e);
}

}  // namespace lossless
