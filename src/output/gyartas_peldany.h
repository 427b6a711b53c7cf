// The questions on tables and proofs of an exercise made (peldany_kerdesek),
// written beside the decomposition: as comment lines of its input file, as
// JSON, and on the LaTeX sheet and key, whose answers are the instance
// engines' own, each checked before it is shown.
#ifndef LOSSLESS_GYARTAS_PELDANY_H_
#define LOSSLESS_GYARTAS_PELDANY_H_

#include <ostream>
#include <string>

#include "explain.h"
#include "gyartas.h"
#include "json_iro.h"

namespace lossless {

bool van_kerdes(const peldany_kerdesek& p);  // whether there is a question

// The questions as comment lines ("# ..."), each ending in a line end; the
// table in CSV, a comment line a row.
std::string kerdesek_szoveg(const peldany_kerdesek& p, nyelv ny);  // questions as text

// The field "questions": {"table": {"columns", "rows"}, "armstrong",
// "proof": {"goal", "lines"}}, each only when asked.
void kerdesek_json(json_iro& w, const peldany_kerdesek& p);  // questions as JSON

// On the sheet the table and the questions; on the key (`megoldasok`) the
// answers: each dependency's verdict in the table with its witness, what
// discovery found, the Armstrong relation and the proof. `m` is the
// exercise's file explained (its columns and lines).
void kerdesek_latex(std::ostream& out, nyelv ny, const peldany_kerdesek& p, const magyarazat& m,
                    bool megoldasok);  // questions in LaTeX

}  // namespace lossless

#endif  // LOSSLESS_GYARTAS_PELDANY_H_
