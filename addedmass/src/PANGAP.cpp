// The gap loop: one side of the hull covered with panels, gap by gap from
// the first station to the last.
//
// Method: panelling of a hull between neighbouring stations for a source
// panel method (Hess & Smith, 1964).
// An inner gap gets no panels only when its two stations coincide (closer
// than 1e-6 of the length between the end stations): the bound follows the
// hull's length, so that a model-scale hull (45 stations over 1 or 2 m)
// keeps its inner panels as a ship-scale hull does. The first and the last
// gap are always panelled.
#include <cmath>

#include "hull_routines.hpp"

namespace qv::addedmass {

void PANGAP(const StationTable& st, std::int32_t Q, float PTYPE, float span, PanelSet& pan) {
  const std::int32_t NS = st.NS;
  const double coincide = 1e-6 * static_cast<double>(span);
  Contour CONA{};
  Contour CONB{};
  pan.F = 0;
  for (std::int32_t G = 1; G <= NS - 1; ++G) {
    float xa = 0.0f;
    float xb = 0.0f;
    STPAIR(st, G, Q, xa, xb, CONA, CONB);
    const bool inner = G != 1 && G != NS - 1;
    if (inner && std::abs(static_cast<double>(xb) - static_cast<double>(xa)) < coincide) continue;
    if (st.npt(G) == 2 || st.npt(G + 1) == 2) {
      PANEND(xa, xb, CONA, CONB, Q, pan, G);
    } else if (PTYPE == 2.0f) {
      PANTRP(st, xa, xb, CONA, CONB, Q, pan, G);
    } else {
      PANTRI(st, xa, xb, CONA, CONB, Q, pan, G);
    }
  }
}

}  // namespace qv::addedmass
