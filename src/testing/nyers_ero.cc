// Brute-force answers for small schemas, written for plainness, not speed.
#include "nyers_ero.h"

#include <algorithm>
#include <cassert>

namespace lossless {

namespace {

// The same operations as in lezaras.cc, written again here so that the
// oracle shares no code with what it checks.
bool resze_nyers(const halmaz& a, const halmaz& b) {  // a ⊆ b
  // Each lookup is a linear search, so neither set has to be sorted. An empty `a` is a subset of
  // everything, which makes a dependency with an empty left side apply to every set.
  for (std::uint32_t c : a)
    if (std::find(b.begin(), b.end(), c) == b.end()) return false;
  return true;
}

// Sorting has to come first, because std::unique drops only neighbouring duplicates. In the
// resulting form two equal sets are equal vectors, so callers may compare them with ==.
halmaz rendez(halmaz h) {  // sort
  std::sort(h.begin(), h.end());
  h.erase(std::unique(h.begin(), h.end()), h.end());
  return h;
}

}  // namespace

// Passes over `deps` repeat until one adds nothing, so their order does not matter. With 1 -> 2
// listed before 0 -> 1 and x = {0}, the first pass adds 1, the second adds 2, and the third ends
// the loop. The result is sorted and free of duplicates.
halmaz nyers_lezart(const std::vector<ff>& deps, const halmaz& x) {
  halmaz z = rendez(x);
  for (bool valtozott = true; valtozott;) {  // changed
    valtozott = false;
    for (const ff& f : deps) {
      // Skipping a dependency whose right side is already in z means every change adds at least
      // one column, so the loop must end.
      if (!resze_nyers(f.bal, z) || resze_nyers(f.jobb, z)) continue;
      z.insert(z.end(), f.jobb.begin(), f.jobb.end());
      z = rendez(z);
      valtozott = true;
    }
  }
  return z;
}

bool nyers_lezarasban(const std::vector<ff>& deps, const halmaz& x, const halmaz& y) {
  return resze_nyers(y, nyers_lezart(deps, x));
}

// Two sets are equivalent when each implies every dependency of the other. Checking one direction
// would also accept a set that is merely weaker.
bool nyers_ekvivalens(const std::vector<ff>& a, const std::vector<ff>& b) {
  for (const ff& f : a)
    if (!nyers_lezarasban(b, f.bal, f.jobb)) return false;
  for (const ff& f : b)
    if (!nyers_lezarasban(a, f.bal, f.jobb)) return false;
  return true;
}

bool nyers_minimalis(const std::vector<ff>& g) {
  for (std::size_t d = 0; d < g.size(); ++d) {
    // Right sides must be single columns, and a column that already stands on the left makes the
    // dependency trivial.
    if (g[d].jobb.size() != 1 || resze_nyers(g[d].jobb, g[d].bal)) return false;
    for (std::uint32_t b : g[d].bal) {
      halmaz kisebb;  // smaller
      for (std::uint32_t c : g[d].bal)
        if (c != b) kisebb.push_back(c);
      // A left column is superfluous if the rest still determines the right side under all of g.
      // With 0 -> 1 and {0,1} -> 2, dropping 1 leaves {0}, whose closure is {0,1,2}, so g is not
      // minimal.
      if (nyers_lezarasban(g, kisebb, g[d].jobb)) return false;
    }
    std::vector<ff> tobbi = g;  // the others
    tobbi.erase(tobbi.begin() + static_cast<std::ptrdiff_t>(d));
    // The dependency itself must be left out here, or it would always imply itself. A repeated
    // dependency fails this test, since its copy remains.
    if (nyers_lezarasban(tobbi, g[d].bal, g[d].jobb)) return false;
  }
  return true;
}

bool nyers_fedi_a_vetuletet(const std::vector<ff>& deps, const halmaz& s,
                            const std::vector<ff>& g) {
  for (const ff& f : g)
    if (!resze_nyers(f.bal, s) || !resze_nyers(f.jobb, s)) return false;
  // Comparing closures for every subset of s checks both directions at once: g may derive neither
  // less nor more than deps does inside s.
  for (const halmaz& x : nyers_reszek(s)) {
    halmaz z;
    for (std::uint32_t c : nyers_lezart(deps, x))
      if (resze_nyers({c}, s)) z.push_back(c);
    // Both sides are sorted, as z is filtered from a sorted closure, so == compares them as sets.
    if (nyers_lezart(g, x) != z) return false;
  }
  return true;
}

std::vector<halmaz> nyers_reszek(const halmaz& s) {
  // The number of subsets doubles with each column; 20 columns already give 1,048,576 of them.
  assert(s.size() <= 20);
  std::vector<halmaz> r;
  for (std::uint32_t maszk = 0; maszk < (1u << s.size()); ++maszk) {  // mask
    halmaz x;
    for (std::size_t i = 0; i < s.size(); ++i)
      if (maszk >> i & 1) x.push_back(s[i]);
    r.push_back(x);
  }
  // Smaller subsets come first, which nyers_kulcsok relies on. For {0,1} the order is {}, {0},
  // {1}, {0,1}.
  std::stable_sort(r.begin(), r.end(), [](const halmaz& a, const halmaz& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  return r;
}

std::vector<halmaz> nyers_kulcsok(const std::vector<ff>& deps, const halmaz& s) {
  std::vector<halmaz> kulcsok;  // keys
  for (const halmaz& x : nyers_reszek(s)) {
    if (!resze_nyers(s, nyers_lezart(deps, x))) continue;
    bool minimalis = true;  // minimal: no smaller key inside (found earlier)
    // Subsets arrive by size, so any key inside x has already been collected. If the empty set
    // determines s, it is the only key.
    for (const halmaz& k : kulcsok) minimalis = minimalis && !resze_nyers(k, x);
    if (minimalis) kulcsok.push_back(x);
  }
  return kulcsok;
}

int nyers_forma(const std::vector<ff>& deps, const halmaz& s) {
  const std::vector<halmaz> kulcsok = nyers_kulcsok(deps, s);
  halmaz elsodleges;  // prime
  for (const halmaz& k : kulcsok) elsodleges.insert(elsodleges.end(), k.begin(), k.end());
  elsodleges = rendez(elsodleges);
  bool bcnf = true, harmadik = true, masodik = true;
  for (const halmaz& x : nyers_reszek(s)) {
    const halmaz z = nyers_lezart(deps, x);
    const bool szuperkulcs = resze_nyers(s, z);
    for (std::uint32_t a : s) {
      // Only nontrivial consequences count: a follows from x but is not in it.
      if (!resze_nyers({a}, z) || resze_nyers({a}, x)) continue;
      const bool prim = resze_nyers({a}, elsodleges);
      if (!szuperkulcs) bcnf = false;
      if (!szuperkulcs && !prim) harmadik = false;
      // A nonprime column determined by a proper part of a key breaks second normal form. With s =
      // {0,1,2} and 0 -> 1 the key is {0,2}, and x = {0} determines 1, so the result is 1.
      for (const halmaz& k : kulcsok)
        if (!prim && x.size() < k.size() && resze_nyers(x, k)) masodik = false;
    }
  }
  // The lowest broken form decides, so the tests run upwards. With 0 -> 1 and 1 -> 2 on {0,1,2}
  // the key is {0}; x = {1} breaks only the third and Boyce-Codd forms, giving 2.
  return !masodik ? 1 : !harmadik ? 2 : !bcnf ? 3 : 4;
}

// That x determines a, and that a lies outside x, is taken as given; only the conditions of the
// chosen form are tested. Any `forma` other than 4 or 3 gets the second normal form test.
bool nyers_serti(const std::vector<ff>& deps, const halmaz& s, const halmaz& x,
                 std::uint32_t a, int forma) {
  const std::vector<halmaz> kulcsok = nyers_kulcsok(deps, s);
  bool prim = false;  // prime
  bool resz = false;  // part of a key
  for (const halmaz& k : kulcsok) {
    prim = prim || resze_nyers({a}, k);
    resz = resz || (x.size() < k.size() && resze_nyers(x, k));
  }
  const bool szuperkulcs = resze_nyers(s, nyers_lezart(deps, x));
  if (forma == 4) return !szuperkulcs;
  if (forma == 3) return !szuperkulcs && !prim;
  return resz && !prim;
}

bool nyers_vesztesegmentes(std::size_t n, const std::vector<ff>& deps,
                           const std::vector<halmaz>& schemas) {
  halmaz r;  // the whole schema
  for (const halmaz& s : schemas) r.insert(r.end(), s.begin(), s.end());
  r = rendez(r);
  // t[i][c]: 0 is the column's "a", i + 1 is row i's own "b".
  std::vector<std::vector<std::size_t>> t(schemas.size(), std::vector<std::size_t>(n));
  for (std::size_t i = 0; i < schemas.size(); ++i)
    for (std::size_t c = 0; c < n; ++c)
      t[i][c] = resze_nyers({static_cast<std::uint32_t>(c)}, schemas[i]) ? 0 : i + 1;
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const ff& f : deps)
      for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = i + 1; j < t.size(); ++j) {
          bool egyezik = true;  // agree
          for (std::uint32_t c : f.bal) egyezik = egyezik && t[i][c] == t[j][c];
          if (!egyezik) continue;
          for (std::uint32_t c : f.jobb) {
            if (t[i][c] == t[j][c]) continue;
            // As "a" is 0, the minimum keeps it whenever either row has it.
            const std::size_t marad = std::min(t[i][c], t[j][c]);  // kept
            const std::size_t el = std::max(t[i][c], t[j][c]);     // renamed away
            // The symbol is replaced in every row of the column, not just in the two compared,
            // because equal symbols must stay equal. Each renaming removes a symbol from the
            // column, so the chase ends.
            for (auto& sor : t)
              if (sor[c] == el) sor[c] = marad;
            valtozott = true;
          }
        }
  }
  for (const auto& sor : t) {
    bool mind_a = true;  // all "a"
    // Columns that no schema holds are ignored here, whereas nyers_tobb_vesztesegmentes demands 0
    // in all n columns.
    for (std::uint32_t c : r) mind_a = mind_a && sor[c] == 0;
    if (mind_a) return true;
  }
  return r.empty() && !schemas.empty();
}

