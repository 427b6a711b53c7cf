// The 4NF search: for each left side the dependency basis first, which can
// show a violation at once, then one chase on two rows, read for every
// multivalued dependency with that left side; and the textbook
// decomposition built on it.
#include "negyedik.h"

#include <algorithm>

#include "fuggoseg_bazis.h"
#include "tankonyvi.h"
#include "tanusitvany.h"

namespace lossless {

namespace {

// The next `p.size()` positions out of n in lexicographic order; false
// after the last.
bool kovetkezo(std::vector<std::size_t>& p, std::size_t n) {  // next
  const std::size_t k = p.size();
  for (std::size_t i = k; i-- > 0;) {
    if (p[i] >= n - k + i) continue;
    ++p[i];
    for (std::size_t j = i + 1; j < k; ++j) p[j] = p[j - 1] + 1;
    return true;
  }
  return false;
}

// The work one chase on two rows may take before the dependency basis alone
// decides (with multivalued dependencies the chase can double its rows for
// each block of the basis).
constexpr std::uint64_t kProbaMunka = 200'000;  // trial work

// The subsets of `s` with `db` members in lexicographic order, each given
// to `f` while it returns true; false when it stopped them.
template <typename F>
bool reszenkent(const halmaz& s, std::size_t db, F&& f) {  // subset by subset
  std::vector<std::size_t> p(db);
  for (std::size_t i = 0; i < db; ++i) p[i] = i;
  do {
    halmaz x;
    for (std::size_t i : p) x.push_back(s[i]);
    if (!f(std::move(x))) return false;
  } while (kovetkezo(p, s.size()));
  return true;
}

// Per column: whether it stands on the right side of a functional
// dependency, not on its left.
std::vector<char> jobb_oldalon(std::size_t oszlop_db,
                               const std::vector<fuggoseg>& f) {  // on a right side
  std::vector<char> jobbon(oszlop_db, 0);
  for (const fuggoseg& d : f)
    if (!d.tobberteku)
      for (oszlop_t c : d.jobb)
        if (std::find(d.bal.begin(), d.bal.end(), c) == d.bal.end()) jobbon[c] = 1;
  return jobbon;
}

// Two rows over every column that agree on X only: row 1 all "a", row 2
// its own "b" outside X.
suru_tabla ket_sor(std::size_t oszlop_db, const halmaz& x) {  // two rows
  suru_tabla t(2, std::vector<jel>(oszlop_db, 0));
  std::fill(t[1].begin(), t[1].end(), 2);
  for (std::uint32_t c : x) t[1][c] = 0;
  return t;
}

// What the chase on the two rows shows for X in s.
struct x_vizsgalat {         // the test of X
  bool kesz = false;         // done: the chase finished
  bool szuperkulcs = false;  // superkey: the rows end equal on s
  halmaz y;                  // the smallest nontrivial Y found, or empty
  std::uint64_t munka = 0;   // work
};

// Whether `y` comes before `z`: the smaller first, then by columns.
bool elobb(const halmaz& y, const halmaz& z) {  // before
  return z.empty() || y.size() < z.size() || (y.size() == z.size() && y < z);
}

// The Y that row w shows, or empty: with the rest of s outside X, row w
// must hold row 1's "a" wherever it differs from row 2 (those columns, L,
// go into Y) and row 2's symbol everywhere else; any Y between L and the
// columns where w holds "a" holds. Empty when only the trivial ones do.
halmaz sor_y(const std::vector<jel>& w, const std::vector<jel>& masik,
             const halmaz& maradek) {  // the Y of a row; row 2; the rest
  halmaz l;
  for (std::uint32_t c : maradek) {
    if (w[c] == masik[c]) continue;
    if (w[c] != 0) return {};
    l.push_back(c);
  }
  if (!l.empty()) return l.size() < maradek.size() ? l : halmaz();
  for (std::uint32_t c : maradek)
    if (w[c] == 0) return {c};  // row 2 holds "a" here: X -> c
  return {};
}

// What the dependency basis of X (Beeri) shows in s: X ->> B holds for each
// block B, so X ->> B ∩ s holds within s, and nothing else does (a row of
// the chase on two rows agreeing on X takes row 1's symbols on a union of
// blocks), so a nontrivial one holds exactly when two blocks meet the rest
// of s; `y` is the smallest such part. X is surely no superkey when a
// column A of the rest shares its block (X -> A would make {A} a block) or
// stands on no functional right side without its left (`jobbon`: no step
// of the chase could make row 2 agree with row 1 there).
struct bazis_kep {             // the basis's picture
  halmaz y;                    // the smallest B ∩ (s - X) that is not all of it, or empty
  bool nem_kulcs = false;      // surely no superkey
};

bazis_kep bazissal(std::size_t oszlop_db, const std::vector<fuggoseg>& f,
                   const std::vector<char>& jobbon, const halmaz& s, const halmaz& x,
                   std::uint64_t& munka) {  // by the basis
  std::vector<char> jel(oszlop_db, 0);  // marks X
  for (std::uint32_t c : x) jel[c] = 1;
  const bazis b = bazis_szamol(oszlop_db, f, jel);
  munka += (static_cast<std::uint64_t>(b.blokk_db) + 1) * (f.size() + 1) * oszlop_db;
  std::vector<std::size_t> meret(static_cast<std::size_t>(b.blokk_db), 0);  // block sizes
  for (int k : b.blokk)
    if (k >= 0) ++meret[static_cast<std::size_t>(k)];
  const halmaz maradek = kulonbseg(s, x);  // rest
  bazis_kep kep;
  for (std::uint32_t c : maradek)
    kep.nem_kulcs = kep.nem_kulcs || !jobbon[c] || meret[static_cast<std::size_t>(b.blokk[c])] > 1;
  std::vector<halmaz> reszek(static_cast<std::size_t>(b.blokk_db));  // B ∩ s per block
  for (std::uint32_t c : maradek) reszek[static_cast<std::size_t>(b.blokk[c])].push_back(c);
  for (const halmaz& y : reszek)
    if (!y.empty() && y.size() < maradek.size() && elobb(y, kep.y)) kep.y = y;
  return kep;
}

// Reads the finished chase `k` of the two rows for X: whether X is a
// superkey of s, and the smallest nontrivial Y its rows show.
void kovetesbol(const kovetes& k, const halmaz& s, const halmaz& x,
                x_vizsgalat& v) {  // from the chase
  const halmaz maradek = kulonbseg(s, x);  // rest
  const std::vector<jel>& masik = k.t[1];  // row 2
  v.szuperkulcs = true;
  for (std::uint32_t c : maradek) v.szuperkulcs = v.szuperkulcs && masik[c] == 0;
  for (const std::vector<jel>& w : k.t) {
    const halmaz y = sor_y(w, masik, maradek);
    if (!y.empty() && elobb(y, v.y)) v.y = y;
  }
  v.munka += k.t.size() * maradek.size();
}

// The test of X: a violation the basis shows for certain stands; else the
// chase on two rows decides, within kProbaMunka of its own, and must agree
// with the basis on whether a nontrivial Y holds. A chase too long for that
// leaves the basis to decide when no Y holds, and X undecided otherwise.
x_vizsgalat x_vizsgal(std::size_t oszlop_db, const std::vector<fuggoseg>& f,
                      const std::vector<char>& jobbon, const halmaz& s, const halmaz& x,
                      std::uint64_t keret) {  // test X
  x_vizsgalat v;
  const bazis_kep kep = bazissal(oszlop_db, f, jobbon, s, x, v.munka);
  if (!kep.y.empty() && kep.nem_kulcs) {
    v.kesz = true;
    v.y = kep.y;
    return v;
  }
  if (v.munka > keret) return v;
  const std::uint64_t proba = std::min(keret - v.munka, kProbaMunka);  // the chase's own
  const kovetes k = kovet(ket_sor(oszlop_db, x), f, 0, false,
                          korlatok{~std::size_t{0}, proba});
  v.munka += k.munka;
  if (!k.befejezett) {
    v.kesz = kep.y.empty();
    return v;
  }
  v.kesz = true;
  kovetesbol(k, s, x, v);
  ellenoriz(v.szuperkulcs || v.y.empty() == kep.y.empty(),
            "the chase and the dependency basis disagree on a multivalued dependency");
  if (v.szuperkulcs) v.y.clear();
  return v;
}

}  // namespace

negyedik_eredmeny negyedik_keres(std::size_t oszlop_db, const std::vector<fuggoseg>& f,
                                 lezaro& l, const halmaz& s, std::uint64_t keret) {
  negyedik_eredmeny e;
  if (s.size() > kMaxNegyedikSzelesseg) {
    e.allapot = nem_meghatarozott(indok::szelesseg, s.size(), kMaxNegyedikSzelesseg);
    return e;
  }
  vilag(l, s);
  const std::vector<char> jobbon = jobb_oldalon(oszlop_db, f);
  const std::uint64_t kezdet = munka(l);  // the engine's work before
  std::uint64_t sajat = 0;                // own: the chases' and the subsets'
  auto eddig = [&] { return sajat + munka(l) - kezdet; };  // so far
  // One X: false when the search ends there (a violation, or the limit).
  auto egy = [&](halmaz x) {
    sajat += s.size();
    if (eddig() > keret) {
      e.allapot = nem_meghatarozott(indok::munka, eddig(), keret);
      return false;
    }
    if (lefedi(l, x)) return true;
    const x_vizsgalat v = x_vizsgal(oszlop_db, f, jobbon, s, x, keret - eddig());
    sajat += v.munka;
    if (!v.kesz) e.allapot = nem_meghatarozott(indok::munka, eddig(), keret);
    if (!v.kesz || v.y.empty()) return v.kesz;
    e.van_sertes = true;
    e.bal = std::move(x);
    e.jobb = v.y;
    return false;
  };
  for (std::size_t db = 0; db + 2 <= s.size(); ++db)
    if (!reszenkent(s, db, egy)) break;
  e.munka = eddig();
  return e;
}

beagyazott_proba beagyazott(std::size_t oszlop_db, const std::vector<fuggoseg>& f,
                            const halmaz& s, const halmaz& x, const halmaz& y,
                            std::uint64_t keret) {
  beagyazott_proba p;
  const kovetes k = kovet(ket_sor(oszlop_db, x), f, 0, false, korlatok{~std::size_t{0}, keret});
  p.munka = k.munka;
  if (!k.befejezett) {
    p.allapot = nem_meghatarozott(indok::munka, k.munka, keret);
    return p;
  }
  const halmaz maradek = kulonbseg(s, unio(x, y));  // the rest of s
  const std::vector<jel>& masik = k.t[1];           // row 2
  p.szuperkulcs = std::all_of(s.begin(), s.end(), [&](std::uint32_t c) { return masik[c] == 0; });
  for (const std::vector<jel>& w : k.t) {
    bool jo = true;  // fits
    for (std::uint32_t c : y) jo = jo && w[c] == 0;
    for (std::uint32_t c : maradek) jo = jo && w[c] == masik[c];
    p.teljesul = p.teljesul || jo;
  }
  p.munka += k.t.size() * s.size();
  return p;
}

felbontas negyedik_felbontas(std::size_t oszlop_db, const std::vector<fuggoseg>& f,
                             lezaro& l, const halmaz& r, std::uint64_t keret) {
  felbontas d;
  std::vector<halmaz> verem{r}, kesz;  // stack, done
  std::uint64_t eddig = 0;             // work so far
  while (!verem.empty()) {
    const halmaz s = std::move(verem.back());
    verem.pop_back();
    const negyedik_eredmeny e =
        negyedik_keres(oszlop_db, f, l, s, keret > eddig ? keret - eddig : 0);
    eddig += e.munka + s.size();
    if (!e.allapot.meghatarozott) {
      d.allapot = e.allapot.ok == indok::munka
                      ? nem_meghatarozott(indok::munka, eddig, keret)
                      : e.allapot;
      d.munka = eddig;
      return d;
    }
    if (!e.van_sertes) {
      kesz.push_back(s);
      continue;
    }
    verem.push_back(kulonbseg(s, e.jobb));
    verem.push_back(unio(e.bal, e.jobb));
  }
  d.semak = tartalmazottak_nelkul(kesz);
  d.munka = eddig + kesz.size() * kesz.size();
  return d;
}

}  // namespace lossless
