// Sea-margin coefficient of a ship at one speed:
//
//   Ke = (C + dCF + dCW + dCA + dCH) / C
//
// with C the calm-water total resistance coefficient and the added terms of
// hull roughness and fouling (DKFOUL), waves (DKWAVE), wind (DKWIND) and
// shallow water (DKSHAL). The terms read the ship and sea-state values from
// the host's records of the SHIPDAT / SEADAT layout (shipdat.hpp):
//
//   C(3) L, C(5) B, C(8) wetted surface, C(10) Cb, C(12) water density;
//   D(1) fouling time t, D(2) roughness k, D(3) wave parameter hw,
//   D(4) wave heading, D(5) wind speed W, D(6) wind angle off the bow,
//   D(7) ship type value, D(8) / D(10) wind-profile arguments (weights 0.5 /
//   0.4), D(9) multiplier of the wind term, D(11) depth h, D(12) area A.
//
// The speed argument S1 is the ship speed in knots for every host.
//
// The two hosts differ in the scale of C and in the speed unit of the wind
// and shallow-water terms; those differences are the SeaMarginBuild. The
// resistance program's routines SEAMARG, DKFOUL, DKWIND and DKSHAL are the
// general terms with kResistanceBuild; the sea-margin program builds its own
// from the same terms with its build values, and shares DKWAVE unchanged.
//
// Every value is a float; each formula is evaluated in double and rounded to
// float where it is stored. Stored (rounded) values: the four terms and Ke;
// roughness k', k'^0.333333 and b; wave speed loss (table x Cb factor x
// heading factor); wind-profile argument, Wz, V, V^2 + Wz^2, 2 V Wz, the angle
// in radians, Vr, Cx0 (once), Cx (after each added product), AT; shallow-water
// V, f, g, fm and the divisor D. The speed loss of the shallow-water term and
// the speed ratio x of the wave and shallow-water terms stay in double.
#pragma once

#include <array>
#include <cstddef>

#include "qv/units.hpp"
#include "qv/shipdat.hpp"

