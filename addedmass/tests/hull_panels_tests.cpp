// Points per contour, equal-arc re-spacing and the panels of one side.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "hull_fixtures.hpp"
#include "hull_routines.hpp"

namespace qv::addedmass {
namespace {

using testing::box;
using testing::prism;

// ---------------------------------------------------------------------------
// Points per contour and panel count.

struct CountCase {
  const char* what;
  int NS;
  int NPAN;
  float PTYPE;
  bool point_first;
  bool point_last;
  int Q;  // entries per re-spaced contour, 2(p+1)
  int F;  // panels made on one side
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.what; }

class PanelCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(PanelCount, PointsPerContourAndPanels) {
  const CountCase& c = GetParam();
  StationTable st =
      prism(c.NS, 100.0f, {{-5.0f, 0.0f}, {-5.0f, 4.0f}, {0.0f, 6.0f}}, c.point_first, c.point_last);
  std::int32_t Q = 0;
  const bool lowered = RESPAC(st, c.NPAN, Q, c.PTYPE, c.F > 800 ? MAXPAN : 800);
  EXPECT_EQ(Q, c.Q);
  EXPECT_EQ(lowered, std::string(c.what).find("lowers") != std::string::npos ||
                         std::string(c.what).find("capped") != std::string::npos);
  PanelSet pan;
  PANGAP(st, Q, c.PTYPE, 100.0f, pan);
  EXPECT_EQ(pan.F, c.F);
  EXPECT_LE(pan.F, MAXPAN);
  // Every column holds Q entries, then zeros.
  for (int t = 1; t <= c.NS; ++t) {
    for (int k = Q + 1; k <= COLLEN; ++k) ASSERT_EQ(st.ofs(k, t), 0.0f) << "station " << t;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelCount,
    ::testing::Values(
        CountCase{"p even stays", 21, 800, 1.0f, false, false, 22, 400},
        CountCase{"p odd raised", 21, 600, 1.0f, false, false, 18, 320},
        CountCase{"limit lowers p", 11, 4000, 1.0f, false, false, 82, 800},
        CountCase{"trapezoids", 21, 800, 2.0f, false, false, 22, 200},
        CountCase{"other type makes triangles", 21, 800, 3.0f, false, false, 22, 400},
        CountCase{"request below one a gap", 21, 30, 1.0f, false, false, 4, 40},
        CountCase{"negative request", 21, -100, 1.0f, false, false, 4, 40},
        CountCase{"single-point first station", 21, 800, 1.0f, true, false, 22, 390},
        CountCase{"single-point end stations", 21, 800, 1.0f, true, true, 22, 380},
        CountCase{"two stations capped at 49 segments", 2, 4000, 1.0f, false, false, 100, 98},
        CountCase{"trapezoids capped at 49 segments", 11, 4000, 2.0f, false, false, 100, 490},
        CountCase{"45 stations", 45, 800, 1.0f, false, false, 10, 352},
        CountCase{"limit of 4000 a side lowers p", 45, 20000, 1.0f, false, false, 92, 3960}),
    [](const auto& info) {
      std::string s = info.param.what;
      for (char& ch : s) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return s;
    });

TEST(PanelCount, FanAtSinglePointFirstStation) {
  StationTable st = prism(21, 100.0f, {{-5.0f, 0.0f}, {-5.0f, 4.0f}, {0.0f, 6.0f}}, true);
  std::int32_t Q = 0;
  RESPAC(st, 800, Q, 1.0f, 800);
  PanelSet pan;
  PANGAP(st, Q, 1.0f, 100.0f, pan);
  // Gap 1: ten triangles with the station-1 point as a corner, centroid x
  // a third of the way from station 1.
  const float xa = st.xst(1), xb = st.xst(2);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(pan.NCORN[i], 3);
    EXPECT_FLOAT_EQ(pan.CORN[i][0].x, xa);
    EXPECT_FLOAT_EQ(pan.PCX[i], (xa + 2.0f * xb) / 3.0f);
  }
  // Gap 2 is of the first orientation: its bottom quadrilateral (below
  // z = 0) is split along P1–P4, so its first triangle starts at P1.
  EXPECT_FLOAT_EQ(pan.CORN[10][0].x, st.xst(2));
  EXPECT_FLOAT_EQ(pan.CORN[10][1].x, st.xst(3));
}

TEST(Panels, PointedEndsAreClosedByFansWithOutwardNormals) {
  // A convex body pointed at both ends: every panel's normal points away
  // from a point inside it, the fans' normals aft at the first station and
  // forward at the last.
  for (float PTYPE : {1.0f, 2.0f}) {
    StationTable st = prism(9, 80.0f, {{-5.0f, 0.0f}, {-5.0f, 4.0f}, {0.0f, 6.0f}}, true, true);
    std::int32_t Q = 0;
    RESPAC(st, 200, Q, PTYPE, 800);
    PanelSet pan;
    PANGAP(st, Q, PTYPE, 80.0f, pan);
    const int p = Q / 2 - 1;
    const int inner = PTYPE == 2.0f ? p : 2 * p;
    ASSERT_EQ(pan.F, 2 * p + 6 * inner);
    for (std::size_t i = 0; i < static_cast<std::size_t>(pan.F); ++i) {
      const float out = pan.PNX[i] * pan.PCX[i] + pan.PNY[i] * (pan.PCY[i] - 1.0f) +
                        pan.PNZ[i] * (pan.PCZ[i] + 2.5f);
      EXPECT_GT(out, 0.0f) << PTYPE << " panel " << i + 1;
    }
    const float xa = st.xst(8), xb = st.xst(9);
    for (int j = 0; j < p; ++j) {
      const auto first = static_cast<std::size_t>(j);
      const auto last = static_cast<std::size_t>(pan.F - p + j);
      EXPECT_LT(pan.PNX[first], 0.0f);
      EXPECT_GT(pan.PNX[last], 0.0f);
      EXPECT_FLOAT_EQ(pan.PCX[last], (2.0f * xa + xb) / 3.0f);
      EXPECT_FLOAT_EQ(pan.CORN[last][0].x, xb);  // the point is the first corner
    }
  }
}

// ---------------------------------------------------------------------------
// Equal-arc re-spacing.

std::vector<float> respace(std::initializer_list<float> in, int nout) {
  std::vector<float> src(in), out(static_cast<std::size_t>(nout), -1.0f);
  M2(static_cast<std::int32_t>(src.size()), src, out, nout);
  return out;
}

TEST(Respace, EqualArcAlongAPolyline) {
  // z from −3 to 0 on the centre plane, then out to y = 1: length 4.
  const auto out = respace({-3.0f, 0.0f, -1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f}, 10);
  const std::vector<float> want = {-3, 0, -2, 0, -1, 0, 0, 0, 0, 1};
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(out[i], want[i], 1e-6f) << i;
}

TEST(Respace, RepeatedPointIsPassedOver) {
  const auto plain = respace({-2.0f, 0.0f, -1.0f, 1.0f, 0.0f, 1.0f}, 8);
  const auto repeated = respace({-2.0f, 0.0f, -1.0f, 1.0f, -1.0f, 1.0f, 0.0f, 1.0f}, 8);
  EXPECT_EQ(plain, repeated);
}

TEST(Respace, SinglePointAndTwoPoints) {
  EXPECT_EQ(respace({-1.5f, 2.0f}, 6), (std::vector<float>{-1.5f, 2, -1.5f, 2, -1.5f, 2}));
  // Two points out: the ends of the contour, nothing placed between.
  EXPECT_EQ(respace({-2.0f, 0.0f, -1.0f, 3.0f, 0.0f, 1.0f}, 4),
            (std::vector<float>{-2, 0, 0, 1}));
}

TEST(Respace, ModelScaleContourFollowsItsCurve) {
  // A quarter circle of radius 0.02 m through 50 points 0.64 mm apart: every
  // segment is under 1 mm, yet the five points out lie on the arc at equal
  // angles, not on its chord.
  constexpr double pi = 3.14159265358979;
  std::vector<float> in;
  for (int j = 0; j < 50; ++j) {
    const double a = pi / 2 * j / 49;
    in.push_back(static_cast<float>(-0.02 * std::cos(a)));
    in.push_back(static_cast<float>(0.02 * std::sin(a)));
  }
  std::vector<float> out(10, NOPOINT);
  M2(100, in, out, 10);
  for (int k = 0; k < 5; ++k) {
    const double a = pi / 2 * k / 4;
    EXPECT_NEAR(out[2 * k], -0.02 * std::cos(a), 2e-5) << k;
    EXPECT_NEAR(out[2 * k + 1], 0.02 * std::sin(a), 2e-5) << k;
  }
}

TEST(Respace, DistancesUnderAMillimetreAreNotCounted) {
  // Two steps of 0.5 mm count in the length (1.0) but not in the walk: the
  // points are measured from z = -0.999 and the last step is the longer.
  const auto out = respace({-1.0f, 0.0f, -0.9995f, 0.0f, -0.999f, 0.0f, 0.0f, 0.0f}, 8);
  EXPECT_FLOAT_EQ(out[0], -1.0f);
  EXPECT_NEAR(out[2], -0.999f + 1.0f / 3.0f, 1e-6f);
  EXPECT_NEAR(out[4], -0.999f + 2.0f / 3.0f, 1e-6f);
  EXPECT_FLOAT_EQ(out[6], 0.0f);
}

TEST(Respace, ZeroLengthContourStaysDefined) {
  const auto out = respace({-1.0f, 0.5f, -1.0f, 0.5f, -1.0f, 0.5f}, 8);
  for (std::size_t i = 0; i < out.size(); i += 2) {
    EXPECT_EQ(out[i], -1.0f);
    EXPECT_EQ(out[i + 1], 0.5f);
  }
}

// ---------------------------------------------------------------------------
// Panels of a box: areas, normals, centroids.

float sum_area(const PanelSet& pan) {
  double s = 0.0;
  for (int i = 0; i < pan.F; ++i) s += pan.PAREA[static_cast<std::size_t>(i)];
  return static_cast<float>(s);
}

class BoxPanels : public ::testing::TestWithParam<float> {};

TEST_P(BoxPanels, AreaIsTheWettedSurfaceAndNormalsPointOut) {
  // Half-breadth 2, draught 2: with an even count of segments the bilge
  // corner is a re-spaced point, so the panels lie on the box exactly.
  const float L = 60.0f, b = 2.0f, T = 2.0f;
  StationTable st = box(13, L, b, T);
  std::int32_t Q = 0;
  RESPAC(st, 400, Q, GetParam(), 800);
  PanelSet pan;
  PANGAP(st, Q, GetParam(), L, pan);
  ASSERT_GT(pan.F, 0);
  EXPECT_NEAR(sum_area(pan), L * (b + T), 1e-4f * L * (b + T));
  for (int n = 0; n < pan.F; ++n) {
    const auto i = static_cast<std::size_t>(n);
    const bool bottom = std::abs(pan.PCZ[i] + T) < 1e-5f;
    const bool side = std::abs(pan.PCY[i] - b) < 1e-5f;
    ASSERT_TRUE(bottom != side) << "panel " << n + 1 << " off the box";
    EXPECT_NEAR(pan.PNX[i], 0.0f, 1e-6f);
    EXPECT_NEAR(pan.PNY[i], side ? 1.0f : 0.0f, 1e-6f) << n + 1;
    EXPECT_NEAR(pan.PNZ[i], bottom ? -1.0f : 0.0f, 1e-6f) << n + 1;
    EXPECT_GT(pan.PCX[i], -L / 2);
    EXPECT_LT(pan.PCX[i], L / 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Types, BoxPanels, ::testing::Values(1.0f, 2.0f), [](const auto& info) {
  return std::string(info.param == 1.0f ? "triangles" : "trapezoids");
});

TEST(Panels, TriangleValuesByHand) {
  // Gap 1 of two stations 10 m apart, one segment from (z, y) = (−2, 0) to
  // (0, 3). First orientation, P2 at z = 0 not above it: diagonal P1–P4.
  StationTable st = prism(2, 10.0f, {{-2.0f, 0.0f}, {0.0f, 3.0f}});
  std::int32_t Q = 0;
  RESPAC(st, 2, Q, 1.0f, 800);
  ASSERT_EQ(Q, 4);
  PanelSet pan;
  PANGAP(st, Q, 1.0f, 10.0f, pan);
  ASSERT_EQ(pan.F, 2);
  // Triangle (P1, P4, P3): u = P4 − P1 = (10, 3, 2), v = P3 − P1 = (10, 0, 0),
  // N = u × v = (0, 20, −30), |N| = √1300.
  const float len = std::sqrt(1300.0f);
  EXPECT_FLOAT_EQ(pan.PVX[0], 0.0f);
  EXPECT_FLOAT_EQ(pan.PVY[0], 20.0f);
  EXPECT_FLOAT_EQ(pan.PVZ[0], -30.0f);
  EXPECT_FLOAT_EQ(pan.PNY[0], 20.0f / len);
  EXPECT_FLOAT_EQ(pan.PNZ[0], -30.0f / len);
  EXPECT_FLOAT_EQ(pan.PAREA[0], len / 2.0f);
  EXPECT_FLOAT_EQ(pan.PCX[0], (-5.0f + 5.0f + 5.0f) / 3.0f);
  EXPECT_FLOAT_EQ(pan.PCY[0], 1.0f);
  EXPECT_FLOAT_EQ(pan.PCZ[0], -4.0f / 3.0f);
  // Triangle (P4, P1, P2): u = P1 − P4 = (−10, −3, −2), v = P2 − P4 = (−10, 0, 0),
  // N = (0, 20, −30) again: the quadrilateral is plane.
  EXPECT_FLOAT_EQ(pan.PVY[1], 20.0f);
  EXPECT_FLOAT_EQ(pan.PVZ[1], -30.0f);
  EXPECT_FLOAT_EQ(pan.PCX[1], -5.0f / 3.0f);
  EXPECT_FLOAT_EQ(pan.PCY[1], 2.0f);
  EXPECT_FLOAT_EQ(pan.PCZ[1], -2.0f / 3.0f);
}

TEST(Panels, TrapezoidIsTheUnionOfItsTriangles) {
  StationTable tri = box(9, 40.0f, 2.0f, 2.0f);
  StationTable trp = tri;
  std::int32_t Q = 0;
  RESPAC(tri, 200, Q, 1.0f, 800);
  PanelSet a;
  PANGAP(tri, Q, 1.0f, 40.0f, a);
  std::int32_t Qt = 0;
  RESPAC(trp, 200, Qt, 2.0f, 800);
  ASSERT_EQ(Q, Qt);
  PanelSet b;
  PANGAP(trp, Q, 2.0f, 40.0f, b);
  ASSERT_EQ(a.F, 2 * b.F);
  for (std::size_t i = 0; i < static_cast<std::size_t>(b.F); ++i) {
    EXPECT_FLOAT_EQ(b.PAREA[i], a.PAREA[2 * i] + a.PAREA[2 * i + 1]);
    EXPECT_NEAR(b.PCX[i], (a.PCX[2 * i] + a.PCX[2 * i + 1]) / 2.0f, 1e-5f);
    EXPECT_NEAR(b.PCY[i], (a.PCY[2 * i] + a.PCY[2 * i + 1]) / 2.0f, 1e-6f);
    EXPECT_NEAR(b.PCZ[i], (a.PCZ[2 * i] + a.PCZ[2 * i + 1]) / 2.0f, 1e-6f);
    EXPECT_EQ(b.NCORN[i], 4);
  }
}

TEST(Panels, DoubleBodyIsPanelledSymmetrically) {
  // A mirrored V-bilge section: contour from the keel (z = −3) through the
  // waterline up to z = +3, every normal out of the hull, the upper half the
  // mirror image of the lower one.
  for (float PTYPE : {1.0f, 2.0f}) {
    StationTable st = prism(8, 35.0f,
                            {{-3.0f, 0.0f}, {-2.0f, 2.0f}, {0.0f, 3.0f}, {2.0f, 2.0f}, {3.0f, 0.0f}});
    std::int32_t Q = 0;
    RESPAC(st, 300, Q, PTYPE, 800);
    PanelSet pan;
    PANGAP(st, Q, PTYPE, 35.0f, pan);
    ASSERT_GT(pan.F, 0);
    for (std::size_t i = 0; i < static_cast<std::size_t>(pan.F); ++i) {
      // Out of the hull: away from the centre line of the section.
      EXPECT_GT(pan.PNY[i] * pan.PCY[i] + pan.PNZ[i] * pan.PCZ[i], 0.0f) << PTYPE << " " << i + 1;
      bool twin = false;
      for (std::size_t j = 0; j < static_cast<std::size_t>(pan.F) && !twin; ++j) {
        twin = std::abs(pan.PCX[j] - pan.PCX[i]) < 1e-4f && std::abs(pan.PCY[j] - pan.PCY[i]) < 1e-4f &&
               std::abs(pan.PCZ[j] + pan.PCZ[i]) < 1e-4f && std::abs(pan.PNZ[j] + pan.PNZ[i]) < 1e-4f &&
               std::abs(pan.PNY[j] - pan.PNY[i]) < 1e-4f &&
               std::abs(pan.PAREA[j] - pan.PAREA[i]) < 1e-4f;
      }
      EXPECT_TRUE(twin) << "panel " << i + 1 << " has no mirror image";
    }
  }
}

TEST(Panels, PanelsWhollyOnTheCentrePlaneAreLeftOut) {
  // A rounded end: station 1's keel lies above the draught, its offsets
  // below it 0, so the quadrilaterals from station 1 to station 2 below
  // z = −1 have every corner on the centre plane; the other stations are
  // boxes. Those panels bound no water and are not made.
  for (float PTYPE : {1.0f, 2.0f}) {
    StationTable st = box(4, 30.0f, 2.0f, 2.0f);
    const float end[] = {-2.0f, 0.0f, -1.0f, 0.0f, -1.0f, 1.0f, 0.0f, 1.0f};
    st.npt(1) = 8;
    for (int k = 1; k <= 8; ++k) st.ofs(k, 1) = end[k - 1];
    st.npt(2) = 8;
    for (int k = 1; k <= 8; ++k) st.ofs(k, 2) = end[k - 1];
    std::int32_t Q = 0;
    RESPAC(st, 48, Q, PTYPE, 800);
    ASSERT_EQ(Q, 10);  // p = 4: the strip below z = −1.25 is the first segment
    PanelSet pan;
    PANGAP(st, Q, PTYPE, 30.0f, pan);
    // Twelve quadrilaterals, one of them in the centre plane; as triangles,
    // the next one (station 2 to a box) has a triangle there too.
    EXPECT_EQ(pan.F, PTYPE == 2.0f ? 11 : 2 * 11 - 1) << PTYPE;
    for (std::size_t i = 0; i < static_cast<std::size_t>(pan.F); ++i) {
      bool off = false;
      for (int k = 0; k < pan.NCORN[i]; ++k) off = off || pan.CORN[i][static_cast<std::size_t>(k)].y != 0.0f;
      EXPECT_TRUE(off) << "panel " << i + 1 << " lies in the centre plane";
    }
  }
}

TEST(Panels, ModelScaleHullKeepsItsInnerGaps) {
  // 45 stations over 1 m: every gap is panelled.
  StationTable st = box(45, 1.0f, 0.05f, 0.05f);
  std::int32_t Q = 0;
  RESPAC(st, 800, Q, 1.0f, 800);
  PanelSet pan;
  PANGAP(st, Q, 1.0f, 1.0f, pan);
  EXPECT_EQ(pan.F, 2 * 44 * (Q / 2 - 1));
  EXPECT_NEAR(sum_area(pan), 1.0f * 0.1f, 1e-5f);
}

TEST(Panels, CoincidentInnerStationsGetNoPanels) {
  StationTable st = box(5, 40.0f, 2.0f, 2.0f);
  st.xst(3) = st.xst(2);  // stations 2 and 3 at one place
  std::int32_t Q = 0;
  RESPAC(st, 32, Q, 1.0f, 800);
  ASSERT_EQ(Q, 6);  // p = 2
  PanelSet pan;
  PANGAP(st, Q, 1.0f, 40.0f, pan);
  EXPECT_EQ(pan.F, 3 * 4);
  EXPECT_NEAR(sum_area(pan), 40.0f * 4.0f, 1e-3f);
}

}  // namespace
}  // namespace qv::addedmass
