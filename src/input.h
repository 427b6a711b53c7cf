// Input reading: the two sections of the input file, the name functions and
// the initial tableau.
#ifndef LOSSLESS_INPUT_H_
#define LOSSLESS_INPUT_H_

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "hash_table.h"

namespace lossless {

// One functional dependency lhs -> rhs. Both lists keep the line's order and
// its duplicates, and either may be empty.
struct fuggtype {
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

// The sub-schemas, one row per line of section 1. Each row lists its names
// in line order, repeats kept, as positions in `attributes` (that is, as
// tableau columns); the rows follow one another in `nev`, and the last name
// of each row carries kSorVege. Kept flat so that a file of many short lines
// costs four bytes per name.
struct semak {
  std::vector<std::uint32_t> nev;
  std::size_t sorok = 0;
};

inline constexpr std::uint32_t kSorVege = 0x80000000u;

inline std::size_t sorok_szama(const semak& s) { return s.sorok; }

// Calls visit(row, column) for every name of every row, in order.
template <typename Visit>
void bejar(const semak& s, Visit visit) {
  std::size_t r = 0;
  for (std::uint32_t x : s.nev) {
    visit(r, x & ~kSorVege);
    if (x & kSorVege) ++r;
  }
}

// One column of the tableau; see `tabla`.
struct oszlop {
  // The rows holding "a" here: in a list while few do, in a bitset once
  // many do (the list is then emptied); a_db counts them either way. While
  // the list is at most kRovid long, it alone says which rows hold "a". The
  // bitset ends at its last set bit's word.
  std::vector<std::uint32_t> a_sorok;
  std::vector<std::uint64_t> a_bitek;
  std::uint32_t a_db = 0;
  // Whether any cell here has been in a class: while none has, a bitset
  // column needs no look-up in `cellak`.
  bool b_volt = false;
  // Once many cells here have joined classes (see tabla::b_sorok), the
  // column keeps every cell's class in `tomb` (kSajat, kA or a class id per
  // row), which then alone describes the column: the list, the bitset and
  // its `cellak` entries are left unread.
  std::vector<std::int32_t> tomb;
};

// The tableau. Only the cells that no longer hold their row's own "b" symbol
// are stored, so its size follows the sub-schemas and what the chase changes,
// not rows times columns. A cell is in one of three states:
//  - "a", the column's distinguished symbol;
//  - in a class: a "b" symbol that it shares with the other member cells of
//    the class (a class lives in one column);
//  - unstored: its row's own "b" symbol, shared with no other cell.
// Columns 0..A-1 are the attributes, in the order of `attributes`; the chase
// may add columns after them.
struct tabla {
  std::int32_t sorok = 0;
  std::vector<oszlop> oszlopok;
  // Cell (c, r), keyed c << 32 | r, to kA or its class. Holds every cell in a
  // class, and the "a" cells of the columns whose list is longer than kRovid.
  // An entry that a short list or a bitset overrides is stale and not read.
  hash_tabla cellak;
  // Class id (1, 2, ...) to its member rows; id 0 is unused, a merged-away
  // class is left empty.
  std::vector<std::vector<std::uint32_t>> osztalyok;
  // Column to the rows whose cell there has joined a class (some may have
  // moved on to "a" since), for columns without `tomb`. Kept apart from the
  // columns, which the chase reads all the time.
  std::unordered_map<std::int32_t, std::vector<std::uint32_t>> b_sorok;
};

inline constexpr std::uint32_t kA = 0;  // class of the "a" cells
inline constexpr std::uint32_t kRovid = 8;
inline constexpr std::int64_t kSajat = -1;  // a row's own "b" symbol

// The class of cell (c, r): kA, a class id, or kSajat.
std::int64_t osztaly(const tabla& t, std::int32_t c, std::uint32_t r);

// Cell (c, r) written as a `data` record; a class shows the symbol of its
// first member row.
data cella(const tabla& t, std::int32_t c, std::uint32_t r);

// The dense tableau, addressed by column, then by row; every cell is stored.
using suru_tabla = std::vector<std::vector<data>>;

// Reads one line the way the host's text mode delivers it: the line feed and a
// carriage return right before it are consumed and dropped; a last line
// without a line feed keeps all its bytes. A read that finds no bytes left
// returns the empty line. In both cases the stream then reports end of file.
void sor_olvas(std::istream& input, std::string& line);

// Reads the decomposition section: every line up to and including the first
// empty one, or to the end of the file. Each line read is echoed to `output`
// (the closing empty line too). Fills `attributes` (each name once, sorted
// by `rendez`), `schemas` (one row per line) and the initial tableau.
void feltolt_oszlop(std::istream& input, std::ostream& output, semak& schemas,
                    tabla& tableau, std::vector<std::string>& attributes);

// Reads the dependency section, from where `feltolt_oszlop` stopped up to the
// next empty line or the end of the file. Each non-empty line is echoed to
// `output` and appended to `deps`.
void feltolt_sor(std::istream& input, std::ostream& output, std::vector<fuggtype>& deps);

// What the two readers make of one input, for the tools and tests that run
// the stages themselves (the program's driver owns these objects).
struct beolvasas {
  std::vector<std::string> attributes;
  semak schemas;
  tabla tableau;
  std::vector<fuggtype> deps;
};

// feltolt_oszlop, then feltolt_sor.
beolvasas beolvas(std::istream& input, std::ostream& output);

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

// Whether `list` holds `name`, byte for byte.
bool in(const std::vector<std::string>& list, const std::string& name);

// Whether x orders before y: bytewise as signed chars over the shorter
// length; when that prefix agrees, neither is smaller than the other.
bool kisebb(const std::string& x, const std::string& y);

// kisebb, except that where one name is a prefix of the other the shorter
// comes first: the usual lexicographic order over signed bytes, a strict
// total order on distinct names.
bool kisebb_teljes(const std::string& x, const std::string& y);

// Sorts `list` in place: the result of the exchange sort that swaps list[i]
// and list[j] (i < j) whenever kisebb(list[j], list[i]).
void rendez(std::vector<std::string>& list);

// The initial tableau of `columns` columns: cell (k, r) is ("a", k+1, 0)
// when row r names column k, otherwise ("b", r+1, k+1).
tabla kezdo_tabla(const semak& schemas, std::size_t columns);
suru_tabla kezdo_suru_tabla(const semak& schemas, std::size_t columns);

// Appends an empty column (every row its own "b") and returns its index.
std::int32_t uj_oszlop(tabla& t);

// Makes cell (c, r), currently of class `regi`, hold "a" (uj == kA) or join
// class `uj`, keeping the lists, bitsets and counts in step.
void beallit(tabla& t, std::int32_t c, std::uint32_t r, std::int64_t regi,
             std::uint32_t uj);

}  // namespace lossless

#endif  // LOSSLESS_INPUT_H_
