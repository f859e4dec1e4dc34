// Built-in residual-resistance series of displacement ships, numbers 5 to 9.
//
// Methods transcribed (the publications behind the series' tables are not
// named with them; what is kept is each method's form and its coefficients):
//  * Series 5, 8 and 9: regressions of systematic-series model tests giving
//    the specific residual resistance R/(rho g V) at nodes of the volumetric
//    Froude number FrV = v / sqrt(g V^(1/3)), each node value a polynomial in
//    the relative length psi = L / V^(1/3); between the nodes the curve is
//    interpolated three-point (SFINEX1), beyond them along the end chords.
//  * Series 6: digitised residual-resistance curves per unit of displacement
//    weight over the Froude number by length, one curve per hull variant.
//  * Series 7: a closed residual-resistance formula in Fr, L/B, B/T and the
//    block coefficient, with its factors for B/T and for Cb (Cb below 0.8
//    taken as 0.8).
// The variant number of series 5 and 6, C(25) + 0.5 truncated, is taken
// within the range of a 32-bit integer: a huge C(25) selects the last
// variant.
#include <algorithm>
#include <cmath>
#include <span>

#include "qv/console.hpp"
#include "qv/interp.hpp"
#include "qv/units.hpp"
#include "resistance.hpp"
#include "series/builtin.hpp"
#include "series/series5_tables.hpp"
#include "series/series6_tables.hpp"
#include "series/series8_tables.hpp"
#include "series/series9_tables.hpp"

namespace qv::resistance {
namespace {

// Row of the residual-resistance coefficient of the built-in series.
constexpr int kCrRow = 10;

constexpr double g = qv::units::kG;

// The Froude number by length of speed i.
float froude_by_length(const State& s, int i) {
  return static_cast<float>(s.RESTAB(2, i) / std::sqrt(static_cast<double>(s.SHIPDAT(3)) * g));
}

constexpr PsiSeries kSeries5V1 = psi_series<4>(kSeries5Variant1, {});
constexpr PsiSeries kSeries8Def = psi_series<3>(kSeries8, "8 - Ro/gD,Ro,FrV=");
constexpr PsiSeries kSeries9Def = psi_series<3>(kSeries9, "9 - Ro/gD,Ro,FrV=");

}  // namespace

Outcome series5(State& s) {
  const std::int32_t iv = std::min(series_variant(s), 2);
  if (iv == 1) {
    relative_length_series(s, kSeries5V1);
  } else if (iv == 2) {
    // Nodes 2 to 9 from the table, node 1 half of node 2; the tenth value is
    // zero and is shown but not part of the curve.
    const PsiPowers psi = psi_powers(s, 4);
    const float gd = displacement_weight(s);
    float a[10] = {};
    float f[10] = {};
    psi_node_values(kSeries5Variant2, psi, a + 1, f + 1);
    a[0] = static_cast<float>(static_cast<double>(a[1]) * 0.5f);
    f[0] = kSeries5Variant2FirstNode;
    con().write_free({std::span<const float>(a, 10)});
    psi_series_rows(s, 9, a, f, gd, {});
  }
  // A variant of 0 or less has no node set: row 10 keeps its zero.
  return Outcome::Filled;
}

Outcome series6(State& s) {
  const auto& C = s.SHIPDAT;
  const std::int32_t iv = series_variant(s);
  const int curve = iv <= 1 ? 0 : iv >= 4 ? 3 : iv - 1;
  const Series6Curve& c6 = kSeries6Curves[curve];
  for (int i = 1; i <= 10; ++i) {
    const float y = SFINEX1(c6.n, c6.y, c6.f, froude_by_length(s, i));
    const float r = static_cast<float>(static_cast<double>(C(9)) * y * C(12) * g / 1000.0f);
    s.RESTAB(kCrRow, i) = cr_from_resistance(s, r, i);
  }
  return Outcome::Filled;
}

Outcome series7(State& s) {
  const auto& C = s.SHIPDAT;
  const float cb = C(10) < 0.8f ? 0.8f : C(10);
  const float a = static_cast<float>(static_cast<double>(C(3)) / C(5));
  const float w = static_cast<float>(static_cast<double>(C(5)) / C(6) - 6.0f);
  const float u = static_cast<float>(10.0f * static_cast<double>(cb) - 8.5f);
  const float kcb = static_cast<float>(2.7f * std::pow(static_cast<double>(u), 5.0) + 0.8f * static_cast<double>(u) + 1.0f);
  const double ad = a;
  const double wd = w;
  for (int i = 1; i <= 10; ++i) {
    const float fr = froude_by_length(s, i);
    const double dfr = static_cast<double>(fr) - 0.195f;
    const float kbt = static_cast<float>((4.38f - 402.0f * (dfr * dfr)) * (wd * wd) / 1000.0f + (1.0f - 0.084f * wd));
    const double x = static_cast<double>(fr) - 0.07f;
    const float cr = static_cast<float>(static_cast<double>(kbt) * kcb *
                                        ((1.62f - 0.143f * ad) / 1000.0f +
                                         (1.64f * ad - 0.145f * (ad * ad) - 1.28f) * std::pow(x, 4.0)));
    s.RESTAB(kCrRow, i) = static_cast<float>(static_cast<double>(cr) * 1000.0f);
  }
  return Outcome::Filled;
}

Outcome series8(State& s) {
  // Speed 10 in m/s with the five-digit knot, not the grid's seven digits.
  const float vmax = static_cast<float>(static_cast<double>(s.SHIPDAT(22)) * qv::units::kKnot5);
  const float psi = psi_powers(s, 1).p[1];
  const float frv_max = static_cast<float>(
      vmax / std::sqrt(g * std::pow(static_cast<double>(s.SHIPDAT(9)), static_cast<double>(0.333333f))));
  con().write_free({"Vms,Psi,Frv,gD=", vmax, psi, frv_max, displacement_weight(s), s.RESTAB(4, 1)});
  relative_length_series(s, kSeries8Def);
  return Outcome::Filled;
}

Outcome series9(State& s) {
  relative_length_series(s, kSeries9Def);
  return Outcome::Filled;
}

}  // namespace qv::resistance
