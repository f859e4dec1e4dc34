// WOLFSON: calm-water resistance and effective power of a planing hull by
// Wolfson's regression, at ten volumetric Froude numbers from 0.5 to 2.75:
// the effective power from the C factor, Pe = Vs^2 907.612 D / (2 C^2
// sqrt(L)), the resistance R = Pe/V, the frictional part by the ITTC-1957
// line over the regression's wetted surface, the residuary part the rest.
// The switch SW selects the variant: 0 the wetted surface from its six-node
// table and the seven-term C factor, 1 the wetted surface from one linear
// formula and the ten-term C factor (WFCFAC.cpp).
//
// A record that gives no meaningful result is refused: a value outside its
// physical range (kRanges in WOLFSON.hpp), a switch other than 0 or 1 (it
// selects neither variant), a negative wetted-surface ratio of variant 1
// (its square root is taken), any value that is not a finite number at some
// speed, a result below zero or too wide for its field of "Wolfson0.res"
// (the check of every table program, table_program.hpp: the power formula
// is one of full-size craft, and for a towing-tank model of a metre or two
// it gives a total resistance below the friction, a residual resistance
// below zero). The whole grid is computed before anything is deleted or
// written; a refused record gets one console line naming the value, the
// input file is kept and "Wolfson0.res" is left without records, so that an
// earlier run's cannot pass for this one's (status 1); no result file is
// made.
#include "WOLFSON.hpp"

#include <cmath>

#include "WFCFAC.hpp"
#include "WFTAB.hpp"
#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/friction.hpp"
#include "qv/interp.hpp"
#include "qv/records.hpp"
#include "qv/refusal.hpp"
#include "qv/shell.hpp"
#include "qv/single.hpp"
#include "qv/table_program.hpp"
#include "qv/units.hpp"

