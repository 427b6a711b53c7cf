// The exercises made, written out: as text in the input format, as a JSON
// array, and as a LaTeX document (a sheet, or its answer key).
#ifndef LOSSLESS_GYARTAS_IRAS_H_
#define LOSSLESS_GYARTAS_IRAS_H_

#include <ostream>
#include <string>

#include "gyartas.h"

namespace lossless {

// Exercise `sorszam` (from 1) as one input file: its comment line
// ("# exercise 3, seed 42"), then the exercise.
std::string feladat_fajl(const gyartott& g, std::size_t sorszam, nyelv ny);  // exercise file

// Every exercise as its input file, one after another, an empty line
// between two.
void szoveg_ki(const gyartas_eredmeny& e, std::ostream& out, nyelv ny);  // text out

// A JSON array of {"seed", "input", "properties"}, the properties as
// measured: "lossless", "preserves", "normal_form", "keys", "mvd".
void json_ki(const gyartas_eredmeny& e, std::ostream& out);  // JSON out

// A complete LaTeX document in language `ny`: each exercise with the usual
// questions, or with `megoldasok` the worked answers (the final tableau, the
// keys, a minimal cover, each sub-schema's form with its violation, a 3NF
// and a BCNF decomposition). It compiles with pdflatex and the packages of
// texlive-latex-base and texlive-latex-recommended.
void latex_ki(const gyartas_eredmeny& e, std::ostream& out, nyelv ny,
              bool megoldasok);  // LaTeX out

}  // namespace lossless

#endif  // LOSSLESS_GYARTAS_IRAS_H_
