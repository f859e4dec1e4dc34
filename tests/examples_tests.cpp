// Every example of examples/ run as the README tells a newcomer to run it:
// the program started in a directory holding a copy of the example, to
// exit status 0 with its result files (1 where the build lacks the
// published data a program needs), each of the records its page in docs/
// describes, and its input deleted or kept as the page says.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BSERTAB.hpp"
#include "CPCHART.hpp"
#include "qv_testing.hpp"

namespace {

namespace fs = std::filesystem;
using qv::testing::TempDir;

const fs::path kExamples = QV_EXAMPLES;

struct Result {
  const char* name;
  int records;  // records the file holds; with `at_least`, the fewest
  bool at_least = false;
};

struct Example {
  const char* folder;   // under examples/
  const char* program;  // built program
  std::vector<Result> results;
  std::vector<const char*> kept;  // example files still there after the run
  int status = 0;                 // the exit status
};

void PrintTo(const Example& ex, std::ostream* os) { *os << ex.folder; }

// A program refusing for want of its withheld curve or chart data keeps its
// input, writes nothing and ends with status 1; with the data built in, it
// computes.
Example planing_without_data(const char* folder, const char* program, bool have_data, Result result,
                             const char* input) {
  if (have_data) return {folder, program, {result}, {}};
  return {folder, program, {}, {input}, 1};
}

const std::vector<Example>& examples() {
  static const std::vector<Example> all = {
      {"resistance", "Quelvarion", {{"ostres.tmp", 31}, {"resist.dat", 5}}, {"resist.cnf"}},
      // Two set-up records, the start of the loop, one record a time step.
      {"stopping", "Quelvarion_RVRS", {{"rvrsres.dat", 4, true}}, {"resist.dat"}},
      {"hollenbach", "Quelvarion_Hollenbach", {{"hollenba.res", 10}}, {}},
      {"trawler", "Quelvarion_Ridgeley-Nevitt", {{"RNTSP0.res", 9}}, {"RNTSdata.dat"}},
      planing_without_data("bunkov", "Quelvarion_Bunkov", qv::bunkov::kHaveCurves, {"bunkov00.res", 16},
                           "Bunkdata.dat"),
      planing_without_data("clempoup", "Quelvarion_ClemPoup", qv::clempoup::kHaveCharts, {"clempoup.RES", 10},
                           "clempoup.dat"),
      {"radojcic", "Quelvarion_Radojcic", {{"Radojcic.res", 9}}, {}},
      {"wolfson", "Quelvarion_Wolfson", {{"Wolfson0.res", 10}}, {}},
      // 11 stations of 6 points, mirrored into 11 points each, after "n=0.1;".
      {"addedmass", "Quelvarion_AddedMass", {{"OUTA", 20}, {"OUT.geo", 122}}, {}},
      {"seamargin", "Quelvarion_SeaMargin", {{"out.txt", 1}}, {}},
      // 35 header records and one a wind angle: no "Errore" line.
      {"ishercof", "Quelvarion_Ishercof", {{"OUT", 54}}, {}},
  };
  return all;
}

std::vector<std::string> files_in(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

int count_records(const std::string& bytes) { return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')); }

// A scratch directory holding a copy of the example's files.
void copy_example(const char* folder, const TempDir& dir) { dir.copy_files_of(kExamples / folder); }

class ExampleRun : public ::testing::TestWithParam<Example> {};

TEST_P(ExampleRun, EndsWithItsResultsAndDeletesOrKeepsItsInput) {
  const Example& ex = GetParam();
  TempDir dir;
  copy_example(ex.folder, dir);
  const auto run = qv::testing::run_program(ex.program, dir);
  EXPECT_EQ(run.status, ex.status) << run.err;
  EXPECT_EQ(run.err, "");

  std::vector<std::string> expected;
  for (const Result& r : ex.results) {
    expected.push_back(r.name);
    if (!dir.exists(r.name)) continue;  // reported by the listing below
    const int n = count_records(dir.read(r.name));
    if (r.at_least)
      EXPECT_GE(n, r.records) << r.name;
    else
      EXPECT_EQ(n, r.records) << r.name;
  }
  for (const char* name : ex.kept) {
    expected.push_back(name);
    EXPECT_EQ(dir.read(name), qv::testing::read_file(kExamples / ex.folder / name)) << name << " changed";
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files_in(dir.path()), expected) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleRun, ::testing::ValuesIn(examples()),
                         [](const auto& info) { return std::string(info.param.folder); });

// The list of programs (programs.txt) is what is built and what examples/
// holds: each row's program built, its example folder present, and the
// expectations of this test for each row, none for anything else.
TEST(Examples, OneForEveryProgramOfTheList) {
  std::set<std::string> listed_rows, listed_folders, listed_programs;
  std::stringstream rows(QV_PROGRAM_LIST);
  for (std::string row; std::getline(rows, row, ',');) {
    listed_rows.insert(row);
    listed_folders.insert(row.substr(0, row.find(':')));
    listed_programs.insert(row.substr(row.find(':') + 1));
  }
  std::set<std::string> expected_rows;
  for (const Example& ex : examples()) expected_rows.insert(std::string(ex.folder) + ":" + ex.program);
  EXPECT_EQ(expected_rows, listed_rows);

  std::set<std::string> present;
  for (const std::string& name : files_in(kExamples))
    if (fs::is_directory(kExamples / name)) present.insert(name);
  EXPECT_EQ(present, listed_folders);

  std::set<std::string> built;
  std::stringstream names(QV_PROGRAMS);
  for (std::string name; std::getline(names, name, ',');) built.insert(name);
  EXPECT_EQ(built, listed_programs);
}

// An example's input written one value a line, as a user may type it, with
// one value typed with a decimal comma: the file failure naming the file,
// the line and the text, with the decimal point to write (status 2), the
// input kept; never the comma taken for two values and every later value
// shifted.
TEST(Examples, ADecimalCommaAloneOnItsLineIsNamed) {
  const struct {
    const char* folder;
    const char* program;
    const char* input;
    const char* value;  // the value typed with a comma
  } cases[] = {
      {"stopping", "Quelvarion_RVRS", "rvrsdata.dat", "1.025"},
      {"hollenbach", "Quelvarion_Hollenbach", "holldata.dat", "0.70"},
      {"trawler", "Quelvarion_Ridgeley-Nevitt", "RNTSdata.dat", "1.188"},
      {"bunkov", "Quelvarion_Bunkov", "Bunkdata.dat", "3.3"},
      {"clempoup", "Quelvarion_ClemPoup", "clempoup.dat", "3.3"},
      {"radojcic", "Quelvarion_Radojcic", "Radodata.dat", "3.3"},
      {"wolfson", "Quelvarion_Wolfson", "Wolfdata.dat", "3.3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    TempDir dir;
    copy_example(c.folder, dir);
    std::istringstream values(qv::testing::read_file(kExamples / c.folder / c.input));
    std::string input, comma;
    int line = 0, at = 0;
    for (std::string v; values >> v;) {
      ++line;
      if (at == 0 && v == c.value) {
        at = line;
        comma = v;
        comma[comma.find('.')] = ',';
        v = comma;
      }
      input += v + "\r\n";
    }
    ASSERT_NE(at, 0);
    dir.write(c.input, input);
    const auto run = qv::testing::run_program(c.program, dir);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, std::string(c.program) + ": " + c.input + ", line " + std::to_string(at) + ": \"" + comma +
                           "\" has a decimal comma; write the decimal point: " + c.value + "\n");
    EXPECT_EQ(dir.read(c.input), input);
  }
}

// The stopping example reads the "resist.dat" that the resistance example
// writes: the same ship, with speeds from 6 kn, so that the resistance is
// known down to slow speeds.
TEST(Examples, StoppingTakesTheResistanceExamplesResistance) {
  TempDir dir;
  copy_example("resistance", dir);
  ASSERT_EQ(qv::testing::run_program("Quelvarion", dir).status, 0);
  EXPECT_EQ(dir.read("resist.dat"), qv::testing::read_file(kExamples / "stopping" / "resist.dat"));
}

// The example reversal, from its 15 kn and from 10 kn: the engine put astern
// holds the screw astern from the switch to the end, and the ship falls
// below 5 % of its approach speed within 600 s and 15 ship lengths (the
// international manoeuvring standard asks a full-astern stop within 15).
TEST(Examples, StoppingExampleReversalStopsTheShip) {
  const std::string data = qv::testing::read_file(kExamples / "stopping" / "rvrsdata.dat");
  const std::string manoeuvre = "3  0.0  10.0  0.02  15.0  150.0";
  ASSERT_NE(data.find(manoeuvre), std::string::npos);
  const double lpp = 100.0, n_nom_rpm = 150.0, a1 = 0.375 * n_nom_rpm;
  for (const char* knots : {"15.0", "10.0"}) {
    SCOPED_TRACE(knots);
    std::string input = data;
    input.replace(input.find(manoeuvre), manoeuvre.size(), std::string("3  0.0  10.0  0.02  ") + knots + "  150.0");
    TempDir dir;
    dir.write("resist.dat", qv::testing::read_file(kExamples / "stopping" / "resist.dat"));
    dir.write("rvrsdata.dat", input);
    ASSERT_EQ(qv::testing::run_program("Quelvarion_RVRS", dir).status, 0);

    // Time, distance, speed and revolutions of each record.
    std::vector<std::vector<double>> r;
    std::istringstream text(dir.read("rvrsres.dat"));
    for (std::string line; std::getline(text, line);) {
      std::istringstream fields(line);
      std::vector<double> rec(4);
      fields >> rec[0] >> rec[1] >> rec[2] >> rec[3];
      r.push_back(rec);
    }
    ASSERT_GT(r.size(), 3u);
    std::size_t sw = 3;  // the first record astern, from the loop's records on
    while (sw < r.size() && r[sw][3] >= 0) ++sw;
    ASSERT_LT(sw, r.size()) << "never put astern";
    EXPECT_LE(r[sw - 1][3], a1);
    for (std::size_t i = sw; i < r.size(); ++i) ASSERT_LT(r[i][3], 0.0) << "record " << i + 1;
    const double v_stop = std::stod(knots) * 0.5144 * 0.05;
    EXPECT_LT(r.back()[2], v_stop + 5e-6);
    EXPECT_LE(r.back()[0], 600.0);
    EXPECT_LE(r.back()[1], 15 * lpp);
  }
}

}  // namespace
