// lossless-explain --generate, in process: 100 exercises of 7 attributes
// with two wants, for several pairs of wants, each run's time, candidates
// per exercise, and the share of measured candidates that met each want
// (the search's acceptance rate per want). Then what the explainer's
// comment filter costs: one pass over a large input through it, against
// the whole explanation of that input.
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>

#include "explain.h"
#include "gyartas.h"
#include "megjegyzes.h"

namespace {

using lossless::gyartas_beallitas;
using lossless::gyartas_eredmeny;

double now_ms() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void pair_row(const char* wants, std::uint64_t seed) {
  gyartas_beallitas b;
  b.mag = seed;
  b.db = 100;
  b.attributumok = {7, 7};
  std::string bad;
  lossless::kivansagok_olvas(wants, b.kivansagok, bad);
  double best = 1e18;
  gyartas_eredmeny e;
  for (int run = 0; run < 5; ++run) {  // the fastest of five
    const double t0 = now_ms();
    e = lossless::gyart(b);
    best = std::min(best, now_ms() - t0);
  }
  std::printf("| %-22s | %s | %7.1f | %6.1f |", wants,
              e.allapot == lossless::gyartas_allapot::kesz ? "100" : "  -", best,
              static_cast<double>(e.jeloltek) / 100.0);
  for (std::size_t i = 0; i < e.stat.size(); ++i)
    std::printf(" %s %5.1f%% |", lossless::kivansag_nev(b.kivansagok[i]).c_str(),
                100.0 * static_cast<double>(e.stat[i].teljesult) /
                    static_cast<double>(e.stat[i].probak));
  std::printf("\n");
}

void filter_cost() {
  std::string text;
  for (int i = 0; i < 1000000; ++i) text += "A" + std::to_string(i % 5000) + ",B\n";
  text += "\nB->A0\n";
  double pass = 1e18, whole = 1e18;
  for (int run = 0; run < 3; ++run) {
    std::istringstream in(text);
    lossless::sor_terkep map;
    lossless::megjegyzes_szuro filter(in.rdbuf(), map);
    std::istream through(&filter);
    std::string line;
    double t0 = now_ms();
    while (std::getline(through, line)) {
    }
    const double filtered = now_ms() - t0;
    std::istringstream plain(text);
    t0 = now_ms();
    while (std::getline(plain, line)) {
    }
    pass = std::min(pass, filtered - (now_ms() - t0));
    t0 = now_ms();
    const lossless::magyarazat m = lossless::magyaraz(text);
    whole = std::min(whole, now_ms() - t0);
  }
  std::printf("\ncomment filter on %zu bytes (1 000 000 sub-schema lines): %.1f ms more than "
              "reading without it; the whole explanation %.0f ms (%.1f%%)\n",
              text.size(), pass, whole, 100.0 * pass / whole);
}

}  // namespace

int main() {
  std::printf("| wants                  | made | ms (best of 5) | tries/exercise | met per want\n");
  for (const char* wants : {"lossless,preserving", "lossy,not-preserving", "lossless,3nf",
                            "bcnf,keys=2", "2nf,lossy", "1nf,lossless", "mvd,preserving",
                            "3nf,keys=3"})
    pair_row(wants, 1);
  filter_cost();
}
