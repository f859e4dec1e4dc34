// Field editing: F, E, G, I, A and the free-format real, at the boundaries
// where a field changes form, gains a digit or overflows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

#include "qv/records.hpp"

namespace {

enum class Kind { F, E, G };
struct Case {
  Kind kind;
  int w, d;
  double x;
  const char* expected;
};

std::string edit_one(const Case& c) {
  std::string s;
  switch (c.kind) {
    case Kind::F: qv::edit::F(s, c.w, c.d, c.x); break;
    case Kind::E: qv::edit::E(s, c.w, c.d, c.x); break;
    case Kind::G: qv::edit::G(s, c.w, c.d, c.x); break;
  }
  return s;
}

void PrintTo(const Case& c, std::ostream* os) {
  *os << (c.kind == Kind::F ? 'F' : c.kind == Kind::E ? 'E' : 'G') << c.w << '.' << c.d << " of " << c.x;
}

class Editing : public ::testing::TestWithParam<Case> {};

// A case's name: its descriptor and value, as F10_2_of_minus1_005.
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  const Case& c = info.param;
  const char kind = c.kind == Kind::F ? 'F' : c.kind == Kind::E ? 'E' : 'G';
  char value[32];
  std::snprintf(value, sizeof value, "%.9g", c.x);
  std::string name(1, kind);
  name += std::to_string(c.w);
  name += '_';
  name += std::to_string(c.d);
  name += "_of_";
  for (const char* p = value; *p; ++p) {
    if (*p == '-')
      name += "minus";
    else if (*p == '.')
      name += '_';
    else if (*p != '+')
      name += *p;
  }
  return name;
}

