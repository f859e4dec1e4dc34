// The C factor and the wetted surface of the Wolfson regression at the
// speeds of the grid.
#include <gtest/gtest.h>

#include "WFCFAC.hpp"
#include "WOLFSON.hpp"

namespace qv::wolfson {
namespace {

// The hull of the golden runs.
WolfsonInput hull(float sw) { return {16.0f, 4.0f, 18.0f, 20.0f, 6.0f, 50.0f, 1025.0f, 1.19f, sw}; }

// The ten speeds of the grid are the ten nodes of the C factor: each speed
// takes its node's value, in both variants.
TEST(WolfsonCFactor, EachSpeedTakesItsNodeValue) {
  for (const float sw : {0.0f, 1.0f}) {
    SCOPED_TRACE(::testing::Message() << "SW " << sw);
    const WolfsonInput in = hull(sw);
    const Hull h = hull_values(in);
    const Grid grid = speed_grid(in, h);
    float s_l = 0.0f;
    const CFactorNodes cn = sw == 0.0f ? WFCN0(in.L, in.B, h.V) : WFCN1(in.L, in.B, h.V, s_l);
    for (int i = 0; i < kSpeeds; ++i) EXPECT_EQ(grid[i].C, cn[i]) << "FnV " << grid[i].FnV;
    if (sw == 1.0f) {
      EXPECT_EQ(grid[0].S_L, s_l);
    }
  }
}

// Variant 0: at FnV 0.5, 1, ..., 2.5 the wetted surface is the node's; at
// 2.75, between the last two nodes, it follows the parabola through the
// last three (FnV 2, 2.5 and 3), not a blend and not the end chord.
TEST(WolfsonWettedSurface, NodesAndTheParabolaOfTheLastThree) {
  const WolfsonInput in = hull(0.0f);
  const Grid grid = speed_grid(in, hull_values(in));
  std::array<float, 6> swet{};
  WFSWET(in.D, in.L, in.B, swet);
  for (int j = 0; j < 5; ++j) EXPECT_EQ(grid[2 * j].OmV, swet[j]) << "FnV " << grid[2 * j].FnV;
  // Lagrange weights at 2.75 over the nodes 2, 2.5 and 3.
  const double parabola = -0.125 * swet[3] + 0.75 * swet[4] + 0.375 * swet[5];
  EXPECT_FLOAT_EQ(grid[9].OmV, static_cast<float>(parabola));
  EXPECT_NE(grid[9].OmV, static_cast<float>(0.5 * swet[4] + 0.5 * swet[5]));  // the chord
}

}  // namespace
}  // namespace qv::wolfson
