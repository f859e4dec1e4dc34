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

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "KEMARG.hpp"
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
      // Below a wave parameter of 1 the block coefficient and the wave
      // heading are not used, and not checked.
      {"no waves: Cb and heading not used", task(with({{{9, "5.0"}, {32, "0.99"}, {33, "270"}}})),
       "   1.0000000    \r\n"},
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

// A value outside its physical range, a ship type without an entry in the
// wind tables, or a ship aground: one console line naming the value, its unit
// and its range, "out.txt" left without records (no earlier Ke taken for this
// one), the task file kept, status 1.
TEST(SeaMarginProgram, TasksOutsideTheirRangesAreRefused) {
  struct Case {
    const char* name;
    Values values;
    const char* line;
  };
  const Case cases[] = {
      // Unrefused, Ke would be -2.8E+20 for this length.
      {"length 1e11", with({kAllTerms, {{2, "1e11"}}}), "  Length L must be 1 to 3000 m!!! L=  9.99999980E+10"},
      {"breadth 0", with({{{3, "0"}}}), "  Breadth B must be 0.1 to 500 m!!! B=   0.0000000    "},
      {"draught negative", with({{{4, "-1"}}}), "  First draught T1 must be 0.01 to 300 m!!! T1=  -1.0000000    "},
      {"second draught in cm", with({{{5, "820"}}}),
       "  Second draught T2 must be 0.01 to 300 m!!! T2=   820.00000    "},
      {"wetted surface 0", with({{{7, "0"}}}), "  Wetted surface S must be 0.01 to 300000 m2!!! S=   0.0000000    "},
      {"Cb 5.0 in waves", with({kAllTerms, {{9, "5.0"}}}),
       "  Block coefficient Cb must be 0.1 to 1!!! Cb=   5.0000000    "},
      {"section coefficient 1.5", with({{{12, "1.5"}}}),
       "  Section-area coefficient Cm must be 0.1 to 1!!! Cm=   1.5000000    "},
      {"density in kg/m3", with({{{17, "1025"}}}),
       "  Water density rho must be 0.9 to 1.1 t/m3!!! rho=   1025.0000    "},
      {"density 0", with({{{17, "0"}}}), "  Water density rho must be 0.9 to 1.1 t/m3!!! rho=   0.0000000    "},
      {"roughness negative", with({{{22, "-5"}}}), "  Hull roughness k must be 0 to 10000 um!!! k=  -5.0000000    "},
      {"C 0", with({kAllTerms, {{29, "0"}}}), "  Resistance coefficient C must be 0.0001 to 0.1!!! C=   0.0000000    "},
      {"C x1000", with({{{29, "2.5"}}}), "  Resistance coefficient C must be 0.0001 to 0.1!!! C=   2.5000000    "},
      // Every term but the roughness divides by the speed.
      {"speed 0", with({kAllTerms, {{30, "0"}}}), "  Ship speed Vs must be 0.1 to 100 m/s!!! Vs=   0.0000000    "},
      {"fouling time in days", with({{{31, "730"}}}), "  Fouling time t must be 0 to 10 years!!! t=   730.00000    "},
      {"wave parameter negative", with({{{32, "-1"}}}), "  Wave parameter hw must be 0 to 30!!! hw=  -1.0000000    "},
      {"wave heading 270", with({kAllTerms, {{33, "270"}}}),
       "  Wave heading beta must be -180 to 180 deg!!! beta=   270.00000    "},
      {"wind speed 1e30", with({kWind, {{34, "1e30"}}}), "  Wind speed W must be 0 to 100 m/s!!! W=  1.00000002E+30"},
      {"wind angle off port as negative", with({kWind, {{35, "-30"}}}),
       "  Wind angle psi must be 0 to 180 deg!!! psi=  -30.000000    "},
      {"wind-profile argument negative", with({{{36, "-2"}}}),
       "  Wind-profile argument z1 must be 0 to 1000 m!!! z1=  -2.0000000    "},
      {"air density in t/m3", with({kWind, {{37, "0.001226"}}}),
       "  Air density rho_a must be 0 or 1 to 1.5 kg/m3!!! rho_a=  1.22600002E-03"},
      {"air density 10 kg/m3", with({kWind, {{37, "10"}}}),
       "  Air density rho_a must be 0 or 1 to 1.5 kg/m3!!! rho_a=   10.000000    "},
      {"fouling time of 30 years", with({{{31, "30"}}}), "  Fouling time t must be 0 to 10 years!!! t=   30.000000    "},
      {"second wind-profile argument 5 km", with({{{38, "5000"}}}),
       "  Wind-profile argument z2 must be 0 to 1000 m!!! z2=   5000.0000    "},
      {"depth 0", with({{{39, "0"}}}), "  Water depth h must be 0.01 to 100000 m!!! h=   0.0000000    "},
      // The ship touches the bottom with its deeper draught.
      {"depth of the draught", with({{{39, "8.2"}}}),
       "  Water depth h must be above the draught T!!! h,T=   8.1999998       8.1999998    "},
      {"ship type 11.5", with({{{41, "11.5"}}}),
       "  Ship type must be 1 to 11 (0.5 up to below 11.5)!!! Type=   11.500000    "},
      {"ship type 0.4", with({{{41, "0.4"}}}),
       "  Ship type must be 1 to 11 (0.5 up to below 11.5)!!! Type=  0.40000001    "},
      // A following wind faster than the ship takes away more than the
      // calm-water resistance: by hand Cx = -0.506 at 180 degrees, Vr = Wz - V
      // = 12.2 m/s, dCA = (-0.506 x 148 - 0.618) x 1.226 x 333.7 / 1025 / 3000
      // = -0.0100, Ke = (0.0025 - 0.0100) / 0.0025 = -3.0.
      {"1 m/s before 15 m/s of wind from astern", with({kWind, {{30, "1.0"}, {35, "180"}}}),
       "  Sea-margin coefficient Ke must be above 0 (the added terms take away more than the calm-water "
       "resistance)!!! Ke=  -3.0275559    "},
      // The first value outside its range, in the order of the file, is named.
      {"length, wetted surface and density 0", with({{{2, "0"}, {7, "0"}, {17, "0"}}}),
       "  Length L must be 1 to 3000 m!!! L=   0.0000000    "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = task(c.values);
    const auto run = qv::testing::expect_refused(kProgram, {{"TMPke.txt", file}}, {"out.txt"}, c.line);
    EXPECT_EQ(run.out.find("  Ke="), std::string::npos) << run.out;  // no Ke shown
  }
}

// The corners of the ranges: every combination of the lowest and the highest
// value of each range (0 and both bounds for the air density, whose 0 leaves
// the wind term out; the ship types 1 and 11; the shallowest water a depth
// just above the deeper draught) gives a finite Ke, never Infinity or NaN.
TEST(SeaMarginProgram, EveryCornerOfTheRangesGivesAFiniteKe) {
  std::vector<std::vector<float>> levels;
  for (const auto& r : qv::seamargin::kRanges) {
    std::vector<float> l = {r.bound.lo, r.bound.hi};
    if (r.bound.or_zero) l.push_back(0.0f);
    levels.push_back(l);
  }
  std::size_t corners = 1;
  for (const auto& l : levels) corners *= l.size();
  for (std::size_t n = 0; n < 2 * corners; ++n) {
    qv::seamargin::KeInput in{};
    std::size_t rest = n;
    for (std::size_t j = 0; j < levels.size(); ++j) {
      in.*qv::seamargin::kRanges[j].value = levels[j][rest % levels[j].size()];
      rest /= levels[j].size();
    }
    in.type = rest == 0 ? 1.0f : 11.0f;
    if (in.h < 1.0f) in.h = std::nextafter(std::max(in.T1, in.T2), std::numeric_limits<float>::infinity());
    if (const auto r = qv::seamargin::refusal(in)) FAIL() << "corner " << n << ": " << r->text << r->values[0];
    const qv::seamargin::SeaMarginTask t = qv::seamargin::fill_task(in);
    const float Ke = qv::seamargin::KEMARG(t.S1, t.C, t.ship, t.sea);
    ASSERT_TRUE(std::isfinite(Ke)) << "corner " << n;
  }
}

// Runs of the program at corners that matter physically: the lowest and the
// highest value of every range, a tiny slow boat in a storm, a huge fast ship
// in shallow water, a slow ship before a gale from astern. Each computes, or
// names what it refuses; none fails or writes what is no number.
TEST(SeaMarginProgram, CornerRunsComputeOrRefuse) {
  struct Case {
    const char* name;
    Values values;
    int status;
  };
  const Values lowest = {{2, "1"},      {3, "0.1"}, {4, "0.01"}, {5, "0.01"}, {7, "0.01"},  {9, "0.1"},
                         {12, "0.1"},   {17, "0.9"}, {22, "0"},   {29, "1e-4"}, {30, "0.1"}, {31, "0"},
                         {32, "0"},     {33, "-180"}, {34, "0"},  {35, "0"},    {36, "0"},   {37, "1"},
                         {38, "0"},     {39, "0.01"}, {41, "1"}};
  const Values highest = {{2, "3000"}, {3, "500"},  {4, "300"},  {5, "300"},  {7, "3e5"},  {9, "1"},
                          {12, "1"},   {17, "1.1"}, {22, "1e4"}, {29, "0.1"}, {30, "100"}, {31, "10"},
                          {32, "30"},  {33, "180"}, {34, "100"}, {35, "180"}, {36, "1000"}, {37, "1.5"},
                          {38, "1000"}, {39, "1e5"}, {41, "11"}};
  auto from = [](Values v, const Values& more) {
    for (const auto& [i, text] : more) v[i] = text;
    return v;
  };
  const Case cases[] = {
      {"lowest: the depth is the draught", lowest, 1},
      {"lowest, 2 cm of water", from(lowest, {{39, "0.02"}}), 0},
      {"highest", highest, 0},
      {"tiny slow boat in a storm",
       from(lowest, {{22, "1e4"}, {31, "10"}, {32, "30"}, {34, "100"}, {36, "1000"}, {37, "1.5"}, {39, "0.02"}}), 0},
      {"huge fast ship in shallow water", from(highest, {{32, "0"}, {34, "0"}, {39, "300.01"}}), 0},
      // Its Ke, -1.8E+14, is no service resistance.
      {"huge slow ship before a gale from astern", from(highest, {{29, "1e-4"}, {30, "0.1"}, {7, "0.01"}}), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write("TMPke.txt", task(c.values));
    const auto run = qv::testing::run_program(kProgram, dir);
    ASSERT_EQ(run.status, c.status) << run.out << run.err;
    if (c.status == 1) {
      EXPECT_NE(run.out.find("!!!"), std::string::npos) << run.out;
      continue;
    }
    const auto out = qv::testing::records(dir.read("out.txt"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(std::isfinite(std::stof(out[0]))) << out[0];
  }
}

// A task file of 44 lines, or a line whose value is no number: the file
// layer's failure; the task file stays as it was, an earlier "out.txt" is
// left without records.
TEST(SeaMarginProgram, ShortOrMalformedTaskFileFails) {
  const std::string full = task(with({kAllTerms}));
  std::string malformed = full;
  malformed.replace(malformed.find("7.2\n"), 3, "fast");
  const std::string files[] = {full.substr(0, full.rfind('\n', full.size() - 2) + 1), malformed};
  for (const auto& file : files) {
    SCOPED_TRACE(file);
    qv::testing::expect_file_failure(kProgram, {{"TMPke.txt", file}}, {"out.txt"});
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
  const std::string out = qv::testing::run_on_terminal(qv::seamargin::SEAMARGN, dir);
  qv::testing::expect_in_order(out, {"\x1b[12;2HQuelvarion_SeaMargin v1.0",
                                     "\x1b[13;2HThis  is  software  for sea margin coefficient calculation.",
                                     "\x1b[17;1H ",
                                     "\x1b[18;2HINPUT FILE NOT EXIST!!!",
                                     "\x1b[19;2HОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"});
  EXPECT_EQ(dir.listing(), "");
}

}  // namespace
