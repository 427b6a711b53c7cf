// Input reading: the line reader, the two section readers, the splitting
// rules, the name functions and the map from names to columns.
#include "input.h"

#include <algorithm>
#include <cstring>
#include <random>

#include "host.h"
#include "tabla.h"

namespace lossless {

namespace {

// The bytes of `s` without its leading and trailing spaces ("vag": cut).
std::string_view vag(std::string_view s) {
  std::size_t from = 0, to = s.size();
  while (from < to && s[from] == ' ') ++from;
  while (to > from && s[to - 1] == ' ') --to;
  return s.substr(from, to - from);
}

// Calls name(piece) for each trimmed piece of a decomposition line: a piece
// ends at every comma, and the text after the last comma is a piece unless
// it is empty. ("sema darabok": schema pieces)
template <typename Name>
void sema_darabok(std::string_view line, Name name) {
  const std::size_t n = line.size();
  std::size_t s = 0;
  for (std::size_t p = 0; p < n; ++p) {
    if (line[p] == ',') {
      name(vag(line.substr(s, p - s)));
      s = p + 1;
    } else if (p == n - 1) {
      name(vag(line.substr(s)));
    }
  }
}

// Calls left(piece) for each trimmed piece of a dependency line's left side,
// then right(piece) for each of its right side. The left side ends at the
// first "-", whose next byte is the arrow's head, whatever it is; without a
// "-", every comma-ended piece is on the left. ("fugg darabok": dependency
// pieces)
template <typename Left, typename Right>
void fugg_darabok(std::string_view line, Left left, Right right) {
  const std::size_t n = line.size();
  std::size_t s = 0;
  for (std::size_t p = 0; p < n; ++p) {
    if (line[p] == ',' || line[p] == '-') {
      left(vag(line.substr(s, p - s)));
      s = p + 1;
      if (line[p] == '-') {
        s = p + 2;
        break;
      }
    }
  }
  for (std::size_t p = s; p < n; ++p) {
    if (line[p] == ',') {
      right(vag(line.substr(s, p - s)));
      s = p + 1;
    } else if (p == n - 1) {
      right(vag(line.substr(s)));
    }
  }
}

void echo(std::ostream& output, const std::string& line) {
  output.write(line.data(), static_cast<std::streamsize>(line.size()));
  output.write(kLineEnd, sizeof kLineEnd - 1);
}

std::uint64_t rotl(std::uint64_t x, int b) { return x << b | x >> (64 - b); }

// SipHash-1-3 of `m` under the 128-bit key k: a keyed hash, so that no input
// chosen without knowing the key can make the name index slow.
std::uint64_t siphash(const std::uint64_t k[2], std::string_view m) {
  std::uint64_t v0 = k[0] ^ 0x736f6d6570736575ULL, v1 = k[1] ^ 0x646f72616e646f6dULL;
  std::uint64_t v2 = k[0] ^ 0x6c7967656e657261ULL, v3 = k[1] ^ 0x7465646279746573ULL;
  auto round = [&] {
    v0 += v1, v1 = rotl(v1, 13), v1 ^= v0, v0 = rotl(v0, 32);
    v2 += v3, v3 = rotl(v3, 16), v3 ^= v2;
    v0 += v3, v3 = rotl(v3, 21), v3 ^= v0;
    v2 += v1, v1 = rotl(v1, 17), v1 ^= v2, v2 = rotl(v2, 32);
  };
  const std::size_t n = m.size();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, m.data() + i, 8);
    v3 ^= w, round(), v0 ^= w;
  }
  std::uint64_t last = static_cast<std::uint64_t>(n) << 56;
  for (std::size_t j = 0; i + j < n; ++j) {
    last |= static_cast<std::uint64_t>(static_cast<unsigned char>(m[i + j])) << (8 * j);
  }
  v3 ^= last, round(), v0 ^= last;
  v2 ^= 0xff;
  round(), round(), round();
  return v0 ^ v1 ^ v2 ^ v3;
}

}  // namespace

