// Source-strength solver: the constant-strength source panel method of Hess
// and Smith (Calculation of potential flow about arbitrary bodies, Progress
// in Aeronautical Sciences 8, 1967), with the body's symmetry about the centre
// plane used through image panels (same sign for surge, heave and pitch,
// opposite sign for sway, roll and yaw), images in a sloping bottom at finite
// depth, panel influences taken as point sources at the centroids outside a
// near radius, and the system solved by Gauss-Seidel sweeps.
//
// The constant 1/(2·3.14) and the conversion of the slope with 3.14159 are
// the method's own values, kept so that results do not change.
//
// Departures, so that a case that cannot be solved is never reported as a
// result:
//  * the sweeps stop after 999 (the width of the sweep counter of the log)
//    with a message that the iteration did not converge;
//  * a largest change or a strength that is not a finite number ends the
//    iteration as a failure (it would otherwise pass the test R ≤ EPS).
// The admissible error and the sea bed below the hull are checked with the
// task's input (RDINA.cpp). Each of these ends the run with a console line and without result file.
//
// The pair loop of the influence factors and the sweep run in vector form in
// kernels.cpp, with the same bits as the scalar form of scalar_reference.cpp.
#include "solver.hpp"

#include <cmath>

#include "kernels.hpp"
#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/shell.hpp"

namespace qv::am {

std::array<float, 6> MODVEC{};

namespace {

constexpr float UNIT6[6][6] = {
    {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f},
};

constexpr float CSRC = 0.15923566f;   // 1/(2·3.14)
constexpr float NEARSC = 0.6666667f;  // near radius: two thirds of the station spacing
constexpr float PIDEG = 3.14159f;
constexpr float DEEP = 1000.0f;

inline std::size_t ix(int i) { return static_cast<std::size_t>(i - 1); }

[[noreturn]] void refuse(std::string_view text) {
  qv::con().write_free({text});
  qv::refuse_task();
}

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

void SETMOD(int k) {
  for (int l = 1; l <= 6; ++l) MODVEC[ix(l)] = UNIT6[ix(l)][ix(k)];
}

void BCMODE(const PanelSet& p, int k, ModeColumns& BC) {
  for (int i = 1; i <= p.F; ++i) {
    double s = 0.0;
    for (int l = 1; l <= 6; ++l) s += static_cast<double>(MODVEC[ix(l)]) * GNORM(p, l, i);
    BC[ix(k)][ix(i)] = sgl(2.0 * sgl(s));
  }
}

void BOTSET(BotGeo& b, float DEPTH) {
  b.ALPHA = sgl(static_cast<double>(b.ALPHA) / 180.0 * PIDEG);
  const float a2 = sgl(static_cast<double>(b.ALPHA) + b.ALPHA);
  b.SINA = sgl(std::sin(static_cast<double>(b.ALPHA)));
  b.COSA = sgl(std::cos(static_cast<double>(b.ALPHA)));
  b.SIN2A = sgl(std::sin(static_cast<double>(a2)));
  b.COS2A = sgl(std::cos(static_cast<double>(a2)));
  b.H2SINA = sgl(2.0 * DEPTH * b.SINA);
  b.H2COSA = sgl(2.0 * DEPTH * b.COSA);
}

SourceColumns INFSET(const PanelSet& p, const BotGeo& bot, Influence& inf) {
  const int F = p.F;
  inf.F = F;
  inf.K.assign(static_cast<std::size_t>(F) * F, 0.0f);
  inf.KP.assign(static_cast<std::size_t>(F) * F, 0.0f);

  SourceColumns s;
  for (auto* col : {&s.nlen, &s.cj, &s.xb, &s.zb}) col->resize(static_cast<std::size_t>(F));
  for (int j = 1; j <= F; ++j) {
    const double nx = p.PVX[ix(j)], ny = p.PVY[ix(j)], nz = p.PVZ[ix(j)];
    s.nlen[ix(j)] = sgl(std::sqrt(nx * nx + ny * ny + nz * nz));
    s.cj[ix(j)] = sgl(static_cast<double>(p.PAREA[ix(j)]) * CSRC);
    BOTIMG(bot, p.PCX[ix(j)], p.PCZ[ix(j)], s.xb[ix(j)], s.zb[ix(j)]);
  }
  return s;
}

void INFLU(const PanelSet& p, bool deep, float rnear, const BotGeo& bot, Influence& inf) {
  const SourceColumns s = INFSET(p, bot, inf);
  const auto F = static_cast<std::size_t>(p.F);
  std::vector<double> nx(p.PVX.begin(), p.PVX.begin() + F), ny(p.PVY.begin(), p.PVY.begin() + F),
      nz(p.PVZ.begin(), p.PVZ.begin() + F), nl(s.nlen.begin(), s.nlen.end()), c(s.cj.begin(), s.cj.end());
  const PairColumns cols{p.PCX.data(), p.PCY.data(), p.PCZ.data(), nx.data(),  ny.data(),
                         nz.data(),    nl.data(),    c.data(),     s.xb.data(), s.zb.data()};
  kernels().influence(cols, p.F, deep, rnear, inf.K.data(), inf.KP.data());
}

float SWEEP(const Influence& inf, const ModeColumns& BC, SigTable& SIG) { return kernels().sweep(inf, BC, SIG); }

void T5AB(const PanelSet& p, ModeColumns& BC, float EPS, float DEPTH, std::int32_t iflag7, BotGeo& bot,
          float& RNEAR) {
  const bool deep = DEPTH == DEEP;

  RNEAR = sgl(static_cast<double>(RNEAR) * NEARSC);
  BOTSET(bot, DEPTH);

  static Influence inf;
  INFLU(p, deep, RNEAR, bot, inf);

  ITERATE(inf, BC, EPS, iflag7);
}

void ITERATE(const Influence& inf, ModeColumns& BC, float EPS, std::int32_t iflag7) {
  static SigTable SIG;
  for (std::size_t m = 0; m < 6; ++m) SIG[m] = BC[m];

  using namespace qv::literals;
  static const qv::Format below("(i3,' MAX ПОГРЕШНОСТЬ ИТЕРAЦ. ПРОЦECCA ',F10.3,' <',F5.3)"_866);
  static const qv::Format above("(i3,' MAX ПОГРЕШНОСТЬ ИТЕРAЦ. ПРОЦECCA ',F10.3,' >',F5.3)"_866);
  auto& con = qv::con();
  for (int sweep = 1;; ++sweep) {
    const float R = SWEEP(inf, BC, SIG);
    if (!std::isfinite(R)) refuse("Error - Iteration diverged: the strengths are not finite numbers!");
    if (R <= EPS) {
      if (iflag7 == 1) con.write(below, {sweep, R, EPS});
      for (std::size_t m = 0; m < 6; ++m) BC[m] = SIG[m];
      return;
    }
    if (iflag7 == 1) con.write(above, {sweep, R, EPS});
    if (sweep == MAXSWEEP) refuse("Error - Iteration did not converge in 999 sweeps!");
  }
}

}  // namespace qv::am
