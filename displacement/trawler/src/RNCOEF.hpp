// RNCOEF: the residuary-resistance polynomial of the Ridgely-Nevitt trawler
// series (C. Ridgely-Nevitt, "The resistance of a high displacement-length
// ratio trawler series", Marine Technology 4, 1967), one polynomial for each
// of the nine speed-length ratios VL = 0.7 to 1.5 kn/sqrt(ft) of the series:
//
//   1000 Cr = sum over the 21 terms j of a(VL, j) * Cp^m(j) * R^n(j),
//
// Cp the prismatic coefficient, R = D / (0.01 Lft)^3 the displacement-length
// ratio. The exponent pairs (m, n) form the complete polynomial of degree
// five, ordered by degree.
//
// One row a term, as the coefficients are tabulated: the powers of Cp and R,
// then the nine coefficients from VL = 0.7 to VL = 1.5. The values are the
// shortest decimals that give the program's single-precision constants.
// Terms of order 1e5 cancel to a sum of order 1; the order of the rows is
// the order of the summation and must not change.
#pragma once

#include <iterator>

namespace qv::trawler {

inline constexpr int kSeriesSpeeds = 9;
inline constexpr int kTerms = 21;

struct RNTerm {
  int m;                   // power of Cp
  int n;                   // power of R
  float a[kSeriesSpeeds];  // coefficient at VL = 0.7, 0.8, ... 1.5
};

inline constexpr RNTerm RNCOEF[] = {
    //m n         VL = 0.7        VL = 0.8        VL = 0.9        VL = 1.0        VL = 1.1        VL = 1.2        VL = 1.3        VL = 1.4        VL = 1.5
    {0, 0, {    -336.7375f,     -1131.821f,     -798.7487f,     -5495.031f,     -19598.39f,     -11157.82f,      20590.93f,      23047.25f,     -7627.116f}},  //  1
    {1, 0, {     4510.132f,      11443.15f,      9444.859f,      44708.73f,      149397.6f,      85234.55f,     -173166.5f,     -195553.3f,      48086.21f}},  //  2
    {0, 1, {    -2.775423f,     -3.882796f,     -3.483028f,      1.564857f,      16.81544f,      18.49773f,      22.05332f,      31.51908f,       34.6943f}},  //  3
    {2, 0, {    -19870.67f,     -44852.11f,     -41976.84f,     -145650.1f,     -458192.7f,     -264408.2f,      575764.8f,      654112.9f,     -121404.6f}},  //  4
    {0, 2, {   0.00317731f,   0.001619355f,  -0.003433895f,    -0.0052429f,   -0.01998867f,   -0.01415517f,   -0.01540912f,   -0.01849526f,   -0.03897304f}},  //  5
    {1, 1, {     14.46973f,       23.9646f,      27.01334f,      -5.75492f,     -85.72638f,      -97.6475f,     -119.8054f,     -174.0689f,     -177.9765f}},  //  6
    {3, 0, {     39852.81f,      86287.61f,      89572.97f,      238918.4f,      707129.9f,      416610.9f,     -947219.7f,    -1081178.0f,      152217.9f}},  //  7
    {0, 3, {-1.867135e-07f, -2.357607e-06f, -1.407289e-06f, -7.488554e-06f,  6.922887e-06f,   8.12712e-06f,  2.900006e-06f,  3.533519e-06f,  3.380046e-05f}},  //  8
    {2, 1, {    -27.07036f,     -57.96037f,     -78.47958f,     -4.786991f,      156.4267f,      189.7987f,      239.5678f,      359.8812f,      351.1918f}},  //  9
    {1, 2, {   -0.0145677f,  -0.003138204f,     0.0199032f,    0.03921751f,    0.08683298f,    0.05600747f,     0.0690145f,    0.07832233f,     0.1320576f}},  // 10
    {4, 0, {     -37891.7f,      -82175.6f,     -92825.66f,     -198040.7f,     -549279.6f,     -333053.2f,      772327.9f,      885538.6f,     -93828.71f}},  // 11
    {0, 4, {-1.315193e-09f, -5.818228e-10f, -4.243546e-10f,  4.816011e-09f, -3.834599e-10f, -2.601107e-10f,  4.158014e-09f,  8.372639e-09f, -1.410815e-08f}},  // 12
    {3, 1, {     21.95102f,      66.04912f,      101.0491f,      30.97721f,     -118.6469f,     -162.1401f,     -211.9516f,     -334.9618f,     -314.3636f}},  // 13
    {2, 2, {   0.01967615f,  -0.004658654f,   -0.03834695f,   -0.07706417f,    -0.1235117f,   -0.06819438f,   -0.09199182f,   -0.09559278f,    -0.1513725f}},  // 14
    {1, 3, { 3.612058e-06f,  9.631851e-06f,  5.787269e-06f,  1.384514e-05f, -2.169403e-05f, -2.669033e-05f, -2.003295e-05f, -2.838143e-05f, -7.478212e-05f}},  // 15
    {5, 0, {      13968.1f,      31134.67f,      37627.46f,      66497.05f,      171802.6f,      107694.2f,     -250224.5f,     -288285.3f,      22291.06f}},  // 16
    {0, 5, { 5.394199e-13f,  6.850379e-13f,  6.363168e-13f, -1.303861e-12f, -3.314301e-13f,  1.490808e-12f, -1.001611e-12f, -2.939132e-12f,  2.759353e-12f}},  // 17
    {4, 1, {    -6.775294f,      -29.5785f,     -48.41819f,       -24.458f,      30.14213f,      53.25358f,      72.17284f,      120.3924f,      108.3748f}},  // 18
    {3, 2, { -0.007769878f,   0.007400768f,    0.02370982f,    0.04635973f,    0.05801611f,    0.02059287f,    0.03407026f,    0.03211705f,    0.05570532f}},  // 19
    {2, 3, {-4.040588e-06f, -6.911744e-06f, -3.989399e-06f, -6.791872e-06f,  1.560512e-05f,  2.717004e-05f,  2.285796e-05f,  2.826415e-05f,  4.573017e-05f}},  // 20
    {1, 4, { 7.782022e-10f, -1.132617e-09f, -1.005605e-09f, -4.154611e-09f,  1.681804e-09f, -4.044971e-09f,  -4.38636e-09f, -5.550756e-09f,  1.295067e-08f}},  // 21
};

static_assert(std::size(RNCOEF) == kTerms);

}  // namespace qv::trawler
