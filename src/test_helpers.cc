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

// Both readers consume the one stream, so the second starts where the first stopped, and both work
// on the same b.attributes. Swapping the two calls would hand each the wrong part of the text.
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

// The chase starts from a new table built out of the schemas, so b.tableau and b.echo play no
// part. The verdict is only whether k.tanu ends up nonzero.
bool tankonyvi_itelet(beolvasas& b) {
  const feladat f = feladat_epit(b.attributes, b.schemas, b.deps, {}, 0);
  const kovetes k = kovet(kezdo_tablazat(f.reszsemak, f.oszlopok.size()), f.fuggosegek,
                          f.attributumok, false, kKorlatlan);
  return k.tanu != 0;
}

bool egyszeru_itelet(const std::string& text) {
  beolvasas b = beolvas(text);
  return tankonyvi_itelet(b);
}

}  // namespace lossless
