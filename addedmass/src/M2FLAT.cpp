// Re-spacing of a station contour in a hull with a flat of bottom: the
// contour closed to the centre plane at its keel.
//
// Method: the offsets of a station run from the keel point up; where the
// half-breadth at the keel is above 0 the section has a flat of bottom from
// the centre plane out to that point (the flat of bottom of the lines plan),
// which closes the section as its area in the volume already counts it. The
// closed contour is the flat, then the contour as read, then, in a double
// body, the flat's mirror image back to the centre plane at the top. The
// flat is re-spaced evenly and the contour at equal arc length (M2), each
// on its own, so that the keel point, the corner of the section, is a point
// of the re-spaced contour at every station and its panels keep the corner.
// The flat's share of the segments is its share of the closed contour's
// length, so that its panels are about as large as the side's. A station
// whose keel lies on the centre plane in such a hull (a pointed end, a
// rising keel) gets a flat of no breadth of as many segments as its
// neighbour's (RESPAC): its keel point then faces the neighbour's flat
// across the gap, whose panels close the bottom there as a fan from it, and
// its contour faces the neighbour's contour, where otherwise its lowest
// points would face the neighbour's flat and cut the bottom's corner off.
#include <algorithm>
#include <cmath>

#include "hull_routines.hpp"

namespace qv::addedmass {

std::int32_t FLATSG(std::int32_t NIN, std::span<const float> IN, std::int32_t p, bool mirror) {
  const std::int32_t n = NIN / 2;
  const float yk = IN[1];
  if (!(yk > 0.0f)) return 0;
  auto entry = [&IN](std::int32_t k) { return static_cast<double>(IN[static_cast<std::size_t>(k)]); };
  double side = 0.0;  // the contour's length from the keel point on
  for (std::int32_t j = 1; j < n; ++j) {
    const double dz = entry(2 * j) - entry(2 * j - 2), dy = entry(2 * j + 1) - entry(2 * j - 1);
    side += std::sqrt(dz * dz + dy * dy);
  }
  const std::int32_t flats = mirror ? 2 : 1;
  const double share = static_cast<double>(yk) / (flats * static_cast<double>(yk) + side);
  return std::clamp(static_cast<std::int32_t>(std::lround(p * share)), 1, (p - 1) / flats);
}

void M2FLAT(std::int32_t NIN, std::span<const float> IN, std::span<float> OUT, std::int32_t p, std::int32_t nb,
            bool mirror) {
  const float zk = IN[0], yk = IN[1];
  const std::int32_t ns = p - (mirror ? 2 : 1) * nb;

  // The flat of bottom from the centre plane out to the keel point (all at
  // the keel point where it lies on the centre plane); the contour from the
  // keel point on, which M2 begins with that point.
  const float flat[4] = {zk, 0.0f, zk, yk};
  M2(4, flat, OUT.first(static_cast<std::size_t>(2 * (nb + 1))), 2 * (nb + 1));
  M2(NIN, IN, OUT.subspan(static_cast<std::size_t>(2 * nb), static_cast<std::size_t>(2 * (ns + 1))), 2 * (ns + 1));
  if (!mirror) return;
  // The top: the flat's points mirrored about z = 0, from the contour's last
  // point (the keel point's mirror image) back to the centre plane.
  for (std::int32_t k = 1; k <= nb; ++k) {
    const auto from = static_cast<std::size_t>(2 * (nb - k));
    const auto to = static_cast<std::size_t>(2 * (nb + ns + k));
    OUT[to] = -OUT[from];
    OUT[to + 1] = OUT[from + 1];
  }
}

}  // namespace qv::addedmass
