// Quelvarion_Hollenbach: resistance and effective power of a displacement
// ship by Hollenbach's 1998 regression, from one input record, at ten
// speeds.
//
// The program reads its record into HollenbachInput, computes with
// functions that take their inputs and return their results or a refusal,
// and writes the results:
//   HOLLENBH    the main routine (HOLLENBH.cpp): the steps below, given to
//               the driver of every table program (qv::run_table_program),
//               which runs them in its one order after the banner and the
//               input selection
//     read      read_record: the 21 values with their presets, the values
//               left unset named; then the console echo
//     check     refusal_of_record
//     compute   ship_values (units, the sets of HOLLCF, the speed grid, the
//               wetted surface); refusal_of_ship; speed_points (friction,
//               the mean and minimum residuary resistance at each speed);
//               first_speed_without_result; the console lines of the speeds
//     write     "hollenba.res", once the driver has checked its values
//   HOLLCF      the regression's coefficient tables and the selection of
//               one ship's sets (HOLLCF.hpp)
#pragma once

#include <array>
#include <optional>

#include "HOLLCF.hpp"
#include "qv/refusal.hpp"
#include "qv/shell.hpp"

namespace qv::hollenbach {

// The input record, in the order of the file.
struct HollenbachInput {
  float L, Lwl, Los, B, Tf, Ta, Cb, Sw, Dp;  // m, m, m, m, m, m, -, m2, m
  float unused10, unused11;                  // front-end fields, not used here
  float Vs;                                  // design speed, kn
  float rho;                                 // water density, t/m3
  float nu;                                  // kinematic viscosity, 1e-6 m2/s
  float Nscrew, Nballast, Nbulb, Nrud, Nbrac, Nboss, Nthrust;
};

inline constexpr int kSpeeds = 10;

// The values of the ship computed once, before the speeds.
struct Ship {
  float rho;             // water density, kg/m3
  float nu;              // kinematic viscosity, m2/s
  float g;               // m/s2
  float T;               // mean draught, m
  HollenbachSets sets;   // the sets of HOLLCF for the screws and switches
  float lfn;             // length for the Froude number, m
  std::array<float, kSpeeds> vk, v;  // the speeds, kn and m/s
  float k, s_total;      // wetted-surface coefficient and wetted surface, m2
  float kL, fn_krit;     // length factor and critical Froude number
};

// Everything the program computes at one speed; resistances in newtons,
// power in watts, and the values of the result record.
struct SpeedPoint {
  float vk, v;                      // kn, m/s
  float fn;                         // Froude number
  bool out_of_range;                // Fn at or beyond the method's range
  float re, rf;                     // Reynolds number, frictional resistance
  float fn_power, cr_fnkrit;        // (Fn/Fn_krit)^c1, and the factor it gives
  float cr_std, cr, rr;             // mean residuary resistance
  float cr_std_min, cr_min, rr_min; // minimum residuary resistance
  float rt, pe;                     // total resistance, effective power
  // The record of "hollenba.res": Re 10^-8, RF, RR, RT (kN), PE (kW), RRmin (kN).
  float re8, rf_kn, rr_kn, rt_kn, pe_kw, rr_min_kn;
};
using Grid = std::array<SpeedPoint, kSpeeds>;

// Length for the Froude number from the ratio Los/L.
float froude_length(float L, float Los);

// Lowest speed of the grid, kn: the speed at Fn_min, truncated to whole knots.
float lowest_speed(float fn_min, float g, float lfn);

// Ten speeds, kn: nine from Vlo to Vs in equal steps, then 1.1 Vs.
std::array<float, kSpeeds> speed_grid(float vlo, float vs);

// Wetted-surface coefficient k of S = k L (B + 2T); T is the mean draught.
float wetted_k(const HollenbachSets& s, const HollenbachInput& in, float T);

// The first reason why the record gives no meaningful result, in the order
// switches, ranges, proportions (see HOLLENBH.cpp); none when it has none.
std::optional<qv::Refusal> refusal_of_record(const HollenbachInput& in);
// The ship's values, for a record that has no refusal.
Ship ship_values(const HollenbachInput& in);
// A wetted-surface coefficient that belongs to no hull.
std::optional<qv::Refusal> refusal_of_ship(const Ship& ship);
// The ten speeds.
SpeedPoint speed_point(const HollenbachInput& in, const Ship& ship, int i);
Grid speed_points(const HollenbachInput& in, const Ship& ship);
// The first speed at which a resistance is no finite number.
std::optional<int> first_speed_without_result(const Grid& grid);

// The program: its name, its kind of free-format output, its result file,
// its help.
inline const qv::Program kProgram{
    "Quelvarion_Hollenbach", qv::ListKind::Wide, {"hollenba.res"},
    {"resistance and effective power of a displacement ship by Hollenbach's 1998 regression",
     {"holldata.dat (your data) or tmp5.tsk (the front-end's task), deleted once the results are written"},
     {"hollenba.res"},
     "docs/hollenbach.md"}};

// The program's main routine.
void HOLLENBH();

}  // namespace qv::hollenbach
