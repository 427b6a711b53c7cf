// Fuzz target: the whole reading, chase and verdict on arbitrary bytes, in
// memory, checking the report against the reading rules.
//
// The report must be: every line of section 1 (up to and including the
// empty line that ends it, or the empty read at the end of the input),
// every non-empty line of section 2, an empty line, and one of the two
// verdicts. The expected lines are cut here independently of the reader.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "host.h"
#include "test_helpers.h"

namespace {

// The reads the reader must make of `bytes`: text up to each line feed, one
// carriage return before it dropped; the rest (possibly empty) as the last.
std::vector<std::string> reads(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t lf = bytes.find('\n', start);
    if (lf == std::string::npos) {
      out.push_back(bytes.substr(start));
      return out;
    }
    std::size_t end = lf;
    if (end > start && bytes[end - 1] == '\r') --end;
    out.push_back(bytes.substr(start, end - start));
    start = lf + 1;
  }
}

std::string expected_echo(const std::string& bytes) {
  const std::vector<std::string> lines = reads(bytes);
  std::string echo;
  std::size_t i = 0;
  for (; i < lines.size(); ++i) {
    echo += lines[i] + lossless::kLineEnd;
    if (lines[i].empty()) break;
  }
  for (++i; i < lines.size() && !lines[i].empty(); ++i) {
    echo += lines[i] + lossless::kLineEnd;
  }
  return echo;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lossless;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  beolvasas b = beolvas(bytes);
  const semak& schemas = b.schemas;
  const std::size_t attributes = b.attributes.attributumok;
  szamol(b.tableau, b.attributes, b.deps, schemas);
  const bool lossless = mentes(b.tableau, static_cast<int>(attributes),
                               static_cast<int>(sorok_szama(schemas)));
  if (lossless != gyors_itelet(bytes)) std::abort();

  if (b.echo != expected_echo(bytes)) std::abort();
  // The attributes are distinct and in byte order, every row names at least
  // one, and a row naming every attribute is all "a" from the start.
  for (std::size_t c = 1; c < attributes; ++c) {
    if (!kisebb_teljes(nev(b.attributes, static_cast<std::uint32_t>(c - 1)),
                       nev(b.attributes, static_cast<std::uint32_t>(c)))) {
      std::abort();
    }
  }
  std::vector<std::size_t> distinct(sorok_szama(schemas), 0);
  std::vector<std::size_t> last_row(attributes, ~std::size_t{0});
  bejar(schemas, [&](std::size_t r, std::uint32_t c) {
    if (last_row[c] != r) ++distinct[r];
    last_row[c] = r;
  });
  if (!schemas.nev.empty() && !(schemas.nev.back() & kSorVege)) std::abort();
  for (std::size_t d : distinct) {
    if (d == 0) std::abort();
    if (d == attributes && !lossless) std::abort();
  }
  return 0;
}
