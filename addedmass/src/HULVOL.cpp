// Displaced volume of the hull from its station contours.
//
// Method: section areas by the trapezoidal rule over the contour points, and
// the volume by the trapezoidal rule over the station abscissae (the usual
// offsets-table integration of ship hydrostatics, e.g. Rawson & Tupper,
// Basic Ship Theory, ch. 2).
// The section area counts both sides of the centre plane; the caller keeps
// half of the integral as the volume it reports.
#include "hull_routines.hpp"

namespace qv::addedmass {

namespace {

// Area of the section of station t, both sides of the centre plane. Each
// difference and each term is rounded to single precision before it is used.
float section_area(const StationTable& st, int t) {
  const int n = st.npt(t);
  if (n == 2) return 0.0f;
  float sum = 0.0f;
  for (int k = 1; k + 3 <= n; k += 2) {
    const float dz = st.ofs(k + 2, t) - st.ofs(k, t);
    const float ys = st.ofs(k + 1, t) + st.ofs(k + 3, t);
    const float term = static_cast<float>(static_cast<double>(dz) / 2.0 * static_cast<double>(ys));
    sum += term;
  }
  return 2.0f * sum;
}

}  // namespace

void HULVOL(const StationTable& st, float& A) {
  A = 0.0f;
  float prev = section_area(st, 1);
  for (int s = 1; s < st.NS; ++s) {
    const float next = section_area(st, s + 1);
    const double dx = static_cast<double>(st.xst(s + 1)) - static_cast<double>(st.xst(s));
    A = static_cast<float>(static_cast<double>(A) +
                           dx / 2.0 * (static_cast<double>(prev) + static_cast<double>(next)));
    prev = next;
  }
}

}  // namespace qv::addedmass
