// The chart splines: the interior coefficient of a three-point run, nodes
// returned, end cubics continued, the sample curves, and the size of chart
// the reading accepts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "CPCHART.hpp"
#include "SPLTAB2.hpp"

namespace qv::clempoup {
namespace {

struct Spline {
  std::vector<float> x, y;
  std::vector<float> m, w;
  explicit Spline(std::vector<float> xs, std::vector<float> ys)
      : x(std::move(xs)), y(std::move(ys)), m(kSplineSlots, 0.0f), w(kSplineSlots, 0.0f) {
    SPLSET(static_cast<int>(x.size()), x.data(), y.data(), m.data(), w.data());
  }
  float at(float xx) const {
    float yy = 0, d1 = 0, d2 = 0;
    SPLVAL(static_cast<int>(x.size()), x.data(), y.data(), m.data(), xx, yy, d1, d2);
    return yy;
  }
};

// Three points: c(2) = 3 ((y3 - y2)/h2 - (y2 - y1)/h1) / (2 (h1 + h2)),
// c(1) = c(3) = 0; beyond the ends the end intervals' cubics go on.
TEST(ChartSpline, ThreePointRun) {
  const double x1 = 1.0, x2 = 2.5, x3 = 3.0, y1 = 2.0, y2 = 0.5, y3 = 1.5;
  const Spline s({1.0f, 2.5f, 3.0f}, {2.0f, 0.5f, 1.5f});
  const double h1 = x2 - x1, h2 = x3 - x2;
  const double c2 = 3 * ((y3 - y2) / h2 - (y2 - y1) / h1) / (2 * (h1 + h2));
  EXPECT_EQ(s.m[1], 0.0f);                      // slot 2: c(1)
  EXPECT_FLOAT_EQ(s.m[2], static_cast<float>(c2));  // slot 3: c(2)
  EXPECT_EQ(s.m[3], 0.0f);                      // slot 4: c(3)
  // First interval: y1 + b t + d t^3 with d = c2/(3 h1), continued left.
  const double b1 = (y2 - y1) / h1 - c2 * h1 / 3;
  for (double t : {-1.0, -0.3, 0.7}) EXPECT_NEAR(s.at(static_cast<float>(x1 + t)), y1 + b1 * t + c2 / (3 * h1) * t * t * t, 2e-6);
  // Last interval: y2 + b t + c2 t^2 - c2/(3 h2) t^3, continued right.
  const double b2 = (y3 - y2) / h2 - 2 * c2 * h2 / 3;
  for (double t : {0.2, 0.5, 1.5}) EXPECT_NEAR(s.at(static_cast<float>(x2 + t)), y2 + b2 * t + c2 * t * t - c2 / (3 * h2) * t * t * t, 2e-5);
}

// A run read at its own abscissae gives its values: the sample curves.
TEST(ChartSpline, SampleCurvesThroughTheirNodes) {
  auto check = [](const SamplePoint* p, int n) {
    std::vector<float> x, y;
    for (int i = 0; i < n; ++i) x.push_back(p[i].x), y.push_back(p[i].z);
    const Spline s(x, y);
    for (int i = 0; i < n; ++i) EXPECT_FLOAT_EQ(s.at(x[i]), y[i]) << "x " << x[i];
  };
  check(kSampleA1Tau10, 4);
  check(kSampleC1Q03, 5);
  check(kSampleB1Tau10Q03, 14);
}

// A chart whose value is linear in x and in the key: the natural splines
// reproduce it, inside and beyond the abscissae and the keys; at a node
// they give the node's value.
TEST(ChartSpline, ChartReadAlongAndAcrossTheCurves) {
  std::vector<float> x, key, z;
  const float keys[] = {0.3f, 0.5f, 0.8f, 1.2f};
  const float xs[] = {1.0f, 2.0f, 4.0f, 7.0f, 10.0f};
  for (float k : keys)
    for (float v : xs) x.push_back(v), key.push_back(k), z.push_back(v - 4.0f * k);
  const int n = static_cast<int>(x.size());
  struct Case { float xx, keyx; };
  for (const Case c : {Case{4.0f, 0.5f}, Case{3.0f, 0.65f}, Case{0.0f, 0.4f}, Case{12.0f, 0.9f},
                       Case{5.0f, 0.1f}, Case{5.0f, 2.0f}, Case{-2.0f, 1.6f}}) {
    EXPECT_NEAR(SPLTAB2(n, x.data(), key.data(), z.data(), c.xx, c.keyx), c.xx - 4.0 * c.keyx, 1e-5)
        << c.xx << " " << c.keyx;
  }
  // Curved along x: the node itself comes back.
  for (std::size_t i = 0; i < z.size(); ++i) z[i] = std::sqrt(x[i]) / (1.0f + key[i]);
  EXPECT_FLOAT_EQ(SPLTAB2(n, x.data(), key.data(), z.data(), 7.0f, 0.8f), std::sqrt(7.0f) / 1.8f);
}

// The n-th point ends the last curve: nothing after it is read.
TEST(ChartSpline, NothingBeyondTheLastPointIsRead) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float x[] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 4};
  const float key[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 3};
  const float z[] = {1, 2, 3, 2, 3, 4, 3, 4, 5, nan};
  EXPECT_NEAR(SPLTAB2(9, x, key, z, 2.5f, 2.5f), 4.0f, 1e-6);
}

