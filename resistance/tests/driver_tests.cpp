// The resistance program run as a process: the series-0 task from end to end
// against hand-checked result files, the task-file reader, and the runs that
// end without results (refusals, missing task, file-layer failures).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qv/cp866.hpp"
#include "program_console.hpp"
#include "qv_testing.hpp"

namespace {

using namespace qv::literals;
using qv::testing::crlf;
using qv::testing::read_file;
using qv::testing::TempDir;
using qv::resistance::testing_console::after_banner;

const std::string kData = QV_TEST_DATA;

// A 100 m cargo ship with the user's curve (series 0), 10 to 16 kn.
std::vector<std::string> example_records() {
  const std::string text = read_file(kData + "/series0_ostdat.tmp");
  std::vector<std::string> records;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string r = text.substr(pos, end - pos);
    if (!r.empty() && r.back() == '\r') r.pop_back();
    records.push_back(r);
    pos = end + 1;
  }
  return records;
}

// The example with record k (1-based) replaced.
std::vector<std::string> with_record(std::vector<std::string> r, std::size_t k, std::string v) {
  r.at(k - 1) = std::move(v);
  return r;
}

std::string task_text(const std::vector<std::string>& records) {
  std::string t;
  for (const auto& r : records) t += r + "\r\n";
  return t;
}

const std::string kOldResist = crlf("old resist.dat\n");
const std::string kOldOstres = crlf("old ostres.tmp\n");

// A working directory with the task and the result files of an earlier run.
void prepare(const TempDir& dir, const std::string& task) {
  dir.write("ostdat.tmp", task);
  dir.write("resist.dat", kOldResist);
  dir.write("ostres.tmp", kOldOstres);
}

void expect_earlier_results_kept(const TempDir& dir) {
  EXPECT_EQ(dir.read("resist.dat"), kOldResist);
  EXPECT_EQ(dir.read("ostres.tmp"), kOldOstres);
}

