// RADOJCIC: resistance and effective power of a planing hull by Radojcic's
// regression, from one input record, at nine volumetric Froude numbers.
//
// The program in three steps: the record read into a RadojcicInput; the hull
// values and the speed grid computed from it (hull_values, speed_grid), with
// refusal_of_record and refusal_of_grid giving a qv::Refusal naming the value
// when the record gives no meaningful result; the console lines and the
// records written. RADOJCIC gives these steps to the driver of every table
// program (qv::run_table_program), which runs them in its one order.
#pragma once

#include <array>
#include <optional>

#include "RDCOF.hpp"
#include "qv/refusal.hpp"
#include "qv/shell.hpp"

namespace qv::radojcic {

// The input record, in the order of the file.
struct RadojcicInput {
  float L;     // length, m
  float B;     // beam, m (divided by 1.2, or by 1.36 when SW is 1)
  float BETA;  // deadrise, degrees
  float D;     // displacement, t
  float XD;    // centre of gravity from the transom, m
  float DCF;   // correlation allowance added to the ship's friction coefficient
  float RHO;   // water density, kg/m3
  float NU;    // kinematic viscosity, m2/s
  float SW;    // switch: 0 or 1
};

// The physical range of each value of the record, set about ten times
// beyond what planing craft and their towing-tank models span, so that no
// real hull is refused while a wrong sign, a zero, a typing slip or a value
// in another unit is. The switch SW is exactly 0 or 1.
inline constexpr qv::Range<RadojcicInput> kRanges[] = {
    // models of 0.6 m to craft of 60 m
    {&RadojcicInput::L, {"Length", "L", "m", 0.05f, 500.0f}},
    // models of 0.1 m to craft of 12 m
    {&RadojcicInput::B, {"Beam", "B", "m", 0.01f, 100.0f}},
    // flat bottoms (0) to deep vees of 35 degrees
    {&RadojcicInput::BETA, {"Deadrise", "BETA", "degrees", 0.0f, 60.0f}},
    // models of 1 kg to craft of 1000 t
    {&RadojcicInput::D, {"Displacement", "D", "t", 0.0001f, 10000.0f}},
    // 0.2 m on a model to 30 m on a large craft
    {&RadojcicInput::XD, {"Centre of gravity from the transom", "XD", "m", 0.01f, 300.0f}},
    // 0 to 0.0005 for planing craft, down to -0.0004 for long ships; 0.3 is
    // an allowance typed in units of 10^-3
    {&RadojcicInput::DCF, {"Correlation allowance", "DCF", "", -0.001f, 0.005f}},
    // fresh to salt water, 1000 to 1030; 1.025 is a density typed in t/m3
    {&RadojcicInput::RHO, {"Water density", "RHO", "kg/m3", 900.0f, 1100.0f}},
    // water from 30 degrees C to 0 degrees C, 0.8E-6 to 1.8E-6; 1.19 is a
    // viscosity typed in 10^-6 m2/s
    {&RadojcicInput::NU, {"Kinematic viscosity", "NU", "m2/s", 0.3e-6f, 3.0e-6f}},
};

// Values of the hull, computed once.
struct Hull {
  float Bp, Lp, Ap, V;  // B', L', Ap = L' B' (m2), volume (m3)
  float LB;             // L'/B'
  float ApV;            // Ap/V^0.66667
  float XDL;            // 100 XD/L', per cent of L'
  Coded X;              // the coded variables
};

// Everything the program computes at one speed.
struct SpeedPoint {
  float FnV, Vms, Vs, FnL;
  float P1, P2, P3, P4;  // the four regressions
  float S;               // wetted surface, m2
  float Lambda;          // scale of the ship to the 45-t hull
  float Ls, Lm;          // lengths for friction of the ship and the 45-t hull, m
  float Re_m, Re;        // Reynolds numbers of the 45-t hull and the ship
  float Cfo_m, Cfo_s;    // their friction coefficients
  float dCr;             // change of R/D from the 45-t hull to the ship
  float R, Rf, Rr;       // total, frictional, residuary resistance, kN
  float Pe;              // effective power, kW
};

inline constexpr int kSpeeds = 9;
using Grid = std::array<SpeedPoint, kSpeeds>;

Hull hull_values(const RadojcicInput& in);
SpeedPoint speed_point(const RadojcicInput& in, const Hull& h, float fnv);
Grid speed_grid(const RadojcicInput& in, const Hull& h);

// The first reason why the record gives no meaningful result: a value
// outside its range (kRanges, in the order of the record), a switch other
// than 0 or 1; then, in the order of the computation, a Reynolds number of
// the 45-t hull or of the ship not above 100 (the pole of the friction line
// is at 100; a hull far outside the regressions' ranges gets a length for
// friction near 0 or below) or a value that is not a finite number at some
// speed. The grid is computed only for a record within its ranges.
std::optional<qv::Refusal> refusal_of_record(const RadojcicInput& in);
std::optional<qv::Refusal> refusal_of_grid(const Grid& grid);

// The program: its name, its kind of free-format output, its result file,
// its help.
inline const qv::Program kProgram{
    "Quelvarion_Radojcic", qv::ListKind::Narrow, {"Radojcic.res"},
    {"resistance and effective power of a hard-chine planing hull by Radojcic's regression",
     {"Radodata.dat (your data) or tmp10.tsk (the front-end's task), deleted once the results are written"},
     {"Radojcic.res"},
     "docs/radojcic.md"}};

// The program's main routine.
void RADOJCIC();

}  // namespace qv::radojcic
