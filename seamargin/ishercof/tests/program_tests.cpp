// The wind-coefficient program run as a process: reports against golden
// files, the range tests of the regression and refused ships, fields that
// do not fit, file failures and the missing task file.
//
// The golden reports and console lines were worked out independently of
// this code by handcheck/wind.py; rows 0 and 90 degrees of the own-data ship
// also by hand (handcheck/README.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "ISHERCOF.hpp"
#include "WINDCOEF.hpp"
#include "qv/cp866.hpp"
#include "qv_testing.hpp"

namespace {

using namespace qv::literals;
using qv::testing::records;
using qv::testing::TempDir;

constexpr const char* kProgram = "Quelvarion_Ishercof";

std::string fixture(const std::string& name) { return qv::testing::read_file(std::string(QV_TEST_DATA) + "/" + name); }

// "INO.": a name line, L B AL AS AT S C and M, a second name line.
std::string ino(const std::string& values) { return "M.V. TEST SHIP\n" + values + "\nSECOND NAME LINE\n"; }

// A report longer than any this program writes, left by an earlier run.
const std::string kStale = [] {
  std::string s;
  for (int i = 0; i < 60; ++i) s += " stale record of an earlier run\r\n";
  return s;
}();

const std::string kEcho = " L,B,AL,AT,AS,Xd,M=";

TEST(IshercofProgram, ReportsOfOwnAndTypicalData) {
  struct Case {
    const char* name;
    std::string input;
    const char* golden;
    std::string console;
  };
  const std::string own = "180.5 30.2 2950.7 820.4\n700.9 265.3 90.1 ";  // over two records
  const std::string ratios = "  0.1811343       1.536994       5.976821       1.469806      0.4991690      0.2780357    \r\n";
  const std::string echo_own = kEcho + "   180.5000       30.20000       2950.700       820.4000       700.9000       "
                                       "265.3000       90.10000       0.000000       0.000000       0.000000    ";
  const Case cases[] = {
      {"own data", ino(own + "3"), "own_data.OUT",
       echo_own + "           3\r\n           3\r\n" + ratios + "   0.000000    \r\n"},
      // Record 26 shows 9 as read; the console and CX take 7 mast groups.
      {"own data, M 9", ino(own + "9"), "own_data_m9.OUT",
       echo_own + "           9\r\n           7\r\n" + ratios + "   0.000000    \r\n"},
      // No superstructure area: typical values of type 4, CY 0 at 120 to 150.
      {"typical data, AS 0", ino("150 22 2000 0 450 210 75 4"), "typical_as0.OUT",
       kEcho + "   150.0000       22.00000       2000.000       0.000000       450.0000       210.0000       "
               "75.00000       0.000000       0.000000       0.000000               4\r\n"},
      // No perimeter: typical values of type 4, CY kept at 120 to 150.
      {"typical data, S 0", ino("150 22 2000 380 450 0 75 4"), "typical_s0.OUT",
       kEcho + "   150.0000       22.00000       2000.000       380.0000       450.0000       0.000000       "
               "75.00000       0.000000       0.000000       0.000000               4\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write("INO", c.input);
    dir.write("OUT", kStale);
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read("OUT"), fixture(c.golden));
    // The banner's closing blank starts the first line after it.
    EXPECT_EQ(qv::testing::after_banner(run.out, "Аэродинамические коэффициенты судна"_866), " " + c.console);
    EXPECT_EQ(dir.listing(), "OUT");  // the task file deleted
  }
}

// The 35 header records byte for byte, each written out from the layout of
// the report: a free-format text is one blank and then the text, so a text of
// two blanks is a record of three.
TEST(IshercofProgram, HeaderRecordsByteForByte) {
  const std::string b1 = "  ", b2 = "   ";  // texts of one and of two blanks
  const std::string rule = std::string(" ").append(72, '-');
  const std::vector<std::string> header = {
      b1,  // 1
      rule,  // 2
      b1,  // 3
      b1,  // 4
      b2,  // 5
      "                 CALCULATION OF WIND COEFFICIENTS OF A SHIP              ",  // 6
      "                 ******************************************              ",  // 7
      b2,  // 8
      "                     DATE: 02-12-2011        TIME: 14:47                 ",  // 9
      b2,  // 10
      rule,  // 11
      b2,  // 12
      b2,  // 13
      std::string(" INPUT DATA:").append(61, ' '),  // 14
      std::string(" ***********").append(61, ' '),  // 15
      b2,  // 16
      std::string(" M.V. DAVEDURAV").append(58, ' '),  // 17
      b2,  // 18
      " LENGTH OVERALL ................... SLOA : 150.00 meter",  // 19
      " BREADTH ............................ BR :  22.80 meter",  // 20
      " LATERAL PROJECTED WIND AREA ........ AL :   1690 sq. meter",  // 21
      " LATERAL PROJ. AREA OF SUPERSTRUCTURE AS :    420 sq. meter",  // 22
      " TRANSVERSE PROJECTED WIND AREA ..... AT :    455 sq. meter",  // 23
      " LENGTH OF PERIMETER ................. S : 225.00 meter",  // 24
      " DISTANCE FROM BOW TO CENTROID ....... C :  78.00 meter",  // 25
      " NUMBER OF GROUPS OF MASTS, ETC. ..... M :      2",  // 26
      b2,  // 27
      b2,  // 28
      b2,  // 29
      "            ....LONG FORCE....   .....LAT FORCE....   ....YAW MOMENT....",  // 30
      std::string(" ANGLE OF").append(63, ' '),  // 31
      " REL WIND       COEFF    STAND       COEFF    STAND       COEFF    STAND",  // 32
      "  OFF BOW                ERROR                ERROR                ERROR",  // 33
      "    (deg)         (-)      (-)         (-)      (-)         (-)      (-)",  // 34
      b2,  // 35
  };
  ASSERT_EQ(header.size(), 35u);
  for (int r : {2, 6, 7, 9, 11, 14, 15, 17}) EXPECT_EQ(header[r - 1].size(), 73u) << "record " << r;

  TempDir dir;
  dir.write("INO", ino("150.0 22.8 1690.0 420.0 455.0 225.0 78.0 2"));
  const auto run = qv::testing::run_program(kProgram, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string report = dir.read("OUT");
  const auto out = records(report);
  ASSERT_EQ(out.size(), 54u);
  for (std::size_t i = 0; i < header.size(); ++i) EXPECT_EQ(out[i], header[i]) << "record " << i + 1;
  EXPECT_EQ(out[35], "        0       0.747    0.086       0.000    0.000      0.0000   0.0000");
  // Every record ends in CR LF, the last one too.
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 54);
  EXPECT_EQ(std::count(report.begin(), report.end(), '\r'), 54);
  EXPECT_TRUE(report.ends_with("\r\n"));
}

// Own data: each bound of the regression passes (the single-precision ratio
// against the single-precision bound), a ratio just outside fails with its
// code, the last failing test decides. Each report is written over a longer
// one.
TEST(IshercofProgram, RangeTestsOfTheRegression) {
  struct Case {
    const char* name;
    std::string values;  // L B AL AS AT S C M
    std::string console_tail;
    const char* error_record;  // nullptr: the 19 result records
  };
  const Case cases[] = {
      // 2AL/L^2 = 0.246, 2AT/B^2 = 0.88, L/B = 4 exactly.
      {"upper P1, lower P2, lower L/B", "100 25 1230 300 275 150 50 2",
       "  0.2460000      0.8800000       4.000000       1.500000      0.5000000      0.2439024    \r\n"
       "   0.000000    \r\n",
       nullptr},
      // 2AL/L^2 = 0.072, 2AT/B^2 = 2.32, L/B = 9.75 exactly.
      {"lower P1, upper P2, upper L/B", "97.5 10 342.224976 100 116 130 48 2",
       "  7.1999997E-02   2.320000       9.750000       1.333333      0.4923077      0.2922055    \r\n"
       "   0.000000    \r\n",
       nullptr},
      {"P1 above 0.246", "150 25 2767.6 400 500 230 75 3", "   1.000000    \r\n", " Errore N   1.000000    "},
      {"P1 below 0.072", "150 25 809.9 400 500 230 75 3", "   1.000000    \r\n", " Errore N   1.000000    "},
      {"P2 above 2.32", "150 25 1800 400 725.1 230 75 3", "   2.000000    \r\n", " Errore N   2.000000    "},
      {"P2 below 0.88", "150 25 1800 400 274.9 230 75 3", "   2.000000    \r\n", " Errore N   2.000000    "},
      {"L/B above 9.75", "150 15.38 1800 400 189.2 230 75 3", "   3.000000    \r\n", " Errore N   3.000000    "},
      {"L/B below 4", "150 37.51 1800 400 1125.6 230 75 3", "   3.000000    \r\n", " Errore N   3.000000    "},
      // 2AL/L^2 = 0.3 and L/B = 10: the later test stands.
      {"P1 and L/B out", "150 15 3375 400 180 230 75 3",
       "  0.3000000       1.600000       10.00000       1.533333      0.5000000      0.1185185    \r\n"
       "   3.000000    \r\n",
       " Errore N   3.000000    "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write("INO", ino(c.values));
    dir.write("OUT", kStale);
    const auto run = qv::testing::run_program(kProgram, dir);
    // The report says why no coefficients follow; the task stays.
    EXPECT_EQ(run.status, c.error_record ? 1 : 0) << run.err;
    EXPECT_EQ(dir.listing(), c.error_record ? "INO OUT" : "OUT");
    ASSERT_GE(run.out.size(), c.console_tail.size());
    EXPECT_EQ(run.out.substr(run.out.size() - c.console_tail.size()), c.console_tail) << run.out;
    const auto out = records(dir.read("OUT"));
    if (c.error_record) {
      ASSERT_EQ(out.size(), 36u);
      EXPECT_EQ(out[35], c.error_record);
    } else {
      ASSERT_EQ(out.size(), 54u);
      EXPECT_EQ(out[35].substr(0, 9), "        0");
      EXPECT_EQ(out[53].substr(0, 9), "      180");
    }
  }
}

// A length of 1000 m or a perimeter of 1400 m, within their ranges, do not
// fit F6.2 and show as asterisks; the largest area fits I6; an area with a
// fraction shows its whole part.
TEST(IshercofProgram, InputDataThatDoNotFitTheirFields) {
  TempDir dir;
  dir.write("INO", ino("1000 150 300000 0 16875.9 1400 500 4"));
  const auto run = qv::testing::run_program(kProgram, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto out = records(dir.read("OUT"));
  ASSERT_EQ(out.size(), 54u);
  EXPECT_EQ(out[18], " LENGTH OVERALL ................... SLOA : ****** meter");
  EXPECT_EQ(out[19], " BREADTH ............................ BR : 150.00 meter");
  EXPECT_EQ(out[20], " LATERAL PROJECTED WIND AREA ........ AL : 300000 sq. meter");
  EXPECT_EQ(out[21], " LATERAL PROJ. AREA OF SUPERSTRUCTURE AS :      0 sq. meter");
  EXPECT_EQ(out[22], " TRANSVERSE PROJECTED WIND AREA ..... AT :  16875 sq. meter");
  EXPECT_EQ(out[23], " LENGTH OF PERIMETER ................. S : ****** meter");
}

// A value outside its physical range, an M without an entry in the lists, or
// own data that describe no ship: refused before the report is begun. One
// console line names the value, "INO" is kept, the earlier "OUT" is left
// without records, status 1.
TEST(IshercofProgram, ShipsOutsideTheirRangesAreRefusedBeforeTheReport) {
  struct Case {
    const char* name;
    std::string values;  // L B AL AS AT S C M
    const char* line;
  };
  const Case cases[] = {
      // The report showed asterisks for CY.
      {"AS 1e30", "180.5 30.2 2950.7 1e30 700.9 265.3 90.1 3",
       " Lateral area of the superstructure AS must be 0 or 0.01 to 300000 m2!!! AS=  1.0000000E+30"},
      // Typical values of type 4: L is still shown in the report.
      {"L 0, typical data", "0 22 2000 0 450 210 75 4", " Length overall L must be 1 to 3000 m!!! L=   0.000000    "},
      {"L 5 km", "5000 22 2000 400 450 210 75 4", " Length overall L must be 1 to 3000 m!!! L=   5000.000    "},
      {"B negative", "150 -22 2000 400 450 210 75 4", " Breadth B must be 0.1 to 500 m!!! B=  -22.00000    "},
      {"AL negative", "150 22 -5 400 450 210 75 4",
       " Lateral projected wind area AL must be 0 or 0.01 to 300000 m2!!! AL=  -5.000000    "},
      {"AT in dm2", "150 22 2000 400 45000000 210 75 4",
       " Transverse projected wind area AT must be 0 or 0.01 to 300000 m2!!! AT=  4.5000000E+07"},
      {"S 20 km", "150 22 2000 400 450 20000 75 4",
       " Length of the perimeter S must be 0 or 0.1 to 10000 m!!! S=   20000.00    "},
      {"C negative", "150 22 2000 400 450 210 -1 4",
       " Distance from the bow to the centroid C must be 0 or 0.05 to 3000 m!!! C=  -1.000000    "},
      {"own data, M 0", "150 25 1800 400 500 230 75 0",
       " Number of groups of masts M must be 1 to 100!!! M=           0"},
      {"own data, M 101", "150 25 1800 400 500 230 75 101",
       " Number of groups of masts M must be 1 to 100!!! M=         101"},
      {"typical data, M 0", "150 25 1800 0 500 230 75 0", " Ship type M must be 1 to 11!!! M=           0"},
      {"typical data, M 12", "150 25 1800 400 500 230 0 12", " Ship type M must be 1 to 11!!! M=          12"},
      {"superstructure above the lateral area", "150 25 1800 1900 500 230 75 3",
       " Superstructure area AS must not exceed the lateral area AL!!! AS,AL=   1900.000       1800.000    "},
      {"centroid beyond the stern", "150 25 1800 400 500 230 151 3",
       " Distance to the centroid C must not exceed the length L!!! C,L=   151.0000       150.0000    "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    qv::testing::expect_refused(kProgram, {{"INO", ino(c.values)}}, {"OUT"}, c.line);
  }
}

// The corners of the ranges: every combination of the lowest and the highest
// value of L, B, AL, AS, AT, S and C, with M at 1, 7 and 100 (own data), and
// with each area or length 0 and M at 1 and 11 (typical data), is refused, or
// fails a test of the regression, or gives coefficients that fit their fields
// (F12.3 and F12.4, so no asterisks).
TEST(IshercofProgram, EveryCornerOfTheRangesFitsTheReport) {
  const std::vector<std::int32_t> own_m = {1, 7, 100}, typical_m = {1, 11};
  int computed = 0;
  for (unsigned corner = 0; corner < (1u << 7); ++corner)
    for (int zero = -1; zero < 5; ++zero)
      for (std::int32_t M : zero < 0 ? own_m : typical_m) {
        qv::ishercof::WindShip ship;
        unsigned j = 0;
        for (const auto& r : qv::ishercof::kRanges) ship.*r.value = (corner >> j++) & 1u ? r.bound.hi : r.bound.lo;
        if (zero >= 0) ship.*qv::ishercof::kRanges[2 + zero].value = 0.0f;  // AL, AS, AT, S or C
        ship.M = M;
        if (qv::ishercof::refusal(ship)) continue;
        qv::ishercof::TypeEntry e;
        if (qv::ishercof::own_data(ship)) {
          e = qv::ishercof::own_entry(ship);
          e.P[6] = static_cast<float>(std::min(M, 7));
          if (qv::ishercof::range_code(e) != 0.0f) continue;
        } else {
          e = qv::ishercof::typical_entry(M);
        }
        const auto w = qv::ishercof::regression(e, ship.AS == 0.0f);
        for (std::size_t q = 0; q < w.angle.size(); ++q) {
          ASSERT_LT(std::fabs(w.cx[q]), 1e7f) << corner << " " << zero << " " << M;
          ASSERT_LT(std::fabs(w.cy[q]), 1e7f) << corner << " " << zero << " " << M;
          ASSERT_LT(std::fabs(w.cn[q]), 1e6f) << corner << " " << zero << " " << M;
        }
        ++computed;
      }
  EXPECT_GT(computed, 0);
}

// Runs at corners that matter physically: a tiny model and a huge ship with
// their own areas, and with typical values. Each ends with its report (status
// 0), its report and error record, or a named refusal (status 1); never a
// failure.
TEST(IshercofProgram, CornerRunsComputeOrRefuse) {
  struct Case {
    const char* name;
    std::string values;
    int records;  // 54 a full report, 36 an error record, 0 refused
  };
  const Case cases[] = {
      {"lowest values, own data", "1 0.1 0.01 0.01 0.01 0.1 0.05 1", 36},
      {"a tiny model", "1 0.2 0.08 0.02 0.02 1.5 0.5 1", 54},
      {"a huge ship", "3000 500 1000000 200000 250000 5000 1500 100", 0},
      {"a huge ship within the areas", "2000 300 300000 100000 100000 3000 1000 100", 54},
      {"highest values, typical data", "3000 500 300000 300000 300000 10000 0 11", 54},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write("INO", ino(c.values));
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, c.records == 54 ? 0 : 1) << run.out << run.err;
    const auto out = records(dir.exists("OUT") ? dir.read("OUT") : "");
    EXPECT_EQ(static_cast<int>(out.size()), c.records) << run.out;
    for (const std::string& r : out) EXPECT_EQ(r.find("**"), r.find("*****")) << r;  // only the header's own
  }
}

// A non-integer M, or a file that ends before the second name line: the
// file layer's failure; "INO." kept, the earlier "OUT." left without
// records.
TEST(IshercofProgram, MalformedTaskFileFails) {
  const std::string files[] = {
      ino("180.5 30.2 2950.7 820.4 700.9 265.3 90.1 3.0"),
      "M.V. TEST SHIP\n180.5 30.2 2950.7 820.4 700.9 265.3 90.1 3\n",
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file);
    qv::testing::expect_file_failure(kProgram, {{"INO", file}}, {"OUT"});
  }
}

TEST(IshercofProgram, NoTaskFileTouchesNothing) {
  // The missing-file lines, positioned on a console, are plain lines here.
  EXPECT_TRUE(qv::testing::expect_missing_input(kProgram).out.ends_with(
      " INPUT FILE IS NOT EXIST!!!\r\n " + std::string("ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"_866) + "\r\n"));
}

// On a console: the banner rows, the closing blank at row 17, then the
// missing-file lines at rows 18 and 19 (code page 866 shown as UTF-8).
TEST(IshercofProgram, BannerThenMissingFileLinesOnAConsole) {
  TempDir dir;
  const std::string out = qv::testing::run_on_terminal(qv::ishercof::ISHERCOF, dir);
  qv::testing::expect_in_order(out, {"\x1b[12;2HQuelvarion_Ishercof v1.0",
                                     "\x1b[13;2HThis  is  software  for aerodynamic coefficientcalculation by Isherwood method.",
                                     "\x1b[17;1H ",
                                     "\x1b[18;2HINPUT FILE IS NOT EXIST!!!",
                                     "\x1b[19;2HОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"});
  EXPECT_EQ(dir.listing(), "");
}

}  // namespace
