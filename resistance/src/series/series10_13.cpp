// Built-in residual-resistance series 10 to 13: relative-length regressions
// of systematic-series model tests of fast displacement and semi-planing
// hulls, giving the specific residual resistance R/(rho g V) at nodes of the
// volumetric Froude number FrV, each node value a polynomial in the relative
// length psi = L / V^(1/3). Series 10, 11 and 13 run the relative-length
// routine of the built-in series (builtin.cpp) on their tables. Series 12 holds one curve for each of
// five length-breadth ratios L/B: each curve is interpolated at the speed's
// FrV (three-point, end chords beyond the nodes), and the five residual
// resistances are interpolated at the ship's L/B (end chords beyond 3.3 and
// 7.5, unclamped).
//
// Series 12 with a breadth C(5) that is not positive (L/B infinite or
// meaningless) is refused with a console line naming the breadth and no
// result file, so that no result holds an infinity.
#include <cstdint>
#include <span>

#include "series/builtin.hpp"
#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/interp.hpp"
#include "resistance.hpp"
#include "series/series10_tables.hpp"
#include "series/series11_tables.hpp"
#include "series/series12_tables.hpp"
#include "series/series13_tables.hpp"

namespace qv::resistance {

using namespace qv::literals;

Outcome series10(State& s) {
  relative_length_series(s, kSeries10Def);
  return Outcome::Filled;
}

Outcome series11(State& s) {
  relative_length_series(s, kSeries11Def);
  return Outcome::Filled;
}

Outcome series13(State& s) {
  relative_length_series(s, kSeries13Def);
  return Outcome::Filled;
}

Outcome series12(State& s) {
  const float breadth = s.SHIPDAT(5);
  if (!positive_or_refused(12, "ШИРИНА СУДНА B="_866, breadth)) return Outcome::Refused;
  const PsiPowers psi = psi_powers(s, 4);
  const float gd = displacement_weight(s);
  float a[5][kSeries12Nodes];
  float f[kSeries12Nodes];
  float lb[5];
  for (int m = 0; m < 5; ++m) {
    con().write_free({kSeries12[m].label});
    psi_node_values(kSeries12[m].nodes, psi, a[m], f);  // one Froude list for all five
    lb[m] = kSeries12[m].lb;
  }
  const float ratio = static_cast<float>(static_cast<double>(s.SHIPDAT(3)) / breadth);
  for (int i = 1; i <= 10; ++i) {
    float rr[5];
    for (int m = 0; m < 5; ++m) {
      rr[m] = static_cast<float>(static_cast<double>(SFINEX1(kSeries12Nodes, a[m], f, s.RESTAB(4, i))) * gd);
    }
    con().write_free({"I,Rr=", static_cast<std::int32_t>(i), std::span<const float>(rr, 5)});
    store_residual(s, i, SFINEX1(5, rr, lb, ratio), gd, "12 - Ro/gD,Ro,FrV=");
  }
  return Outcome::Filled;
}

}  // namespace qv::resistance
