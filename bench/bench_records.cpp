// Formatting speed of the record layer: 360 000 records of six G13.5 fields
// (the longest result file of the suite) written to a file, beside the same
// values written with the C library's nearest conversion, %13.5G. The two
// texts differ (G13.5 has its own exponent form and trailing blanks); the C
// library's time is the yardstick, and the run ends with the ratio
// ours / C library of the median times.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "qv/records.hpp"
#include "ratios.hpp"

namespace {

constexpr int kRecords = 360000;

// Six values a record, of magnitudes from 1e-4 to 1e7 and both signs: about
// half of the fields take the fixed form, half the exponent form.
std::vector<float> g_values;

void make_values() {
  g_values.resize(6 * kRecords);
  std::mt19937 rng(42);
  std::uniform_real_distribution<double> mant(-1.0, 1.0);
  for (auto& x : g_values) x = static_cast<float>(mant(rng) * std::pow(10.0, static_cast<int>(rng() % 12) - 4));
}

void SuiteRecords(benchmark::State& state) {
  static const qv::Format f("(6g13.5)");
  for (auto _ : state) {
    qv::Unit u(9);
    u.open_or_create("/tmp/qv_bench_records.txt");
    for (int r = 0; r < kRecords; ++r) {
      const float* p = &g_values[6 * r];
      u.write(f, {p[0], p[1], p[2], p[3], p[4], p[5]});
    }
    u.close(qv::Disposition::Delete);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void CLibraryRecords(benchmark::State& state) {
  for (auto _ : state) {
    std::FILE* f = std::fopen("/tmp/qv_bench_printf.txt", "wb");
    for (int r = 0; r < kRecords; ++r) {
      const float* p = &g_values[6 * r];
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

int main(int argc, char** argv) {
  make_values();
  return qv_bench::run_with_ratios(argc, argv, {{"SuiteRecords", "CLibraryRecords", "<= 0.35"}});
}
