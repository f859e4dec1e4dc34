// WFTAB: the coefficients of Wolfson's planing-hull regression: the wetted
// surface at six nodes of the volumetric Froude number, and the C factor of
// the power formula at ten nodes, one table for each of the two variants.
//
// Each table is laid out as the published one: one row a node, its FnV
// first, then the coefficients in the order of the terms they multiply.
#pragma once

#include <array>
#include <cstddef>

namespace qv::wolfson::WFTAB {

// Wetted surface at a node: SWET = a D + b L + c B (D in t, L and B in m).
struct WettedNode {
  float FnV;
  float abc[3];  // a (times D), b (times L), c (times B)
};
inline constexpr WettedNode kWetted[] = {
    //  FnV       a (D)       b (L)       c (B)
    {0.5f,  { 0.985098f,  2.860999f, -1.113826f}},
    {1.0f,  { 0.965983f,  3.229803f, -2.060285f}},
    {1.5f,  { 0.951863f,  3.800066f, -4.064968f}},
    {2.0f,  { 0.860915f,  4.891762f, -7.594861f}},
    {2.5f,  { 0.936348f,  4.821847f, -9.013914f}},
    {3.0f,  { 0.992033f,  4.818481f, -10.85827f}},
};

// C factor of variant 0 at a node: the terms 1, x2, x1, x2^2, x1^2, x2^3,
// x1^3, with x1 = L/B and x2 = L/V^(1/3).
struct CFactor0Node {
  float FnV;
  float u[7];
};
inline constexpr CFactor0Node kCFactor0[] = {
    //  FnV           1          x2          x1        x2^2        x1^2        x2^3        x1^3
    {0.5f,  { 89.22488f, -121.3817f,  201.9296f,  19.60451f,  -49.3079f, -1.058321f,  4.033562f}},
    {0.75f, {-113.6004f,  83.82636f,  10.56977f,  -12.8354f, -2.686623f,  0.630652f,  0.348702f}},
    {1.0f,  { 45.69113f, -27.37823f,  32.59633f,  5.164941f, -5.827831f, -0.285075f,  0.399769f}},
    {1.25f, { 17.73174f, -16.27857f,  32.93866f,  3.565837f, -6.978205f, -0.186828f,  0.504987f}},
    {1.5f,  { 73.06773f, -30.75841f,  18.25139f,  5.486712f, -3.283823f, -0.273739f,  0.196993f}},
    {1.75f, { 113.3937f, -29.30795f, -12.03086f,  5.134334f,  4.229486f,  -0.25798f, -0.395147f}},
    {2.0f,  { 158.9419f, -36.04947f, -31.44896f,  5.980537f,  8.982328f, -0.298946f,  -0.77139f}},
    {2.25f, { 214.5219f, -62.45653f, -28.86708f,  10.57904f,  7.123322f, -0.566186f,  -0.52827f}},
    {2.5f,  { 237.5662f, -83.58921f, -10.46636f,  14.01806f,  2.163294f, -0.753518f, -0.099098f}},
    {2.75f, { 298.0709f, -104.4391f, -16.86174f,  16.13167f,  5.264803f, -0.791785f, -0.524063f}},
};

// C factor of variant 1 at a node: the terms 1, x2, x1, S^0.5, x2^2, x1^2,
// S, x2^3, x1^3, S^1.5, with S the wetted-surface length ratio S_L.
struct CFactor1Node {
  float FnV;
  float t[10];
};
inline constexpr CFactor1Node kCFactor1[] = {
    //  FnV           1          x2          x1       S^0.5        x2^2        x1^2           S        x2^3        x1^3       S^1.5
    {0.5f,  { 1136.829f, -54.50337f, -261.8232f, -2695.885f,  5.365086f,  59.31649f,  5300.271f, -0.136343f, -4.207338f, -3592.034f}},
    {0.75f, {-4276.159f,  859.2251f,  98.15745f,  16369.41f, -153.5496f, -24.77183f, -32787.07f,  9.031855f,  1.970939f,  21484.47f}},
    {1.0f,  {-921.0902f,  460.6681f,  2.604913f,  737.8893f, -75.42524f, -0.706952f, -2325.398f,  4.114508f,  0.112712f,  2095.625f}},
    {1.25f, {-449.8701f,  243.5577f,   59.9026f, -223.2636f, -40.36861f, -12.58654f,  7.616481f,  2.222081f,  0.901679f,  274.9351f}},
    {1.5f,  {-605.9794f,  3.073361f, -32.77933f,  4097.999f, -1.682758f,  6.486023f, -7823.835f,  0.200794f, -0.341222f,  4961.028f}},
    {1.75f, {-437.3817f,  40.51505f, -87.85154f,  3101.983f, -4.308722f,  20.96359f, -6339.599f,  0.104035f, -1.586765f,  4302.659f}},
    {2.0f,  { 351.1909f, -183.7483f, -101.2289f,  956.9388f,  35.62357f,  25.14769f,  -2061.44f, -2.254183f, -2.004468f,  1473.702f}},
    {2.25f, { 813.1732f, -194.1047f, -63.92188f, -1884.341f,  36.56844f,  17.01779f,  3417.534f, -2.264704f, -1.429349f, -2022.774f}},
    {2.5f,  {-622.9426f,  200.5628f, -138.7268f,  2745.177f, -31.93601f,  36.50832f, -5770.126f,  1.682685f, -3.082187f,   4046.07f}},
    {2.75f, {-1219.095f,  346.1326f, -139.0729f,  4659.579f,   -56.785f,  36.71361f, -9650.592f,  3.096224f, -3.124286f,  6655.716f}},
};

// The FnV column of a table, as the abscissae of its interpolation.
template <typename Node, std::size_t N>
constexpr std::array<float, N> nodes_of(const Node (&table)[N]) {
  std::array<float, N> x{};
  for (std::size_t i = 0; i < N; ++i) x[i] = table[i].FnV;
  return x;
}

}  // namespace qv::wolfson::WFTAB
