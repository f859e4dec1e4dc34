// WRTREZ: "ostres.tmp" for the front-end: the series number, the eight
// applicability ranges and one line of ten values for each result row.
// Departures: none.
#include <array>
#include <span>

#include "qv/records.hpp"
#include "resistance.hpp"

namespace qv::resistance {

void WRTREZ() {
  const auto& C = SHIPDAT;
  qv::Unit out(3);
  out.open_or_create("ostres.tmp");
  static const qv::Format kSeries("(F15.3)");
  static const qv::Format kRange("(1X,3F15.3)");
  static const qv::Format kRow("(1X,10F15.3)");
  out.write(kSeries, {C(24)});

  std::array<float, 24> ranges{};  // parameter by parameter
  for (int p = 1; p <= 8; ++p)
    for (int k = 1; k <= 3; ++k) ranges[static_cast<std::size_t>((p - 1) * 3 + (k - 1))] = RANGETAB(p, k);
  out.write(kRange, {std::span<const float>(ranges)});

  const int n = (C(24) == 0.0f) ? 22 : whole_part(static_cast<double>(NROWS) + 0.5);
  std::array<float, 24 * 10> rows{};  // row by row
  for (int r = 1; r <= n; ++r)
    for (int i = 1; i <= 10; ++i) rows[static_cast<std::size_t>((r - 1) * 10 + (i - 1))] = RESTAB(r, i);
  out.write(kRow, {std::span<const float>(rows.data(), static_cast<std::size_t>(n) * 10)});
  out.close();
}

}  // namespace qv::resistance