// Grows z using only what each schema can see: the closure of z's part inside r, cut back to r.
// This tests preservation without computing any projection. With 0 -> 1 and 1 -> 2 on schemas
// {0,1} and {0,2}, z = {1} never grows, so 1 -> 2 is not preserved.
bool nyers_megorzott(const std::vector<ff>& deps, const std::vector<halmaz>& schemas,
                     const ff& f) {
  halmaz z = rendez(f.bal);
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const halmaz& r : schemas) {
      halmaz zr;
      for (std::uint32_t c : z)
        if (resze_nyers({c}, r)) zr.push_back(c);
      for (std::uint32_t c : nyers_lezart(deps, zr))
        if (resze_nyers({c}, r) && !resze_nyers({c}, z)) {
          z.push_back(c);
          valtozott = true;
        }
      z = rendez(z);
    }
  }
  return resze_nyers(f.jobb, z);
}

std::vector<ff> veletlen_ff(std::mt19937& rng, std::size_t n, std::size_t db) {
  assert(n >= 2);
  auto kockadobas = [&](std::size_t k) { return static_cast<std::size_t>(rng() % k); };
  // The last one or two columns never appear on a right side, so nothing else determines them and
  // they belong to every key. With n at least 2 this bound is at least 1, so the remainder is
  // never taken by zero.
  const std::size_t jobb_n =
      n > 2 && kockadobas(2) == 0 ? n - 2 : n - 1;  // right sides below this
  std::vector<ff> f;
  for (std::size_t i = 0; i < db; ++i) {
    // About one dependency in eight repeats an earlier one; the first cannot, as there is nothing
    // to copy.
    if (!f.empty() && kockadobas(8) == 0) {
      f.push_back(f[kockadobas(f.size())]);
      continue;
    }
    ff d;
    // An empty left side comes up about once in ten. Otherwise one to three columns are drawn, and
    // rendez may leave fewer when a column is drawn twice.
    const std::size_t bal_db = kockadobas(10) == 0 ? 0 : 1 + kockadobas(3);
    for (std::size_t k = 0; k < bal_db; ++k)
      d.bal.push_back(static_cast<std::uint32_t>(kockadobas(n)));
    const std::size_t jobb_db = 1 + kockadobas(2);
    for (std::size_t k = 0; k < jobb_db; ++k)
      d.jobb.push_back(static_cast<std::uint32_t>(kockadobas(jobb_n)));
    d.bal = rendez(d.bal);
    d.jobb = rendez(d.jobb);
    f.push_back(d);
  }
  return f;
}

}  // namespace lossless

