// The sparse tableau: each cell's symbol, stored only where the chase needs it.
//
// A cell (column c, row r) is in one of three states, told apart by its
// class id (`osztaly_t`):
//  - kA: the column's distinguished symbol "a";
//  - kSajat: its row's own "b" symbol, shared with no other cell;
//  - a class id k >= 1: a "b" symbol shared by the member cells of class k,
//    all in one column.
// Cells leave kSajat at most once and never leave kA; a class moves as a
// whole into "a" or into another class. How a column stores its cells is
// known only to tabla.cc; everything else goes through these functions.
#ifndef LOSSLESS_TABLA_H_
#define LOSSLESS_TABLA_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "input.h"

namespace lossless {

// A class id: kA, kSajat or a class of "b" cells (1, 2, ...).
using osztaly_t = std::int32_t;  // "osztaly": class
inline constexpr osztaly_t kA = 0;
inline constexpr osztaly_t kSajat = -1;  // "sajat": own

// The representation, defined in tabla.cc.
struct tabla_adat;    // "tabla adat": table data
struct tabla_torlo {  // "torlo": deleter
  void operator()(tabla_adat* p) const;
};

// The tableau ("tabla": table). Moves, does not copy.
struct tabla {
  std::unique_ptr<tabla_adat, tabla_torlo> adat;
};

// The initial tableau of `columns` columns: cell (k, r) is "a" when row r of
// `schemas` names column k, otherwise the row's own "b".
tabla kezdo_tabla(const semak& schemas, std::size_t columns);  // "kezdo": initial

std::int32_t sorok_szama(const tabla& t);     // number of rows
std::int32_t oszlopok_szama(const tabla& t);  // number of columns

// Appends an empty column (every row its own "b") and returns its index.
std::int32_t uj_oszlop(tabla& t);  // "uj oszlop": new column

// The class of cell (c, r).
osztaly_t osztaly(const tabla& t, std::int32_t c, std::uint32_t r);

// A new, empty class of "b" cells.
osztaly_t uj_osztaly(tabla& t);  // "uj osztaly": new class

// The member rows of class k (k >= 1), in no particular order.
const std::vector<std::uint32_t>& tagok(const tabla& t, osztaly_t k);  // "tagok": members

// Takes class k's member list out of the tableau, leaving the class empty
// and dead: its cells are about to move, each by `beallit`.
std::vector<std::uint32_t> tagok_ki(tabla& t, osztaly_t k);  // "ki": out

// Moves cell (c, r) into "a" (uj == kA) or into class uj. The cell must hold
// its own "b", or belong to a class whose members were taken by `tagok_ki`.
void beallit(tabla& t, std::int32_t c, std::uint32_t r, osztaly_t uj);  // "beallit": set

// How many cells of column c hold "a".
std::uint32_t a_db(const tabla& t, std::int32_t c);  // "db": count

// The rows whose cell in column c does not hold their own "b" (it holds
// "a" or is in a class), in ascending order ("nem sajat sorok": rows not own).
std::vector<std::uint32_t> nem_sajat_sorok(const tabla& t, std::int32_t c);

// For each row, how many of the columns 0..columns-1 hold "a" in it.
std::vector<std::int32_t> a_szamok(const tabla& t,
                                   std::int32_t columns);  // "szamok": counts

// Cell (c, r) as a `data` record: a class shows the symbol of its first
// member row.
data cella(const tabla& t, std::int32_t c, std::uint32_t r);  // "cella": cell

// Starts loading what `osztaly(t, c, r)` will read.
void elore(const tabla& t, std::int32_t c, std::uint32_t r);  // "elore": ahead

}  // namespace lossless

#endif  // LOSSLESS_TABLA_H_
