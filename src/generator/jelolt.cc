// Drawing a candidate: the dependencies around a key of the whole schema,
// in the kinds that give the normal form asked for, and the sub-schemas cut
// along them (lossless by construction) or drawn freely.
#include "jelolt.h"

#include <algorithm>
#include <utility>

namespace lossless {

namespace {

// The kinds of functional dependency a candidate is made of, around a key K
// of the whole schema R.
enum fajta : std::uint8_t {  // kind
  kKulcsbol,     // K -> part of R - K: keeps every form
  kReszleges,    // a proper part of K -> part of R - K: breaks 2NF
  kTranzitiv,    // part of R - K -> more of R - K: breaks 3NF
  kAlternativ,   // part of R - K -> part of K: another key, breaks BCNF only
  kUjKulcs,      // part of R - K -> all of K: another key, breaks nothing
  kBarmi,        // any X -> Y
  kFajtaDb,
};

// `db` distinct columns of `kozul` in random order, as a set.
halmaz sorsol(veletlen& v, halmaz kozul, std::uint32_t db) {  // draw
  db = std::min<std::uint32_t>(db, static_cast<std::uint32_t>(kozul.size()));
  for (std::uint32_t i = 0; i < db; ++i) {
    const std::uint32_t j = i + egyenletes(v, static_cast<std::uint32_t>(kozul.size()) - i);
    std::swap(kozul[i], kozul[j]);
  }
  kozul.resize(db);
  return halmazza(std::move(kozul));
}

// Between 1 and `felso` columns of `kozul` (none when it is empty).
halmaz nehany(veletlen& v, const halmaz& kozul, std::uint32_t felso) {  // a few
  if (kozul.empty()) return {};
  felso = std::min<std::uint32_t>(felso, static_cast<std::uint32_t>(kozul.size()));
  return sorsol(v, kozul, kozott(v, 1, felso));
}

template <class T>
void permutal(veletlen& v, std::vector<T>& x) {  // shuffle (Fisher and Yates)
  for (std::size_t i = x.size(); i > 1; --i)
    std::swap(x[i - 1], x[egyenletes(v, static_cast<std::uint32_t>(i))]);
}

// What the wants ask of the shape.
struct terv {                     // plan
  const kivansag* forma = nullptr;  // the normal form asked for, if any
  std::uint32_t kulcs_db = 0;     // keys asked for (0: none)
  int vesztes = -1;               // lossless asked: 1, lossy: 0, neither: -1
  bool tobb = false;              // a multivalued dependency asked for
};

terv terv_keszit(const gyartas_beallitas& b) {  // make the plan
  terv t;
  for (const kivansag& k : b.kivansagok) {
    switch (k.fajta) {
      case kivansag_fajta::vesztesegmentes: t.vesztes = 1; break;
      case kivansag_fajta::veszteseges: t.vesztes = 0; break;
      case kivansag_fajta::forma: t.forma = &k; break;
      case kivansag_fajta::kulcsok: t.kulcs_db = k.kulcs_db; break;
      case kivansag_fajta::tobberteku: t.tobb = true; break;
      default: break;
    }
  }
  return t;
}

// The weights of the kinds for the lines after the first ones.
std::vector<std::uint32_t> sulyok(const terv& t) {  // weights
  std::vector<std::uint32_t> s(kFajtaDb, 1);
  if (t.forma != nullptr) {
    switch (t.forma->forma) {
      case normal_forma::negyedik:  // not a want: the wants name functional forms
      case normal_forma::bcnf: s = {1, 0, 0, 0, 4, 0}; break;
      case normal_forma::harmadik: s = {1, 0, 0, 3, 2, 0}; break;
      case normal_forma::masodik: s = {2, 0, 3, 1, 1, 0}; break;
      case normal_forma::elso: s = {2, 3, 2, 1, 1, 1}; break;
    }
  }
  if (t.kulcs_db > 1) s[kUjKulcs] += 3, s[kAlternativ] += 2;
  return s;
}

fajta fajtat_sorsol(veletlen& v, const std::vector<std::uint32_t>& s) {  // draw a kind
  std::uint32_t osszes = 0;  // total
  for (std::uint32_t x : s) osszes += x;
  std::uint32_t r = egyenletes(v, osszes);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (r < s[i]) return static_cast<fajta>(i);
    r -= s[i];
  }
  return kBarmi;
}

// One dependency of kind `f` around the key `k` of `r`; its right side is
// empty when the kind does not fit.
ff fuggoseget_sorsol(veletlen& v, fajta f, const halmaz& r, const halmaz& k) {
  const halmaz tobbi = kulonbseg(r, k);  // the rest: R - K
  ff d;
  switch (f) {
    case kKulcsbol: d.bal = k, d.jobb = nehany(v, tobbi, 3); break;
    case kReszleges:
      if (k.size() < 2) break;
      d.bal = nehany(v, k, static_cast<std::uint32_t>(k.size()) - 1);
      d.jobb = nehany(v, tobbi, 2);
      break;
    case kTranzitiv:
      d.bal = nehany(v, tobbi, 2);
      d.jobb = nehany(v, kulonbseg(tobbi, d.bal), 2);
      break;
    case kAlternativ:
      d.bal = nehany(v, tobbi, 2);
      d.jobb = k.size() < 2 ? halmaz{} : nehany(v, k, static_cast<std::uint32_t>(k.size()) - 1);
      break;
    case kUjKulcs: d.bal = nehany(v, tobbi, 2), d.jobb = k; break;
    default:
      d.bal = nehany(v, r, 3);
      d.jobb = nehany(v, kulonbseg(r, d.bal), 2);
      break;
  }
  if (d.bal.empty()) d.jobb.clear();
  return d;
}

// The kind that the normal form asked for needs at least once.
fajta kell_fajta(const terv& t) {  // needed kind
  if (t.forma == nullptr) return kBarmi;
  switch (t.forma->forma) {
    case normal_forma::elso: return kReszleges;
    case normal_forma::masodik: return kTranzitiv;
    case normal_forma::harmadik: return kAlternativ;
    default: return kUjKulcs;
  }
}

// `db` functional lines around a key drawn for `r`: K -> R - K first (cut in
// one or two lines), then the kind the form needs, then kinds by weight.
std::vector<ff> fuggosegek_sorsol(veletlen& v, const terv& t, const halmaz& r,
                                  std::uint32_t db) {
  std::vector<ff> ki;
  if (db == 0) return ki;
  const std::uint32_t n = static_cast<std::uint32_t>(r.size());
  const bool reszleges = kell_fajta(t) == kReszleges || kell_fajta(t) == kAlternativ;
  const std::uint32_t kulcs_meret = kozott(v, reszleges ? 2 : 1, std::max(2u, std::min(3u, n - 1)));
  const halmaz k = sorsol(v, r, std::min(kulcs_meret, n - 1));
  halmaz tobbi = kulonbseg(r, k);
  const bool ketto = db >= 3 && tobbi.size() >= 2 && esely(v, 1, 2);  // two lines
  if (ketto) {
    const halmaz elso = nehany(v, tobbi, static_cast<std::uint32_t>(tobbi.size()) - 1);
    ki.push_back({k, elso});
    ki.push_back({k, kulonbseg(tobbi, elso)});
  } else if (t.forma != nullptr || esely(v, 1, 2)) {
    ki.push_back({k, tobbi});
  }
  const std::vector<std::uint32_t> s = sulyok(t);
  bool kell = kell_fajta(t) != kBarmi;
  for (std::uint32_t proba = 0; ki.size() < db && proba < 8 * db; ++proba) {
    const fajta f = kell ? kell_fajta(t) : fajtat_sorsol(v, s);
    ff d = fuggoseget_sorsol(v, f, r, k);
    if (d.jobb.empty() || std::find(ki.begin(), ki.end(), d) != ki.end()) continue;
    ki.push_back(std::move(d));
    kell = false;
  }
  permutal(v, ki);
  return ki;
}

// Cuts `r` along the dependencies into `db` sub-schemas: a part P with a
// dependency X -> Y inside it becomes X ∪ (Y ∩ P) and P - Y, which joins
// back without loss. Fewer parts when no dependency cuts any more.
std::vector<halmaz> vag(veletlen& v, std::vector<halmaz> reszek, const std::vector<ff>& g,
                        std::uint32_t db) {  // cut
  for (std::uint32_t proba = 0; reszek.size() < db && proba < 16 * db; ++proba) {
    const std::size_t i = egyenletes(v, static_cast<std::uint32_t>(reszek.size()));
    if (g.empty()) break;
    const ff& d = g[egyenletes(v, static_cast<std::uint32_t>(g.size()))];
    const halmaz& p = reszek[i];
    const halmaz y = kulonbseg(metszet(d.jobb, p), d.bal);
    if (!resze(d.bal, p) || y.empty() || unio(d.bal, y) == p) continue;
    halmaz masik = kulonbseg(p, y);  // the other part
    reszek[i] = unio(d.bal, y);
    reszek.push_back(std::move(masik));
  }
  return reszek;
}

// `db` sub-schemas of 2 to n-1 attributes each (1 of 2), drawn freely; an
// attribute in none of them joins one.
std::vector<halmaz> szabadon(veletlen& v, const halmaz& r, std::uint32_t db) {  // freely
  const std::uint32_t n = static_cast<std::uint32_t>(r.size());
  std::vector<halmaz> s;
  for (std::uint32_t i = 0; i < db; ++i)
    s.push_back(sorsol(v, r, kozott(v, n > 2 ? 2 : 1, n - 1)));
  for (std::uint32_t c : r) {
    bool benne_van = false;
    for (const halmaz& h : s) benne_van = benne_van || eleme(h, c);
    if (!benne_van) {
      halmaz& h = s[egyenletes(v, db)];
      h = unio(h, {c});
    }
  }
  return s;
}

// A multivalued line X ->> Y with Z = R - X - Y not empty, the sub-schemas
// XY and XZ cut further along the functional lines, which lie mostly each
// within XY or within XZ (so that the sub-schemas keep them): `sorok` of
// them, drawn for the plan `t`.
bool tobberteku_sorsol(veletlen& v, const terv& t, const halmaz& r, std::uint32_t sorok,
                       std::uint32_t db, vazlat& ki) {
  const std::uint32_t n = static_cast<std::uint32_t>(r.size());
  if (n < 3) return false;
  const halmaz x = nehany(v, r, std::min(2u, n - 2));
  const halmaz tobbi = kulonbseg(r, x);
  const halmaz y = nehany(v, tobbi, static_cast<std::uint32_t>(tobbi.size()) - 1);
  const halmaz xy = unio(x, y), xz = kulonbseg(r, y);
  if (esely(v, 3, 4)) {
    const std::uint32_t elso = kozott(v, 0, sorok);  // first: lines within XY
    ki.fuggosegek = fuggosegek_sorsol(v, t, xy, elso);
    for (ff& d : fuggosegek_sorsol(v, t, xz, sorok - elso)) ki.fuggosegek.push_back(std::move(d));
  } else {
    ki.fuggosegek = fuggosegek_sorsol(v, t, r, sorok);
  }
  ki.tobberteku.push_back({x, y});
  ki.semak = vag(v, {xy, xz}, ki.fuggosegek, db);
  return ki.semak.size() == db;
}

}  // namespace

bool jelolt_sorsol(veletlen& v, const gyartas_beallitas& b, vazlat& ki) {
  const terv t = terv_keszit(b);
  ki = vazlat();
  ki.n = kozott(v, b.attributumok.also, b.attributumok.felso);
  const std::uint32_t semak = kozott(v, b.semak.also, b.semak.felso);
  std::uint32_t sorok = kozott(v, b.fuggosegek.also, b.fuggosegek.felso);  // lines
  if (t.tobb && sorok == 0) return false;
  halmaz r;
  for (std::uint32_t c = 0; c < ki.n; ++c) r.push_back(c);
  if (t.tobb) return tobberteku_sorsol(v, t, r, sorok - 1, semak, ki);
  ki.fuggosegek = fuggosegek_sorsol(v, t, r, sorok);
  const std::uint32_t vagas = t.vesztes == 1 ? 7 : t.vesztes == 0 ? 1 : 4;  // out of 8
  if (esely(v, vagas, 8)) ki.semak = vag(v, {r}, ki.fuggosegek, semak);
  if (ki.semak.size() != semak) ki.semak = szabadon(v, r, semak);
  permutal(v, ki.semak);
  return true;
}

}  // namespace lossless
