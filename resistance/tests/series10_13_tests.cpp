// Built-in series 10 to 13: node values at two relative lengths against
// sums worked by hand from the coefficients, series 12's family of L/B
// curves, end chords, console trace lines, the refusal of a breadth that is
// not positive, and one task a series end to end.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "series/builtin.hpp"
#include "builtin_series_fixture.hpp"
#include "qv/cp866.hpp"
#include "qv/interp.hpp"
#include "resistance.hpp"
#include "series/series10_tables.hpp"
#include "series/series11_tables.hpp"
#include "series/series12_tables.hpp"
#include "series/series13_tables.hpp"

namespace qv::resistance {
namespace {

using namespace qv::literals;
using namespace testing_series;

// The hulls of the end-to-end tasks (tests/data/crps5_series1?.ostdat.tmp).
const Values kBoat10 = {{3, 30.0f}, {4, 30.0f}, {5, 6.0f},   {6, 1.6f},    {7, -0.5f},        {8, 170.0f},
                        {9, 100.0f}, {10, 0.347f}, {11, 0.6f}, {18, 13.116835f}, {21, 30.0f}, {22, 35.0f}};
const Values kBoat11 = {{3, 40.0f}, {4, 40.0f}, {5, 6.5f},   {6, 1.8f},    {7, -0.6f},        {8, 260.0f},
                        {9, 180.0f}, {10, 0.385f}, {11, 0.62f}, {18, 17.360239f}, {21, 26.0f}, {22, 29.0f}};
const Values kBoat12 = {{3, 25.0f}, {4, 25.0f}, {5, 5.0f},   {6, 1.4f},    {7, -1.6f},        {8, 120.0f},
                        {9, 60.0f}, {10, 0.343f}, {11, 0.6f}, {18, 7.227791f}, {21, 28.0f}, {22, 32.0f}};
const Values kBoat13 = {{3, 50.0f}, {4, 50.0f}, {5, 5.0f},   {6, 1.7f},    {7, -0.5f},        {8, 280.0f},
                        {9, 150.0f}, {10, 0.353f}, {11, 0.6f}, {18, 14.033874f}, {21, 40.0f}, {22, 45.0f}};

// At a Froude number on node k the residual resistance is A(k) gD, A(k) the
// node polynomial at the ship's psi (float coefficients and powers, the sum
// in double) worked out by hand from the table's row. Two values of psi per
// series; series 12 with L/B on each of its five curves (B = 4, so that
// L/B is the curve's value exactly), the first three nodes of the L/B 7.5
// curve constant whatever psi.
TEST_F(BuiltInSeries, NodeValuesAtTwoRelativeLengthsByHand) {
  struct Case {
    int nsi;
    const Values* ship;
    Values over;  // C(i) changed after loading the ship
    std::span<const PsiNode> nodes;
    std::vector<std::pair<int, float>> expected;  // node k, A(k)
  };
  const Case cases[] = {
      // psi 6.4634 and 8.6179
      {10, &kBoat10, {}, kSeries10,
       {{1, 0.0036677478f}, {4, 0.02797805f}, {7, 0.051218614f}, {20, 0.08606528f}}},
      {10, &kBoat10, {{3, 40.0f}}, kSeries10,
       {{1, 0.0018473326f}, {4, 0.00909763f}, {7, 0.023761535f}, {20, 0.08929769f}}},
      // psi 7.0845 and 6.0218
      {11, &kBoat11, {}, kSeries11, {{1, 0.013683079f}, {6, 0.039347682f}, {7, 0.04211521f}, {9, 0.04817471f}}},
      {11, &kBoat11, {{3, 34.0f}}, kSeries11,
       {{1, 0.024511386f}, {6, 0.060464583f}, {7, 0.063705795f}, {9, 0.06814408f}}},
      // psi 9.4105 and 11.2926
      {13, &kBoat13, {}, kSeries13,
       {{1, 0.0039149695f}, {6, 0.021886857f}, {10, 0.031124411f}, {12, 0.03724681f}}},
      {13, &kBoat13, {{3, 60.0f}}, kSeries13,
       {{1, 0.0034630827f}, {6, 0.015599368f}, {10, 0.024631206f}, {12, 0.03055124f}}},
      // Series 12, psi about 5 and 7 on each curve.
      {12, &kBoat12, {{3, 13.2f}, {5, 4.0f}, {9, 18.4f}}, kSeries12LB33,
       {{1, 0.0033186965f}, {3, 0.010418135f}, {7, 0.06057286f}, {10, 0.0866873f}, {16, 0.1336542f},
        {17, 0.15245715f}}},
      {12, &kBoat12, {{3, 13.2f}, {5, 4.0f}, {9, 6.7f}}, kSeries12LB33,
       {{1, 0.0025077246f}, {3, 0.00955714f}, {7, 0.035673015f}, {10, 0.04580484f}, {16, 0.06718541f},
        {17, 0.06872691f}}},
      {12, &kBoat12, {{3, 18.16f}, {5, 4.0f}, {9, 47.9f}}, kSeries12LB454,
       {{1, 0.0030725473f}, {3, 0.008471337f}, {7, 0.056581467f}, {10, 0.08355313f}, {16, 0.11281408f},
        {17, 0.120659456f}}},
      {12, &kBoat12, {{3, 18.16f}, {5, 4.0f}, {9, 17.5f}}, kSeries12LB454,
       {{1, 0.002153718f}, {3, 0.0055718557f}, {7, 0.022432916f}, {10, 0.038691692f}, {16, 0.069970325f},
        {17, 0.07591964f}}},
      {12, &kBoat12, {{3, 21.64f}, {5, 4.0f}, {9, 81.1f}}, kSeries12LB541,
       {{1, 0.004198531f}, {3, 0.010139411f}, {7, 0.05497774f}, {10, 0.08290669f}, {16, 0.14222239f},
        {17, 0.15435024f}}},
      {12, &kBoat12, {{3, 21.64f}, {5, 4.0f}, {9, 29.5f}}, kSeries12LB541,
       {{1, 0.0013492553f}, {3, 0.004672406f}, {7, 0.020989055f}, {10, 0.03630897f}, {16, 0.060309663f},
        {17, 0.069866545f}}},
      {12, &kBoat12, {{3, 25.0f}, {5, 4.0f}, {9, 125.0f}}, kSeries12LB625,
       {{1, 0.0029859017f}, {3, 0.0085707735f}, {7, 0.0477232f}, {10, 0.07960539f}, {16, 0.086295545f},
        {17, 0.09128266f}}},
      {12, &kBoat12, {{3, 25.0f}, {5, 4.0f}, {9, 45.6f}}, kSeries12LB625,
       {{1, 0.002422991f}, {3, 0.0051657856f}, {7, 0.021675529f}, {10, 0.03687642f}, {16, 0.05925309f},
        {17, 0.064423025f}}},
      {12, &kBoat12, {{3, 30.0f}, {5, 4.0f}, {9, 216.0f}}, kSeries12LB75,
       {{1, 0.002f}, {2, 0.003f}, {3, 0.005f}, {4, 0.013701457f}, {17, 0.10362983f}}},
      {12, &kBoat12, {{3, 30.0f}, {5, 4.0f}, {9, 78.7f}}, kSeries12LB75,
       {{1, 0.002f}, {2, 0.003f}, {3, 0.005f}, {4, 0.008360032f}, {17, 0.06694723f}}},
  };
  for (const Case& c : cases) {
    load(*c.ship, c.nsi);
    for (const auto& [i, v] : c.over) SHIPDAT(i) = v;
    SCOPED_TRACE("series " + std::to_string(c.nsi) + ", L " + std::to_string(SHIPDAT(3)) + ", V " +
                 std::to_string(SHIPDAT(9)));
    for (std::size_t j = 0; j < c.expected.size(); ++j)
      RESTAB(4, static_cast<int>(j) + 1) = c.nodes[c.expected[j].first - 1].f;
    ASSERT_EQ(built_in_series_rows(st), Outcome::Filled);
    const float gd = displacement_weight(st);
    for (std::size_t j = 0; j < c.expected.size(); ++j) {
      const int i = static_cast<int>(j) + 1;
      const float r = static_cast<float>(static_cast<double>(c.expected[j].second) * gd);
      EXPECT_EQ(RESTAB(10, i), cr_from_resistance(st, r, i)) << "node " << c.expected[j].first;
    }
  }
}

// Residual resistance of one series-12 curve at the grid's Froude numbers.
std::vector<float> curve_resistance(const State& st, const PsiNode (&nodes)[17]) {
  float a[17];
  float f[17];
  psi_node_values(nodes, psi_powers(st, 4), a, f);
  const float gd = displacement_weight(st);
  std::vector<float> r;
  for (int i = 1; i <= 10; ++i) r.push_back(static_cast<float>(static_cast<double>(SFINEX1(17, a, f, st.RESTAB(4, i))) * gd));
  return r;
}

// Series 12 across its curves: L/B exactly 4.54 gives curve 2's value at
// every speed; L/B = 8 the straight line through the 6.25 and 7.5 curves
// (not a parabola through three curves); between curves the result lies
// between its neighbours.
TEST_F(BuiltInSeries, Series12AcrossTheLengthBreadthCurves) {
  load(kBoat12, 12);
  SHIPDAT(3) = 18.16f;  // L/B = 18.16 / 4 = 4.54 exactly
  SHIPDAT(5) = 4.0f;
  ASSERT_EQ(built_in_series_rows(st), Outcome::Filled);
  const std::vector<float> curve2 = curve_resistance(st, kSeries12LB454);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(RESTAB(10, i), cr_from_resistance(st, curve2[i - 1], i)) << i;

  load(kBoat12, 12);
  SHIPDAT(5) = 3.125f;  // L/B = 25 / 3.125 = 8
  ASSERT_EQ(built_in_series_rows(st), Outcome::Filled);
  const std::vector<float> r625 = curve_resistance(st, kSeries12LB625);
  const std::vector<float> r75 = curve_resistance(st, kSeries12LB75);
  for (int i = 1; i <= 10; ++i) {
    const double chord = r75[i - 1] + (static_cast<double>(r75[i - 1]) - r625[i - 1]) *
                                          (8.0 - static_cast<double>(7.5f)) / (static_cast<double>(7.5f) - 6.25f);
    EXPECT_EQ(RESTAB(10, i), cr_from_resistance(st, static_cast<float>(chord), i)) << i;
  }
}

// Series 13 above FrV 3.0: the straight line through nodes 11 and 12 (FrV 2.8
// and 3.0).
TEST_F(BuiltInSeries, Series13AboveItsLastNode) {
  load(kBoat13, 13);
  float a[12];
  float f[12];
  psi_node_values(kSeries13, psi_powers(st, 4), a, f);
  RESTAB(4, 1) = 3.2f;
  ASSERT_EQ(built_in_series_rows(st), Outcome::Filled);
  const double chord = a[11] + (static_cast<double>(a[11]) - a[10]) * (static_cast<double>(3.2f) - 3.0f) /
                                   (static_cast<double>(3.0f) - 2.8f);
  const float r = static_cast<float>(static_cast<double>(static_cast<float>(chord)) * displacement_weight(st));
  EXPECT_EQ(RESTAB(10, 1), cr_from_resistance(st, r, 1));
}

// Console trace lines: series 10, 11 and 13 one labelled line a speed;
// series 12 the five curve labels, then "I,Rr=" (the speed number an
// integer, the five curves' residual resistances) and its own line a speed.
TEST_F(BuiltInSeries, Series10To13TraceLines) {
  struct Case {
    const Values* ship;
    int nsi;
    std::string_view label;
  };
  const Case cases[] = {{&kBoat10, 10, " 10 - Ro/gD,Ro,FrV= "},
                        {&kBoat11, 11, " 11 - Ro/gD,Ro,FrV= "},
                        {&kBoat13, 13, " 13 - Ro/gD,Ro,FrV= "}};
  for (const Case& c : cases) {
    load(*c.ship, c.nsi);
    ASSERT_EQ(built_in_series_rows(st), Outcome::Filled);
    const std::string out = console();
    EXPECT_EQ(console_lines(), 10) << c.nsi;
    for (std::size_t pos = 0; pos < out.size(); pos = out.find('\n', pos) + 1)
      EXPECT_EQ(out.substr(pos, c.label.size()), c.label) << c.nsi;
  }

  load(kBoat12, 12);
  ASSERT_EQ(built_in_series_rows(st), Outcome::Filled);
  EXPECT_EQ(console_lines(), 25);
  std::vector<std::string> lines;
  const std::string out = console();
  for (std::size_t pos = 0; pos < out.size(); pos = out.find('\n', pos) + 1)
    lines.push_back(out.substr(pos, out.find('\n', pos) - pos + 1));
  ASSERT_EQ(lines.size(), 25u);
  const char* labels[] = {" L/B=3,3\r\n", " L/B=4.54\r\n", " L/B=5.41\r\n", " L/B=6.25\r\n", " L/B=7.5\r\n"};
  for (int m = 0; m < 5; ++m) EXPECT_EQ(lines[m], labels[m]);
  for (int i = 1; i <= 10; ++i) {
    const std::string number = std::to_string(i);
    EXPECT_EQ(lines[3 + 2 * i].substr(0, 18), " I,Rr= " + std::string(11 - number.size(), ' ') + number);
    EXPECT_EQ(lines[4 + 2 * i].substr(0, 20), " 12 - Ro/gD,Ro,FrV= ");
  }
}

// Series 12 with a breadth that is not positive has no L/B: the task is
// refused with a line naming the breadth, before any curve label, and the
// residual row is left alone.
TEST_F(BuiltInSeries, Series12RefusesABreadthThatIsNotPositive) {
  const std::pair<float, std::string_view> cases[] = {{0.0f, "   0.0000000    "}, {-1.0f, "  -1.0000000    "}};
  for (const auto& [b, shown] : cases) {
    load(kBoat12, 12);
    SHIPDAT(5) = b;
    EXPECT_EQ(built_in_series_rows(st), Outcome::Refused);
    EXPECT_EQ(console(), std::string(" СЕРИЯ 12 ТРЕБУЕТ ЗНАЧЕНИЯ БОЛЬШЕ НУЛЯ: ШИРИНА СУДНА B="_866) +
                             std::string(shown) + "\r\n");
    EXPECT_EQ(row10(), std::vector<float>(10, 0.0f));
  }
}

// One task a series, run end to end against golden files whose residual rows
// were checked by hand at speed 1 (on a node of FrV) and speed 5 (between
// nodes), and whole by an independent single-precision computation
// (tests/handcheck); series 13's speed 10 lies above FrV 3.0.
TEST(BuiltInSeriesRun, Series10To13TasksToResultFiles) {
  for (std::string_view name : {"series10", "series11", "series12", "series13"}) expect_task_as_golden(name);
}

}  // namespace
}  // namespace qv::resistance
