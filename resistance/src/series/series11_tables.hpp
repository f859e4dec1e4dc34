// Series 11: specific residual resistance R/(rho g V) at nine nodes of the
// volumetric Froude number, FrV 1.0 to 1.6 and 1.8, 2.0, each node value a
// cubic or a quartic in the relative length psi = L / V^(1/3).
//
// One row a node: FrV node, then c0 ... c4 of
//   R/(rho g V) = c0 + c1 psi + ... + c4 psi^4 (an empty cell is 0).
#pragma once

#include <iterator>

#include "series/builtin.hpp"

namespace qv::resistance {

inline constexpr PsiNode kSeries11[] = {
    //  F      c0           c1           c2          c3              c4          k
    {1.0f, 0.0323262f,   0.0252522f, -0.0070897f,  0.00044517225f, 0.0f},       // 1
    {1.1f, 0.3643793f,  -0.1043486f,  0.0102716f, -0.0003382357f,  0.0f},       // 2
    {1.2f, 0.7310316f,  -0.2540643f,  0.0311495f, -0.001316f,      0.0f},       // 3
    {1.3f, 0.9936637f,  -0.359562f,   0.0456583f, -0.0019873f,     0.0f},       // 4
    {1.4f, 1.0891823f,  -0.3932055f,  0.0498663f, -0.0021675f,     0.0f},       // 5
    {1.5f, 7.5601945f,  -4.095712f,   0.8417032f, -0.0771369f,     0.0026509f}, // 6
    {1.6f, 10.791406f,  -5.9614196f,  1.2446973f, -0.1156858f,     0.0040283f}, // 7
    {1.8f, 0.903775f,   -0.3171244f,  0.0402601f, -0.0017778f,     0.0f},       // 8
    {2.0f, 0.6837002f,  -0.2199652f,  0.0261631f, -0.0010977f,     0.0f},       // 9
};

static_assert(std::size(kSeries11) == 9);

inline constexpr PsiSeries kSeries11Def = psi_series<4>(kSeries11, "11 - Ro/gD,Ro,FrV=");

}  // namespace qv::resistance
