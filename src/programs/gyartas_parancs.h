// lossless-explain --generate: exercises made to order, written as text,
// JSON or LaTeX, to standard output or one file per exercise.
#ifndef LOSSLESS_GYARTAS_PARANCS_H_
#define LOSSLESS_GYARTAS_PARANCS_H_

// Whether the arguments ask for --generate (before any "--").
bool gyartas_kert(int argc, char** argv);  // generation asked

// Runs the command with its arguments; returns the exit status: 0 done, 2
// a usage error, conflicting wants, a failed search or a failed write.
int gyartas_parancs(int argc, char** argv);  // the generate command

#endif  // LOSSLESS_GYARTAS_PARANCS_H_
