// Fan of triangular panels between a station of one point (a pointed bow or
// stern) and the contour of its neighbour.
//
// Method: plane triangular source panels (Hess & Smith, 1964).
// A triangle whose every corner lies on the centre plane is left out (see
// store_triangle).
#include "hull_routines.hpp"

namespace qv::addedmass {

void PANEND(float xa, float xb, const Contour& CONA, const Contour& CONB, std::int32_t Q,
            PanelSet& pan, std::int32_t G) {
  const std::int32_t p = Q / 2 - 1;
  for (std::int32_t j = 1; j <= p; ++j) {
    if (G == 1) {  // the first station is the point
      const V3 S = contour_point(CONA, xa, 1);
      const V3 P3 = contour_point(CONB, xb, j);
      const V3 P4 = contour_point(CONB, xb, j + 1);
      store_triangle(pan, {S, P3, P4}, cross(P4 - S, P3 - S), (xa + 2.0f * xb) * THIRD);
    } else {  // the second station of the gap is the point
      const V3 S = contour_point(CONB, xb, 1);
      const V3 P1 = contour_point(CONA, xa, j);
      const V3 P2 = contour_point(CONA, xa, j + 1);
      store_triangle(pan, {S, P1, P2}, cross(P1 - S, P2 - S), (2.0f * xa + xb) * THIRD);
    }
  }
}

}  // namespace qv::addedmass
