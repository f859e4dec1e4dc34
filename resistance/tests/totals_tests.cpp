// Speed grid, totals and the applicability ranges, run in the test process
// on the program's records; each expected value is worked out by hand from
// the formulas of the method.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/interp.hpp"
#include "qv/seamargin.hpp"
#include "qv/shell.hpp"
#include "qv_testing.hpp"
#include "resistance.hpp"

namespace {

namespace r = qv::resistance;
using namespace qv::literals;

// Rounds a double to float, so an expected value computed in double matches the float the routine
// stores, bit for bit, under EXPECT_EQ.
float f32(double v) { return static_cast<float>(v); }

// Records of a 100 m cargo ship, series 0, in a scratch working directory.
class ResistanceRecords : public ::testing::Test {
 protected:
  // Each test runs in its own temporary directory, so files written during the test (resist.dat,
  // resist.cnf, ostdat.tmp) never meet those of another test; TearDown switches back.
  void SetUp() override {
    old_dir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    // Element i-1 becomes C(i). In the hand computations below, C(3) = 100 is the length, C(12) =
    // 1025 the density, C(13) = 1.188 the viscosity x1e-6, C(14..16) = 0.4, 0.1, 0.04 the
    // allowances added to Ct x1000, C(18), C(21), C(22) the three task speeds in knots, and C(24)
    // = 0 selects series 0.
    const float c[] = {0, 0, 100, 98, 16, 6.5f, 0.5f, 2225, 7280, 0.70f, 0.715f, 1025, 1.188f, 0.4f, 0.1f,
                       0.04f, 0, 10, 0, 0, 14, 16, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 1; i <= 30; ++i) SHIPDAT(i) = c[i - 1];
    SEADAT(7) = 1.0f;  // ship type 1, every sea-margin term otherwise idle
    SEADAT(11) = 200.0f;
  }
  void TearDown() override { std::filesystem::current_path(old_dir_); }
  // Writes the records as a task file "ostdat.tmp": C(1..30), D(1..15) and,
  // for series 0, the curve's Froude numbers C(39..43) and values C(34..38).
  void write_task() {
    // One F12.5 record per value, in the order C(1..30), then D(1..15). The curve block follows
    // only while C(24) is 0, so a test that changes the series number must set it before calling
    // this.
    qv::Unit task(8);
    task.open_or_create("ostdat.tmp");
    static const qv::Format f("(F12.5)");
    for (int i = 1; i <= 30; ++i) task.write(f, {SHIPDAT(i)});
    for (int j = 1; j <= 15; ++j) task.write(f, {SEADAT(j)});
    if (SHIPDAT(24) == 0.0f) {
      for (int i = 39; i <= 43; ++i) task.write(f, {SHIPDAT(i)});
      for (int i = 34; i <= 38; ++i) task.write(f, {SHIPDAT(i)});
    }
  }
  qv::testing::TempDir dir_;
  std::filesystem::path old_dir_;
  // The run's records, and its records by their names.
  r::State st;
  qv::ShipDat& SHIPDAT = st.SHIPDAT;
  qv::SeaDat& SEADAT = st.SEADAT;
  r::ResTab& RESTAB = st.RESTAB;
  r::RangeTab& RANGETAB = st.RANGETAB;
};

using SpeedGrid = ResistanceRecords;

// With 10, 18 and 20 kn, the first seven speeds step by 1 kn from C(18), and the last three are
// 18, 19 and 20. Equal task speeds give a flat grid. Row 2 is knots x 0.5144444 in m/s, and row 3
// is its square, both rounded to float.
TEST_F(SpeedGrid, TenSpeedsFromTheThreeTaskSpeeds) {
  struct Case {
    float c18, c21, c22;
    float speeds[10];
  } cases[] = {
      {10, 18, 20, {10, 11, 12, 13, 14, 15, 16, 18, 19, 20}},
      {12, 12, 12, {12, 12, 12, 12, 12, 12, 12, 12, 12, 12}},
  };
  for (const auto& c : cases) {
    SHIPDAT(18) = c.c18, SHIPDAT(21) = c.c21, SHIPDAT(22) = c.c22;
    r::SPEEDS(st);
    for (int i = 1; i <= 10; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(RESTAB(1, i), c.speeds[i - 1]);
      EXPECT_EQ(RESTAB(2, i), f32(c.speeds[i - 1] * static_cast<double>(0.5144444f)));
      EXPECT_EQ(RESTAB(3, i), f32(static_cast<double>(RESTAB(2, i)) * RESTAB(2, i)));
    }
  }
}

// sqrt(9.81 x 100) = 31.32 for the length; for the volume, 7280^0.333333 is about 19.38. The
// expression `volume` lists the series taken by volume: 5 and 8 to 14. Every other series in the
// loop divides by the length.
TEST_F(SpeedGrid, FroudeNumberByLengthOrByVolume) {
  const double by_length = std::sqrt(9.81f * 100.0);
  const double by_volume = std::sqrt(9.81f * std::pow(7280.0, static_cast<double>(0.333333f)));
  for (int nsi : {0, 1, 4, 5, 6, 7, 8, 9, 12, 14, 15, 19}) {
    SCOPED_TRACE(nsi);
    st.NSI = nsi;
    r::SPEEDS(st);
    const bool volume = nsi == 5 || (nsi >= 8 && nsi <= 14);
    EXPECT_EQ(RESTAB(4, 1), f32(RESTAB(2, 1) / static_cast<double>(f32(volume ? by_volume : by_length))));
  }
}

using Totals = ResistanceRecords;

// resist.dat holds speeds 1, 3, 6, 8 and 10; the user's coefficient C(17)
// replaces the sea margin only above 0.1.
TEST_F(Totals, ResistDatSpeedsAndTheUsersSeaMarginCoefficient) {
  // Rows 1, 3, 6, 8 and 10 of this grid are 10, 12, 15, 18 and 20 kn. Row 8 is the residual
  // coefficient that enters Ct, set to 1 here.
  SHIPDAT(18) = 10, SHIPDAT(21) = 18, SHIPDAT(22) = 20;
  SEADAT(3) = 1.5f;  // waves: a sea margin above 1
  for (float c17 : {0.1f, 0.11f}) {
    SCOPED_TRACE(c17);
    SHIPDAT(17) = c17;
    r::SPEEDS(st);
    for (int i = 1; i <= 10; ++i) RESTAB(8, i) = 1.0f;
    std::int32_t ier = 0;
    r::CREZ2(st, ier);
    EXPECT_EQ(ier, 1);
    r::write_resist_dat(st);
    for (int i = 1; i <= 10; ++i) {
      // At C(17) = 0.1 the computed margin is used, and it must exceed 1 for waves of 1.5. At 0.11
      // the coefficient itself, 0.11, is the factor.
      const float ke = c17 > 0.1f ? 0.11f : qv::SEAMARG(RESTAB(1, i), RESTAB(14, i), SHIPDAT, SEADAT);
      if (c17 <= 0.1f) {
        EXPECT_GT(ke, 1.0f);
      }
      EXPECT_EQ(RESTAB(19, i), f32(static_cast<double>(RESTAB(15, i)) * ke));
      EXPECT_EQ(RESTAB(22, i), f32(static_cast<double>(RESTAB(18, i)) * ke));
    }
    const std::string dat = qv::testing::read_file("resist.dat");
    // Five fixed-width records of 52 bytes each, one per listed speed. Each record starts with the
    // speed in ten columns.
    ASSERT_EQ(dat.size(), 5u * 52u);
    const char* speeds[5] = {"     10.00", "     12.00", "     15.00", "     18.00", "     20.00"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(dat.substr(static_cast<std::size_t>(k) * 52, 10), speeds[k]);
  }
}

TEST_F(Totals, FrictionAllowancesAndPowerOfOneSpeed) {
  SHIPDAT(17) = 1.0f;
  r::SPEEDS(st);
  for (int i = 1; i <= 10; ++i) RESTAB(8, i) = 0.614f;
  std::int32_t ier = 0;
  r::CREZ2(st, ier);
  // Speed 1, 10 kn: Re = 5.144444 * 100 / 1.188e-6 = 4.330340e8, Cf x1000 by
  // 0.455 / (lg Re)^2.58 = 1.746856; Ct = 0.614 + 1.746856 + 0.4 + 0.1 + 0.04
  // = 2.900856; R = Ct/1000 * 1025/2 * 2225 * 5.144444^2 / 1000 = 87.5441 kN;
  // PE = R v.
  EXPECT_NEAR(RESTAB(9, 1), 4.330340, 2e-6);
  EXPECT_NEAR(RESTAB(10, 1), 1.746856, 2e-6);
  EXPECT_NEAR(RESTAB(14, 1), 2.900856, 2e-6);
  EXPECT_NEAR(RESTAB(15, 1), 87.5441, 1e-4);
  // Row 16 is the resistance in kgf: 87.5441 kN / 9.81 x 1000 is about 8924.
  EXPECT_NEAR(RESTAB(16, 1), RESTAB(15, 1) / 9.81 * 1000, 1e-2);
  EXPECT_NEAR(RESTAB(17, 1), RESTAB(15, 1) * 5.144444, 1e-3);
  // Row 17 is the effective power in kW (kN x m/s). Row 18 converts it to horsepower at 1.36 per
  // kW.
  EXPECT_NEAR(RESTAB(18, 1), RESTAB(17, 1) * 1.36, 1e-3);
}

TEST_F(Totals, Series3Variant4ReducesTheResidualResistance) {
  SHIPDAT(24) = 3.0f, SHIPDAT(25) = 4.0f, SHIPDAT(17) = 1.0f;
  st.NSI = 3;
  // Row 10 starts at 1 for every speed, so after CREZ2 it holds the reduction factor itself. Each
  // of the first three speeds gets one of the three Froude numbers. At Fr 0.05, below the grid,
  // the first chord is extended, and a factor above 1 is capped at 1.
  st.NROWS = 24.0f;  // q = 2: Cr x1000 in row 10
  const float fn[3] = {0.24f, 0.05f, 0.35f};
  const double factor[3] = {0.707, 1.0 /* 1.095 on the first chord, cut to 1 */, 0.968};
  for (int i = 1; i <= 10; ++i) {
    RESTAB(1, i) = RESTAB(2, i) = RESTAB(3, i) = 5.0f;
    RESTAB(4, i) = fn[(i - 1) % 3];
    RESTAB(10, i) = 1.0f;
  }
  std::int32_t ier = 0;
  r::CREZ2(st, ier);
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(RESTAB(10, i), factor[i - 1], 1e-6) << fn[i - 1];
}

TEST_F(Totals, RowOffsetOfTwentyThreeRows) {
  // With 23 rows every computed row sits one lower than with 24. Row 9 is the residual
  // coefficient, row 10 the Reynolds number x1e-8, row 11 Cf x1000 and row 15 Ct. Row 24 lies
  // outside the table and stays 0. C(17) = 0.5 replaces the margin, so row 20 is half of row 16.
  st.NROWS = 23.0f;  // q = 1
  SHIPDAT(17) = 0.5f;
  r::SPEEDS(st);
  for (int i = 1; i <= 10; ++i) RESTAB(9, i) = 1.0f;
  std::int32_t ier = 0;
  r::CREZ2(st, ier);
  EXPECT_NEAR(RESTAB(10, 1), 4.330340, 2e-6);  // Reynolds number x1e-8
  EXPECT_NEAR(RESTAB(11, 1), 1.746856, 2e-6);  // Cf x1000
  EXPECT_EQ(RESTAB(15, 1), f32(1.0 + RESTAB(11, 1) + 0.4f + 0.1f + 0.04f));
  EXPECT_EQ(RESTAB(20, 1), f32(RESTAB(16, 1) * 0.5));  // kgf with the margin
  EXPECT_EQ(RESTAB(24, 1), 0.0f);
}

TEST_F(Totals, ZeroSpeedWithActiveTermsTakesNoSeaMargin) {
  // C(18) = 0 makes speed 1 zero and steps the grid by 1 kn. The sea-margin terms are all
  // non-zero, yet at 0 kn the margin rows equal the bare rows, with no NaN; at 1 kn the margin
  // applies again.
  SHIPDAT(18) = 0, SHIPDAT(21) = 8, SHIPDAT(22) = 10;
  SEADAT(3) = 1.5f, SEADAT(5) = 10.0f, SEADAT(6) = 30.0f, SEADAT(8) = SEADAT(10) = 10.0f;
  SEADAT(9) = 1.226f, SEADAT(12) = 102.0f;
  r::SPEEDS(st);
  std::int32_t ier = 0;
  r::CREZ2(st, ier);
  EXPECT_EQ(RESTAB(19, 1), RESTAB(15, 1));
  EXPECT_EQ(RESTAB(20, 1), RESTAB(16, 1));
  for (int row = 19; row <= 22; ++row) EXPECT_FALSE(std::isnan(RESTAB(row, 1)));
  EXPECT_GT(RESTAB(19, 2), RESTAB(15, 2));  // 1 kn: the margin again
}

TEST_F(ResistanceRecords, DatabaseDirectoryFromColumn27OfResistCnf) {
  // Checked through the driver: series 4 with a directory after 26 columns;
  // its bow shape 0 is refused before any table is read.
  std::string out;
  qv::con().redirect_for_test(&out, "", false);
  {
    qv::Unit u(9);
    u.open_or_create("resist.cnf");
    static const qv::Format f("(A)");
    u.write(f, {"12345678901234567890123456/data/series/ trailing"});
  }
  SHIPDAT(24) = 4.0f;
  write_task();
  // The task name is passed padded with blanks, as a fixed-width character field would hold it.
  EXPECT_THROW(r::MPCRPS(st, "ostdat.tmp  "), qv::NothingComputed);
  qv::con().restore();
  EXPECT_EQ(qv::trimmed(st.DBDIR), "/data/series/ trailing");
  EXPECT_EQ(out, " ФОРМА НОСОВОЙ ОКОНЕЧНОСТИ НЕ СООТВЕТСТВУЕТ СЕРИИ\r\n"_866);
}

// ---------------------------------------------------------------------------
// Applicability ranges.

struct RangeCase {
  // Names the case in SCOPED_TRACE output.
  const char* what;
  float c24, c25, c10;
  // p is the RANGETAB row checked. Limits of 0 and 0 mean the series sets no range for that
  // parameter. nrows is the NROWS that CALPRD must leave for the series.
  int p;  // parameter checked
  double lo, hi, actual;
  float nrows;
};

// Ship: L 100, L2 98, B 16, T 6.5, x_c 0.5, V 7280, Cb c10, Cp 0.715.
const double kLB = f32(100.0 / 16.0), kXcL = f32(0.5 / 98.0);
// 7280^0.333333 is about 19.38, so kLV is about 5.16, rounded to float.
const double kLV = f32(100.0 / static_cast<double>(f32(std::pow(7280.0, static_cast<double>(0.333333f)))));

const RangeCase kRangeCases[] = {
    {"series 1: no x_c/L", 1, 2, 0.6f, 2, 0, 0, 0, 22},
    {"series 1: no L/V^1/3", 1, 2, 0.6f, 5, 0, 0, 0, 22},
    {"series 1: L/B", 1, 2, 0.6f, 3, 4.8, 7, kLB, 22},
    {"series 2: x_c/L", 2, 2, 0.6f, 2, -0.05, 0, kXcL, 23},
    {"series 3, Cb 0.65", 3, 1, 0.65f, 2, -0.025, -0.005, kXcL, 24},
    {"series 3, Cb 0.70", 3, 1, 0.70f, 2, -0.005, 0.015, kXcL, 24},
    {"series 3, Cb 0.75", 3, 1, 0.75f, 2, -0.005, 0.015, kXcL, 24},
    {"series 3, Cb 0.76", 3, 1, 0.76f, 2, 0.01, 0.03, kXcL, 24},
    {"series 3: no L/B", 3, 1, 0.70f, 3, 0, 0, 0, 24},
    {"series 5, variant 1", 5, 1, 0.4f, 5, 5.1, 7.8, kLV, 24},
    {"series 5, variant 2", 5, 2, 0.4f, 5, 4.9, 6.8, kLV, 24},
    {"series 5, variant 1.5", 5, 1.5f, 0.4f, 5, 0, 0, 0, 24},
    {"series 6: Cp as parameter 1", 6, 1, 0.6f, 1, 0.5, 0.68, 0.715f, 24},
    {"series 8: only L/V^1/3", 8, 1, 0.6f, 4, 0, 0, 0, 24},
    {"series 12: L/B", 12, 1, 0.4f, 3, 3.33, 7.5, kLB, 24},
    {"series 17, variant 1.4", 17, 1.4f, 0.6f, 1, 0.5, 0.72, 0.715f, 24},
    {"series 17, variant 1.4: L2/B", 17, 1.4f, 0.6f, 3, 2.5, 3.5, f32(98.0 / 16.0), 24},
    {"series 17, variant 1.4: Cb/Cp", 17, 1.4f, 0.6f, 5, 0.75, 0.92, f32(static_cast<double>(0.6f) / static_cast<double>(0.715f)), 24},
    {"series 17, variant 2.4", 17, 2.4f, 0.6f, 2, -0.03, 0.01, kXcL, 24},
    {"series 17, variant 3", 17, 3, 0.6f, 1, 0, 0, 0.6f, 24},
    {"series 18, variant 1: Cp", 18, 1, 0.6f, 1, 0.5, 0.8, 0.715f, 24},
    {"series 18, variant 2: Cb", 18, 2, 0.6f, 1, 0.45, 0.55, 0.6f, 24},
    {"series 18, variant 2: L2/B", 18, 2, 0.6f, 3, 3.5, 5.5, f32(98.0 / 16.0), 24},
    {"series 19", 19, 1, 0.55f, 5, 6.6, 12.6, kLV, 24},
    {"series 0: no limits", 0, 0, 0.7f, 3, 0, 0, 0, 0},
    {"series 0: Cb", 0, 0, 0.7f, 1, 0, 0, 0.7f, 0},
};

TEST_F(ResistanceRecords, RangesOfTheSeries) {
  std::string out;
  qv::con().redirect_for_test(&out, "", false);
  for (const auto& c : kRangeCases) {
    SCOPED_TRACE(c.what);
    SHIPDAT(24) = c.c24, SHIPDAT(25) = c.c25, SHIPDAT(10) = c.c10;
    SHIPDAT(26) = 1.5f, SHIPDAT(27) = 2.5f;
    // C(27) = 2.5, C(25) and C(26) = 1.5 are copied into column 3 of rows 6, 7 and 8 for every
    // case, and no case writes to the console.
    r::CALPRD(st);
    EXPECT_EQ(RANGETAB(c.p, 1), f32(c.lo));
    EXPECT_EQ(RANGETAB(c.p, 2), f32(c.hi));
    EXPECT_EQ(RANGETAB(c.p, 3), f32(c.actual));
    EXPECT_EQ(RANGETAB(6, 3), 2.5f);
    EXPECT_EQ(RANGETAB(7, 3), c.c25);
    EXPECT_EQ(RANGETAB(8, 3), 1.5f);
    EXPECT_EQ(st.NROWS, c.nrows);
  }
  qv::con().restore();
  EXPECT_EQ(out, "");
}

// Row 4 holds the limits checked here, which follow L/B (row 3, column 3) along its grid and
// continue past its ends on the end chords. For L/B 3.0 the lower limit is 3.19 +
// (-1.47)(-0.3)/1.24, about 3.546; for L/B 8.0 the upper limit is 4.02 - 1.78 x 0.4 = 3.308.
TEST_F(ResistanceRecords, Series12LimitsFollowTheEndChordsBeyondTheGrid) {
  SHIPDAT(24) = 12;
  struct {
    float c5;  // L/B = 100 / c5
    double lo, hi;
  } cases[] = {
      {100.0f / 5.41f, 1.94, 4.86},  // a node of the L/B grid
      {16.0f, 1.93, 5.8},            // L/B 6.25, another node
      // L/B 3.0: the lines through the first two points of each list.
      {100.0f / 3.0f, 3.19 + (1.72 - 3.19) * (3.0 - 3.3) / (4.54 - 3.3), 10.29 + (6.87 - 10.29) * (3.0 - 3.3) / (4.54 - 3.3)},
      // L/B 8.0: through the last two.
      {12.5f, 2.01 + (2.01 - 1.93) * 0.5 / 1.25, 4.02 + (4.02 - 5.8) * 0.5 / 1.25},
  };
  for (const auto& c : cases) {
    SHIPDAT(5) = c.c5;
    r::CALPRD(st);
    SCOPED_TRACE(RANGETAB(3, 3));
    EXPECT_NEAR(RANGETAB(4, 1), c.lo, 2e-6);
    EXPECT_NEAR(RANGETAB(4, 2), c.hi, 4e-6);
  }
}

TEST_F(ResistanceRecords, UnknownSeriesGetNoRanges) {
  // An out-of-range or non-integer series number gets no console line from CALPRD, NROWS 0 and
  // zero limits throughout.
  for (float c24 : {20.0f, -2.0f, 4.6f}) {
    SCOPED_TRACE(c24);
    std::string out;
    qv::con().redirect_for_test(&out, "", false);
    SHIPDAT(24) = c24;
    r::CALPRD(st);
    qv::con().restore();
    EXPECT_EQ(out, "");  // the driver's refusal names the number
    EXPECT_EQ(st.NROWS, 0.0f);
    for (int p = 1; p <= 5; ++p) {
      EXPECT_EQ(RANGETAB(p, 1), 0.0f);
      EXPECT_EQ(RANGETAB(p, 2), 0.0f);
    }
  }
}

}  // namespace

namespace {

TEST_F(ResistanceRecords, BannerFromRow19ThenTheMissingTaskLine) {
  std::string out;
  // The console receives one newline as input. The banner is placed by escape sequences at rows
  // 19, 20 and 21, then row 24. The scratch directory holds no ostdat.tmp, so RESMAIN ends by
  // naming it and throwing NothingComputed.
  qv::con().redirect_for_test(&out, "\n", true);
  EXPECT_THROW(r::RESMAIN(), qv::NothingComputed);
  qv::con().restore();
  const std::size_t name = out.find("\x1b[19;2HQuelvarion v1.08");
  const std::size_t purpose =
      out.find("\x1b[20;2HThis is software  for calculation of resistance and power prediction by ");
  const std::size_t methods = out.find("\x1b[21;2HOCT 5.0181-75 and other methods, ");
  const std::size_t closing = out.find("\x1b[24;1H ");
  const std::size_t missing = out.find("ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ ostdat.tmp!!!");
  ASSERT_NE(name, std::string::npos) << out;
  EXPECT_LT(name, purpose);
  EXPECT_LT(purpose, methods);
  EXPECT_LT(methods, closing);
  EXPECT_LT(closing, missing);
  EXPECT_NE(missing, std::string::npos);
}

}  // namespace

namespace {

// The user's curve is continued to Froude number 0 along the line through
// its first two points, and not below 0; speed 1 of 0.1 kn (the lowest speed
// a task takes) reads the curve just above it.
TEST_F(ResistanceRecords, UserCurveContinuedToFroudeNumberZero) {
  struct {
    float y1, y2;
    float y0;
  } cases[] = {
      {1.2f, 1.0f, 1.8f},  // 1.2 + (0.2 / -0.05) * (-0.15)
      {0.5f, 1.5f, 0.0f},  // -2.5 cut to 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y1);
    SHIPDAT(18) = 0.1f, SHIPDAT(21) = 8, SHIPDAT(22) = 10;
    const float fn[6] = {0.0f, 0.15f, 0.20f, 0.25f, 0.30f, 0.35f};
    const float cr[6] = {c.y0, c.y1, c.y2, 1.5f, 2.0f, 3.0f};
    for (int k = 0; k < 5; ++k) SHIPDAT(39 + k) = fn[k + 1], SHIPDAT(34 + k) = cr[k + 1];
    write_task();
    r::MPCRPS(st, "ostdat.tmp  ");
    const float at_speed_1 = qv::SFINEX1(6, cr, fn, RESTAB(4, 1));
    // 0.1 kn is 0.05144 m/s; divided by sqrt(9.81 x 100) = 31.32, that gives Fr about 0.00164.
    EXPECT_NEAR(RESTAB(4, 1), 0.0016, 1e-4);
    // Rows 5 and 8 take the extended curve's value at that Fr, while the factors in rows 6 and 7
    // stay at 1. After a completed run the task file is deleted.
    EXPECT_FLOAT_EQ(RESTAB(5, 1), at_speed_1);
    EXPECT_FLOAT_EQ(RESTAB(8, 1), at_speed_1);
    EXPECT_EQ(RESTAB(6, 1), 1.0f);
    EXPECT_EQ(RESTAB(7, 1), 1.0f);
    EXPECT_FALSE(std::filesystem::exists("ostdat.tmp"));
  }
}

}  // namespace
