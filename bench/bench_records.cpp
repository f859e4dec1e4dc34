// Formatting speed of the record layer: 360 000 records of six G13.5 fields
// (the longest result file of the suite) written to a file, beside the same
// values written with the C library's nearest conversion, %13.5G. The two
// texts differ (G13.5 has its own exponent form and trailing blanks); the C
// library's time is the yardstick. Run: bench_records (ratio = ours / libc).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "qv/records.hpp"

namespace {

constexpr int kRecords = 360000;

const std::vector<float>& values() {
  static const std::vector<float> v = [] {
    std::vector<float> out(6 * kRecords);
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> mant(-1.0, 1.0);
    for (auto& x : out) x = static_cast<float>(mant(rng) * std::pow(10.0, static_cast<int>(rng() % 12) - 4));
    return out;
  }();
  return v;
}

void SuiteRecords(benchmark::State& state) {
  const auto& v = values();
  static const qv::Format f("(6g13.5)");
  for (auto _ : state) {
    qv::Unit u(9);
    u.open_or_create("/tmp/qv_bench_records.txt");
    for (int r = 0; r < kRecords; ++r) {
      const float* p = &v[6 * r];
      u.write(f, {p[0], p[1], p[2], p[3], p[4], p[5]});
    }
    u.close(qv::Disposition::Delete);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void CLibraryRecords(benchmark::State& state) {
  const auto& v = values();
  for (auto _ : state) {
    std::FILE* f = std::fopen("/tmp/qv_bench_printf.txt", "wb");
    for (int r = 0; r < kRecords; ++r) {
      const float* p = &v[6 * r];
      std::fprintf(f, "%13.5G%13.5G%13.5G%13.5G%13.5G%13.5G\r\n", p[0], p[1], p[2], p[3], p[4], p[5]);
    }
    std::fclose(f);
    std::remove("/tmp/qv_bench_printf.txt");
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

BENCHMARK(SuiteRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(CLibraryRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
