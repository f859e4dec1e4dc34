// Series 19: residual-resistance coefficient Cr (not x1000) at twelve nodes
// of the Froude number by length, FrL 0.4 to 1.5, each node value a power
// law in the hull's ratios:
//   Cr = exp(p0) (L/B)^p1 (B/T)^p2 Cb^p3 (s/L)^p4,
// s being the spacing of the hulls.
//
// One row a node: FrL node, then p0 ... p4.
#pragma once

#include <iterator>

namespace qv::resistance {

struct PowerLawNode {
  float f;
  float p[5];
};

inline constexpr PowerLawNode kSeries19[] = {
    //  FrL    p0          p1          p2          p3         p4          j
    {0.4f,  2.507751f,  -2.255878f, -1.819332f,  0.921796f, -0.02667f},   // 1
    {0.5f,  2.448887f,  -2.42472f,  -1.582805f,  0.861936f, -0.278595f},  // 2
    {0.6f,  2.231476f,  -2.442478f, -1.528469f,  0.931836f, -0.232555f},  // 3
    {0.7f,  1.898569f,  -2.402987f, -1.489982f,  0.961013f, -0.129839f},  // 4
    {0.8f,  1.543052f,  -2.351095f, -1.442334f,  0.965683f, -0.046904f},  // 5
    {0.9f,  1.20842f,   -2.308691f, -1.384697f,  0.96665f,  -0.004858f},  // 6
    {1.0f,  0.911271f,  -2.279982f, -1.317368f,  0.979194f,  0.004593f},  // 7
    {1.1f,  0.63404f,   -2.257688f, -1.24056f,   0.995197f, -0.004378f},  // 8
    {1.2f,  0.391235f,  -2.242743f, -1.155136f,  1.021166f, -0.017454f},  // 9
    {1.3f,  0.162273f,  -2.233282f, -1.050167f,  1.036256f, -0.027712f},  // 10
    {1.4f,  0.0027f,    -2.235047f, -0.908676f,  1.119485f, -0.031137f},  // 11
    {1.5f, -0.028588f,  -2.268397f, -0.692935f,  1.326583f, -0.035505f},  // 12
};

static_assert(std::size(kSeries19) == 12);

}  // namespace qv::resistance
