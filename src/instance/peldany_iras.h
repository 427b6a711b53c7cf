// What the instance engines found, written out: as text, as JSON, and a
// table also as CSV and LaTeX.
#ifndef LOSSLESS_PELDANY_IRAS_H_
#define LOSSLESS_PELDANY_IRAS_H_

#include <ostream>
#include <string>
#include <vector>

#include "armstrong.h"
#include "bizonyitas.h"
#include "felfedezes.h"
#include "forditas.h"
#include "nevsor.h"
#include "peldany.h"
#include "teljesules.h"

namespace lossless {

// One dependency of the input tested in the table.
struct fugg_vizsgalat {         // dependency examined
  int sor = 0;                  // line of the input
  bool tobberteku = false;      // multivalued
  halmaz bal, jobb;             // its sides
  teljesules t;                       // what the test found
};

// Everything --instance shows.
struct peldany_jelentes {                  // instance report
  std::string nev;                         // name: the table's file
  const peldany* tabla = nullptr;          // table
  std::vector<fugg_vizsgalat> fuggosegek;  // the input's dependencies, in line order
  bool van_bemenet = false;                // an input file was given
  felfedezes talalt;                       // found: discovery
};

void peldany_szoveg_ki(std::ostream& out, nyelv ny, const peldany_jelentes& j);  // as text
// As a LaTeX fragment for a worksheet: the table (up to kMaxLatexSorok
// rows), each dependency's verdict, then what discovery found.
inline constexpr std::size_t kMaxLatexSorok = 200;  // rows shown in LaTeX
void peldany_latex_ki(std::ostream& out, nyelv ny, const peldany_jelentes& j);  // as LaTeX
// {"instance": {"table", "columns", "rows", "empty_values", "dependencies":
// [{"line", "multivalued", "holds", "witness": null | {"rows": [line, line],
// "missing": [value...]}}], "discovered": {"determined", "reason",
// "dependencies": [{"left", "right"}], "keys", "equal_rows"}}}
void peldany_json_ki(std::ostream& out, nyelv ny, const peldany_jelentes& j);  // as JSON

// A table as CSV (a field quoted when it must be), as aligned text, as a
// LaTeX tabular (with each row's line in the file first, `sorszamokkal`).
void tabla_csv_ki(std::ostream& out, const peldany& p);
void tabla_szoveg_ki(std::ostream& out, const peldany& p);
void tabla_latex_ki(std::ostream& out, const peldany& p, bool sorszamokkal = false);

// The Armstrong relation with what it rests on.
void armstrong_szoveg_ki(std::ostream& out, nyelv ny, const armstrong_tabla& a, bool van_tobberteku);
void armstrong_json_ki(std::ostream& out, const armstrong_tabla& a);
void armstrong_latex_ki(std::ostream& out, nyelv ny, const armstrong_tabla& a);

// A proof: the goal, then one numbered line a step, each citing its rule
// and premises (a given line with its line of the input, `sorok[forras]`).
struct bizonyitas_jelentes {             // proof report
  std::vector<std::string> nevek;        // the columns' names
  ff cel;                                // goal
  bool tobberteku = false;               // the goal is multivalued (then no closure)
  bool kovetkezik = false;               // follows
  bizonyitas b;                          // the proof, when it follows
  std::vector<int> sorok;                // input lines of the functional dependencies
  std::vector<int> tf_sorok;             // and of the multivalued ones
  halmaz lezart;                         // the closure of the goal's left side
  peldany ellenpelda;                    // counterexample, when it does not follow
};
void bizonyitas_szoveg_ki(std::ostream& out, nyelv ny, const bizonyitas_jelentes& j);
void bizonyitas_json_ki(std::ostream& out, nyelv ny, const bizonyitas_jelentes& j);
void bizonyitas_latex_ki(std::ostream& out, nyelv ny, const bizonyitas_jelentes& j);

// The columns' names as each form shows them, made visible (and in LaTeX
// escaped), for the one writer of names, sets and dependencies per form
// (words/nevsor.h: nevsor, kapcsos, fugg_szoveg; nevsor_latex, kapcsos_latex,
// fugg_latex). Made once per report: a long list of dependencies would
// otherwise convert every name for each.
nev_lista szoveg_nevek(const std::vector<std::string>& nevek);  // names as text
nev_lista latex_nevek(const std::vector<std::string>& nevek);   // names in LaTeX

// Prose in LaTeX: escaped, "->" as an arrow.
std::string latex_proza(const std::string& s);
// The translation of `minta` as LaTeX prose with `ertekek`, LaTeX already,
// in its places (with the Hungarian article that each takes).
std::string latex_formaz(nyelv ny, forditando minta, const std::vector<std::string>& ertekek);

}  // namespace lossless

#endif  // LOSSLESS_PELDANY_IRAS_H_
