// The checks behind every claim the explainer makes: a witness row, a
// counterexample relation, an implication's counterexample.
#ifndef LOSSLESS_TANUSITVANY_H_
#define LOSSLESS_TANUSITVANY_H_

#include <cstddef>
#include <vector>

#include "feladat.h"
#include "tankonyvi.h"

namespace lossless {

// Throws std::logic_error naming `what` unless `ok`: a claim that fails its
// own check is a bug, never something to print.
void ellenoriz(bool ok, const char* what);

// Whether `t`, read as a relation, satisfies `f`: rows that agree on the left
// side agree on the right side (functional), or the row taking X and Y from
// one and the rest from the other is in `t` (multivalued).
bool teljesul(const suru_tabla& t, const fuggoseg& f);  // holds

// Checks that row `tanu` (1-based) of `t` holds "a" in every attribute
// column.
void tanu_ellenoriz(const suru_tabla& t, int tanu, std::size_t a_db);

// Checks a counterexample to losslessness: `t` satisfies every dependency,
// each sub-schema's projection holds the "a" symbols of its columns (so the
// join holds the all-"a" row) and no row of `t` is all "a".
void ellenpelda_ellenoriz(const suru_tabla& t, const feladat& f);

// Checks a counterexample to an implication: `t` satisfies every dependency
// of `f` and does not satisfy `cel`.
void kovetkezmeny_ellenpelda_ellenoriz(const suru_tabla& t,
                                       const std::vector<fuggoseg>& f,
                                       const fuggoseg& cel);

}  // namespace lossless

#endif  // LOSSLESS_TANUSITVANY_H_
