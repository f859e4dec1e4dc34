// Closed-form field of a flat source panel and the near pair terms; see
// panel_integrals.hpp. Everything in double precision; the pair factors are
// rounded to single precision where they are stored.
#include "panel_integrals.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>

#include "qv/single.hpp"

namespace qv::addedmass {

namespace {

inline double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline void cross(const double a[3], const double b[3], double c[3]) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

// A height within this fraction of the panel's diameter is taken as a point
// of the panel's own plane.
constexpr double INPLANE = 1e-6;

// One image of source panel j as seen from receiving panel i: the receiving
// centroid and normal carried into the image (evaluating the source panel
// there is evaluating its image at the receiving centroid), and the image of
// the source centroid for the point-source form.
struct Image {
  double P[3];   // the receiving centroid carried into the image
  double n[3];   // the receiving normal carried into the image
  double c[3];   // image of the source centroid
};

// The images of source j for receiving i: the panel itself, its image in the
// centre plane and, with the bottom, its image in the bottom and that one's
// image in the centre plane. Returns their number.
int images(const NearField& nf, int i, int j, Image img[4]) {
  const PanelSet& p = *nf.pan;
  const auto si = static_cast<std::size_t>(i), sj = static_cast<std::size_t>(j);
  const double xi = p.PCX[si], yi = p.PCY[si], zi = p.PCZ[si];
  const double nx = p.PNX[si], ny = p.PNY[si], nz = p.PNZ[si];
  const double xj = p.PCX[sj], yj = p.PCY[sj], zj = p.PCZ[sj];
  img[0] = {{xi, yi, zi}, {nx, ny, nz}, {xj, yj, zj}};
  img[1] = {{xi, -yi, zi}, {nx, -ny, nz}, {xj, -yj, zj}};
  if (!nf.bottom) return 2;
  // The reflection in the bottom: x' = cos2a·x + sin2a·z + 2H·sin a,
  // z' = sin2a·x − cos2a·z − 2H·cos a, y unchanged; its linear part carries
  // the normal.
  const BotGeo& b = nf.bot;
  const double c2 = b.COS2A, s2 = b.SIN2A;
  const double bxi = c2 * xi + s2 * zi + b.H2SINA, bzi = s2 * xi - c2 * zi - b.H2COSA;
  const double bnx = c2 * nx + s2 * nz, bnz = s2 * nx - c2 * nz;
  const double xbj = nf.xb[sj], zbj = nf.zb[sj];
  img[2] = {{bxi, yi, bzi}, {bnx, ny, bnz}, {xbj, yj, zbj}};
  img[3] = {{bxi, -yi, bzi}, {bnx, -ny, bnz}, {xbj, -yj, zbj}};
  return 4;
}

// Image k is near the receiving centroid: within the source's near radius.
bool is_near(const NearField& nf, int i, int j, const Image& g) {
  const PanelSet& p = *nf.pan;
  const auto si = static_cast<std::size_t>(i);
  const double d[3] = {g.c[0] - p.PCX[si], g.c[1] - p.PCY[si], g.c[2] - p.PCZ[si]};
  return std::sqrt(dot(d, d)) < nf.rn[static_cast<std::size_t>(j)];
}

}  // namespace

FlatPanel flat_panel(const PanelSet& pan, int j) {
  FlatPanel f;
  const auto sj = static_cast<std::size_t>(j);
  const int n = pan.NCORN[sj];
  if (n < 3) return f;
  for (int k = 0; k < n; ++k) {
    const Corner& c = pan.CORN[sj][static_cast<std::size_t>(k)];
    f.v[k][0] = c.x;
    f.v[k][1] = c.y;
    f.v[k][2] = c.z;
  }
  // Newell's normal: the corners' area vector, so that they go round it
  // counterclockwise.
  double N[3] = {0.0, 0.0, 0.0};
  for (int k = 0; k < n; ++k) {
    double c[3];
    cross(f.v[k], f.v[(k + 1) % n], c);
    for (int q = 0; q < 3; ++q) N[q] += c[q];
  }
  const double len = std::sqrt(dot(N, N));
  if (!(len > 0.0)) return f;
  for (int q = 0; q < 3; ++q) f.nrm[q] = N[q] / len;
  for (int k = 0; k < n; ++k) {
    const double* a = f.v[k];
    const double* b = f.v[(k + 1) % n];
    const double e[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    f.s[k] = std::sqrt(dot(e, e));
    double m[3];
    cross(e, f.nrm, m);
    const double ml = std::sqrt(dot(m, m));
    for (int q = 0; q < 3; ++q) f.m[k][q] = ml > 0.0 ? m[q] / ml : 0.0;
    for (int l = k + 1; l < n; ++l) {
      const double d[3] = {f.v[l][0] - a[0], f.v[l][1] - a[1], f.v[l][2] - a[2]};
      f.diam = std::max(f.diam, std::sqrt(dot(d, d)));
    }
  }
  f.n = n;
  return f;
}

namespace {

double edge_log(double ra, double rb, double s) {
  const double sum = ra + rb;
  return std::log((sum + s) / (sum - s));
}

}  // namespace

void FieldPoint::size(std::size_t vertices, std::size_t edges) {
  rset_.assign(vertices, 0);
  lset_.assign(edges, 0);
  r_.assign(vertices, 0.0);
  L_.assign(edges, 0.0);
  now_ = 1;
}

void FieldPoint::at(const double P[3]) {
  if (std::memcmp(P, P_, sizeof P_) == 0) return;
  std::memcpy(P_, P, sizeof P_);
  if (++now_ == 0) {  // the marks wrapped round: none may match
    std::fill(rset_.begin(), rset_.end(), 0u);
    std::fill(lset_.begin(), lset_.end(), 0u);
    now_ = 1;
  }
}

double FieldPoint::distance(int v, const double a[3]) {
  const auto k = static_cast<std::size_t>(v);
  if (rset_[k] != now_) {
    r_[k] = std::sqrt(dot(a, a));
    rset_[k] = now_;
  }
  return r_[k];
}

double FieldPoint::edge_log(int e, double ra, double rb, double s) {
  const auto k = static_cast<std::size_t>(e);
  if (lset_[k] != now_) {
    L_[k] = qv::addedmass::edge_log(ra, rb, s);
    lset_[k] = now_;
  }
  return L_[k];
}

void flat_field(const FlatPanel& f, const double P[3], bool own, double& phi, double grad[3], FieldPoint* shared) {
  phi = 0.0;
  grad[0] = grad[1] = grad[2] = 0.0;
  const int n = f.n;
  if (n < 3) return;  // no corners: no panel
  if (shared) shared->at(P);
  double a[4][3], r[4];  // the corners' offsets from P and their lengths, for k < n
  for (int k = 0; k < n; ++k) {
    for (int q = 0; q < 3; ++q) a[k][q] = f.v[k][q] - P[q];
    r[k] = shared ? shared->distance(f.vid[k], a[k]) : std::sqrt(dot(a[k], a[k]));
  }
  double h = -dot(a[0], f.nrm);
  if (own || std::fabs(h) <= INPLANE * f.diam) h = 0.0;

  for (int k = 0; k < n; ++k) {
    if (!(f.s[k] > 0.0)) continue;
    const int k1 = k + 1 == n ? 0 : k + 1;
    const double L = shared ? shared->edge_log(f.eid[k], r[k], r[k1], f.s[k]) : edge_log(r[k], r[k1], f.s[k]);
    phi += dot(a[k], f.m[k]) * L;
    for (int q = 0; q < 3; ++q) grad[q] -= f.m[k][q] * L;
  }
  if (h == 0.0) return;

  // Solid angle, signed as h, over the fan of triangles from corner 0.
  double W = 0.0;
  for (int t = 1; t + 1 < n; ++t) {
    double bc[3];
    cross(a[t], a[t + 1], bc);
    const double num = dot(a[0], bc);
    const double den = r[0] * r[t] * r[t + 1] + dot(a[0], a[t]) * r[t + 1] + dot(a[0], a[t + 1]) * r[t] +
                       dot(a[t], a[t + 1]) * r[0];
    W -= 2.0 * std::atan2(num, den);
  }
  phi -= h * W;
  for (int q = 0; q < 3; ++q) grad[q] -= W * f.nrm[q];
}

void near_setup(const PanelSet& pan, NearField& nf) {
  nf.pan = &pan;
  const auto F = static_cast<std::size_t>(pan.F);
  nf.flat.resize(F);
  nf.rn.resize(F);
  // The hull's vertices (corners whose single-precision coordinates have the
  // same bits) and edges (pairs of vertices), numbered as first met.
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>, int> vertex;
  std::map<std::pair<int, int>, int> edge;
  for (std::size_t j = 0; j < F; ++j) {
    FlatPanel& f = nf.flat[j];
    f = flat_panel(pan, static_cast<int>(j));
    nf.rn[j] = sgl(NEARF * f.diam);
    for (int k = 0; k < f.n; ++k) {
      const Corner& c = pan.CORN[j][static_cast<std::size_t>(k)];
      const auto key = std::make_tuple(std::bit_cast<std::uint32_t>(c.x), std::bit_cast<std::uint32_t>(c.y),
                                       std::bit_cast<std::uint32_t>(c.z));
      f.vid[k] = vertex.try_emplace(key, static_cast<int>(vertex.size())).first->second;
    }
    for (int k = 0; k < f.n; ++k) {
      const int a = f.vid[k], b = f.vid[(k + 1) % f.n];
      f.eid[k] = edge.try_emplace({std::min(a, b), std::max(a, b)}, static_cast<int>(edge.size())).first->second;
    }
  }
  for (FieldPoint& p : nf.point) p.size(vertex.size(), edge.size());
}

void source_columns(const PanelSet& pan, float weight, const BotGeo* bot, SourceColumns& sc) {
  const auto F = static_cast<std::size_t>(pan.F);
  sc.w.resize(F);
  sc.xb.assign(F, 0.0f);
  sc.zb.assign(F, 0.0f);
  for (std::size_t j = 0; j < F; ++j) {
    sc.w[j] = sgl(static_cast<double>(pan.PAREA[j]) * weight);
    if (bot) BOTIMG(*bot, pan.PCX[j], pan.PCZ[j], sc.xb[j], sc.zb[j]);
  }
  near_setup(pan, sc.nf);
  sc.nf.xb = sc.xb.data();
  sc.nf.zb = sc.zb.data();
  sc.nf.bottom = bot != nullptr;
  if (bot) sc.nf.bot = *bot;
}

PairColumns SourceColumns::cols() const {
  const PanelSet& p = *nf.pan;
  return {p.PCX.data(), p.PCY.data(), p.PCZ.data(), p.PNX.data(), p.PNY.data(), p.PNZ.data(),
          w.data(),     xb.data(),    zb.data(),    nf.rn.data(), &nf};
}

namespace {

// The terms of each image of source j at receiving centroid i: the
// potential integral tp and −(n_i·grad), tk: by the panel integral when the
// image lies within the source's near radius, and for a panel's own
// potential; else as a point source of strength area. A flat panel induces
// no normal velocity on itself.
void image_terms(const NearField& nf, int i, int j, double tk[4], double tp[4]) {
  Image img[4];
  const int n = images(nf, i, j, img);
  const FlatPanel& f = nf.flat[static_cast<std::size_t>(j)];
  const double A = nf.pan->PAREA[static_cast<std::size_t>(j)];
  for (int k = 0; k < 4; ++k) tk[k] = tp[k] = 0.0;
  for (int k = 0; k < n; ++k) {
    const Image& g = img[k];
    const bool own = k == 0 && i == j;
    const double d[3] = {g.c[0] - img[0].P[0], g.c[1] - img[0].P[1], g.c[2] - img[0].P[2]};
    if (f.n > 0 && (own || is_near(nf, i, j, g))) {
      double grad[3];
      flat_field(f, g.P, own, tp[k], grad, &nf.point[k]);
      if (!own) tk[k] = -dot(g.n, grad);
    } else {
      const double r2 = dot(d, d);
      if (r2 > 0.0) {
        const double r = std::sqrt(r2);
        tp[k] = A / r;
        if (!own) tk[k] = -A * dot(d, img[0].n) / (r2 * r);
      }
    }
  }
}

void influence_of(const double t[4], float& K, float& KP) {
  K = sgl(CSRC * ((t[0] + t[1]) + (t[2] + t[3])));
  KP = sgl(CSRC * ((t[0] - t[1]) + (t[2] - t[3])));
}

void potential_of(const double t[4], float& Sf, float& Df) {
  Sf = sgl(E0 * ((t[0] + t[1]) + (t[2] + t[3])));
  Df = sgl(E0 * ((t[0] + t[2]) - (t[1] + t[3])));
}

}  // namespace

void near_influence(const NearField& nf, int i, int j, float& K, float& KP) {
  double tk[4], tp[4];
  image_terms(nf, i, j, tk, tp);
  influence_of(tk, K, KP);
}

void near_potential(const NearField& nf, int i, int j, float& Sf, float& Df) {
  double tk[4], tp[4];
  image_terms(nf, i, j, tk, tp);
  potential_of(tp, Sf, Df);
}

void near_factors(const NearField& nf, int i, int j, float& K, float& KP, float& Sf, float& Df) {
  double tk[4], tp[4];
  image_terms(nf, i, j, tk, tp);
  influence_of(tk, K, KP);
  potential_of(tp, Sf, Df);
}

void NearPotentials::start(int F, bool with_bottom) {
  bottom = with_bottom;
  rows.clear();
  rows.reserve(static_cast<std::size_t>(F));
}

void NearPotentials::start_row(std::size_t n) {
  rows.emplace_back();
  rows.back().reserve(n);
}

NearRow::NearRow(const NearPotentials* t, int i) {
  if (!t) return;
  const auto& row = t->rows[static_cast<std::size_t>(i)];
  p_ = row.data();
  end_ = p_ + row.size();
}

bool NearRow::find(int j, float& Sf, float& Df) {
  while (p_ != end_ && p_->j < j) ++p_;
  if (p_ == end_ || p_->j != j) return false;
  Sf = p_->Sf;
  Df = p_->Df;
  return true;
}

}  // namespace qv::addedmass
