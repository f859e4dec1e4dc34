// Built-in residual-resistance series 14, 15 and 19 of craft with one, two
// or three hulls.
//  * Series 14 and 15: one single-hull regression of systematic model tests,
//    R/(rho g V) at ten nodes of the relative length psi = L / V^(1/3)
//    (9 to 18), each node value a quintic in the volumetric Froude number
//    FrV; across the nodes at the ship's psi by three-point interpolation
//    (end chords beyond 9 and 18). Series 14 takes two hulls by the
//    interference factor KINT14 over s/L and FrV; series 15 two hulls by
//    KINT15A over FrL and s/L, three hulls by the three-hull value of
//    KINT15B, which replaces the single-hull value.
//  * Series 19: a power-law regression Cr = exp(p0) (L/B)^p1 (B/T)^p2
//    Cb^p3 (s/L)^p4 at twelve nodes of the Froude number by length, each
//    factor and partial product a float, interpolated at the speed's FrL.
// The friction of several hulls is scaled in CREZ2.
//
// Refusals and the console:
//  * Series 15 with more than two hulls but not exactly three has no
//    three-hull value: refused with a console line naming the number of
//    hulls and no result file.
//  * Series 15's console line shows 0 for the three-hull values r3 and R3
//    on the one- and two-hull path, where they are not computed.
//  * Series 19 whose length, breadth, draught, block coefficient or hull
//    spacing is not positive (a power law with no finite real value) is
//    refused with a console line naming the value and no result file.
#include <iterator>
#include <string_view>

#include "series/builtin.hpp"
#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/interp.hpp"
#include "qv/single.hpp"
#include "resistance.hpp"
#include "series/series14_15_tables.hpp"
#include "series/series19_tables.hpp"

namespace qv::resistance {
namespace {

using namespace qv::literals;

constexpr int kCrRow = 10;

// Residual resistance (N) of one hull of series 14 and 15 at FrV for the
// ship's psi: the ten node values in FrV, across the psi nodes at psi.
float single_hull_resistance(float frv, float psi, float gd) {
  constexpr int n = static_cast<int>(std::size(kSeries14And15));
  float b[n];
  float nodes[n];
  psi_node_values(kSeries14And15, powers_of(frv, 5), b, nodes);
  return static_cast<float>(static_cast<double>(SFINEX1(n, b, nodes, psi)) * gd);
}

// The spacing ratio s/L = C(29) / C(3).
float spacing_ratio(const State& s) { return ratio(s.SHIPDAT(29), s.SHIPDAT(3)); }

}  // namespace

Outcome series14(State& s) {
  auto& T = s.RESTAB;
  const float psi = psi_powers(s, 1).p[1];
  const float gd = displacement_weight(s);
  for (int i = 1; i <= 10; ++i) {
    const float frv = volumetric_froude(s, T(2, i));
    T(kCrRow, i) = cr_from_resistance(s, single_hull_resistance(frv, psi, gd), i);
    if (s.SHIPDAT(28) == 2.0f) {
      // Two hulls: twice the single-hull value times the interference factor.
      const double k = KINT14(spacing_ratio(s), frv);
      T(kCrRow, i) = static_cast<float>(T(kCrRow, i) * k + T(kCrRow, i) * k);
    }
  }
  return Outcome::Filled;
}

Outcome series15(State& s) {
  const auto& C = s.SHIPDAT;
  auto& T = s.RESTAB;
  const float hulls = C(27);
  if (hulls > 2.0f && hulls != 3.0f) {
    con().write_free({"СЕРИЯ 15: ЧИСЛО КОРПУСОВ="_866, hulls, "НЕ ПРЕДУСМОТРЕНО (ОДИН, ДВА ИЛИ ТРИ)"_866});
    return Outcome::Refused;
  }
  const float psi = psi_powers(s, 1).p[1];
  const float gd = displacement_weight(s);
  for (int i = 1; i <= 10; ++i) {
    const float frv = volumetric_froude(s, T(2, i));
    const float frl = T(4, i);
    T(kCrRow, i) = cr_from_resistance(s, single_hull_resistance(frv, psi, gd), i);
    float r3 = 0.0f;     // three-hull R/(rho g V)
    float big_r3 = 0.0f;  // three-hull residual resistance, N
    if (hulls == 3.0f) {
      r3 = KINT15B(C(30), frl);
      big_r3 = static_cast<float>(static_cast<double>(r3) * gd);
      T(kCrRow, i) = cr_from_resistance(s, big_r3, i);
    } else {
      // Up to two hulls: the single-hull value times the number of hulls,
      // and times the interference factor for two.
      const float k = hulls == 2.0f ? KINT15A(spacing_ratio(s), frl) : 1.0f;
      T(kCrRow, i) = static_cast<float>(static_cast<double>(T(kCrRow, i)) * hulls * k);
    }
    con().write_free({C(30), frl, r3, big_r3, T(kCrRow, i)});
  }
  return Outcome::Filled;
}

Outcome series19(State& s) {
  const auto& C = s.SHIPDAT;
  // Every base of the power law must be positive.
  struct Base {
    int i;
    std::string_view what;
  };
  static constexpr Base kBases[] = {{3, "ДЛИНА СУДНА L="_866},
                                    {5, "ШИРИНА СУДНА B="_866},
                                    {6, "ОСАДКА СУДНА T="_866},
                                    {10, "КОЭФФИЦИЕНТ ОБЩЕЙ ПОЛНОТЫ Cb="_866},
                                    {29, "РАССТОЯНИЕ МЕЖДУ КОРПУСАМИ s="_866}};
  bool bases_positive = true;
  for (const Base& b : kBases) bases_positive = positive_or_refused(19, b.what, C(b.i)) && bases_positive;
  if (!bases_positive) return Outcome::Refused;

  const float lb = static_cast<float>(static_cast<double>(C(3)) / C(5));
  const float bt = static_cast<float>(static_cast<double>(C(5)) / C(6));
  const float cb = C(10);
  const float sl = spacing_ratio(s);
  constexpr int n = static_cast<int>(std::size(kSeries19));
  float cr[n];
  float fr[n];
  for (int j = 0; j < n; ++j) {
    const float* p = kSeries19[j].p;
    float prod = exp_single(p[0]);
    prod = sgl(static_cast<double>(prod) * pow_single(lb, p[1]));
    prod = sgl(static_cast<double>(prod) * pow_single(bt, p[2]));
    prod = sgl(static_cast<double>(prod) * pow_single(cb, p[3]));
    prod = sgl(static_cast<double>(prod) * pow_single(sl, p[4]));
    cr[j] = prod;
    fr[j] = kSeries19[j].f;
  }
  for (int i = 1; i <= 10; ++i) {
    s.RESTAB(kCrRow, i) = static_cast<float>(static_cast<double>(SFINEX1(n, cr, fr, s.RESTAB(4, i))) * 1000.0f);
  }
  return Outcome::Filled;
}

}  // namespace qv::resistance
