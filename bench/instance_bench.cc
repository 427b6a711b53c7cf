// The instance engines timed: reading a table, satisfaction per dependency
// against `sort -u` on the same file, and discovery, on the two real tables
// and on synthetic ones of 10 to 20 columns and 10^4 to 10^6 rows.
//
// Usage: lossless_instance_bench DATA_DIR [MAX_ROWS]
// Prints one line per table; the figures go in BENCHMARKS.md.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "felfedezes.h"
#include "peldany.h"
#include "teljesules.h"

namespace fs = std::filesystem;

namespace {

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// A table with planted dependencies: column c draws from a domain of its
// own size (2 to the row count), and every third column from the fourth on
// is a function of the two before it, so that discovery has work to do.
std::string synthetic(std::size_t columns, std::size_t rows, std::uint32_t seed) {
  std::mt19937 g(seed);
  std::vector<std::uint32_t> domain(columns);
  const std::uint32_t sizes[] = {2, 5, 10, 100, 1000};
  for (std::size_t c = 0; c < columns; ++c)
    domain[c] = c % 7 == 6 ? static_cast<std::uint32_t>(rows) : sizes[g() % 5];
  std::string out;
  for (std::size_t c = 0; c < columns; ++c) out += (c ? ",C" : "C") + std::to_string(c);
  out += '\n';
  std::vector<std::uint32_t> row(columns);
  for (std::size_t r = 0; r < rows; ++r) {
    for (std::size_t c = 0; c < columns; ++c) {
      row[c] = c >= 3 && c % 3 == 0 ? (row[c - 1] * 31 + row[c - 2] * 7) % domain[c] : g() % domain[c];
      out += (c ? "," : "") + std::to_string(row[c]);
    }
    out += '\n';
  }
  return out;
}

double sort_u(const fs::path& file) {  // seconds of `sort -u file`
  const std::string cmd = "LC_ALL=C sort -u '" + file.string() + "' > /dev/null";
  const double t = now();
  if (std::system(cmd.c_str()) != 0) return -1;
  return now() - t;
}

void measure(const std::string& name, const std::string& text, const fs::path& file) {
  double t = now();
  const lossless::tabla_olvasas o = lossless::peldany_olvas(text, ',');
  const double read = now() - t;
  if (o.hiba != lossless::tabla_hiba::nincs) {
    std::printf("%s: cannot be read\n", name.c_str());
    return;
  }
  const lossless::peldany& p = o.tabla;
  const std::uint32_t n = static_cast<std::uint32_t>(p.oszlopok.size());
  // Satisfaction of dependencies that hold, so that every row is visited:
  // {C(a-2), C(a-1)} -> Ca for the planted columns a (every third from the
  // fourth), else X -> X's last column; the time per dependency. And the
  // MVD C0 ->> C1, which stops at its first broken group.
  t = now();
  int tests = 0;
  for (std::uint32_t a = 3; a < n; a += 3, ++tests)
    if (!lossless::ff_teljesul(p, {a - 2, a - 1}, {a}).teljesul && name.compare(0, 9, "synthetic") == 0)
      std::printf("planted dependency broken\n");
  const double per_fd = (now() - t) / tests;
  t = now();
  lossless::tf_teljesul(p, {0}, {1});
  const double mvd = now() - t;
  const double sort = sort_u(file);
  t = now();
  const lossless::felfedezes f = lossless::felfedez(p);
  const double disc = now() - t;
  std::printf("%-28s %8zu rows %2u cols | sort -u %6.3f s | read %6.3f s | FD %7.4f s (%.2f, read+FD %.2f x sort -u) | "
              "MVD %7.4f s | discovery %7.3f s: %s\n",
              name.c_str(), lossless::sorok_szama(p), n, sort, read, per_fd, sort > 0 ? per_fd / sort : 0.0,
              sort > 0 ? (read + per_fd) / sort : 0.0, mvd, disc,
              f.allapot.meghatarozott
                  ? (std::to_string(f.fuggosegek.size()) + " minimal FDs, " +
                     (f.egyforma_sorok ? std::string("no keys (equal rows)")
                      : f.kulcs_allapot.meghatarozott ? std::to_string(f.kulcsok.size()) + " keys"
                                                      : "keys not determined (over 1000)"))
                        .c_str()
                  : (std::string("not determined: ") + (f.tarhely ? "partitions past " : "work past ") +
                     std::to_string(f.allapot.korlat) + (f.tarhely ? " rows held" : " rows visited"))
                        .c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DATA_DIR [MAX_ROWS]\n", argv[0]);
    return 2;
  }
  const std::size_t max_rows = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1000000;
  for (const char* file : {"iris.csv", "breast-cancer-wisconsin.csv"}) {
    const fs::path p = fs::path(argv[1]) / file;
    measure(file, slurp(p), p);
  }
  const fs::path tmp = fs::temp_directory_path() / "lossless_instance_bench.csv";
  for (std::size_t columns : {10, 15, 20})
    for (std::size_t rows = 10000; rows <= max_rows; rows *= 10) {
      const std::string text = synthetic(columns, rows, static_cast<std::uint32_t>(columns * 7 + rows));
      std::ofstream(tmp, std::ios::binary) << text;
      measure("synthetic " + std::to_string(columns) + "x" + std::to_string(rows), text, tmp);
    }
  fs::remove(tmp);
  return 0;
}
