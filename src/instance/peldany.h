// A relation instance: a table of values read from CSV (RFC 4180) or from
// tab-separated text, its header naming the columns.
#ifndef LOSSLESS_PELDANY_H_
#define LOSSLESS_PELDANY_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forditas.h"

namespace lossless {

using ertek_t = std::uint32_t;  // value: its number within its column

// The table, column by column. Two cells of a column hold the same value
// exactly when they hold the same number, which is the case exactly when
// their bytes are the same (after trimming, see peldany_olvas). Numbers
// are dense: 0..szotar[c].size()-1, in order of first appearance.
struct peldany {                                // instance
  std::vector<std::string> oszlopok;            // columns: the header's names
  std::vector<int> sorok;                       // lines: each row's first line in the file
  std::vector<std::vector<ertek_t>> ertekek;    // values: [column][row]
  std::vector<std::vector<std::string>> szotar;  // dictionary: [column][number] -> bytes
};

inline std::size_t sorok_szama(const peldany& p) { return p.sorok.size(); }  // rows
inline const std::string& ertek(const peldany& p, std::size_t oszlop, std::size_t sor) {
  return p.szotar[oszlop][p.ertekek[oszlop][sor]];
}

// Why a table could not be read, and on which line.
enum class tabla_hiba : std::uint8_t {  // table error
  nincs,           // none
  ures,            // empty: no header line
  mezok_szama,     // the row has more or fewer fields than the header
  nyitott_idezet,  // a quoted field is not closed before the end of the file
  idezet_utan,     // text after a quoted field's closing quote
  ketszer,         // twice: a header name given twice
};

struct tabla_olvasas {                    // reading of a table
  peldany tabla;                          // table (empty unless read)
  tabla_hiba hiba = tabla_hiba::nincs;    // error
  int sor = 0;                            // line (1-based) of the error
  std::size_t mezok = 0, elvart = 0;      // fields found and expected (mezok_szama)
  std::string nev;                        // the name given twice (ketszer)
};

// Reads a table: the first record is the header. Fields are separated by
// `elvalaszto` (',' or '\t'); a field that starts with a quote (after
// spaces) is quoted: it runs to the next quote not doubled, may hold the
// separator and line ends, and "" in it is one quote. Records end at LF or
// CRLF; blank lines at the end of the file are no records. A leading UTF-8
// byte-order mark is skipped. An unquoted field loses its leading and
// trailing spaces, as names do in the input format; a quoted field keeps
// its bytes. An empty field is the empty value, a value like any other.
tabla_olvasas peldany_olvas(std::string_view szoveg, char elvalaszto);  // read instance

// The error as one sentence in language `ny`.
std::string tabla_hiba_szoveg(nyelv ny, const tabla_olvasas& o);  // table error text

// Puts the columns of `p` in the order of `nevek` (the input's columns,
// byte for byte). Returns the empty string on success; otherwise a sentence
// in language `ny` naming the first header name that the input lacks, or
// the first input column that the header lacks, and leaves `p` as it was.
std::string oszlopokhoz(peldany& p, const std::vector<std::string>& nevek, nyelv ny);  // to columns

// A table made from rows of values (tests, the Armstrong relation, a
// counterexample): row i gets line i + 2, as if under a header line.
peldany sorokbol(const std::vector<std::string>& oszlopok,
                 const std::vector<std::vector<std::string>>& sorok);  // from rows

}  // namespace lossless

#endif  // LOSSLESS_PELDANY_H_
