// RADOJCIC: resistance and effective power of a planing hull by Radojcic's
// regression, from one input record, at nine volumetric Froude numbers.
#pragma once

#include <array>
#include <optional>

#include "RDCOF.hpp"
#include "qv/refusal.hpp"
#include "qv/shell.hpp"

namespace radojcic {

// The input record, in the order of the file.
struct RadojcicInput {
  float L;     // length, m
  float B;     // beam, m (divided by 1.2, or by 1.36 when SW is not 0)
  float BETA;  // deadrise, degrees
  float D;     // displacement, t
  float XD;    // centre of gravity from the transom, m
  float DCF;   // correlation allowance added to the ship's friction coefficient
  float RHO;   // water density, kg/m3
  float NU;    // kinematic viscosity, m2/s
  float SW;    // switch: 0, or any other value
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

// The first reason, in the order of the computation, why the record gives
// no meaningful result: a length, beam, displacement, density or viscosity
// that is not positive; a Reynolds number of the 45-t hull or of the ship
// not above 100 (the pole of the friction line is at 100); a value that is
// not a finite number at some speed. The grid is looked at only when the
// record passes the first test.
std::optional<qv::Refusal> refusal_of_record(const RadojcicInput& in);
std::optional<qv::Refusal> refusal_of_grid(const Grid& grid);

// The program: its name, its kind of free-format output, its result file.
inline const qv::Program kProgram{"Quelvarion_Radojcic", qv::ListKind::Narrow, {"Radojcic.res"}};

// The program's main routine.
void RADOJCIC();

}  // namespace radojcic
