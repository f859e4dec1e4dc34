// Series 8: specific residual resistance R/(rho g V) at seven nodes of the
// volumetric Froude number, each node value a cubic in the relative length
// psi = L / V^(1/3).
//
// One row a node: FrV node, then c0 ... c3.
#pragma once

#include <iterator>

#include "series/builtin.hpp"

namespace qv::resistance {

inline constexpr PsiNode kSeries8[] = {
    //  F       c0          c1          c2          c3           k
    {1.0f,  -0.9703047f,  0.4735465f, -0.072545f,   0.0035863f},  // 1
    {1.25f, -0.5203691f,  0.3008788f, -0.0492282f,  0.0025145f},  // 2
    {1.5f,   1.5193812f, -0.5336902f,  0.0657627f, -0.0027806f},  // 3
    {1.75f,  1.8323075f, -0.655089f,   0.0817999f, -0.0034871f},  // 4
    {2.0f,   1.3398445f, -0.4325362f,  0.0492078f, -0.0019184f},  // 5
    {2.25f,  1.9263787f, -0.680322f,   0.0844676f, -0.0035829f},  // 6
    {2.5f,   2.8345416f, -1.0108261f,  0.1246154f, -0.0052013f},  // 7
};

static_assert(std::size(kSeries8) == 7);

}  // namespace qv::resistance
