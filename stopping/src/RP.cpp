// Right-hand side of the surge and shaft equations of a ship with one
// propeller, for acceleration, free braking and reversing:
//   m dV/dt = Th - R(V),   2 pi J dn/dt = Qe - Qp,
// with the thrust and torque from four-quadrant open-water characteristics
// CT*(beta), CQ*(beta) over the hydrodynamic pitch angle
// beta = atan(vA / (0.7 pi n D)), as introduced for the Wageningen B-screw
// series by van Lammeren, van Manen and Oosterveld (1969). The curves are
// those of the B4-70 screw at six pitch ratios (see PROPCURVES.hpp),
// interpolated across the pitch ratio.
//
// The engine ahead gives a torque proportional to the revolutions,
// Psn n / (2 pi n_nom^2), the nominal torque at the nominal revolutions. In
// the reversing manoeuvre it is stopped until the screw has slowed to A1,
// then put astern with the screw at -A2, and stays astern:
//  * the engine direction and the torque sign word describe the engine and
//    propeller torques in the astern sense; the shaft equation takes the
//    propeller torque with its own sign (Qp times the sign word) and the
//    engine torque always in the astern sense, whatever the sense of n: it
//    drives the screw astern and brakes it when the water turns it ahead. An
//    engine astern that took the sign of n would drive a screw windmilling
//    ahead further ahead, and the ship would be pushed on by its own astern
//    engine. For the same reason the engine is stopped above A1 only before
//    the reversal.
//  * the size of the engine torque astern is that of max(|n|, A2): the
//    engine keeps at least the torque it was put astern with, a quarter of
//    the nominal torque. Proportional to n, it would fade to nothing as the
//    water slows the screw towards rest, while the water still holds a
//    locked screw with a torque of the same order (at 15 kn about 52 kN m for
//    a 100 m ship with a 4 m screw, against 64 kN m of a 4000 kW engine at
//    A2): the water would turn the screw ahead again and the ship would coast
//    with a slightly braked screw for an hour and more, where a crash stop
//    takes a few minutes and a handful of ship lengths.
//  * the step that puts the engine astern takes the engine torque astern at
//    A2, the revolutions the screw is set to: the torque ahead at the
//    revolutions before the switch would drive the screw, now astern, ahead
//    again (with a large engine straight up to the nominal revolutions).
//  * the reversal is an order of the manoeuvre: the calls of the set-up,
//    which give the thrust and torque of the approach, see the engine
//    stopped and never put it astern, so that the manoeuvre starts alike from
//    any approach revolutions, 0 among them (RvrsState::reversal_armed).
//  * the stored propeller torque carries the torque sign word, as the result
//    records show it; modes 1 and 2 never leave the engine ahead.
//  * the pitch angle of the state V = 0, n = 0 (both speeds zero) is taken as
//    0, where thrust and torque vanish anyway.
#include <algorithm>
#include <cmath>

#include "PROPCURVES.hpp"
#include "model.hpp"
#include "qv/interp.hpp"

