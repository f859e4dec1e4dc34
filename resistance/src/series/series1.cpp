// CRPS1: database series 1. The residual-resistance coefficient of a
// displacement ship from the tables of "resist1.bd" (the series' digitised
// curves, which the user supplies): a basic coefficient over the
// block coefficient and the Froude number, a factor for L/B normalised to
// L/B = 5.64, and a factor for B/T from the table of the ship's L/B band.
//
// Rows: 5 basic coefficient x1000, 6 L/B factor, 7 B/T factor, 8 their
// product, Cr x1000.
//
// Checks: a table the interpolation cannot use is a data error before it
// is interpolated; an L/B or B/T that cannot be formed (a zero breadth or
// draught) is refused with a console line before any table is read; a row
// value that is not a finite number is a data error, never a result.
#include "database/database.hpp"
#include "database/table_use.hpp"
#include "resistance.hpp"

namespace qv::resistance {

void CRPS1(State& s, std::int32_t& IER) {
  using namespace dbseries;
  const auto& C = s.SHIPDAT;
  IER = 1;
  SPEEDS(s);
  const float cb = C(10);
  const float lb = ratio(C(3), C(5));
  const float bt = ratio(C(5), C(6));
  if (!ratio_defined(lb, "L/B", "L, B", C(3), C(5), IER) || !ratio_defined(bt, "B/T", "B, T", C(5), C(6), IER))
    return;
  std::int32_t v = whole_part(static_cast<double>(C(25)) + 0.5);
  if (v != 2 && v != 4) v = 2;

  if (!read(s, 3, v == 2 ? "S1-1" : "S1-2", IER)) return;
  if (!fill_row(s, 5, [&](int i) { return 1000.0 * at(s, cb, fr(s, i)); }, IER)) return;

  if (!read(s, 3, v == 2 ? "S1-3" : "S1-4", IER)) return;
  auto lb_factor = [&](int i) { return static_cast<double>(at(s, lb, fr(s, i))) / at(s, 5.64f, fr(s, i)); };
  if (!fill_row(s, 6, lb_factor, IER)) return;

  if (!read(s, 3, beam_draught_key(lb), IER)) return;
  if (!fill_row(s, 7, [&](int i) { return static_cast<double>(at(s, bt, fr(s, i))); }, IER)) return;

  if (!fill_row(s, 8, [&](int i) { return product(s, 5, 7, i); }, IER, false)) return;
  CREZ2(s, IER);
}

}  // namespace qv::resistance
