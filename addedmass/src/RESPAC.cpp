// Number of points per station contour for the requested panel count, and
// the re-spacing of every station to that number.
//
// Method: panel budget of a constant-strength source panel method (Hess &
// Smith, 1964): two triangles (or one trapezoid) per segment and gap, an
// even number of segments per contour, the whole within the panel limit.
// Bounds of the count:
//  * The segments per contour are kept between 1 and 49, since a station
//    column holds 50 points, so that a short hull with a large request (two
//    stations, or trapezoids on few stations) never yields more points than
//    a column holds, nor a negative request no segment at all.
//  * A divisor of the count rules that is not positive (both end stations
//    single points and fewer than three stations) is taken as 1.
#include <algorithm>

#include "hull_routines.hpp"

namespace qv::addedmass {

// The shapes the re-spacing rests on: the fewest panels it can make (one
// segment a contour on the most stations) fit the panel arrays, so the
// limit can always be kept, and the most points of a contour (49 segments,
// their ends doubled) fit a station column.
static_assert(2 * (MAXST - 1) <= MAXPAN);
static_assert(2 * (COLLEN / 2 - 1 + 1) <= COLLEN);

bool RESPAC(StationTable& st, std::int32_t NPAN, std::int32_t& Q, float PTYPE, std::int32_t LIMIT) {
  const std::int32_t NS = st.NS;
  const bool first_point = st.npt(1) == 2;
  const bool last_point = st.npt(NS) == 2;
  // Gaps weighted as panels per segment: a fan towards a one-point station
  // has one triangle a segment, an ordinary gap two.
  std::int32_t per_segment = 2 * (NS - 1);
  if (first_point && last_point) {
    per_segment = 2 * (NS - 2);
  } else if (first_point || last_point) {
    per_segment = 2 * NS - 3;
  }
  per_segment = std::max(per_segment, 1);

  const std::int32_t Q0 = NPAN / per_segment;
  std::int32_t p = Q0 / 2;
  if (!(p % 2 == 0 && p >= 2)) p = p + 1;

  auto count = [&](std::int32_t segs) {
    return PTYPE == 2.0f ? (NS - 1) * segs : per_segment * segs;
  };
  const std::int32_t asked = p;
  while (count(p) > LIMIT) p = p - 1;
  p = std::clamp(p, 1, COLLEN / 2 - 1);

  Q = 2 * (p + 1);
  for (std::int32_t t = 1; t <= NS; ++t) {
    auto& col = st.OFS[static_cast<std::size_t>(t - 1)];
    const Contour in = col;
    M2(st.npt(t), in, col, Q);
    std::fill(col.begin() + Q, col.end(), 0.0f);
  }
  return p < asked;
}

}  // namespace qv::addedmass
