// The added-mass solver on a Wigley hull of 800 panels a side, deep water,
// EPS 0.1: the influence tables, one Gauss-Seidel sweep, the potentials, the
// ellipsoid sums and the whole computation from the offsets to the added
// masses and the equivalent ellipsoid, each in vector form with every kernel
// set the processor runs, and beside them in the plain scalar form (the
// yardstick, addedmass/reference/). Reading the two influence tables once is
// the memory bound of a sweep. Beside them the whole computation for the
// hull's double body in deep water and at depths of 2 and 1.5 draughts,
// where its images in the free surface and the bottom are summed.
//
// After the runs the program prints the figures of merit (medians of the
// repetitions, CPU time): the whole run against the scalar yardstick, one
// sweep against the memory bound, and the double body's run at finite depth
// against deep water. The panel integrals of the near pairs are the same
// scalar code in both forms (the vector form takes each once, the yardstick
// twice); on the hull here they are about a third of a vector run. Run:
//     bench_addedmass --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "INT_ELL.hpp"
#include "POT.hpp"
#include "hull_routines.hpp"
#include "kernels.hpp"
#include "ratios.hpp"
#include "scalar_reference.hpp"
#include "solver.hpp"

namespace {

using namespace qv::addedmass;

// Wigley hull y = (B/2)(1 − (2x/L)²)(1 − (z/T)²), L = 100, B = 10, T = 6.25,
// 21 stations of 11 points: 800 triangles for 1600 requested panels.
constexpr float L = 100.0f, B = 10.0f, T = 6.25f;
constexpr int NS = 21, M = 11, NPAN = 1600;
constexpr float EPS = 0.1f, DEEP = 1000.0f;

// The hull as the reader leaves it; `mirrored`: each contour mirrored about
// the waterline into the double body (21 points a station).
std::unique_ptr<StationTable> wigley(bool mirrored = false) {
  auto st = std::make_unique<StationTable>();
  st->NS = NS;
  for (auto& col : st->OFS) col.fill(NOPOINT);
  for (int t = 1; t <= NS; ++t) {
    const double x = -L / 2.0 + L * (t - 1) / (NS - 1);
    st->xst(t) = static_cast<float>(x);
    st->npt(t) = mirrored ? 4 * M - 2 : 2 * M;
    for (int j = 1; j <= M; ++j) {
      const double z = -T + T * (j - 1) / (M - 1);
      const auto y = static_cast<float>(B / 2.0 * (1.0 - std::pow(2.0 * x / L, 2)) * (1.0 - std::pow(z / T, 2)));
      st->ofs(2 * j - 1, t) = static_cast<float>(z);
      st->ofs(2 * j, t) = y;
      if (mirrored) {
        st->ofs(4 * M - 2 * j - 1, t) = static_cast<float>(-z);
        st->ofs(4 * M - 2 * j, t) = y;
      }
    }
  }
  return st;
}

struct Hull {
  std::unique_ptr<PanelSet> pan = std::make_unique<PanelSet>();
};

Hull panelled(bool mirrored = false) {
  Hull h;
  auto st = wigley(mirrored);
  const float span = std::fabs(st->xst(NS) - st->xst(1));
  std::int32_t Q = 0;
  RESPAC(*st, NPAN, Q, 1.0f, MAXPAN);
  PANGAP(*st, Q, 1.0f, span, *h.pan);
  RXN(*h.pan);
  return h;
}

void boundary(const PanelSet& pan, ModeColumns& BC) {
  ModeVector MODVEC{};
  for (int k = 1; k <= 6; ++k) {
    SETMOD(k, MODVEC);
    BCMODE(pan, MODVEC, k, BC);
  }
}

// The routines of one form: the vector form of a kernel set, or the scalar
// yardstick (no set). The vector forms keep the potential factors of the
// near pairs with the influence factors and the potentials read them back,
// as the program does; the yardstick integrates the near pairs in both.
struct Form {
  const Kernels* set;
  void influ(const PanelSet& p, Images kind, const BotGeo& bot, Influence& inf, NearPotentials& near) const {
    if (set) INFLU(p, kind, bot, inf, &near, *set); else scalar::INFLU(p, kind, bot, inf);
  }
  float sweep(const Influence& inf, const ModeColumns& BC, SigTable& SIG) const {
    return set ? SWEEP(inf, BC, SIG, *set) : scalar::SWEEP(inf, BC, SIG);
  }
  void potdw(const PanelSet& p, const ModeColumns& sigma, const NearPotentials& near, PhiTable& PHI) const {
    if (set) POTDW(p, sigma, PHI, &near, *set); else scalar::POTDW(p, sigma, PHI);
  }
  void potfd(const PanelSet& p, const ModeColumns& sigma, const BotGeo& bot, const NearPotentials& near,
             PhiTable& PHI) const {
    if (set) POTFD(p, sigma, bot, PHI, &near, *set); else scalar::POTFD(p, sigma, bot, PHI);
  }
  EllSums ellsums(float A, float B, float C) const {
    return set ? ELLSUMS(A, B, C, *set) : scalar::ELLSUMS(A, B, C);
  }
};
const Form scalar_form{nullptr};

// A fixed hull with its influence tables and converged strengths.
struct Solved {
  Hull h = panelled();
  Influence inf;
  NearPotentials near;
  std::unique_ptr<ModeColumns> BC = std::make_unique<ModeColumns>();
  std::unique_ptr<SigTable> SIG = std::make_unique<SigTable>();
  int sweeps = 0;
  Solved() {
    BotGeo bot;
    BOTSET(bot, DEEP);
    INFLU(*h.pan, Images::Deep, bot, inf, &near);
    boundary(*h.pan, *BC);
    for (std::size_t m = 0; m < 6; ++m) (*SIG)[m] = (*BC)[m];
    for (float R = 1e9f; R > EPS; ++sweeps) R = SWEEP(inf, *BC, *SIG);
  }
};
const Solved& solved() {
  static const Solved s;
  return s;
}

void Tables(benchmark::State& state, const Form* f) {
  const Hull h = panelled();
  BotGeo bot;
  BOTSET(bot, DEEP);
  Influence inf;
  NearPotentials near;
  for (auto _ : state) {
    f->influ(*h.pan, Images::Deep, bot, inf, near);
    benchmark::DoNotOptimize(inf.K.data());
  }
}

void Sweep(benchmark::State& state, const Form* f) {
  const Solved& s = solved();
  auto SIG = std::make_unique<SigTable>(*s.SIG);
  for (auto _ : state) benchmark::DoNotOptimize(f->sweep(s.inf, *s.BC, *SIG));
  state.counters["panels"] = s.inf.F;
  state.counters["sweeps_to_EPS"] = s.sweeps;
  std::size_t near = 0;
  for (const auto& row : s.near.rows) near += row.size();
  state.counters["near_pairs"] = static_cast<double>(near);
}

// Reads every entry of K and K' once: the memory bound of a sweep.
void TablesRead(benchmark::State& state) {
  const Solved& s = solved();
  for (auto _ : state) {
    std::uint64_t x[4] = {0, 0, 0, 0};
    for (const std::vector<float>* table : {&s.inf.K, &s.inf.KP}) {
      const float* p = table->data();
      const std::size_t n = table->size() / 8 * 8;
      for (std::size_t k = 0; k < n; k += 8) {
        std::uint64_t w[4];
        std::memcpy(w, p + k, sizeof w);
        for (int q = 0; q < 4; ++q) x[q] ^= w[q];
      }
    }
    benchmark::DoNotOptimize(x);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(2 * s.inf.K.size() * sizeof(float)));
}

void Potentials(benchmark::State& state, const Form* f) {
  const Solved& s = solved();
  auto sigma = std::make_unique<ModeColumns>();
  for (std::size_t m = 0; m < 6; ++m) (*sigma)[m] = (*s.SIG)[m];
  auto PHI = std::make_unique<PhiTable>();
  for (auto _ : state) {
    f->potdw(*s.h.pan, *sigma, s.near, *PHI);
    benchmark::DoNotOptimize(PHI->data());
  }
}

void EllipsoidSums(benchmark::State& state, const Form* f) {
  for (auto _ : state) benchmark::DoNotOptimize(f->ellsums(L / 2, B / 2, T));
}

// Offsets to added masses and the equivalent ellipsoid, as one run does it
// (without the files and the console), in deep water or at the depth
// DEPTH; `mirrored`: the double body, whose images at finite depth lie in
// the free surface and the bottom.
void Run(benchmark::State& state, const Form* f, bool mirrored, float DEPTH) {
  for (auto _ : state) {
    Hull h = panelled(mirrored);
    auto BC = std::make_unique<ModeColumns>();
    boundary(*h.pan, *BC);
    // The solver's steps: bottom, tables, sweeps to EPS.
    BotGeo bot;
    bot.LAYER = mirrored;
    BOTSET(bot, DEPTH);
    Influence inf;
    NearPotentials near;
    const RunImages run = images_of(DEPTH, mirrored);
    f->influ(*h.pan, run.solver, bot, inf, near);
    auto SIG = std::make_unique<SigTable>();
    for (std::size_t m = 0; m < 6; ++m) (*SIG)[m] = (*BC)[m];
    while (f->sweep(inf, *BC, *SIG) > EPS) {
    }
    for (std::size_t m = 0; m < 6; ++m) (*BC)[m] = (*SIG)[m];
    auto PHI = std::make_unique<PhiTable>();
    if (run.potentials == Images::Deep)
      f->potdw(*h.pan, *BC, near, *PHI);
    else
      f->potfd(*h.pan, *BC, bot, near, *PHI);
    std::array<double, 6> FRC{};
    for (int k = 1; k <= 6; ++k) ADDMAS(*h.pan, k, *PHI, 1025.0f, FRC);
    benchmark::DoNotOptimize(FRC);
    benchmark::DoNotOptimize(f->ellsums(L / 2, B / 2, T));
  }
}
void WholeRun(benchmark::State& state, const Form* f) { Run(state, f, false, DEEP); }
// The double body in deep water and at H/T = 2 and 1.5.
void DoubleBodyDeep(benchmark::State& state, const Form* f) { Run(state, f, true, DEEP); }
void DoubleBodyH2(benchmark::State& state, const Form* f) { Run(state, f, true, 2.0f * T); }
void DoubleBodyH15(benchmark::State& state, const Form* f) { Run(state, f, true, 1.5f * T); }

void ratio(const char* what, double a, double b, const char* target) {
  if (a > 0.0 && b > 0.0) std::printf("%-44s %8.3f  (%.3f ms / %.3f ms)%s\n", what, a / b, a, b, target);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);

