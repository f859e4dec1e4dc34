// Station tables for the hull tests, built as the reader leaves them.
#pragma once

#include <algorithm>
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

// A hull as the reader builds it from its offsets: NS stations over a
// length L, M heights from the keel (z = −T) to the waterline, the
// half-breadth y(x, z) at each; mirrored about z = 0 into the double body
// when `mirror`.
template <class Offset>
StationTable typed(int NS, int M, float L, float T, bool mirror, Offset y) {
  StationTable st;
  st.NS = NS;
  st.MIRROR = mirror;
  for (auto& col : st.OFS) col.fill(NOPOINT);
  const auto dx = static_cast<float>(static_cast<double>(L) / (NS - 1));
  const auto dz = static_cast<float>(static_cast<double>(T) / (M - 1));
  for (int t = 1; t <= NS; ++t) {
    st.xst(t) = static_cast<float>((t - 1) * static_cast<double>(dx) - L / 2.0);
    st.npt(t) = mirror ? 4 * M - 2 : 2 * M;
    for (int j = 1; j <= M; ++j) {
      const auto z = static_cast<float>((j - 1) * static_cast<double>(dz) - T);
      const auto v = static_cast<float>(y(static_cast<double>(st.xst(t)), static_cast<double>(z)));
      st.ofs(2 * j - 1, t) = z;
      st.ofs(2 * j, t) = v;
      if (!mirror) continue;
      st.ofs(4 * M - 2 * j - 1, t) = -z;
      st.ofs(4 * M - 2 * j, t) = v;
    }
  }
  return st;
}

// The hulls with closures: the box 100 × 20 × 5 m typed with every offset
// 10, the barge 100 × 20 × 5 m of rectangular sections and half-breadth
// 10·√(1 − (2x/L)⁶), both 41 stations of 11 offsets, and the Wigley hull
// 10 × 1 × 0.625 m cut off by a transom at X = −4 m (X = x + 0.5: 41
// stations from X = −4 to 5 m, 25 offsets).
inline StationTable closed_box(bool mirror = true) {
  return typed(41, 11, 100.0f, 5.0f, mirror, [](double, double) { return 10.0; });
}
inline StationTable barge(bool mirror = true) {
  return typed(41, 11, 100.0f, 5.0f, mirror,
               [](double x, double) { return 10.0 * std::sqrt(std::max(0.0, 1.0 - std::pow(x / 50.0, 6))); });
}
inline StationTable wigley_transom(bool mirror = true) {
  return typed(41, 25, 9.0f, 0.625f, mirror, [](double x, double z) {
    const double X = x + 0.5;
    return 0.5 * (1.0 - std::pow(X / 5.0, 2)) * (1.0 - std::pow(z / 0.625, 2));
  });
}

}  // namespace qv::addedmass::testing
