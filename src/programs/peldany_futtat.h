// lossless-explain --instance, --armstrong and --prove: a table of values
// tested against the input's dependencies, the Armstrong relation of the
// input, and proofs by Armstrong's axioms shown or checked.
#ifndef LOSSLESS_PELDANY_FUTTAT_H_
#define LOSSLESS_PELDANY_FUTTAT_H_

#include "parancssor.h"

// --instance TABLE [INPUT]: 0, or 2 when a file cannot be read (a malformed
// table, or a header that does not name the input's columns, among them:
// nothing is written then) or written.
int peldany_futtat(const parancs& p);  // run the instance

// --armstrong INPUT: 0, or 2 when a file fails or the relation is past its
// limits as CSV.
int armstrong_futtat(const parancs& p);  // run the Armstrong relation

// --prove X->Y INPUT: the proof or the counterexample, 0; with --proof FILE
// the student's proof judged, 0 when right and 1 when not; 2 when the goal
// cannot be read or a file fails.
int bizonyitas_futtat(const parancs& p);  // run the proof

#endif  // LOSSLESS_PELDANY_FUTTAT_H_
