// HOLLENBH: calm-water resistance and effective power of a single-screw or
// twin-screw displacement ship by Hollenbach's regression (K. U. Hollenbach,
// "Estimating resistance and propulsion for single-screw and twin-screw
// ships", Ship Technology Research 45, 1998): wetted surface by regression,
// residuary resistance as a mean and a minimum regression value, friction by
// the ITTC-1957 correlation line, at ten speeds up to 1.1 times the design
// speed. Coefficients in HOLLCF.hpp.
//
// Records the regression cannot compute meaningfully are refused (a
// console line naming the value, status 1, the input kept, "hollenba.res"
// left without records):
//  * a value without a preset (values 1 to 14 and Nthrust) that the record
//    leaves null or cuts short with "/", each named; a record that ends
//    before all 21 values are read is a read past the end of the file, as
//    for any file;
//  * a switch that is none of its values: Nscrew 0, 1 or 2 (0 is one
//    screw), and where the ship uses them Nballast 0 or 1 (single screw)
//    and Nbulb 0 or 1 (twin screws). The ballast draught takes its own
//    sets and its own exponent together; a value that took the one without
//    the other would mix the two draughts;
//  * a value outside its physical range (kRanges), where the ship uses it;
//    the user's own wetted surface Sw and values 10 and 11 are read and
//    shown only;
//  * proportions beyond any hull, which the ranges of single values cannot
//    exclude and which the regression raises to powers of up to 11: Lwl/L
//    and Los/Lwl outside 0.5 to 2, a trim (Ta - Tf)/L beyond 0.5 either
//    way, a design speed beyond Froude number 1 (a planing speed, where
//    the regression's power (Fn/Fn_krit)^c1 runs beyond any number), and a
//    wetted-surface coefficient k outside 0.2 to 2 (dimensions that belong
//    to no one hull, for which the regression gives no wetted surface);
//  * a speed of the grid at which a resistance is no finite number: Fn = 0
//    (a lowest speed of 0 kn, for a small ship) in the ballast draught,
//    whose exponent 10 Cb (Fn/Fn_krit - 1) has its pole there, or a Froude
//    number far beyond the ballast draught's range.
#include "HOLLENBH.hpp"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "qv/cp866.hpp"
#include "qv/friction.hpp"
#include "qv/refusal.hpp"
#include "qv/single.hpp"
#include "qv/shell.hpp"
#include "qv/table_program.hpp"
#include "qv/units.hpp"

