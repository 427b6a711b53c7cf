// The answer reader: a student's answers to the questions of one exercise,
// one `question: answer` line each, read into records that the answer
// checker (valasz_ellenor.h) judges. Names are read as the input reads them,
// by the sub-schema rule (bont_sema): cut at commas, spaces at both ends
// trimmed; a dependency X->Y or X->>Y is cut at its first "-", and each side
// read as a set, a blank one empty.
#ifndef LOSSLESS_VALASZ_OLVASO_H_
#define LOSSLESS_VALASZ_OLVASO_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forditas.h"
#include "normal_forma.h"

namespace lossless {

// One sentence for the reader: an English pattern with {1}, {2}, ... and
// its values. An empty pattern stands for the one value itself, written as
// it is in every language.
struct mondat {                      // sentence
  forditando minta{""};              // pattern
  std::vector<std::string> ertekek;  // values
};

// The sentence in language `ny`.
std::string mondat_szoveg(const mondat& m, nyelv ny);  // sentence text

// The questions, as the first words of a line name them (see kerdes_szo).
enum class kerdes : std::uint8_t {  // question
  ismeretlen,                       // unknown: the line could not be read
  vesztesegmentes,                  // lossless: yes or no
  megorzes,                         // preserves: yes or no
  lezart,                           // closure X: a set
  kulcsok,                          // keys: sets
  fedes,                            // cover: dependencies
  kovetkezmeny,                     // implies DEP: yes or no
  sema_kulcsok,                     // schema N keys: sets
  sema_forma,                       // schema N form: a normal form
  sema_sertes,                      // schema N violation: a dependency, or none
  harmadik,                         // 3NF: sets, a decomposition
  bcnf,                             // BCNF: sets, a decomposition
  kovetes,                          // chase: steps
  eredmeny,                         // result: row N, or none
  forma,                            // form: R's normal form
  sertes,                           // violation: a dependency that breaks R's next form up
  legalabb,                         // [schema N] in F: yes or no, the form F or higher
  megsert,                          // [schema N] violates F: a dependency breaking F
  szuperkulcs,                      // superkey X: yes or no
  elsodleges,                       // prime: the prime attributes of R
  szuperkulcsok,                    // superkeys: how many R has
  negyedik,                         // 4NF: sets, a decomposition
  bazis,                            // basis X: sets, the dependency basis of X
  ekvivalens,                       // equivalent: dependencies
  sema_fuggosegek,                  // schema N dependencies: a cover of the projection
  // Judged on a table of values and by the instance engines (see
  // peldany_biralat.h): without the table, `teljesul`, `teljesulok` and
  // `peldany_kulcsok` are not determined.
  teljesul,                         // satisfies DEP: yes or no, in the table
  teljesulok,                       // holds: the minimal dependencies of the table
  peldany_kulcsok,                  // instance keys: the table's minimal keys
  ellenpelda,                       // counterexample DEP: a block of rows
  bizonyitas,                       // proof DEP: a block of steps (the last: see osztalyzat.cc)
};

// The question's word in the JSON and on the page: "lossless", "preserves",
// "closure", "keys", "cover", "implies", "schema-keys", "schema-form",
// "schema-violation", "3NF", "BCNF", "chase", "result", "form", "violation",
// "in-form", "violates", "superkey", "prime", "superkeys", "4NF", "basis",
// "equivalent", "schema-dependencies", "satisfies", "holds", "instance-keys",
// "counterexample", "proof"; "unknown".
const char* kerdes_szo(kerdes k);  // question word

// A dependency as the answer wrote it: its names, and its text trimmed.
struct irott_fugg {               // written dependency
  bool tobberteku = false;        // multivalued
  std::vector<std::string> bal;   // left side
  std::vector<std::string> jobb;  // right side
  std::string szoveg;             // text
};

// One step of the student's chase: a dependency applied to two rows.
struct irott_lepes {  // written step
  irott_fugg fugg;    // dependency
  int r = 0, s = 0;   // the two rows, 1-based, as written
};

// The most steps of one chase line that are read. A chase is checked on a
// tableau the explanation shows: at most 100 rows to start with (kMaxSorok)
// and 100 columns (kMaxOszlopok), grown to at most 4 096 rows. A rename
// that keeps the rule makes two of a column's symbols one, and an added row
// brings in no new symbol, so a column sees at most 99 renames; every other
// step adds a row. No chase that keeps the rule takes more steps than this,
// so the rest of a longer line is not kept.
inline constexpr std::size_t kMaxLepesek = 100 * 99 + 4096;  // most steps

// One answer line. Only the fields of its question are filled.
struct valasz {                                    // answer
  int sor = 0;                                     // line in the answer file
  kerdes fajta = kerdes::ismeretlen;               // kind
  std::string kerdes_szoveg;                       // question text, trimmed
  std::string adott;                               // given: the answer text, trimmed
  bool olvashatatlan = false;                      // unreadable: `hiba` says why
  mondat hiba;                                     // error
  bool igen = false;                               // yes (yes or no questions)
  std::vector<std::string> halmaz;                 // set: the closure's argument
  irott_fugg kerdezett;                            // asked: the implication's goal
  int sema = 0;                                    // sub-schema, 1-based; 0 for R
  std::uint64_t szam = 0;                          // number (superkeys)
  std::vector<std::vector<std::string>> halmazok;  // sets
  std::vector<irott_fugg> fuggosegek;              // dependencies
  normal_forma forma = normal_forma::elso;         // form
  std::vector<irott_lepes> lepesek;                // steps
  bool tobb_lepes = false;                         // more steps: past kMaxLepesek, not read
  int eredmeny_sor = 0;                            // result row, 0 for none
  std::vector<mondat> olvasat;                     // reading: how the answer was read
  std::vector<std::string> blokk;                  // block: an answer's own lines, trimmed
  std::vector<int> blokk_sorai;                    // their lines in the answer file
};

// Reads every answer of `szoveg`, in line order: a UTF-8 byte-order mark
// at the start, blank lines and lines starting with "#" are skipped. The question is what stands before the
// first ":", its words in English or Hungarian (see README.md); yes and no
// may be written igen and nem; sets are names separated by commas,
// optionally in {} or (), and several sets or dependencies are separated by
// ";" (sets also as "{A,B}, {A,C}"). The arrows -> and ->> may be written
// → and ↠; yes and no may end in "." or "!". A line that cannot be read is
// kept as unreadable, with the reason.
// An answer may span lines (a block): the question line with nothing after
// its colon, then the answer's lines, each indented by at least one space
// or tab, up to the first line that is not. A block's lines are one item
// each: rows of a counterexample, steps of a proof, and otherwise the items
// that ";" would separate.
std::vector<valasz> valaszok_olvas(std::string_view szoveg);  // read the answers

// A set as the answer file writes it: "{}" or "()" around it taken off, the
// rest cut at commas by the sub-schema rule; "∅" or "Ø" alone is the empty set.
std::vector<std::string> halmaz_olvas(std::string_view szoveg);  // read a set

}  // namespace lossless

#endif  // LOSSLESS_VALASZ_OLVASO_H_
