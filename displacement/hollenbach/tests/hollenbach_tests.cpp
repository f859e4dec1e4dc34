// Coefficient-set selection, Froude range, Froude length, lowest speed and
// speed grid of the Hollenbach program.
#include <gtest/gtest.h>

#include "HOLLCF.hpp"
#include "HOLLENBH.hpp"

namespace qv::hollenbach {
namespace {

using namespace HOLLCF;

struct SelectionCase {
  float nscrew, nballast, nbulb;
  int ws_col, mean_col, min_col;
  bool twin, bulb;
};

// Nballast acts only with one screw, Nbulb only with two (the program
// refuses any other value of a switch the ship uses).
TEST(HollenbachSets, SwitchesSelectTheirColumnsOfEveryGroup) {
  const SelectionCase cases[] = {
      {1, 0, 1, kWsSingleDesign, kMeanSingleDesign, kMinSingle, false, false},
      {1, 0, 0, kWsSingleDesign, kMeanSingleDesign, kMinSingle, false, false},
      {1, 1, 1, kWsSingleBallast, kMeanSingleBallast, kMinSingle, false, false},
      {2, 0, 1, kWsTwinBulb, kMeanTwin, kMinTwin, true, true},
      {2, 1, 1, kWsTwinBulb, kMeanTwin, kMinTwin, true, true},
      {2, 0, 0, kWsTwinNoBulb, kMeanTwin, kMinTwin, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Nscrew " << c.nscrew << " Nballast " << c.nballast << " Nbulb " << c.nbulb);
    const HollenbachSets s = HOLLCF_select(c.nscrew, c.nballast, c.nbulb, 0.7f);
    EXPECT_EQ(s.twin, c.twin);
    EXPECT_EQ(s.bulb, c.bulb);
    for (int i = 0; i < kWettedTerms; ++i) EXPECT_EQ(s.ws[i], kWetted[i][c.ws_col]) << "a" << i;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s.a[i], kMean[kMeanA + i][c.mean_col]);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s.b[i], kMean[kMeanB + i][c.mean_col]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.d[i], kMean[kMeanD + i][c.mean_col]);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(s.e[i], kMean[kMeanE + i][c.mean_col]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.amin[i], kMinimum[kMinimumA + i][c.min_col]);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s.bmin[i], kMinimum[kMinimumB + i][c.min_col]);
  }
  // The group boundaries inside the tables: first and last of each group.
  EXPECT_EQ(kMean[kMeanB][kMeanSingleDesign], -0.5742f);       // b11
  EXPECT_EQ(kMean[kMeanD][kMeanTwin], 0.897f);                 // d1
  EXPECT_EQ(kMean[kMeanE + 1][kMeanSingleBallast], -0.1446f);  // e2
  EXPECT_EQ(kMinimum[kMinimumB][kMinSingle], -0.91424f);       // b11
  EXPECT_EQ(kMinimum[kMinimumRows - 1][kMinTwin], 680.9207f);  // b33
}

