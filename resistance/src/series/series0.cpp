// Series 0: the user's own curve of the residual-resistance coefficient
// Cr x1000 at five Froude numbers (by length), continued to Froude number 0
// by the line through its first two points (not below 0), interpolated at
// each speed of the grid. Rows 5 and 8 hold the curve's value, rows 6 and 7
// the factor 1.
#include "qv/interp.hpp"
#include "resistance.hpp"

namespace qv::resistance {

void users_curve(State& s, std::int32_t& IER) {
  const auto& C = s.SHIPDAT;
  auto& T = s.RESTAB;
  IER = 1;
  SPEEDS(s);
  float x[6], y[6];
  x[0] = 0.0f;
  for (int k = 1; k <= 5; ++k) {
    x[k] = C(38 + k);
    y[k] = C(33 + k);
  }
  y[0] = static_cast<float>(static_cast<double>(y[1]) +
                            (static_cast<double>(y[1]) - y[2]) / (static_cast<double>(x[1]) - x[2]) *
                                (static_cast<double>(x[0]) - x[1]));
  if (y[0] < 0.0f) y[0] = 0.0f;
  for (int i = 1; i <= 10; ++i) {
    T(5, i) = qv::SFINEX1(6, y, x, T(4, i));
    T(6, i) = 1.0f;
    T(7, i) = 1.0f;
    T(8, i) = T(5, i);
  }
  CREZ2(s, IER);
}

}  // namespace qv::resistance
