// WOLFSON: resistance and effective power of a planing hull by Wolfson's
// regression, from one input record, at ten volumetric Froude numbers.
#pragma once

#include <array>
#include <optional>

#include "qv/refusal.hpp"
#include "qv/shell.hpp"

namespace wolfson {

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

// The first reason, in the order of the computation, why the record gives
// no meaningful result: a switch other than 0 or 1; a length, beam,
// displacement, density or viscosity that is not positive; a Reynolds
// number not above 100 (the pole of the friction line is at 100); a value
// that is not a finite number at some speed. The grid is looked at only
// when the record passes the first two tests.
std::optional<qv::Refusal> refusal_of_record(const WolfsonInput& in);
std::optional<qv::Refusal> refusal_of_grid(const Grid& grid);

// The program's main routine.
// The program: its name, its kind of free-format output, its result file.
inline const qv::Program kProgram{"Quelvarion_Wolfson", qv::ListKind::Narrow, {"Wolfson0.res"}};

void WOLFSON();

}  // namespace wolfson
