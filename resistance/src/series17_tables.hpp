// Series 17: the base models of its two variants, the Froude-number grids of
// its factor curves and the node polynomials of the five factors.
//
// Factor j of a variant is, at every node n of its grid, a polynomial P_jn(x)
// in one hull parameter x (L/B, B/T, Cp, beta = Cb/Cp, Xc/L). The polynomial
// table holds one row a node, in the order variant, factor, node: the degree
// of the polynomial, whether its coefficients are in this build, and the
// coefficients of 1, x, ..., x^5.
//
// Of the 137 polynomials this build carries 11: the first node of every
// factor and node 11 (Fr = 0.4) of R3 of variant 1. The other 126 are marked
// not supplied; until they are, a task of series 17 is refused (CRPS9). To
// supply a row, enter its coefficients and mark it kGiven.
#pragma once

namespace qv::resistance {

// Froude-number grids (by length) of the factor curves.
inline constexpr float kSeries17GridA[16] = {0.1f,  0.2f,  0.24f, 0.26f, 0.28f, 0.3f,  0.32f, 0.34f,
                                             0.36f, 0.38f, 0.4f,  0.42f, 0.44f, 0.46f, 0.48f, 0.5f};
inline constexpr float kSeries17GridB[12] = {0.21f, 0.23f, 0.25f, 0.27f, 0.29f, 0.31f,
                                             0.32f, 0.33f, 0.34f, 0.35f, 0.36f, 0.37f};
inline constexpr float kSeries17GridC[9] = {0.21f, 0.23f, 0.25f, 0.27f, 0.29f, 0.31f, 0.33f, 0.35f, 0.37f};

// Base models: L/B, B/T, Cp, beta, Xc/L.
inline constexpr float kSeries17Base1[5] = {3.0f, 2.6f, 0.6f, 0.833f, -0.01f};
inline constexpr float kSeries17Base2[5] = {4.25f, 2.6f, 0.6f, 0.833f, -0.01f};

struct Series17Row {
  int variant;    // 1 or 2
  int factor;     // j: R1 to R5
  int node;       // n, 1-based on the factor's grid
  int degree;     // degree of P_jn
  bool supplied;  // coefficients present in this build
  float c[6];     // coefficients of 1, x, ..., x^5
};

inline constexpr bool kGiven = true;
inline constexpr bool kNotSupplied = false;

inline constexpr int kSeries17Rows = 137;

inline constexpr Series17Row kSeries17[kSeries17Rows] = {
    // v  R  node deg              1, x, x^2, ...
    // variant 1, R1, grid A
    {1, 1,  1, 2, kGiven,       {6.9794216f, -2.2048562f, 0.1760105f}},
    {1, 1,  2, 2, kNotSupplied, {}},
    {1, 1,  3, 2, kNotSupplied, {}},
    {1, 1,  4, 2, kNotSupplied, {}},
    {1, 1,  5, 2, kNotSupplied, {}},
    {1, 1,  6, 2, kNotSupplied, {}},
    {1, 1,  7, 2, kNotSupplied, {}},
    {1, 1,  8, 2, kNotSupplied, {}},
    {1, 1,  9, 2, kNotSupplied, {}},
    {1, 1, 10, 2, kNotSupplied, {}},
    {1, 1, 11, 2, kNotSupplied, {}},
    {1, 1, 12, 2, kNotSupplied, {}},
    {1, 1, 13, 2, kNotSupplied, {}},
    {1, 1, 14, 2, kNotSupplied, {}},
    {1, 1, 15, 2, kNotSupplied, {}},
    {1, 1, 16, 2, kNotSupplied, {}},
    // variant 1, R2, grid A
    {1, 2,  1, 2, kGiven,       {3.0912478f, -0.5091596f, 0.0051755f}},
    {1, 2,  2, 2, kNotSupplied, {}},
    {1, 2,  3, 2, kNotSupplied, {}},
    {1, 2,  4, 2, kNotSupplied, {}},
    {1, 2,  5, 2, kNotSupplied, {}},
    {1, 2,  6, 2, kNotSupplied, {}},
    {1, 2,  7, 2, kNotSupplied, {}},
    {1, 2,  8, 2, kNotSupplied, {}},
    {1, 2,  9, 2, kNotSupplied, {}},
    {1, 2, 10, 2, kNotSupplied, {}},
    {1, 2, 11, 2, kNotSupplied, {}},
    {1, 2, 12, 2, kNotSupplied, {}},
    {1, 2, 13, 2, kNotSupplied, {}},
    {1, 2, 14, 2, kNotSupplied, {}},
    {1, 2, 15, 2, kNotSupplied, {}},
    {1, 2, 16, 2, kNotSupplied, {}},
    // variant 1, R3, grid A
    {1, 3,  1, 2, kGiven,       {-0.621314f, 2.221312f, 3.776864f}},
    {1, 3,  2, 2, kNotSupplied, {}},
    {1, 3,  3, 2, kNotSupplied, {}},
    {1, 3,  4, 2, kNotSupplied, {}},
    {1, 3,  5, 2, kNotSupplied, {}},
    {1, 3,  6, 3, kNotSupplied, {}},
    {1, 3,  7, 3, kNotSupplied, {}},
    {1, 3,  8, 3, kNotSupplied, {}},
    {1, 3,  9, 3, kNotSupplied, {}},
    {1, 3, 10, 3, kNotSupplied, {}},
    {1, 3, 11, 5, kGiven,       {7269.6914f, -59787.363f, 197547.52f, -326106.12f, 268259.25f, -87800.35f}},
    {1, 3, 12, 3, kNotSupplied, {}},
    {1, 3, 13, 4, kNotSupplied, {}},
    {1, 3, 14, 3, kNotSupplied, {}},
    {1, 3, 15, 3, kNotSupplied, {}},
    {1, 3, 16, 3, kNotSupplied, {}},
    // variant 1, R4, grid A
    {1, 4,  1, 2, kGiven,       {26.886559f, -64.77859f, 41.47898f}},
    {1, 4,  2, 2, kNotSupplied, {}},
    {1, 4,  3, 2, kNotSupplied, {}},
    {1, 4,  4, 2, kNotSupplied, {}},
    {1, 4,  5, 2, kNotSupplied, {}},
    {1, 4,  6, 2, kNotSupplied, {}},
    {1, 4,  7, 2, kNotSupplied, {}},
    {1, 4,  8, 2, kNotSupplied, {}},
    {1, 4,  9, 3, kNotSupplied, {}},
    {1, 4, 10, 2, kNotSupplied, {}},
    {1, 4, 11, 2, kNotSupplied, {}},
    {1, 4, 12, 2, kNotSupplied, {}},
    {1, 4, 13, 2, kNotSupplied, {}},
    {1, 4, 14, 2, kNotSupplied, {}},
    {1, 4, 15, 2, kNotSupplied, {}},
    {1, 4, 16, 2, kNotSupplied, {}},
    // variant 1, R5, grid A
    {1, 5,  1, 2, kGiven,       {1.4242617f, -77.18188f, -957.497f}},
    {1, 5,  2, 2, kNotSupplied, {}},
    {1, 5,  3, 2, kNotSupplied, {}},
    {1, 5,  4, 2, kNotSupplied, {}},
    {1, 5,  5, 2, kNotSupplied, {}},
    {1, 5,  6, 2, kNotSupplied, {}},
    {1, 5,  7, 2, kNotSupplied, {}},
    {1, 5,  8, 2, kNotSupplied, {}},
    {1, 5,  9, 2, kNotSupplied, {}},
    {1, 5, 10, 2, kNotSupplied, {}},
    {1, 5, 11, 2, kNotSupplied, {}},
    {1, 5, 12, 2, kNotSupplied, {}},
    {1, 5, 13, 2, kNotSupplied, {}},
    {1, 5, 14, 2, kNotSupplied, {}},
    {1, 5, 15, 2, kNotSupplied, {}},
    {1, 5, 16, 2, kNotSupplied, {}},
    // variant 2, R1, grid B
    {2, 1,  1, 2, kGiven,       {-1.1775756f, 1.458003f, -0.2168624f}},
    {2, 1,  2, 2, kNotSupplied, {}},
    {2, 1,  3, 2, kNotSupplied, {}},
    {2, 1,  4, 2, kNotSupplied, {}},
    {2, 1,  5, 2, kNotSupplied, {}},
    {2, 1,  6, 2, kNotSupplied, {}},
    {2, 1,  7, 2, kNotSupplied, {}},
    {2, 1,  8, 2, kNotSupplied, {}},
    {2, 1,  9, 2, kNotSupplied, {}},
    {2, 1, 10, 2, kNotSupplied, {}},
    {2, 1, 11, 2, kNotSupplied, {}},
    {2, 1, 12, 2, kNotSupplied, {}},
    // variant 2, R2, grid C
    {2, 2,  1, 2, kGiven,       {1.7335587f, -0.3645248f, 0.0570339f}},
    {2, 2,  2, 2, kNotSupplied, {}},
    {2, 2,  3, 2, kNotSupplied, {}},
    {2, 2,  4, 2, kNotSupplied, {}},
    {2, 2,  5, 2, kNotSupplied, {}},
    {2, 2,  6, 3, kNotSupplied, {}},
    {2, 2,  7, 3, kNotSupplied, {}},
    {2, 2,  8, 2, kNotSupplied, {}},
    {2, 2,  9, 3, kNotSupplied, {}},
    // variant 2, R3, grid B
    {2, 3,  1, 3, kGiven,       {-4.278559f, 37.346535f, -85.54292f, 64.25792f}},
    {2, 3,  2, 3, kNotSupplied, {}},
    {2, 3,  3, 3, kNotSupplied, {}},
    {2, 3,  4, 3, kNotSupplied, {}},
    {2, 3,  5, 3, kNotSupplied, {}},
    {2, 3,  6, 3, kNotSupplied, {}},
    {2, 3,  7, 4, kNotSupplied, {}},
    {2, 3,  8, 4, kNotSupplied, {}},
    {2, 3,  9, 4, kNotSupplied, {}},
    {2, 3, 10, 4, kNotSupplied, {}},
    {2, 3, 11, 3, kNotSupplied, {}},
    {2, 3, 12, 3, kNotSupplied, {}},
    // variant 2, R4, grid B
    {2, 4,  1, 2, kGiven,       {0.8038453f, 0.3997056f, 0.1275829f}},
    {2, 4,  2, 2, kNotSupplied, {}},
    {2, 4,  3, 2, kNotSupplied, {}},
    {2, 4,  4, 3, kNotSupplied, {}},
    {2, 4,  5, 3, kNotSupplied, {}},
    {2, 4,  6, 3, kNotSupplied, {}},
    {2, 4,  7, 3, kNotSupplied, {}},
    {2, 4,  8, 3, kNotSupplied, {}},
    {2, 4,  9, 3, kNotSupplied, {}},
    {2, 4, 10, 3, kNotSupplied, {}},
    {2, 4, 11, 3, kNotSupplied, {}},
    {2, 4, 12, 3, kNotSupplied, {}},
    // variant 2, R5, grid B
    {2, 5,  1, 2, kGiven,       {1.1895846f, 1.1084983f, 110.4013f}},
    {2, 5,  2, 2, kNotSupplied, {}},
    {2, 5,  3, 2, kNotSupplied, {}},
    {2, 5,  4, 2, kNotSupplied, {}},
    {2, 5,  5, 2, kNotSupplied, {}},
    {2, 5,  6, 2, kNotSupplied, {}},
    {2, 5,  7, 2, kNotSupplied, {}},
    {2, 5,  8, 3, kNotSupplied, {}},
    {2, 5,  9, 3, kNotSupplied, {}},
    {2, 5, 10, 3, kNotSupplied, {}},
    {2, 5, 11, 2, kNotSupplied, {}},
    {2, 5, 12, 2, kNotSupplied, {}},
};

}  // namespace qv::resistance
