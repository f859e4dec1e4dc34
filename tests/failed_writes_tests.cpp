// A write that fails part-way (a file-size limit, as a full disk does):
// the run ends with the file failure naming the file (status 2), its input
// kept; the file that failed keeps what it took, a result file the run had
// written before stays, and every result file the run had not yet written is
// left without records, so that no earlier run's results pass for this
// one's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "qv_testing.hpp"

namespace {

namespace fs = std::filesystem;
using qv::testing::TempDir;

const fs::path kExamples = QV_EXAMPLES;

TEST(FailedWrites, ResultsNotYetWrittenAreLeftWithoutRecords) {
  enum Expect { Whole, Cut, Empty };  // as a run without the limit writes it, its first bytes, no records
  struct Case {
    const char* program;
    const char* example;
    long long limit;   // bytes a file may hold
    const char* file;  // the file whose write fails
    std::vector<std::pair<const char*, Expect>> results;
  };
  const Case cases[] = {
      {"Quelvarion", "resistance", 200, "resist.dat", {{"resist.dat", Cut}, {"ostres.tmp", Empty}}},
      {"Quelvarion", "resistance", 1024, "ostres.tmp", {{"resist.dat", Whole}, {"ostres.tmp", Cut}}},
      {"Quelvarion_AddedMass", "addedmass", 1024, "OUTA", {{"OUTA", Cut}, {"OUT.geo", Empty}}},
      {"Quelvarion_AddedMass", "addedmass", 2048, "OUT.geo", {{"OUTA", Whole}, {"OUT.geo", Cut}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + ", a limit of " + std::to_string(c.limit) + " bytes");
    TempDir whole;  // the run without the limit
    whole.copy_files_of(kExamples / c.example);
    ASSERT_EQ(qv::testing::run_program(c.program, whole).status, 0);

    TempDir dir;
    const auto inputs = dir.copy_files_of(kExamples / c.example);
    for (const auto& [name, expect] : c.results) dir.write(name, "an earlier run's records\r\n");
    qv::testing::RunLimits limits;
    limits.file_size = c.limit;
    const auto run = qv::testing::run_program(c.program, dir, "\n", limits);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, std::string(c.program) + ": " + c.file + ": cannot write the file: File too large\n");
    for (const auto& [name, bytes] : inputs) EXPECT_EQ(dir.read(name), bytes) << name;
    for (const auto& [name, expect] : c.results) {
      const std::string bytes = whole.read(name);
      EXPECT_EQ(dir.read(name), expect == Whole ? bytes : expect == Cut ? bytes.substr(0, c.limit) : "") << name;
    }
  }
}

}  // namespace
