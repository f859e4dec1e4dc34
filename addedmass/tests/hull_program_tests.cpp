// The added-mass program run on small task files: the reading of "INA.",
// the station table as "OUT.geo" shows it, the volume line, and the input
// the program refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "qv_testing.hpp"

namespace {

using qv::testing::crlf;
using qv::testing::read_file;
using qv::testing::run_program;
using qv::testing::TempDir;

constexpr const char* kProgram = "Quelvarion_AddedMass";

std::string data(const char* name) { return read_file(std::string(QV_TEST_DATA) + "/" + name); }

// A task file: title, settings, switches, then the hull records given.
std::string task(const std::string& hull, const std::string& settings = "1025 40 100 1 1 1000 0 0 0 0") {
  return "Test hull\n" + settings + "\n0 0 0 0 0 0 0 0 0 0\n" + hull;
}

// The three-station hull of the golden files: L 20, T 2, three points a
// station at z = -2, -1, 0.
std::string hull3(const std::string& mirror, const std::string& shift) {
  return "20 2\n3 " + mirror + " " + shift + "\n3\n0 0.5 1.0\n1.0 1.5 2.0\n0.2 0.4 0.6\n";
}

bool has_line(const std::string& out, const std::string& line) {
  return out.find(line + "\r\n") != std::string::npos;
}

TEST(HullProgram, MirroredContoursAndTheVolumeOfTheRealHull) {
  TempDir dir;
  dir.write("INA", task(hull3("1", "0")));
  const auto r = run_program(kProgram, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  // Five points a station: z1, z2, z3, -z2, -z1.
  EXPECT_EQ(dir.read("OUT.geo"), data("hull_mirror.geo"));
  EXPECT_FALSE(dir.exists("INA"));
  // Double body 156 m3, the real hull half of it.
  EXPECT_TRUE(has_line(r.out, " V=   78.000000      m^3")) << r.out;
  EXPECT_TRUE(has_line(r.out, " L, T =   20.000000       2.0000000    ")) << r.out;
  EXPECT_TRUE(has_line(r.out, "   1025.0   40  100     1.00     1.00  1000.00     0.00     0.00     0.00"))
      << r.out;
  // The ellipsoid's breadth from the waterline point of station NS/2 = 1
  // (half-breadth 1.0), not of the middle station (2.0).
  std::istringstream outa(dir.read("OUTA"));
  std::string line;
  for (int i = 0; i < 13; ++i) std::getline(outa, line);
  EXPECT_EQ(line, "         20.000          2.000          2.000\r");
}

TEST(HullProgram, ShiftComesBeforeTheMirror) {
  TempDir dir;
  dir.write("INA", task(hull3("1", "0.5")));
  const auto r = run_program(kProgram, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  // Heights lowered by 0.5, then mirrored about z = 0: -2.5 -1.5 -0.5 1.5 2.5.
  EXPECT_EQ(dir.read("OUT.geo"), data("hull_mirror_shift.geo"));
  EXPECT_TRUE(has_line(r.out, " V=   101.75000      m^3")) << r.out;
}

TEST(HullProgram, PointLineLayoutAndTruncatedPanelCount) {
  // Two stations over 25 m, 13 points over a draught of 3 m: point 7 of
  // station 1 lies at x = -12.5, z = -1.5; its half-breadth is 3.25.
  TempDir dir;
  std::string hull = "25 3\n2 0 0\n13\n";
  for (int t = 0; t < 2; ++t) hull += "0 0.5 1 1.5 2 2.5 3.25 3.5\n 3.6 3.7 3.8 3.9 4\n";
  dir.write("INA", task(hull, "1000 399.99 50.7 0.5 1 1000 0 1.5 -2 7"));
  const auto r = run_program(kProgram, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream geo(dir.read("OUT.geo"));
  std::string line;
  for (int i = 0; i < 8; ++i) std::getline(geo, line);
  EXPECT_EQ(line, "Point(   7) = { -12.500,  3.250, -1.500,n};\r");
  // NPAN and PCT truncated toward zero; IPASS not echoed.
  EXPECT_TRUE(has_line(r.out, "   1000.0  399   50     0.50     1.00  1000.00     0.00     1.50    -2.00"))
      << r.out;
}

TEST(HullProgram, HugePanelRequestIsLoweredWithAConsoleLine) {
  // NPAN 1e12 is held at the largest integer (shown as asterisks in its I5
  // field); the segments per contour stop at 49, since a station holds 50
  // points: 2 gaps x 2 triangles x 49 on each side, 392 on the whole hull.
  TempDir dir;
  dir.write("INA", task(hull3("1", "0"), "1025 1e12 100 1 1 1000 0 0 0 0"));
  const auto r = run_program(kProgram, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has_line(r.out, "   1025.0*****  100     1.00     1.00  1000.00     0.00     0.00     0.00"))
      << r.out;
  EXPECT_TRUE(has_line(r.out, " Panels asked for: 2147483647, made: 392 (at most 4000 a side of the hull, 50 "
                              "points a station)"))
      << r.out;
  std::istringstream outa(dir.read("OUTA"));
  std::string line;
  for (int i = 0; i < 12; ++i) std::getline(outa, line);
  EXPECT_EQ(line.substr(0, 5), " 392 ");
}

TEST(HullProgram, FortyFiveStationsAreAccepted) {
  TempDir dir;
  std::string hull = "90 4\n45 0 0\n2\n";
  for (int t = 0; t < 45; ++t) hull += "1 2\n";  // z = -4, 0: section area 2·4·3/2 = 12
  dir.write("INA", task(hull, "1025 100 100 1 1 1000 0 0 0 0"));
  const auto r = run_program(kProgram, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(dir.exists("INA"));
  const std::string geo = dir.read("OUT.geo");
  EXPECT_EQ(std::count(geo.begin(), geo.end(), '\n'), 1 + 45 * 2);
  EXPECT_NE(geo.find("Point(  90) = {  45.000,  2.000,  0.000,n};\r\n"), std::string::npos);
  // Unmirrored: the printed V is half the displaced volume 90·12, summed
  // station by station in single precision over a spacing of 90/44.
  EXPECT_TRUE(has_line(r.out, " V=   540.00012      m^3")) << r.out;
}

struct Refusal {
  const char* what;
  std::string hull;     // records 4 to 6 and the offsets
  const char* line;     // the console line
  bool points = false;  // refused after the hull points went to "OUT.geo"
};

TEST(HullProgram, InputThatCannotBeHeldIsRefusedAndKept) {
  auto stations = [](int ns, int m) {
    std::string s;
    for (int t = 0; t < ns; ++t) {
      for (int j = 0; j < m; ++j) s += "1 ";
      s += "\n";
    }
    return s;
  };
  const Refusal cases[] = {
      {"46 stations", "20 2\n46 0 0\n2\n" + stations(46, 2), "  Error - Number of station is more 45!"},
      {"one station", "20 2\n1 0 0\n2\n" + stations(1, 2), "  Error - Number of station is less 2!"},
      {"mirror switch 2", "20 2\n3 2 0\n2\n" + stations(3, 2), "  Error - MIRROR must be 0 or 1!"},
      {"51 points", "20 2\n3 0 0\n51\n" + stations(3, 51),
       "  Error - Number of points on station is more 50!"},
      {"26 points mirrored", "20 2\n3 1 0\n26\n" + stations(3, 26),
       "  Error - Number of points on station is more 25 with MIRROR = 1!"},
      {"one point", "20 2\n3 0 0\n1\n" + stations(3, 1), "  Error - Number of points on station is less 2!"},
      {"zero length", "0 2\n3 0 0\n2\n" + stations(3, 2), "  Error - Length L must be more 0!"},
      {"negative draught", "20 -2\n3 0 0\n2\n" + stations(3, 2), "  Error - Draught T must be more 0!"},
      // The equivalent ellipsoid's integrals divide by its half-breadth.
      {"all half-breadths 0", "20 2\n3 0 0\n2\n0 0\n0 0\n0 0\n",
       "  Error - Half-breadth at the waterline of station 1 must be more 0! B=   0.0000000    ", true},
  };
  for (const Refusal& c : cases) {
    TempDir dir;
    const std::string ina = task(c.hull);
    dir.write("INA", ina);
    const auto r = run_program(kProgram, dir);
    EXPECT_EQ(r.status, 0) << c.what << r.err;
    EXPECT_TRUE(has_line(r.out, c.line)) << c.what << "\n" << r.out;
    EXPECT_EQ(r.out.find(" V="), std::string::npos) << c.what;
    EXPECT_EQ(dir.read("INA"), ina) << c.what;
    if (!c.points) {
      EXPECT_EQ(dir.read("OUT.geo"), "n=0.1;\r\n") << c.what;
    }
    EXPECT_FALSE(dir.exists("OUTA")) << c.what;
  }
}

TEST(HullProgram, MissingTaskFile) {
  TempDir dir;
  const auto r = run_program(kProgram, dir, "\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, crlf(" File INA. is absent!!!\n"));
  EXPECT_EQ(dir.listing(), "");
}

TEST(HullProgram, TruncatedTaskFileIsAFileFailure) {
  TempDir dir;
  const std::string ina = task("20 2\n3 0 0\n3\n1 1 1\n1 1\n");
  dir.write("INA", ina);
  const auto r = run_program(kProgram, dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("INA, line 8: the file ends here"), std::string::npos) << r.err;
  EXPECT_EQ(dir.read("INA"), ina);
}

// "INA." is consumed once the hull is read, but a failure after that keeps
// it: a typed result name in a folder that does not exist, the end of input
// at the prompt for that name, a disk that fills while "OUTA." is written.
TEST(HullProgram, FailuresAfterTheHullIsReadKeepTheTask) {
  const struct {
    const char* what;
    const char* flags;
    const char* typed;
    long long file_size;
    const char* message;
  } cases[] = {
      {"result name in a missing folder", "0 0 0 2 0 0 0 0 0 0", "nofolder/R\n", -1,
       "nofolder/R: cannot create the file: No such file or directory"},
      {"input ends at the prompt", "0 0 0 2 0 0 0 0 0 0", "", -1, "standard input: the input is empty"},
      {"disk full while OUTA. is written", "0 0 0 0 0 0 0 0 0 0", "\n", 600, "OUTA: cannot write the file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string ina = "Test hull\n1025 4 100 0.1 1 1000 0 0 0 0\n" + std::string(c.flags) +
                            "\n4 1\n3 0 0\n2\n0.5 1.0\n1.0 1.5\n0.5 1.0\n";
    dir.write("INA", ina);
    const auto r = qv::testing::run_program(kProgram, dir, c.typed, {c.file_size});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(dir.read("INA"), ina);
  }
}

}  // namespace
