// The program run as a process: result files against golden files checked by
// an independent computation, the stop conditions, the step, refused input,
// and the choice, deletion and keeping of the files.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "qv/cp866.hpp"
#include "qv_testing.hpp"

namespace {

using qv::testing::crlf;
using qv::testing::read_file;
using qv::testing::run_program;
using qv::testing::TempDir;

const std::string kData = QV_TEST_DATA;
constexpr const char* kProgram = "Quelvarion_RVRS";

std::string ship() { return read_file(kData + "/ship.dat"); }
std::string resist() { return read_file(kData + "/resist.dat"); }

// A working directory with "resist.dat" and the data file: the ship's lines
// and the manoeuvre record (nn t0 t_d dt Vx nk).
void prepare(const TempDir& dir, const std::string& manoeuvre, const std::string& name = "rvrsdata.dat") {
  dir.write("resist.dat", resist());
  dir.write(name, ship() + "  " + manoeuvre + "\n");
}

// The ship of ship.dat with one line of it replaced.
std::string ship_with(int line, const std::string& text) {
  std::istringstream in(ship());
  std::string out, l;
  for (int i = 1; std::getline(in, l); ++i) out += (i == line ? text : l) + "\n";
  return out;
}

using Records = std::vector<std::vector<double>>;

Records parse(const std::string& text) {
  Records out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::vector<double> r;
    double v;
    while (fields >> v) r.push_back(v);
    EXPECT_EQ(r.size(), 6u) << line;
    out.push_back(r);
  }
  return out;
}

enum Column { kTime, kDistance, kSpeed, kRpm, kThrust, kTorque };

TEST(RvrsProgram, ResultFilesMatchCheckedGoldens) {
  struct Case {
    const char* manoeuvre;
    const char* golden;
  } cases[] = {
      {"1 0 2 0.05 0 0", "mode1_nk0.res"},                // ends after one step: nk = 0 ship lengths
      {"2 7189.9 10 0.05 15 120", "mode2_time_limit.res"},  // t_d = 10 s, Vx = 15 kn, ends at 7200 s
      {"3 7189.9 10 0.02 8 100", "mode3_reversal.res"},     // reverses in the first step
      // 900 steps of the engine ahead from a quarter of the nominal revolutions
      // and 500 of the screw running down with the engine stopped, to 7200 s.
      {"1 7180 2 0.02 0 1e6", "mode1_accelerating_to_time_limit.res"},
      {"2 7180 10 0.02 15 120", "mode2_braking_to_time_limit.res"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.manoeuvre);
    TempDir dir;
    prepare(dir, c.manoeuvre);
    const auto run = run_program(kProgram, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read("rvrsres.dat"), read_file(kData + "/" + c.golden));
    EXPECT_EQ(dir.listing(), "resist.dat rvrsres.dat");  // input deleted, resist.dat kept
    EXPECT_EQ(dir.read("resist.dat"), resist());
  }
}

TEST(RvrsProgram, EchoShowsTheDataAsRead) {
  TempDir dir;
  prepare(dir, "1 0 2 0.05 0 0");
  const auto run = run_program(kProgram, dir);
  // Zp = 5 and Ae/Ao = 0.7 are echoed as read, although the model takes 4 and 0.58.
  EXPECT_NE(run.out.find(crlf(" Ro,cv,Dp,P_D,Ae_Ao\n"
                              "   1.0250000       1.0000000       4.0000000       1.0000000      0.69999999    \n"
                              " Zp,w,t,Psn,n_nom\n"
                              "   5.0000000      0.25000000      0.20000000       4000.0000       150.00000    \n")),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(crlf(" nn,t0,t_d,dt,Vx,nk\n")), std::string::npos);
}

TEST(RvrsProgram, StepIsDtButAtMost002) {
  struct Case {
    const char* dt;
    double step;
  } cases[] = {{"0.05", 0.02}, {"0.02", 0.02}, {"0.01", 0.01}};
  for (const Case& c : cases) {
    TempDir dir;
    prepare(dir, std::string("1 0 0 ") + c.dt + " 0 0");
    run_program(kProgram, dir);
    const Records r = parse(dir.read("rvrsres.dat"));
    ASSERT_EQ(r.size(), 4u);
    EXPECT_DOUBLE_EQ(r[3][kTime] - r[2][kTime], c.step) << c.dt;
  }
}

