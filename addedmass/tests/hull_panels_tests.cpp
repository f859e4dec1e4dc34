// Points per contour, equal-arc re-spacing and the panels of one side.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "hull_fixtures.hpp"
#include "hull_routines.hpp"
#include "solver_fixture.hpp"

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
  int LIMIT;
  int Q;  // entries per re-spaced contour, 2(p+1)
  int F;  // panels of the gaps on one side
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.what; }

class PanelCount : public ::testing::TestWithParam<CountCase> {};

// The prism's end stations that are not single points are transoms (the
// contour reaches 6 m off the centre plane, the stations lie 2.3 to 100 m
// apart: one ring, three at 45 stations), and the gap next to each is
// panelled in four strips: three rows of panels more than the gap has. The
// limit counts the transoms' rings and strips as p rows each.
TEST_P(PanelCount, PointsPerContourAndPanels) {
  const CountCase& c = GetParam();
  StationTable st =
      prism(c.NS, 100.0f, {{-5.0f, 0.0f}, {-5.0f, 4.0f}, {0.0f, 6.0f}}, c.point_first, c.point_last);
  std::int32_t Q = 0;
  const bool lowered = RESPAC(st, c.NPAN, Q, c.PTYPE, c.LIMIT);
  EXPECT_EQ(Q, c.Q);
  EXPECT_EQ(lowered, std::string(c.what).find("lowers") != std::string::npos ||
                         std::string(c.what).find("capped") != std::string::npos);
  PanelSet pan;
  PANGAP(st, Q, c.PTYPE, 100.0f, pan);
  EXPECT_EQ(pan.F, c.F);
  // With the transoms the panels stay within the limit.
  PANTRM(st, 1, Q, c.PTYPE, pan);
  PANTRM(st, c.NS, Q, c.PTYPE, pan);
  EXPECT_LE(pan.F, c.LIMIT);
  EXPECT_EQ(pan.F > c.F, !(c.point_first && c.point_last));
  // Every column holds Q entries, then zeros.
  for (int t = 1; t <= c.NS; ++t) {
    for (int k = Q + 1; k <= COLLEN; ++k) ASSERT_EQ(st.ofs(k, t), 0.0f) << "station " << t;
  }
}

