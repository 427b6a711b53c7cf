// The explanation of a verdict: warnings about likely slips, the tableau, the
// chase step by step, a witness or a counterexample, dependency preservation;
// and its JSON and English text forms.
#ifndef LOSSLESS_EXPLAIN_H_
#define LOSSLESS_EXPLAIN_H_

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace lossless {

// Above these sizes the tableau, the steps and the counterexample are left
// out (the explanation is "truncated"); the verdict, the warnings and the
// preservation test stay exact.
inline constexpr std::size_t kMaxSorok = 100;         // sub-schemas (rows)
inline constexpr std::size_t kMaxOszlopok = 100;      // columns
inline constexpr std::size_t kMaxFuggosegek = 1000;   // dependencies

// A line that probably does not mean what its writer meant.
struct figyelmeztetes {  // warning
  int sor = 0;           // line: 1-based input line number
  std::string fajta;     // kind: "bom", "arrow", "no-arrow", "unknown-name",
                         // "concatenated", "blank-looking" or "unread"
  std::string uzenet;    // message, English, UTF-8
};

// A tableau symbol within its column: 0 is the column's "a"; r > 0 is row
// r's own "b" (rows counted from 1).
using jel = std::int32_t;  // symbol
// A tableau as rows (input order), each a list of symbols in column order.
using tablazat = std::vector<std::vector<jel>>;  // table

// One sub-schema line: its names as column positions (0-based), in line
// order, repeats kept.
struct reszsema {  // sub-schema
  int sor = 0;     // line
  std::vector<std::size_t> nevek;  // names
};

// One dependency line as read, names as column positions (0-based).
struct fuggoseg {  // dependency
  int sor = 0;     // line
  std::vector<std::size_t> bal;   // left side
  std::vector<std::size_t> jobb;  // right side
};

// One step of the chase: rows r < s agree on the whole left side of the
// dependency on line `sor`; in column `oszlop` (on its right side) the symbol
// `honnan` is renamed to `hova` in every row. An "a" is never renamed away.
struct lepes {  // step
  int sor = 0;                      // line of the dependency
  int r = 0, s = 0;                 // the two rows, 1-based
  std::size_t oszlop = 0;           // column, 0-based
  jel honnan = 0, hova = 0;         // from, to
};

struct magyarazat {  // explanation
  bool vesztesegmentes = false;                  // lossless (the core's verdict)
  std::vector<figyelmeztetes> figyelmeztetesek;  // warnings, by line
  // The attributes sorted, then the names found only in dependencies in the
  // order they first appear; the first `attributumok` are the attributes.
  std::vector<std::string> oszlopok;             // columns
  std::size_t attributumok = 0;                  // attribute count
  std::vector<reszsema> reszsemak;               // sub-schemas
  std::vector<fuggoseg> fuggosegek;              // dependencies
  bool csonkitva = false;                        // truncated
  tablazat kezdo;                                // initial tableau
  std::vector<lepes> lepesek;                    // steps
  int tanu = 0;                 // witness: the row (1-based) that became all "a", or 0
  bool van_ellenpelda = false;  // has a counterexample
  tablazat ellenpelda;          // counterexample: the final tableau
  bool megorzi = true;          // preserves the dependencies
  std::vector<int> nem_megorzott;  // lines of the dependencies not preserved
};

// Explains one input file's text, read exactly as `lossless` reads it.
// Throws std::logic_error if a claim fails its own check (a bug).
magyarazat magyaraz(const std::string& input_text);

// Reads the whole stream (binary), then magyaraz. A read error leaves
// `input.bad()` set; the caller looks at it.
magyarazat magyaraz(std::istream& input);

// The explanation as one JSON object (UTF-8), and as English text.
std::string json_forma(const magyarazat& m);    // JSON form
std::string szoveg_forma(const magyarazat& m);  // text form

// magyaraz, then json_forma: the explanation of `input_text` as JSON.
std::string magyarazat_json(const std::string& input_text);

// A name for display: itself when it is valid UTF-8, otherwise each byte as
// the ISO 8859-1 character of that code, encoded in UTF-8.
std::string megjelenit(const std::string& name);  // display

// A symbol as text: "a3", "b2.3" (column c 0-based here, shown 1-based).
std::string jel_szoveg(jel j, std::size_t c);  // symbol text

}  // namespace lossless

#endif  // LOSSLESS_EXPLAIN_H_