TEST(RvrsProgram, EachStopConditionEndsTheRun) {
  // Acceleration with an engine too weak to hold a quarter of the nominal
  // revolutions: ends after the first step, revolutions below 37.5 rpm.
  {
    TempDir dir;
    dir.write("resist.dat", resist());
    std::string data = ship();
    data.replace(data.find("4000.0"), 6, "  10.0");
    dir.write("rvrsdata.dat", data + "  1 0 2 0.02 0 1e6\n");
    run_program(kProgram, dir);
    const Records r = parse(dir.read("rvrsres.dat"));
    ASSERT_EQ(r.size(), 4u);
    EXPECT_LT(r[3][kRpm], 37.5);
  }
  // Free braking: ends when the speed falls below 5 % of the approach speed,
  // long before 200 ship lengths (20 km) or 7200 s.
  {
    TempDir dir;
    prepare(dir, "2 0 10 0.05 15 120");
    run_program(kProgram, dir);
    const Records r = parse(dir.read("rvrsres.dat"));
    const double v_stop = 15 * 0.5144 * 0.05;
    EXPECT_LT(r.back()[kSpeed], v_stop + 5e-6);
    EXPECT_GE(r[r.size() - 2][kSpeed], v_stop - 5e-6);
    EXPECT_LT(r.back()[kDistance], 20000.0);
    EXPECT_LT(r.back()[kTime], 7200.0);
  }
  // Free braking of a short ship (1 m, 90 m3): ends at 200 ship lengths (200 m).
  {
    TempDir dir;
    dir.write("resist.dat", resist());
    dir.write("rvrsdata.dat", ship_with(1, "  1.0  16.0  6.0  90.0  0.5") + "  2 0 10 0.05 15 120\n");
    run_program(kProgram, dir);
    const Records r = parse(dir.read("rvrsres.dat"));
    EXPECT_GE(r.back()[kDistance], 200.0);
    EXPECT_LT(r[r.size() - 2][kDistance], 200.0);
  }
}

TEST(RvrsProgram, TimeDoesNotDriftOverLongRuns) {
  // 5000 steps of 0.02 s from 7100 s: exactly 5000 step records to 7200 s
  // (a time summed in single precision reaches 7200 some steps early).
  TempDir dir;
  prepare(dir, "1 7100 0 0.02 0 1e6");
  run_program(kProgram, dir);
  const Records r = parse(dir.read("rvrsres.dat"));
  EXPECT_EQ(r.size(), 3u + 5000u);
  EXPECT_EQ(r.back()[kTime], 7200.0);
}

TEST(RvrsProgram, ReversingPutsTheScrewAsternOnce) {
  TempDir dir;
  prepare(dir, "3 0 10 0.02 15 120");
  run_program(kProgram, dir);
  const Records r = parse(dir.read("rvrsres.dat"));
  // Set-up records carry the torque as computed, the loop records its negative.
  EXPECT_GT(r[1][kTorque], 0.0);
  EXPECT_EQ(r[2][kTorque], -r[1][kTorque]);
  std::size_t first_astern = 0;
  for (std::size_t i = 0; i < r.size(); ++i) {
    EXPECT_LE(std::fabs(r[i][kRpm]), 150.0) << "record " << i + 1;
    if (!first_astern && r[i][kRpm] < 0) first_astern = i;
  }
  ASSERT_GT(first_astern, 3u);
  EXPECT_LE(r[first_astern - 1][kRpm], 0.375 * 150);  // fell to A1 ...
  EXPECT_NEAR(r[first_astern][kRpm], -0.25 * 150, 1.0);  // ... and jumped to -A2
}

// Once put astern, the engine drives the screw astern: at a low approach
// speed the revolutions run on beyond -A2 towards the nominal ones, the ship
// stops (the run ends below 5 % of the approach speed) well before the time
// limit. An engine that braked the screw towards rest would leave the ship
// coasting for the whole two hours.
TEST(RvrsProgram, EngineAsternDrivesTheScrewAstern) {
  TempDir dir;
  prepare(dir, "3 0 10 0.05 1 150");
  run_program(kProgram, dir);
  const Records r = parse(dir.read("rvrsres.dat"));
  double lowest = 0;
  for (const auto& rec : r) lowest = std::min(lowest, rec[kRpm]);
  EXPECT_LT(lowest, -0.5 * 150);
  EXPECT_LT(r.back()[kTime], 600.0);
  EXPECT_LT(r.back()[kSpeed], 0.05 * 1.0);
}

