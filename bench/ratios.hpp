// Ratios of benchmark times, reported by the run that measured them. The
// console shows the runs as usual; MedianTimes keeps the median real and CPU
// time of every benchmark over its repetitions, and print_ratio writes the
// ratio of two of them. Timings on a shared machine are noisy: the medians
// of several repetitions, taken in one run, are the figures to quote.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qv_bench {

class MedianTimes : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
      Times& t = times_[r.run_name.function_name];
      t.real.push_back(r.GetAdjustedRealTime());
      t.cpu.push_back(r.GetAdjustedCPUTime());
    }
  }
  // Median times of the benchmark of that name, in its unit; 0 when it did
  // not run.
  double real(const std::string& name) const { return median(name, &Times::real); }
  double cpu(const std::string& name) const { return median(name, &Times::cpu); }
  std::size_t repetitions(const std::string& name) const {
    const auto t = times_.find(name);
    return t == times_.end() ? 0 : t->second.real.size();
  }

 private:
  struct Times {
    std::vector<double> real, cpu;
  };
  double median(const std::string& name, std::vector<double> Times::*which) const {
    const auto t = times_.find(name);
    if (t == times_.end() || (t->second.*which).empty()) return 0.0;
    std::vector<double> v = t->second.*which;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
  }
  std::map<std::string, Times> times_;
};

// A benchmark measured against its yardstick, with the target of the ratio
// ("" for none).
struct Ratio {
  std::string measured, yardstick, target;
};

inline void print_ratio(const MedianTimes& t, const Ratio& r) {
  const double a = t.real(r.measured), b = t.real(r.yardstick);
  if (a <= 0.0 || b <= 0.0) return;
  std::printf("ratio %s / %s: real %.3f, CPU %.3f (medians of %zu and %zu repetitions)%s%s\n", r.measured.c_str(),
              r.yardstick.c_str(), a / b, t.cpu(r.measured) / t.cpu(r.yardstick), t.repetitions(r.measured),
              t.repetitions(r.yardstick), r.target.empty() ? "" : ", target ", r.target.c_str());
}

// Runs the benchmarks chosen on the command line, each repeated
// `repetitions` times unless the command line says otherwise, and prints
// the ratios.
inline int run_with_ratios(int argc, char** argv, const std::vector<Ratio>& ratios, int repetitions = 5) {
  std::vector<char*> args(argv, argv + argc);
  std::string reps = "--benchmark_repetitions=" + std::to_string(repetitions);
  const bool given = std::any_of(args.begin(), args.end(), [](const char* a) {
    return std::string(a).rfind("--benchmark_repetitions", 0) == 0;
  });
  if (!given) args.push_back(reps.data());
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  MedianTimes times;
  benchmark::RunSpecifiedBenchmarks(&times);
  for (const Ratio& r : ratios) print_ratio(times, r);
  std::fflush(stdout);
  benchmark::Shutdown();
  return 0;
}

}  // namespace qv_bench
