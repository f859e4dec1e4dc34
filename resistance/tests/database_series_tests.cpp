// Database series 1 to 4 on invented tables (db_fixture.hpp): the tables
// each series chooses, the arguments and normalisations it interpolates
// them at, and the rows it fills, run in the test process against values
// worked out from the tables' polynomials; tables the interpolation cannot
// use and hulls whose ratios cannot be formed; and the program run as a
// process for the refusals and the failures of the file layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "program_console.hpp"
#include "database/database.hpp"
#include "db_fixture.hpp"
#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/records.hpp"
#include "qv_testing.hpp"
#include "resistance.hpp"
#include "series/registry.hpp"

namespace {

namespace r = qv::resistance;
using namespace qv::literals;

float f32(double v) { return static_cast<float>(v); }

// A 100 m ship: C(1..30). C(7) = -2.5 m with C(4) = 100 m gives x_c/L =
// -0.025; the speeds 10 to 16 kn give Froude numbers 0.16 to 0.26. The
// invented tables give a Cr x1000 about a thousand times a real ship's; a
// wetted surface of 2.225 m2 (a thousandth of the ship's) keeps resistance
// and power within the fields of the result files.
const float kShip[30] = {0, 0, 100, 100, 16, 6.5f, -2.5f, 2.225f, 7280, 0.6f, 0.62f, 1025, 1.188f, 0.4f, 0.1f,
                         0.04f, 0, 10, 0, 0, 14, 16, 0, 1, 2, 1, 1, 0, 0, 0};

const std::string kFirstLine(" ОШИБКА В ДАННЫХ\r\n"_866);

// Writes a table of its own into "db/resist<digit>.bd" after the others.
void append_table(const std::filesystem::path& dir, char digit, const std::string& text) {
  std::ofstream f(dir / "db" / (std::string("resist") + digit + ".bd"), std::ios::binary | std::ios::app);
  f << text;
}

class DatabaseSeries : public ::testing::Test {
 protected:
  void SetUp() override {
    old_dir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    for (int i = 1; i <= 30; ++i) SHIPDAT(i) = kShip[i - 1];
    st.SEADAT(7) = 1.0f;  // ship type 1, every sea-margin term otherwise idle
    st.SEADAT(11) = 200.0f;
    const std::string_view dir = "db/";
    std::copy(dir.begin(), dir.end(), st.DBDIR.begin());
    qv::con().redirect_for_test(&out_, "", false);
  }
  void TearDown() override {
    qv::con().restore();
    std::filesystem::current_path(old_dir_);
  }
  // Runs series ns on the records: the ranges, then the series routine and,
  // when it gives results, "resist.dat".
  std::int32_t run(int ns) {
    SHIPDAT(24) = static_cast<float>(ns);
    st.NSI = ns;
    r::CALPRD(st);
    std::int32_t ier = -1;
    r::series_of(ns)->method(st, ier);
    if (ier == 1) r::write_resist_dat(st);  // as the driver does after a method
    qv::con().flush();
    return ier;
  }
  double fr(int i) const { return RESTAB(4, i); }
  // Row r against value(i), worked out from the tables' polynomials.
  void expect_row(int r, const std::function<double(int)>& value) const {
    for (int i = 1; i <= 10; ++i) {
      const double v = value(i);
      EXPECT_NEAR(RESTAB(r, i), v, 2e-6 * std::max(1.0, std::fabs(v))) << "row " << r << ", speed " << i;
    }
  }
  // Row `last` is the product of rows 5 to last-1, rounded once.
  void expect_product(int last) const {
    for (int i = 1; i <= 10; ++i) {
      double p = 1.0;
      for (int r = 5; r < last; ++r) p *= RESTAB(r, i);
      EXPECT_EQ(RESTAB(last, i), f32(p)) << "speed " << i;
    }
  }
  qv::testing::TempDir dir_;
  std::filesystem::path old_dir_;
  std::string out_;
  // The run's records, and its task and result records by their names.
  r::State st;
  qv::ShipDat& SHIPDAT = st.SHIPDAT;
  r::ResTab& RESTAB = st.RESTAB;
};

using dbfix::value;

TEST_F(DatabaseSeries, Series1TablesByVariantAndByLengthBreadthRatio) {
  dbfix::write_files("db");
  struct Case {
    float c25, c3, c5;
    const char *basic, *lb_table, *bt_table;
  } cases[] = {
      {2.0f, 100, 16, "S1-1", "S1-3", "S1-7"},  // L/B 6.25
      {4.0f, 125, 25, "S1-2", "S1-4", "S1-5"},  // L/B 5
      {3.0f, 132, 25, "S1-1", "S1-3", "S1-6"},  // L/B 5.28; variant 3 taken as 2
      {0.0f, 150, 25, "S1-1", "S1-3", "S1-7"},  // L/B 6
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.basic + std::string(" ") + c.bt_table);
    SHIPDAT(25) = c.c25, SHIPDAT(3) = c.c3, SHIPDAT(5) = c.c5;
    ASSERT_EQ(run(1), 1) << out_;
    const double cb = SHIPDAT(10), lb = f32(c.c3 / double(c.c5)), bt = f32(c.c5 / 6.5);
    expect_row(5, [&](int i) { return 1000 * value(c.basic, {cb, fr(i)}); });
    expect_row(6, [&](int i) { return value(c.lb_table, {lb, fr(i)}) / value(c.lb_table, {5.64f, fr(i)}); });
    expect_row(7, [&](int i) { return value(c.bt_table, {bt, fr(i)}); });
    expect_product(8);
    EXPECT_NE(RESTAB(10, 1), 0.0f);  // the totals have run: friction in row 10
  }
  EXPECT_EQ(out_, "");
}

