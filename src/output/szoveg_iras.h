// What the text form's parts share: the writer's state, names and
// dependencies as text, and the tableau. Only the text form's sources
// include it.
#ifndef LOSSLESS_SZOVEG_IRAS_H_
#define LOSSLESS_SZOVEG_IRAS_H_

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "explain.h"
#include "forditas.h"
#include "nevsor.h"

namespace lossless {

struct szoveg_iras {  // text output
  std::ostream& out;
  const magyarazat& m;
  nyelv ny;
  std::vector<std::string> nevek;  // names: each column as shown
};

const char* T(const szoveg_iras& k, forditando angol);

// A dependency's number F1, F2, ... (its place among the dependency lines)
// from its line, and the dependency itself.
std::string f_nev(const magyarazat& m, int sor);  // F name
const fuggoseg& fugg_soron(const magyarazat& m, int sor);  // dependency on a line

// A tableau, each row headed by its number; with `jelolt`, each cell
// followed by its mark (0 for none), row by row as `t`.
using jelzesek = std::vector<std::vector<char>>;  // marks
void tabla_szoveg(const szoveg_iras& k, const suru_tabla& t);
void tabla_szoveg(const szoveg_iras& k, const suru_tabla& t, const jelzesek* jelolt);

// Each step of the chase is followed by its marked tableau up to these
// sizes: steps, columns, and rows at the end.
inline constexpr std::size_t kMaxJelzettLepes = 40;
inline constexpr std::size_t kMaxJelzettOszlop = 12;
inline constexpr std::size_t kMaxJelzettSor = 24;

// The closure asked for with its steps, and the preservation test's working
// for each lost dependency shown.
void lezaras_szoveg(const szoveg_iras& k, const lezaras_levezetes& l);
void megorzes_levezetes_szoveg(const szoveg_iras& k);
// The equivalence asked for, each dependency of both sides with its closure.
void ekvivalencia_szoveg(const szoveg_iras& k, const ekvivalencia& e);

// A chase step as text; `uj` is the number of the row a multivalued step
// adds.
std::string lepes_szoveg(const szoveg_iras& k, const lepes& l, std::size_t uj);  // a step
// "The steps that made row N: ...", when any did.
void sor_lepesei_ki(const szoveg_iras& k, const suru_tabla& kezdo,
                    const std::vector<lepes>& lepesek, int sor);  // the row's steps

// The implication asked for: its goal, its chase and its answer.
void kovetkezmeny_ki(const szoveg_iras& k, const kovetkezmeny& e);  // the implication

}  // namespace lossless

#endif  // LOSSLESS_SZOVEG_IRAS_H_
