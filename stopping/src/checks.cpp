// What the stopping program refuses before it computes anything:
//  * A mode outside 1 to 3.
//  * A time step that is not a positive number, and one for which the run
//    to the time limit would take more than ten million steps: below about
//    1e-3 s the single-precision state no longer takes up the increments of
//    a step, and the result file would fill the disk.
//  * Every value the manoeuvre uses, checked against a generous physical
//    range (kRanges below; values read and shown only are not checked), and
//    the speeds and resistances of "resist.dat", each named with its record;
//    the speeds there must ascend strictly. What the ranges of single values
//    cannot exclude is refused too: a block coefficient vd/(Lpp b Tm)
//    outside 0.1 to 1 (values that belong to no one hull), and a mass with
//    added mass that is not positive (a draught many times the breadth makes
//    the surge added-mass coefficient below -1).
#include <cstddef>
#include <optional>
#include <string>

#include "REVERS.hpp"

namespace qv::stopping {

namespace {

constexpr double kMostSteps = 1.0e7;  // steps of a run to the time limit

constexpr bool engine_runs(const RvrsInput& in) { return in.nn != 2.0f; }    // modes 1 and 3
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

// The resistance file holds two decimals in its fields, so the resistance
// of a model at its lowest speed may read 0.00.
constexpr qv::Range<ResistancePoint> kResistanceRanges[] = {
    {&ResistancePoint::V, {"Speed", "V", "kn", 0.1f, 300.0f}},
    {&ResistancePoint::R, {"Resistance", "R", "kN", 0.0f, 1e5f}},
};

// The mode and the time step: a manoeuvre the program knows, a step above 0
// that reaches the time limit within kMostSteps steps. The ranges of the
// values lie between the two checks of the step.
std::optional<qv::Refusal> refusal_of_mode(const RvrsInput& in) {
  if (!known_mode(in.nn))
    return qv::Refusal{"Error: the manoeuvre must be 1 (acceleration), 2 (free braking) or 3 (reversing), mode=",
                       {in.nn}, std::nullopt};
  if (!(in.dt > 0.0f)) return qv::Refusal{"Error: the time step dt must be a positive number", {}, std::nullopt};
  return std::nullopt;
}

std::optional<qv::Refusal> refusal_of_steps(const RvrsInput& in) {
  const double h = time_step(in.dt);
  const double start = double(in.t0) + in.t_d;
  if ((kTimeLimit - start) / h > kMostSteps)
    return qv::Refusal{
        labelled("Error: the run to 7200 s would take more than 10000000 time steps, dt=", in.dt) + " t0+t_d=",
        {static_cast<float>(start)}, std::nullopt};
  return std::nullopt;
}

// The five points of "resist.dat", each within its ranges and faster than
// the one before.
std::optional<qv::Refusal> refusal_of_curve(const ResistanceCurve& points) {
  float before = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::string where = "resist.dat, record " + std::to_string(i + 1) + ": ";
    if (auto refused = qv::first_out_of_range(points[i], kResistanceRanges)) {
      refused->text.insert(0, where);
      return refused;
    }
    if (!(points[i].V > before))
      return qv::Refusal{where + "Speed V must be above that of the record before!!! V=", {points[i].V}, std::nullopt};
    before = points[i].V;
  }
  return std::nullopt;
}

// The mass the speed equation divides by, from the set-up of the model.
std::optional<qv::Refusal> refusal_of_mass(const RvrsInput& in) {
  RvrsState probe;
  fill_ship(probe, in);
  float time = 0.0f;
  INITRP(probe, time);
  if (!(probe.INITRES(7) > 0.0f))
    return qv::Refusal{"Error: the mass with added mass must be positive (check Tm and b), m=", {probe.INITRES(7)},
                       std::nullopt};
  return std::nullopt;
}

}  // namespace

std::string labelled(std::string_view label, float value) {
  std::string text(label);
  text += ' ';
  qv::edit::list_real(text, value);
  return text;
}

std::optional<qv::Refusal> refusal_of_run(const RvrsInput& in, const ResistanceCurve& points) {
  if (auto refused = refusal_of_mode(in)) return refused;
  if (auto refused = qv::first_out_of_range(in, kRanges)) return refused;
  if (auto refused = refusal_of_steps(in)) return refused;
  const float cb = static_cast<float>(double(in.vd) / (double(in.Lpp) * in.b * in.Tm));
  if (auto refused = qv::out_of_bound(cb, kBlockCoefficient)) return refused;
  if (auto refused = refusal_of_curve(points)) return refused;
  return refusal_of_mass(in);
}

}  // namespace qv::stopping
