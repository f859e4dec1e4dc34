// The computation of the Bunkov program: parent hull, the correction and its
// extrapolation, the totals, the console block, the range warnings, and the
// records fixed by the series' sample values.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "BSERTAB.hpp"
#include "BUNKOV.hpp"
#include "curve_sets.hpp"
#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/records.hpp"
#include "qv_testing.hpp"

namespace qv::bunkov {
namespace {

using namespace qv::literals;

// A hull of the parent's proportions in single precision: L/B 5.25,
// Xd/L 0.4 and Cd 0.598 exactly as the program computes them.
const BunkovInput kParent{8.4f, 1.5999999f, 0.0f, 2.44940758f, 3.3599999f, 1.44f, 15.5f, 0.0f, 1000.0f, 1.19e-6f};
// An ordinary 12-m craft off the parent in every parameter.
const BunkovInput kCraft{12.0f, 3.2f, 0.0f, 18.0f, 5.1f, 2.8f, 17.0f, 0.0f, 1025.0f, 1.19e-6f};

// Console output of `body`, as written to a redirected stream.
template <class F>
std::string console_of(F body) {
  std::string out;
  qv::con().redirect_for_test(&out, "", false);
  body();
  qv::con().flush();
  qv::con().restore();
  return out;
}

TEST(BunkovComputation, ParentHullTakesTheParentCurvesUncorrected) {
  const BunkovRun run = compute(kParent, testdata::synthetic_curves());
  ASSERT_EQ(run.d.dXd, 0.0f);
  ASSERT_EQ(run.d.daL, 0.0f);
  ASSERT_EQ(run.d.dCd, 0.0f);
  ASSERT_EQ(run.d.dBeta, 0.0f);
  for (float deps : run.dEps) EXPECT_EQ(deps, 0.0f);
  for (const Speed& s : run.speed) {
    SCOPED_TRACE(s.FnD);
    EXPECT_EQ(s.dEpsF, 0.0f);
    EXPECT_EQ(s.eps.at_cd, s.eps.parent);
    EXPECT_EQ(s.llc.at_cd, s.llc.parent);
    EXPECT_EQ(s.omv.at_cd, s.omv.parent);
    EXPECT_EQ(s.fi.at_cd, s.fi.parent);
    EXPECT_EQ(s.Rm, static_cast<float>(static_cast<double>(s.eps.parent) * run.d.Wm));
  }
}

// At Cd 0.598 the value is the middle curve of the middle group; the group's
// own grid (0.3, 1.2, 2.2, ...) is used, not another group's.
TEST(BunkovComputation, SeriesValueAtParentLoadIsTheMiddleCurveOfTheMiddleGroup) {
  const SeriesCurves& set = testdata::synthetic_curves();
  for (int q = 0; q < kQuantities; ++q) {
    const SeriesGroup& mid = set.group[q][1];
    for (float fnd : {1.2f, 2.2f, 4.2f}) {
      int node = 0;
      while (mid.fnd[node] != fnd) ++node;
      const SeriesValue v = series_value(set.group[q], fnd, 0.598f);
      EXPECT_EQ(v.at_cd, mid.curve[1][node]) << "quantity " << q << " FnD " << fnd;
      EXPECT_EQ(v.parent, mid.curve[1][node]);
    }
  }
}

// Below the first node (1.5) and above the last (4.5) the correction follows
// the end chords of the seven nodes.
TEST(BunkovComputation, CorrectionExtrapolatedBeyondItsNodes) {
  const BunkovRun run = compute(kCraft, testdata::synthetic_curves());
  const auto& d = run.dEps;
  for (float deps : d) EXPECT_NE(deps, 0.0f);
  const double low = (d[1] - static_cast<double>(d[0])) / 0.5;
  const double high = (d[6] - static_cast<double>(d[5])) / 0.5;
  EXPECT_FLOAT_EQ(run.speed[0].dEpsF, static_cast<float>(d[0] + low * (1.0 - 1.5)));    // FnD 1
  EXPECT_FLOAT_EQ(run.speed[1].dEpsF, static_cast<float>(d[0] + low * (1.25 - 1.5)));   // FnD 1.25
  EXPECT_FLOAT_EQ(run.speed[15].dEpsF, static_cast<float>(d[6] + high * (4.75 - 4.5)));  // FnD 4.75
  EXPECT_EQ(run.speed[2].dEpsF, d[0]);   // FnD 1.5, a node
  EXPECT_EQ(run.speed[14].dEpsF, d[6]);  // FnD 4.5, a node
}

// Speeds depend only on the displaced volume; the total is friction plus
// residuary resistance plus the allowance, at every speed.
TEST(BunkovComputation, SpeedsAndTotals) {
  const BunkovRun run = compute(kCraft, testdata::synthetic_curves());
  const double vol = 18.0 * 1000.0 / 1025.0;
  for (int i = 0; i < kSpeeds; ++i) {
    const Speed& s = run.speed[static_cast<std::size_t>(i)];
    SCOPED_TRACE(s.FnD);
    EXPECT_EQ(s.FnD, 1.0f + 0.25f * i);
    EXPECT_NEAR(s.Vms, s.FnD * std::sqrt(9.81 * std::pow(vol, 0.33333)), 2e-6 * s.Vms);
    EXPECT_NEAR(s.Rf + s.Rr + 0.00015 * s.q, s.Rt, 2e-6 * s.Rt);
    // The ship's wetted area is Om_V(Cd) vol^(2/3) when S is given as 0.
    EXPECT_NEAR(s.q, 1025.0 * s.Vms * s.Vms / 2 * std::pow(std::pow(vol, 0.33333), 2) * s.omv.at_cd, 2e-6 * s.q);
  }
}

TEST(BunkovComputation, ReferenceAreaZeroIsVolumeToTwoThirdsGivenOneIsKept) {
  BunkovInput in = kCraft;
  const Derived zero = derive(in);
  EXPECT_EQ(zero.S, static_cast<float>(static_cast<double>(zero.vol3) * zero.vol3));
  EXPECT_NEAR(zero.S, std::pow(18.0 * 1000.0 / 1025.0, 2.0 / 3.0), 1e-3);
  in.S = 30.0f;
  EXPECT_EQ(derive(in).S, 30.0f);
  EXPECT_NEAR(derive(in).Sm, 30.0 / std::pow(3.2 / 0.56, 2), 1e-5);
}

// One speed: 21 lines, each label in order with its count of values.
TEST(BunkovConsole, BlockOfOneSpeed) {
  const BunkovRun run = compute(kCraft, testdata::synthetic_curves());
  const auto lines = qv::testing::records(console_of([&] { print_speed(run.speed[4], run.d); }));
  struct Line { const char* label; int values; };
  const Line expected[] = {{"", 0},          {"FnD =", 1},         {"Vms =", 1},     {"Vs  =", 1},
                           {"Eps =", 2},     {"Eps+dEps =", 2},    {"Rm  =", 2},     {"L_Lc=", 2},
                           {"Lc m =", 2},    {"Om_V=", 2},         {"Om/V m =", 1},  {"Fi  =", 2},
                           {"X s =", 4},     {"X m =", 4},         {"Vms m =", 1},   {"Cmo =", 1},
                           {"Re_m,Re =", 2}, {"Cfo_m,Cfo =", 2},   {"Co   =", 1},    {"Cm   =", 1},
                           {"Rf,Rr,Rt [kN]  =", 3}};
  ASSERT_EQ(lines.size(), std::size(expected));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    const std::string head = std::string(" ") + expected[i].label;
    ASSERT_EQ(lines[i].substr(0, head.size()), head);
    std::istringstream rest(lines[i].substr(head.size()));
    int n = 0;
    for (double v; rest >> v;) ++n;
    EXPECT_EQ(n, expected[i].values);
  }
  EXPECT_EQ(lines[0], "  ");
  EXPECT_EQ(lines[1], " FnD =   2.0000000    ");
  // The console shows Eps0 + dEpsF; the model resistance takes dEpsF / 10.
  const Speed& s = run.speed[4];
  std::istringstream eps(lines[5].substr(std::string(" Eps+dEps =").size()));
  double depsf = 0, sum = 0;
  eps >> depsf >> sum;
  EXPECT_FLOAT_EQ(static_cast<float>(sum), s.eps.parent + s.dEpsF);
  EXPECT_FLOAT_EQ(s.Rm, (s.eps.parent + s.dEpsF / 10) * run.d.Wm);
}

TEST(BunkovConsole, DerivedValuesAndCorrectionNodes) {
  const BunkovRun run = compute(kCraft, testdata::synthetic_curves());
  const auto lines = qv::testing::records(console_of([&] { print_derived(run); }));
  ASSERT_EQ(lines.size(), 6u + 14u + 1u);
  // The Froude number of the first line is not known there: 0.
  EXPECT_EQ(lines[0], " al,XdL,Cd,FnD=   3.7500000      0.42499998      0.53591841       0.0000000    ");
  EXPECT_EQ(lines[6], " Fr_d=           1   1.5000000    ");
  EXPECT_EQ(lines[19].substr(0, 29), " Fr_d,dEps =   4.5000000     ");
  EXPECT_EQ(lines[20].substr(0, 7), " dEps =");
}

// All tests strict; the lower L/B bound tested is 3.75 under the text "3,5".
TEST(BunkovConsole, RangeWarnings) {
  const std::string_view lb = " L/B   вне диапазона 3,5 ... 7,0\r\n"_866;
  const std::string_view beta = " Beta на миделе вне диапазона 12 ... 21 град\r\n"_866;
  const std::string_view btr = " Btr/B вне диапазона  0,675 ... 1,0 \r\n"_866;
  const std::string_view xdl = " Xd/L  вне диапазона  0,325 ... 0,475 \r\n"_866;
  const std::string_view cd = " Cd    вне диапазона  0,427 ... 0,9 \r\n"_866;
  struct Case { const char* name; float Derived::*field; float value; float beta; std::string_view warning; };
  const Case cases[] = {
      {"L/B 3.6", &Derived::LB, 3.6f, 15.5f, lb},       {"L/B 3.75", &Derived::LB, 3.75f, 15.5f, {}},
      {"L/B 7", &Derived::LB, 7.0f, 15.5f, {}},         {"L/B 7.01", &Derived::LB, 7.01f, 15.5f, lb},
      {"Beta 11.9", nullptr, 0, 11.9f, beta},           {"Beta 12", nullptr, 0, 12.0f, {}},
      {"Beta 21", nullptr, 0, 21.0f, {}},               {"Beta 21.1", nullptr, 0, 21.1f, beta},
      {"Btr/B 0.67", &Derived::BtrB, 0.67f, 15.5f, btr}, {"Btr/B 0.675", &Derived::BtrB, 0.675f, 15.5f, {}},
      {"Btr/B 1", &Derived::BtrB, 1.0f, 15.5f, {}},     {"Btr/B 1.01", &Derived::BtrB, 1.01f, 15.5f, btr},
      {"Xd/L 0.32", &Derived::XdL, 0.32f, 15.5f, xdl},  {"Xd/L 0.325", &Derived::XdL, 0.325f, 15.5f, {}},
      {"Xd/L 0.475", &Derived::XdL, 0.475f, 15.5f, {}}, {"Xd/L 0.48", &Derived::XdL, 0.48f, 15.5f, xdl},
      {"Cd 0.42", &Derived::Cd, 0.42f, 15.5f, cd},      {"Cd 0.427", &Derived::Cd, 0.427f, 15.5f, {}},
      {"Cd 0.9", &Derived::Cd, 0.9f, 15.5f, {}},        {"Cd 0.91", &Derived::Cd, 0.91f, 15.5f, cd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Derived d{};
    d.LB = 5.25f, d.BtrB = 0.9f, d.XdL = 0.4f, d.Cd = 0.598f;
    if (c.field) d.*c.field = c.value;
    BunkovInput in{};
    in.Beta = c.beta;
    EXPECT_EQ(console_of([&] { print_warnings(d, in); }), std::string(c.warning));
  }
}

// Records as the result file holds them, "(7g12.4)".
std::string record_text(const Speed& s) {
  std::string out;
  for (float v : {s.Vs, s.FnD, s.fi.at_cd, static_cast<float>(s.Rf / 1000.0), static_cast<float>(s.Rr / 1000.0),
                  static_cast<float>(s.Rt / 1000.0)})
    qv::edit::G(out, 12, 4, v);
  return out;
}

// At FnD 1, 2, 3 and 4 every curve is read at one of the series' sample
// values, so the records there are fixed by the sample values alone. The
// expected records were computed apart from the program
// (handcheck/telling_records.py), for a hull whose reference area is given
// as 0 and one whose area is given.
struct TellingHull {
  const char* name;
  BunkovInput in;
  const char* records[4];  // FnD 1, 2, 3, 4
};
const TellingHull kTellingHulls[] = {
    {"12-m craft, S = 0",
     kCraft,
     {"   9.816       1.000      0.7776       1.513       7.616       9.227    ",
      "   19.63       2.000       3.213       4.626       15.30       20.25    ",
      "   29.45       3.000       4.170       6.584       16.66       23.72    ",
      "   39.26       4.000       3.149       9.933       16.23       26.91    "}},
    {"20-m craft, S = 15",
     {20.0f, 4.6f, 7.0f, 60.0f, 7.4f, 4.1f, 13.0f, 15.0f, 1025.0f, 1.19e-6f},
     {"   12.00       1.000      0.4566       4.486       26.50       31.30    ",
      "   23.99       2.000       3.048       14.49       53.47       69.07    ",
      "   35.99       3.000       4.459       20.50       57.87       79.99    ",
      "   47.99       4.000       3.602       30.25       54.03       86.76    "}},
};

void expect_telling_records(const SeriesCurves& curves) {
  for (const TellingHull& h : kTellingHulls) {
    SCOPED_TRACE(h.name);
    const BunkovRun run = compute(h.in, curves);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(record_text(run.speed[static_cast<std::size_t>(4 * k)]), h.records[k]);
  }
}

TEST(BunkovTelling, RecordsAtWholeFroudeNumbersFromTheSampleValues) {
  expect_telling_records(testdata::telling_curves());
}

TEST(BunkovTelling, RecordsAtWholeFroudeNumbersWithTheSeriesCurves) {
  if (!kHaveCurves) GTEST_SKIP() << "the Bunkov series curves are not in this build (shared/data/bunkov)";
  expect_telling_records(*kBsertab);
}

// The built curves hold the grids and the sample values exactly.
TEST(BunkovTelling, SeriesCurvesHoldTheirGridsAndSampleValues) {
  if (!kHaveCurves) GTEST_SKIP() << "the Bunkov series curves are not in this build (shared/data/bunkov)";
  for (int q = 0; q < kQuantities; ++q)
    for (int g = 0; g < kGroups; ++g) {
      const SeriesGroup& grp = kBsertab->group[q][g];
      ASSERT_EQ(grp.points, kGroupPoints[g]);
      EXPECT_EQ(grp.fnd[0], kGroupFirstFnD[g]);
      EXPECT_EQ(grp.fnd[grp.points - 1], 5.0f);
      for (int c = 0; c < kCurvesPerGroup; ++c) {
        EXPECT_EQ(grp.curve[c][0], kTelling[q][g][c][0]);
        for (int t = 0; t < kTellingPoints - 1; ++t) {
          int i = 0;
          while (grp.fnd[i] != kTellingFnD[t]) ++i;
          EXPECT_EQ(grp.curve[c][i], kTelling[q][g][c][t + 1]) << q << g << c << t;
        }
      }
    }
}

}  // namespace
}  // namespace qv::bunkov
