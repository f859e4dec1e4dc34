// WINDCOEF: the wind-force coefficients of a ship by Isherwood's regression
// at the 19 relative wind angles 0, 10, ..., 180 degrees off the bow.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "qv/isherwood.hpp"
#include "qv/refusal.hpp"

namespace qv::ishercof {

// The ship as the task gives it: L, the length overall, m; B, the breadth,
// m; AL, the lateral projected wind area, m2; AS, the lateral projected area
// of the superstructure, m2; AT, the transverse projected wind area, m2; S,
// the perimeter of the lateral projection, m; C, the distance from the bow to
// the centroid of the lateral area, m. M is the number of groups of masts
// when the ship's own areas are given (AL, AS, AT, S and C all non-zero),
// else the ship type 1 .. 11 of the typical values.
struct WindShip {
  float L = 0.0f, B = 0.0f, AL = 0.0f, AS = 0.0f, AT = 0.0f, S = 0.0f, C = 0.0f;
  std::int32_t M = 0;
};

// Whether the ship's own areas and lengths are given: none of AL, AS, AT, S
// and C is 0.
bool own_data(const WindShip& ship);

// The physical range of each value: generous bounds that no real ship, boat
// or model falls outside, so that a value outside is a wrong sign, a typing
// slip or a value in another unit. An area or length given as 0 selects the
// typical values of ship type M. The report shows every value, so each is
// checked with typical data too.
inline constexpr qv::Range<WindShip> kRanges[] = {
    // wind-tunnel models and boats of a metre or two up to the largest
    // ships, 460 m; from 1000 m the report shows asterisks
    {&WindShip::L, {"Length overall", "L", "m", 1.0f, 3000.0f}},
    // models from 0.2 m up to beams of 70 m
    {&WindShip::B, {"Breadth", "B", "m", 0.1f, 500.0f}},
    // models from 0.1 m2 up to the largest ships, 25 000 m2 lateral and
    // 4 000 m2 transverse
    {&WindShip::AL, {"Lateral projected wind area", "AL", "m2", 0.01f, 300000.0f, true}},
    {&WindShip::AS, {"Lateral area of the superstructure", "AS", "m2", 0.01f, 300000.0f, true}},
    {&WindShip::AT, {"Transverse projected wind area", "AT", "m2", 0.01f, 300000.0f, true}},
    // 1.3 to 1.9 lengths: models from 1.5 m up to 900 m
    {&WindShip::S, {"Length of the perimeter", "S", "m", 0.1f, 10000.0f, true}},
    // about half the length
    {&WindShip::C, {"Distance from the bow to the centroid", "C", "m", 0.05f, 3000.0f, true}},
};
// M with the ship's own areas: 1 to 6 groups of masts on real ships (above
// 7 the regression takes 7); with typical values one of the 11 ship types.
inline constexpr qv::Bound kMastGroups{"Number of groups of masts", "M", "", 1.0f, 100.0f};
inline constexpr qv::Bound kShipType{"Ship type", "M", "", 1.0f, 11.0f};

// Why the ship cannot be computed, if it cannot: a value outside its range
// (kRanges, then M), or, with the ship's own areas, a superstructure area
// above the lateral area or a centroid beyond the length, which no ship has.
std::optional<qv::Refusal> refusal(const WindShip& ship);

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

// WINDCOEF: own data or typical data, M above 7 lowered to 7 with own data,
// the console lines of own data (M, the ratios, the range code), the range
// tests and the regression. ERR = 0 when `r` holds the coefficients, else
// 1, 2 or 3 from the range tests, and `r` is not written. The ship is within
// its ranges (refusal).
void WINDCOEF(WindShip& ship, WindCoefficients& r, float& ERR);

}  // namespace qv::ishercof
