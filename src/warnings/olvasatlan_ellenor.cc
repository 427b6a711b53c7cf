// The unread lines, counted as the core's reader would have read them.
#include "olvasatlan_ellenor.h"

#include <string>

#include "input.h"

namespace lossless {

// Counts the non-empty lines left in the stream after the reader has stopped and turns them into
// at most one warning. While the file is being read, szakasz_vege records how the sections ended;
// olvasatlan_sorok then consumes the rest of the stream, and olvasatlan_figyel picks the message
// from that record and from the dependency lines. The section ends must therefore be noted before
// the rest is read, or the message would give the wrong cause.
struct olvasatlan_allapot {
  gyujto_allapot* g;         // where the warning goes
  bool ures_kezdet = false;  // empty start: the first line was empty
  int masodik_vege = 0;      // the line that ended the dependencies, or 0
};

// Defined here because delete needs the complete type, which the header only declares.
void olvasatlan_torlo::operator()(olvasatlan_allapot* p) const { delete p; }

namespace {

// The warning about the `db` non-empty unread lines from line `elso` to line
// `utolso`.
void olvasatlan_figyel(olvasatlan_allapot& a, int db, int elso, int utolso,
                       const fugg_sorok& sorok) {  // warn: unread
  const std::string vege = std::to_string(utolso), ures = std::to_string(a.masodik_vege);
  sorra_all(*a.g, elso);
  // The empty start is tested first because it explains the other endings too: lines read as
  // dependencies after it would otherwise lead to the last message.
  if (a.ures_kezdet)
    fajtankent_figyel(
        *a.g, "unread",
        db == 1
            ? N_("This line is never read. The file starts with an empty line, so the "
                 "sub-schemas ended at once: the lines meant as sub-schemas were read "
                 "as dependencies, and the empty line after them ended the "
                 "dependencies. Remove the empty line at the start.")
            : N_("The {1} non-empty lines from here to line {2} are never read. The "
                 "file starts with an empty line, so the sub-schemas ended at "
                 "once: the lines meant as sub-schemas were read as dependencies, and "
                 "the empty line after them ended the dependencies. Remove the empty "
                 "line at the start."),
        [&] {
          return ertek_lista{std::to_string(db), vege};
        });
  else if (sorok.tobberteku.empty())
    fajtankent_figyel(
        *a.g, "unread",
        db == 1 ? N_("This line is never read: two empty lines in a row ended the "
                     "dependencies before any was read. Use a single empty line between "
                     "the sections.")
                : N_("The {1} non-empty lines from here to line {2} are never read: two "
                     "empty lines in a row ended the dependencies before any "
                     "was read. Use a single empty line between the sections."),
        [&] {
          return ertek_lista{std::to_string(db), vege};
        });
  else
    fajtankent_figyel(
        *a.g, "unread",
        db == 1 ? N_("This line is never read: the empty line on line {3} ended the "
                     "dependencies. If it is a dependency, remove that empty line.")
                : N_("The {1} non-empty lines from here to line {2} are never read: the "
                     "empty line on line {3} ended the dependencies. If they "
                     "are dependencies, remove that empty line."),
        [&] {
          // The third value fills {3}, which both texts of this branch use; {1} and {2} appear
          // only in the plural one.
          return ertek_lista{std::to_string(db), vege, ures};
        });
}

}  // namespace

olvasatlan_ellenor uj_olvasatlan_ellenor(gyujto_allapot& g) {
  olvasatlan_ellenor a(new olvasatlan_allapot);
  a->g = &g;
  return a;
}

void szakasz_vege(olvasatlan_allapot& a, int szakasz, int sor, bool elso) {
  if (szakasz == 1)
    a.ures_kezdet = elso;
  else
    a.masodik_vege = sor;
}

void olvasatlan_sorok(olvasatlan_allapot& a, std::istream& input, int olvasott,
                      const fugg_sorok& sorok) {
  int db = 0, elso = 0, utolso = 0, n = olvasott;  // count, first, last, lines
  std::string line;
  while (input.good()) {
    sor_olvas(input, line);
    // Empty lines count here as well, so that n stays a line number. With olvasott 7 and the
    // remaining lines "", "X", "", "Y", n runs from 8 to 11, giving db 2, elso 9 and utolso 11.
    ++n;
    if (line.empty()) continue;
    if (db++ == 0) elso = n;
    utolso = n;
  }
  if (db > 0)
    olvasatlan_figyel(a, db, eredeti_sor(sorok.terkep, elso), eredeti_sor(sorok.terkep, utolso),
                      sorok);
}

}  // namespace lossless
