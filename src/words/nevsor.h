// Names, sets of names and dependencies as each form writes them: the one
// writer of them for the text form (explanations, warnings' places and the
// answer checker's feedback alike) and for the LaTeX form. Each takes the
// columns' names as its form shows them (see megjelenites.h and
// latex_vedett.h). The empty set is written one way in each form: "∅" in
// text, "$\emptyset$" in LaTeX, whether it is a list, a set in braces or
// a dependency's side.
#ifndef LOSSLESS_NEVSOR_H_
#define LOSSLESS_NEVSOR_H_

#include <string>
#include <vector>

#include "feladat.h"
#include "lezaras.h"
#include "oszlop_vektor.h"

namespace lossless {

using nev_lista = std::vector<std::string>;  // name list: each column as shown

// The text form: "A, B", "{A, B}", "A, B -> C" ("->>" when multivalued).
std::string nevsor(const nev_lista& nevek, oszlop_szelet v);   // name list
std::string kapcsos(const nev_lista& nevek, oszlop_szelet v);  // in braces
std::string fugg_szoveg(const nev_lista& nevek, oszlop_szelet bal, oszlop_szelet jobb,
                        bool tobberteku = false);  // a dependency as text
std::string fugg_szoveg(const nev_lista& nevek, const fuggoseg& f);
std::string fugg_szoveg(const nev_lista& nevek, const ff& f);

// The LaTeX form: "A, B", "\{A, B\}", "A, B $\rightarrow$ C".
std::string nevsor_latex(const nev_lista& nevek, oszlop_szelet v);   // name list
std::string kapcsos_latex(const nev_lista& nevek, oszlop_szelet v);  // in braces
std::string fugg_latex(const nev_lista& nevek, oszlop_szelet bal, oszlop_szelet jobb,
                       bool tobberteku = false);  // a dependency in LaTeX
std::string fugg_latex(const nev_lista& nevek, const fuggoseg& f);
std::string fugg_latex(const nev_lista& nevek, const ff& f);

}  // namespace lossless

#endif  // LOSSLESS_NEVSOR_H_
