// Exercises made to order: decompositions with the properties a teacher
// asks for (lossless or not, preserving or not, the normal form of the whole
// schema, at least so many keys, a multivalued dependency the verdict
// needs), each checked by the explainer's own engines before it is given
// out. The same seed and settings give the same exercises on every
// platform. Nothing here prints: the caller writes the result.
#ifndef LOSSLESS_GYARTAS_H_
#define LOSSLESS_GYARTAS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forditas.h"
#include "normal_forma.h"

namespace lossless {

struct tartomany {           // range: [also, felso]
  std::uint32_t also = 0;    // lower
  std::uint32_t felso = 0;   // upper
};

// One property asked for.
enum class kivansag_fajta : std::uint8_t {  // kind of want
  vesztesegmentes,  // lossless
  veszteseges,      // lossy
  megorzo,          // preserving
  nem_megorzo,      // not preserving
  forma,            // the whole schema's normal form is exactly `forma`
  kulcsok,          // at least `kulcs_db` candidate keys
  tobberteku,       // a multivalued dependency that the verdict needs
  // Questions beside the decomposition (see peldany_gyartas.h):
  peldany,          // instance: a small table whose dependencies are checked and found
  armstrong,        // an Armstrong relation of the functional dependencies
  bizonyitas,       // proof: a goal that follows, proved in `lepesek` lines
};
struct kivansag {                             // want
  kivansag_fajta fajta = kivansag_fajta::vesztesegmentes;
  normal_forma forma = normal_forma::bcnf;    // for kivansag_fajta::forma
  std::uint32_t kulcs_db = 0;                 // key count, for kivansag_fajta::kulcsok
  tartomany lepesek{3, 8};                    // steps of the proof, for kivansag_fajta::bizonyitas
};

// The want as the command line writes it: "lossless", "3nf", "keys=2",
// "instance", "armstrong", "proof" (3..8 lines), "proof=4..6", ...
std::string kivansag_nev(const kivansag& k);  // name

// Reads a comma-separated list of wants ("lossless,keys=2"). On a piece it
// does not know it returns false with that piece in `hibas`.
bool kivansagok_olvas(std::string_view szoveg, std::vector<kivansag>& ki,
                      std::string& hibas);  // read wants; faulty

// The settings of one run.
struct gyartas_beallitas {                 // making settings
  std::uint64_t kezdoertek = 0;            // seed
  std::uint32_t db = 1;                    // how many exercises
  tartomany attributumok{5, 7};            // attributes of the whole schema
  tartomany semak{2, 4};                   // sub-schemas
  tartomany fuggosegek{3, 6};              // dependency lines
  std::vector<kivansag> kivansagok;        // wants
  bool szavak = false;                     // words: names from the vocabulary
  nyelv ny = kAngol;                       // language of the names and messages
  std::uint64_t max_probak = 20000;        // most tries: candidates per exercise
};

// The limits of the ranges: attributes 2..kGyartasAttributumok (the vocabulary
// has that many words), sub-schemas 2..kGyartasSemak, dependencies
// 0..kGyartasFuggosegek.
inline constexpr std::uint32_t kGyartasAttributumok = 16;
inline constexpr std::uint32_t kGyartasSemak = 12;
inline constexpr std::uint32_t kGyartasFuggosegek = 16;

// An exercise's properties, as the engines measured them.
struct tulajdonsagok {                      // properties
  bool vesztesegmentes = false;             // lossless: the verdict, every line counted
  bool megorzo = false;                     // preserving
  normal_forma forma = normal_forma::bcnf;  // the whole schema's form under F
  std::size_t kulcs_db = 0;                 // candidate keys of the whole schema
  bool tobberteku = false;                  // mvd: lossless only through its X->>Y lines
};

// The questions beside the decomposition, when wanted; each checked by the
// instance engines when it was made (peldany_gyartas.h).
struct peldany_kerdesek {                        // instance questions
  std::vector<std::string> nevek;                // the schema's names, in its columns' order
  // A table over the schema's columns (values only, in the columns' order),
  // in which at least one functional dependency of the input holds and at
  // least one does not; empty when not wanted.
  std::vector<std::vector<std::string>> tabla;   // table
  bool armstrong = false;                        // an Armstrong relation is asked for
  bool bizonyitas = false;                       // a proof is asked for
  ff cel;                                        // goal: X -> A, which follows and is no line
  std::size_t lepesek = 0;                       // steps: the lines of the proof shown in the key
};

struct gyartott {           // an exercise made
  std::uint64_t kezdoertek = 0;  // its seed
  std::string bemenet;      // input: the exercise in the input format
  tulajdonsagok t;          // its properties
  peldany_kerdesek p;       // the questions on instances and proofs
};

// How often the candidates met one want.
struct kivansag_stat {          // want statistics
  std::uint64_t probak = 0;     // tries: candidates measured
  std::uint64_t teljesult = 0;  // met: of them, those that have it
};

enum class gyartas_allapot : std::uint8_t {  // state of a run
  kesz,        // done: every exercise made
  hibas,       // faulty: a range out of bounds
  utkozes,     // conflict: the wants cannot hold together
  sikertelen,  // failed: the search ended without an exercise
};

struct gyartas_eredmeny {                  // result of a run
  gyartas_allapot allapot = gyartas_allapot::kesz;
  std::string uzenet;                      // message, in the settings' language
  std::vector<gyartott> feladatok;         // the exercises, in order
  std::vector<kivansag_stat> stat;         // per want, in the order asked
  std::uint64_t jeloltek = 0;              // candidates built
  std::uint64_t elfogadva = 0;             // accepted: candidates with every want
};

// Why the ranges cannot be used, in language `b.ny`, or the empty string.
std::string tartomany_hiba(const gyartas_beallitas& b);  // range fault

// Which wants conflict, in language `b.ny`, or the empty string: two
// results of one question (lossless and lossy, two normal forms), a
// multivalued dependency the verdict needs with a lossy verdict, more keys
// than an antichain of the attributes can hold, or a want that no
// dependency at all can give when the ranges allow none.
std::string utkozes(const gyartas_beallitas& b);  // conflict

// Makes b.db exercises, exercise k (from 1) from the seed b.kezdoertek + k - 1.
// Each has every want, passes the quality rules (see minoseg_hiba in
// jelolt.h) and differs from the ones before it other than by renaming.
gyartas_eredmeny gyart(const gyartas_beallitas& b);  // make

// The exercise's comment line, without "#": "exercise 3, seed 42".
std::string fejlec(std::size_t sorszam, std::uint64_t kezdoertek, nyelv ny);  // header

// A neutral code for the exercise `bemenet` (six letters and digits, from a
// hash of its text): printed on a student's sheet, where the seed would
// let the page make the exercise again and show its solution, and on the
// key beside the seed, so that the two are matched. The same exercise has
// the same code everywhere.
std::string feladat_kod(const std::string& bemenet);  // exercise code

}  // namespace lossless

#endif  // LOSSLESS_GYARTAS_H_
