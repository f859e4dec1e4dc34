// Station tables for the hull tests, built as the reader leaves them.
#pragma once

#include <cmath>
#include <initializer_list>
#include <utility>

#include "hull.hpp"

namespace qv::addedmass::testing {

// NS stations over a length L (x from −L/2 to L/2), every station the same
// contour of (z, y) points; `point_first`/`point_last` turn an end station
// into a single point at (z, y) = (0, 0).
inline StationTable prism(int NS, float L, std::initializer_list<std::pair<float, float>> contour,
                          bool point_first = false, bool point_last = false) {
  StationTable st;
  st.NS = NS;
  for (auto& col : st.OFS) col.fill(NOPOINT);
  for (int t = 1; t <= NS; ++t) {
    st.xst(t) = static_cast<float>((t - 1) * static_cast<double>(L) / (NS - 1) - L / 2.0);
    const bool point = (t == 1 && point_first) || (t == NS && point_last);
    if (point) {
      st.npt(t) = 2;
      st.ofs(1, t) = 0.0f;
      st.ofs(2, t) = 0.0f;
      continue;
    }
    int k = 0;
    for (const auto& [z, y] : contour) {
      st.ofs(++k, t) = z;
      st.ofs(++k, t) = y;
    }
    st.npt(t) = k;
  }
  return st;
}

// A box section of half-breadth b and draught T, keel to waterline.
inline StationTable box(int NS, float L, float b, float T) {
  return prism(NS, L, {{-T, 0.0f}, {-T, b}, {0.0f, b}});
}

// The Wigley hull y = (B/2)(1 − (2x/L)²)(1 − (z/T)²) as the reader leaves
// it: NS stations of M offsets from the keel to the waterline, each contour
// mirrored about z = 0 into the double body (4M − 2 entries).
inline StationTable wigley(int NS, int M, float L, float B, float T) {
  StationTable st;
  st.NS = NS;
  for (auto& col : st.OFS) col.fill(NOPOINT);
  const float dz = static_cast<float>(static_cast<double>(T) / (M - 1));
  for (int t = 1; t <= NS; ++t) {
    const double x = -L / 2.0 + static_cast<double>(L) * (t - 1) / (NS - 1);
    st.xst(t) = static_cast<float>(x);
    st.npt(t) = 4 * M - 2;
    for (int j = 1; j <= M; ++j) {
      const double z = (j - 1) * static_cast<double>(dz) - T;
      const auto y = static_cast<float>(B / 2.0 * (1.0 - std::pow(2.0 * x / L, 2)) * (1.0 - std::pow(z / T, 2)));
      st.ofs(2 * j - 1, t) = static_cast<float>(z);
      st.ofs(2 * j, t) = y;
      st.ofs(4 * M - 2 * j - 1, t) = static_cast<float>(-z);  // the mirror image, z negated
      st.ofs(4 * M - 2 * j, t) = y;
    }
  }
  return st;
}

}  // namespace qv::addedmass::testing
