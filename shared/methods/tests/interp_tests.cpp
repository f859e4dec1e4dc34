// Table interpolation: the three-point rule, its end chords and blends, in
// both argument orders, and the run walk of the two- and three-argument
// tables. Expected values are worked out by hand from the Lagrange form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "qv/interp.hpp"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct CurveCase {
  const char* what;
  std::vector<float> x, y;
  float xx;
  double expected;  // NaN: the result must be NaN
};

// y = x^3 over 1..5 unless stated, so that a single parabola and the blend of
// two differ.
const std::vector<float> kX5{1, 2, 3, 4, 5};
const std::vector<float> kY5{1, 8, 27, 64, 125};

const CurveCase kCurves[] = {
    {"one point, any argument", {3}, {7}, 100.0f, 7.0},
    {"one point, below", {3}, {7}, -100.0f, 7.0},
    {"two points, far above: the line", {1, 2}, {1, 8}, 10.0f, 64.0},
    {"two points, below: the line", {1, 2}, {1, 8}, -1.0f, -13.0},
    {"three points, inside: the parabola", {1, 2, 3}, {1, 8, 27}, 2.5f, 16.0},
    {"three points, above: the end chord", {1, 2, 3}, {1, 8, 27}, 3.5f, 36.5},
    {"three points, below: the first chord", {1, 2, 3}, {1, 8, 27}, 0.5f, -2.5},
    {"first interval: first parabola", kX5, kY5, 1.5f, 3.0},
    {"last interval: last parabola", kX5, kY5, 4.5f, 91.5},
    {"inner interval: mean of two parabolas", kX5, kY5, 2.5f, (16.0 + 15.25) / 2},
    {"interval ending at X(N-1): the blend", kX5, kY5, 3.5f, (43.25 + 42.5) / 2},
    {"above the table: the last chord", kX5, kY5, 6.0f, 186.0},
    {"just below X(1): the chord, not the parabola", kX5, kY5, 0.999f, 1.0 + 7.0 * (0.999f - 1.0)},
    {"NaN argument", kX5, kY5, kNaN, std::nan("")},
    {"no interval (NaN abscissa): nearer end chord", {1, 2, kNaN, 4, 5}, {1, 8, 0, 64, 125}, 3.5f, 33.5},
    {"no interval, nearer the start", {1, 2, kNaN, kNaN, 5}, {1, 8, 0, 0, 125}, 2.2f, 1.0 + 7.0 * 1.2},
};

TEST(Sfinex1, CasesInBothArgumentOrders) {
  for (const auto& c : kCurves) {
    SCOPED_TRACE(c.what);
    const auto n = static_cast<std::int32_t>(c.x.size());
    const float a = qv::SFINEX1(n, c.y.data(), c.x.data(), c.xx);
    const float b = qv::abscissae_first::SFINEX1(n, c.x.data(), c.y.data(), c.xx);
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(a));
      EXPECT_TRUE(std::isnan(b));
    } else {
      EXPECT_FLOAT_EQ(a, static_cast<float>(c.expected));
    }
    EXPECT_EQ(std::isnan(a), std::isnan(b));
    if (!std::isnan(a)) {
      EXPECT_EQ(a, b);
    }
  }
}

TEST(Sfinex1, EveryNodeGivesItsOrdinate) {
  const std::vector<float> x{0.14f, 0.16f, 0.18f, 0.20f, 0.22f, 0.24f, 0.26f, 0.28f, 0.30f};
  const std::vector<float> y{0.87f, 0.82f, 0.775f, 0.74f, 0.715f, 0.707f, 0.72f, 0.758f, 0.818f};
  for (std::size_t k = 0; k < x.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_FLOAT_EQ(qv::SFINEX1(9, y.data(), x.data(), x[k]), y[k]);
  }
}

TEST(Tabint2, RunsOfOneRowInterpolateTheirValuesOverU) {
  // Each row starts a run (U increases), so each run's value is its Z.
  const float z[] = {10, 20, 40}, u[] = {1, 2, 3}, v[] = {5, 5, 5};
  // Parabola through (1,10), (2,20), (3,40) at 2.5.
  EXPECT_FLOAT_EQ(qv::TABINT2(3, z, u, v, 2.5f, 123.0f), 28.75f);
}

