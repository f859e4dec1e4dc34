// Equivalent ellipsoid: the added masses of the hull estimated from those of
// the half ellipsoid of the same length, breadth and draught.
#pragma once

#include <cmath>
#include <optional>

#include "qv/records.hpp"
#include "qv/refusal.hpp"

namespace qv::addedmass {

struct Kernels;
// The kernel set in use: the widest the processor runs (kernels.hpp).
const Kernels& kernels();

// The estimate: Lamb's coefficients, the mass and inertia of the half
// ellipsoid below its middle plane and its added masses, single precision.
struct EllEstimate {
  float A0 = 0, B0 = 0, C0 = 0;
  float M1 = 0, mt = 0, m = 0;
  float Ixx = 0, Iyy = 0, Izz = 0;
  float l11 = 0, l22 = 0, l33 = 0, l44 = 0, l55 = 0, l66 = 0;
  float k11 = 0, k22 = 0, k33 = 0, k44 = 0, k55 = 0, k66 = 0;
};

// The estimate for semi-axes A (along the ship), B (across), C (down).
EllEstimate ELLEST(float A, float B, float C);

// The first quantity of the estimate for semi-axes A, B, C that its record
// cannot carry: a mass that is not above 0, an added mass or a ratio that is
// negative or not a number, or a value too wide for its field (with a blank
// before it); none when all seven records can be written.
std::optional<qv::Refusal> ELLCHK(float A, float B, float C, const EllEstimate& e);

// Step of the abscissa t of the running sums, and their count: 100000/h
// truncated with the single-precision h, plus one (2 000 000 abscissae).
inline constexpr float ELLSTEP = 0.05f;
inline constexpr long ELLCOUNT = static_cast<long>(100000.0 / static_cast<double>(ELLSTEP)) + 1;

// Running sums of Lamb's three integrands over t = 0, h, 2h, … (t itself a
// single-precision running sum, the first term half-weighted); the
// coefficients are A·B·C·h times these; in the vector form of the kernel
// set `set`.
struct EllSums {
  float SA = 0.0f, SB = 0.0f, SC = 0.0f;
};
EllSums ELLSUMS(float A, float B, float C, const Kernels& set = kernels());

// The three integrands at abscissa t for the squared semi-axes a2, b2, c2:
// the root of the product formed in extended precision and rounded to single
// precision, each term a double quotient rounded to single precision.
inline void ELLTERMS(double a2, double b2, double c2, float t, float& fa, float& fb, float& fc) {
  const double at = a2 + t, bt = b2 + t, ct = c2 + t;
  const long double prod = static_cast<long double>(at) * bt * ct;
  const float D = static_cast<float>(std::sqrt(prod));
  fa = static_cast<float>((1.0 / at) / D);
  fb = static_cast<float>((1.0 / bt) / D);
  fc = static_cast<float>((1.0 / ct) / D);
}

// Writes the estimate's console lines and result records 13 to 19 to `out`.
void INT_ELL(float A, float B, float C, qv::RecordOut& out);

}  // namespace qv::addedmass
