// Series 9: specific residual resistance R/(rho g V) at thirteen irregular
// nodes of the volumetric Froude number, each node value a cubic in the
// relative length psi = L / V^(1/3).
//
// One row a node: FrV node, then c0 ... c3.
#pragma once

#include <iterator>

#include "series/builtin.hpp"

namespace qv::resistance {

inline constexpr PsiNode kSeries9[] = {
    //  F       c0          c1          c2              c3              k
    {0.9f,   0.2229372f, -0.0779521f,  0.0097682f,    -0.00043410686f},  // 1
    {1.0f,   0.1273654f, -0.0181141f, -0.0008835866f,  0.00015617444f},  // 2
    {1.05f,  0.1912158f, -0.0340445f,  0.00053591054f, 0.00010589017f},  // 3
    {1.1f,   0.1452096f, -0.0048391f, -0.0043952f,     0.00036243975f},  // 4
    {1.15f,  0.330196f,  -0.0774567f,  0.0055944f,    -0.00010730695f},  // 5
    {1.2f,   0.5720805f, -0.1786535f,  0.0200472f,    -0.00080037495f},  // 6
    {1.25f,  0.6323334f, -0.1951706f,  0.0213087f,    -0.0008088845f},   // 7
    {1.3f,   0.650747f,  -0.1983356f,  0.021302f,     -0.0007860949f},   // 8
    {1.4f,   0.417616f,  -0.0899019f,  0.0050794f,     0.000013824506f}, // 9
    {1.5f,   0.531076f,  -0.1430244f,  0.013507f,     -0.0004229365f},   // 10
    {1.6f,   0.3558384f, -0.0647713f,  0.0021358f,     0.00012330338f},  // 11
    {1.8f,   0.7435546f, -0.2438744f,  0.0292561f,    -0.0012163f},      // 12
    {2.0f,   1.0511557f, -0.3805337f,  0.0491088f,    -0.0021545f},      // 13
};

static_assert(std::size(kSeries9) == 13);

}  // namespace qv::resistance
