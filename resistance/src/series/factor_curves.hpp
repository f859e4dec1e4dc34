// The regressions of series 16, 17 and 18 (CRPS8, CRPS9, CRPS10), called by
// the built-in series routine between the speed grid and the totals, and the
// pieces they share: node polynomials, factor curves over a Froude-number
// grid, the two-pass console trace and the refusal of a variant the series
// does not have.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "series/builtin.hpp"
#include "series/registry.hpp"
#include "series/series17_tables.hpp"

namespace qv::resistance {

// c[0] + c[1] x + c[2] x^2 + ... evaluated in double precision (the powers of
// x are not stored) and stored as a float.
float node_polynomial(std::span<const float> c, float x);

// Largest number of nodes of a factor curve of series 17 and 18.
inline constexpr int kMaxFactorNodes = 16;

// One factor curve for one pass: the console label, the hull parameter x of
// the pass, and the curve's node values P_n(x) over its Froude-number grid.
struct FactorCurve {
  std::string_view label;
  float x = 0.0f;
  int n = 0;
  float a[kMaxFactorNodes]{};  // node values
  float f[kMaxFactorNodes]{};  // Froude numbers of the nodes
};

// How a pass combines the factors of one speed.
enum class Combine { Product, Mean };

// One pass over the ten speeds: for speed i the line `header` with Fr =
// T(4,i), one line a factor (its label, x and R_j = SFINEX1 over its nodes at
// Fr), then the factors combined (their product, or their mean) into
// out[i-1] with the line `result_label` and that value.
void factor_pass(const State& s, std::string_view header, std::span<const FactorCurve> factors, Combine how,
                 std::string_view result_label, float* out);

// The console line refusing a variant of series `ns` other than 1 or 2; it
// names the variant C(25) as given.
void refuse_variant(const State& s, int ns);

// Series 16: prototype ships and correction factors. Fills row 10 for
// variants 1 to 3; any other variant leaves it at zero.
Outcome CRPS8(State& s);

// Series 17: five factor curves for the ship and for the base model, row 10
// = product of the ship's factors / (mean of the base model's)^4. It
// refuses the task with its console line for a variant other than 1 or 2
// (Refused), then for a variant whose node polynomials are not all supplied
// in this build (NoCoefficients: the task file is kept).
Outcome CRPS9(State& s);
// The same with the node-polynomial table given (the rows in the order of
// kSeries17).
Outcome series17_rows(State& s, std::span<const Series17Row> table);

// Series 18: three factor curves for the ship and for the prototype, row 10
// = ratio of the two products. Refused, with its console line, for a
// variant other than 1 or 2.
Outcome CRPS10(State& s);

}  // namespace qv::resistance
