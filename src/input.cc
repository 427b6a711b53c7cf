// Input reading: the line reader, the two section readers, the splitting
// rules, the name functions and the initial tableau.
#include "input.h"

#include <algorithm>

#include "host.h"

namespace lossless {

void sor_olvas(std::istream& input, std::string& line) {
  std::getline(input, line);
  if (kCtrlZEndsInput) {
    std::string::size_type z = line.find('\x1A');
    if (z != std::string::npos) {
      line.resize(z);
      input.setstate(std::ios::eofbit);
      return;
    }
  }
  // The line feed was consumed unless the stream ran out first; only a line
  // that really ended in a line feed gives up its carriage return.
  if (!input.eof() && !line.empty() && line.back() == '\r') line.pop_back();
}

namespace {

void echo(std::ostream& output, const std::string& line) {
  output.write(line.data(), static_cast<std::streamsize>(line.size()));
  output.write(kLineEnd, sizeof kLineEnd - 1);
}

std::vector<std::size_t> rendez_sorrend(const std::vector<std::string>& list);
void sorba(std::vector<std::string>& list, const std::vector<std::size_t>& order);

}  // namespace

void feltolt_oszlop(std::istream& input, std::ostream& output, semak& schemas,
                    tabla& tableau, std::vector<std::string>& attributes) {
  // Rows first name attributes by order of first appearance; once the list
  // is sorted, the positions are mapped to the sorted order.
  hash_tabla index = nev_index(attributes);
  auto name_of = [&](std::uint32_t p) -> const std::string& { return attributes[p]; };
  std::string line;
  // The loop stops at end of file, and also when the stream fails, so that a
  // read error cannot spin here; the caller reports it.
  while (input.good()) {
    sor_olvas(input, line);
    echo(output, line);
    if (line.empty()) break;
    for (std::string& name : bont_sema(line)) {
      std::int64_t p = nev_keres(index, name, name_of);
      if (p < 0) {
        p = static_cast<std::int64_t>(attributes.size());
        ht_betesz(index, nev_hash(name), static_cast<std::uint32_t>(p));
        attributes.push_back(std::move(name));
      }
      schemas.nev.push_back(static_cast<std::uint32_t>(p));
    }
    schemas.nev.back() |= kSorVege;  // a line that is not empty has a name
    ++schemas.sorok;
  }
  // rendez(attributes), keeping track of where each name goes.
  const std::vector<std::size_t> order = rendez_sorrend(attributes);
  std::vector<std::uint32_t> sorted(order.size());
  for (std::size_t k = 0; k < order.size(); ++k)
    sorted[order[k]] = static_cast<std::uint32_t>(k);
  sorba(attributes, order);
  for (std::uint32_t& p : schemas.nev) p = sorted[p & ~kSorVege] | (p & kSorVege);
  tableau = kezdo_tabla(schemas, attributes.size());
}

void feltolt_sor(std::istream& input, std::ostream& output, std::vector<fuggtype>& deps) {
  std::string line;
  while (input.good()) {
    sor_olvas(input, line);
    if (line.empty()) break;
    echo(output, line);
    deps.push_back(bont_fugg(line));
  }
}

namespace {

// cutws of the bytes from..to-1 of `line`, without copying them first.
std::string cut(const std::string& line, std::size_t from, std::size_t to) {
  while (from < to && line[from] == ' ') ++from;
  while (to > from && line[to - 1] == ' ') --to;
  return line.substr(from, to - from);
}

}  // namespace

beolvasas beolvas(std::istream& input, std::ostream& output) {
  beolvasas b;
  feltolt_oszlop(input, output, b.schemas, b.tableau, b.attributes);
  feltolt_sor(input, output, b.deps);
  return b;
}

std::vector<std::string> bont_sema(const std::string& line) {
  std::vector<std::string> names;
  const std::size_t n = line.size();
  std::size_t s = 0;
  for (std::size_t p = 0; p < n; ++p) {
    if (line[p] == ',') {
      names.push_back(cut(line, s, p));
      s = p + 1;
    } else if (p == n - 1) {
      names.push_back(cut(line, s, n));
    }
  }
  return names;
}

fuggtype bont_fugg(const std::string& line) {
  fuggtype f;
  const std::size_t n = line.size();
  std::size_t s = 0;
  for (std::size_t p = 0; p < n; ++p) {
    if (line[p] == ',' || line[p] == '-') {
      f.lhs.push_back(cut(line, s, p));
      s = p + 1;
      if (line[p] == '-') {
        s = p + 2;  // the byte after "-" is the arrow's head, whatever it is
        break;
      }
    }
  }
  for (std::size_t p = s; p < n; ++p) {
    if (line[p] == ',') {
      f.rhs.push_back(cut(line, s, p));
      s = p + 1;
    } else if (p == n - 1) {
      f.rhs.push_back(cut(line, s, n));
    }
  }
  return f;
}

std::string cutws(const std::string& name) { return cut(name, 0, name.size()); }

bool in(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

bool kisebb(const std::string& x, const std::string& y) {
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    const signed char a = static_cast<signed char>(x[i]);
    const signed char b = static_cast<signed char>(y[i]);
    if (a > b) return false;
    if (a < b) return true;
  }
  return false;
}

bool kisebb_teljes(const std::string& x, const std::string& y) {
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    const signed char a = static_cast<signed char>(x[i]);
    const signed char b = static_cast<signed char>(y[i]);
    if (a != b) return a < b;
  }
  return x.size() < y.size();
}

