// The chase by congruence closure on the sparse tableau, and the verdict.
//
// The result of the chase is a partition of each column's cells into
// symbols: the least one in which the "a" cells of a column are one symbol
// and, for every dependency X -> Y and rows r, s, equal symbols on all of X
// force equal symbols on all of Y. Passes over all pairs of rows reach it
// slowly; here every merge is done once, and only where it can matter:
//
//  - Rules. Dependencies with the same set of left-side columns form one
//    group, whose right side is the union of theirs; a group with nothing on
//    its right does nothing and is dropped.
//  - Keys. A row whose cells on a group's left side all hold "a" or a class
//    has a key there: those class ids. For each group a hash table maps a
//    key to one representative row; a row whose key meets an existing one
//    has its right-side cells merged with the representative's. The row
//    itself need not be kept: from then on the two keys change together.
//  - Watches. A row with a cell still holding its own "b" on a group's left
//    side agrees with no other row there and has no key. Each such row
//    watches one of those cells, and is looked at again only when that cell
//    leaves its own "b". Every row starts out watching the group's rarest
//    left-side column, without storing anything, so a merge in a column that
//    many rules name costs nothing where no row can form a key.
//  - Merges. A merge unites two symbols of one column; the tableau's
//    `egyesit` decides which cells move (the smaller class, by size) and
//    tells the chase, which keys again the rows keyed through a moved cell.
//    Pending merges wait in a queue, and the run stops as soon as a row
//    holds "a" in every attribute column.
#include "chase.h"

#include <algorithm>
#include <cassert>
#include <deque>
#include <utility>

#include "hash_table.h"

