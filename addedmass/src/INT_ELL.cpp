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
// kernels.cpp, with the same digits as the plain loop. Where the sums do not
// resolve them they are evaluated exactly through Carlson's symmetric
// elliptic integral of the second kind,
//     A0 = (2/3)·abc·R_D(b², c², a²)   (and cyclically),
// by Carlson's duplication algorithm (B. C. Carlson, "Numerical computation
// of real or complex elliptic integrals", Numerical Algorithms 10 (1995)
// 13-26, algorithm for R_D), in double precision.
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
//    sum itself (within 2 % of Lamb's closed form);
//  * a body whose largest semi-axis is more than 100 times its smallest does
//    not fit that band: the step would miss the integrand of the small
//    semi-axis (a 100 m hull 0.2 m wide would get negative added masses and
//    A0 + B0 + C0 of 2.17). Within the band a flat or thin body has a
//    coefficient near 2, and 2 - A0 multiplies the sums' small error (a
//    disk 100 m across and 1 m thick would lose a fifth of its heave). The
//    running sums are therefore kept only where all six added masses they
//    give lie within 2 % of the closed form (every ship-shaped body);
//    elsewhere A0, B0 and C0 are Carlson's closed form, and the added
//    masses are formed with 2 - A0 written as B0 + C0 (and cyclically) and
//    the denominator of the rotational expression as
//    p²(R0 + 2P0) - q²(R0 + 2Q0), R0 the coefficient of the third axis:
//    both equal by A0 + B0 + C0 = 2, and free of the cancellation that
//    leaves nothing of a coefficient near 2 when one semi-axis is thousands
//    of times smaller than the others.
#include "INT_ELL.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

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
// The largest relative difference from the closed form at which the running
// sums' added masses are kept.
constexpr double ELLAGREE = 0.02;

// Whether the body fits the band of the running sum once scaled: its largest
// semi-axis at most ELLLARGE/ELLSMALL times its smallest.
bool sums_resolve(float A, float B, float C) {
  const double smallest = std::min({A, B, C}), largest = std::max({A, B, C});
  return largest <= static_cast<double>(ELLLARGE / ELLSMALL) * smallest;
}

// Carlson's R_D(x, y, z) = (3/2)·∫0^∞ dt / ((t + x)^½ (t + y)^½ (t + z)^3/2),
// x, y ≥ 0 with at most one of them 0, z > 0: the arguments duplicated until
// they agree to within the tolerance r, then the series of degree five in
// their deviations from the mean, as the algorithm gives it; with r = 1e-16
// the error lies below the rounding of double precision.
double carlson_rd(double x, double y, double z) {
  constexpr double r = 1.0e-16;
  const double A0 = (x + y + 3.0 * z) / 5.0;
  const double Q = std::pow(r / 4.0, -1.0 / 6.0) * std::max({std::fabs(A0 - x), std::fabs(A0 - y), std::fabs(A0 - z)});
  const double x0 = x, y0 = y;
  double A = A0, sum = 0.0, f = 1.0;  // f = 4^-m
  while (f * Q >= std::fabs(A)) {
    const double sx = std::sqrt(x), sy = std::sqrt(y), sz = std::sqrt(z);
    const double lam = sx * sy + sx * sz + sy * sz;
    sum += f / (sz * (z + lam));
    f *= 0.25;
    x = (x + lam) / 4.0;
    y = (y + lam) / 4.0;
    z = (z + lam) / 4.0;
    A = (A + lam) / 4.0;
  }
  const double X = (A0 - x0) * f / A, Y = (A0 - y0) * f / A, Z = -(X + Y) / 3.0;
  const double XY = X * Y, Z2 = Z * Z;
  const double E2 = XY - 6.0 * Z2, E3 = (3.0 * XY - 8.0 * Z2) * Z, E4 = 3.0 * (XY - Z2) * Z2, E5 = XY * Z2 * Z;
  const double series = 1.0 - 3.0 * E2 / 14.0 + E3 / 6.0 + 9.0 * E2 * E2 / 88.0 - 3.0 * E4 / 22.0 -
                        9.0 * E2 * E3 / 52.0 + 3.0 * E5 / 26.0;
  return f * series / (A * std::sqrt(A)) + 3.0 * sum;
}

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

