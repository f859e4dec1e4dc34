// Source-strength solver: the constant-strength source panel method of Hess
// and Smith (Calculation of potential flow about arbitrary bodies, Progress
// in Aeronautical Sciences 8, 1967), with the body's symmetry about the centre
// plane used through image panels (same sign for surge, heave and pitch,
// opposite sign for sway, roll and yaw) and images in a sloping bottom at
// finite depth. A double body mirrored about the free surface z = 0 stands
// for the hull under a free surface that is rigid for surge, sway and yaw and
// has φ = 0 for heave, roll and pitch; at finite depth the free surface and
// the bottom reflect it in turn, and its images R^k D (R the rotation by
// twice the slope about the line where the two planes meet, over a flat
// bottom a shift by 2H) keep the sign of the strengths for the first three
// modes and turn it from one image to the next for the others, so that each
// mode has its own factors by both symmetries (panel_integrals.hpp). A hull
// not mirrored is a body that only the bottom bounds: one image in it. The
// normal velocity that a source panel and each of its
// images induce is taken at the centroid of the receiving panel along that
// panel's normal; a source acts as a point source at its centroid beyond
// three of its own diameters, and nearer, on itself included, by the
// closed-form integrals over its flat panel (panel_integrals.hpp). The
// equations are solved by Gauss-Seidel sweeps; each sum of a sweep is formed
// in double precision and rounded to single precision once, where it is
// stored (SWEEPLANES in solver.hpp gives its order).
//
// The constant 1/(2·3.14) and the conversion of the slope with 3.14159 are
// the method's own values.
//
// So that a case that cannot be solved is never reported as a result,
// sweeps that do not converge (999 of them, the width of the sweep counter
// of the log; changes that grow for five sweeps in a row; a strength or a
// change that is not a finite number) are followed by the direct solution
// of the same equations, with a line in the log; equations that have no
// single solution give the status Singular, on which the driver refuses the
// task.
// The admissible error and the sea bed below the hull are checked with the
// task's input (RDINA.cpp).
//
// The pair loop of the influence factors and the sweep run in vector form in
// kernels.cpp, with the same bits as the scalar form of scalar_reference.cpp.
#include "solver.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "gauss.hpp"
#include "kernels.hpp"
#include "qv/cp866.hpp"

