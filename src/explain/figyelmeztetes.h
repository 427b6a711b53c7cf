// Warnings about lines that probably do not mean what their writer meant,
// gathered while the core's readers read the input. The observer here hears
// every line and hands it to the checks of its section (sema_ellenor,
// fugg_ellenor, olvasatlan_ellenor); it also keeps the model's note of the
// dependency lines (feladat's fugg_sorok), which only the reading can fill.
#ifndef LOSSLESS_FIGYELMEZTETES_H_
#define LOSSLESS_FIGYELMEZTETES_H_

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "feladat.h"
#include "forditas.h"
#include "input.h"
#include "megjegyzes.h"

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

// What the warnings know while the reading goes on; its representation is
// known only to figyelmeztetes.cc.
struct figyelo_allapot;  // observer state
struct figyelo_torlo {   // deleter
  void operator()(figyelo_allapot* p) const;
};
using figyelo = std::unique_ptr<figyelo_allapot, figyelo_torlo>;  // observer

// A new observer over the core's names `nevek`, which the readers fill.
// `terkep`, when given, tells where the lines read stand in the file (the
// comment filter fills it as the reading goes on).
figyelo uj_figyelo(const nevtar& nevek,
                   const sor_terkep* terkep = nullptr);  // new observer

// The hook to hand to feltolt_oszlop and feltolt_sor; it lives as long as `f`.
const olvaso_figyelo* horog(figyelo& f);  // hook

// Reads what follows the dependencies in `input` (lines lossless never reads)
// and warns when any of them is not empty.
void olvasatlan(figyelo& f, std::istream& input);

// The checks that need the whole file: names of the sub-schemas that are
// other names run together or split by spaces, or that differ from another
// only in letter case or in encoding. Call it once, after olvasatlan, with
// the sub-schemas the core read (each warning gets the lines of every row
// that holds its name).
void befejez(figyelo& f, const semak& s);

// The model's note of the dependency lines that `f` heard: where the first
// one is and which are multivalued, for feladat_epit. It lives as long as
// `f`.
const fugg_sorok& fugg_sorai(const figyelo& f);

// The warnings, ordered by their first line; befejez must have run. Leaves
// `f` empty.
std::vector<figyelmeztetes> figyelmeztetesek(figyelo& f);  // warnings

}  // namespace lossless

#endif  // LOSSLESS_FIGYELMEZTETES_H_
