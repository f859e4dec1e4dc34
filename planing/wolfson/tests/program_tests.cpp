// The Wolfson program run as a process: result files and console against
// golden files, the switch, the values that enter no result, input
// selection, refused records, the corners of the ranges and file failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WOLFSON.hpp"
#include "qv/cp866.hpp"
#include "qv_testing.hpp"

namespace {

using namespace qv::literals;
using qv::testing::records;
using qv::testing::TempDir;

constexpr const char* kProgram = "Quelvarion_Wolfson";

std::string fixture(const std::string& name) { return qv::testing::read_file(std::string(QV_TEST_DATA) + "/" + name); }

// The console after the banner, without its closing blank.
std::string after_banner(const std::string& out) {
  return qv::testing::after_positioned_banner(out, "Сопротивление и буксировочная мощность глиссирующего судна."_866);
}

// One hull, both variants; the switch of the second is written "1." and its
// record spreads over three lines. The golden records and console lines
// come from an independent single-precision computation
// (handcheck/wolfson.py); the first and last records were also checked by
// hand from the formulas. A stale, longer result file is replaced.
TEST(WolfsonProgram, EachVariantGivesItsGoldenFiles) {
  for (const std::string name : {"sw0", "sw1"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    dir.write("Wolfdata.dat", fixture(name + ".dat"));
    dir.write("Wolfson0.res", std::string(2000, 'x') + "\r\n");
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string res = dir.read("Wolfson0.res");
    EXPECT_EQ(res, fixture(name + ".res"));
    EXPECT_EQ(after_banner(run.out), fixture(name + ".con"));
    EXPECT_EQ(dir.listing(), "Wolfson0.res");  // input deleted
    // Ten records of six G12.4 fields, no header.
    const auto lines = records(res);
    EXPECT_EQ(lines.size(), 10u);
    for (const auto& line : lines) EXPECT_EQ(line.size(), 72u) << line;
  }
}

// The switch is compared with 0 and 1 as numbers, however it is written;
// values 3, 5 and 6 of the record enter no result (only the echo, which the
// golden console files show).
TEST(WolfsonProgram, SwitchSpellingsAndValuesWithoutEffect) {
  struct Case {
    const char* record;
    const char* golden;
  };
  const Case cases[] = {
      {"16.0 4.0 18.0 20.0 6.0 50.0 1025.0 1.19 1\n", "sw1.res"},
      {"16.0 4.0 18.0 20.0 6.0 50.0 1025.0 1.19 1.0\n", "sw1.res"},
      {"16.0 4.0 18.0 20.0 6.0 50.0 1025.0 1.19 1.E0\n", "sw1.res"},
      {"16.0 4.0 18.0 20.0 6.0 50.0 1025.0 1.19 0.\n", "sw0.res"},
      {"16.0 4.0 18.0 20.0 6.0 50.0 1025.0 1.19 -0\n", "sw0.res"},
      {"16.0 4.0 -3.0 20.0 999.0 0.0 1025.0 1.19 0\n", "sw0.res"},
      {"16.0 4.0 7.5 20.0 -1.0 123.0 1025.0 1.19 1\n", "sw1.res"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    TempDir dir;
    dir.write("Wolfdata.dat", c.record);
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read("Wolfson0.res"), fixture(c.golden));
  }
}

TEST(WolfsonProgram, DataFileBeforeTaskFile) {
  qv::testing::expect_data_file_first(kProgram, {"Wolfdata.dat", "tmp9.tsk", "Wolfson0.res"}, fixture("sw1.dat"),
                                      fixture("sw0.dat"), fixture("sw1.res"));
}

// No input file: the missing-file lines (positioned texts, plain lines when
// standard output is not a console), one line is read, and the result file
// is neither made nor touched.
TEST(WolfsonProgram, MissingInputFile) {
  EXPECT_EQ(after_banner(qv::testing::expect_missing_input(kProgram).out),
            "\r\n INPUT FILE NOT EXIST!!!\r\n " + std::string("ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"_866) + "\r\n");
  {
    TempDir dir;
    dir.write("Wolfson0.res", fixture("sw0.res"));
    const auto run = qv::testing::run_program(kProgram, dir, "\n");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(dir.read("Wolfson0.res"), fixture("sw0.res"));
  }
}

// A record that ends too early or holds a field that is no number: status
// 2 and the input kept. The result file is not made when it was missing,
// and an earlier one is left without records.
TEST(WolfsonProgram, ShortOrMalformedRecordFailsAndKeepsInput) {
  for (const std::string record : {"16.0 4.0 18.0 20.0 6.0 50.0 1025.0 1.19\n",
                                   "16.0 4.0 18.0 20.0 6.0 fifty 1025.0 1.19 0\n"}) {
    for (const bool earlier : {false, true}) {
      SCOPED_TRACE(record + (earlier ? " with an earlier result file" : ""));
      TempDir dir;
      dir.write("Wolfdata.dat", record);
      if (earlier) dir.write("Wolfson0.res", fixture("sw1.res"));
      const auto run = qv::testing::run_program(kProgram, dir);
      EXPECT_EQ(run.status, 2);
      EXPECT_FALSE(run.err.empty());
      EXPECT_EQ(dir.listing(), earlier ? "Wolfdata.dat Wolfson0.res" : "Wolfdata.dat");
      EXPECT_EQ(dir.read("Wolfdata.dat"), record);
      // An earlier result is left without records; none is made.
      if (earlier) {
        EXPECT_EQ(dir.read("Wolfson0.res"), "");
      }
    }
  }
}

// A record without a meaningful result: one line naming the value, status
// 1, the input kept, no trace, and an earlier result file left without
// records. Each value outside its range names its unit and range: a
// density of 1E+30 would give R = 0, a viscosity typed in m2/s a friction
// 4.4 times too small. A hull far wider than long has a negative
// wetted-surface ratio in variant 1, whose square root is taken.
TEST(WolfsonProgram, RecordsWithoutMeaningfulResultAreRefused) {
  struct Case {
    const char* record;
    const char* line;
  };
  const Case cases[] = {
      {"600.0 4.0 18.0 20.0 6.0 50.0 1025.0 1.19 0\n", " Length L must be 0.05 to 500 m!!! L=   600.0000    "},
      {"16.0 -4.0 18.0 20.0 6.0 50.0 1025.0 1.19 0\n", " Beam B must be 0.01 to 100 m!!! B=  -4.000000    "},
      {"16.0 4.0 18.0 0.0 6.0 50.0 1025.0 1.19 1\n", " Displacement D must be 0.0001 to 10000 t!!! D=   0.000000    "},
      {"16.0 4.0 18.0 20.0 6.0 50.0 1.0E30 1.19 0\n",
       " Water density RHO must be 900 to 1100 kg/m3!!! RHO=  1.0000000E+30"},
      {"16.0 4.0 18.0 20.0 6.0 50.0 1025.0 1.19E-6 0\n",
       " Kinematic viscosity NU must be 0.3 to 3 x 10^-6 m2/s!!! NU=  1.1900000E-06"},
      {"16.0 4.0 18.0 20.0 6.0 50.0 1025.0 1.0E6 1\n",
       " Kinematic viscosity NU must be 0.3 to 3 x 10^-6 m2/s!!! NU=   1000000.    "},
      {"16.0 4.0 18.0 20.0 6.0 50.0 1025.0 1.19 2\n", " Switch SW must be 0 or 1!!! SW=   2.000000    "},
      {"16.0 4.0 18.0 20.0 6.0 50.0 1025.0 1.19 0.5\n", " Switch SW must be 0 or 1!!! SW=  0.5000000    "},
      {"10.0 30.0 18.0 20.0 6.0 50.0 1025.0 1.19 1\n",
       " Wetted-surface ratio S_L must not be negative!!! S_L= -0.3059066      at FnV=  0.5000000    "},
  };
  for (const auto& c : cases) {
    const auto run = qv::testing::expect_refused(kProgram, "Wolfdata.dat", c.record, {"Wolfson0.res"}, c.line);
    const std::string console = after_banner(run.out);
    EXPECT_EQ(console.substr(console.find("\r\n") + 2), c.line + std::string("\r\n"));  // the echo, then the line
  }
}

// At every corner of the ranges, with either variant, the run ends with
// results free of Infinity and NaN or with a refusal naming the value,
// never with a file failure or an internal fault; a small craft and the
// largest are computed. (The regression is one of full-size craft: a
// towing-tank model gets a friction above its total resistance, and is
// refused.)
TEST(WolfsonProgram, EveryCornerOfTheRangesIsComputedOrRefusedByName) {
  using qv::wolfson::WolfsonInput;
  qv::testing::expect_corners_computed_or_refused(
      kProgram, "Wolfdata.dat", {"Wolfson0.res"},
      qv::testing::range_corners(WolfsonInput{}, qv::wolfson::kRanges, &WolfsonInput::SW, {0.0f, 1.0f}),
      // A 5-m craft of 0.8 t in fresh water at 0 degrees C; a 60-m craft of
      // 1000 t in sea water at 30 degrees C.
      {WolfsonInput{5.0f, 1.3f, 0.0f, 0.8f, 0.0f, 0.0f, 1000.0f, 1.79f, 0.0f},
       WolfsonInput{60.0f, 11.0f, 0.0f, 1000.0f, 0.0f, 0.0f, 1023.0f, 0.83f, 1.0f}},
      [](const WolfsonInput& in) {
        return qv::testing::record_of({in.L, in.B, in.unused3, in.D, in.unused5, in.OmV, in.RHO, in.NU, in.SW});
      });
}

}  // namespace
