// Diagonal and triangles of one quadrilateral between two station contours.
//
// Method: plane triangular elements of a constant-strength source panel
// method (Hess & Smith, 1964), the quadrilateral between neighbouring
// stations split along alternating diagonals.
#include "hull_routines.hpp"

namespace qv::addedmass {

TriPair PANDIF(const Contour& CONA, const Contour& CONB, float xa, float xb, std::int32_t k,
               std::int32_t G, const StationTable& st) {
  const V3 P1 = contour_point(CONA, xa, k);
  const V3 P2 = contour_point(CONA, xa, k + 1);
  const V3 P3 = contour_point(CONB, xb, k);
  const V3 P4 = contour_point(CONB, xb, k + 1);

  // Below z = 0 the diagonals alternate from gap to gap; above it (the
  // mirrored half of a double body) each gap takes the other one.
  const bool first_point = st.npt(1) == 2;
  const bool even_gap = EVEN[static_cast<std::size_t>(G - 1)] == G;
  const bool first_orientation = (!even_gap && !first_point) || (even_gap && first_point);
  const bool diag23 = first_orientation ? P2.z > 0.0f : !(P4.z > 0.0f);
  return split_quad(P1, P2, P3, P4, diag23);
}

TriPair split_quad(V3 P1, V3 P2, V3 P3, V3 P4, bool diag23) {
  TriPair tp;
  tp.P = {P1, P2, P3, P4};
  tp.diag23 = diag23;
  if (diag23) {
    tp.t1 = {P3, P1, P2};
    tp.u1 = P1 - P3;
    tp.v1 = P2 - P3;
    tp.t2 = {P2, P4, P3};
    tp.u2 = P4 - P2;
    tp.v2 = P3 - P2;
  } else {
    tp.t1 = {P1, P4, P3};
    tp.u1 = P4 - P1;
    tp.v1 = P3 - P1;
    tp.t2 = {P4, P1, P2};
    tp.u2 = P1 - P4;
    tp.v2 = P2 - P4;
  }
  return tp;
}

}  // namespace qv::addedmass
