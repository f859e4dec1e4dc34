// HOLLENBH: calm-water resistance and effective power of a single-screw or
// twin-screw displacement ship by Hollenbach's regression (K. U. Hollenbach,
// "Estimating resistance and propulsion for single-screw and twin-screw
// ships", Ship Technology Research 45, 1998): wetted surface by regression,
// residuary resistance as a mean and a minimum regression value, friction by
// the ITTC-1957 correlation line, at ten speeds up to 1.1 times the design
// speed. Coefficients in HOLLCF.hpp.
//
// Departures: records the regression cannot compute meaningfully are
// refused (a console line naming the value, status 1, the input kept,
// "hollenba.res" left without records):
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

namespace qv::hollenbach {

namespace {

using namespace qv::literals;

constexpr float kG = 9.81f;                // m/s2
constexpr float kKnotLowest = 0.514444f;   // m/s per knot for the lowest speed
constexpr float kKnotGrid = 0.5144444f;    // m/s per knot for the speed grid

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

std::array<float, 10> speed_grid(float vlo, float vs) {
  std::array<float, 10> vk{};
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

void HOLLENBH() {
  qv::banner_lines({"Quelvarion_Hollenbach v1.04",
                    "This is software  for calculation of resistance and power prediction",
                    "by method Hollenbach-1998.",
                    "Input: holldata.dat, or tmp5.tsk from the front-end.",
                    "Results: hollenba.res, ten speeds up to 1.1 times the design speed.",
                    "Сопротивление и буксировочная мощность водоизмещающего судна."_866});

  const std::string input_name = qv::select_input(
      {"holldata.dat", "tmp5.tsk"}, {{"INPUT FILE NOT EXIST!!!"}, {"ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"_866}});

  qv::Unit input(kInputUnit);
  input.open_existing(input_name);
  HollenbachInput in = preset_record();
  input.read({in.L, in.Lwl, in.Los, in.B, in.Tf, in.Ta, in.Cb, in.Sw, in.Dp, in.unused10, in.unused11, in.Vs,
              in.rho, in.nu, in.Nscrew, in.Nballast, in.Nbulb, in.Nrud, in.Nbrac, in.Nboss, in.Nthrust});
  if (report_unset(in)) qv::refuse_task();

  auto& con = qv::con();
  con.write_free({"L,Lwl,Los,B,Tf,Ta,Cb,Sw,Dp,Vs="});
  con.write_free({in.L, in.Lwl, in.Los, in.B, in.Tf, in.Ta, in.Cb, in.Sw, in.Dp, in.Vs});
  con.write_free({"Nscrew,Nballast,Nbulb,Nrud,Nbrac,Nboss,Nthrust="});
  con.write_free({in.Nscrew, in.Nballast, in.Nbulb, in.Nrud, in.Nbrac, in.Nboss, in.Nthrust});

  if (auto refused = switch_refused(in)) qv::refuse(*refused);
  if (auto refused = qv::first_out_of_range(in, kRanges)) qv::refuse(*refused);
  const float lfn = froude_length(in.L, in.Los);
  const Proportions proportions{
      static_cast<float>(static_cast<double>(in.Lwl) / in.L),
      static_cast<float>(static_cast<double>(in.Los) / in.Lwl),
      static_cast<float>((static_cast<double>(in.Ta) - in.Tf) / in.L),
      static_cast<float>(in.Vs * static_cast<double>(kKnotGrid) / std::sqrt(static_cast<double>(kG) * lfn))};
  if (auto refused = qv::first_out_of_range(proportions, kProportionRanges)) qv::refuse(*refused);

  const float rho = in.rho * 1000.0f;   // kg/m3
  const float nu = static_cast<float>(static_cast<double>(in.nu) * 1.0e-6f);  // m2/s
  const float g = kG;
  const float T = static_cast<float>((static_cast<double>(in.Tf) + in.Ta) / 2.0);
  if (in.Nscrew == 0.0f) in.Nscrew = 1.0f;

  const HollenbachSets s = HOLLCF_select(in.Nscrew, in.Nballast, in.Nbulb, in.Cb);
  if (s.twin) con.write_free({s.bulb ? "with bulb" : "w/o bulb"});

  const float vlo = lowest_speed(s.fn_min, g, lfn);
  const std::array<float, 10> vk = speed_grid(vlo, in.Vs);
  std::array<float, 10> v{};
  for (int i = 0; i < 10; ++i) v[i] = static_cast<float>(static_cast<double>(vk[i]) * kKnotGrid);

  const float k = wetted_k(s, in, T);
  if (auto refused = qv::out_of_bound(k, kWettedCoefficient)) qv::refuse(*refused);
  const float s_total = static_cast<float>(k * static_cast<double>(in.L) * (static_cast<double>(in.B) + 2.0 * T));
  con.write_free({"k,Stotal,Sw", k, s_total, in.Sw});

  // Length factor and critical Froude number of the mean regression.
  const float kL = static_cast<float>(s.e[0] * static_cast<double>(power(in.L, s.e[1])));
  const double cb = in.Cb;
  const float fn_krit = static_cast<float>(s.d[0] + s.d[1] * cb + s.d[2] * cb * cb);
  const bool ballast_exponent = s.ballast;
  // Area B T / 10 on which both residuary coefficients are based.
  const double area_rr = static_cast<double>(in.B) * T / 10.0;
  // Resistance in newtons from a coefficient on that area at speed V.
  auto rr_newton = [&](float c, double V) {
    return static_cast<float>(static_cast<double>(c) * rho / 2.0 * V * V * area_rr);
  };

  std::array<float, 10> fn_row{}, re_row{}, rf_row{}, rr_row{}, rt_row{}, pe_row{}, rrmin_row{};
  for (int i = 0; i < 10; ++i) {
    const double V = v[i];
    // Friction, ITTC-1957 line.
    const float re = static_cast<float>(in.L * V / nu);
    const float cf = qv::ITTC57(re);
    const float rf = static_cast<float>(rho * static_cast<double>(cf) / 2.0 * V * V * s_total);

    const float fn = static_cast<float>(V / sqrt_single(static_cast<double>(g) * lfn));
    if (fn >= s.fn_max || fn <= s.fn_min)
      con.write_free({"Число Fr="_866, fn, " вне диапазона "_866, s.fn_min, " ...", s.fn_max});

    // Mean residuary resistance.
    const double fn_ratio = static_cast<double>(fn) / fn_krit;
    const float c1 = ballast_exponent ? static_cast<float>(10.0f * cb * (fn_ratio - 1.0))
                                      : static_cast<float>(fn_ratio);
    const float fn_power = power(fn_ratio, c1);
    // The factor is at least 1; a power that is no number counts as 1.
    const float cr_fnkrit = (std::isnan(fn_power) || fn_power < 1.0f) ? 1.0f : fn_power;
    const float cr_std = standard_curve(s.b, fn, in.Cb);
    double cr_acc = static_cast<double>(cr_std) * cr_fnkrit * kL;
    cr_acc = hull_form_factors(cr_acc, s.a.data(), in, T);
    cr_acc *= power(1.0 + (static_cast<double>(in.Ta) - in.Tf) / in.L, s.a[4]);
    cr_acc *= power(static_cast<double>(in.Dp) / in.Ta, s.a[5]);
    cr_acc *= power(1.0 + in.Nrud, s.a[6]);
    cr_acc *= power(1.0 + in.Nbrac, s.a[7]);
    cr_acc *= power(1.0 + in.Nboss, s.a[8]);
    cr_acc *= power(1.0 + in.Nthrust, s.a[9]);
    const float cr = static_cast<float>(cr_acc);
    const float rr = rr_newton(cr, V);

    // Minimum residuary resistance.
    const float cr_std_min = standard_curve(s.bmin, fn, in.Cb);
    const float cr_min = static_cast<float>(hull_form_factors(cr_std_min, s.amin.data(), in, T));
    const float rr_min = rr_newton(cr_min, V);

    const float rt = static_cast<float>(static_cast<double>(rf) + rr);
    const float pe = static_cast<float>(static_cast<double>(rt) * V);
    for (float x : {rf, rr, rt, pe, rr_min}) {
      if (std::isfinite(x)) continue;
      con.write_free({"Resistance at Vk=", vk[i],
                      "kn is no finite number: the regression gives none at this Froude number!!! Fn=", fn});
      qv::refuse_task();
    }

    con.write_free({cr_fnkrit, cr_std, cr});
    con.write_free({fn_power, cr_std_min, cr_min});
    fn_row[i] = fn;
    re_row[i] = static_cast<float>(static_cast<double>(re) * 1.0e-8f);
    rf_row[i] = static_cast<float>(rf / 1000.0);
    rr_row[i] = static_cast<float>(rr / 1000.0);
    rt_row[i] = static_cast<float>(rt / 1000.0);
    pe_row[i] = static_cast<float>(pe / 1000.0);
    rrmin_row[i] = static_cast<float>(rr_min / 1000.0);
  }

  qv::Unit result(kResultUnit);
  result.open_or_create(kProgram.results[0]);
  static const qv::Format row_format("(3g9.4,6g11.4)");
  for (int i = 0; i < 10; ++i)
    result.write(row_format,
                 {vk[i], v[i], fn_row[i], re_row[i], rf_row[i], rr_row[i], rt_row[i], pe_row[i], rrmin_row[i]});
  result.close();
  input.close(qv::Disposition::Delete);
}

}  // namespace qv::hollenbach
