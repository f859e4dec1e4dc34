// Re-spacing of one station contour to points at equal arc length.
//
// Method: equal arc-length re-spacing of the polyline through the offsets by
// linear interpolation along it, the usual preparation of station contours
// for a source panel method of the Hess & Smith (1964) kind.
// Short and degenerate contours:
//  * When the walk reaches the last input point before it has placed every
//    intermediate point, because the distances it passes over as coincident
//    (under 0.001) add up to more than one step (a model-scale contour whose
//    points lie less than 1 mm apart), it is walked again passing over only
//    distances below 1e-6 of the contour's length, so that the points follow
//    the contour, not its chord.
//  * Points still missing then (a contour of zero length, or rounding of the
//    last step) are spaced evenly on the straight line from the last placed
//    point to the last input point, so every output point is defined.
#include "hull_routines.hpp"

namespace qv::addedmass {

namespace {

struct P2 {
  float z, y;
};

P2 point(std::span<const float> c, int j) {  // point j (1-based) of a contour
  return {c[static_cast<std::size_t>(2 * j - 2)], c[static_cast<std::size_t>(2 * j - 1)]};
}
void put(std::span<float> c, int j, P2 p) {
  c[static_cast<std::size_t>(2 * j - 2)] = p.z;
  c[static_cast<std::size_t>(2 * j - 1)] = p.y;
}
float dist(P2 a, P2 b) {
  const float dz = b.z - a.z;
  const float dy = b.y - a.y;
  return static_cast<float>(std::sqrt(static_cast<double>(dz * dz + dy * dy)));
}

}  // namespace

void M2(std::int32_t NIN, std::span<const float> IN, std::span<float> OUT, std::int32_t NOUT) {
  const int n = NIN / 2;
  const int m = NOUT / 2;
  if (m < 1) return;
  if (NIN == 2 || n < 1) {
    const P2 only = point(IN, 1);
    for (int j = 1; j <= m; ++j) put(OUT, j, only);
    return;
  }

  float S = 0.0f;
  for (int j = 2; j <= n; ++j) S += dist(point(IN, j - 1), point(IN, j));

  // The walk: points placed every `step` of arc length from the first input
  // point; a distance below `passed` is passed over. Returns the number of
  // output points given (the first one included).
  auto walk = [&](float passed) {
    P2 P = point(IN, 1);
    put(OUT, 1, P);
    int placed = 1;
    if (m <= 2) return placed;
    const float step = S / static_cast<float>(m - 1);
    float l = 0.0f;
    for (int j = 2; j <= n && placed < m - 1; ++j) {
      const P2 N = point(IN, j);
      for (;;) {
        const float E = dist(P, N);
        if (E < passed) {
          P = N;
          break;
        }
        l += E;
        if (l < step) {
          P = N;
          break;
        }
        const float f = (step - l + E) / E;
        P = {P.z + (N.z - P.z) * f, P.y + (N.y - P.y) * f};
        put(OUT, ++placed, P);
        l = 0.0f;
        if (placed == m - 1) break;
      }
    }
    return placed;
  };

  int placed = walk(0.001f);
  if (placed < m - 1 && S > 0.0f) placed = walk(static_cast<float>(1e-6 * static_cast<double>(S)));

  const P2 last = point(IN, n);
  if (placed < m - 1) {
    const P2 from = point(OUT, placed);
    const int gaps = m - placed;
    for (int j = placed + 1; j < m; ++j) {
      const float f = static_cast<float>(j - placed) / static_cast<float>(gaps);
      put(OUT, j, {from.z + (last.z - from.z) * f, from.y + (last.y - from.y) * f});
    }
  }
  put(OUT, m, last);
}

}  // namespace qv::addedmass
