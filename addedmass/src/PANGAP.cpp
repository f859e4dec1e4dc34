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
// A gap at an end of the hull into which the hull's edges run, the edge of
// a transom or the corner of a flat of bottom (STRIPS, set by the
// re-spacing), is panelled in strips between contours taken on the
// straight lines between its two stations' points, halving toward the end:
// an eighth, an eighth, a quarter and a half of the gap from the end (the
// three inner strips shrunk toward the end where the closure is small,
// STRIPS below 1). The
// flow turns round those edges at the end, and the strength of the sources
// next to them changes fastest: panels a whole station spacing long there
// cost the surge added mass of a box, a barge or a cut-off hull an error of
// the order of the spacing over the hull's length (4 % to 8 % at 41
// stations), panels an eighth of it long a small part of that. The strips
// add three rows of panels to the gap for each such end, which the panel
// count of the re-spacing includes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "hull_routines.hpp"

namespace qv::addedmass {

namespace {

// The panels of one strip between two contours, as the panel type makes
// them.
void panel_strip(const StationTable& st, float xa, float xb, const Contour& CONA, const Contour& CONB,
                 std::int32_t Q, float PTYPE, PanelSet& pan, std::int32_t G) {
  if (PTYPE == 2.0f) {
    PANTRP(st, xa, xb, CONA, CONB, Q, pan, G);
  } else {
    PANTRI(st, xa, xb, CONA, CONB, Q, pan, G);
  }
}

// Gap G in strips between the fractions f of the way from its first
// station to its second (0 and 1 the stations themselves).
void panel_strips(const StationTable& st, float xa, float xb, const Contour& CONA, const Contour& CONB,
                  std::int32_t Q, float PTYPE, PanelSet& pan, std::int32_t G, const std::vector<float>& f) {
  auto between = [&](float t, Contour& c) {
    for (std::size_t k = 0; k < static_cast<std::size_t>(Q); ++k) c[k] = CONA[k] + (CONB[k] - CONA[k]) * t;
    return xa + (xb - xa) * t;
  };
  Contour a = CONA, b{};
  float x0 = xa;
  for (std::size_t n = 1; n < f.size(); ++n) {
    const bool last = n + 1 == f.size();
    if (last) b = CONB;
    const float x1 = last ? xb : between(f[n], b);
    panel_strip(st, x0, x1, a, b, Q, PTYPE, pan, G);
    a = b;
    x0 = x1;
  }
}

}  // namespace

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
      continue;
    }
    const float aft = G == 1 ? st.STRIPS[0] : 0.0f, fore = G == NS - 1 ? st.STRIPS[1] : 0.0f;
    if (!(aft > 0.0f) && !(fore > 0.0f)) {
      panel_strip(st, xa, xb, CONA, CONB, Q, PTYPE, pan, G);
      continue;
    }
    // The strips' ends, as fractions of the gap from station G, each end's
    // pattern scaled by its reach; in a gap with strips at both ends the
    // halves meet once.
    std::vector<float> f = {0.0f};
    if (aft > 0.0f) f.insert(f.end(), {aft * 0.125f, aft * 0.25f, aft * 0.5f});
    if (fore > 0.0f) f.insert(f.end(), {1.0f - fore * 0.5f, 1.0f - fore * 0.25f, 1.0f - fore * 0.125f});
    f.push_back(1.0f);
    f.erase(std::unique(f.begin(), f.end()), f.end());
    panel_strips(st, xa, xb, CONA, CONB, Q, PTYPE, pan, G, f);
  }
}

}  // namespace qv::addedmass
