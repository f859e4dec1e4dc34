// Series 14 and 15: specific residual resistance R/(rho g V) of one hull at
// ten nodes of the relative length psi = L / V^(1/3), 9 to 18, each node
// value a quintic in the volumetric Froude number FrV.
//
// One row a node: psi node, then c0 ... c5 of
//   R/(rho g V) = c0 + c1 FrV + c2 FrV^2 + ... + c5 FrV^5.
#pragma once

#include <iterator>

#include "series/builtin.hpp"

namespace qv::resistance {

inline constexpr PsiNode kSeries14And15[] = {
    //  psi     c0           c1          c2           c3          c4           c5          k
    {9.0f,  -0.6773537f,  2.9337597f, -4.9349685f,  4.0283794f, -1.5864654f,  0.2421352f},  // 1
    {10.0f, -0.2438076f,  1.0005331f, -1.590675f,   1.2264875f, -0.4518596f,  0.064069f},   // 2
    {11.0f, -0.1268856f,  0.5159173f, -0.8068495f,  0.6079703f, -0.2159966f,  0.0292684f},  // 3
    {12.0f, -0.1551573f,  0.6208589f, -0.9536224f,  0.7030067f, -0.2452895f,  0.0327095f},  // 4
    {13.0f, -0.1643843f,  0.6379344f, -0.9513453f,  0.682149f,  -0.2327623f,  0.0304783f},  // 5
    {14.0f, -0.0357288f,  0.1486956f, -0.2305113f,  0.1674126f, -0.0551339f,  0.0067295f},  // 6
    {15.0f, -0.0021552f,  0.0312413f, -0.0703308f,  0.060331f,  -0.0203087f,  0.0023047f},  // 7
    {16.0f,  0.0157631f, -0.041807f,   0.039261f,  -0.017042f,   0.0055567f, -0.0010047f},  // 8
    {17.0f,  0.0136981f, -0.0399755f,  0.044238f,  -0.0243329f,  0.0084909f, -0.0013523f},  // 9
    {18.0f, -0.0195952f,  0.0904261f, -0.1516464f,  0.1170974f, -0.0410582f,  0.0054103f},  // 10
};

static_assert(std::size(kSeries14And15) == 10);

}  // namespace qv::resistance
