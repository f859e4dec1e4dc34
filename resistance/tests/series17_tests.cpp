// Series 17: the refusals (a variant it has not; the node polynomials this
// build does not carry) through the routine and as tasks, and the method run
// on a test-only completed table: the node-1 result worked out by hand, the
// console trace of both passes against golden files (checked by
// handcheck/check16_18.py --synthetic17), and Rr / Rpr^4.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "qv/cp866.hpp"
#include "series/factor_curves.hpp"
#include "series16_18_fixture.hpp"
#include "series/series17_tables.hpp"

namespace qv::resistance {
namespace {

using namespace qv::literals;

const char* task_of(int variant) {
  return variant == 1 ? "crps9_series17_variant1" : "crps9_series17_variant2";
}

// The rows every build carries, with or without the series' whole table:
// node 1 of every factor and node 11 of R3 of variant 1.
bool carried_by_every_build(const Series17Row& r) {
  return r.node == 1 || (r.variant == 1 && r.factor == 3 && r.node == 11);
}

// Whether this build holds the whole table (generated from the published one).
bool series17_complete() {
  for (const Series17Row& r : kSeries17)
    if (!r.supplied) return false;
  return true;
}

// A test-only completed table, NOT the series' data: the rows every build
// carries, and synthetic rows in place of the others: the factor's node-1
// polynomial times 1 + 0.03 (n - 1), plus 0.001 x^degree where the row's
// degree is above node 1's.
std::array<Series17Row, kSeries17Rows> synthetic_completed_series17() {
  std::array<Series17Row, kSeries17Rows> t{};
  const Series17Row* first = nullptr;
  for (int k = 0; k < kSeries17Rows; ++k) {
    Series17Row r = kSeries17[k];
    if (r.node == 1) first = &kSeries17[k];
    if (!carried_by_every_build(r)) {
      const float scale = static_cast<float>(1.0 + 0.03f * static_cast<double>(r.node - 1));
      for (int p = 0; p < 6; ++p) r.c[p] = first->c[p] * scale;
      if (r.degree > first->degree) r.c[r.degree] = 0.001f;
      r.supplied = true;
    }
    t[static_cast<std::size_t>(k)] = r;
  }
  return t;
}

using Series17 = RegressionSeries;

// The build's table: a task of variant 1 or 2 is refused before anything is
// computed, naming how many of the variant's polynomials it has (a build with
// the whole table computes it); a variant other than 1 or 2 is refused first,
// naming C(25).
// The lines after a refusal for missing coefficients: what to supply and where.
const std::string kSupply = std::string(
    " ПОЛОЖИТЕ series17-polynomials.csv В ../shared/data/series17/ (ОТ ВЕРХНЕЙ ПАПКИ РЕПОЗИТОРИЯ),\r\n"
    " ЗАПУСТИТЕ python3 resistance/tools/gen_series17.py И СОБЕРИТЕ ПРОГРАММУ ЗАНОВО;\r\n"
    " СМ. docs/developers.md, РАЗДЕЛ \"Published data you supply\".\r\n"_866);

TEST_F(Series17, RefusedWithoutItsCoefficients) {
  struct Case {
    float c25;
    bool missing;  // refused for its missing coefficients (else for its variant)
    std::string_view line;
  };
  const Case cases[] = {
      {1.0f, true,
       " СЕРИЯ 17, ВАРИАНТ 1: НЕТ КОЭФФИЦИЕНТОВ РЕГРЕССИИ (ЗАДАНЫ   6 ПОЛИНОМОВ ИЗ  80)\r\n"_866},
      {1.4f, true,
       " СЕРИЯ 17, ВАРИАНТ 1: НЕТ КОЭФФИЦИЕНТОВ РЕГРЕССИИ (ЗАДАНЫ   6 ПОЛИНОМОВ ИЗ  80)\r\n"_866},
      {1.5f, true,
       " СЕРИЯ 17, ВАРИАНТ 2: НЕТ КОЭФФИЦИЕНТОВ РЕГРЕССИИ (ЗАДАНЫ   5 ПОЛИНОМОВ ИЗ  57)\r\n"_866},
      {3.0f, false, " СЕРИЯ 17: ВАРИАНТ   3.000000     НЕ ПРЕДУСМОТРЕН, ЕСТЬ ЛИШЬ 1 И 2\r\n"_866},
      {0.2f, false, " СЕРИЯ 17: ВАРИАНТ  0.2000000     НЕ ПРЕДУСМОТРЕН, ЕСТЬ ЛИШЬ 1 И 2\r\n"_866},
  };
  for (const Case& c : cases) {
    load(task_of(1), {{25, c.c25}});
    if (c.missing && series17_complete()) {
      EXPECT_EQ(built_in_series_rows(st), Outcome::Filled) << "C(25) = " << c.c25;
      continue;
    }
    EXPECT_EQ(built_in_series_rows(st), c.missing ? Outcome::NoCoefficients : Outcome::Refused)
        << "C(25) = " << c.c25;
    EXPECT_EQ(console(), c.missing ? std::string(c.line) + kSupply : std::string(c.line));
    EXPECT_EQ(row10(), std::vector<float>(10, 0.0f));
  }
  // A completed table does not lift the refusal of another variant.
  load(task_of(1), {{25, 3.0f}});
  EXPECT_EQ(series17_rows(st, synthetic_completed_series17()), Outcome::Refused);
}

// As tasks: refused either way (exit status 1, the task file kept, the
// results of an earlier run left without records): the coefficients are
// missing while this build lacks them, and a variant other than 1 or 2 is
// refused by the task check.
TEST(Series17Run, RefusedTasks) {
  if (!series17_complete()) {
    TaskRun r(task_of(2));
    r.expect_refused(std::string(" СЕРИЯ 17, ВАРИАНТ 2: НЕТ КОЭФФИЦИЕНТОВ РЕГРЕССИИ (ЗАДАНЫ   5 ПОЛИНОМОВ ИЗ  57)\r\n"_866) +
                     kSupply);
  }
  {
    TaskRun r(task_of(1), {{25, "-1"}});
    r.expect_refused(" ПЕРЕКЛЮЧАТЕЛЬ C(25) ДОЛЖЕН БЫТЬ 1 ИЛИ 2!!! C(25)=  -1.0000000    \r\n"_866);
  }
}

// On node 1 of the grids (Fr 0.1 in variant 1, 0.21 in variant 2) the curves
// take their node-1 values, so only the rows this build carries count:
// Cr x1000 = product of the ship's node-1 factors / (mean of the base
// model's)^4, worked out by hand.
TEST_F(Series17, FirstNodeByHand) {
  const auto table = synthetic_completed_series17();
  struct Case {
    int v;
    float fr, expected;
  };
  for (const Case& c : {Case{1, 0.1f, 2.26398325f}, Case{2, 0.21f, 1.41985095f}}) {
    load(task_of(c.v));
    for (int i = 1; i <= 10; ++i) RESTAB(4, i) = c.fr;
    EXPECT_EQ(series17_rows(st, table), Outcome::Filled);
    EXPECT_EQ(row10(), std::vector<float>(10, c.expected)) << "variant " << c.v;
  }
}

// Both passes over the ten speeds on the completed table: 141 console lines
// (per speed and pass the Froude number, five factors with their labels and
// the product or the mean; one line between the passes), equal to the golden
// files; row 10 at speeds 2 and 9 from the independent computation; and row
// 10 = Rr / Rpr^4 of the printed products and means.
TEST_F(Series17, BothPassesOnACompletedTable) {
  const auto table = synthetic_completed_series17();
  struct Case {
    int v;
    float c25, at2, at9;
  };
  for (const Case& c : {Case{1, 1.4f, 2.44932985f, 2.80957556f}, Case{2, 1.5f, 1.49842417f, 1.8730793f}}) {
    load(task_of(c.v), {{25, c.c25}});
    EXPECT_EQ(series17_rows(st, table), Outcome::Filled);
    EXPECT_EQ(console(), testing::read_file(kSeriesData / ("crps9_series17_synthetic_variant" +
                                                           std::to_string(c.v) + ".console.txt")));
    const std::vector<std::string> out = lines();
    ASSERT_EQ(out.size(), 141u);
    EXPECT_EQ(out[70], " для базовой модели"_866);
    EXPECT_EQ(RESTAB(10, 2), c.at2);
    EXPECT_EQ(RESTAB(10, 9), c.at9);
    for (int i = 1; i <= 10; ++i) {
      const double rr = std::stod(out[static_cast<std::size_t>(7 * i - 1)].substr(4));
      const double rpr = std::stod(out[static_cast<std::size_t>(70 + 7 * i)].substr(5));
      EXPECT_NEAR(RESTAB(10, i), rr / (rpr * rpr * rpr * rpr), 1e-6 * RESTAB(10, i)) << "speed " << i;
    }
  }
}

}  // namespace
}  // namespace qv::resistance
