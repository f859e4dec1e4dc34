// CRPS4: database series 4. The residual-resistance coefficient from the
// tables of "resist4.bd" (the series' digitised curves, which the user
// supplies), by the bow-shape variant v (2 to 5) and the second series
// switch w (1 to 3): a basic coefficient over the block coefficient and the
// Froude number (v = 2) or over L/B, the block coefficient and the Froude
// number (one table for each of v = 3, 4, 5); for v = 2 a factor over the
// block coefficient, L/B and the Froude number; factors for x_c/L and B/T;
// for w = 2 or 3 a factor over the block coefficient from the switch's
// table.
//
// Rows: 5 basic coefficient x1000, 6 to 9 factors (1 where the variant has
// none), 10 their product, Cr x1000.
//
// Checks: a second switch outside 1 to 3 selects no factor table, and is
// refused like a bow shape that does not fit, before any table is read; the
// rest as in series 1 (unusable tables, ratios that cannot be formed,
// values that are not finite numbers).
#include "database/database.hpp"
#include "database/table_use.hpp"
#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "resistance.hpp"

namespace qv::resistance {

using namespace qv::literals;

void CRPS4(State& s, std::int32_t& IER) {
  using namespace dbseries;
  const auto& C = s.SHIPDAT;
  const auto& R = s.RANGETAB;
  IER = 1;
  SPEEDS(s);
  const std::int32_t v = whole_part(static_cast<double>(C(25)) + 0.5);
  const std::int32_t w = whole_part(static_cast<double>(C(26)) + 0.5);
  if (v <= 1 || v >= 6) {
    qv::con().write_free({"ФОРМА НОСОВОЙ ОКОНЕЧНОСТИ НЕ СООТВЕТСТВУЕТ СЕРИИ"_866});
    IER = 2;
    return;
  }
  if (w < 1 || w > 3) {
    qv::con().write_free({"ВТОРОЙ ПЕРЕКЛЮЧАТЕЛЬ СЕРИИ 4 ДОЛЖЕН БЫТЬ ОТ 1 ДО 3:"_866, C(26)});
    IER = 2;
    return;
  }
  const float cb = C(10);
  const float xcl = R(2, 3);
  const float lb = R(3, 3);
  const float bt = R(4, 3);
  if (!ratio_defined(xcl, "Xc/L", "Xc, L", C(7), C(4), IER) ||
      !ratio_defined(lb, "L/B", "L, B", C(3), C(5), IER) || !ratio_defined(bt, "B/T", "B, T", C(5), C(6), IER))
    return;

  if (v == 2) {
    if (!read(s, 3, "S4-6", IER)) return;
    if (!fill_row(s, 5, [&](int i) { return 1000.0 * at(s, cb, fr(s, i)); }, IER)) return;
    if (!read(s, 4, "S4-38", IER)) return;
    if (!fill_row(s, 6, [&](int i) { return static_cast<double>(at(s, cb, lb, fr(s, i))); }, IER)) return;
  } else {
    if (!read(s, 4, v == 3 ? "S4-39" : v == 4 ? "S4-40" : "S4-41", IER)) return;
    if (!fill_row(s, 5, [&](int i) { return 1000.0 * at(s, lb, cb, fr(s, i)); }, IER)) return;
    if (!fill_row(s, 6, [](int) { return 1.0; }, IER)) return;
  }

  if (!read(s, 3, v == 4 ? "S4-26" : "S4-27", IER)) return;
  if (!fill_row(s, 7, [&](int i) { return static_cast<double>(at(s, xcl, fr(s, i))); }, IER)) return;

  if (!read(s, 3, "S4-25", IER)) return;
  if (!fill_row(s, 8, [&](int i) { return static_cast<double>(at(s, bt, fr(s, i))); }, IER)) return;

  if (w == 1) {
    if (!fill_row(s, 9, [](int) { return 1.0; }, IER)) return;
  } else {
    if (!read(s, 3, w == 2 ? "S4-28" : "S4-42", IER)) return;
    if (!fill_row(s, 9, [&](int i) { return static_cast<double>(at(s, cb, fr(s, i))); }, IER)) return;
  }

  if (!fill_row(s, 10, [&](int i) { return product(s, 5, 9, i); }, IER, false)) return;
  CREZ2(s, IER);
}

}  // namespace qv::resistance