namespace lossless {

namespace {

using nyers_tabla = std::vector<std::vector<std::size_t>>;  // rows of symbols, 0 is "a"

bool egyezik(const std::vector<std::size_t>& x, const std::vector<std::size_t>& y,
             const halmaz& h) {  // agree on h
  for (std::uint32_t c : h)
    if (x[c] != y[c]) return false;
  return true;
}

// The chase by definition: a functional dependency makes the right sides
// of two rows agreeing on its left side one symbol (the smaller), a
// multivalued one adds the row with X and Y from one of them and the rest
// from the other, until nothing changes.
void nyers_kovet(nyers_tabla& t, const std::vector<ff>& fds, const std::vector<ff>& mvds) {
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const ff& f : fds)
      for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = 0; j < t.size(); ++j) {
          if (i == j || !egyezik(t[i], t[j], f.bal)) continue;
          for (std::uint32_t c : f.jobb) {
            if (t[i][c] == t[j][c]) continue;
            const std::size_t marad = std::min(t[i][c], t[j][c]), el = std::max(t[i][c], t[j][c]);
            for (auto& sor : t)
              if (sor[c] == el) sor[c] = marad;
            valtozott = true;
          }
        }
    for (const ff& f : mvds)
      for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = 0; j < t.size(); ++j) {
          if (i == j || !egyezik(t[i], t[j], f.bal)) continue;
          std::vector<std::size_t> uj = t[j];  // new
          for (std::uint32_t c : f.bal) uj[c] = t[i][c];
          for (std::uint32_t c : f.jobb) uj[c] = t[i][c];
          // Without this check the same row would be added forever. No new symbols are made, so
          // only finitely many distinct rows exist and the chase ends.
          if (std::find(t.begin(), t.end(), uj) != t.end()) continue;
          t.push_back(std::move(uj));
          valtozott = true;
        }
  }
}

}  // namespace

