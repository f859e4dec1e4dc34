// Trapezoidal panels of one gap between two stations.
//
// Method: plane quadrilateral source panels (Hess & Smith, 1964), each the
// union of the two triangles of its quadrilateral: normal and area the sums
// of the triangles', centroid the mean of their centroids.
// Departures: none.
#include "hull_routines.hpp"

namespace qv::am {

void PANTRP(const StationTable& st, float xa, float xb, const Contour& CONA, const Contour& CONB,
            std::int32_t Q, PanelSet& pan, std::int32_t G) {
  const std::int32_t p = Q / 2 - 1;
  for (std::int32_t j = 1; j <= p; ++j) {
    const TriPair tp = PANDIF(CONA, CONB, xa, xb, j, G, st);
    const V3 N1 = cross(tp.u1, tp.v1);
    const V3 N2 = cross(tp.u2, tp.v2);
    const float l1 = length(N1);
    const float l2 = length(N2);
    const auto& [P1, P2, P3, P4] = tp.P;
    const V3 d1 = tp.diag23 ? P2 : P1;  // the diagonal's corners
    const V3 d2 = tp.diag23 ? P3 : P4;
    const V3 o1 = tp.diag23 ? P1 : P2;  // the other two
    const V3 o2 = tp.diag23 ? P4 : P3;

    const auto i = static_cast<std::size_t>(pan.F);
    pan.PCX[i] = (xa + xb) / 2.0f;
    pan.PCY[i] = (2.0f * (d1.y + d2.y) + o1.y + o2.y) * SIXTH;
    pan.PCZ[i] = (2.0f * (d1.z + d2.z) + o1.z + o2.z) * SIXTH;
    pan.PVX[i] = (N1.x + N2.x) / 2.0f;
    pan.PVY[i] = (N1.y + N2.y) / 2.0f;
    pan.PVZ[i] = (N1.z + N2.z) / 2.0f;
    pan.PNX[i] = (N1.x / l1 + N2.x / l2) / 2.0f;
    pan.PNY[i] = (N1.y / l1 + N2.y / l2) / 2.0f;
    pan.PNZ[i] = (N1.z / l1 + N2.z / l2) / 2.0f;
    pan.PAREA[i] = (l1 + l2) / 2.0f;
    // Corners round the quadrilateral: P1, P2, P4, P3.
    pan.NCORN[i] = 4;
    std::size_t n = 0;
    for (const V3& c : {P1, P2, P4, P3}) pan.CORN[i][n++] = {c.x, c.y, c.z};
    pan.F += 1;
  }
}

}  // namespace qv::am
