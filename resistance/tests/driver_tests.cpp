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

// The records of a task file of tests/data.
std::vector<std::string> task_records(const std::string& name) {
  const std::string text = read_file(kData + "/" + name);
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

// A 100 m cargo ship with the user's curve (series 0), 10 to 16 kn.
std::vector<std::string> example_records() { return task_records("series0_ostdat.tmp"); }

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
  EXPECT_EQ(after_banner(r.out), " " + std::string("ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ ostdat.tmp!!!"_866) + "\r\n");
  EXPECT_EQ(dir.listing(), "");
}

// Runs that end in a failure of the file layer: exit status 2, the task file
// as it was, the result files of an earlier run left without records, so
// that the stopping program cannot take the earlier ship's resistance for
// this one's.
TEST(ResistanceRun, FileLayerFailuresKeepTheTaskAndEmptyTheEarlierResults) {
  auto ex = example_records();
  auto series1 = with_record(with_record(ex, 24, "1.0"), 25, "2.0");
  series1.resize(45);
  struct Case {
    const char* what;
    std::vector<std::string> task;
    const char* cnf;  // contents of "resist.cnf", nullptr: none
  } cases[] = {
      {"44 records", std::vector<std::string>(ex.begin(), ex.begin() + 44), nullptr},
      {"series 0 with 54 records", std::vector<std::string>(ex.begin(), ex.begin() + 54), nullptr},
      {"malformed number among the first thirty", with_record(ex, 5, "0.5x"), nullptr},
      {"decimal comma", with_record(ex, 5, "16,5"), nullptr},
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
    EXPECT_EQ(dir.read("resist.dat"), "");
    EXPECT_EQ(dir.read("ostres.tmp"), "");
  }
}

// A free-format console line of one text.
std::string line(std::string_view text) {
  std::string l(1, ' ');
  l.append(text);
  l.append("\r\n");
  return l;
}

