// The resistance program run at the corners of its ranges: every series
// with every combination of its switches, and the values of the task at the
// ends of their ranges (all at the lower bounds, all at the upper bounds, a
// tiny slow boat, a huge fast ship, a tiny fast and a huge slow one, the
// example ship at 20 to 35 kn in a calm and in a stormy sea). A task within the ranges ends
// with its results, every field of "resist.dat" and "ostres.tmp" a number
// the stopping program and the front-end read, or with a refusal of a
// result or of a ratio of values, named on the console: never with a
// failure (status 2 or 3), Infinity, NaN or asterisks. The stopping program
// reads every "resist.dat" so written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "db_fixture.hpp"
#include "driver/checks.hpp"
#include "program_console.hpp"
#include "qv/cp866.hpp"
#include "qv_testing.hpp"
#include "resistance.hpp"
#include "series/registry.hpp"

namespace qv::resistance {
namespace {

using namespace qv::literals;
using namespace std::string_view_literals;

// The example task (series 0), 55 values.
std::vector<float> example_values() {
  const std::string text = qv::testing::read_file(std::string(QV_TEST_DATA) + "/series0_ostdat.tmp");
  std::vector<float> v;
  for (const std::string& record : qv::testing::records(text)) v.push_back(std::strtof(record.c_str(), nullptr));
  return v;
}

// Values of the task file by record: C(i) is record i (C(34..38) records 51
// to 55, C(39..43) records 46 to 50), D(j) record 30 + j.
struct Task {
  std::vector<float> records = example_values();
  float& C(int i) { return records.at(static_cast<std::size_t>(i <= 30 ? i : i >= 39 ? i + 7 : i + 17) - 1); }
  float& D(int j) { return records.at(static_cast<std::size_t>(30 + j) - 1); }
  float& operator[](TaskRecord r) { return r.file == 'C' ? C(r.index) : D(r.index); }
  std::string text() const {
    std::string t;
    char buf[32];
    for (float x : records) {
      std::snprintf(buf, sizeof buf, "%.9g\r\n", static_cast<double>(x));
      t += buf;
    }
    return t;
  }
};

enum class End { Low, High, Typical };
struct Corner {
  const char* name;
  End dimensions, speeds, sea_state, others;
};
// Dimensions: lengths, breadth, draught, wetted surface, volume, the series
// length C(29); speeds C(18), C(21), C(22); the sea state D(1..12).
const Corner kCorners[] = {
    {"every value at its lower bound", End::Low, End::Low, End::Low, End::Low},
    {"every value at its upper bound", End::High, End::High, End::High, End::High},
    {"a tiny slow boat", End::Low, End::Low, End::Typical, End::Typical},
    {"a huge fast ship", End::High, End::High, End::Typical, End::Typical},
    {"a tiny fast boat", End::Low, End::High, End::Typical, End::Typical},
    {"a huge slow ship", End::High, End::Low, End::Typical, End::Typical},
    {"the example ship in a calm sea", End::Typical, End::Typical, End::Low, End::Typical},
    {"the example ship in a stormy sea", End::Typical, End::Typical, End::High, End::Typical},
};

bool is_dimension(TaskRecord r) {
  if (r.file != 'C') return false;
  for (int i : {3, 4, 5, 6, 8, 9, 29})
    if (r.index == i) return true;
  return false;
}
bool is_speed(TaskRecord r) { return r.file == 'C' && (r.index == 18 || r.index == 21 || r.index == 22); }

Task corner_task(const Corner& corner, int series, const std::map<int, float>& switches) {
  Task task;
  // The example ship with two hulls 30 m apart (s/L 0.3), and the argument
  // of the three-hull curves between their nodes.
  task.C(29) = 30.0f;
  task.C(30) = 0.3f;
  // Speeds of 20 to 35 kn (Froude numbers 0.33 to 0.58), where the series
  // for fast craft give a positive resistance too.
  task.C(18) = 20.0f, task.C(21) = 30.0f, task.C(22) = 35.0f;
  for (const TaskValue& v : task_ranges()) {
    if (v.record.file == 'R') continue;
    const End end = is_dimension(v.record) ? corner.dimensions
                    : is_speed(v.record)   ? corner.speeds
                    : v.record.file == 'D' ? corner.sea_state
                                           : corner.others;
    if (end != End::Typical) task[v.record] = end == End::Low ? v.bound.lo : v.bound.hi;
  }
  // The speeds at an end of their range as the narrowest grid that rises
  // there, to the 0.01 kn of "resist.dat": 0.10 to 0.19 kn, 199.91 to 200.
  if (corner.speeds == End::Low) task.C(21) += 0.08f, task.C(22) += 0.09f;
  if (corner.speeds == End::High) task.C(18) -= 0.09f, task.C(21) -= 0.01f;
  // The centre of buoyancy amidships where the lengths are at an end.
  if (corner.dimensions != End::Typical && corner.others == End::Typical) task.C(7) = 0.0f;
  // The curve's Froude numbers ascend within their range.
  if (corner.others != End::Typical)
    for (int k = 0; k < 5; ++k) task.C(39 + k) = corner.others == End::Low ? 0.01f * (k + 1) : 4.96f + 0.01f * k;
  if (corner.sea_state != End::Typical) task.D(7) = corner.sea_state == End::Low ? 1.0f : 11.0f;
  task.C(24) = static_cast<float>(series);
  for (const auto& [i, x] : switches) task.C(i) = x;
  return task;
}

// Every combination of the switches of a series, each with the values its
// table allows in that combination.
std::vector<std::map<int, float>> switch_settings(int series) {
  std::vector<std::map<int, float>> out;
  std::vector<const TaskSwitch*> rows;
  for (const TaskSwitch& s : series_of(series)->switches) rows.push_back(&s);
  std::function<void(std::size_t, std::map<int, float>)> walk = [&](std::size_t k, std::map<int, float> chosen) {
    if (k == rows.size()) {
      out.push_back(chosen);
      return;
    }
    // The values of this switch that apply with those chosen before it.
    std::vector<float> values;
    for (float x : rows[k]->allowed) {
      State st;
      st.SHIPDAT(24) = static_cast<float>(series);
      for (const auto& [i, y] : chosen) st.SHIPDAT(i) = y;
      st.SHIPDAT(rows[k]->record.index) = x;
      if (rows[k]->applies == nullptr || rows[k]->applies(st)) values.push_back(x);
    }
    if (values.empty()) return walk(k + 1, chosen);
    for (float x : values) {
      chosen[rows[k]->record.index] = x;
      walk(k + 1, chosen);
    }
  };
  walk(0, {});
  return out;
}

// A record of fields of `width` characters, each a number (with a blank
// before it where `parted`).
void expect_fields(const std::string& record, std::size_t first, std::size_t count, std::size_t width, bool parted,
                   const std::string& where) {
  ASSERT_EQ(record.size(), first + count * width) << where << ": \"" << record << "\"";
  for (std::size_t k = 0; k < count; ++k) {
    const std::string field = record.substr(first + k * width, width);
    if (parted) {
      EXPECT_EQ(field[0], ' ') << where << ": \"" << record << "\"";
    }
    char* end = nullptr;
    const double x = std::strtod(field.c_str(), &end);
    EXPECT_TRUE(*end == '\0' && std::isfinite(x)) << where << ": \"" << field << "\"";
  }
}

void expect_readable_results(const qv::testing::TempDir& dir) {
  const std::vector<std::string> resist = qv::testing::records(dir.read("resist.dat"));
  ASSERT_EQ(resist.size(), 5u);
  for (const std::string& r : resist) expect_fields(r, 0, 5, 10, true, "resist.dat");
  const std::vector<std::string> ostres = qv::testing::records(dir.read("ostres.tmp"));
  ASSERT_GE(ostres.size(), 9u + 22u);
  ASSERT_LE(ostres.size(), 9u + 24u);
  expect_fields(ostres[0], 0, 1, 15, true, "ostres.tmp");
  for (std::size_t k = 1; k < ostres.size(); ++k) expect_fields(ostres[k], 1, k <= 8 ? 3 : 10, 15, true, "ostres.tmp");
}

// A refusal at a corner names a result at a speed, a ratio of values, or
// the order of the curve's Froude numbers; a value of the task at its bound
// is never refused. Series 17 is refused while its coefficients are not in
// this build, its last line naming the README's section on what to supply.
bool refusal_of_a_corner(const std::string& line) {
  for (std::string_view mark : {" ПРИ V="_866, "XC/L2="_866, "C(39..43)="_866, "\"Published data you supply\""sv})
    if (line.find(mark) != std::string::npos) return true;
  return false;
}

// The stopping program's example task: a reversing manoeuvre.
const std::string kStoppingTask =
    qv::testing::read_file(std::string(QV_TEST_DATA) + "/../../../examples/stopping/rvrsdata.dat");

class Corners : public ::testing::TestWithParam<int> {};

TEST_P(Corners, EndWithReadableResultsOrANamedRefusal) {
  const int series = GetParam();
  int computed = 0;
  for (const std::map<int, float>& switches : switch_settings(series)) {
    for (const Corner& corner : kCorners) {
      const Task task = corner_task(corner, series, switches);
      std::string what = corner.name;
      for (const auto& [i, x] : switches) what += ", C(" + std::to_string(i) + ") = " + std::to_string(x);
      SCOPED_TRACE(what);
      qv::testing::TempDir dir;
      dir.write("ostdat.tmp", task.text());
      if (series >= 1 && series <= 4) {
        dir.write("resist.cnf", "Database directory:       db/\r\n");
        dbfix::write_files(dir.path() / "db");
      }
      const auto r = qv::testing::run_program("Quelvarion", dir);
      const std::string out = testing_console::after_banner(r.out);
      if (r.status == 0) {
        ++computed;
        expect_readable_results(dir);
        // The stopping program reads the five records (its own checks of
        // the ship and the speeds may refuse them, the file layer never),
        // their speeds ascending.
        dir.write("rvrsdata.dat", kStoppingTask);
        const auto stopping = qv::testing::run_program("Quelvarion_RVRS", dir);
        EXPECT_NE(stopping.status, 2) << stopping.err;
        EXPECT_EQ(stopping.out.find("must be above that of the record before"), std::string::npos) << stopping.out;
        continue;
      }
      ASSERT_EQ(r.status, 1) << r.err << out;
      const std::vector<std::string> lines = qv::testing::records(out);
      ASSERT_FALSE(lines.empty());
      EXPECT_TRUE(refusal_of_a_corner(lines.back())) << lines.back();
      EXPECT_FALSE(dir.exists("resist.dat"));
      EXPECT_FALSE(dir.exists("ostres.tmp"));
      EXPECT_EQ(dir.read("ostdat.tmp"), task.text());
    }
  }
  if (series != 17) {
    EXPECT_GT(computed, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(EverySeries, Corners, ::testing::Range(0, 20),
                         [](const ::testing::TestParamInfo<int>& info) { return "Series" + std::to_string(info.param); });

}  // namespace
}  // namespace qv::resistance
