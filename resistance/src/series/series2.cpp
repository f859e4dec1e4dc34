// CRPS2: database series 2. The residual-resistance coefficient from the
// tables of "resist2.bd" and "resist1.bd" (the series' digitised curves,
// which the user supplies): a basic coefficient over x_c/L, the
// block coefficient and the Froude number, taken at x_c/L = -0.03 outside
// the band -0.03 to -0.02; a correction for x_c/L outside that band from the
// table of the ship's block-coefficient band; factors for L/B normalised to
// L/B = 7.3 and for B/T normalised to B/T = 3, from the tables of series 1.
//
// Rows: 5 basic coefficient x1000, 6 x_c/L correction, 7 L/B factor, 8 B/T
// factor, 9 their product, Cr x1000.
//
// Checks as in series 1 (unusable tables, ratios that cannot be formed,
// values that are not finite numbers).
#include "database/database.hpp"
#include "database/table_use.hpp"
#include "resistance.hpp"

namespace qv::resistance {

void CRPS2(State& s, std::int32_t& IER) {
  using namespace dbseries;
  const auto& C = s.SHIPDAT;
  IER = 1;
  SPEEDS(s);
  const float cb = C(10);
  const float xcl = s.RANGETAB(2, 3);
  const float lb = ratio(C(3), C(5));
  const float bt = ratio(C(5), C(6));
  if (!ratio_defined(xcl, "Xc/L", "Xc, L", C(7), C(4), IER) ||
      !ratio_defined(lb, "L/B", "L, B", C(3), C(5), IER) || !ratio_defined(bt, "B/T", "B, T", C(5), C(6), IER))
    return;
  const bool in_band = xcl >= -0.03f && xcl <= -0.02f;
  const float x = in_band ? xcl : -0.03f;

  if (!read(s, 4, "S2-11", IER)) return;
  if (!fill_row(s, 5, [&](int i) { return 1000.0 * at(s, x, cb, fr(s, i)); }, IER)) return;

  // The x_c/L correction table of the block-coefficient band; none inside
  // the band of x_c/L for the middle block coefficients.
  std::string_view correction;
  if (cb < 0.575f)
    correction = "S2-4";
  else if (cb >= 0.625f)
    correction = "S2-6";
  else if (xcl < -0.03f)
    correction = "S2-5-1";
  else if (xcl > -0.02f)
    correction = "S2-5-2";
  if (!correction.empty() && !read(s, 3, correction, IER)) return;
  if (!fill_row(s, 6, [&](int i) { return in_band ? 1.0 : at(s, xcl, fr(s, i)); }, IER)) return;

  if (!read(s, 3, "S1-3", IER)) return;
  auto lb_factor = [&](int i) { return static_cast<double>(at(s, lb, fr(s, i))) / at(s, 7.3f, fr(s, i)); };
  if (!fill_row(s, 7, lb_factor, IER)) return;

  if (!read(s, 3, beam_draught_key(lb), IER)) return;
  auto bt_factor = [&](int i) { return static_cast<double>(at(s, bt, fr(s, i))) / at(s, 3.0f, fr(s, i)); };
  if (!fill_row(s, 8, bt_factor, IER)) return;

  if (!fill_row(s, 9, [&](int i) { return product(s, 5, 8, i); }, IER, false)) return;
  CREZ2(s, IER);
}

}  // namespace qv::resistance