// F: 2p triangles (p trapezoids) a gap, and as many for each strip row:
// 20 gaps and 6 rows at 21 stations, 10 and 6 at 11 stations, 1 and 5 at 2
// stations (the one gap in six strips), 44 and 6 at 45 stations.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelCount,
    ::testing::Values(
        CountCase{"p even stays", 21, 800, 1.0f, false, false, 800, 22, 520},
        CountCase{"p odd raised", 21, 600, 1.0f, false, false, 800, 18, 416},
        // 20p for the gaps, 2 (2 rings + 6 strip rows) p for the transoms:
        // 36p within 800.
        CountCase{"limit lowers p", 11, 4000, 1.0f, false, false, 800, 46, 704},
        CountCase{"trapezoids", 21, 800, 2.0f, false, false, 800, 22, 260},
        CountCase{"other type makes triangles", 21, 800, 3.0f, false, false, 800, 22, 520},
        CountCase{"request below one a gap", 21, 30, 1.0f, false, false, 800, 4, 52},
        CountCase{"negative request", 21, -100, 1.0f, false, false, 800, 4, 52},
        CountCase{"single-point first station", 21, 800, 1.0f, true, false, 800, 22, 450},
        CountCase{"single-point end stations", 21, 800, 1.0f, true, true, 800, 22, 380},
        CountCase{"two stations capped at 49 segments", 2, 4000, 1.0f, false, false, MAXPAN, 100, 588},
        CountCase{"trapezoids capped at 49 segments", 11, 4000, 2.0f, false, false, MAXPAN, 100, 784},
        CountCase{"45 stations", 45, 800, 1.0f, false, false, 800, 10, 400},
        // 88p for the gaps, 2 (6 rings + 6 strip rows) p for the transoms:
        // 112p within 4000.
        CountCase{"limit of 4000 a side lowers p", 45, 20000, 1.0f, false, false, MAXPAN, 72, 3500}),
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
  // The gap of two stations 10 m apart, one segment from (z, y) = (−2, 0)
  // to (0, 3). Both stations are transoms: the gap is panelled in six
  // strips, 1.25, 1.25, 2.5, 2.5, 1.25 and 1.25 m long. First orientation,
  // P2 at z = 0 not above it: diagonal P1–P4.
  StationTable st = prism(2, 10.0f, {{-2.0f, 0.0f}, {0.0f, 3.0f}});
  std::int32_t Q = 0;
  RESPAC(st, 2, Q, 1.0f, 800);
  ASSERT_EQ(Q, 4);
  PanelSet pan;
  PANGAP(st, Q, 1.0f, 10.0f, pan);
  ASSERT_EQ(pan.F, 12);
  const float ends[] = {-5.0f, -3.75f, -2.5f, 0.0f, 2.5f, 3.75f, 5.0f};
  for (std::size_t s = 0; s < 6; ++s) {
    EXPECT_FLOAT_EQ(pan.CORN[2 * s][0].x, ends[s]) << "strip " << s + 1;  // P1
    EXPECT_FLOAT_EQ(pan.CORN[2 * s][1].x, ends[s + 1]) << "strip " << s + 1;  // P4
  }
  // Triangle (P1, P4, P3) of the first strip: u = P4 − P1 = (1.25, 3, 2),
  // v = P3 − P1 = (1.25, 0, 0), N = u × v = (0, 2.5, −3.75), |N| = √20.3125.
  const float len = std::sqrt(20.3125f);
  EXPECT_FLOAT_EQ(pan.PVX[0], 0.0f);
  EXPECT_FLOAT_EQ(pan.PVY[0], 2.5f);
  EXPECT_FLOAT_EQ(pan.PVZ[0], -3.75f);
  EXPECT_FLOAT_EQ(pan.PNY[0], 2.5f / len);
  EXPECT_FLOAT_EQ(pan.PNZ[0], -3.75f / len);
  EXPECT_FLOAT_EQ(pan.PAREA[0], len / 2.0f);
  EXPECT_FLOAT_EQ(pan.PCX[0], (-5.0f - 3.75f - 3.75f) / 3.0f);
  EXPECT_FLOAT_EQ(pan.PCY[0], 1.0f);
  EXPECT_FLOAT_EQ(pan.PCZ[0], -4.0f / 3.0f);
  // Triangle (P4, P1, P2): u = P1 − P4 = (−1.25, −3, −2), v = P2 − P4 =
  // (−1.25, 0, 0), N = (0, 2.5, −3.75) again: the quadrilateral is plane.
  EXPECT_FLOAT_EQ(pan.PVY[1], 2.5f);
  EXPECT_FLOAT_EQ(pan.PVZ[1], -3.75f);
  EXPECT_FLOAT_EQ(pan.PCX[1], (-3.75f - 5.0f - 5.0f) / 3.0f);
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
    // The end stations are transoms: gaps 1 and 3 are panelled in four
    // strips each. 36 quadrilaterals, the four of gap 1's first segment in
    // the centre plane; as triangles, gap 2's first quadrilateral (station
    // 2 to a box) has a triangle there too.
    EXPECT_EQ(pan.F, PTYPE == 2.0f ? 32 : 2 * 32 - 1) << PTYPE;
    for (std::size_t i = 0; i < static_cast<std::size_t>(pan.F); ++i) {
      bool off = false;
      for (int k = 0; k < pan.NCORN[i]; ++k) off = off || pan.CORN[i][static_cast<std::size_t>(k)].y != 0.0f;
      EXPECT_TRUE(off) << "panel " << i + 1 << " lies in the centre plane";
    }
  }
}

TEST(Panels, ModelScaleHullKeepsItsInnerGaps) {
  // 45 stations over 1 m: every gap is panelled, the two at the transoms in
  // four strips.
  StationTable st = box(45, 1.0f, 0.05f, 0.05f);
  std::int32_t Q = 0;
  RESPAC(st, 800, Q, 1.0f, 800);
  PanelSet pan;
  PANGAP(st, Q, 1.0f, 1.0f, pan);
  EXPECT_EQ(pan.F, 2 * (44 + 2 * 3) * (Q / 2 - 1));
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
  EXPECT_EQ(pan.F, (3 + 2 * 3) * 4);  // gaps 1, 3 and 4, the end ones in four strips
  EXPECT_NEAR(sum_area(pan), 40.0f * 4.0f, 1e-3f);
}

