// Helpers shared by the unit tests, the fuzzers and the benchmark tools: one
// input run through the readers, the two engines' verdicts on it, and what
// the explainer's tests check its claims with.
#ifndef LOSSLESS_TEST_HELPERS_H_
#define LOSSLESS_TEST_HELPERS_H_

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "chase.h"
#include "feladat.h"
#include "input.h"
#include "tabla.h"
#include "figyelmeztetes.h"
#include "tankonyvi.h"

namespace lossless {

// What the two readers make of one input.
struct beolvasas {
  nevtar attributes;
  semak schemas;
  tabla tableau;
  fuggosegek deps;
  std::string echo;  // what they wrote to the report
};

// Every name of `t`, by column.
std::vector<std::string> nevek(const nevtar& t);

// feltolt_oszlop, then feltolt_sor, on `text`.
beolvasas beolvas(const std::string& text);

// The fast engine's verdict on `text`: vizsgal.
bool gyors_itelet(const std::string& text);  // "itelet": verdict

// The textbook chase's verdict on what was read into `b`, without limits
// ("tankonyvi": textbook). It may add columns to b.attributes.
bool tankonyvi_itelet(beolvasas& b);

// The textbook chase's verdict on `text`: the reference engine of the tests
bool egyszeru_itelet(const std::string& text);

// ---- The explainer's tests: the input read as lossless-explain reads it, a
// chase written from its definition, the step rules, and random inputs.

// The exercise lossless-explain makes of `text`, `X->>Y` lines multivalued
feladat feladat_szovegbol(const std::string& text);

// What the core's readers read from a text with the warnings listening, as
// lossless-explain reads a file.
struct figyelt_olvasas {
  nevtar nevek;      // names
  semak schemas;
  tabla tableau;
  fuggosegek deps;
  rogzito r;         // the model's recorder of the reading
  figyelo w;         // the warnings, which heard every line
};
figyelt_olvasas figyelve_olvas(const std::string& text);  // read, observed

// Whether relation `t` satisfies `f`, straight from the definitions, pair by
// pair of rows.
bool kielegiti(const suru_tabla& t, const fuggoseg& f);

// The chase by its definition, for tiny inputs: every rule on every ordered
// pair of rows, again and again until nothing changes. Renames keep the
// smaller symbol; added rows go last. Nothing when the tableau would
// grow past `max_sorok` rows.
std::optional<suru_tabla> definicio_kovet(suru_tabla t, const std::vector<fuggoseg>& f,
                                        std::size_t max_sorok);

// Lossless by that chase: some row all "a" on the attribute columns.
std::optional<bool> definicio_itelet(const feladat& f, std::size_t max_sorok);

// Whether the dependencies imply `cel` by that chase, on the two rows that
// agree on its left side: X -> Y when row 2 ends up with "a" on Y, X ->> Y
// when the row with "a" on X and Y and row 2's other symbols is there.
std::optional<bool> definicio_kovetkezik(std::size_t oszlop_db,
                                         const std::vector<fuggoseg>& f,
                                         const fuggoseg& cel, std::size_t max_sorok);

// Replays `lepesek` on `t` with lepes_alkalmaz, checking each step against
// the chase's rules first: a rename's rows agree on the functional
// dependency's left side, its column is on the right side, it renames one of
// the two rows' symbols to the other, an "a" wins and of two "b" the smaller
// row number; an added row takes X and Y from its first row and the rest
// from its second (rows that agree on X), and is not in the tableau yet.
// Returns the first fault found, or "".
std::string visszajatszas_hiba(suru_tabla& t, const std::vector<lepes>& lepesek,
                               const std::vector<fuggoseg>& f);

// Checks a finished chase of `f`'s tableau by its log: the steps replay by
// the rules from `kezdo`, and no step but the last leaves a row all "a"; with
// a witness `tanu`, that row of the replayed tableau is all "a"; without one,
// no row is and every dependency holds there. The replayed tableau is left in
// `vegso`. Returns the first fault found, or "".
std::string kovetes_hiba(const feladat& f, const suru_tabla& kezdo,
                         const std::vector<lepes>& lepesek, int tanu, suru_tabla& vegso);

// A random input for the explainer's differential tests: up to four
// sub-schemas over a few names (duplicate lines, repeated names, names with
// digits, the empty name), then up to six dependency lines: functional or,
// about `mvd_szazalek` percent of them, multivalued; empty left sides (lines
// without an arrow) and empty right sides, names found only in dependencies,
// multivalued ones whose X and Y hold every attribute, spaces around the
// arrow.
std::string veletlen_bemenet(std::mt19937& rng, int mvd_szazalek);

// Sub-schemas K,Ai,Z for i < n and one more, K,Y, with K ->> Ai for each i:
// the chase's tableau grows to every mix of the Ai columns' symbols, (n+1)^n
// times n+1 rows, and the input is lossy since Y and Z always travel
// together.
std::string novekvo_bemenet(int n);

}  // namespace lossless

#endif  // LOSSLESS_TEST_HELPERS_H_