namespace qv::wolfson {

namespace {

using namespace qv::literals;
using qv::pow_single;
using qv::sgl;
using qv::sqrt_single;

constexpr float kOneThird = 0.333333f;  // exponent of V^(1/3)
constexpr float kPower = 907.612f;      // constant of the power formula
constexpr float kMicro = 0.000001f;

constexpr int kInputUnit = 1;
constexpr int kResultUnit = 10;
const std::string_view kResultFile = kProgram.results[0];

// The values of a speed in the order of the computation, each with its
// test.
constexpr qv::SpeedValue<SpeedPoint> kSpeedValues[] = {
    {&SpeedPoint::Vms, "Speed Vms"},
    {&SpeedPoint::Vs, "Speed Vs"},
    {&SpeedPoint::FnL, "Froude number FnL"},
    {&SpeedPoint::S_L, "Wetted-surface ratio S_L"},
    {&SpeedPoint::OmV, "Wetted surface OmV"},
    {&SpeedPoint::C, "C factor"},
    {&SpeedPoint::Pe, "Effective power Pe"},
    {&SpeedPoint::R, "Resistance R"},
    // Within the ranges Re is above 5000: the friction line's pole at 100
    // is out of reach.
    {&SpeedPoint::Re, "Reynolds number Re"},
    {&SpeedPoint::Cfo, "Friction coefficient Cfo"},
    {&SpeedPoint::Rf, "Frictional resistance Rf"},
    {&SpeedPoint::Rr, "Residuary resistance Rr"},
};

void write_trace_head(const WolfsonInput& in, const Hull& h) {
  auto& con = qv::con();
  con.write_free({"L     =", in.L});
  con.write_free({"B     =", in.B});
  con.write_free({"V     =", h.V});
  con.write_free({"D     =", in.D});
  con.write_free({"L/B   =", h.LB});
  con.write_free({"L/V**0.333=", h.LV});
}

void write_trace_speed(const WolfsonInput& in, const SpeedPoint& p) {
  auto& con = qv::con();
  con.write_free({" "});
  con.write_free({"FnL =", p.FnL});
  con.write_free({"FnV =", p.FnV});
  con.write_free({"Vms =", p.Vms});
  con.write_free({"Vs  =", p.Vs});
  if (in.SW == 0.0f)
    con.write_free({"Sw  =", std::span<const float>(p.SWET)});
  else
    con.write_free({"S_L=", p.S_L});
  con.write_free({"OmV =", p.OmV});
  con.write_free({"C factor=", p.C});
  con.write_free({"Re  =", sgl(p.Re * static_cast<double>(kMicro))});
  con.write_free({"Cfo =", p.Cfo});
  con.write_free({"R  [kN]  =", p.R});
  con.write_free({"Pe [kW],[hp]   =", p.Pe, sgl(p.Pe / static_cast<double>(0.736f))});
}

}  // namespace

Hull hull_values(const WolfsonInput& in) {
  Hull h{};
  h.nu = sgl(static_cast<double>(in.NU) * kMicro);
  h.V = sgl(static_cast<double>(in.D) / in.RHO * 1000.0);
  h.LB = sgl(static_cast<double>(in.L) / in.B);
  h.LV = sgl(in.L / static_cast<double>(pow_single(h.V, 0.3333f)));
  return h;
}

SpeedPoint speed_point(const WolfsonInput& in, const Hull& h, int i) {
  static constexpr auto kWettedNodes = WFTAB::nodes_of(WFTAB::kWetted);
  SpeedPoint p{};
  const double g = units::kG;
  p.FnV = sgl(0.25 * i + 0.25);
  p.Vms = sgl(p.FnV * static_cast<double>(sqrt_single(g * pow_single(h.V, kOneThird))));
  p.Vs = sgl(p.Vms / static_cast<double>(units::kKnot5));
  p.FnL = sgl(p.Vms / static_cast<double>(sqrt_single(in.L * g)));

  if (in.SW == 0.0f) {
    WFSWET(in.D, in.L, in.B, p.SWET);
    p.C = WFCFAC0(in.L, in.B, h.V, p.FnV);
    p.OmV = qv::abscissae_first::SFINEX1(static_cast<int>(kWettedNodes.size()), kWettedNodes.data(),
                                         p.SWET.data(), p.FnV);
  } else {
    p.OmV = sgl(0.355636f * static_cast<double>(in.D) + 5.75893f * static_cast<double>(in.L) -
                3.17064f * static_cast<double>(in.B));
    p.C = WFCFAC1(in.L, in.B, h.V, p.FnV, p.S_L);
  }

  const double vs = p.Vs, c = p.C;
  p.Pe = sgl(vs * vs * (kPower / (c * c) * in.D / 2.0 / sqrt_single(in.L)));
  p.R = sgl(static_cast<double>(p.Pe) / p.Vms);
  p.Re = sgl(static_cast<double>(p.Vms) * in.L / h.nu);
  p.Cfo = qv::ITTC57(p.Re);
  const double vms = p.Vms;
  p.Rf = sgl(vms * vms * (p.Cfo + 0.0) * in.RHO * p.OmV / 2000.0);  // friction allowance 0
  p.Rr = sgl(static_cast<double>(p.R) - p.Rf);
  return p;
}

Grid speed_grid(const WolfsonInput& in, const Hull& h) {
  Grid grid{};
  for (int i = 1; i <= kSpeeds; ++i) grid[i - 1] = speed_point(in, h, i);
  return grid;
}

std::optional<qv::Refusal> refusal_of_record(const WolfsonInput& in) {
  if (auto refused = qv::first_out_of_range(in, kRanges)) return refused;
  return qv::not_one_of(in.SW, "SW", {0.0f, 1.0f});
}

std::optional<qv::Refusal> refusal_of_grid(const Grid& grid) {
  for (const SpeedPoint& p : grid) {
    for (float s : p.SWET)
      if (!std::isfinite(s)) return qv::Refusal{"Wetted surface Sw is not a finite number!!!", {s}, p.FnV};
    // Variant 1 takes the square root of S_L (variant 0 leaves it 0): a hull
    // far wider than long has a negative one.
    if (p.S_L < 0.0f) return qv::Refusal{"Wetted-surface ratio S_L must not be negative!!! S_L=", {p.S_L}, p.FnV};
    if (auto refused = qv::refusal_at_speed(p, kSpeedValues, p.FnV)) return refused;
  }
  return std::nullopt;
}

void WOLFSON() {
  // The record of "Wolfson0.res": Vs, FnL, FnV, Rf, Rr, R.
  static const qv::Format record("(7g12.4)");
  static constexpr qv::Column kColumns[] = {
      {"Speed", "Vs", "kn"},
      {"Froude number", "FnL", ""},
      {"Volumetric Froude number", "FnV", ""},
      {"Frictional resistance", "Rf", "kN"},
      {"Residual resistance", "Rr", "kN"},
      {"Resistance", "R", "kN"},
  };
  struct Run {
    Hull h;
    Grid grid;
  };
  qv::run_table_program(qv::TableProgram<WolfsonInput, Run>{
      .banner =
          [] {
            qv::banner_positioned(
                {{12, 2, "Quelvarion_Wolfson v1.01$"},
                 {13, 2,
                  "This is software  for calculation of resistance and power prediction planing    ships by "
                  "Wolfson method.$"},
                 {14, 28, "Input: Wolfdata.dat, or tmp9.tsk from the front-end.$"},
                 {15, 2, "Results: Wolfson0.res, ten speeds from FnV 0.5 to FnV 2.75.$"},
                 {16, 2, "Сопротивление и буксировочная мощность глиссирующего судна.$"_866}},
                17);
          },
      .select_input =
          [] {
            return qv::select_input(
                {"Wolfdata.dat", "tmp9.tsk"},
                {{"INPUT FILE NOT EXIST!!!$", 18}, {"ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!$"_866, 19}});
          },
      .input_unit = kInputUnit,
      .read =
          [](qv::Unit& input, const std::string&) {
            WolfsonInput in{};
            input.read({in.L, in.B, in.unused3, in.D, in.unused5, in.OmV, in.RHO, in.NU, in.SW});
            return in;
          },
      .echo =
          [](const WolfsonInput& in) {
            qv::con().write_free({in.L, in.B, in.unused3, in.D, in.unused5, in.OmV, in.RHO, in.NU});
            qv::CLRSCR();
          },
      .check = refusal_of_record,
      .compute =
          [](const WolfsonInput& in) {
            Run run{hull_values(in), {}};
            run.grid = speed_grid(in, run.h);
            if (auto refused = refusal_of_grid(run.grid)) qv::refuse(*refused);
            write_trace_head(in, run.h);
            for (const SpeedPoint& p : run.grid) write_trace_speed(in, p);
            return run;
          },
      .results =
          [](const WolfsonInput&, const Run& run) {
            qv::ResultTable table{kResultFile, &record, kColumns, 2, {}};
            for (const SpeedPoint& p : run.grid)
              table.values.insert(table.values.end(), {p.Vs, p.FnL, p.FnV, p.Rf, p.Rr, p.R});
            return table;
          },
      .result_unit = kResultUnit,
      .keeps_input = {},
  });
}

}  // namespace qv::wolfson
