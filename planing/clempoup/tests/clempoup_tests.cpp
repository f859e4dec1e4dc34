// The cases and the family interpolation of the Clement-Pope program, on
// the synthetic test charts; the range check; the appendage law.
#include <gtest/gtest.h>

#include <cmath>

#include "CLEMPOUP.hpp"
#include "CPCHART.hpp"
#include "SPLTAB2.hpp"
#include "chart_sets.hpp"

namespace qv::clempoup {
namespace {

const ClemPoupInput kCraft{100.0f, 0.0f, 10.0f, 20.0f, 15.0f, 10.0f};

// Every bound is admitted, a value just beyond it is not; the second value
// is only required not to be negative.
TEST(ClemPoupRange, AdmittedRecords) {
  struct Case { const char* name; ClemPoupInput in; bool admitted; };
  const Case cases[] = {
      {"lower bounds", {5.0f, 0, 0.1f, 0.1f, 0, 0}, true},
      {"upper bounds, IN2 large", {450.0f, 1e30f, 100, 100, 200, 30}, true},
      {"IN1 4.9", {4.9f, 0, 10, 20, 15, 10}, false},      {"IN1 450.1", {450.1f, 0, 10, 20, 15, 10}, false},
      {"IN2 negative", {100, -1, 10, 20, 15, 10}, false}, {"IN3 0", {100, 0, 0, 20, 15, 10}, false},
      {"IN3 0.09", {100, 0, 0.09f, 20, 15, 10}, false},   {"IN3 101", {100, 0, 101, 20, 15, 10}, false},
      {"IN4 negative", {100, 0, 10, -20, 15, 10}, false}, {"IN4 101", {100, 0, 10, 101, 15, 10}, false},
      {"IN5 negative", {100, 0, 10, 20, -1, 10}, false},  {"IN5 201", {100, 0, 10, 20, 201, 10}, false},
      {"IN6 -0.1", {100, 0, 10, 20, 15, -0.1f}, false},   {"IN6 31", {100, 0, 10, 20, 15, 31}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(in_range(c.in), c.admitted) << c.name;
}

// The B charts are read at the weight in thousands of pounds-force: the
// admitted weights span their axis.
TEST(ClemPoupRange, BChartAbscissaIsTheWeightInThousandsOfPounds) {
  EXPECT_FLOAT_EQ(b_abscissa(4.44822f), 1.0f);
  EXPECT_NEAR(b_abscissa(5.0f), 1.124, 1e-3);
  EXPECT_NEAR(b_abscissa(450.0f), 101.16, 1e-2);
}

// Up to Fn 4 (4 included) the quadratic, above it 0.2 x 0.194 of R0.
TEST(ClemPoupCase, AppendageShareOfTheChartResistance) {
  const double r0 = 20.0;
  auto quadratic = [&](double fn) { return 0.01 * (2.07 - 1.76 * fn + 1.52 * fn * fn) * 0.194 * r0; };
  EXPECT_FLOAT_EQ(radd2(4.0f, 20.0f), static_cast<float>(quadratic(4.0)));
  EXPECT_FLOAT_EQ(radd2(2.0f, 20.0f), static_cast<float>(quadratic(2.0)));
  EXPECT_FLOAT_EQ(radd2(4.0001f, 20.0f), static_cast<float>(0.2 * 0.194 * r0));
  EXPECT_FLOAT_EQ(radd2(6.0f, 20.0f), static_cast<float>(0.2 * 0.194 * r0));
}

// Families 1 and 2 on the same charts give the same cases, also at TAU 1.0
// where the Froude number is above 4: one appendage law for every case.
TEST(ClemPoupCase, EveryCaseFollowsOneAppendageLaw) {
  const testdata::SyntheticCharts same(true);
  const ClemPoupInput fast{100.0f, 0.0f, 4.0f, 8.0f, 15.0f, 10.0f};
  const ClemPoupRun run = compute(fast, same.set);
  ASSERT_GT(run.cases[1][9].fn, 4.0f);  // TAU 1.0
  for (int k = 0; k < kTrims; ++k) {
    EXPECT_EQ(run.cases[1][k].radd, run.cases[0][k].radd) << k;
    EXPECT_EQ(run.cases[1][k].r0, run.cases[0][k].r0) << k;
  }
}

// IN6 at a family node returns that family's cases unrounded; at 0 and 20
// the lines through the two nearer families; the last column is the sum of
// the interpolated resistances; the trim column runs 5.5 down to 1.0.
TEST(ClemPoupFamilies, InterpolationAcrossTheFamilies) {
  const testdata::SyntheticCharts charts;
  for (int f = 0; f < kFamilies; ++f) {
    ClemPoupInput in = kCraft;
    in.in6 = kFamilyNode[f];
    const ClemPoupRun run = compute(in, charts.set);
    for (int k = 0; k < kTrims; ++k) {
      const CaseResult& c = run.cases[f][k];
      const ResultRow& r = run.rows[k];
      EXPECT_EQ(r.vs, c.vs);
      EXPECT_EQ(r.fn, c.fn);
      EXPECT_EQ(r.r0, c.r0);
      EXPECT_EQ(r.radd, c.radd);
      EXPECT_EQ(r.total, static_cast<float>(static_cast<double>(c.r0) + c.radd));
      EXPECT_EQ(r.tau, 5.5f - 0.5f * k);
    }
  }
  struct Line { float in6; int lo, hi; };
  for (const Line l : {Line{0.0f, 0, 1}, Line{20.0f, 1, 2}}) {
    ClemPoupInput in = kCraft;
    in.in6 = l.in6;
    const ClemPoupRun run = compute(in, charts.set);
    for (int k = 0; k < kTrims; ++k) {
      const double y0 = run.cases[l.lo][k].r0, y1 = run.cases[l.hi][k].r0;
      const double x0 = kFamilyNode[l.lo], x1 = kFamilyNode[l.hi];
      EXPECT_FLOAT_EQ(run.rows[k].r0, static_cast<float>(y0 + (y1 - y0) * (l.in6 - x0) / (x1 - x0))) << l.in6;
    }
  }
}

// One case followed by hand from the chart readings: Q from the A chart at
// IN4/IN3, the B chart at the weight in thousands of pounds, the C chart at
// the trim angle; area, speed, Froude number and the three added terms.
TEST(ClemPoupCase, CaseFormulas) {
  const testdata::SyntheticCharts charts;
  const ChartFamily& fam = charts.set.family[0];
  const float tau = 1.5f;
  const double z1 = SPLTAB2(fam.a.n, fam.a.x, fam.a.key, fam.a.z, 2.0f, tau);
  const float q = static_cast<float>(z1 / 2.0);
  const double z2 = SPLTAB2(fam.b[1].n, fam.b[1].x, fam.b[1].key, fam.b[1].z, static_cast<float>(100 / 4.44822), q);
  const double z3 = SPLTAB2(fam.c.n, fam.c.x, fam.c.key, fam.c.z, tau, q);
  const double area = 100.0 / q;
  const double v = std::sqrt(2 * 100.0 / (area * z3 * tau * 1.025));
  const double fn = v / std::sqrt(9.81 * std::pow(100 / (1.025 * 9.81), 0.333333));
  const CaseResult c = compute_case(fam, 1, kCraft);
  EXPECT_NEAR(c.r0, 100 * z2, 1e-4);
  EXPECT_NEAR(c.vs, v / 0.514444, 1e-4);
  EXPECT_NEAR(c.fn, fn, 1e-5);
  const double radd = v * v * 1.025 * area * 0.4 / 2000 + 0.01 * (2.07 - 1.76 * fn + 1.52 * fn * fn) * 0.194 * c.r0 +
                      1.23 * (v + 5) * (v + 5) * 15 / 2000;
  EXPECT_NEAR(c.radd, radd, 1e-4);
}

}  // namespace
}  // namespace qv::clempoup