TEST(ResistanceRun, UserCurveTaskEndToEnd) {
  TempDir dir;
  dir.write("ostdat.tmp", task_text(example_records()));
  // A longer file of an earlier run is cut to this run's five records.
  dir.write("resist.dat", crlf(std::string(8, 'x') + "\n1\n2\n3\n4\n5\n6\n7\n8\n"));
  const auto r = qv::testing::run_program("Quelvarion", dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(after_banner(r.out), "");
  EXPECT_EQ(dir.read("resist.dat"), read_file(kData + "/series0_resist.dat"));
  EXPECT_EQ(dir.read("ostres.tmp"), read_file(kData + "/series0_ostres.tmp"));
  EXPECT_FALSE(dir.exists("ostdat.tmp"));
}

TEST(ResistanceRun, ReaderPassesOverBlankRecordsAndTakesTheFirstValueOfARecord) {
  auto records = with_record(example_records(), 3, "100.0 7.0");
  std::vector<std::string> spaced;
  for (const auto& rec : records) {
    spaced.push_back(rec);
    spaced.push_back("");  // a blank record after every value
  }
  TempDir dir;
  dir.write("ostdat.tmp", task_text(spaced));
  const auto r = qv::testing::run_program("Quelvarion", dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.read("resist.dat"), read_file(kData + "/series0_resist.dat"));
  EXPECT_EQ(dir.read("ostres.tmp"), read_file(kData + "/series0_ostres.tmp"));
}

TEST(ResistanceRun, MissingTaskFileWaitsForEnterAndTouchesNothing) {
  TempDir dir;
  const auto r = qv::testing::run_program("Quelvarion", dir, "\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(after_banner(r.out), " " + std::string("ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"_866) + "\r\n");
  EXPECT_EQ(dir.listing(), "");
}

// Runs that end in a failure of the file layer: exit status 2, the task file
// as it was, the result files of an earlier run untouched.
TEST(ResistanceRun, FileLayerFailuresKeepTheTaskAndTheEarlierResults) {
  auto ex = example_records();
  auto series1 = with_record(ex, 24, "1.0");
  series1.resize(45);
  struct Case {
    const char* what;
    std::vector<std::string> task;
    const char* cnf;  // contents of "resist.cnf", nullptr: none
  } cases[] = {
      {"44 records", std::vector<std::string>(ex.begin(), ex.begin() + 44), nullptr},
      {"series 0 with 54 records", std::vector<std::string>(ex.begin(), ex.begin() + 54), nullptr},
      {"malformed number among the first thirty", with_record(ex, 5, "0.5x"), nullptr},
      {"malformed series number", with_record(ex, 24, "zero"), nullptr},
      {"malformed sea-state value", with_record(ex, 35, "1..0"), nullptr},
      {"series 1 without resist.cnf", series1, nullptr},
      {"series 1 with an empty resist.cnf", series1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string task = task_text(c.task);
    prepare(dir, task);
    if (c.cnf) dir.write("resist.cnf", c.cnf);
    const auto r = qv::testing::run_program("Quelvarion", dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err, "");
    EXPECT_EQ(dir.read("ostdat.tmp"), task);
    expect_earlier_results_kept(dir);
  }
}

// A free-format console line of one text.
std::string line(std::string_view text) {
  std::string l(1, ' ');
  l.append(text);
  l.append("\r\n");
  return l;
}

// Tasks the program cannot serve: console lines, exit status 1, the task
// kept, the results of an earlier run left without records.
TEST(ResistanceRun, RefusedTasksWriteTheirLinesAndNoResults) {
  const std::string series_lines = std::string("  НОМЕР СЕРИИ БОЛЕЕ 19_\r\n"_866) + std::string(" НОМЕР СЕРИИ БОЛЕЕ 19\r\n"_866);
  const std::string curve_line = std::string(" ЧИСЛА ФРУДА КРИВОЙ ДОЛЖНЫ БЫТЬ ПОЛОЖИТЕЛЬНЫ И ВОЗРАСТАТЬ\r\n"_866);
  const std::string type_line = std::string(" ТИП СУДНА ДЛЯ ВЕТРОВОЙ НАГРУЗКИ ДОЛЖЕН БЫТЬ ОТ 1 ДО 11\r\n"_866);
  const auto ex = example_records();
  auto ex45 = ex;
  ex45.resize(45);
  struct Case {
    const char* what;
    std::vector<std::string> task;
    std::string out;
  } cases[] = {
      {"series 25", with_record(ex45, 24, "25.0"), series_lines},
      {"series 20", with_record(ex45, 24, "20.0"), series_lines},
      {"series -1", with_record(ex45, 24, "-1.0"), series_lines},
      {"series -2", with_record(ex45, 24, "-2.0"), series_lines},
      {"series 4.6 (not taken as 5)", with_record(ex45, 24, "4.6"), series_lines},
      {"series 2.7 (not taken as 3)", with_record(ex45, 24, "2.7"), series_lines},
      {"series 0.4 (not taken as the curve)", with_record(ex45, 24, "0.4"), series_lines},
      {"series 19.5", with_record(ex45, 24, "19.5"), series_lines},
      {"curve Froude numbers not ascending", with_record(ex, 48, "0.18"), curve_line},
      {"curve Froude numbers falling", with_record(ex, 50, "0.20"), curve_line},
      {"curve starting at Froude number 0", with_record(ex, 46, "0.0"), curve_line},
      {"ship type 0", with_record(ex, 37, "0.4"), type_line},
      {"ship type 12", with_record(ex, 37, "11.5"), type_line},
      // Values no formula can take, each named.
      {"length 0", with_record(ex, 3, "0.0"), line("ДЛИНА СУДНА ДОЛЖНА БЫТЬ БОЛЬШЕ НУЛЯ, L=   0.0000000    "_866)},
      {"length negative", with_record(ex, 3, "-100.0"),
       line("ДЛИНА СУДНА ДОЛЖНА БЫТЬ БОЛЬШЕ НУЛЯ, L=  -100.00000    "_866)},
      {"negative speed", with_record(ex, 18, "-10.0"),
       line("СКОРОСТЬ НЕ МОЖЕТ БЫТЬ ОТРИЦАТЕЛЬНОЙ, VS=  -10.000000    "_866)},
      {"wetted surface 0", with_record(ex, 8, "0"),
       line("СМОЧЕННАЯ ПОВЕРХНОСТЬ ДОЛЖНА БЫТЬ БОЛЬШЕ НУЛЯ, S=   0.0000000    "_866)},
      {"depth 0", with_record(ex, 41, "0"), line("ГЛУБИНА ВОДЫ ДОЛЖНА БЫТЬ БОЛЬШЕ НУЛЯ, H=   0.0000000    "_866)},
      {"viscosity 0", with_record(ex, 13, "0"), line("ВЯЗКОСТЬ ВОДЫ ДОЛЖНА БЫТЬ БОЛЬШЕ НУЛЯ, NU=   0.0000000    "_866)},
      {"density and length 0", with_record(with_record(ex, 12, "0"), 3, "0"),
       line("ДЛИНА СУДНА ДОЛЖНА БЫТЬ БОЛЬШЕ НУЛЯ, L=   0.0000000    "_866) +
           line("ПЛОТНОСТЬ ВОДЫ ДОЛЖНА БЫТЬ БОЛЬШЕ НУЛЯ, RO=   0.0000000    "_866)},
      {"series 5 with breadth 0", with_record(with_record(with_record(ex45, 24, "5.0"), 25, "1.0"), 5, "0.0"),
       line("ОТНОШЕНИЕ L/B НЕ ОПРЕДЕЛЕНО, B=   0.0000000    "_866)},
      {"series 7 with draught 0", with_record(with_record(ex45, 24, "7.0"), 6, "0.0"),
       line("ОТНОШЕНИЕ B/T НЕ ОПРЕДЕЛЕНО, T=   0.0000000    "_866)},
      {"series 8 with volume 0", with_record(with_record(ex45, 24, "8.0"), 9, "0.0"),
       line("ОБЪЕМНОЕ ВОДОИЗМЕЩЕНИЕ ДОЛЖНО БЫТЬ БОЛЬШЕ НУЛЯ, V=   0.0000000    "_866)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    prepare(dir, task_text(c.task));
    const auto r = qv::testing::run_program("Quelvarion", dir);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(after_banner(r.out), c.out);
    EXPECT_EQ(dir.read("ostdat.tmp"), task_text(c.task));
    EXPECT_EQ(dir.read("resist.dat"), "");
    EXPECT_EQ(dir.read("ostres.tmp"), "");
  }
}

// A result that no refusal foresaw and that is no finite number (here a
// length far beyond any ship) ends the run as a failure: status 3, the task
// and the earlier results kept.
TEST(ResistanceRun, ANonFiniteResultEndsTheRunAsAFailure) {
  const std::string task = task_text(with_record(example_records(), 3, "1e38"));
  TempDir dir;
  prepare(dir, task);
  const auto r = qv::testing::run_program("Quelvarion", dir);
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.err.find("resist.dat, record 1"), std::string::npos) << r.err;
  EXPECT_EQ(dir.read("ostdat.tmp"), task);
  expect_earlier_results_kept(dir);
}

TEST(ResistanceRun, ShipTypeIsNotNeededWithTheUsersSeaMarginCoefficient) {
  auto task = with_record(with_record(example_records(), 37, "0.0"), 17, "1.15");
  TempDir dir;
  dir.write("ostdat.tmp", task_text(task));
  const auto r = qv::testing::run_program("Quelvarion", dir);
  ASSERT_EQ(r.status, 0) << r.err;
  // Speed 1: R 87.55 kN (as the example), with the margin 87.55 * 1.15.
  EXPECT_EQ(dir.read("resist.dat").substr(0, 52), "     10.00     87.55    100.68    450.39    517.95\r\n");
}

}  // namespace
