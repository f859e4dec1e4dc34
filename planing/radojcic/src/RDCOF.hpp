// RDCOF1 to RDCOF4: the coefficients of Radojcic's four regressions at one
// volumetric Froude number, and the 28-term polynomial that all four share.
#pragma once

#include <array>

namespace qv::radojcic {

// c(1..28) of one regression at one speed; c(k) is at index k - 1.
using Coefficients = std::array<float, 28>;

// Each routine sets all 28 coefficients: the listed ones interpolated over
// the regression's nodes at FNV (three-point, end chords beyond the nodes),
// each followed at once by the regression's rule for it; the others 0.
void RDCOF1(float FNV, Coefficients& C);
void RDCOF2(float FNV, Coefficients& C);
void RDCOF3(float FNV, Coefficients& C);
void RDCOF4(float FNV, Coefficients& C);

// The coded hull variables X1..X4 of the regressions.
struct Coded {
  float X1, X2, X3, X4;
};

// P = c27 + c28 SW + c1 X1 + ... + c26 X3^2 X4, summed in double precision
// and rounded once. `with_sw` adds the term c28 SW (regressions 1 and 2).
float RDPOLY(const Coefficients& c, const Coded& x, float SW, bool with_sw);

}  // namespace qv::radojcic
