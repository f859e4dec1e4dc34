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
//  * the admissible error must be above 0 (at 0 or below the sweeps could
//    never end);
//  * the sweeps stop after 999 (the width of the sweep counter of the log)
//    with a message that the iteration did not converge;
//  * a largest change or a strength that is not a finite number ends the
//    iteration as a failure (it would otherwise pass the test R ≤ EPS);
//  * at finite depth the bottom must lie below the keel (depth above the
//    draught).
// Each of these ends the run with a console line and without result file.
#include "solver.hpp"

#include <cmath>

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
constexpr float RGUARD = 0.01f;       // a squared distance of exactly 0
constexpr float SMALL = 0.000001f;    // strengths below this enter no change

inline std::size_t ix(int i) { return static_cast<std::size_t>(i - 1); }

// Squared length of (a, b, c), stored in single precision.
inline float len2(float a, float b, float c) {
  const double x = a, y = b, z = c;
  return sgl(x * x + y * y + z * z);
}

[[noreturn]] void refuse(std::string_view text) {
  qv::con().write_free({text});
  qv::stop();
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

void INFLU(const PanelSet& p, bool deep, float rnear, const BotGeo& bot, Influence& inf) {
  const int F = p.F;
  inf.F = F;
  inf.K.assign(static_cast<std::size_t>(F) * F, 0.0f);
  inf.KP.assign(static_cast<std::size_t>(F) * F, 0.0f);

  // Per source panel: length of the normal vector, weight, bottom image.
  std::vector<float> nlen(ix(F + 1)), cj(ix(F + 1)), xb(ix(F + 1)), zb(ix(F + 1));
  for (int j = 1; j <= F; ++j) {
    const double nx = p.PVX[ix(j)], ny = p.PVY[ix(j)], nz = p.PVZ[ix(j)];
    nlen[ix(j)] = sgl(std::sqrt(nx * nx + ny * ny + nz * nz));
    cj[ix(j)] = sgl(static_cast<double>(p.PAREA[ix(j)]) * CSRC);
    BOTIMG(bot, p.PCX[ix(j)], p.PCZ[ix(j)], xb[ix(j)], zb[ix(j)]);
  }

  for (int i = 1; i <= F; ++i) {
    const float xi = p.PCX[ix(i)], yi = p.PCY[ix(i)], zi = p.PCZ[ix(i)];
    float* Ki = &inf.K[ix(i) * static_cast<std::size_t>(F)];
    float* KPi = &inf.KP[ix(i) * static_cast<std::size_t>(F)];
    for (int j = 1; j <= F; ++j) {
      const double nx = p.PVX[ix(j)], ny = p.PVY[ix(j)], nz = p.PVZ[ix(j)];
      const double nl = nlen[ix(j)];
      const float yj = p.PCY[ix(j)];
      const float dx = sgl(static_cast<double>(p.PCX[ix(j)]) - xi);
      const float dy = sgl(static_cast<double>(yj) - yi);
      const float dz = sgl(static_cast<double>(p.PCZ[ix(j)]) - zi);
      const float dyi = sgl(-static_cast<double>(yj) - yi);

      // Centre-plane image of j.
      float ri2 = len2(dx, dyi, dz);
      if (ri2 == 0.0f) ri2 = RGUARD;
      const float ri = sgl(std::sqrt(static_cast<double>(ri2)));
      double ti = 0.0;  // cos_i/ri², 0 when the image is near
      if (!(ri < rnear)) {
        const float cosi = sgl((dx * nx - dyi * ny + dz * nz) / (static_cast<double>(ri) * nl));
        ti = static_cast<double>(cosi) / ri2;
      }

      // Panel j itself, never on itself.
      double td = 0.0;  // cos_d/rd², 0 when near
      if (i != j) {
        float rd2 = len2(dx, dy, dz);
        if (deep && rd2 == 0.0f) rd2 = RGUARD;
        const float rd = sgl(std::sqrt(static_cast<double>(rd2)));
        if (!(rd < rnear)) {
          const float cosd = sgl((dx * nx + dy * ny + dz * nz) / (static_cast<double>(rd) * nl));
          td = static_cast<double>(cosd) / rd2;
        }
      }

      const double c = cj[ix(j)];
      if (deep) {
        Ki[ix(j)] = sgl(c * (td + ti));
        KPi[ix(j)] = sgl(c * (td - ti));
      } else {
        // Bottom image of j and its centre-plane image: never near.
        const float bx = sgl(static_cast<double>(xb[ix(j)]) - xi);
        const float bz = sgl(static_cast<double>(zb[ix(j)]) - zi);
        const float rb2 = len2(bx, dy, bz);
        const float rbi2 = len2(bx, dyi, bz);
        const float rb = sgl(std::sqrt(static_cast<double>(rb2)));
        const float rbi = sgl(std::sqrt(static_cast<double>(rbi2)));
        const float cosb = sgl((bx * nx + dy * ny - bz * nz) / (static_cast<double>(rb) * nl));
        const float cosbi = sgl((bx * nx - dyi * ny - bz * nz) / (static_cast<double>(rbi) * nl));
        const double tb = static_cast<double>(cosb) / rb2, tbi = static_cast<double>(cosbi) / rbi2;
        const float S = sgl(tb + tbi), D = sgl(tb - tbi);
        Ki[ix(j)] = sgl(c * (td + ti + S));
        KPi[ix(j)] = sgl(c * (td - ti + D));
      }
    }
  }
}

float SWEEP(const Influence& inf, const ModeColumns& BC, SigTable& SIG) {
  const int F = inf.F;
  float R = 0.0f;
  bool finite = true;
  float* s1 = SIG[0].data();
  float* s2 = SIG[1].data();
  float* s3 = SIG[2].data();
  float* s4 = SIG[3].data();
  float* s5 = SIG[4].data();
  float* s6 = SIG[5].data();
  for (int i = 0; i < F; ++i) {
    const float* K = &inf.K[static_cast<std::size_t>(i) * static_cast<std::size_t>(F)];
    const float* KP = &inf.KP[static_cast<std::size_t>(i) * static_cast<std::size_t>(F)];
    float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f, a4 = 0.0f, a5 = 0.0f, a6 = 0.0f;
    for (int j = 0; j < F; ++j) {
      const double k = K[j], kp = KP[j];
      a1 = sgl(a1 + s1[j] * k);
      a3 = sgl(a3 + s3[j] * k);
      a5 = sgl(a5 + s5[j] * k);
      a2 = sgl(a2 + s2[j] * kp);
      a4 = sgl(a4 + s4[j] * kp);
      a6 = sgl(a6 + s6[j] * kp);
    }
    const float a[6] = {a1, a2, a3, a4, a5, a6};
    for (int m = 0; m < 6; ++m) {
      const float nv = sgl(static_cast<double>(BC[static_cast<std::size_t>(m)][static_cast<std::size_t>(i)]) -
                         a[m]);
      SIG[static_cast<std::size_t>(m + 6)][static_cast<std::size_t>(i)] = nv;
      float& old = SIG[static_cast<std::size_t>(m)][static_cast<std::size_t>(i)];
      if (!std::isfinite(nv)) finite = false;
      if (std::fabs(nv) > SMALL) {
        const float rel = sgl(std::fabs((static_cast<double>(nv) - old) / nv));
        if (rel > R) R = rel;
      }
      old = nv;
    }
  }
  R = sgl(static_cast<double>(R) * 100.0);
  return finite ? R : std::nanf("");
}

void T5AB(const PanelSet& p, ModeColumns& BC, float EPS, float DEPTH, float T, std::int32_t iflag7,
          BotGeo& bot, float& RNEAR) {
  const bool deep = DEPTH == DEEP;
  if (!(EPS > 0.0f)) refuse("Error - Admissible error EPS must be above 0!");
  if (!deep && !(DEPTH > T)) refuse("Error - Water depth must exceed the draught!");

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