namespace qv::addedmass {

namespace {

constexpr float UNIT6[6][6] = {
    {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f},
};

constexpr float PIDEG = 3.14159f;
constexpr float DEEP = 1000.0f;

inline std::size_t ix(int i) { return static_cast<std::size_t>(i - 1); }

}  // namespace

void RXN(PanelSet& p) {
  for (int i = 1; i <= p.F; ++i) {
    const double x = p.PCX[ix(i)], y = p.PCY[ix(i)], z = p.PCZ[ix(i)];
    const double g1 = p.PNX[ix(i)], g2 = p.PNY[ix(i)], g3 = p.PNZ[ix(i)];
    p.RN4[ix(i)] = sgl(y * g3 - z * g2);
    p.RN5[ix(i)] = sgl(z * g1 - x * g3);
    p.RN6[ix(i)] = sgl(x * g2 - y * g1);
  }
}

void SETMOD(int k, ModeVector& MODVEC) {
  for (int l = 1; l <= 6; ++l) MODVEC[ix(l)] = UNIT6[ix(l)][ix(k)];
}

void BCMODE(const PanelSet& p, const ModeVector& MODVEC, int k, ModeColumns& BC) {
  for (int i = 1; i <= p.F; ++i) {
    double s = 0.0;
    for (int l = 1; l <= 6; ++l) s += static_cast<double>(MODVEC[ix(l)]) * GNORM(p, l, i);
    BC[ix(k)][ix(i)] = sgl(2.0 * sgl(s));
  }
}

float slope_radians(float degrees) { return sgl(static_cast<double>(degrees) / 180.0 * PIDEG); }

void BOTSET(BotGeo& b, float DEPTH) {
  b.ALPHA = slope_radians(b.ALPHA);
  const float a2 = sgl(static_cast<double>(b.ALPHA) + b.ALPHA);
  b.SINA = sgl(std::sin(static_cast<double>(b.ALPHA)));
  b.COSA = sgl(std::cos(static_cast<double>(b.ALPHA)));
  b.SIN2A = sgl(std::sin(static_cast<double>(a2)));
  b.COS2A = sgl(std::cos(static_cast<double>(a2)));
  b.H2SINA = sgl(2.0 * DEPTH * b.SINA);
  b.H2COSA = sgl(2.0 * DEPTH * b.COSA);
  b.H = DEPTH;
}

RunImages images_of(float DEPTH, bool double_body) {
  if (DEPTH == DEEP) return {Images::Deep, Images::Deep};
  if (!(DEPTH < DEEP)) return {Images::Bottom, Images::Deep};
  return {finite_images(double_body), finite_images(double_body)};
}

void INFLU(const PanelSet& p, Images kind, const BotGeo& bot, Influence& inf, NearPotentials* near,
           const Kernels& set) {
  inf.F = p.F;
  const std::size_t n = static_cast<std::size_t>(p.F) * static_cast<std::size_t>(p.F);
  inf.K.assign(n, 0.0f);
  inf.KP.assign(n, 0.0f);
  inf.KR.clear();
  inf.KPR.clear();
  if (kind == Images::Layer) {
    inf.KR.assign(n, 0.0f);
    inf.KPR.assign(n, 0.0f);
  }
  SourceColumns sc;
  source_columns(p, CSRC, kind, bot, sc);
  float* tables[4] = {inf.K.data(), inf.KP.data(), inf.KR.data(), inf.KPR.data()};
  set.influence(sc.cols(), p.F, kind, tables, near);
}

float SWEEP(const Influence& inf, const ModeColumns& BC, SigTable& SIG, const Kernels& set) {
  return set.sweep(inf, BC, SIG);
}

SolveStatus T5AB(const PanelSet& p, ModeColumns& BC, float EPS, float DEPTH, std::int32_t iflag7, BotGeo& bot,
                 NearPotentials& near, qv::RecordOut& log) {
  BOTSET(bot, DEPTH);
  Influence inf;
  INFLU(p, images_of(DEPTH, bot.LAYER).solver, bot, inf, &near);
  return ITERATE(inf, BC, EPS, iflag7, log);
}

SolveStatus ITERATE(const Influence& inf, ModeColumns& BC, float EPS, std::int32_t iflag7, qv::RecordOut& log) {
  const auto SIGP = std::make_unique<SigTable>();
  SigTable& SIG = *SIGP;
  for (std::size_t m = 0; m < 6; ++m) SIG[m] = BC[m];

  using namespace qv::literals;
  static const qv::Format below("(i3,' MAX ПОГРЕШНОСТЬ ИТЕРAЦ. ПРОЦECCA ',F10.3,' <',F5.3)"_866);
  static const qv::Format above("(i3,' MAX ПОГРЕШНОСТЬ ИТЕРAЦ. ПРОЦECCA ',F10.3,' >',F5.3)"_866);
  const auto F = static_cast<std::size_t>(inf.F);
  std::vector<float> old(6 * F);
  double last = 0.0;  // the largest change of the sweep before
  int growing = 0;    // sweeps in a row whose largest change grew
  for (int sweep = 1; sweep <= MAXSWEEP; ++sweep) {
    for (std::size_t m = 0; m < 6; ++m) std::copy_n(SIG[m].begin(), F, old.begin() + static_cast<long>(m * F));
    const float R = SWEEP(inf, BC, SIG);
    if (!std::isfinite(R)) break;
    if (R <= EPS) {
      if (iflag7 == 1) log.write(below, {sweep, R, EPS});
      for (std::size_t m = 0; m < 6; ++m) BC[m] = SIG[m];
      return SolveStatus::Converged;
    }
    if (iflag7 == 1) log.write(above, {sweep, R, EPS});
    double change = 0.0;
    for (std::size_t m = 0; m < 6; ++m)
      for (std::size_t i = 0; i < F; ++i)
        change = std::max(change, std::fabs(static_cast<double>(SIG[m][i]) - old[m * F + i]));
    growing = sweep > 1 && !(change < last) ? growing + 1 : 0;
    if (!std::isfinite(change) || growing == 5) break;
    last = change;
  }
  log.write_free({"Sweeps do not converge: the strengths are solved directly."});
  return DIRECT(inf, BC) ? SolveStatus::SolvedDirectly : SolveStatus::Singular;
}

bool DIRECT(const Influence& inf, ModeColumns& BC) {
  const auto n = static_cast<std::size_t>(inf.F);
  std::array<std::array<float, MAXPAN>, 6> S{};
  std::vector<double> A(n * n);
  std::vector<std::size_t> piv(n);
  // Each table of factors once, for the modes it serves.
  const std::vector<float>* tables[4] = {&inf.K, &inf.KP, &inf.KR, &inf.KPR};
  for (const std::vector<float>* table : tables) {
    if (table->empty()) continue;
    const std::vector<float>& K = *table;
    bool used = false;
    for (int m = 1; m <= 6; ++m) used = used || &inf.of_mode(m) == table;
    if (!used) continue;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) A[i * n + j] = (i == j ? 1.0 : 0.0) + K[i * n + j];
    if (!lu_factor(A.data(), n, piv.data())) return false;
    for (std::size_t m = 0; m < 6; ++m) {
      if (&inf.of_mode(static_cast<int>(m) + 1) != table) continue;
      std::vector<double> b(BC[m].begin(), BC[m].begin() + static_cast<long>(n));
      lu_solve(A.data(), n, piv.data(), b.data());
      for (std::size_t i = 0; i < n; ++i) {
        S[m][i] = sgl(b[i]);
        if (!std::isfinite(S[m][i])) return false;
      }
    }
  }
  BC = S;
  return true;
}

}  // namespace qv::addedmass
