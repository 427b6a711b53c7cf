// The sparse tableau's storage: each column keeps its cells in the cheapest
// of three forms for what the chase has done to it so far.
//
//  - Sparse (`ritka`): the rows holding "a" from the start, read from one
//    array shared by all columns, and a small hash table of the cells that
//    have left their own "b" since. A column the chase never changes costs
//    eight bytes and four per "a" cell; a file of short sub-schema lines over
//    many attributes stays here. Storing those "a" cells in a hash table
//    instead cost 451 MB for 40 MB of such lines.
//  - Bitset (`bitek`): once one row in 32 holds "a", a bit per row says which
//    do, and the hash table keeps only the cells in classes. A chain of m
//    sub-schemas fills about m * m / 2 cells with "a": 8 MB of bits for
//    m = 8000, where a hash entry per cell would take 1 GB.
//  - Array (`tomb`): once one row in 16 has joined a class, every row's class
//    id is kept, four bytes a row.
// A column only moves down this list, and each switch rebuilds the column
// from scratch, so nothing is left behind for a reader to skip.
#include "tabla.h"

#include <algorithm>
#include <cassert>
#include <deque>

#include "hash_table.h"

namespace lossless {

namespace {

enum class forma : std::uint8_t { ritka, bitek, tomb };  // "forma": form

// A column that the chase has changed, or that is dense from the start
// ("oszlop": column). The others are read straight from the initial rows.
struct oszlop {
  forma f = forma::ritka;
  std::uint32_t a_db = 0;  // cells holding "a"
  std::uint32_t b_db = 0;  // cells in classes
  // ritka: row -> class (kA included) of the cells that left their own "b";
  // bitek: row -> class of the cells in classes ("valtozott": changed).
  hash_tabla valtozott;
  std::vector<std::uint64_t> bitek;  // bitek: bit r set when row r holds "a"
  std::vector<osztaly_t> tomb;       // tomb: every row's class
};

inline constexpr std::uint32_t kNincs = ~std::uint32_t{0};  // "nincs": none

}  // namespace

struct tabla_adat {
  std::int32_t sorok = 0;  // rows
  // Column c's rows holding "a" from the start, ascending:
  // kezdo[kezd[c] .. kezd[c + 1]) ("kezdo": initial, "kezd": start).
  std::vector<std::uint32_t> kezd{0};
  std::vector<std::uint32_t> kezdo;
  // Column -> its entry in `oszlopok`, or kNincs while it has none ("hol": where).
  std::vector<std::uint32_t> hol;
  // Deques: they grow without copying what they hold, so growing costs no
  // second copy at its peak.
  std::deque<oszlop> oszlopok;
  // Class id -> member rows; id 0 (kA) is unused, a dead class is empty.
  std::deque<std::vector<std::uint32_t>> osztalyok;
};

void tabla_torlo::operator()(tabla_adat* p) const { delete p; }

namespace {

bool bit(const std::vector<std::uint64_t>& bits, std::uint32_t r) {
  return bits[r >> 6] >> (r & 63) & 1;
}

void bit_be(std::vector<std::uint64_t>& bits, std::uint32_t r) {  // "be": on
  bits[r >> 6] |= std::uint64_t{1} << (r & 63);
}

// The stored class of row r in a hash table of changed cells, or kSajat.
osztaly_t keres(const hash_tabla& h, std::uint32_t r) {  // "keres": look up
  if (h.db == 0) return kSajat;
  const std::ptrdiff_t slot = ht_keres(h, r);
  return slot < 0 ? kSajat : static_cast<osztaly_t>(h.rekeszek[slot].ertek);
}

bool kezdo_a(const tabla_adat& d, std::int32_t c, std::uint32_t r) {  // initially "a"
  return std::binary_search(d.kezdo.begin() + d.kezd[c], d.kezdo.begin() + d.kezd[c + 1],
                            r);
}

// The class of cell (c, r) ("cella osztalya": the cell's class).
osztaly_t cella_osztalya(const tabla_adat& d, std::int32_t c, std::uint32_t r) {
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
void bejar(const tabla_adat& d, std::int32_t c, Visit visit) {  // "bejar": walk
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
    if (e.kulcs != kUres) {
      visit(static_cast<std::uint32_t>(e.kulcs), static_cast<osztaly_t>(e.ertek));
    }
  }
}

void bitekbe(tabla_adat& d, std::int32_t c) {  // "bitekbe": into bits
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

void tombbe(tabla_adat& d, std::int32_t c) {  // "tombbe": into an array
  std::vector<osztaly_t> cells(static_cast<std::size_t>(d.sorok), kSajat);
  bejar(d, c, [&](std::uint32_t r, osztaly_t k) { cells[r] = k; });
  oszlop& o = d.oszlopok[d.hol[c]];
  o.f = forma::tomb;
  o.tomb = std::move(cells);
  o.valtozott = hash_tabla{};
  std::vector<std::uint64_t>().swap(o.bitek);
}

// Moves column c to a denser form when its counts call for one.
void surit(tabla_adat& d, std::int32_t c) {  // "surit": make denser
  const oszlop& o = d.oszlopok[d.hol[c]];
  const std::uint64_t n = static_cast<std::uint64_t>(d.sorok);
  if (o.f != forma::tomb && o.b_db >= 64 && std::uint64_t{o.b_db} * 16 >= n) {
    tombbe(d, c);
  } else if (o.f == forma::ritka && o.a_db >= 64 && std::uint64_t{o.a_db} * 32 >= n) {
    bitekbe(d, c);
  }
}

// Column c's entry in `oszlopok`, made on first use.
oszlop& sajat_oszlop(tabla_adat& d, std::int32_t c) {  // "sajat oszlop": own column
  if (d.hol[c] == kNincs) {
    d.hol[c] = static_cast<std::uint32_t>(d.oszlopok.size());
    d.oszlopok.emplace_back();
    d.oszlopok.back().a_db = d.kezd[c + 1] - d.kezd[c];
  }
  return d.oszlopok[d.hol[c]];
}

}  // namespace

tabla kezdo_tabla(const semak& schemas, std::size_t columns) {
  tabla t{std::unique_ptr<tabla_adat, tabla_torlo>(new tabla_adat)};
  tabla_adat& d = *t.adat;
  d.sorok = static_cast<std::int32_t>(schemas.sorok);
  d.osztalyok.emplace_back();  // id 0 is kA
  d.hol.assign(columns, kNincs);
  // A name repeated within a row counts once: `last` holds the last row
  // counted in each column.
  std::vector<std::uint32_t> last(columns, kNincs);
  std::vector<std::uint32_t> count(columns, 0);
  bejar(schemas, [&](std::size_t r, std::uint32_t c) {
    if (last[c] != r) ++count[c];
    last[c] = static_cast<std::uint32_t>(r);
  });
  // Columns dense from the start go straight into bitsets; the others keep
  // their rows in the shared array.
  d.kezd.assign(columns + 1, 0);
  for (std::size_t c = 0; c < columns; ++c) {
    const std::uint32_t n = count[c];
    if (n >= 64 && std::uint64_t{n} * 32 >= static_cast<std::uint64_t>(d.sorok)) {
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
  std::fill(last.begin(), last.end(), kNincs);
  std::vector<std::uint32_t>& next = count;
  std::copy(d.kezd.begin(), d.kezd.end() - 1, next.begin());
  bejar(schemas, [&](std::size_t r, std::uint32_t c) {
    if (last[c] == r) return;
    last[c] = static_cast<std::uint32_t>(r);
    if (d.hol[c] == kNincs) {
      d.kezdo[next[c]++] = static_cast<std::uint32_t>(r);
    } else {
      bit_be(d.oszlopok[d.hol[c]].bitek, static_cast<std::uint32_t>(r));
    }
  });
  return t;
}

std::int32_t sorok_szama(const tabla& t) { return t.adat->sorok; }

std::int32_t oszlopok_szama(const tabla& t) {
  return static_cast<std::int32_t>(t.adat->hol.size());
}

std::int32_t uj_oszlop(tabla& t) {
  t.adat->hol.push_back(kNincs);
  t.adat->kezd.push_back(t.adat->kezd.back());
  return oszlopok_szama(t) - 1;
}

osztaly_t osztaly(const tabla& t, std::int32_t c, std::uint32_t r) {
  assert(c >= 0 && c < oszlopok_szama(t) &&
         r < static_cast<std::uint32_t>(t.adat->sorok));
  return cella_osztalya(*t.adat, c, r);
}

osztaly_t uj_osztaly(tabla& t) {
  t.adat->osztalyok.emplace_back();
  return static_cast<osztaly_t>(t.adat->osztalyok.size() - 1);
}

const std::vector<std::uint32_t>& tagok(const tabla& t, osztaly_t k) {
  assert(k >= 1 && static_cast<std::size_t>(k) < t.adat->osztalyok.size());
  return t.adat->osztalyok[k];
}

std::vector<std::uint32_t> tagok_ki(tabla& t, osztaly_t k) {
  assert(k >= 1 && static_cast<std::size_t>(k) < t.adat->osztalyok.size());
  std::vector<std::uint32_t> m;
  m.swap(t.adat->osztalyok[k]);
  return m;
}

void beallit(tabla& t, std::int32_t c, std::uint32_t r, osztaly_t uj) {
  tabla_adat& d = *t.adat;
  const osztaly_t regi = cella_osztalya(d, c, r);  // "regi": old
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
        if (regi != kSajat) ht_torol(o.valtozott, ht_keres(o.valtozott, r));
        return;
      }
      break;
    case forma::ritka:
      break;
  }
  if (regi == kSajat) {
    ht_betesz(o.valtozott, r, static_cast<std::uint32_t>(uj));
  } else {
    o.valtozott.rekeszek[ht_keres(o.valtozott, r)].ertek = static_cast<std::uint32_t>(uj);
  }
  surit(d, c);
}

std::uint32_t a_db(const tabla& t, std::int32_t c) {
  const tabla_adat& d = *t.adat;
  return d.hol[c] == kNincs ? d.kezd[c + 1] - d.kezd[c] : d.oszlopok[d.hol[c]].a_db;
}

std::vector<std::uint32_t> nem_sajat_sorok(const tabla& t, std::int32_t c) {
  std::vector<std::uint32_t> rows;
  bejar(*t.adat, c, [&](std::uint32_t r, osztaly_t) { rows.push_back(r); });
  std::sort(rows.begin(), rows.end());
  return rows;
}

std::vector<std::int32_t> a_szamok(const tabla& t, std::int32_t columns) {
  std::vector<std::int32_t> count(static_cast<std::size_t>(t.adat->sorok), 0);
  for (std::int32_t c = 0; c < columns; ++c) {
    bejar(*t.adat, c, [&](std::uint32_t r, osztaly_t k) {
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
  const tabla_adat& d = *t.adat;
  if (d.hol[c] == kNincs) return;
  const oszlop& o = d.oszlopok[d.hol[c]];
  if (o.f == forma::tomb) {
    __builtin_prefetch(&o.tomb[r]);
  } else if (o.f == forma::bitek) {
    __builtin_prefetch(&o.bitek[r >> 6]);
  }
}

}  // namespace lossless