// The same from the closed-form coefficients, R0 that of the third axis,
// the denominator written as p²(R0 + 2P0) − q²(R0 + 2Q0).
float rotational_closed(float p, float q, double P0, double Q0, double R0, double m) {
  if (p == q) return 0.0f;
  const double p2 = static_cast<double>(p) * p, q2 = static_cast<double>(q) * q;
  const double dpq = p2 - q2;
  return static_cast<float>((Q0 - P0) * (m / 5.0) * dpq * dpq / (p2 * (R0 + 2.0 * P0) - q2 * (R0 + 2.0 * Q0)));
}

}  // namespace

EllSums ELLSUMS(float A, float B, float C, const Kernels& set) { return set.ellsums(A, B, C); }

namespace {

// The estimate from the running sums (`sums`) or from the closed form.
EllEstimate estimate(float A, float B, float C, bool sums) {
  EllEstimate e;
  const double a2 = static_cast<double>(A) * A, b2 = static_cast<double>(B) * B,
               c2 = static_cast<double>(C) * C;

  double A0 = 0.0, B0 = 0.0, C0 = 0.0;
  if (sums) {
    // Lamb's coefficients from the running sums, on semi-axes the sum resolves.
    const double s = sum_scale(A, B, C);
    const float As = s == 1.0 ? A : static_cast<float>(A * s), Bs = s == 1.0 ? B : static_cast<float>(B * s),
                Cs = s == 1.0 ? C : static_cast<float>(C * s);
    const EllSums S = ELLSUMS(As, Bs, Cs);
    const double abc = static_cast<double>(As) * Bs * Cs;
    e.A0 = static_cast<float>(abc * S.SA * ELLSTEP);
    e.B0 = static_cast<float>(abc * S.SB * ELLSTEP);
    e.C0 = static_cast<float>(abc * S.SC * ELLSTEP);
  } else {
    // Lamb's coefficients in closed form.
    const double abc2 = 2.0 / 3.0 * A * static_cast<double>(B) * C;
    A0 = abc2 * carlson_rd(b2, c2, a2);
    B0 = abc2 * carlson_rd(c2, a2, b2);
    C0 = abc2 * carlson_rd(a2, b2, c2);
    e.A0 = static_cast<float>(A0);
    e.B0 = static_cast<float>(B0);
    e.C0 = static_cast<float>(C0);
  }

  e.M1 = static_cast<float>(static_cast<double>(PI) * FOUR3 * RHOELL * A * B * C);
  e.mt = static_cast<float>(e.M1 / 2000.0);
  e.m = static_cast<float>(e.M1 / 2.0);
  const double m = e.m;

  if (sums) {
    e.l11 = static_cast<float>(m * e.A0 / (2.0 - e.A0));
    e.l22 = static_cast<float>(m * e.B0 / (2.0 - e.B0));
    e.l33 = static_cast<float>(m * e.C0 / (2.0 - e.C0));
  } else {
    e.l11 = static_cast<float>(m * A0 / (B0 + C0));
    e.l22 = static_cast<float>(m * B0 / (A0 + C0));
    e.l33 = static_cast<float>(m * C0 / (A0 + B0));
  }

  e.Ixx = static_cast<float>((c2 + b2) * m / 5.0);
  e.Iyy = static_cast<float>((c2 + a2) * m / 5.0);
  e.Izz = static_cast<float>((a2 + b2) * m / 5.0);

  if (sums) {
    e.l44 = rotational(B, C, e.B0, e.C0, m);
    e.l55 = rotational(C, A, e.C0, e.A0, m);
    e.l66 = rotational(A, B, e.A0, e.B0, m);
  } else {
    e.l44 = rotational_closed(B, C, B0, C0, A0, m);
    e.l55 = rotational_closed(C, A, C0, A0, B0, m);
    e.l66 = rotational_closed(A, B, A0, B0, C0, m);
  }

  e.k11 = static_cast<float>(static_cast<double>(e.l11) / m);
  e.k22 = static_cast<float>(static_cast<double>(e.l22) / m);
  e.k33 = static_cast<float>(static_cast<double>(e.l33) / m);
  e.k44 = static_cast<float>(static_cast<double>(e.l44) / e.Ixx);
  e.k55 = static_cast<float>(static_cast<double>(e.l55) / e.Iyy);
  e.k66 = static_cast<float>(static_cast<double>(e.l66) / e.Izz);
  return e;
}

// Whether each of the six added masses of `sums` lies within ELLAGREE of
// that of `closed` (an added mass that is 0 in closed form, about an axis of
// revolution, is 0 in both).
bool sums_agree(const EllEstimate& sums, const EllEstimate& closed) {
  const float s[6] = {sums.l11, sums.l22, sums.l33, sums.l44, sums.l55, sums.l66};
  const float c[6] = {closed.l11, closed.l22, closed.l33, closed.l44, closed.l55, closed.l66};
  for (int i = 0; i < 6; ++i) {
    if (c[i] == 0.0f) continue;
    if (!(std::fabs(static_cast<double>(s[i]) / c[i] - 1.0) <= ELLAGREE)) return false;
  }
  return true;
}

}  // namespace

