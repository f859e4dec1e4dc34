// The Bunkov program run as a process: the build without curves checks the
// record, then refuses; the program built with the synthetic test curves
// writes its records, refuses records outside their ranges or that it
// cannot compute, and computes or refuses by name at every corner of the
// ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BSERTAB.hpp"
#include "BUNKOV.hpp"
#include "curve_sets.hpp"
#include "qv/cp866.hpp"
#include "qv/records.hpp"
#include "qv_testing.hpp"

namespace qv::bunkov {
namespace {

using namespace qv::literals;
using qv::testing::TempDir;

constexpr const char* kProgram = "Quelvarion_Bunkov";
constexpr const char* kSynthetic = "bunkov_synthetic";  // test curves, not the series

const std::string kCraft = "12.0 3.2 0 18.0 5.1 2.8 17.0 0 1025 1.19e-6\n";

// The console after the banner, without the banner's closing blank that
// starts its first line.
std::string after_banner(const std::string& out) {
  return qv::testing::after_positioned_banner(out, "Сопротивление глиссирующего судна по серии Бункова."_866);
}
const std::string kStale = std::string(300, 'x') + "\r\n";

// Without the curves the record is still read and checked: a typing slip
// is named in any build; a record within its ranges gets the line on the
// missing curves. Either way the input stays and nothing is made.
TEST(BunkovProgram, WithoutTheSeriesCurvesChecksTheRecordThenRefuses) {
  if (kHaveCurves) GTEST_SKIP() << "this build holds the series curves";
  const std::string echo =
      "   12.000000       3.2000000       0.0000000       18.000000       5.0999999       2.8000000    "
      "   17.000000       0.0000000       1025.0000      1.19000003E-06\r\n";
  for (const char* name : {"Bunkdata.dat", "tmp7.tsk"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    dir.write(name, kCraft);
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(after_banner(run.out),
              echo +
                  " The Bunkov series curves are not in this build: put the published curves as bunkov-curves.csv "
                  "into ../shared/data/bunkov/ (beside the checkout, seen from its top folder), run "
                  "planing/bunkov/tools/gen_bunkov_curves.py and rebuild the program, as \"Published data you "
                  "supply\" tells (docs/developers.md). No results.\r\n");
    EXPECT_EQ(dir.listing(), name);
    EXPECT_EQ(dir.read(name), kCraft);
  }
  qv::testing::expect_refused(kProgram, "Bunkdata.dat", "12 3.2 0 18 5.1 2.8 17 0 1.025 1.19e-6\n", {"bunkov00.res"},
                              " Water density rho must be 900 to 1100 kg/m3!!! rho=   1.0250000    ");
}

TEST(BunkovProgram, MissingInputCreatesNothing) {
  for (const char* program : {kProgram, kSynthetic}) {
    SCOPED_TRACE(program);
    // The positioned lines reach a redirected stream as plain lines.
    EXPECT_EQ(after_banner(qv::testing::expect_missing_input(program).out),
              "\r\n INPUT FILE NOT EXIST!!!\r\n " + std::string("ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"_866) + "\r\n");
  }
}

// Sixteen records "(7g12.4)" of what the computation gives, replacing a
// longer file of an earlier run; the input is deleted; the echo shows the
// reference area 0 as read.
TEST(BunkovProgram, WritesSixteenRecordsAndDeletesTheInput) {
  std::string expected;
  const BunkovRun run = compute({12.0f, 3.2f, 0.0f, 18.0f, 5.1f, 2.8f, 17.0f, 0.0f, 1025.0f, 1.19e-6f},
                                testdata::synthetic_curves());
  for (const Speed& s : run.speed) {
    for (float v : {s.Vs, s.FnD, s.fi.at_cd, static_cast<float>(s.Rf / 1000.0), static_cast<float>(s.Rr / 1000.0),
                    static_cast<float>(s.Rt / 1000.0)})
      qv::edit::G(expected, 12, 4, v);
    expected += "\r\n";
  }
  TempDir dir;
  dir.write("Bunkdata.dat", kCraft);
  dir.write("tmp7.tsk", "task file, not read");
  dir.write("bunkov00.res", kStale);
  const auto out = qv::testing::run_program(kSynthetic, dir);
  EXPECT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(dir.read("bunkov00.res"), expected);
  EXPECT_EQ(dir.listing(), "bunkov00.res tmp7.tsk");
  EXPECT_EQ(dir.read("tmp7.tsk"), "task file, not read");
  const std::string echo =
      "   12.000000       3.2000000       0.0000000       18.000000       5.0999999       2.8000000    "
      "   17.000000       0.0000000       1025.0000      1.19000003E-06\r\n";
  const std::string console = after_banner(out.out);
  EXPECT_EQ(console.substr(0, echo.size()), echo);
  // 1 echo, 21 lines of derived values and nodes, 16 blocks of 21 lines;
  // none of the five warnings (Cd 0.536, L/B 3.75).
  EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 1 + 21 + 16 * 21);
}

// A record the method cannot compute: one line naming the value after the
// echo, status 1, the input kept, "bunkov00.res" left without records even
// after an earlier run. Each value outside its range names its unit and
// range; a reference area may be 0 (vol^(2/3)). Within the ranges a hull of
// a load coefficient far beyond the series still overflows.
TEST(BunkovProgram, RefusesRecordsWithoutMeaning) {
  struct Case { const char* record; const char* line; };
  const Case cases[] = {
      {"0 3.2 0 18 5.1 2.8 17 0 1025 1.19e-6\n", " Length L must be 0.05 to 500 m!!! L=   0.0000000    "},
      {"12 200 0 18 5.1 2.8 17 0 1025 1.19e-6\n", " Beam B must be 0.01 to 100 m!!! B=   200.00000    "},
      {"12 3.2 0 -18 5.1 2.8 17 0 1025 1.19e-6\n", " Displacement D must be 0.0001 to 10000 t!!! D=  -18.000000    "},
      {"12 3.2 0 18 -5.1 2.8 17 0 1025 1.19e-6\n",
       " Centre of gravity from the transom Xd must be 0.01 to 300 m!!! Xd=  -5.0999999    "},
      {"12 3.2 0 18 5.1 0 17 0 1025 1.19e-6\n", " Transom beam Btr must be 0.01 to 100 m!!! Btr=   0.0000000    "},
      {"12 3.2 0 18 5.1 2.8 90 0 1025 1.19e-6\n", " Deadrise Beta must be 0 to 60 degrees!!! Beta=   90.000000    "},
      {"12 3.2 0 18 5.1 2.8 17 -20 1025 1.19e-6\n",
       " Reference area S must be 0 or 0.001 to 10000 m2!!! S=  -20.000000    "},
      {"12 3.2 0 18 5.1 2.8 17 0.0005 1025 1.19e-6\n",
       " Reference area S must be 0 or 0.001 to 10000 m2!!! S=  5.00000024E-04"},
      {"12 3.2 0 18 5.1 2.8 17 0 1.025 1.19e-6\n", " Water density rho must be 900 to 1100 kg/m3!!! rho=   1.0250000    "},
      {"12 3.2 0 18 5.1 2.8 17 0 1025 1.19\n",
       " Kinematic viscosity nu must be 3E-07 to 3E-06 m2/s!!! nu=   1.1900001    "},
      {"0.05 0.01 0 10000 0.01 0.01 0 0 900 3e-7\n", " Rr is not a finite number!!! FnD=   1.0000000    "},
      // A centre of gravity beyond the bow.
      {"12 3.2 0 18 15 2.8 17 0 1025 1.19e-6\n",
       " Centre of gravity from the transom to length Xd/L must be 0 to 1!!! Xd/L=   1.2500000    "},
  };
  for (const Case& c : cases) {
    const auto run = qv::testing::expect_refused(kSynthetic, "Bunkdata.dat", c.record, {"bunkov00.res"}, c.line);
    const std::string console = after_banner(run.out);
    EXPECT_EQ(console.substr(console.find("\r\n") + 2), c.line + std::string("\r\n"));  // the echo, then the line
  }
}

// At every corner of the ranges (the reference area also 0) the program
// with the test curves ends with results free of Infinity and NaN or with a
// refusal naming the value, never with a file failure or an internal
// fault; the smallest towing-tank model and the largest craft are computed.
TEST(BunkovProgram, EveryCornerOfTheRangesIsComputedOrRefusedByName) {
  qv::testing::expect_corners_computed_or_refused(
      kSynthetic, "Bunkdata.dat", {"bunkov00.res"}, qv::testing::range_corners(BunkovInput{}, kRanges),
      // A 0.6-m model of 1 kg in fresh water at 0 degrees C; a 60-m craft of
      // 1000 t in sea water at 30 degrees C, its reference area vol^(2/3)
      // given.
      {BunkovInput{0.6f, 0.15f, 0.0f, 0.001f, 0.25f, 0.12f, 20.0f, 0.0f, 1000.0f, 1.79e-6f},
       BunkovInput{60.0f, 11.0f, 0.0f, 1000.0f, 24.0f, 9.0f, 22.0f, 100.0f, 1023.0f, 0.83e-6f}},
      [](const BunkovInput& in) {
        return qv::testing::record_of({in.L, in.B, in.unused, in.D, in.Xd, in.Btr, in.Beta, in.S, in.rho, in.nu});
      });
}

// A record with too few values, or a value that is no number: a failure of
// the file layer (status 2), the input kept.
TEST(BunkovProgram, ShortOrMalformedRecordFailsAndKeepsTheInput) {
  for (const std::string record : {"12 3.2 0 18 5.1 2.8 17 0 1025\n", "12 3.2 0 18 5.1 2.8 17 0 rho 1.19e-6\n"}) {
    SCOPED_TRACE(record);
    TempDir dir;
    dir.write("Bunkdata.dat", record);
    const auto run = qv::testing::run_program(kSynthetic, dir);
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(run.err.empty());
    EXPECT_TRUE(dir.exists("Bunkdata.dat"));
    EXPECT_EQ(dir.read("Bunkdata.dat"), record);
  }
}

}  // namespace
}  // namespace qv::bunkov

namespace qv::bunkov {
namespace {

// The banner and the missing-file lines as a console shows them: cursor
// positions, texts up to their "$", Russian texts from code page 866.
TEST(BunkovProgram, BannerAndMissingFileLinesOnAConsole) {
  TempDir dir;
  const std::string out = qv::testing::run_on_terminal([] { BUNKOV(nullptr); }, dir);
  qv::testing::expect_in_order(
      out, {"\x1b[12;2HQuelvarion_Bunkov v1.04",
            "\x1b[13;2HThis is software  for calculation of resistance and power prediction planing    ships by "
            "method M.Bunkov.",
            "\x1b[14;28H", "\x1b[15;2H", "\x1b[16;2H", "\x1b[17;1H ", "\x1b[18;2HINPUT FILE NOT EXIST!!!",
            "\x1b[19;2HОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!", "\x1b[20;2HPress Enter to end the run."});
  EXPECT_EQ(dir.listing(), "");
}

}  // namespace
}  // namespace qv::bunkov
