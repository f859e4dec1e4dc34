// RDCOF1 to RDCOF4: coefficients of the planing-hull resistance regression
// of D. Radojcic ("An approximate method for calculation of resistance and
// trim of the planing hulls", University of Southampton, Ship Science
// Report 23, 1985), fitted to the tank tests of two systematic series of
// hard-chine planing hulls. The coefficients are tabulated against the
// volumetric Froude number (RDTAB.hpp) and interpolated between the nodes;
// after each interpolation the regression's rule for that coefficient
// clears it (or floors it) where the fit does not hold.
//
// Regression 2 ends at FnV 3.5; at FnV 4 its coefficients follow the chord
// through its last two nodes, and its sign rules hold them where the fit
// allows them.
#include "RDCOF.hpp"

#include <cstddef>

#include "RDTAB.hpp"
#include "qv/interp.hpp"

namespace qv::radojcic {

namespace {

// A regression's rule: the coefficient c(k) as it stands at FnV after the
// rule.
using Rule = float (*)(int k, float fnv, float c);

template <int N, std::size_t M>
void interpolate(const RDTAB::Coefficient<N> (&table)[M], Rule rule, float fnv, Coefficients& C) {
  C.fill(0.0f);
  for (const auto& row : table) {
    const float c = qv::abscissae_first::SFINEX1(N, RDTAB::kFnV, row.at, fnv);
    C[row.k - 1] = rule(row.k, fnv, c);
  }
}

float rule1(int k, float fnv, float c) {
  switch (k) {
    case 2: return (fnv <= 2.0f || fnv >= 3.5f) ? 0.0f : c;
    case 8: return fnv >= 3.5f ? 0.0f : c;
    case 9: return fnv <= 2.0f ? 0.0f : c;
    case 12: return c <= -0.8f ? -0.8f : c;
    case 14:
    case 15: return fnv >= 2.9f ? 0.0f : c;
    case 18: return fnv <= 3.0f ? 0.0f : c;
    case 19: return fnv >= 3.5f ? 0.0f : c;
    case 23: return fnv <= 2.2f ? 0.0f : c;
    case 25: return fnv >= 3.5f ? 0.0f : c;
    default: return c;
  }
}

// Regression 2: some coefficients may only be positive, others only
// negative.
float rule2(int k, float, float c) {
  switch (k) {
    case 4:
    case 5:
    case 6:
    case 14: return c < 0.0f ? 0.0f : c;
    case 10:
    case 17:
    case 20: return c > 0.0f ? 0.0f : c;
    default: return c;
  }
}

float rule3(int k, float, float c) {
  return ((k == 1 || k == 13) && c > 0.0f) ? 0.0f : c;
}

float no_rule(int, float, float c) { return c; }

}  // namespace

void RDCOF1(float FNV, Coefficients& C) { interpolate(RDTAB::kRegression1, rule1, FNV, C); }
void RDCOF2(float FNV, Coefficients& C) { interpolate(RDTAB::kRegression2, rule2, FNV, C); }
void RDCOF3(float FNV, Coefficients& C) { interpolate(RDTAB::kRegression3, rule3, FNV, C); }
void RDCOF4(float FNV, Coefficients& C) { interpolate(RDTAB::kRegression4, no_rule, FNV, C); }

float RDPOLY(const Coefficients& c, const Coded& x, float SW, bool with_sw) {
  const double x1 = x.X1, x2 = x.X2, x3 = x.X3, x4 = x.X4;
  auto k = [&c](int n) { return static_cast<double>(c[n - 1]); };
  double p = k(27);
  if (with_sw) p += k(28) * SW;
  p += k(1) * x1 + k(2) * x2 + k(3) * x3 + k(4) * x4;
  p += k(5) * x1 * x2 + k(6) * x1 * x3 + k(7) * x1 * x4 + k(8) * x2 * x3 + k(9) * x2 * x4 + k(10) * x3 * x4;
  p += k(11) * x1 * x1 + k(12) * x2 * x2 + k(13) * x3 * x3 + k(14) * x4 * x4;
  p += k(15) * x1 * x2 * x2 + k(16) * x1 * x3 * x3 + k(17) * x1 * x4 * x4;
  p += k(18) * x1 * x1 * x2 + k(19) * x2 * x3 * x3 + k(20) * x2 * x4 * x4;
  p += k(21) * x1 * x1 * x3 + k(22) * x2 * x2 * x3 + k(23) * x3 * x4 * x4;
  p += k(24) * x1 * x1 * x4 + k(25) * x2 * x2 * x4 + k(26) * x3 * x3 * x4;
  return static_cast<float>(p);
}

}  // namespace qv::radojcic
