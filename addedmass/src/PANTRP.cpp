// Trapezoidal panels of one gap between two stations.
//
// Method: plane quadrilateral source panels (Hess & Smith, 1964). The four
// corners of a quadrilateral between two contours need not lie in one
// plane; the panel is the flat quadrilateral through their mean plane: the
// plane through the mean of the corners normal to the quadrilateral's area
// vector (half the cross product of its diagonals, the sum of its two
// triangles' area vectors), every corner taken onto it along that normal.
// Its area is the length of the area vector, its centroid the centroid of
// the flat quadrilateral's area, on the panel.
// A quadrilateral whose every corner lies on the centre plane bounds no
// water (a plate of no thickness): it is left out, as is one of no area.
#include <cmath>

#include "hull_routines.hpp"

namespace qv::addedmass {

namespace {

struct D3 {
  double x, y, z;
};
D3 operator-(D3 a, D3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
D3 cross(D3 u, D3 v) { return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x}; }
double dot(D3 a, D3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

void store_trapezoid(PanelSet& pan, const TriPair& tp) {
  const auto& [P1, P2, P3, P4] = tp.P;
  if (P1.y == 0.0f && P2.y == 0.0f && P3.y == 0.0f && P4.y == 0.0f) return;
  const V3 N1 = cross(tp.u1, tp.v1);
  const V3 N2 = cross(tp.u2, tp.v2);

  // Corners round the quadrilateral: P1, P2, P4, P3; the mean plane.
  const V3 round[4] = {P1, P2, P4, P3};
  const D3 N = {static_cast<double>(N1.x) + N2.x, static_cast<double>(N1.y) + N2.y,
                static_cast<double>(N1.z) + N2.z};
  const double len = std::sqrt(dot(N, N));
  if (!(len > 0.0)) return;
  const D3 n = {N.x / len, N.y / len, N.z / len};
  D3 mean = {0.0, 0.0, 0.0};
  for (const V3& c : round) mean = {mean.x + c.x / 4.0, mean.y + c.y / 4.0, mean.z + c.z / 4.0};
  D3 flat[4];
  for (std::size_t k = 0; k < 4; ++k) {
    const D3 c = {round[k].x, round[k].y, round[k].z};
    const double h = dot(c - mean, n);
    flat[k] = {c.x - h * n.x, c.y - h * n.y, c.z - h * n.z};
  }
  // Centroid of the flat quadrilateral: its two triangles weighted by area.
  const double a1 = dot(cross(flat[1] - flat[0], flat[2] - flat[0]), n);
  const double a2 = dot(cross(flat[2] - flat[0], flat[3] - flat[0]), n);
  const double w1 = a1 / (3.0 * (a1 + a2)), w2 = a2 / (3.0 * (a1 + a2));
  const D3 c = {w1 * (flat[0].x + flat[1].x + flat[2].x) + w2 * (flat[0].x + flat[2].x + flat[3].x),
                w1 * (flat[0].y + flat[1].y + flat[2].y) + w2 * (flat[0].y + flat[2].y + flat[3].y),
                w1 * (flat[0].z + flat[1].z + flat[2].z) + w2 * (flat[0].z + flat[2].z + flat[3].z)};

  const auto i = static_cast<std::size_t>(pan.F);
  pan.PCX[i] = static_cast<float>(c.x);
  pan.PCY[i] = static_cast<float>(c.y);
  pan.PCZ[i] = static_cast<float>(c.z);
  pan.PVX[i] = static_cast<float>(N.x / 2.0);
  pan.PVY[i] = static_cast<float>(N.y / 2.0);
  pan.PVZ[i] = static_cast<float>(N.z / 2.0);
  pan.PNX[i] = static_cast<float>(n.x);
  pan.PNY[i] = static_cast<float>(n.y);
  pan.PNZ[i] = static_cast<float>(n.z);
  pan.PAREA[i] = static_cast<float>(len / 2.0);
  pan.NCORN[i] = 4;
  for (std::size_t k = 0; k < 4; ++k)
    pan.CORN[i][k] = {static_cast<float>(flat[k].x), static_cast<float>(flat[k].y), static_cast<float>(flat[k].z)};
  pan.F += 1;
}

void PANTRP(const StationTable& st, float xa, float xb, const Contour& CONA, const Contour& CONB,
            std::int32_t Q, PanelSet& pan, std::int32_t G) {
  const std::int32_t p = Q / 2 - 1;
  for (std::int32_t j = 1; j <= p; ++j) store_trapezoid(pan, PANDIF(CONA, CONB, xa, xb, j, G, st));
}

}  // namespace qv::addedmass
