// Lamb's added masses of an ellipsoid in an unbounded fluid, in closed form
// through Carlson's symmetric elliptic integral R_D (double precision):
//   A0 = abc·∫0^∞ dt/((a²+t)Δ) = (2/3)·abc·R_D(b², c², a²), and cyclically.
#pragma once

#include <algorithm>
#include <cmath>

namespace qv::addedmass::testing {

// Carlson's R_D(x, y, z) by the duplication theorem (Numerical Recipes,
// 2nd ed., § 6.11, run to full double precision).
inline double carlson_rd(double x, double y, double z) {
  double sum = 0.0, fac = 1.0;
  for (int n = 0; n < 200; ++n) {
    const double sx = std::sqrt(x), sy = std::sqrt(y), sz = std::sqrt(z);
    const double lam = sx * (sy + sz) + sy * sz;
    sum += fac / (sz * (z + lam));
    fac *= 0.25;
    x = 0.25 * (x + lam);
    y = 0.25 * (y + lam);
    z = 0.25 * (z + lam);
    const double ave = 0.2 * (x + y + 3.0 * z);
    const double dx = (ave - x) / ave, dy = (ave - y) / ave, dz = (ave - z) / ave;
    if (std::max({std::fabs(dx), std::fabs(dy), std::fabs(dz)}) < 1e-6) {
      const double ea = dx * dy, eb = dz * dz, ec = ea - eb, ed = ea - 6.0 * eb, ee = ed + ec + ec;
      const double c1 = 3.0 / 14.0, c2 = 1.0 / 6.0, c3 = 9.0 / 22.0, c4 = 3.0 / 26.0,
                   c5 = 0.25 * c3, c6 = 1.5 * c4;
      return 3.0 * sum + fac * (1.0 + ed * (-c1 + c5 * ed - c6 * dz * ee) +
                                dz * (c2 * ee + dz * (-c3 * ec + dz * c4 * ea))) /
                             (ave * std::sqrt(ave));
    }
  }
  return NAN;
}

struct Lamb {
  double a, b, c, A0, B0, C0;
  Lamb(double a_, double b_, double c_) : a(a_), b(b_), c(c_) {
    const double abc = a * b * c;
    A0 = 2.0 / 3.0 * abc * carlson_rd(b * b, c * c, a * a);
    B0 = 2.0 / 3.0 * abc * carlson_rd(c * c, a * a, b * b);
    C0 = 2.0 / 3.0 * abc * carlson_rd(a * a, b * b, c * c);
  }
  double k11() const { return A0 / (2.0 - A0); }
  double k22() const { return B0 / (2.0 - B0); }
  double k33() const { return C0 / (2.0 - C0); }
  // Rotational added mass about the axis normal to semi-axes p and q.
  static double rot(double p, double q, double P0, double Q0, double m) {
    if (p == q) return 0.0;
    const double d = p * p - q * q;
    return (Q0 - P0) * (m / 5.0) * d * d / ((q * q + p * p) * (P0 - Q0) + 2.0 * d);
  }
  double l44(double m) const { return rot(b, c, B0, C0, m); }
  double l55(double m) const { return rot(c, a, C0, A0, m); }
  double l66(double m) const { return rot(a, b, A0, B0, m); }
};

}  // namespace qv::addedmass::testing
