// RNTSP: resistance and effective power of a trawler by the Ridgely-Nevitt
// trawler series, from the user's data record at the nine series speeds, or
// from the front-end's task record at ten speeds interpolated over them.
#pragma once

#include <array>

#include "RNCOEF.hpp"
#include "qv/shell.hpp"

namespace qv::trawler {

// The ship as the method takes it.
struct Ship {
  float L;    // length, m
  float Cp;   // prismatic coefficient
  float D;    // displacement, t
  float S;    // wetted surface, m2
  float rho;  // water density, kg/m3
  float nu;   // kinematic viscosity, 1e-6 m2/s
};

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

// The program's main routine.
// The program: its name, its kind of free-format output, its result files
// (of the user's data file, of the front-end's task).
inline const qv::Program kProgram{"Quelvarion_Ridgeley-Nevitt", qv::ListKind::Wide, {"RNTSP0.res", "oortmers.res"}};

void RNTSP();

}  // namespace qv::trawler
