// The stopping and reversing program: acceleration from rest, free braking
// and reversing (crash stop) of a ship, by explicit Euler integration of the
// surge speed and the propeller revolutions in time (motion model: RP.cpp),
// one result record per step in "rvrsres.dat".
//
// How the run is kept sound:
//  * The time is taken as t0 + t_d + k h from an integer step count and the
//    distance run is summed in double precision: summed step by step in
//    single precision, the time would stop growing at small steps (the loop
//    would never end) and drift at 0.02 s. The stored and printed values
//    stay single precision.
//  * A time step that is not a positive number is refused, and so is one for
//    which the run to the time limit would take more than ten million
//    steps: below about 1e-3 s the single-precision state no longer takes
//    up the increments of a step, and the result file would fill the disk.
//  * Every value the manoeuvre uses is checked against a generous physical
//    range before anything is computed or written (kRanges below; values
//    read and shown only are not checked), and so are the speeds and
//    resistances of "resist.dat", each named with its record; the speeds
//    there must ascend strictly. What the ranges of single values cannot
//    exclude is refused too: a block coefficient vd/(Lpp b Tm) outside 0.1
//    to 1 (values that belong to no one hull), and a mass with added mass
//    that is not positive (a draught many times the breadth makes the surge
//    added-mass coefficient below -1).
//  * The explicit steps are stable only while the step is short against the
//    time the screw takes to follow the water (for a small, light screw a
//    few hundredths of a second): a run whose speed or revolutions leave ten
//    times those of its input (or cease to be finite numbers) has run away,
//    and is refused naming the time, the speed and the revolutions; a
//    smaller step serves.
//  * Modes 2 and 3 with approach revolutions 0 start from the revolutions at
//    advance ratio 1.0 by its closed form (the scaling by the approach
//    revolutions gave 0 * infinity).
//  * A mode outside 1 to 3 is named on a console line; it and every refused
//    input end the run with status 1, the input kept and "rvrsres.dat"
//    left without records, so that no earlier trajectory passes for this
//    run's.
//  * "resist.dat" is opened as an existing file, so a missing one is a file
//    failure and is not created.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "model.hpp"
#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/records.hpp"
#include "qv/refusal.hpp"
#include "qv/shell.hpp"