TEST_F(DatabaseSeries, Series2CentreOfBuoyancyBandAndCorrectionTables) {
  struct Case {
    float c7, cb;
    const char* correction;  // nullptr: none read, row 6 = 1
  } cases[] = {
      {-2.5f, 0.6f, nullptr},    // x_c/L -0.025, inside the band
      {-1.0f, 0.6f, "S2-5-2"},   // -0.01, above the band
      {-4.0f, 0.6f, "S2-5-1"},   // -0.04, below
      {-1.0f, 0.55f, "S2-4"},
      {-1.0f, 0.65f, "S2-6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.correction ? c.correction : "none");
    std::filesystem::remove_all("db");
    // Without a correction table in the file, none may be read.
    dbfix::write_files("db", c.correction ? std::set<std::string>{} : std::set<std::string>{"S2-4", "S2-5-1", "S2-5-2", "S2-6"});
    SHIPDAT(7) = c.c7, SHIPDAT(10) = c.cb;
    ASSERT_EQ(run(2), 1) << out_;
    const double xcl = f32(c.c7 / 100.0), cb = c.cb;
    const double x = c.correction ? -0.03f : xcl;  // outside the band: taken at -0.03
    const double lb = 6.25, bt = f32(16 / 6.5);
    expect_row(5, [&](int i) { return 1000 * value("S2-11", {x, cb, fr(i)}); });
    expect_row(6, [&](int i) { return c.correction ? value(c.correction, {xcl, fr(i)}) : 1.0; });
    expect_row(7, [&](int i) { return value("S1-3", {lb, fr(i)}) / value("S1-3", {7.3f, fr(i)}); });
    expect_row(8, [&](int i) { return value("S1-7", {bt, fr(i)}) / value("S1-7", {3.0, fr(i)}); });
    expect_product(9);
  }
}

TEST_F(DatabaseSeries, Series3BlockCoefficientBandsAndItsOwnLengthDisplacementRatio) {
  dbfix::write_files("db");
  struct Case {
    float cb;
    const char* xc_table;
  } cases[] = {{0.65f, "S3-2"}, {0.75f, "S3-3"}, {0.76f, "S3-4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xc_table);
    SHIPDAT(10) = c.cb;
    ASSERT_EQ(run(3), 1) << out_;
    const double cb = c.cb, xcl = -0.025f, bt = f32(16 / 6.5);
    const double lv = f32(100 / std::pow(7280.0, double(0.333333f)));
    const double p0 = f32(value("S3-1-1", {cb}));  // the series' L/V^(1/3) at this Cb
    expect_row(5, [&](int i) { return 1000 * value("S3-1", {cb, fr(i)}); });
    expect_row(6, [&](int i) { return value(c.xc_table, {xcl, fr(i)}); });
    expect_row(7, [&](int i) { return value("S3-5", {lv, fr(i)}) / value("S3-5", {p0, fr(i)}); });
    expect_row(8, [&](int i) { return value("S3-6-1", {bt, fr(i)}); });
    expect_row(9, [&](int) { return value("S3-6-2", {bt}); });
    expect_product(10);
  }
}

TEST_F(DatabaseSeries, Series4BowShapeVariantsAndSecondSwitch) {
  dbfix::write_files("db");
  SHIPDAT(10) = 0.85f;
  struct Case {
    float v, w;
    const char *basic, *xc_table, *cb_table;  // cb_table nullptr: row 9 = 1
  } cases[] = {
      {2, 1, "S4-6", "S4-27", nullptr},
      {3, 2, "S4-39", "S4-27", "S4-28"},
      {4.4f, 3, "S4-40", "S4-26", "S4-42"},
      {5, 1.4f, "S4-41", "S4-27", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.basic);
    SHIPDAT(25) = c.v, SHIPDAT(26) = c.w;
    ASSERT_EQ(run(4), 1) << out_;
    const double cb = 0.85f, xcl = -0.025f, lb = 6.25, bt = f32(16 / 6.5);
    const bool v2 = std::string(c.basic) == "S4-6";
    expect_row(5, [&](int i) { return 1000 * (v2 ? value(c.basic, {cb, fr(i)}) : value(c.basic, {lb, cb, fr(i)})); });
    expect_row(6, [&](int i) { return v2 ? value("S4-38", {cb, lb, fr(i)}) : 1.0; });
    expect_row(7, [&](int i) { return value(c.xc_table, {xcl, fr(i)}); });
    expect_row(8, [&](int i) { return value("S4-25", {bt, fr(i)}); });
    expect_row(9, [&](int i) { return c.cb_table ? value(c.cb_table, {cb, fr(i)}) : 1.0; });
    expect_product(10);
  }
}

// Tables the reader accepts but the interpolation cannot use: data errors
// before any value is taken from them; the totals do not run.
TEST_F(DatabaseSeries, TablesTheInterpolationCannotUseAreDataErrors) {
  auto rows = [](std::initializer_list<std::array<double, 3>> rs) {
    std::string t = " S1-1\r\n";
    for (const auto& r : rs) t += dbfix::field(r[0]) + dbfix::field(r[1]) + dbfix::field(r[2]) + "\r\n";
    return t + "*\r\n";
  };
  auto many = [](int runs, int per_run) {
    std::string t = " S1-1\r\n";
    for (int u = 1; u <= runs; ++u)
      for (int v = 1; v <= per_run; ++v) t += "1 " + std::to_string(u) + " " + std::to_string(v) + "\r\n";
    return t + "*\r\n";
  };
  struct Case {
    const char* what;
    std::string table;
    std::string reason;
  } cases[] = {
      {"no rows", " S1-1\r\n*\r\n", std::string("НЕТ СТРОК"_866)},
      {"Froude numbers falling in a run", rows({{1, 0.6, 0.1}, {1, 0.6, 0.3}, {1, 0.6, 0.2}}),
       std::string("СТРОКЕ ТАБЛИЦЫ 3"_866)},
      {"a Froude number twice", rows({{1, 0.6, 0.1}, {1, 0.6, 0.1}}), std::string("СТРОКЕ ТАБЛИЦЫ 2"_866)},
      {"block coefficient falling", rows({{1, 0.6, 0.1}, {1, 0.6, 0.2}, {1, 0.5, 0.3}, {1, 0.7, 0.1}}),
       std::string("СТРОКЕ ТАБЛИЦЫ 3"_866)},
      {"101 block coefficients", many(101, 1), std::string("БОЛЕЕ 100 ЗНАЧЕНИЙ"_866)},
      {"101 Froude numbers in a run", many(1, 101), std::string("БОЛЕЕ 100 СТРОК"_866)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all("db");
    std::filesystem::remove("resist.dat");
    dbfix::write_files("db", {"S1-1"});
    append_table(".", '1', c.table);
    out_.clear();
    EXPECT_EQ(run(1), 2);
    ASSERT_EQ(out_.substr(0, kFirstLine.size()), kFirstLine);
    EXPECT_NE(out_.find("ТАБЛИЦА S1-1 ФАЙЛА db/resist1.bd"_866), std::string::npos) << out_;
    EXPECT_NE(out_.find(c.reason), std::string::npos) << out_;
    EXPECT_FALSE(std::filesystem::exists("resist.dat"));
  }
}

TEST_F(DatabaseSeries, ThreeKeyTableOverItsRunLimitAndZeroNormalisingValue) {
  // 51 values of x_c/L: more runs than the three-key interpolation holds.
  std::string s211 = " S2-11\r\n";
  for (int w = 1; w <= 51; ++w) s211 += "1 " + std::to_string(w) + " 0.6 0.1\r\n";
  dbfix::write_files("db", {"S2-11"});
  append_table(".", '2', s211 + "*\r\n");
  EXPECT_EQ(run(2), 2);
  EXPECT_NE(out_.find("БОЛЕЕ 50 ЗНАЧЕНИЙ КЛЮЧА В СТОЛБЦЕ 2"_866), std::string::npos) << out_;

  // A table that gives 0 at the L/B the factor is normalised to: no
  // result from a division by zero.
  out_.clear();
  std::string s13 = " S1-3\r\n";
  for (int lb = 3; lb <= 9; ++lb)
    for (double f : {0.1, 0.2, 0.3}) s13 += "0 " + std::to_string(lb) + " " + dbfix::field(f) + "\r\n";
  std::filesystem::remove_all("db");
  dbfix::write_files("db", {"S1-3"});
  append_table(".", '1', s13 + "*\r\n");
  EXPECT_EQ(run(1), 2);
  ASSERT_EQ(out_.substr(0, kFirstLine.size()), kFirstLine);
  EXPECT_NE(out_.find("ТАБЛИЦА S1-3"_866), std::string::npos) << out_;
  EXPECT_NE(out_.find("СТРОКА 6 РЕЗУЛЬТАТОВ ПРИ СКОРОСТИ   10.00 УЗ"_866), std::string::npos) << out_;
  EXPECT_FALSE(std::filesystem::exists("resist.dat"));
}

// Hull ratios that cannot be formed are refused before any table is read:
// no database file is there to read.
TEST_F(DatabaseSeries, RatiosThatCannotBeFormedAreRefusedBeforeAnyTable) {
  struct Case {
    int series, field;
    float v;
    const char* ratio;
  } cases[] = {
      {1, 5, 0, "L/B"}, {1, 6, 0, "B/T"}, {2, 4, 0, "Xc/L"}, {3, 9, 0, "L/V^(1/3)"}, {3, 9, -1, "L/V^(1/3)"},
      {4, 6, 0, "B/T"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    for (int i = 1; i <= 30; ++i) SHIPDAT(i) = kShip[i - 1];
    SHIPDAT(c.field) = c.v;
    out_.clear();
    EXPECT_EQ(run(c.series), 2);
    std::string line(" ОТНОШЕНИЕ "_866);
    line.append(c.ratio).append(" НЕ ОПРЕДЕЛЕНО: "_866);
    EXPECT_EQ(out_.substr(0, line.size()), line) << out_;
  }
}

// ---------------------------------------------------------------------------
// The program run as a process.

// Task records 1 to 45 for a series run: the ship above, then the sea state.
std::string task(int series, float c25, float c26) {
  std::string t;
  auto rec = [&](double v) {
    qv::edit::F(t, 14, 5, v);
    t += "\r\n";
  };
  for (int i = 1; i <= 30; ++i) rec(i == 24 ? series : i == 25 ? c25 : i == 26 ? c26 : kShip[i - 1]);
  for (int j = 1; j <= 15; ++j) rec(j == 7 ? 1 : j == 11 ? 200 : 0);
  return t;
}

// Columns 1 to 26 a label, the directory from column 27.
const std::string kCnf = "Database directory:       db/\r\n";
const std::string kOldResist = "old resist.dat\r\n";
const std::string kOldOstres = "old ostres.tmp\r\n";

void prepare(const qv::testing::TempDir& dir, const std::string& task_text, const std::string& cnf = kCnf) {
  dir.write("ostdat.tmp", task_text);
  dir.write("resist.cnf", cnf);
  dir.write("resist.dat", kOldResist);
  dir.write("ostres.tmp", kOldOstres);
}

TEST(DatabaseSeriesRun, EachSeriesWritesItsResults) {
  struct Case {
    int series;
    float c25, c26;
    int rows;  // result rows of "ostres.tmp"
  } cases[] = {{1, 2, 2, 22}, {2, 2, 2, 23}, {3, 4, 2, 24}, {4, 2, 2, 24}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.series);
    qv::testing::TempDir dir;
    prepare(dir, task(c.series, c.c25, c.c26));
    dbfix::write_files(dir.path() / "db");
    const auto r = qv::testing::run_program("Quelvarion", dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(qv::resistance::testing_console::after_banner(r.out), "");
    EXPECT_FALSE(dir.exists("ostdat.tmp"));
    const std::string resist = dir.read("resist.dat");
    EXPECT_EQ(std::count(resist.begin(), resist.end(), '\n'), 5);
    const std::string ostres = dir.read("ostres.tmp");
    EXPECT_EQ(std::count(ostres.begin(), ostres.end(), '\n'), 9 + c.rows);
    EXPECT_EQ(ostres.substr(0, 17), "          " + std::to_string(c.series) + ".000\r\n");
  }
}

// The template shipped in examples/ leaves the directory blank: the files
// are looked for in the working directory.
TEST(DatabaseSeriesRun, TemplateConfigurationNamesTheWorkingDirectory) {
  qv::testing::TempDir dir;
  prepare(dir, task(3, 2, 2),
          qv::testing::read_file(std::string(QV_TEST_DATA) + "/../../../examples/resistance/resist.cnf"));
  dbfix::write_files(dir.path());
  const auto r = qv::testing::run_program("Quelvarion", dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(dir.read("ostres.tmp"), kOldOstres);
}

// Tasks the series cannot serve and malformed tables: console lines, exit
// status 1, the task kept, the results of an earlier run left without
// records.
TEST(DatabaseSeriesRun, RefusalsAndDataErrorsWriteNoResults) {
  const std::string bow(" ФОРМА НОСОВОЙ ОКОНЕЧНОСТИ НЕ СООТВЕТСТВУЕТ СЕРИИ\r\n"_866);
  const std::string second_switch(" ПЕРЕКЛЮЧАТЕЛЬ C(26) ДОЛЖЕН БЫТЬ 1, 2 ИЛИ 3!!! C(26)="_866);
  const std::string variant(" ПЕРЕКЛЮЧАТЕЛЬ C(25) ДОЛЖЕН БЫТЬ "_866);
  struct Case {
    const char* what;
    std::string task;
    bool tables;      // database files present
    std::string out;  // the console begins with it
  } cases[] = {
      {"series 4, bow shape 1.4", task(4, 1.4f, 1), false, bow},
      {"series 4, bow shape 5.6", task(4, 5.6f, 1), false, bow},
      // A bow shape outside 2 to 5 is the series' own refusal, whatever the
      // second switch; within, the switches are exactly one of their values.
      {"series 4, bow shape 0 and second switch 0", task(4, 0, 0), false, bow},
      {"series 4, bow shape 4.4", task(4, 4.4f, 1), false,
       variant + std::string("2, 3, 4 ИЛИ 5!!! C(25)=   4.4000001    \r\n"_866)},
      {"series 1, variant 3", task(1, 3, 2), false, variant + std::string("2 ИЛИ 4!!! C(25)=   3.0000000    \r\n"_866)},
      {"series 3, variant 0", task(3, 0, 2), false, variant + std::string("1, 2 ИЛИ 4!!! C(25)=   0.0000000    \r\n"_866)},
      {"series 4, second switch 0.4", task(4, 2, 0.4f), false, second_switch + "  0.40000001    \r\n"},
      {"series 4, second switch 3.6", task(4, 3, 3.6f), false, second_switch},
      {"series 1, malformed table", task(1, 2, 2), true, kFirstLine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    qv::testing::TempDir dir;
    prepare(dir, c.task);
    if (c.tables) {
      dbfix::write_files(dir.path() / "db", {"S1-3"});
      std::ofstream(dir.path() / "db" / "resist1.bd", std::ios::app) << " S1-3\r\n1 5 0.1 2 5\r\n*\r\n";
    }
    const auto r = qv::testing::run_program("Quelvarion", dir);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(qv::resistance::testing_console::after_banner(r.out).substr(0, c.out.size()), c.out);
    EXPECT_EQ(dir.read("ostdat.tmp"), c.task);
    EXPECT_EQ(dir.read("resist.dat"), "");
    EXPECT_EQ(dir.read("ostres.tmp"), "");
  }
}

// A missing database file or key ends the run as a failure of the file
// layer: status 2, the task kept, the results of an earlier run left without
// records. A missing file is named with where the user puts the database
// files and the README's sections on them.
TEST(DatabaseSeriesRun, MissingFileOrKeyIsTheFileLayerFailure) {
  struct Case {
    const char* what;
    int series;
    std::set<std::string> omit;
    std::string missing;  // digits of the files not written
  } cases[] = {
      {"no resist1.bd", 1, {}, "1"},
      {"series 2 without resist1.bd", 2, {}, "1"},
      {"no key S3-6-2", 3, {"S3-6-2"}, ""},
      {"no database directory", 4, {}, "1234"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    qv::testing::TempDir dir;
    const std::string t = task(c.series, 2, 2);
    prepare(dir, t);
    if (c.missing != "1234") dbfix::write_files(dir.path() / "db", c.omit, c.missing);
    const auto r = qv::testing::run_program("Quelvarion", dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err, "");
    if (!c.missing.empty()) {
      const std::string file = "db/resist" + std::string(1, c.series == 4 ? '4' : '1') + ".bd";
      EXPECT_NE(r.err.find("Quelvarion: " + file + ": the file does not exist. The database files resist1.bd to "
                           "resist4.bd of series 1 to 4 are published data you supply, in the folder that the first "
                           "record of resist.cnf in the working directory names from column 27"),
                std::string::npos)
          << r.err;
      EXPECT_NE(r.err.find("see docs/developers.md, \"Published data you supply\""), std::string::npos) << r.err;
    }
    EXPECT_EQ(dir.read("ostdat.tmp"), t);
    EXPECT_EQ(dir.read("resist.dat"), "");
    EXPECT_EQ(dir.read("ostres.tmp"), "");
  }
}

}  // namespace
