// CRPS3: database series 3. The residual-resistance coefficient from the
// tables of "resist3.bd" (the series' digitised curves, which the user
// supplies): a basic coefficient over the block coefficient and the
// Froude number; a factor for x_c/L from the table of the ship's
// block-coefficient band; a factor for L/V^(1/3) normalised to the series'
// own L/V^(1/3) at the ship's block coefficient; a factor for B/T over the
// Froude number and one for B/T alone.
//
// Rows: 5 basic coefficient x1000, 6 x_c/L factor, 7 L/V^(1/3) factor, 8 and
// 9 B/T factors, 10 their product, Cr x1000 (reduced further by the totals
// for variant 4).
//
// Checks as in series 1 (unusable tables, ratios that cannot be formed,
// values that are not finite numbers).
#include "database/database.hpp"
#include "database/table_use.hpp"
#include "resistance.hpp"

namespace qv::resistance {

void CRPS3(State& s, std::int32_t& IER) {
  using namespace dbseries;
  const auto& C = s.SHIPDAT;
  const auto& R = s.RANGETAB;
  IER = 1;
  SPEEDS(s);
  const float cb = C(10);
  const float xcl = R(2, 3);
  const float bt = R(4, 3);
  const float lv = R(5, 3);
  if (!ratio_defined(xcl, "Xc/L", "Xc, L", C(7), C(4), IER) ||
      !ratio_defined(lv, "L/V^(1/3)", "L, V", C(3), C(9), IER) ||
      !ratio_defined(bt, "B/T", "B, T", C(5), C(6), IER))
    return;

  if (!read(s, 3, "S3-1", IER)) return;
  if (!fill_row(s, 5, [&](int i) { return 1000.0 * at(s, cb, fr(s, i)); }, IER)) return;

  if (!read(s, 3, cb <= 0.65f ? "S3-2" : cb <= 0.75f ? "S3-3" : "S3-4", IER)) return;
  if (!fill_row(s, 6, [&](int i) { return static_cast<double>(at(s, xcl, fr(s, i))); }, IER)) return;

  // The series' own L/V^(1/3) for the ship's block coefficient.
  if (!read(s, 2, "S3-1-1", IER)) return;
  const float p0 = curve(s, cb);

  if (!read(s, 3, "S3-5", IER)) return;
  auto lv_factor = [&](int i) { return static_cast<double>(at(s, lv, fr(s, i))) / at(s, p0, fr(s, i)); };
  if (!fill_row(s, 7, lv_factor, IER)) return;

  if (!read(s, 3, "S3-6-1", IER)) return;
  if (!fill_row(s, 8, [&](int i) { return static_cast<double>(at(s, bt, fr(s, i))); }, IER)) return;

  if (!read(s, 2, "S3-6-2", IER)) return;
  const float k9 = curve(s, bt);
  if (!fill_row(s, 9, [&](int) { return static_cast<double>(k9); }, IER)) return;

  if (!fill_row(s, 10, [&](int i) { return product(s, 5, 9, i); }, IER, false)) return;
  CREZ2(s, IER);
}

}  // namespace qv::resistance