TEST_P(Editing, WritesTheField) {
  const Case& c = GetParam();
  EXPECT_EQ(edit_one(c), c.expected) << "w=" << c.w << " d=" << c.d << " x=" << c.x;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    FixedPoint, Editing,
    ::testing::Values(Case{Kind::F, 10, 2, 1.0, "      1.00"},               //
                      Case{Kind::F, 10, 2, -1.005, "     -1.00"},            // -1.005 lies below the tie
                      Case{Kind::F, 10, 2, 1.0e9, "**********"},             // overflow
                      Case{Kind::F, 10, 2, 9999999.99, "9999999.99"},        // exactly fills
                      Case{Kind::F, 4, 2, 0.5, "0.50"},                      //
                      Case{Kind::F, 3, 2, 0.5, ".50"},                       // optional zero left out
                      Case{Kind::F, 4, 2, -0.5, "-.50"},                     //
                      Case{Kind::F, 3, 2, -0.5, "***"},                      //
                      Case{Kind::F, 6, 2, -0.004, "  0.00"},                 // rounds to zero: no sign
                      Case{Kind::F, 6, 2, -0.0, "  0.00"},                   //
                      Case{Kind::F, 6, 2, 0.125, "  0.13"},                  // exact tie: away from zero
                      Case{Kind::F, 6, 2, -0.125, " -0.13"},                 //
                      Case{Kind::F, 6, 1, 0.25, "   0.3"},                   //
                      Case{Kind::F, 6, 1, 9.95f, "   9.9"},                  // float 9.95 lies below the tie
                      Case{Kind::F, 6, 1, 99.95, " 100.0"},                  // double 99.95 lies above
                      Case{Kind::F, 6, 2, 9.995, "  9.99"},                  // double 9.995 lies below
                      Case{Kind::F, 5, 0, 2.5, "   3."},                     //
                      Case{Kind::F, 5, 0, 9.5, "  10."},                     // tie that adds a digit
                      Case{Kind::F, 5, 0, 0.3, "   0."},                     //
                      Case{Kind::F, 9, 3, 0.1f, "    0.100"},                //
                      Case{Kind::F, 12, 3, 123456.789f, "  123456.789"},     // float holds 123456.7890625
                      Case{Kind::F, 10, 2, kInf, "  Infinity"},              //
                      Case{Kind::F, 10, 2, -kInf, " -Infinity"},             //
                      Case{Kind::F, 5, 2, kInf, "  Inf"},                    //
                      Case{Kind::F, 3, 2, -kInf, "***"},                     //
                      Case{Kind::F, 5, 2, std::nan(""), "  NaN"}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    Exponent, Editing,
    ::testing::Values(Case{Kind::E, 12, 3, 1234.5, "   0.123E+04"},       //
                      Case{Kind::E, 12, 3, 0.0, "   0.000E+00"},          //
                      Case{Kind::E, 12, 3, -0.0001234, "  -0.123E-03"},   //
                      Case{Kind::E, 12, 3, 0.9996, "   0.100E+01"},       // rounding adds a digit
                      Case{Kind::E, 9, 3, -0.5, "-.500E+00"},
                      Case{Kind::E, 12, 3, 0.1255, "   0.126E+00"},       // 0.1255 lies above the tie
                      Case{Kind::E, 12, 2, 0.125, "    0.13E+00"},      // exact tie
                      Case{Kind::E, 12, 1, 25.0, "     0.3E+02"},       // tie at the tens
                      Case{Kind::E, 12, 4, 12345.0, "  0.1235E+05"},    // integer tie
                      Case{Kind::E, 12, 3, 1e120, "   0.100+121"},      // three-digit exponent
                      Case{Kind::E, 12, 3, 1e-200, "   0.100-199"}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    General, Editing,
    ::testing::Values(Case{Kind::G, 12, 4, 12.5, "   12.50    "},          // worked examples
                      Case{Kind::G, 12, 4, 0.05, "  0.5000E-01"},          //
                      Case{Kind::G, 12, 4, 23456.0, "  0.2346E+05"},       //
                      Case{Kind::G, 12, 4, 0.0, "   0.000    "},           //
                      Case{Kind::G, 9, 4, 0.08, ".8000E-01"},              //
                      Case{Kind::G, 9, 4, -0.08, "*********"},             //
                      Case{Kind::G, 11, 4, 1.0, "  1.000    "},            //
                      Case{Kind::G, 11, 4, 99999.0, " 0.1000E+06"},        //
                      Case{Kind::G, 11, 4, 9999.4, "  9999.    "},         // below 10^d - 0.5
                      Case{Kind::G, 11, 4, 9999.5, " 0.1000E+05"},         // at 10^d - 0.5: tie, exponent form
                      Case{Kind::G, 11, 4, 0.099995, " 0.1000    "},       // 0.1 - 0.5e-5 (double just above)
                      Case{Kind::G, 11, 4, 0.0999949, " 0.9999E-01"},      // just below the lower bound
                      Case{Kind::G, 11, 4, 0.1, " 0.1000    "},            //
                      Case{Kind::G, 11, 4, 9.9996, "  10.00    "},         // rounding adds a digit: s = 2
                      Case{Kind::G, 11, 4, 999.96, "  1000.    "},         //
                      Case{Kind::G, 11, 4, -12.5, " -12.50    "},
                      Case{Kind::G, 9, 4, 0.5, ".5000    "},
                      Case{Kind::G, 9, 4, 1.0e10, ".1000E+11"},            //
                      Case{Kind::G, 9, 4, -1.0e10, "*********"},           //
                      Case{Kind::G, 13, 5, 1.0e-30, "  0.10000E-29"},      //
                      Case{Kind::G, 13, 5, 0.0, "   0.0000    "},          //
                      Case{Kind::G, 13, 5, -3.0, "  -3.0000    "},         //
                      Case{Kind::G, 13, 5, kInf, "     Infinity"},         //
                      Case{Kind::G, 13, 5, std::nan(""), "          NaN"}),
    case_name);

// Floats a hair's breadth either side of the value at which rounding
// carries into the next decade: the form and the digits follow from the
// exact value, rounded once (a runtime that rounds twice takes the next
// decade for the lower ones as well).
INSTANTIATE_TEST_SUITE_P(
    DecadeBoundaries, Editing,
    ::testing::Values(Case{Kind::G, 13, 5, 0x1.ffff58p-1f, "  0.99999    "},   // 0.99999499...
                      Case{Kind::G, 13, 5, 0x1.ffff5ap-1f, "   1.0000    "},   // 0.99999505...
                      Case{Kind::G, 13, 5, 0x1.869f7ep+16f, "   99999.    "},  // 99999.4921875
                      Case{Kind::G, 13, 5, 0x1.869f8p+16f, "  0.10000E+06"},   // 99999.5, a tie
                      Case{Kind::G, 9, 3, 0x1.ffbe76p-1f, "0.999    "},        // 0.99949997...
                      Case{Kind::E, 12, 3, 0x1.ffbe78p-1f, "   0.100E+01"},    // 0.99950003...
                      Case{Kind::G, 15, 6, 0x1.99998cp-4f, "   0.999999E-01"},  // 0.099999949...
                      Case{Kind::G, 15, 6, 0x1.99998ep-4f, "   0.100000    "}),  // 0.099999956...
    case_name);

// Fields wider or longer than the digits a value holds, and fields too
// narrow for the smallest form of a value (fields as a Fortran runtime
// writes them).
INSTANTIATE_TEST_SUITE_P(
    WideAndNarrowFields, Editing,
    ::testing::Values(Case{Kind::E, 60, 50, 0.0, "    0.00000000000000000000000000000000000000000000000000E+00"},
                      Case{Kind::E, 60, 50, 0.1f, "    0.10000000149011611938476562500000000000000000000000E+00"},
                      Case{Kind::G, 60, 45, 1.5, "          1.50000000000000000000000000000000000000000000    "},
                      Case{Kind::F, 41, 8, 2868.65625, "                            2868.65625000"},
                      Case{Kind::F, 45, 1, 1e40, "  10000000000000000303786028427003666890752.0"},
                      Case{Kind::G, 9, 6, 0.0, "*********"},   // "0.00000" needs 7 of the 5 columns
                      Case{Kind::G, 1, 1, 0.0, "*"},           //
                      Case{Kind::G, 5, 1, 0.0, "*****"},       // "0." keeps its zero
                      Case{Kind::G, 6, 2, 0.0, ".0    "},      // "0.0" may drop it
                      Case{Kind::G, 5, 1, 3.0, "*****"},       //
                      Case{Kind::F, 1, 0, 0.3, "*"},           // "." alone is no number
                      Case{Kind::F, 1, 0, 0.0, "*"},           //
                      Case{Kind::F, 2, 0, 0.3, "0."},          //
                      Case{Kind::F, 2, 1, 0.3, ".3"}));

TEST(Integers, RightJustifiedWithOverflow) {
  std::string s;
  qv::edit::I(s, 9, 42);
  qv::edit::I(s, 4, -123);
  qv::edit::I(s, 3, 1000);
  qv::edit::I(s, 2, -10);
  EXPECT_EQ(s, "       42-123*****");
}

TEST(Texts, WidthLongerShorterOrNone) {
  std::string s;
  qv::edit::A(s, 6, "abc");
  qv::edit::A(s, 2, "abc");
  qv::edit::A(s, 0, "abc");
  EXPECT_EQ(s, "   abcababc");
}

TEST(FreeFormat, WideAndNarrowReals) {
  struct FreeCase {
    qv::ListKind kind;
    float x;
    const char* expected;
  };
  const FreeCase cases[] = {
      {qv::ListKind::Wide, 1.25f, "  1.2500000    "},
      {qv::ListKind::Narrow, 1.25f, "  1.250000    "},
      {qv::ListKind::Wide, 0.0f, "  0.0000000    "},
      {qv::ListKind::Narrow, 0.0f, "  0.000000    "},
      {qv::ListKind::Wide, 0.01f, " 9.99999978E-03"},   // the float nearest 0.01, nine digits
      {qv::ListKind::Wide, -123456789.0f, "-1.23456792E+08"},
      {qv::ListKind::Narrow, 1.0e10f, " 1.0000000E+10"},
      {qv::ListKind::Wide, 99999999.0f, " 1.00000000E+08"},  // the float is 100000000
      {qv::ListKind::Wide, -0.5f, "-0.50000000    "},
  };
  for (const auto& c : cases) {
    qv::set_list_kind(c.kind);
    std::string s;
    qv::edit::list_real(s, c.x);
    EXPECT_EQ(s, c.expected) << c.x;
  }
  qv::set_list_kind(qv::ListKind::Wide);
}

}  // namespace
