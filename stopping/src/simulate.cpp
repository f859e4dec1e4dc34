// The manoeuvre in time: the records of the run set from the input, the
// set-up of the mode with its two records, and the explicit Euler steps of
// the speed and the revolutions (motion model: RP.cpp), one record a step,
// each handed to the caller's writer.
//
// How the run is kept sound:
//  * The time is taken as t0 + t_d + k h from an integer step count and the
//    distance run is summed in double precision: summed step by step in
//    single precision, the time would stop growing at small steps (the loop
//    would never end) and drift at 0.02 s. The stored and written values
//    stay single precision.
//  * The explicit steps are stable only while the step is short against the
//    time the screw takes to follow the water (for a small, light screw a
//    few hundredths of a second): a run whose speed or revolutions leave ten
//    times those of its input (or cease to be finite numbers) has run away,
//    and is refused naming the time, the speed and the revolutions; a
//    smaller step serves.
//  * Modes 2 and 3 with approach revolutions 0, or so few that the advance
//    ratio at them overflows (1e-45 rpm), start from the revolutions at
//    advance ratio 1.0 by its closed form (the scaling by the approach
//    revolutions gave 0 * infinity, or infinity).
//
// Three factors turn knots into m/s, each where the manoeuvre takes it:
// five digits (kKnot5) for the resistance curve, the approach speed, the
// start of the loop and the start revolutions; six (kKnot6) for the distance
// run during the delay; four (kKnot4) for the stop speed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "REVERS.hpp"
#include "qv/units.hpp"

namespace qv::stopping {

namespace {

using qv::units::kKnot4;
using qv::units::kKnot5;
using qv::units::kKnot6;

// The state of the integration, from the set-up of the mode to the end of
// the loop.
struct Motion {
  int mode = 0;  // 1, 2 or 3
  float time = 0.0f;
  float s = 0.0f;  // distance run, m
  std::int32_t torque_sign = 1;
  float Y[2] = {0.0f, 0.0f};   // V (m/s), n (rev/s)
  float DY[2] = {0.0f, 0.0f};  // their rates
  float n_start = 0.0f;        // rpm
};

float rpm_of(float n) { return static_cast<float>(60.0 * n); }

float start_time(const Manoeuvre& m) { return static_cast<float>(double(m.t0) + m.t_d); }

// Mode 1: from rest, the engine ahead from a quarter of its nominal
// revolutions.
void set_up_from_rest(RvrsState& st, Manoeuvre& m, Motion& mo, const RecordWriter& write) {
  m.Vx = 0.0f;
  write({m.t0, 0.0f, 0.0f, 0.0f, st.RES(1), st.RES(2)});
  mo.time = start_time(m);
  INITRP(st, mo.time);
  write({mo.time, 0.0f, 0.0f, 0.0f, st.RES(1), st.RES(2)});
  mo.n_start = static_cast<float>(0.25f * double(st.DAN(9)) * 60.0);
  mo.s = 0.0f;
}

// Revolutions at advance ratio (1 - w) V / (n Dp) = 1.0 at the approach
// speed, rpm: Jk times the approach revolutions read. The approach
// revolutions cancel out; where the advance ratio at them is no single-
// precision number (revolutions of 0, or so few, below about 1e-32 rpm, that
// Jk overflows), the closed form stands for the product.
float advance_ratio_one(const RvrsState& st, const Manoeuvre& m, float nk_read) {
  const double w = st.DAN(7), Dp = st.DAN(6);
  if (nk_read != 0.0f) {
    const float Jk = static_cast<float>((1.0 - w) * m.Vx * kKnot5 * 60.0 / (double(nk_read) * Dp));
    if (std::isfinite(Jk)) return static_cast<float>(double(Jk) * nk_read);
  }
  return static_cast<float>(60.0 * (1.0 - w) * m.Vx * kKnot5 / Dp);
}

// Modes 2 and 3: from the approach speed and revolutions, the engine stopped.
void set_up_from_approach(RvrsState& st, Manoeuvre& m, Motion& mo, const RecordWriter& write) {
  std::int32_t neq = 2;
  mo.time = m.t0;
  const float V0 = static_cast<float>(double(m.Vx) * kKnot5);
  mo.Y[0] = V0;
  mo.Y[1] = static_cast<float>(double(m.nk) / 60.0);
  INITRP(st, mo.time);
  RP(st, mo.time, neq, mo.Y, mo.DY);
  write({m.t0, 0.0f, V0, m.nk, st.RES(1), st.RES(2)});
  mo.time = start_time(m);
  const float d = static_cast<float>(double(m.Vx) * m.t_d * kKnot6);
  if (mo.mode == 3) RP(st, mo.time, neq, mo.Y, mo.DY);
  write({mo.time, d, V0, m.nk, st.RES(1), st.RES(2)});
  const float nk_read = m.nk;
  m.nk = 200.0f;  // distance limit in ship lengths from here on
  mo.n_start = advance_ratio_one(st, m, nk_read);
  mo.s = d;
  if (mo.mode == 3) mo.torque_sign = -1;
}

// The speeds and revolutions the input speaks of; ten times beyond them the
// explicit integration has run away.
struct RunawayBounds {
  double v_ref, n_ref;

