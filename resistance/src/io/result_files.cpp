// The result files of a run, written by the driver after the results are
// checked: "resist.dat" for the stopping program (the speeds 1, 3, 6, 8 and
// 10 with resistance and effective power, with and without the sea margin)
// and, by WRTREZ, "ostres.tmp" for the front-end (the series number, the
// eight applicability ranges and one line of ten values for each result
// row).
#include <array>
#include <span>

#include "qv/records.hpp"
#include "resistance.hpp"
#include "series/registry.hpp"

namespace qv::resistance {

void write_resist_dat(const State& s) {
  const auto& T = s.RESTAB;
  const int q = row_offset(s);
  qv::Unit out(2);
  out.open_or_create("resist.dat");
  static const qv::Format kRecord("(5f10.2)");
  for (int i : kResistDatSpeeds)
    out.write(kRecord, {T(1, i), T(15 + q, i), T(19 + q, i), T(17 + q, i), T(21 + q, i)});
  out.close();
}

void WRTREZ(const State& s) {
  const auto& C = s.SHIPDAT;
  qv::Unit out(3);
  out.open_or_create("ostres.tmp");
  static const qv::Format kSeries("(F15.3)");
  static const qv::Format kRange("(1X,3F15.3)");
  static const qv::Format kRow("(1X,10F15.3)");
  out.write(kSeries, {C(24)});

  std::array<float, 24> ranges{};  // parameter by parameter
  for (int p = 1; p <= 8; ++p)
    for (int k = 1; k <= 3; ++k) ranges[static_cast<std::size_t>((p - 1) * 3 + (k - 1))] = s.RANGETAB(p, k);
  out.write(kRange, {std::span<const float>(ranges)});

  // NROWS rows, or the result rows of a series without ranges (the user's
  // curve, whose NROWS is 0).
  const Series* series = series_of(s.NSI);
  const float nrows = (series != nullptr && series->ranges.empty()) ? series->result_rows : s.NROWS;
  const int n = whole_part(static_cast<double>(nrows) + 0.5);
  std::array<float, 24 * 10> rows{};  // row by row
  for (int r = 1; r <= n; ++r)
    for (int i = 1; i <= 10; ++i) rows[static_cast<std::size_t>((r - 1) * 10 + (i - 1))] = s.RESTAB(r, i);
  out.write(kRow, {std::span<const float>(rows.data(), static_cast<std::size_t>(n) * 10)});
  out.close();
}

}  // namespace qv::resistance
