// CALPRD: applicability ranges of the residual-resistance series: lower and
// upper limit and the ship's actual value of eight hull parameters, and the
// number of result-table rows of "ostres.tmp". The limits of each series are
// its range row of the registry (series/registry.cpp), with the limits that
// the ship's own values give (series 3, 5 and 12).
//
// A series number that is not a whole number 0..19 gets an all-zero table
// and no rows; the driver refuses the task, naming the number.
#include "resistance.hpp"
#include "series/registry.hpp"

namespace qv::resistance {
namespace {

// Stores a range row parameter by parameter: its limits, and the actual
// values of parameters 2 to 5 it sets (L/B on the second length, Cb/Cp as
// parameter 5, Cp as parameter 1 where the row says so).
void store_row(State& s, const RangeRow& row) {
  const auto& C = s.SHIPDAT;
  auto& R = s.RANGETAB;
  for (int p = 1; p <= 8; ++p) {
    R(p, 1) = row.p[p - 1].lo;
    R(p, 2) = row.p[p - 1].hi;
  }
  if (row.actual & kCpAsParameter1) R(1, 3) = C(11);
  if (row.set2) R(2, 3) = ratio(C(7), C(4));
  if (row.set3) R(3, 3) = (row.actual & kSecondLengthLB) ? ratio(C(4), C(5)) : ratio(C(3), C(5));
  if (row.set4) R(4, 3) = ratio(C(5), C(6));
  if (row.set5) R(5, 3) = (row.actual & kMidshipAsParameter5) ? ratio(C(10), C(11)) : ratio(C(3), cube_root_volume(s));
}

}  // namespace

void CALPRD(State& s) {
  const auto& C = s.SHIPDAT;
  auto& R = s.RANGETAB;
  const Series* series = series_number_valid(C(24)) ? series_of(series_ns(s)) : nullptr;

  R = {};
  R(1, 3) = C(10);
  R(6, 3) = C(27);
  R(7, 3) = C(25);
  R(8, 3) = C(26);

  const RangeRow* row = series != nullptr ? range_row(*series, series_variant(s)) : nullptr;
  if (row == nullptr) {
    s.NROWS = 0.0f;
    return;
  }
  store_row(s, *row);
  if (series->range_rule != nullptr) series->range_rule(s, R);
  s.NROWS = series->result_rows;
}

}  // namespace qv::resistance
