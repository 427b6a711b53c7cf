// Decompositions that work: a 3NF synthesis, a BCNF decomposition, the test
// of which dependencies a decomposition preserves, and the shortcut lossless
// test for two sub-schemas.
#ifndef LOSSLESS_FELBONTAS_H_
#define LOSSLESS_FELBONTAS_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "lezaras.h"
#include "vetites.h"

namespace lossless {

// The work (dependency visits and subsets looked at) that all the violation
// searches of one BCNF decomposition may take together before it is "not
// determined".
inline constexpr std::uint64_t kMaxFelbontasMunka = 200'000'000;  // decomposition work

// A decomposition of a schema into sub-schemas.
struct felbontas {
  std::vector<halmaz> semak;               // the sub-schemas, none inside another
  std::vector<std::size_t> nem_megorzott;  // positions in deps of those not preserved
  meghatarozas allapot;     // state: when not determined, the rest is empty
  std::uint64_t munka = 0;  // work spent
};

// `semak` without the sub-schemas inside another; of equal ones the first
// stays ("tartalmazottak nelkul": without the contained ones).
std::vector<halmaz> tartalmazottak_nelkul(const std::vector<halmaz>& semak);

// The positions in `deps` of the dependencies X -> Y that the decomposition
// `semak` does not preserve: with Z := X, then Z := Z ∪ (closure(Z ∩ R) ∩ R)
// for each sub-schema R until Z stops growing, Y is not inside Z. `l` must be
// uj_lezaro(n, deps); its universe changes.
std::vector<std::size_t> nem_megorzottek(
    const std::vector<ff>& deps, lezaro& l,
    const std::vector<halmaz>& semak);  // not preserved

// The 3NF synthesis of `r` (Bernstein): one sub-schema for each left side of
// a minimal cover of the projection of deps+ onto r (vetit), holding it and
// its right sides, in the order the cover first names each left side; then,
// if none of them holds a key of r, the key egy_kulcs finds; then without
// the sub-schemas inside another (of two equal ones the first stays). It is
// lossless and preserves every dependency that holds in r. Not determined
// when the projection is not.
felbontas harmadik_nf_szintezis(std::size_t n, const std::vector<ff>& deps, lezaro& l,
                                const halmaz& r,
                                std::uint64_t keret = kMaxVetitesMunka);  // 3NF synthesis

// The same synthesis from `g`, a minimal cover of the projection of deps+
// onto r already found; `l` as above.
felbontas szintezis_fedesbol(lezaro& l, const halmaz& r, const std::vector<ff>& g);

// A BCNF decomposition of `r` by repeated splitting: a sub-schema S that
// bcnf_sertes_keres finds X -> Y breaking BCNF in becomes X ∪ Y and S - Y,
// the first split first, until every part is in BCNF; then without the
// sub-schemas inside another. Lossless; `nem_megorzott` names the
// dependencies of `deps` that it loses. Not determined once the searches
// together pass `keret`, or when one is too wide.
felbontas bcnf_felbontas(const std::vector<ff>& deps, lezaro& l, const halmaz& r,
                         std::uint64_t keret = kMaxFelbontasMunka);  // BCNF decomposition

// The same decomposition without `nem_megorzott` (left empty), for a caller
// that tests preservation its own way.
felbontas bcnf_reszek(const std::vector<ff>& deps, lezaro& l, const halmaz& r,
                      std::uint64_t keret = kMaxFelbontasMunka);

// The shortcut test for two sub-schemas R1 and R2: their join is lossless iff
// (R1 ∩ R2) -> (R1 - R2) or (R1 ∩ R2) -> (R2 - R1) is implied. With
// multivalued dependencies it is lossless iff (R1 ∩ R2) ->> (R1 - R2) holds
// in R1 ∪ R2 (and then so does (R1 ∩ R2) ->> (R2 - R1)): the caller, which
// knows them, fills `tobbertekuen`.
struct ket_sema {            // two schemas
  halmaz kozos;              // common: R1 ∩ R2
  bool elso = false;         // first: (R1 ∩ R2) -> (R1 - R2) holds
  bool masodik = false;      // second: (R1 ∩ R2) -> (R2 - R1) holds
  bool tobbertekuen = false;  // multivaluedly: (R1 ∩ R2) ->> (R1 - R2) holds
};

// Whether the shortcut finds the join lossless: either functional half, or
// the multivalued one.
inline bool vesztesegmentes(const ket_sema& k) {  // lossless
  return k.elso || k.masodik || k.tobbertekuen;
}
// Tests both; `l` as above.
ket_sema ket_sema_proba(lezaro& l, const halmaz& r1, const halmaz& r2);  // test

}  // namespace lossless

#endif  // LOSSLESS_FELBONTAS_H_
