// The resistance program's global records and the two derived forms of the
// series number and of the row count.
#include <cmath>

#include "resistance.hpp"

namespace qv::resistance {

qv::ShipDat SHIPDAT;
qv::SeaDat SEADAT;
std::int32_t NSI = 0;
ResTab RESTAB;
RangeTab RANGETAB;
float NROWS = 0.0f;
std::array<char, 60> DBDIR = [] {
  std::array<char, 60> blank{};
  blank.fill(' ');
  return blank;
}();

std::int32_t whole_part(double v) {
  // Values beyond the integer range (or not a number) cannot name a series
  // or a variant; they are held at the range's ends (NaN at 0) instead of
  // overflowing the conversion.
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<std::int32_t>(v);
}

std::int32_t series_ns() { return whole_part(static_cast<double>(SHIPDAT(24)) + 0.5); }

bool series_number_valid(float c24) {
  return c24 >= 0.0f && c24 <= 19.0f && std::trunc(c24) == c24;
}

int row_offset() {
  if (NROWS == 0.0f) return 0;
  return static_cast<int>(static_cast<double>(NROWS) - 21.5);
}

void reset_globals() {
  SHIPDAT = {};
  SEADAT = {};
  NSI = 0;
  RESTAB = {};
  RANGETAB = {};
  NROWS = 0.0f;
  DBDIR.fill(' ');
}

}  // namespace qv::resistance