namespace qv {

struct SeaMarginBuild {
  // Scale of the host's C (1000 where C is the coefficient x1000). The
  // roughness and wind terms are multiplied by it, so that every term is
  // added in the scale of C.
  float coef_scale;
  // Factors turning the speed argument (knots) into the V of the wind term
  // and of the shallow-water term (1 keeps knots).
  float wind_speed_factor;
  float shallow_speed_factor;
};

// The physical ranges of two sea-state values that mean the same in every
// host (each host's water density is in kg/m3 by the time the terms read
// it), which both hosts check their tasks against:
//  * air density rho_a, D(9), kg/m3: the real atmosphere at sea, from about
//    1.15 (hot and humid) to 1.45 (polar cold), within 1.0 to 1.5; 0 leaves
//    the wind term out, which is proportional to it;
//  * fouling time t, D(1), years since the hull was last cleaned: 0 to 10.
//    Hulls are docked at most five years apart. Up to 10 years the growth
//    polynomial raises the roughness gently (by the factor 1.28 at 10
//    years); beyond, its quartic term runs away (2.4 at 15, 46 at 30 years).
struct SeaValueRange {
  float lo, hi;  // both admitted
  bool or_zero;  // 0 admitted besides
};
inline constexpr SeaValueRange kAirDensityRange{1.0f, 1.5f, true};
inline constexpr SeaValueRange kFoulingTimeRange{0.0f, 10.0f, false};

// Resistance program: C x1000, every term in knots.
inline constexpr SeaMarginBuild kResistanceBuild{1000.0f, 1.0f, 1.0f};
// Sea-margin program: C unscaled; the wind term converts knots to m/s with
// 0.51444, the shallow-water term with 0.514444 (two distinct factors).
inline constexpr SeaMarginBuild kSeaMarginProgramBuild{1.0f, units::kKnot5, units::kKnot6};

// --- the general terms ------------------------------------------------------

// Ke at speed S1 (knots) over the four terms in the order roughness, waves,
// wind, shallow water. At a speed of 0 the wave, wind and shallow-water terms
// would divide by zero; Ke is then 1.
float sea_margin(const SeaMarginBuild& build, float S1, float C, const ShipDat& c, const SeaDat& d);

// dCF as the method forms it (sea_margin adds it times build.coef_scale);
// 0 while the grown roughness k' stays below 150.
float roughness_term(const SeaMarginBuild& build, const ShipDat& c, const SeaDat& d);
// dCA x build.coef_scale. The ship type must lie in 1..11
// (wind_ship_type_valid); outside it the term is NaN.
float wind_term(const SeaMarginBuild& build, float S1, const ShipDat& c, const SeaDat& d);
// dCH, in the scale of C.
float shallow_term(const SeaMarginBuild& build, float S1, float C, const ShipDat& c, const SeaDat& d);

// --- the resistance program's routines (kResistanceBuild) ------------------

float SEAMARG(float S1, float C, const ShipDat& c, const SeaDat& d);
float DKFOUL(const ShipDat& c, const SeaDat& d);
// Wave term, the same in both hosts: the speed loss is divided by S1 in knots.
// 0 when the wave parameter hw is below 1.
float DKWAVE(float S1, float C, const ShipDat& c, const SeaDat& d);
float DKWIND(float S1, const ShipDat& c, const SeaDat& d);
float DKSHAL(float S1, float C, const ShipDat& c, const SeaDat& d);

// --- ship type of the wind term ---------------------------------------------

// K = whole part of (D(7) + 0.5), toward zero.
// True when K is one of the 11 ship types; a host refuses a task otherwise
// before it computes or writes anything.
bool wind_ship_type_valid(const SeaDat& d);
// K when valid, else 0.
int wind_ship_type(const SeaDat& d);

// --- tables of the terms ------------------------------------------------------

namespace seamargin_data {

// Speed loss in waves, one row a length L (m): the loss at the wave
// parameter hw = 0.5, 1, 1.5, 2.
inline constexpr float kWaveHw[4] = {0.5f, 1.0f, 1.5f, 2.0f};
inline constexpr float kWaveLoss[5][5] = {
    //   L     hw 0.5   hw 1    hw 1.5  hw 2
    {  50.0f, 0.215f, 0.489f, 0.761f, 0.984f},
    { 100.0f, 0.1f,   0.269f, 0.446f, 0.628f},
    { 150.0f, 0.046f, 0.141f, 0.246f, 0.369f},
    { 200.0f, 0.015f, 0.085f, 0.146f, 0.225f},
    { 250.0f, 0.0f,   0.048f, 0.1f,   0.175f},
};

// The same table as 20 rows (value, L, hw), run by run: for each L the four
// hw values in ascending order.
struct WaveRows {
  std::array<float, 20> z{}, u{}, v{};
};
inline constexpr WaveRows kWaveRows = [] {
  WaveRows w;
  for (std::size_t r = 0; r < 5; ++r)
    for (std::size_t h = 0; h < 4; ++h) {
      w.z[4 * r + h] = kWaveLoss[r][h + 1];
      w.u[4 * r + h] = kWaveLoss[r][0];
      w.v[4 * r + h] = kWaveHw[h];
    }
  return w;
}();

// Factor of the block coefficient on the speed loss: Cb, factor.
inline constexpr float kCbFactor[4][2] = {
    {0.5f, 0.8f},
    {0.6f, 0.862f},
    {0.7f, 1.0f},
    {0.8f, 1.254f},
};

// Factor of the wave heading |beta| (degrees, 0 = head sea) on the speed loss.
inline constexpr float kHeadingFactor[19][2] = {
    {  0.0f, 1.0f  }, { 10.0f, 1.025f}, { 20.0f, 1.031f}, { 30.0f, 0.994f},
    { 40.0f, 0.943f}, { 50.0f, 0.869f}, { 60.0f, 0.788f}, { 70.0f, 0.705f},
    { 80.0f, 0.608f}, { 90.0f, 0.508f}, {100.0f, 0.425f}, {110.0f, 0.354f},
    {120.0f, 0.298f}, {130.0f, 0.246f}, {140.0f, 0.195f}, {150.0f, 0.154f},
    {160.0f, 0.123f}, {170.0f, 0.092f}, {180.0f, 0.061f},
};

// Wind profile: argument 0.5*z1 + 0.4*z2, factor on the wind speed.
inline constexpr float kWindProfile[14][2] = {
    { 0.0f, 0.0f  }, { 2.0f, 0.692f}, { 4.0f, 0.777f}, { 6.0f, 0.828f},
    { 8.0f, 0.864f}, {10.0f, 0.892f}, {12.0f, 0.918f}, {14.0f, 0.939f},
    {16.0f, 0.954f}, {18.0f, 0.971f}, {20.0f, 0.985f}, {22.0f, 0.992f},
    {24.0f, 1.0f  }, {26.0f, 1.0f  },
};

}  // namespace seamargin_data

}  // namespace qv
