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
      "single_ballast2",  // Nballast 2: ballast sets, c1 = Fn/Fn_krit; Nbulb 0 has no effect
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
// is taken as one screw (the echo still shows 0).
TEST(HollenbachProgram, PresetsAndNscrewZeroGiveTheWrittenOutResult) {
  struct Case { const char* name; std::string record; const char* echo; };
  const Case cases[] = {
      {"empty places", kDesignHull + ",,,,,,,1\n", "   1.0000000       0.0000000       1.0000000"},
      {"r* nulls", kDesignHull + "\n6* 1\n", "   1.0000000       0.0000000       1.0000000"},
      {"Nscrew 0", kDesignHull + "\n0 0 1 1 0 0 1\n", "   0.0000000       0.0000000       1.0000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write("holldata.dat", c.record);
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read("hollenba.res"), fixture("single_design.res"));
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

// A screw count without a coefficient set, a value without preset left null
// or cut off by "/", a value the formulas cannot take: a message naming it,
// status 0, no result file, the input kept, nothing computed.
TEST(HollenbachProgram, RecordsThatCannotBeComputedAreRefused) {
  struct Case { const char* name; std::string record; std::string message; };
  const std::string hull_to_vs = "140.0 143.0 146.0 22.8 8.2 8.6 0.70 3850.0 5.6\n0 0\n15.5 ";
  const Case cases[] = {
      {"Nscrew 3", kDesignHull + "\n3 0 1 1 0 0 1\n", " Nscrew must be 0, 1 or 2!!! Nscrew=   3.0000000    \r\n"},
      {"Nscrew 1.5", kDesignHull + "\n1.5 0 1 1 0 0 1\n", " Nscrew must be 0, 1 or 2!!! Nscrew=   1.5000000    \r\n"},
      {"Cb null", "140.0 143.0 146.0 22.8 8.2 8.6,,3850.0 5.6\n0 0\n15.5 1.025 1.188\n1 0 1 1 0 0 1\n",
       " Input value 7 (Cb) is missing!!!\r\n"},
      {"Nthrust cut off", kDesignHull + "\n1 0 1 1 0 0 /\n", " Input value 21 (Nthrust) is missing!!!\r\n"},
      {"cut off after rho", hull_to_vs + "1.025 /\n",
       " Input value 14 (nu) is missing!!!\r\n Input value 21 (Nthrust) is missing!!!\r\n"},
      {"unused value null", "140.0 143.0 146.0 22.8 8.2 8.6 0.70 3850.0 5.6,\n,0\n15.5 1.025 1.188\n1 0 1 1 0 0 1\n",
       " Input value 10 is missing!!!\r\n"},
      // Values the formulas cannot take.
      {"L 0", "0 143.0 146.0 22.8 8.2 8.6 0.70 3850.0 5.6\n0 0\n15.5 1.025 1.188\n1 0 1 1 0 0 1\n",
       " L must be greater than 0!!! L=   0.0000000    \r\n"},
      {"L negative", "-140 143.0 146.0 22.8 8.2 8.6 0.70 3850.0 5.6\n0 0\n15.5 1.025 1.188\n1 0 1 1 0 0 1\n",
       " L must be greater than 0!!! L=  -140.00000    \r\n"},
      {"draughts 0", "140.0 143.0 146.0 22.8 0 0 0.70 3850.0 5.6\n0 0\n15.5 1.025 1.188\n1 0 1 1 0 0 1\n",
       " Tf must be greater than 0!!! Tf=   0.0000000    \r\n Ta must be greater than 0!!! Ta=   0.0000000    \r\n"},
      {"twin screw, Dp 0", "140.0 143.0 146.0 22.8 8.2 8.6 0.70 3850.0 0\n0 0\n15.5 1.025 1.188\n2 0 1 2 2 0 1\n",
       " Dp must be greater than 0!!! Dp=   0.0000000    \r\n"},
      {"negative speed", "140.0 143.0 146.0 22.8 8.2 8.6 0.70 3850.0 5.6\n0 0\n-15.5 1.025 1.188\n1 0 1 1 0 0 1\n",
       " Vs must be greater than 0!!! Vs=  -15.500000    \r\n"},
      {"viscosity 0", kDesignHull.substr(0, kDesignHull.size() - 5) + "0\n1 0 1 1 0 0 1\n",
       " nu must be greater than 0!!! nu=   0.0000000    \r\n"},
      {"density 0", "140.0 143.0 146.0 22.8 8.2 8.6 0.70 3850.0 5.6\n0 0\n15.5 0 1.188\n1 0 1 1 0 0 1\n",
       " rho must be greater than 0!!! rho=   0.0000000    \r\n"},
      {"twin screw, rudders -2", kDesignHull + "\n2 0 1 -2 0 0 1\n",
       " Nrud must not be negative!!! Nrud=  -2.0000000    \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write("holldata.dat", c.record);
    dir.write("hollenba.res", "earlier\r\n");
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("k,Stotal,Sw"), std::string::npos);
    EXPECT_EQ(dir.listing(), "holldata.dat hollenba.res");
    EXPECT_EQ(dir.read("holldata.dat"), c.record);
    EXPECT_EQ(dir.read("hollenba.res"), "");
  }
}

// A result the regression cannot bring to a finite number (here a block
// coefficient far beyond any hull) is a failure, never a result file with
// Infinity in it: status 3, the input and an earlier result kept.
TEST(HollenbachProgram, ANonFiniteResultEndsTheRunAsAFailure) {
  TempDir dir;
  const std::string record = "140.0 143.0 146.0 22.8 8.2 8.6 1e20 3850.0 5.6\n0 0\n15.5 1.025 1.188\n1 0 1 1 0 0 1\n";
  dir.write("holldata.dat", record);
  dir.write("hollenba.res", "earlier\r\n");
  const auto run = qv::testing::run_program(kProgram, dir);
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("hollenba.res, record 1"), std::string::npos) << run.err;
  EXPECT_EQ(dir.read("holldata.dat"), record);
  EXPECT_EQ(dir.read("hollenba.res"), "earlier\r\n");
}

}  // namespace
