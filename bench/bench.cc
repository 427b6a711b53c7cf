// Whole-process benchmarks: runs the lossless executable, and the textbook
// chase built as a program of its own, on generated instances, side by side
// in one run, then prints the goal ratios from the medians.
//
//   lossless_bench [--benchmark_filter=...]
//
// Each measurement is one process run (spawn to exit) on one instance file;
// the median of the repetitions is reported, with the peak resident memory.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "families.h"

extern char** environ;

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

ProcessRun run_process(const std::string& binary, const fs::path& input) {
  const fs::path output = g_dir / "report.txt";
  std::vector<std::string> argv = {binary, input.string(), output.string()};
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, binary.c_str(), nullptr, nullptr, args.data(), environ) != 0) {
    return {};
  }
  int status = 0;
  struct rusage usage {};
  wait4(pid, &status, 0, &usage);
  ProcessRun r;
  r.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.max_rss_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  r.verdict = last_line(output);
  return r;
}

fs::path instance(const std::string& family, int n) {
  const fs::path p = g_dir / (family + "_" + std::to_string(n) + ".txt");
  if (!fs::exists(p)) {
    std::ofstream(p, std::ios::binary) << lossless::family(family, n);
  }
  return p;
}

// Medians by benchmark name, filled by the reporter.
std::map<std::string, double> g_median;

void BM_Process(benchmark::State& state, std::string binary, std::string family) {
  const int n = static_cast<int>(state.range(0));
  const fs::path input = instance(family, n);
  ProcessRun r;
  for (auto _ : state) {
    r = run_process(binary, input);
    state.SetIterationTime(r.seconds);
  }
  state.counters["maxrss_MB"] = r.max_rss_mb;
  state.SetLabel(r.verdict.rfind("nem ", 0) == 0 ? "lossy" : "lossless");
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

  const std::string fast = LOSSLESS_BIN;
  const std::string textbook = LOSSLESS_TEXTBOOK_BIN;
  auto add = [&](const char* name, const std::string& bin, const char* family,
                 std::vector<int> sizes, int repetitions) {
    auto* b = benchmark::RegisterBenchmark(name, BM_Process, bin, std::string(family));
    for (int n : sizes) b->Arg(n);
    b->UseManualTime()
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
  };
  add("textbook/chain", textbook, "chain", {100, 200, 400}, 3);
  add("fast/chain", fast, "chain", {100, 200, 400, 1000, 2000, 4000, 8000}, 9);
  add("fast/decoy", fast, "decoy", {4000}, 9);
  add("textbook/star", textbook, "star", {1000, 2000}, 3);
  add("fast/star", fast, "star", {1000, 2000, 100000, 200000, 400000}, 9);
  add("textbook/wide", textbook, "wide", {50, 100}, 3);
  add("fast/wide", fast, "wide", {50, 100, 1000, 2000}, 5);
  add("textbook/random", textbook, "random", {200, 400}, 3);
  add("fast/random", fast, "random", {200, 400, 100000, 400000}, 5);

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
  const double s1 = median("fast/star/100000");
  const double s4 = median("fast/star/400000");
  goal("star 100k -> 400k: time ratio", s4 / s1, std::pow(4.0, 1.15), false);
  const double d4 = median("fast/decoy/4000");
  goal("decoy 4000 / chain 4000: time ratio", d4 / c4, 1.3, false);
  std::printf("(peak memory of chain 8000: see maxrss_MB above; goal <= 256)\n");

  fs::remove_all(g_dir);
  return 0;
}
