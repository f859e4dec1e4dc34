// HOLLCF: the coefficients of Hollenbach's resistance regression for
// displacement ships (K. U. Hollenbach, "Estimating resistance and
// propulsion for single-screw and twin-screw ships", Ship Technology
// Research 45, 1998): the wetted-surface regression, the "mean" and
// "minimum" residuary-resistance regressions and the Froude-number range of
// each hull group.
//
// Each table is laid out as the published tables are: one row a symbol, one
// column a hull group, so a reader can check it row by row. The values are
// the shortest decimals that give the program's single-precision constants.
//
// A screw count other than 1 or 2 selects no set; the program refuses it
// before it asks for one (see HOLLENBH.cpp).
#pragma once

#include <iterator>

#include <array>

namespace qv::hollenbach {

namespace HOLLCF {

// Wetted surface: k = a0 + a1*Los/Lwl + ... + a11*Nboss, S = k*L*(B + 2T).
// Columns: single screw design draught, single screw ballast,
//          twin screw with bulb, twin screw without bulb.
enum WettedColumn { kWsSingleDesign, kWsSingleBallast, kWsTwinBulb, kWsTwinNoBulb };
inline constexpr int kWettedTerms = 12;
inline constexpr float kWetted[][4] = {
    //  single design  single ballast  twin bulb  twin no bulb
    {-0.6837f, -0.8037f, -0.4319f, -0.0887f},  // a0   1
    {0.2771f, 0.2726f, 0.1685f, 0.0f},         // a1   Los/Lwl
    {0.6542f, 0.7133f, 0.5637f, 0.5192f},      // a2   Lwl/L
    {0.6422f, 0.6699f, 0.5891f, 0.5839f},      // a3   Cb
    {0.0075f, 0.0243f, 0.0033f, -0.013f},      // a4   B/T
    {0.0275f, 0.0265f, 0.0134f, 0.005f},       // a5   B/L
    {-0.0045f, -0.0061f, -0.0006f, -0.0007f},  // a6   L/T
    {-0.4798f, 0.2349f, -2.7932f, -0.9486f},   // a7   (Ta - Tf)/L
    {0.0376f, 0.0131f, 0.0072f, 0.0506f},      // a8   Dp/T
    {0.0f, 0.0f, 0.0131f, 0.0076f},            // a9   Nrud
    {0.0f, 0.0f, -0.003f, -0.0036f},           // a10  Nbrac
    {0.0f, 0.0f, 0.0061f, 0.0049f},            // a11  Nboss
};
static_assert(std::size(kWetted) == kWettedTerms);

// Mean residuary resistance: exponents a1..a10 of the hull-form factors,
// standard-curve coefficients b11..b33, critical Froude number d1..d3,
// length factor e1, e2.
// Columns: single screw design draught, single screw ballast, twin screw.
enum MeanColumn { kMeanSingleDesign, kMeanSingleBallast, kMeanTwin };
inline constexpr int kMeanRows = 24;
inline constexpr float kMean[][3] = {
    //  single design  single ballast  twin
    {-0.3382f, -0.7139f, -0.2748f},    // a1   T/B
    {0.8086f, 0.2558f, 0.5747f},       // a2   B/L
    {-6.0258f, -1.1606f, -6.761f},     // a3   Los/Lwl
    {-3.5632f, 0.4534f, -4.3834f},     // a4   Lwl/L
    {9.4405f, 11.222f, 8.8158f},       // a5   1 + (Ta - Tf)/L
    {0.0146f, 0.4524f, -0.1418f},      // a6   Dp/Ta
    {0.0f, 0.0f, 0.1258f},             // a7   1 + Nrud
    {0.0f, 0.0f, 0.0481f},             // a8   1 + Nbrac
    {0.0f, 0.0f, 0.1699f},             // a9   1 + Nboss
    {0.0f, 0.0f, 0.0728f},             // a10  1 + Nthrust
    {-0.5742f, -1.50162f, -5.3475f},   // b11
    {13.3893f, 12.9678f, 55.6532f},    // b12
    {90.596f, -36.7985f, -114.905f},   // b13
    {4.6614f, 5.55536f, 19.2714f},     // b21
    {-39.721f, -45.8815f, -192.388f},  // b22
    {-351.483f, 121.82f, 388.333f},    // b23
    {-1.14215f, -4.33571f, -14.3571f}, // b31
    {-12.3296f, 36.0782f, 142.738f},   // b32
    {459.254f, -85.3741f, -254.762f},  // b33
    {0.854f, 0.032f, 0.897f},          // d1
    {-1.228f, 0.803f, -1.457f},        // d2
    {0.497f, -0.739f, 0.767f},         // d3
    {2.1701f, 1.9994f, 1.8319f},       // e1
    {-0.1602f, -0.1446f, -0.1237f},    // e2
};
static_assert(std::size(kMean) == kMeanRows);
// First row of each group in kMean.
inline constexpr int kMeanA = 0, kMeanB = 10, kMeanD = 19, kMeanE = 22;

// Minimum residuary resistance: exponents a1..a4, coefficients b11..b33.
// The single-screw set serves both draughts.
// Columns: single screw, twin screw.
enum MinimumColumn { kMinSingle, kMinTwin };
inline constexpr int kMinimumRows = 13;
inline constexpr float kMinimum[][2] = {
    //  single       twin
    {-0.3382f, -0.2748f},    // a1   T/B
    {0.8086f, 0.5747f},      // a2   B/L
    {-6.0258f, -6.761f},     // a3   Los/Lwl
    {-3.5632f, -4.3834f},    // a4   Lwl/L
    {-0.91424f, 3.2727938f}, // b11
    {13.3893f, -44.11382f},  // b12
    {90.596f, 171.69229f},   // b13
    {4.6614f, -11.501201f},  // b21
    {-39.721f, 166.55891f},  // b22
    {-351.483f, -644.456f},  // b23
    {-1.14215f, 12.462569f}, // b31
    {-12.3296f, -179.5055f}, // b32
    {459.254f, 680.9207f},   // b33
};
static_assert(std::size(kMinimum) == kMinimumRows);
inline constexpr int kMinimumA = 0, kMinimumB = 4;

}  // namespace HOLLCF

// The sets of HOLLCF that one run uses, copied out of their columns.
struct HollenbachSets {
  std::array<float, 12> ws{};    // wetted surface a0..a11
  std::array<float, 10> a{};     // mean: exponents a1..a10
  std::array<float, 9> b{};      // mean: b11, b12, b13, b21, ..., b33
  std::array<float, 3> d{};      // mean: d1..d3
  std::array<float, 2> e{};      // mean: e1, e2
  std::array<float, 4> amin{};   // minimum: exponents a1..a4
  std::array<float, 9> bmin{};   // minimum: b11..b33
  float fn_min = 0.0f;           // Froude-number range of the method
  float fn_max = 0.0f;
  bool twin = false;
  bool bulb = false;             // twin screw only
  bool ballast = false;          // single screw only: ballast sets and exponent
};

// Selects the sets for a ship with `nscrew` 1 or 2 screws (the caller has
// turned 0 into 1 and refused any other count), the draught switch
// `nballast` (0 design, 1 ballast; single screw only) and the bulb switch
// `nbulb` (1 bulb, 0 none; twin screw only), the caller having refused any
// other value of a switch the ship uses, and computes the Froude range from
// Cb.
HollenbachSets HOLLCF_select(float nscrew, float nballast, float nbulb, float cb);

}  // namespace qv::hollenbach
