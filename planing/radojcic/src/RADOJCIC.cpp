// RADOJCIC: resistance and effective power of a hard-chine planing hull by
// the regression of D. Radojcic ("An approximate method for calculation of
// resistance and trim of the planing hulls", University of Southampton,
// Ship Science Report 23, 1985): four regressions of one 28-term polynomial
// in four coded hull variables give, at nine volumetric Froude numbers, the
// resistance-to-weight ratio of the standard hull of 45 t, its wetted
// surface and length for friction; the resistance of the ship follows by
// Froude's scaling with the ITTC-1957 friction line. Coefficients in
// RDTAB.hpp, interpolated by RDCOF.cpp.
//
// Friction and checks:
//  * The friction correction from the 45-t hull to the ship is the
//    dimensionless change of R/D, dCr = (Cfo_s + DCF - Cfo_m)/2 FnV^2 S/V^(2/3),
//    so that the residuary resistance of a hull at a speed is the same
//    whatever its viscosity and correlation allowance.
//  * A record that gives no meaningful result is refused: a value outside
//    its physical range (kRanges in RADOJCIC.hpp), a switch other than 0 or
//    1, a Reynolds number of the ship or of the 45-t hull not above 100 at
//    some speed (the friction line has its pole at 100), any value that is
//    not a finite number. The whole grid is computed before anything is
//    deleted or written; a refused record gets one console line naming the
//    value, the input file is kept and "Radojcic.res" is left without
//    records, so that an earlier run's cannot pass for this one's (status
//    1).
#include "RADOJCIC.hpp"

#include <string_view>

#include "RDTAB.hpp"
#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/friction.hpp"
#include "qv/records.hpp"
#include "qv/refusal.hpp"
#include "qv/shell.hpp"
#include "qv/single.hpp"
#include "qv/table_program.hpp"
#include "qv/units.hpp"

