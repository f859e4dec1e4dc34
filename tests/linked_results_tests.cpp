// A result file that is one of the run's inputs under another name, by a
// symbolic or a hard link: the run ends as a failure of the file layer
// naming both names (status 2), nothing is written to the result, and the
// input stays as it was, whether the run was to write its results (the
// stopping program, whose "rvrsres.dat" stands for its "resist.dat") or to
// leave them without records (a refused Hollenbach task, whose
// "hollenba.res" stands for its "holldata.dat"). Every result name of a run
// is checked so before its first result is created, emptied or written.
#include <gtest/gtest.h>
#include <sys/stat.h>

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

// Before the first result is created, emptied or written, every result name
// of the run is checked: a regular file or nothing; not a file the program
// reads or may read (its task, "resist.cnf" even for a series that does not
// read it) nor another result, by a symbolic or hard link. A name that fails
// is the file failure naming it (status 2), and nothing is created, emptied
// or written: every file stays as it was, and no file is made.
TEST(LinkedResults, EveryResultNameIsCheckedBeforeAnythingIsWritten) {
  const std::string not_a_file = "this name stands for a directory, a device or a pipe, not a file";
  const auto input_link = [](const char* input) {
    return std::string("this is the input file \"") + input +
           "\" under another name (a link to the same file); the input is left as it is and no result is written to "
           "it";
  };
  const auto result_link = [](const char* other) {
    return std::string("this is the result file \"") + other +
           "\" under another name (a link to the same file); one result would take the place of the other, so none "
           "is written";
  };
  enum Kind { Folder, Pipe, SymbolicLink, HardLink };
  struct Case {
    const char* program;
    const char* example;
    Kind kind;
    const char* name;    // the result name
    const char* target;  // what a link stands for
    std::string message;
    int line = 0;         // a line of the example's input replaced
    const char* text = "";
  };
  const Case cases[] = {
      {"Quelvarion", "resistance", Folder, "ostres.tmp", "", not_a_file},
      {"Quelvarion", "resistance", Pipe, "resist.dat", "", not_a_file},
      {"Quelvarion", "resistance", SymbolicLink, "ostres.tmp", "/dev/null", not_a_file},
      {"Quelvarion", "resistance", SymbolicLink, "resist.dat", "/dev/full", not_a_file},
      {"Quelvarion", "resistance", SymbolicLink, "ostres.tmp", "ostdat.tmp", input_link("ostdat.tmp")},
      {"Quelvarion", "resistance", HardLink, "ostres.tmp", "resist.cnf", input_link("resist.cnf")},
      // A refused task (L = -100 m) leaves its results without records; not
      // "resist.cnf" under a result's name.
      {"Quelvarion", "resistance", HardLink, "ostres.tmp", "resist.cnf", input_link("resist.cnf"), 3, "-100.0"},
      {"Quelvarion", "resistance", HardLink, "resist.dat", "ostres.tmp", result_link("ostres.tmp")},
      {"Quelvarion_AddedMass", "addedmass", Folder, "OUT.geo", "", not_a_file},
      {"Quelvarion_AddedMass", "addedmass", SymbolicLink, "OUTA", "INA", input_link("INA")},
      {"Quelvarion_AddedMass", "addedmass", HardLink, "OUT.geo", "OUTA", result_link("OUTA")},
      {"Quelvarion_Ridgeley-Nevitt", "trawler", SymbolicLink, "oortmers.res", "RNTSdata.dat", input_link("RNTSdata.dat")},
      {"Quelvarion_SeaMargin", "seamargin", Pipe, "out.txt", "", not_a_file},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.name + (*c.target ? std::string(" -> ") + c.target : ""));
    TempDir dir;
    auto files = dir.copy_files_of(kExamples / c.example);
    for (auto& [file, bytes] : files) {
      if (c.line == 0 || file != "ostdat.tmp") continue;
      std::size_t at = 0;
      for (int i = 1; i < c.line; ++i) at = bytes.find('\n', at) + 1;
      bytes.replace(at, bytes.find_first_of("\r\n", at) - at, c.text);
      dir.write(file, bytes);
    }
    const fs::path name = dir.path() / c.name;
    switch (c.kind) {
      case Folder: fs::create_directory(name); break;
      case Pipe: ASSERT_EQ(::mkfifo(name.c_str(), 0644), 0); break;
      case SymbolicLink: fs::create_symlink(c.target, name); break;
      case HardLink:
        if (!dir.exists(c.target)) {
          dir.write(c.target, "");
          files.emplace_back(c.target, "");
        }
        fs::create_hard_link(dir.path() / c.target, name);
        break;
    }
    const std::string before = dir.listing();
    const auto run = qv::testing::run_program(c.program, dir);
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_EQ(run.err, std::string(c.program) + ": " + c.name + ": " + c.message + "\n");
    if (c.line != 0) {
      EXPECT_NE(run.out.find("!!! L=  -100.00000"), std::string::npos) << run.out;  // the refusal's line
    }
    EXPECT_EQ(dir.listing(), before);
    for (const auto& [file, bytes] : files) EXPECT_EQ(dir.read(file), bytes) << file;
  }
}

}  // namespace