  RunawayBounds(const RvrsState& st, const Manoeuvre& m, const Motion& mo)
      : v_ref(std::max(double(m.Vx) * kKnot5, double(st.DAN2(6)))),
        n_ref(std::max({mo.mode == 1 ? 0.0 : std::fabs(double(mo.Y[1])), mo.n_start / 60.0,
                        mo.mode == 2 ? 0.0 : double(st.DAN(9))})) {}

  // The refusal of the state (V, n) at `time`, when it has run away.
  std::optional<qv::Refusal> refusal(const RvrsState& st, float time, float V, float n) const {
    if (std::fabs(V) <= 10.0 * v_ref && std::fabs(n) <= 10.0 * n_ref && std::isfinite(st.RES(1)) &&
        std::isfinite(st.RES(2)))
      return std::nullopt;
    const std::string at = labelled(
        "Error: the motion runs away (a time step too large for this ship and screw, or values that belong to no "
        "one ship) at t=",
        time);
    return qv::Refusal{labelled(at + " V=", V) + " n=", {rpm_of(n)}, std::nullopt};
  }
};

// The record of the state in the loop: the torque with its sign.
ResultRecord loop_record(const RvrsState& st, const Motion& mo) {
  return {mo.time, mo.s, mo.Y[0], rpm_of(mo.Y[1]), st.RES(1), static_cast<float>(mo.torque_sign * double(st.RES(2)))};
}

// The revolutions within their bounds: at most n_nom in mode 1, within
// -n_nom and n_nom in mode 3.
void bound_revolutions(Motion& mo, float n_nom) {
  if (mo.mode == 1 && mo.Y[1] > n_nom) mo.Y[1] = n_nom;
  if (mo.mode == 3) {
    if (mo.Y[1] < -n_nom) mo.Y[1] = -n_nom;
    if (mo.Y[1] > n_nom) mo.Y[1] = n_nom;
  }
}

// The steps to the first stop condition: mode 1 with the revolutions below
// A2, the time limit, the speed below 5 % of the approach speed, the
// distance limit.
std::optional<qv::Refusal> time_loop(RvrsState& st, const Manoeuvre& m, Motion& mo, const RunawayBounds& bounds,
                                     const RecordWriter& write) {
  const float h = time_step(m.dt);
  const float Vstop = static_cast<float>(double(m.Vx) * kKnot4 * 0.05f);
  const float n_nom = st.DAN(9);
  const double distance_limit = double(m.nk) * st.DAN(1);
  double s_sum = mo.s;
  std::int32_t neq = 2;
  for (std::int64_t k = 1;; ++k) {
    RP(st, mo.time, neq, mo.Y, mo.DY);
    mo.time = static_cast<float>(double(m.t0) + m.t_d + double(k) * h);
    mo.Y[0] = static_cast<float>(mo.Y[0] + double(h) * mo.DY[0]);
    mo.Y[1] = static_cast<float>(mo.Y[1] + double(h) * mo.DY[1]);
    s_sum += double(h) * mo.Y[0];
    mo.s = static_cast<float>(s_sum);
    bound_revolutions(mo, n_nom);
    if (auto refused = bounds.refusal(st, mo.time, mo.Y[0], mo.Y[1])) return refused;
    write(loop_record(st, mo));
    if ((mo.mode == 1 && mo.Y[1] < st.DAN(19)) || mo.time >= kTimeLimit || mo.Y[0] < Vstop || mo.s >= distance_limit)
      return std::nullopt;
  }
}

}  // namespace

void fill_ship(RvrsState& st, const RvrsInput& in) {
  // The position in DAN of each ship, propeller and engine value.
  static constexpr std::pair<float RvrsInput::*, int> kDanPositions[] = {
      {&RvrsInput::Lpp, 1},    {&RvrsInput::b, 2},      {&RvrsInput::Tm, 3},     {&RvrsInput::vd, 4},
      {&RvrsInput::Ro, 5},     {&RvrsInput::Dp, 6},     {&RvrsInput::w, 7},      {&RvrsInput::t, 8},
      {&RvrsInput::n_nom, 9},  {&RvrsInput::Psn, 10},   {&RvrsInput::cv, 11},    {&RvrsInput::Eta_v, 12},
      {&RvrsInput::Omega, 13}, {&RvrsInput::P_D, 14},   {&RvrsInput::Ae_Ao, 15}, {&RvrsInput::Zp, 16},
      {&RvrsInput::yx, 17},
  };
  for (const auto& [value, position] : kDanPositions) st.DAN(position) = in.*value;
  st.DAN(9) = static_cast<float>(double(in.n_nom) / 60.0);  // rpm -> rev/s
}

void start_run(RvrsState& st, const RvrsInput& in, const ResistanceCurve& points) {
  load_propeller_curves(st);
  st.DAN3(1) = in.nn;
  fill_ship(st, in);
  st.DAN2.clear();
  for (int i = 1; i <= 5; ++i) {
    st.DAN2(i + 1) = points[i - 1].V;
    st.DAN2(i + 7) = points[i - 1].R;
  }
  for (int i = 1; i <= 6; ++i) st.DAN2(i) = static_cast<float>(double(st.DAN2(i)) * kKnot5);
}

std::optional<qv::Refusal> simulate(RvrsState& st, Manoeuvre m, const RecordWriter& write) {
  Motion mo;
  mo.mode = m.nn == 1.0f ? 1 : m.nn == 2.0f ? 2 : 3;
  for (int i = 2; i <= 5; ++i) st.DAN3(i) = 1.0f;
  if (mo.mode == 1)
    set_up_from_rest(st, m, mo, write);
  else
    set_up_from_approach(st, m, mo, write);

  // The loop starts from the rates of the last call of RP in the set-up
  // (none in mode 1: V = 0 and n = A2); its first record is at the time of
  // the second set-up record.
  const RunawayBounds bounds(st, m, mo);
  const float h = time_step(m.dt);
  st.DAN(18) = static_cast<float>(0.375f * double(st.DAN(9)));
  st.DAN(19) = static_cast<float>(0.25f * double(st.DAN(9)));
  st.reversal_armed = true;
  mo.Y[0] = static_cast<float>(double(h) * mo.DY[0] + double(m.Vx) * kKnot5);
  mo.Y[1] = static_cast<float>(double(h) * mo.DY[1] + mo.n_start / 60.0);
  if (auto refused = bounds.refusal(st, mo.time, mo.Y[0], mo.Y[1])) return refused;
  write(loop_record(st, mo));
  return time_loop(st, m, mo, bounds, write);
}

}  // namespace qv::stopping
