// Ratios of benchmark times, reported by the run that measured them: the
// console report as usual, then, for each pair of benchmarks named, the
// ratio of their median real times and of their median CPU times over every
// repetition of the run. Timings on a shared machine are noisy; the medians
// of several repetitions are the figures to quote.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qv_bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Each pair: the benchmark measured and its yardstick.
  explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs) : pairs_(std::move(pairs)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
      Times& t = times_[r.run_name.function_name];
      t.real.push_back(r.GetAdjustedRealTime());
      t.cpu.push_back(r.GetAdjustedCPUTime());
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [measured, yardstick] : pairs_) {
      const auto a = times_.find(measured), b = times_.find(yardstick);
      if (a == times_.end() || b == times_.end()) continue;
      std::printf("ratio %s / %s: real %.3f, CPU %.3f (medians of %zu and %zu repetitions)\n", measured.c_str(),
                  yardstick.c_str(), median(a->second.real) / median(b->second.real),
                  median(a->second.cpu) / median(b->second.cpu), a->second.real.size(), b->second.real.size());
    }
    std::fflush(stdout);
  }

 private:
  struct Times {
    std::vector<double> real, cpu;
  };
  static double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
  }
  std::vector<std::pair<std::string, std::string>> pairs_;
  std::map<std::string, Times> times_;
};

// Runs the benchmarks chosen on the command line (each repeated `repetitions`
// times unless the command line says otherwise) and reports the ratios.
inline int run_with_ratios(int argc, char** argv, std::vector<std::pair<std::string, std::string>> pairs,
                           int repetitions = 5) {
  std::vector<char*> args(argv, argv + argc);
  std::string reps = "--benchmark_repetitions=" + std::to_string(repetitions);
  const bool given = std::any_of(args.begin(), args.end(), [](const char* a) {
    return std::string(a).rfind("--benchmark_repetitions", 0) == 0;
  });
  if (!given) args.push_back(reps.data());
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  RatioReporter reporter(std::move(pairs));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace qv_bench