// Charts of 499 points are read; 500 points, a curve of fewer than three
// points or fewer than three curves are refused.
TEST(ChartSpline, SizeOfChartRead) {
  auto chart = [](std::vector<int> runs) {
    struct T { std::vector<float> x, key, z; } t;
    for (std::size_t r = 0; r < runs.size(); ++r)
      for (int i = 0; i < runs[r]; ++i) {
        t.x.push_back(static_cast<float>(i));
        t.key.push_back(static_cast<float>(r));
        t.z.push_back(static_cast<float>(i) + 10.0f * static_cast<float>(r));
      }
    return t;
  };
  {
    const auto t = chart({166, 166, 167});
    ASSERT_EQ(t.x.size(), 499u);
    EXPECT_NEAR(SPLTAB2(499, t.x.data(), t.key.data(), t.z.data(), 100.0f, 1.0f), 110.0f, 1e-3);
  }
  struct Refused { const char* name; std::vector<int> runs; };
  for (const Refused& c : {Refused{"500 points", {166, 167, 167}}, Refused{"a one-point curve", {4, 1, 4}},
                           Refused{"a two-point curve", {4, 4, 2}}, Refused{"one curve", {10}},
                           Refused{"two curves", {5, 5}}}) {
    SCOPED_TRACE(c.name);
    const auto t = chart(c.runs);
    EXPECT_THROW(SPLTAB2(static_cast<int>(t.x.size()), t.x.data(), t.key.data(), t.z.data(), 1.0f, 0.5f),
                 std::length_error);
  }
}

// With the charts built: each sample point read back from its chart.
TEST(ChartSpline, ChartsHoldTheirSamplePoints) {
  if (!kHaveCharts) GTEST_SKIP() << "the Clement-Pope charts are not in this build (shared/data/clement-pope)";
  struct Sample { const Chart& chart; float key; const SamplePoint* p; int n; };
  const ChartFamily* f = kCpchart->family;
  const Sample samples[] = {{f[0].a, 1.0f, kSampleA1Tau10, 4},   {f[0].c, 0.3f, kSampleC1Q03, 5},
                            {f[0].b[0], 0.3f, kSampleB1Tau10Q03, 14}, {f[2].b[0], 0.3f, kSampleB3Tau10Q03, 2},
                            {f[0].b[2], 2.0f, kSampleB1Tau20Q20, 1}};
  for (const Sample& s : samples)
    for (int i = 0; i < s.n; ++i)
      EXPECT_NEAR(SPLTAB2(s.chart.n, s.chart.x, s.chart.key, s.chart.z, s.p[i].x, s.key), s.p[i].z, 2e-6)
          << s.p[i].x;
}

}  // namespace
}  // namespace qv::clempoup
