// The warnings as the checks find them, each with every line it was seen on.
// Of each kind only the first kFajtankent (by first line) are kept whole;
// the rest of that kind are summed up in one entry, with their count and
// their first lines, so that memory stays bounded however many there are.
#ifndef LOSSLESS_GYUJTO_H_
#define LOSSLESS_GYUJTO_H_

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "forditas.h"

namespace lossless {

// How many warnings of one kind are listed one by one; the rest of that
// kind are summed up in one warning, which lists the first kOsszegzoSorok
// of their lines.
constexpr std::size_t kFajtankent = 100;
constexpr std::size_t kOsszegzoSorok = 100;

// One slip, with every line it was seen on (one warning per kind and name),
// or the summary of the warnings of a kind past the first kFajtankent.
struct figyelmeztetes {              // warning
  int sor = 0;                       // line: the first line where it stands
  std::vector<int> sorok;            // lines: every such line, ascending
  std::size_t osszegzett = 0;        // summed up: how many warnings a summary
                                     // stands for; 0 for a single warning
  bool sorok_csonka = false;         // lines cut: a summary whose warnings stand
                                     // on more lines than kOsszegzoSorok
  std::string fajta;                 // kind: "bom", "line-ends", "blank-looking",
                                     // "missing-separator", "schema-notation",
                                     // "separator", "concatenated", "letter-case",
                                     // "empty-name", "invisible", "encoding", "arrow",
                                     // "no-arrow", "empty-right-side", "mvd",
                                     // "unknown-name", "unread"
  forditando minta{""};              // pattern: the English message, with {1}, {2}, ...
  std::vector<std::string> ertekek;  // values for the pattern's places
};

// The message of `f` in language `ny`.
std::string uzenet(const figyelmeztetes& f, nyelv ny);  // message

// The warnings found so far, and the line that the checks are looking at.
// Its representation is known only to gyujto.cc.
struct gyujto_allapot;  // collector state
struct gyujto_torlo {   // deleter
  void operator()(gyujto_allapot* p) const;
};
using gyujto = std::unique_ptr<gyujto_allapot, gyujto_torlo>;  // collector

// A new collector, with no warnings, at line 0.
gyujto uj_gyujto();  // new collector

// The line that the warnings given from now on are about: the readers' line
// while they read, a line found again by the checks that need the whole
// file.
void sorra_all(gyujto_allapot& g, int sor);
int aktualis_sor(const gyujto_allapot& g);

// The values of a message's places, made only for a warning kept whole.
using ertek_lista = std::vector<std::string>;

// A new warning of kind `fajta` on the current line; returns its handle,
// which later lines are added to with sort_ad. `uzenet_kell` tells whether
// it is kept whole and so needs its message (uzenetet_ad). The checks give
// a warning about a name once, and add the name's later lines to it.
std::size_t uj_figyelmeztetes(gyujto_allapot& g, const char* fajta);
bool uzenet_kell(const gyujto_allapot& g, std::size_t w);

// Gives warning `w` its message `minta` with the values `ertekek`.
void uzenetet_ad(gyujto_allapot& g, std::size_t w, forditando minta, ertek_lista ertekek);

// A new warning of kind `fajta` on the current line, its message `minta`
// with the values that `ertekek()` returns, called only when the warning is
// kept whole. Returns its handle.
template <class Ertekek>
std::size_t figyel(gyujto_allapot& g, const char* fajta, forditando minta,
                   Ertekek ertekek) {
  const std::size_t w = uj_figyelmeztetes(g, fajta);
  if (uzenet_kell(g, w)) uzenetet_ad(g, w, minta, ertekek());
  return w;
}

// As figyel, for a kind of which there is at most one warning: when there
// is one already, it gets the current line instead.
template <class Ertekek>
std::size_t fajtankent_figyel(gyujto_allapot& g, const char* fajta, forditando minta,
                              Ertekek ertekek);

// Adds line `sor` to the lines of warning `w` unless it is their last one.
void sort_ad(gyujto_allapot& g, std::size_t w, int sor);

// The warning of kind `fajta` given with fajtankent_figyel, or
// kNincsFigyelmeztetes.
constexpr std::size_t kNincsFigyelmeztetes = ~std::size_t{0};  // no warning
std::size_t egyetlen(const gyujto_allapot& g, const char* fajta);

template <class Ertekek>
std::size_t fajtankent_figyel(gyujto_allapot& g, const char* fajta, forditando minta,
                              Ertekek ertekek) {
  const std::size_t w = egyetlen(g, fajta);
  if (w == kNincsFigyelmeztetes) return figyel(g, fajta, minta, ertekek);
  sort_ad(g, w, aktualis_sor(g));
  return w;
}

// The warnings, ordered by their first line, those on the same line in the
// order they were given, each kind's summary last on its line; leaves `g`
// without warnings.
std::vector<figyelmeztetes> rendezve(gyujto_allapot& g);

}  // namespace lossless

#endif  // LOSSLESS_GYUJTO_H_
