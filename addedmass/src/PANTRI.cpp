// Triangular panels of one gap between two stations.
//
// Method: plane triangular source panels (Hess & Smith, 1964): centroid,
// outward normal from the cross product of two edges, area half its length.
// A triangle whose every corner lies on the centre plane bounds no water (a
// plate of no thickness, where a station's keel lies above the draught, as
// at a raked stem or a rounded end): it is left out. So is a triangle of no
// area (where a flat of bottom narrows to the centre plane at one station,
// or across the flat of bottom in a transom).
#include "hull_routines.hpp"

namespace qv::addedmass {

void store_triangle(PanelSet& pan, const std::array<V3, 3>& c, V3 N, float cx) {
  if (c[0].y == 0.0f && c[1].y == 0.0f && c[2].y == 0.0f) return;
  const auto i = static_cast<std::size_t>(pan.F);
  const float len = length(N);
  if (!(len > 0.0f)) return;
  pan.PCX[i] = cx;
  pan.PCY[i] = (c[0].y + c[1].y + c[2].y) * THIRD;
  pan.PCZ[i] = (c[0].z + c[1].z + c[2].z) * THIRD;
  pan.PVX[i] = N.x;
  pan.PVY[i] = N.y;
  pan.PVZ[i] = N.z;
  pan.PNX[i] = N.x / len;
  pan.PNY[i] = N.y / len;
  pan.PNZ[i] = N.z / len;
  pan.PAREA[i] = len / 2.0f;
  pan.NCORN[i] = 3;
  for (std::size_t n = 0; n < 3; ++n) pan.CORN[i][n] = {c[n].x, c[n].y, c[n].z};
  pan.F += 1;
}

void PANTRI(const StationTable& st, float xa, float xb, const Contour& CONA, const Contour& CONB,
            std::int32_t Q, PanelSet& pan, std::int32_t G) {
  const std::int32_t p = Q / 2 - 1;
  for (std::int32_t j = 1; j <= p; ++j) {
    const TriPair tp = PANDIF(CONA, CONB, xa, xb, j, G, st);
    auto mean_x = [](const std::array<V3, 3>& c) { return (c[0].x + c[1].x + c[2].x) * THIRD; };
    store_triangle(pan, tp.t1, cross(tp.u1, tp.v1), mean_x(tp.t1));
    store_triangle(pan, tp.t2, cross(tp.u2, tp.v2), mean_x(tp.t2));
  }
}

}  // namespace qv::addedmass
