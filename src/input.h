// Input reading: the line reader, the two section readers, the splitting
// rules, the name functions, the map from names to columns and the records.
#ifndef LOSSLESS_INPUT_H_
#define LOSSLESS_INPUT_H_

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace lossless {

// An index (of a row, a column, a node) that names nothing.
inline constexpr std::uint32_t kNincs = ~std::uint32_t{0};  // none

// One functional dependency lhs -> rhs as written: both lists keep the
// line's order and its duplicates, and either may be empty.
struct fuggtype {  // "fugg": dependency
  std::vector<std::string> lhs;
  std::vector<std::string> rhs;
};

// One tableau cell. "a" cells: sub1 is the column number (1-based), sub2 is 0.
// "b" cells: sub1 is a row number (1-based), sub2 the column number.
struct data {
  char letter;
  std::int32_t sub1;
  std::int32_t sub2;
};

inline bool operator==(const data& x, const data& y) {
  return x.letter == y.letter && x.sub1 == y.sub1 && x.sub2 == y.sub2;
}
inline bool operator!=(const data& x, const data& y) { return !(x == y); }

// The sub-schemas ("semak": schemas), one row per line of section 1. Each row
// lists its names in line order, repeats kept, as columns; the rows follow
// one another in `nev` ("names"), and the last name of each row carries
// kSorVege ("end of row"). Four bytes per name.
struct semak {
  std::vector<std::uint32_t> nev;
  std::size_t sorok = 0;  // "sorok": rows
};

inline constexpr std::uint32_t kSorVege = 0x80000000u;

inline std::size_t sorok_szama(const semak& s) { return s.sorok; }  // number of rows

// Calls visit(row, column) for every name of every row, in order ("bejar":
// walk through).
template <typename Visit>
void bejar(const semak& s, Visit visit) {
  std::size_t r = 0;
  for (std::uint32_t x : s.nev) {
    visit(r, x & ~kSorVege);
    if (x & kSorVege) ++r;
  }
}

// The names and their columns ("nevtar": name store). Columns
// 0..attributumok-1 are the attributes, in the usual byte order
// (`kisebb_teljes`); the names met only in dependencies follow, in order of
// first appearance. The reader fills it and the chase reads it.
struct nevtar {
  std::string betuk;  // "betuk": letters, every name's bytes one after another
  // Column c's name is betuk[kezd[c] .. kezd[c + 1]).
  std::vector<std::uint64_t> kezd{0};
  std::uint32_t attributumok = 0;  // "attributumok": how many are attributes
  // Open addressing, at most half full: each slot holds the top 32 bits of
  // a name's keyed hash (which also pick its first slot) and its column + 1,
  // or 0 when empty. Eight bytes a slot.
  std::vector<std::uint64_t> index;
  std::uint64_t titok[2] = {0, 0};  // "titok": the hash's secret key, drawn per run
};

// The name of column c.
inline std::string_view nev(const nevtar& t, std::uint32_t c) {
  return std::string_view(t.betuk).substr(t.kezd[c], t.kezd[c + 1] - t.kezd[c]);
}

// How many names, that is columns, there are.
inline std::size_t nevek_szama(const nevtar& t) { return t.kezd.size() - 1; }

// The column of `name`, or -1.
std::int64_t nev_keres(const nevtar& t, std::string_view name);  // "keres": find

// The column of `name`, which gets the next column when it has none yet.
std::uint32_t nev_felvesz(nevtar& t, std::string_view name);  // "felvesz": take on

// The dependencies as columns ("fuggosegek": dependencies), for the chase.
// Dependency i has its left side at oszlopok[hatar[2i] .. hatar[2i+1]) and
// its right side at oszlopok[hatar[2i+1] .. hatar[2i+2]), in line order,
// repeats kept. Eight bytes per dependency and four per name.
struct fuggosegek {
  std::vector<std::uint32_t> oszlopok;  // "oszlopok": columns
  std::vector<std::uint32_t> hatar{0};  // "hatar": bounds
};

// A range of columns.
struct oszlop_lista {          // "oszlop lista": column list
  const std::uint32_t* eleje;  // "eleje": start
  const std::uint32_t* vege;   // "vege": end
  const std::uint32_t* begin() const { return eleje; }
  const std::uint32_t* end() const { return vege; }
  std::size_t size() const { return static_cast<std::size_t>(vege - eleje); }
};

inline std::size_t fugg_db(const fuggosegek& d) {
  return (d.hatar.size() - 1) / 2;
}  // count
inline oszlop_lista bal(const fuggosegek& d, std::size_t i) {  // "bal": left
  return {d.oszlopok.data() + d.hatar[2 * i], d.oszlopok.data() + d.hatar[2 * i + 1]};
}
inline oszlop_lista jobb(const fuggosegek& d, std::size_t i) {  // "jobb": right
  return {d.oszlopok.data() + d.hatar[2 * i + 1], d.oszlopok.data() + d.hatar[2 * i + 2]};
}

// The tableau, declared in tabla.h. The reader fills it (`feltolt_oszlop`
// takes it), and tabla.h needs the records above: the two files depend on
// each other by design, since the reader's fixed signature takes the
// tableau, and this forward declaration is what keeps the headers acyclic.
struct tabla;

// What the reader made of one line, as it tells an observer.
struct sor_hir {                        // line report
  int szakasz = 0;                      // section: 1 sub-schemas, 2 dependencies
  std::string_view szoveg;              // text: the line as read, line end removed
  std::vector<std::string_view> nevek;  // names: the trimmed pieces, in line order
  std::size_t bal_db = 0;               // left count: in section 2, pieces on the left
  // The column each name has in the readers' `nevtar`, in line order. In
  // section 1 they are the columns as numbered while the section is read;
  // `atszamoz` tells how they change when it ends.
  const std::uint32_t* oszlopok = nullptr;  // columns
};

// Someone the section readers tell of every line they read, in file order,
// the empty line that ends a section included (then `nevek` is empty). The
// views in the report stay valid only during the call. Without an observer
// the readers pay one test per line and one per name.
struct olvaso_figyelo {                                      // reader observer
  void (*hir)(void* kornyezet, const sor_hir& h) = nullptr;  // report
  void* kornyezet = nullptr;                                 // context
  // Told once, when section 1 is read and its columns are put in order:
  // column c of its reports is column uj[c] from then on, for c < db.
  void (*atszamoz)(void* kornyezet, const std::uint32_t* uj,
                   std::size_t db) = nullptr;  // renumber
};

// Reads one line the way the host's text mode delivers it: the line feed and a
// carriage return right before it are consumed and dropped; a last line
// without a line feed keeps all its bytes. A read that finds no bytes left
// returns the empty line. In both cases the stream then reports end of file.
void sor_olvas(std::istream& input, std::string& line);

// Reads the decomposition section: every line up to and including the first
// empty one, or to the end of the file. Each line read is echoed to `output`
// (the closing empty line too). Fills `attributes` with each name once, in
// the usual byte order, `schemas` with one row per line, and the initial
// tableau. Each line read is told to `figyelo` when there is one.
void feltolt_oszlop(std::istream& input, std::ostream& output, semak& schemas,
                    tabla& tableau, nevtar& attributes,
                    const olvaso_figyelo* figyelo = nullptr);

// Reads the dependency section, from where `feltolt_oszlop` stopped up to the
// next empty line or the end of the file. Each non-empty line is echoed to
// `output` and appended to `deps`; names that are no attribute get columns
// of their own in `attributes`. Each line read is told to `figyelo` when
// there is one.
void feltolt_sor(std::istream& input, std::ostream& output, fuggosegek& deps,
                 nevtar& attributes, const olvaso_figyelo* figyelo = nullptr);

// Splits a decomposition line at its commas into trimmed names. A comma at
// the end adds no name; leading or adjacent commas give the empty name.
std::vector<std::string> bont_sema(const std::string& line);

// Splits a dependency line: the left side is the text before the first "-",
// cut at every comma; the right side starts two bytes after that "-". A line
// without "-" has every comma-ended piece on the left and the rest as the one
// right-side name. An empty last piece on the right is left out.
fuggtype bont_fugg(const std::string& line);

// The name without its leading and trailing spaces (only 0x20 is a space).
std::string cutws(const std::string& name);

// Whether `list` holds `name`, byte for byte. Kept as the design names it;
// the reader finds names through `nev_keres`, so only the unit tests call it.
bool in(const std::vector<std::string>& list, const std::string& name);

// Whether x orders before y: bytewise as signed chars over the shorter
// length; when that prefix agrees, neither is smaller than the other.
// Kept as the design names it: `rendez` and the unit tests use it; the
// columns follow `kisebb_teljes`.
bool kisebb(std::string_view x, std::string_view y);

// kisebb, except that where one name is a prefix of the other the shorter
// comes first: the usual lexicographic order over signed bytes, a strict
// total order on distinct names. The columns follow this order; the verdict
// does not depend on the order of the columns.
bool kisebb_teljes(std::string_view x, std::string_view y);

// Sorts `list` in place: the result of the exchange sort that swaps list[i]
// and list[j] (i < j) whenever kisebb(list[j], list[i]). Where no name is a
// prefix of another this is the order of kisebb_teljes, found in
// O(n log n); otherwise the exchange sort itself runs, in O(n * n). Kept as
// the design names it; the reader orders the columns by `kisebb_teljes`
// instead, so only the unit tests call it.
void rendez(std::vector<std::string>& list);

}  // namespace lossless

#endif  // LOSSLESS_INPUT_H_
