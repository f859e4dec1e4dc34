// Pieces shared by the regressions of series 16 to 18: node polynomials in a
// hull parameter, factor curves interpolated over the Froude number, the
// console trace of a pass, and the refusal of a variant a series lacks.
#include "series/factor_curves.hpp"

#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/interp.hpp"
#include "qv/records.hpp"
#include "resistance.hpp"

namespace qv::resistance {

using namespace qv::literals;

float node_polynomial(std::span<const float> c, float x) {
  // Horner's rule from the highest power down, in double precision.
  double sum = 0.0;
  for (std::size_t j = c.size(); j-- > 0;) sum = sum * x + c[j];
  return static_cast<float>(sum);
}

void factor_pass(const State& s, std::string_view header, std::span<const FactorCurve> factors, Combine how,
                 std::string_view result_label, float* out) {
  for (int i = 1; i <= 10; ++i) {
    const float fr = s.RESTAB(4, i);
    con().write_free({header, fr});
    double combined = how == Combine::Product ? 1.0 : 0.0;
    for (const FactorCurve& factor : factors) {
      const float r = SFINEX1(factor.n, factor.a, factor.f, fr);
      con().write_free({factor.label, factor.x, r});
      if (how == Combine::Product) {
        combined *= r;
      } else {
        combined += r;
      }
    }
    if (how == Combine::Mean) combined /= static_cast<double>(factors.size());
    out[i - 1] = static_cast<float>(combined);
    con().write_free({result_label, out[i - 1]});
  }
}

void refuse_variant(const State& s, int ns) {
  static const qv::Format kLine("(1X,'СЕРИЯ',I3,': ВАРИАНТ',G15.7,1X,'НЕ ПРЕДУСМОТРЕН, ЕСТЬ ЛИШЬ 1 И 2')"_866);
  con().write(kLine, {ns, s.SHIPDAT(25)});
}

}  // namespace qv::resistance
