// The chase by congruence closure on the sparse tableau, and the verdict.
//
// The result of the chase is a partition of each column's cells into
// symbols: the least one in which the "a" cells of a column are one symbol
// and, for every dependency X -> Y and rows r, s, equal symbols on all of X
// force equal symbols on all of Y. Passes over all pairs of rows reach it
// slowly; here every merge is done once, and only where it can matter:
//
//  - A merge unites two symbols of one column. The cells of the smaller
//    symbol move to the larger (a class of "b" cells joining "a" always
//    moves), so a cell moves O(log rows) times between "b" classes and once
//    into "a".
//  - For each dependency a hash table maps a row's key, the symbols of its
//    left-side cells, to one representative row. A row whose key meets an
//    existing one has its right-side cells merged with the representative's;
//    the row itself need not be kept, since from then on the two keys can
//    only change together. A row with a cell still holding its own "b"
//    symbol agrees with no other row there, so it has no key yet.
//  - When cells move, only the rows that own them and the dependencies with
//    that column on the left are looked at again.
//  - Pending merges wait in a queue, and the run stops as soon as a row holds
//    "a" in every attribute column.
//
// Cells that never leave their own "b" symbol are never stored, so time and
// memory follow the input plus the cells that the chase changes.
#include "chase.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace lossless {

