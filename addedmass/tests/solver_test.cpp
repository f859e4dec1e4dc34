// Source-strength solver, potentials and added masses.
#include <gtest/gtest.h>

#include <cmath>

#include "POT.hpp"
#include "ellipsoid_lamb.hpp"
#include "qv/cp866.hpp"
#include "qv/shell.hpp"
#include "solver.hpp"
#include "solver_fixture.hpp"

namespace qv::am {
namespace {

using testing::add_panel;
using testing::ConsoleCapture;

constexpr double C2PI = 0.15923566;  // 1/(2·3.14) as the solver holds it
constexpr double E4PI = -0.07961783; // −1/(4·3.14)

TEST(SolverNormals, MomentsAndBoundaryConditionsOfEachMode) {
  PanelSet p;
  add_panel(p, 1.0f, 2.0f, 3.0f, 0.0f, 0.6f, 0.8f, 1.0f);
  RXN(p);
  // g4 = y·nz − z·ny, g5 = z·nx − x·nz, g6 = x·ny − y·nx.
  const float g[6] = {0.0f, 0.6f, 0.8f, 2.0f * 0.8f - 3.0f * 0.6f, -1.0f * 0.8f, 1.0f * 0.6f};
  ModeColumns BC{};
  for (int k = 1; k <= 6; ++k) {
    SETMOD(k);
    BCMODE(p, k, BC);
    EXPECT_FLOAT_EQ(BC[k - 1][0], 2.0f * g[k - 1]) << "mode " << k;
  }
}

TEST(SolverBottom, ImageIsTheMirrorInTheSlopingBottom) {
  struct Case { float slope, H, x, z; };
  const Case cases[] = {{0.0f, 20.0f, 3.0f, -1.5f}, {10.0f, 20.0f, 3.0f, -1.5f}, {-5.0f, 8.0f, -40.0f, -2.0f}};
  for (const Case& c : cases) {
    BotGeo b;
    b.ALPHA = c.slope;
    BOTSET(b, c.H);
    float xb = 0, zb = 0;
    BOTIMG(b, c.x, c.z, xb, zb);
    // The bottom: the line through (0, −H/cos α) rising with slope α.
    const double a = c.slope / 180.0 * 3.14159, n1 = -std::sin(a), n2 = std::cos(a);
    const double mx = (c.x + xb) / 2.0, mz = (c.z + zb) / 2.0;
    EXPECT_NEAR(n1 * mx + n2 * mz, -c.H, 1e-4) << "midpoint on the bottom, slope " << c.slope;
    const double ex = xb - c.x, ez = zb - c.z;  // along the bottom's normal
    EXPECT_NEAR(ex * n2 - ez * n1, 0.0, 1e-4) << "slope " << c.slope;
    if (c.slope == 0.0f) {
      EXPECT_FLOAT_EQ(xb, c.x);
      EXPECT_FLOAT_EQ(zb, -c.z - 2.0f * c.H);
    }
  }
}

// Influence of a panel on itself and on a twin at the same place.
TEST(SolverInfluence, SelfTermsNearRuleAndGuardedDistance) {
  const float area = 0.5f;
  BotGeo deepbot;
  BOTSET(deepbot, 1000.0f);
  Influence inf;
  {
    // Centroid 1 m off the centre plane, normal across: its image is 2 m
    // away, straight along the normal.
    PanelSet p;
    add_panel(p, 0.0f, 1.0f, -2.0f, 0.0f, 1.0f, 0.0f, area);
    INFLU(p, true, 0.5f, deepbot, inf);
    EXPECT_FLOAT_EQ(inf.k(1, 1), static_cast<float>(area * C2PI * 1.0 / 4.0));
    EXPECT_FLOAT_EQ(inf.kp(1, 1), -inf.k(1, 1));
    // The image nearer than the near radius: no self term at all.
    INFLU(p, true, 2.5f, deepbot, inf);
    EXPECT_EQ(inf.k(1, 1), 0.0f);
    EXPECT_EQ(inf.kp(1, 1), 0.0f);
  }
  {
    // Two panels at one place: the distance is guarded to 0.1 and, facing
    // nowhere, adds nothing; the factors stay finite numbers.
    PanelSet p;
    add_panel(p, 0.0f, 1.0f, -2.0f, 0.0f, 1.0f, 0.0f, area);
    add_panel(p, 0.0f, 1.0f, -2.0f, 0.0f, 0.0f, -1.0f, area);
    INFLU(p, true, 0.05f, deepbot, inf);
    EXPECT_TRUE(std::isfinite(inf.k(1, 2)) && std::isfinite(inf.kp(1, 2)));
    EXPECT_FLOAT_EQ(inf.k(1, 2), 0.0f);  // image along z = const: cosine 0
  }
  {
    // Finite depth, the image near: only the two bottom images remain.
    // Bottom images at z' = −z − 2H = −16: b = (0, 0, −14), b' = (0, −2, −14).
    PanelSet p;
    add_panel(p, 0.0f, 1.0f, -2.0f, 0.0f, 0.0f, -1.0f, area);
    BotGeo b;
    BOTSET(b, 9.0f);
    INFLU(p, false, 2.5f, b, inf);
    const double rb2 = 196.0, rbi2 = 200.0;
    // The mirrored normal (0, 0, +1) against b and b' pointing down.
    const double cb = -14.0 / 14.0, cbi = -14.0 / std::sqrt(rbi2);
    EXPECT_NEAR(inf.k(1, 1), area * C2PI * (cb / rb2 + cbi / rbi2), 1e-9);
    EXPECT_NEAR(inf.kp(1, 1), area * C2PI * (cb / rb2 - cbi / rbi2), 1e-9);
    EXPECT_LT(inf.k(1, 1), 0.0f);
  }
}

TEST(SolverPotentials, SelfTermsOfOnePanel) {
  // One panel, unit strength in every mode: the potential at its centroid
  // is its own images' only.
  struct Case { float y, rnear, depth; double sym, anti; };
  const float z = -2.0f, area = 0.5f, H = 9.0f;
  const double Ej = area * E4PI;
  const double ri = 2.0, rb = 14.0, rbi = std::sqrt(200.0);
  const Case cases[] = {
      {1.0f, 0.5f, 1000.0f, Ej / ri, -Ej / ri},                 // deep, image far
      {1.0f, 2.5f, 1000.0f, 0.0, 0.0},                           // deep, image near
      {1.0f, 0.5f, H, Ej * (1 / rb + 1 / rbi + 1 / ri), Ej * (1 / rb - (1 / rbi + 1 / ri))},
      {1.0f, 2.5f, H, Ej * (1 / rb + 1 / rbi), Ej * (1 / rb - 1 / rbi)},  // finite, image near
  };
  for (const Case& c : cases) {
    PanelSet p;
    add_panel(p, 0.0f, c.y, z, 0.0f, 0.0f, -1.0f, area);
    ModeColumns s{};
    for (auto& col : s) col[0] = 1.0f;
    PhiTable PHI{};
    if (c.depth < 1000.0f) {
      BotGeo b;
      BOTSET(b, c.depth);
      POTFD(p, s, c.rnear, b, PHI);
    } else {
      POTDW(p, s, c.rnear, PHI);
    }
    for (int m = 0; m < 6; ++m)
      EXPECT_NEAR(PHI[m][0], m % 2 == 0 ? c.sym : c.anti, 1e-7) << "depth " << c.depth << " rnear "
                                                                << c.rnear << " mode " << m + 1;
  }
}

// A small iteration with a hand-made influence table: F = 2, K = K'.
Influence table2(float k12, float k21) {
  Influence inf;
  inf.F = 2;
  inf.K = {0.0f, k12, k21, 0.0f};
  inf.KP = inf.K;
  return inf;
}

TEST(SolverIteration, ConvergesToTheSolutionAndLogsEachSweep) {
  const Influence inf = table2(0.3f, -0.2f);
  ModeColumns BC{};
  for (auto& col : BC) { col[0] = 1.0f; col[1] = 2.0f; }
  ConsoleCapture con;
  ITERATE(inf, BC, 0.001f, 1);
  // s1 + 0.3 s2 = 1, s2 − 0.2 s1 = 2; the first sweep takes s1 from 1 to
  // 0.4, a change of 150 %.
  const double s2 = 2.2 / 1.06, s1 = 1.0 - 0.3 * s2;
  EXPECT_NEAR(BC[0][0], s1, 1e-5);
  EXPECT_NEAR(BC[5][1], s2, 1e-5);
  const std::string& out = con.text();
  using namespace qv::literals;
  const std::string_view first = "  1 MAX ПОГРЕШНОСТЬ ИТЕРAЦ. ПРОЦECCA    150.000 >0.001\r\n"_866;
  EXPECT_EQ(out.substr(0, first.size()), first);
  EXPECT_NE(out.find(" <0.001\r\n"), std::string::npos);
}

TEST(SolverIteration, FailuresEndTheRunWithAMessage) {
  struct Case { const char* what; Influence inf; float eps; const char* message; };
  const Case cases[] = {
      // s2 = −s1 each sweep, s1 = 1 − s2: a drift that never settles.
      {"drift", table2(1.0f, 1.0f), 0.01f, "did not converge in 999 sweeps"},
      {"blow-up", table2(16.0f, 16.0f), 0.01f, "not finite numbers"},
      {"not a number", table2(NAN, 0.0f), 0.01f, "not finite numbers"},
  };
  for (const Case& c : cases) {
    ModeColumns BC{};
    for (auto& col : BC) col[0] = 1.0f;
    ConsoleCapture con;
    EXPECT_THROW(ITERATE(c.inf, BC, c.eps, 0), qv::NothingComputed) << c.what;
    EXPECT_NE(con.text().find(c.message), std::string::npos) << c.what << ": " << con.text();
  }
}

// A prolate spheroid 10 m long, 2 m in diameter, as a double body of 798
// triangles, against Lamb's closed form. The table holds half the whole
// body's added masses (the real hull below the waterline). The point-source
// panels with their near radius reach Lamb's values to a few per cent
// sideways, in heave, pitch and yaw, and to about 12 % in surge, where the
// slender ends are coarsely panelled.
TEST(SolverSpheroid, FinePanelsAgreeWithLambWithinTheMethodsAccuracy) {
  const double a = 5.0, b = 1.0, c = 1.0, rho = 1025.0;
  auto st = testing::ellipsoid_table(a, b, c, 21, 41);
  float rnear = 0;
  auto pan = testing::panels_of(*st, 1600, rnear);
  ASSERT_EQ(pan->F, 798);
  ConsoleCapture con;
  auto s = testing::solve(*pan, rnear, 0.1f, 1000.0f, 1025.0f);
  const testing::Lamb L(a, b, c);
  const double m = rho * 4.0 / 3.0 * M_PI * a * b * c / 2.0;
  struct Row { int mode; double lamb, tol; };
  const Row rows[] = {
      {1, m * L.k11(), 0.13}, {2, m * L.k22(), 0.03}, {3, m * L.k33(), 0.04},
      {5, L.l55(m), 0.05},    {6, L.l66(m), 0.03},
  };
  for (const Row& r : rows) {
    const double v = s->lam[r.mode - 1][r.mode - 1];
    std::printf("mode %d: panels %.1f, Lamb %.1f, %+.2f %%\n", r.mode, v, r.lamb, 100.0 * (v / r.lamb - 1.0));
    EXPECT_NEAR(v / r.lamb, 1.0, r.tol) << "mode " << r.mode;
  }
  EXPECT_LT(std::fabs(s->lam[3][3]), 1e-4 * L.l55(m)) << "roll of a body of revolution";
}

TEST(SolverSpheroid, DensityScalesEveryEntryAndDepthSelectsTheImages) {
  auto st = testing::ellipsoid_table(5.0, 1.0, 0.6, 11, 21);
  float rnear = 0;
  auto pan = testing::panels_of(*st, 200, rnear);
  ConsoleCapture con;
  auto s1000 = testing::solve(*pan, rnear, 0.1f, 1000.0f, 1000.0f);
  auto s1025 = testing::solve(*pan, rnear, 0.1f, 1000.0f, 1025.0f);
  auto s1500 = testing::solve(*pan, rnear, 0.1f, 1500.0f, 1000.0f);
  auto s999 = testing::solve(*pan, rnear, 0.1f, 999.0f, 1000.0f);
  auto shallow = testing::solve(*pan, rnear, 0.1f, 1.5f, 1000.0f);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(s1025->lam[i][i] / s1000->lam[i][i], 1.025, 1e-6) << i;
    // Bottom images 3000 m away change the strengths only slightly.
    EXPECT_NEAR(s1500->lam[i][i] / s1000->lam[i][i], 1.0, 1e-4) << i;
    EXPECT_NEAR(s999->lam[i][i] / s1000->lam[i][i], 1.0, 1e-4) << i;
  }
  // A bottom 0.9 m under the keel raises heave markedly.
  EXPECT_GT(shallow->lam[2][2], 1.2 * s1000->lam[2][2]);
}

}  // namespace
}  // namespace qv::am
