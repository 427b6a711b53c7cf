// One schema analysed: the dependencies that hold in it, its candidate keys,
// and its normal form with a dependency that breaks the next form up.
#ifndef LOSSLESS_NORMAL_FORMA_H_
#define LOSSLESS_NORMAL_FORMA_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fedes.h"
#include "kulcsok.h"
#include "lezaras.h"
#include "vetites.h"

namespace lossless {

// The normal forms, each stricter than the one before.
enum class normal_forma : std::uint8_t {  // normal form
  elso,                                   // first: 1NF
  masodik,                                // second: 2NF
  harmadik,                               // third: 3NF
  bcnf,                                   // Boyce-Codd: BCNF
  negyedik,                               // fourth: 4NF (with multivalued dependencies)
};

// "1NF", "2NF", "3NF", "BCNF" or "4NF".
const char* forma_nev(normal_forma f);  // name of the form

// A dependency X -> A that holds in the schema and breaks form `serti`, the
// one above the schema's form. Breaking BCNF: X is not a superkey. Breaking
// 3NF: X is not a superkey and A is not part of any key. Breaking 2NF: X is
// part of a key (a proper subset of one) and A is not part of any key.
// Breaking 4NF: a multivalued X ->> Y (`tobberteku`, Y in `jobb_oldal`,
// neither empty nor the rest of the schema) with X not a superkey; `jobb`
// then means nothing.
struct sertes {                             // violation
  halmaz bal;                               // X
  std::uint32_t jobb = 0;                   // A
  normal_forma serti = normal_forma::bcnf;  // the form it breaks
  bool tobberteku = false;                  // multivalued: X ->> Y
  halmaz jobb_oldal = {};                   // right side: Y, when multivalued
};

// A schema's normal form. When `allapot` is not determined, `forma` and
// `van_sertes` mean nothing.
struct forma_eredmeny {                     // form result
  normal_forma forma = normal_forma::bcnf;  // form
  bool van_sertes = false;                  // has a violation: not BCNF
  sertes s;                                 // the violation
  meghatarozas allapot;                     // state
  std::uint64_t munka = 0;                  // work spent
};

// The normal form of `s` from a cover `g` of the dependencies that hold in it
// (inside s, one name on each right side, such as a minimal cover of the
// projection) and its keys. BCNF needs no keys; the other forms need the
// complete list, and are not determined (with the keys' reason) without it.
// The violation is the first dependency of g that breaks BCNF or 3NF, or
// for 2NF a smallest part of the first key (in order) that implies a column
// of no key, with that column. The search for that part is quadratic in the
// size of a key: past `keret` (dependency visits and names handled) the form
// is not determined.
forma_eredmeny forma_szamol(std::size_t n, const halmaz& s, const std::vector<ff>& g,
                            const kulcs_lista& kulcsok,
                            std::uint64_t keret = kMaxVetitesMunka);  // compute the form

// Everything about one schema `s` under `deps` (over columns 0..n-1): the
// minimal cover of the projection, the keys, the normal form. `l` must be
// uj_lezaro(n, deps); its universe changes. A part cut by a limit is not
// determined, and so is every part computed from it. The keys and the form
// are found by engines over s's columns alone, so they cost nothing
// proportional to n. `keret` bounds the projection's work and then the
// keys' (each its own limit at most); `munka` is what all three spent.
struct sema_elemzes {       // schema analysis
  fedes vetulet;            // projection
  kulcs_lista kulcsok;      // keys
  forma_eredmeny forma;     // form
  std::uint64_t munka = 0;  // work spent
};
// Without `forma` the form is left out (not determined, with no reason).
sema_elemzes elemez(std::size_t n, const std::vector<ff>& deps, lezaro& l,
                    const halmaz& s, std::uint64_t keret = kMaxVetitesMunka,
                    bool forma = true);  // analyse

}  // namespace lossless

#endif  // LOSSLESS_NORMAL_FORMA_H_
