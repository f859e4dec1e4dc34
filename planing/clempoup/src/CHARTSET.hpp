// The chart set of the Clement-Pope planing-hull charts: for each of three
// hull families an A chart (x = IN4/IN3, key = trim angle), a C chart
// (x = trim angle, key = Q) and ten B charts, one a trim angle 1.0 to 5.5
// (x = weight in thousands of pounds-force, key = Q, value = resistance per
// unit weight).
#pragma once

#include <iterator>

#include <cstdint>

namespace qv::clempoup {

// A chart as SPLTAB2 reads it: n points, each with its abscissa, its key
// (the curve it belongs to) and its value.
struct Chart {
  std::int32_t n;
  const float* x;
  const float* key;
  const float* z;
};

inline constexpr int kFamilies = 3;
inline constexpr int kTrims = 10;

// Trim angles of the B charts of a family, degrees.
inline constexpr float kBChartTrim[] = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f};
static_assert(std::size(kBChartTrim) == kTrims);

struct ChartFamily {
  Chart a;
  Chart c;
  Chart b[kTrims];  // trim angles 1.0, 1.5, ..., 5.5
};

struct ChartSet {
  ChartFamily family[kFamilies];
};

}  // namespace qv::clempoup
