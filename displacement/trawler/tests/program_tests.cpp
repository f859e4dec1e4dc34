// The trawler-series program run as a process: result files and console
// against golden files, the two modes, input selection, range warnings,
// refused records and file failures.
//
// The golden files in data/ were computed by the independent single-precision
// script handcheck/rntsp.py and checked by hand at 10 kn of the 100 ft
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

// Records that cannot give a meaningful result, one row a kind: a value left
// unset, a value outside its range (named with its unit and range, in the
// unit of its file), a displacement and length that belong to no one hull,
// a task speed so far outside the series that a resistance extrapolates
// below zero. The line naming the value, status 1, the input kept, the
// earlier result files of both kinds left without records, nothing
// computed or deleted.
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
      // Ranges of the data file.
      {"L 0", "RNTSdata.dat", "0 0.6 300 250 1025 1.188 11\n",
       " Length L must be 0.5 to 3000 m!!! L=   0.0000000    \r\n"},
      {"Cp negative", "RNTSdata.dat", "30.48 -0.6 300 250 1025 1.188 11\n",
       " Prismatic coefficient Cp must be 0.1 to 1!!! Cp= -0.60000002    \r\n"},
      {"D 1e-30 t", "RNTSdata.dat", "30.48 0.6 1e-30 250 1025 1.188 11\n",
       " Displacement D must be 0.0001 to 1E+07 t!!! D=  1.00000000E-30\r\n"},
      {"S beyond any ship", "RNTSdata.dat", "30.48 0.6 300 2.5e37 1025 1.188 11\n",
       " Wetted surface S must be 0.01 to 300000 m2!!! S=  2.49999992E+37\r\n"},
      {"density in t/m3", "RNTSdata.dat", "30.48 0.6 300 250 1.025 1.188 11\n",
       " Water density rho must be 900 to 1100 kg/m3!!! rho=   1.0250000    \r\n"},
      {"nu negative", "RNTSdata.dat", "30.48 0.6 300 250 1025 -1.188 11\n",
       " Kinematic viscosity nu must be 0.3 to 3 x 10^-6 m2/s!!! nu=  -1.1880000    \r\n"},
      {"design speed 0", "RNTSdata.dat", "30.48 0.6 300 250 1025 1.188 0\n",
       " Design speed Vs must be 0.1 to 300 kn!!! Vs=   0.0000000    \r\n"},
      // Ranges of the task file.
      {"task Cm 0", "TMP6.tsk", "1 30.48 3 4 0.57 0 7 8 300 250 1.025 1.188 7 15 16\n",
       " Midship coefficient Cm must be 0.1 to 1!!! Cm=   0.0000000    \r\n"},
      {"task Cb above Cm", "TMP6.tsk", "1 30.48 3 4 0.95 0.57 7 8 300 250 1.025 1.188 7 15 16\n",
       " Prismatic coefficient Cb/Cm must be 0.1 to 1!!! Cb/Cm=   1.6666666    \r\n"},
      {"task density in kg/m3", "TMP6.tsk", task_hull + "300 250 1025 1.188 7 15 16\n",
       " Water density rho must be 0.9 to 1.1 t/m3!!! rho=   1025.0000    \r\n"},
      {"task speed -8 kn", "TMP6.tsk", task_hull + "300 250 1.025 1.188 -8 15 16\n",
       " Speed V1 must be 0.1 to 300 kn!!! V1=  -8.0000000    \r\n"},
      {"V3 beyond any ship", "TMP6.tsk", task_hull + "300 250 1.025 1.188 7 15 3e38\n",
       " Speed V3 must be 0.1 to 300 kn!!! V3=  3.00000001E+38\r\n"},
      // A displacement in kilograms: R 1000 times that of the ship.
      {"D in kg", "RNTSdata.dat", "30.48 0.6 300000 250 1025 1.188 11\n",
       " Displacement-length ratio D/(0.01 Lft)^3 R must be 1 to 10000!!! R=   300000.00    \r\n"},
      // 3 kn and 4.6 kn for the 100 ft ship, whose series speeds are 7 to
      // 15 kn: the end chords through 7 and 8 kn give Rf = 4.166 - 4 x 1.188
      // and Rr = 2.048 - 2.4 x 0.996 kN (records 1 and 2 of ship100ft.res).
      {"task speed 3 kn", "TMP6.tsk", task_hull + "300 250 1.025 1.188 3 15 16\n",
       " Speed Vk=3 kn lies too far from the series speeds 7 to 15 kn: the resistance extrapolates below zero!!! "
       "Rf [kN]= -0.58469582    \r\n"},
      {"task speed 4.6 kn", "TMP6.tsk", task_hull + "300 250 1.025 1.188 4.6 15 16\n",
       " Speed Vk=4.6 kn lies too far from the series speeds 7 to 15 kn: the resistance extrapolates below zero!!! "
       "Rr [kN]= -0.34285235    \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write(c.file, c.record);
    dir.write("oortmers.res", "earlier results\r\n");
    dir.write("RNTSP0.res", "earlier results\r\n");
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(run.out.ends_with(c.message)) << run.out;
    EXPECT_EQ(run.out.find("V_L,Fr="), std::string::npos);
    EXPECT_EQ(dir.read(c.file), c.record);
    EXPECT_EQ(dir.read("oortmers.res"), "");
    EXPECT_EQ(dir.read("RNTSP0.res"), "");
  }
}

