// The Radojcic program run as a process: result files and console against
// golden files, the friction correction, range warnings, input selection,
// refused records, the corners of the ranges and file failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RADOJCIC.hpp"
#include "qv/cp866.hpp"
#include "qv_testing.hpp"

namespace {

using namespace qv::literals;
using qv::testing::records;
using qv::testing::TempDir;

constexpr const char* kProgram = "Quelvarion_Radojcic";

std::string fixture(const std::string& name) { return qv::testing::read_file(std::string(QV_TEST_DATA) + "/" + name); }

// The console after the banner, without its closing blank.
std::string after_banner(const std::string& out) {
  return qv::testing::after_positioned_banner(out, "Сопротивление и буксировочная мощность глиссирующего судна."_866);
}

// Both switches: a 40-t hull with SW 0 (beam divided by 1.2), a 300-t hull
// with SW 1 (by 1.36, c28 SW in regressions 1 and 2), both inside all
// ranges. The golden records and console lines come from an independent
// single-precision computation (handcheck/radojcic.py); the first and last
// records were also checked by hand from the formulas. A stale, longer
// result file is replaced.
TEST(RadojcicProgram, EachSwitchGivesItsGoldenFiles) {
  for (const std::string name : {"sw0", "sw1"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    dir.write("Radodata.dat", fixture(name + ".dat"));
    dir.write("Radojcic.res", std::string(2000, 'x') + "\r\n");
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string res = dir.read("Radojcic.res");
    EXPECT_EQ(res, fixture(name + ".res"));
    EXPECT_EQ(after_banner(run.out), fixture(name + ".con"));
    EXPECT_EQ(dir.listing(), "Radojcic.res");  // input deleted
    // Nine records of seven G11.4 fields, no header.
    const auto lines = records(res);
    EXPECT_EQ(lines.size(), 9u);
    for (const auto& line : lines) EXPECT_EQ(line.size(), 77u) << line;
  }
}

// The scale correction of R/D is dimensionless: the residuary resistance
// of a hull at a speed does not change with the viscosity or the
// correlation allowance; only the frictional part does.
TEST(RadojcicProgram, ResiduaryResistanceDependsNeitherOnViscosityNorAllowance) {
  TempDir dir;
  dir.write("Radodata.dat", "40.0 8.5 18.0 300.0 15.0 0.0 1025.0 1.5E-6 1\n");
  const auto run = qv::testing::run_program(kProgram, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto changed = records(dir.read("Radojcic.res"));
  const auto golden = records(fixture("sw1.res"));  // DCF 0.0002, NU 1.19E-6
  ASSERT_EQ(changed.size(), golden.size());
  for (std::size_t i = 0; i < golden.size(); ++i) {
    SCOPED_TRACE(golden[i]);
    EXPECT_EQ(changed[i].substr(44, 11), golden[i].substr(44, 11));  // Rr
    EXPECT_NE(changed[i].substr(55, 11), golden[i].substr(55, 11));  // R
  }
  // At FnV 4 the 300-t hull keeps R = 529.4 kN with its own viscosity and
  // allowance; a correction nine times too large would give 393.3 kN.
  EXPECT_EQ(golden.back(), "  62.74      1.616      4.000      129.7      399.8      529.4      2.101    ");
}

// A warning is due only strictly outside a range; each names its value.
TEST(RadojcicProgram, RangeWarnings) {
  struct Case {
    const char* name;
    const char* record;
    std::vector<std::string_view> warnings;
  };
  const Case cases[] = {
      {"inside all ranges", "20.0 5.0 20.0 40.0 7.5 0.0003 1025.0 1.19E-6 0\n", {}},
      {"L'/B' exactly 6.73", "31.9846 5.8 20.0 109.0 12.0 0.0003 1025.0 1.19E-6 0\n", {}},
      {"deadrise 10",
       "20.0 5.0 10.0 40.0 7.5 0.0003 1025.0 1.19E-6 0\n",
       {" Beta_x  =   10.00000      вне диапазона   13 ... 37.4 град\r\n"_866}},
      {"all four outside",
       "30.0 4.0 40.0 35.0 8.0 0.0003 1025.0 1.19E-6 0\n",
       {" L/B   =   9.153000      вне диапазона 2,36 ... 6,73\r\n"_866,
        " Ap/V^0.6667 =   9.662429      вне диапазона 4.25 ... 9.5\r\n"_866,
        " Xd/L  =   26.22091      вне диапазона   30 ... 44.8 % L\r\n"_866,
        " Beta_x  =   40.00000      вне диапазона   13 ... 37.4 град\r\n"_866}},
  };
  // The second hull is on the edge: its L'/B' is the single-precision 6.73.
  const qv::radojcic::RadojcicInput edge{31.9846f, 5.8f, 20.0f, 109.0f, 12.0f, 0.0003f, 1025.0f, 1.19E-6f, 0.0f};
  ASSERT_EQ(qv::radojcic::hull_values(edge).LB, 6.73f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write("Radodata.dat", c.record);
    const auto run = qv::testing::run_program(kProgram, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    std::string expected;
    for (auto w : c.warnings) expected += w;
    const auto from = run.out.find(" 100*Xd/L   =");
    const auto to = run.out.find(" X1-X4=");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const auto after_xd = run.out.find("\r\n", from) + 2;
    EXPECT_EQ(run.out.substr(after_xd, to - after_xd), expected);
    EXPECT_EQ(records(dir.read("Radojcic.res")).size(), 9u);  // the run goes on
  }
}

TEST(RadojcicProgram, DataFileBeforeTaskFile) {
  qv::testing::expect_data_file_first(kProgram, {"Radodata.dat", "tmp10.tsk", "Radojcic.res"}, fixture("sw0.dat"),
                                      fixture("sw1.dat"), fixture("sw0.res"));
}

// No input file: the missing-file lines (positioned texts, plain lines when
// standard output is not a console), one line is read, nothing is made.
TEST(RadojcicProgram, MissingInputFile) {
  EXPECT_EQ(after_banner(qv::testing::expect_missing_input(kProgram).out),
            "\r\n INPUT FILE NOT EXIST!!!\r\n " + std::string("ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"_866) + "\r\n");
}

// A record that ends too early or holds a field that is no number: status
// 2, the input kept, no result file.
TEST(RadojcicProgram, ShortOrMalformedRecordFailsAndKeepsInput) {
  for (const std::string record : {"20.0 5.0 20.0 40.0 7.5 0.0003 1025.0 1.19E-6\n",
                                   "20.0 5.0 20.0 40.0 7.5 0.0003 1025.0 1.19E-6 O\n"}) {
    SCOPED_TRACE(record);
    qv::testing::expect_file_failure(kProgram, {{"Radodata.dat", record}});
  }
}

// A record without a meaningful result: one line naming the value, status
// 1, the input kept, no trace, and an earlier result file left without
// records. Each value outside its range names its unit and range: an
// allowance of -1 would give Pe -101 402 kW, a switch of 1E+30 Pe -5.7E+31
// kW, a density typed in t/m3 the resistance at 31.6 kn of what belongs to
// 10 kn. Within the ranges, a hull far off the regressions can still get a
// length for friction below 0.
TEST(RadojcicProgram, RecordsWithoutMeaningfulResultAreRefused) {
  struct Case {
    const char* record;
    const char* line;
  };
  const Case cases[] = {
      {"0.04 3.3 17.0 20.0 5.3 0.0003 1025.0 1.19E-6 0\n", " Length L must be 0.05 to 500 m!!! L=  3.9999999E-02"},
      {"13.0 0.0 17.0 20.0 5.3 0.0003 1025.0 1.19E-6 0\n", " Beam B must be 0.01 to 100 m!!! B=   0.000000    "},
      {"13.0 3.3 -5.0 20.0 5.3 0.0003 1025.0 1.19E-6 0\n",
       " Deadrise BETA must be 0 to 60 degrees!!! BETA=  -5.000000    "},
      {"13.0 3.3 17.0 2.0E4 5.3 0.0003 1025.0 1.19E-6 0\n",
       " Displacement D must be 0.0001 to 10000 t!!! D=   20000.00    "},
      {"13.0 3.3 17.0 20.0 0.0 0.0003 1025.0 1.19E-6 0\n",
       " Centre of gravity from the transom XD must be 0.01 to 300 m!!! XD=   0.000000    "},
      {"13.0 3.3 17.0 20.0 5.3 -1.0 1025.0 1.19E-6 0\n",
       " Correlation allowance DCF must be -0.001 to 0.005!!! DCF=  -1.000000    "},
      {"13.0 3.3 17.0 20.0 5.3 0.0003 1.025 1.19E-6 0\n",
       " Water density RHO must be 900 to 1100 kg/m3!!! RHO=   1.025000    "},
      {"13.0 3.3 17.0 20.0 5.3 0.0003 1025.0 1.19 0\n",
       " Kinematic viscosity NU must be 3E-07 to 3E-06 m2/s!!! NU=   1.190000    "},
      {"13.0 3.3 17.0 20.0 5.3 0.0003 1025.0 1.19E-6 1.0E30\n", " Switch SW must be 0 or 1!!! SW=  1.0000000E+30"},
      {"13.0 3.3 17.0 20.0 5.3 0.0003 1025.0 1.19E-6 0.5\n", " Switch SW must be 0 or 1!!! SW=  0.5000000    "},
      {"0.05 0.01 0.0 0.0001 0.01 -0.001 900.0 3.0E-7 0\n",
       " Reynolds number of the 45-t hull must be above 100!!! Re_m=  -7454279.      at FnV=   4.000000    "},
      // A centre of gravity beyond the bow.
      {"13.0 3.3 17.0 20.0 100.0 0.0003 1025.0 1.19E-6 0\n",
       " Centre of gravity from the transom to length XD/L must be 0 to 1!!! XD/L=   7.692307    "},
  };
  for (const auto& c : cases) {
    const auto run = qv::testing::expect_refused(kProgram, "Radodata.dat", c.record, {"Radojcic.res"}, c.line);
    const std::string console = after_banner(run.out);
    EXPECT_EQ(console.substr(console.find("\r\n") + 2), c.line + std::string("\r\n"));  // the echo, then the line
  }
}

// At every corner of the ranges, with either switch, the run ends with
// results free of Infinity and NaN or with a refusal naming the value,
// never with a file failure or an internal fault; the smallest towing-tank
// model and the largest craft are computed. (No corner is a hull the
// regressions reach: each is refused, most of them for a resistance below
// zero or a length for friction below 0.)
TEST(RadojcicProgram, EveryCornerOfTheRangesIsComputedOrRefusedByName) {
  using qv::radojcic::RadojcicInput;
  qv::testing::expect_corners_computed_or_refused(
      kProgram, "Radodata.dat", {"Radojcic.res"},
      qv::testing::range_corners(RadojcicInput{}, qv::radojcic::kRanges, &RadojcicInput::SW, {0.0f, 1.0f}),
      // A 0.6-m model of 1 kg in fresh water at 0 degrees C; a 60-m craft of
      // 1000 t in sea water at 30 degrees C.
      {RadojcicInput{0.6f, 0.15f, 20.0f, 0.001f, 0.25f, 0.0f, 1000.0f, 1.79e-6f, 0.0f},
       RadojcicInput{60.0f, 11.0f, 22.0f, 1000.0f, 24.0f, 0.0004f, 1023.0f, 0.83e-6f, 1.0f}},
      [](const RadojcicInput& in) {
        return qv::testing::record_of({in.L, in.B, in.BETA, in.D, in.XD, in.DCF, in.RHO, in.NU, in.SW});
      },
      false);
}

}  // namespace
