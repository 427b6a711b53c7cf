// Helpers shared by the unit tests, the fuzzers and the benchmark tools.
#include "test_helpers.h"

#include <sstream>

namespace lossless {

std::vector<std::string> nevek(const nevtar& t) {
  std::vector<std::string> names;
  for (std::size_t c = 0; c < nevek_szama(t); ++c) {
    names.emplace_back(nev(t, static_cast<std::uint32_t>(c)));
  }
  return names;
}

beolvasas beolvas(const std::string& text) {
  std::istringstream in(text);
  std::ostringstream out;
  beolvasas b;
  feltolt_oszlop(in, out, b.schemas, b.tableau, b.attributes);
  feltolt_sor(in, out, b.deps, b.attributes);
  b.echo = out.str();
  return b;
}

bool gyors_itelet(const std::string& text) {
  std::istringstream in(text);
  std::ostringstream out;
  return vizsgal(in, out);
}

bool egyszeru_itelet(const std::string& text) {
  const beolvasas b = beolvas(text);
  suru_tabla t = kezdo_suru_tabla(b.schemas, b.attributes.attributumok);
  szamol_egyszeru(t, b.attributes, b.deps, b.schemas);
  return mentes(t, static_cast<int>(b.attributes.attributumok),
                static_cast<int>(sorok_szama(b.schemas)));
}

}  // namespace lossless