namespace qv::radojcic {

namespace {

using namespace qv::literals;
using qv::pow_single;
using qv::sgl;
using qv::sqrt_single;

constexpr float kTwoThirds = 0.66667f;   // exponent of V in Ap/V^(2/3) and S
constexpr float kOneThird = 0.333333f;   // exponent of V^(1/3) and of the scale
constexpr float kReStandard = 4.9423E6f; // Re of the 45-t hull per metre of Lm and unit FnV

constexpr int kInputUnit = 1;
constexpr int kResultUnit = 10;
const std::string_view kResultFile = kProgram.results[0];

// Range of validity of the regression for one hull value: the value lies
// strictly outside [lo, hi] when the warning is due.
struct RangeWarning {
  float Hull::*value;
  float lo, hi;
  std::string_view label, text;
};

// The centre of gravity lies within the hull: from the transom at most the
// length forward. (The regressions' range is 30 to 44.8 per cent of L',
// with warnings beyond it.)
constexpr qv::Bound kCentreOfGravity{"Centre of gravity from the transom to length", "XD/L", "", 0.0f, 1.0f};

// The values of a speed in the order of the computation, each with its
// test.
constexpr qv::SpeedValue<SpeedPoint> kSpeedValues[] = {
    {&SpeedPoint::Vms, "Speed Vms"},
    {&SpeedPoint::Vs, "Speed Vs"},
    {&SpeedPoint::FnL, "Froude number FnL"},
    {&SpeedPoint::P1, "Regression value P1"},
    {&SpeedPoint::P2, "R/D of the 45-t hull"},
    {&SpeedPoint::P4, "Wetted-surface coefficient S/V^0.667"},
    {&SpeedPoint::S, "Wetted surface S"},
    {&SpeedPoint::P3, "Length ratio L/Lp"},
    {&SpeedPoint::Lambda, "Scale Lambda"},
    {&SpeedPoint::Ls, "Length Ls"},
    {&SpeedPoint::Lm, "Length Lm"},
    {&SpeedPoint::Re_m, "Reynolds number Re_m", "Reynolds number of the 45-t hull must be above 100!!! Re_m="},
    {&SpeedPoint::Re, "Reynolds number Re", "Reynolds number of the ship must be above 100!!! Re="},
    {&SpeedPoint::Cfo_m, "Friction coefficient Cfo_m"},
    {&SpeedPoint::Cfo_s, "Friction coefficient Cfo_s"},
    {&SpeedPoint::dCr, "Friction correction dCr"},
    {&SpeedPoint::R, "Resistance R"},
    {&SpeedPoint::Rf, "Frictional resistance Rf"},
    {&SpeedPoint::Rr, "Residuary resistance Rr"},
    {&SpeedPoint::Pe, "Effective power Pe"},
};

void write_trace_head(const RadojcicInput& in, const Hull& h) {
  auto& con = qv::con();
  con.write_free({"L  =", h.Lp, " B  =", h.Bp});
  con.write_free({"V  =", h.V, " D  =", in.D});
  con.write_free({"L/B=", h.LB});
  con.write_free({"Ap =", h.Ap});
  con.write_free({"Ap/V^0.6667=", h.ApV});
  con.write_free({"100*Xd/L   =", h.XDL});

  static const RangeWarning warnings[] = {
      {&Hull::LB, 2.36f, 6.73f, "L/B   =", " вне диапазона 2,36 ... 6,73"_866},
      {&Hull::ApV, 4.25f, 9.5f, "Ap/V^0.6667 =", " вне диапазона 4.25 ... 9.5"_866},
      {&Hull::XDL, 30.0f, 44.8f, "Xd/L  =", " вне диапазона   30 ... 44.8 % L"_866},
  };
  for (const RangeWarning& w : warnings) {
    const float v = h.*w.value;
    if (v > w.hi || v < w.lo) con.write_free({w.label, v, w.text});
  }
  if (in.BETA > 37.4f || in.BETA < 13.0f)
    con.write_free({"Beta_x  =", in.BETA, " вне диапазона   13 ... 37.4 град"_866});

  con.write_free({"X1-X4=", h.X.X1, h.X.X2, h.X.X3, h.X.X4});
}

void write_trace_speed(const SpeedPoint& p) {
  auto& con = qv::con();
  con.write_free({" "});
  con.write_free({"FnL =", p.FnL, " FnV =", p.FnV});
  con.write_free({"Vms =", p.Vms, " Vs  =", p.Vs});
  con.write_free({"R/D 45t =", p.P2});
  con.write_free({"S/V^0.667=", p.P4, " S=", p.S});
  con.write_free({"L/Lp=", p.P3});
  con.write_free({"Lambda  =", p.Lambda});
  con.write_free({"Lm; Ls  =", p.Lm, p.Ls});
  con.write_free({"Re_m; Re  =", sgl(p.Re_m * static_cast<double>(1E-6f)), sgl(p.Re * static_cast<double>(1E-6f))});
  con.write_free({"Cfo_m,Cfo_s =", p.Cfo_m, p.Cfo_s});
  con.write_free({"R/D_45t, dCr, R/D =", p.P2, p.dCr, sgl(static_cast<double>(p.dCr) + p.P2)});
  con.write_free({"R  [kN]  =", p.Rf, p.Rr, p.R});
  con.write_free({"Pe [kW],[hp]   =", p.Pe, sgl(p.Pe / static_cast<double>(0.736f))});
}

}  // namespace

Hull hull_values(const RadojcicInput& in) {
  Hull h{};
  h.Bp = sgl(in.SW == 0.0f ? in.B / static_cast<double>(1.2f) : in.B / static_cast<double>(1.36f));
  h.Lp = sgl(1.017f * static_cast<double>(in.L));
  h.Ap = sgl(static_cast<double>(h.Lp) * h.Bp);
  h.V = sgl(static_cast<double>(in.D) / in.RHO * 1000.0);
  h.LB = sgl(static_cast<double>(h.Lp) / h.Bp);
  h.ApV = sgl(h.Ap / static_cast<double>(pow_single(h.V, kTwoThirds)));
  h.XDL = sgl(100.0 * in.XD / h.Lp);
  h.X.X1 = sgl((static_cast<double>(h.ApV) - 6.875f) / 2.625f);
  h.X.X2 = sgl((static_cast<double>(h.XDL) - 37.4f) / 7.4f);
  h.X.X3 = sgl((static_cast<double>(h.LB) - 4.545f) / 2.185f);
  h.X.X4 = sgl((static_cast<double>(in.BETA) - 25.2f) / 12.2f);
  return h;
}

SpeedPoint speed_point(const RadojcicInput& in, const Hull& h, float fnv) {
  SpeedPoint p{};
  const double g = units::kGRadojcic;
  p.FnV = fnv;
  p.Vms = sgl(fnv * static_cast<double>(sqrt_single(pow_single(h.V, kOneThird) * g)));
  p.Vs = sgl(p.Vms / static_cast<double>(units::kKnot5));
  p.FnL = sgl(p.Vms / static_cast<double>(sqrt_single(h.Lp * g)));

  Coefficients c{};
  RDCOF1(fnv, c);
  p.P1 = RDPOLY(c, h.X, in.SW, true);
  RDCOF2(fnv, c);
  p.P2 = RDPOLY(c, h.X, in.SW, true);
  Coefficients c4{};
  RDCOF4(fnv, c4);
  p.P4 = RDPOLY(c4, h.X, in.SW, false);
  p.S = sgl(static_cast<double>(p.P4) * pow_single(h.V, kTwoThirds));
  Coefficients c3{};
  RDCOF3(fnv, c3);
  p.P3 = RDPOLY(c3, h.X, in.SW, false);

  p.Lambda = pow_single(2.3f * static_cast<double>(in.D) * g / in.RHO, kOneThird);
  p.Ls = sgl(static_cast<double>(h.Lp) * p.P3);
  p.Lm = sgl(static_cast<double>(p.Ls) / p.Lambda);
  p.Re_m = sgl(static_cast<double>(p.Lm) * fnv * kReStandard);
  p.Re = sgl(static_cast<double>(p.Ls) * p.Vms / in.NU);
  p.Cfo_m = qv::ITTC57(p.Re_m);
  p.Cfo_s = qv::ITTC57(p.Re);

  // Friction scale correction of R/D, dimensionless: the difference of the
  // friction coefficients times S V^2 / (2 g V) = FnV^2 (S/V^(2/3)) / 2.
  const double fnv2 = static_cast<double>(fnv) * fnv;
  p.dCr = sgl((static_cast<double>(p.Cfo_s) + in.DCF - p.Cfo_m) / 2.0 * fnv2 * p.P4);

  p.R = sgl(static_cast<double>(in.D) * (static_cast<double>(p.P2) + p.dCr) * g);
  p.Rf = sgl(static_cast<double>(p.S) * in.RHO * (static_cast<double>(p.Cfo_s) + in.DCF) * p.Vms * p.Vms / 2000.0);
  p.Rr = sgl(static_cast<double>(p.R) - p.Rf);
  p.Pe = sgl(static_cast<double>(p.Vms) * p.R);
  return p;
}

Grid speed_grid(const RadojcicInput& in, const Hull& h) {
  // The speeds are the nodes of the regressions.
  Grid grid{};
  for (int i = 0; i < kSpeeds; ++i) grid[i] = speed_point(in, h, RDTAB::kFnV[i]);
  return grid;
}

std::optional<qv::Refusal> refusal_of_record(const RadojcicInput& in) {
  if (auto refused = qv::first_out_of_range(in, kRanges)) return refused;
  if (auto refused = qv::not_one_of(in.SW, "SW", {0.0f, 1.0f})) return refused;
  return qv::out_of_bound(sgl(static_cast<double>(in.XD) / in.L), kCentreOfGravity);
}

std::optional<qv::Refusal> refusal_of_grid(const Grid& grid) {
  for (const SpeedPoint& p : grid)
    if (auto refused = qv::refusal_at_speed(p, kSpeedValues, p.FnV)) return refused;
  return std::nullopt;
}

void RADOJCIC() {
  // The record of "Radojcic.res": Vs, FnL, FnV, Rf, Rr, R, P1.
  static const qv::Format record("(7g11.4)");
  static constexpr qv::Column kColumns[] = {
      {"Speed", "Vs", "kn"},
      {"Froude number", "FnL", ""},
      {"Volumetric Froude number", "FnV", ""},
      {"Frictional resistance", "Rf", "kN"},
      {"Residuary resistance", "Rr", "kN"},
      {"Resistance", "R", "kN"},
      {"Running trim", "P1", "degrees", false},
  };
  struct Run {
    Hull h;
    Grid grid;
  };
  qv::run_table_program(qv::TableProgram<RadojcicInput, Run>{
      .banner =
          [] {
            qv::banner_positioned(
                {{12, 2, "Quelvarion_Radojcic v1.03$"},
                 {13, 2,
                  "This is software  for calculation of resistance and power prediction planing    ships by "
                  "Radojcic method.$"},
                 {14, 28, "Input: Radodata.dat, or tmp10.tsk from the front-end.$"},
                 {15, 2, "Results: Radojcic.res, nine speeds from FnV 1 to FnV 4.$"},
                 {16, 2, "Сопротивление и буксировочная мощность глиссирующего судна.$"_866}},
                17);
          },
      .select_input =
          [] {
            return qv::select_input(
                {"Radodata.dat", "tmp10.tsk"},
                {{"INPUT FILE NOT EXIST!!!$", 18}, {"ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!$"_866, 19}});
          },
      .input_unit = kInputUnit,
      .read =
          [](qv::Unit& input, const std::string&) {
            RadojcicInput in{};
            input.read({in.L, in.B, in.BETA, in.D, in.XD, in.DCF, in.RHO, in.NU, in.SW});
            return in;
          },
      .echo =
          [](const RadojcicInput& in) {
            qv::con().write_free({in.L, in.B, in.BETA, in.D, in.XD, in.DCF, in.RHO, in.NU, in.SW});
            qv::CLRSCR();
          },
      .check = refusal_of_record,
      .compute =
          [](const RadojcicInput& in) {
            Run run{hull_values(in), {}};
            run.grid = speed_grid(in, run.h);
            if (auto refused = refusal_of_grid(run.grid)) qv::refuse(*refused);
            write_trace_head(in, run.h);
            for (const SpeedPoint& p : run.grid) write_trace_speed(p);
            return run;
          },
      .results =
          [](const RadojcicInput&, const Run& run) {
            qv::ResultTable table{kResultFile, &record, kColumns, 2, {}};
            for (const SpeedPoint& p : run.grid)
              table.values.insert(table.values.end(), {p.Vs, p.FnL, p.FnV, p.Rf, p.Rr, p.R, p.P1});
            return table;
          },
      .result_unit = kResultUnit,
      .keeps_input = {},
  });
}

}  // namespace qv::radojcic