namespace {

bool is_prefix(const std::string& x, const std::string& y) {
  return x.size() <= y.size() && y.compare(0, x.size(), x) == 0;
}

}  // namespace

namespace {

// The first eight bytes of a name, each with its top bit flipped, packed so
// that unsigned comparison of keys follows the signed bytes; a short name is
// padded with zeros. Keys that differ order their names as kisebb_teljes does.
std::uint64_t elotag_kulcs(const std::string& name) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    const std::uint64_t byte =
        i < name.size() ? (static_cast<unsigned char>(name[i]) ^ 0x80u) : 0;
    key = key << 8 | byte;
  }
  return key;
}

// The order in which rendez leaves `list`: its position k gets list[order[k]].
std::vector<std::size_t> rendez_sorrend(const std::vector<std::string>& list) {
  // When no name is a prefix of another (and none repeats), kisebb is a
  // strict total order and agrees with kisebb_teljes, so the exchange sort
  // ends in plain ascending order and a standard sort gives the same order.
  // Sorted by kisebb_teljes, a name that is a prefix of others is directly
  // followed by one of them, so neighbours are enough to check.
  struct kulcsos {
    std::uint64_t key;
    std::size_t i;
  };
  std::vector<kulcsos> keyed(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) keyed[i] = {elotag_kulcs(list[i]), i};
  std::sort(keyed.begin(), keyed.end(), [&](const kulcsos& x, const kulcsos& y) {
    return x.key != y.key ? x.key < y.key : kisebb_teljes(list[x.i], list[y.i]);
  });
  std::vector<std::size_t> order(list.size());
  bool prefix_free = true;
  for (std::size_t k = 0; k < keyed.size(); ++k) {
    order[k] = keyed[k].i;
    if (k > 0 && prefix_free)
      prefix_free = !is_prefix(list[order[k - 1]], list[order[k]]);
  }
  if (prefix_free) return order;
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (kisebb(list[order[j]], list[order[i]])) std::swap(order[i], order[j]);
    }
  }
  return order;
}

void sorba(std::vector<std::string>& list, const std::vector<std::size_t>& order) {
  std::vector<std::string> sorted;
  sorted.reserve(list.size());
  for (std::size_t i : order) sorted.push_back(std::move(list[i]));
  list = std::move(sorted);
}

}  // namespace

void rendez(std::vector<std::string>& list) { sorba(list, rendez_sorrend(list)); }

namespace {

std::uint64_t cella_kulcs(std::int32_t c, std::uint32_t r) {
  return static_cast<std::uint64_t>(c) << 32 | r;
}

// Writes `value` for cell `key`, whose entry exists unless the cell held its
// own "b" symbol (regi == kSajat).
void cella_ir(tabla& t, std::uint64_t key, std::int64_t regi, std::uint32_t value) {
  const std::ptrdiff_t slot = regi == kSajat ? -1 : ht_keres(t.cellak, key);
  if (slot < 0) {
    ht_betesz(t.cellak, key, value);
  } else {
    t.cellak.rekeszek[static_cast<std::size_t>(slot)].ertek = value;
  }
}

// Sets bit r, growing the bitset as far as needed: it ends at the last row
// that holds "a", which keeps columns that fill from the top small.
void bit_be(std::vector<std::uint64_t>& bits, std::uint32_t r) {
  if ((r >> 6) >= bits.size()) bits.resize((r >> 6) + 1, 0);
  bits[r >> 6] |= std::uint64_t{1} << (r & 63);
}

// A column switches to a bitset once one row in 512 holds "a" there: the
// bitset then costs at most 64 bytes per "a" cell, and look-ups in the
// column stop at it.
bool suru_lesz(const tabla& t, std::int32_t c) {
  return t.oszlopok[c].a_db >= 16 &&
         std::uint64_t{t.oszlopok[c].a_db} * 512 >= std::uint64_t(t.sorok);
}

// A column switches to a class per row once one row in 16 has joined a
// class there: four bytes a row then cost at most 64 per such cell.
bool tombos_lesz(const tabla& t, std::int32_t c) {
  const auto it = t.b_sorok.find(c);
  const std::size_t n = it == t.b_sorok.end() ? 0 : it->second.size();
  return n >= 64 && n * 16 >= static_cast<std::size_t>(t.sorok);
}

void tombbe(tabla& t, std::int32_t c) {
  std::vector<std::int32_t> tomb(static_cast<std::size_t>(t.sorok), -1);
  oszlop& o = t.oszlopok[c];
  for (std::uint32_t r : t.b_sorok[c]) tomb[r] = static_cast<std::int32_t>(osztaly(t, c, r));
  for (std::uint32_t r : o.a_sorok) tomb[r] = kA;
  for (std::size_t w = 0; w < o.a_bitek.size(); ++w) {
    for (std::uint64_t bits = o.a_bitek[w]; bits != 0; bits &= bits - 1) {
      tomb[w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits))] = kA;
    }
  }
  o.tomb = std::move(tomb);
  t.b_sorok.erase(c);
  std::vector<std::uint32_t>().swap(o.a_sorok);
  std::vector<std::uint64_t>().swap(o.a_bitek);
}

}  // namespace

