// The whole added-mass task, from "INA." to "OUTA." and "OUT.geo", run as
// the front-end runs it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "ellipsoid_lamb.hpp"
#include "qv_testing.hpp"

namespace qv::addedmass {
namespace {

using qv::testing::crlf;
using qv::testing::read_file;
using qv::testing::TempDir;

std::string data(const char* name) { return read_file(std::string(QV_TEST_DATA) + "/" + name); }

// Runs the task `ina` in a scratch folder: the records of "OUTA." (with
// their CR), none when the run does not end with its results.
std::vector<std::string> outa_records(const std::string& ina) {
  TempDir dir;
  dir.write("INA", ina);
  const auto r = qv::testing::run_program("Quelvarion_AddedMass", dir);
  EXPECT_EQ(r.status, 0) << r.err;
  if (r.status != 0) return {};
  std::istringstream out(dir.read("OUTA"));
  std::string line;
  std::vector<std::string> recs;
  while (std::getline(out, line)) recs.push_back(line);
  return recs;
}

// Three stations of two points, closed by their flats of bottom and by
// transoms at both ends, 36 triangles: every figure of the results was
// worked out independently in single precision (tests/handcheck/e2e.py).
std::string small_task(const char* depth, const char* slope) {
  return crlf(std::string("HULL OF THREE STATIONS\n") + "1025 4 100 0.1 1 " + depth + " " + slope +
              " 1.5 2.5 7\n0 0 0 0 0 0 0 0 0 0\n4 1\n3 0 0\n2\n0.5 1.0\n1.0 1.5\n0.5 1.0\n");
}

TEST(ReportEndToEnd, SmallHullInDeepAndShallowWater) {
  struct Case { const char *depth, *slope, *golden; };
  const Case cases[] = {
      {"1000", "0", "report_e2e_deep_OUTA.txt"},
      {"3", "2", "report_e2e_finite_OUTA.txt"},  // bottom 2 m under the keel, sloping 2 degrees
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    TempDir dir;
    dir.write("INA", small_task(c.depth, c.slope));
    const auto r = qv::testing::run_program("Quelvarion_AddedMass", dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dir.read("OUTA"), crlf(data(c.golden)));
    EXPECT_EQ(dir.read("OUT.geo"), crlf(data("report_e2e_OUT.geo")));
    EXPECT_FALSE(dir.exists("INA"));
  }
}

// A hull of a VLCC's size (320 x 58 x 21 m, three stations of boxy
// sections closed by their flats of bottom and transoms, 144 panels): its
// yaw added mass is above 10^12 kg m2, so the scale is 10^8, written whole,
// and the record splits at blanks.
TEST(ReportEndToEnd, LargestShipsScaleReadAtBlanks) {
  const std::vector<std::string> recs =
      outa_records(crlf("VLCC 320 x 58 x 21\n1025 4 100 0.1 1 1000 0 0 0 0\n0 0 0 0 0 0 0 0 0 0\n"
                        "320 21\n3 1 0\n2\n24 29\n29 29\n24 29\n"));
  ASSERT_EQ(recs.size(), 20u);
  EXPECT_EQ(recs[11], " 144 100000000\r");
  std::istringstream split(recs[11]);
  long long panels = 0, scale = 0;
  split >> panels >> scale;
  EXPECT_EQ(panels, 144);
  EXPECT_EQ(scale, 100000000);
  EXPECT_EQ(recs[9], "   | 6 |    0.00 |   -0.10 |    0.00 |    0.00 |    0.00 |22913.22 |\r");
}

// An ellipsoid of semi-axes 5, 1 and 0.6 m given by the offsets of its
// lower half at fixed heights and mirrored into the double body. The
// equivalent ellipsoid's records against Lamb's closed form; the panel
// table against the same. Below a section shallower than the draught the
// offsets are 0: the panels wholly in the centre plane there are left out,
// but between two such stations a wedge of panels reaches below the keel
// line, which costs surge, sway and yaw at first order in the station
// spacing (here 0.5 m); heave, roll and pitch come within a few per cent.
TEST(ReportEndToEnd, EllipsoidAgainstLamb) {
  const int NS = 21, M = 21;
  const double a = 5.0, b = 1.0, c = 0.6;
  std::ostringstream ina;
  ina << "ELLIPSOID\n1025 1600 100 0.1 1 1000 0 0 0 0\n0 0 0 0 0 0 0 0 0 0\n"
      << 2 * a << " " << c << "\n" << NS << " 1 0\n" << M << "\n";
  for (int t = 0; t < NS; ++t) {
    const double x = -a + 2.0 * a * t / (NS - 1);
    for (int j = 0; j < M; ++j) {
      const double z = -c + c * j / (M - 1);
      const double s = 1.0 - (x / a) * (x / a) - (z / c) * (z / c);
      char buf[32];
      std::snprintf(buf, sizeof buf, " %.6f", s > 0.0 ? b * std::sqrt(s) : 0.0);
      ina << buf;
    }
    ina << "\n";
  }
  const std::vector<std::string> recs = outa_records(crlf(ina.str()));
  ASSERT_EQ(recs.size(), 20u);

  // Records 13 to 19: 2A, 2B, C; mass; inertia; added masses; ratios.
  double L2, B2, C;
  std::istringstream(recs[12]) >> L2 >> B2 >> C;
  const double A = L2 / 2, B = B2 / 2;  // B: the waterline of station NS/2, just off the middle
  EXPECT_NEAR(B, std::sqrt(1.0 - std::pow(0.5 / a, 2)), 5e-4);
  const testing::Lamb lamb(A, B, C);
  double k[6];
  std::istringstream(recs[17]) >> k[0] >> k[1] >> k[2];
  std::istringstream(recs[18]) >> k[3] >> k[4] >> k[5];
  const double m = 1025.0 * 4.0 / 3.0 * M_PI * A * B * C / 2.0;
  const double Ixx = (B * B + C * C) * m / 5, Iyy = (A * A + C * C) * m / 5, Izz = (A * A + B * B) * m / 5;
  const double want[6] = {lamb.k11(), lamb.k22(), lamb.k33(), lamb.l44(m) / Ixx, lamb.l55(m) / Iyy,
                          lamb.l66(m) / Izz};
  // The running sums step 0.05 in t, coarse against C² = 0.36: within 1 %.
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(k[i] / want[i], 1.0, 0.01) << "ellipsoid coefficient " << i + 1;

  // The panel table, times its scale, against Lamb's added masses of the
  // real hull (half the ellipsoid).
  int panels = 0, scale = 0;
  std::istringstream(recs[11]) >> panels >> scale;
  EXPECT_EQ(panels, 1480);  // 800 triangles a side asked for, 60 of them in the centre plane
  const testing::Lamb exact(a, b, c);
  const double mh = 1025.0 * 4.0 / 3.0 * M_PI * a * b * c / 2.0;
  const double lam[6] = {mh * exact.k11(), mh * exact.k22(), mh * exact.k33(),
                         exact.l44(mh),    exact.l55(mh),    exact.l66(mh)};
  const double tol[6] = {0.08, 0.10, 0.02, 0.02, 0.03, 0.25};
  for (int i = 0; i < 6; ++i) {
    std::string row = recs[static_cast<std::size_t>(4 + i)];
    for (char& ch : row)
      if (ch == '|') ch = ' ';
    std::istringstream rs(row);
    int n;
    double v[6];
    rs >> n >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5];
    EXPECT_NEAR(v[i] * scale / lam[i], 1.0, tol[i]) << "mode " << i + 1;
  }
}

}  // namespace
}  // namespace qv::addedmass