// Values a mode does not use are not checked: the front-end's values 1, 3,
// 4, 7 and 8 of the task file. The run gives the golden result.
TEST(TrawlerProgram, ValuesTheTaskDoesNotUseAreNotChecked) {
  TempDir dir;
  dir.write("TMP6.tsk", "-1e30 30.48 1e30 -4 0.57 0.95 -7 1e38\n300 250 1.025 1.188\n7 15 16.5\n");
  const auto run = qv::testing::run_program(kProgram, dir);
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(dir.read("oortmers.res"), fixture("task100ft.res"));
}

// At the corners of the ranges, in both modes, the run writes its results or
// names what it refuses, never a file failure or an internal fault, and a
// result file holds numbers only (a value below zero or too wide for its
// field is refused). The hulls: every value at its lower bound; every value
// at its upper bound; a tiny slow boat (0.5 m, 1.3 kg); a huge fast ship
// (3000 m, 10^7 t); each with task speeds at both ends of their range. The
// series polynomial gives residuary resistances below zero far outside the
// series' Cp and R, as at the first two hulls' series speeds.
TEST(TrawlerProgram, CornersOfTheRangesGiveResultsOrANamedRefusal) {
  struct Hull { std::string L, form, D, S, nu; };
  const Hull hulls[] = {
      {"0.5", "0.1", "1e-4", "0.01", "0.3"},
      {"3000", "1", "1e7", "3e5", "3"},
      {"0.5", "0.6", "1.3e-3", "0.12", "1.188"},
      {"3000", "0.6", "1e7", "2e5", "1.188"},
  };
  int written = 0;
  for (const Hull& h : hulls) {
    const std::string data = h.L + " " + h.form + " " + h.D + " " + h.S + " 1025 " + h.nu + " ";
    const std::string task = "0 " + h.L + " 0 0 " + h.form + " 1 0 0 " + h.D + " " + h.S + " 1.025 " + h.nu + " ";
    const std::pair<const char*, std::string> runs[] = {
        {"RNTSdata.dat", data + "0.1\n"},  {"RNTSdata.dat", data + "300\n"},  {"TMP6.tsk", task + "0.1 0.1 0.1\n"},
        {"TMP6.tsk", task + "300 300 300\n"}, {"TMP6.tsk", task + "0.1 300 150\n"},
    };
    for (const auto& [file, record] : runs) {
      SCOPED_TRACE(record);
      TempDir dir;
      dir.write(file, record);
      const auto run = qv::testing::run_program(kProgram, dir);
      ASSERT_TRUE(run.status == 0 || run.status == 1) << run.status << run.err;
      if (run.status == 1) {  // the last line names the value
        EXPECT_NE(qv::testing::records(run.out).back().find("!!!"), std::string::npos) << run.out;
        continue;
      }
      const std::string result = dir.read(std::string(file) == "TMP6.tsk" ? "oortmers.res" : "RNTSP0.res");
      EXPECT_GE(qv::testing::records(result).size(), 9u);
      for (const char* junk : {"Inf", "NaN"}) EXPECT_EQ(result.find(junk), std::string::npos) << result;
      ++written;
    }
  }
  EXPECT_GE(written, 4);
}

}  // namespace
