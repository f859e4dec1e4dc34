// WFSWET, WFCFAC0, WFCFAC1: the wetted surface and the C factor of
// Wolfson's planing-hull regression.
#pragma once

#include <array>

namespace qv::wolfson {

// The wetted surface (m2) at the six nodes of the wetted-surface table,
// each linear in the displacement D (t), the length L and the beam B (m).
void WFSWET(float D, float L, float B, std::array<float, 6>& SWET);

inline constexpr int kCFactorNodes = 10;
using CFactorNodes = std::array<float, kCFactorNodes>;

// The C factor of variant 0 at its ten nodes (FnV 0.5 to 2.75): the
// seven-term regression in L/B and L/V^(1/3), V the volume in m3.
CFactorNodes WFCN0(float L, float B, float V);
// The C factor of variant 0 at FnV, interpolated over the nodes.
float WFCFAC0(float L, float B, float V, float FnV);

// The C factor of variant 1 at its ten nodes: the ten-term regression that
// adds the wetted-surface length ratio S_L = Om1/L^2 (Om1 from the volume
// V), which is given back for the console line "S_L=".
CFactorNodes WFCN1(float L, float B, float V, float& S_L);
// The C factor of variant 1 at FnV, interpolated over the nodes.
float WFCFAC1(float L, float B, float V, float FnV, float& S_L);

}  // namespace qv::wolfson
