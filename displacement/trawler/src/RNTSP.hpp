// RNTSP: resistance and effective power of a trawler by the Ridgely-Nevitt
// trawler series, from the user's data record at the nine series speeds, or
// from the front-end's task record at ten speeds interpolated over them.
//
// The program in three steps, each its own functions: the record read into
// a TrawlerInput (read_record, unset_values, input_record); the run computed
// from it (refusal_of_record, compute, refusal_of_run: a qv::Refusal naming
// the value when the record gives no meaningful result) with its console
// lines (write_run); the result records. RNTSP gives these steps to the
// driver of every table program (qv::run_table_program).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "RNCOEF.hpp"
#include "qv/refusal.hpp"
#include "qv/shell.hpp"

namespace qv::trawler {

inline constexpr int kDataValues = 7;
inline constexpr int kTaskValues = 15;

// The values the program takes from either file, each in its file's unit.
struct TrawlerInput {
  bool task = false;
  float L, Cp, D, S, rho, nu;  // rho kg/m3 in the data file, t/m3 in the task file
  float Vs;                    // data file: the design speed, kn
  float Cb, Cm;                // task file: Cp = Cb / Cm
  float V1, V2, V3;            // task file: the speeds of the result grid, kn
};

constexpr bool data_mode(const TrawlerInput& in) { return !in.task; }
constexpr bool task_mode(const TrawlerInput& in) { return in.task; }

// Physical ranges of the values each mode uses, from a model in a towing
// tank (half a metre, a kilogram) to beyond the largest ship (458 m, 650 000
// t, 30 000 m2 wetted), about ten times beyond each end where the values
// have a scale; the form coefficients lie between 0.1 and 1 in any hull.
inline constexpr qv::Range<TrawlerInput> kRanges[] = {
    {&TrawlerInput::L, {"Length", "L", "m", 0.5f, 3000.0f}},
    {&TrawlerInput::Cp, {"Prismatic coefficient", "Cp", "", 0.1f, 1.0f}, data_mode},
    {&TrawlerInput::Cb, {"Block coefficient", "Cb", "", 0.1f, 1.0f}, task_mode},
    {&TrawlerInput::Cm, {"Midship coefficient", "Cm", "", 0.1f, 1.0f}, task_mode},
    {&TrawlerInput::Cp, {"Prismatic coefficient", "Cb/Cm", "", 0.1f, 1.0f}, task_mode},
    {&TrawlerInput::D, {"Displacement", "D", "t", 1e-4f, 1e7f}},
    {&TrawlerInput::S, {"Wetted surface", "S", "m2", 0.01f, 3e5f}},
    // Sea or fresh water in the file's unit (a density in the other unit is
    // refused); 0.3 to 3 (10^-6 m2/s) from hot to ice-cold water.
    {&TrawlerInput::rho, {"Water density", "rho", "kg/m3", 900.0f, 1100.0f}, data_mode},
    {&TrawlerInput::rho, {"Water density", "rho", "t/m3", 0.9f, 1.1f}, task_mode},
    {&TrawlerInput::nu, {"Kinematic viscosity", "nu", "x 10^-6 m2/s", 0.3f, 3.0f}},
    // A model's knot to beyond the fastest ship.
    {&TrawlerInput::Vs, {"Design speed", "Vs", "kn", 0.1f, 300.0f}, data_mode},
    {&TrawlerInput::V1, {"Speed", "V1", "kn", 0.1f, 300.0f}, task_mode},
    {&TrawlerInput::V2, {"Speed", "V2", "kn", 0.1f, 300.0f}, task_mode},
    {&TrawlerInput::V3, {"Speed", "V3", "kn", 0.1f, 300.0f}, task_mode},
};

// The displacement-length ratio, 200 to 500 in the series and some 30 to
// 1000 in ships: beyond 1 to 10 000 a displacement and a length that belong
// to no one hull.
inline constexpr qv::Bound kDisplacementLength{"Displacement-length ratio D/(0.01 Lft)^3", "R", "", 1.0f, 10000.0f};

// The record as read, in its file's layout: the values of the data file
// (7) or of the task file (15), each one that the record leaves unset (a
// null, or cut off by "/") a NaN, which a number read from a record never
// is.
struct RawRecord {
  bool task = false;
  std::array<float, kTaskValues> v{};
  std::span<const float> values() const { return {v.data(), task ? std::size_t{kTaskValues} : kDataValues}; }
};

// A value the record left unset: its number in the record (from 1) and its
// name, none for the front-end's values that this program does not use.
struct Unset {
  int number;
  const char* name;
};
// The values the record left unset, in the order of the record.
std::vector<Unset> unset_values(const RawRecord& raw);

// The values of a record without unset ones, in its file's layout; the task
// file's prismatic coefficient is Cb / Cm.
TrawlerInput input_record(const RawRecord& raw);

// The ship as the method takes it.
struct Ship {
  float L;    // length, m
  float Cp;   // prismatic coefficient
  float D;    // displacement, t
  float S;    // wetted surface, m2
  float rho;  // water density, kg/m3
  float nu;   // kinematic viscosity, 1e-6 m2/s
};

// The ship of a record: the task file's density turned into kg/m3.
Ship ship_of(const TrawlerInput& in);

// Displacement-length ratio R = D / (0.01 Lft)^3, D in tonnes, Lft = L/0.3048.
float displacement_length(float L, float D);

// 1000 Cr at series speed i (0 for VL = 0.7 ... 8 for VL = 1.5).
float residuary_1000(int i, float cp, float r);

// One series speed: all that is printed and kept of it.
struct SeriesSpeed {
  float VL;              // speed-length ratio, kn/sqrt(ft)
  float Vs, Vms;         // kn, m/s
  float Re, Fn;
  float Cf, Cr, Ct;      // Cf by the ITTC-1957 line, Ct = Cf + CA + Cr
  float Rf, Rr, Rt;      // N
};
using Series = std::array<SeriesSpeed, kSeriesSpeeds>;
Series series(const Ship& ship);

// A result record: Vs kn, Vs m/s, Fn, Re/1e8, Rf, Rr, Rt kN, Pe kW.
using Record = std::array<float, 8>;
// Data mode: one record a series speed.
std::array<Record, kSeriesSpeeds> series_records(const Series& s);
// Task mode: nine speeds from V1 to V2 in equal steps, then V3.
std::array<float, 10> task_speeds(float v1, float v2, float v3);
// Task mode: the series rows interpolated at each speed.
std::array<Record, 10> interpolated_records(const Series& s, const std::array<float, 10>& vk);

// The first value of a record outside its range (kRanges, in the order of
// the table), then a displacement-length ratio outside kDisplacementLength.
std::optional<qv::Refusal> refusal_of_record(const TrawlerInput& in);

// Everything a run computes and writes.
struct TrawlerRun {
  bool task = false;
  Ship ship;
  float R;                                  // displacement-length ratio
  std::array<float, kSeriesSpeeds> vl_fr;   // data mode: Vs/sqrt(L) at the design speed; task mode: 0
  Series s;
  std::vector<Record> records;              // one a series speed, or the ten task speeds
};
// The run of a record within its ranges (refusal_of_record).
TrawlerRun compute(const TrawlerInput& in);

// Task mode: the first task speed outside the series speeds to which the
// end chord carries a resistance from zero or above at the end of the
// series to below zero, named with that resistance. (A resistance below
// zero at the series speeds themselves is the polynomial's, far outside the
// series' Cp and R, of which the range warnings tell.)
std::optional<qv::Refusal> refusal_of_run(const TrawlerRun& run);

// The console lines of a run: "V_L,Fr=", the range warnings of Cp and R,
// five lines a series speed.
void write_run(const TrawlerRun& run);

// The program: its name, its kind of free-format output, its result files
// (of the user's data file, of the front-end's task), its help.
inline const qv::Program kProgram{
    "Quelvarion_Ridgeley-Nevitt", qv::ListKind::Wide, {"RNTSP0.res", "oortmers.res"},
    {"resistance and effective power of a trawler by the Ridgely-Nevitt trawler series",
     {"RNTSdata.dat (your data, kept) or TMP6.tsk (the front-end's task, deleted once the results are written)"},
     {"RNTSP0.res (from RNTSdata.dat) or oortmers.res (from TMP6.tsk)"},
     "docs/trawler.md"}};

// The program's main routine: the steps given to the driver of every table
// program (qv::run_table_program), which runs them in its one order.
void RNTSP();

}  // namespace qv::trawler
