// Table interpolation: one curve value inside a nine-point curve, and one
// value of the twenty-row wave table (five runs of four rows).
#include <benchmark/benchmark.h>

#include "qv/interp.hpp"

namespace {

const float kX[9] = {0.14f, 0.16f, 0.18f, 0.20f, 0.22f, 0.24f, 0.26f, 0.28f, 0.30f};
const float kY[9] = {0.87f, 0.82f, 0.775f, 0.74f, 0.715f, 0.707f, 0.72f, 0.758f, 0.818f};

void BM_Sfinex1(benchmark::State& state) {
  float xx = 0.215f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(xx);
    benchmark::DoNotOptimize(qv::SFINEX1(9, kY, kX, xx));
  }
}
BENCHMARK(BM_Sfinex1);

void BM_Tabint2(benchmark::State& state) {
  float z[20], u[20], v[20];
  for (int k = 0; k < 20; ++k) {
    u[k] = 50.0f * static_cast<float>(k / 4 + 1);
    v[k] = 0.5f * static_cast<float>(k % 4 + 1);
    z[k] = 1.0f / (u[k] * v[k]);
  }
  float u0 = 125.0f, v0 = 1.25f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(u0);
    benchmark::DoNotOptimize(qv::TABINT2(20, z, u, v, u0, v0));
  }
}
BENCHMARK(BM_Tabint2);

}  // namespace

BENCHMARK_MAIN();
