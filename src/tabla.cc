// The sparse tableau's storage: each column keeps its cells in the cheapest
// of three forms for what the chase has done to it so far.
//
//  - Sparse (`ritka`): the rows holding "a" from the start, read from one
//    array shared by all columns, and a small hash table of the cells that
//    have left their own "b" since. A column the chase never changes costs
//    eight bytes and four per "a" cell; a file of short sub-schema lines over
//    many attributes stays here. Storing those "a" cells in a hash table
//    instead cost 451 MB for 40 MB of such lines.
//  - Bitset (`bitek`): once enough rows hold "a" (see below), a bit per row
//    says which do, and the hash table keeps only the cells in classes.
//  - Array (`tomb`): once one row in kTombAranya has joined a class, every
//    row's class id is kept, four bytes a row.
// A column only moves down this list, and each switch rebuilds the column
// from scratch, so nothing is left behind for a reader to skip.
//
// Classes: each class keeps its member rows, so that a merge moves the
// smaller side only; `egyesit` is the one place where cells change class.
#include "tabla.h"

#include <algorithm>
#include <cassert>
#include <deque>

#include "hash_table.h"

namespace lossless {

namespace {

enum class forma : std::uint8_t { ritka, bitek, tomb };  // form: sparse, bits, array

// When a column moves to a denser form. The initial array costs four bytes
// an "a" cell, a hash entry 32 to 64 bytes (16-byte slots, at most half
// full), the bitset rows / 8 bytes and the array four bytes a row.
//  - kBitekAranya: at one "a" row in 32 the initial array costs as much as
//    the bitset, and the column starts as, or moves to, the bitset. A chain
//    of m = 8000 sub-schemas fills about m * m / 2 cells with "a": 8 MB of
//    bits, where a hash entry per cell took 1 GB.
//  - kValtozottAranya: at one changed "a" row in 256 the hash entries cost
//    one to two times the bitset, and the column moves to it. At one in 32
//    instead, fifty columns filling with "a" side by side (the star_fifty
//    family, 400 000 rows) held 26 MB of hash tables at once, against 2.5 MB
//    of bits.
//  - kTombAranya: at one class row in 16 the entries take two to four bytes
//    per row, as much as the array, which is read without probing.
//  - kSuruMin: a column with fewer changed cells than this stays where it
//    is, so that a small tableau (a few rows) is never rebuilt for nothing.
inline constexpr std::uint64_t kBitekAranya = 32;       // bits ratio
inline constexpr std::uint64_t kValtozottAranya = 256;  // changed ratio
inline constexpr std::uint64_t kTombAranya = 16;        // array ratio
inline constexpr std::uint32_t kSuruMin = 64;           // dense minimum

// Whether `count` cells of a column of `rows` rows reach one in `ratio`.
bool eleg(std::uint32_t count, std::uint64_t ratio, std::int32_t rows) {  // enough
  return count >= kSuruMin &&
         std::uint64_t{count} * ratio >= static_cast<std::uint64_t>(rows);
}

// A column that the chase has changed, or that is dense from the start. The
// others are read straight from the initial rows.
struct oszlop {            // column
  forma f = forma::ritka;  // form
  std::uint32_t a_db = 0;  // cells holding "a"
  std::uint32_t b_db = 0;  // cells in classes
  // ritka: row -> class (kA included) of the cells that left their own "b";
  // bitek: row -> class of the cells in classes.
  hash_tabla valtozott;              // changed
  std::vector<std::uint64_t> bitek;  // bits: bit r set when row r holds "a"
  std::vector<osztaly_t> tomb;       // array: every row's class
};

}  // namespace

// Invariants, checked by `ellenoriz` in debug builds:
//  - kezd has one entry more than hol, ascending from 0, and kezdo holds
//    kezd.back() rows;
//  - hol[c] is kNincs or a valid index into oszlopok;
//  - osztalyok[0] is empty (kA has no member list).
struct tabla_adat {        // table data
  std::int32_t sorok = 0;  // rows
  // Column c's rows holding "a" from the start, ascending:
  // kezdo[kezd[c] .. kezd[c + 1]).
  std::vector<std::uint32_t> kezd{0};  // starts
  std::vector<std::uint32_t> kezdo;    // initial rows
  // Column -> its entry in `oszlopok`, or kNincs while it has none.
  std::vector<std::uint32_t> hol;  // where
  // Deques: they grow without copying what they hold, so growing costs no
  // second copy at its peak.
  std::deque<oszlop> oszlopok;  // columns
  // Class id -> member rows; id 0 (kA) is unused, a dead class is empty.
  std::deque<std::vector<std::uint32_t>> osztalyok =
      std::deque<std::vector<std::uint32_t>>(1);  // classes
};

tabla_adat& adat(tabla& t) { return *t.adat_; }
const tabla_adat& adat(const tabla& t) { return *t.adat_; }

tabla::tabla() : adat_(new tabla_adat) {}

tabla::tabla(tabla&& other) : tabla() { adat_.swap(other.adat_); }

tabla& tabla::operator=(tabla&& other) noexcept {
  adat_.swap(other.adat_);
  return *this;
}

tabla::~tabla() = default;

namespace {

void ellenoriz([[maybe_unused]] const tabla_adat& d) {  // check
  assert(d.kezd.size() == d.hol.size() + 1 && d.kezd.front() == 0);
  assert(d.kezdo.size() == d.kezd.back());
  assert(!d.osztalyok.empty() && d.osztalyok[0].empty());
}

bool bit(const std::vector<std::uint64_t>& bits, std::uint32_t r) {
  return bits[r >> 6] >> (r & 63) & 1;
}

void bit_be(std::vector<std::uint64_t>& bits, std::uint32_t r) {  // bit on
  bits[r >> 6] |= std::uint64_t{1} << (r & 63);
}

// The stored class of row r in a hash table of changed cells, or kSajat.
osztaly_t keres(const hash_tabla& h, std::uint32_t r) {  // look up
  if (h.db == 0) return kSajat;
  const std::ptrdiff_t slot = ht_keres(h, r);
  return slot < 0 ? kSajat : static_cast<osztaly_t>(h.rekeszek[slot].ertek);
}

// The slot of row r in a hash table of changed cells, which must hold it.
std::size_t hely(const hash_tabla& h, std::uint32_t r) {  // place
  const std::ptrdiff_t slot = ht_keres(h, r);
  assert(slot >= 0);
  return static_cast<std::size_t>(slot);
}

bool kezdo_a(const tabla_adat& d, std::int32_t c, std::uint32_t r) {  // initially "a"
  return std::binary_search(d.kezdo.begin() + d.kezd[c], d.kezdo.begin() + d.kezd[c + 1],
                            r);
}

// The class of cell (c, r).
osztaly_t cella_osztalya(const tabla_adat& d, std::int32_t c,
                         std::uint32_t r) {  // cell's class
  const std::uint32_t h = d.hol[c];
  if (h != kNincs) {
    const oszlop& o = d.oszlopok[h];
    switch (o.f) {
      case forma::tomb:
        return o.tomb[r];
      case forma::bitek:
        return bit(o.bitek, r) ? kA : keres(o.valtozott, r);
      case forma::ritka: {
        const osztaly_t k = keres(o.valtozott, r);
        if (k != kSajat) return k;
        break;
      }
    }
  }
  return kezdo_a(d, c, r) ? kA : kSajat;
}

// Calls visit(row, class) for every cell of column c that does not hold its
// own "b".
template <typename Visit>
void bejar(const tabla_adat& d, std::int32_t c, Visit visit) {  // walk
  const std::uint32_t h = d.hol[c];
  const oszlop* o = h == kNincs ? nullptr : &d.oszlopok[h];
  if (o != nullptr && o->f == forma::tomb) {
    for (std::int32_t r = 0; r < d.sorok; ++r) {
      if (o->tomb[r] != kSajat) visit(static_cast<std::uint32_t>(r), o->tomb[r]);
    }
    return;
  }
  if (o != nullptr && o->f == forma::bitek) {
    for (std::size_t w = 0; w < o->bitek.size(); ++w) {
      for (std::uint64_t bits = o->bitek[w]; bits != 0; bits &= bits - 1) {
        visit(static_cast<std::uint32_t>(w * 64 + __builtin_ctzll(bits)), kA);
      }
    }
  } else {
    for (std::uint32_t i = d.kezd[c]; i < d.kezd[c + 1]; ++i) visit(d.kezdo[i], kA);
  }
  if (o == nullptr) return;
  for (const rekesz& e : o->valtozott.rekeszek) {
    if (e.hasito != kUres) {
      visit(static_cast<std::uint32_t>(e.hasito), static_cast<osztaly_t>(e.ertek));
    }
  }
}

void bitekbe(tabla_adat& d, std::int32_t c) {  // into bits
  std::vector<std::uint64_t> bits((static_cast<std::size_t>(d.sorok) + 63) / 64, 0);
  hash_tabla classes;
  bejar(d, c, [&](std::uint32_t r, osztaly_t k) {
    if (k == kA) {
      bit_be(bits, r);
    } else {
      ht_betesz(classes, r, static_cast<std::uint32_t>(k));
    }
  });
  oszlop& o = d.oszlopok[d.hol[c]];
  o.f = forma::bitek;
  o.bitek = std::move(bits);
  o.valtozott = std::move(classes);
}

void tombbe(tabla_adat& d, std::int32_t c) {  // into an array
  std::vector<osztaly_t> cells(static_cast<std::size_t>(d.sorok), kSajat);
  bejar(d, c, [&](std::uint32_t r, osztaly_t k) { cells[r] = k; });
  oszlop& o = d.oszlopok[d.hol[c]];
  o.f = forma::tomb;
  o.tomb = std::move(cells);
  o.valtozott = hash_tabla{};
  std::vector<std::uint64_t>().swap(o.bitek);
}

// Moves column c to a denser form when its counts call for one.
void surit(tabla_adat& d, std::int32_t c) {  // make denser
  const oszlop& o = d.oszlopok[d.hol[c]];
  if (o.f != forma::tomb && eleg(o.b_db, kTombAranya, d.sorok)) {
    tombbe(d, c);
  } else if (o.f == forma::ritka &&
             (eleg(o.a_db, kBitekAranya, d.sorok) ||
              eleg(o.a_db - (d.kezd[c + 1] - d.kezd[c]), kValtozottAranya, d.sorok))) {
    bitekbe(d, c);
  }
}

// Column c's entry in `oszlopok`, made on first use.
oszlop& sajat_oszlop(tabla_adat& d, std::int32_t c) {  // own column
  if (d.hol[c] == kNincs) {
    d.hol[c] = static_cast<std::uint32_t>(d.oszlopok.size());
    d.oszlopok.emplace_back();
    d.oszlopok.back().a_db = d.kezd[c + 1] - d.kezd[c];
  }
  return d.oszlopok[d.hol[c]];
}

// How many times each column occurs in `schemas`, a name repeated within a
// row counting once.
std::vector<std::uint32_t> elofordulasok(const semak& schemas,
                                         std::size_t columns) {  // occurrences
  std::vector<std::uint32_t> last(columns, kNincs);              // the last row counted
  std::vector<std::uint32_t> count(columns, 0);
  bejar(schemas, [&](std::size_t r, std::uint32_t c) {
    if (last[c] != r) ++count[c];
    last[c] = static_cast<std::uint32_t>(r);
  });
  return count;
}

// Fills the initial "a" cells: into the shared array, or into the bits of
// the columns dense from the start.
void a_cellak(tabla_adat& d, const semak& schemas,
              std::vector<std::uint32_t> next) {          // "a" cells
  std::vector<std::uint32_t> last(d.hol.size(), kNincs);  // the last row filled
  bejar(schemas, [&](std::size_t r, std::uint32_t c) {
    if (last[c] == r) return;
    last[c] = static_cast<std::uint32_t>(r);
    if (d.hol[c] == kNincs) {
      d.kezdo[next[c]++] = static_cast<std::uint32_t>(r);
    } else {
      bit_be(d.oszlopok[d.hol[c]].bitek, static_cast<std::uint32_t>(r));
    }
  });
}

// Cell (c, r), holding its own "b" or in a class whose member list has
// been taken out, now holds `uj`: kA or a class, whose member list gains r.
void beallit(tabla_adat& d, std::int32_t c, std::uint32_t r, osztaly_t uj) {  // set
  const osztaly_t regi = cella_osztalya(d, c, r);                             // old
  assert(regi != kA && regi != uj);
  assert(regi == kSajat || d.osztalyok[regi].empty());
  oszlop& o = sajat_oszlop(d, c);
  if (regi != kSajat) --o.b_db;
  if (uj == kA) {
    ++o.a_db;
  } else {
    ++o.b_db;
    d.osztalyok[uj].push_back(r);
  }
  switch (o.f) {
    case forma::tomb:
      o.tomb[r] = uj;
      return;
    case forma::bitek:
      if (uj == kA) {
        bit_be(o.bitek, r);
        if (regi != kSajat) ht_torol(o.valtozott, hely(o.valtozott, r));
        return;
      }
      break;
    case forma::ritka:
      break;
  }
  if (regi == kSajat) {
    ht_betesz(o.valtozott, r, static_cast<std::uint32_t>(uj));
  } else {
    o.valtozott.rekeszek[hely(o.valtozott, r)].ertek = static_cast<std::uint32_t>(uj);
  }
  surit(d, c);
}

// Moves the cells of `rows` in column c, all in class `regi`, into `uj`,
// telling `f`. When `regi` is a class, `rows` is
// its member list, already taken out of it.
void koltoztet(tabla_adat& d, std::int32_t c, const std::uint32_t* rows, std::size_t n,
               osztaly_t regi, osztaly_t uj, koltozes_figyelo& f) {  // move
  for (std::size_t i = 0; i < n; ++i) f.elotte(rows[i], regi);
  for (std::size_t i = 0; i < n; ++i) beallit(d, c, rows[i], uj);
  for (std::size_t i = 0; i < n; ++i) f.utana(rows[i], regi, uj);
}

// Moves every cell of class k in column c into `uj`.
void osztalyt_koltoztet(tabla_adat& d, std::int32_t c, osztaly_t k, osztaly_t uj,
                        koltozes_figyelo& f) {  // move a class
  std::vector<std::uint32_t> m;
  m.swap(d.osztalyok[k]);
  koltoztet(d, c, m.data(), m.size(), k, uj, f);
}

}  // namespace

tabla kezdo_tabla(const semak& schemas, std::size_t columns) {
  tabla t;
  tabla_adat& d = adat(t);
  d.sorok = static_cast<std::int32_t>(schemas.sorok);
  d.hol.assign(columns, kNincs);
  std::vector<std::uint32_t> count = elofordulasok(schemas, columns);
  // Columns dense from the start go straight into bitsets; the others keep
  // their rows in the shared array.
  d.kezd.assign(columns + 1, 0);
  for (std::size_t c = 0; c < columns; ++c) {
    const std::uint32_t n = count[c];
    if (eleg(n, kBitekAranya, d.sorok)) {
      oszlop& o = sajat_oszlop(d, static_cast<std::int32_t>(c));
      o.f = forma::bitek;
      o.a_db = n;
      o.bitek.assign((static_cast<std::size_t>(d.sorok) + 63) / 64, 0);
    } else {
      d.kezd[c + 1] = n;
    }
  }
  for (std::size_t c = 1; c <= columns; ++c) d.kezd[c] += d.kezd[c - 1];
  d.kezdo.resize(d.kezd[columns]);
  std::copy(d.kezd.begin(), d.kezd.end() - 1, count.begin());
  a_cellak(d, schemas, std::move(count));
  ellenoriz(d);
  return t;
}

std::int32_t sorok_szama(const tabla& t) { return adat(t).sorok; }

std::int32_t oszlopok_szama(const tabla& t) {
  return static_cast<std::int32_t>(adat(t).hol.size());
}

std::int32_t uj_oszlop(tabla& t) {
  tabla_adat& d = adat(t);
  d.hol.push_back(kNincs);
  d.kezd.push_back(d.kezd.back());
  return oszlopok_szama(t) - 1;
}

void bovit(tabla& t, std::int32_t columns) {
  tabla_adat& d = adat(t);
  const std::size_t n = static_cast<std::size_t>(std::max(columns, oszlopok_szama(t)));
  d.hol.reserve(n);  // resize alone may double the room
  d.hol.resize(n, kNincs);
  d.kezd.reserve(n + 1);
  d.kezd.resize(n + 1, d.kezd.back());
}

osztaly_t osztaly(const tabla& t, std::int32_t c, std::uint32_t r) {
  const tabla_adat& d = adat(t);
  assert(c >= 0 && c < oszlopok_szama(t) && r < static_cast<std::uint32_t>(d.sorok));
  return cella_osztalya(d, c, r);
}

const std::vector<std::uint32_t>& tagok(const tabla& t, osztaly_t k) {
  const tabla_adat& d = adat(t);
  assert(k >= 1 && static_cast<std::size_t>(k) < d.osztalyok.size());
  return d.osztalyok[k];
}

void egyesit(tabla& t, std::int32_t c, std::uint32_t r, std::uint32_t s,
             koltozes_figyelo& f) {
  tabla_adat& d = adat(t);
  const osztaly_t kr = osztaly(t, c, r);
  const osztaly_t ks = osztaly(t, c, s);
  if (kr == ks && (kr != kSajat || r == s)) return;
  if (kr == kA || ks == kA) {
    const osztaly_t k = kr == kA ? ks : kr;
    if (k == kSajat) {
      const std::uint32_t row = kr == kA ? s : r;
      koltoztet(d, c, &row, 1, kSajat, kA, f);
    } else {
      osztalyt_koltoztet(d, c, k, kA, f);
    }
  } else if (kr == kSajat && ks == kSajat) {
    d.osztalyok.emplace_back();
    const osztaly_t uj = static_cast<osztaly_t>(d.osztalyok.size() - 1);  // new
    const std::uint32_t rows[2] = {r, s};
    koltoztet(d, c, rows, 2, kSajat, uj, f);
  } else if (kr == kSajat || ks == kSajat) {
    const std::uint32_t row = kr == kSajat ? r : s;
    koltoztet(d, c, &row, 1, kSajat, kr == kSajat ? ks : kr, f);
  } else if (d.osztalyok[kr].size() < d.osztalyok[ks].size()) {
    osztalyt_koltoztet(d, c, kr, ks, f);
  } else {
    osztalyt_koltoztet(d, c, ks, kr, f);
  }
  assert(osztaly(t, c, r) == osztaly(t, c, s));
}

std::uint32_t a_db(const tabla& t, std::int32_t c) {
  const tabla_adat& d = adat(t);
  return d.hol[c] == kNincs ? d.kezd[c + 1] - d.kezd[c] : d.oszlopok[d.hol[c]].a_db;
}

std::vector<std::uint32_t> nem_sajat_sorok(const tabla& t, std::int32_t c) {
  std::vector<std::uint32_t> rows;
  bejar(adat(t), c, [&](std::uint32_t r, osztaly_t) { rows.push_back(r); });
  std::sort(rows.begin(), rows.end());
  return rows;
}

std::vector<std::uint32_t> a_sorok(const tabla& t, std::int32_t c) {
  std::vector<std::uint32_t> rows;
  bejar(adat(t), c, [&](std::uint32_t r, osztaly_t k) {
    if (k == kA) rows.push_back(r);
  });
  std::sort(rows.begin(), rows.end());
  return rows;
}

std::vector<std::int32_t> a_szamok(const tabla& t, std::int32_t columns) {
  const tabla_adat& d = adat(t);
  std::vector<std::int32_t> count(static_cast<std::size_t>(d.sorok), 0);
  for (std::int32_t c = 0; c < columns; ++c) {
    bejar(d, c, [&](std::uint32_t r, osztaly_t k) {
      if (k == kA) ++count[r];
    });
  }
  return count;
}

data cella(const tabla& t, std::int32_t c, std::uint32_t r) {
  const osztaly_t k = osztaly(t, c, r);
  if (k == kA) return {'a', c + 1, 0};
  std::uint32_t first = r;
  if (k != kSajat) {
    for (std::uint32_t m : tagok(t, k)) first = std::min(first, m);
  }
  return {'b', static_cast<std::int32_t>(first) + 1, c + 1};
}

void elore(const tabla& t, std::int32_t c, std::uint32_t r) {
  const tabla_adat& d = adat(t);
  if (d.hol[c] == kNincs) return;
  const oszlop& o = d.oszlopok[d.hol[c]];
  if (o.f == forma::tomb) {
    __builtin_prefetch(&o.tomb[r]);
  } else if (o.f == forma::bitek) {
    __builtin_prefetch(&o.bitek[r >> 6]);
  }
}

}  // namespace lossless
