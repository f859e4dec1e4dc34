// The manoeuvre computed without a working directory: the records the
// simulation hands to its writer, written as the program writes them, are
// the checked golden files; a motion that runs away comes back as a refusal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "REVERS.hpp"
#include "qv_testing.hpp"

namespace qv::stopping {
namespace {

using qv::testing::read_file;

const std::string kData = QV_TEST_DATA;

// Records written in memory, each ended as in a file.
class Text : public qv::RecordOut {
 public:
  std::string text;

 protected:
  void put_record(std::string_view record, const qv::Where&) override {
    text.append(record);
    text.append("\r\n");
  }
};

std::vector<float> numbers(const std::string& text) {
  std::vector<float> out;
  std::istringstream in(text);
  for (std::string word; in >> word;) out.push_back(std::strtof(word.c_str(), nullptr));
  return out;
}

// The input of a ship's 17 values and a manoeuvre's 6, in the order of the
// input file.
RvrsInput input_of(const std::string& ship, const std::string& manoeuvre) {
  const std::vector<float> v = numbers(ship + " " + manoeuvre);
  EXPECT_EQ(v.size(), 23u);
  return {v[0],  v[1],  v[2],  v[3],  v[4],  v[5],  v[6],  v[7],  v[8],  v[9],  v[10], v[11],
          v[12], v[13], v[14], v[15], v[16], v[17], v[18], v[19], v[20], v[21], v[22]};
}

// The speed and resistance of each record of a "resist.dat".
ResistanceCurve curve_of(const std::string& resist_dat) {
  ResistanceCurve points{};
  std::istringstream in(resist_dat);
  std::string line;
  for (ResistancePoint& p : points) {
    std::getline(in, line);
    const std::vector<float> v = numbers(line);
    p = {v.at(0), v.at(1)};
  }
  return points;
}

struct Simulated {
  std::string records;
  std::optional<qv::Refusal> refused;
};

Simulated simulated(const RvrsInput& in, const ResistanceCurve& points) {
  RvrsState st;
  start_run(st, in, points);
  Text out;
  Simulated run;
  run.refused = simulate(st, {in.nn, in.t0, in.t_d, in.dt, in.Vx, in.nk},
                         [&out](const ResultRecord& r) { write_result(out, r); });
  run.records = out.text;
  return run;
}

TEST(RvrsSimulation, RecordsAreTheCheckedGoldens) {
  struct Case {
    const char* manoeuvre;
    const char* golden;
  } cases[] = {
      {"1 0 2 0.05 0 0", "mode1_nk0.res"},
      {"2 7189.9 10 0.05 15 120", "mode2_time_limit.res"},
      {"3 7189.9 10 0.02 8 100", "mode3_reversal.res"},
  };
  const ResistanceCurve points = curve_of(read_file(kData + "/resist.dat"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.manoeuvre);
    const RvrsInput in = input_of(read_file(kData + "/ship.dat"), c.manoeuvre);
    ASSERT_FALSE(refusal_of_run(in, points));
    const Simulated run = simulated(in, points);
    EXPECT_FALSE(run.refused);
    EXPECT_EQ(run.records, read_file(kData + "/" + c.golden));
  }
}

// A 5 m boat whose screw follows the water within some hundredths of a
// second: its input passes every check, and at a step of 0.02 s the
// revolutions swing ever wider until the simulation stops with a refusal
// naming the time, the speed and the revolutions.
TEST(RvrsSimulation, ARunawayMotionComesBackAsARefusal) {
  const RvrsInput boat = input_of("4.793 0.8907 0.2304 0.58 0.5  1.025 1.0 0.1817 0.88 0.698  4 0.339 0.11 0.011 "
                                  "3522.3  1 0",
                                  "2 0 10 0.05 1.5916 2930.8");
  const ResistanceCurve points = curve_of("0.80 0.00\n1.11 0.00\n1.43 0.00\n1.59 0.01\n1.75 0.01\n");
  ASSERT_FALSE(refusal_of_run(boat, points));
  const Simulated run = simulated(boat, points);
  ASSERT_TRUE(run.refused);
  EXPECT_TRUE(run.refused->text.starts_with("Error: the motion runs away (a time step too large for this ship and "
                                            "screw, or values that belong to no one ship) at t="))
      << run.refused->text;
  EXPECT_NE(run.refused->text.find(" V= "), std::string::npos);
  EXPECT_TRUE(run.refused->text.ends_with(" n="));
  EXPECT_EQ(run.refused->values.size(), 1u);
  EXPECT_GE(qv::testing::records(run.records).size(), 3u);  // the set-up records and the loop's first
}

}  // namespace
}  // namespace qv::stopping
