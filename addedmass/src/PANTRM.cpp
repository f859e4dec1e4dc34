// The flat face that closes the hull at an end station off the centre plane
// (a transom, or any blunt end), between the station's contour and the
// centre plane.
//
// Method: plane source panels (Hess & Smith, 1964) on the face x = the end
// station's abscissa. The contour (closed at its keel, M2FLAT) bounds the
// face with the centre plane; its half-breadths scaled by s/n, s = 0 … n,
// give n + 1 rings from the centre plane out to the contour, and each
// segment of the contour between two rings is a quadrilateral in the face:
// two triangles, or one trapezoid, as on the rest of the hull. The rings
// are as many as the stations' spacing goes into the face's largest
// half-breadth, so that its panels are about as wide across as the hull's
// next to it are long. A quadrilateral wholly in the centre plane, and one
// across the flat of bottom (its corners on one line), bounds no water and
// is left out. Below z = 0 each quadrilateral is split along one diagonal,
// above it along the other, so that a double body is panelled symmetrically.
#include <algorithm>
#include <cmath>

#include "hull_routines.hpp"

namespace qv::addedmass {

namespace {

constexpr std::int32_t MAXRINGS = COLLEN / 2 - 1;  // as many as a contour's segments at most

}  // namespace

float widest_half_breadth(const StationTable& st, std::int32_t t) {
  float widest = 0.0f;
  if (st.npt(t) == 2) return widest;
  for (std::int32_t k = 2; k <= st.npt(t); k += 2) widest = std::max(widest, st.ofs(k, t));
  return widest;
}

std::int32_t TRMRNG(const StationTable& st, std::int32_t t) {
  const std::int32_t NS = st.NS;
  if ((t != 1 && t != NS) || NS < 2 || st.npt(t) == 2) return 0;
  const float widest = widest_half_breadth(st, t);
  if (!(widest > 0.0f)) return 0;
  const double spacing = std::fabs(static_cast<double>(st.xst(t == 1 ? 2 : NS - 1)) - st.xst(t));
  if (!(spacing > 0.0)) return MAXRINGS;
  const double rings = std::round(static_cast<double>(widest) / spacing);
  return static_cast<std::int32_t>(std::clamp(rings, 1.0, static_cast<double>(MAXRINGS)));
}

void PANTRM(const StationTable& st, std::int32_t t, std::int32_t Q, float PTYPE, PanelSet& pan) {
  if (t != 1 && t != st.NS) return;
  const std::int32_t rings = st.RINGS[t == 1 ? 0 : 1];
  if (rings == 0) return;
  const auto& col = st.OFS[static_cast<std::size_t>(t - 1)];
  const float x = st.xst(t);
  const bool forward = t == st.NS && t != 1;
  // Point j of the contour scaled across by f.
  auto point = [&](std::int32_t j, float f) {
    return V3{x, col[static_cast<std::size_t>(2 * j - 1)] * f, col[static_cast<std::size_t>(2 * j - 2)]};
  };
  const std::int32_t p = Q / 2 - 1;
  for (std::int32_t s = 0; s < rings; ++s) {
    const float inner = static_cast<float>(s) / static_cast<float>(rings);
    const float outer = static_cast<float>(s + 1) / static_cast<float>(rings);
    for (std::int32_t j = 1; j <= p; ++j) {
      // The inner ring taken first gives normals aft, the outer forward.
      V3 A1 = point(j, inner), A2 = point(j + 1, inner), B1 = point(j, outer), B2 = point(j + 1, outer);
      if (forward) {
        std::swap(A1, B1);
        std::swap(A2, B2);
      }
      const TriPair tp = split_quad(A1, A2, B1, B2, A2.z > 0.0f);
      if (PTYPE == 2.0f) {
        store_trapezoid(pan, tp);
      } else {
        store_triangle(pan, tp.t1, cross(tp.u1, tp.v1), x);
        store_triangle(pan, tp.t2, cross(tp.u2, tp.v2), x);
      }
    }
  }
}

}  // namespace qv::addedmass
