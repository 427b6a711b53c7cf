// The gradebook written as CSV: the question kinds met, the points per kind.
#include "osztalyzat.h"

#include <array>
#include <cstddef>

namespace lossless {

namespace {

// Every kind, the last of kerdes included.
constexpr std::size_t kFajtak = static_cast<std::size_t>(kerdes::bizonyitas) + 1;  // kinds

using pontok = std::array<std::size_t, kFajtak>;  // points, per kind

// Which kinds some checked row answers (its unreadable lines left out).
std::array<bool, kFajtak> fajtak_keres(const std::vector<osztalyzat_sor>& sorok) {  // find the kinds
  std::array<bool, kFajtak> van{};  // there are
  for (const osztalyzat_sor& s : sorok)
    for (const biralat& b : s.biralatok)
      if (b.fajta != kerdes::ismeretlen) van[static_cast<std::size_t>(b.fajta)] = true;
  return van;
}

void sor_ki(const osztalyzat_sor& s, const std::array<bool, kFajtak>& van, std::ostream& out) {  // a row
  out << csv_mezo(s.fajl);
  if (!s.ellenorizve) {
    for (std::size_t k = 0; k < kFajtak; ++k)
      if (van[k]) out << ',';
    out << ",,," << csv_mezo(s.ok) << "\r\n";  // total, unreadable, error
    return;
  }
  pontok p{};
  std::size_t osszes = 0, olvasatlan = 0;  // total, unreadable
  for (const biralat& b : s.biralatok) {
    if (b.ertek == minosites::olvashatatlan) ++olvasatlan;
    if (b.ertek != minosites::helyes) continue;
    ++p[static_cast<std::size_t>(b.fajta)];
    ++osszes;
  }
  for (std::size_t k = 0; k < kFajtak; ++k)
    if (van[k]) out << ',' << p[k];
  out << ',' << osszes << ',' << olvasatlan << ",\r\n";
}

}  // namespace

std::string csv_mezo(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string ki = "\"";  // out
  for (char c : s) ki += c == '"' ? std::string("\"\"") : std::string(1, c);
  return ki + "\"";
}

void osztalyzat_csv(const std::vector<osztalyzat_sor>& sorok, std::ostream& out) {
  const std::array<bool, kFajtak> van = fajtak_keres(sorok);
  out << "file";
  for (std::size_t k = 0; k < kFajtak; ++k)
    if (van[k]) out << ',' << csv_mezo(kerdes_szo(static_cast<kerdes>(k)));
  out << ",total,unreadable,error\r\n";
  for (const osztalyzat_sor& s : sorok) sor_ki(s, van, out);
}

}  // namespace lossless
