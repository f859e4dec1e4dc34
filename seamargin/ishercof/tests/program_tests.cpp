// The wind-coefficient program run as a process: reports against golden
// files, the range tests of the regression and refused ships, fields that
// do not fit, file failures and the missing task file.
//
// The golden reports and console lines were worked out independently of
// this code by handcheck/wind.py; rows 0 and 90 degrees of the own-data ship
// also by hand (handcheck/README.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ISHERCOF.hpp"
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
  const std::string rule = " " + std::string(72, '-');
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
      " INPUT DATA:" + std::string(61, ' '),  // 14
      " ***********" + std::string(61, ' '),  // 15
      b2,  // 16
      " M.V. DAVEDURAV" + std::string(58, ' '),  // 17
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
      " ANGLE OF" + std::string(63, ' '),  // 31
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
// code, the last failing test decides. An M without an entry in the lists
// is refused with code 4. Each report is written over a longer one.
TEST(IshercofProgram, RangeTestsAndRefusedShips) {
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
      // L 0: 2AL/L^2 infinite, L/B 0; the L/B test stands.
      {"L 0", "0 25 1800 400 500 230 75 3", "   3.000000    \r\n", " Errore N   3.000000    "},
      {"own data, M 0", "150 25 1800 400 500 230 75 0",
       " Number of groups of masts M must be at least 1!!! M=           0\r\n", " Errore N   4.000000    "},
      {"typical data, M 0", "150 25 1800 0 500 230 75 0",
       " Ship type M must be 1 to 11 when an area or length is 0!!! M=           0\r\n", " Errore N   4.000000    "},
      // A ship of 1 mm with a perimeter of 3e38 m: S/L beyond single precision.
      {"coefficients no finite number", "0.001 1.6e-4 8e-8 2e-8 2.048e-8 3e38 5e-4 3",
       " Wind coefficients are no finite numbers!!! S/L,C/L,AS/AL=       Infinity  0.5000000      0.2500000    \r\n",
       " Errore N   4.000000    "},
      {"typical data, M 12", "150 25 1800 400 500 230 0 12",
       " Ship type M must be 1 to 11 when an area or length is 0!!! M=          12\r\n", " Errore N   4.000000    "},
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

// A length of 1000 m does not fit F6.2, an area beyond I6 does not fit
// either (however large, no overflow), an area with a fraction shows its
// whole part.
TEST(IshercofProgram, InputDataThatDoNotFitTheirFields) {
  TempDir dir;
  dir.write("INO", ino("1000 150 3.0e38 0 16875.9 1400 500 4"));
  const auto run = qv::testing::run_program(kProgram, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto out = records(dir.read("OUT"));
  ASSERT_EQ(out.size(), 54u);
  EXPECT_EQ(out[18], " LENGTH OVERALL ................... SLOA : ****** meter");
  EXPECT_EQ(out[19], " BREADTH ............................ BR : 150.00 meter");
  EXPECT_EQ(out[20], " LATERAL PROJECTED WIND AREA ........ AL : ****** sq. meter");
  EXPECT_EQ(out[21], " LATERAL PROJ. AREA OF SUPERSTRUCTURE AS :      0 sq. meter");
  EXPECT_EQ(out[22], " TRANSVERSE PROJECTED WIND AREA ..... AT :  16875 sq. meter");
  EXPECT_EQ(out[23], " LENGTH OF PERIMETER ................. S : ****** meter");
}

// A non-integer M, or a file that ends before the second name line: the
// file layer's failure; "INO." kept, the earlier "OUT." untouched.
TEST(IshercofProgram, MalformedTaskFileFails) {
  const std::string files[] = {
      ino("180.5 30.2 2950.7 820.4 700.9 265.3 90.1 3.0"),
      "M.V. TEST SHIP\n180.5 30.2 2950.7 820.4 700.9 265.3 90.1 3\n",
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file);
    qv::testing::expect_file_failure(kProgram, {{"INO", file}, {"OUT", kStale}});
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
  const std::string out = qv::testing::run_on_terminal(ishercof::ISHERCOF, dir);
  qv::testing::expect_in_order(out, {"\x1b[12;2HQuelvarion_Ishercof v1.0",
                                     "\x1b[13;2HThis  is  software  for aerodynamic coefficientcalculation by Isherwood method.",
                                     "\x1b[17;1H ",
                                     "\x1b[18;2HINPUT FILE IS NOT EXIST!!!",
                                     "\x1b[19;2HОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"});
  EXPECT_EQ(dir.listing(), "");
}

}  // namespace
