// Whole-process benchmarks: runs the lossless executable, the textbook chase
// built as a program of its own, and `sort -u` as a yardstick for reading,
// on generated instances, side by side in one run, then prints the goal
// ratios from the medians and checks every peak memory.
//
//   lossless_bench [--benchmark_filter=...]
//
// Each measurement is one process run (spawn to exit) on one instance file;
// the median of the repetitions is reported, with the peak resident memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "folyamat.h"

namespace fs = std::filesystem;

namespace {

fs::path g_dir;

struct ProcessRun {
  double seconds = 0;
  double max_rss_mb = 0;
  std::string verdict;
};

std::string last_line(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::string line, last;
  while (std::getline(f, line)) last = line;
  return last;
}

// An engine is the argument vector that comes before the input and the
// output; "sort" stands for LC_ALL=C sort -u INPUT -o OUTPUT.
ProcessRun run_process(const std::vector<std::string>& engine, const fs::path& input) {
  const fs::path output = g_dir / "report.txt";
  folyamat::Command c;
  if (engine[0] == "sort") {
    c.argv = {"/usr/bin/env", "LC_ALL=C", "sort",         "-u",
              input.string(), "-o",       output.string()};
  } else {
    c.argv = engine;
    c.argv.push_back(input.string());
    c.argv.push_back(output.string());
  }
  c.dir = g_dir;
  const auto start = std::chrono::steady_clock::now();
  const folyamat::Result res = folyamat::run(c);
  ProcessRun r;
  r.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.max_rss_mb = static_cast<double>(res.max_rss_kb) / 1024.0;
  r.verdict = engine[0] == "sort" ? "" : last_line(output);
  return r;
}

// The instance file of `family` at size n, written by lossless_generate in a
// child process: a child's peak memory as the kernel reports it starts from
// the peak of the process that spawned it, so this one stays small.
fs::path instance(const std::string& family, int n) {
  const fs::path p = g_dir / (family + "_" + std::to_string(n) + ".txt");
  if (!fs::exists(p)) {
    folyamat::Command c;
    c.argv = {"/bin/sh",
              "-c",
              "exec \"$0\" \"$1\" \"$2\" > \"$3\"",
              LOSSLESS_GENERATE_BIN,
              family,
              std::to_string(n),
              p.string()};
    folyamat::run(c);
  }
  return p;
}

// Medians by benchmark name, filled by the reporter; the largest peak
// memory and the input size by benchmark name, filled by the runs.
std::map<std::string, double> g_median;
std::map<std::string, double> g_peak_mb, g_input_mb;

void BM_Process(benchmark::State& state, std::string label,
                std::vector<std::string> engine, std::string family) {
  const int n = static_cast<int>(state.range(0));
  const fs::path input = instance(family, n);
  ProcessRun r;
  double peak = 0;
  for (auto _ : state) {
    r = run_process(engine, input);
    state.SetIterationTime(r.seconds);
    peak = std::max(peak, r.max_rss_mb);
  }
  const std::string name = label + "/" + std::to_string(n);
  g_peak_mb[name] = peak;
  g_input_mb[name] = static_cast<double>(fs::file_size(input)) / 1048576.0;
  state.counters["maxrss_MB"] = peak;
  if (engine[0] != "sort") {
    state.SetLabel(r.verdict.rfind("nem ", 0) == 0 ? "lossy" : "lossless");
  }
}

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
    for (const auto& run : runs) {
      if (run.aggregate_name == "median") {
        g_median[run.run_name.function_name + "/" + run.run_name.args] =
            run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

void goal(const char* what, double value, double limit, bool at_least) {
  if (std::isnan(value)) {
    std::printf("%-48s not measured in this run\n", what);
    return;
  }
  const bool ok = at_least ? value >= limit : value <= limit;
  std::printf("%-48s %10.2f  (%s %.2f)  %s\n", what, value, at_least ? ">=" : "<=", limit,
              ok ? "met" : "MISSED");
}

double median(const std::string& name) {
  auto it = g_median.find(name);
  return it == g_median.end() ? NAN : it->second;
}

}  // namespace

int main(int argc, char** argv) {
  g_dir = fs::temp_directory_path() / ("lossless_bench_" + std::to_string(getpid()));
  fs::create_directories(g_dir);

  const std::vector<std::string> fast = {LOSSLESS_BIN};
  const std::vector<std::string> textbook = {LOSSLESS_TEXTBOOK_BIN};
  const std::vector<std::string> sort = {"sort"};
  auto add = [&](const char* name, const std::vector<std::string>& engine,
                 const char* family, std::vector<int> sizes, int repetitions) {
    auto* b = benchmark::RegisterBenchmark(name, BM_Process, std::string(name), engine,
                                           std::string(family));
    for (int n : sizes) b->Arg(n);
    b->UseManualTime()
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
  };
  add("textbook/chain", textbook, "chain", {100, 200, 400}, 3);
  add("fast/chain", fast, "chain", {100, 200, 400, 1000, 2000, 4000, 8000}, 9);
  add("fast/chain_unpadded", fast, "chain_unpadded", {4000}, 9);
  add("fast/decoy", fast, "decoy", {4000}, 9);
  add("textbook/star", textbook, "star", {1000, 2000}, 3);
  add("fast/star", fast, "star", {1000, 2000, 100000, 200000, 400000}, 9);
  add("fast/star_fifty", fast, "star_fifty", {400000}, 5);
  add("fast/commas", fast, "commas", {20000000}, 5);
  add("textbook/wide", textbook, "wide", {50, 100}, 3);
  add("fast/wide", fast, "wide", {50, 100, 1000, 2000}, 5);
  add("textbook/random", textbook, "random", {200, 400}, 3);
  add("fast/random", fast, "random", {200, 400, 100000, 400000}, 5);
  add("fast/line_padded", fast, "line_padded", {100000}, 9);
  add("fast/line_unpadded", fast, "line_unpadded", {100000}, 9);
  add("fast/random_names", fast, "random_names", {131000}, 9);
  add("fast/colliding_names", fast, "colliding_names", {131000}, 9);
  add("fast/many_deps", fast, "many_deps", {1000000}, 5);
  add("fast/short_rows", fast, "short_rows", {3400000}, 5);
  add("sort/short_rows", sort, "short_rows", {3400000}, 5);
  add("fast/shared_key", fast, "shared_key", {16000}, 9);
  add("sort/shared_key", sort, "shared_key", {16000}, 9);
  add("fast/idle_rules", fast, "idle_rules", {20000}, 9);
  add("sort/idle_rules", sort, "idle_rules", {20000}, 9);
  add("fast/long_left", fast, "long_left", {200000}, 9);
  add("sort/long_left", sort, "long_left", {200000}, 9);

  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nGoals (medians of whole-process times):\n");
  const double tb400 = median("textbook/chain/400");
  const double f400 = median("fast/chain/400");
  goal("chain 400: textbook / fast", tb400 / f400, 500, true);
  const double c2 = median("fast/chain/2000");
  const double c4 = median("fast/chain/4000");
  const double c8 = median("fast/chain/8000");
  goal("chain 2000 -> 4000: time ratio", c4 / c2, std::pow(2.0, 2.2), false);
  goal("chain 4000 -> 8000: time ratio", c8 / c4, std::pow(2.0, 2.2), false);
  goal("chain 4000: unpadded / padded names", median("fast/chain_unpadded/4000") / c4,
       1.3, false);
  const double s1 = median("fast/star/100000");
  const double s4 = median("fast/star/400000");
  goal("star 100k -> 400k: time ratio", s4 / s1, std::pow(4.0, 1.15), false);
  const double d4 = median("fast/decoy/4000");
  goal("decoy 4000 / chain 4000: time ratio", d4 / c4, 1.3, false);
  goal("100 000 names on a line: unpadded / padded",
       median("fast/line_unpadded/100000") / median("fast/line_padded/100000"), 2, false);
  goal("colliding / random names",
       median("fast/colliding_names/131000") / median("fast/random_names/131000"), 2,
       false);
  for (const char* f : {"short_rows/3400000"}) {
    goal((std::string(f) + ": fast / sort -u").c_str(),
         median(std::string("fast/") + f) / median(std::string("sort/") + f), 1, false);
  }
  for (const char* f : {"shared_key/16000", "idle_rules/20000", "long_left/200000"}) {
    goal((std::string(f) + ": fast / sort -u").c_str(),
         median(std::string("fast/") + f) / median(std::string("sort/") + f), 5, false);
  }
  if (g_peak_mb.count("fast/many_deps/1000000")) {
    goal("many_deps 1000000: peak MB", g_peak_mb["fast/many_deps/1000000"], 64, false);
  }
  if (g_peak_mb.count("fast/chain/8000")) {
    goal("chain 8000: peak MB", g_peak_mb["fast/chain/8000"], 256, false);
  }
  // Every fast run: peak memory within four times the input plus 32 MB.
  for (const auto& [name, peak] : g_peak_mb) {
    if (name.rfind("fast/", 0) != 0) continue;
    goal((name + ": peak MB").c_str(), peak, 4 * g_input_mb[name] + 32, false);
  }

  fs::remove_all(g_dir);
  return 0;
}
