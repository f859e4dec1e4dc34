// Built-in series 5 to 9: node values, variant selection, clamps, console
// trace lines, and the residual-resistance row against values worked out by
// hand (float stores, double evaluation) from the series' formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "series/builtin.hpp"
#include "builtin_series_fixture.hpp"
#include "qv/cp866.hpp"
#include "resistance.hpp"
#include "series/series5_tables.hpp"
#include "series/series8_tables.hpp"
#include "series/series9_tables.hpp"

namespace qv::resistance {
namespace {

using namespace qv::literals;
using namespace testing_series;

// Fast round-bilge boat (series 5).
const Values kBoat5 = {{3, 30.0f},  {4, 30.0f},   {5, 6.0f},    {6, 1.6f},   {7, -0.9f},  {8, 190.0f},
                       {9, 129.6f}, {10, 0.45f},  {11, 0.62f},  {18, 12.0f}, {21, 30.0f}, {22, 34.0f}};
// Coaster (series 6).
const Values kShip6 = {{3, 60.0f},   {4, 60.0f},  {5, 10.0f},  {6, 3.5f},   {7, -1.2f},  {8, 780.0f},
                       {9, 1155.0f}, {10, 0.55f}, {11, 0.6f},  {18, 8.0f},  {21, 16.0f}, {22, 18.0f}};
// Full river vessel (series 7).
const Values kShip7 = {{3, 80.0f},   {4, 80.0f},  {5, 12.0f},  {6, 2.5f},   {7, 0.8f},   {8, 1250.0f},
                       {9, 2040.0f}, {10, 0.85f}, {11, 0.86f}, {18, 3.8f},  {21, 10.0f}, {22, 12.0f}};
// Fast boats of series 8 and 9.
const Values kBoat8 = {{3, 40.0f},   {4, 40.0f},   {5, 6.5f},   {6, 1.6f},   {7, -1.0f},  {8, 260.0f},
                       {9, 186.6f},  {10, 0.449f}, {11, 0.64f}, {18, 15.0f}, {21, 30.0f}, {22, 36.0f}};
const Values kBoat9 = {{3, 35.0f},   {4, 35.0f},   {5, 6.0f},   {6, 1.5f},   {7, 0.35f},  {8, 205.0f},
                       {9, 122.85f}, {10, 0.39f},  {11, 0.6f},  {18, 12.0f}, {21, 24.0f}, {22, 28.0f}};

// Node values R/(rho g V) of each relative-length table at the ship's psi,
// worked out by hand from the coefficients; every node of every table.
TEST_F(BuiltInSeries, NodeValuesByHand) {
  struct Case {
    const Values* ship;
    std::span<const PsiNode> nodes;
    int degree;
    std::vector<float> expected;
  };
  const Case cases[] = {
      {&kBoat5, kSeries5Variant1, 4,
       {0.00618285965f, 0.0287119206f, 0.0521339402f, 0.0644734576f, 0.06824518f, 0.0700694993f,
        0.0729251951f, 0.0791066289f, 0.0882444382f, 0.0973532423f}},
      {&kBoat5, kSeries5Variant2, 4,
       {0.0321380459f, 0.0533679388f, 0.0645245984f, 0.0722093135f, 0.0776127055f, 0.0825008228f,
        0.0873817727f, 0.0919580907f}},
      {&kBoat8, kSeries8, 3,
       {0.0199169405f, 0.0360744707f, 0.0521764979f, 0.058804661f, 0.0652623549f, 0.0741028264f,
        0.0808680579f}},
      {&kBoat9, kSeries9, 3,
       {0.00681269681f, 0.0105363438f, 0.0150419669f, 0.0197602231f, 0.0247169863f, 0.0286585633f,
        0.032183852f, 0.0359354392f, 0.04126174f, 0.0460332818f, 0.0487126671f, 0.052265197f,
        0.0543680452f}},
  };
  for (const Case& c : cases) {
    load(*c.ship, 5);
    float a[kMaxPsiNodes];
    float f[kMaxPsiNodes];
    psi_node_values(c.nodes, psi_powers(st, c.degree), a, f);
    ASSERT_EQ(c.nodes.size(), c.expected.size());
    for (std::size_t k = 0; k < c.expected.size(); ++k) {
      EXPECT_EQ(a[k], c.expected[k]) << "node " << k + 1 << " of a table of " << c.nodes.size();
      EXPECT_EQ(f[k], c.nodes[k].f);
    }
  }
}

// The residual-resistance row, worked out by hand, at two speeds (2 and 9)
// per series and variant.
TEST_F(BuiltInSeries, ResidualRowByHand) {
  struct Case {
    const Values* ship;
    int nsi;
    float c25;
    float cb;  // 0: the ship's own
    float at2, at9;
  };
  const Case cases[] = {
      {&kBoat5, 5, 1.0f, 0.0f, 8.43179512f, 4.20647907f},
      {&kBoat5, 5, 2.0f, 0.0f, 9.12159729f, 4.47092962f},
      {&kShip6, 6, 1.0f, 0.0f, 0.996677577f, 4.57368565f},
      {&kShip6, 6, 4.0f, 0.0f, 2.13278341f, 10.8940687f},
      {&kShip7, 7, 1.0f, 0.0f, 0.733453929f, 1.81657839f},
      {&kShip7, 7, 1.0f, 0.9f, 1.08872032f, 2.69648218f},
      {&kBoat8, 8, 1.0f, 0.0f, 5.64830351f, 3.6468153f},
      {&kBoat9, 9, 1.0f, 0.0f, 2.47398996f, 3.52619767f},
  };
  for (const Case& c : cases) {
    load(*c.ship, c.nsi, c.c25);
    if (c.cb != 0.0f) SHIPDAT(10) = c.cb;
    built_in_series_rows(st);
    EXPECT_EQ(RESTAB(10, 2), c.at2) << "series " << c.nsi << " variant " << c.c25;
    EXPECT_EQ(RESTAB(10, 9), c.at9) << "series " << c.nsi << " variant " << c.c25;
  }
}

// At a Froude number equal to a node the curve gives the node's value:
// R / gD is the node value A(k), for every node of every relative-length
// curve (variant 2 of series 5 with its halved first node).
TEST_F(BuiltInSeries, FroudeNumberAtNodeGivesNodeValue) {
  struct Case {
    const Values* ship;
    int nsi;
    float c25;
  };
  const Case cases[] = {{&kBoat5, 5, 1.0f}, {&kBoat5, 5, 2.0f}, {&kBoat8, 8, 1.0f}, {&kBoat9, 9, 1.0f}};
  for (const Case& c : cases) {
    load(*c.ship, c.nsi, c.c25);
    std::span<const PsiNode> nodes = c.nsi == 8 ? std::span<const PsiNode>(kSeries8)
                                     : c.nsi == 9 ? std::span<const PsiNode>(kSeries9)
                                     : c.c25 == 1.0f ? std::span<const PsiNode>(kSeries5Variant1)
                                                     : std::span<const PsiNode>(kSeries5Variant2);
    float a[kMaxPsiNodes + 1];
    float f[kMaxPsiNodes + 1];
    int n = static_cast<int>(nodes.size());
    if (c.nsi == 5 && c.c25 == 2.0f) {
      psi_node_values(nodes, psi_powers(st, 4), a + 1, f + 1);
      a[0] = a[1] * 0.5f;  // exact: a halving
      f[0] = 0.8f;
      ++n;
    } else {
      psi_node_values(nodes, psi_powers(st, c.nsi == 5 ? 4 : 3), a, f);
    }
    const float gd = displacement_weight(st);
    for (int first = 0; first < n; first += 10) {
      for (int i = 1; i <= 10; ++i) RESTAB(4, i) = f[std::min(first + i - 1, n - 1)];
      built_in_series_rows(st);
      for (int i = 1; i <= 10; ++i) {
        const int k = std::min(first + i - 1, n - 1);
        const float r = static_cast<float>(static_cast<double>(a[k]) * gd);
        EXPECT_EQ(RESTAB(10, i), cr_from_resistance(st, r, i)) << "series " << c.nsi << " node " << k + 1;
      }
    }
  }
}

// Series 5 variant: C(25) + 0.5 truncated; above 2 taken as 2; 0 or less
// selects no node set and leaves the row at zero. Variant 2 writes its ten
// node values once, the tenth zero and the first half of the second.
TEST_F(BuiltInSeries, Series5Variants) {
  load(kBoat5, 5, 1.0f);
  built_in_series_rows(st);
  const std::vector<float> v1 = row10();
  EXPECT_EQ(console_lines(), 0);
  load(kBoat5, 5, 2.0f);
  built_in_series_rows(st);
  const std::vector<float> v2 = row10();
  EXPECT_EQ(console_lines(), 1);
  EXPECT_NE(v1, v2);

  struct Case {
    float c25;
    const std::vector<float>* expected;  // nullptr: all zero
  };
  const std::vector<float> zero(10, 0.0f);
  const Case cases[] = {{1.49f, &v1}, {2.5f, &v2}, {9.0f, &v2}, {1e30f, &v2}, {0.4f, &zero}, {-2.0f, &zero}};
  for (const Case& c : cases) {
    load(kBoat5, 5, c.c25);
    built_in_series_rows(st);
    EXPECT_EQ(row10(), *c.expected) << "C(25) = " << c.c25;
  }

  // The node line of variant 2: " " and ten free-format reals.
  load(kBoat5, 5, 2.0f);
  built_in_series_rows(st);
  EXPECT_EQ(console(),
            "  1.60690229E-02  3.21380459E-02  5.33679388E-02  6.45245984E-02  7.22093135E-02"
            "  7.76127055E-02  8.25008228E-02  8.73817727E-02  9.19580907E-02   0.0000000    \r\n");
}

// Series 5 variant 2: above FrV 2.4 the chord through nodes 8 and 9 (FrV 2.2
// and 2.4), although the tenth FrV of the list is 2.6; at FrV 0.8 half the
// value at FrV 1.0.
TEST_F(BuiltInSeries, Series5Variant2Ends) {
  load(kBoat5, 5, 2.0f);
  float a[10];
  float f[10];
  psi_node_values(kSeries5Variant2, psi_powers(st, 4), a, f);  // nodes 2 to 9
  const double chord_at_26 = a[7] + (static_cast<double>(a[7]) - a[6]) *
                                        (static_cast<double>(2.6f) - 2.4f) / (static_cast<double>(2.4f) - 2.2f);
  RESTAB(4, 1) = 2.6f;
  RESTAB(4, 2) = 0.8f;
  RESTAB(4, 3) = 1.0f;
  built_in_series_rows(st);
  const float gd = displacement_weight(st);
  EXPECT_EQ(RESTAB(10, 1),
            cr_from_resistance(st, static_cast<float>(static_cast<double>(static_cast<float>(chord_at_26)) * gd), 1));
  EXPECT_EQ(RESTAB(10, 2), cr_from_resistance(st, static_cast<float>(static_cast<double>(a[0] * 0.5f) * gd), 2));
  EXPECT_EQ(RESTAB(10, 3), cr_from_resistance(st, static_cast<float>(static_cast<double>(a[0]) * gd), 3));
}

// Series 6: variant 1 or less is curve 1, 4 or more curve 4; every integer
// selects a curve and the four curves differ.
TEST_F(BuiltInSeries, Series6CurveByVariant) {
  std::vector<std::vector<float>> curve;
  for (int v = 1; v <= 4; ++v) {
    load(kShip6, 6, static_cast<float>(v));
    built_in_series_rows(st);
    curve.push_back(row10());
  }
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) EXPECT_NE(curve[a], curve[b]) << a + 1 << " " << b + 1;
  const std::pair<float, int> cases[] = {{0.0f, 0}, {-3.0f, 0}, {0.4f, 0}, {1.4f, 0}, {2.0f, 1},
                                         {2.6f, 2}, {3.0f, 2},  {4.0f, 3}, {7.0f, 3},  {1e30f, 3}};
  for (const auto& [c25, k] : cases) {
    load(kShip6, 6, c25);
    built_in_series_rows(st);
    EXPECT_EQ(row10(), curve[k]) << "C(25) = " << c25;
    EXPECT_EQ(console_lines(), 0);
  }
}

// Series 7: a block coefficient below 0.8 is taken as 0.8; at Fr = 0.07 the
// term in (Fr - 0.07)^4 vanishes and Cr is kBT kCb (1.62 - 0.143 L/B) / 1000.
TEST_F(BuiltInSeries, Series7BlockCoefficientAndFr007) {
  load(kShip7, 7);
  SHIPDAT(10) = 0.8f;
  built_in_series_rows(st);
  const std::vector<float> at08 = row10();
  load(kShip7, 7);
  SHIPDAT(10) = 0.75f;
  built_in_series_rows(st);
  EXPECT_EQ(row10(), at08);
  EXPECT_EQ(console_lines(), 0);
  load(kShip7, 7);
  SHIPDAT(10) = 0.9f;
  built_in_series_rows(st);
  EXPECT_NE(row10(), at08);

  // L = 80, B = 12, T = 2.5, Cb = 0.85, v = 1.961 m/s: Fr = 0.07 exactly;
  // kBT = 1.0980622, kCb = 1 (u = 10 Cb - 8.5 is 2.4E-7 for the float Cb).
  load(kShip7, 7);
  RESTAB(2, 1) = 1.96099985f;
  built_in_series_rows(st);
  EXPECT_EQ(RESTAB(10, 1), 0.732041597f);
}

// Console trace lines per series: series 8 one "Vms,Psi,Frv,gD=" line and
// one line per speed, series 9 one per speed, series 5 (variant 1), 6 and 7
// none; a series number without a block writes nothing and leaves the row
// at zero.
TEST_F(BuiltInSeries, TraceLinesPerSeries) {
  struct Case {
    const Values* ship;
    int nsi;
    int lines;
    std::string_view first_label;
  };
  const Case cases[] = {{&kBoat5, 5, 0, ""},
                        {&kShip6, 6, 0, ""},
                        {&kShip7, 7, 0, ""},
                        {&kBoat8, 8, 11, " Vms,Psi,Frv,gD= "},
                        {&kBoat9, 9, 10, " 9 - Ro/gD,Ro,FrV= "},
                        {&kBoat5, 4, 0, ""},
                        {&kBoat5, -1, 0, ""}};
  for (const Case& c : cases) {
    load(*c.ship, c.nsi);
    built_in_series_rows(st);
    EXPECT_EQ(console_lines(), c.lines) << "series " << c.nsi;
    EXPECT_EQ(console().substr(0, c.first_label.size()), c.first_label) << "series " << c.nsi;
    if (c.nsi < 5) {
      EXPECT_EQ(row10(), std::vector<float>(10, 0.0f));
    }
  }
}

// One task a series, run end to end: "ostres.tmp" and the console trace
// lines equal the golden files (the residual rows and trace values worked
// out by hand), and the task file is gone.
TEST(BuiltInSeriesRun, TaskToResultFile) {
  for (std::string_view name : {"series5_variant1", "series5_variant2", "series6", "series7", "series8", "series9"})
    expect_task_as_golden(name);
}

}  // namespace
}  // namespace qv::resistance
