// The Hollenbach program run as a process: result files against golden
// files, input selection, presets, refused records and file failures.
#include <gtest/gtest.h>

#include <string>

#include "qv/cp866.hpp"
#include "qv_testing.hpp"

namespace {

using namespace qv::literals;
using qv::testing::TempDir;

constexpr const char* kProgram = "Quelvarion_Hollenbach";

std::string fixture(const std::string& name) { return qv::testing::read_file(std::string(QV_TEST_DATA) + "/" + name); }

// Values 1 to 14 of the design-draught case, up to the end of nu; the
// switches follow.
const std::string kDesignHull = "140.0 143.0 146.0 22.8 8.2 8.6 0.70 3850.0 5.6\n0 0\n15.5 1.025 1.188";

// One case per coefficient set, each with every appendage count that its
// set weighs non-zero, so that every coefficient takes part. The golden
// result files and the console lines from the echo on (k, CRstd, CR,
// CRstd_min, CRmin with eight digits, the range warnings, the bulb line)
// were checked against an independent computation of the formulas. A
// stale, longer result file is left in the directory and must be replaced.
TEST(HollenbachProgram, EachCoefficientSetGivesItsGoldenFiles) {
  const char* cases[] = {
      "single_design",    // Los/L 1.043: middle Froude-length band; two speeds below Fn_min
      "single_ballast1",  // Los/L 0.95: Lfn = Los; exponent c1 = 10 Cb (Fn/Fn_krit - 1)
      "twin_bulb",        // Los/L 1.06; "with bulb"
      "twin_nobulb",      // Los/L 1.1: Lfn = 1.0667 L; "w/o bulb"; Nballast 1 has no effect
  };
  for (const std::string name : cases) {
    SCOPED_TRACE(name);
    TempDir dir;
    dir.write("holldata.dat", fixture(name + ".dat"));
    dir.write("hollenba.res", std::string(2000, 'x') + "\r\n");
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read("hollenba.res"), fixture(name + ".res"));
    EXPECT_EQ(dir.listing(), "hollenba.res");  // input deleted at the end
    const auto echo = run.out.find(" L,Lwl,Los,B,Tf,Ta,Cb,Sw,Dp,Vs=");
    ASSERT_NE(echo, std::string::npos) << run.out;
    EXPECT_EQ(run.out.substr(echo), fixture(name + ".con"));
  }
}

TEST(HollenbachProgram, ConsoleEchoAndRangeWarning) {
  TempDir dir;
  dir.write("holldata.dat", fixture("single_design.dat"));
  const auto run = qv::testing::run_program(kProgram, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find(" L,Lwl,Los,B,Tf,Ta,Cb,Sw,Dp,Vs=\r\n"
                         "   140.00000       143.00000       146.00000       22.799999       8.1999998    "
                         "   8.6000004      0.69999999       3850.0000       5.5999999       15.500000    \r\n"
                         " Nscrew,Nballast,Nbulb,Nrud,Nbrac,Nboss,Nthrust=\r\n"
                         "   1.0000000       0.0000000       1.0000000       1.0000000       0.0000000    "
                         "   0.0000000       1.0000000    \r\n"
                         " k,Stotal,Sw  0.69050336       3828.1504       3850.0000    \r\n"),
            std::string::npos)
      << run.out;
  // First speed: Fn = 0.13687456 below Fn_min = 0.15 (Cb 0.7), Fn_max 0.271.
  const std::string_view warning = " Число Fr=  0.13687456      вне диапазона   0.15000001      ...  0.27100003    \r\n"_866;
  EXPECT_NE(run.out.find(warning), std::string::npos) << run.out;
}

