// The motion model of the stopping and reversing program: the records of a
// run (ship, propeller and engine data, the resistance curve, the mode and
// switch words, the derived constants, the latest thrust and torque, and the
// four-quadrant propeller curves with their pitch-ratio grid), held in one
// state object per run, and the routines that read and write them: INITRP
// (mass and inertia) and RP (the right-hand side of the motion). Positions
// are 1-based, as in the tables of their meanings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qv::stopping {

template <int N>
struct Record {
  std::array<float, N + 1> v{};  // v[0] unused
  float& operator()(int pos) { return v[static_cast<std::size_t>(pos)]; }
  float operator()(int pos) const { return v[static_cast<std::size_t>(pos)]; }
  // Address of a position, for the table look-ups.
  const float* at(int pos) const { return &v[static_cast<std::size_t>(pos)]; }
  void clear() { v.fill(0.0f); }
};

// The records of one run, every position zero when it starts.
struct RvrsState {
  // DAN: 1 Lpp, 2 b, 3 Tm, 4 vd, 5 Ro, 6 Dp, 7 w, 8 t, 9 n_nom (rev/s once
  // the driver has divided it by 60), 10 Psn, 11 cv, 12 Eta_v, 13 Omega,
  // 14 P_D, 15 Ae_Ao, 16 Zp, 17 yx, 18 A1 = 0.375 n_nom, 19 A2 = 0.25 n_nom.
  Record<19> DAN;
  // DAN2: 1-6 speeds (m/s), 7-12 resistances (kN) of the resistance curve.
  Record<12> DAN2;
  // DAN3: 1 mode, 2 factor on the resistance, 3 factor on the thrust,
  // 4 engine direction, 5 sign on the propeller torque.
  Record<11> DAN3;
  // INITRES: 2 blade-width measure c, 4 Jw, 5 J, 6 k11, 7 mass with added
  // mass.
  Record<7> INITRES;
  // RES: 1 effective thrust Th (kN), 2 propeller torque Qp (kN m).
  Record<2> RES;
  // Propeller curves: for each series its abscissae then its ordinates.
  Record<762> T;  // thrust coefficient CT*
  Record<690> Q;  // 10*CQ*
  Record<106> A;  // positions 101-106: pitch ratios of series 1 to 6
  // Set by the driver when the manoeuvre's loop starts, with A1 and A2: from
  // then on RP may put the engine astern in mode 3.
  bool reversal_armed = false;
};

// First position in T and Q of the abscissae of series k = 1..6; the
// ordinates follow right after them.
inline constexpr std::array<int, 6> kThrustStart = {1, 131, 255, 381, 511, 637};
inline constexpr std::array<int, 6> kTorqueStart = {1, 187, 329, 433, 529, 615};

// Copies the propeller curves into T and Q and the pitch ratios into A.
void load_propeller_curves(RvrsState& st);

// Set-up of the motion model: mass with added mass and polar moment of
// inertia. The time argument is not used.
void INITRP(RvrsState& st, float& time);

// Right-hand side of the motion: Y = (V m/s, n rev/s) gives DY = (dV/dt,
// dn/dt); thrust and torque go into RES. In the reversing mode the call may
// put the caller's revolutions astern. time and neq do not enter.
void RP(RvrsState& st, float& time, std::int32_t& neq, float* Y, float* DY);

// Hydrodynamic pitch angle in degrees from the advance speed and the
// circumferential speed at 0.7 R, over the full circle.
float pitch_angle(float vA, double U);

// Value at beta of a propeller curve of n points (ordinates y over ascending
// abscissae x) by SFINEX1, the same as SFINEX1(n, y, x, beta).
float curve_value(std::int32_t n, const float* y, const float* x, float beta);

}  // namespace qv::stopping