// Reversing from 15 kn at the nominal revolutions, with the engine of the
// ship and with one of 10^6 kW: the speed falls in every step from the start
// of the manoeuvre until the ship stops, and once the screw has slowed to A1
// it is astern in every record. An engine that drove the screw ahead
// whenever the water turned it ahead held it near A1 and pushed the ship on
// at 2.7 m/s for the whole two hours; a step putting the engine astern with
// the torque ahead sent the screw of the large engine to +150 rpm and the
// ship sped up.
TEST(RvrsProgram, EngineAsternNeverDrivesTheShipOn) {
  for (const char* power : {"4000.0", "1000000.0"}) {
    SCOPED_TRACE(power);
    TempDir dir;
    dir.write("resist.dat", resist());
    dir.write("rvrsdata.dat", ship_with(3, std::string("5  0.25  0.2  ") + power + "  150.0") +
                                  "  3 0 10 0.02 15 150\n");
    ASSERT_EQ(run_program(kProgram, dir).status, 0);
    const Records r = parse(dir.read("rvrsres.dat"));
    std::size_t below_a1 = 2;
    while (below_a1 < r.size() && r[below_a1][kRpm] > 0.375 * 150) ++below_a1;
    ASSERT_LT(below_a1, r.size());
    for (std::size_t i = 3; i < r.size(); ++i) {
      ASSERT_LE(r[i][kSpeed], r[i - 1][kSpeed]) << "record " << i + 1;
      if (i > below_a1) {
        ASSERT_LT(r[i][kRpm], 0.0) << "record " << i + 1;
      }
    }
    EXPECT_LT(r.back()[kTime], 7200.0);
    EXPECT_LE(r.back()[kSpeed], 0.3858);  // below 5 % of the approach speed, to the printed digits
  }
}

// Approach revolutions of 0 start the same reversal as any others: the
// engine is stopped at the order and put astern when the screw, started from
// the revolutions at advance ratio 1.0, has slowed to A1. (Put astern during
// the set-up, the run stopped after 283.1 s and 11.5 ship lengths against
// 310.7 s and 13.3.)
TEST(RvrsProgram, ReversalFromApproachRevolutionsZeroAsFromAnyOther) {
  std::vector<Records> runs;
  for (const char* nk : {"0", "1"}) {
    TempDir dir;
    prepare(dir, std::string("3 0 10 0.02 15 ") + nk);
    ASSERT_EQ(run_program(kProgram, dir).status, 0);
    runs.push_back(parse(dir.read("rvrsres.dat")));
  }
  ASSERT_EQ(runs[0].size(), runs[1].size());
  for (std::size_t i = 2; i < runs[0].size(); ++i) {
    EXPECT_EQ(runs[0][i][kTime], runs[1][i][kTime]);
    EXPECT_NEAR(runs[0][i][kDistance], runs[1][i][kDistance], 0.1) << "record " << i + 1;
    EXPECT_EQ(runs[0][i][kRpm] < 0, runs[1][i][kRpm] < 0) << "record " << i + 1;
  }
}

TEST(RvrsProgram, FreeBrakingWithoutApproachRevolutions) {
  // nk = 0: the loop starts from the revolutions at advance ratio 1.0,
  // 60 (1 - w) Vx 0.51444 / Dp = 86.81 rpm, not from 0 * infinity.
  TempDir dir;
  prepare(dir, "2 7189.9 10 0.05 15 0");
  const auto run = run_program(kProgram, dir);
  EXPECT_EQ(run.status, 0);
  const std::string text = dir.read("rvrsres.dat");
  EXPECT_EQ(text.find("NaN"), std::string::npos) << text;
  const Records r = parse(text);
  ASSERT_EQ(r.size(), 8u);
  EXPECT_NEAR(r[2][kRpm], 86.81, 1.5);
}

