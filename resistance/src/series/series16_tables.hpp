// Series 16: the prototype ships of its three families and their residual-
// resistance curves R0 over the Froude number.
//
// Prototype tables: one row a prototype k (row 1 is k = 1): L/B, T/B, the
// block coefficient Cb and, in the first family only, the ratio of the
// series length C(29) to L.
//
// Curves: one row a curve, the coefficients of F^5, F^4, F^3, F^2, F and 1,
// highest power first (an absent power is 0). Families 1 and 2 are drawn
// over the Froude number by length, family 3 over the volumetric Froude
// number. A prototype number below the first curve takes the first row, above
// the last the last row.
#pragma once

#include <iterator>

namespace qv::resistance {

struct Series16Prototype {
  float lb;   // L/B
  float tb;   // T/B
  float cb;   // block coefficient
  float zl = 0.0f;  // C(29) / L (family 1 only)
};

struct Series16Curve {
  float c[6];  // coefficients of F^5, F^4, F^3, F^2, F, 1
};

// Family 1 (variant 1).
inline constexpr Series16Prototype kSeries16Prototypes1[] = {
    //  L/B     T/B     Cb      C(29)/L     k
    {8.18f, 0.212f, 0.851f, 0.79f},  // 1
    {6.93f, 0.216f, 0.837f, 0.76f},  // 2
    {7.02f, 0.204f, 0.83f,  0.75f},  // 3
    {7.95f, 0.266f, 0.869f, 0.78f},  // 4
    {6.74f, 0.225f, 0.8f,   0.75f},  // 5
    {8.5f,  0.266f, 0.818f, 0.8f},   // 6
    {6.11f, 0.184f, 0.788f, 0.76f},  // 7
};
static_assert(std::size(kSeries16Prototypes1) == 7);

// Family 2 (variant 2).
inline constexpr Series16Prototype kSeries16Prototypes2[] = {
    //  L/B     T/B     Cb          k
    {4.99f, 0.243f, 0.545f},  // 1
    {4.73f, 0.253f, 0.557f},  // 2
    {5.02f, 0.243f, 0.636f},  // 3
    {4.6f,  0.4f,   0.522f},  // 4
    {5.13f, 0.275f, 0.535f},  // 5
    {4.7f,  0.244f, 0.618f},  // 6
    {4.04f, 0.135f, 0.528f},  // 7
};
static_assert(std::size(kSeries16Prototypes2) == 7);

// Family 3 (variant 3).
inline constexpr Series16Prototype kSeries16Prototypes3[] = {
    //  L/B     T/B     Cb          k
    {7.75f, 0.19f,  0.575f},  // 1
    {8.1f,  0.198f, 0.71f},   // 2
    {6.6f,  0.202f, 0.573f},  // 3
    {5.72f, 0.249f, 0.465f},  // 4
    {4.73f, 0.202f, 0.581f},  // 5
};
static_assert(std::size(kSeries16Prototypes3) == 5);

// Family 1: R0 over the Froude number by length, one curve a prototype.
inline constexpr Series16Curve kSeries16Curves1[] = {
    //    F^5           F^4           F^3          F^2           F            1          curve
    {{0.0f,        0.0f,         843.6092f,   -169.7689f,   24.454973f,  5.306976f}},   // k <= 1
    {{0.0f,        -9902.761f,   7111.584f,   -1385.437f,   108.911194f, 4.503224f}},   // k = 2
    {{0.0f,        -11746.7f,    8515.875f,   -1667.7667f,  127.59952f,  3.9021683f}},  // k = 3
    {{0.0f,        -9137.153f,   6776.038f,   -1305.231f,   111.06034f,  4.2823186f}},  // k = 4
    {{0.0f,        -7294.9424f,  5021.446f,   -830.48254f,  52.785053f,  4.8294425f}},  // k = 5
    {{71221.9375f, -56331.902f,  17699.156f,  -2425.8428f,  154.26935f,  1.5533088f}},  // k = 6
    {{0.0f,        0.0f,         113.64438f,  490.86795f,   -49.56795f,  5.229894f}},   // k >= 7
};
static_assert(std::size(kSeries16Curves1) == 7);

// Family 2: R0 over the Froude number by length; prototypes 2 and 5 share
// the second curve (kSeries16CurveOfPrototype2 maps a prototype to its row).
inline constexpr Series16Curve kSeries16Curves2[] = {
    //    F^5          F^4          F^3          F^2          F             1          curve
    {{0.0f,       3669.5854f,  -1721.201f,  306.9357f,   -18.08993f,   1.4481589f}},  // k <= 1
    {{0.0f,       667.86554f,  -164.29521f, 19.764715f,  0.0230255f,   1.6875453f}},  // k = 2 or 5
    {{-26809.44f, 23945.912f,  -7360.9307f, 1018.5277f,  -61.929794f,  2.1171916f}},  // k = 3
    {{11842.167f, -5297.512f,  747.0583f,   -7.332176f,  -1.8067228f,  1.1654218f}},  // k = 4
    {{0.0f,       0.0f,        376.56332f,  -94.68833f,  8.613787f,    2.8525105f}},  // k = 6
    {{0.0f,       -1908.5426f, 910.1103f,   -40.33844f,  -1.7317863f,  1.9289736f}},  // k >= 7
};
static_assert(std::size(kSeries16Curves2) == 6);
// Row of kSeries16Curves2 of prototypes 1 to 7.
inline constexpr int kSeries16CurveOfPrototype2[] = {0, 1, 2, 3, 1, 4, 5};
static_assert(std::size(kSeries16CurveOfPrototype2) == 7);

// Family 3: R0 over the volumetric Froude number, one curve a prototype.
inline constexpr Series16Curve kSeries16Curves3[] = {
    //    F^5           F^4          F^3          F^2          F            1          curve
    {{-372.43716f, 973.8365f,   -957.7734f,  444.72925f,  -98.36601f,  9.649121f}},   // k <= 1
    {{-99.92988f,  281.51465f,  -295.36914f, 147.90263f,  -33.926144f, 3.4254575f}},  // k = 2
    {{143.57999f,  -458.82666f, 591.62115f,  -361.1673f,  101.89286f,  -9.116843f}},  // k = 3
    {{0.0f,        -15.130322f, 54.404556f,  -49.393154f, 17.512943f,  -1.1695727f}}, // k = 4
    {{-171.60995f, 476.30453f,  -521.2302f,  288.0619f,   -76.45754f,  9.377311f}},   // k >= 5
};
static_assert(std::size(kSeries16Curves3) == 5);

}  // namespace qv::resistance
