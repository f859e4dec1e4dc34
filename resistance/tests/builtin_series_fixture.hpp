// Test fixture of the built-in series: a ship loaded into the task record
// as a series, the residual row, the console lines written since; and the
// end-to-end run of a task file against its golden result and console files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "program_console.hpp"
#include "qv/console.hpp"
#include "qv_testing.hpp"
#include "resistance.hpp"
#include "series/builtin.hpp"

namespace qv::resistance::testing_series {

using Values = std::vector<std::pair<int, float>>;

// Values every test ship shares; C(i) by index.
inline const Values kBase = {{1, 1.0f},  {2, 1.0f},  {12, 1025.0f}, {13, 1.19f}, {14, 0.2f},
                             {17, 1.1f}, {26, 1.0f}, {27, 1.0f},    {28, 1.0f},  {25, 1.0f}};

class BuiltInSeries : public ::testing::Test {
 protected:
  void SetUp() override { con().redirect_for_test(&console_, "", false); }
  void TearDown() override { con().restore(); }

  // Loads a ship as series nsi with variant c25 and builds the speed grid.
  void load(const Values& ship, int nsi, float c25 = 1.0f) {
    st = State{};
    con().flush();
    console_.clear();
    for (const auto& [i, v] : kBase) SHIPDAT(i) = v;
    for (const auto& [i, v] : ship) SHIPDAT(i) = v;
    SHIPDAT(24) = static_cast<float>(nsi);
    SHIPDAT(25) = c25;
    st.NSI = nsi;
    SPEEDS(st);
  }
  std::vector<float> row10() const {
    std::vector<float> r;
    for (int i = 1; i <= 10; ++i) r.push_back(RESTAB(10, i));
    return r;
  }
  // The console lines written since the ship was loaded.
  const std::string& console() {
    con().flush();
    return console_;
  }
  int console_lines() {
    const std::string& out = console();
    return static_cast<int>(std::count(out.begin(), out.end(), '\n'));
  }

  // The run's records, and its task and result records by their names.
  State st;
  qv::ShipDat& SHIPDAT = st.SHIPDAT;
  ResTab& RESTAB = st.RESTAB;

 private:
  std::string console_;
};

// Runs the task file tests/data/crps5_<name>.ostdat.tmp as a process: status
// 0, "ostres.tmp" and the console lines equal to the golden files
// crps5_<name>.ostres.tmp and crps5_<name>.console.txt (no console line when
// there is none), and the task file gone.
inline void expect_task_as_golden(std::string_view name) {
  SCOPED_TRACE(std::string(name));
  const std::filesystem::path data(QV_TEST_DATA);
  const std::string stem = "crps5_" + std::string(name);
  qv::testing::TempDir dir;
  dir.write("ostdat.tmp", qv::testing::read_file(data / (stem + ".ostdat.tmp")));
  const qv::testing::RunResult run = qv::testing::run_program("Quelvarion", dir);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.read("ostres.tmp"), qv::testing::read_file(data / (stem + ".ostres.tmp")));
  const std::filesystem::path console = data / (stem + ".console.txt");
  EXPECT_EQ(testing_console::after_banner(run.out),
            std::filesystem::exists(console) ? qv::testing::read_file(console) : "");
  EXPECT_FALSE(dir.exists("ostdat.tmp"));
}

}  // namespace qv::resistance::testing_series
