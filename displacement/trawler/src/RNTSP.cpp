// RNTSP: calm-water resistance and effective power of a trawler by the
// Ridgely-Nevitt trawler series (C. Ridgely-Nevitt, "The resistance of a
// high displacement-length ratio trawler series", Marine Technology 4,
// 1967): the residuary-resistance coefficient at the nine speed-length
// ratios VL = 0.7 to 1.5 kn/sqrt(ft) of the series from its polynomial in
// the prismatic coefficient and the displacement-length ratio (RNCOEF.hpp),
// friction by the ITTC-1957 line plus a correlation allowance CA = 0.0004.
//
// Two modes, chosen by the input file found. Data mode: the user's
// "RNTSdata.dat" (L, Cp, D, S, rho in kg/m3, nu, design speed), kept; one
// record a series speed in "RNTSP0.res". Task mode: the front-end's
// "TMP6.tsk" (15 values, rho in t/m3, Cp = value 5 / value 6), deleted once
// read; ten records in "oortmers.res" at speeds from V1 to V2 and V3,
// interpolated over the series speeds (straight end chords beyond them).
//
// As the program has always taken them: D in metric tonnes where the series
// uses long tons in R = D / (0.01 Lft)^3; forces in lbf on the console as
// N * 2.204 / 9.81.
//
// Departures: records that cannot give a meaningful result are refused
// (a console line, status 1, input kept, the result files left without
// records):
//  * a value that the record leaves null or cuts short with "/" (each one
//    is named before the echo);
//  * L, Cp, D, S, rho or nu not a positive number (after the echo, before
//    the task file is deleted);
//  * input so far beyond any ship that a result would not be a finite
//    number.
// In task mode, with no design speed in the record, the console line
// "V_L,Fr=" shows R and nine zeros.
#include "RNTSP.hpp"

#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "qv/cp866.hpp"
#include "qv/friction.hpp"
#include "qv/refusal.hpp"
#include "qv/interp.hpp"
#include "qv/shell.hpp"
#include "qv/single.hpp"

namespace trawler {

namespace {

using namespace qv::literals;
using qv::sgl;

constexpr float kFoot = 0.3048f;      // m
constexpr float kHundredth = 0.01f;   // of the length in feet, in R
constexpr float kKnot = 0.51444f;     // m/s per knot
constexpr float kG = 9.81f;           // m/s2
constexpr float kCA = 0.0004f;        // correlation allowance
constexpr float kLbPerKgf = 2.204f;   // lbf per kgf
constexpr float kKwPerHp = 0.736f;    // kW per metric horsepower
constexpr float kVL0 = 0.7f;          // first speed-length ratio, kn/sqrt(ft)
constexpr float kVLStep = 0.1f;

constexpr int kInputUnit = 10;
constexpr int kResultUnit = 11;

constexpr int kDataValues = 7;
constexpr int kTaskValues = 15;

// Names of the input values, for the console line of one left unset;
// nullptr for the front-end's values that this program does not use.
constexpr const char* kDataNames[kDataValues] = {"L", "Cp", "D", "S", "rho", "nu", "Vs"};
constexpr const char* kTaskNames[kTaskValues] = {
    nullptr, "L",   nullptr, nullptr, "numerator of Cp", "denominator of Cp", nullptr, nullptr,
    "D",     "S",   "rho",   "nu",    "V1",              "V2",                "V3"};

// Names each value that the record left unset (a NaN: a number read from a
// record never is one); true when there was one.
bool report_unset(std::span<const float> values, const char* const* names) {
  bool any = false;
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (!std::isnan(values[k])) continue;
    qv::write_missing_value(static_cast<int>(k + 1), names[k]);
    any = true;
  }
  return any;
}

// Names each value of the ship that is not a positive number; true when
// there was one.
bool report_unusable(const Ship& s, bool task) {
  struct Check {
    const char* text;
    float value;
  };
  const Check checks[] = {
      {"Length L must be a positive number!!! L=", s.L},
      {task ? "Prismatic coefficient Cp = value 5 / value 6 must be a positive number!!! Cp="
            : "Prismatic coefficient Cp must be a positive number!!! Cp=",
       s.Cp},
      {"Displacement D must be a positive number!!! D=", s.D},
      {"Wetted surface S must be a positive number!!! S=", s.S},
      {"Water density rho must be a positive number!!! rho [kg/m3]=", s.rho},
      {"Kinematic viscosity nu must be a positive number!!! nu=", s.nu},
  };
  bool any = false;
  for (const Check& c : checks) {
    if (c.value > 0.0f && std::isfinite(c.value)) continue;
    qv::con().write_free({c.text, c.value});
    any = true;
  }
  return any;
}

// Names the first value of the records that is not a finite number; true
// when there is one.
bool report_non_finite(std::span<const Record> records) {
  static constexpr const char* kColumns[8] = {"Vs [kn]", "Vs [m/s]", "Fn",      "Re/10^8",
                                              "Rf [kN]", "Rr [kN]",  "Rt [kN]", "Pe [kW]"};
  for (const Record& r : records) {
    for (std::size_t c = 0; c < r.size(); ++c) {
      if (std::isfinite(r[c])) continue;
      qv::con().write_free({std::string(kColumns[c]) + " at Vs [kn]=", r[0],
                            "is not a finite number!!! The input values lie beyond any ship."});
      return true;
    }
  }
  return false;
}

// A result record at speed v (kn) from the five series quantities there.
Record make_record(float v, float fn, float re8, float rf, float rr, float rt) {
  const float vms = sgl(static_cast<double>(v) * kKnot);
  return {v, vms, fn, re8, rf, rr, rt, sgl(static_cast<double>(vms) * rt)};
}

// The series rows that task mode interpolates in: over the abscissae Vs,
// the ordinates Fn, Re/1e8, Rf, Rr and Rt (kN).
struct Rows {
  std::array<float, kSeriesSpeeds> vs;
  std::array<std::array<float, kSeriesSpeeds>, 5> q;
};

Rows series_rows(const Series& s) {
  Rows rows{};
  for (int i = 0; i < kSeriesSpeeds; ++i) {
    const SeriesSpeed& p = s[i];
    rows.vs[i] = p.Vs;
    rows.q[0][i] = p.Fn;
    rows.q[1][i] = sgl(p.Re / 1.0e8);
    rows.q[2][i] = sgl(p.Rf / 1000.0);
    rows.q[3][i] = sgl(p.Rr / 1000.0);
    rows.q[4][i] = sgl(p.Rt / 1000.0);
  }
  return rows;
}

// The five console lines of a series speed.
void print_speed(const SeriesSpeed& p) {
  auto& con = qv::con();
  const double vms = p.Vms;
  con.write_free({"V/sqrt(Lft)    Vs     Vms     Re     Cfo      Cr      Ct"});
  con.write_free({p.VL, p.Vs, p.Vms, sgl(p.Re * static_cast<double>(1.0e-6f)), sgl(p.Cf * 1000.0),
                  sgl(p.Cr * 1000.0), sgl(p.Ct * 1000.0)});
  con.write_free({"Rf,Rr,Rt [kN]  =", sgl(p.Rf / 1000.0), sgl(p.Rr / 1000.0), sgl(p.Rt / 1000.0)});
  auto lbf = [](float newton) { return sgl(static_cast<double>(newton) * kLbPerKgf / kG); };
  con.write_free({"Rf,Rr,Rt [lbf] =", lbf(p.Rf), lbf(p.Rr), lbf(p.Rt)});
  con.write_free({"Pe [kW],[hp]   =", sgl(vms * p.Rt / 1000.0), sgl(vms * p.Rt / 1000.0 / kKwPerHp)});
}

}  // namespace

