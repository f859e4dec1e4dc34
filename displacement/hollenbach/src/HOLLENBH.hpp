// HOLLENBH: resistance and effective power of a displacement ship by
// Hollenbach's 1998 regression, from one input record, at ten speeds.
#pragma once

#include <array>

#include "HOLLCF.hpp"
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

// Length for the Froude number from the ratio Los/L.
float froude_length(float L, float Los);

// Lowest speed of the grid, kn: the speed at Fn_min, truncated to whole knots.
float lowest_speed(float fn_min, float g, float lfn);

// Ten speeds, kn: nine from Vlo to Vs in equal steps, then 1.1 Vs.
std::array<float, 10> speed_grid(float vlo, float vs);

// Wetted-surface coefficient k of S = k L (B + 2T); T is the mean draught.
float wetted_k(const HollenbachSets& s, const HollenbachInput& in, float T);

// The program's main routine.
// The program: its name, its kind of free-format output, its result file.
inline const qv::Program kProgram{"Quelvarion_Hollenbach", qv::ListKind::Wide, {"hollenba.res"}};

void HOLLENBH();

}  // namespace qv::hollenbach
