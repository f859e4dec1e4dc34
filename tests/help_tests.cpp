// Every program of programs.txt started with arguments, in a directory
// holding a copy of its example: "--help" prints what it reads and writes
// and its page, with status 0; any other argument is refused with the same
// text, with status 2. Either way no file is made, changed or removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "qv_testing.hpp"

namespace {

namespace fs = std::filesystem;
using qv::testing::TempDir;

const fs::path kExamples = QV_EXAMPLES;

struct Listed {
  std::string example;  // its folder of examples/, the name of its page
  std::string program;
};

std::vector<Listed> listed() {
  std::vector<Listed> all;
  std::stringstream rows(QV_PROGRAM_LIST);
  for (std::string row; std::getline(rows, row, ',');)
    all.push_back({row.substr(0, row.find(':')), row.substr(row.find(':') + 1)});
  return all;
}

// Every file of the directory with its bytes.
std::map<std::string, std::string> contents(const TempDir& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir.path()))
    files[e.path().filename().string()] = qv::testing::read_file(e.path());
  return files;
}

class Help : public ::testing::TestWithParam<Listed> {};

TEST_P(Help, NamesTheFilesAndThePageAndTouchesNothing) {
  const Listed& p = GetParam();
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {{"--help"}, 0},
      {{"-h"}, 2},
      {{"--help", "now"}, 2},
      {{"ostdat.tmp"}, 2},
  };
  std::string help;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    TempDir dir;
    for (const auto& e : fs::directory_iterator(kExamples / p.example))
      dir.write(e.path().filename().string(), qv::testing::read_file(e.path()));
    const auto before = contents(dir);
    qv::testing::RunLimits limits;
    limits.args = c.args;
    const auto run = qv::testing::run_program(p.program, dir, "\n", limits);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(contents(dir), before);
    if (c.status == 0) {
      EXPECT_EQ(run.err, "");
      help = run.out;
      EXPECT_EQ(help.rfind(p.program + ": ", 0), 0u) << help;
      EXPECT_NE(help.find("Page:   docs/" + p.example + ".md\n"), std::string::npos) << help;
      // The page it names is there, beside the examples.
      EXPECT_TRUE(fs::is_regular_file(kExamples.parent_path() / "docs" / (p.example + ".md"))) << p.example;
      // It names every file its example holds, the inputs.
      for (const auto& [name, bytes] : before) EXPECT_NE(help.find(name), std::string::npos) << name;
      for (char ch : help) EXPECT_TRUE(ch == '\n' || (ch >= ' ' && ch <= '~')) << int(ch);
    } else {
      EXPECT_EQ(run.out, "");
      const std::string named = p.program + ": unknown argument \"" + c.args.back() + "\"";
      EXPECT_EQ(run.err.rfind(named, 0), 0u) << run.err;
      EXPECT_NE(run.err.find("\n\n" + help), std::string::npos) << run.err;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, Help, ::testing::ValuesIn(listed()),
                         [](const ::testing::TestParamInfo<Listed>& info) { return info.param.example; });

}  // namespace
