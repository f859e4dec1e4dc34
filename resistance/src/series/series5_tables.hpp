// Series 5: specific residual resistance R/(rho g V) at nodes of the
// volumetric Froude number, each node value a quartic in the relative
// length psi = L / V^(1/3). Two variants of the hull form.
//
// One row a node: FrV node, then c0 ... c4 of
//   R/(rho g V) = c0 + c1 psi + c2 psi^2 + c3 psi^3 + c4 psi^4.
#pragma once

#include <iterator>

#include "series/builtin.hpp"

namespace qv::resistance {

// Variant 1: ten nodes, FrV 0.8 to 2.6.
inline constexpr PsiNode kSeries5Variant1[] = {
    //  F      c0          c1          c2           c3          c4          k
    {0.8f, -0.702505f,  0.4841063f, -0.1204785f,  0.0130469f, -0.0005224916f},  // 1
    {1.0f, -9.043098f,  5.513587f,  -1.2421414f,  0.1230857f, -0.0045374f},     // 2
    {1.2f,  2.5501542f, -1.3193048f,  0.265611f,  -0.0241693f,  0.00082906574f}, // 3
    {1.4f,  1.4193772f, -0.5785716f,  0.0886799f, -0.0056742f,  0.00011384847f}, // 4
    {1.6f,  1.9266946f, -0.8517735f,  0.1438741f, -0.0106042f,  0.0002785648f},  // 5
    {1.8f,  0.4508041f,  0.1226983f, -0.093792f,   0.0148136f, -0.0007272181f},  // 6
    {2.0f, -1.0218691f,  1.0448381f, -0.3082947f,  0.0367931f, -0.0015627f},     // 7
    {2.2f, -0.8147414f,  0.9775331f, -0.3018968f,  0.0366805f, -0.0015654f},     // 8
    {2.4f,  6.3719177f, -3.1239f,     0.5743737f, -0.0463026f,  0.0013736f},     // 9
    {2.6f,  8.489851f,  -4.483173f,   0.9013116f, -0.0810787f,  0.0027538f},     // 10
};
static_assert(std::size(kSeries5Variant1) == 10);

// Variant 2: nodes 2 to 9 (FrV 1.0 to 2.4); node 1 at FrV 0.8 is half of
// node 2 and is formed by the series block.
inline constexpr float kSeries5Variant2FirstNode = 0.8f;
inline constexpr PsiNode kSeries5Variant2[] = {
    //  F      c0          c1          c2           c3          c4          k
    {1.0f,  8.334349f,  -5.3781414f,  1.3196241f, -0.1448982f,  0.0059851f},     // 2
    {1.2f,  1.900887f,  -1.0588063f,  0.2427877f, -0.0261723f,  0.0010927f},     // 3
    {1.4f,  0.2712291f, -0.1710426f,  0.0742f,    -0.0134053f,  0.00080356136f}, // 4
    {1.6f, -2.5633721f,  1.6779268f, -0.3794846f,  0.0363696f, -0.0012568f},     // 5
    {1.8f, -2.3843086f,  1.5234666f, -0.3337886f,  0.0307557f, -0.0010093f},     // 6
    {2.0f, -3.6902757f,  2.42222f,   -0.5674309f,  0.0580033f, -0.0022099f},     // 7
    {2.2f,  7.134979f,  -5.039932f,   1.3506277f, -0.1598648f,  0.00702f},       // 8
    {2.4f,  7.8526745f, -5.666086f,   1.5418543f, -0.1845855f,  0.0081768f},     // 9
};
static_assert(std::size(kSeries5Variant2) == 8);

}  // namespace qv::resistance