// Approach revolutions so few that the advance ratio at them overflows a
// single-precision number (1e-37 rpm and below) run as revolutions of 0: the
// records from the start of the loop on are those of nk = 0, byte for byte
// (the scaling by them gave Infinity in the third record).
TEST(RvrsProgram, ApproachRevolutionsTooFewForTheirAdvanceRatioRunAsZero) {
  for (const char* manoeuvre : {"2 0 10 0.02 15 ", "3 0 10 0.02 15 "}) {
    std::string zero;
    for (const char* nk : {"0", "1e-37", "1e-45"}) {
      SCOPED_TRACE(std::string(manoeuvre) + nk);
      TempDir dir;
      prepare(dir, manoeuvre + std::string(nk));
      const auto run = run_program(kProgram, dir);
      ASSERT_EQ(run.status, 0) << run.err;
      const std::string text = dir.read("rvrsres.dat");
      const std::string loop = text.substr(text.find('\n', text.find('\n') + 1) + 1);
      if (zero.empty()) zero = loop;
      EXPECT_EQ(loop, zero);
    }
  }
}

// "resist.dat" with one of its records replaced.
std::string resist_with(int record, const std::string& text) {
  std::istringstream in(resist());
  std::string out, l;
  for (int i = 1; std::getline(in, l); ++i) out += (i == record ? text : l) + "\n";
  return out;
}