EllEstimate ELLEST(float A, float B, float C) {
  const EllEstimate closed = estimate(A, B, C, false);
  if (!sums_resolve(A, B, C)) return closed;
  const EllEstimate sums = estimate(A, B, C, true);
  return sums_agree(sums, closed) ? sums : closed;
}

std::optional<qv::Refusal> ELLCHK(float A, float B, float C, const EllEstimate& e) {
  const std::string body = "Equivalent ellipsoid 2A x 2B x C = " + qv::bound_text(sgl(2.0 * A)) + " x " +
                           qv::bound_text(sgl(2.0 * B)) + " x " + qv::bound_text(C) + " m: ";
  if (!(e.m > 0.0f)) return qv::Refusal{body + "its mass m must be above 0!!! m=", {e.m}, std::nullopt};
  // Records 15 to 17 in fixed form up to an Izz of 1e7, in general form
  // (any size) above it; records 18 and 19 always fixed.
  const bool big = e.Izz > IZZBIG;
  const float inertia_hi = big ? FLT_MAX : 999999999999.0f;  // F15.1
  const float added_hi = big ? FLT_MAX : 9999999999.0f;      // F15.3
  constexpr float ratio_hi = 999999.0f;                      // F15.6
  struct Value {
    float v;
    const char* name;
    const char* symbol;
    const char* unit;
    float hi;
  };
  const Value values[] = {
      {e.Ixx, "moment of inertia", "Ixx", "kg m2", inertia_hi}, {e.Iyy, "moment of inertia", "Iyy", "kg m2", inertia_hi},
      {e.Izz, "moment of inertia", "Izz", "kg m2", inertia_hi}, {e.l11, "added mass", "al11", "kg", added_hi},
      {e.l22, "added mass", "al22", "kg", added_hi},            {e.l33, "added mass", "al33", "kg", added_hi},
      {e.l44, "added mass", "al44", "kg m2", added_hi},         {e.l55, "added mass", "al55", "kg m2", added_hi},
      {e.l66, "added mass", "al66", "kg m2", added_hi},         {e.k11, "ratio", "k11", "", ratio_hi},
      {e.k22, "ratio", "k22", "", ratio_hi},                    {e.k33, "ratio", "k33", "", ratio_hi},
      {e.k44, "ratio", "k44", "", ratio_hi},                    {e.k55, "ratio", "k55", "", ratio_hi},
      {e.k66, "ratio", "k66", "", ratio_hi},
  };
  for (const Value& v : values) {
    if (auto refused = qv::out_of_bound(v.v, {v.name, v.symbol, v.unit, 0.0f, v.hi})) {
      refused->text = body + refused->text;
      return refused;
    }
  }
  return std::nullopt;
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
