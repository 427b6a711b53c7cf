// The exercises made, written out: as text in the input format, as a JSON
// array, and as a LaTeX document (a sheet, or its answer key).
#ifndef LOSSLESS_GYARTAS_IRAS_H_
#define LOSSLESS_GYARTAS_IRAS_H_

#include <ostream>
#include <string>
#include <vector>

#include "gyartas.h"
#include "tesztkerdes.h"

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

// A complete LaTeX document in language `ny` under the title `cim` (a
// default one when empty): the sheet, with fields for the student's name
// and ID and each exercise with the usual questions and room to answer
// them, headed by its number and neutral code (feladat_kod) but never its
// seed; or with `megoldasok` the answer key: each exercise headed by its
// code and seed, with the worked answers (the final tableau, the keys, a
// minimal cover, each sub-schema's form with its violation, a 3NF and a
// BCNF decomposition). It compiles with pdflatex and the packages of
// texlive-latex-base and texlive-latex-recommended.
// With `fajtak` not empty, each exercise asks one open question of each of
// those kinds instead (the kinds of --questions, as the export makes them),
// and the key gives each one's answer as the export's question maker found
// and checked it, then the answer explained (with lossless, then the chase
// worked, as the key above has it); a kind that has no question
// on an exercise (nothing lost by a preserving decomposition) is left out
// of both its sheet and its key.
void latex_ki(const gyartas_eredmeny& e, std::ostream& out, nyelv ny, bool megoldasok,
              const std::string& cim,
              const std::vector<tesztkerdes_fajta>& fajtak = {});  // LaTeX out

// One link per exercise, a line each: the page at `weblap` (its address or
// path) opening the exercise in practise mode, the exercise's text itself in
// the link (#input=...&mode=practise), so that the link makes exactly it.
void linkek_ki(const gyartas_eredmeny& e, std::ostream& out, const std::string& weblap);  // links out

// `s` percent-encoded as a link's value: every byte but A-Z, a-z, 0-9 and
// - _ . ! ~ * ' ( ) as %XX (as JavaScript's encodeURIComponent does).
std::string link_kodol(const std::string& s);  // encode for a link

}  // namespace lossless

#endif  // LOSSLESS_GYARTAS_IRAS_H_
