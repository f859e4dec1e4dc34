// DEPSCF: the regression correction of Bunkov's planing-hull series for the
// deviations of a hull from the parent (longitudinal position Xd/L, load
// coefficient Cd, length-breadth ratio L/B, deadrise Beta), at seven volumetric
// Froude numbers FnD 1.5 to 4.5:
//
//   dEps = c1 dXd + c2 dCd + c3 daL + c4 dBeta
//        + c5 dXd^2/2 + c6 dCd^2/2 + c7 daL^2/2 + c8 dBeta^2/2
//        + c9 dXd dCd + c10 dXd daL + c11 dXd dBeta
//        + c12 dCd daL + c13 dCd dBeta + c14 dBeta daL
//
// with dXd = Xd/L - 0.4, dCd = Cd - 0.598, daL = L/B - 5.25 and
// dBeta = (Beta - 15.5)/57.3 (radians).
//
// Laid out as the published table: one row a coefficient, one column a node.
#pragma once

#include <iterator>

namespace qv::bunkov {

inline constexpr int kDepsNodes = 7;
inline constexpr int kDepsTerms = 14;

// Volumetric Froude numbers of the nodes.
inline constexpr float kDepsFnD[] = {1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f};
static_assert(std::size(kDepsFnD) == kDepsNodes);

inline constexpr float kDepscf[][kDepsNodes] = {
    // FnD 1.5  FnD 2    FnD 2.5  FnD 3    FnD 3.5  FnD 4    FnD 4.5
    {-0.23f,   -0.15f,   -0.096f,  -0.007f,  0.135f,   0.255f,   0.295f},   // c1   dXd
    {0.08f,    0.073f,   0.066f,   0.01f,    -0.042f,  -0.092f,  -0.123f},  // c2   dCd
    {-0.0315f, -0.0293f, -0.0184f, -0.004f,  0.003f,   0.008f,   0.0128f},  // c3   daL
    {-0.04f,   0.0f,     0.0f,     0.025f,   0.115f,   0.255f,   0.34f},    // c4   dBeta
    {8.75f,    5.75f,    2.75f,    1.88f,    3.8f,     4.5f,     3.2f},     // c5   dXd^2/2
    {0.0f,     0.15f,    0.19f,    0.85f,    0.36f,    0.28f,    0.2f},     // c6   dCd^2/2
    {0.0182f,  0.024f,   0.0068f,  0.0037f,  0.002f,   0.0f,     0.003f},   // c7   daL^2/2
    {-1.75f,   0.0f,     0.0f,     2.5f,     6.5f,     11.0f,    16.0f},    // c8   dBeta^2/2
    {-0.515f,  -0.865f,  -0.838f,  -1.06f,   -0.862f,  -0.74f,   -0.816f},  // c9   dXd dCd
    {0.237f,   0.245f,   0.106f,   0.07f,    0.07f,    0.135f,   0.116f},   // c10  dXd daL
    {1.49f,    1.1f,     0.75f,    1.71f,    1.48f,    1.08f,    0.875f},   // c11  dXd dBeta
    {-0.043f,  -0.047f,  -0.075f,  -0.055f,  -0.05f,   -0.037f,  -0.034f},  // c12  dCd daL
    {-0.54f,   -0.52f,   -0.53f,   -0.685f,  -0.65f,   -0.66f,   -0.7f},    // c13  dCd dBeta
    {0.024f,   0.015f,   -0.01f,   -0.05f,   -0.075f,  -0.065f,  -0.05f},   // c14  dBeta daL
};

static_assert(std::size(kDepscf) == kDepsTerms);

}  // namespace qv::bunkov