// Tasks the program cannot serve: exit status 1, the task kept, the results
// of an earlier run left without records, one console line naming the value
// (two for a series number the program has not). In order: the series
// number; switches that are none of their values; values outside their
// physical range, with its unit; ratios of them; the user's curve; results
// that are no physical resistance or too wide for the result files, named
// with the speed.
TEST(ResistanceRun, RefusedTasksNameTheValueAndWriteNoResults) {
  const std::string series(" НОМЕР СЕРИИ C(24) ДОЛЖЕН БЫТЬ ЦЕЛЫМ ЧИСЛОМ ОТ 0 ДО 19!!! C(24)="_866);
  const std::string ship_type(" ПЕРЕКЛЮЧАТЕЛЬ D(7) ДОЛЖЕН БЫТЬ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ИЛИ 11!!! D(7)="_866);
  const std::string variant(" ПЕРЕКЛЮЧАТЕЛЬ C(25) ДОЛЖЕН БЫТЬ "_866);
  const std::string length(" ДЛИНА СУДНА L ВНЕ ДИАПАЗОНА 0.1 ... 5000 М!!! L="_866);
  const std::string surface(" СМОЧЕННАЯ ПОВЕРХНОСТЬ S ВНЕ ДИАПАЗОНА 0.01 ... 300000 М2!!! S="_866);
  const std::string speed(" ВНЕ ДИАПАЗОНА 0.1 ... 200 УЗ!!! "_866);
  const std::string curve(" ЧИСЛА ФРУДА КРИВОЙ ДОЛЖНЫ ВОЗРАСТАТЬ!!! C(39..43)=  0.15000001      0.18000001      "_866);
  const std::string at_speed_1(" ПРИ V=   10.000000    \r\n"_866);
  const auto ex = example_records();
  auto ex45 = ex;
  ex45.resize(45);
  const auto series5 = with_record(with_record(ex45, 24, "5.0"), 25, "1.0");
  struct Case {
    const char* what;
    std::vector<std::string> task;
    std::string out;
  } cases[] = {
      {"series 25", with_record(ex45, 24, "25.0"), series + "   25.000000    \r\n"},
      {"series 20", with_record(ex45, 24, "20.0"), series + "   20.000000    \r\n"},
      {"series 99999999999", with_record(ex45, 24, "99999999999"), series + "  9.99999980E+10\r\n"},
      {"series -1", with_record(ex45, 24, "-1.0"), series + "  -1.0000000    \r\n"},
      {"series -2", with_record(ex45, 24, "-2.0"), series + "  -2.0000000    \r\n"},
      {"series 1e-30", with_record(ex45, 24, "1e-30"), series + "  1.00000000E-30\r\n"},
      {"series 4.6 (not taken as 5)", with_record(ex45, 24, "4.6"), series + "   4.5999999    \r\n"},
      {"series 2.7 (not taken as 3)", with_record(ex45, 24, "2.7"), series + "   2.7000000    \r\n"},
      {"series 0.4 (not taken as the curve)", with_record(ex45, 24, "0.4"), series + "  0.40000001    \r\n"},
      {"series 19.5", with_record(ex45, 24, "19.5"), series + "   19.500000    \r\n"},
      // Switches.
      {"ship type 0.4", with_record(ex, 37, "0.4"), ship_type + "  0.40000001    \r\n"},
      {"ship type 11.5", with_record(ex, 37, "11.5"), ship_type + "   11.500000    \r\n"},
      {"series 5, variant 1.5", with_record(series5, 25, "1.5"), variant + std::string("1 ИЛИ 2!!! C(25)=   1.5000000    \r\n"_866)},
      {"series 6, variant 0", with_record(with_record(ex45, 24, "6"), 25, "0"),
       variant + std::string("1, 2, 3 ИЛИ 4!!! C(25)=   0.0000000    \r\n"_866)},
      {"a switch the series does not use, shown in ostres.tmp", with_record(ex, 26, "1e30"),
       line("ПЕРЕКЛЮЧАТЕЛЬ C(26) ВНЕ ДИАПАЗОНА -1000 ... 1000!!! C(26)=  1.00000002E+30"_866)},
      // Values outside their range: absurd magnitudes, zeros, signs, units.
      {"length 1e30", with_record(ex, 3, "1e30"), length + "  1.00000002E+30\r\n"},
      {"length 1e38", with_record(ex, 3, "1e38"), length + "  9.99999968E+37\r\n"},
      {"length 0", with_record(ex, 3, "0.0"), length + "   0.0000000    \r\n"},
      {"length negative", with_record(ex, 3, "-100.0"), length + "  -100.00000    \r\n"},
      {"wetted surface 1e30", with_record(ex, 8, "1e30"), surface + "  1.00000002E+30\r\n"},
      {"wetted surface 1e11", with_record(ex, 8, "1e11"), surface + "  9.99999980E+10\r\n"},
      {"wetted surface 0", with_record(ex, 8, "0"), surface + "   0.0000000    \r\n"},
      {"density in t/m3", with_record(ex, 12, "1.025"),
       line("ПЛОТНОСТЬ ВОДЫ RO ВНЕ ДИАПАЗОНА 900 ... 1100 КГ/М3!!! RO=   1.0250000    "_866)},
      {"viscosity in m2/s", with_record(ex, 13, "1.188e-6"),
       line("ВЯЗКОСТЬ ВОДЫ NU ВНЕ ДИАПАЗОНА 0.3 ... 3 10^-6 М2/С!!! NU=  1.18800006E-06"_866)},
      {"viscosity 0", with_record(ex, 13, "0"),
       line("ВЯЗКОСТЬ ВОДЫ NU ВНЕ ДИАПАЗОНА 0.3 ... 3 10^-6 М2/С!!! NU=   0.0000000    "_866)},
      {"speed 1 of 0 kn", with_record(ex, 18, "0"), " " + std::string("СКОРОСТЬ 1 C(18)"_866) + speed + "C(18)=   0.0000000    \r\n"},
      {"negative speed", with_record(ex, 18, "-10.0"), " " + std::string("СКОРОСТЬ 1 C(18)"_866) + speed + "C(18)=  -10.000000    \r\n"},
      {"speed 10 of 1e30 kn", with_record(ex, 22, "1e30"),
       " " + std::string("СКОРОСТЬ 10 C(22)"_866) + speed + "C(22)=  1.00000002E+30\r\n"},
      // A speed grid that does not rise, to the 0.01 kn of "resist.dat",
      // whose speeds the stopping program takes as ascending points: speed
      // 10 below speed 8, at speed 8, speed 8 at speed 1, all ten at 12 kn,
      // 0.02 kn from speed 1 to speed 8 (speeds 1 and 3 both 14.00).
      {"speed 10 below speed 8", with_record(ex, 22, "12.0"),
       line("СКОРОСТЬ 10 C(22) ДОЛЖНА БЫТЬ БОЛЬШЕ СКОРОСТИ 8 C(21)=14 УЗ (ДО 0.01 УЗ RESIST.DAT)!!! C(22)=   "
            "12.000000    "_866)},
      {"speed 10 at speed 8", with_record(ex, 22, "14.0"),
       line("СКОРОСТЬ 10 C(22) ДОЛЖНА БЫТЬ БОЛЬШЕ СКОРОСТИ 8 C(21)=14 УЗ (ДО 0.01 УЗ RESIST.DAT)!!! C(22)=   "
            "14.000000    "_866)},
      {"speed 8 at speed 1", with_record(ex, 18, "14.0"),
       line("СКОРОСТЬ 8 C(21) ДОЛЖНА БЫТЬ БОЛЬШЕ СКОРОСТИ 1 C(18)=14 УЗ (ДО 0.01 УЗ RESIST.DAT)!!! C(21)=   "
            "14.000000    "_866)},
      {"all ten speeds 12 kn", with_record(with_record(with_record(ex, 18, "12"), 21, "12"), 22, "12"),
       line("СКОРОСТЬ 8 C(21) ДОЛЖНА БЫТЬ БОЛЬШЕ СКОРОСТИ 1 C(18)=12 УЗ (ДО 0.01 УЗ RESIST.DAT)!!! C(21)=   "
            "12.000000    "_866)},
      {"speed 8 0.02 kn above speed 1", with_record(with_record(ex, 18, "14.0"), 21, "14.02"),
       line("СКОРОСТЬ 8 C(21) ДОЛЖНА БЫТЬ БОЛЬШЕ СКОРОСТИ 1 C(18)=14 УЗ (ДО 0.01 УЗ RESIST.DAT)!!! C(21)=   "
            "14.020000    "_866)},
      {"sea margin of your own below 0", with_record(ex, 17, "-1"),
       line("КОЭФФИЦИЕНТ МОРСКОГО ЗАПАСА KE ВНЕ ДИАПАЗОНА 0 ... 10!!! KE=  -1.0000000    "_866)},
      {"depth 0", with_record(ex, 41, "0"), line("ГЛУБИНА ВОДЫ H ВНЕ ДИАПАЗОНА 0.05 ... 100000 М!!! H=   0.0000000    "_866)},
      {"wave heading 270 degrees", with_record(ex, 34, "270"),
       line("КУРСОВОЙ УГОЛ ВОЛНЕНИЯ D(4) ВНЕ ДИАПАЗОНА -180 ... 180 ГРАД!!! D(4)=   270.00000    "_866)},
      {"series 5 with breadth 0", with_record(series5, 5, "0.0"),
       line("ШИРИНА СУДНА B ВНЕ ДИАПАЗОНА 0.01 ... 1000 М!!! B=   0.0000000    "_866)},
      {"series 7 with draught 0", with_record(with_record(ex45, 24, "7.0"), 6, "0.0"),
       line("ОСАДКА СУДНА T ВНЕ ДИАПАЗОНА 0.001 ... 300 М!!! T=   0.0000000    "_866)},
      {"series 8 with volume 0", with_record(with_record(ex45, 24, "8.0"), 9, "0.0"),
       line("ОБЪЕМНОЕ ВОДОИЗМЕЩЕНИЕ V ВНЕ ДИАПАЗОНА 0.0001 ... 1E+07 М3!!! V=   0.0000000    "_866)},
      // A ratio of values within their ranges: the centre of buoyancy
      // outside the hull.
      {"series 5, x_c of 50 m on 98 m", with_record(series5, 7, "50"),
       line("ОТНОСИТЕЛЬНАЯ АБСЦИССА ЦЕНТРА ВЕЛИЧИНЫ XC/L2 ВНЕ ДИАПАЗОНА -0.5 ... 0.5!!! XC/L2=  0.51020408    "_866)},
      // The user's curve.
      {"curve Cr of -1", with_record(ex, 51, "-1"),
       line("CR*1000 КРИВОЙ C(34) ВНЕ ДИАПАЗОНА 0 ... 100!!! C(34)=  -1.0000000    "_866)},
      {"curve starting at Froude number 0", with_record(ex, 46, "0.0"),
       line("ЧИСЛО ФРУДА КРИВОЙ C(39) ВНЕ ДИАПАЗОНА 0.01 ... 5!!! C(39)=   0.0000000    "_866)},
      {"curve Froude numbers not ascending", with_record(ex, 48, "0.18"),
       curve + "0.18000001      0.23999999      0.27000001    \r\n"},
      {"curve Froude numbers falling", with_record(ex, 50, "0.20"),
       curve + "0.20999999      0.23999999      0.20000000    \r\n"},
      // Results: a negative resistance, a sea margin that turns the
      // resistance negative, a power too wide for "resist.dat".
      {"allowances of -2 each", with_record(with_record(with_record(ex, 14, "-2"), 15, "-2"), 16, "-2"),
       " " + std::string("КОЭФФИЦИЕНТ ПОЛНОГО СОПРОТИВЛЕНИЯ CT*1000 ДОЛЖЕН БЫТЬ БОЛЬШЕ НУЛЯ!!! CT*1000=  -3.6389623     "_866) +
           at_speed_1},
      {"a following wind of 200 kn on a ship at 0.1 kn",
       with_record(with_record(with_record(with_record(ex, 18, "0.1"), 35, "200"), 36, "180"), 39, "1.5"),
       line("КОЭФФИЦИЕНТ МОРСКОГО ЗАПАСА KE ДОЛЖЕН БЫТЬ БОЛЬШЕ НУЛЯ!!! KE=  -51008.805      ПРИ V=  0.10000000    "_866)},
      // Air density and fouling time in the ranges they share with the
      // sea-margin program.
      {"air density 10 kg/m3", with_record(ex, 39, "10"),
       line("ПЛОТНОСТЬ ВОЗДУХА D(9) ВНЕ ДИАПАЗОНА 0 ИЛИ 1 ... 1.5 КГ/М3!!! D(9)=   10.000000    "_866)},
      {"fouling time of 30 years", with_record(ex, 31, "30"),
       line("ВРЕМЯ ОБРАСТАНИЯ D(1) ВНЕ ДИАПАЗОНА 0 ... 10 ЛЕТ!!! D(1)=   30.000000    "_866)},
      {"30 000 m2 of wetted surface at 30 to 60 kn",
       with_record(with_record(with_record(with_record(ex, 8, "30000"), 18, "30"), 21, "50"), 22, "60"),
       line("БУКСИРОВОЧНАЯ МОЩНОСТЬ PE ВНЕ ДИАПАЗОНА 0 ... 999999.9 КВТ!!! PE=   1060525.9      ПРИ V=   32.500000    "_866)},
      {"series 5, 1e7 m3 on 0.01 m2 at 1 to 3 kn",
       with_record(with_record(with_record(with_record(with_record(task_records("crps5_series5_variant1.ostdat.tmp"), 9,
                                                                   "1e7"), 8, "0.01"), 18, "1"), 21, "2"), 22, "3"),
       line("КОЭФФИЦИЕНТ ОСТАТОЧНОГО СОПРОТИВЛЕНИЯ CR*1000 ВНЕ ДИАПАЗОНА -9.999999E+08 ... 9.999999E+09!!! "
            "CR*1000=  2.19295219E+15  ПРИ V=   1.0000000    "_866)},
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

// Values the task does not use are not checked: records read and not used,
// the sea state when the sea margin is the user's own, the switches and
// series values of other series. With all of them absurd, the results are
// those of the example.
TEST(ResistanceRun, ValuesTheTaskDoesNotUseAreNotChecked) {
  auto task = with_record(example_records(), 17, "1.15");
  for (std::size_t k : {1, 2, 19, 20, 23, 28, 29, 30}) task = with_record(task, k, "-1e30");
  for (std::size_t k = 31; k <= 45; ++k) task = with_record(task, k, "1e30");
  TempDir dir;
  dir.write("ostdat.tmp", task_text(task));
  const auto r = qv::testing::run_program("Quelvarion", dir);
  ASSERT_EQ(r.status, 0) << r.err;
  // Speed 1: R 87.55 kN (as the example), with the margin 87.55 * 1.15.
  EXPECT_EQ(dir.read("resist.dat").substr(0, 52), "     10.00     87.55    100.68    450.39    517.95\r\n");
}

}  // namespace
