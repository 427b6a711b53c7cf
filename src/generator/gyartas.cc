// The search: candidates drawn from each exercise's seed until one has
// every want, keeps the rules, differs from those before it and passes the
// whole explanation.
#include "gyartas.h"

#include <algorithm>

#include "atnevezes.h"
#include "jelolt.h"
#include "meres.h"
#include "peldany_gyartas.h"

namespace lossless {

namespace {

// Reads the wants, refuses settings that cannot work, and then searches for the exercises seed by
// seed. One word table serves both kivansagok_olvas and kivansag_nev, so reading and naming stay
// in step. gyart runs tartomany_hiba, then utkozes, then egyet_gyart once per exercise, and stops
// at the first exercise not found. Two things are shared over the whole run: the result, whose
// counts add up across exercises, and the list of sketches already given out, which later
// candidates must differ from.
struct kivansag_szo {  // a want's word on the command line
  const char* szo;
  kivansag k;
};
// Fields a kind does not use are only filler, such as bcnf outside the form rows. The 3 and 8 are
// the default proof length and must match the numbers tested in kivansag_nev.
const kivansag_szo kSzavak[] = {
    {"lossless", {kivansag_fajta::vesztesegmentes, normal_forma::bcnf, 0, {3, 8}}},
    {"lossy", {kivansag_fajta::veszteseges, normal_forma::bcnf, 0, {3, 8}}},
    {"preserving", {kivansag_fajta::megorzo, normal_forma::bcnf, 0, {3, 8}}},
    {"not-preserving", {kivansag_fajta::nem_megorzo, normal_forma::bcnf, 0, {3, 8}}},
    {"bcnf", {kivansag_fajta::forma, normal_forma::bcnf, 0, {3, 8}}},
    {"3nf", {kivansag_fajta::forma, normal_forma::harmadik, 0, {3, 8}}},
    {"2nf", {kivansag_fajta::forma, normal_forma::masodik, 0, {3, 8}}},
    {"1nf", {kivansag_fajta::forma, normal_forma::elso, 0, {3, 8}}},
    {"mvd", {kivansag_fajta::tobberteku, normal_forma::bcnf, 0, {3, 8}}},
    {"instance", {kivansag_fajta::peldany, normal_forma::bcnf, 0, {3, 8}}},
    {"armstrong", {kivansag_fajta::armstrong, normal_forma::bcnf, 0, {3, 8}}},
    {"proof", {kivansag_fajta::bizonyitas, normal_forma::bcnf, 0, {3, 8}}},
};

// The most lines a proof asked for may have.
constexpr std::uint32_t kMaxLepesek = 40;

// A number of at most four digits, at least 1.
bool szamot_olvas(std::string_view s, std::uint32_t& x) {  // read a number
  // Four digits keep x at 9999 or less, so the sum below cannot overflow. On failure x may already
  // be changed.
  if (s.empty() || s.size() > 4) return false;
  x = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    x = x * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return x > 0;
}

// "proof=A..B" or "proof=A" (exactly A lines).
bool bizonyitas_kivansag(std::string_view s, kivansag& k) {  // the want proof=
  if (s.substr(0, 6) != "proof=") return false;
  s.remove_prefix(6);
  const std::size_t pontok = s.find("..");  // dots
  tartomany t;
  // Without dots `pontok` is npos and substr takes the whole rest: "proof=5" gives 5..5,
  // "proof=4..6" gives 4..6.
  if (!szamot_olvas(s.substr(0, pontok), t.also)) return false;
  t.felso = t.also;
  if (pontok != std::string_view::npos && !szamot_olvas(s.substr(pontok + 2), t.felso)) return false;
  // k is written only after this last check, so a refused piece such as "proof=6..4" leaves it
  // untouched.
  if (t.also > t.felso || t.felso > kMaxLepesek) return false;
  k = {kivansag_fajta::bizonyitas, normal_forma::bcnf, 0, t};
  return true;
}

bool kivansag_olvas(std::string_view s, kivansag& k) {  // read one want
  // Whole words come first, so a bare "proof" takes 3..8 from the table and only "proof=" goes on
  // to be parsed.
  for (const kivansag_szo& w : kSzavak)
    if (s == w.szo) return k = w.k, true;
  if (s.substr(0, 6) == "proof=") return bizonyitas_kivansag(s, k);
  // Nine characters are "keys=" and four digits, which bounds db at 9999.
  if (s.substr(0, 5) != "keys=" || s.size() == 5 || s.size() > 9) return false;
  std::uint32_t db = 0;
  for (char c : s.substr(5)) {
    if (c < '0' || c > '9') return false;
    db = db * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (db == 0) return false;
  k = {kivansag_fajta::kulcsok, normal_forma::bcnf, db, {}};
  return true;
}

// The most subsets of n attributes none of which holds another (Sperner):
// n choose n/2.
std::uint64_t antilanc(std::uint32_t n) {  // antichain
  std::uint64_t x = 1;
  // The division is exact: after step i, x is (n - n/2 + i) choose i. For n = 5 it goes 1, 4, 10.
  for (std::uint32_t i = 1; i <= n / 2; ++i) x = x * (n - n / 2 + i) / i;
  return x;
}

// Whether want `k` can hold with no functional dependency at all.
bool fuggoseg_nelkul(const kivansag& k) {  // without dependencies
  // With no dependency the only key is the whole schema, hence BCNF and at most one key, and there
  // is nothing to fail to preserve.
  switch (k.fajta) {
    case kivansag_fajta::veszteseges:
    case kivansag_fajta::megorzo: return true;
    case kivansag_fajta::forma: return k.forma == normal_forma::bcnf;
    case kivansag_fajta::kulcsok: return k.kulcs_db <= 1;
    default: return false;
  }
}

// Two wants that answer one question differently.
bool ellentmond(const kivansag& a, const kivansag& b) {  // contradict
  using f = kivansag_fajta;
  const auto par = [&](f x, f y) {
    return (a.fajta == x && b.fajta == y) || (a.fajta == y && b.fajta == x);
  };
  // The same form asked twice is a repeat, not a conflict.
  if (a.fajta == f::forma && b.fajta == f::forma) return a.forma != b.forma;
  return par(f::vesztesegmentes, f::veszteseges) || par(f::megorzo, f::nem_megorzo) ||
         par(f::tobberteku, f::veszteseges);
}

// The want that the candidates met least often.
std::size_t legnehezebb(const std::vector<kivansag_stat>& s) {  // hardest
  // Needs at least one entry, since the caller indexes with the result. A tie keeps the earlier
  // want. For example, 3 of 100 against 1 of 20 compares 60 < 100, so the former is harder.
  std::size_t h = 0;
  for (std::size_t i = 1; i < s.size(); ++i)
    // s[i] met less often than s[h]: compared as fractions, in integers.
    if (s[i].teljesult * s[h].probak < s[h].teljesult * s[i].probak) h = i;
  return h;
}

std::string sikertelen_uzenet(const gyartas_beallitas& b, const gyartas_eredmeny& e,
                              std::size_t sorszam) {  // failure message
  const std::string db = std::to_string(b.max_probak), hanyadik = std::to_string(sorszam);
  // One accepted candidate anywhere in the run shows that the wants can be met together, so the
  // blame goes to the later checks. The message about the hardest want can therefore only appear
  // for exercise 1.
  if (b.kivansagok.empty() || e.elfogadva > 0)
    return formaz(b.ny, N_("no exercise {1} was found in {2} tries that keeps the rules and "
                           "differs from the ones before it"),
                  {hanyadik, db});
  const std::size_t h = legnehezebb(e.stat);
  return formaz(b.ny, N_("no exercise {1} with every want was found in {2} tries; the "
                         "hardest want to meet was {3} (met by {4} of {5} candidates)"),
                {hanyadik, db, kivansag_nev(b.kivansagok[h]),
                 std::to_string(e.stat[h].teljesult), std::to_string(e.stat[h].probak)});
}

// Measures candidate `x` against every want, counting.
bool kivansagok_teljesulnek(const gyartas_beallitas& b, const tulajdonsagok& t,
                            gyartas_eredmeny& e) {  // the wants hold
  bool mind = true;  // all
  // Goes on after a miss, so that every want is counted over the same candidates and the rates can
  // be compared.
  for (std::size_t i = 0; i < b.kivansagok.size(); ++i) {
    ++e.stat[i].probak;
    if (teljesul(b.kivansagok[i], t))
      ++e.stat[i].teljesult;
    else
      mind = false;
  }
  return mind;
}

// Searches for exercise `sorszam` (from 1); returns whether it found one.
bool egyet_gyart(const gyartas_beallitas& b, std::size_t sorszam, std::vector<vazlat>& eddig,
                 gyartas_eredmeny& e) {  // make one
  // Exercise 3 of a run from seed 42 starts at 44, as the first of a run from 44 does. The two may
  // still differ, because the longer run also skips repeats of its earlier exercises.
  const std::uint64_t kezdoertek = b.kezdoertek + (sorszam - 1);
  // One generator serves the candidates, the names and the instance questions. Adding, dropping or
  // reordering draws changes what existing seeds give.
  veletlen v = uj_veletlen(kezdoertek);
  for (std::uint64_t proba = 0; proba < b.max_probak; ++proba) {
    vazlat x;
    // A failed draw uses up a try but is not counted in `jeloltek`.
    if (!jelolt_sorsol(v, b, x)) continue;
    ++e.jeloltek;
    tulajdonsagok t;
    // The order matters: `t` is read only after meres succeeded, and the wants count only
    // candidates that got that far, so `probak` can be below `jeloltek`.
    if (!alak_jo(x, b) || !meres(x, t) || !kivansagok_teljesulnek(b, t, e)) continue;
    ++e.elfogadva;
    if (!minoseg_jo(x)) continue;
    if (std::any_of(eddig.begin(), eddig.end(),
                    [&](const vazlat& y) { return atnevezve_egyezik(x, y); }))
      continue;
    const std::vector<std::string> nevek = nevek_sorsol(v, x.n, b.szavak, b.ny);
    gyartott g{kezdoertek, bemenet_szoveg(x, nevek), t, {}};
    // A candidate that fails here or in the next step is dropped and the search goes on with the
    // next try.
    if (!megerosit(g.bemenet, bemenet_szoveg(x, nevek, false), t)) continue;
    if (!peldany_kerdesek_gyart(v, b.kivansagok, x, g.p)) continue;
    g.p.nevek = nevek;
    e.feladatok.push_back(std::move(g));
    // Recorded only once everything has passed, so `eddig` and `feladatok` grow together. x is
    // moved from here, after its last use.
    eddig.push_back(std::move(x));
    return true;
  }
  return false;
}

}  // namespace

std::string kivansag_nev(const kivansag& k) {
  if (k.fajta == kivansag_fajta::kulcsok) return "keys=" + std::to_string(k.kulcs_db);
  // The default length falls through to the table and prints as "proof"; exactly 5 lines prints as
  // "proof=5..5", which reads back the same.
  if (k.fajta == kivansag_fajta::bizonyitas && (k.lepesek.also != 3 || k.lepesek.felso != 8))
    return "proof=" + std::to_string(k.lepesek.also) + ".." + std::to_string(k.lepesek.felso);
  for (const kivansag_szo& w : kSzavak)
    if (w.k.fajta == k.fajta && (k.fajta != kivansag_fajta::forma || w.k.forma == k.forma))
      return w.szo;
  // Reached for a form without a word in the table, such as negyedik.
  return "";
}

// Appends to `ki`, so wants read before a faulty piece stay there. An empty text or a trailing
// comma yields an empty piece, which is refused with `hibas` empty.
bool kivansagok_olvas(std::string_view szoveg, std::vector<kivansag>& ki, std::string& hibas) {
  while (true) {
    const std::size_t vesszo = szoveg.find(',');  // comma
    const std::string_view resz = szoveg.substr(0, vesszo);  // piece
    kivansag k;
    if (!kivansag_olvas(resz, k)) return hibas = std::string(resz), false;
    ki.push_back(k);
    if (vesszo == std::string_view::npos) return true;
    szoveg.remove_prefix(vesszo + 1);
  }
}

std::string tartomany_hiba(const gyartas_beallitas& b) {
  struct {
    const char* nev;
    tartomany t;
    std::uint32_t also, felso;
  } const t[] = {{"--attributes", b.attributumok, 2, kGyartasAttributumok},
                 {"--schemas", b.semak, 2, kGyartasSemak},
                 {"--dependencies", b.fuggosegek, 0, kGyartasFuggosegek}};
  // The three tests together give x.also <= A <= B <= x.felso; only the first faulty range is
  // reported.
  for (const auto& x : t)
    if (x.t.also < x.also || x.t.also > x.t.felso || x.t.felso > x.felso)
      return formaz(b.ny, N_("{1} must be a range A..B with {2} <= A <= B <= {3}"),
                    {x.nev, std::to_string(x.also), std::to_string(x.felso)});
  if (b.db == 0) return ford(b.ny, N_("--count must be at least 1"));
  return "";
}

std::string utkozes(const gyartas_beallitas& b) {
  const std::vector<kivansag>& k = b.kivansagok;
  for (std::size_t i = 0; i < k.size(); ++i)
    for (std::size_t j = i + 1; j < k.size(); ++j)
      if (ellentmond(k[i], k[j]))
        return formaz(b.ny, N_("the wants {1} and {2} conflict: no exercise can have both"),
                      {kivansag_nev(k[i]), kivansag_nev(k[j])});
  for (const kivansag& w : k) {
    const std::string nev = kivansag_nev(w);
    // The bound grows with the attributes, so testing the upper end is enough: keys=7 is refused
    // for 2..4 (at most 6) and allowed for 2..5 (at most 10).
    if (w.fajta == kivansag_fajta::kulcsok && w.kulcs_db > antilanc(b.attributumok.felso))
      return formaz(b.ny, N_("the want {1} conflicts with --attributes: {2} attributes have "
                             "at most {3} candidate keys"),
                    {nev, std::to_string(b.attributumok.felso),
                     std::to_string(antilanc(b.attributumok.felso))});
    if (w.fajta == kivansag_fajta::tobberteku && b.attributumok.felso < 3)
      return formaz(b.ny, N_("the want {1} conflicts with --attributes: a multivalued "
                             "dependency that matters needs 3 attributes"), {nev});
    if (b.fuggosegek.felso == 0 && !fuggoseg_nelkul(w))
      return formaz(b.ny, N_("the want {1} conflicts with --dependencies: it needs a "
                             "dependency"), {nev});
  }
  return "";
}

gyartas_eredmeny gyart(const gyartas_beallitas& b) {
  gyartas_eredmeny e;
  // Ranges go first, as utkozes computes with their upper ends.
  e.uzenet = tartomany_hiba(b);
  if (!e.uzenet.empty()) return e.allapot = gyartas_allapot::hibas, e;
  e.uzenet = utkozes(b);
  if (!e.uzenet.empty()) return e.allapot = gyartas_allapot::utkozes, e;
  // One entry per want, in the same order; the search indexes both by the same number.
  e.stat.resize(b.kivansagok.size());
  std::vector<vazlat> eddig;  // so far
  for (std::size_t k = 1; k <= b.db; ++k) {
    if (egyet_gyart(b, k, eddig, e)) continue;
    // Exercises found before the failure stay in the result.
    e.allapot = gyartas_allapot::sikertelen;
    e.uzenet = sikertelen_uzenet(b, e, k);
    return e;
  }
  return e;
}

std::string feladat_kod(const std::string& bemenet) {
  // FNV-1a over the bytes; six symbols of an alphabet without 0/O and 1/I/L,
  // which read alike on paper.
  static constexpr char kAbece[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";  // alphabet
  std::uint64_t h = 14695981039346656037ull;
  // Unsigned bytes keep characters above 127 from being sign-extended into the hash; the product
  // wraps modulo 2^64 by design of the hash.
  for (unsigned char c : bemenet) h = (h ^ c) * 1099511628211ull;
  std::string kod;  // code
  // sizeof counts the closing zero, hence the - 1: base 31, lowest digit first. An h of 64 would
  // start "442". There are 31^6, about 887 million, codes, so two exercises can share one.
  for (int i = 0; i < 6; ++i, h /= sizeof kAbece - 1) kod += kAbece[h % (sizeof kAbece - 1)];
  return kod;
}

std::string fejlec(std::size_t sorszam, std::uint64_t kezdoertek, nyelv ny) {
  return formaz(ny, N_("exercise {1}, seed {2}"), {std::to_string(sorszam), std::to_string(kezdoertek)});
}

}  // namespace lossless
