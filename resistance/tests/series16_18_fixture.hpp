// Test fixture of the regressions of series 16 to 18: a ship loaded from one
// of the task files of tests/data (C(1)..C(30), one value a record), the
// speed grid built, the console caught; and the end-to-end run of a task.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "program_console.hpp"
#include "qv/console.hpp"
#include "qv_testing.hpp"
#include "resistance.hpp"

namespace qv::resistance {

inline const std::filesystem::path kSeriesData(QV_TEST_DATA);

class RegressionSeries : public ::testing::Test {
 protected:
  void SetUp() override { con().redirect_for_test(&console_, "", false); }
  void TearDown() override { con().restore(); }

  // Loads the ship of task file `name` (without ".ostdat.tmp"), with some
  // values C(i) replaced, and builds the speed grid.
  void load(const std::string& name, std::initializer_list<std::pair<int, float>> changes = {}) {
    st = State{};
    con().flush();
    console_.clear();
    std::istringstream in(testing::read_file(kSeriesData / (name + ".ostdat.tmp")));
    for (int i = 1; i <= 30; ++i) in >> SHIPDAT(i);
    for (const auto& [i, v] : changes) SHIPDAT(i) = v;
    st.NSI = whole_part(SHIPDAT(24));
    SPEEDS(st);
  }
  std::vector<float> row10() const {
    std::vector<float> r;
    for (int i = 1; i <= 10; ++i) r.push_back(RESTAB(10, i));
    return r;
  }
  // The console lines written since the ship was loaded.
  std::vector<std::string> lines() {
    con().flush();
    return qv::testing::records(console_);
  }
  const std::string& console() {
    con().flush();
    return console_;
  }

  // The run's records, and its task and result records by their names.
  State st;
  qv::ShipDat& SHIPDAT = st.SHIPDAT;
  ResTab& RESTAB = st.RESTAB;

 private:
  std::string console_;
};

// One run of the program on task file `name` in a fresh working directory
// that holds the result files of an earlier run.
struct TaskRun {
  testing::TempDir dir;
  testing::RunResult run;
  std::string task;
  static inline const std::string kOldResist = testing::crlf("old resist.dat\n");
  static inline const std::string kOldOstres = testing::crlf("old ostres.tmp\n");

  explicit TaskRun(const std::string& name, std::initializer_list<std::pair<int, std::string>> changes = {}) {
    task = testing::read_file(kSeriesData / (name + ".ostdat.tmp"));
    for (const auto& [record, text] : changes) {
      std::size_t pos = 0;
      for (int k = 1; k < record; ++k) pos = task.find('\n', pos) + 1;
      task.replace(pos, task.find('\r', pos) - pos, text);
    }
    dir.write("ostdat.tmp", task);
    dir.write("resist.dat", kOldResist);
    dir.write("ostres.tmp", kOldOstres);
    run = testing::run_program("Quelvarion", dir);
  }
  // A task refused with one console line: exit status 1, that line, the
  // task kept, the result files of the earlier run left without records.
  void expect_refused(std::string_view line) const {
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(testing_console::after_banner(run.out), line);
    EXPECT_EQ(dir.read("resist.dat"), "");
    EXPECT_EQ(dir.read("ostres.tmp"), "");
    EXPECT_EQ(dir.read("ostdat.tmp"), task);
  }
};

}  // namespace qv::resistance
