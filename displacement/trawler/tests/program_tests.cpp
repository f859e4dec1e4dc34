// The trawler-series program run as a process: result files and console
// against golden files, the two modes, input selection, range warnings,
// refused records and file failures.
//
// The golden files in data/ were computed by the independent single-precision
// script report_handcheck/rntsp.py and checked by hand at 10 kn of the 100 ft
// ship (Fn .2975, Re 1.320e8, Rf 8.145 kN) and at the extrapolated 16.5 kn of
// the task (Rt = 156.7 + 1.5 (156.7 - 95.51) = 248.5 kN).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qv/cp866.hpp"
#include "qv_testing.hpp"

namespace {

using namespace qv::literals;
using qv::testing::TempDir;

constexpr const char* kProgram = "Quelvarion_Ridgeley-Nevitt";

std::string fixture(const std::string& name) { return qv::testing::read_file(std::string(QV_TEST_DATA) + "/" + name); }

// The console from the line after the banner on.
std::string after_banner(const std::string& out) {
  return qv::testing::after_banner(out, "Сопротивление и буксировочная мощность траулера."_866);
}

// Records first to last of a result file, CR LF kept.
std::string records(const std::string& file, int first, int last) {
  std::size_t from = 0;
  for (int k = 1; k < first; ++k) from = file.find('\n', from) + 1;
  std::size_t to = from;
  for (int k = first; k <= last; ++k) to = file.find('\n', to) + 1;
  return file.substr(from, to - from);
}

// A 100 ft ship (L = 30.48 m): its series speeds are 7, 8, ... 15 kn.
const std::string kShip100ft = "30.48 0.6 300 250 1025 1.188 11\n";

// Data mode: the data file stays as it was; a stale, longer result file is
// replaced; one record a series speed.
TEST(TrawlerProgram, DataModeGivesItsGoldenFiles) {
  for (const std::string name : {"ship100ft", "trawler40m"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    const std::string input = fixture(name + ".dat");
    dir.write("RNTSdata.dat", input);
    dir.write("RNTSP0.res", std::string(2000, 'x') + "\r\n");
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read("RNTSP0.res"), fixture(name + ".res"));
    EXPECT_EQ(after_banner(run.out), fixture(name + ".con"));
    EXPECT_EQ(dir.listing(), "RNTSP0.res RNTSdata.dat");
    EXPECT_EQ(dir.read("RNTSdata.dat"), input);
  }
}

// Task mode with the density in t/m3, Cp = 0.57 / 0.95 and V1, V2 on the
// series speeds of the same ship: the first nine records are those of data
// mode with 1025 kg/m3; V3 = 16.5 kn beyond the series lies on the end chord.
// The task file is deleted; the console shows R and nine zeros on "V_L,Fr=".
TEST(TrawlerProgram, TaskModeInterpolatesOverTheSeries) {
  TempDir dir;
  dir.write("TMP6.tsk", fixture("task100ft.tsk"));
  const auto run = qv::testing::run_program(kProgram, dir);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string result = dir.read("oortmers.res");
  EXPECT_EQ(result, fixture("task100ft.res"));
  EXPECT_EQ(records(result, 1, 9), fixture("ship100ft.res"));
  EXPECT_EQ(after_banner(run.out), fixture("task100ft.con"));
  EXPECT_EQ(dir.listing(), "oortmers.res");
}

// V1 = V2: nine equal speeds V1, then V3; a grid from V1 down to V2 is
// stepped downwards.
TEST(TrawlerProgram, TaskSpeedGrid) {
  const std::string data = fixture("ship100ft.res");
  struct Case { const char* name; const char* speeds; std::string expected; };
  std::string twelve;
  for (int k = 0; k < 9; ++k) twelve += records(data, 6, 6);
  std::string downwards;
  for (int k = 9; k >= 1; --k) downwards += records(data, k, k);
  const Case cases[] = {
      {"V1 = V2", "12 12 7", twelve + records(data, 1, 1)},
      {"V1 > V2", "15 7 13", downwards + records(data, 7, 7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write("TMP6.tsk", std::string("1 30.48 3 4 0.57 0.95 7 8 300 250 1.025 1.188 ") + c.speeds + "\n");
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read("oortmers.res"), c.expected);
  }
}

TEST(TrawlerProgram, DataFileBeforeTaskFile) {
  TempDir dir;
  const std::string task = fixture("task100ft.tsk");
  dir.write("RNTSdata.dat", fixture("trawler40m.dat"));
  dir.write("TMP6.tsk", task);
  const auto run = qv::testing::run_program(kProgram, dir);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.read("RNTSP0.res"), fixture("trawler40m.res"));
  EXPECT_EQ(dir.listing(), "RNTSP0.res RNTSdata.dat TMP6.tsk");
  EXPECT_EQ(dir.read("TMP6.tsk"), task);
}

// The banner comes first in any case: 45 blank lines, then its plain lines.
TEST(TrawlerProgram, MissingInputFile) {
  const auto run = qv::testing::expect_missing_input(kProgram);
  std::string banner;
  for (int i = 0; i < 45; ++i) banner += "  \r\n";
  banner += " Quelvarion_Ridgeley-Nevitt TSP v1.01\r\n"
            " This is software  for calculation of resistance and power prediction trawlers\r\n"
            " by Ridgeley-Nevitt 1967 (RNTSP) method.\r\n";
  EXPECT_EQ(run.out.substr(0, banner.size()), banner);
  EXPECT_EQ(after_banner(run.out), " INPUT FILE NOT EXIST!!!\r\n ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!\r\n"_866);
}

// A record that ends too early or holds a field that is no number is a
// failure of the file layer: status 2, input kept, no result file.
TEST(TrawlerProgram, ShortOrMalformedRecordFailsAndKeepsInput) {
  struct Case { const char* file; std::string record; };
  const Case cases[] = {
      {"RNTSdata.dat", "30.48 0.6 300 250 1025 1.188\n"},        // 6 of 7 values
      {"RNTSdata.dat", "30.48 0.6 300 250 1025 1.188 eleven\n"},
      {"TMP6.tsk", "1 30.48 3 4 0.57 0.95 7 8 300 250 1.025 1.188 7 15\n"},  // 14 of 15
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    qv::testing::expect_file_failure(kProgram, {{c.file, c.record}});
  }
}

// Cp and R are warned about only outside 0.55 ... 0.7 and 200 ... 500,
// bounds included in the range; the run goes on. With L = 30.48 m, R = D.
TEST(TrawlerProgram, RangeWarnings) {
  const std::string cp_line(" Cp   =  0.54990000      вне диапазона 0,55 ... 0,7\r\n"_866);
  const std::string r_line(" V/L^3 =   501.00000      вне диапазона 200 ... 500\r\n"_866);
  struct Case { const char* cp; const char* d; bool cp_warned, r_warned; };
  const Case cases[] = {
      {"0.55", "200", false, false}, {"0.7", "500", false, false},  {"0.5499", "300", true, false},
      {"0.7001", "300", true, false}, {"0.6", "199", false, true},  {"0.6", "501", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Cp " << c.cp << " D " << c.d);
    TempDir dir;
    dir.write("RNTSdata.dat", std::string("30.48 ") + c.cp + " " + c.d + " 250 1025 1.188 11\n");
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find(" Cp   =") != std::string::npos, c.cp_warned) << run.out;
    EXPECT_EQ(run.out.find(" V/L^3 =") != std::string::npos, c.r_warned) << run.out;
    EXPECT_EQ(dir.listing(), "RNTSP0.res RNTSdata.dat");
  }
  // The lines in full, once each.
  TempDir dir;
  dir.write("RNTSdata.dat", "30.48 0.5499 501 250 1025 1.188 11\n");
  const auto run = qv::testing::run_program(kProgram, dir);
  EXPECT_NE(run.out.find(cp_line + r_line + " V/sqrt(Lft)"), std::string::npos) << run.out;
}

// Records that cannot give a meaningful result: a console line naming the
// value, status 1, the input kept, the earlier result files of both kinds
// left without records, nothing computed or deleted.
TEST(TrawlerProgram, RecordsThatCannotBeComputedAreRefused) {
  struct Case { const char* name; const char* file; std::string record; std::string message; };
  const std::string task_hull = "1 30.48 3 4 0.57 0.95 7 8 ";
  const Case cases[] = {
      {"cut off after S", "RNTSdata.dat", "30.48 0.6 300 250 /\n",
       " Input value 5 (rho) is missing!!!\r\n Input value 6 (nu) is missing!!!\r\n"
       " Input value 7 (Vs) is missing!!!\r\n"},
      {"D null", "RNTSdata.dat", "30.48,0.6,,250,1025,1.188,11\n", " Input value 3 (D) is missing!!!\r\n"},
      {"task cut off", "TMP6.tsk", task_hull + "300 250 1.025 1.188 7 /\n",
       " Input value 14 (V2) is missing!!!\r\n Input value 15 (V3) is missing!!!\r\n"},
      {"task unused value null", "TMP6.tsk", "1,,3 4 0.57 0.95 7 8 300 250 1.025 1.188 7 15 16\n",
       " Input value 2 (L) is missing!!!\r\n"},
      {"L 0", "RNTSdata.dat", "0 0.6 300 250 1025 1.188 11\n",
       " Length L must be a positive number!!! L=   0.0000000    \r\n"},
      {"Cp negative", "RNTSdata.dat", "30.48 -0.6 300 250 1025 1.188 11\n",
       " Prismatic coefficient Cp must be a positive number!!! Cp= -0.60000002    \r\n"},
      {"task Cp infinite", "TMP6.tsk", "1 30.48 3 4 0.57 0 7 8 300 250 1.025 1.188 7 15 16\n",
       " Prismatic coefficient Cp = value 5 / value 6 must be a positive number!!! Cp=        Infinity\r\n"},
      {"D and S negative", "RNTSdata.dat", "30.48 0.6 -300 -250 1025 1.188 11\n",
       " Displacement D must be a positive number!!! D=  -300.00000    \r\n"
       " Wetted surface S must be a positive number!!! S=  -250.00000    \r\n"},
      {"task rho 0", "TMP6.tsk", task_hull + "300 250 0 1.188 7 15 16\n",
       " Water density rho must be a positive number!!! rho [kg/m3]=   0.0000000    \r\n"},
      {"nu negative", "RNTSdata.dat", "30.48 0.6 300 250 1025 -1.188 11\n",
       " Kinematic viscosity nu must be a positive number!!! nu=  -1.1880000    \r\n"},
      {"L too small for R", "RNTSdata.dat", "1e-30 0.6 300 250 1025 1.188 11\n",
       " Rr [kN] at Vs [kn]=  1.26791610E-15 is not a finite number!!!"},
      {"S beyond any ship", "RNTSdata.dat", "30.48 0.6 300 2.5e37 1025 1.188 11\n",
       " Rf [kN] at Vs [kn]=   7.0000000     is not a finite number!!! The input values lie beyond any ship.\r\n"},
      {"V3 beyond any ship", "TMP6.tsk", task_hull + "300 250 1.025 1.188 7 15 3e38\n",
       " Rf [kN] at Vs [kn]=  3.00000001E+38 is not a finite number!!!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write(c.file, c.record);
    dir.write("oortmers.res", "earlier results\r\n");
    dir.write("RNTSP0.res", "earlier results\r\n");
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("V_L,Fr="), std::string::npos);
    EXPECT_EQ(dir.read(c.file), c.record);
    EXPECT_EQ(dir.read("oortmers.res"), "");
    EXPECT_EQ(dir.read("RNTSP0.res"), "");
  }
}

}  // namespace