namespace lossless {

int getindex(const std::vector<std::string>& names, const std::string& name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

namespace {

// Rules sharing one left side. The left side, without repeats and in
// ascending order, is allapot::oszl[bal .. bal + bal_db); the right side,
// without repeats and without left-side columns, follows it.
struct csoport {               // group
  std::uint32_t bal = 0;       // left
  std::uint32_t bal_db = 0;    // left count
  std::uint32_t jobb_db = 0;   // right count
  std::uint32_t figyelt : 31;  // watched: the watched column's position on the left
  std::uint32_t indult : 1;    // started: its first keys have been made
  csoport() : figyelt(0), indult(0) {}
};

// Where group s's right side starts in allapot::oszl: right after its left.
std::uint32_t jobb_kezd(const csoport& s) { return s.bal + s.bal_db; }  // right start

// A group's interest in one cell: on a cell holding its row's own "b", the
// row waits there for that cell to change; on a cell in a class, the row is
// keyed in the group through it.
struct csomopont {     // node
  std::uint32_t g;     // group
  std::uint32_t hely;  // place: the position of the cell's column on the left
  std::uint32_t kov;   // next: the next node of the same cell, or kNincs
};

// A pending merge of cells (c, r) and (c, s).
struct osszevonas {  // merge
  std::int32_t c;
  std::uint32_t r, s;
};

// Everything the chase works with besides the tableau.
struct allapot {  // state
  tabla* t = nullptr;
  std::int32_t attributumok = 0;   // attributes: the attribute columns
  std::vector<csoport> cs;         // groups
  std::vector<std::int32_t> oszl;  // columns: the groups' columns
  // Column c -> the groups watching it by default:
  // figyelok[figyelo_kezd[c] .. figyelo_kezd[c + 1]).
  std::vector<std::uint32_t> figyelo_kezd;  // watcher starts
  std::vector<std::uint32_t> figyelok;      // watchers
  hash_tabla hasitok;                       // keys: (key, group) -> representative row
  hash_tabla erdekelt;                      // interested: cell -> its first node
  // A deque grows without copying what it holds.
  std::deque<csomopont> csp;        // nodes
  std::uint32_t szabad = kNincs;    // free: the first free node
  std::deque<osszevonas> varo;      // waiting: the pending merges
  std::vector<std::int32_t> sor_a;  // row "a": row -> attribute columns holding "a"
  bool kesz = false;                // done: some row holds only "a"
  // Scratch space, kept to save allocations.
  std::vector<osztaly_t> hasito;                               // key
  std::vector<osztaly_t> masik;                               // other
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ujra;  // again: (group, row)
};

std::uint64_t cella_hasito(std::int32_t c, std::uint32_t r) {  // a cell's key
  return static_cast<std::uint64_t>(c) << 32 | r;
}

// --- Building the rules -------------------------------------------------

// The dependencies with a right side, sorted by their sets of left-side
// columns.
struct bal_oldalak {  // left sides
  // Dependency i's left side without repeats, ascending:
  // balok[bal_kezd[i] .. bal_kezd[i + 1]).
  std::vector<std::int32_t> balok;         // left sides
  std::vector<std::uint32_t> bal_kezd{0};  // left starts
  std::vector<std::uint32_t> sorrend;      // order: the dependencies, sorted

  std::pair<const std::int32_t*, const std::int32_t*> bal(
      std::uint32_t i) const {  // left
    return {balok.data() + bal_kezd[i], balok.data() + bal_kezd[i + 1]};
  }
  bool ugyanaz(std::uint32_t i, std::uint32_t j) const {  // the same
    const auto [x, x_end] = bal(i);
    const auto [y, y_end] = bal(j);
    return std::equal(x, x_end, y, y_end);
  }
};

// `latott` has a stamp per column, reset to kNincs on return.
bal_oldalak rendezett_bal_oldalak(
    const fuggosegek& deps,
    std::vector<std::uint32_t>& latott) {  // sorted left sides
  bal_oldalak b;
  for (std::size_t i = 0; i < fugg_db(deps); ++i) {
    const std::size_t start = b.balok.size();
    for (std::uint32_t c : bal(deps, i)) {
      if (latott[c] != i) b.balok.push_back(static_cast<std::int32_t>(c));
      latott[c] = static_cast<std::uint32_t>(i);
    }
    std::sort(b.balok.begin() + static_cast<std::ptrdiff_t>(start), b.balok.end());
    b.bal_kezd.push_back(static_cast<std::uint32_t>(b.balok.size()));
    if (jobb(deps, i).size() > 0) b.sorrend.push_back(static_cast<std::uint32_t>(i));
  }
  std::sort(b.sorrend.begin(), b.sorrend.end(), [&](std::uint32_t i, std::uint32_t j) {
    const auto [x, x_end] = b.bal(i);
    const auto [y, y_end] = b.bal(j);
    if (x_end - x != y_end - y) return x_end - x < y_end - y;
    return std::lexicographical_compare(x, x_end, y, y_end);
  });
  std::fill(latott.begin(), latott.end(), kNincs);
  return b;
}

// Starts a group with dependency i's left side, stamping its columns
// with `jel`.
csoport csoport_nyit(allapot& e, const bal_oldalak& b, std::uint32_t i, std::uint32_t jel,
                     std::vector<std::uint32_t>& latott) {  // open a group
  csoport s;
  s.bal = static_cast<std::uint32_t>(e.oszl.size());
  for (auto [c, end] = b.bal(i); c != end; ++c) {
    e.oszl.push_back(*c);
    latott[*c] = jel;
  }
  s.bal_db = static_cast<std::uint32_t>(e.oszl.size()) - s.bal;
  return s;
}

// Keeps group s, whose right side ends the columns, unless that is empty.
void csoport_zar(allapot& e, csoport& s) {  // close a group
  s.jobb_db = static_cast<std::uint32_t>(e.oszl.size()) - jobb_kezd(s);
  if (s.jobb_db > 0) {
    e.cs.push_back(s);
  } else {
    e.oszl.resize(s.bal);
  }
}

// Groups the dependencies by their sets of left-side columns, by sorting
// them on those sets: consecutive dependencies with one left side form a
// group, whose right side is the union of theirs.
void szabalyok_epit(allapot& e, const fuggosegek& deps,
                    std::size_t columns) {             // build rules
  std::vector<std::uint32_t> latott(columns, kNincs);  // seen, by stamp
  const bal_oldalak b = rendezett_bal_oldalak(deps, latott);
  // Room for every group and column at once: growing by doubling would
  // leave up to half of each unused.
  std::size_t groups = 0;
  for (std::size_t k = 0; k < b.sorrend.size(); ++k) {
    if (k == 0 || !b.ugyanaz(b.sorrend[k - 1], b.sorrend[k])) ++groups;
  }
  e.cs.reserve(groups);
  e.oszl.reserve(deps.oszlopok.size());
  // A column is stamped 2j while on group j's left side, 2j + 1 once on its
  // right.
  std::uint32_t jel = 0;  // stamp
  csoport s;
  for (std::size_t k = 0; k < b.sorrend.size(); ++k) {
    const std::uint32_t i = b.sorrend[k];
    if (k == 0 || !b.ugyanaz(b.sorrend[k - 1], i)) {
      if (k > 0) csoport_zar(e, s);
      s = csoport_nyit(e, b, i, 2 * ++jel, latott);
    }
    for (std::uint32_t c : jobb(deps, i)) {
      if (latott[c] == 2 * jel || latott[c] == 2 * jel + 1) continue;
      e.oszl.push_back(static_cast<std::int32_t>(c));
      latott[c] = 2 * jel + 1;
    }
  }
  if (!b.sorrend.empty()) csoport_zar(e, s);
}

// Picks each group's watched column, the left-side column with the fewest
// "a" cells (on a tie, the one the fewest groups name), and indexes the
// groups by it.
void figyelok_epit(allapot& e) {  // build watchers
  const std::size_t columns = static_cast<std::size_t>(oszlopok_szama(*e.t));
  std::vector<std::uint32_t> nevezo(columns, 0);  // naming: groups naming the column
  for (const csoport& s : e.cs) {
    for (std::uint32_t i = s.bal; i < s.bal + s.bal_db; ++i) ++nevezo[e.oszl[i]];
  }
  e.figyelo_kezd.assign(columns + 1, 0);
  for (csoport& s : e.cs) {
    if (s.bal_db == 0) continue;
    for (std::uint32_t i = 1; i < s.bal_db; ++i) {
      const std::int32_t c = e.oszl[s.bal + i];
      const std::int32_t best = e.oszl[s.bal + s.figyelt];
      const std::uint32_t ac = a_db(*e.t, c), ab = a_db(*e.t, best);
      if (ac < ab || (ac == ab && nevezo[c] < nevezo[best])) s.figyelt = i;
    }
    ++e.figyelo_kezd[e.oszl[s.bal + s.figyelt] + 1];
  }
  for (std::size_t c = 1; c <= columns; ++c) e.figyelo_kezd[c] += e.figyelo_kezd[c - 1];
  e.figyelok.resize(e.figyelo_kezd.back());
  std::vector<std::uint32_t> next(e.figyelo_kezd.begin(), e.figyelo_kezd.end() - 1);
  for (std::size_t g = 0; g < e.cs.size(); ++g) {
    const csoport& s = e.cs[g];
    if (s.bal_db > 0)
      e.figyelok[next[e.oszl[s.bal + s.figyelt]]++] = static_cast<std::uint32_t>(g);
  }
}

// --- Nodes ---------------------------------------------------------------

// Adds a node of group g, at left-side position `hely`, to cell (c, r).
void csomopont_be(allapot& e, std::int32_t c, std::uint32_t r, std::uint32_t g,
                  std::uint32_t hely) {  // node in
  std::uint32_t n = e.szabad;
  if (n != kNincs) {
    e.szabad = e.csp[n].kov;
  } else {
    n = static_cast<std::uint32_t>(e.csp.size());
    e.csp.emplace_back();
  }
  const std::uint64_t key = cella_hasito(c, r);
  const std::ptrdiff_t slot = ht_keres(e.erdekelt, key);
  if (slot < 0) {
    e.csp[n] = {g, hely, kNincs};
    ht_betesz(e.erdekelt, key, n);
  } else {
    // The cell's list gains n at its front, in the slot just found.
    e.csp[n] = {g, hely, e.erdekelt.rekeszek[slot].ertek};
    e.erdekelt.rekeszek[slot].ertek = n;
  }
}

// The first node of cell (c, r), or kNincs.
std::uint32_t csomopontok(const allapot& e, std::int32_t c, std::uint32_t r) {  // nodes
  const std::ptrdiff_t slot = ht_keres(e.erdekelt, cella_hasito(c, r));
  return slot < 0 ? kNincs : e.erdekelt.rekeszek[slot].ertek;
}

// Takes cell (c, r)'s nodes out of the index; returns the first, or kNincs.
// The caller frees them with `csomopont_ki` as it walks them.
std::uint32_t csomopontok_ki(allapot& e, std::int32_t c, std::uint32_t r) {  // nodes out
  const std::ptrdiff_t slot = ht_keres(e.erdekelt, cella_hasito(c, r));
  if (slot < 0) return kNincs;
  const std::uint32_t first = e.erdekelt.rekeszek[slot].ertek;
  ht_torol(e.erdekelt, static_cast<std::size_t>(slot));
  return first;
}

// Frees node n and returns the one after it.
std::uint32_t csomopont_ki(allapot& e, std::uint32_t n) {  // node out
  const std::uint32_t next = e.csp[n].kov;
  e.csp[n].kov = e.szabad;
  e.szabad = n;
  return next;
}

// --- Keys ----------------------------------------------------------------

// A key of group s, the classes of a row's left-side cells in `key`, as a
// word: with one or two columns on the left the class ids themselves, packed;
// with more, their hash.
std::uint64_t pakol(const csoport& s, const std::vector<osztaly_t>& key) {  // pack
  std::uint64_t packed = 0;
  if (s.bal_db <= 2) {
    for (osztaly_t k : key) packed = packed << 32 | static_cast<std::uint32_t>(k);
    return packed;
  }
  packed = 0x6a09e667f3bcc908ULL;
  for (osztaly_t k : key) packed = kever(packed ^ static_cast<std::uint32_t>(k));
  return packed;
}

// Row r's key in group g, into `key` and `packed`. False when one of its
// left-side cells holds the row's own "b".
bool sor_hasitoja(const allapot& e, std::uint32_t g, std::uint32_t r, std::uint64_t& packed,
                std::vector<osztaly_t>& key) {  // the row's key
  const csoport& s = e.cs[g];
  key.clear();
  for (std::uint32_t i = 0; i < s.bal_db; ++i) {
    const osztaly_t k = osztaly(*e.t, e.oszl[s.bal + i], r);
    if (k == kSajat) return false;
    key.push_back(k);
  }
  packed = pakol(s, key);
  return true;
}

// The slot of group g's table that holds a row with the key in `packed` and
// e.hasito, or -1 when there is none.
std::ptrdiff_t keres(allapot& e, std::uint32_t g, std::uint64_t packed) {  // look up
  if (e.cs[g].bal_db <= 2) return ht_keres(e.hasitok, packed, g);
  return ht_keres(e.hasitok, packed, g, [&](std::uint32_t p) {
    std::uint64_t h;
    return sor_hasitoja(e, g, p, h, e.masik) && e.masik == e.hasito;
  });
}

// Looks row r, whose key is in `packed` and e.hasito, up in group g's table:
// records it as the representative of its key, or queues its merge with the
// representative already there.
void bejegyez(allapot& e, std::uint32_t g, std::uint32_t r,
              std::uint64_t packed) {  // register
  const std::ptrdiff_t slot = keres(e, g, packed);
  if (slot < 0) {
    ht_betesz(e.hasitok, packed, r, g);
    return;
  }
  const std::uint32_t p = e.hasitok.rekeszek[slot].ertek;
  if (p == r) return;
  const csoport& s = e.cs[g];
  for (std::uint32_t i = jobb_kezd(s); i < jobb_kezd(s) + s.jobb_db; ++i) {
    e.varo.push_back({e.oszl[i], p, r});
    elore(*e.t, e.oszl[i], p);
    elore(*e.t, e.oszl[i], r);
  }
  // Any row of the key can stand for it: the newest one's cells are the
  // likeliest to be in the cache when the next row of the key arrives. The
  // slot still holds p: nothing was added to the table since the look-up.
  e.hasitok.rekeszek[slot].ertek = r;
}

void bejegyez(allapot& e, std::uint32_t g, std::uint32_t r) {
  std::uint64_t packed;
  if (sor_hasitoja(e, g, r, packed, e.hasito)) bejegyez(e, g, r, packed);
}

// Takes row r out of group g's table if it represents its key there, before
// one of its left-side cells changes class.
void kivesz(allapot& e, std::uint32_t g, std::uint32_t r) {  // take out
  std::uint64_t packed;
  if (!sor_hasitoja(e, g, r, packed, e.hasito)) return;
  const std::ptrdiff_t slot = keres(e, g, packed);
  if (slot >= 0 && e.hasitok.rekeszek[slot].ertek == r) {
    ht_torol(e.hasitok, static_cast<std::size_t>(slot));
  }
}

// Looks at row r in group g, from left-side position `hely` on: the row
// watches the first cell it finds still holding its own "b"; with none
// left, it gets its key, and is noted on each of its cells in a class, the
// cells whose moves change the key.
void sort_nez(allapot& e, std::uint32_t g, std::uint32_t r,
              std::uint32_t hely) {  // look at the row
  const csoport& s = e.cs[g];
  e.hasito.resize(s.bal_db);
  for (std::uint32_t i = 0; i < s.bal_db; ++i) {
    const std::uint32_t p = (hely + i) % s.bal_db;
    const std::int32_t c = e.oszl[s.bal + p];
    const osztaly_t k = osztaly(*e.t, c, r);
    if (k == kSajat) {
      csomopont_be(e, c, r, g, p);
      return;
    }
    e.hasito[p] = k;
  }
  for (std::uint32_t p = 0; p < s.bal_db; ++p) {
    if (e.hasito[p] != kA) csomopont_be(e, e.oszl[s.bal + p], r, g, p);
  }
  bejegyez(e, g, r, pakol(s, e.hasito));
}

// --- Merges --------------------------------------------------------------

void a_lett(allapot& e, std::int32_t c, std::uint32_t r) {  // became "a"
  if (c < e.attributumok && ++e.sor_a[r] == e.attributumok) e.kesz = true;
}

// Cell (c, r) has left its row's own "b" for "a" or a class: looks at the
// row again in the groups that waited for that cell.
void sajat_ki(allapot& e, std::int32_t c, std::uint32_t r, osztaly_t uj) {  // out of own
  if (uj == kA) a_lett(e, c, r);
  for (std::uint32_t n = csomopontok_ki(e, c, r); n != kNincs;) {
    const csomopont w = e.csp[n];
    n = csomopont_ki(e, n);
    sort_nez(e, w.g, r, w.hely);
  }
  for (std::uint32_t i = e.figyelo_kezd[c]; i < e.figyelo_kezd[c + 1]; ++i) {
    const std::uint32_t g = e.figyelok[i];
    if (e.cs[g].indult) sort_nez(e, g, r, e.cs[g].figyelt);
  }
}

// The chase's side of a merge in column c: a row keyed through a cell of a
// moving class leaves its group's table before the move, and is keyed again
// (by `osszevon`, from e.ujra) after it; a cell leaving its own "b" wakes
// the rows that waited for it.
struct koltozes final : koltozes_figyelo {  // moving
  koltozes(allapot& state, std::int32_t column) : e(state), c(column) {}
  void elotte(std::uint32_t r, osztaly_t regi) override {
    if (regi == kSajat) return;
    for (std::uint32_t n = csomopontok(e, c, r); n != kNincs; n = e.csp[n].kov) {
      kivesz(e, e.csp[n].g, r);
      e.ujra.push_back({e.csp[n].g, r});
    }
  }
  void utana(std::uint32_t r, osztaly_t regi, osztaly_t uj) override {
    if (regi == kSajat) {
      sajat_ki(e, c, r, uj);
    } else if (uj == kA) {
      a_lett(e, c, r);
      // An "a" cell never changes again: its nodes have done their work.
      for (std::uint32_t n = csomopontok_ki(e, c, r); n != kNincs;)
        n = csomopont_ki(e, n);
    }
  }
  allapot& e;
  const std::int32_t c;
};

// Carries out merge o.
void osszevon(allapot& e, const osszevonas& o) {  // merge
  koltozes k(e, o.c);
  e.ujra.clear();
  egyesit(*e.t, o.c, o.r, o.s, k);
  // bejegyez may queue merges, never run them, so `ujra` stays put.
  for (const auto& [g, r] : e.ujra) bejegyez(e, g, r);
}

// Works off the queue.
void kiurit(allapot& e) {  // empty out
  while (!e.varo.empty() && !e.kesz) {
    const osszevonas o = e.varo.front();
    e.varo.pop_front();
    osszevon(e, o);
  }
}

// The rows holding "a" in a right-side column of group s other than the
// first (whose cells the caller reads directly), ascending. A column with
// more "a" cells than there are `starters` rows to order is left out: its
// "a" rows are many already, and walking it would cost more than the
// ordering saves.
std::vector<std::uint32_t> elol(const allapot& e, const csoport& s,
                                std::size_t starters) {  // in front
  std::vector<std::uint32_t> rows;
  for (std::uint32_t i = jobb_kezd(s) + 1; i < jobb_kezd(s) + s.jobb_db; ++i) {
    const std::int32_t y = e.oszl[i];
    if (a_db(*e.t, y) > starters) continue;
    const std::vector<std::uint32_t> a = a_sorok(*e.t, y);
    rows.insert(rows.end(), a.begin(), a.end());
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

// Makes each group's first keys from the rows whose watched cell does not
// hold the row's own "b", working off the merges they bring as it goes.
void elso_hasitok(allapot& e, std::uint32_t rows) {  // first keys
  for (std::uint32_t g = 0; g < e.cs.size() && !e.kesz; ++g) {
    csoport& s = e.cs[g];
    s.indult = 1;
    if (s.bal_db == 0) {
      // Every row agrees on an empty left side.
      for (std::uint32_t r = 1; r < rows && !e.kesz; ++r) {
        for (std::uint32_t i = jobb_kezd(s); i < jobb_kezd(s) + s.jobb_db; ++i) {
          e.varo.push_back({e.oszl[i], 0, r});
        }
        kiurit(e);
      }
      continue;
    }
    // From now on the group hears of every watched cell that changes; the
    // rows whose watched cell has changed already are looked at here.
    const std::uint32_t figyelt = s.figyelt;
    std::vector<std::uint32_t> kezdok =
        nem_sajat_sorok(*e.t, e.oszl[s.bal + figyelt]);  // starters
    // Rows holding "a" in a right-side column go first: a key's first rows
    // then bring "a" into each right-side column early, and the rows after
    // them join "a" there one by one, rather than forming a class of "b"
    // cells that joins "a" only when its row comes. Such classes can fill
    // columns that end up all "a", four bytes a row each.
    const std::vector<std::uint32_t> first = elol(e, s, kezdok.size());
    const std::int32_t y = e.oszl[jobb_kezd(s)];
    std::stable_partition(kezdok.begin(), kezdok.end(), [&](std::uint32_t r) {
      return osztaly(*e.t, y, r) == kA ||
             std::binary_search(first.begin(), first.end(), r);
    });
    for (std::uint32_t r : kezdok) {
      sort_nez(e, g, r, figyelt);
      kiurit(e);
      if (e.kesz) return;
    }
  }
}

}  // namespace

void szamol(tabla& tableau, const nevtar& attributes, const fuggosegek& deps,
            const semak& schemas) {
  const std::uint32_t rows = static_cast<std::uint32_t>(sorok_szama(schemas));
  allapot e;
  e.t = &tableau;
  e.attributumok = static_cast<std::int32_t>(attributes.attributumok);
  bovit(tableau, static_cast<std::int32_t>(nevek_szama(attributes)));
  if (rows < 2 || e.attributumok == 0) return;
  e.sor_a = a_szamok(tableau, e.attributumok);
  if (std::find(e.sor_a.begin(), e.sor_a.end(), e.attributumok) != e.sor_a.end()) return;

  szabalyok_epit(e, deps, nevek_szama(attributes));
  figyelok_epit(e);
  elso_hasitok(e, rows);
}

bool mentes(const tabla& tableau, int columns, int rows) {
  if (columns <= 0 || rows <= 0) return false;
  const std::vector<std::int32_t> count = a_szamok(tableau, columns);
  const auto end =
      count.begin() + std::min<std::size_t>(static_cast<std::size_t>(rows), count.size());
  return std::find(count.begin(), end, columns) != end;
}

bool vizsgal(std::istream& input, std::ostream& output) {
  nevtar attributes;
  semak schemas;
  tabla tableau;
  feltolt_oszlop(input, output, schemas, tableau, attributes);
  fuggosegek deps;
  feltolt_sor(input, output, deps, attributes);
  szamol(tableau, attributes, deps, schemas);
  return mentes(tableau, static_cast<int>(attributes.attributumok),
                static_cast<int>(sorok_szama(schemas)));
}

}  // namespace lossless
