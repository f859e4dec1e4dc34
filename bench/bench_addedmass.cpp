// The added-mass solver on a Wigley hull of 800 panels (the limit), deep
// water, EPS 0.1: the influence tables, one Gauss-Seidel sweep, and the whole
// computation from the offsets to the added masses and the equivalent
// ellipsoid.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "INT_ELL.hpp"
#include "POT.hpp"
#include "hull_routines.hpp"
#include "solver.hpp"

namespace {

using namespace qv::am;

// Wigley hull y = (B/2)(1 − (2x/L)²)(1 − (z/T)²), L = 100, B = 10, T = 6.25,
// 21 stations of 11 points: 800 triangles for 1600 requested panels.
constexpr float L = 100.0f, B = 10.0f, T = 6.25f;
constexpr int NS = 21, M = 11, NPAN = 1600;

std::unique_ptr<StationTable> wigley() {
  auto st = std::make_unique<StationTable>();
  st->NS = NS;
  for (auto& col : st->OFS) col.fill(NOPOINT);
  for (int t = 1; t <= NS; ++t) {
    const double x = -L / 2.0 + L * (t - 1) / (NS - 1);
    st->xst(t) = static_cast<float>(x);
    st->npt(t) = 2 * M;
    for (int j = 1; j <= M; ++j) {
      const double z = -T + T * (j - 1) / (M - 1);
      st->ofs(2 * j - 1, t) = static_cast<float>(z);
      st->ofs(2 * j, t) = static_cast<float>(B / 2.0 * (1.0 - std::pow(2.0 * x / L, 2)) * (1.0 - std::pow(z / T, 2)));
    }
  }
  return st;
}

struct Hull {
  std::unique_ptr<PanelSet> pan = std::make_unique<PanelSet>();
  float rnear = 0;
};

Hull panelled() {
  Hull h;
  auto st = wigley();
  const float span = std::fabs(st->xst(NS) - st->xst(1));
  h.rnear = span / (NS - 1);
  std::int32_t Q = 0;
  RESPAC(*st, NPAN, Q, 1.0f, 800);
  PANGAP(*st, Q, 1.0f, span, *h.pan);
  RXN(*h.pan);
  return h;
}

void boundary(const PanelSet& pan, ModeColumns& BC) {
  for (int k = 1; k <= 6; ++k) {
    SETMOD(k);
    BCMODE(pan, k, BC);
  }
}

void BM_Influence(benchmark::State& state) {
  Hull h = panelled();
  BotGeo bot;
  BOTSET(bot, 1000.0f);
  Influence inf;
  for (auto _ : state) {
    INFLU(*h.pan, true, h.rnear * 0.6666667f, bot, inf);
    benchmark::DoNotOptimize(inf.K.data());
  }
  state.counters["panels"] = h.pan->F;
}
BENCHMARK(BM_Influence)->Unit(benchmark::kMillisecond);

void BM_Sweep(benchmark::State& state) {
  Hull h = panelled();
  BotGeo bot;
  BOTSET(bot, 1000.0f);
  Influence inf;
  INFLU(*h.pan, true, h.rnear * 0.6666667f, bot, inf);
  auto BC = std::make_unique<ModeColumns>();
  boundary(*h.pan, *BC);
  auto SIG = std::make_unique<SigTable>();
  for (std::size_t m = 0; m < 6; ++m) (*SIG)[m] = (*BC)[m];
  int sweeps = 0;
  for (float R = 1e9f; R > 0.1f; ++sweeps) R = SWEEP(inf, *BC, *SIG);  // sweeps to converge
  for (auto _ : state) benchmark::DoNotOptimize(SWEEP(inf, *BC, *SIG));
  state.counters["panels"] = h.pan->F;
  state.counters["sweeps_to_EPS_0.1"] = sweeps;
  state.counters["pairs_per_s"] =
      benchmark::Counter(static_cast<double>(h.pan->F) * h.pan->F, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Sweep)->Unit(benchmark::kMillisecond);

// Offsets to added masses and the equivalent ellipsoid, as one run does it
// (without the files).
void BM_WholeRun(benchmark::State& state) {
  for (auto _ : state) {
    Hull h = panelled();
    auto BC = std::make_unique<ModeColumns>();
    boundary(*h.pan, *BC);
    BotGeo bot;
    T5AB(*h.pan, *BC, 0.1f, 1000.0f, T, 0, bot, h.rnear);
    auto PHI = std::make_unique<PhiTable>();
    POTDW(*h.pan, *BC, h.rnear, *PHI);
    std::array<double, 6> FRC{};
    for (int k = 1; k <= 6; ++k) ADDMAS(*h.pan, k, *PHI, 1025.0f, FRC);
    benchmark::DoNotOptimize(FRC);
    benchmark::DoNotOptimize(ELLEST(L / 2, B / 2, T));
  }
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
