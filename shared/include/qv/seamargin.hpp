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
// float where it is stored.
#pragma once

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

// Resistance program: C x1000, every term in knots.
inline constexpr SeaMarginBuild kResistanceBuild{1000.0f, 1.0f, 1.0f};
// Sea-margin program: C unscaled; the wind term converts knots to m/s with
// 0.51444, the shallow-water term with 0.514444 (two distinct factors).
inline constexpr SeaMarginBuild kSeaMarginProgramBuild{1.0f, 0.51444f, 0.514444f};

// --- the general terms ------------------------------------------------------

// Ke at speed S1 (knots) over the four terms in the order roughness, waves,
// wind, shallow water. At a speed of 0 the wave, wind and shallow-water terms
// would divide by zero; Ke is then 1.
float sea_margin(const SeaMarginBuild& build, float S1, float C, const ShipDat& c, const SeaDat& d);

// dCF x build.coef_scale; 0 while the grown roughness k' stays below 150.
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

}  // namespace qv
