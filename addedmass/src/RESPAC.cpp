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
// The closures of the hull:
//  * A station whose keel point lies off the centre plane has its flat of
//    bottom panelled with its contour (M2FLAT): the flat takes its share of
//    the contour's segments (FLATSG), so that it adds no panels; a contour
//    with a flat of bottom gets at least two segments (one for the flat, one
//    for the side), four in a double body (the flat and its mirror, and two
//    for the side, so that the waterline is a point of the contour and the
//    double body is panelled symmetrically about it).
//  * An end station off the centre plane is closed by a transom (PANTRM),
//    whose panels come on top of the count asked for: two triangles (or one
//    trapezoid) for each segment of its contour and each of its rings
//    (TRMRNG), the segments across its flat of bottom and on the centre
//    plane left out, and as many again for each of the three strips that
//    the gap next to it gains (PANGAP), as the gap at an end into which a
//    flat of bottom runs gains them too. The panel limit counts them all, so
//    that it holds with the closures; the fewest panels, with the largest
//    transoms, fit it.
#include <algorithm>
#include <array>

#include "hull_routines.hpp"

namespace qv::addedmass {

// The shapes the re-spacing rests on: the fewest panels it can make (one
// segment a contour on the most stations) fit the panel arrays, so the
// limit can always be kept, and the most points of a contour (49 segments,
// their ends doubled) fit a station column.
static_assert(2 * (MAXST - 1) * 4 + 2 * 2 * (49 + 3) * 4 <= MAXPAN);
static_assert(2 * (COLLEN / 2 - 1 + 1) <= COLLEN);

namespace {

// Whether a station (not a single point) has its keel point off the centre
// plane: a flat of bottom.
bool flat_of_bottom(const StationTable& st, std::int32_t t) { return st.npt(t) != 2 && st.ofs(2, t) > 0.0f; }

// The segments of each station's flat of bottom in contours of p segments
// (FLATSG). A station whose keel lies on the centre plane takes those of
// its nearest station with a flat (the one aft of it where two are as
// near), its flat of no breadth, so that its points answer theirs across
// the gap.
std::array<std::int32_t, MAXST> flat_segments(const StationTable& st, std::int32_t p) {
  std::array<std::int32_t, MAXST> nb{};
  auto at = [&nb](std::int32_t t) -> std::int32_t& { return nb[static_cast<std::size_t>(t - 1)]; };
  for (std::int32_t t = 1; t <= st.NS; ++t)
    if (flat_of_bottom(st, t)) at(t) = FLATSG(st.npt(t), st.OFS[static_cast<std::size_t>(t - 1)], p, st.MIRROR);
  for (std::int32_t t = 1; t <= st.NS; ++t) {
    for (std::int32_t d = 1; at(t) == 0 && d < st.NS; ++d) {
      for (const std::int32_t u : {t - d, t + d})
        if (at(t) == 0 && u >= 1 && u <= st.NS && flat_of_bottom(st, u)) at(t) = at(u);
    }
  }
  return nb;
}

}  // namespace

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

  bool flat = false;
  for (std::int32_t t = 1; t <= NS; ++t) flat = flat || flat_of_bottom(st, t);
  const std::int32_t least = flat ? (st.MIRROR ? 4 : 2) : 1;
  st.RINGS = {TRMRNG(st, 1), TRMRNG(st, NS)};
  // The ends into which the edge of a transom or the corner of a flat of
  // bottom runs: a transom at the end, or a flat of bottom at the station
  // next to it (a gap with a one-point station is a fan, which takes no
  // strips). The strips reach their whole pattern where that transom or
  // flat is at least half as wide as the station next to the end, and
  // shrink toward the end in proportion below that: a closure that fades
  // to nothing takes its strips with it, so that the added masses go on
  // continuously into those of a hull that closes as typed.
  for (std::size_t e = 0; e < 2; ++e) {
    const std::int32_t end = e == 0 ? 1 : NS, next = e == 0 ? std::min(2, NS) : std::max(NS - 1, 1);
    st.STRIPS[e] = 0.0f;
    if (st.npt(end) == 2 || st.npt(next) == 2) continue;
    const double beside = widest_half_breadth(st, next);
    double share = 0.0;
    if (st.RINGS[e] > 0) share = beside > 0.0 ? widest_half_breadth(st, end) / beside : 1.0;
    if (flat_of_bottom(st, next)) share = std::max(share, static_cast<double>(st.ofs(2, next)) / beside);
    st.STRIPS[e] = static_cast<float>(std::min(1.0, 2.0 * share));
  }
  // The rows of panels of the closures at the ends: a transom's rings, and
  // the three strips that an end's gap gains (PANGAP).
  std::int32_t rings = 0;
  for (std::size_t e = 0; e < 2; ++e) rings += st.RINGS[e] + (st.STRIPS[e] > 0.0f ? 3 : 0);
  auto count = [&](std::int32_t segs) {
    const std::int32_t per_quad = PTYPE == 2.0f ? 1 : 2;
    return (PTYPE == 2.0f ? (NS - 1) * segs : per_segment * segs) + per_quad * rings * segs;
  };
  const std::int32_t asked = p;
  p = std::max(p, least);
  while (count(p) > LIMIT && p > least) p = p - 1;
  p = std::clamp(p, least, COLLEN / 2 - 1);

  Q = 2 * (p + 1);
  const std::array<std::int32_t, MAXST> flats = flat ? flat_segments(st, p) : std::array<std::int32_t, MAXST>{};
  for (std::int32_t t = 1; t <= NS; ++t) {
    auto& col = st.OFS[static_cast<std::size_t>(t - 1)];
    const Contour in = col;
    if (flat && st.npt(t) != 2) {
      M2FLAT(st.npt(t), in, col, p, flats[static_cast<std::size_t>(t - 1)], st.MIRROR);
    } else {
      M2(st.npt(t), in, col, Q);
    }
    std::fill(col.begin() + Q, col.end(), 0.0f);
  }
  return p < asked;
}

}  // namespace qv::addedmass
