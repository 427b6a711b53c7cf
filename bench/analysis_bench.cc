// In-process benchmarks of the schema analyses: a wide sub-schema (20
// columns, 1 000 dependencies), the whole schema, and the cost near each
// limit (the key count, the subset search's work budget).
//
//   lossless_analysis_bench [--benchmark_filter=...]
//
// Each benchmark reports the closure work (dependency visits) of one run as
// the counter `visits`, and whether the result was exact as `exact`.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "fedes.h"
#include "felbontas.h"
#include "kulcsok.h"
#include "normal_forma.h"
#include "vetites.h"

namespace lossless {
namespace {

halmaz oszlopok(std::uint32_t n) {  // columns 0..n-1
  halmaz h;
  for (std::uint32_t c = 0; c < n; ++c) h.push_back(c);
  return h;
}

// `db` dependencies over n columns with `bal_min`..`bal_max` names on the
// left and one on the right, from a fixed seed ("veletlen": random).
std::vector<ff> veletlen(std::uint32_t n, std::size_t db, std::size_t bal_min,
                         std::size_t bal_max) {
  std::mt19937 rng(20);
  std::vector<ff> f;
  while (f.size() < db) {
    std::vector<std::uint32_t> bal;
    const std::size_t k = bal_min + rng() % (bal_max - bal_min + 1);
    while (bal.size() < k) bal.push_back(static_cast<std::uint32_t>(rng() % n));
    ff d{halmazza(bal), {static_cast<std::uint32_t>(rng() % n)}};
    if (!eleme(d.bal, d.jobb[0])) f.push_back(d);
  }
  return f;
}

// The wide cases: 1 000 dependencies over 40 columns, with left sides of
// range(0) to range(1) names; the sub-schema is the first 20 columns.
void szeles_vetites(benchmark::State& state) {  // wide projection
  const auto f = veletlen(40, 1000, state.range(0), state.range(1));
  lezaro l = uj_lezaro(40, f);
  std::size_t db = 0;
  bool pontos = true;
  const std::uint64_t kezdet = munka(l);
  for (auto _ : state) {
    const fedes v = vetit(40, f, l, oszlopok(20));
    db = v.lista.size();
    pontos = v.allapot.meghatarozott;
  }
  state.counters["visits"] = static_cast<double>(munka(l) - kezdet) / state.iterations();
  state.counters["cover"] = static_cast<double>(db);
  state.counters["exact"] = pontos;
}
BENCHMARK(szeles_vetites)
    ->Args({1, 3})
    ->Args({2, 4})
    ->Args({3, 5})
    ->Args({4, 6})
    ->Unit(benchmark::kMillisecond);

// The yardstick for szeles_vetites: one closure for each of the 2^20 subsets
// of the sub-schema, the least that a search without pruning must do
// ("minden reszhalmaz": every subset).
void minden_reszhalmaz(benchmark::State& state) {
  const auto f = veletlen(40, 1000, state.range(0), state.range(1));
  lezaro l = uj_lezaro(40, f);
  vilag(l, oszlopok(20));
  const std::uint64_t kezdet = munka(l);
  for (auto _ : state) {
    halmaz x;
    for (std::uint32_t m = 0; m < (1u << 20); ++m) {
      x.clear();
      for (std::uint32_t c = 0; c < 20; ++c)
        if (m >> c & 1) x.push_back(c);
      benchmark::DoNotOptimize(lezar(l, x).size());
    }
  }
  state.counters["visits"] = static_cast<double>(munka(l) - kezdet) / state.iterations();
}
BENCHMARK(minden_reszhalmaz)
    ->Args({2, 4})
    ->Args({3, 5})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void szeles_elemzes(benchmark::State& state) {  // wide analysis
  const auto f = veletlen(40, 1000, state.range(0), state.range(1));
  lezaro l = uj_lezaro(40, f);
  std::size_t kulcsok = 0;
  bool pontos = true;
  for (auto _ : state) {
    const sema_elemzes e = elemez(40, f, l, oszlopok(20));
    kulcsok = e.kulcsok.lista.size();
    pontos = e.forma.allapot.meghatarozott;
  }
  state.counters["keys"] = static_cast<double>(kulcsok);
  state.counters["exact"] = pontos;
}
BENCHMARK(szeles_elemzes)
    ->Args({1, 3})
    ->Args({2, 4})
    ->Args({3, 5})
    ->Args({4, 6})
    ->Unit(benchmark::kMillisecond);

// The whole schema: 1 000 dependencies inside 20 columns.
void egesz_sema(benchmark::State& state) {  // whole schema
  const auto f = veletlen(20, 1000, state.range(0), state.range(1));
  lezaro l = uj_lezaro(20, f);
  for (auto _ : state) {
    benchmark::DoNotOptimize(minimalis_fedes(20, f));
    benchmark::DoNotOptimize(elemez(20, f, l, oszlopok(20)));
  }
}
BENCHMARK(egesz_sema)->Args({1, 3})->Args({3, 5})->Unit(benchmark::kMillisecond);

void felbontasok(benchmark::State& state) {  // decompositions
  const auto f = veletlen(40, 1000, state.range(0), state.range(1));
  lezaro l = uj_lezaro(40, f);
  bool pontos = true;
  for (auto _ : state) {
    benchmark::DoNotOptimize(harmadik_nf_szintezis(40, f, l, oszlopok(20)));
    pontos = bcnf_felbontas(f, l, oszlopok(20)).allapot.meghatarozott;
  }
  state.counters["exact"] = pontos;
}
BENCHMARK(felbontasok)->Args({2, 4})->Args({3, 5})->Unit(benchmark::kMillisecond);

// Near the key limit: m pairs A(i) <-> B(i) have 2^m keys; m = 10 passes
// kMaxKulcsok.
void kulcs_korlat(benchmark::State& state) {  // key limit
  const auto m = static_cast<std::uint32_t>(state.range(0));
  std::vector<ff> g;
  for (std::uint32_t i = 0; i < m; ++i) {
    g.push_back({{2 * i}, {2 * i + 1}});
    g.push_back({{2 * i + 1}, {2 * i}});
  }
  std::size_t db = 0;
  bool pontos = true;
  for (auto _ : state) {
    const kulcs_lista k = jelolt_kulcsok(2 * m, oszlopok(2 * m), g);
    db = k.lista.size();
    pontos = k.allapot.meghatarozott;
  }
  state.counters["keys"] = static_cast<double>(db);
  state.counters["exact"] = pontos;
}
BENCHMARK(kulcs_korlat)->DenseRange(6, 10, 1)->Unit(benchmark::kMillisecond);

// Near the work limit of the subset search: w columns A(i) of the sub-schema
// imply B only all together, through Y outside it (A(1),...,A(w) -> Y and
// Y -> B), so every one of the 2^w subsets of the A(i) is free and looked at.
void munka_korlat(benchmark::State& state) {  // work limit
  const auto w = static_cast<std::uint32_t>(state.range(0));
  const std::vector<ff> f = {{oszlopok(w), {w + 1}}, {{w + 1}, {w}}};
  lezaro l = uj_lezaro(w + 2, f);
  bool pontos = true;
  const std::uint64_t kezdet = munka(l);
  for (auto _ : state) pontos = vetit(w + 2, f, l, oszlopok(w + 1)).allapot.meghatarozott;
  state.counters["visits"] = static_cast<double>(munka(l) - kezdet) / state.iterations();
  state.counters["exact"] = pontos;
}
BENCHMARK(munka_korlat)->DenseRange(14, 24, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lossless

BENCHMARK_MAIN();