// ---------------------------------------------------------------------------
// The closures: flats of bottom and transoms.

TEST(Closures, FlatOfBottomTakesItsShareOfTheContour) {
  // A box section 20 m wide and 5 m deep: flat 10 m, side 5 m (10 m to the
  // top of the double body), the flat again at the top.
  const float mirrored[] = {-5.0f, 10.0f, 0.0f, 10.0f, 5.0f, 10.0f};
  const float wetted[] = {-5.0f, 10.0f, 0.0f, 10.0f};
  struct Case {
    bool mirror;
    int p, nb;  // segments, of them the flat's (and its mirror's)
  } cases[] = {
      {true, 20, 7},    // 20 · 10/30 = 6.7
      {true, 4, 1},     // the fewest: the flat, two for the side, the top
      {false, 20, 13},  // 20 · 10/15 = 13.3
      {false, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.p) + (c.mirror ? " mirrored" : " wetted"));
    const std::span<const float> in = c.mirror ? std::span<const float>(mirrored) : std::span<const float>(wetted);
    const auto nin = static_cast<std::int32_t>(in.size());
    ASSERT_EQ(FLATSG(nin, in, c.p, c.mirror), c.nb);
    std::vector<float> out(static_cast<std::size_t>(2 * (c.p + 1)), NOPOINT);
    M2FLAT(nin, in, out, c.p, c.nb, c.mirror);
    const int ns = c.p - (c.mirror ? 2 : 1) * c.nb;
    auto z = [&](int j) { return out[static_cast<std::size_t>(2 * j)]; };  // point j, from 0
    auto y = [&](int j) { return out[static_cast<std::size_t>(2 * j + 1)]; };
    for (int j = 0; j <= c.nb; ++j) {  // the flat, evenly from the centre plane to the keel point
      EXPECT_EQ(z(j), -5.0f) << j;
      EXPECT_NEAR(y(j), 10.0f * static_cast<float>(j) / static_cast<float>(c.nb), 2e-5f) << j;
    }
    EXPECT_EQ(y(c.nb), 10.0f);  // the keel point itself: the corner is kept
    const float height = c.mirror ? 10.0f : 5.0f;
    for (int j = 0; j <= ns; ++j) {  // the side, evenly
      EXPECT_NEAR(z(c.nb + j), -5.0f + height * static_cast<float>(j) / static_cast<float>(ns), 2e-5f) << j;
      EXPECT_EQ(y(c.nb + j), 10.0f) << j;
    }
    if (!c.mirror) continue;
    for (int j = 0; j <= c.nb; ++j) {  // the top: the flat mirrored, back to the centre plane
      EXPECT_EQ(z(c.p - j), 5.0f) << j;
      EXPECT_EQ(y(c.p - j), y(j)) << j;
    }
  }
}

TEST(Closures, StationOnTheCentrePlaneFacesItsNeighboursFlat) {
  // The barge's end stations lie on the centre plane: each gets the flat of
  // its neighbour, of no breadth, so that its keel point faces that flat.
  StationTable st = testing::barge();
  std::int32_t Q = 0;
  RESPAC(st, 3200, Q, 1.0f, MAXPAN);
  const int p = Q / 2 - 1;
  ASSERT_EQ(p, 20);
  StationTable as_read = testing::barge();
  const int nb = FLATSG(as_read.npt(2), as_read.OFS[1], p, true);
  ASSERT_EQ(nb, 5);  // 20 · 5.15/(10.3 + 10)
  for (int t : {1, 41}) {
    for (int j = 1; j <= nb + 1; ++j) {
      EXPECT_EQ(st.ofs(2 * j - 1, t), -5.0f) << t << " " << j;
      EXPECT_EQ(st.ofs(2 * j, t), 0.0f) << t << " " << j;
    }
    EXPECT_GT(st.ofs(2 * nb + 3, t), -5.0f) << t;  // then up the centre plane
    EXPECT_EQ(st.RINGS[t == 1 ? 0 : 1], 0) << "no transom";
    EXPECT_EQ(st.STRIPS[t == 1 ? 0 : 1], 1.0f) << "the flat runs to the end";
  }
  EXPECT_EQ(st.ofs(2 * nb + 2, 2), as_read.ofs(2, 2)) << "station 2's keel point";
}

