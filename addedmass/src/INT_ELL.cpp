// Equivalent ellipsoid after Lamb (Hydrodynamics, 6th ed. 1932, §§ 114-115,
// 373): an ellipsoid of semi-axes a, b, c moving in an unbounded fluid has
// the added masses
//     lambda11 = m·A0/(2 − A0)   (and so for b, c),
//     lambda44 = (m/5)·(b² − c²)²·(C0 − B0) / (2(b² − c²) + (b² + c²)(B0 − C0))
// (and cyclically), with m the displaced mass and
//     A0 = abc·∫0^∞ dt / ((a² + t)·Δ(t)),  Δ(t) = √((a² + t)(b² + t)(c² + t)).
// The hull is represented by the half ellipsoid below its middle plane:
// m is half the ellipsoid's mass at 1025 kg/m³, whatever the task's density.
// The integrals are running sums with step 0.05 over t = 0 … ~1e5 (first
// term half-weighted), in single precision; they run in vector form in
// kernels.cpp, with the same digits as the plain loop.
//
// Departures from Lamb's formulas:
//  * with two equal semi-axes (circular sections, a sphere) the rotational
//    expression is 0/0; its limit 0 is taken (no added inertia for rotation
//    about an axis of revolution);
//  * the running sum resolves Lamb's integrands only for bodies of ship
//    size: with its fixed step of 0.05 m2 it would miss the integrand of a
//    semi-axis much below 1 m (a towing-tank model would get negative added
//    masses), and stopping near t = 1e5 m2 in single precision it would
//    lose the tail of a semi-axis much above 100 m (a 1000 m hull would
//    lose a fifth of its surge added mass). A0, B0 and C0 depend only on
//    the ratios of the semi-axes, so a body whose smallest semi-axis is
//    below 1 m, or whose largest is above 100 m, is summed on its semi-axes
//    scaled to the nearest of those bounds (the smallest to 1 m, unless the
//    largest would then exceed 100 m). Within them the sum is taken as it
//    stands, and the digits of ship-sized bodies are those of the running
//    sum itself (within 2 % of Lamb's closed form).
#include "INT_ELL.hpp"

#include <algorithm>
#include <cmath>

#include "kernels.hpp"
#include "qv/console.hpp"

