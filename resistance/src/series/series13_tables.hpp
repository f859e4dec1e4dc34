// Series 13: specific residual resistance R/(rho g V) at twelve nodes of the
// volumetric Froude number, FrV 0.8 to 3.0, each node value a cubic or a
// quartic in the relative length psi = L / V^(1/3).
//
// One row a node: FrV node, then c0 ... c4 of
//   R/(rho g V) = c0 + c1 psi + ... + c4 psi^4 (an empty cell is 0).
#pragma once

#include <iterator>

#include "series/builtin.hpp"

namespace qv::resistance {

inline constexpr PsiNode kSeries13[] = {
    //  F      c0           c1           c2          c3                c4                  k
    {0.8f, 0.1406593f,  -0.0370351f,  0.0033296f, -0.000099699464f,  0.0f},                // 1
    {1.0f, 0.1184627f,  -0.0268314f,  0.002121f,  -0.00005581184f,   0.0f},                // 2
    {1.2f, 0.329551f,   -0.0823807f,  0.0070804f, -0.00020407555f,   0.0f},                // 3
    {1.4f, 0.4131356f,  -0.1004428f,  0.0083958f, -0.00023531973f,   0.0f},                // 4
    {1.6f, 0.4679349f,  -0.1135364f,  0.0095245f, -0.0002688749f,    0.0f},                // 5
    {1.8f, 1.3592899f,  -0.4581763f,  0.0594081f, -0.0034591f,       0.00007598965f},      // 6
    {2.0f, 1.2497683f,  -0.4192488f,  0.0544989f, -0.0031932f,       0.00007077774f},      // 7
    {2.2f, 1.3204496f,  -0.4403239f,  0.0568018f, -0.0032968f,       0.000072313254f},     // 8
    {2.4f, 2.34103f,    -0.8336911f,  0.1133297f, -0.0068807f,       0.00015693568f},      // 9
    {2.6f, 0.5657207f,  -0.133648f,   0.0108562f, -0.00027036644f,  -0.0000016556523f},    // 10
    {2.8f, 1.003588f,   -0.2986144f,  0.0342303f, -0.0017377f,       0.00003279607f},      // 11
    {3.0f, 1.0106195f,  -0.2994525f,  0.0343487f, -0.0017493f,       0.000033230113f},     // 12
};

static_assert(std::size(kSeries13) == 12);

inline constexpr PsiSeries kSeries13Def = psi_series<4>(kSeries13, "13 - Ro/gD,Ro,FrV=");

}  // namespace qv::resistance