namespace qv::stopping {

float pitch_angle(float vA, double U) {
  // Two-argument arc tangent over the four quadrants of (V, n); the factor is
  // the program's 57.29 degrees per radian.
  return static_cast<float>(double(57.29f) * std::atan2(double(vA), U));
}

float curve_value(std::int32_t n, const float* y, const float* x, float beta) {
  // Between the second and the next-to-last point the three-point rule uses
  // only the four points around beta: SFINEX1 is handed those four, found by
  // bisection, and gives the same value as over the whole curve without
  // walking the 40 to 90 points of a curve at every step.
  if (n >= 4 && beta > x[1] && beta <= x[n - 2]) {
    const auto i = std::lower_bound(x + 2, x + n - 1, beta) - x;  // x[i-1] < beta <= x[i]
    return qv::SFINEX1(4, y + i - 2, x + i - 2, beta);
  }
  return qv::SFINEX1(n, y, x, beta);
}

namespace {

// The open-water coefficients 10 CQ* and CT* at beta for the pitch ratio of
// DAN: each series' curve at beta, torque curves first, then across the
// series in ascending pitch ratio.
struct Coefficients {
  float cq10, ct;
};

Coefficients coefficients(const RvrsState& st, float beta) {
  const auto& T = st.T;
  const auto& Q = st.Q;
  const auto& A = st.A;
  float cq_series[6];
  float ct_series[6];
  for (int k = 0; k < 6; ++k) {
    const int np = kTorquePoints[k];
    cq_series[k] = curve_value(np, Q.at(kTorqueStart[k] + np), Q.at(kTorqueStart[k]), beta);
  }
  for (int k = 0; k < 6; ++k) {
    const int np = kThrustPoints[k];
    ct_series[k] = curve_value(np, T.at(kThrustStart[k] + np), T.at(kThrustStart[k]), beta);
  }

  // Across the series in ascending pitch ratio: series 6, 5, ..., 1.
  float pitch[6], cq_up[6], ct_up[6];
  for (int j = 0; j < 6; ++j) {
    const int k = 5 - j;
    pitch[j] = A(101 + k);
    cq_up[j] = cq_series[k];
    ct_up[j] = ct_series[k];
  }
  const float cq10 = qv::SFINEX1(6, cq_up, pitch, st.DAN(14));
  const float ct = qv::SFINEX1(6, ct_up, pitch, st.DAN(14));
  return {cq10, ct};
}

}  // namespace

void RP(RvrsState& st, float& /*time*/, std::int32_t& /*neq*/, float* Y, float* DY) {
  const auto& DAN = st.DAN;
  const auto& DAN2 = st.DAN2;
  auto& DAN3 = st.DAN3;
  const auto& INITRES = st.INITRES;
  auto& RES = st.RES;
  const double V = Y[0];
  const double n = Y[1];
  const double Ro = DAN(5), Dp = DAN(6), w = DAN(7), t = DAN(8), n_nom = DAN(9);
  const double Psn = DAN(10), cv = DAN(11);
  const float mode = DAN3(1);

  const float vA = static_cast<float>((1.0 - w) * V);
  const double U = double(2.1991148f) * n * Dp;  // 0.7 pi n Dp
  const float beta = pitch_angle(vA, U);

  const auto [cq10, ct] = coefficients(st, beta);

  const double R = double(qv::SFINEX1(6, DAN2.at(7), DAN2.at(1), Y[0])) * DAN3(2);

  const double W = Ro * double(3.1415925f) * double(0.125f) * Dp * Dp * (double(vA) * vA + U * U);
  RES(1) = static_cast<float>((1.0 - t) * cv * ct * W * DAN3(3));

  // The reversal, in mode 3 once the manoeuvre runs: the first call with the
  // screw down to A1 puts the engine astern and the screw at -A2, and the
  // engine stays astern. The calls of the set-up see the approach with the
  // engine stopped, whatever its revolutions.
  if (mode == 3.0f && st.reversal_armed && DAN3(4) == 1.0f && n <= DAN(18)) {
    Y[1] = -DAN(19);  // engine put astern at a quarter of the nominal revolutions
    DAN3(4) = -1.0f;
    DAN3(5) = -1.0f;
  }
  const bool astern = DAN3(4) == -1.0f;

  // Engine torque in the sense of n: ahead in mode 1; stopped in mode 2 and
  // in mode 3 until the reversal; astern from the reversal on, its size that
  // of max(|n|, A2) with the revolutions the screw is set to (A2 in the
  // step that puts it astern).
  double Qe = 0.0;
  if (mode == 1.0f) {
    Qe = Psn * n / (double(6.283185f) * n_nom * n_nom) * DAN3(4);
  } else if (mode == 3.0f && astern) {
    const double n_engine = std::max(std::fabs(double(Y[1])), double(DAN(19)));
    Qe = -(Psn * n_engine / (double(6.283185f) * n_nom * n_nom));
  }

  RES(2) = static_cast<float>(double(0.1f) * cq10 * W * Dp * DAN3(5));
  DY[0] = static_cast<float>((double(RES(1)) - R) / INITRES(7));
  // Shaft equation with the torques in the sense of n: the sign word taken
  // off the propeller torque again.
  const double Qp_shaft = double(RES(2)) * DAN3(5);
  DY[1] = static_cast<float>((Qe - Qp_shaft) / (double(6.283185f) * INITRES(5)));
}

}  // namespace qv::stopping
