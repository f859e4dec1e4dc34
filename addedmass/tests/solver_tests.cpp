// Source-strength solver, potentials and added masses.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "ADD_MASS.hpp"
#include "POT.hpp"
#include "ellipsoid_lamb.hpp"
#include "panel_integrals.hpp"
#include "qv/cp866.hpp"
#include "qv/shell.hpp"
#include "solver.hpp"
#include "hull_fixtures.hpp"
#include "solver_fixture.hpp"

namespace qv::addedmass {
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
  ModeVector MODVEC{};
  for (int k = 1; k <= 6; ++k) {
    SETMOD(k, MODVEC);
    BCMODE(p, MODVEC, k, BC);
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

// ---------------------------------------------------------------------------
// The field of a flat panel and the pair terms against a numerical
// integration over the panel: every triangle of a fan cut 4^7 times, one
// point a small triangle.

struct Field {
  double phi = 0.0, grad[3] = {0.0, 0.0, 0.0};
};

void numeric_triangle(const double a[3], const double b[3], const double c[3], const double P[3], int level,
                      Field& f) {
  if (level == 0) {
    const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const double N[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double area = 0.5 * std::sqrt(N[0] * N[0] + N[1] * N[1] + N[2] * N[2]);
    double d[3], r2 = 0.0;
    for (int q = 0; q < 3; ++q) {
      d[q] = (a[q] + b[q] + c[q]) / 3.0 - P[q];
      r2 += d[q] * d[q];
    }
    const double r = std::sqrt(r2);
    f.phi += area / r;
    for (int q = 0; q < 3; ++q) f.grad[q] += area * d[q] / (r2 * r);  // grad_P 1/|P − xi|
    return;
  }
  double ab[3], bc[3], ca[3];
  for (int q = 0; q < 3; ++q) {
    ab[q] = (a[q] + b[q]) / 2.0;
    bc[q] = (b[q] + c[q]) / 2.0;
    ca[q] = (c[q] + a[q]) / 2.0;
  }
  numeric_triangle(a, ab, ca, P, level - 1, f);
  numeric_triangle(ab, b, bc, P, level - 1, f);
  numeric_triangle(ca, bc, c, P, level - 1, f);
  numeric_triangle(ab, bc, ca, P, level - 1, f);
}

// The field at P of panel j, or of its image through the map `img`.
template <class Map>
Field numeric_field(const PanelSet& p, int j, const double P[3], Map img) {
  double v[4][3];
  const int n = p.NCORN[static_cast<std::size_t>(j)];
  for (int k = 0; k < n; ++k) {
    const Corner& c = p.CORN[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
    const double x[3] = {c.x, c.y, c.z};
    img(x, v[k]);
  }
  Field f;
  for (int t = 1; t + 1 < n; ++t) numeric_triangle(v[0], v[t], v[t + 1], P, 7, f);
  return f;
}

void same(const double x[3], double y[3]) { std::copy(x, x + 3, y); }
void centre_plane(const double x[3], double y[3]) {
  y[0] = x[0];
  y[1] = -x[1];
  y[2] = x[2];
}

TEST(PanelField, ClosedFormAgainstNumericalIntegration) {
  PanelSet p;
  add_panel(p, 0.0f, 1.0f, -2.0f, 0.0f, 0.6f, -0.8f, 0.5f);
  // A triangle of the hull: three corners, any orientation.
  p.F = 2;
  p.NCORN[1] = 3;
  p.CORN[1] = {Corner{1.0f, 0.5f, -1.0f}, Corner{2.5f, 0.8f, -1.2f}, Corner{1.3f, 1.4f, -0.4f}};
  for (int j = 0; j < 2; ++j) {
    const FlatPanel f = flat_panel(p, j);
    double c[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k < f.n; ++k)
      for (int q = 0; q < 3; ++q) c[q] += f.v[k][q] / f.n;
    // Above the panel, beside it in its plane, at an angle, and far away.
    const double off[4][3] = {{0.2 * f.nrm[0], 0.2 * f.nrm[1], 0.2 * f.nrm[2]},
                              {f.v[0][0] - c[0], f.v[0][1] - c[1], f.v[0][2] - c[2]},
                              {-0.7, 0.4, 0.9},
                              {6.0, -4.0, 3.0}};
    const double scale[4] = {1.0, 1.6, 1.0, 1.0};
    for (int t = 0; t < 4; ++t) {
      double P[3];
      for (int q = 0; q < 3; ++q) P[q] = c[q] + scale[t] * off[t][q];
      double phi, grad[3];
      flat_field(f, P, false, phi, grad);
      const Field want = numeric_field(p, j, P, same);
      EXPECT_NEAR(phi, want.phi, 2e-4 * std::fabs(want.phi)) << "panel " << j << " point " << t;
      const double gl =
          std::sqrt(want.grad[0] * want.grad[0] + want.grad[1] * want.grad[1] + want.grad[2] * want.grad[2]);
      for (int q = 0; q < 3; ++q)
        EXPECT_NEAR(grad[q], want.grad[q], 2e-4 * gl) << "panel " << j << " point " << t << " axis " << q;
    }
  }
  // A square of side a at its own centre: 4a·ln(1 + √2), and no normal
  // velocity on itself.
  const FlatPanel sq = flat_panel(p, 0);
  const double P[3] = {0.0, 1.0, -2.0};
  double phi, grad[3];
  flat_field(sq, P, true, phi, grad);
  EXPECT_NEAR(phi, 4.0 * std::sqrt(0.5) * std::log(1.0 + std::sqrt(2.0)), 1e-6);
  EXPECT_NEAR(grad[0] * sq.nrm[0] + grad[1] * sq.nrm[1] + grad[2] * sq.nrm[2], 0.0, 1e-9);
}

// Neighbouring panels share their common corners' distances and their common
// edges' logarithms at a field point: every near pair term of a hull, formed
// row by row as the program forms them, has the bits of the same term formed
// with nothing kept from another panel.
TEST(PanelField, SharedCornersAndEdgesChangeNoBit) {
  struct Case {
    const char* name;
    std::unique_ptr<PanelSet> pan;
    float depth;
  };
  StationTable box = testing::box(7, 20.0f, 2.0f, 1.5f);
  Case cases[] = {
      {"spheroid of triangles, bottom", testing::panels_of(*testing::ellipsoid_table(5.0, 1.0, 0.6, 11, 21), 200),
       1.5f},
      {"box of trapezoids, deep", testing::panels_of(box, 150, 2.0f), 1000.0f}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelSet& p = *c.pan;
    RXN(p);
    BotGeo bot;
    bot.ALPHA = 3.0f;
    BOTSET(bot, c.depth);
    SourceColumns sc;
    source_columns(p, CSRC, c.depth == 1000.0f ? Images::Deep : Images::Bottom, bot, sc);
    const NearField& nf = sc.nf;
    // The hull has common corners and edges to share.
    int corners = 0, vertices = 0, edges = 0;
    for (const FlatPanel& f : nf.flat)
      for (int k = 0; k < f.n; ++k) {
        ++corners;
        vertices = std::max(vertices, f.vid[k] + 1);
        edges = std::max(edges, f.eid[k] + 1);
      }
    ASSERT_LT(2 * vertices, corners);
    ASSERT_LT(3 * edges, 2 * corners);

    const auto F = static_cast<std::size_t>(p.F);
    std::vector<float> shared(4 * F * F);
    for (std::size_t i = 0; i < F; ++i)
      for (std::size_t j = 0; j < F; ++j) {
        float* t = &shared[4 * (i * F + j)];
        near_factors(nf, static_cast<int>(i), static_cast<int>(j), t[0], t[1], t[2], t[3]);
      }
    const double away[3] = {1e9, 1e9, 1e9};
    int checked = 0;
    for (std::size_t i = 0; i < F; ++i)
      for (std::size_t j = 0; j < F; ++j) {
        for (FieldPoint& pt : nf.point) pt.at(away);  // nothing kept from another panel
        float t[4];
        near_factors(nf, static_cast<int>(i), static_cast<int>(j), t[0], t[1], t[2], t[3]);
        for (std::size_t q = 0; q < 4; ++q)
          ASSERT_EQ(std::bit_cast<std::uint32_t>(shared[4 * (i * F + j) + q]), std::bit_cast<std::uint32_t>(t[q]))
              << "pair " << i + 1 << "," << j + 1 << ", factor " << q + 1;
        ++checked;
      }
    EXPECT_GT(checked, 0);
  }
}

// The factors of the solver and of the potentials for near and far pairs,
// with the centre-plane image and the bottom images, against the numerical
// integration of the source panel and of each of its images.
TEST(SolverInfluence, PairFactorsAgainstNumericalIntegration) {
  PanelSet p;
  add_panel(p, 0.0f, 1.0f, -2.0f, 0.0f, 1.0f, 0.0f, 0.5f);    // 1: facing its own image, 2 m off
  add_panel(p, 0.6f, 0.3f, -2.2f, 0.0f, 0.6f, -0.8f, 0.25f);  // 2: near 1, its image near 1
  add_panel(p, 9.0f, 2.0f, -1.0f, 0.8f, 0.6f, 0.0f, 0.3f);    // 3: far from 1 and 2
  RXN(p);
  for (const float depth : {1000.0f, 2.6f}) {
    const bool deep = depth == 1000.0f;
    BotGeo bot;
    bot.ALPHA = 4.0f;  // degrees
    BOTSET(bot, depth);
    auto bottom = [&](const double x[3], double y[3]) {
      y[0] = bot.COS2A * x[0] + bot.SIN2A * x[2] + bot.H2SINA;
      y[1] = x[1];
      y[2] = bot.SIN2A * x[0] - bot.COS2A * x[2] - bot.H2COSA;
    };
    auto both = [&](const double x[3], double y[3]) {
      double t[3];
      bottom(x, t);
      centre_plane(t, y);
    };
    Influence inf;
    INFLU(p, deep ? Images::Deep : Images::Bottom, bot, inf);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE("depth " + std::to_string(depth) + ", pair " + std::to_string(i + 1) + "," +
                     std::to_string(j + 1));
        // The images of panel j: itself, in the centre plane, in the bottom
        // and that one's in the centre plane.
        const double P[3] = {p.PCX[i], p.PCY[i], p.PCZ[i]};
        const double n[3] = {p.PNX[i], p.PNY[i], p.PNZ[i]};
        Field g[4] = {numeric_field(p, j, P, same), numeric_field(p, j, P, centre_plane), {}, {}};
        if (!deep) {
          g[2] = numeric_field(p, j, P, bottom);
          g[3] = numeric_field(p, j, P, both);
        }
        double t[4], ph[4];
        for (int k = 0; k < 4; ++k) {
          t[k] = -(n[0] * g[k].grad[0] + n[1] * g[k].grad[1] + n[2] * g[k].grad[2]);
          ph[k] = g[k].phi;
        }
        if (i == j) {
          t[0] = 0.0;  // a flat panel's own normal velocity: the jump, taken apart
          double grad[3];
          flat_field(flat_panel(p, j), P, true, ph[0], grad);  // its own potential: singular
        }
        const double K = C2PI * ((t[0] + t[1]) + (t[2] + t[3])), KP = C2PI * ((t[0] - t[1]) + (t[2] - t[3]));
        // Within 1e-3 of the terms' size where every image lies within three
        // panel diameters (integrated); 1 % where one acts as a point source.
        double size = 0.0, psize = 0.0;
        bool far = false;
        const double cj[3] = {p.PCX[j], p.PCY[j], p.PCZ[j]};
        double img[4][3];
        same(cj, img[0]);
        centre_plane(cj, img[1]);
        bottom(cj, img[2]);
        both(cj, img[3]);
        for (int k = 0; k < (deep ? 2 : 4); ++k) {
          size += C2PI * std::fabs(t[k]);
          psize += -E4PI * std::fabs(ph[k]);
          const double d = std::hypot(img[k][0] - P[0], img[k][1] - P[1], img[k][2] - P[2]);
          far = far || d >= NEARF * flat_panel(p, j).diam;
        }
        const double tol = far ? 0.01 : 1e-3;
        EXPECT_NEAR(inf.k(i + 1, j + 1), K, tol * size);
        EXPECT_NEAR(inf.kp(i + 1, j + 1), KP, tol * size);

        // The potential at centroid i of unit strengths on panel j alone.
        ModeColumns s{};
        for (auto& col : s) col[static_cast<std::size_t>(j)] = 1.0f;
        PhiTable PHI{};
        if (deep)
          POTDW(p, s, PHI);
        else
          POTFD(p, s, bot, PHI);
        const double Sf = E4PI * ((ph[0] + ph[1]) + (ph[2] + ph[3]));
        const double Df = E4PI * ((ph[0] + ph[2]) - (ph[1] + ph[3]));
        const double tols = far ? 0.01 : 2e-4;
        EXPECT_NEAR(PHI[0][static_cast<std::size_t>(i)], Sf, tols * psize);
        EXPECT_NEAR(PHI[1][static_cast<std::size_t>(i)], Df, tols * psize);
      }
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
  EXPECT_EQ(ITERATE(inf, BC, 0.001f, 1, qv::con()), SolveStatus::Converged);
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

TEST(SolverIteration, EquationsTheSweepsCannotSolveAreSolvedDirectly) {
  // s1 + 16·s2 = 1, 16·s1 + s2 = 0: the sweeps grow without end; the
  // direct solution is s1 = −1/255, s2 = 16/255.
  const Influence inf = table2(16.0f, 16.0f);
  ModeColumns BC{};
  for (auto& col : BC) col[0] = 1.0f;
  ConsoleCapture con;
  EXPECT_EQ(ITERATE(inf, BC, 0.01f, 1, qv::con()), SolveStatus::SolvedDirectly);
  for (std::size_t m = 0; m < 6; ++m) {
    EXPECT_NEAR(BC[m][0], -1.0 / 255.0, 1e-8) << "mode " << m + 1;
    EXPECT_NEAR(BC[m][1], 16.0 / 255.0, 1e-8) << "mode " << m + 1;
  }
  const std::string& out = con.text();
  EXPECT_NE(out.find("  5 MAX"), std::string::npos) << out;  // growing changes: five sweeps, then the direct way
  EXPECT_EQ(out.find("  7 MAX"), std::string::npos) << out;
  EXPECT_NE(out.find("Sweeps do not converge: the strengths are solved directly."), std::string::npos) << out;
}

TEST(SolverIteration, EquationsWithoutASingleSolutionEndTheRun) {
  struct Case { const char* what; Influence inf; };
  const Case cases[] = {
      // s1 + s2 = 1, s1 + s2 = 0: the sweeps drift, the equations are singular.
      {"singular", table2(1.0f, 1.0f)},
      {"not a number", table2(NAN, 0.0f)},
  };
  for (const Case& c : cases) {
    ModeColumns BC{};
    for (auto& col : BC) col[0] = 1.0f;
    ConsoleCapture con;
    const SolveStatus status = ITERATE(c.inf, BC, 0.01f, 0, qv::con());
    EXPECT_EQ(status, SolveStatus::Singular) << c.what;
    EXPECT_THROW(refuse_unsolved(status), qv::NothingComputed) << c.what;
    EXPECT_NE(con.text().find("equations are singular"), std::string::npos) << c.what << ": " << con.text();
  }
}

// A prolate spheroid 10 m long, 2 m in diameter, as a double body of 1720
// triangles over 45 stations, against Lamb's closed form. The table holds
// half the whole body's added masses (the real hull below the waterline).
// The panels converge at first order: a few per cent here, the fans at the
// pointed ends costing surge most.
TEST(SolverSpheroid, FinePanelsAgreeWithLamb) {
  const double a = 5.0, b = 1.0, c = 1.0, rho = 1025.0;
  auto st = testing::ellipsoid_table(a, b, c, 45, 41);
  auto pan = testing::panels_of(*st, 3600);
  ASSERT_EQ(pan->F, 1720);
  ConsoleCapture con;
  auto s = testing::solve(*pan, 0.01f, 1000.0f, 1025.0f);
  const testing::Lamb L(a, b, c);
  const double m = rho * 4.0 / 3.0 * M_PI * a * b * c / 2.0;
  const double lamb[6] = {m * L.k11(), m * L.k22(), m * L.k33(), 0.0, L.l55(m), L.l66(m)};
  for (int mode : {1, 2, 3, 5, 6}) {
    const double v = s->lam[mode - 1][mode - 1], want = lamb[mode - 1];
    std::printf("mode %d: panels %.1f, Lamb %.1f, %+.2f %%\n", mode, v, want, 100.0 * (v / want - 1.0));
    EXPECT_NEAR(v / want, 1.0, 0.035) << "mode " << mode;
  }
  EXPECT_NEAR(s->lam[1][1] / s->lam[2][2], 1.0, 1e-5) << "sway and heave of a body of revolution";
  EXPECT_LT(std::fabs(s->lam[3][3]), 1e-4 * L.l55(m)) << "roll of a body of revolution";
  EXPECT_FALSE(T10CHK(testing::table_of(*s))) << "positive definite, its roll 0 but for rounding";
}

// The Wigley double body 10 × 1 × 0.625 m in deep water, 41 stations of 25
// offsets, against the converged added masses of an independent panel code
// (addedmass/tools/wigley_reference.cpp: quadrilaterals on the analytic
// surface, quadrature, direct solution, extrapolated to panels of no size):
// as the panels are refined the error of every added mass falls, at first
// order, to a few per cent at 3200 panels.
TEST(SolverWigley, ConvergesToTheReference) {
  const double ref[6] = {61.268, 5016.083, 1866.185, 136.099, 6048.208, 37526.154};
  double last[6] = {1e9, 1e9, 1e9, 1e9, 1e9, 1e9};
  for (int npan : {960, 1600, 3200}) {
    StationTable st = testing::wigley(41, 25, 10.0f, 1.0f, 0.625f);
    auto pan = testing::panels_of(st, npan);
    ASSERT_EQ(2 * pan->F, npan);
    ConsoleCapture con;
    auto s = testing::solve(*pan, 0.01f, 1000.0f, 1025.0f);
    std::printf("%5d panels:", npan);
    for (int k = 0; k < 6; ++k) {
      const double err = s->lam[k][k] / ref[k] - 1.0;
      std::printf(" %+6.2f %%", 100.0 * err);
      EXPECT_LT(std::fabs(err), last[k]) << npan << " panels, mode " << k + 1;
      last[k] = std::fabs(err);
    }
    EXPECT_FALSE(T10CHK(testing::table_of(*s))) << npan << " panels";
    std::printf("\n");
  }
  // At 3200 panels: within 1, 4, 2, 6, 2 and 5 per cent.
  const double within[6] = {0.01, 0.04, 0.02, 0.06, 0.02, 0.05};
  for (int k = 0; k < 6; ++k) EXPECT_LT(last[k], within[k]) << "mode " << k + 1;
}

// The images a run takes, one decision for the sweeps and the potentials:
// deep water only at exactly 1000 in the sweeps, from 1000 on in the
// potentials; below it a double body's images in the free surface and the
// bottom, else one bottom image.
TEST(SolverImages, OneDecisionForTheSweepsAndThePotentials) {
  struct Case {
    float DEPTH;
    bool double_body;
    Images solver, potentials;
  };
  const Case cases[] = {
      {1000.0f, true, Images::Deep, Images::Deep},     {1000.0f, false, Images::Deep, Images::Deep},
      {1500.0f, true, Images::Bottom, Images::Deep},   {1500.0f, false, Images::Bottom, Images::Deep},
      {999.0f, true, Images::Layer, Images::Layer},    {999.0f, false, Images::Bottom, Images::Bottom},
      {0.01f, true, Images::Layer, Images::Layer},
  };
  for (const Case& c : cases) {
    const RunImages r = images_of(c.DEPTH, c.double_body);
    EXPECT_EQ(r.solver, c.solver) << c.DEPTH << (c.double_body ? ", double body" : "");
    EXPECT_EQ(r.potentials, c.potentials) << c.DEPTH << (c.double_body ? ", double body" : "");
  }
}

TEST(SolverSpheroid, DensityScalesEveryEntryAndDepthSelectsTheImages) {
  auto st = testing::ellipsoid_table(5.0, 1.0, 0.6, 11, 21);
  auto pan = testing::panels_of(*st, 200);
  ConsoleCapture con;
  auto s1000 = testing::solve(*pan, 0.1f, 1000.0f, 1000.0f);
  auto s1025 = testing::solve(*pan, 0.1f, 1000.0f, 1025.0f);
  auto s1500 = testing::solve(*pan, 0.1f, 1500.0f, 1000.0f);
  auto s999 = testing::solve(*pan, 0.1f, 999.0f, 1000.0f);
  auto shallow = testing::solve(*pan, 0.1f, 1.5f, 1000.0f);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(s1025->lam[i][i] / s1000->lam[i][i], 1.025, 1e-6) << i;
    // Bottom images 3000 m away change the strengths only slightly.
    EXPECT_NEAR(s1500->lam[i][i] / s1000->lam[i][i], 1.0, 1e-4) << i;
    EXPECT_NEAR(s999->lam[i][i] / s1000->lam[i][i], 1.0, 1e-4) << i;
  }
  // A bottom 0.9 m under the keel raises heave by a tenth, surge, sway
  // and pitch less.
  EXPECT_GT(shallow->lam[2][2], 1.1 * s1000->lam[2][2]);
  for (int i : {0, 1, 4}) EXPECT_GT(shallow->lam[i][i], 1.04 * s1000->lam[i][i]) << i;
}


// ---------------------------------------------------------------------------
// Hulls that the program closes: flats of bottom and transoms.

// Three hulls typed with their real offsets, closed by the program (the box
// 100 × 20 × 5 m, every offset 10, in deep water and at H/T = 1.5; the
// barge 100 × 20 × 5 m of rectangular sections, half-breadth
// 10·√(1 − (2x/L)⁶); the Wigley hull 10 × 1 × 0.625 m cut off by a transom
// at X = −4 m, its moments about the middle between its end stations), at
// 6400 panels asked (the box at H/T = 1.5 at 3200, its run the longest),
// against an independent solution of the closed body
// (addedmass/tools/closed_body_reference.cpp: the direct boundary-element
// method for the potential, every face panelled on its own from its
// analytic shape, the barge's sides straight between its 41 stations as
// the offsets give them, the images in the free surface and the bottom
// summed to 100 pairs, extrapolated to panels of no size): within 3 % on
// every diagonal entry, as the Wigley double body comes at that count (the
// sharp-cornered box at H/T = 1.5 at 3200 panels within 3.5 %), and none of
// the tables refused. The barge's figures against the barge of
// exactly rounded ends are printed beside: its 41 stations' chords add
// 1.7 % to its surge.
TEST(SolverClosures, HullsWithFlatBottomsAndTransomsAgreeWithAnIndependentSolution) {
  struct Case {
    const char* what;
    StationTable st;
    int NPAN;
    float DEPTH;
    double ref[6];
    double within[6];  // per cent
  } cases[] = {
      {"box", testing::closed_box(), 6400, 1000.0f,
       {980211, 6.19909e6, 1.92477e7, 2.28005e8, 1.26737e10, 4.29615e9}, {1.5, 1.5, 1, 1.5, 1, 2}},
      {"box at H/T = 1.5", testing::closed_box(), 3200, 7.5f,
       {1.97621e6, 1.51178e7, 4.88908e7, 3.75797e8, 3.11639e10, 7.33e9}, {3.5, 2.5, 1, 3, 2, 3}},
      {"barge", testing::barge(), 6400, 1000.0f,
       {640366, 5.79909e6, 1.70757e7, 1.83494e8, 9.32474e9, 3.42266e9}, {3, 1.5, 1, 1, 1, 2}},
      {"Wigley hull with a transom", testing::wigley_transom(), 6400, 1000.0f,
       {82.0009, 4462.01, 1840.61, 109.151, 6043.48, 26538.5}, {1, 2, 1, 3, 1, 3}},
  };
  const double rounded_barge[6] = {629671, 5.84926e6, 1.71901e7, 1.84349e8, 9.51501e9, 3.51289e9};
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto pan = testing::panels_of(c.st, c.NPAN);
    ConsoleCapture con;
    const auto s = testing::solve(*pan, 0.01f, c.DEPTH, 1025.0f, 0.0f, true);
    std::printf("%-28s %4d panels:", c.what, 2 * pan->F);
    for (int k = 0; k < 6; ++k) {
      const double err = 100.0 * (s->lam[k][k] / c.ref[k] - 1.0);
      std::printf(" %+6.2f %%", err);
      EXPECT_LT(std::fabs(err), c.within[k]) << "mode " << k + 1;
    }
    if (std::string(c.what) == "barge") {
      std::printf("\n%-28s  rounded ends:", "");
      for (int k = 0; k < 6; ++k) std::printf(" %+6.2f %%", 100.0 * (s->lam[k][k] / rounded_barge[k] - 1.0));
    }
    std::printf("\n");
    EXPECT_FALSE(T10CHK(testing::table_of(*s)));
  }
}

// A closure that fades to nothing goes on into the hull that closes as
// typed: the Wigley double body (21 stations of 11 offsets, 1600 panels
// asked) against the same hull with a flat of bottom 10⁻⁴ of its breadth at
// every station but the ends, and with transoms 10⁻⁴ of the breadth next to
// them at both ends (a hull 10⁻⁴ longer, cut off at the same stations).
// The transoms' strips shrink with them: 0.1 %. The flat of bottom takes
// one segment of each contour and of its mirror from the side, a step of
// the panels' own size (0.3 % here, far below their error against the
// closed body at this count, 1 % to 8 %).
TEST(SolverClosures, AClosureThatFadesToNothingGivesTheHullThatClosesAsTyped) {
  const auto wigley = [](double length, double keel) {
    return testing::typed(21, 11, 10.0f, 0.625f, true, [=](double x, double z) {
      const double y = 0.5 * (1.0 - std::pow(2.0 * x / length, 2)) * (1.0 - std::pow(z / 0.625, 2));
      return z == -0.625 && std::fabs(x) < 5.0 ? keel : y;
    });
  };
  const auto added_masses = [](StationTable st) {
    auto pan = testing::panels_of(st, 1600);
    ConsoleCapture con;
    return testing::solve(*pan, 0.01f, 1000.0f, 1025.0f, 0.0f, true);
  };
  const auto closed = added_masses(wigley(10.0, 0.0));
  const auto flat = added_masses(wigley(10.0, 1e-4));
  const auto transoms = added_masses(wigley(10.0 * (1.0 + 1e-4), 0.0));
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(flat->lam[k][k] / closed->lam[k][k], 1.0, 5e-3) << "flat of bottom, mode " << k + 1;
    EXPECT_NEAR(transoms->lam[k][k] / closed->lam[k][k], 1.0, 1e-3) << "transoms, mode " << k + 1;
  }
}

// ---------------------------------------------------------------------------
// A double body between the free surface and the bottom.

// Half the added masses of the Wigley double body 10 × 1 × 0.625 m, 41
// stations of 25 offsets, in deep water or, mirrored under the free surface,
// at depth H over a bottom of the given slope.
std::unique_ptr<testing::Solution> wigley_in(int npan, float DEPTH, float SLOPE = 0.0f) {
  StationTable st = testing::wigley(41, 25, 10.0f, 1.0f, 0.625f);
  auto pan = testing::panels_of(st, npan);
  ConsoleCapture con;
  return testing::solve(*pan, 0.01f, DEPTH, 1025.0f, SLOPE, true);
}

// |λ(l,k)| against the geometric mean of λ(l,l) and λ(k,k).
double coupling(const testing::Solution& s, int l, int k) {
  return std::fabs(s.lam[l - 1][k - 1]) / std::sqrt(s.lam[l - 1][l - 1] * s.lam[k - 1][k - 1]);
}

// Far from the bottom the images add nothing: at 900 m every added mass is
// that of deep water within 0.1 %. Over a flat bottom a mode with a rigid
// free surface (surge, sway, yaw) and one with φ = 0 on it (heave, roll,
// pitch) stay uncoupled, as in deep water.
TEST(SolverLayer, DeepLimitAndTheDoubleBodysSymmetry) {
  const auto deep = wigley_in(1600, 1000.0f), far = wigley_in(1600, 900.0f), h2 = wigley_in(1600, 1.25f);
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(far->lam[k][k] / deep->lam[k][k], 1.0, 0.001) << "mode " << k + 1;
  for (const auto& [l, k] : {std::pair{1, 3}, {1, 5}, {2, 4}, {4, 6}}) {
    EXPECT_LT(coupling(*deep, l, k), 1e-3) << "deep water, " << l << k;
    EXPECT_LT(coupling(*h2, l, k), 1e-3) << "H/T = 2, " << l << k;
  }
  for (const auto* s : {deep.get(), far.get(), h2.get()}) EXPECT_FALSE(T10CHK(testing::table_of(*s)));
}

// A sphere of radius a midway between two parallel walls 2H apart (surge:
// the hemisphere's double body under a rigid free surface over a bottom at
// depth H), and heaving with φ = 0 on the free surface, against the method
// of images for its dipole: the images of the sphere's dipole m at 2kH
// (k ≠ 0, all of one sign in surge, of alternating sign in heave) give at
// its centre the stream V = γ·S·m, S = Σ s^k/(2|k|H)³ = 2η/(2H)³ with
// η = ζ(3) or −(3/4)ζ(3), γ = 1 across and −2 along the line of the images;
// the sphere in that stream, m = −(a³/2)(U − V), has the added mass
//     λ/λ∞ = (1 + γa³S)/(1 − γa³S/2),
// exact but for the stream's variation over the sphere, whose share falls
// as (a/2H)⁷ (below 10⁻⁴ here). At a/H = 1/2: surge 1.05743, heave 1.08697.
TEST(SolverLayer, SphereMidwayBetweenTwoWallsAgreesWithTheMethodOfImages) {
  const double a = 1.0, H = 2.0, zeta3 = 1.2020569031595943;
  const auto ratio = [&](double gamma, double eta) {
    const double S = 2.0 * eta / std::pow(2.0 * H, 3), g = gamma * a * a * a * S;
    return (1.0 + g) / (1.0 - g / 2.0);
  };
  auto st = testing::ellipsoid_table(a, a, a, 31, 31);
  auto pan = testing::panels_of(*st, 2400);
  ConsoleCapture con;
  const auto deep = testing::solve(*pan, 0.01f, 1000.0f, 1025.0f, 0.0f, true);
  const auto walls = testing::solve(*pan, 0.01f, static_cast<float>(H), 1025.0f, 0.0f, true);
  const double surge = walls->lam[0][0] / deep->lam[0][0], heave = walls->lam[2][2] / deep->lam[2][2];
  std::printf("surge %.5f (images %.5f), heave %.5f (images %.5f)\n", surge, ratio(1.0, zeta3), heave,
              ratio(-2.0, -0.75 * zeta3));
  EXPECT_NEAR(surge, ratio(1.0, zeta3), 0.001);
  EXPECT_NEAR(heave, ratio(-2.0, -0.75 * zeta3), 0.001);
}

// The images of a double body over a slope: where they close (180°/m
// typed) the finite group, m − 1 images each of weight 1 with the sign of
// the modes with φ = 0 turning from one to the next; between, their weights
// add up to between m − 1 and m and change continuously with the slope.
TEST(SolverLayer, ImagesOfASlopeAreTheFiniteGroupWhereTheyClose) {
  StationTable st = testing::wigley(11, 6, 10.0f, 1.0f, 0.625f);
  auto pan = testing::panels_of(st, 200);
  const auto series = [&](float SLOPE) {
    BotGeo bot;
    bot.ALPHA = SLOPE;
    bot.LAYER = true;
    BOTSET(bot, 0.3f);  // every image taken one by one
    ImageSeries s;
    image_series(*pan, bot, s);
    EXPECT_FALSE(s.far) << SLOPE;
    return s;
  };
  const auto total = [](const ImageSeries& s) {
    double w = 0.0;
    for (const auto& g : s.img) w += g.we;
    return w;
  };
  for (const int m : {5, 7, 8, 10, 25}) {
    const float slope = static_cast<float>(180.0 / m);
    const ImageSeries s = series(slope);
    ASSERT_EQ(s.img.size(), static_cast<std::size_t>(m - 1)) << slope;
    for (std::size_t q = 0; q < s.img.size(); ++q) {
      const double k = static_cast<double>(q / 2 + 1);  // k = 1, −1, 2, −2, …
      EXPECT_EQ(s.img[q].we, 1.0) << slope << ", image " << q;
      EXPECT_EQ(s.img[q].wa, std::fmod(k, 2.0) == 1.0 ? -1.0 : 1.0) << slope << ", image " << q;
    }
    // Just off the closing slope the weights move by little; between it
    // and the next, they add up to between m − 1 and m.
    for (const float d : {-0.001f, 0.001f})
      EXPECT_NEAR(total(series(slope + d)), m - 1, 0.01) << slope + d;
    const double mid = total(series(static_cast<float>(90.0 / m + 90.0 / (m + 1))));
    EXPECT_GT(mid, m - 1 + 0.1);
    EXPECT_LT(mid, m - 0.1);
  }
}

// Across a slope where the images close the added masses go on without a
// step, for the modes with a rigid free surface and those with φ = 0 alike:
// the Wigley double body of 1600 panels at slopes 0.001° on either side of
// 18° (H = 2.2 m) and 0.01° on either side of 22.5° and 30° (H = 3.5 m),
// where the images up to half a turn made steps of up to 1.4 % (surge) and
// 5 % (λ26).
TEST(SolverLayer, AddedMassesGoOnContinuouslyAcrossAClosingSlope) {
  struct Case {
    float DEPTH, SLOPE, d;
  };
  const Case cases[] = {{2.2f, 18.0f, 0.001f}, {3.5f, 22.5f, 0.01f}, {3.5f, 30.0f, 0.01f}};
  StationTable st = testing::wigley(41, 25, 10.0f, 1.0f, 0.625f);
  auto pan = testing::panels_of(st, 1600);
  ConsoleCapture con;
  for (const Case& c : cases) {
    const auto at = [&](float SLOPE) { return testing::solve(*pan, 0.01f, c.DEPTH, 1025.0f, SLOPE, true); };
    const auto below = at(c.SLOPE - c.d), on = at(c.SLOPE), above = at(c.SLOPE + c.d);
    for (int k = 0; k < 6; ++k) {
      const double v = on->lam[k][k];
      EXPECT_NEAR(below->lam[k][k] / v, 1.0, 2e-4) << c.SLOPE << " - " << c.d << ", mode " << k + 1;
      EXPECT_NEAR(above->lam[k][k] / v, 1.0, 2e-4) << c.SLOPE << " + " << c.d << ", mode " << k + 1;
    }
    for (const auto& [l, k] : {std::pair{2, 6}, {3, 5}}) {
      const double v = std::fabs(on->lam[l - 1][k - 1]);
      EXPECT_NEAR(below->lam[l - 1][k - 1], on->lam[l - 1][k - 1], 0.002 * v) << c.SLOPE << ", " << l << k;
      EXPECT_NEAR(above->lam[l - 1][k - 1], on->lam[l - 1][k - 1], 0.002 * v) << c.SLOPE << ", " << l << k;
    }
  }
}

// The Wigley double body's added masses finite/deep at H/T = 3, 2 and 1.5
// over a flat bottom and at H/T = 2 on a slope of 2 degrees (rising toward
// the bow), against the converged solution of the same problem by an
// independent panel code (addedmass/tools/wigley_reference.cpp layer:
// quadrilaterals on the analytic surface, the images summed to 100 pairs or
// the slope's whole set, direct solution, extrapolated to panels of no
// size); on slopes where the images do not close (7.3° at H = 1.5 m, 25° at
// H = 3.5 m), against the same code with the bottom panelled as a rigid
// plate and no image but the free surface's and the centre plane's
// (wigley_reference.cpp slope); and the slopes' couplings λ35 and λ26
// (kg·m), which converge more slowly with the panels.
TEST(SolverLayer, WigleyRatiosAgreeWithAnIndependentSolution) {
  struct Case {
    float DEPTH, SLOPE;
    double ratio[6];
    double l35, l26;
  };
  const Case cases[] = {
      {1.875f, 0.0f, {1.3318, 1.0558, 1.0573, 1.0014, 1.0393, 1.0174}, 0.0, 0.0},
      {1.25f, 0.0f, {1.6805, 1.1625, 1.1404, 1.0088, 1.1146, 1.0648}, 0.0, 0.0},
      {0.9375f, 0.0f, {2.0841, 1.3723, 1.2686, 1.0357, 1.2357, 1.1674}, 0.0, 0.0},
      {1.25f, 2.0f, {1.7054, 1.1667, 1.1417, 1.0096, 1.1174, 1.0690}, -48.16, 289.9},
      {1.5f, 7.3f, {1.6458, 1.1249, 1.1018, 1.0089, 1.0899, 1.0645}, -108.24, 676.6},
      {3.5f, 25.0f, {1.1789, 1.0168, 1.0151, 1.0004, 1.0101, 1.0078}, -23.93, 120.9},
  };
  const auto deep = wigley_in(3200, 1000.0f);
  for (const Case& c : cases) {
    const auto s = wigley_in(3200, c.DEPTH, c.SLOPE);
    std::printf("H = %.4f m, slope %.1f:", c.DEPTH, c.SLOPE);
    for (int k = 0; k < 6; ++k) {
      const double r = s->lam[k][k] / deep->lam[k][k];
      std::printf(" %.4f", r);
      EXPECT_NEAR(r / c.ratio[k], 1.0, 0.006) << "H " << c.DEPTH << ", slope " << c.SLOPE << ", mode " << k + 1;
    }
    std::printf("; lambda35 %.2f, lambda26 %.2f\n", s->lam[2][4], s->lam[1][5]);
    EXPECT_FALSE(T10CHK(testing::table_of(*s))) << "H " << c.DEPTH << ", slope " << c.SLOPE;
    if (c.SLOPE != 0.0f) {
      EXPECT_NEAR(s->lam[2][4], c.l35, 0.05 * std::fabs(c.l35)) << "slope " << c.SLOPE;
      EXPECT_NEAR(s->lam[1][5], c.l26, 0.08 * c.l26) << "slope " << c.SLOPE;
    }
  }
}

}  // namespace
}  // namespace qv::addedmass
