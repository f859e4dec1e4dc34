// The sea-margin program run as a process: "out.txt" of tasks that bring in
// each term of the coefficient, refused tasks, file failures and the missing
// task file.
//
// Every expected Ke was worked out independently of this code by
// handcheck/ke.py (single-precision stores, double arithmetic between them),
// and the terms of the "alone" cases by hand from the formulas: roughness
// k' = 301.4, b = 0.001460, dCF = b / 120^(1/3) = 0.000296, Ke = 1 +
// dCF / 0.0025; wind Wz = 0.878 x 15, Vr^2 / V^2 = 7.51 at 30 degrees,
// Cx0 = 0.618, Cx = 0.743, AT = 333.7 m2, dCA = 0.000661.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "SEAMARGN.hpp"
#include "qv/cp866.hpp"
#include "qv_testing.hpp"

namespace {

using namespace qv::literals;
using qv::testing::crlf;
using qv::testing::TempDir;

constexpr const char* kProgram = "Quelvarion_SeaMargin";

using Values = std::map<int, std::string>;  // X(i) -> its text in the file

// A ship in calm, deep water: L 120 m, B 18 m, draughts 7.8 / 8.2 m, wetted
// surface 3000 m2, Cb 0.65, section coefficient 0.98, density 1.025 t/m3,
// C = 0.0025, 7.2 m/s, wind-profile arguments 10 and 10, depth 100 km, type 5.
const Values kBase = {{2, "120"},  {3, "18"},    {4, "7.8"},  {5, "8.2"},  {7, "3000"},
                      {9, "0.65"}, {12, "0.98"}, {17, "1.025"}, {18, "1.19"}, {29, "0.0025"},
                      {30, "7.2"}, {36, "10"},   {38, "10"},  {39, "1e5"}, {41, "5"}};
// Wind of 15 m/s at 30 degrees off the bow, air density 1.226 kg/m3.
const Values kWind = {{34, "15"}, {35, "30"}, {37, "1.226"}};
// Every term at work: roughness 200 after 2 years, waves hw 2 at 30
// degrees, the wind above, 20 m of water.
const Values kAllTerms = {{22, "200"}, {31, "2"}, {32, "2"}, {33, "30"}, {34, "15"},
                          {35, "30"},  {37, "1.226"}, {39, "20"}};

Values with(std::initializer_list<Values> parts) {
  Values v = kBase;
  for (const Values& p : parts)
    for (const auto& [i, text] : p) v[i] = text;
  return v;
}

// The task file: X(1) .. X(45), one a line; `tail` follows each value and
// `eol` ends each line.
std::string task(const Values& v, const std::string& tail = "", const std::string& eol = "\n") {
  std::string s;
  for (int i = 1; i <= 45; ++i) {
    const auto it = v.find(i);
    s += (it == v.end() ? std::string("0") : it->second) + tail + eol;
  }
  return s;
}

const std::string kStale = "   9.9999999    \r\n   stale record of an earlier run\r\n";

TEST(SeaMarginProgram, KeOfEachTaskAgainstHandCheckedValues) {
  struct Case {
    const char* name;
    std::string file;
    const char* out;
  };
  const Case cases[] = {
      {"all four terms", task(with({kAllTerms})), "   1.7554492    \r\n"},
      {"CR LF lines with extra values", task(with({kAllTerms}), " 99, 100", "\r\n"), "   1.7554492    \r\n"},
      {"roughness alone", task(with({{{22, "300"}}})), "   1.1185032    \r\n"},
      {"waves alone", task(with({{{32, "1.5"}, {33, "45"}}})), "   1.0644876    \r\n"},
      {"negative wave heading", task(with({{{32, "1.5"}, {33, "-45"}}})), "   1.0644876    \r\n"},
      {"wind alone", task(with({kWind})), "   1.2645307    \r\n"},
      {"wind angle 65 degrees", task(with({kWind, {{35, "65"}}})), "   1.0718642    \r\n"},
      {"ship type 11", task(with({kWind, {{41, "11"}}})), "   1.1410198    \r\n"},
      {"ship type 11.4 rounds to 11", task(with({kWind, {{41, "11.4"}}})), "   1.1410198    \r\n"},
      {"shallow water, V^2/h below 10", task(with({{{39, "20"}}})), "   1.3336750    \r\n"},
      // A small craft: V^2/h = 12.5.
      {"shallow water, V^2/h above 10",
       task(with({{{2, "40"}, {3, "6"}, {4, "2"}, {5, "2"}, {7, "300"}, {12, "0.9"}, {30, "10"}, {39, "8"}}})),
       "   1.0823044    \r\n"},
      // k' = 149.28 x 1.0047939 = 149.996: no allowance; 149.29 gives 150.006.
      {"k' just below 150", task(with({{{22, "149.28"}}})), "   1.0000000    \r\n"},
      {"k' just above 150", task(with({{{22, "149.29"}}})), "   1.0000014    \r\n"},
      // The wave term sees 9.72 kn, the shallow-water term 5.0 m/s again.
      {"5.0 m/s", task(with({{{30, "5.0"}, {32, "1.5"}, {39, "25"}}})), "   1.2410142    \r\n"},
      // Wind 20 m/s ahead of a ship at 1 m/s: with 0.514444 in the wind term
      // instead of 0.51444, Ke would be 12.319383.
      {"low speed in a strong wind", task(with({{{30, "1.0"}, {34, "20"}, {37, "1.226"}}})),
       "   12.319550    \r\n"},
      // Every term divides by the speed: they are left out, Ke = 1.
      {"speed 0", task(with({kAllTerms, {{30, "0"}}})), "   1.0000000    \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write("TMPke.txt", c.file);
    dir.write("out.txt", kStale);
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read("out.txt"), c.out);
    EXPECT_EQ(dir.listing(), "out.txt");  // the task file deleted
    const std::string ke = std::string(c.out).substr(0, 16);
    EXPECT_NE(run.out.find(" Ke=" + ke + "\r\n"), std::string::npos) << run.out;
  }
}

TEST(SeaMarginProgram, ConsoleLinesOfARun) {
  TempDir dir;
  dir.write("TMPke.txt", task(with({kAllTerms})));
  const auto run = qv::testing::run_program(kProgram, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, crlf(" Quelvarion_SeaMargin v1.0\n"
                         " This  is  software  for sea margin coefficient calculation.\n"
                         " Input: TMPke.txt from the front-end, 45 values, one a line.\n"
                         " Result: out.txt, the sea-margin coefficient Ke.\n ") +
                        std::string("Коэффициент морского запаса: шероховатость, волнение, ветер, мелководье."_866) +
                        crlf("\n"
                             "  Ke=   1.7554492    \n"
                             " Vs,C,Ke=   7.1999998      2.49999994E-03   1.7554492    \n"));
}

// A task that would give no meaningful Ke: a console line naming each value
// at fault, "out.txt" emptied (no earlier Ke taken for this one), the task
// file kept, status 1.
TEST(SeaMarginProgram, TasksWithoutMeaningfulKeAreRefused) {
  struct Case {
    const char* name;
    Values values;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {"C 0", with({kAllTerms, {{29, "0"}}}),
       {" Resistance coefficient C must be above 0!!! C=   0.0000000    \r\n"}},
      {"C negative", with({{{29, "-0.0025"}}}),
       {" Resistance coefficient C must be above 0!!! C= -2.49999994E-03\r\n"}},
      {"depth 0", with({{{39, "0"}}}), {" Water depth must be above 0!!! h=   0.0000000    \r\n"}},
      {"ship type 11.5", with({{{41, "11.5"}}}),
       {" Ship type must be 1 to 11 (0.5 up to below 11.5)!!! Type=   11.500000    \r\n"}},
      {"ship type 0.4", with({{{41, "0.4"}}}),
       {" Ship type must be 1 to 11 (0.5 up to below 11.5)!!! Type=  0.40000001    \r\n"}},
      {"length, wetted surface and density 0", with({{{2, "0"}, {7, "0"}, {17, "0"}}}),
       {" Ship length must be above 0!!! L=   0.0000000    \r\n",
        " Wetted surface must be above 0!!! S=   0.0000000    \r\n",
        " Water density must be above 0!!! rho=   0.0000000    \r\n"}},
      // Wz^2 overflows single precision: Ke would be no number.
      {"wind speed 1e30", with({kWind, {{34, "1e30"}}}),
       {" Ke is no finite number: values of the task too large or too small!!! Vs,C=   7.1999998      "
        "2.49999994E-03\r\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string file = task(c.values);
    dir.write("TMPke.txt", file);
    dir.write("out.txt", kStale);
    const auto run = qv::testing::run_program(kProgram, dir);
    EXPECT_EQ(run.status, 1) << run.err;
    for (const char* line : c.lines) EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(" Ke="), std::string::npos) << run.out;  // nothing computed
    EXPECT_EQ(dir.read("out.txt"), "");
    EXPECT_EQ(dir.read("TMPke.txt"), file);
  }
}

// A task file of 44 lines, or a line whose value is no number: the file
// layer's failure; both files stay as they were.
TEST(SeaMarginProgram, ShortOrMalformedTaskFileFails) {
  const std::string full = task(with({kAllTerms}));
  std::string malformed = full;
  malformed.replace(malformed.find("7.2\n"), 3, "fast");
  const std::string files[] = {full.substr(0, full.rfind('\n', full.size() - 2) + 1), malformed};
  for (const auto& file : files) {
    SCOPED_TRACE(file);
    qv::testing::expect_file_failure(kProgram, {{"TMPke.txt", file}, {"out.txt", kStale}});
  }
}

TEST(SeaMarginProgram, NoTaskFileTouchesNothing) {
  // The missing-file lines, positioned on a console, are plain lines here.
  EXPECT_TRUE(qv::testing::expect_missing_input(kProgram).out.ends_with(
      crlf("\n INPUT FILE NOT EXIST!!!\n ") + std::string("ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"_866) + "\r\n"));
}

// On a console: the banner rows, the closing blank at row 17, then the
// missing-file lines at rows 18 and 19 (code page 866 shown as UTF-8).
TEST(SeaMarginProgram, BannerThenMissingFileLinesOnAConsole) {
  TempDir dir;
  const std::string out = qv::testing::run_on_terminal(seamargin::SEAMARGN, dir);
  qv::testing::expect_in_order(out, {"\x1b[12;2HQuelvarion_SeaMargin v1.0",
                                     "\x1b[13;2HThis  is  software  for sea margin coefficient calculation.",
                                     "\x1b[17;1H ",
                                     "\x1b[18;2HINPUT FILE NOT EXIST!!!",
                                     "\x1b[19;2HОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"});
  EXPECT_EQ(dir.listing(), "");
}

}  // namespace
