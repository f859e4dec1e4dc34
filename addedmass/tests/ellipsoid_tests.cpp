// The equivalent ellipsoid: running-sum coefficients against Lamb's closed
// form, and its result records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "INT_ELL.hpp"
#include "ellipsoid_lamb.hpp"
#include "scalar_reference.hpp"
#include "solver_fixture.hpp"

namespace qv::addedmass {
namespace {

// Result records captured in memory.
struct Records : qv::RecordOut {
  std::vector<std::string> lines;
  void put_record(std::string_view r, const qv::Where&) override { lines.emplace_back(r); }
};

TEST(EllipsoidLamb, AgreesWithTheClosedFormWithinATenthOfAPerCent) {
  struct Case { float A, B, C; };
  const Case cases[] = {
      {5.0f, 1.0f, 1.0f},    // prolate spheroid 10 m long
      {5.0f, 1.5f, 1.25f},   // three unequal semi-axes
      {1.0f, 1.0f, 1.0f},    // sphere: A0 = 2/3, lambda11 = m/2
  };
  for (const Case& c : cases) {
    const EllEstimate e = ELLEST(c.A, c.B, c.C);
    const testing::Lamb L(c.A, c.B, c.C);
    const double m = e.m;
    const double got[6] = {e.k11, e.k22, e.k33, e.l44, e.l55, e.l66};
    const double want[6] = {L.k11(), L.k22(), L.k33(), L.l44(m), L.l55(m), L.l66(m)};
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(::testing::Message() << c.A << " " << c.B << " " << c.C << " entry " << i);
      if (want[i] == 0.0)
        EXPECT_EQ(got[i], 0.0);  // equal semi-axes: no added inertia, not 0/0
      else
        EXPECT_NEAR(got[i] / want[i], 1.0, 1e-3);
    }
    EXPECT_TRUE(std::isfinite(e.k44) && std::isfinite(e.k55) && std::isfinite(e.k66));
  }
}

// Hulls of one shape (L/B 7, B/T 2.5) from a towing-tank model to a hull far
// beyond any ship: the coefficients depend on the shape alone, so each size
// is within 2 % of Lamb's closed form, none negative; inside the band the
// running sum resolves, the sum on the body's own semi-axes is kept.
TEST(EllipsoidLamb, ModelsAndVeryLargeHullsAsAccurateAsShips) {
  for (float L : {0.5f, 1.0f, 3.0f, 7.0f, 100.0f, 460.0f, 1000.0f, 5000.0f}) {
    SCOPED_TRACE(::testing::Message() << "L " << L);
    const float A = L / 2.0f, B = L / 14.0f, C = L / 35.0f;
    const EllEstimate e = ELLEST(A, B, C);
    const testing::Lamb l(A, B, C);
    const double m = e.m;
    const double got[6] = {e.k11, e.k22, e.k33, e.l44, e.l55, e.l66};
    const double want[6] = {l.k11(), l.k22(), l.k33(), l.l44(m), l.l55(m), l.l66(m)};
    for (int i = 0; i < 6; ++i) {
      EXPECT_GT(got[i], 0.0) << "entry " << i;
      EXPECT_NEAR(got[i] / want[i], 1.0, 0.02) << "entry " << i;
    }
  }
  // Within the band: the sums of the body's own semi-axes.
  const EllSums own = ELLSUMS(50.0f, 4.8f, 6.25f);
  const EllEstimate ship = ELLEST(50.0f, 4.8f, 6.25f);
  EXPECT_EQ(ship.A0, static_cast<float>(50.0 * 4.8f * 6.25 * own.SA * ELLSTEP));
}

// Bodies the running sums do not resolve, more than 100 times as long as
// they are wide, or flat: Lamb's closed form to single precision, A0 + B0 +
// C0 = 2, nothing negative, from just beyond the band to a needle, a disk
// and a pontoon. At the edge of the band a slender hull keeps its sums.
TEST(EllipsoidLamb, SlenderAndFlatBodiesInClosedForm) {
  struct Case { float A, B, C; };
  const Case cases[] = {
      {50.0f, 0.49f, 6.25f},    // just beyond the band: 102 to 1
      {50.0f, 0.1f, 6.25f},     // the example's hull 0.2 m wide amidships
      {50.0f, 1e-6f, 6.25f},    // a needle of 5e7 to 1
      {1000.0f, 100.0f, 0.01f}, // a flat plate
      {0.05f, 0.0004f, 0.01f},  // a model's ellipsoid, 125 to 1
      {50.0f, 50.0f, 0.5f},     // a disk 100 m across, 1 m thick: C0 near 2
      {50.0f, 15.0f, 0.5f},     // a pontoon 100 m x 30 m x 0.5 m
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.A << " " << c.B << " " << c.C);
    const EllEstimate e = ELLEST(c.A, c.B, c.C);
    const testing::Lamb L(c.A, c.B, c.C);
    EXPECT_NEAR(e.A0 / L.A0, 1.0, 1e-6);
    EXPECT_NEAR(e.B0 / L.B0, 1.0, 1e-6);
    EXPECT_NEAR(e.C0 / L.C0, 1.0, 1e-6);
    EXPECT_NEAR(static_cast<double>(e.A0) + e.B0 + e.C0, 2.0, 1e-6);
    const double m = e.m;
    // 2 - A0 taken as B0 + C0, exact where A0 lies within rounding of 2.
    const double want[6] = {m * L.A0 / (L.B0 + L.C0), m * L.B0 / (L.A0 + L.C0), m * L.C0 / (L.A0 + L.B0),
                            L.l44(m), L.l55(m), L.l66(m)};
    const double got[6] = {e.l11, e.l22, e.l33, e.l44, e.l55, e.l66};
    for (int i = 0; i < 6; ++i) {
      EXPECT_GE(got[i], 0.0) << "entry " << i;
      if (want[i] == 0.0)
        EXPECT_EQ(got[i], 0.0) << "entry " << i;  // about an axis of revolution
      else
        EXPECT_NEAR(got[i] / want[i], 1.0, 1e-5) << "entry " << i;
    }
  }
  // 100 to 1 lies within the band: the sums of the body scaled into it.
  const EllSums edge = ELLSUMS(100.0f, 1.0f, 12.5f);
  EXPECT_EQ(ELLEST(50.0f, 0.5f, 6.25f).B0, static_cast<float>(100.0 * 1.0f * 12.5 * edge.SB * ELLSTEP));
}