// Values 15 to 20 left null keep their presets 1, 0, 1, 1, 0, 0; Nscrew 0
// is taken as one screw (the echo still shows 0). Values the ship does not
// use are not checked: with one screw the bulb switch and the appendage
// counts (Nthrust -3, Nbrac 1e30), with two the ballast switch. Each run
// gives its set's golden result.
TEST(HollenbachProgram, PresetsAndUnusedValuesGiveTheWrittenOutResult) {
  struct Case { const char* name; std::string record; const char* echo; const char* golden = "single_design.res"; };
  const Case cases[] = {
      {"empty places", kDesignHull + ",,,,,,,1\n", "   1.0000000       0.0000000       1.0000000"},
      {"r* nulls", kDesignHull + "\n6* 1\n", "   1.0000000       0.0000000       1.0000000"},
      {"Nscrew 0", kDesignHull + "\n0 0 1 1 0 0 1\n", "   0.0000000       0.0000000       1.0000000"},
      {"one screw", kDesignHull + "\n1 0 7 -1 1e30 -5 -3\n", "   1.0000000       0.0000000       7.0000000"},
      {"two screws", "170.0 174.0 180.2 27.0 6.4 6.6 0.58 4700.0 4.8\n0 0\n21.0 1.025 1.188\n2 5 1 2 2 2 2\n",
       "   2.0000000       5.0000000       1.0000000", "twin_bulb.res"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write("holldata.dat", c.record);
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read("hollenba.res"), fixture(c.golden));
    EXPECT_NE(run.out.find(" Nscrew,Nballast,Nbulb,Nrud,Nbrac,Nboss,Nthrust=\r\n" + std::string(c.echo)),
              std::string::npos)
        << run.out;
  }
}

TEST(HollenbachProgram, DataFileBeforeTaskFile) {
  qv::testing::expect_data_file_first(kProgram, {"holldata.dat", "tmp5.tsk", "hollenba.res"},
                                      fixture("single_design.dat"), fixture("twin_bulb.dat"),
                                      fixture("single_design.res"));
}

// The banner comes first in any case: 45 blank lines, then its plain lines.
TEST(HollenbachProgram, MissingInputFile) {
  const auto run = qv::testing::expect_missing_input(kProgram);
  std::string banner;
  for (int i = 0; i < 45; ++i) banner += "  \r\n";
  banner += " Quelvarion_Hollenbach v1.04\r\n"
            " This is software  for calculation of resistance and power prediction\r\n"
            " by method Hollenbach-1998.\r\n";
  EXPECT_EQ(run.out.substr(0, banner.size()), banner);
  EXPECT_NE(run.out.find(" INPUT FILE NOT EXIST!!!\r\n ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!\r\n"_866), std::string::npos)
      << run.out;
}

// A record that ends too early or holds a field that is no number is a
// failure of the file layer: status 2, input kept, no result file.
TEST(HollenbachProgram, ShortOrMalformedRecordFailsAndKeepsInput) {
  const std::string records[] = {
      kDesignHull + "\n1 0 1\n",              // 17 of 21 values
      kDesignHull + "\n1 0 1 1 0 0 one\n",    // Nthrust is no number
  };
  for (const auto& record : records) {
    SCOPED_TRACE(record);
    qv::testing::expect_file_failure(kProgram, {{"holldata.dat", record}});
  }
}