namespace qv::stopping {

namespace {

using namespace qv::literals;

constexpr int kInputUnit = 1;
constexpr int kResistUnit = 2;
constexpr int kResultUnit = 3;

constexpr float kTimeLimit = 7200.0f;  // s
constexpr float kLargestStep = 0.02f;  // s
constexpr double kMostSteps = 1.0e7;   // steps of a run to the time limit

// The input record: 17 ship, propeller and engine values, then, from a new
// line, the 6 values of the manoeuvre, in the order of the file.
struct RvrsInput {
  float Lpp, b, Tm, vd, Omega, Ro, cv, Dp, P_D, Ae_Ao, Zp, w, t, Psn, n_nom, Eta_v, yx;
  float nn, t0, t_d, dt, Vx, nk;
};

// The manoeuvre as the loop takes it (nn 1, 2 or 3).
struct Manoeuvre {
  float nn = 0, t0 = 0, t_d = 0, dt = 0, Vx = 0, nk = 0;
};

constexpr bool engine_runs(const RvrsInput& in) { return in.nn != 2.0f; }  // modes 1 and 3
constexpr bool from_approach(const RvrsInput& in) { return in.nn != 1.0f; }  // modes 2 and 3
constexpr bool from_rest(const RvrsInput& in) { return in.nn == 1.0f; }

// Physical ranges of the values the manoeuvre uses, from the smallest
// self-propelled model in a towing tank (a metre or so, a screw of a few
// centimetres, a motor of some ten watts) to beyond the largest ship (458 m,
// 69 m beam, 25 m draught, 650 000 m3, a 11 m screw, 80 MW at 60 rpm),
// about ten times beyond each end where the values have a scale. Zp,
// Omega and Eta_v are read and shown only. The time step has refusals of its
// own (above 0, at most ten million steps to the time limit; above 0.02 s
// the step is 0.02 s).
constexpr qv::Range<RvrsInput> kRanges[] = {
    // Hull: 0.5 m to 3000 m long; displaced volume of a 1 kg model to 10^7 m3.
    {&RvrsInput::Lpp, {"Length between perpendiculars", "Lpp", "m", 0.5f, 3000.0f}},
    {&RvrsInput::b, {"Breadth", "b", "m", 0.05f, 500.0f}},
    {&RvrsInput::Tm, {"Mean draught", "Tm", "m", 0.01f, 100.0f}},
    {&RvrsInput::vd, {"Displaced volume", "vd", "m3", 1e-4f, 1e7f}},
    // Sea or fresh water, 0.9 to 1.1 t/m3 (a density in kg/m3 is refused).
    {&RvrsInput::Ro, {"Water density", "Ro", "t/m3", 0.9f, 1.1f}},
    // A correction on the open-water thrust, about 1.
    {&RvrsInput::cv, {"Factor on the thrust", "cv", "", 0.1f, 10.0f}},
    // Screw: 1 cm to 20 m; pitch ratio 0.5 to 1.4 in the curves, 0.4 to
    // 2 in service, beyond 1.4 and below 0.5 along the end chords.
    {&RvrsInput::Dp, {"Propeller diameter", "Dp", "m", 0.01f, 20.0f}},
    {&RvrsInput::P_D, {"Pitch ratio", "P_D", "", 0.2f, 3.0f}},
    {&RvrsInput::Ae_Ao, {"Blade-area ratio", "Ae_Ao", "", 0.1f, 2.0f}},
    // Wake and thrust deduction: about -0.1 (fast craft) to 0.5 (full ships).
    {&RvrsInput::w, {"Wake fraction", "w", "", -0.5f, 0.9f}},
    {&RvrsInput::t, {"Thrust deduction fraction", "t", "", -0.5f, 0.9f}},
    // Engine (modes 1 and 3): a model's motor to beyond 80 MW; 60 rpm of a
    // large two-stroke engine to a few thousand of a model's screw.
    {&RvrsInput::Psn, {"Engine power", "Psn", "kW", 0.01f, 1e6f}, engine_runs},
    {&RvrsInput::n_nom, {"Nominal revolutions", "n_nom", "rpm", 5.0f, 50000.0f}, engine_runs},
    // Shafting and engine beyond the screw's own: 0 (neglected) to 10^7 kg m2.
    {&RvrsInput::yx, {"Polar moment of inertia of the shafting", "yx", "kg m2", 0.0f, 1e7f}},
    // Manoeuvre: clock times within the two hours of the time limit.
    {&RvrsInput::t0, {"Time of the first record", "t0", "s", -7200.0f, 7200.0f}},
    {&RvrsInput::t_d, {"Delay", "t_d", "s", 0.0f, 7200.0f}},
    {&RvrsInput::Vx, {"Approach speed", "Vx", "kn", 0.1f, 300.0f}, from_approach},
    {&RvrsInput::nk, {"Approach revolutions", "nk", "rpm", 0.0f, 50000.0f}, from_approach},
    // Mode 1: a distance limit; the fastest run to the time limit covers
    // about 10^6 lengths of the shortest ship.
    {&RvrsInput::nk, {"Distance limit", "nk", "ship lengths", 0.0f, 1e6f}, from_rest},
};

// The hull's values must belong together: its block coefficient, 0.35 to
// 0.9 in ships and boats.
constexpr qv::Bound kBlockCoefficient{"Block coefficient vd/(Lpp b Tm)", "Cb", "", 0.1f, 1.0f};

// A point of the resistance curve: a record of "resist.dat".
struct ResistancePoint {
  float V, R;
};
// The resistance file holds two decimals in its fields, so the resistance
// of a model at its lowest speed may read 0.00.
constexpr qv::Range<ResistancePoint> kResistanceRanges[] = {
    {&ResistancePoint::V, {"Speed", "V", "kn", 0.1f, 300.0f}},
    {&ResistancePoint::R, {"Resistance", "R", "kN", 0.0f, 1e5f}},
};

void banner() {
  qv::banner_lines({"Quelvarion_RVRS v1.07(auto)",
                    "This is software  for calculation of accelerated, freebrake action",
                    "and with reverse engine action.",
                    "Propeller: four-quadrant curves of the B4-70 screw series.",
                    "Results, one record a time step: rvrsres.dat",
                    "РАЗГОН, ВЫБЕГ И РЕВЕРС СУДНА"_866});
}

RvrsInput read_input(qv::Unit& in) {
  RvrsInput r{};
  in.read({r.Lpp, r.b, r.Tm, r.vd, r.Omega, r.Ro, r.cv, r.Dp, r.P_D, r.Ae_Ao, r.Zp, r.w, r.t, r.Psn, r.n_nom,
           r.Eta_v, r.yx});
  auto& con = qv::con();
  con.write_free({"Lpp,b,Tm,vd,Omega"});
  con.write_free({r.Lpp, r.b, r.Tm, r.vd, r.Omega});
  con.write_free({"Ro,cv,Dp,P_D,Ae_Ao"});
  con.write_free({r.Ro, r.cv, r.Dp, r.P_D, r.Ae_Ao});
  con.write_free({"Zp,w,t,Psn,n_nom"});
  con.write_free({r.Zp, r.w, r.t, r.Psn, r.n_nom});
  con.write_free({"Eta_v,yx"});
  con.write_free({r.Eta_v, r.yx});

  in.read({r.nn, r.t0, r.t_d, r.dt, r.Vx, r.nk});
  con.write_free({"nn,t0,t_d,dt,Vx,nk"});
  con.write_free({r.nn, r.t0, r.t_d, r.dt, r.Vx, r.nk});
  return r;
}

// The position in DAN of each ship, propeller and engine value.
constexpr std::pair<float RvrsInput::*, int> kDanPositions[] = {
    {&RvrsInput::Lpp, 1},    {&RvrsInput::b, 2},      {&RvrsInput::Tm, 3},     {&RvrsInput::vd, 4},
    {&RvrsInput::Ro, 5},     {&RvrsInput::Dp, 6},     {&RvrsInput::w, 7},      {&RvrsInput::t, 8},
    {&RvrsInput::n_nom, 9},  {&RvrsInput::Psn, 10},   {&RvrsInput::cv, 11},    {&RvrsInput::Eta_v, 12},
    {&RvrsInput::Omega, 13}, {&RvrsInput::P_D, 14},   {&RvrsInput::Ae_Ao, 15}, {&RvrsInput::Zp, 16},
    {&RvrsInput::yx, 17},
};

// The ship, propeller and engine values into DAN (n_nom in rev/s).
void fill_ship(const RvrsInput& r) {
  for (const auto& [value, position] : kDanPositions) DAN(position) = r.*value;
  DAN(9) = static_cast<float>(double(r.n_nom) / 60.0);  // rpm -> rev/s
}

// The five records of "resist.dat": speed (kn) and resistance (kN), the rest
// of each record skipped.
std::array<ResistancePoint, 5> read_resistance() {
  std::array<ResistancePoint, 5> points{};
  qv::Unit rd(kResistUnit);
  rd.open_existing("resist.dat");
  for (ResistancePoint& p : points) rd.read({p.V, p.R});
  rd.close();
  return points;
}

// Resistance curve: (0, 0) and the five points, speeds turned into m/s.
void fill_resistance(const std::array<ResistancePoint, 5>& points) {
  DAN2.clear();
  for (int i = 1; i <= 5; ++i) {
    DAN2(i + 1) = points[i - 1].V;
    DAN2(i + 7) = points[i - 1].R;
  }
  for (int i = 1; i <= 6; ++i) DAN2(i) = static_cast<float>(double(DAN2(i)) * 0.51444f);
}

void write_record(qv::Unit& out, float time, float s, float V, float rpm, float thrust, float torque) {
  static const qv::Format kRecord("(6G13.5)");
  out.write(kRecord, {time, s, V, rpm, thrust, torque});
}

float rpm_of(float n) { return static_cast<float>(60.0 * n); }

// Refuses what the manoeuvre cannot take, in this order: a mode outside 1
// to 3, a time step that is not positive, a value outside its range, a time
// step too small for the run to the time limit, a block coefficient
// outside its range, a point of "resist.dat" outside its range or not above
// the one before, a mass with added mass that is not positive. Ends the
// run (status 1) at the first; returns when there is none. DAN holds the
// ship.
void refuse_unusable(const RvrsInput& in, const std::array<ResistancePoint, 5>& points) {
  auto& con = qv::con();
  if (in.nn != 1.0f && in.nn != 2.0f && in.nn != 3.0f) {
    con.write_free({"Error"});
    con.write_free({"Error: the manoeuvre must be 1 (acceleration), 2 (free braking) or 3 (reversing), mode=", in.nn});
    qv::refuse_task();
  }
  if (!(in.dt > 0.0f)) {
    con.write_free({"Error: the time step dt must be a positive number"});
    qv::refuse_task();
  }
  if (auto refused = qv::first_out_of_range(in, kRanges)) qv::refuse(*refused);
  const double h = in.dt > kLargestStep ? kLargestStep : in.dt;
  const double start = double(in.t0) + in.t_d;
  if ((kTimeLimit - start) / h > kMostSteps) {
    con.write_free({"Error: the run to 7200 s would take more than 10000000 time steps, dt=", in.dt,
                    "t0+t_d=", static_cast<float>(start)});
    qv::refuse_task();
  }
  const float cb = static_cast<float>(double(in.vd) / (double(in.Lpp) * in.b * in.Tm));
  if (auto refused = qv::out_of_bound(cb, kBlockCoefficient)) qv::refuse(*refused);
  float before = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::string where = "resist.dat, record " + std::to_string(i + 1) + ": ";
    if (auto refused = qv::first_out_of_range(points[i], kResistanceRanges)) {
      refused->text.insert(0, where);
      qv::refuse(*refused);
    }
    if (!(points[i].V > before))
      qv::refuse({where + "Speed V must be above that of the record before!!! V=", {points[i].V}, std::nullopt});
    before = points[i].V;
  }
  // The mass the speed equation divides by.
  float time = 0.0f;
  INITRP(time);
  if (!(INITRES(7) > 0.0f)) {
    con.write_free({"Error: the mass with added mass must be positive (check Tm and b), m=", INITRES(7)});
    qv::refuse_task();
  }
}

void simulate(qv::Unit& out, Manoeuvre m) {
  const int mode = m.nn == 1.0f ? 1 : m.nn == 2.0f ? 2 : 3;

  float time = 0.0f;
  float s = 0.0f;
  std::int32_t torque_sign = 1;
  std::int32_t neq = 2;
  float Y[2] = {0.0f, 0.0f};
  float DY[2] = {0.0f, 0.0f};
  float n_start = 0.0f;  // rpm
  const float start_time = static_cast<float>(double(m.t0) + m.t_d);

  for (int i = 2; i <= 5; ++i) DAN3(i) = 1.0f;
  if (mode == 1) {
    m.Vx = 0.0f;
    write_record(out, m.t0, 0.0f, 0.0f, 0.0f, RES(1), RES(2));
    time = start_time;
    INITRP(time);
    write_record(out, time, 0.0f, 0.0f, 0.0f, RES(1), RES(2));
    n_start = static_cast<float>(0.25f * double(DAN(9)) * 60.0);
    s = 0.0f;
  } else {
    time = m.t0;
    const float V0 = static_cast<float>(double(m.Vx) * 0.51444f);
    Y[0] = V0;
    Y[1] = static_cast<float>(double(m.nk) / 60.0);
    INITRP(time);
    RP(time, neq, Y, DY);
    write_record(out, m.t0, 0.0f, V0, m.nk, RES(1), RES(2));
    time = start_time;
    const float d = static_cast<float>(double(m.Vx) * m.t_d * 0.514444f);
    if (mode == 3) RP(time, neq, Y, DY);
    write_record(out, time, d, V0, m.nk, RES(1), RES(2));
    const float nk_read = m.nk;
    m.nk = 200.0f;  // distance limit in ship lengths from here on
    // Revolutions at advance ratio (1 - w) V / (n Dp) = 1.0 at the approach speed.
    const double w = DAN(7), Dp = DAN(6);
    if (nk_read != 0.0f) {
      const float Jk = static_cast<float>((1.0 - w) * m.Vx * 0.51444f * 60.0 / (double(nk_read) * Dp));
      n_start = static_cast<float>(double(Jk) * nk_read);
    } else {
      n_start = static_cast<float>(60.0 * (1.0 - w) * m.Vx * 0.51444f / Dp);
    }
    s = d;
    if (mode == 3) torque_sign = -1;
  }

  // The speeds and revolutions the input speaks of; ten times beyond them
  // the explicit integration has run away (see `runaway`).
  const double v_ref = std::max(double(m.Vx) * 0.51444f, double(DAN2(6)));
  const double n_ref = std::max({mode == 1 ? 0.0 : std::fabs(double(Y[1])), n_start / 60.0,
                                 mode == 2 ? 0.0 : double(DAN(9))});
  auto runaway = [&](float V, float n) {
    return !(std::fabs(V) <= 10.0 * v_ref) || !(std::fabs(n) <= 10.0 * n_ref) || !std::isfinite(RES(1)) ||
           !std::isfinite(RES(2));
  };
  auto refuse_runaway = [&](float V, float n) {
    qv::con().write_free({"Error: the motion runs away (a time step too large for this ship and screw, or values that "
                          "belong to no one ship) at t=",
                          time, "V=", V, "n=", rpm_of(n)});
    qv::refuse_task();
  };

  const float h = m.dt > kLargestStep ? kLargestStep : m.dt;
  const float Vstop = static_cast<float>(double(m.Vx) * 0.5144f * 0.05f);
  DAN(18) = static_cast<float>(0.375f * double(DAN(9)));
  DAN(19) = static_cast<float>(0.25f * double(DAN(9)));
  Y[0] = static_cast<float>(double(h) * DY[0] + double(m.Vx) * 0.51444f);
  Y[1] = static_cast<float>(double(h) * DY[1] + n_start / 60.0);
  if (runaway(Y[0], Y[1])) refuse_runaway(Y[0], Y[1]);
  write_record(out, time, s, Y[0], rpm_of(Y[1]), RES(1), static_cast<float>(torque_sign * double(RES(2))));

  const float n_nom = DAN(9);
  const double distance_limit = double(m.nk) * DAN(1);
  double s_sum = s;
  for (std::int64_t k = 1;; ++k) {
    RP(time, neq, Y, DY);
    time = static_cast<float>(double(m.t0) + m.t_d + double(k) * h);
    Y[0] = static_cast<float>(Y[0] + double(h) * DY[0]);
    Y[1] = static_cast<float>(Y[1] + double(h) * DY[1]);
    s_sum += double(h) * Y[0];
    s = static_cast<float>(s_sum);
    if (mode == 1 && Y[1] > n_nom) Y[1] = n_nom;
    if (mode == 3) {
      if (Y[1] < -n_nom) Y[1] = -n_nom;
      if (Y[1] > n_nom) Y[1] = n_nom;
    }
    if (runaway(Y[0], Y[1])) refuse_runaway(Y[0], Y[1]);
    write_record(out, time, s, Y[0], rpm_of(Y[1]), RES(1), static_cast<float>(torque_sign * double(RES(2))));
    if ((mode == 1 && Y[1] < DAN(19)) || time >= kTimeLimit || Y[0] < Vstop || s >= distance_limit) break;
  }
}

}  // namespace

void REVERS() {
  clear_records();
  banner();
  load_propeller_curves();
  for (int i = 2; i <= 11; ++i) DAN3(i) = 0.0f;

  const std::string input =
      qv::select_input({"rvrsdata.dat", "tmp4.tsk"}, {{"Input file rvrsdata.dat or tmp4.tsk is absent!!!"}});
  qv::Unit in(kInputUnit);
  in.open_existing(input);

  const RvrsInput r = read_input(in);
  const Manoeuvre m{r.nn, r.t0, r.t_d, r.dt, r.Vx, r.nk};
  DAN3(1) = m.nn;
  fill_ship(r);

  const std::array<ResistancePoint, 5> points = read_resistance();
  qv::con().write_free({" "});
  refuse_unusable(r, points);
  fill_resistance(points);

  qv::Unit out(kResultUnit);
  out.open_or_create(kProgram.results[0]);
  simulate(out, m);
  out.close();
  in.close(qv::Disposition::Delete);
}

}  // namespace qv::stopping