// The running sums in vector form, with every instruction set the processor
// runs, against the plain loop over all 2 000 000 abscissae: equal bits. The semi-axes run from a model to a large ship, with
// equal axes, a zero half-breadth (whose first term is not a number), and
// sums that stand still early or only near the end.
TEST(EllipsoidLamb, VectorSumsGiveTheBitsOfThePlainLoop) {
  struct Case { float A, B, C; };
  const Case cases[] = {
      {50.0f, 5.0f, 6.25f}, {5.0f, 1.0f, 1.0f},       {1.0f, 1.0f, 1.0f},    {5.0f, 1.5f, 1.25f},
      {20.0f, 3.0f, 2.0f},  {100.0f, 16.0f, 10.0f},   {150.0f, 25.0f, 15.0f}, {200.0f, 30.0f, 20.0f},
      {0.01f, 0.002f, 0.001f}, {1000.0f, 100.0f, 50.0f}, {3.0f, 3.0f, 0.5f},  {60.0f, 0.0f, 4.0f},
      {7.3f, 0.85f, 0.4f},  {128.5f, 16.12f, 11.37f},
  };
  for (const Case& c : cases) {
    const EllSums want = scalar::ELLSUMS(c.A, c.B, c.C);
    testing::with_each_kernel_set([&](const Kernels& set) {
      const EllSums got = ELLSUMS(c.A, c.B, c.C, set);
      const float g[3] = {got.SA, got.SB, got.SC}, w[3] = {want.SA, want.SB, want.SC};
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(std::memcmp(&g[k], &w[k], sizeof(float)), 0) << set.name << ", " << c.A << " " << c.B << " " << c.C
                                                                 << ": sum " << k + 1 << " is " << g[k]
                                                                 << ", the plain loop gives " << w[k];
    });
  }
}

TEST(EllipsoidRecords, SevenRecordsFixedOrGeneralByTheInertia) {
  testing::ConsoleCapture con;
  Records out;
  INT_ELL(5.0f, 1.0f, 1.0f, out);
  // Checked by an independent single-precision running sum.
  const std::vector<std::string> want = {
      "         10.000          2.000          1.000",
      "         10.734",
      "         4293.5        55815.6        55815.6",
      "        634.313       9603.169       9603.169",
      "          0.000      39086.027      39086.027",
      "       0.059095       0.894668       0.894668",
      "       0.000000       0.700270       0.700270",
  };
  EXPECT_EQ(out.lines, want);
  EXPECT_NE(con.text().find(" L, B, T , m      =   10.000000       2.0000000       1.0000000    \r\n"),
            std::string::npos);

  // Izz above 1e7: the inertia and the added masses in the general form.
  Records big;
  INT_ELL(20.0f, 3.0f, 2.0f, big);
  const std::vector<std::string> want_big = {
      "         40.000          6.000          2.000",
      "        257.611",
      "    669788.       0.208149E+08   0.210725E+08",
      "    7207.41        162370.        363478.    ",
      "    105799.       0.264326E+08   0.116017E+08",
      "       0.027978       0.630294       1.410959",
      "       0.157960       1.269888       0.550558",
  };
  EXPECT_EQ(big.lines, want_big);
}

}  // namespace
}  // namespace qv::addedmass
