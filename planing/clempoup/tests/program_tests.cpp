// The Clement-Pope program run as a process: the build without charts
// refuses; the program built with the synthetic test charts writes its ten
// records, refuses records outside their ranges and chart readings without
// area or speed, keeps every input, and computes or refuses by name at
// every corner of the ranges.
#include <gtest/gtest.h>

#include <string>

#include "CLEMPOUP.hpp"
#include "CPCHART.hpp"
#include "chart_sets.hpp"
#include "qv/cp866.hpp"
#include "qv/records.hpp"
#include "qv/shell.hpp"
#include "qv_testing.hpp"

namespace qv::clempoup {
namespace {

using namespace qv::literals;
using qv::testing::TempDir;

constexpr const char* kProgram = "Quelvarion_ClemPoup";
constexpr const char* kSynthetic = "clempoup_synthetic";  // test charts, not the charts

// The console after the banner (which ends without a closing blank).
std::string after_banner(const std::string& out) {
  return qv::testing::after_banner(out, "Сопротивление глиссирующего судна по диаграммам Клемента-Поупа."_866);
}

const std::string kRangeLine =
    " This method can not be use with this data because it is   outside of the range of applicability, Please "
    "check the data or   choose another method with this data \r\n";

TEST(ClemPoupProgram, WithoutTheChartsRefusesAfterTheRangeCheck) {
  if (kHaveCharts) GTEST_SKIP() << "this build holds the charts";
  struct Case { std::string record, out; };
  const Case cases[] = {
      {"100 0 10 20 15 10\n",
       " The Clement-Pope charts are not in this build: put the digitised charts as clement-pope-charts.csv into "
       "../shared/data/clement-pope/ (beside the checkout, seen from its top folder), run "
       "planing/clempoup/tools/gen_cpchart.py and rebuild the program, as \"Published data you supply\" tells "
       "(docs/developers.md). No results.\r\n"},
      {"4 0 10 20 15 10\n", kRangeLine + " Weight IN1 must be 5 to 450 kN!!! IN1=   4.000000    \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    TempDir dir;
    dir.write("clempoup.dat", c.record);
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(after_banner(run.out), c.out);
    EXPECT_EQ(dir.listing(), "clempoup.dat");
    EXPECT_EQ(dir.read("clempoup.dat"), c.record);
  }
}

TEST(ClemPoupProgram, MissingInputCreatesNothing) {
  EXPECT_EQ(after_banner(qv::testing::expect_missing_input(kSynthetic).out),
            " Input data file is NOT exist!!!\r\n Отсутствует файл исходных данных!!!\r\n"_866);
}

// Ten records "(6f10.3)" of the interpolated values, replacing an earlier
// run's file; the input deleted; a user's "tmp.tmp" untouched and no
// scratch file of the program's own.
TEST(ClemPoupProgram, WritesTenRecordsAndLeavesOtherFilesAlone) {
  const testdata::SyntheticCharts charts;
  ClemPoupInput in{100.0f, 3.0f, 10.0f, 20.0f, 15.0f, 7.5f};
  const ClemPoupRun run = compute(in, charts.set);
  std::string expected;
  for (const ResultRow& r : run.rows) {
    for (float v : {r.vs, r.fn, r.tau, r.r0, r.radd, r.total}) qv::edit::F(expected, 10, 3, v);
    expected += "\r\n";
  }
  TempDir dir;
  dir.write("clempoup.dat", "100 3 10 20 15 7.5\n");
  dir.write("tmp.tmp", "the user's own scratch file\n");
  dir.write("clempoup.RES", std::string(300, 'x') + "\r\n");
  const auto out = qv::testing::run_program(kSynthetic, dir);
  EXPECT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(after_banner(out.out), "");
  EXPECT_EQ(dir.read("clempoup.RES"), expected);
  EXPECT_EQ(dir.listing(), "clempoup.RES tmp.tmp");
  EXPECT_EQ(dir.read("tmp.tmp"), "the user's own scratch file\n");
}

// Outside the range: the range line and a line naming the value with its
// unit and range, status 1, the input kept, an earlier result file left
// without records.
TEST(ClemPoupProgram, RangeCheckKeepsTheInput) {
  struct Case { const char* record; const char* line; };
  const Case cases[] = {
      {"4.9 0 10 20 15 10\n", " Weight IN1 must be 5 to 450 kN!!! IN1=   4.900000    "},
      {"450.1 0 10 20 15 10\n", " Weight IN1 must be 5 to 450 kN!!! IN1=   450.1000    "},
      {"100 -1 10 20 15 10\n", " The second value IN2 must not be negative!!! IN2=  -1.000000    "},
      {"100 0 0 20 15 10\n", " First length IN3 must be 0.1 to 100 m!!! IN3=   0.000000    "},
      {"100 0 10 101 15 10\n", " Second length IN4 must be 0.1 to 100 m!!! IN4=   101.0000    "},
      {"100 0 10 20 -15 10\n", " Area of the air term IN5 must be 0 to 200 m2!!! IN5=  -15.00000    "},
      {"100 0 10 20 15 1e30\n", " Family parameter IN6 must be 0 to 30!!! IN6=  1.0000000E+30"},
  };
  for (const Case& c : cases) {
    const auto run = qv::testing::expect_refused(kSynthetic, "clempoup.dat", c.record, {"clempoup.RES"}, c.line);
    EXPECT_EQ(after_banner(run.out), kRangeLine + c.line + "\r\n");
  }
}

// Within the ranges, a ratio of the lengths far off the charts gives a key
// Q or a C-chart value not above 0, so no area or no speed: refused by
// name, the input kept.
TEST(ClemPoupProgram, RefusesChartReadingsWithoutAreaOrSpeed) {
  struct Case { const char* record; const char* line; };
  const Case cases[] = {
      {"5 0 0.1 100 0 0\n", " Chart key Q must be above 0!!! family,TAU,Q=           1   5.500000      -1203.374    "},
      {"5 0 100 0.1 0 0\n",
       " C-chart value Z3 must be above 0!!! family,TAU,Z3=           1   4.000000     -0.3145117    "},
  };
  for (const Case& c : cases) {
    const auto run = qv::testing::expect_refused(kSynthetic, "clempoup.dat", c.record, {"clempoup.RES"}, c.line);
    EXPECT_EQ(after_banner(run.out), c.line + std::string("\r\n"));
  }
}

// At every corner of the ranges the program with the test charts ends with
// results free of Infinity and NaN (a value too wide for its field shows
// asterisks) or with a refusal naming the value, never with a file failure
// or an internal fault; the lightest and the heaviest craft of the charts
// are computed.
TEST(ClemPoupProgram, EveryCornerOfTheRangesIsComputedOrRefusedByName) {
  qv::testing::expect_corners_computed_or_refused(
      kSynthetic, "clempoup.dat", {"clempoup.RES"}, qv::testing::range_corners(ClemPoupInput{}, kRanges),
      // A craft of 0.5 t with a beam of 1.2 m; one of 46 t, 5 m beam, 15 m2
      // of front above the water.
      {ClemPoupInput{5.0f, 0.0f, 1.2f, 1.8f, 1.0f, 5.0f}, ClemPoupInput{450.0f, 0.0f, 5.0f, 12.0f, 15.0f, 15.0f}},
      [](const ClemPoupInput& in) { return qv::testing::record_of({in.in1, in.in2, in.in3, in.in4, in.in5, in.in6}); });
}

// Fewer than six values or a value that is no number: a failure of the
// file layer (status 2), the input kept, nothing created.
TEST(ClemPoupProgram, ShortOrMalformedRecordFailsAndKeepsTheInput) {
  for (const std::string record : {"100 0 10 20 15\n", "100 0 ten 20 15 10\n"}) {
    SCOPED_TRACE(record);
    qv::testing::expect_file_failure(kSynthetic, {{"clempoup.dat", record}});
  }
}

}  // namespace
}  // namespace qv::clempoup

namespace qv::clempoup {
namespace {

// The banner (closed by "$" at row 15, column 1) and the plain missing-file
// lines as a console shows them, Russian texts from code page 866.
TEST(ClemPoupProgram, BannerAndMissingFileLinesOnAConsole) {
  TempDir dir;
  const std::string out =
      qv::testing::run_on_terminal([] { EXPECT_THROW(CLEMPOUP(nullptr), qv::NothingComputed); }, dir);
  qv::testing::expect_in_order(
      out, {"\x1b[10;2HQuelvarion_ClemPoup v1.01",
            "\x1b[11;2HThis is software for calculation of planing ships by Clement-Poup 1961 method",
            "\x1b[12;2H", "\x1b[13;2H", "\x1b[14;2H", "\x1b[15;1H Input data file is NOT exist!!!\r\n",
            " Отсутствует файл исходных данных!!!\r\n", " Press Enter to end the run.\r\n"});
  EXPECT_EQ(dir.listing(), "");
}

}  // namespace
}  // namespace qv::clempoup