// Input the program refuses, one row a kind: the mode, the time step, each
// range (a value outside it, named with its unit and range; a value of the
// manoeuvre only where that manoeuvre uses it), the points of "resist.dat"
// named with their record, the values that must belong together. The line
// naming the value, the result file left without records, the input and
// "resist.dat" kept, status 1.
TEST(RvrsProgram, RefusedRunsLeaveAnEmptyResultFile) {
  struct Case {
    const char* manoeuvre;
    const char* line;
    std::string ship = ship_with(0, "");  // as in ship.dat
    std::string resist_dat = resist();
  } cases[] = {
      {"0 0 2 0.02 0 0",
       " Error\r\n Error: the manoeuvre must be 1 (acceleration), 2 (free braking) or 3 (reversing), mode=   "
       "0.0000000    \r\n"},
      {"4 0 2 0.02 0 0",
       " Error\r\n Error: the manoeuvre must be 1 (acceleration), 2 (free braking) or 3 (reversing), mode=   "
       "4.0000000    \r\n"},
      {"2.5 0 2 0.02 15 100",
       " Error\r\n Error: the manoeuvre must be 1 (acceleration), 2 (free braking) or 3 (reversing), mode=   "
       "2.5000000    \r\n"},
      {"1 0 2 0 0 0", " Error: the time step dt must be a positive number\r\n"},
      {"2 0 2 -0.01 15 100", " Error: the time step dt must be a positive number\r\n"},
      // More than ten million steps to the time limit.
      {"1 0 2 1e-30 0 0",
       " Error: the run to 7200 s would take more than 10000000 time steps, dt=  1.00000000E-30 t0+t_d=   2.0000000    \r\n"},
      {"2 -7200 2 1e-3 15 100",
       " Error: the run to 7200 s would take more than 10000000 time steps, dt=  1.00000005E-03 t0+t_d=  -7198.0000    \r\n"},
      // Ranges of the ship, screw and engine.
      {"2 0 2 0.02 15 100", " Length between perpendiculars Lpp must be 0.5 to 3000 m!!! Lpp=  -100.00000    \r\n",
       ship_with(1, "  -100.0  16.0  6.0  6500.0  0.5")},
      {"1 0 2 0.02 0 0", " Displaced volume vd must be 0.0001 to 1E+07 m3!!! vd=   0.0000000    \r\n",
       ship_with(1, "  100.0  16.0  6.0  0  0.5")},
      {"3 0 2 0.02 15 100", " Water density Ro must be 0.9 to 1.1 t/m3!!! Ro=   1025.0000    \r\n",
       ship_with(2, "  1025  1.0  4.0  1.0  0.7")},
      {"3 0 2 0.02 15 100", " Pitch ratio P_D must be 0.2 to 3!!! P_D=   5.0000000    \r\n",
       ship_with(2, "  1.025  1.0  4.0  5.0  0.7")},
      {"1 0 2 0.02 0 0", " Nominal revolutions n_nom must be 5 to 50000 rpm!!! n_nom=   0.0000000    \r\n",
       ship_with(3, "  5  0.25  0.2  4000.0  0")},
      {"3 0 2 0.02 15 100", " Engine power Psn must be 0.01 to 1E+06 kW!!! Psn=  -4000.0000    \r\n",
       ship_with(3, "  5  0.25  0.2  -4000.0  150.0")},
      {"3 0 2 0.02 15 100",
       " Polar moment of inertia of the shafting yx must be 0 to 1E+07 kg m2!!! yx= -2.00000000E+09\r\n",
       ship_with(4, "  0.98  -2e9")},
      // Ranges of the manoeuvre.
      {"2 -1e9 2 0.02 15 100", " Time of the first record t0 must be -7200 to 7200 s!!! t0= -1.00000000E+09\r\n"},
      {"2 0 -10 0.02 15 100", " Delay t_d must be 0 to 7200 s!!! t_d=  -10.000000    \r\n"},
      {"2 0 2 0.02 0 100", " Approach speed Vx must be 0.1 to 300 kn!!! Vx=   0.0000000    \r\n"},
      {"3 0 2 0.02 15 -150", " Approach revolutions nk must be 0 to 50000 rpm!!! nk=  -150.00000    \r\n"},
      {"1 0 2 0.02 0 1e9", " Distance limit nk must be 0 to 1E+06 ship lengths!!! nk=  1.00000000E+09\r\n"},
      // "resist.dat".
      {"2 0 2 0.02 15 100",
       " resist.dat, record 3: Resistance R must be 0 to 100000 kN!!! R=  1.00000002E+30\r\n", ship_with(0, ""),
       resist_with(3, "     12.00     1e30   1388.99     0.000     0.000")},
      {"2 0 2 0.02 15 100", " resist.dat, record 1: Speed V must be 0.1 to 300 kn!!! V=  -8.0000000    \r\n",
       ship_with(0, ""), resist_with(1, "     -8.00    100.00    411.55     0.000     0.000")},
      {"2 0 2 0.02 15 100",
       " resist.dat, record 3: Speed V must be above that of the record before!!! V=   10.000000    \r\n",
       ship_with(0, ""), resist_with(3, "     10.00    225.00   1388.99     0.000     0.000")},
      // Values that belong to no one hull.
      {"2 0 2 0.02 15 100",
       " Block coefficient vd/(Lpp b Tm) Cb must be 0.1 to 1!!! Cb=   1.3541666    \r\n",
       ship_with(1, "  100.0  16.0  6.0  13000.0  0.5")},
      {"3 0 2 0.02 15 100",
       " Error: the mass with added mass must be positive (check Tm and b), m=  -540.17505    \r\n",
       ship_with(1, "  100.0  0.5  20.0  500.0  0.5")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TempDir dir;
    dir.write("resist.dat", c.resist_dat);
    dir.write("rvrsdata.dat", c.ship + "  " + c.manoeuvre + "\n");
    dir.write("rvrsres.dat", "stale trajectory of an earlier run\r\n");
    const auto run = run_program(kProgram, dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(dir.read("rvrsres.dat"), "");
    EXPECT_TRUE(run.out.ends_with(std::string("  \r\n") + c.line)) << run.out;
    EXPECT_EQ(dir.listing(), "resist.dat rvrsdata.dat rvrsres.dat");
    EXPECT_EQ(dir.read("rvrsdata.dat"), c.ship + "  " + c.manoeuvre + "\n");
    EXPECT_EQ(dir.read("resist.dat"), c.resist_dat);
  }
}

// Values a manoeuvre does not use are not checked: the blade count, Omega
// and Eta_v (shown only), the engine in free braking, the approach speed in
// acceleration from rest. Each run gives the golden result of its manoeuvre.
TEST(RvrsProgram, ValuesAManoeuvreDoesNotUseAreNotChecked) {
  struct Case {
    std::string ship;
    const char* manoeuvre;
    const char* golden;
  } cases[] = {
      {"  100.0  16.0  6.0  6500.0  -1e30\n  1.025  1.0  4.0  1.0  0.7\n  -5  0.25  0.2  4000.0  150.0\n"
       "  1e30  20000.0\n",
       "1 0 2 0.05 -5 0", "mode1_nk0.res"},
      {ship_with(3, "  5  0.25  0.2  0  0"), "2 7189.9 10 0.05 15 120", "mode2_time_limit.res"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.manoeuvre);
    TempDir dir;
    dir.write("resist.dat", resist());
    dir.write("rvrsdata.dat", c.ship + "  " + c.manoeuvre + "\n");
    const auto run = run_program(kProgram, dir);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(dir.read("rvrsres.dat"), read_file(kData + "/" + c.golden));
  }
}

// A run whose motion runs away is refused, naming the time, the speed and the
// revolutions: a 5 m boat with a 0.18 m screw and no shafting inertia in
// free braking, whose screw follows the water within some hundredths of a
// second: at a step of 0.05 s (taken as 0.02 s) and 0.01 s the revolutions
// swing ever wider; at 0.005 s the run goes through. The example's screw on
// a 0.62 m hull runs away in the crash stop. The refusal leaves
// "rvrsres.dat" as every refusal does, though records were written before
// it: an earlier one without records, none where there was none.
TEST(RvrsProgram, ARunawayMotionIsRefused) {
  const std::string boat = "  4.793  0.8907  0.2304  0.58  0.5\n  1.025  1.0  0.1817  0.88  0.698\n"
                           "  4  0.339  0.11  0.011  3522.3\n  1  0\n";
  const std::string boat_resist = "      0.80      0.00\n      1.11      0.00\n      1.43      0.00\n"
                                  "      1.59      0.01\n      1.75      0.01\n";
  const struct {
    std::string data, resist;
  } cases[] = {
      {boat + "  2 0 10 0.05 1.5916 2930.8\n", boat_resist},
      {boat + "  2 0 10 0.01 1.5916 2930.8\n", boat_resist},
      {ship_with(1, "0.620528 0.14201 0.0119088 0.000317268 0.5") + "  3  0.0  10.0  0.02  15.0  150.0\n", resist()},
  };
  for (const auto& c : cases) {
    for (const bool earlier : {true, false}) {
      SCOPED_TRACE(c.data + (earlier ? " an earlier rvrsres.dat" : " none"));
      TempDir dir;
      dir.write("resist.dat", c.resist);
      dir.write("rvrsdata.dat", c.data);
      if (earlier) dir.write("rvrsres.dat", "an earlier run's records\r\n");
      const auto run = run_program(kProgram, dir);
      EXPECT_EQ(run.status, 1);
      EXPECT_NE(run.out.find(" Error: the motion runs away (a time step too large for this ship and screw, or "
                             "values that belong to no one ship) at t="),
                std::string::npos)
          << run.out;
      EXPECT_EQ(dir.read("rvrsdata.dat"), c.data);
      EXPECT_EQ(dir.listing(), earlier ? "resist.dat rvrsdata.dat rvrsres.dat" : "resist.dat rvrsdata.dat");
      if (earlier) {
        EXPECT_EQ(dir.read("rvrsres.dat"), "");
      }
    }
  }
  TempDir dir;
  dir.write("resist.dat", boat_resist);
  dir.write("rvrsdata.dat", boat + "  2 0 10 0.005 1.5916 2930.8\n");
  EXPECT_EQ(run_program(kProgram, dir).status, 0);
}

// At the corners of the ranges, for each manoeuvre, the run writes its
// results or names what it refuses, never a file failure or an internal
// fault, and a result file holds numbers only. The hulls: every value at its
// lower bound; every value at its upper bound (no one hull: refused for its
// block coefficient); a tiny slow boat (0.5 m, a 2 cm screw, 10 W at 3000
// rpm); a huge fast ship (3000 m, 10^7 m3, a 20 m screw, 10^6 kW at 60 rpm).
// Each with "resist.dat" at the lowest and at the highest speeds and
// resistances. The clock values stay near the time limit, to keep the files
// small.
TEST(RvrsProgram, CornersOfTheRangesGiveResultsOrANamedRefusal) {
  const std::string hulls[] = {
      "0.5 0.05 0.01 1e-4 0 0.9 0.1 0.01 0.2 0.1 4 -0.5 -0.5 0.01 5 0 0",
      "3000 500 100 1e7 0 1.1 10 20 3 2 4 0.9 0.9 1e6 50000 0 1e7",
      "0.5 0.1 0.03 7.5e-4 0 1.0 1 0.02 1 0.5 4 0.2 0.15 0.01 3000 0 0",
      "3000 100 40 1e7 0 1.025 1 20 1.4 1 4 0.3 0.2 1e6 60 0 1e7",
  };
  const std::string curves[] = {
      "0.10 0.00\n0.20 0.00\n0.30 0.00\n0.40 0.00\n0.50 0.00\n",
      "296 1e5\n297 1e5\n298 1e5\n299 1e5\n300 1e5\n",
  };
  const char* manoeuvres[] = {"1 7100 0 0.02 0 0",     "1 7100 7200 0.02 0 1e6", "2 7100 0 0.02 0.1 0",
                              "2 7100 0 0.02 300 50000", "3 7100 0 0.02 0.1 0",   "3 7100 0 0.02 300 50000"};
  int written = 0;
  for (const std::string& hull : hulls)
    for (const std::string& curve : curves)
      for (const char* manoeuvre : manoeuvres) {
        SCOPED_TRACE(hull + " / " + manoeuvre + " / " + curve.substr(0, 8));
        TempDir dir;
        dir.write("resist.dat", curve);
        dir.write("rvrsdata.dat", hull + "\n" + manoeuvre + "\n");
        const auto run = run_program(kProgram, dir);
        ASSERT_TRUE(run.status == 0 || run.status == 1) << run.status << run.err;
        if (run.status == 1) {  // the last line names the value
          const std::string last = qv::testing::records(run.out).back();
          EXPECT_TRUE(last.find("!!!") != std::string::npos || last.starts_with(" Error: ")) << last;
          continue;
        }
        const std::string result = dir.read("rvrsres.dat");
        EXPECT_GE(parse(result).size(), 4u);
        for (const char* junk : {"Inf", "NaN", "*"}) EXPECT_EQ(result.find(junk), std::string::npos) << result;
        ++written;
      }
  EXPECT_GE(written, 12);
}

TEST(RvrsProgram, ResistanceFile) {
  // Missing: the file-layer failure; nothing created, input kept, the earlier
  // results left without records.
  TempDir dir;
  dir.write("rvrsdata.dat", ship() + "  1 0 2 0.02 0 0\n");
  dir.write("rvrsres.dat", "earlier\r\n");
  const auto run = run_program(kProgram, dir);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("resist.dat"), std::string::npos) << run.err;
  EXPECT_EQ(dir.listing(), "rvrsdata.dat rvrsres.dat");
  EXPECT_EQ(dir.read("rvrsres.dat"), "");
}

TEST(RvrsProgram, InputSelection) {
  // Both present: the data file is read and deleted, the task file stays.
  {
    TempDir dir;
    prepare(dir, "1 0 2 0.05 0 0");
    dir.write("tmp4.tsk", ship() + "  4 0 2 0.05 0 0\n");
    const auto run = run_program(kProgram, dir);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(dir.read("rvrsres.dat"), read_file(kData + "/mode1_nk0.res"));
    EXPECT_EQ(dir.listing(), "resist.dat rvrsres.dat tmp4.tsk");
  }
  // The task file alone.
  {
    TempDir dir;
    prepare(dir, "1 0 2 0.05 0 0", "tmp4.tsk");
    EXPECT_EQ(run_program(kProgram, dir).status, 0);
    EXPECT_EQ(dir.read("rvrsres.dat"), read_file(kData + "/mode1_nk0.res"));
    EXPECT_EQ(dir.listing(), "resist.dat rvrsres.dat");
  }
  // Neither: a line naming both, one line read, nothing touched, status 1.
  {
    TempDir dir;
    dir.write("resist.dat", resist());
    const auto run = run_program(kProgram, dir, "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(dir.listing(), "resist.dat");
    using namespace qv::literals;
    const std::string last_banner_line = std::string(" ") + std::string("РАЗГОН, ВЫБЕГ И РЕВЕРС СУДНА"_866) + "\r\n";
    EXPECT_TRUE(run.out.ends_with(last_banner_line + " Input file rvrsdata.dat or tmp4.tsk is absent!!!\r\n"))
        << run.out;
  }
}

// A disk that fills while the trajectory is written (a file-size limit on the
// process) is a file failure that keeps the input.
TEST(RvrsProgram, AFullDiskKeepsTheInput) {
  TempDir dir;
  prepare(dir, "2 0 10 0.02 15 120");
  const auto run = qv::testing::run_program(kProgram, dir, "\n", {2000});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("rvrsres.dat: cannot write the file"), std::string::npos) << run.err;
  EXPECT_TRUE(dir.exists("rvrsdata.dat"));
}

}  // namespace