  // Each kernel set the processor runs, each benchmark given its own; the
  // shared set-up runs with the widest.
  const auto sets = kernel_sets();
  std::vector<std::string> labels;
  for (const Kernels* k : sets) labels.emplace_back(k->name);
  auto each = [&](const char* name, void (*fn)(benchmark::State&, const Form*)) {
    for (std::size_t n = 0; n < sets.size(); ++n) {
      const Kernels* k = sets[n];
      benchmark::RegisterBenchmark((std::string(name) + "/" + labels[n]).c_str(),
                                   [k, fn](benchmark::State& st) {
                                     const Form form{k};
                                     fn(st, &form);
                                   })
          ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark((std::string(name) + "/scalar").c_str(),
                                 [fn](benchmark::State& st) { fn(st, &scalar_form); })
        ->Unit(benchmark::kMillisecond);
  };
  each("Influence", Tables);
  each("Sweep", Sweep);
  benchmark::RegisterBenchmark("TablesRead", TablesRead)->Unit(benchmark::kMillisecond);
  each("Potentials", Potentials);
  each("EllipsoidSums", EllipsoidSums);
  each("WholeRun", WholeRun);
  // The double body with the widest set only.
  using Body = void (*)(benchmark::State&, const Form*);
  for (auto [name, fn] : {std::pair<const char*, Body>{"DoubleBodyDeep", DoubleBodyDeep}, {"DoubleBodyH2", DoubleBodyH2},
                          {"DoubleBodyH15", DoubleBodyH15}}) {
    const Kernels* k = sets.back();
    benchmark::RegisterBenchmark(name, [k, fn](benchmark::State& st) {
      const Form form{k};
      fn(st, &form);
    })->Unit(benchmark::kMillisecond);
  }

  qv_bench::MedianTimes figures;
  benchmark::RunSpecifiedBenchmarks(&figures);

  std::printf("\nFigures of merit (median CPU time):\n");
  for (const std::string& l : labels) {
    ratio(("whole run, " + l + " / scalar yardstick").c_str(), figures.cpu("WholeRun/" + l),
          figures.cpu("WholeRun/scalar"), "");
  }
  for (const std::string& l : labels)
    ratio(("one sweep, " + l + " / reading K and K' once").c_str(), figures.cpu("Sweep/" + l),
          figures.cpu("TablesRead"), "");
  ratio("one sweep, scalar / reading K and K' once", figures.cpu("Sweep/scalar"), figures.cpu("TablesRead"), "");
  ratio("double body, finite depth H/T = 2 / deep water", figures.cpu("DoubleBodyH2"), figures.cpu("DoubleBodyDeep"),
        "");
  ratio("double body, finite depth H/T = 1.5 / deep water", figures.cpu("DoubleBodyH15"),
        figures.cpu("DoubleBodyDeep"), "");
  benchmark::Shutdown();
  return 0;
}
