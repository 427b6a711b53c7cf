// The textbook chase on a dense tableau, with its step log and the one
// replay of a step.
#ifndef LOSSLESS_TANKONYVI_H_
#define LOSSLESS_TANKONYVI_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "feladat.h"
#include "suru_tabla.h"

namespace lossless {

// The tableau of the sub-schemas over `oszlop_db` columns: row r holds "a"
// in the columns of reszsemak[r] and its own "b" (r + 1) elsewhere.
suru_tabla kezdo_suru_tabla(const std::vector<reszsema>& reszsemak,
                        std::size_t oszlop_db);  // initial table

// One step of the chase.
//  - kAtnevez: rows r < s agree on the whole left side of the functional
//    dependency on line `sor`; in column `oszlop` every cell holding `honnan`
//    now holds `hova` (an "a" wins; of two "b", the smaller row number).
//  - kUjSor: rows r and s agree on the left side X of the multivalued
//    dependency X ->> Y on line `sor`; the row `uj_sor`, which takes X and Y
//    from row r and every other column from row s, is appended.
enum lepes_fajta : std::uint8_t { kAtnevez, kUjSor };  // step kind: rename, new row
struct lepes {                // step
  lepes_fajta fajta = kAtnevez;  // kind
  int sor = 0;                // line of the dependency
  int r = 0, s = 0;           // the two rows, 1-based
  oszlop_t oszlop = 0;        // column (renames)
  jel honnan = 0, hova = 0;   // from, to (renames)
  std::vector<jel> uj_sor;    // new row (added rows)
};

// Applies one step to `t`: the one replay, used by the output and the tests.
void lepes_alkalmaz(suru_tabla& t, const lepes& l);  // apply a step

// The steps of `lepesek`, replayed from `kezdo`, that led to row `sor`
// (1-based) as it ends: the renames that changed a cell of it, and, when a
// step added it, that step and, the same way, the steps that led to its two
// source rows up to then. Their positions in `lepesek`, ascending.
std::vector<std::size_t> sor_lepesei(const suru_tabla& kezdo,
                                     const std::vector<lepes>& lepesek,
                                     int sor);  // the row's steps

// How far the chase may go. With multivalued dependencies the tableau can
// grow exponentially: above `sorok` rows, or after `munka` cell visits, the
// chase stops unfinished.
struct korlatok {                          // limits
  std::size_t sorok = 4096;                // rows
  std::uint64_t munka = 200'000'000;       // work: cell visits
};
inline constexpr korlatok kKorlatlan{~std::size_t{0}, ~std::uint64_t{0}};  // unlimited

// Which rows a multivalued dependency adds: every one (the whole chase);
// only those holding more "a" symbols in the watched columns than both rows
// they come from; or more than every row that agreed on the left side when
// the dependency's turn came.
enum celzas : std::uint8_t { kTeljes, kParonkent, kCsoportonkent };  // whole, pairwise, groupwise

struct kovetes {            // chase (its result)
  suru_tabla t;               // the final tableau
  std::vector<lepes> lepesek;  // steps, when they were asked for
  int tanu = 0;             // witness: the first row all "a" in the attribute columns, or 0
  bool befejezett = true;   // finished: a fixed point or a witness was reached
  bool sorkorlat = false;   // the row limit stopped it (otherwise the work limit did)
  std::uint64_t munka = 0;  // work: the cell visits it took
};

// Chases `t` under the dependencies, in passes over them in line order until
// a pass changes nothing. A functional dependency renames, for each pair of
// rows that agree on its left side, the right-side symbols that differ; a
// multivalued one adds, for each ordered pair of rows that agree on its left
// side, the swapped row unless some row already equals it. With
// `a_db` > 0 the chase stops as soon as some row holds "a" in columns
// 0..a_db-1. Steps are logged when `naplo` is set. A targeted chase (see
// celzas) adds fewer rows: every step is still a step of the chase, and a
// witness it finds is one, but without a witness its tableau proves nothing.
kovetes kovet(suru_tabla t, const std::vector<fuggoseg>& fuggosegek, std::size_t a_db,
              bool naplo, const korlatok& k = korlatok(),
              celzas cel = kTeljes);  // chase

// Whether row `sor` holds "a" in each of the columns 0..a_db-1.
bool csupa_a(const std::vector<jel>& sor, std::size_t a_db);  // all "a"

}  // namespace lossless

#endif  // LOSSLESS_TANKONYVI_H_
