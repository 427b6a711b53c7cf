// What the answer checker's parts share: the exercise with its names found
// by text, the analyses made once and only when a question needs them, and
// the student's chase as far as it went. Only valasz_*.cc include it.
#ifndef LOSSLESS_VALASZ_KOZOS_H_
#define LOSSLESS_VALASZ_KOZOS_H_

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "biralat.h"
#include "explain.h"
#include "keret.h"
#include "nevsor.h"
#include "normal_forma.h"

namespace lossless {

// A hash of a tableau's row, for the rows of the student's tableau.
struct sor_hasito {  // row hasher
  std::size_t operator()(const std::vector<jel>& sor) const {
    std::uint64_t h = 1469598103934665603u;  // FNV-1a
    for (jel j : sor) h = (h ^ static_cast<std::uint32_t>(j)) * 1099511628211u;
    return static_cast<std::size_t>(h);
  }
};

// An analysis kept for every answer: made once, on the budget of its own
// that it would have as an answer's first analysis, and charged to each
// answer that uses it, once, so that no answer's grade depends on which
// answers came before it.
template <typename T>
struct tarolt {             // kept
  std::optional<T> ertek;   // value
  std::uint64_t munka = 0;  // work it took
  int fizette = -1;         // paid: the last answer charged for it
};

struct biralo {                                      // judge
  const magyarazat& m;                               // the exercise, a first look
  bool felfed = false;                               // reveal
  std::unordered_map<std::string, oszlop_t> oszlop;  // column of each name
  nev_lista nevek;                                   // each column as the text form shows it
  // written: each set the answer being judged writes (a set, a side of a
  // dependency), as a set, to its names in the order written; the feedback
  // writes the student's own sets that way, every other set in column order.
  std::map<halmaz, halmaz> irott;
  std::vector<std::size_t> hosszak;                  // lengths: of the names, each once
  elemzo a;                                          // F, R, the engine and the budget
  tarolt<sema_elemzes> egesz;                        // whole: R's keys
  tarolt<fedes> minimalis;                           // minimal cover of F
  std::map<int, tarolt<sema_elemzes>> semak;         // analysed sub-schemas, 1-based
  std::optional<megorzes_eredmeny> megorzes;         // preservation
  suru_tabla tabla;                                  // the student's tableau
  bool tabla_kesz = false;                           // made: the initial one or later
  // Each row of the student's tableau, to its place (0-based), while
  // `sorok_kesz`; a rename leaves it to be made again.
  std::unordered_map<std::vector<jel>, std::size_t, sor_hasito> sorok;  // rows
  bool sorok_kesz = false;          // rows made
  std::uint64_t kovetes_munka = 0;  // the student's chase's cell visits so far
  bool kovetes_tul = false;  // beyond: the student's chase passed the explainer's limits
  bool tanulo_kovet = false;  // the student chases: the file has a readable chase line
  // Whether a step is left on the student's final tableau, with its
  // sentence: looked for once, for every result (judged after every chase).
  std::optional<std::pair<bool, biralat>> maradt;  // left
  int hanyadik = 0;           // which: the answer being judged, from 0; each has the
                              // whole budget (`a.munka` starts at 0 for each)
  std::optional<kovetes> vegso;  // final: the exercise's whole chase, once made
  std::optional<std::uint64_t> szuperkulcsok;  // superkeys: R's count, once made
};

biralo uj_biralo(const magyarazat& m, bool felfed);  // new judge

// ---- Names.

// The columns of `nevek`, as a set; false (the answer unreadable) when a name
// is none of the input's. A name that is none of them but splits in exactly
// one way into names of the input, spaces allowed between them, as "AB"
// into A and B (the rule of the warnings about names run together), is read
// as those names, and the feedback says so.
bool oszlopokra(const biralo& b, biralat& e, const std::vector<std::string>& nevek,
                halmaz& ki);  // to columns
// A dependency's sides as columns, the same way.
bool ffre(const biralo& b, biralat& e, const irott_fugg& f, ff& ki);  // to a dependency
// Each of an answer's dependencies as columns, the same way; `ki` holds
// them in order.
bool ffekre(const biralo& b, biralat& e, const std::vector<irott_fugg>& fs,
            std::vector<ff>& ki);  // to dependencies

// Notes the sets answer `v` writes, in their written order (biralo::irott).
void irasrend(biralo& b, const valasz& v);                    // the written order
std::string nev_szoveg(const biralo& b, oszlop_t c);          // a name, shown
std::string halmaz_szoveg(const biralo& b, const halmaz& h);  // {A, B}
std::string ff_szoveg(const biralo& b, const ff& f);          // A, B -> C
std::string halmazok_szoveg(const biralo& b, const std::vector<halmaz>& h);  // {A}; {B, C}
std::string ffek_szoveg(const biralo& b, const std::vector<ff>& g);          // deps; deps

// ---- Verdicts.

void itel(
    biralat& e, minosites m, forditando minta,
    std::vector<std::string> ertekek = {});  // judge: sets the rating and a sentence
void elvart_ad(const biralo& b, biralat& e,
               mondat elvart);      // give the expected, when asked
mondat szo_szerint(std::string s);  // word for word
// Undetermined, with the reason of `h`, in the explanation's words.
void nem_dontott(biralat& e, const meghatarozas& h);

// ---- The engines, made on first use.

lezaro& lezaro_f(biralo& b);  // the engine over F, universe all
const sema_elemzes& egesz_elemzes(biralo& b);              // R's keys
const fedes& fedes_f(biralo& b);                           // a minimal cover of F
// Sub-schema i's, with its form; R's for i = 0.
const sema_elemzes& sema_elemzes_i(biralo& b, int i);
halmaz sema_nevei(const biralo& b, int i);  // sub-schema i's names; R's for i = 0
// The form reached: with no violation at all the analysis says BCNF, and
// the schema is in 4NF as well.
normal_forma elert_forma(const forma_eredmeny& f);  // form reached
// The sentence about sub-schema `sema`, or, for 0, the one about R.
forditando hol(int sema, forditando reszsema, forditando egesz);  // where
// The analysis of the set `s` with its form, not kept.
sema_elemzes halmaz_elemzes(biralo& b, const halmaz& s);  // a set's analysis

// Whether the answer's sub-schema exists (0, R, always does); if not, the
// answer is unreadable.
bool sema_van(const biralo& b, const valasz& v, biralat& e);  // the sub-schema exists

// The sentence of violation `s` found in sub-schema `hol` (or, with `resz`,
// in part `hol` of the student's decomposition): not in form `nem`.
void sertes_mondat(const biralo& b, const sertes& s, normal_forma nem, int hol, bool resz,
                   biralat& e);  // the violation's sentence

// ---- The questions, one function each.

void kulcsok_biral(biralo& b, const valasz& v, biralat& e);    // keys
void fedes_biral(biralo& b, const valasz& v, biralat& e);      // cover
void forma_biral(biralo& b, const valasz& v, biralat& e);      // [schema N] form
void legalabb_biral(biralo& b, const valasz& v, biralat& e);   // [schema N] in F
void megsert_biral(biralo& b, const valasz& v, biralat& e);    // [schema N] violates F
void szuperkulcs_biral(biralo& b, const valasz& v, biralat& e);    // superkey X
void elsodleges_biral(biralo& b, const valasz& v, biralat& e);     // prime
void szuperkulcsok_biral(biralo& b, const valasz& v, biralat& e);  // superkeys
void bazis_biral(biralo& b, const valasz& v, biralat& e);          // basis X
void ekvivalens_biral(biralo& b, const valasz& v, biralat& e);     // equivalent
void vetulet_biral(biralo& b, const valasz& v, biralat& e);  // schema N dependencies
void sertes_biral(biralo& b, const valasz& v, biralat& e);     // [schema N] violation
void felbontas_biral(biralo& b, const valasz& v, biralat& e);  // 3NF, BCNF, 4NF
void kovetes_biral(biralo& b, const valasz& v, biralat& e);    // chase
void eredmeny_biral(biralo& b, const valasz& v, biralat& e);   // result

}  // namespace lossless

#endif  // LOSSLESS_VALASZ_KOZOS_H_
