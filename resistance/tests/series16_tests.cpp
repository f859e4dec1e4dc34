// Series 16: choice of family and prototype, the prototype's own curve for a
// ship equal to it, prototypes outside their table, the residual row worked
// out by hand, console lines, and one task a family end to end against
// golden files (checked by handcheck/check16_18.py).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "qv/cp866.hpp"
#include "series/factor_curves.hpp"
#include "series16_18_fixture.hpp"
#include "series/series16_tables.hpp"

namespace qv::resistance {
namespace {

using namespace qv::literals;

const char* task_of(int variant) {
  static const char* names[] = {"crps8_series16_variant1", "crps8_series16_variant2", "crps8_series16_variant3"};
  return names[variant - 1];
}

using Series16 = RegressionSeries;

// A ship equal to prototype k (L/B, T/B, Cb and, in family 1, C(29)/L) gets
// correction ratios of 1: row 10 is the prototype's R0 scaled by
// V^0.6666 / S (families 1 and 2, at FrL 0.2) or R0 itself (family 3, at FnV
// 0.56440479 from v = 2.5 m/s). V = 8, S = 3. R0 worked out by hand from each
// curve; prototypes 2 and 5 of family 2 share a curve.
TEST_F(Series16, ShipEqualToPrototypeGetsItsCurve) {
  struct Case {
    int v, k;
    float expected;
  };
  const Case cases[] = {
      {1, 1, 13.5395727f}, {1, 2, 15.8861132f}, {1, 3, 16.0560169f}, {1, 4, 18.4961128f}, {1, 5, 14.2204418f},
      {1, 6, 12.8338118f}, {1, 7, 21.1439705f}, {2, 1, 2.945364f},   {2, 2, 2.98220301f}, {2, 3, 1.75886893f},
      {2, 4, 2.40064096f}, {2, 5, 2.98220301f}, {2, 6, 5.06628561f}, {2, 7, 5.59428167f}, {3, 1, 1.09007013f},
      {3, 2, 1.13056743f}, {3, 3, 1.37379348f}, {3, 4, 1.22667038f}, {3, 5, 2.77854443f},
  };
  for (const Case& c : cases) {
    const Series16Prototype& p = c.v == 1   ? kSeries16Prototypes1[c.k - 1]
                                 : c.v == 2 ? kSeries16Prototypes2[c.k - 1]
                                            : kSeries16Prototypes3[c.k - 1];
    load(task_of(c.v), {{25, static_cast<float>(c.v)}, {26, static_cast<float>(c.k)}, {3, p.lb}, {5, 1.0f},
                        {6, p.tb}, {10, p.cb}, {29, p.zl * p.lb}, {8, 3.0f}, {9, 8.0f}});
    for (int i = 1; i <= 10; ++i) {
      RESTAB(4, i) = 0.2f;
      RESTAB(2, i) = 2.5f;
    }
    CRPS8(st);
    EXPECT_EQ(row10(), std::vector<float>(10, c.expected)) << "family " << c.v << " prototype " << c.k;
    if (c.v == 1) {
      // The second line of a speed: r1 .. r4, then Cr x1000, S and V.
      EXPECT_EQ(lines().at(1).substr(0, 64), "   1.0000000       1.0000000       1.0000000       1.0000000    ")
          << "prototype " << c.k;
    }
  }
}

// The family is C(25) + 0.5 and the prototype C(26) + 0.5, truncated; a
// prototype outside its family's table takes the row (and the curve) of the
// nearest end: below 1 the first, above 7 the last, in family 3 above 5 the
// fifth, although the applicability range admits 6 and 7.
TEST_F(Series16, FamilyAndPrototypeChoice) {
  struct Case {
    float c25, c26;
    int v, k;  // the family and prototype it must equal
  };
  const Case cases[] = {{1.4f, 3.0f, 1, 3}, {1.5f, 3.0f, 2, 3}, {2.6f, 3.0f, 3, 3}, {1.0f, 6.6f, 1, 7},
                        {1.0f, 0.0f, 1, 1}, {1.0f, -4.0f, 1, 1}, {1.0f, 8.0f, 1, 7}, {2.0f, 0.4f, 2, 1},
                        {2.0f, 12.0f, 2, 7}, {3.0f, 6.0f, 3, 5}, {3.0f, 7.0f, 3, 5}, {3.0f, 1e30f, 3, 5}};
  for (const Case& c : cases) {
    load(task_of(c.v), {{25, static_cast<float>(c.v)}, {26, static_cast<float>(c.k)}});
    CRPS8(st);
    const std::vector<float> expected = row10();
    load(task_of(c.v), {{25, c.c25}, {26, c.c26}});
    CRPS8(st);
    EXPECT_EQ(row10(), expected) << "C(25) = " << c.c25 << ", C(26) = " << c.c26;
  }
  // The rows of the prototypes of a family differ.
  load(task_of(3), {{26, 4.0f}});
  CRPS8(st);
  const std::vector<float> k4 = row10();
  load(task_of(3), {{26, 5.0f}});
  CRPS8(st);
  EXPECT_NE(row10(), k4);
}

// Family 2, prototypes 2 and 5: one curve, the correction ratios of two
// prototypes, so the two rows stand in one ratio at every speed.
TEST_F(Series16, Family2Prototypes2And5ShareTheirCurve) {
  load(task_of(2), {{26, 2.0f}});
  CRPS8(st);
  const std::vector<float> k2 = row10();
  load(task_of(2), {{26, 5.0f}});
  CRPS8(st);
  const std::vector<float> k5 = row10();
  const double ratio = static_cast<double>(k2[0]) / k5[0];
  EXPECT_GT(std::fabs(ratio - 1.0), 0.01);
  for (int i = 1; i < 10; ++i) EXPECT_NEAR(static_cast<double>(k2[i]) / k5[i], ratio, 1e-6) << "speed " << i + 1;
}

// The residual row at speeds 2 and 9 of each family's task, worked out by
// hand; family 1 writes two console lines a speed, the others none.
TEST_F(Series16, ResidualRowByHand) {
  struct Case {
    int v;
    float at2, at9;
    int lines;
  };
  const Case cases[] = {{1, 1.11712492f, 2.88813353f, 20}, {2, 0.36332044f, 1.10378778f, 0},
                        {3, 1.43130481f, 3.74757814f, 0}};
  for (const Case& c : cases) {
    load(task_of(c.v));
    CRPS8(st);
    EXPECT_EQ(RESTAB(10, 2), c.at2) << "family " << c.v;
    EXPECT_EQ(RESTAB(10, 9), c.at9) << "family " << c.v;
    EXPECT_EQ(lines().size(), static_cast<std::size_t>(c.lines)) << "family " << c.v;
  }
}

// A variant other than 1 to 3 computes nothing: row 10 stays zero and no
// console line. As a task it would give results with no residual
// resistance: the task check refuses it, and the prototype of a family that
// has none of that number.
TEST_F(Series16, OtherVariantLeavesTheRowAtZero) {
  for (float c25 : {0.4f, 3.5f, -1.0f, 1e30f}) {
    load(task_of(1), {{25, c25}});
    EXPECT_EQ(built_in_series_rows(st), Outcome::Filled);
    EXPECT_EQ(row10(), std::vector<float>(10, 0.0f)) << "C(25) = " << c25;
    EXPECT_EQ(console(), "") << "C(25) = " << c25;
  }
  TaskRun(task_of(1), {{25, "4.0"}})
      .expect_refused(" ПЕРЕКЛЮЧАТЕЛЬ C(25) ДОЛЖЕН БЫТЬ 1, 2 ИЛИ 3!!! C(25)=   4.0000000    \r\n"_866);
  TaskRun(task_of(1), {{26, "6.6"}})
      .expect_refused(" ПЕРЕКЛЮЧАТЕЛЬ C(26) ДОЛЖЕН БЫТЬ 1, 2, 3, 4, 5, 6 ИЛИ 7!!! C(26)=   6.5999999    \r\n"_866);
  TaskRun(task_of(3), {{26, "6"}})
      .expect_refused(" ПЕРЕКЛЮЧАТЕЛЬ C(26) ДОЛЖЕН БЫТЬ 1, 2, 3, 4 ИЛИ 5!!! C(26)=   6.0000000    \r\n"_866);
}

// One task a family: "ostres.tmp" and the console equal the golden files.
TEST(Series16Run, TaskToResultFile) {
  for (int v = 1; v <= 3; ++v) {
    TaskRun r(task_of(v));
    EXPECT_EQ(r.run.status, 0) << r.run.err;
    EXPECT_EQ(r.dir.read("ostres.tmp"), testing::read_file(kSeriesData / (std::string(task_of(v)) + ".ostres.tmp")))
        << "family " << v;
    EXPECT_EQ(testing_console::after_banner(r.run.out), v == 1 ? testing::read_file(kSeriesData / "crps8_series16_variant1.console.txt") : "")
        << "family " << v;
    EXPECT_FALSE(r.dir.exists("ostdat.tmp"));
  }
}

}  // namespace
}  // namespace qv::resistance
