// The curve set of Bunkov's planing-hull series: for each of the four series
// quantities of the parent hull, three groups of three curves over the
// volumetric Froude number FnD. The curves of a group share the group's FnD
// grid; within a group the three curves stand for the load coefficients
// 0.427, 0.598 and 0.854 in ascending order.
#pragma once

#include <iterator>

#include <cstdint>

namespace qv::bunkov {

// The series quantities, in the order the program computes them:
// resistance-to-weight ratio, wetted-length ratio, wetted-area factor
// (wetted area over vol^(2/3)) and trim angle (degrees).
enum Quantity { kEps, kLLc, kOmV, kFi };
inline constexpr int kQuantities = 4;
inline constexpr int kGroups = 3;
inline constexpr int kCurvesPerGroup = 3;

// Load coefficients Cd of the three curves of a group, ascending.
inline constexpr float kCdser[] = {0.427f, 0.598f, 0.854f};
static_assert(std::size(kCdser) == kCurvesPerGroup);

struct SeriesGroup {
  std::int32_t points;                  // points of each curve of the group
  const float* fnd;                     // the group's FnD grid, ascending
  const float* curve[kCurvesPerGroup];  // ordinates, one curve a load coefficient
};

struct SeriesCurves {
  SeriesGroup group[kQuantities][kGroups];
};

}  // namespace qv::bunkov