namespace qv::hollenbach {

namespace {

using namespace qv::literals;

using qv::units::kG;                          // m/s2
constexpr float kKnotLowest = qv::units::kKnot6;  // m/s per knot for the lowest speed
constexpr float kKnotGrid = qv::units::kKnot7;    // m/s per knot for the speed grid

constexpr int kInputUnit = 10;
constexpr int kResultUnit = 11;

// Powers, logarithms and square roots of the method are single precision:
// the argument is a single-precision value, and so is the result.
using qv::sqrt_single;
float power(double x, float y) { return qv::pow_single(x, y); }

// Values of the record that have no preset; a NaN marks one not yet read
// (a number in the record can never be a NaN).
struct Required {
  float HollenbachInput::*value;
  int number;
  const char* name;
};
constexpr Required kRequired[] = {
    {&HollenbachInput::L, 1, "L"},      {&HollenbachInput::Lwl, 2, "Lwl"},
    {&HollenbachInput::Los, 3, "Los"},  {&HollenbachInput::B, 4, "B"},
    {&HollenbachInput::Tf, 5, "Tf"},    {&HollenbachInput::Ta, 6, "Ta"},
    {&HollenbachInput::Cb, 7, "Cb"},    {&HollenbachInput::Sw, 8, "Sw"},
    {&HollenbachInput::Dp, 9, "Dp"},    {&HollenbachInput::unused10, 10, nullptr},
    {&HollenbachInput::unused11, 11, nullptr}, {&HollenbachInput::Vs, 12, "Vs"},
    {&HollenbachInput::rho, 13, "rho"}, {&HollenbachInput::nu, 14, "nu"},
    {&HollenbachInput::Nthrust, 21, "Nthrust"},
};

// The record before the read: presets for values 15 to 20, "unset" for the
// others.
HollenbachInput preset_record() {
  const float unset = std::numeric_limits<float>::quiet_NaN();
  HollenbachInput r{};
  for (const Required& f : kRequired) r.*f.value = unset;
  r.Nscrew = 1.0f;
  r.Nballast = 0.0f;
  r.Nbulb = 1.0f;
  r.Nrud = 1.0f;
  r.Nbrac = 0.0f;
  r.Nboss = 0.0f;
  return r;
}

// Names every value that the record left unset; true when there was one.
bool report_unset(const HollenbachInput& r) {
  bool any = false;
  for (const Required& f : kRequired) {
    if (!std::isnan(r.*f.value)) continue;
    qv::write_missing_value(f.number, f.name);
    any = true;
  }
  return any;
}

constexpr bool single_screw(const HollenbachInput& in) { return in.Nscrew != 2.0f; }
constexpr bool twin_screw(const HollenbachInput& in) { return in.Nscrew == 2.0f; }

// Physical ranges of the values the regression uses, from a model in a
// towing tank (half a metre long, a screw of a centimetre) to beyond the
// largest ship (458 m, 69 m beam, 25 m draught, a 11 m screw), about ten
// times beyond each end where the values have a scale. The appendage counts
// weigh only in the twin-screw sets.
constexpr qv::Range<HollenbachInput> kRanges[] = {
    {&HollenbachInput::L, {"Length between perpendiculars", "L", "m", 0.5f, 3000.0f}},
    {&HollenbachInput::Lwl, {"Waterline length", "Lwl", "m", 0.5f, 3000.0f}},
    {&HollenbachInput::Los, {"Length over the wetted surface", "Los", "m", 0.5f, 3000.0f}},
    {&HollenbachInput::B, {"Breadth", "B", "m", 0.05f, 500.0f}},
    {&HollenbachInput::Tf, {"Draught forward", "Tf", "m", 0.01f, 100.0f}},
    {&HollenbachInput::Ta, {"Draught aft", "Ta", "m", 0.01f, 100.0f}},
    // 0.35 (fast slender hulls) to 0.9 (full barges); above 1 no hull.
    {&HollenbachInput::Cb, {"Block coefficient", "Cb", "", 0.1f, 1.0f}},
    {&HollenbachInput::Dp, {"Propeller diameter", "Dp", "m", 0.01f, 20.0f}},
    // A model's knot to beyond the fastest ship.
    {&HollenbachInput::Vs, {"Design speed", "Vs", "kn", 0.1f, 300.0f}},
    // Sea or fresh water: 0.9 to 1.1 t/m3 (a density in kg/m3 is refused),
    // 0.3 to 3 (10^-6 m2/s) from hot to ice-cold water (a viscosity in m2/s
    // is refused).
    {&HollenbachInput::rho, {"Water density", "rho", "t/m3", 0.9f, 1.1f}},
    {&HollenbachInput::nu, {"Kinematic viscosity", "nu", "x 10^-6 m2/s", 0.3f, 3.0f}},
    // Twin screws: 0 to 4 of each in service.
    {&HollenbachInput::Nrud, {"Number of rudders", "Nrud", "", 0.0f, 10.0f}, twin_screw},
    {&HollenbachInput::Nbrac, {"Number of shaft brackets", "Nbrac", "", 0.0f, 10.0f}, twin_screw},
    {&HollenbachInput::Nboss, {"Number of shaft bossings", "Nboss", "", 0.0f, 10.0f}, twin_screw},
    {&HollenbachInput::Nthrust, {"Number of side thrusters", "Nthrust", "", 0.0f, 10.0f}, twin_screw},
};

// Proportions of the hull and its design speed, whose values must belong
// to one hull: the lengths agree within some per cent in ships, the trim is
// a few per cent of the length, and displacement ships run below Froude
// number 0.5.
struct Proportions {
  float lwl_l, los_lwl, trim, fn;
};
constexpr qv::Range<Proportions> kProportionRanges[] = {
    {&Proportions::lwl_l, {"Waterline length to length", "Lwl/L", "", 0.5f, 2.0f}},
    {&Proportions::los_lwl, {"Wetted length to waterline length", "Los/Lwl", "", 0.5f, 2.0f}},
    {&Proportions::trim, {"Trim to length", "(Ta-Tf)/L", "", -0.5f, 0.5f}},
    {&Proportions::fn, {"Froude number of the design speed", "Fn", "", 0.0f, 1.0f}},
};
// The regression's wetted surface S = k L (B + 2T): k is 0.55 to 0.8 in
// ships, about 1 for a box.
constexpr qv::Bound kWettedCoefficient{"Wetted-surface coefficient S/(L (B+2T))", "k", "", 0.2f, 2.0f};

// The first switch the ship uses that is none of its values.
std::optional<qv::Refusal> switch_refused(const HollenbachInput& in) {
  if (auto refused = qv::not_one_of(in.Nscrew, "Nscrew", {0.0f, 1.0f, 2.0f})) return refused;
  if (single_screw(in)) return qv::not_one_of(in.Nballast, "Nballast", {0.0f, 1.0f});
  return qv::not_one_of(in.Nbulb, "Nbulb", {0.0f, 1.0f});
}

// Standard residuary-resistance curve: (b11 + b12 Fn + b13 Fn^2)
// + (b21 + b22 Fn + b23 Fn^2) Cb + (b31 + b32 Fn + b33 Fn^2) Cb^2.
float standard_curve(const std::array<float, 9>& b, float fn, float cb) {
  const double f = fn, c = cb;
  return static_cast<float>((b[0] + b[1] * f + b[2] * f * f) + (b[3] + b[4] * f + b[5] * f * f) * c +
                            (b[6] + b[7] * f + b[8] * f * f) * c * c);
}

// Multiplies `acc` by the four hull-form factors shared by the mean and
// the minimum regressions, in the order (T/B)^a1 (B/L)^a2 (Los/Lwl)^a3
// (Lwl/L)^a4.
double hull_form_factors(double acc, const float* a, const HollenbachInput& in, float T) {
  acc *= power(static_cast<double>(T) / in.B, a[0]);
  acc *= power(static_cast<double>(in.B) / in.L, a[1]);
  acc *= power(static_cast<double>(in.Los) / in.Lwl, a[2]);
  acc *= power(static_cast<double>(in.Lwl) / in.L, a[3]);
  return acc;
}

// Resistance in newtons from a coefficient c on the area B T / 10 at speed V.
float on_area(float c, double V, const HollenbachInput& in, const Ship& ship) {
  const double area = static_cast<double>(in.B) * ship.T / 10.0;
  return static_cast<float>(static_cast<double>(c) * ship.rho / 2.0 * V * V * area);
}

// The record as read over the presets of values 15 to 20; a value without a
// preset that the file leaves unset is named, and the task refused.
HollenbachInput read_record(qv::Unit& input) {
  HollenbachInput in = preset_record();
  input.read({in.L, in.Lwl, in.Los, in.B, in.Tf, in.Ta, in.Cb, in.Sw, in.Dp, in.unused10, in.unused11, in.Vs,
              in.rho, in.nu, in.Nscrew, in.Nballast, in.Nbulb, in.Nrud, in.Nbrac, in.Nboss, in.Nthrust});
  if (report_unset(in)) qv::refuse_task();
  return in;
}

// The console echo of the record as read.
void write_echo(const HollenbachInput& in) {
  auto& con = qv::con();
  con.write_free({"L,Lwl,Los,B,Tf,Ta,Cb,Sw,Dp,Vs="});
  con.write_free({in.L, in.Lwl, in.Los, in.B, in.Tf, in.Ta, in.Cb, in.Sw, in.Dp, in.Vs});
  con.write_free({"Nscrew,Nballast,Nbulb,Nrud,Nbrac,Nboss,Nthrust="});
  con.write_free({in.Nscrew, in.Nballast, in.Nbulb, in.Nrud, in.Nbrac, in.Nboss, in.Nthrust});
}

// The console lines of the speeds in turn: the range warning where it
// applies, then CR_Fnkrit, CRstd, CR and (Fn/Fn_krit)^c1, CRstd_min, CRmin;
// at a speed without a finite resistance only its warning, then the line
// naming it, and the task refused.
void write_speed_lines(const Ship& ship, const Grid& grid, std::optional<int> failed) {
  auto& con = qv::con();
  for (int i = 0; i < kSpeeds; ++i) {
    const SpeedPoint& p = grid[static_cast<std::size_t>(i)];
    if (p.out_of_range) {
      con.write_free({"Число Fr="_866, p.fn, " вне диапазона "_866, ship.sets.fn_min, " ...", ship.sets.fn_max});
    }
    if (failed == i) {
      con.write_free({"Resistance at Vk=", p.vk,
                      "kn is no finite number: the regression gives none at this Froude number!!! Fn=", p.fn});
      qv::refuse_task();
    }
    con.write_free({p.cr_fnkrit, p.cr_std, p.cr});
    con.write_free({p.fn_power, p.cr_std_min, p.cr_min});
  }
}

}  // namespace

float froude_length(float L, float Los) {
  const float r = static_cast<float>(static_cast<double>(Los) / L);
  if (r < 1.0f) return Los;
  if (r < 1.1f) return static_cast<float>(L + (2.0f / 3.0f) * (static_cast<double>(Los) - L));
  return static_cast<float>(1.0667f * static_cast<double>(L));
}

float lowest_speed(float fn_min, float g, float lfn) {
  const double vlo = fn_min * static_cast<double>(sqrt_single(static_cast<double>(g) * lfn)) / kKnotLowest;
  return static_cast<float>(std::trunc(vlo));
}

std::array<float, kSpeeds> speed_grid(float vlo, float vs) {
  std::array<float, kSpeeds> vk{};
  const float dv = static_cast<float>((static_cast<double>(vs) - vlo) / 8.0);
  for (int i = 0; i < 9; ++i) vk[i] = static_cast<float>(vlo + static_cast<double>(i) * dv);
  vk[9] = static_cast<float>(1.1f * static_cast<double>(vs));
  return vk;
}

float wetted_k(const HollenbachSets& s, const HollenbachInput& in, float T) {
  const auto& a = s.ws;
  const double L = in.L, B = in.B, t = T;
  return static_cast<float>(a[0] + a[1] * (in.Los / static_cast<double>(in.Lwl)) + a[2] * (in.Lwl / L) +
                            a[3] * static_cast<double>(in.Cb) + a[4] * (B / t) + a[5] * (B / L) +
                            a[6] * (L / t) + a[7] * ((static_cast<double>(in.Ta) - in.Tf) / L) +
                            a[8] * (in.Dp / t) + a[9] * static_cast<double>(in.Nrud) +
                            a[10] * static_cast<double>(in.Nbrac) + a[11] * static_cast<double>(in.Nboss));
}

std::optional<qv::Refusal> refusal_of_record(const HollenbachInput& in) {
  if (auto refused = switch_refused(in)) return refused;
  if (auto refused = qv::first_out_of_range(in, kRanges)) return refused;
  const float lfn = froude_length(in.L, in.Los);
  const Proportions proportions{
      static_cast<float>(static_cast<double>(in.Lwl) / in.L),
      static_cast<float>(static_cast<double>(in.Los) / in.Lwl),
      static_cast<float>((static_cast<double>(in.Ta) - in.Tf) / in.L),
      static_cast<float>(in.Vs * static_cast<double>(kKnotGrid) / std::sqrt(static_cast<double>(kG) * lfn))};
  return qv::first_out_of_range(proportions, kProportionRanges);
}

Ship ship_values(const HollenbachInput& in) {
  Ship ship{};
  ship.rho = in.rho * 1000.0f;                                             // kg/m3
  ship.nu = static_cast<float>(static_cast<double>(in.nu) * 1.0e-6f);      // m2/s
  ship.g = kG;
  ship.T = static_cast<float>((static_cast<double>(in.Tf) + in.Ta) / 2.0);
  const float nscrew = in.Nscrew == 0.0f ? 1.0f : in.Nscrew;  // no screw given: one
  ship.sets = HOLLCF_select(nscrew, in.Nballast, in.Nbulb, in.Cb);
  const HollenbachSets& s = ship.sets;

  ship.lfn = froude_length(in.L, in.Los);
  const float vlo = lowest_speed(s.fn_min, ship.g, ship.lfn);
  ship.vk = speed_grid(vlo, in.Vs);
  for (int i = 0; i < kSpeeds; ++i) ship.v[i] = static_cast<float>(static_cast<double>(ship.vk[i]) * kKnotGrid);

  ship.k = wetted_k(s, in, ship.T);
  ship.s_total =
      static_cast<float>(ship.k * static_cast<double>(in.L) * (static_cast<double>(in.B) + 2.0 * ship.T));

  // Length factor and critical Froude number of the mean regression.
  ship.kL = static_cast<float>(s.e[0] * static_cast<double>(power(in.L, s.e[1])));
  const double cb = in.Cb;
  ship.fn_krit = static_cast<float>(s.d[0] + s.d[1] * cb + s.d[2] * cb * cb);
  return ship;
}

std::optional<qv::Refusal> refusal_of_ship(const Ship& ship) { return qv::out_of_bound(ship.k, kWettedCoefficient); }

SpeedPoint speed_point(const HollenbachInput& in, const Ship& ship, int i) {
  const HollenbachSets& s = ship.sets;
  SpeedPoint p{};
  p.vk = ship.vk[static_cast<std::size_t>(i)];
  p.v = ship.v[static_cast<std::size_t>(i)];
  const double V = p.v;
  // Friction, ITTC-1957 line.
  p.re = static_cast<float>(in.L * V / ship.nu);
  const float cf = qv::ITTC57(p.re);
  p.rf = static_cast<float>(ship.rho * static_cast<double>(cf) / 2.0 * V * V * ship.s_total);

  p.fn = static_cast<float>(V / sqrt_single(static_cast<double>(ship.g) * ship.lfn));
  p.out_of_range = p.fn >= s.fn_max || p.fn <= s.fn_min;

  // Mean residuary resistance.
  const double cb = in.Cb;
  const double fn_ratio = static_cast<double>(p.fn) / ship.fn_krit;
  const float c1 = s.ballast ? static_cast<float>(10.0f * cb * (fn_ratio - 1.0)) : static_cast<float>(fn_ratio);
  p.fn_power = power(fn_ratio, c1);
  // The factor is at least 1; a power that is no number counts as 1.
  p.cr_fnkrit = (std::isnan(p.fn_power) || p.fn_power < 1.0f) ? 1.0f : p.fn_power;
  p.cr_std = standard_curve(s.b, p.fn, in.Cb);
  double cr_acc = static_cast<double>(p.cr_std) * p.cr_fnkrit * ship.kL;
  cr_acc = hull_form_factors(cr_acc, s.a.data(), in, ship.T);
  cr_acc *= power(1.0 + (static_cast<double>(in.Ta) - in.Tf) / in.L, s.a[4]);
  cr_acc *= power(static_cast<double>(in.Dp) / in.Ta, s.a[5]);
  cr_acc *= power(1.0 + in.Nrud, s.a[6]);
  cr_acc *= power(1.0 + in.Nbrac, s.a[7]);
  cr_acc *= power(1.0 + in.Nboss, s.a[8]);
  cr_acc *= power(1.0 + in.Nthrust, s.a[9]);
  p.cr = static_cast<float>(cr_acc);
  p.rr = on_area(p.cr, V, in, ship);

  // Minimum residuary resistance.
  p.cr_std_min = standard_curve(s.bmin, p.fn, in.Cb);
  p.cr_min = static_cast<float>(hull_form_factors(p.cr_std_min, s.amin.data(), in, ship.T));
  p.rr_min = on_area(p.cr_min, V, in, ship);

  p.rt = static_cast<float>(static_cast<double>(p.rf) + p.rr);
  p.pe = static_cast<float>(static_cast<double>(p.rt) * V);
  p.re8 = static_cast<float>(static_cast<double>(p.re) * 1.0e-8f);
  p.rf_kn = static_cast<float>(p.rf / 1000.0);
  p.rr_kn = static_cast<float>(p.rr / 1000.0);
  p.rt_kn = static_cast<float>(p.rt / 1000.0);
  p.pe_kw = static_cast<float>(p.pe / 1000.0);
  p.rr_min_kn = static_cast<float>(p.rr_min / 1000.0);
  return p;
}

Grid speed_points(const HollenbachInput& in, const Ship& ship) {
  Grid grid{};
  for (int i = 0; i < kSpeeds; ++i) grid[static_cast<std::size_t>(i)] = speed_point(in, ship, i);
  return grid;
}

std::optional<int> first_speed_without_result(const Grid& grid) {
  for (int i = 0; i < kSpeeds; ++i) {
    const SpeedPoint& p = grid[static_cast<std::size_t>(i)];
    for (float x : {p.rf, p.rr, p.rt, p.pe, p.rr_min})
      if (!std::isfinite(x)) return i;
  }
  return std::nullopt;
}

void HOLLENBH() {
  // The record of "hollenba.res".
  static const qv::Format record("(3g9.4,6g11.4)");
  static constexpr qv::Column kColumns[] = {
      {"Speed", "Vk", "kn"},
      {"Speed", "V", "m/s"},
      {"Froude number", "Fn", ""},
      {"Reynolds number x 10^-8", "Re", ""},
      {"Frictional resistance", "RF", "kN"},
      {"Residuary resistance", "RR", "kN"},
      {"Total resistance", "RT", "kN"},
      {"Effective power", "PE", "kW"},
      {"Minimum residuary resistance", "RRmin", "kN"},
  };
  struct Run {
    Ship ship;
    Grid grid;
  };
  qv::run_table_program(qv::TableProgram<HollenbachInput, Run>{
      .banner =
          [] {
            qv::banner_lines({"Quelvarion_Hollenbach v1.04",
                              "This is software  for calculation of resistance and power prediction",
                              "by method Hollenbach-1998.",
                              "Input: holldata.dat, or tmp5.tsk from the front-end.",
                              "Results: hollenba.res, ten speeds up to 1.1 times the design speed.",
                              "Сопротивление и буксировочная мощность водоизмещающего судна."_866});
          },
      .select_input =
          [] {
            return qv::select_input({"holldata.dat", "tmp5.tsk"},
                                    {{"INPUT FILE NOT EXIST!!!"}, {"ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"_866}});
          },
      .input_unit = kInputUnit,
      .read = [](qv::Unit& input, const std::string&) { return read_record(input); },
      .echo = write_echo,
      .check = refusal_of_record,
      // The ship, then each speed, with their console lines; each step
      // refuses what it cannot compute.
      .compute =
          [](const HollenbachInput& in) {
            Run run{ship_values(in), {}};
            const Ship& ship = run.ship;
            if (ship.sets.twin) qv::con().write_free({ship.sets.bulb ? "with bulb" : "w/o bulb"});
            if (auto refused = refusal_of_ship(ship)) qv::refuse(*refused);
            qv::con().write_free({"k,Stotal,Sw", ship.k, ship.s_total, in.Sw});
            run.grid = speed_points(in, ship);
            write_speed_lines(ship, run.grid, first_speed_without_result(run.grid));
            return run;
          },
      .results =
          [](const HollenbachInput&, const Run& run) {
            qv::ResultTable table{kProgram.results[0], &record, kColumns, 0, {}};
            for (const SpeedPoint& p : run.grid)
              table.values.insert(table.values.end(),
                                  {p.vk, p.v, p.fn, p.re8, p.rf_kn, p.rr_kn, p.rt_kn, p.pe_kw, p.rr_min_kn});
            return table;
          },
      .result_unit = kResultUnit,
      .keeps_input = {},
  });
}

}  // namespace qv::hollenbach
