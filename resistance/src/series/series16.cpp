// CRPS8: residual resistance of series 16, a prototype method in three hull
// families.
//
// Method: the family (variant v) and the prototype k chosen by the user give
// the prototype's residual-resistance value R0 as a polynomial in the Froude
// number (by length in families 1 and 2, volumetric in family 3). R0 is
// corrected for the ship's own hull by ratios f(ship) / f(prototype) of fixed
// functions of L/B, T/B, the block coefficient and, in family 1, the ratio of
// the series length C(29) to L. Families 1 and 2 scale the corrected value by
// V^0.6666 / S into Cr x1000; family 3 gives Cr x1000 directly. The
// publications behind the tables are not named here; what is kept is the
// method's form and its coefficients.
//
// A prototype number with no row in its family's table (k below 1, above 7
// in families 1 and 2, above 5 in family 3) takes the row of the nearest
// end, as the choice of the R0 curve does.
#include <algorithm>
#include <cmath>
#include <span>

#include "qv/console.hpp"
#include "resistance.hpp"
#include "series/factor_curves.hpp"
#include "series/series16_tables.hpp"

namespace qv::resistance {
namespace {

// The correction functions, each of the ship's or the prototype's value.
float f_lb(float x) {
  const double d = x;
  return static_cast<float>(0.0276f * d * d - 0.000617f * d * d * d - 0.422f * d + 2.831f);
}
float f_tb(float x) { return static_cast<float>(2.0f * static_cast<double>(x) + 0.634f); }
float f_z(float x) {
  const double d = x;
  return static_cast<float>(6.49f * d * d - 5.74f * d + 2.25f);
}
float f_cb1(float x) {
  const double d = x;
  return static_cast<float>(31.75f * d * d - 45.04f * d + 16.43f);
}
float f_cb2(float x) {
  const double d = x;
  return static_cast<float>(7.133f * d * d - 2.328f * d - 0.164f);
}

// R0 of a curve at F; the coefficients stand highest power first.
float r0_at(const Series16Curve& curve, float f) {
  double sum = 0.0;
  for (float c : curve.c) sum = sum * f + c;
  return static_cast<float>(sum);
}

// Row (0-based) of prototype k in a table of n rows: the nearest end for a k
// outside 1..n.
std::size_t prototype_row(int k, std::size_t n) {
  return static_cast<std::size_t>(std::clamp(k, 1, static_cast<int>(n)) - 1);
}

}  // namespace

Outcome CRPS8(State& s) {
  const auto& C = s.SHIPDAT;
  auto& T = s.RESTAB;
  const int v = series_variant(s);
  const int k = whole_part(static_cast<double>(C(26)) + 0.5);
  if (v < 1 || v > 3) return Outcome::Filled;  // another variant: row 10 keeps its zero

  using Prototypes = std::span<const Series16Prototype>;
  const Prototypes prototypes = v == 1   ? Prototypes(kSeries16Prototypes1)
                                : v == 2 ? Prototypes(kSeries16Prototypes2)
                                         : Prototypes(kSeries16Prototypes3);
  const std::size_t row = prototype_row(k, prototypes.size());
  const Series16Prototype& p = prototypes[row];
  const Series16Curve& curve = v == 1   ? kSeries16Curves1[row]
                               : v == 2 ? kSeries16Curves2[kSeries16CurveOfPrototype2[row]]
                                        : kSeries16Curves3[row];

  // The ship's values and the correction ratios.
  const float cb = C(10);
  const float lb = ratio(C(3), C(5));
  const float tb = ratio(C(6), C(5));
  const float z = ratio(C(29), C(3));
  const float r1 = ratio(f_lb(lb), f_lb(p.lb));
  const float r2 = ratio(f_tb(tb), f_tb(p.tb));
  const float r3 = v == 1 ? ratio(f_z(z), f_z(p.zl)) : 1.0f;
  const float r4 = v == 1 ? ratio(f_cb1(cb), f_cb1(p.cb)) : ratio(f_cb2(cb), f_cb2(p.cb));

  const double volume_factor = std::pow(static_cast<double>(C(9)), static_cast<double>(0.6666f));
  for (int i = 1; i <= 10; ++i) {
    if (v == 3) {
      // FnV of family 3 as the speed grid forms a volumetric Froude number.
      const float fnv = volumetric_froude(s, T(2, i));
      const float r0 = r0_at(curve, fnv);
      T(10, i) = static_cast<float>(static_cast<double>(r0) * r1 * r2 * r4);
      continue;
    }
    const float f = T(4, i);
    const float r0 = r0_at(curve, f);
    const float x = static_cast<float>(v == 1 ? static_cast<double>(r0) * r1 * r2 * r3 * r4
                                              : static_cast<double>(r0) * r1 * r2 * r4);
    T(10, i) = static_cast<float>(volume_factor * x / C(8));
    if (v == 1) {
      con().write_free({p.lb, p.tb, p.cb, p.zl, f, r0});
      con().write_free({r1, r2, r3, r4, T(10, i), C(8), C(9)});
    }
  }
  return Outcome::Filled;
}

}  // namespace qv::resistance
