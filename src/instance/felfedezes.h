// Discovery: every minimal functional dependency that holds in a table, and
// the table's minimal keys, by a levelwise search over stripped partitions
// (TANE: Huhtala, Kärkkäinen, Porkka and Toivonen, 1999).
#ifndef LOSSLESS_FELFEDEZES_H_
#define LOSSLESS_FELFEDEZES_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kulcsok.h"
#include "lezaras.h"
#include "peldany.h"

namespace lossless {

// The search's limits. A table can hold exponentially many minimal
// dependencies; past a limit the result is "not determined".
struct felfedezes_korlat {                   // discovery limits
  std::size_t oszlopok = 64;                 // columns: the most a search takes
  std::uint64_t munka = 2'000'000'000;       // work: rows visited in partition products
  std::size_t fuggosegek = 100'000;          // dependencies: the most minimal ones listed
  std::uint64_t memoria = 64'000'000;        // memory: rows held in the partitions of two
                                             // levels, each set counted as 24 rows more
};

struct felfedezes {                  // discovery
  // Every X -> A that holds, with A not in X and no proper part of X
  // determining A (X empty when column A is constant), by the size of X,
  // then X as a sequence, then A.
  std::vector<ff> fuggosegek;
  meghatarozas allapot;             // state of `fuggosegek`
  bool tarhely = false;             // room: the partitions' limit stopped it (else the work)
  bool sok = false;                 // many: more minimal dependencies than the limit
  // The minimal sets of columns on which no two rows agree (unique column
  // combinations), sorted as jelolt_kulcsok sorts them; none when two rows
  // are equal. Found from `fuggosegek`: X is one exactly when X+ is every
  // column and the rows are distinct.
  std::vector<halmaz> kulcsok;
  bool egyforma_sorok = false;      // equal rows: two rows agree on every column
  meghatarozas kulcs_allapot;       // state of `kulcsok`
  std::uint64_t munka = 0;          // work spent
};

felfedezes felfedez(const peldany& p, const felfedezes_korlat& k = felfedezes_korlat());  // discover

}  // namespace lossless

#endif  // LOSSLESS_FELFEDEZES_H_
