// The attribute closure X+ under a fixed list of functional dependencies, and
// the vocabulary the schema analyses share: column sets, dependencies, limits.
#ifndef LOSSLESS_LEZARAS_H_
#define LOSSLESS_LEZARAS_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hash_table.h"
#include "listak.h"
#include "oszlop_vektor.h"

namespace lossless {

// A set of columns (0..n-1), sorted ascending, without repeats. Every
// function below that takes a halmaz expects this form.
using halmaz = std::vector<std::uint32_t>;  // set

// A functional dependency X -> Y over columns.
struct ff {     // functional dependency
  halmaz bal;   // left side
  halmaz jobb;  // right side
};
bool operator==(const ff& a, const ff& b);
bool operator<(const ff& a, const ff& b);  // by left side, then right side

// `v` sorted, with repeats removed.
halmaz halmazza(std::vector<std::uint32_t> v);  // into a set
inline halmaz halmazza(oszlop_szelet v) {
  return halmazza(std::vector<std::uint32_t>(v.begin(), v.end()));
}

// Set operations on halmaz values; each result is a halmaz.
halmaz unio(const halmaz& a, const halmaz& b);       // union
halmaz metszet(const halmaz& a, const halmaz& b);    // intersection
halmaz kulonbseg(const halmaz& a, const halmaz& b);  // difference a - b
bool resze(const halmaz& a, const halmaz& b);        // subset: a ⊆ b
bool eleme(const halmaz& a, std::uint32_t c);        // element: c ∈ a
halmaz nelkul(const halmaz& a, std::uint32_t c);     // without: a - {c}

// The dependencies of `g`, every column of which lies in `s`, with each
// column c renumbered as its position in s, so that an engine over |s|
// columns serves them; the order of columns is kept, and so is every result
// that depends on it.
std::vector<ff> helyre(const halmaz& s, const std::vector<ff>& g);
// The positions `h` in s as the columns they stand for.
halmaz vissza(const halmaz& s, const halmaz& h);

// Why an analysis result is not determined. Each value comes with the count
// that reached a limit and the limit itself (see meghatarozas).
enum class indok : std::uint8_t {  // reason
  nincs,                           // none: the result is exact
  kulcsok,                         // keys: more candidate keys than the limit
  munka,                           // work: the closure budget ran out
  szelesseg,                       // width: too many columns for the subset search
  keret,  // budget: the analyses' shared budget for the input ran out
};

// Whether a result is exact, and if not, which limit stopped it. A result
// that is not determined is never a guess: whatever it holds is incomplete
// and must not be shown as the answer.
struct meghatarozas {         // determination
  bool meghatarozott = true;  // determined
  indok ok = indok::nincs;    // reason
  std::uint64_t ertek = 0;    // value: the count that passed the limit
  std::uint64_t korlat = 0;   // limit
};

// A result cut by limit `ok`: `ertek` reached past `korlat`.
meghatarozas nem_meghatarozott(indok ok, std::uint64_t ertek,
                               std::uint64_t korlat);  // not determined

// The closure engine ("lezaro": closer), built once from n columns and a
// list of dependencies. Each closure costs time linear in the dependencies
// it reaches (a counter per dependency of the left-side names still
// missing, Beeri and Bernstein), plus its input and output: stamps reset
// the counters lazily, so a call that fires little costs nothing
// proportional to n or to the number of dependencies. Dependencies with an
// empty left side fire in every closure. Moves, does not copy.
struct lezaro_adat;    // the representation, defined in lezaras.cc
struct lezaro_torlo {  // deleter
  void operator()(lezaro_adat* p) const;
};
struct lezaro {  // closer
  std::unique_ptr<lezaro_adat, lezaro_torlo> adat;
};

// The engine for `deps` over columns 0..n-1. Every column in `deps` must be
// below n; the sides must be halmaz values.
lezaro uj_lezaro(std::size_t n, const std::vector<ff>& deps);  // new closer
// The same for dependency d: bal[d] -> jobb[d], each side a set.
lezaro uj_lezaro(std::size_t n, const listak& bal, const listak& jobb);

// Restricts what closures report to the columns of `u` (the universe):
// lezar lists only those, and lefedi asks for all of them. The closure
// itself still runs over every column, so a column outside `u` can carry
// an implication. Costs |u|. vilag_mind lifts the restriction.
void vilag(lezaro& l, const halmaz& u);  // universe
void vilag_mind(lezaro& l);              // universe: all columns

// Computes X+ for X = [eleje, vege) (any order, repeats allowed) and returns
// its members within the universe, in the order they were found (X's own
// first). The list stays valid until the next call on `l`.
const std::vector<std::uint32_t>& lezar(lezaro& l, const std::uint32_t* eleje,
                                        const std::uint32_t* vege);  // close
const std::vector<std::uint32_t>& lezar(lezaro& l, const halmaz& x);

// X+ within the universe, as a halmaz.
halmaz lezart(lezaro& l, const halmaz& x);  // closed

// Whether X+ holds every column of the universe (X is a superkey of it).
// Stops as soon as it does.
bool lefedi(lezaro& l, const halmaz& x);  // covers

// Whether Y ⊆ X+ (F implies X -> Y). Stops as soon as it does.
bool lezarasban(lezaro& l, const halmaz& x, const halmaz& y);  // follows

// Whether column c was in the closure of the last call (as far as it ran:
// lefedi and lezarasban stop early).
bool benne(const lezaro& l, std::uint32_t c);  // inside

// The dependencies (positions in the list given to uj_lezaro) that fired in
// the closure of the last call, in the order they fired (as far as it ran).
// Every dependency whose left side lies in that closure is among them, if
// it is switched on.
const std::vector<std::uint32_t>& kivaltott(const lezaro& l);  // fired

// One step of a closure as a textbook writes it: dependency `fuggoseg` (its
// position in the list given to uj_lezaro) fired, its left side already in,
// and brought the columns `uj` (new), in the order it lists them.
struct lezaras_lepes {        // closure step
  std::uint32_t fuggoseg = 0;  // dependency
  std::vector<std::uint32_t> uj;  // new
};

// X+ under every column, step by step: the dependencies that fired and
// brought something, in the order they fired, so that each step's left side
// lies in X and the columns of the steps before it. X+ is X and every
// step's columns. Lifts any restriction of the universe (vilag_mind).
std::vector<lezaras_lepes> lezaras_lepesei(lezaro& l, const halmaz& x);  // closure steps

// Switches dependency d (its position in the list given to uj_lezaro) off
// or back on; a dependency switched off never fires. All start on.
void kapcsol(lezaro& l, std::size_t d, bool be);  // switch

// The work done so far: dependency visits (a left-side counter lowered, or
// a dependency with an empty left side fired), summed over every call.
// Callers compare it with a budget between calls.
std::uint64_t munka(const lezaro& l);  // work

// Closures remembered by their seed ("emlekezo": remembering), for callers
// whose seeds come back: a seed closed again (the same columns in the same
// order) costs the length of its closure and no dependency visit. Closures
// run over every column. Seeds and closures kept hold at most `korlat`
// names in all; a closure that would pass that is computed and not kept.
struct emlekezo {
  lezaro l;                          // the engine
  std::size_t korlat = 0;            // limit: names kept
  listak magok, zartak;              // seeds, and their closures as found
  hash_tabla tabla;                  // a seed's hash -> its place in magok
  std::uint32_t jel = 0;             // mark of the last closure
  std::vector<std::uint32_t> jelek;  // per column: the mark of the last closure it was in
};

// Remembers closures under the engine `l`. Its universe is set to every
// column and must stay so.
emlekezo uj_emlekezo(lezaro l, std::size_t korlat);  // new remembering closer

// X+ for the seed X = [eleje, vege), every column of it, from memory when
// the same seed was kept. Valid until the next call on `e`. The engine's
// work grows only when it is computed.
oszlop_szelet emlekezve_lezar(emlekezo& e, const std::uint32_t* eleje,
                              const std::uint32_t* vege);  // close, remembering

// Whether column c is in the closure of the last call on `e`.
inline bool benne(const emlekezo& e, std::uint32_t c) {  // inside
  return e.jelek[c] == e.jel;
}

}  // namespace lossless

#endif  // LOSSLESS_LEZARAS_H_
