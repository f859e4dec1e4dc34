// Wind-force data of Isherwood's regression shared by the sea-margin wind
// term and the wind-coefficient program:
//
//   R. M. Isherwood, "Wind resistance of merchant ships", Transactions of the
//   Royal Institution of Naval Architects, vol. 115, 1973.
//
// The longitudinal-force coefficients A0..A6 at the 19 relative wind angles
// 0, 10, ..., 180 degrees (0 = wind from ahead), and the typical values of 11
// ship types (P1 = 2AL/L^2, P2 = 2AT/B^2, P3 = L/B, P4 = S/L, P5 = C/L,
// P6 = M, the number of groups of masts; AL lateral and AT transverse
// projected wind area, S perimeter of the lateral projection, C distance of
// its centroid from the bow).
//
// A3 at 60 degrees is -0.104, the value of Isherwood's published
// regression.
//
// Each table is written row by row as it is printed; the column lists that
// the interpolation reads are derived from it.
#pragma once

#include <iterator>

#include <array>
#include <cstddef>

namespace qv {

// Column col of a table written row by row, as the contiguous list that the
// interpolation reads.
template <std::size_t Rows, std::size_t Cols>
constexpr std::array<float, Rows> table_column(const float (&table)[Rows][Cols], std::size_t col) {
  std::array<float, Rows> out{};
  for (std::size_t r = 0; r < Rows; ++r) out[r] = table[r][col];
  return out;
}

}  // namespace qv

namespace qv::isherwood {

inline constexpr int kAngles = 19;
inline constexpr int kShipTypes = 11;

// Longitudinal-force coefficients, one row an angle: psi, A0 .. A6.
inline constexpr float kLongitudinal[][8] = {
    //  psi       A0      A1      A2       A3       A4      A5      A6
    {   0.0f,  2.152f, -5.00f,  0.243f, -0.164f,  0.0f,    0.0f,   0.0f  },
    {  10.0f,  1.714f, -3.33f,  0.145f, -0.121f,  0.0f,    0.0f,   0.0f  },
    {  20.0f,  1.818f, -3.97f,  0.211f, -0.143f,  0.0f,    0.0f,   0.033f},
    {  30.0f,  1.965f, -4.81f,  0.243f, -0.154f,  0.0f,    0.0f,   0.041f},
    {  40.0f,  2.333f, -5.99f,  0.247f, -0.190f,  0.0f,    0.0f,   0.042f},
    {  50.0f,  1.726f, -6.54f,  0.189f, -0.173f,  0.348f,  0.0f,   0.048f},
    {  60.0f,  0.913f, -4.68f,  0.0f,   -0.104f,  0.482f,  0.0f,   0.052f},
    {  70.0f,  0.457f, -2.88f,  0.0f,   -0.068f,  0.346f,  0.0f,   0.043f},
    {  80.0f,  0.341f, -0.91f,  0.0f,   -0.031f,  0.0f,    0.0f,   0.032f},
    {  90.0f,  0.355f,  0.0f,   0.0f,    0.0f,   -0.247f,  0.0f,   0.018f},
    { 100.0f,  0.601f,  0.0f,   0.0f,    0.0f,   -0.372f,  0.0f,  -0.020f},
    { 110.0f,  0.651f,  1.29f,  0.0f,    0.0f,   -0.582f,  0.0f,  -0.031f},
    { 120.0f,  0.564f,  2.54f,  0.0f,    0.0f,   -0.748f,  0.0f,  -0.024f},
    { 130.0f, -0.142f,  3.58f,  0.0f,    0.047f, -0.700f,  0.0f,  -0.028f},
    { 140.0f, -0.677f,  3.64f,  0.0f,    0.069f, -0.529f,  0.0f,  -0.032f},
    { 150.0f, -0.723f,  3.14f,  0.0f,    0.064f, -0.475f,  0.0f,  -0.032f},
    { 160.0f, -2.148f,  2.56f,  0.0f,    0.081f,  0.0f,    1.27f, -0.027f},
    { 170.0f, -2.707f,  3.97f, -0.175f,  0.126f,  0.0f,    1.81f,  0.0f  },
    { 180.0f, -2.529f,  3.76f, -0.174f,  0.128f,  0.0f,    1.55f,  0.0f  },
};
static_assert(std::size(kLongitudinal) == kAngles);

// Typical values of the ship types, one row a type: K, P1 .. P6.
inline constexpr float kShipType[][7] = {
    //  K      P1       P2     P3     P4     P5      P6
    {  1.0f, 0.192f, 1.95f, 7.66f, 1.44f, 0.492f, 2.0f},
    {  2.0f, 0.111f, 1.67f, 7.80f, 1.51f, 0.490f, 4.0f},
    {  3.0f, 0.149f, 2.04f, 7.80f, 1.58f, 0.489f, 4.0f},
    {  4.0f, 0.122f, 1.75f, 7.80f, 1.51f, 0.550f, 5.0f},
    {  5.0f, 0.151f, 2.06f, 7.80f, 1.58f, 0.526f, 5.0f},
    {  6.0f, 0.076f, 1.03f, 7.46f, 1.33f, 0.547f, 3.0f},
    {  7.0f, 0.117f, 1.43f, 7.46f, 1.40f, 0.522f, 3.0f},
    {  8.0f, 0.100f, 1.59f, 7.46f, 1.33f, 0.568f, 3.0f},
    {  9.0f, 0.121f, 1.68f, 7.46f, 1.40f, 0.537f, 3.0f},
    { 10.0f, 0.166f, 1.80f, 6.47f, 1.45f, 0.476f, 2.0f},
    { 11.0f, 0.236f, 1.43f, 4.05f, 1.86f, 0.405f, 1.0f},
};
static_assert(std::size(kShipType) == kShipTypes);

// The angle list, 0 .. 180 degrees.
inline constexpr std::array<float, kAngles> kAngle = table_column(kLongitudinal, 0);

// A[j] is the list Aj over the angle list, j = 0 .. 6.
inline constexpr std::array<std::array<float, kAngles>, 7> kA = {
    table_column(kLongitudinal, 1), table_column(kLongitudinal, 2),
    table_column(kLongitudinal, 3), table_column(kLongitudinal, 4),
    table_column(kLongitudinal, 5), table_column(kLongitudinal, 6),
    table_column(kLongitudinal, 7)};

// P[j] is the list Pj over the ship types, j = 1 .. 6 (P[0] unused, zero);
// entry K - 1 of a list belongs to ship type K.
inline constexpr std::array<std::array<float, kShipTypes>, 7> kP = {
    std::array<float, kShipTypes>{},  table_column(kShipType, 1),
    table_column(kShipType, 2), table_column(kShipType, 3),
    table_column(kShipType, 4), table_column(kShipType, 5),
    table_column(kShipType, 6)};

}  // namespace qv::isherwood