float displacement_length(float L, float D) {
  const float lft = sgl(static_cast<double>(L) / kFoot);
  return sgl(D / static_cast<double>(qv::pow_single(static_cast<double>(kHundredth) * lft, 3.0)));
}

float residuary_1000(int i, float cp, float r) {
  // Powers by repeated multiplication, each product stored in single
  // precision; each term in double, added into a single-precision sum in the
  // order of the table.
  float cp_pow[6], r_pow[6];
  cp_pow[0] = r_pow[0] = 1.0f;
  for (int k = 1; k < 6; ++k) {
    cp_pow[k] = sgl(static_cast<double>(cp_pow[k - 1]) * cp);
    r_pow[k] = sgl(static_cast<double>(r_pow[k - 1]) * r);
  }
  float sum = 0.0f;
  for (const RNTerm& t : RNCOEF)
    sum = sgl(sum + static_cast<double>(t.a[i]) * cp_pow[t.m] * r_pow[t.n]);
  return sum;
}

Series series(const Ship& ship) {
  const double L = ship.L, rho = ship.rho, S = ship.S;
  const float nu = sgl(static_cast<double>(ship.nu) * 1.0e-6f);  // m2/s
  const float lft = sgl(L / kFoot);
  const float r = displacement_length(ship.L, ship.D);
  const float root_lft = qv::sqrt_single(lft);
  const float root_lg = qv::sqrt_single(L * kG);
  // A force in newtons from a coefficient at speed v (m/s).
  auto force = [&](double c, double v) { return sgl(rho * c * v * v / 2.0 * S); };

  Series s{};
  for (int i = 0; i < kSeriesSpeeds; ++i) {
    SeriesSpeed& p = s[i];
    p.VL = sgl(kVL0 + static_cast<double>(i) * kVLStep);
    p.Cr = sgl(residuary_1000(i, ship.Cp, r) / 1000.0);
    p.Vs = sgl(static_cast<double>(p.VL) * root_lft);
    p.Vms = sgl(static_cast<double>(p.Vs) * kKnot);
    p.Re = sgl(p.Vms * L / nu);
    p.Cf = qv::ITTC57(p.Re);
    p.Rf = force(static_cast<double>(p.Cf) + kCA, p.Vms);
    p.Fn = sgl(p.Vms / static_cast<double>(root_lg));
    p.Ct = sgl(static_cast<double>(p.Cf) + kCA + p.Cr);
    p.Rr = force(p.Cr, p.Vms);
    p.Rt = force(p.Ct, p.Vms);
  }
  return s;
}

