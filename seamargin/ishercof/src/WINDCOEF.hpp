// WINDCOEF: the wind-force coefficients of a ship by Isherwood's regression
// at the 19 relative wind angles 0, 10, ..., 180 degrees off the bow.
#pragma once

#include <array>
#include <cstdint>

#include "qv/isherwood.hpp"

namespace ishercof {

// The ship as the task gives it. X[0] L, the length overall, m; X[1] B, the
// breadth, m; X[2] AL, the lateral projected wind area, m2; X[3] AS, the
// lateral projected area of the superstructure, m2; X[4] AT, the transverse
// projected wind area, m2; X[5] S, the perimeter of the lateral projection,
// m; X[6] C, the distance from the bow to the centroid of the lateral area,
// m; X[7] .. X[9] stay 0. M is the number of groups of masts when the ship's
// own areas are given (AL, AS, AT, S and C all non-zero), else the ship type
// 1 .. 11 of the typical values.
struct WindShip {
  std::array<float, 10> X{};
  std::int32_t M = 0;
};

// The entry of the seven ship-type lists that the regression uses:
// P[1] = 2AL/L^2, P[2] = 2AT/B^2, P[3] = L/B, P[4] = S/L, P[5] = C/L,
// P[6] = M, P[7] = AS/AL (P[0] unused).
struct TypeEntry {
  std::array<float, 8> P{};
};

// Typical values of ship type K (1 .. 11).
TypeEntry typical_entry(int K);

// The ship's own ratios, each stored in single precision; P[6] = M.
TypeEntry own_entry(const WindShip& ship);

// Range test of the regression: 0 when the ratios lie in it (a bound
// itself passes), else the code of the last test that fails: 1 for 2AL/L^2
// outside 0.072 .. 0.246, 2 for 2AT/B^2 outside 0.88 .. 2.32, 3 for L/B
// outside 4 .. 9.75.
float range_code(const TypeEntry& e);

// Coefficients at the 19 angles, row q for 10 q degrees.
struct WindCoefficients {
  std::array<float, qv::isherwood::kAngles> angle{}, cx{}, cy{}, cn{};
};

// CX, CY and CN of an entry; with no superstructure (AS exactly 0) CY is 0
// at 120 to 150 degrees.
WindCoefficients regression(const TypeEntry& e, bool no_superstructure);

// Code of a ship whose data cannot enter the regression: M outside the
// lists, or coefficients that come out no finite number.
inline constexpr float kRefusedShip = 4.0f;

// WINDCOEF: own data or typical data, M above 7 lowered to 7 with own data,
// the console lines of own data (M, the ratios, the range code), the range
// tests and the regression. ERR = 0 when `r` holds the coefficients, else
// 1, 2 or 3 from the range tests or kRefusedShip, and `r` is not written.
void WINDCOEF(WindShip& ship, WindCoefficients& r, float& ERR);

}  // namespace ishercof
