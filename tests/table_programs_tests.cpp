// The six programs that read one record and write one table, run as
// processes: a refused task makes no file, and a result below zero or too
// wide for its field is refused by name, its input kept and every result
// file of the program left without records.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "qv_testing.hpp"

namespace {

using qv::testing::TempDir;

struct Refusal {
  const char* program;
  const char* input;
  const char* record;
  const char* line;  // the last console line, without its CR LF
};

// A folder holding only the input: after the refusal it holds the input
// alone, as it was.
TEST(TablePrograms, ARefusalInAFreshFolderMakesNoFile) {
  const Refusal cases[] = {
      {"Quelvarion_Hollenbach", "holldata.dat",
       "140.0 143.0 146.0 22.8 8.2 8.6 0.70 3850.0 5.6\n0 0\n15.5 1.025 1.188\n3 0 1 1 0 0 1\n",
       " Switch Nscrew must be 0, 1 or 2!!! Nscrew=   3.0000000    "},
      {"Quelvarion_Ridgeley-Nevitt", "TMP6.tsk", "0 40.0 0 0 0.55 0.9 0 0 720.0 460.0 1025 1.188 10 12 13\n",
       " Water density rho must be 0.9 to 1.1 t/m3!!! rho=   1025.0000    "},
      {"Quelvarion_Radojcic", "tmp10.tsk", "13.0 3.3 17.0 20.0 100 0.0003 1025.0 1.19e-6 0\n",
       " Centre of gravity from the transom to length XD/L must be 0 to 1!!! XD/L=   7.692307    "},
      {"Quelvarion_Wolfson", "Wolfdata.dat", "13.0 3.3 0 20.0 0 0 1.025 1.19 0\n",
       " Water density RHO must be 900 to 1100 kg/m3!!! RHO=   1.025000    "},
      {"Quelvarion_Bunkov", "Bunkdata.dat", "12 3.2 0 18 15 2.8 17 0 1025 1.19e-6\n",
       " Centre of gravity from the transom to length Xd/L must be 0 to 1!!! Xd/L=   1.2500000    "},
      {"Quelvarion_ClemPoup", "clempoup.dat", "4 0 10 20 15 10\n", " Weight IN1 must be 5 to 450 kN!!! IN1=   4.000000    "},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.program);
    TempDir dir;
    dir.write(c.input, c.record);
    const auto run = qv::testing::run_program(c.program, dir);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(run.out.ends_with(std::string(c.line) + "\r\n")) << run.out;
    EXPECT_EQ(dir.listing(), c.input);
    EXPECT_EQ(dir.read(c.input), c.record);
  }
}

// Records whose results come out below zero, or too wide for their fields,
// each refused at the first such value, named with its speed: a trawler far
// outside the series' Cp (0.45) or displacement-length ratio (50 t on 40 m),
// whose series polynomial gives a residuary resistance below zero; a
// planing hull whose centre of gravity lies at 68 per cent of its length,
// far off Radojcic's regressions, which give it a wetted surface below zero;
// a 1.5-m model by Wolfson's regression of full-size craft, whose total
// resistance lies below its friction; the test programs with synthetic
// curves and charts for the Bunkov program (a reference area of L B) and
// the Clement-Pope program (an added resistance of 132 000 kN, too wide for
// F10.3).
TEST(TablePrograms, ResultsBelowZeroOrTooWideAreRefusedByName) {
  struct Case {
    const char* program;
    const char* input;
    const char* record;
    std::initializer_list<std::string_view> results;
    const char* line;
  };
  const Case cases[] = {
      {"Quelvarion_Ridgeley-Nevitt", "RNTSdata.dat", "40.0 0.45 720.0 460.0 1025.0 1.188 12.0\n",
       {"RNTSP0.res", "oortmers.res"},
       " Residuary resistance Rr at Vs=8.019 kn is below zero!!! Rr [kN]=  -5.2856221    "},
      {"Quelvarion_Ridgeley-Nevitt", "RNTSdata.dat", "40.0 0.62 50 460.0 1025.0 1.188 12.0\n",
       {"RNTSP0.res", "oortmers.res"},
       " Residuary resistance Rr at Vs=9.165 kn is below zero!!! Rr [kN]=  -12.370622    "},
      {"Quelvarion_Radojcic", "Radodata.dat", "13.0 3.3 17.0 20.0 9 0.0003 1025.0 1.19e-6 0\n",
       {"Radojcic.res"},
       " Frictional resistance Rf at FnV=1.750 is below zero!!! Rf [kN]=  -2.936915    "},
      {"Quelvarion_Wolfson", "Wolfdata.dat", "1.5 0.4 0 0.02 0 0 1000 1.14 0\n", {"Wolfson0.res"},
       " Residual resistance Rr at FnV=0.5000 is below zero!!! Rr [kN]= -4.2146938E-03"},
      {"bunkov_synthetic", "Bunkdata.dat", "12 3.2 0 18 5.1 2.8 17 38.4 1025 1.19e-6\n", {"bunkov00.res"},
       " Residuary resistance Rr at FnD=1.250 is below zero!!! Rr [kN]=  -1.8070737    "},
      {"clempoup_synthetic", "clempoup.dat", "450 0 0.1 0.1 200 10\n", {"clempoup.RES"},
       " Added resistance Radd at TAU=5.500 degrees is too wide for its field in clempoup.RES!!! Radd [kN]=   "
       "132312.7    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    qv::testing::expect_refused(c.program, c.input, c.record, c.results, c.line);
  }
}

}  // namespace