std::array<Record, kSeriesSpeeds> series_records(const Series& s) {
  const Rows rows = series_rows(s);
  std::array<Record, kSeriesSpeeds> out{};
  for (int i = 0; i < kSeriesSpeeds; ++i)
    out[i] = make_record(rows.vs[i], rows.q[0][i], rows.q[1][i], rows.q[2][i], rows.q[3][i], rows.q[4][i]);
  return out;
}

std::array<float, 10> task_speeds(float v1, float v2, float v3) {
  std::array<float, 10> vk{};
  const float dv = sgl((static_cast<double>(v2) - v1) / 8.0);
  for (int k = 0; k < 8; ++k) vk[k] = sgl(v1 + static_cast<double>(k) * dv);
  vk[8] = v2;
  vk[9] = v3;
  return vk;
}

std::array<Record, 10> interpolated_records(const Series& s, const std::array<float, 10>& vk) {
  const Rows rows = series_rows(s);
  std::array<Record, 10> out{};
  for (int k = 0; k < 10; ++k) {
    float q[5];
    for (int c = 0; c < 5; ++c) q[c] = qv::SFINEX1(kSeriesSpeeds, rows.q[c].data(), rows.vs.data(), vk[k]);
    out[k] = make_record(vk[k], q[0], q[1], q[2], q[3], q[4]);
  }
  return out;
}

void RNTSP() {
  qv::banner_lines({"Quelvarion_Ridgeley-Nevitt TSP v1.01",
                    "This is software  for calculation of resistance and power prediction trawlers",
                    "by Ridgeley-Nevitt 1967 (RNTSP) method.",
                    "Input: RNTSdata.dat (kept), or TMP6.tsk from the front-end.",
                    "Results: RNTSP0.res at the nine series speeds, or oortmers.res at ten speeds.",
                    "Сопротивление и буксировочная мощность траулера."_866});

  const std::string input_name = qv::select_input(
      {"RNTSdata.dat", "TMP6.tsk"}, {{"INPUT FILE NOT EXIST!!!"}, {"ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"_866}});
  const bool task = input_name == "TMP6.tsk";

  qv::Unit input(kInputUnit);
  input.open_existing(input_name);
  std::array<float, kTaskValues> v;
  v.fill(std::numeric_limits<float>::quiet_NaN());
  const std::span<float> values(v.data(), task ? kTaskValues : kDataValues);
  input.read({values});
  if (report_unset(values, task ? kTaskNames : kDataNames)) qv::refuse_task();

  auto& con = qv::con();
  con.write_free({std::span<const float>(values)});

  Ship ship{};
  float design_speed = 0.0f;
  if (task) {
    ship = {v[1], sgl(static_cast<double>(v[4]) / v[5]), v[8], v[9], sgl(v[10] * 1000.0), v[11]};
  } else {
    ship = {v[0], v[1], v[2], v[3], v[4], v[5]};
    design_speed = v[6];
  }
  if (report_unusable(ship, task)) qv::refuse_task();

  // The whole computation comes before the result file is opened, so that
  // a result that is no finite number is refused with nothing written.
  const Series s = series(ship);
  std::array<Record, kSeriesSpeeds> data_records{};
  std::array<Record, 10> task_records{};
  if (task) {
    task_records = interpolated_records(s, task_speeds(v[12], v[13], v[14]));
    if (report_non_finite(task_records)) qv::refuse_task();
    input.close(qv::Disposition::Delete);
  } else {
    data_records = series_records(s);
    if (report_non_finite(data_records)) qv::refuse_task();
  }

  qv::Unit result(kResultUnit);
  result.open_or_create(kProgram.results[task ? 1 : 0]);
  static const qv::Format record_format("(3g9.4,6g11.4)");

  const float r = displacement_length(ship.L, ship.D);
  std::array<float, kSeriesSpeeds> vl_fr{};
  if (!task)
    vl_fr.fill(sgl(static_cast<double>(design_speed) * kKnot / qv::sqrt_single(ship.L)));
  con.write_free({"V_L,Fr=", r, std::span<const float>(vl_fr)});

  if (ship.Cp > 0.7f || ship.Cp < 0.55f) con.write_free({"Cp   =", ship.Cp, " вне диапазона 0,55 ... 0,7"_866});
  if (r > 500.0f || r < 200.0f) con.write_free({"V/L^3 =", r, " вне диапазона 200 ... 500"_866});

  for (int i = 0; i < kSeriesSpeeds; ++i) {
    print_speed(s[i]);
    if (!task) result.write(record_format, {std::span<const float>(data_records[i])});
  }
  if (task)
    for (const Record& rec : task_records) result.write(record_format, {std::span<const float>(rec)});

  result.close();
  input.close();
}

}  // namespace trawler