bool nyers_tobb_vesztesegmentes(std::size_t n, const std::vector<ff>& fds,
                                const std::vector<ff>& mvds, const std::vector<halmaz>& schemas) {
  nyers_tabla t(schemas.size(), std::vector<std::size_t>(n));
  // A column in no schema starts without any 0 and can never gain one, so the answer is then
  // false.
  for (std::size_t i = 0; i < schemas.size(); ++i)
    for (std::size_t c = 0; c < n; ++c)
      t[i][c] = resze_nyers({static_cast<std::uint32_t>(c)}, schemas[i]) ? 0 : i + 1;
  nyers_kovet(t, fds, mvds);
  for (const auto& sor : t)
    if (std::all_of(sor.begin(), sor.end(), [](std::size_t x) { return x == 0; })) return true;
  return false;
}

bool nyers_kovetkezik(std::size_t n, const std::vector<ff>& fds, const std::vector<ff>& mvds,
                      const ff& cel, bool tobb) {
  // Two rows that agree exactly on the left side of `cel` are the most general counterexample;
  // whatever the chase forces on them follows from the dependencies.
  nyers_tabla t{std::vector<std::size_t>(n, 0), std::vector<std::size_t>(n, 1)};
  for (std::uint32_t c : cel.bal) t[1][c] = 0;
  nyers_kovet(t, fds, mvds);
  // Rows are only appended, so indexes 0 and 1 still mean the two starting rows.
  if (!tobb) return egyezik(t[0], t[1], cel.jobb);
  std::vector<std::size_t> kell(n, 1);  // needed: row 1's rest
  // Row 1 is read after the chase, which may have turned some of its 1s into 0s. For n = 3 and a
  // multivalued `cel` from 0 to 1, with no such change, the row sought is (0,0,1).
  for (std::size_t c = 0; c < n; ++c) kell[c] = t[1][c];
  for (std::uint32_t c : cel.bal) kell[c] = t[0][c];
  for (std::uint32_t c : cel.jobb) kell[c] = t[0][c];
  return std::find(t.begin(), t.end(), kell) != t.end();
}

}  // namespace lossless
