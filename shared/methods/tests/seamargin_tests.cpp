// Sea-margin terms against values worked out by hand, independently of this
// code, from the formulas of each term (float stores where the method stores
// a single value, double arithmetic between them).
//
// Ship of every case: L = 120 m, B = 18 m, wetted surface 3000 m2, Cb = 0.65,
// water density 1025 kg/m3, speed 14 kn, C = 2.5 (the coefficient x1000).
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "qv/isherwood.hpp"
#include "qv/seamargin.hpp"

namespace {

using qv::SeaDat;
using qv::ShipDat;

constexpr float kV = 14.0f;
constexpr float kC = 2.5f;

ShipDat ship(float L = 120.0f, float Cb = 0.65f) {
  ShipDat c;
  c(3) = L;
  c(5) = 18.0f;
  c(8) = 3000.0f;
  c(10) = Cb;
  c(12) = 1025.0f;
  return c;
}

// Sea state with every term idle: no roughness, calm sea, no wind, deep water.
SeaDat calm() {
  SeaDat d;
  d(7) = 5.0f;     // ship type
  d(9) = 1.25f;    // air density
  d(11) = 30.0f;   // depth: V^2/h < 10
  return d;
}

// --- roughness and fouling ---------------------------------------------------

TEST(SeaMarginRoughness, GrownRoughnessAgainstThreshold) {
  struct Case {
    float t, k;
    float expected;
  } cases[] = {
      {0.0f, 149.0f, 0.0f},             // k' = 149.7 < 150: no allowance
      {0.0f, 149.3f, 2.89534174e-08f},  // k' just above 150: grows from ~0
      {2.0f, 200.0f, 0.00013417381f},
      {3.5f, 180.0f, 0.000108495718f},
      {0.0f, 300.0f, 0.000296257902f},  // k' = 301.4: b = 0.001461
  };
  for (const auto& cs : cases) {
    SeaDat d = calm();
    d(1) = cs.t;
    d(2) = cs.k;
    EXPECT_EQ(qv::DKFOUL(ship(), d), cs.expected) << "t=" << cs.t << " k=" << cs.k;
    EXPECT_EQ(qv::roughness_term(qv::kSeaMarginProgramBuild, ship(), d), cs.expected);
  }
}

TEST(SeaMarginRoughness, ResistanceProgramAddsItInTheScaleOfC) {
  SeaDat d = calm();
  d(2) = 300.0f;
  // Only the roughness term is active: Ke = (C + 1000 dCF) / C with C x1000,
  // and (C + dCF) / C in the sea-margin program's unscaled C.
  EXPECT_EQ(qv::SEAMARG(10.0f, 2.5f, ship(), d), 1.11850321f);
  EXPECT_EQ(qv::sea_margin(qv::kSeaMarginProgramBuild, 10.0f, 2.5f, ship(), d), 1.00011849f);
}

// --- waves -------------------------------------------------------------------

TEST(SeaMarginWave, TabulatedLossWithFactors) {
  struct Case {
    float L, hw, Cb, beta;
    float expected;
  } cases[] = {
      {100.0f, 0.99f, 0.7f, 0.0f, 0.0f},             // hw below 1: no term
      {100.0f, 1.0f, 0.7f, 0.0f, 0.146893784f},      // node: loss 0.269, factors 1
      {120.0f, 1.3f, 0.65f, 45.0f, 0.133541241f},
      {120.0f, 1.3f, 0.65f, -45.0f, 0.133541241f},   // the magnitude of the heading
      {300.0f, 2.0f, 0.75f, 170.0f, 0.00686005969f}, // beyond 250 m: end chord
      {40.0f, 1.8f, 0.55f, 10.0f, 0.463530332f},     // below 50 m: end chord
  };
  for (const auto& cs : cases) {
    SeaDat d = calm();
    d(3) = cs.hw;
    d(4) = cs.beta;
    EXPECT_EQ(qv::DKWAVE(kV, kC, ship(cs.L, cs.Cb), d), cs.expected)
        << "L=" << cs.L << " hw=" << cs.hw << " beta=" << cs.beta;
  }
}

// --- wind --------------------------------------------------------------------

TEST(SeaMarginWind, IsherwoodCoefficientAtTheWindAngle) {
  struct Case {
    float W, psi, type, z1, z2;
    float expected;
  } cases[] = {
      {20.0f, 0.0f, 3.0f, 10.0f, 10.0f, 0.342247844f},     // head wind: Cx = Cx0
      {15.0f, 35.0f, 7.3f, 6.0f, 12.0f, 0.162514389f},     // type 7
      {12.0f, 200.0f, 10.6f, 30.0f, 0.0f, -0.0702393129f}, // type 11, angle past 180: end chords
      {0.0f, 90.0f, 5.0f, 10.0f, 10.0f, -0.0764625669f},   // no wind: (Cx - Cx0) only
      {0.0f, 0.0f, 5.0f, 10.0f, 10.0f, -8.08587863e-09f},  // ~0: Cx0 rounded once, Cx per step
  };
  for (const auto& cs : cases) {
    SeaDat d = calm();
    d(5) = cs.W;
    d(6) = cs.psi;
    d(7) = cs.type;
    d(8) = cs.z1;
    d(10) = cs.z2;
    EXPECT_EQ(qv::DKWIND(kV, ship(), d), cs.expected) << "W=" << cs.W << " psi=" << cs.psi;
  }
}

TEST(SeaMarginWind, SeaMarginProgramBuildWorksInMetresPerSecondUnscaled) {
  SeaDat d = calm();
  d(5) = 15.0f;
  d(6) = 35.0f;
  d(7) = 7.3f;
  d(8) = 6.0f;
  d(10) = 12.0f;
  EXPECT_EQ(qv::wind_term(qv::kSeaMarginProgramBuild, kV, ship(), d), 0.000419110584f);
}

TEST(SeaMarginWind, ShipTypeOutsideTheListsIsRefused) {
  struct Case {
    float value;
    int type;  // 0: outside 1..11
  } cases[] = {
      {0.49f, 0}, {0.5f, 1}, {7.3f, 7}, {10.6f, 11}, {11.49f, 11}, {11.5f, 0},
      {-0.6f, 0}, {-3.0f, 0}, {1e30f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const auto& cs : cases) {
    SeaDat d = calm();
    d(7) = cs.value;
    EXPECT_EQ(qv::wind_ship_type(d), cs.type) << cs.value;
    EXPECT_EQ(qv::wind_ship_type_valid(d), cs.type != 0) << cs.value;
    if (cs.type == 0) {
      EXPECT_TRUE(std::isnan(qv::DKWIND(kV, ship(), d))) << cs.value;
    }
  }
}

// --- shallow water -----------------------------------------------------------

TEST(SeaMarginShallow, BothBranchesOfTheDepthParameter) {
  struct Case {
    float V, h, A;
    qv::SeaMarginBuild build;
    float expected;
  } cases[] = {
      {14.0f, 30.0f, 141.12f, qv::kResistanceBuild, 0.165904686f},  // V^2/h = 6.5
      {14.0f, 15.0f, 141.12f, qv::kResistanceBuild, 2.52975273f},   // V^2/h = 13.1
      {10.0f, 10.0f, 141.12f, qv::kResistanceBuild, 8.56267929f},   // exactly 10: second branch
      {10.0f, 10.0f, 0.0f, qv::kResistanceBuild, 0.00167205941f},   // A = 0 still adds
      {14.0f, 15.0f, 141.12f, qv::kSeaMarginProgramBuild, 2.51846814f},  // 7.2 m/s
      {14.0f, 4.0f, 141.12f, qv::kSeaMarginProgramBuild, 17.0788784f},   // m/s, second branch
  };
  for (const auto& cs : cases) {
    SeaDat d = calm();
    d(11) = cs.h;
    d(12) = cs.A;
    EXPECT_EQ(qv::shallow_term(cs.build, cs.V, kC, ship(), d), cs.expected)
        << "V=" << cs.V << " h=" << cs.h << " A=" << cs.A;
  }
}

// --- the coefficient ---------------------------------------------------------

SeaDat rough_sea() {
  SeaDat d;
  d(1) = 2.0f;     // fouling time
  d(2) = 200.0f;   // roughness
  d(3) = 1.3f;     // wave parameter
  d(4) = -45.0f;   // wave heading
  d(5) = 15.0f;    // wind speed
  d(6) = 35.0f;    // wind angle
  d(7) = 7.3f;     // ship type 7
  d(8) = 6.0f;
  d(9) = 1.25f;
  d(10) = 12.0f;
  d(11) = 15.0f;   // depth
  d(12) = 141.12f; // section area
  return d;
}

TEST(SeaMargin, AllFourTermsTogether) {
  // dCF 0.13417381, dCW 0.133541241, dCA 0.162514389, dCH 2.52975273.
  EXPECT_EQ(qv::SEAMARG(kV, kC, ship(), rough_sea()), 2.18399296f);
  // The sea-margin program's build, C unscaled.
  EXPECT_EQ(qv::sea_margin(qv::kSeaMarginProgramBuild, kV, 0.0025f, ship(), rough_sea()),
            2.28211761f);
}

TEST(SeaMargin, IdleTermsGiveOne) {
  EXPECT_EQ(qv::SEAMARG(kV, kC, ship(), calm()), 1.0f);
}

TEST(SeaMargin, ZeroSpeedGivesOneInsteadOfNaN) {
  // The terms alone divide by the speed.
  EXPECT_FALSE(std::isfinite(qv::DKWIND(0.0f, ship(), rough_sea())));
  EXPECT_FALSE(std::isfinite(qv::DKSHAL(0.0f, kC, ship(), rough_sea())));
  EXPECT_EQ(qv::SEAMARG(0.0f, kC, ship(), rough_sea()), 1.0f);
  EXPECT_EQ(qv::sea_margin(qv::kSeaMarginProgramBuild, 0.0f, 0.0025f, ship(), rough_sea()), 1.0f);
}

// --- tables ------------------------------------------------------------------

TEST(SeaMarginTables, Shapes) {
  namespace ish = qv::isherwood;
  namespace sm = qv::seamargin_data;
  for (int q = 0; q < ish::kAngles; ++q) {
    EXPECT_EQ(ish::kAngle[q], 10.0f * q);
    EXPECT_EQ(sm::kHeadingFactor[q][0], 10.0f * q);
  }
  for (int k = 0; k < ish::kShipTypes; ++k) EXPECT_EQ(ish::kShipType[k][0], k + 1.0f);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(sm::kWindProfile[i][0], 2.0f * i);
  // The wave table as 20 rows, one run of four ascending hw for each length.
  for (int r = 0; r < 20; ++r) {
    EXPECT_EQ(sm::kWaveRows.u[r], 50.0f * (r / 4 + 1));
    EXPECT_EQ(sm::kWaveRows.v[r], 0.5f * (r % 4 + 1));
    EXPECT_EQ(sm::kWaveRows.z[r], sm::kWaveLoss[r / 4][r % 4 + 1]);
  }
  // The column lists read the rows as printed: spot checks at the corners.
  EXPECT_EQ(ish::kA[0][0], 2.152f);
  EXPECT_EQ(ish::kA[6][18], 0.0f);
  EXPECT_EQ(ish::kA[5][16], 1.27f);
  EXPECT_EQ(ish::kP[1][0], 0.192f);
  EXPECT_EQ(ish::kP[6][10], 1.0f);
  EXPECT_EQ(ish::kP[5][3], 0.550f);
}

TEST(SeaMarginTables, IsherwoodA3At60DegreesIsThePublishedValue) {
  EXPECT_EQ(qv::isherwood::kA[3][6], -0.104f);
  EXPECT_EQ(qv::isherwood::kLongitudinal[6][0], 60.0f);
}

}  // namespace