TEST(Tabint2, OneRunIgnoresU) {
  // U does not increase from row to row: one run over V.
  const float z[] = {1, 4, 9}, u[] = {7, 7, 7}, v[] = {1, 2, 3};
  for (float u0 : {-5.0f, 7.0f, 100.0f}) EXPECT_FLOAT_EQ(qv::TABINT2(3, z, u, v, u0, 2.5f), 6.25f);
  // A falling U continues the run as well.
  const float u_falling[] = {7, 6, 5};
  EXPECT_FLOAT_EQ(qv::TABINT2(3, z, u_falling, v, 0.0f, 2.5f), 6.25f);
}

TEST(Tabint2, WaveSpeedLossTable) {
  // Value, outer argument L, inner argument hw: five runs of four rows.
  const float z[] = {0.215f, 0.489f, 0.761f, 0.984f, 0.1f,  0.269f, 0.446f, 0.628f, 0.046f, 0.141f,
                     0.246f, 0.369f, 0.015f, 0.085f, 0.146f, 0.225f, 0.0f,  0.048f, 0.1f,   0.175f};
  const float u[] = {50, 50, 50, 50, 100, 100, 100, 100, 150, 150,
                     150, 150, 200, 200, 200, 200, 250, 250, 250, 250};
  const float v[] = {0.5f, 1, 1.5f, 2, 0.5f, 1, 1.5f, 2, 0.5f, 1, 1.5f, 2, 0.5f, 1, 1.5f, 2, 0.5f, 1, 1.5f, 2};
  EXPECT_FLOAT_EQ(qv::TABINT2(20, z, u, v, 100.0f, 1.0f), 0.269f);
  // hw = 1 at L = 125: the runs' values 0.489, 0.269, 0.141, 0.085, 0.048
  // blended between the parabolas over L 50..150 (0.1935) and 100..200 (0.196).
  EXPECT_FLOAT_EQ(qv::TABINT2(20, z, u, v, 125.0f, 1.0f), 0.19475f);
}

TEST(Tabint3, LinearTableIsReproducedInsideAndOutside) {
  // z = 100 w + 10 u + v over w, u in {1, 2}, v in {1, 2, 3}.
  std::vector<float> z, w, u, v;
  for (float wi : {1.0f, 2.0f})
    for (float ui : {1.0f, 2.0f})
      for (float vi : {1.0f, 2.0f, 3.0f}) {
        w.push_back(wi), u.push_back(ui), v.push_back(vi);
        z.push_back(100 * wi + 10 * ui + vi);
      }
  const auto n = static_cast<std::int32_t>(z.size());
  EXPECT_FLOAT_EQ(qv::TABINT3(n, z.data(), w.data(), u.data(), v.data(), 1.5f, 1.25f, 2.5f), 165.0f);
  EXPECT_FLOAT_EQ(qv::TABINT3(n, z.data(), w.data(), u.data(), v.data(), 3.0f, 0.0f, 4.0f), 304.0f);
}

TEST(TableLimits, TablesBeyondTheWorkArraysAreRefused) {
  std::vector<float> z(101, 1.0f), key(101), v(101, 1.0f);
  for (int k = 0; k < 101; ++k) key[static_cast<std::size_t>(k)] = static_cast<float>(k);
  EXPECT_THROW(qv::TABINT2(101, z.data(), key.data(), v.data(), 1.0f, 1.0f), std::length_error);
  EXPECT_FLOAT_EQ(qv::TABINT2(100, z.data(), key.data(), v.data(), 1.0f, 1.0f), 1.0f);
  const std::vector<float> same(101, 1.0f);  // one run of 101 rows
  EXPECT_THROW(qv::TABINT2(101, z.data(), same.data(), key.data(), 1.0f, 1.0f), std::length_error);
  std::vector<float> w(51);
  for (int k = 0; k < 51; ++k) w[static_cast<std::size_t>(k)] = static_cast<float>(k);
  EXPECT_THROW(qv::TABINT3(51, z.data(), w.data(), v.data(), v.data(), 1.0f, 1.0f, 1.0f), std::length_error);
}

}  // namespace
