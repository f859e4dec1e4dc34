// WOLFSON: resistance and effective power of a planing hull by Wolfson's
// regression, from one input record, at ten volumetric Froude numbers.
//
// The program in three steps: the record read into a WolfsonInput; the hull
// values and the speed grid computed from it (hull_values, speed_grid), with
// refusal_of_record and refusal_of_grid giving a qv::Refusal naming the value
// when the record gives no meaningful result; the console lines and the
// records written. WOLFSON gives these steps to the driver of every table
// program (qv::run_table_program), which runs them in its one order.
#pragma once

#include <array>
#include <optional>

#include "qv/refusal.hpp"
#include "qv/shell.hpp"

namespace qv::wolfson {

// The input record, in the order of the file.
struct WolfsonInput {
  float L;      // length, m
  float B;      // beam, m
  float unused3;
  float D;      // displacement, t
  float unused5;
  float OmV;    // wetted surface, m2: echoed only, each variant computes its own
  float RHO;    // water density, kg/m3
  float NU;     // kinematic viscosity, 10^-6 m2/s
  float SW;     // variant: 0 or 1
};

// The physical range of each value the program uses, set about ten times
// beyond what planing craft and their towing-tank models span, so that no
// real hull is refused while a wrong sign, a zero, a typing slip or a value
// in another unit is. The switch SW is exactly 0 or 1; values 3, 5 and 6
// enter no result and are not checked.
inline constexpr qv::Range<WolfsonInput> kRanges[] = {
    // models of 0.6 m to craft of 60 m
    {&WolfsonInput::L, {"Length", "L", "m", 0.05f, 500.0f}},
    // models of 0.1 m to craft of 12 m
    {&WolfsonInput::B, {"Beam", "B", "m", 0.01f, 100.0f}},
    // models of 1 kg to craft of 1000 t
    {&WolfsonInput::D, {"Displacement", "D", "t", 0.0001f, 10000.0f}},
    // fresh to salt water, 1000 to 1030; 1.025 is a density typed in t/m3,
    // 1E+30 no density at all
    {&WolfsonInput::RHO, {"Water density", "RHO", "kg/m3", 900.0f, 1100.0f}},
    // water from 30 degrees C to 0 degrees C, 0.8 to 1.8; 1.19E-06 is a
    // viscosity typed in m2/s
    {&WolfsonInput::NU, {"Kinematic viscosity", "NU", "x 10^-6 m2/s", 0.3f, 3.0f}},
};

// Values of the hull, computed once.
struct Hull {
  float nu;  // viscosity, m2/s
  float V;   // volume, m3
  float LB;  // L/B
  float LV;  // L/V^0.3333, for the console only
};

// Everything the program computes at one speed.
struct SpeedPoint {
  float FnV, Vms, Vs, FnL;
  std::array<float, 6> SWET;  // variant 0: wetted surface at the six nodes
  float S_L;                  // variant 1: wetted-surface length ratio
  float OmV;                  // wetted surface, m2
  float C;                    // C factor
  float Pe, R;                // effective power kW, resistance kN
  float Re, Cfo;              // Reynolds number, friction coefficient
  float Rf, Rr;               // frictional and residuary resistance, kN
};

inline constexpr int kSpeeds = 10;
using Grid = std::array<SpeedPoint, kSpeeds>;

Hull hull_values(const WolfsonInput& in);
// The speed point i = 1..10 (FnV = 0.25 i + 0.25) of a record whose SW is
// 0 or 1.
SpeedPoint speed_point(const WolfsonInput& in, const Hull& h, int i);
Grid speed_grid(const WolfsonInput& in, const Hull& h);

// The first reason why the record gives no meaningful result: a value
// outside its range (kRanges, in the order of the record), a switch other
// than 0 or 1; then, in the order of the computation, a negative
// wetted-surface ratio S_L (variant 1) or a value that is not a finite
// number at some speed. The grid is computed only for a record
// within its ranges.
std::optional<qv::Refusal> refusal_of_record(const WolfsonInput& in);
std::optional<qv::Refusal> refusal_of_grid(const Grid& grid);

// The program: its name, its kind of free-format output, its result file,
// its help.
inline const qv::Program kProgram{
    "Quelvarion_Wolfson", qv::ListKind::Narrow, {"Wolfson0.res"},
    {"resistance and effective power of a planing hull by Wolfson's regression",
     {"Wolfdata.dat (your data) or tmp9.tsk (the front-end's task), deleted once the results are written"},
     {"Wolfson0.res"},
     "docs/wolfson.md"}};

// The program's main routine.
void WOLFSON();

}  // namespace qv::wolfson
