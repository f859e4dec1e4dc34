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

TEST(HullProgram, LargestPanelRequestIsLoweredWithAConsoleLine) {
  // NPAN 99999, the largest its I5 field shows: the segments per contour
  // stop at 49, since a station holds 50 points. The hull is closed by
  // flats of bottom (stations 2 and 3) and transoms (stations 1 and 3): its
  // two gaps in four strips each, 8 x 2 x 49 triangles on each side, less
  // the 16 of no area where station 1's flat of bottom has no breadth (its
  // keel lies on the centre plane); the transoms 64 triangles (station 1,
  // its 33 side segments less the two at the centre plane) and 90
  // (station 3, its 45 side segments): 922 a side, 1844 on the whole hull.
  TempDir dir;
  dir.write("INA", task(hull3("1", "0"), "1025 99999 100 1 1 1000 0 0 0 0"));
  const auto r = run_program(kProgram, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has_line(r.out, "   1025.099999  100     1.00     1.00  1000.00     0.00     0.00     0.00"))
      << r.out;
  EXPECT_TRUE(has_line(r.out, " Panels asked for: 99999, made: 1844 (at most 4000 a side of the hull, 50 "
                              "points a station)"))
      << r.out;
  std::istringstream outa(dir.read("OUTA"));
  std::string line;
  for (int i = 0; i < 12; ++i) std::getline(outa, line);
  EXPECT_EQ(line.substr(0, 5), "1844 ");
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

// A refused task: status 1, the console line naming the value, "INA." kept
// as it was, an earlier "OUTA." left without records, no "OUT.geo" created,
// nothing computed.
void expect_refused(const std::string& ina, const std::string& line, const std::string& typed = "\n",
                    const char* listing = nullptr) {
  TempDir dir;
  dir.write("INA", ina);
  dir.write("OUTA", "an earlier report\r\n");
  const auto r = run_program(kProgram, dir, typed);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_TRUE(has_line(r.out, line)) << r.out;
  EXPECT_EQ(dir.read("INA"), ina);
  EXPECT_FALSE(dir.exists("OUT.geo"));
  EXPECT_EQ(dir.read("OUTA"), "");
  if (listing) {
    EXPECT_FALSE(dir.exists(listing)) << "the listing of a refused task, made by its run";
  }
}

// Offsets of NS stations of m points, every half-breadth y.
std::string stations(int ns, int m, const char* y = "1") {
  std::string s;
  for (int t = 0; t < ns; ++t) {
    for (int j = 0; j < m; ++j) s += std::string(y) + " ";
    s += "\n";
  }
  return s;
}

TEST(HullProgram, EveryValueOutsideItsRangeOrLeftUnsetIsRefused) {
  const std::string hull = hull3("0", "0");  // 20 m x 2 m, keel 2 m deep
  const struct {
    const char* what;
    std::string settings;  // record 2
    std::string hull;      // records 4 to 6 and the offsets
    const char* line;      // the console line
  } cases[] = {
      // Record 2, each value at a wrong sign, unit or magnitude.
      {"density negative", "-1025 40 100 1 1 1000 0 0 0 0", hull,
       " Fluid density RHO must be 900 to 1100 kg/m3!!! RHO=  -1025.0000    "},
      {"density in t/m3", "1.025 40 100 1 1 1000 0 0 0 0", hull,
       " Fluid density RHO must be 900 to 1100 kg/m3!!! RHO=   1.0250000    "},
      {"density 1e38", "1e38 40 100 1 1 1000 0 0 0 0", hull,
       " Fluid density RHO must be 900 to 1100 kg/m3!!! RHO=  9.99999968E+37"},
      {"no panels", "1025 0.5 100 1 1 1000 0 0 0 0", hull,
       " Panels requested NPAN must be 1 to 99999!!! NPAN=  0.50000000    "},
      {"panels 1e12", "1025 1e12 100 1 1 1000 0 0 0 0", hull,
       " Panels requested NPAN must be 1 to 99999!!! NPAN=  9.99999996E+11"},
      {"percentage", "1025 40 150 1 1 1000 0 0 0 0", hull,
       " Percentage of panels summed PCT must be 0 to 100 %!!! PCT=   150.00000    "},
      {"admissible error 0", "1025 40 100 0 1 1000 0 0 0 0", hull,
       " Admissible error of the iteration EPS must be 0.001 to 10 %!!! EPS=   0.0000000    "},
      {"admissible error 100", "1025 40 100 100 1 1000 0 0 0 0", hull,
       " Admissible error of the iteration EPS must be 0.001 to 10 %!!! EPS=   100.00000    "},
      {"panel type 3", "1025 40 100 1 3 1000 0 0 0 0", hull, " Switch PTYPE must be 1 or 2!!! PTYPE=   3.0000000    "},
      {"panel type 1.5", "1025 40 100 1 1.5 1000 0 0 0 0", hull,
       " Switch PTYPE must be 1 or 2!!! PTYPE=   1.5000000    "},
      {"depth negative", "1025 40 100 1 1 -10 0 0 0 0", hull,
       " Water depth DEPTH must be 0.01 to 99999 m!!! DEPTH=  -10.000000    "},
      {"slope 60", "1025 40 100 1 1 1000 60 0 0 0", hull,
       " Bottom slope SLOPE must be -45 to 45 degrees!!! SLOPE=   60.000000    "},
      {"passed value 1e30", "1025 40 100 1 1 1000 0 1e30 0 0", hull,
       " Passed value PASS1 must be -99999 to 999999!!! PASS1=  1.00000002E+30"},
      // Unset by "/" or a null: each value named.
      {"IPASS cut off", "1025 40 100 1 1 1000 0 0 0 /", hull, " Input value 10 (IPASS) is missing!!!"},
      {"NPAN a null", "1025,,100 1 1 1000 0 0 0 0", hull, " Input value 2 (NPAN) is missing!!!"},
      {"slope cut off", "1025 40 100 1 1 1000 / 0 0 0", hull, " Input value 7 (SLOPE) is missing!!!"},
      {"draught cut off", "1025 40 100 1 1 1000 0 0 0 0", "20 /\n3 0 0\n3\n" + stations(3, 3),
       " Input value 2 (T) is missing!!!"},
      {"stations a null", "1025 40 100 1 1 1000 0 0 0 0", "20 2\n, 0 0\n3\n" + stations(3, 3),
       " Input value 1 (NS) is missing!!!"},
      {"shift cut off", "1025 40 100 1 1 1000 0 0 0 0", "20 2\n3 0 /\n3\n" + stations(3, 3),
       " Input value 3 (ZSHIFT) is missing!!!"},
      {"points cut off", "1025 40 100 1 1 1000 0 0 0 0", "20 2\n3 0 0\n/\n" + stations(3, 3),
       " Input value 1 (M) is missing!!!"},
      // An offsets line cut short would leave the no-point mark in the hull.
      {"offsets cut short", "1025 40 100 1 1 1000 0 0 0 0", "20 2\n3 0 0\n3\n0 0.5 1.0\n1.0 /\n0.2 0.4 0.6\n",
       " Input value 3 (half-breadth y of station 2) is missing!!!"},
      {"offsets with a null", "1025 40 100 1 1 1000 0 0 0 0", "20 2\n3 0 0\n3\n0 0.5 1.0\n1.0,,2.0\n0.2 0.4 0.6\n",
       " Input value 2 (half-breadth y of station 2) is missing!!!"},
      // Records 4 to 6 and the offsets.
      {"46 stations", "1025 40 100 1 1 1000 0 0 0 0", "20 2\n46 0 0\n2\n" + stations(46, 2),
       "  Error - Number of station is more 45!"},
      {"one station", "1025 40 100 1 1 1000 0 0 0 0", "20 2\n1 0 0\n2\n" + stations(1, 2),
       "  Error - Number of station is less 2!"},
      {"mirror switch 2", "1025 40 100 1 1 1000 0 0 0 0", "20 2\n3 2 0\n2\n" + stations(3, 2),
       " Switch MIRROR must be 0 or 1!!! MIRROR=   2.0000000    "},
      {"51 points", "1025 40 100 1 1 1000 0 0 0 0", "20 2\n3 0 0\n51\n" + stations(3, 51),
       "  Error - Number of points on station is more 50!"},
      {"26 points mirrored", "1025 40 100 1 1 1000 0 0 0 0", "20 2\n3 1 0\n26\n" + stations(3, 26),
       "  Error - Number of points on station is more 25 with MIRROR = 1!"},
      {"one point", "1025 40 100 1 1 1000 0 0 0 0", "20 2\n3 0 0\n1\n" + stations(3, 1),
       "  Error - Number of points on station is less 2!"},
      {"zero length", "1025 40 100 1 1 1000 0 0 0 0", "0 2\n3 0 0\n2\n" + stations(3, 2),
       " Length L must be 0.1 to 1999 m!!! L=   0.0000000    "},
      {"length in mm", "1025 40 100 1 1 1000 0 0 0 0", "20000 2\n3 0 0\n2\n" + stations(3, 2),
       " Length L must be 0.1 to 1999 m!!! L=   20000.000    "},
      {"negative draught", "1025 40 100 1 1 1000 0 0 0 0", "20 -2\n3 0 0\n2\n" + stations(3, 2),
       " Draught T must be 0.01 to 99 m!!! T=  -2.0000000    "},
      {"shift 1e30", "1025 40 100 1 1 1000 0 0 0 0", "20 2\n3 0 1e30\n2\n" + stations(3, 2),
       " Vertical shift ZSHIFT must be -99 to 99 m!!! ZSHIFT=  1.00000002E+30"},
      {"negative half-breadth", "1025 40 100 1 1 1000 0 0 0 0", "20 2\n3 0 0\n3\n0 0.5 1.0\n1.0 1.5 -2.0\n0.2 0.4 0.6\n",
       " Station 2, value 3: Half-breadth y must be 0 to 99 m!!! y=  -2.0000000    "},
      {"half-breadth in cm", "1025 40 100 1 1 1000 0 0 0 0", "20 2\n3 0 0\n3\n0 50 100\n1.0 1.5 2.0\n0.2 0.4 0.6\n",
       " Station 1, value 3: Half-breadth y must be 0 to 99 m!!! y=   100.00000    "},
      // The points of "OUT.geo": x in F8.3, y and z in F7.3 (a keel at
      // -100 m would not fit).
      {"length of 2 km", "1025 40 100 1 1 1000 0 0 0 0", "2000 2\n3 0 0\n2\n" + stations(3, 2),
       " Length L must be 0.1 to 1999 m!!! L=   2000.0000    "},
      {"draught of 100 m", "1025 40 100 1 1 1000 0 0 0 0", "20 100\n3 0 0\n2\n" + stations(3, 2),
       " Draught T must be 0.01 to 99 m!!! T=   100.00000    "},
      {"keel lowered to 110 m", "1025 40 100 1 1 1000 0 0 0 0", "20 60\n3 1 50\n2\n" + stations(3, 2),
       " Depth of the keel T+ZSHIFT must be -99 to 99 m!!! T+ZSHIFT=   110.00000    "},
      // The equivalent ellipsoid's integrals divide by its half-breadth.
      {"all half-breadths 0", "1025 40 100 1 1 1000 0 0 0 0", "20 2\n3 0 0\n2\n0 0\n0 0\n0 0\n",
       "  Error - Half-breadth at the waterline of station 1 must be more 0! B=   0.0000000    "},
      // An ellipsoid 1e7 times as long as it is wide: its sway added mass
      // is 1.2e6 times its mass, beyond the field of k22; at 1e-15 m the
      // ratio grows beyond every number.
      {"ellipsoid of a needle", "1025 40 100 1 1 1000 0 0 0 0", "100 6.25\n3 0 0\n2\n1 5e-6\n1 1\n1 1\n",
       " Equivalent ellipsoid 2A x 2B x C = 100 x 1E-05 x 6.25 m: ratio k22 must be 0 to 999999!!! "
       "k22=   1221562.1    "},
      {"ellipsoid of no breadth", "1025 40 100 1 1 1000 0 0 0 0", "0.1 0.01\n3 0 0\n2\n1 1e-45\n1 1\n1 1\n",
       " Equivalent ellipsoid 2A x 2B x C = 0.1 x 3E-45 x 0.01 m: ratio k22 must be 0 to 999999!!! "
       "k22=        Infinity"},
      // The sea bed below the hull: the keel 2 m deep, 3.5 m when lowered
      // by 1.5 m; with the bottom rising 10 degrees toward the bow the keel
      // at x = 10 lies 10 sin 10° + 2 cos 10° = 3.70610 m from it.
      {"depth of the draught", "1025 40 100 1 1 2 0 0 0 0", hull,
       " Water depth DEPTH must exceed 2 m, the lowest point of the hull square to the bottom!!! DEPTH=   2.0000000    "},
      {"depth above the keel", "1025 40 100 1 1 0.8 0 0 0 0", hull,
       " Water depth DEPTH must exceed 2 m, the lowest point of the hull square to the bottom!!! DEPTH=  0.80000001    "},
      {"depth of the shifted keel", "1025 40 100 1 1 3 0 0 0 0", hull3("0", "1.5"),
       " Water depth DEPTH must exceed 3.5 m, the lowest point of the hull square to the bottom!!! DEPTH=   3.0000000    "},
      {"sloping bottom", "1025 40 100 1 1 3 10 0 0 0", hull,
       " Water depth DEPTH must exceed 3.7060974 m, the lowest point of the hull square to the bottom!!! DEPTH=   3.0000000    "},
      // A double body whose panels' centroids span 200 m (its transoms lie
      // at the end stations): its images in the free surface and the bottom
      // are summed one by one up to 200 depths of it.
      {"double body of 1000 depths", "1025 40 100 1 1 0.2 0 0 0 0", "200 0.1\n3 1 0\n2\n0.5 0.5\n0.5 0.5\n0.5 0.5\n",
       " Water depth DEPTH must be at least 1.000013 m, the double body's extent over 200, for its images!!! "
       "DEPTH=  0.20000000    "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expect_refused(task(c.hull, c.settings), c.line);
  }
}

// An added-mass table that is no body's, from panels too few for a plate
// 2.5 cm thick, 61 m deep and 3 m long, closed as typed (its keel and its
// end stations on the centre plane), 45 stations of two offsets, the
// wetted hull alone, 100 panels: its sway-roll coupling beyond the root of
// the sway and roll added masses, a kinetic energy below 0 for some motion.
TEST(HullProgram, TableThatIsNotPositiveDefiniteIsRefused) {
  std::string hull = "3 61\n45 0 0\n2\n0 0\n";
  for (int t = 2; t < 45; ++t) hull += "0 0.0125\n";
  hull += "0 0\n";
  expect_refused(task(hull, "1025 100 100 0.1 1 1000 0 0 0 0"),
                 " Added mass LAM(2,4)**2 must not exceed LAM(2,2)*LAM(4,4) (a positive definite table): the panels do "
                 "not resolve the hull (more stations or panels)!!! LAM(2,4),LAM(2,2),LAM(4,4)=   7262902.5       "
                 "239938.66      2.18287232E+08");
}

// A file name typed for the listing or the results that stands for one of
// the program's own files, or for the listing just written, is refused; the
// listing the refused run made is removed, as a refusal makes no file.
TEST(HullProgram, TypedFileNamesThatStandForTheProgramsOwnFilesAreRefused) {
  const std::string own = "must not be one of the program's own files INA., OUTA., OUT.geo!!!";
  const struct {
    const char* flags;  // record 3
    const char* typed;  // the listing's name (when asked), the results' name
    std::string line;
    const char* listing;
  } cases[] = {
      {"0 0 1 0 0 0 0 0 0 0", "out.GEO.\n", " File name \"out.GEO.\" " + own, nullptr},
      {"0 0 1 0 0 0 0 0 0 0", "./Ina\n", " File name \"./Ina\" " + own, nullptr},
      {"0 0 0 2 0 0 0 0 0 0", "outa\n", " File name \"outa\" " + own, nullptr},
      {"0 0 0 1 0 0 0 0 0 0", "INA.\n", " File name \"INA.\" " + own, nullptr},
      {"0 0 1 2 0 0 0 0 0 0", "LST\nOut.geo\n", " File name \"Out.geo\" " + own, "LST"},
      {"0 0 1 2 0 0 0 0 0 0", "LST\nlst.\n",
       " File name \"lst.\" must not be the listing's file written in this run!!!", "LST"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string ina = "Test hull\n1025 40 100 1 1 1000 0 0 0 0\n" + std::string(c.flags) + "\n" + hull3("0", "0");
    expect_refused(ina, c.line, c.typed, c.listing);
  }
  // A result name whose first character is a blank names no file: the
  // results go where the channel already writes.
  TempDir dir;
  dir.write("INA", "Test hull\n1025 40 100 1 1 1000 0 0 0 0\n0 0 0 2 0 0 0 0 0 0\n" + hull3("0", "0"));
  const auto r = run_program(kProgram, dir, " INA\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(dir.exists("INA"));
  EXPECT_TRUE(dir.exists("fort.11"));
}

// Every value at the ends of its range, alone and in the combinations that
// matter: each run writes its results or refuses the task by name, and none
// reaches a file failure or an internal fault.
TEST(HullProgram, CornersOfTheRangesComputeOrRefuseByName) {
  const struct {
    const char* what;
    const char* settings;  // record 2
    const char* main;      // length and draught
    int NS;
    const char* mirror_shift;
    int M;
    const char* y;         // every half-breadth
    int status;
    const char* line;      // the refusal's line
  } cases[] = {
      {"every value at its lower bound", "900 1 0 0.001 1 0.01 -45 -99999 -99999 -2147483647", "0.1 0.01", 2,
       "0 -99", 2, "0", 1,
       "  Error - Half-breadth at the waterline of station 1 must be more 0! B=   0.0000000    "},
      {"lower bounds, a waterline breadth", "900 1 0 0.001 1 0.01 -45 -99999 -99999 -2147483647", "0.1 0.01", 2,
       "0 -99", 2, "0.005", 0, nullptr},
      // The added masses of a hull 2 km long, 198 m wide and 99 m deep are
      // beyond what the table shows at its largest scale.
      {"every value at its upper bound", "1100 99999 100 10 2 99999 45 999999 999999 2147483647", "1999 99", 45,
       "1 0", 25, "99", 1,
       " Added mass LAM(5,5) is beyond what the table shows at its largest scale 1E+09 (-1E+13 to 1E+14 kg m2)!!! "
       "LAM(5,5)="},
      {"a plate 1 cm thick and 99 m deep on four panels", "1025 40 100 1 1 1000 0 0 0 0", "100 99", 3, "1 0", 2,
       "0.005", 1, " Added mass LAM(2,2) must not be below 0: the panels do not resolve the hull"},
      {"the keel at its lowest", "1025 40 100 0.1 1 1000 0 0 0 0", "20 49.5", 3, "1 49.5", 2, "10", 0, nullptr},
      {"a model in a towing tank", "1000 1600 100 0.001 1 1000 0 0 0 0", "1 0.05", 21, "1 0", 6, "0.075", 0, nullptr},
      {"a hull of 600 m in shallow water on a steep bottom", "1100 1600 100 0.001 1 260 45 0 0 0", "600 30",
       45, "0 0", 50, "40", 0, nullptr},
      // 300 sin 45° + 30 cos 45° = 233.345 m
      {"a hull of 600 m on a steep bottom that cuts it", "1100 1600 100 0.001 1 230 45 0 0 0", "600 30", 45,
       "0 0", 50, "40", 1,
       " Water depth DEPTH must exceed 233.34525 m, the lowest point of the hull square to the bottom!!! "
       "DEPTH=   230.00000    "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.write("INA", task(std::string(c.main) + "\n" + std::to_string(c.NS) + " " + c.mirror_shift + "\n" +
                              std::to_string(c.M) + "\n" + stations(c.NS, c.M, c.y),
                          c.settings));
    const auto r = run_program(kProgram, dir);
    ASSERT_EQ(r.status, c.status) << r.err << r.out;
    if (c.status == 1) {
      EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
      EXPECT_EQ(dir.listing(), "INA");
      continue;
    }
    const std::string outa = dir.read("OUTA");
    EXPECT_EQ(std::count(outa.begin(), outa.end(), '\n'), 20) << outa;
    EXPECT_EQ(outa.find('*'), std::string::npos) << outa;
    EXPECT_EQ(dir.read("OUT.geo").find('*'), std::string::npos);
  }
}

// A refusal in a folder that holds only the task, before anything is
// computed and after: the task is all the folder holds afterwards.
TEST(HullProgram, RefusalInAFreshFolderCreatesNoFile) {
  const struct {
    const char* what;
    std::string ina;
    const char* typed;
  } cases[] = {
      {"a value out of its range", task("20 2\n3 0 0\n3\n0 0.5 1.0\n1.0 1.5 -2.0\n0.2 0.4 0.6\n"), "\n"},
      {"a typed result name, once the masses are computed",
       "Test hull\n1025 40 100 1 1 1000 0 0 0 0\n0 0 0 2 0 0 0 0 0 0\n" + hull3("0", "0"), "OUTA\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.write("INA", c.ina);
    const auto r = run_program(kProgram, dir, c.typed);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(dir.listing(), "INA");
  }
}

TEST(HullProgram, MissingTaskFile) {
  TempDir dir;
  const auto r = run_program(kProgram, dir, "\n");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_TRUE(r.out.ends_with(crlf(".\n  File INA. is absent!!!\n"))) << r.out;
  EXPECT_EQ(dir.listing(), "");
}

// A task file that ends too early: the file failure, the task kept, and the
// results of an earlier run, "OUTA" and "OUT.geo", left without records.
TEST(HullProgram, TruncatedTaskFileIsAFileFailure) {
  TempDir dir;
  const std::string ina = task("20 2\n3 0 0\n3\n1 1 1\n1 1\n");
  dir.write("INA", ina);
  dir.write("OUTA", "an earlier run's table\r\n");
  dir.write("OUT.geo", "an earlier run's points\r\n");
  const auto r = run_program(kProgram, dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("INA, line 8: the file ends here"), std::string::npos) << r.err;
  EXPECT_EQ(dir.read("INA"), ina);
  EXPECT_EQ(dir.read("OUTA"), "");
  EXPECT_EQ(dir.read("OUT.geo"), "");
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
