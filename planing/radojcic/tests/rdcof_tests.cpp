// The coefficients of the four regressions at the speeds where their rules
// act, and the terms of the shared polynomial.
#include <gtest/gtest.h>

#include "RDCOF.hpp"

namespace qv::radojcic {
namespace {

struct CoefficientCase {
  int regression;
  float fnv;
  int k;
  float expected;
  const char* why;
};

void (*const kRoutines[])(float, Coefficients&) = {nullptr, RDCOF1, RDCOF2, RDCOF3, RDCOF4};

TEST(Coefficients, RulesAndNodesAtTheEdgesOfTheFit) {
  const CoefficientCase cases[] = {
      {1, 2.0f, 2, 0.0f, "c2 cleared at FnV 2 although its node holds -1.8423786"},
      {1, 2.5f, 2, -1.5397698f, "c2 at FnV 2.5 is its node"},
      {1, 3.5f, 2, 0.0f, "c2 cleared from FnV 3.5 on"},
      {1, 2.0f, 9, 0.0f, "c9 cleared up to FnV 2"},
      {1, 2.5f, 9, -0.53871036f, "c9 at FnV 2.5"},
      {1, 3.9f, 12, -0.8f, "c12 interpolates to -0.8044 and is floored"},
      {1, 4.0f, 12, -0.7947493f, "c12 above the floor is kept"},
      {1, 2.5f, 14, 0.329f, "c14 below the threshold 2.9"},
      {1, 2.9f, 14, 0.0f, "c14 cleared from FnV 2.9 on"},
      {1, 2.9f, 15, 0.0f, "c15 cleared from FnV 2.9 on"},
      {1, 3.0f, 18, 0.0f, "c18 cleared up to FnV 3"},
      {1, 3.5f, 18, -1.02f, "c18 at FnV 3.5"},
      {1, 2.2f, 23, 0.0f, "c23 cleared up to the threshold 2.2"},
      {1, 2.5f, 23, 0.2424f, "c23 at FnV 2.5"},
      {1, 3.5f, 8, 0.0f, "c8 cleared from FnV 3.5 on"},
      {1, 3.5f, 19, 0.0f, "c19 cleared from FnV 3.5 on"},
      {1, 3.5f, 25, 0.0f, "c25 cleared from FnV 3.5 on"},
      {2, 4.0f, 27, 0.11682061f, "beyond the last node: chord through FnV 3 and 3.5"},
      {2, 4.0f, 1, 0.004867175f, "chord"},
      {2, 4.0f, 4, 0.043712293f, "chord, positive: kept"},
      {2, 4.0f, 10, -0.013380118f, "chord, negative: kept"},
      {2, 4.0f, 20, 0.0f, "chord gives +0.0239: cleared where positive"},
      {2, 2.25f, 4, 0.0f, "interpolates to a negative value: cleared"},
      {3, 3.25f, 1, 0.0f, "interpolates to a positive value: cleared"},
      {3, 1.0f, 1, -0.121840306f, "c1 negative: kept"},
      {4, 2.5f, 13, 0.098037235f, "positive, kept: regression 4 has no rules"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "regression " << c.regression << " FnV " << c.fnv << " c" << c.k << ": "
                                    << c.why);
    Coefficients C{};
    kRoutines[c.regression](c.fnv, C);
    EXPECT_FLOAT_EQ(C[c.k - 1], c.expected);
  }
}

// One record serves the regressions in turn: each call writes all 28
// entries, so nothing of a regression called before survives.
TEST(Coefficients, EveryCallRewritesTheWholeRecord) {
  const int listed1[] = {1, 2, 3, 4, 6, 8, 9, 11, 12, 13, 14, 15, 18, 19, 23, 25, 27, 28};
  Coefficients C{};
  C.fill(99.0f);
  RDCOF2(3.0f, C);  // c5, c10, c17 ... of regression 2 are not zero here
  RDCOF1(3.0f, C);
  for (int k = 1; k <= 28; ++k) {
    bool listed = false;
    for (int l : listed1) listed = listed || l == k;
    if (!listed) {
      EXPECT_EQ(C[k - 1], 0.0f) << "c" << k;
    }
  }
  EXPECT_EQ(C[27 - 1], 3.21f);
}

// With X1..X4 = 2, 3, 5, 7 every term of the polynomial has its own value,
// so a term at the wrong place shows.
TEST(Polynomial, EachCoefficientMultipliesItsOwnTerm) {
  const float expected[29] = {0,
                              2,  3,  5,  7,                    // X1 X2 X3 X4
                              6,  10, 14, 15, 21, 35,           // X1X2 X1X3 X1X4 X2X3 X2X4 X3X4
                              4,  9,  25, 49,                   // squares
                              18, 50, 98,                       // X1X2^2 X1X3^2 X1X4^2
                              12, 75, 147,                      // X1^2X2 X2X3^2 X2X4^2
                              20, 45, 245,                      // X1^2X3 X2^2X3 X3X4^2
                              28, 63, 175,                      // X1^2X4 X2^2X4 X3^2X4
                              1,  1.5f};                        // c27, c28 SW
  const Coded x{2.0f, 3.0f, 5.0f, 7.0f};
  for (int k = 1; k <= 28; ++k) {
    Coefficients c{};
    c[k - 1] = 1.0f;
    EXPECT_EQ(RDPOLY(c, x, 1.5f, true), expected[k]) << "c" << k;
  }
  Coefficients c{};
  c[28 - 1] = 1.0f;
  EXPECT_EQ(RDPOLY(c, x, 1.5f, false), 0.0f) << "c28 SW only in regressions 1 and 2";
}

}  // namespace
}  // namespace qv::radojcic