std::int64_t osztaly(const tabla& t, std::int32_t c, std::uint32_t r) {
  const oszlop& o = t.oszlopok[c];
  if (!o.tomb.empty()) return o.tomb[r];
  if (!o.a_bitek.empty()) {
    if ((r >> 6) < o.a_bitek.size() && (o.a_bitek[r >> 6] >> (r & 63) & 1)) return kA;
    if (!o.b_volt) return kSajat;
  } else if (o.a_db <= kRovid) {
    for (std::uint32_t m : o.a_sorok) {
      if (m == r) return kA;
    }
    if (!o.b_volt) return kSajat;
  }
  const std::ptrdiff_t slot = ht_keres(t.cellak, cella_kulcs(c, r));
  return slot < 0 ? kSajat : std::int64_t{t.cellak.rekeszek[slot].ertek};
}

data cella(const tabla& t, std::int32_t c, std::uint32_t r) {
  const std::int64_t k = osztaly(t, c, r);
  if (k == kA) return {'a', c + 1, 0};
  std::uint32_t first = r;
  if (k != kSajat) {
    for (std::uint32_t m : t.osztalyok[k]) first = std::min(first, m);
  }
  return {'b', static_cast<std::int32_t>(first) + 1, c + 1};
}

std::int32_t uj_oszlop(tabla& t) {
  t.oszlopok.emplace_back();
  return static_cast<std::int32_t>(t.oszlopok.size() - 1);
}

void beallit(tabla& t, std::int32_t c, std::uint32_t r, std::int64_t regi,
             std::uint32_t uj) {
  oszlop& o = t.oszlopok[c];
  if (uj != kA) {
    o.b_volt = true;
    t.osztalyok[uj].push_back(r);
  } else {
    ++o.a_db;
  }
  if (!o.tomb.empty()) {
    o.tomb[r] = static_cast<std::int32_t>(uj);
    return;
  }
  if (uj != kA) {
    cella_ir(t, cella_kulcs(c, r), regi, uj);
    if (regi == kSajat) t.b_sorok[c].push_back(r);
    if (tombos_lesz(t, c)) tombbe(t, c);
    return;
  }
  if (!o.a_bitek.empty()) {
    bit_be(o.a_bitek, r);
    return;
  }
  if (o.a_db == kRovid + 1) {
    // The list grows too long to scan: its cells go into `cellak`.
    for (std::uint32_t m : o.a_sorok) cella_ir(t, cella_kulcs(c, m), kA, kA);
  }
  if (o.a_db > kRovid) cella_ir(t, cella_kulcs(c, r), regi, kA);
  o.a_sorok.push_back(r);
  if (suru_lesz(t, c)) {
    for (std::uint32_t m : o.a_sorok) bit_be(o.a_bitek, m);
    std::vector<std::uint32_t>().swap(o.a_sorok);
  }
}

tabla kezdo_tabla(const semak& schemas, std::size_t columns) {
  tabla t;
  t.sorok = static_cast<std::int32_t>(sorok_szama(schemas));
  t.osztalyok.emplace_back();  // id 0 is kA
  for (std::size_t k = 0; k < columns; ++k) uj_oszlop(t);
  bejar(schemas, [&](std::size_t r, std::uint32_t c) {
    const std::int32_t col = static_cast<std::int32_t>(c);
    const std::uint32_t row = static_cast<std::uint32_t>(r);
    const std::int64_t k = osztaly(t, col, row);
    if (k == kSajat) beallit(t, col, row, k, kA);  // a name may repeat
  });
  return t;
}

suru_tabla kezdo_suru_tabla(const semak& schemas, std::size_t columns) {
  const std::int32_t rows = static_cast<std::int32_t>(sorok_szama(schemas));
  const std::int32_t cols = static_cast<std::int32_t>(columns);
  suru_tabla t(cols);
  for (std::int32_t k = 0; k < cols; ++k) {
    t[k].reserve(rows);
    for (std::int32_t r = 0; r < rows; ++r) t[k].push_back({'b', r + 1, k + 1});
  }
  bejar(schemas, [&](std::size_t r, std::uint32_t c) {
    t[c][r] = {'a', static_cast<std::int32_t>(c) + 1, 0};
  });
  return t;
}

}  // namespace lossless
