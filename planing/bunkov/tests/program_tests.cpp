// The Bunkov program run as a process: the build without curves refuses;
// the program built with the synthetic test curves writes its records and
// refuses records it cannot compute.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "BSERTAB.hpp"
#include "BUNKOV.hpp"
#include "curve_sets.hpp"
#include "qv/cp866.hpp"
#include "qv/records.hpp"
#include "qv_testing.hpp"

namespace bunkov {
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

TEST(BunkovProgram, WithoutTheSeriesCurvesRefusesAndKeepsTheInput) {
  if (kHaveCurves) GTEST_SKIP() << "this build holds the series curves";
  for (const char* name : {"Bunkdata.dat", "tmp7.tsk"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    dir.write(name, kCraft);
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(after_banner(run.out),
              " The Bunkov series curves are not in this build (they are built from shared/data/bunkov): "
              "no results.\r\n");
    EXPECT_EQ(dir.listing(), name);
    EXPECT_EQ(dir.read(name), kCraft);
  }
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

// A record the method cannot compute: one line naming the value, status 1,
// the input kept, "bunkov00.res" left empty even after an earlier run.
TEST(BunkovProgram, RefusesRecordsWithoutMeaning) {
  struct Case { const char* name; std::string record; std::string line; };
  const Case cases[] = {
      {"L = 0", "0 3.2 0 18 5.1 2.8 17 0 1025 1.19e-6", " L must be positive!!! L=   0.0000000    \r\n"},
      {"B < 0", "12 -3.2 0 18 5.1 2.8 17 0 1025 1.19e-6", " B must be positive!!! B=  -3.2000000    \r\n"},
      {"D = 0", "12 3.2 0 0 5.1 2.8 17 0 1025 1.19e-6", " D must be positive!!! D=   0.0000000    \r\n"},
      {"rho = 0", "12 3.2 0 18 5.1 2.8 17 0 0 1.19e-6", " rho must be positive!!! rho=   0.0000000    \r\n"},
      {"nu = 0", "12 3.2 0 18 5.1 2.8 17 0 1025 0", " nu must be positive!!! nu=   0.0000000    \r\n"},
      {"S < 0", "12 3.2 0 18 5.1 2.8 17 -20 1025 1.19e-6", " S must not be negative!!! S=  -20.000000    \r\n"},
      {"ship Re 90", "12 3.2 0 18 5.1 2.8 17 0 1025 0.6",
       " Ship Reynolds number must be above 100!!! FnD,Re=   1.0000000       89.276970    \r\n"},
      {"model Re", "12 3.2e7 0 1e-6 5.1 2.8 17 0 1000 1.19e-6", " Model Reynolds number must be above 100!!! FnD,Re_m="},
      {"overflow", "12 3.2 0 1e37 5.1 2.8 17 0 1025 1.19e-6", " is not a finite number!!! FnD="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write("Bunkdata.dat", c.record);
    dir.write("bunkov00.res", kStale);
    const auto run = qv::testing::run_program(kSynthetic, dir);
    EXPECT_EQ(run.status, 1) << run.err;
    std::istringstream lines(after_banner(run.out));
    std::string echo, line, rest;
    std::getline(lines, echo);
    std::getline(lines, line);
    std::getline(lines, rest, '\0');
    EXPECT_NE((line + "\n").find(c.line), std::string::npos) << run.out;
    EXPECT_EQ(rest, "");
    EXPECT_EQ(dir.listing(), "Bunkdata.dat bunkov00.res");
    EXPECT_EQ(dir.read("Bunkdata.dat"), c.record);
    EXPECT_EQ(dir.read("bunkov00.res"), "");
  }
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
}  // namespace bunkov

namespace bunkov {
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
}  // namespace bunkov
