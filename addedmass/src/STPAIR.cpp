// The two stations of one gap, copied into the work contours.
//
// Method: none (data handling).
#include <algorithm>

#include "hull_routines.hpp"

namespace qv::addedmass {

void STPAIR(const StationTable& st, std::int32_t G, std::int32_t Q, float& xa, float& xb,
            Contour& CONA, Contour& CONB) {
  xa = st.xst(G);
  xb = st.xst(G + 1);
  const auto& a = st.OFS[static_cast<std::size_t>(G - 1)];
  const auto& b = st.OFS[static_cast<std::size_t>(G)];
  std::copy_n(a.begin(), Q, CONA.begin());
  std::copy_n(b.begin(), Q, CONB.begin());
}

}  // namespace qv::addedmass
