// Test questions on the exercises made, for a learning platform to grade
// without a person: yes/no, one answer or several from a list, or a
// count. Each right option and each wrong one (a "csali", a distractor
// drawn from a typical error) is judged by the engines before it is kept;
// no two options of a question denote the same answer (sets compared as
// sets), and the options stand in an order drawn from the exercise's seed.
#ifndef LOSSLESS_TESZTKERDES_H_
#define LOSSLESS_TESZTKERDES_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forditas.h"
#include "gyartas.h"
#include "peldany.h"

namespace lossless {

// What a question asks, with its name on the command line (--questions)
// and in the question's id ("44-keys"):
enum class tesztkerdes_fajta : std::uint8_t {  // kind of test question
  vesztesegmentes,  // lossless: is the decomposition lossless? (yes/no)
  megorzo,          // preserves: does it preserve F? (yes/no)
  kulcsok,          // keys: which of these are candidate keys of R? (several)
  forma,            // form: R's normal form (one)
  sertes,       // violation: which of these hold in R and break the next form? (several)
  fedes,        // cover: which of these are minimal covers of F? (several)
  harmadik,     // 3nf: which decompositions are lossless, preserving and 3NF? (several)
  bcnf,         // bcnf: which decompositions are lossless and BCNF? (several)
  szuperkulcs,  // superkey: is X a superkey of R? (yes/no)
  kulcs_db,     // key-count: how many candidate keys has R? (a number)
  szuperkulcs_db,  // superkeys: how many superkeys has R? (a number)
  elveszett,       // lost: which of these dependencies does it lose? (several)
  harmadik_e,      // in-3nf: is R in 3NF? (yes/no)
  bcnf_e,          // in-bcnf: is R in BCNF? (yes/no)
  melyik_vesztesegmentes,  // which-lossless: which decompositions are lossless? (several)
  teljesul,        // satisfies: does the exercise's table satisfy X -> A? (yes/no)
  tablaban,        // table-holds: which of these hold in the table? (several)
  kovetkezik,      // implies: does X -> A follow from the dependencies? (yes/no)
  bizonyitas_szabalya,  // proof-rule: which rules give this step of a proof? (several)
};
inline constexpr std::size_t kTesztkerdesFajtak = 19;  // kinds

// The kind's name: "lossless", "preserves", "keys", "form", "violation",
// "cover", "3nf", "bcnf", "superkey", "key-count", "superkeys", "lost",
// "in-3nf", "in-bcnf", "which-lossless", "satisfies", "table-holds",
// "implies", "proof-rule". Satisfies and table-holds only of an exercise
// with a table of values (--want instance), proof-rule only of one that
// asks for a proof (--want proof).
const char* fajta_nev(tesztkerdes_fajta f);  // kind's name

// Reads a comma-separated list of kinds (case as written above; with "3NF"
// and "BCNF" in capitals also: "3NF", "in-BCNF"). On a piece it does not know, or a kind named twice, it
// returns false with that piece in `hibas`.
bool fajtak_olvas(std::string_view szoveg, std::vector<tesztkerdes_fajta>& ki,
                  std::string& hibas);  // read kinds; faulty

// The kinds asked when none are named: lossless, preserves, keys, form,
// violation, cover, 3nf, bcnf.
std::vector<tesztkerdes_fajta> alap_fajtak();  // default kinds

enum class valasz_mod : std::uint8_t {  // answer mode
  igaz_hamis,                           // true or false
  egy,                                  // one option
  tobb,  // several options: every right one, and no wrong one
  szam,  // a whole number
};

// The texts below are plain (UTF-8, names as the explanation shows them);
// each writer escapes them for its format. Only `feladat` is HTML.
struct lehetoseg {           // option
  std::string szoveg;        // its text
  bool helyes = false;       // right
  std::string visszajelzes;  // feedback: why it is right or wrong
};

struct tesztkerdes {             // test question
  std::uint64_t kezdoertek = 0;  // the exercise's seed
  tesztkerdes_fajta fajta = tesztkerdes_fajta::vesztesegmentes;
  valasz_mod mod = valasz_mod::igaz_hamis;
  std::string feladat;                 // the exercise, HTML: sub-schemas, dependencies,
                                       // initial tableau, the input lines
  std::string kerdes;                  // the question
  std::vector<lehetoseg> lehetosegek;  // options, in the order shown (not for
                                       // igaz_hamis and szam)
  bool igaz = false;                   // for igaz_hamis: the answer
  std::uint64_t szam = 0;              // for szam: the answer
  std::string visszajelzes;            // general feedback: the answer explained
  std::vector<std::string> sorok;      // lines shown before the question, in order (the
                                       // proof's steps), also in `feladat`
};

// The exercise's table of values (--want instance) as the table questions
// show it: its rows numbered from 1, the numbers their feedback cites.
peldany tablazat(const peldany_kerdesek& k);  // the table shown

// The question of kind `f` on the exercise `g`, in language `ny`; false
// when the exercise has no question of that kind (no violation in a BCNF
// schema, nothing lost by a preserving decomposition) or when an analysis
// it needs stopped at a limit. Throws std::logic_error when an engine's
// answer fails the check of another (a bug).
bool tesztkerdes_keszit(const gyartott& g, tesztkerdes_fajta f, nyelv ny,
                        tesztkerdes& ki);  // make a test question

// Every exercise's questions of the kinds `fajtak`, grouped by kind (in the
// order of `fajtak`), the exercises in order within a kind.
std::vector<tesztkerdes> tesztkerdesek(const gyartas_eredmeny& e,
                                       const std::vector<tesztkerdes_fajta>& fajtak,
                                       nyelv ny);  // test questions

// The question's id: its exercise's seed and its kind's name, "44-keys".
std::string azonosito(const tesztkerdes& k);  // id

// The grading of every format: a yes/no, one-option or count question
// gives all its points for the right answer and none for another; a
// several-options question with j right options and r wrong ones gives
// 100/j per cent for each right option ticked and takes 100/r per cent
// for each wrong one, the sum never below 0 (ticking every option scores
// 0 when one is wrong, the right ones alone 100). j and r are at most 10, so that each
// share is on Moodle's list of grades; it is written as that list writes it, 100/db
// rounded to five decimals ("33.33333", "12.5").
std::string resz_szazalek(std::size_t db);  // share, per cent

}  // namespace lossless

#endif  // LOSSLESS_TESZTKERDES_H_