// A record the regression cannot compute, one row a kind: a switch that is
// none of its values (where the ship uses it), a value without preset left
// null or cut off by "/", a value outside its range (named with its unit and
// range), proportions that belong to no one hull, a speed of the grid at
// which the regression gives no finite resistance. The line naming the
// value, status 1, an earlier result file left without records, the input
// kept, nothing computed.
TEST(HollenbachProgram, RecordsThatCannotBeComputedAreRefused) {
  struct Case { const char* name; std::string record; std::string message; };
  const std::string hull_to_vs = "140.0 143.0 146.0 22.8 8.2 8.6 0.70 3850.0 5.6\n0 0\n15.5 ";
  // The design-draught ship with its first line replaced.
  auto hull = [](const std::string& first) { return first + "\n0 0\n15.5 1.025 1.188\n1 0 1 1 0 0 1\n"; };
  const Case cases[] = {
      // Switches.
      {"Nscrew 3", kDesignHull + "\n3 0 1 1 0 0 1\n",
       " Switch Nscrew must be 0, 1 or 2!!! Nscrew=   3.0000000    \r\n"},
      {"Nscrew 1.5", kDesignHull + "\n1.5 0 1 1 0 0 1\n",
       " Switch Nscrew must be 0, 1 or 2!!! Nscrew=   1.5000000    \r\n"},
      {"single screw, Nballast 2", kDesignHull + "\n1 2 1 1 0 0 1\n",
       " Switch Nballast must be 0 or 1!!! Nballast=   2.0000000    \r\n"},
      {"twin screws, Nbulb 2", kDesignHull + "\n2 0 2 1 0 0 1\n",
       " Switch Nbulb must be 0 or 1!!! Nbulb=   2.0000000    \r\n"},
      // Values left unset.
      {"Cb null", "140.0 143.0 146.0 22.8 8.2 8.6,,3850.0 5.6\n0 0\n15.5 1.025 1.188\n1 0 1 1 0 0 1\n",
       " Input value 7 (Cb) is missing!!!\r\n"},
      {"Nthrust cut off", kDesignHull + "\n1 0 1 1 0 0 /\n", " Input value 21 (Nthrust) is missing!!!\r\n"},
      {"cut off after rho", hull_to_vs + "1.025 /\n",
       " Input value 14 (nu) is missing!!!\r\n Input value 21 (Nthrust) is missing!!!\r\n"},
      {"unused value null", "140.0 143.0 146.0 22.8 8.2 8.6 0.70 3850.0 5.6,\n,0\n15.5 1.025 1.188\n1 0 1 1 0 0 1\n",
       " Input value 10 is missing!!!\r\n"},
      // Ranges.
      {"L 0", hull("0 143.0 146.0 22.8 8.2 8.6 0.70 3850.0 5.6"),
       " Length between perpendiculars L must be 0.5 to 3000 m!!! L=   0.0000000    \r\n"},
      {"L negative", hull("-140 143.0 146.0 22.8 8.2 8.6 0.70 3850.0 5.6"),
       " Length between perpendiculars L must be 0.5 to 3000 m!!! L=  -140.00000    \r\n"},
      {"draughts 0", hull("140.0 143.0 146.0 22.8 0 0 0.70 3850.0 5.6"),
       " Draught forward Tf must be 0.01 to 100 m!!! Tf=   0.0000000    \r\n"},
      {"Cb negative", hull("140.0 143.0 146.0 22.8 8.2 8.6 -0.70 3850.0 5.6"),
       " Block coefficient Cb must be 0.1 to 1!!! Cb= -0.69999999    \r\n"},
      {"Cb 5 for 0.5", hull("140.0 143.0 146.0 22.8 8.2 8.6 5.0 3850.0 5.6"),
       " Block coefficient Cb must be 0.1 to 1!!! Cb=   5.0000000    \r\n"},
      {"twin screws, Dp 0", "140.0 143.0 146.0 22.8 8.2 8.6 0.70 3850.0 0\n0 0\n15.5 1.025 1.188\n2 0 1 2 2 0 1\n",
       " Propeller diameter Dp must be 0.01 to 20 m!!! Dp=   0.0000000    \r\n"},
      {"negative speed", hull_to_vs.substr(0, hull_to_vs.size() - 5) + "-15.5 1.025 1.188\n1 0 1 1 0 0 1\n",
       " Design speed Vs must be 0.1 to 300 kn!!! Vs=  -15.500000    \r\n"},
      {"density in kg/m3", hull_to_vs + "1025 1.188\n1 0 1 1 0 0 1\n",
       " Water density rho must be 0.9 to 1.1 t/m3!!! rho=   1025.0000    \r\n"},
      {"viscosity in m2/s", hull_to_vs + "1.025 1.188e-6\n1 0 1 1 0 0 1\n",
       " Kinematic viscosity nu must be 0.3 to 3 x 10^-6 m2/s!!! nu=  1.18800006E-06\r\n"},
      {"twin screws, rudders -2", kDesignHull + "\n2 0 1 -2 0 0 1\n",
       " Number of rudders Nrud must be 0 to 10!!! Nrud=  -2.0000000    \r\n"},
      // Proportions.
      {"Lwl twice L", hull("140.0 300.0 146.0 22.8 8.2 8.6 0.70 3850.0 5.6"),
       " Waterline length to length Lwl/L must be 0.5 to 2!!! Lwl/L=   2.1428571    \r\n"},
      {"trim of 88 m", hull("140.0 143.0 146.0 22.8 2.0 90.0 0.70 3850.0 5.6"),
       " Trim to length (Ta-Tf)/L must be -0.5 to 0.5!!! (Ta-Tf)/L=  0.62857145    \r\n"},
      {"design speed at Fn 1.37", hull_to_vs.substr(0, hull_to_vs.size() - 5) + "100 1.025 1.188\n1 0 1 1 0 0 1\n",
       " Froude number of the design speed Fn must be 0 to 1!!! Fn=   1.3687454    \r\n"},
      {"draught 0.3 m: no wetted surface", hull("140.0 143.0 146.0 22.8 0.3 0.3 0.70 3850.0 5.6"),
       " Wetted-surface coefficient S/(L (B+2T)) k must be 0.2 to 2!!! k= -0.10668286    \r\n"},
      // A 1 m model in ballast: its lowest speed is 0 kn, where the ballast
      // exponent 10 Cb (Fn/Fn_krit - 1) has its pole.
      {"ballast at 0 kn", "1.0 1.0 1.0 0.2 0.05 0.05 0.6 0.2 0.04\n0 0\n2 1.025 1.188\n1 1 1 1 0 0 1\n",
       " Resistance at Vk=   0.0000000     kn is no finite number: the regression gives none at this Froude "
       "number!!! Fn=   0.0000000    \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write("holldata.dat", c.record);
    dir.write("hollenba.res", "earlier\r\n");
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(run.out.ends_with(c.message)) << run.out;
    EXPECT_EQ(dir.listing(), "holldata.dat hollenba.res");
    EXPECT_EQ(dir.read("holldata.dat"), c.record);
    EXPECT_EQ(dir.read("hollenba.res"), "");
  }
}

// At the corners of the ranges, for each set, the run writes its results or
// names what it refuses, never a file failure or an internal fault, and the
// result file holds numbers only. The hulls: every value at its lower
// bound; every value at its upper bound; a tiny slow boat (0.5 m at 0.4
// kn, whose speeds below 0.1 kn run together in the fields of
// "hollenba.res" and are refused by name); a huge fast ship (3000 m over
// the wetted surface at 100 kn, Fn 0.3).
TEST(HollenbachProgram, CornersOfTheRangesGiveResultsOrANamedRefusal) {
  const std::string hulls[] = {
      "0.5 0.5 0.5 0.05 0.01 0.01 0.1 1 0.01 0 0 0.1 0.9 0.3",
      "3000 3000 3000 500 100 100 1 1 20 0 0 300 1.1 3",
      "0.5 0.51 0.52 0.08 0.03 0.03 0.6 1 0.02 0 0 0.4 1.0 1.0",
      "2900 2950 3000 400 60 62 0.7 1 20 0 0 100 1.025 1.188",
  };
  const char* switches[] = {"1 0 1 0 0 0 0", "1 1 1 0 0 0 0", "2 0 1 0 0 0 0", "2 0 0 10 10 10 10"};
  int written = 0;
  for (const std::string& hull : hulls)
    for (const char* sw : switches) {
      SCOPED_TRACE(hull + " / " + sw);
      TempDir dir;
      dir.write("holldata.dat", hull + "\n" + sw + "\n");
      const auto run = qv::testing::run_program(kProgram, dir);
      ASSERT_TRUE(run.status == 0 || run.status == 1) << run.status << run.err;
      if (run.status == 1) {  // the last line names the value
        EXPECT_NE(qv::testing::records(run.out).back().find("!!!"), std::string::npos) << run.out;
        continue;
      }
      const std::string result = dir.read("hollenba.res");
      EXPECT_EQ(qv::testing::records(result).size(), 10u);
      for (const char* junk : {"Inf", "NaN"}) EXPECT_EQ(result.find(junk), std::string::npos) << result;
      ++written;
    }
  EXPECT_GE(written, 7);
}

}  // namespace
