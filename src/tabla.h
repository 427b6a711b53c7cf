// The sparse tableau: each cell's symbol, stored only where the chase needs it.
//
// A cell (column c, row r) is in one of three states, told apart by its
// class id (`osztaly_t`):
//  - kA: the column's distinguished symbol "a";
//  - kSajat: its row's own "b" symbol, shared with no other cell;
//  - a class id k >= 1: a "b" symbol shared by the member cells of class k,
//    all in one column.
// Cells leave kSajat at most once and never leave kA; a class moves as a
// whole into "a" or into another class, and only through `egyesit`. How a
// column stores its cells is known only to tabla.cc; everything else goes
// through these functions.
#ifndef LOSSLESS_TABLA_H_
#define LOSSLESS_TABLA_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "input.h"

namespace lossless {

// A class id: kA, kSajat or a class of "b" cells (1, 2, ...).
using osztaly_t = std::int32_t;          // class
inline constexpr osztaly_t kA = 0;       // the distinguished symbol "a"
inline constexpr osztaly_t kSajat = -1;  // the row's own "b"

struct tabla_adat;  // table data: the representation, defined in tabla.cc

// The tableau. Its state is private to tabla.cc and reached only through
// the functions below. A tableau is never null: one made by default, or
// moved from, is empty, with no rows and no columns. It moves and is not
// copied; a move may allocate the moved-from tableau's empty state.
struct tabla {  // table
  tabla();
  tabla(tabla&& other);
  tabla& operator=(tabla&& other) noexcept;
  tabla(const tabla&) = delete;
  tabla& operator=(const tabla&) = delete;
  ~tabla();

 private:
  friend tabla_adat& adat(tabla& t);              // data
  friend const tabla_adat& adat(const tabla& t);  // data
  std::unique_ptr<tabla_adat> adat_;              // never null
};

// The initial tableau of `columns` columns: cell (k, r) is "a" when row r of
// `schemas` names column k, otherwise the row's own "b".
tabla kezdo_tabla(const semak& schemas, std::size_t columns);  // initial table

std::int32_t sorok_szama(const tabla& t);     // number of rows
std::int32_t oszlopok_szama(const tabla& t);  // number of columns

// Appends an empty column (every row its own "b") and returns its index.
std::int32_t uj_oszlop(tabla& t);  // new column

// Appends empty columns until the tableau has `columns` of them, making
// room for all at once.
void bovit(tabla& t, std::int32_t columns);  // extend

// The class of cell (c, r). Requires 0 <= c < oszlopok_szama(t) and
// r < sorok_szama(t).
osztaly_t osztaly(const tabla& t, std::int32_t c, std::uint32_t r);  // class

// The member rows of class k (k >= 1), in no particular order; empty once
// the class has moved into another class or into "a".
const std::vector<std::uint32_t>& tagok(const tabla& t, osztaly_t k);  // members

// Told of the cells that a merge moves. The
// tableau may be read from both calls but not changed.
struct koltozes_figyelo {  // moving watcher
  // Called for each cell (c, r) about to move, before any cell of the merge
  // has moved: the tableau still shows its old class `regi`.
  virtual void elotte(std::uint32_t r, osztaly_t regi) = 0;  // before
  // Called for each moved cell (c, r), in the same order, once every cell of
  // the merge has moved: it held `regi` (kSajat or a class) and holds `uj`
  // (kA or a class) now.
  virtual void utana(std::uint32_t r, osztaly_t regi, osztaly_t uj) = 0;  // after

 protected:
  ~koltozes_figyelo() = default;
};

// Makes the symbols of cells (c, r) and (c, s) one symbol throughout column
// c; nothing moves when they already are one. "a" wins:
// a cell or class meeting "a" moves into "a". Two own "b" cells form a new
// class, r's cell moving first. An own "b" cell moves into the class it
// meets. Of two classes the one with fewer members moves into the other
// (the one of s when both have as many), so that a cell changes class
// O(log rows) times. Each moving cell is reported to `f` before and after
// the move; on return both cells hold the same class.
void egyesit(tabla& t, std::int32_t c, std::uint32_t r, std::uint32_t s,
             koltozes_figyelo& f);  // unite

// How many cells of column c hold "a".
std::uint32_t a_db(const tabla& t, std::int32_t c);  // "a" count

// The rows whose cell in column c does not hold their own "b" (it holds
// "a" or is in a class), in ascending order.
std::vector<std::uint32_t> nem_sajat_sorok(const tabla& t,
                                           std::int32_t c);  // rows not own

// The rows whose cell in column c holds "a", in ascending order.
std::vector<std::uint32_t> a_sorok(const tabla& t, std::int32_t c);  // "a" rows

// For each row, how many of the columns 0..columns-1 hold "a" in it.
std::vector<std::int32_t> a_szamok(const tabla& t, std::int32_t columns);  // "a" counts

// Cell (c, r) as a `data` record: a class shows the symbol of its first
// member row.
data cella(const tabla& t, std::int32_t c, std::uint32_t r);  // cell

// Starts loading what `osztaly(t, c, r)` will read; a hint only.
void elore(const tabla& t, std::int32_t c, std::uint32_t r);  // ahead

}  // namespace lossless

#endif  // LOSSLESS_TABLA_H_
