// CRPS10: residual resistance of series 18 by one of two methods of factor
// curves over the Froude number by length, in the ratio to a prototype: the
// method the console names after Girs ("по Гирсу", variant 1) and the one it
// names after Dubrovin ("по Дубровину", variant 2). The publications behind
// the tables are not named here; what is kept is each method's form and its
// coefficients.
//
// Method: each method has three factors R1, R2, R3, each at every node of its
// Froude-number grid a polynomial in one hull parameter; the factor at the
// ship's Froude number is interpolated between the node values (SFINEX1,
// straight end chords beyond the grid). Method 1 (variant 1) takes the
// relative length Psi = L / V^(1/3), the prismatic coefficient Cp and B/T;
// method 2 (variant 2) takes L/B, B/T and a third parameter. The routine forms
// the product R1 R2 R3 for the ship and for the method's prototype, and row 10
// holds their ratio.
//
// The third parameter and the variant:
//  * Method 2's third parameter of the ship is its block coefficient C(10)
//    (the prototype's is 0.56); the console line of that factor keeps its
//    label "Cp  ,R3 =" and shows the value used.
//  * A variant other than 1 or 2 has no factor curves: refused with a
//    console line naming it and no result file.
#include <cmath>
#include <span>

#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "resistance.hpp"
#include "series/factor_curves.hpp"
#include "series/series18_tables.hpp"

namespace qv::resistance {
namespace {

using namespace qv::literals;

// The prototypes' parameters: method 1 Psi, Cp, B/T; method 2 L/B, B/T and
// the third parameter.
constexpr float kPrototype1[3] = {6.5f, 0.578f, 2.5f};
constexpr float kPrototype2[3] = {4.0f, 2.5f, 0.56f};

struct FactorDef {
  std::string_view label;
  std::span<const Series18Node> nodes;
};

constexpr FactorDef kMethod1[3] = {{"Psi, R1 =", kSeries18Method1R1},
                                   {"Cp,  R2 =", kSeries18Method1R2},
                                   {"B/T,R3  =", kSeries18Method1R3}};
constexpr FactorDef kMethod2[3] = {{"L/B, R1 =", kSeries18Method2R1},
                                   {"B_T, R2 =", kSeries18Method2R2},
                                   {"Cp  ,R3 =", kSeries18Method2R3}};

constexpr bool fits(const FactorDef (&defs)[3]) {
  for (const FactorDef& d : defs)
    if (d.nodes.size() > static_cast<std::size_t>(kMaxFactorNodes)) return false;
  return true;
}
static_assert(fits(kMethod1) && fits(kMethod2), "nodes of a factor curve");

// The three factor curves of a method at the parameters x.
void curves_at(const FactorDef (&defs)[3], const float (&x)[3], FactorCurve (&curves)[3]) {
  for (int j = 0; j < 3; ++j) {
    FactorCurve& c = curves[j];
    c.label = defs[j].label;
    c.x = x[j];
    c.n = static_cast<int>(defs[j].nodes.size());
    for (int n = 0; n < c.n; ++n) {
      c.a[n] = node_polynomial(defs[j].nodes[static_cast<std::size_t>(n)].c, x[j]);
      c.f[n] = defs[j].nodes[static_cast<std::size_t>(n)].fr;
    }
  }
}

}  // namespace

Outcome CRPS10(State& s) {
  const auto& C = s.SHIPDAT;
  const int v = series_variant(s);
  if (v != 1 && v != 2) {
    refuse_variant(s, 18);
    return Outcome::Refused;
  }

  // The ship's parameters.
  const float psi = static_cast<float>(C(3) / std::pow(static_cast<double>(C(9)), static_cast<double>(0.33333f)));
  const float lb = static_cast<float>(static_cast<double>(C(4)) / C(5));
  const float bt = static_cast<float>(static_cast<double>(C(5)) / C(6));
  const float ship1[3] = {psi, C(11), bt};
  const float ship2[3] = {lb, bt, C(10)};

  const FactorDef(&defs)[3] = v == 1 ? kMethod1 : kMethod2;
  const std::string_view header = v == 1 ? "по Гирсу  FrL="_866 : "по Дубровину  FrL="_866;
  FactorCurve curves[3];
  float rr[10];
  float rrp[10];
  curves_at(defs, v == 1 ? ship1 : ship2, curves);
  factor_pass(s, header, curves, Combine::Product, "Rr=", rr);
  con().write_free({"для прототипа"_866});
  curves_at(defs, v == 1 ? kPrototype1 : kPrototype2, curves);
  factor_pass(s, header, curves, Combine::Product, "Rrp=", rrp);

  for (int i = 1; i <= 10; ++i) s.RESTAB(10, i) = static_cast<float>(static_cast<double>(rr[i - 1]) / rrp[i - 1]);
  return Outcome::Filled;
}

}  // namespace qv::resistance
