// A result file that is one of the run's inputs under another name, by a
// symbolic or a hard link: the run ends as a failure of the file layer
// naming both names (status 2), nothing is written to the result, and the
// input stays as it was, whether the run was to write its results (the
// stopping program, whose "rvrsres.dat" stands for its "resist.dat") or to
// leave them without records (a refused Hollenbach task, whose
// "hollenba.res" stands for its "holldata.dat").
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

TEST(LinkedResults, AResultThatIsAnInputIsNeitherWrittenNorEmptied) {
  // The Hollenbach example with three screws: a refused task.
  const std::string refused = "140.0 143.0 146.0 22.8 8.2 8.6 0.70 3850.0 5.6\n0 0\n15.5 1.025 1.188\n3 0 1 1 0 0 1\n";
  struct Case {
    const char* program;
    const char* example;  // folder copied into the working directory
    const char* input;    // the input the result stands for
    const char* result;
    std::string replaced;  // the example's data file, when changed
  } cases[] = {
      {"Quelvarion_RVRS", "stopping", "resist.dat", "rvrsres.dat", ""},
      {"Quelvarion_Hollenbach", "hollenbach", "holldata.dat", "hollenba.res", refused},
  };
  for (const Case& c : cases) {
    for (const bool symbolic : {true, false}) {
      SCOPED_TRACE(std::string(c.result) + (symbolic ? " a symbolic link" : " a hard link"));
      TempDir dir;
      std::vector<std::pair<std::string, std::string>> files;  // the example's files and their bytes
      for (const auto& e : fs::directory_iterator(kExamples / c.example)) {
        const std::string name = e.path().filename().string();
        dir.write(name, name == c.input && !c.replaced.empty() ? c.replaced : qv::testing::read_file(e.path()));
        files.emplace_back(name, dir.read(name));
      }
      if (symbolic)
        fs::create_symlink(c.input, dir.path() / c.result);
      else
        fs::create_hard_link(dir.path() / c.input, dir.path() / c.result);
      const auto run = qv::testing::run_program(c.program, dir);
      EXPECT_EQ(run.status, 2) << run.out;
      EXPECT_EQ(run.err, std::string(c.program) + ": " + c.result + ": this is the input file \"" + c.input +
                             "\" under another name (a link to the same file); the input is left as it is and no "
                             "result is written to it\n");
      for (const auto& [name, bytes] : files) EXPECT_EQ(dir.read(name), bytes) << name;
      EXPECT_TRUE(symbolic ? fs::is_symlink(dir.path() / c.result) : fs::hard_link_count(dir.path() / c.input) == 2);
    }
  }
}

}  // namespace
