// The twelve four-quadrant propeller curves: point counts, bounds, order,
// the digitised anchor values, agreement with the published Fourier series
// and their place in the T, Q and A records.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PROPCURVES.hpp"
#include "model.hpp"

namespace qv::stopping {
namespace {

// A digitised point: the pitch angle beta in degrees and the curve value there. The tests compare
// both with ==, so each must match its table entry bit for bit.
struct Anchor {
  float beta, value;
};

// Per series 1-6: first point, near 0, near +90, near -90, last point.
constexpr Anchor kThrustAnchors[6][5] = {
    {{-178.67647f, -0.243f}, {0.44118f, 0.312f}, {90.0f, -0.643f}, {-90.44118f, 0.601f}, {179.55882f, -0.247f}},
    {{-178.67647f, -0.212f}, {0.0f, 0.276f}, {91.32353f, -0.695f}, {-89.55882f, 0.628f}, {179.11765f, -0.219f}},
    {{-179.55882f, -0.176f}, {-2.20588f, 0.236f}, {91.32353f, -0.754f}, {-90.0f, 0.688f}, {179.11765f, -0.18f}},
    {{-179.55882f, -0.128f}, {-0.44118f, 0.181f}, {85.58823f, -0.834f}, {-90.44118f, 0.759f}, {179.11765f, -0.136f}},
    {{-178.67647f, -0.081f}, {0.0f, 0.125f}, {92.20588f, -0.766f}, {-89.55882f, 0.838f}, {179.11765f, -0.085f}},
    {{-179.11765f, -0.049f}, {0.44118f, 0.098f}, {91.32353f, -0.754f}, {-90.88235f, 0.906f}, {179.55882f, -0.057f}},
};
// The same five positions for the torque curves. Their abscissae differ from the thrust ones, so a
// torque curve is checked only against these.
constexpr Anchor kTorqueAnchors[6][5] = {
    {{-178.67809f, -0.622f}, {-1.54223f, 0.669f}, {89.22889f, -1.376f}, {-89.66953f, 1.504f}, {179.55936f, -0.635f}},
    {{-179.11873f, -0.466f}, {0.22032f, 0.499f}, {94.07589f, -1.206f}, {-89.66953f, 1.117f}, {179.11873f, -0.486f}},
    {{-179.55936f, -0.33f}, {0.66095f, 0.343f}, {90.99143f, -1.138f}, {-89.22889f, 0.954f}, {179.55936f, -0.337f}},
    {{-179.11873f, -0.201f}, {-2.4235f, 0.214f}, {87.46634f, -0.989f}, {-89.22889f, 0.866f}, {178.67809f, -0.208f}},
    {{-179.11873f, -0.106f}, {0.66095f, 0.125f}, {90.11016f, -0.717f}, {-86.58507f, 0.73f}, {179.11873f, -0.126f}},
    {{-178.67809f, -0.072f}, {0.22032f, 0.085f}, {89.66953f, -0.588f}, {-90.11016f, 0.669f}, {179.55936f, -0.085f}},
};

// Pairs one of the twelve tables with what the tests expect of it, so each test covers all twelve
// in one loop. points and anchors point into static arrays.
struct Curve {
  const char* name;
  int series;  // 1..6
  const CurvePoint* points;
  int count;
  // Kept apart from count, so the test checks kThrustPoints and kTorquePoints against known
  // figures rather than reading from them.
  int expected_count;
  const Anchor* anchors;
  // Selects the torque coefficients and the factor of 10 in Fourier::value.
  bool torque;
};

// The order is thrust series 1-6, then torque series 1-6. Series numbers start at 1, so the
// Fourier lookup subtracts 1.
std::vector<Curve> curves() {
  constexpr int thrust_count[6] = {65, 62, 63, 65, 63, 63};
  // Torque counts sum to 345, half of Q's 690 slots. Thrust counts sum to 381, half of T's 762.
  constexpr int torque_count[6] = {93, 71, 52, 48, 43, 38};
  std::vector<Curve> out;
  for (int k = 0; k < 6; ++k)
    out.push_back({"thrust", k + 1, kThrustCurve[k], kThrustPoints[k], thrust_count[k], kThrustAnchors[k], false});
  for (int k = 0; k < 6; ++k)
    out.push_back({"torque", k + 1, kTorqueCurve[k], kTorquePoints[k], torque_count[k], kTorqueAnchors[k], true});
  return out;
}

// Matches on beta alone with exact equality, so only points whose abscissa equals an anchor's are
// left out of the Fourier check.
bool is_anchor(const Curve& c, const CurvePoint& p) {
  for (int a = 0; a < 5; ++a)
    if (c.anchors[a].beta == p.beta) return true;
  return false;
}

TEST(RvrsPropellerCurves, CountsBoundsAndOrder) {
  for (const Curve& c : curves()) {
    SCOPED_TRACE(std::string(c.name) + " series " + std::to_string(c.series));
    EXPECT_EQ(c.count, c.expected_count);
    // The bounds are the extremes of all twelve first anchors (-179.55936 to -178.67647). The
    // last-point bounds are those of all twelve last anchors.
    EXPECT_GE(c.points[0].beta, -179.55936f);
    EXPECT_LE(c.points[0].beta, -178.67647f);
    EXPECT_GE(c.points[c.count - 1].beta, 178.67809f);
    EXPECT_LE(c.points[c.count - 1].beta, 179.55936f);
    // Abscissae must strictly increase. A duplicate beta fails here, and this also limits the
    // anchor search below to one match.
    for (int i = 1; i < c.count; ++i) EXPECT_LT(c.points[i - 1].beta, c.points[i].beta) << "point " << i + 1;
  }
}

TEST(RvrsPropellerCurves, AnchorValuesStandExactly) {
  for (const Curve& c : curves()) {
    SCOPED_TRACE(std::string(c.name) + " series " + std::to_string(c.series));
    for (int a = 0; a < 5; ++a) {
      const Anchor& want = c.anchors[a];
      int found = -1;
      // Keeps the last match. Under the strict order checked above there is at most one.
      for (int i = 0; i < c.count; ++i)
        if (c.points[i].beta == want.beta) found = i;
      ASSERT_GE(found, 0) << "abscissa " << want.beta;
      EXPECT_EQ(c.points[found].value, want.value) << "at " << want.beta;
    }
    EXPECT_EQ(c.points[0].beta, c.anchors[0].beta);  // first and last points are anchors
    EXPECT_EQ(c.points[c.count - 1].beta, c.anchors[4].beta);
  }
}

// The published series: CT* and CQ* as sums of 31 harmonics in beta.
struct Fourier {
  // Indexed by harmonic k = 0..30. They are zero-initialised, so a harmonic absent from the file
  // adds nothing.
  double cta[31] = {}, ctb[31] = {}, cqa[31] = {}, cqb[31] = {};
  double value(bool torque, double beta_deg) const {
    const double x = beta_deg * M_PI / 180.0;
    double s = 0.0;
    for (int k = 0; k < 31; ++k)
      s += (torque ? cqa[k] : cta[k]) * std::cos(k * x) + (torque ? cqb[k] : ctb[k]) * std::sin(k * x);
    // Torque sums are multiplied by 10, so the file gives the torque coefficients at one tenth of
    // the tabulated scale.
    return torque ? 10.0 * s : s;
  }
};

std::vector<Fourier> read_fourier() {
  std::ifstream f(std::string(QV_TEST_DATA) + "/b4-70-four-quadrant-fourier.csv");
  std::vector<Fourier> series(6);
  const char* pitch[6] = {"1.4", "1.2", "1.0", "0.8", "0.6", "0.5"};
  std::string line;
  int rows = 0;
  while (std::getline(f, line)) {
    // Skips blank lines, '#' comments and the header row beginning with "pitch".
    if (line.empty() || line[0] == '#' || line.rfind("pitch", 0) == 0) continue;
    std::stringstream ss(line);
    std::string pd, field;
    std::getline(ss, pd, ',');
    std::getline(ss, field, ',');
    // The second field is the harmonic index and must lie in 0..30. A non-numeric field makes stoi
    // throw, which ends the test.
    const int k = std::stoi(field);
    double v[4];
    for (double& x : v) {
      std::getline(ss, field, ',');
      x = std::stod(field);
    }
    // Pitch is matched as exact text, so a row written "1.40" joins no series and the row count
    // below falls short.
    for (int s = 0; s < 6; ++s)
      if (pd == pitch[s]) {
        series[s].cta[k] = v[0], series[s].ctb[k] = v[1], series[s].cqa[k] = v[2], series[s].cqb[k] = v[3];
        ++rows;
      }
  }
  // 6 pitch ratios × 31 harmonics. A missing file yields zero rows and fails here.
  EXPECT_EQ(rows, 6 * 31);
  return series;
}

TEST(RvrsPropellerCurves, FollowTheFourierSeriesAwayFromTheAnchors) {
  const std::vector<Fourier> series = read_fourier();
  for (const Curve& c : curves()) {
    SCOPED_TRACE(std::string(c.name) + " series " + std::to_string(c.series));
    for (int i = 0; i < c.count; ++i) {
      const CurvePoint& p = c.points[i];
      if (is_anchor(c, p)) continue;
      // Anchors are skipped because the test above holds them to their exact digitised values.
      EXPECT_NEAR(p.value, series[c.series - 1].value(c.torque, p.beta), 0.04) << "at " << p.beta;
    }
  }
}

TEST(RvrsPropellerCurves, LaidIntoTheRecords) {
  RvrsState st;
  load_propeller_curves(st);
  const Record<762>& T = st.T;
  const Record<690>& Q = st.Q;
  const Record<106>& A = st.A;
  // Thrust: abscissae 1-65 then ordinates 66-130 for series 1, ... series 6
  // abscissae 637-699, ordinates 700-762.
  EXPECT_EQ(T(1), -178.67647f);
  EXPECT_EQ(T(65), 179.55882f);
  EXPECT_EQ(T(66), -0.243f);
  EXPECT_EQ(T(130), -0.247f);
  // Series 2 begins right after series 1's 2 × 65 = 130 slots.
  EXPECT_EQ(T(131), -178.67647f);
  // 637 = 1 + 2 × (65+62+63+65+63).
  EXPECT_EQ(T(637), -179.11765f);
  EXPECT_EQ(T(699), 179.55882f);
  EXPECT_EQ(T(700), -0.049f);
  EXPECT_EQ(T(762), -0.057f);
  // Torque: series 1 at 1-93 and 94-186, series 6 at 615-652 and 653-690.
  EXPECT_EQ(Q(1), -178.67809f);
  EXPECT_EQ(Q(94), -0.622f);
  EXPECT_EQ(Q(186), -0.635f);
  // 187 = 1 + 2 × 93, the first abscissa of torque series 2.
  EXPECT_EQ(Q(187), -179.11873f);
  // 615 = 1 + 2 × (93+71+52+48+43).
  EXPECT_EQ(Q(615), -178.67809f);
  EXPECT_EQ(Q(652), 179.55936f);
  EXPECT_EQ(Q(653), -0.072f);
  EXPECT_EQ(Q(690), -0.085f);
  const float pitch[6] = {1.4f, 1.2f, 1.0f, 0.8f, 0.6f, 0.5f};
  // The pitch ratios of series 1-6 sit at A(101) to A(106), in the same descending order that
  // read_fourier uses.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(A(101 + k), pitch[k]);
}

}  // namespace
}  // namespace qv::stopping
