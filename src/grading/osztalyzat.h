// A class's gradebook: each student's answer file judged on one exercise, a
// row per file, written as CSV for a spreadsheet or the gradebook import of
// a learning platform.
#ifndef LOSSLESS_OSZTALYZAT_H_
#define LOSSLESS_OSZTALYZAT_H_

#include <ostream>
#include <string>
#include <vector>

#include "biralat.h"

namespace lossless {

// One answer file's row: its answers as judged, or why it could not be
// checked.
struct osztalyzat_sor {                   // gradebook row
  std::string fajl;                  // file: its name as listed
  bool ellenorizve = false;          // checked
  std::string ok;                    // reason it was not checked
  std::vector<biralat> biralatok;    // the answers judged
};

// The rows as CSV (RFC 4180, UTF-8: a field quoted when it holds a comma, a
// quote or a line end, its quotes doubled; every line ended by CRLF). The
// header is "file", a column per question kind that some row answers (in
// the order of `kerdes`, named by kerdes_szo), then "total", "unreadable"
// and "error". A checked row gives per kind the points (one per correct
// answer of that kind), the total of them, the number of lines that could
// not be read, and an empty error; a row not checked only its file name and
// the reason, under "error".
void osztalyzat_csv(const std::vector<osztalyzat_sor>& sorok, std::ostream& out);  // gradebook as CSV

// `s` as one CSV field: quoted where it must be.
std::string csv_mezo(const std::string& s);  // CSV field

}  // namespace lossless

#endif  // LOSSLESS_OSZTALYZAT_H_