namespace {

// The slot of `name`, whose hash is h, in t.index; or of the empty slot
// where it would go ("hely": place).
std::size_t hely(const nevtar& t, std::string_view name, std::uint64_t h) {
  const std::uint64_t tag = h >> 32;
  const std::size_t mask = t.index.size() - 1;
  for (std::size_t i = static_cast<std::size_t>(tag) & mask;; i = (i + 1) & mask) {
    const std::uint64_t e = t.index[i];
    if (e == 0) return i;
    if ((e >> 32) == tag && nev(t, static_cast<std::uint32_t>(e) - 1) == name) return i;
  }
}

void novel(nevtar& t) {  // doubles the index ("novel": grow)
  std::vector<std::uint64_t> old;
  old.swap(t.index);
  t.index.assign(old.empty() ? 16 : 2 * old.size(), 0);
  const std::size_t mask = t.index.size() - 1;
  for (std::uint64_t e : old) {
    if (e == 0) continue;
    std::size_t i = static_cast<std::size_t>(e >> 32) & mask;
    while (t.index[i] != 0) i = (i + 1) & mask;
    t.index[i] = e;
  }
}

}  // namespace

std::int64_t nev_keres(const nevtar& t, std::string_view name) {
  if (t.index.empty()) return -1;
  const std::uint64_t e = t.index[hely(t, name, siphash(t.titok, name))];
  return e == 0 ? -1 : std::int64_t{static_cast<std::uint32_t>(e)} - 1;
}

namespace {

void titkot_huz(nevtar& t) {  // draws the hash's key ("titkot huz": draw the secret)
  std::random_device random;
  for (std::uint64_t& k : t.titok) k = std::uint64_t{random()} << 32 ^ random() ^ 1;
}

// nev_felvesz, given the name's hash h.
std::uint32_t felvesz(nevtar& t, std::string_view name, std::uint64_t h) {
  if (2 * (nevek_szama(t) + 1) > t.index.size()) novel(t);
  const std::size_t i = hely(t, name, h);
  if (t.index[i] != 0) return static_cast<std::uint32_t>(t.index[i]) - 1;
  const std::uint32_t c = static_cast<std::uint32_t>(nevek_szama(t));
  t.betuk.append(name);
  t.kezd.push_back(t.betuk.size());
  t.index[i] = (h >> 32) << 32 | (std::uint64_t{c} + 1);
  return c;
}

// Takes on the names of one line in order, each a few names after its hash
// is known, so that its slot is loaded while earlier names are taken on: on
// a long line, most look-ups would otherwise wait for memory
// ("felvevo": taker-on). `column` gets each name's column.
template <typename Column>
struct felvevo {
  static constexpr std::size_t kElore = 8;  // "elore": ahead
  struct darab {                            // a name with its hash ("darab": piece)
    std::string_view name;
    std::uint64_t h;
  };
  nevtar& t;
  Column column;
  darab varo[kElore];             // names waiting, a ring ("varo": waiting)
  std::size_t eleje = 0, db = 0;  // "eleje": first, "db": count

  void be(std::string_view name) {  // a name of the line, in order ("be": in)
    if (db == kElore) ki();
    const std::uint64_t h = siphash(t.titok, name);
    if (!t.index.empty()) __builtin_prefetch(&t.index[(h >> 32) & (t.index.size() - 1)]);
    varo[(eleje + db++) % kElore] = {name, h};
  }
  void ki() {  // takes on the oldest waiting name ("ki": out)
    const darab& d = varo[eleje];
    eleje = (eleje + 1) % kElore;
    --db;
    column(felvesz(t, d.name, d.h));
  }
  void vege() {  // the line's end ("vege": end)
    while (db > 0) ki();
  }
};

// A taker-on for one line; the map's key is drawn on first use
// ("uj felvevo": new taker-on).
template <typename Column>
felvevo<Column> uj_felvevo(nevtar& t, Column column) {
  if (t.titok[0] == 0 && t.titok[1] == 0) titkot_huz(t);
  return felvevo<Column>{t, column, {}, 0, 0};
}

}  // namespace

std::uint32_t nev_felvesz(nevtar& t, std::string_view name) {
  if (t.titok[0] == 0 && t.titok[1] == 0) titkot_huz(t);
  return felvesz(t, name, siphash(t.titok, name));
}

namespace {

// The first eight bytes of a name, each with its top bit flipped, packed so
// that unsigned comparison of keys follows the signed bytes; a short name is
// padded with zeros. Keys that differ order their names as kisebb_teljes
// does. ("elotag szam": prefix number)
std::uint64_t elotag_szam(std::string_view name) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    const std::uint64_t byte =
        i < name.size() ? (static_cast<unsigned char>(name[i]) ^ 0x80u) : 0;
    key = key << 8 | byte;
  }
  return key;
}

