// The forms of the series number and of the row count that the routines of
// a run share.
#include <cmath>

#include "resistance.hpp"

namespace qv::resistance {

std::int32_t whole_part(double v) {
  // Values beyond the integer range (or not a number) cannot name a series
  // or a variant; they are held at the range's ends (NaN at 0), so that the
  // conversion cannot overflow.
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<std::int32_t>(v);
}

std::int32_t series_ns(const State& s) { return whole_part(static_cast<double>(s.SHIPDAT(24)) + 0.5); }

std::int32_t series_variant(const State& s) { return whole_part(static_cast<double>(s.SHIPDAT(25)) + 0.5); }

bool series_number_valid(float c24) {
  return c24 >= 0.0f && c24 <= 19.0f && std::trunc(c24) == c24;
}

int row_offset(const State& s) {
  if (s.NROWS == 0.0f) return 0;
  return static_cast<int>(static_cast<double>(s.NROWS) - 21.5);
}

float cube_root_volume(const State& s) {
  return static_cast<float>(std::pow(static_cast<double>(s.SHIPDAT(9)), static_cast<double>(0.333333f)));
}

}  // namespace qv::resistance
