// BUNKOV: resistance of a planing hull at sixteen volumetric Froude numbers
// by Bunkov's planing-hull series, from one input record.
#pragma once

#include <array>

#include "CURVESET.hpp"
#include "DEPSCF.hpp"
#include "qv/shell.hpp"

namespace bunkov {

// The input record, in the order of the file.
struct BunkovInput {
  float L;       // hull length, m
  float B;       // breadth, m
  float unused;  // a value of the front-end's layout, echoed, not used
  float D;       // displacement, t
  float Xd;      // longitudinal position whose ratio Xd/L is a series parameter, m
  float Btr;     // transom breadth, m
  float Beta;    // deadrise at midship, degrees
  float S;       // reference area, m2; 0 means vol^(2/3)
  float rho;     // water density, kg/m3
  float nu;      // kinematic viscosity, m2/s
};

// Values derived once from the record.
struct Derived {
  float W;      // weight, N
  float vol;    // displaced volume, m3
  float Cd;     // load coefficient vol/B^3
  float LB, XdL, BtrB;
  float S;      // reference area in use, m2
  float vol3;   // vol^0.33333, m
  float sq;     // speed scale sqrt(g vol3), m/s
  float m;      // scale of the parent model
  float Dm;     // model displacement, t
  float Sm;     // model reference area, m2
  float Wm;     // model weight, N
  float dXd, dCd, daL, dBeta;  // deviations from the parent
};

// A series quantity at the hull's load coefficient and at the parent's.
struct SeriesValue {
  float at_cd;   // Q(Cd)
  float parent;  // Q0, at Cd 0.598
};

// Everything one speed computes, in the order of its console block.
struct Speed {
  float FnD, Vms, Vs;
  SeriesValue eps, llc, omv, fi;
  float dEpsF;
  float Rm;         // model resistance, N
  float Lcm, Lcs;   // wetted lengths of model and ship, m
  float Omm;        // model wetted area, m2
  float Vm;         // model speed, m/s
  float Cmo;
  float Re_m, Re;
  float Cfo_m, Cfo, Co, Cm;
  float q;          // rho V^2/2 times the ship's wetted area, N
  float Rf, Rr, Rt;  // N
};

inline constexpr int kSpeeds = 16;

struct BunkovRun {
  Derived d;
  std::array<float, kDepsNodes> dEps;
  std::array<Speed, kSpeeds> speed;
};

Derived derive(const BunkovInput& in);

// dEps at the seven nodes of the correction.
std::array<float, kDepsNodes> deps_nodes(const Derived& d);

// Interpolation of one quantity of the series at FnD: along each curve,
// then over the load coefficients within each group, then across the groups.
SeriesValue series_value(const SeriesGroup (&groups)[kGroups], float fnd, float cd);

// The whole computation with the given curve set.
BunkovRun compute(const BunkovInput& in, const SeriesCurves& curves);

// Console lines: the range warnings, the derived values and the correction
// nodes, and the 21-line block of one speed.
void print_warnings(const Derived& d, const BunkovInput& in);
void print_derived(const BunkovRun& run);
void print_speed(const Speed& s, const Derived& d);

// The program's main routine, with the curve set of the build (null when
// the build holds no curves).
// The program: its name, its kind of free-format output, its result file.
inline const qv::Program kProgram{"Quelvarion_Bunkov", qv::ListKind::Wide, {"bunkov00.res"}};

void BUNKOV(const SeriesCurves* curves);

}  // namespace bunkov
