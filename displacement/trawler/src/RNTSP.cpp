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
// Units: the displacement-length ratio R = D / (0.01 Lft)^3 takes D in
// metric tonnes, the unit of both input files, unconverted; the series
// defines R with long tons, so R comes out 1.6 % above the series' own for
// the same hull. Forces on the console are in lbf, as N * 2.204 / 9.81
// (2.204 lb to the kilogram-force).
//
// Records that cannot give a meaningful result are refused (a console line
// naming the value, status 1, input kept, the result files left without
// records):
//  * a value that the record leaves null or cuts short with "/" (each one
//    is named before the echo);
//  * a value outside its physical range (kRanges in RNTSP.hpp: the values
//    the mode uses; the front-end's values 1, 3, 4, 7 and 8, and the design
//    speed in task mode, are not used);
//  * a displacement-length ratio R outside 1 to 10 000, a displacement and
//    a length that belong to no one hull (a displacement in kg or kt);
//  * a task speed outside the series speeds at which the end chords of the
//    series take a resistance below zero (far below the series, as 3 kn
//    for a 100 ft trawler whose series begins at 7 kn);
//  * a result below zero, or too wide for its field of the result file (the
//    check of every table program, table_program.hpp): the polynomial of
//    the series gives a residuary resistance below zero far outside the
//    series' Cp and R (a Cp of 0.45, or 50 t on 40 m).
// In task mode, with no design speed in the record, the console line
// "V_L,Fr=" shows R and nine zeros.
#include "RNTSP.hpp"

#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "qv/cp866.hpp"
#include "qv/friction.hpp"
#include "qv/refusal.hpp"
#include "qv/interp.hpp"
#include "qv/shell.hpp"
#include "qv/single.hpp"
#include "qv/table_program.hpp"
#include "qv/units.hpp"

namespace qv::trawler {

namespace {

using namespace qv::literals;
using qv::sgl;

constexpr float kFoot = 0.3048f;      // m
constexpr float kHundredth = 0.01f;   // of the length in feet, in R
constexpr float kCA = 0.0004f;        // correlation allowance
constexpr float kLbPerKgf = 2.204f;   // lbf per kgf
constexpr float kKwPerHp = 0.736f;    // kW per metric horsepower
constexpr float kVL0 = 0.7f;          // first speed-length ratio, kn/sqrt(ft)
constexpr float kVLStep = 0.1f;

constexpr int kInputUnit = 10;
constexpr int kResultUnit = 11;

// The layouts of the two files: the value each place holds and its name,
// for the console line of one left unset; none for the front-end's values
// that this program does not use.
struct Field {
  float TrawlerInput::*value;
  const char* name;
};
constexpr Field kDataFields[kDataValues] = {
    {&TrawlerInput::L, "L"},     {&TrawlerInput::Cp, "Cp"}, {&TrawlerInput::D, "D"},  {&TrawlerInput::S, "S"},
    {&TrawlerInput::rho, "rho"}, {&TrawlerInput::nu, "nu"}, {&TrawlerInput::Vs, "Vs"},
};
constexpr Field kTaskFields[kTaskValues] = {
    {nullptr, nullptr},          {&TrawlerInput::L, "L"},   {nullptr, nullptr},        {nullptr, nullptr},
    {&TrawlerInput::Cb, "Cb"},   {&TrawlerInput::Cm, "Cm"}, {nullptr, nullptr},        {nullptr, nullptr},
    {&TrawlerInput::D, "D"},     {&TrawlerInput::S, "S"},   {&TrawlerInput::rho, "rho"}, {&TrawlerInput::nu, "nu"},
    {&TrawlerInput::V1, "V1"},   {&TrawlerInput::V2, "V2"}, {&TrawlerInput::V3, "V3"},
};

const Field* fields_of(const RawRecord& raw) { return raw.task ? kTaskFields : kDataFields; }

// A result record at speed v (kn) from the five series quantities there.
Record make_record(float v, float fn, float re8, float rf, float rr, float rt) {
  const float vms = sgl(static_cast<double>(v) * units::kKnot5);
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
  auto lbf = [](float newton) { return sgl(static_cast<double>(newton) * kLbPerKgf / units::kG); };
  con.write_free({"Rf,Rr,Rt [lbf] =", lbf(p.Rf), lbf(p.Rr), lbf(p.Rt)});
  con.write_free({"Pe [kW],[hp]   =", sgl(vms * p.Rt / 1000.0), sgl(vms * p.Rt / 1000.0 / kKwPerHp)});
}

// The record of the file found: every value a NaN until it is read.
RawRecord read_record(qv::Unit& input, bool task) {
  RawRecord raw;
  raw.task = task;
  raw.v.fill(std::numeric_limits<float>::quiet_NaN());
  input.read({std::span<float>(raw.v.data(), raw.values().size())});
  return raw;
}

}  // namespace

std::vector<Unset> unset_values(const RawRecord& raw) {
  const std::span<const float> values = raw.values();
  std::vector<Unset> unset;
  for (std::size_t k = 0; k < values.size(); ++k)
    if (std::isnan(values[k])) unset.push_back({static_cast<int>(k + 1), fields_of(raw)[k].name});
  return unset;
}

TrawlerInput input_record(const RawRecord& raw) {
  TrawlerInput in{};
  in.task = raw.task;
  const std::span<const float> v = raw.values();
  const Field* fields = fields_of(raw);
  for (std::size_t k = 0; k < v.size(); ++k)
    if (fields[k].value) in.*fields[k].value = v[k];
  if (raw.task) in.Cp = sgl(static_cast<double>(in.Cb) / in.Cm);
  return in;
}

Ship ship_of(const TrawlerInput& in) {
  return {in.L, in.Cp, in.D, in.S, in.task ? sgl(in.rho * 1000.0) : in.rho, in.nu};
}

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
  const float root_lg = qv::sqrt_single(L * units::kG);
  // A force in newtons from a coefficient at speed v (m/s).
  auto force = [&](double c, double v) { return sgl(rho * c * v * v / 2.0 * S); };