// The panels of one side close the hull with the centre plane (a hull not
// mirrored with the waterplane too): the sum of their area vectors is the
// area of the centre plane's section across it, +y, (and the waterplane's
// area, −z), and Σ x·nx·A, Σ y·ny·A and Σ z·nz·A are each the volume they
// enclose (within rounding, or 5e-4 where trapezoids are taken onto their
// mean planes). Triangles enclose the volume that the offsets give where
// the sections' areas change linearly between stations and the flats of
// bottom take as many segments at every station (the box; the barge's
// double body at 1600 panels); near it where a flat's share changes from a
// station to the next and a panel of that gap crosses the keel's corner
// (the barge's wetted hull), and where curved sections are re-spaced (the
// Wigley hull).
TEST(Closures, PanelsCloseTheHull) {
  struct Case {
    const char* what;
    StationTable st;
    float PTYPE;
    double profile;  // the centre plane's section of one side, m2
    double volume;   // of one side, m3
    double tol;
  } cases[] = {
      {"box, double body", testing::closed_box(), 1.0f, 1000.0, 10000.0, 1e-6},
      {"box, double body, trapezoids", testing::closed_box(), 2.0f, 1000.0, 10000.0, 1e-6},
      {"box, wetted hull", testing::closed_box(false), 1.0f, 500.0, 5000.0, 1e-6},
      {"barge, double body", testing::barge(), 1.0f, 1000.0, 0.0, 1e-6},
      {"barge, wetted hull", testing::barge(false), 1.0f, 500.0, 0.0, 1e-3},
      {"barge, wetted hull, trapezoids", testing::barge(false), 2.0f, 500.0, 0.0, 1e-3},
      {"Wigley hull with a transom", testing::wigley_transom(), 1.0f, 9.0 * 1.25, 0.0, 0.02},
      {"Wigley hull with a transom, wetted, trapezoids", testing::wigley_transom(false), 2.0f, 9.0 * 0.625, 0.0, 0.02},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    float A = 0.0f;
    HULVOL(c.st, A);
    const double volume = c.volume > 0.0 ? c.volume : A / 2.0;
    EXPECT_NEAR(A / 2.0, volume, 1e-6 * volume) << "the volume line";
    // The waterplane's area of a hull not mirrored: its waterline points
    // joined by straight lines.
    double waterplane = 0.0;
    const StationTable& st = c.st;
    for (int t = 1; t < st.NS && !st.MIRROR; ++t)
      waterplane += (st.xst(t + 1) - st.xst(t)) / 2.0 * (st.ofs(st.npt(t), t) + st.ofs(st.npt(t + 1), t + 1));
    auto pan = testing::panels_of(c.st, 1600, c.PTYPE);
    double n[3] = {0, 0, 0}, v[3] = {0, 0, 0};
    for (std::size_t i = 0; i < static_cast<std::size_t>(pan->F); ++i) {
      const double a = pan->PAREA[i], nx = pan->PNX[i], ny = pan->PNY[i], nz = pan->PNZ[i];
      n[0] += nx * a;
      n[1] += ny * a;
      n[2] += nz * a;
      v[0] += pan->PCX[i] * nx * a;
      v[1] += pan->PCY[i] * ny * a;
      v[2] += pan->PCZ[i] * nz * a;
    }
    EXPECT_NEAR(n[0], 0.0, 1e-5 * c.profile);
    EXPECT_NEAR(n[1], c.profile, 1e-5 * c.profile);
    EXPECT_NEAR(n[2], -waterplane, 1e-5 * c.profile);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(v[k], v[0], (c.PTYPE == 2.0f ? 5e-4 : 1e-6) * volume) << "axis " << k;
      EXPECT_NEAR(v[k], volume, c.tol * volume) << "axis " << k;
    }
  }
}

}  // namespace
}  // namespace qv::addedmass
