// CREZ2: totals of the resistance program over the ten speeds: Reynolds
// number, frictional resistance coefficient by the friction line of the
// series (Prandtl-Schlichting, or ITTC-1957 for the series drawn over it)
// times the factor of several hulls, the three additional coefficients,
// total coefficient, resistance, effective power and the same with the
// sea-margin coefficient. What CREZ2 reads of the series is its row of the
// registry. It computes only: the driver checks the results and writes
// "resist.dat" and "ostres.tmp".
//
// At a grid speed of 0 the sea-margin
// routine gives Ke = 1 (its wave, wind and shallow-water terms would divide
// by the speed), and the roughness allowance enters Ke in the x1000 scale of
// C.
#include <cmath>

#include "qv/interp.hpp"
#include "qv/seamargin.hpp"
#include "qv/units.hpp"
#include "resistance.hpp"
#include "series/registry.hpp"

namespace qv::resistance {
namespace {

// Cf x1000 of speed i: the friction line of the series at the Reynolds
// number of row 9+q, times the factor of its number of hulls.
float frictional_coefficient(const State& s, const Series* series, float re8) {
  const double lg_re = std::log10(static_cast<double>(re8)) + 8.0;
  float cf = static_cast<float>(static_cast<double>(0.455f) / std::pow(lg_re, static_cast<double>(2.58f)) * 1000.0);
  if (series == nullptr) return cf;
  if (series->friction == FrictionLine::Ittc1957) {
    const double l = std::log10(static_cast<double>(re8) * 1.0e8) - 2.0;
    cf = static_cast<float>(75.0 / (l * l));
  }
  double factor = 1.0;
  for (const HullFriction& h : series->hull_friction)
    if (s.SHIPDAT(h.record) == h.hulls) factor = h.factor;
  if (factor != 1.0) cf = static_cast<float>(cf * factor);
  return cf;
}

// Cr x1000 of speed i times the series' reduction over the Froude number,
// for its variant.
void reduce_residual(State& s, const Series* series, int row, int i) {
  if (series == nullptr || series->residual_factor == nullptr) return;
  const ResidualFactor& r = *series->residual_factor;
  if (s.SHIPDAT(25) != r.variant) return;
  auto& T = s.RESTAB;
  float f = qv::SFINEX1(static_cast<int>(r.factor.size()), r.factor.data(), r.froude.data(), T(4, i));
  if (f > 1.0f) f = 1.0f;
  T(row, i) = static_cast<float>(static_cast<double>(T(row, i)) * f);
}

}  // namespace

void CREZ2(State& s, std::int32_t& IER) {
  const auto& C = s.SHIPDAT;
  auto& T = s.RESTAB;
  const Series* series = series_of(s.NSI);
  IER = 1;

  const float a = static_cast<float>(static_cast<double>(C(3)) / C(13));
  const float b = static_cast<float>(static_cast<double>(C(12)) * 0.5 * C(8));
  const int q = row_offset(s);

  for (int i = 1; i <= 10; ++i) {
    T(9 + q, i) = static_cast<float>(static_cast<double>(T(2, i)) * a / 100.0);
    T(10 + q, i) = frictional_coefficient(s, series, T(9 + q, i));
    T(11 + q, i) = C(14);
    T(12 + q, i) = C(15);
    T(13 + q, i) = C(16);
    reduce_residual(s, series, 8 + q, i);
    T(14 + q, i) = static_cast<float>(static_cast<double>(T(8 + q, i)) + T(10 + q, i) + T(11 + q, i) +
                                      T(12 + q, i) + T(13 + q, i));
    T(15 + q, i) = static_cast<float>(static_cast<double>(T(14 + q, i)) * b * T(3, i) / 1.0e6);
    T(16 + q, i) = static_cast<float>(static_cast<double>(T(15 + q, i)) / static_cast<double>(qv::units::kG) * 1000.0);
    T(17 + q, i) = static_cast<float>(static_cast<double>(T(15 + q, i)) * T(2, i));
    T(18 + q, i) = static_cast<float>(static_cast<double>(T(17 + q, i)) * static_cast<double>(1.36f));
    // The user's sea-margin coefficient when given, else the computed one
    // (1 at a speed of 0, where the terms have no meaning).
    const float ke = (C(17) > 0.1f) ? C(17) : qv::SEAMARG(T(1, i), T(14 + q, i), s.SHIPDAT, s.SEADAT);
    for (int r = 15; r <= 18; ++r) T(r + 4 + q, i) = static_cast<float>(static_cast<double>(T(r + q, i)) * ke);
    s.KE[static_cast<std::size_t>(i - 1)] = ke;
  }
}

}  // namespace qv::resistance
