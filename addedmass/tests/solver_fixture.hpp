// Shared helpers of the solver, report and ellipsoid tests: console capture,
// a working directory for the test, and panel sets built by hand or from a
// station table.
#pragma once

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "ADD_MASS.hpp"
#include "POT.hpp"
#include "hull_routines.hpp"
#include "kernels.hpp"
#include "qv/console.hpp"
#include "qv/records.hpp"
#include "qv_testing.hpp"
#include "solver.hpp"

namespace qv::addedmass::testing {

// Console output captured into a string, input taken from `in`.
class ConsoleCapture {
 public:
  explicit ConsoleCapture(std::string_view in = "") {
    qv::set_list_kind(qv::ListKind::Wide);
    qv::con().redirect_for_test(&out_, in, false);
  }
  ~ConsoleCapture() { qv::con().restore(); }
  const std::string& text() {
    qv::con().flush();
    return out_;
  }

 private:
  std::string out_;
};

// The test runs in a scratch working directory.
class InTempDir {
 public:
  InTempDir() : old_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.path()); }
  ~InTempDir() { std::filesystem::current_path(old_); }
  const qv::testing::TempDir& dir() const { return dir_; }

 private:
  qv::testing::TempDir dir_;
  std::filesystem::path old_;
};

// Appends a flat square panel with centroid c, unit normal n and area a,
// its corners counterclockwise round n; its normal vector is n scaled by 2a,
// as a triangle's cross product would be.
inline void add_panel(PanelSet& p, float cx, float cy, float cz, float nx, float ny, float nz, float a) {
  const auto i = static_cast<std::size_t>(p.F++);
  p.PCX[i] = cx; p.PCY[i] = cy; p.PCZ[i] = cz;
  p.PNX[i] = nx; p.PNY[i] = ny; p.PNZ[i] = nz;
  p.PVX[i] = 2 * a * nx; p.PVY[i] = 2 * a * ny; p.PVZ[i] = 2 * a * nz;
  p.PAREA[i] = a;
  // Sides t1, t2 = n × t1 in the panel's plane, half a side h.
  const double n[3] = {nx, ny, nz};
  const double e[3] = {std::fabs(nx) < 0.9 ? 1.0 : 0.0, std::fabs(nx) < 0.9 ? 0.0 : 1.0, 0.0};
  double t1[3] = {n[1] * e[2] - n[2] * e[1], n[2] * e[0] - n[0] * e[2], n[0] * e[1] - n[1] * e[0]};
  const double l = std::sqrt(t1[0] * t1[0] + t1[1] * t1[1] + t1[2] * t1[2]);
  for (double& v : t1) v /= l;
  const double t2[3] = {n[1] * t1[2] - n[2] * t1[1], n[2] * t1[0] - n[0] * t1[2], n[0] * t1[1] - n[1] * t1[0]};
  const double h = std::sqrt(static_cast<double>(a)) / 2.0;
  const double sg[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  p.NCORN[i] = 4;
  for (std::size_t k = 0; k < 4; ++k)
    p.CORN[i][k] = {static_cast<float>(cx + h * (sg[k][0] * t1[0] + sg[k][1] * t2[0])),
                    static_cast<float>(cy + h * (sg[k][0] * t1[1] + sg[k][1] * t2[1])),
                    static_cast<float>(cz + h * (sg[k][0] * t1[2] + sg[k][1] * t2[2]))};
}

// A whole ellipsoid of semi-axes a (x), b (y), c (z) as a station table, the
// double body of the half below z = 0: single-point end stations, every
// other station a half ellipse from the keel (z = −c_x) round the side to
// the top (z = +c_x) in m points.
inline std::unique_ptr<StationTable> ellipsoid_table(double a, double b, double c, int NS, int m) {
  auto st = std::make_unique<StationTable>();
  st->NS = NS;
  for (auto& col : st->OFS) col.fill(NOPOINT);
  for (int t = 1; t <= NS; ++t) {
    const double x = -a + 2.0 * a * (t - 1) / (NS - 1);
    st->xst(t) = static_cast<float>(x);
    if (t == 1 || t == NS) {
      st->npt(t) = 2;
      st->ofs(1, t) = 0.0f;
      st->ofs(2, t) = 0.0f;
      continue;
    }
    const double s = std::sqrt(1.0 - (x / a) * (x / a));
    st->npt(t) = 2 * m;
    for (int j = 1; j <= m; ++j) {
      const double th = M_PI * (j - 1) / (m - 1);
      st->ofs(2 * j - 1, t) = static_cast<float>(-c * s * std::cos(th));
      st->ofs(2 * j, t) = static_cast<float>(b * s * std::sin(th));
    }
  }
  return st;
}

// The panels of a station table, as the driver makes them.
inline std::unique_ptr<PanelSet> panels_of(StationTable& st, int NPAN, float PTYPE = 1.0f) {
  auto pan = std::make_unique<PanelSet>();
  const float span = std::fabs(st.xst(st.NS) - st.xst(1));
  std::int32_t Q = 0;
  RESPAC(st, NPAN, Q, PTYPE, MAXPAN);
  PANGAP(st, Q, PTYPE, span, *pan);
  PANTRM(st, 1, Q, PTYPE, *pan);
  PANTRM(st, st.NS, Q, PTYPE, *pan);
  return pan;
}

// Generalised normals, boundary conditions, strengths, potentials and the
// added masses lam[i-1][k-1] = FRC(i)/2 of mode k (all parities).
struct Solution {
  ModeColumns BC{}, SIGMA{};
  std::array<std::array<double, 6>, 6> lam{};
};

// `layer`: the panels are a double body under the free surface z = 0 (the
// mirror switch 1), which at finite depth has its images in the free
// surface and the bottom; else a body that only the bottom bounds.
inline std::unique_ptr<Solution> solve(PanelSet& pan, float EPS, float DEPTH, float RHO, float SLOPE = 0.0f,
                                       bool layer = false) {
  auto s = std::make_unique<Solution>();
  RXN(pan);
  ModeVector MODVEC{};
  for (int k = 1; k <= 6; ++k) {
    SETMOD(k, MODVEC);
    BCMODE(pan, MODVEC, k, s->BC);
  }
  s->SIGMA = s->BC;
  BotGeo bot;
  bot.ALPHA = SLOPE;
  bot.LAYER = layer;
  NearPotentials near;
  refuse_unsolved(T5AB(pan, s->SIGMA, EPS, DEPTH, 0, bot, near, qv::con()));
  auto PHI = std::make_unique<PhiTable>();
  POTENTIALS(pan, s->SIGMA, bot, *PHI, &near);
  for (int k = 1; k <= 6; ++k) {
    std::array<double, 6> FRC{};
    ADDMAS(pan, k, *PHI, RHO, FRC);
    for (int i = 1; i <= 6; ++i) s->lam[i - 1][k - 1] = FRC[i - 1] / 2.0;
  }
  return s;
}

// The table as the driver assembles it from the sums: the entries of the
// modes of one symmetry about the centre plane, rounded to single
// precision, the others 0.
inline Lam table_of(const Solution& s) {
  Lam LAM{};
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t k = 0; k < 6; ++k) LAM[i][k] = i % 2 == k % 2 ? static_cast<float>(s.lam[i][k]) : 0.0f;
  return LAM;
}

// Runs body(set) with each kernel set the processor runs.
template <class Body>
void with_each_kernel_set(Body body) {
  for (const Kernels* k : kernel_sets()) body(*k);
}

}  // namespace qv::addedmass::testing