  Series s{};
  for (int i = 0; i < kSeriesSpeeds; ++i) {
    SeriesSpeed& p = s[i];
    p.VL = sgl(kVL0 + static_cast<double>(i) * kVLStep);
    p.Cr = sgl(residuary_1000(i, ship.Cp, r) / 1000.0);
    p.Vs = sgl(static_cast<double>(p.VL) * root_lft);
    p.Vms = sgl(static_cast<double>(p.Vs) * units::kKnot5);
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

std::optional<qv::Refusal> refusal_of_record(const TrawlerInput& in) {
  if (auto refused = qv::first_out_of_range(in, kRanges)) return refused;
  return qv::out_of_bound(displacement_length(in.L, in.D), kDisplacementLength);
}

TrawlerRun compute(const TrawlerInput& in) {
  TrawlerRun run{};
  run.task = in.task;
  run.ship = ship_of(in);
  run.R = displacement_length(run.ship.L, run.ship.D);
  if (!in.task) run.vl_fr.fill(sgl(static_cast<double>(in.Vs) * units::kKnot5 / qv::sqrt_single(run.ship.L)));
  run.s = series(run.ship);
  if (in.task) {
    const auto records = interpolated_records(run.s, task_speeds(in.V1, in.V2, in.V3));
    run.records.assign(records.begin(), records.end());
  } else {
    const auto records = series_records(run.s);
    run.records.assign(records.begin(), records.end());
  }
  return run;
}

std::optional<qv::Refusal> refusal_of_run(const TrawlerRun& run) {
  if (!run.task) return std::nullopt;
  static constexpr const char* kNames[3] = {"Rf", "Rr", "Rt"};
  const Series& s = run.s;
  for (const Record& r : run.records) {
    if (r[0] >= s.front().Vs && r[0] <= s.back().Vs) continue;
    const SeriesSpeed& end = r[0] < s.front().Vs ? s.front() : s.back();
    const float at_end[3] = {end.Rf, end.Rr, end.Rt};
    for (int c = 0; c < 3; ++c) {
      if (!(r[4 + c] < 0.0f) || at_end[c] < 0.0f) continue;
      std::string text = "Speed Vk=" + qv::bound_text(r[0]) + " kn lies too far from the series speeds " +
                         qv::bound_text(s.front().Vs) + " to " + qv::bound_text(s.back().Vs) +
                         " kn: the resistance extrapolates below zero!!! " + kNames[c] + " [kN]=";
      return qv::Refusal{text, {r[4 + c]}, std::nullopt};
    }
  }
  return std::nullopt;
}

void write_run(const TrawlerRun& run) {
  auto& con = qv::con();
  con.write_free({"V_L,Fr=", run.R, std::span<const float>(run.vl_fr)});

  const float cp = run.ship.Cp, r = run.R;
  if (cp > 0.7f || cp < 0.55f) con.write_free({"Cp   =", cp, " вне диапазона 0,55 ... 0,7"_866});
  if (r > 500.0f || r < 200.0f) con.write_free({"V/L^3 =", r, " вне диапазона 200 ... 500"_866});

  for (int i = 0; i < kSeriesSpeeds; ++i) print_speed(run.s[i]);
}

void RNTSP() {
  // The records of "RNTSP0.res" and "oortmers.res".
  static const qv::Format record_format("(3g9.4,6g11.4)");
  static constexpr qv::Column kColumns[] = {
      {"Speed", "Vs", "kn"},
      {"Speed", "Vms", "m/s"},
      {"Froude number", "Fn", ""},
      {"Reynolds number x 10^-8", "Re", ""},
      {"Frictional resistance", "Rf", "kN"},
      {"Residuary resistance", "Rr", "kN"},
      {"Total resistance", "Rt", "kN"},
      {"Effective power", "Pe", "kW"},
  };
  qv::run_table_program(qv::TableProgram<RawRecord, TrawlerRun>{
      .banner =
          [] {
            qv::banner_lines({"Quelvarion_Ridgeley-Nevitt TSP v1.01",
                              "This is software  for calculation of resistance and power prediction trawlers",
                              "by Ridgeley-Nevitt 1967 (RNTSP) method.",
                              "Input: RNTSdata.dat (kept), or TMP6.tsk from the front-end.",
                              "Results: RNTSP0.res at the nine series speeds, or oortmers.res at ten speeds.",
                              "Сопротивление и буксировочная мощность траулера."_866});
          },
      .select_input =
          [] {
            return qv::select_input({"RNTSdata.dat", "TMP6.tsk"},
                                    {{"INPUT FILE NOT EXIST!!!"}, {"ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"_866}});
          },
      .input_unit = kInputUnit,
      // The task file's layout for "TMP6.tsk"; each value left unset is
      // named before the echo.
      .read =
          [](qv::Unit& input, const std::string& name) {
            const RawRecord raw = read_record(input, name == "TMP6.tsk");
            const std::vector<Unset> unset = unset_values(raw);
            for (const Unset& u : unset) qv::write_missing_value(u.number, u.name);
            if (!unset.empty()) qv::refuse_task();
            return raw;
          },
      .echo = [](const RawRecord& raw) { qv::con().write_free({raw.values()}); },
      .check = [](const RawRecord& raw) { return refusal_of_record(input_record(raw)); },
      .compute =
          [](const RawRecord& raw) {
            TrawlerRun run = compute(input_record(raw));
            if (auto refused = refusal_of_run(run)) qv::refuse(*refused);
            write_run(run);
            return run;
          },
      .results =
          [](const RawRecord&, const TrawlerRun& run) {
            qv::ResultTable table{kProgram.results[run.task ? 1 : 0], &record_format, kColumns, 0, {}};
            for (const Record& rec : run.records) table.values.insert(table.values.end(), rec.begin(), rec.end());
            return table;
          },
      .result_unit = kResultUnit,
      // The user's own data file stays; the front-end's task is consumed.
      .keeps_input = [](const RawRecord& raw) { return !raw.task; },
  });
}

}  // namespace qv::trawler
