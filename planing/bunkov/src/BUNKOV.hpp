// BUNKOV: resistance of a planing hull at sixteen volumetric Froude numbers
// by Bunkov's planing-hull series, from one input record.
//
// The program in three steps: the record read into a BunkovInput and checked
// (refusal_of_record); the run computed from it with a curve set (compute),
// with refusal_of_results giving a qv::Refusal naming the value when a speed
// has no meaningful result, and its console lines (print_warnings,
// print_derived, print_speed); the records written. BUNKOV gives these steps
// to the driver of every table program (qv::run_table_program); the curve
// set is its argument, so that the tests run it with synthetic curves.
#pragma once

#include <array>
#include <optional>

#include "CURVESET.hpp"
#include "DEPSCF.hpp"
#include "qv/refusal.hpp"
#include "qv/shell.hpp"

namespace qv::bunkov {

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

// The physical range of each value the program uses, set about ten times
// beyond what planing craft and their towing-tank models span, so that no
// real hull is refused while a wrong sign, a zero, a typing slip or a value
// in another unit is. The third value enters no result and is not checked.
inline constexpr qv::Range<BunkovInput> kRanges[] = {
    // models of 0.6 m to craft of 60 m
    {&BunkovInput::L, {"Length", "L", "m", 0.05f, 500.0f}},
    // models of 0.1 m to craft of 12 m
    {&BunkovInput::B, {"Beam", "B", "m", 0.01f, 100.0f}},
    // models of 1 kg to craft of 1000 t
    {&BunkovInput::D, {"Displacement", "D", "t", 0.0001f, 10000.0f}},
    // 0.2 m on a model to 30 m on a large craft
    {&BunkovInput::Xd, {"Centre of gravity from the transom", "Xd", "m", 0.01f, 300.0f}},
    // as the beam
    {&BunkovInput::Btr, {"Transom beam", "Btr", "m", 0.01f, 100.0f}},
    // flat bottoms (0) to deep vees of 35 degrees
    {&BunkovInput::Beta, {"Deadrise", "Beta", "degrees", 0.0f, 60.0f}},
    // vol^(2/3) of a 1-kg model (0.01) to L B of a 60-m craft (700); 0
    // stands for vol^(2/3)
    {&BunkovInput::S, {"Reference area", "S", "m2", 0.001f, 10000.0f, true}},
    // fresh to salt water, 1000 to 1030; 1.025 is a density typed in t/m3
    {&BunkovInput::rho, {"Water density", "rho", "kg/m3", 900.0f, 1100.0f}},
    // water from 30 degrees C to 0 degrees C, 0.8E-6 to 1.8E-6; 1.19 is a
    // viscosity typed in 10^-6 m2/s
    {&BunkovInput::nu, {"Kinematic viscosity", "nu", "m2/s", 0.3e-6f, 3.0e-6f}},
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

// The first value of the record outside its range (kRanges, in the order
// of the record), then a centre of gravity beyond the length (Xd/L above 1).
std::optional<qv::Refusal> refusal_of_record(const BunkovInput& in);

Derived derive(const BunkovInput& in);

// dEps at the seven nodes of the correction.
std::array<float, kDepsNodes> deps_nodes(const Derived& d);

// Interpolation of one quantity of the series at FnD: along each curve,
// then over the load coefficients within each group, then across the groups.
SeriesValue series_value(const SeriesGroup (&groups)[kGroups], float fnd, float cd);

// The whole computation with the given curve set.
BunkovRun compute(const BunkovInput& in, const SeriesCurves& curves);

// The first speed whose friction line or results have no meaning: a
// Reynolds number of model or ship not above 100 (the pole of the friction
// line), or a result that is no finite number; named by its Froude number.
std::optional<qv::Refusal> refusal_of_results(const BunkovRun& run);

// Console lines: the range warnings, the derived values and the correction
// nodes, and the 21-line block of one speed.
void print_warnings(const Derived& d, const BunkovInput& in);
void print_derived(const BunkovRun& run);
void print_speed(const Speed& s, const Derived& d);

// The program: its name, its kind of free-format output, its result file,
// its help.
inline const qv::Program kProgram{
    "Quelvarion_Bunkov", qv::ListKind::Wide, {"bunkov00.res"},
    {"resistance of a planing hull by Bunkov's planing-hull series",
     {"Bunkdata.dat (your data) or tmp7.tsk (the front-end's task), deleted once the results are written"},
     {"bunkov00.res"},
     "docs/bunkov.md"}};

// The program's main routine, with the curve set of the build (null when
// the build holds no curves: the record is read and checked, then refused).
void BUNKOV(const SeriesCurves* curves);

}  // namespace qv::bunkov
