// Built-in series 14, 15 and 19 of craft with one, two or three hulls: the
// hull-interaction factors against values worked out by hand, the hull
// paths of each series, the refusals of tasks the formulas cannot serve, and
// the tasks end to end.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "program_console.hpp"
#include "series/builtin.hpp"
#include "builtin_series_fixture.hpp"
#include "qv/cp866.hpp"
#include "qv_testing.hpp"
#include "resistance.hpp"

namespace qv::resistance {
namespace {

using namespace qv::literals;
using namespace testing_series;

// The hulls of the end-to-end tasks (tests/data/crps5_series1[459]_*.ostdat.tmp).
const Values kCat14 = {{3, 40.0f}, {4, 40.0f},  {5, 2.8f},   {6, 1.2f},         {7, -0.8f},  {8, 150.0f}, {9, 42.0f},
                       {10, 0.313f}, {11, 0.6f}, {18, 11.351084f}, {21, 22.0f}, {22, 25.0f}, {29, 4.0f}};
const Values kCat15 = {{3, 40.0f},   {4, 40.0f},  {5, 2.8f},   {6, 1.2f},   {7, -0.8f},  {8, 150.0f}, {9, 42.0f},
                       {10, 0.313f}, {11, 0.6f}, {18, 10.0f}, {21, 20.0f}, {22, 22.0f}, {29, 10.0f}, {30, 0.3f}};
const Values kCat19 = {{3, 30.0f},  {4, 30.0f},  {5, 2.5f},   {6, 1.25f},        {7, -0.6f},  {8, 110.0f}, {9, 51.5f},
                       {10, 0.55f}, {11, 0.65f}, {18, 14.0f}, {21, 33.346992f}, {22, 50.0f}, {29, 6.0f}};

// The three factor routines against values worked out by hand from their
// curves (three-point within a curve and across the curves, end chords
// beyond them).
TEST(HullInteraction, FactorsByHand) {
  struct Case {
    const char* what;
    float (*routine)(float, float);
    float a, b;  // s/L (KINT15B: C(30)), then FrV or FrL
    float expected;
  };
  const Case cases[] = {
      // Series 14 over s/L and FrV.
      {"on curve FrV 1.0, s/L 0.1", KINT14, 0.1f, 1.0f, 1.6822963f},
      {"between FrV curves", KINT14, 0.1f, 1.5f, 1.5790573f},
      {"first curve, s/L 0.05", KINT14, 0.05f, 0.8f, 1.5675584f},
      {"s/L 0.15, FrV 2.2: as interpolated", KINT14, 0.15f, 2.2f, 1.009152f},
      {"s/L 0.15, beyond FrV 2.2: below 1, not raised", KINT14, 0.15f, 2.6f, 0.8714151f},
      {"s/L 0.2, FrV 2.2: end chord below 1, raised to 1", KINT14, 0.2f, 2.2f, 1.0f},
      {"s/L 0.2, FrV 1.0: raised to 1", KINT14, 0.2f, 1.0f, 1.0f},
      // Series 15, two hulls, over FrL and s/L.
      {"curve 3 (s/L 0.3) on its node 9", KINT15A, 0.3f, 0.3474074f, 0.5212121f},
      {"curve 3 between its nodes", KINT15A, 0.3f, 0.35f, 0.5762215f},
      {"between curves 2 and 3", KINT15A, 0.25f, 0.35f, 0.6203367f},
      {"beyond the last curve", KINT15A, 0.5f, 0.45f, 1.1231372f},
      {"below FrL of the curves: end chords, not clamped", KINT15A, 0.15f, 0.2f, -0.095957935f},
      // Series 15, three hulls, over FrL and C(30), never below the floor.
      {"between C(30) nodes", KINT15B, 0.3f, 0.3f, 0.0118159745f},
      {"first curve", KINT15B, 0.0f, 0.2f, 0.003946977f},
      {"between curves 2 and 3", KINT15B, 0.46f, 0.45f, 0.014322853f},
      {"curve 2 under the floor: the floor", KINT15B, 0.42f, 0.3860759f, 0.0148101f},
      {"curve 3 above the floor", KINT15B, 0.5f, 0.3101266f, 0.0146835f},
  };
  for (const Case& c : cases) EXPECT_EQ(c.routine(c.a, c.b), c.expected) << c.what;
}

// Series 14: FrV is the speed grid's own, bit for bit; with C(28) = 2.0 twice
// the single-hull value times KINT14 at s/L and FrV (speed 1 lies on FrV
// 1.0: K = 1.6822963 at s/L 0.1); any other C(28) is one hull, no factor.
TEST_F(BuiltInSeries, Series14HullPaths) {
  load(kCat14, 14);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(volumetric_froude(st, RESTAB(2, i)), RESTAB(4, i)) << i;
  ASSERT_EQ(RESTAB(4, 1), 1.0f);
  ASSERT_EQ(built_in_series_rows(st), Outcome::Filled);
  const std::vector<float> one = row10();
  EXPECT_EQ(console_lines(), 0);

  for (const float c28 : {0.0f, 1.0f, 1.9f, 3.0f}) {
    load(kCat14, 14);
    SHIPDAT(28) = c28;
    ASSERT_EQ(built_in_series_rows(st), Outcome::Filled);
    EXPECT_EQ(row10(), one) << "C(28) = " << c28;
  }
  load(kCat14, 14);
  SHIPDAT(28) = 2.0f;
  ASSERT_EQ(built_in_series_rows(st), Outcome::Filled);
  EXPECT_EQ(RESTAB(10, 1), static_cast<float>(2.0 * one[0] * 1.6822963f));
  for (int i = 1; i <= 10; ++i) {
    const double k = KINT14(0.1f, RESTAB(4, i));
    EXPECT_EQ(RESTAB(10, i), static_cast<float>(2.0 * one[i - 1] * k)) << i;
  }
}

// Series 15: one hull; up to two hulls the single-hull value times C(27)
// (times KINT15A at 2.0); three hulls replace it by the three-hull value,
// which depends on C(30) and FrL, not on psi. One console line a speed:
// C(30), FrL, r3, R3 (0 unless three hulls), row 10.
TEST_F(BuiltInSeries, Series15HullPaths) {
  load(kCat15, 15);
  ASSERT_EQ(built_in_series_rows(st), Outcome::Filled);
  const std::vector<float> one = row10();
  EXPECT_EQ(console_lines(), 10);
  EXPECT_EQ(console().substr(0, 80),
            "  0.30000001      0.25970119       0.0000000       0.0000000      0.45699549    ");

  load(kCat15, 15);
  SHIPDAT(27) = 1.5f;
  ASSERT_EQ(built_in_series_rows(st), Outcome::Filled);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(RESTAB(10, i), static_cast<float>(one[i - 1] * 1.5)) << i;

  load(kCat15, 15);
  SHIPDAT(27) = 2.0f;
  ASSERT_EQ(built_in_series_rows(st), Outcome::Filled);
  for (int i = 1; i <= 10; ++i) {
    const double k = KINT15A(0.25f, RESTAB(4, i));
    EXPECT_EQ(RESTAB(10, i), static_cast<float>(one[i - 1] * 2.0 * k)) << i;
  }

  std::vector<float> three[2];
  for (int n = 0; n < 2; ++n) {
    load(kCat15, 15);
    SHIPDAT(27) = 3.0f;
    SHIPDAT(3) = n == 0 ? 40.0f : 30.0f;  // psi 11.5 and 8.6, the same FrL
    for (int i = 1; i <= 10; ++i) RESTAB(4, i) = static_cast<float>(0.2 + 0.04 * i);
    ASSERT_EQ(built_in_series_rows(st), Outcome::Filled);
    three[n] = row10();
    const float gd = displacement_weight(st);
    for (int i = 1; i <= 10; ++i) {
      const float r3 = KINT15B(0.3f, RESTAB(4, i));
      EXPECT_EQ(RESTAB(10, i), cr_from_resistance(st, static_cast<float>(static_cast<double>(r3) * gd), i)) << i;
    }
  }
  EXPECT_EQ(three[0], three[1]);
}

// Series 19 at FrL = 1.0 is 1000 Cr of the node's power law, worked out by
// hand for the ship: exp(0.911271) 12^-2.279982 2^-1.317368 0.55^0.979194
// 0.2^0.004593 = 0.0019108787. Two hulls change the friction only.
TEST_F(BuiltInSeries, Series19PowerLaw) {
  load(kCat19, 19);
  ASSERT_EQ(built_in_series_rows(st), Outcome::Filled);
  EXPECT_EQ(RESTAB(4, 8), 1.0f);
  EXPECT_EQ(RESTAB(10, 8), 1.9108787f);
  const std::vector<float> one = row10();
  EXPECT_EQ(console_lines(), 0);
  load(kCat19, 19);
  SHIPDAT(28) = 2.0f;
  ASSERT_EQ(built_in_series_rows(st), Outcome::Filled);
  EXPECT_EQ(row10(), one);
}

// Tasks the series cannot serve: series 15 with more than two hulls but not
// three; series 19 with a base of its power law that is not positive (each
// such value named). The console line, no residual row.
TEST_F(BuiltInSeries, Series15And19Refusals) {
  struct Case {
    const Values* ship;
    int nsi;
    Values over;
    std::string line;
  };
  const std::string positive = std::string(" СЕРИЯ 19 ТРЕБУЕТ ЗНАЧЕНИЯ БОЛЬШЕ НУЛЯ: "_866);
  const std::string spacing = positive + std::string("РАССТОЯНИЕ МЕЖДУ КОРПУСАМИ s="_866);
  const Case cases[] = {
      {&kCat15, 15, {{27, 2.5f}},
       std::string(" СЕРИЯ 15: ЧИСЛО КОРПУСОВ=   2.5000000     НЕ ПРЕДУСМОТРЕНО (ОДИН, ДВА ИЛИ ТРИ)\r\n"_866)},
      {&kCat15, 15, {{27, 4.0f}},
       std::string(" СЕРИЯ 15: ЧИСЛО КОРПУСОВ=   4.0000000     НЕ ПРЕДУСМОТРЕНО (ОДИН, ДВА ИЛИ ТРИ)\r\n"_866)},
      {&kCat19, 19, {{29, 0.0f}}, spacing + "   0.0000000    \r\n"},
      {&kCat19, 19, {{29, -1.0f}}, spacing + "  -1.0000000    \r\n"},
      {&kCat19, 19, {{5, 0.0f}, {10, -0.5f}},
       positive + std::string("ШИРИНА СУДНА B="_866) + "   0.0000000    \r\n" + positive +
           std::string("КОЭФФИЦИЕНТ ОБЩЕЙ ПОЛНОТЫ Cb="_866) + " -0.50000000    \r\n"},
  };
  for (const Case& c : cases) {
    load(*c.ship, c.nsi);
    for (const auto& [i, v] : c.over) SHIPDAT(i) = v;
    EXPECT_EQ(built_in_series_rows(st), Outcome::Refused) << c.line;
    EXPECT_EQ(console(), c.line);
    EXPECT_EQ(row10(), std::vector<float>(10, 0.0f));
  }
}

// One task a series and hull count, run end to end against golden files
// whose residual rows were checked by hand at two speeds and whole by an
// independent single-precision computation (tests/handcheck): series
// 14 with one and two hulls (friction doubled), 15 with one, two and three
// (friction times the count), 19 with one and two (row 10 unchanged, friction
// times 2.84; speed 8 on FrL 1.0).
TEST(BuiltInSeriesRun, Series14To19TasksToResultFiles) {
  for (std::string_view name : {"series14_one_hull", "series14_two_hulls", "series15_one_hull", "series15_two_hulls",
                                "series15_three_hulls", "series19_one_hull", "series19_two_hulls"})
    expect_task_as_golden(name);
}

// Refused tasks run as a process: the console line, exit status 1, the task
// file kept, the result files of an earlier run left without records.
TEST(BuiltInSeriesRun, RefusedTasksLeaveNoResults) {
  struct Case {
    const char* task;
    std::size_t record;
    const char* value;
    std::string line;
  };
  // The task check refuses them before the series: a value outside its
  // range, a switch that is none of its values.
  const std::string breadth = std::string(" ШИРИНА СУДНА B ВНЕ ДИАПАЗОНА 0.01 ... 1000 М!!! B="_866);
  const std::string spacing =
      std::string(" РАССТОЯНИЕ МЕЖДУ КОРПУСАМИ C(29) ВНЕ ДИАПАЗОНА 0.01 ... 5000 М!!! C(29)="_866);
  const Case cases[] = {
      {"series12", 5, "0", breadth + "   0.0000000    \r\n"},
      {"series12", 5, "-1.0", breadth + "  -1.0000000    \r\n"},
      {"series15_three_hulls", 27, "2.5",
       std::string(" ПЕРЕКЛЮЧАТЕЛЬ C(27) ДОЛЖЕН БЫТЬ 1, 2 ИЛИ 3!!! C(27)=   2.5000000    \r\n"_866)},
      {"series15_three_hulls", 30, "-0.1",
       std::string(" АРГУМЕНТ КРИВЫХ ТРЕХ КОРПУСОВ C(30) ВНЕ ДИАПАЗОНА 0 ... 5!!! C(30)= -0.10000000    \r\n"_866)},
      {"series14_two_hulls", 28, "0", std::string(" ПЕРЕКЛЮЧАТЕЛЬ C(28) ДОЛЖЕН БЫТЬ 1 ИЛИ 2!!! C(28)=   0.0000000    \r\n"_866)},
      {"series19_two_hulls", 29, "0", spacing + "   0.0000000    \r\n"},
      {"series19_one_hull", 29, "-1", spacing + "  -1.0000000    \r\n"},
  };
  const std::string old_resist = qv::testing::crlf("old resist.dat\n");
  const std::string old_ostres = qv::testing::crlf("old ostres.tmp\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.task) + " with record " + std::to_string(c.record) + " = " + c.value);
    std::string text = qv::testing::read_file(std::string(QV_TEST_DATA) + "/crps5_" + c.task + ".ostdat.tmp");
    std::size_t start = 0;
    for (std::size_t r = 1; r < c.record; ++r) start = text.find('\n', start) + 1;
    text.replace(start, text.find('\r', start) - start, c.value);
    qv::testing::TempDir dir;
    dir.write("ostdat.tmp", text);
    dir.write("resist.dat", old_resist);
    dir.write("ostres.tmp", old_ostres);
    const qv::testing::RunResult run = qv::testing::run_program("Quelvarion", dir);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(testing_console::after_banner(run.out), c.line);
    EXPECT_EQ(dir.read("ostdat.tmp"), text);
    EXPECT_EQ(dir.read("resist.dat"), "");
    EXPECT_EQ(dir.read("ostres.tmp"), "");
  }
}

}  // namespace
}  // namespace qv::resistance