// Fn_min is lowered for full ships only above Cb = 0.6 (strictly).
TEST(HollenbachSets, FroudeRangeOfEachGroup) {
  struct Case { float nscrew, nballast, cb, fn_min, fn_max; };
  const Case cases[] = {
      {1, 0, 0.6f, 0.17f, 0.315f},   // 0.642 - 0.381 + 0.054
      {1, 0, 0.7f, 0.15f, 0.271f},   // 0.642 - 0.4445 + 0.0735
      {1, 0, 0.55f, 0.17f, 0.338125f},  // 0.642 - 0.34925 + 0.045375
      {1, 1, 0.66f, 0.134f, 0.288f},
      {1, 1, 0.5f, 0.15f, 0.32f},
      {2, 0, 0.6f, 0.16f, 0.434f},
      {2, 0, 0.7f, 0.136f, 0.368f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Nscrew " << c.nscrew << " Nballast " << c.nballast << " Cb " << c.cb);
    const HollenbachSets s = HOLLCF_select(c.nscrew, c.nballast, 1.0f, c.cb);
    EXPECT_FLOAT_EQ(s.fn_min, c.fn_min);
    EXPECT_FLOAT_EQ(s.fn_max, c.fn_max);
  }
}

// Lfn = Los below Los/L = 1, L + 2/3 (Los - L) up to 1.1, 1.0667 L from 1.1.
TEST(HollenbachSpeeds, FroudeLengthBands) {
  struct Case { float L, Los, lfn; };
  const Case cases[] = {
      {100.0f, 95.0f, 95.0f},      // 0.95
      {100.0f, 100.0f, 100.0f},    // 1.0: the bands join
      {100.0f, 106.0f, 104.0f},    // 1.06
      {100.0f, 110.0f, 106.67f},   // 1.1 exactly: the upper band
      {100.0f, 109.99f, 106.66f},  // just below 1.1
      {100.0f, 130.0f, 106.67f},   // 1.3
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(froude_length(c.L, c.Los), c.lfn) << "Los/L " << c.Los / c.L;
}

// The lowest speed is whole knots, truncated: 11.9 kn gives 11, 10.96 gives 10.
TEST(HollenbachSpeeds, LowestSpeedIsTruncatedToWholeKnots) {
  EXPECT_EQ(lowest_speed(0.17f, 9.81f, 132.19f), 11.0f);
  EXPECT_EQ(lowest_speed(0.15f, 9.81f, 144.0f), 10.0f);
}

TEST(HollenbachSpeeds, NineSpeedsToVsThenTenPercentAbove) {
  const auto up = speed_grid(10.0f, 15.5f);
  EXPECT_EQ(up[0], 10.0f);
  EXPECT_FLOAT_EQ(up[1], 10.6875f);
  EXPECT_FLOAT_EQ(up[8], 15.5f);
  EXPECT_FLOAT_EQ(up[9], 17.05f);
  // A design speed below the lowest speed: the grid runs downwards.
  const auto down = speed_grid(12.0f, 8.0f);
  EXPECT_EQ(down[0], 12.0f);
  EXPECT_FLOAT_EQ(down[1], 11.5f);
  EXPECT_FLOAT_EQ(down[8], 8.0f);
  EXPECT_FLOAT_EQ(down[9], 8.8f);
}

// The computation without a working directory: a record each switch,
// range and proportion admits gives the ship's values and a speed at which
// the regression has no finite resistance is found. The ballast exponent
// 10 Cb (Fn/Fn_krit - 1) has its pole at Fn = 0 (a 1 m model's lowest speed
// is 0 kn) and overflows far beyond the ballast range (a full hull at 36 kn,
// the sixth speed from 6 kn in steps of 6 kn).
TEST(HollenbachSpeeds, SpeedsWithoutAFiniteResistanceAreFound) {
  struct Case { const char* what; HollenbachInput in; std::optional<int> first; };
  const Case cases[] = {
      {"design draught",
       {140, 143, 146, 22.8f, 8.2f, 8.6f, 0.7f, 3850, 5.6f, 0, 0, 15.5f, 1.025f, 1.188f, 1, 0, 1, 1, 0, 0, 1},
       std::nullopt},
      {"model in ballast at 0 kn",
       {1, 1, 1, 0.2f, 0.05f, 0.05f, 0.6f, 0.2f, 0.04f, 0, 0, 2, 1.025f, 1.188f, 1, 1, 1, 1, 0, 0, 1},
       0},
      {"full hull in ballast at 54 kn",
       {100, 100, 100, 15, 5, 5, 1, 1, 4, 0, 0, 54, 1.025f, 1.188f, 1, 1, 1, 1, 0, 0, 0},
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(refusal_of_record(c.in));
    const Ship ship = ship_values(c.in);
    ASSERT_FALSE(refusal_of_ship(ship));
    EXPECT_EQ(first_speed_without_result(speed_points(c.in, ship)), c.first);
  }
}

}  // namespace
}  // namespace qv::hollenbach