// The positions of the n names in kisebb_teljes order, where name(i) gives
// name i: position k of the sorted list holds name(order[k]).
// ("teljes sorrend": total order)
template <typename Name>
std::vector<std::uint32_t> teljes_sorrend(std::size_t n, Name name) {
  struct szamozott {  // a name's position with its prefix key ("szamozott": keyed)
    std::uint64_t key;
    std::uint32_t i;
  };
  std::vector<szamozott> keyed(n);
  for (std::size_t i = 0; i < n; ++i) {
    keyed[i] = {elotag_szam(name(i)), static_cast<std::uint32_t>(i)};
  }
  std::sort(keyed.begin(), keyed.end(), [&](const szamozott& x, const szamozott& y) {
    return x.key != y.key ? x.key < y.key : kisebb_teljes(name(x.i), name(y.i));
  });
  std::vector<std::uint32_t> order(n);
  for (std::size_t k = 0; k < keyed.size(); ++k) order[k] = keyed[k].i;
  return order;
}

// Puts the attributes in kisebb_teljes order and renumbers the rows' columns
// and the index to match; tells `figyelo`, if any, the new numbers.
// ("sorba rak": put in order)
void sorba_rak(nevtar& t, semak& schemas, const olvaso_figyelo* figyelo) {
  const std::vector<std::uint32_t> order = teljes_sorrend(
      nevek_szama(t),
      [&](std::size_t c) { return nev(t, static_cast<std::uint32_t>(c)); });
  std::vector<std::uint32_t> uj(order.size());  // "uj": new position
  std::string betuk;
  betuk.reserve(t.betuk.size());
  std::vector<std::uint64_t> kezd{0};
  kezd.reserve(t.kezd.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    uj[order[k]] = static_cast<std::uint32_t>(k);
    betuk.append(nev(t, order[k]));
    kezd.push_back(betuk.size());
  }
  t.betuk = std::move(betuk);
  t.kezd = std::move(kezd);
  for (std::uint64_t& e : t.index) {
    if (e != 0)
      e = (e >> 32) << 32 | (std::uint64_t{uj[static_cast<std::uint32_t>(e) - 1]} + 1);
  }
  for (std::uint32_t& x : schemas.nev) x = uj[x & ~kSorVege] | (x & kSorVege);
  if (figyelo != nullptr && figyelo->atszamoz != nullptr)
    figyelo->atszamoz(figyelo->kornyezet, uj.data(), uj.size());
}

}  // namespace

namespace {

// Tells the observer of `line` and the names in `hir`, whose columns are the
// last ones of `oszlopok`, then clears them for the next line ("jelent":
// report).
void jelent(const olvaso_figyelo* figyelo, sor_hir& hir, const std::string& line,
            const std::vector<std::uint32_t>& oszlopok) {
  hir.szoveg = line;
  hir.oszlopok = oszlopok.data() + (oszlopok.size() - hir.nevek.size());
  figyelo->hir(figyelo->kornyezet, hir);
  hir.nevek.clear();
  hir.bal_db = 0;
}

}  // namespace

void sor_olvas(std::istream& input, std::string& line) {
  std::getline(input, line);
  if (kCtrlZEndsInput) {
    const std::string::size_type z = line.find('\x1A');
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

// The decomposition section's lines, each told to the observer when
// kFigyel; without one the loop is the same as if observers did not exist.
// ("sema sorok": schema lines)
template <bool kFigyel>
void sema_sorok(std::istream& input, std::ostream& output, semak& schemas,
                nevtar& attributes, const olvaso_figyelo* figyelo) {
  std::string line;
  sor_hir hir;  // report
  hir.szakasz = 1;
  // The loop stops at end of file, and also when the stream fails, so that a
  // read error cannot spin here; the caller reports it.
  while (input.good()) {
    sor_olvas(input, line);
    echo(output, line);
    if (line.empty()) {
      if (kFigyel) jelent(figyelo, hir, line, schemas.nev);
      break;
    }
    auto taker =
        uj_felvevo(attributes, [&](std::uint32_t c) { schemas.nev.push_back(c); });
    // As for a dependency line: at most one name more than commas.
    if (kFigyel) hir.nevek.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1);
    sema_darabok(line, [&](std::string_view name) {
      taker.be(name);
      if (kFigyel) hir.nevek.push_back(name);
    });
    taker.vege();
    if (kFigyel) jelent(figyelo, hir, line, schemas.nev);
    schemas.nev.back() |= kSorVege;  // a line that is not empty has a name
    ++schemas.sorok;
  }
}

// The dependency section's lines, told to the observer when kFigyel
// ("fugg sorok": dependency lines).
template <bool kFigyel>
void fugg_sorok(std::istream& input, std::ostream& output, fuggosegek& deps,
                nevtar& attributes, const olvaso_figyelo* figyelo) {
  std::string line;
  sor_hir hir;  // report
  hir.szakasz = 2;
  while (input.good()) {
    sor_olvas(input, line);
    if (line.empty()) {
      if (kFigyel) jelent(figyelo, hir, line, deps.oszlopok);
      break;
    }
    echo(output, line);
    auto taker =
        uj_felvevo(attributes, [&](std::uint32_t c) { deps.oszlopok.push_back(c); });
    std::size_t left = 0;
    // A line has at most one piece more than commas and arrows: room for
    // all at once, so that a line of a million names is not copied as the
    // list doubles.
    if (kFigyel) hir.nevek.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 3);
    fugg_darabok(
        line,
        [&](std::string_view name) {
          taker.be(name);
          ++left;
          if (kFigyel) hir.nevek.push_back(name);
        },
        [&](std::string_view name) {
          taker.be(name);
          if (kFigyel) hir.nevek.push_back(name);
        });
    taker.vege();
    if (kFigyel) {
      hir.bal_db = left;
      jelent(figyelo, hir, line, deps.oszlopok);
    }
    deps.hatar.push_back(static_cast<std::uint32_t>(deps.hatar.back() + left));
    deps.hatar.push_back(static_cast<std::uint32_t>(deps.oszlopok.size()));
  }
}

}  // namespace

