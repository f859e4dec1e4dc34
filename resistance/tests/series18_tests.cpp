// Series 18: a ship equal to the prototype, the residual row and Froude
// numbers beyond the grids worked out by hand, the console trace, the
// refusal of another variant, and one task a method end to end against
// golden files (checked by handcheck/check16_18.py).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qv/cp866.hpp"
#include "series/factor_curves.hpp"
#include "series16_18_fixture.hpp"

namespace qv::resistance {
namespace {

using namespace qv::literals;

const char* task_of(int variant) {
  return variant == 1 ? "crps10_series18_variant1" : "crps10_series18_variant2";
}

using Series18 = RegressionSeries;

// A ship with the prototype's parameters gets a ratio of 1 at every speed:
// method 1 with Psi = 6.5 (V = 1), Cp = 0.578, B/T = 2.5; method 2 with
// L/B = 4, B/T = 2.5 and the block coefficient 0.56, its prismatic
// coefficient another value. With Cp = 0.56 and Cb = 0.5 method 2 departs
// from 1: its third parameter is the block coefficient.
TEST_F(Series18, ShipEqualToPrototypeGetsOne) {
  const std::vector<float> ones(10, 1.0f);
  load(task_of(1), {{3, 6.5f}, {9, 1.0f}, {11, 0.578f}, {5, 2.5f}, {6, 1.0f}});
  EXPECT_EQ(CRPS10(st), Outcome::Filled);
  EXPECT_EQ(row10(), ones);
  load(task_of(2), {{4, 10.0f}, {5, 2.5f}, {6, 1.0f}, {10, 0.56f}, {11, 0.6f}});
  EXPECT_EQ(CRPS10(st), Outcome::Filled);
  EXPECT_EQ(row10(), ones);
  load(task_of(2), {{4, 10.0f}, {5, 2.5f}, {6, 1.0f}, {10, 0.5f}, {11, 0.56f}});
  CRPS10(st);
  for (int i = 1; i <= 10; ++i) EXPECT_LT(RESTAB(10, i), 0.99f) << "speed " << i;
}

// The residual row of each method's task at speeds 2 and 9, and at Froude
// numbers on and beyond the ends of the grids (straight end chords), worked
// out by hand. Method 1 covers 0.2 to 0.65 (R2 to 0.6, R3 to 0.7), method 2
// 0.1 to 0.35.
TEST_F(Series18, ResidualRowByHand) {
  load(task_of(1));
  CRPS10(st);
  EXPECT_EQ(RESTAB(10, 2), 1.41885424f);
  EXPECT_EQ(RESTAB(10, 9), 1.64596069f);
  load(task_of(2));
  CRPS10(st);
  EXPECT_EQ(RESTAB(10, 2), 0.596848071f);
  EXPECT_EQ(RESTAB(10, 9), 0.701567471f);

  struct Case {
    int v;
    float fr, expected;
  };
  const Case cases[] = {{1, 0.15f, 1.36185718f}, {1, 0.2f, 1.41096187f}, {1, 0.62f, 1.77059913f},
                        {1, 0.65f, 1.84020233f}, {1, 0.7f, 1.9248513f},  {1, 0.75f, 2.00091076f},
                        {2, 0.05f, 0.905953407f}, {2, 0.1f, 0.745306373f}, {2, 0.35f, 0.708517432f},
                        {2, 0.4f, 0.785278976f}};
  for (const Case& c : cases) {
    load(task_of(c.v));
    for (int i = 1; i <= 10; ++i) RESTAB(4, i) = c.fr;
    CRPS10(st);
    EXPECT_EQ(RESTAB(10, 5), c.expected) << "method " << c.v << " at Fr " << c.fr;
  }
}

// C(25) + 0.5 truncated selects the method: 1.4 Girs's, 1.5 Dubrovin's. A
// run writes 101 lines: per speed and pass the Froude number, three factors
// and the product, and one line between the passes.
TEST_F(Series18, MethodChoiceAndTrace) {
  struct Case {
    float c25;
    std::string_view first, factor1, between, last;
  };
  const Case cases[] = {{1.4f, " по Гирсу  FrL= "_866, " Psi, R1 = ", " для прототипа"_866, " Rrp= "},
                        {1.5f, " по Дубровину  FrL= "_866, " L/B, R1 = ", " для прототипа"_866, " Rrp= "}};
  for (const Case& c : cases) {
    load(task_of(1), {{25, c.c25}});
    CRPS10(st);
    const std::vector<std::string> out = lines();
    ASSERT_EQ(out.size(), 101u) << "C(25) = " << c.c25;
    EXPECT_EQ(out[0].substr(0, c.first.size()), c.first);
    EXPECT_EQ(out[1].substr(0, c.factor1.size()), c.factor1);
    EXPECT_EQ(out[4].substr(0, 5), " Rr= ");
    EXPECT_EQ(out[50], c.between);
    EXPECT_EQ(out[51].substr(0, c.first.size()), c.first);
    EXPECT_EQ(out[100].substr(0, c.last.size()), c.last);
  }
}

// A variant other than 1 or 2 is refused: a console line naming C(25), the
// row left alone; run as a task, the task check refuses it first (the
// results of an earlier run left without records, exit status 1, and the
// task file kept).
TEST_F(Series18, OtherVariantIsRefused) {
  struct Case {
    float c25;
    std::string_view line;
  };
  const Case cases[] = {
      {0.4f, " СЕРИЯ 18: ВАРИАНТ  0.4000000     НЕ ПРЕДУСМОТРЕН, ЕСТЬ ЛИШЬ 1 И 2\r\n"_866},
      {2.5f, " СЕРИЯ 18: ВАРИАНТ   2.500000     НЕ ПРЕДУСМОТРЕН, ЕСТЬ ЛИШЬ 1 И 2\r\n"_866},
      {-3.0f, " СЕРИЯ 18: ВАРИАНТ  -3.000000     НЕ ПРЕДУСМОТРЕН, ЕСТЬ ЛИШЬ 1 И 2\r\n"_866},
      {1e30f, " СЕРИЯ 18: ВАРИАНТ  0.1000000E+31 НЕ ПРЕДУСМОТРЕН, ЕСТЬ ЛИШЬ 1 И 2\r\n"_866},
  };
  for (const Case& c : cases) {
    load(task_of(2), {{25, c.c25}});
    EXPECT_EQ(built_in_series_rows(st), Outcome::Refused);
    EXPECT_EQ(console(), c.line);
    EXPECT_EQ(row10(), std::vector<float>(10, 0.0f));
  }
  TaskRun r(task_of(2), {{25, "3"}});
  r.expect_refused(" ПЕРЕКЛЮЧАТЕЛЬ C(25) ДОЛЖЕН БЫТЬ 1 ИЛИ 2!!! C(25)=   3.0000000    \r\n"_866);
}

// One task a method: "ostres.tmp" and the console (code page 866) equal the
// golden files.
TEST(Series18Run, TaskToResultFile) {
  for (int v = 1; v <= 2; ++v) {
    const std::string name = task_of(v);
    TaskRun r(name);
    EXPECT_EQ(r.run.status, 0) << r.run.err;
    EXPECT_EQ(r.dir.read("ostres.tmp"), testing::read_file(kSeriesData / (name + ".ostres.tmp"))) << name;
    EXPECT_EQ(testing_console::after_banner(r.run.out), testing::read_file(kSeriesData / (name + ".console.txt")))
        << name;
    EXPECT_FALSE(r.dir.exists("ostdat.tmp"));
  }
}

}  // namespace
}  // namespace qv::resistance
