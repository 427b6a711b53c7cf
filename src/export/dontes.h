// The engines' verdicts on one offered answer: whether a set is a key, a
// decomposition lossless, a cover minimal, a dependency a violation. Every
// option a question offers is put through these before it is written, the
// right ones and the wrong ones alike. ("dontes": decision)
#ifndef LOSSLESS_DONTES_H_
#define LOSSLESS_DONTES_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "feladat.h"
#include "lezaras.h"
#include "normal_forma.h"

namespace lossless {

// An exercise's functional side over columns 0..n-1, all of them
// attributes: R is every column, F its functional dependencies, `l` the
// closure engine over F.
struct sema_kep {     // picture of the schema
  std::size_t n = 0;  // columns
  halmaz r;           // R
  std::vector<ff> f;  // F
  lezaro l;           // closure under F
};
sema_kep uj_sema_kep(std::size_t n, std::vector<ff> f);  // new picture

// X is a superkey of s: s ⊆ X+.
bool szuperkulcs_e(sema_kep& k, const halmaz& s, const halmaz& x);
// X is a candidate key of s: a superkey of it with no name to spare.
bool kulcs_e(sema_kep& k, const halmaz& s, const halmaz& x);
// How many subsets of R are superkeys (R has at most 20 columns). Each
// superkey found must hold one of `kulcsok` (R's keys): when one does not,
// the list is incomplete, and std::logic_error is thrown.
std::uint64_t szuperkulcsok_szama(
    sema_kep& k,
    const std::vector<halmaz>& kulcsok);  // number of superkeys

// Whether X -> A holds in s (X ⊆ s, A ∈ s, A ∉ X, A ∈ X+) and breaks
// `forma` (2NF, 3NF or BCNF) by the definitions over the keys of s that
// jelolt_kulcsok finds: BCNF when X is not a superkey; 3NF when, besides, A
// is in no key; 2NF when X is a proper part of a key and A is in no key.
// `kulcsok` are the keys of s.
bool serti_e(sema_kep& k, const halmaz& s, const std::vector<halmaz>& kulcsok,
             const halmaz& x, std::uint32_t a, normal_forma forma);  // breaks

// The analysis of s under the projection of F (elemez): its keys, normal
// form and violation.
sema_elemzes resz_elemez(sema_kep& k, const halmaz& s);  // analyse a part

// Whether the decomposition `semak` of R (their union must be R) is
// lossless under F, by the core's chase.
bool vesztesegmentes_e(const sema_kep& k, const std::vector<halmaz>& semak);
// Whether `semak` (columns of the exercise `m`, their union its attributes)
// is lossless under every dependency of `m`, multivalued ones too, by the
// textbook chase: the targeted chases first, then the whole one, each
// within kMentesMunka cell visits and the default row limit. False in
// `kesz` when the whole chase stopped at a limit (the verdict is then
// unknown, and false is returned).
inline constexpr std::uint64_t kMentesMunka = 4'000'000;  // work per chase
bool minden_fuggessel_mentes(const feladat& m, const std::vector<halmaz>& semak,
                             bool& kesz);  // lossless under every dependency
// Whether it preserves F (by nem_megorzottek).
bool megorzo_e(sema_kep& k, const std::vector<halmaz>& semak);
// Whether it preserves d, which F implies: Z := X, then Z := Z ∪
// (closure(Z ∩ S) ∩ S) for each sub-schema S until Z stops growing; d is
// preserved when its right side lies in Z.
bool megorzott_e(sema_kep& k, const std::vector<halmaz>& semak,
                 const ff& d);  // preserved

// Whether `g` is a minimal cover of F: equivalent to it, one name on each
// right side and not on its left, no dependency the others imply, no
// left-side name that can be dropped.
bool minimalis_fedes_e(sema_kep& k, const std::vector<ff>& g);  // minimal cover

// Whether two lists of sets name the same sets, in any order (each set a
// halmaz, so compared as a set).
bool ugyanazok(std::vector<halmaz> a, std::vector<halmaz> b);  // the same ones
// The same for lists of dependencies, each compared by its two sides.
bool ugyanazok(std::vector<ff> a, std::vector<ff> b);

}  // namespace lossless

#endif  // LOSSLESS_DONTES_H_