int getindex(const std::vector<std::string>& names, const std::string& name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

namespace {

// A dependency over columns: its left side (without repeats) and right side
// are ranges of allapot::oszl.
struct szabaly {
  std::uint32_t bal = 0, bal_db = 0, jobb = 0, jobb_db = 0;
};

struct osszevonas {
  std::int32_t c;
  std::uint32_t r, s;
};

// Everything the chase works with besides the tableau.
struct allapot {
  tabla* t = nullptr;
  std::int32_t attributumok = 0;
  std::vector<szabaly> fd;
  hash_tabla sorok;                // (key, rule) -> representative row
  std::vector<std::int32_t> oszl;  // the rules' columns
  // Column c -> the rules with c on the left: bal_fd[bal_kezd[c]..bal_kezd[c+1]).
  std::vector<std::uint32_t> bal_kezd;
  std::vector<std::int32_t> bal_fd;
  std::deque<osszevonas> varo;
  std::vector<int> sor_a;  // row -> attribute columns holding "a"
  bool kesz = false;       // some row holds only "a"
  // Scratch space, kept to save allocations.
  std::vector<std::int64_t> kulcs, masik;
  std::vector<std::pair<std::int32_t, std::uint32_t>> ujra;
  std::vector<std::uint32_t> tagok;
};

// The key of row r under rule f: the symbols of its left-side cells. False
// when one of them is the row's own "b". With one or two columns on the left
// the symbols themselves, packed into `packed`, are the key; otherwise they
// fill `key` and `packed` is their hash.
bool kulcs_of(const allapot& e, std::int32_t f, std::uint32_t r, std::uint64_t& packed,
              std::vector<std::int64_t>& key) {
  const szabaly& s = e.fd[f];
  const std::int32_t* cols = e.oszl.data() + s.bal;
  if (s.bal_db <= 2) {
    packed = 0;
    for (std::uint32_t i = 0; i < s.bal_db; ++i) {
      const std::int64_t k = osztaly(*e.t, cols[i], r);
      if (k == kSajat) return false;
      packed = packed << 32 | static_cast<std::uint64_t>(k);
    }
    return true;
  }
  key.clear();
  std::uint64_t h = 0x6a09e667f3bcc908ULL;
  for (std::uint32_t i = 0; i < s.bal_db; ++i) {
    const std::int64_t k = osztaly(*e.t, cols[i], r);
    if (k == kSajat) return false;
    key.push_back(k);
    h = kever(h ^ static_cast<std::uint64_t>(k));
  }
  packed = h;
  return true;
}

// The slot of rule f's table that holds a row with the key just computed
// into `packed` and e.kulcs, or -1.
std::ptrdiff_t keres(allapot& e, std::int32_t f, std::uint64_t packed) {
  const szabaly& s = e.fd[f];
  const std::uint32_t group = static_cast<std::uint32_t>(f);
  if (s.bal_db <= 2) return ht_keres(e.sorok, packed, group);
  return ht_keres(e.sorok, packed, group, [&](std::uint32_t p) {
    std::uint64_t h;
    return kulcs_of(e, f, p, h, e.masik) && e.masik == e.kulcs;
  });
}

// Starts loading the bitset word of cell (c, r), which a queued merge
// will read: the chase's cost is mostly such loads.
void elore(const tabla& t, std::int32_t c, std::uint32_t r) {
  const oszlop& o = t.oszlopok[c];
  if (!o.tomb.empty()) {
    __builtin_prefetch(&o.tomb[r]);
  } else if ((r >> 6) < o.a_bitek.size()) {
    __builtin_prefetch(&o.a_bitek[r >> 6]);
  }
}

// Looks row r up in rule f's table: records it as the representative of its
// key, or queues its merge with the representative already there.
void bejegyez(allapot& e, std::int32_t f, std::uint32_t r) {
  std::uint64_t packed;
  if (!kulcs_of(e, f, r, packed, e.kulcs)) return;
  const std::ptrdiff_t slot = keres(e, f, packed);
  if (slot < 0) {
    ht_betesz(e.sorok, packed, r, static_cast<std::uint32_t>(f));
    return;
  }
  std::uint32_t& rep = e.sorok.rekeszek[slot].ertek;
  const std::uint32_t p = rep;
  if (p == r) return;
  const szabaly& s = e.fd[f];
  for (std::uint32_t i = s.jobb; i < s.jobb + s.jobb_db; ++i) {
    e.varo.push_back({e.oszl[i], p, r});
    elore(*e.t, e.oszl[i], p);
    elore(*e.t, e.oszl[i], r);
  }
  // Any row of the key can stand for it: the newest one's cells are the
  // likeliest to be in the cache when the next row of the key arrives.
  rep = r;
}

// Moves the cells of column c in rows `m`, all of symbol `regi`, to symbol
// `uj`, and looks their rows up again in the rules with c on the left.
void atsorol(allapot& e, std::int32_t c, const std::vector<std::uint32_t>& m,
             std::int64_t regi, std::uint32_t uj) {
  // A representative's key is about to change: take it out first.
  e.ujra.clear();
  for (std::uint32_t i = e.bal_kezd[c]; i < e.bal_kezd[c + 1]; ++i) {
    const std::int32_t f = e.bal_fd[i];
    for (std::uint32_t r : m) {
      std::uint64_t packed;
      if (!kulcs_of(e, f, r, packed, e.kulcs)) {
        e.ujra.push_back({f, r});  // may get a key now
        continue;
      }
      const std::ptrdiff_t slot = keres(e, f, packed);
      if (slot >= 0 && e.sorok.rekeszek[slot].ertek == r) {
        ht_torol(e.sorok, static_cast<std::size_t>(slot));
        e.ujra.push_back({f, r});
      }
    }
  }
  for (std::uint32_t r : m) {
    beallit(*e.t, c, r, regi, uj);
    if (uj == kA && c < e.attributumok && ++e.sor_a[r] == e.attributumok) {
      e.kesz = true;
    }
  }
  for (const auto& [f, r] : e.ujra) bejegyez(e, f, r);
}

// For each of the first `rows` rows, how many of the columns 0..columns-1
// hold "a" there.
std::vector<int> a_szamok(const tabla& t, int columns, int rows) {
  std::vector<int> count(static_cast<std::size_t>(rows), 0);
  for (int c = 0; c < columns; ++c) {
    const oszlop& o = t.oszlopok[c];
    if (!o.tomb.empty()) {
      for (int r = 0; r < rows; ++r)
        count[r] += o.tomb[r] == static_cast<std::int32_t>(kA);
      continue;
    }
    const std::vector<std::uint64_t>& bits = o.a_bitek;
    if (bits.empty()) {
      for (std::uint32_t r : t.oszlopok[c].a_sorok) {
        if (r < static_cast<std::uint32_t>(rows)) ++count[r];
      }
      continue;
    }
    const int end = std::min(rows, static_cast<int>(bits.size() * 64));
    for (int r = 0; r < end; ++r) count[r] += bits[r >> 6] >> (r & 63) & 1;
  }
  return count;
}

void egyesit(allapot& e, const osszevonas& o) {
  const std::int64_t kr = osztaly(*e.t, o.c, o.r);
  const std::int64_t ks = osztaly(*e.t, o.c, o.s);
  if (kr == ks && (kr != kSajat || o.r == o.s)) return;
  std::vector<std::uint32_t>& m = e.tagok;
  m.clear();
  if (kr == kA || ks == kA) {
    // The other symbol joins "a".
    const std::int64_t k = kr == kA ? ks : kr;
    if (k == kSajat) {
      m.push_back(kr == kA ? o.s : o.r);
    } else {
      m.swap(e.t->osztalyok[k]);
      std::vector<std::uint32_t>().swap(e.t->osztalyok[k]);
    }
    atsorol(e, o.c, m, k, kA);
  } else if (kr == kSajat && ks == kSajat) {
    const std::uint32_t uj = static_cast<std::uint32_t>(e.t->osztalyok.size());
    e.t->osztalyok.emplace_back();
    m.push_back(o.r);
    m.push_back(o.s);
    atsorol(e, o.c, m, kSajat, uj);
  } else if (kr == kSajat || ks == kSajat) {
    m.push_back(kr == kSajat ? o.r : o.s);
    atsorol(e, o.c, m, kSajat, static_cast<std::uint32_t>(kr == kSajat ? ks : kr));
  } else {
    const bool r_kisebb = e.t->osztalyok[kr].size() < e.t->osztalyok[ks].size();
    const std::int64_t kicsi = r_kisebb ? kr : ks;
    const std::int64_t nagy = r_kisebb ? ks : kr;
    m.swap(e.t->osztalyok[kicsi]);
    std::vector<std::uint32_t>().swap(e.t->osztalyok[kicsi]);
    atsorol(e, o.c, m, kicsi, static_cast<std::uint32_t>(nagy));
  }
}

}  // namespace

void szamol(tabla& tableau, const std::vector<std::string>& attributes,
            const std::vector<fuggtype>& deps, const semak& schemas) {
  const std::uint32_t rows = static_cast<std::uint32_t>(sorok_szama(schemas));
  allapot e;
  e.t = &tableau;
  e.attributumok = static_cast<std::int32_t>(attributes.size());
  if (rows < 2 || e.attributumok == 0) return;

  // Columns by name: the attributes, then the names met only here. Sorted
  // attributes (the usual case) are found by binary search; `index` holds
  // the other names.
  const bool sorted = std::is_sorted(attributes.begin(), attributes.end(), kisebb_teljes);
  hash_tabla index = sorted ? hash_tabla{} : nev_index(attributes);
  std::vector<std::string> extra;
  auto name_of = [&](std::uint32_t c) -> const std::string& {
    return c < attributes.size() ? attributes[c] : extra[c - attributes.size()];
  };
  auto column_of = [&](const std::string& name) {
    if (sorted) {
      auto it =
          std::lower_bound(attributes.begin(), attributes.end(), name, kisebb_teljes);
      if (it != attributes.end() && *it == name) {
        return static_cast<std::int32_t>(it - attributes.begin());
      }
    }
    const std::int64_t found = nev_keres(index, name, name_of);
    if (found >= 0) return static_cast<std::int32_t>(found);
    const std::int32_t c = uj_oszlop(tableau);
    extra.push_back(name);
    ht_betesz(index, nev_hash(name), static_cast<std::uint32_t>(c));
    return c;
  };
  for (const fuggtype& d : deps) {
    szabaly s;
    s.bal = static_cast<std::uint32_t>(e.oszl.size());
    for (const std::string& x : d.lhs) {
      const std::int32_t c = column_of(x);
      if (std::find(e.oszl.begin() + s.bal, e.oszl.end(), c) == e.oszl.end()) {
        e.oszl.push_back(c);
      }
    }
    s.bal_db = static_cast<std::uint32_t>(e.oszl.size()) - s.bal;
    s.jobb = static_cast<std::uint32_t>(e.oszl.size());
    for (const std::string& y : d.rhs) e.oszl.push_back(column_of(y));
    s.jobb_db = static_cast<std::uint32_t>(e.oszl.size()) - s.jobb;
    e.fd.push_back(std::move(s));
  }
  e.bal_kezd.assign(tableau.oszlopok.size() + 1, 0);
  for (const szabaly& s : e.fd) {
    for (std::uint32_t i = s.bal; i < s.bal + s.bal_db; ++i) ++e.bal_kezd[e.oszl[i] + 1];
  }
  for (std::size_t c = 1; c < e.bal_kezd.size(); ++c) e.bal_kezd[c] += e.bal_kezd[c - 1];
  e.bal_fd.resize(e.bal_kezd.back());
  {
    std::vector<std::uint32_t> next(e.bal_kezd.begin(), e.bal_kezd.end() - 1);
    for (std::size_t f = 0; f < e.fd.size(); ++f) {
      const szabaly& s = e.fd[f];
      for (std::uint32_t i = s.bal; i < s.bal + s.bal_db; ++i) {
        e.bal_fd[next[e.oszl[i]]++] = static_cast<std::int32_t>(f);
      }
    }
  }

  e.sor_a = a_szamok(tableau, e.attributumok, static_cast<int>(rows));
  if (std::find(e.sor_a.begin(), e.sor_a.end(), e.attributumok) != e.sor_a.end()) {
    return;
  }

  // Before any merge only "a" cells are shared, so a rule's first keys come
  // from the rows holding "a" in its left-side column with the fewest of them.
  // The queue is worked off as it fills, to keep it short.
  auto drain = [&] {
    while (!e.varo.empty() && !e.kesz) {
      const osszevonas o = e.varo.front();
      e.varo.pop_front();
      egyesit(e, o);
    }
  };
  std::vector<std::uint32_t> a_rows;
  for (std::size_t f = 0; f < e.fd.size() && !e.kesz; ++f) {
    const szabaly& s = e.fd[f];
    if (s.bal_db == 0) {
      // Every row agrees on an empty left side.
      for (std::uint32_t r = 1; r < rows && !e.kesz; ++r) {
        for (std::uint32_t i = s.jobb; i < s.jobb + s.jobb_db; ++i) {
          e.varo.push_back({e.oszl[i], 0, r});
        }
        drain();
      }
      continue;
    }
    std::int32_t best = e.oszl[s.bal];
    for (std::uint32_t i = s.bal; i < s.bal + s.bal_db; ++i) {
      const std::int32_t c = e.oszl[i];
      if (tableau.oszlopok[c].a_db < tableau.oszlopok[best].a_db) best = c;
    }
    a_rows.clear();
    const oszlop& o = tableau.oszlopok[best];
    if (o.tomb.empty() && o.a_bitek.empty()) {
      a_rows = o.a_sorok;
    } else {
      for (std::uint32_t r = 0; r < rows; ++r) {
        if (osztaly(tableau, best, r) == kA) a_rows.push_back(r);
      }
    }
    for (std::uint32_t r : a_rows) {
      bejegyez(e, static_cast<std::int32_t>(f), r);
      drain();
    }
  }
}

bool mentes(const tabla& tableau, int columns, int rows) {
  if (columns <= 0 || rows <= 0) return false;
  const std::vector<int> count = a_szamok(tableau, columns, rows);
  return std::find(count.begin(), count.end(), columns) != count.end();
}

bool vizsgal(std::istream& input, std::ostream& output) {
  beolvasas b = beolvas(input, output);
  szamol(b.tableau, b.attributes, b.deps, b.schemas);
  return mentes(b.tableau, static_cast<int>(b.attributes.size()),
                static_cast<int>(sorok_szama(b.schemas)));
}

}  // namespace lossless