namespace qv::addedmass {

namespace {

constexpr float PI = 3.1415925f;
constexpr float FOUR3 = 1.3333334f;
constexpr float RHOELL = 1025.0f;
constexpr float IZZBIG = 10000000.0f;

// Semi-axes, m, between which the running sum resolves Lamb's integrands.
constexpr float ELLSMALL = 1.0f;
constexpr float ELLLARGE = 100.0f;

// The factor that brings the semi-axes within ELLSMALL to ELLLARGE: 1 for a
// body within them.
double sum_scale(float A, float B, float C) {
  const double smallest = std::min({A, B, C}), largest = std::max({A, B, C});
  double s = 1.0;
  if (smallest < ELLSMALL) s = ELLSMALL / smallest;
  if (largest * s > ELLLARGE) s = ELLLARGE / largest;
  return s;
}

// Rotational added mass about the axis normal to the semi-axes p and q with
// Lamb's coefficients P0 and Q0: (Q0 − P0)·(m/5)·(p² − q²)² /
// ((q² + p²)·(P0 − Q0) + 2(p² − q²)); 0 when p = q (the limit of 0/0).
float rotational(float p, float q, float P0, float Q0, double m) {
  if (p == q) return 0.0f;
  const double p2 = static_cast<double>(p) * p, q2 = static_cast<double>(q) * q;
  const double dpq = p2 - q2;
  return static_cast<float>((static_cast<double>(Q0) - P0) * (m / 5.0) * dpq * dpq /
                            ((q2 + p2) * (static_cast<double>(P0) - Q0) + 2.0 * dpq));
}

}  // namespace

EllSums ELLSUMS(float A, float B, float C, const Kernels& set) { return set.ellsums(A, B, C); }

EllEstimate ELLEST(float A, float B, float C) {
  EllEstimate e;
  const double a2 = static_cast<double>(A) * A, b2 = static_cast<double>(B) * B,
               c2 = static_cast<double>(C) * C;

  // Lamb's coefficients from the running sums, on semi-axes the sum resolves.
  const double s = sum_scale(A, B, C);
  const float As = s == 1.0 ? A : static_cast<float>(A * s), Bs = s == 1.0 ? B : static_cast<float>(B * s),
              Cs = s == 1.0 ? C : static_cast<float>(C * s);
  const EllSums S = ELLSUMS(As, Bs, Cs);
  const double abc = static_cast<double>(As) * Bs * Cs;
  e.A0 = static_cast<float>(abc * S.SA * ELLSTEP);
  e.B0 = static_cast<float>(abc * S.SB * ELLSTEP);
  e.C0 = static_cast<float>(abc * S.SC * ELLSTEP);

  e.M1 = static_cast<float>(static_cast<double>(PI) * FOUR3 * RHOELL * A * B * C);
  e.mt = static_cast<float>(e.M1 / 2000.0);
  e.m = static_cast<float>(e.M1 / 2.0);
  const double m = e.m;

  e.l11 = static_cast<float>(m * e.A0 / (2.0 - e.A0));
  e.l22 = static_cast<float>(m * e.B0 / (2.0 - e.B0));
  e.l33 = static_cast<float>(m * e.C0 / (2.0 - e.C0));

  e.Ixx = static_cast<float>((c2 + b2) * m / 5.0);
  e.Iyy = static_cast<float>((c2 + a2) * m / 5.0);
  e.Izz = static_cast<float>((a2 + b2) * m / 5.0);

  e.l44 = rotational(B, C, e.B0, e.C0, m);
  e.l55 = rotational(C, A, e.C0, e.A0, m);
  e.l66 = rotational(A, B, e.A0, e.B0, m);

  e.k11 = static_cast<float>(static_cast<double>(e.l11) / m);
  e.k22 = static_cast<float>(static_cast<double>(e.l22) / m);
  e.k33 = static_cast<float>(static_cast<double>(e.l33) / m);
  e.k44 = static_cast<float>(static_cast<double>(e.l44) / e.Ixx);
  e.k55 = static_cast<float>(static_cast<double>(e.l55) / e.Iyy);
  e.k66 = static_cast<float>(static_cast<double>(e.l66) / e.Izz);
  return e;
}

void INT_ELL(float A, float B, float C, qv::RecordOut& out) {
  auto& con = qv::con();
  con.write_free({A, B, C});
  const EllEstimate e = ELLEST(A, B, C);
  con.write_free({"A0,B0,C0=", e.A0, e.B0, e.C0});
  con.write_free({"A0+B0+C0=", static_cast<float>(static_cast<double>(e.A0) + e.B0 + e.C0)});

  const float L = static_cast<float>(2.0 * A), Br = static_cast<float>(2.0 * B);
  con.write_free({"L, B, T , m      =", L, Br, C});
  con.write_free({"massa, kg        =", e.m});
  con.write_free({"Ixx, Iyy, Izz    =", e.Ixx, e.Iyy, e.Izz});
  con.write_free({"al11, al22, al33 =", e.l11, e.l22, e.l33});
  con.write_free({"al44, al55, al66 =", e.l44, e.l55, e.l66});
  con.write_free({"k11, k22, k33    =", e.k11, e.k22, e.k33});
  con.write_free({"k44, k55, k66    =", e.k44, e.k55, e.k66});

  static const qv::Format f3f153("(3f15.3)");
  static const qv::Format ff153("(f15.3)");
  static const qv::Format f3f151("(3f15.1)");
  static const qv::Format f3f156("(3f15.6)");
  static const qv::Format f3g156("(3g15.6)");
  const bool big = e.Izz > IZZBIG;
  out.write(f3f153, {L, Br, C});
  out.write(ff153, {e.mt});
  out.write(big ? f3g156 : f3f151, {e.Ixx, e.Iyy, e.Izz});
  out.write(big ? f3g156 : f3f153, {e.l11, e.l22, e.l33});
  out.write(big ? f3g156 : f3f153, {e.l44, e.l55, e.l66});
  out.write(f3f156, {e.k11, e.k22, e.k33});
  out.write(f3f156, {e.k44, e.k55, e.k66});
}

}  // namespace qv::addedmass