void feltolt_oszlop(std::istream& input, std::ostream& output, semak& schemas,
                    tabla& tableau, nevtar& attributes, const olvaso_figyelo* figyelo) {
  if (figyelo != nullptr)
    sema_sorok<true>(input, output, schemas, attributes, figyelo);
  else
    sema_sorok<false>(input, output, schemas, attributes, nullptr);
  sorba_rak(attributes, schemas, figyelo);
  attributes.attributumok = static_cast<std::uint32_t>(nevek_szama(attributes));
  tableau = kezdo_tabla(schemas, nevek_szama(attributes));
}

void feltolt_sor(std::istream& input, std::ostream& output, fuggosegek& deps,
                 nevtar& attributes, const olvaso_figyelo* figyelo) {
  if (figyelo != nullptr)
    fugg_sorok<true>(input, output, deps, attributes, figyelo);
  else
    fugg_sorok<false>(input, output, deps, attributes, nullptr);
}

std::vector<std::string> bont_sema(const std::string& line) {
  std::vector<std::string> names;
  sema_darabok(line, [&](std::string_view name) { names.emplace_back(name); });
  return names;
}

fuggtype bont_fugg(const std::string& line) {
  fuggtype f;
  fugg_darabok(
      line, [&](std::string_view name) { f.lhs.emplace_back(name); },
      [&](std::string_view name) { f.rhs.emplace_back(name); });
  return f;
}

std::string cutws(const std::string& name) { return std::string(vag(name)); }

bool in(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

bool kisebb(std::string_view x, std::string_view y) {
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    const signed char a = static_cast<signed char>(x[i]);
    const signed char b = static_cast<signed char>(y[i]);
    if (a > b) return false;
    if (a < b) return true;
  }
  return false;
}

bool kisebb_teljes(std::string_view x, std::string_view y) {
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    const signed char a = static_cast<signed char>(x[i]);
    const signed char b = static_cast<signed char>(y[i]);
    if (a != b) return a < b;
  }
  return x.size() < y.size();
}

void rendez(std::vector<std::string>& list) {
  // When no name is a prefix of another (and none repeats), kisebb is a
  // strict total order and agrees with kisebb_teljes, so the exchange sort
  // ends in plain ascending order. Sorted by kisebb_teljes, a name that is a
  // prefix of others is directly followed by one of them, so neighbours are
  // enough to check.
  std::vector<std::uint32_t> order = teljes_sorrend(
      list.size(), [&](std::size_t i) -> const std::string& { return list[i]; });
  bool prefix_free = true;
  for (std::size_t k = 1; k < order.size() && prefix_free; ++k) {
    const std::string& x = list[order[k - 1]];
    const std::string& y = list[order[k]];
    prefix_free = !(x.size() <= y.size() && y.compare(0, x.size(), x) == 0);
  }
  if (prefix_free) {
    std::vector<std::string> sorted;
    sorted.reserve(list.size());
    for (std::uint32_t i : order) sorted.push_back(std::move(list[i]));
    list = std::move(sorted);
    return;
  }
  const std::size_t n = list.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (kisebb(list[j], list[i])) std::swap(list[i], list[j]);
    }
  }
}

}  // namespace lossless
