// lossless-explain --instance, --armstrong and --prove: a table of values
// tested against the input's dependencies, the Armstrong relation of the
// input, and proofs by Armstrong's axioms shown or checked.
#ifndef LOSSLESS_PELDANY_FUTTAT_H_
#define LOSSLESS_PELDANY_FUTTAT_H_

// Whether the arguments ask for one of these modes (before any "--"): for
// --instance, --armstrong or --prove, or for --implies with --format csv
// (the counterexample as a table).
bool peldany_kert(int argc, char** argv);  // instance asked

// Runs the mode with its arguments and returns the exit status: 0 done; 1
// when a proof given with --proof is wrong; 2 a usage error, a file that
// cannot be read (a malformed table among them: nothing is written then) or
// a failed write.
int peldany_parancs(int argc, char** argv);  // the instance command

#endif  // LOSSLESS_PELDANY_FUTTAT_H_
