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
#include <numbers>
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
// image in the centre plane; in the image series, each image and its image in
// the centre plane in the series' order. Returns their number.
int images(const NearField& nf, int i, int j, Image* img) {
  const PanelSet& p = *nf.pan;
  const auto si = static_cast<std::size_t>(i), sj = static_cast<std::size_t>(j);
  const double xi = p.PCX[si], yi = p.PCY[si], zi = p.PCZ[si];
  const double nx = p.PNX[si], ny = p.PNY[si], nz = p.PNZ[si];
  const double xj = p.PCX[sj], yj = p.PCY[sj], zj = p.PCZ[sj];
  img[0] = {{xi, yi, zi}, {nx, ny, nz}, {xj, yj, zj}};
  img[1] = {{xi, -yi, zi}, {nx, -ny, nz}, {xj, -yj, zj}};
  if (nf.kind == Images::Layer) {
    const auto F = static_cast<std::size_t>(p.F);
    int n = 2;
    for (std::size_t q = 0; q < nf.series->nearby; ++q) {
      const ImageSeries::Image& g = nf.series->img[q];
      // The receiving centroid and normal carried back by the inverse map.
      const double px = g.im[0][0] * xi + g.im[0][1] * zi + g.io[0], pz = g.im[1][0] * xi + g.im[1][1] * zi + g.io[1];
      const double qx = g.im[0][0] * nx + g.im[0][1] * nz, qz = g.im[1][0] * nx + g.im[1][1] * nz;
      const double cx = nf.xs[q * F + sj], cz = nf.zs[q * F + sj];
      img[n++] = {{px, yi, pz}, {qx, ny, qz}, {cx, yj, cz}};
      img[n++] = {{px, -yi, pz}, {qx, -ny, qz}, {cx, -yj, cz}};
    }
    return n;
  }
  if (nf.kind != Images::Bottom) return 2;
  // The reflection in the bottom, y unchanged; its linear part carries the
  // normal.
  const Reflection B = bottom_reflection(nf.bot);
  double bxi, bzi, bnx, bnz;
  B.of(xi, zi, bxi, bzi);
  B.linear(nx, nz, bnx, bnz);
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
  nf.point.resize(4);
  for (FieldPoint& p : nf.point) p.size(vertex.size(), edge.size());
}

namespace {

// Σ_{k>K} 1/k^p and Σ_{k>K} (−1)^k/k^p from the whole sums (ζ(p), −η(p)).
double zeta_rest(double whole, int K, int p, bool alternate) {
  double s = whole;
  for (int k = 1; k <= K; ++k) s -= (alternate && k % 2 == 1 ? -1.0 : 1.0) / std::pow(static_cast<double>(k), p);
  return s;
}

// a∘b of two maps of (x, z).
void compose(const double am[2][2], const double ao[2], const double bm[2][2], const double bo[2], double cm[2][2],
             double co[2]) {
  double m[2][2], o[2];
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 2; ++c) m[r][c] = am[r][0] * bm[0][c] + am[r][1] * bm[1][c];
    o[r] = am[r][0] * bo[0] + am[r][1] * bo[1] + ao[r];
  }
  std::memcpy(cm, m, sizeof m);
  std::memcpy(co, o, sizeof o);
}

}  // namespace

namespace {

// Adds an image beyond the last taken one by one to the quadratic forms: A
// the image of the origin, Q its rotation (in x and z), a = Qᵀ·A.
void far_image(const ImageSeries::Image& g, ImageSeries& s) {
  const double A[3] = {g.o[0], 0.0, g.o[1]};
  const double Q[3][3] = {{g.m[0][0], 0.0, g.m[0][1]}, {0.0, 1.0, 0.0}, {g.m[1][0], 0.0, g.m[1][1]}};
  double a[3];
  for (int c = 0; c < 3; ++c) a[c] = Q[0][c] * A[0] + Q[1][c] * A[1] + Q[2][c] * A[2];
  const double A2 = A[0] * A[0] + A[1] * A[1] + A[2] * A[2], r = std::sqrt(A2), r3 = A2 * r, r5 = A2 * r3;
  for (int kind = 0; kind < 2; ++kind) {
    ImageSeries::Form& f = s.form[kind];
    const double sg = kind == 0 ? g.we : g.wa;
    if (kind == 1) f.c0 += sg / r;  // a rigid free surface: counted from the origin
    for (int p = 0; p < 3; ++p) {
      f.pu[p] += sg * a[p] / r3;
      f.pv[p] += sg * A[p] / r3;
      for (int q = 0; q < 3; ++q) {
        const double I = p == q ? A2 : 0.0;
        f.uu[p][q] += sg * (3.0 * a[p] * a[q] - I) / (2.0 * r5);
        f.vv[p][q] += sg * (3.0 * A[p] * A[q] - I) / (2.0 * r5);
        f.uv[p][q] += sg * (-6.0 * a[p] * A[q] + 2.0 * A2 * Q[q][p]) / (2.0 * r5);
      }
    }
  }
}

}  // namespace

double double_body_extent(const PanelSet& pan) {
  double x0 = 0.0, x1 = 0.0, z0 = 0.0, z1 = 0.0, y1 = 0.0;
  for (int j = 0; j < pan.F; ++j) {
    const auto sj = static_cast<std::size_t>(j);
    const double x = pan.PCX[sj], y = std::fabs(static_cast<double>(pan.PCY[sj])), z = pan.PCZ[sj];
    if (j == 0 || x < x0) x0 = x;
    if (j == 0 || x > x1) x1 = x;
    if (j == 0 || z < z0) z0 = z;
    if (j == 0 || z > z1) z1 = z;
    y1 = std::max(y1, y);
  }
  return std::sqrt((x1 - x0) * (x1 - x0) + 4.0 * y1 * y1 + (z1 - z0) * (z1 - z0));
}

namespace {

// The images of the series that may come within a near radius of a
// receiving centroid: those whose box of the centroids' images lies within
// the largest near radius of the box of the centroids (with their
// centre-plane images); the count up to the last of them.
std::size_t nearby_images(const PanelSet& pan, const ImageSeries& s) {
  if (pan.F == 0) return 0;
  double x0 = pan.PCX[0], x1 = x0, z0 = pan.PCZ[0], z1 = z0, rn = 0.0;
  for (int j = 0; j < pan.F; ++j) {
    const auto sj = static_cast<std::size_t>(j);
    x0 = std::min(x0, static_cast<double>(pan.PCX[sj]));
    x1 = std::max(x1, static_cast<double>(pan.PCX[sj]));
    z0 = std::min(z0, static_cast<double>(pan.PCZ[sj]));
    z1 = std::max(z1, static_cast<double>(pan.PCZ[sj]));
    rn = std::max(rn, NEARF * flat_panel(pan, j).diam);
  }
  // A margin for the rounding of the single-precision images and distances.
  const double reach = 1.01 * rn + 1e-3;
  std::size_t count = 0;
  for (std::size_t q = 0; q < s.img.size(); ++q) {
    const ImageSeries::Image& g = s.img[q];
    double u0 = 1e300, u1 = -1e300, w0 = 1e300, w1 = -1e300;
    for (const double x : {x0, x1})
      for (const double z : {z0, z1}) {
        const double u = g.m[0][0] * x + g.m[0][1] * z + g.o[0], w = g.m[1][0] * x + g.m[1][1] * z + g.o[1];
        u0 = std::min(u0, u);
        u1 = std::max(u1, u);
        w0 = std::min(w0, w);
        w1 = std::max(w1, w);
      }
    const double gx = std::max({0.0, u0 - x1, x0 - u1}), gz = std::max({0.0, w0 - z1, z0 - w1});
    if (std::hypot(gx, gz) < reach) count = q + 1;
  }
  return count;
}

}  // namespace

namespace {

// The slope 180°/m in radians as a typed slope of 180/m degrees gives it.
double closing_slope(int m) { return slope_radians(static_cast<float>(180.0 / m)); }

// The number of images of a turn, μ, for the slope a (radians, above 0):
// m at the closing slope 180°/m, and linear in the slope between two
// neighbouring closing slopes, so that it is m exactly where the images of m
// close and goes on continuously between.
double images_a_turn(double a) {
  int m = std::max(2, static_cast<int>(std::floor(std::numbers::pi / a)));
  while (m > 2 && closing_slope(m) < a) --m;
  while (closing_slope(m + 1) >= a) ++m;
  const double a1 = closing_slope(m), a2 = closing_slope(m + 1);
  return m + (a1 - a) / (a1 - a2);
}

}  // namespace

void image_series(const PanelSet& pan, const BotGeo& bot, ImageSeries& s) {
  s = ImageSeries{};
  const double H = bot.H;
  const double extent = double_body_extent(pan);
  const int flat = std::clamp(static_cast<int>(std::ceil(extent / H)), 2, MAXIMAGES);
  // Up to half a turn about the line where the bottom meets the free surface;
  // a slope whose half turn takes more than 100 000 images is as good as flat
  // (its images beyond the flat count lie 10⁵ depths away and farther).
  const double a = std::fabs(static_cast<double>(bot.ALPHA));
  const double turn = a > 0.0 ? std::numbers::pi / (2.0 * a) : 0.0;
  const bool sloping = turn > 0.0 && turn < 1e5;
  // On a slope, the weight of the images k and −k, with μ images a turn,
  //     w(k) = clamp(μ/2 + 1/2 − k, 0, 1),
  // a ramp one image wide about the half turn. Two images a whole turn apart
  // weigh 1 together, so that where the images close (μ = m, the slope
  // 180°/m) they are the whole finite group; between, the images near the
  // half turn come in and go out continuously with the slope, on both sides
  // alike, which keeps the double body's symmetry about the free surface.
  // Where they close with m even, the half turn reached both ways round is
  // one image: the one reached upward, at weight 1.
  const double mu = sloping ? images_a_turn(a) : 0.0;
  const bool closes = sloping && mu == std::floor(mu) && static_cast<long>(mu) % 2 == 0;
  const auto weight = [&](int k) { return sloping ? std::clamp(mu / 2.0 + 0.5 - k, 0.0, 1.0) : 1.0; };
  const int last = sloping ? static_cast<int>(std::ceil(mu / 2.0 + 0.5)) - 1 : flat;
  const int K = std::min(flat, last);

  // F: z → −z; B: the reflection in the bottom; R = B∘F and its inverse F∘B.
  const double Fm[2][2] = {{1.0, 0.0}, {0.0, -1.0}}, Fo[2] = {0.0, 0.0};
  const Reflection B = bottom_reflection(bot);
  double Rm[2][2], Ro[2], Im[2][2], Io[2];
  compose(B.m, B.o, Fm, Fo, Rm, Ro);
  compose(Fm, Fo, B.m, B.o, Im, Io);
  // The single-precision sines leave R a rotation only to their rounding:
  // made one exactly, so that its powers neither grow nor shrink.
  const double turn2 = std::atan2(Rm[1][0], Rm[0][0]), c = std::cos(turn2), sn = std::sin(turn2);
  const double Rr[2][2] = {{c, -sn}, {sn, c}}, Ir[2][2] = {{c, sn}, {-sn, c}};
  std::memcpy(Rm, Rr, sizeof Rr);
  std::memcpy(Im, Ir, sizeof Ir);
  Io[0] = -(Ir[0][0] * Ro[0] + Ir[0][1] * Ro[1]);
  Io[1] = -(Ir[1][0] * Ro[0] + Ir[1][1] * Ro[1]);
  double um[2][2] = {{1.0, 0.0}, {0.0, 1.0}}, uo[2] = {0.0, 0.0}, dm[2][2] = {{1.0, 0.0}, {0.0, 1.0}},
         dO[2] = {0.0, 0.0};
  for (int k = 1; k <= last; ++k) {
    compose(Rm, Ro, um, uo, um, uo);
    compose(Im, Io, dm, dO, dm, dO);
    const double sign = k % 2 == 1 ? -1.0 : 1.0;
    ImageSeries::Image u{}, d{};
    std::memcpy(u.m, um, sizeof um);
    std::memcpy(u.o, uo, sizeof uo);
    std::memcpy(u.im, dm, sizeof dm);
    std::memcpy(u.io, dO, sizeof dO);
    std::memcpy(d.m, dm, sizeof dm);
    std::memcpy(d.o, dO, sizeof dO);
    std::memcpy(d.im, um, sizeof um);
    std::memcpy(d.io, uo, sizeof uo);
    u.we = d.we = weight(k);
    if (closes && 2 * k == static_cast<long>(mu)) {
      u.we = 1.0;
      d.we = 0.0;
    }
    u.wa = sign * u.we;
    d.wa = sign * d.we;
    u.reg = 1.0 / std::hypot(uo[0], uo[1]);
    d.reg = 1.0 / std::hypot(dO[0], dO[1]);
    for (const ImageSeries::Image* g : {&u, &d}) {
      if (g->we == 0.0) continue;
      if (k <= K) {
        s.img.push_back(*g);
      } else {
        far_image(*g, s);
        s.far = true;
      }
    }
  }
  s.nearby = nearby_images(pan, s);
  if (sloping) return;
  // The remainder beyond K: 2·Σ_{k>K} s^k/(2kH)^p.
  constexpr double ZETA3 = 1.2020569031595943, ZETA5 = 1.0369277551433699, LN2 = 0.69314718055994531;
  const double h2 = 2.0 * H;
  s.tail = true;
  s.t3e = 2.0 * zeta_rest(ZETA3, K, 3, false) / (h2 * h2 * h2);
  s.t5e = 2.0 * zeta_rest(ZETA5, K, 5, false) / (h2 * h2 * h2 * h2 * h2);
  s.t1o = 2.0 * zeta_rest(-LN2, K, 1, true) / h2;
  s.t3o = 2.0 * zeta_rest(-0.75 * ZETA3, K, 3, true) / (h2 * h2 * h2);
  s.t5o = 2.0 * zeta_rest(-0.9375 * ZETA5, K, 5, true) / (h2 * h2 * h2 * h2 * h2);
}

void source_columns(const PanelSet& pan, float weight, Images kind, const BotGeo& bot, SourceColumns& sc) {
  const auto F = static_cast<std::size_t>(pan.F);
  sc.w.resize(F);
  sc.xb.assign(F, 0.0f);
  sc.zb.assign(F, 0.0f);
  for (std::size_t j = 0; j < F; ++j) {
    sc.w[j] = sgl(static_cast<double>(pan.PAREA[j]) * weight);
    if (kind == Images::Bottom) BOTIMG(bot, pan.PCX[j], pan.PCZ[j], sc.xb[j], sc.zb[j]);
  }
  near_setup(pan, sc.nf);
  sc.nf.xb = sc.xb.data();
  sc.nf.zb = sc.zb.data();
  sc.nf.kind = kind;
  sc.nf.bot = bot;
  if (kind == Images::Layer) {
    image_series(pan, bot, sc.series);
    const std::size_t n = sc.series.img.size();
    sc.xs.resize(n * F);
    sc.zs.resize(n * F);
    for (std::size_t q = 0; q < n; ++q) {
      const ImageSeries::Image& g = sc.series.img[q];
      for (std::size_t j = 0; j < F; ++j) {
        const double x = pan.PCX[j], z = pan.PCZ[j];
        sc.xs[q * F + j] = sgl(g.m[0][0] * x + g.m[0][1] * z + g.o[0]);
        sc.zs[q * F + j] = sgl(g.m[1][0] * x + g.m[1][1] * z + g.o[1]);
      }
    }
    sc.nf.series = &sc.series;
    sc.nf.xs = sc.xs.data();
    sc.nf.zs = sc.zs.data();
    const std::size_t points = 2 + 2 * sc.series.nearby;
    const std::size_t v = sc.nf.point[0].vertices(), e = sc.nf.point[0].edges();
    sc.nf.point.resize(points);
    for (std::size_t k = 4; k < points; ++k) sc.nf.point[k].size(v, e);
  }
}

PairColumns SourceColumns::cols() const {
  const PanelSet& p = *nf.pan;
  return {p.PCX.data(), p.PCY.data(), p.PCZ.data(), p.PNX.data(), p.PNY.data(), p.PNZ.data(),
          w.data(),     xb.data(),    zb.data(),    nf.rn.data(), xs.data(),    zs.data(),
          &series,      &nf};
}

namespace {

// The terms of each image of source j at receiving centroid i: the
// potential integral tp and −(n_i·grad), tk: by the panel integral when the
// image lies within the source's near radius, and for a panel's own
// potential; else as a point source of strength area. A flat panel induces
// no normal velocity on itself.
int image_terms(const NearField& nf, int i, int j, double* tk, double* tp, Image* img) {
  const int n = images(nf, i, j, img);
  const FlatPanel& f = nf.flat[static_cast<std::size_t>(j)];
  const double A = nf.pan->PAREA[static_cast<std::size_t>(j)];
  for (int k = 0; k < std::max(n, 4); ++k) tk[k] = tp[k] = 0.0;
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
  return n;
}

// Room for the terms of every image of a pair.
struct Terms {
  std::vector<double> tk, tp;
  std::vector<Image> img;
  explicit Terms(const NearField& nf) {
    const std::size_t n = nf.kind == Images::Layer ? 2 + 2 * nf.series->nearby : 4;
    tk.resize(std::max<std::size_t>(n, 4));
    tp.resize(tk.size());
    img.resize(tk.size());
  }
  int of(const NearField& nf, int i, int j) { return image_terms(nf, i, j, tk.data(), tp.data(), img.data()); }
};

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
  Terms t(nf);
  t.of(nf, i, j);
  influence_of(t.tk.data(), K, KP);
}

void near_potential(const NearField& nf, int i, int j, float& Sf, float& Df) {
  Terms t(nf);
  t.of(nf, i, j);
  potential_of(t.tp.data(), Sf, Df);
}

void near_factors(const NearField& nf, int i, int j, float& K, float& KP, float& Sf, float& Df) {
  Terms t(nf);
  t.of(nf, i, j);
  influence_of(t.tk.data(), K, KP);
  potential_of(t.tp.data(), Sf, Df);
}

namespace {

// The sums of the near images of a pair in the series' order, from the
// terms t of every image (t[0], t[1] the panel itself and its centre-plane
// image), as (aE, aO, eE, eO); `reg`: the potentials of the images of one
// sign counted from the origin (area A).
void layer_sums(const NearField& nf, int n, const double* t, bool reg, double A, double sum[4]) {
  const ImageSeries& s = *nf.series;
  double eE = 0.0, eO = 0.0, aE = 0.0, aO = 0.0;
  for (int k = 2, q = 0; k < n; k += 2, ++q) {
    const ImageSeries::Image& g = s.img[static_cast<std::size_t>(q)];
    const double E = t[k] + t[k + 1], O = t[k] - t[k + 1];
    eE += g.we * (reg ? E - 2.0 * A * g.reg : E);
    eO += g.we * O;
    aE += g.wa * E;
    aO += g.wa * O;
  }
  sum[0] = aE;
  sum[1] = aO;
  sum[2] = eE;
  sum[3] = eO;
}

}  // namespace

void near_layer_factors(const NearField& nf, int i, int j, const double far[4], float out[4], double part[4]) {
  Terms t(nf);
  const int n = t.of(nf, i, j);
  const double* tk = t.tk.data();
  const double* tp = t.tp.data();
  const double A = nf.pan->PAREA[static_cast<std::size_t>(j)];
  double sk[4], sp[4];
  layer_sums(nf, n, tk, false, A, sk);
  layer_sums(nf, n, tp, true, A, sp);
  const double ownk[4] = {tk[0] + tk[1], tk[0] - tk[1], tk[0] + tk[1], tk[0] - tk[1]};
  const double ownp[4] = {tp[0] + tp[1], tp[0] - tp[1], tp[0] + tp[1], tp[0] - tp[1]};
  for (int m = 0; m < 4; ++m) {
    out[m] = sgl(CSRC * ((ownk[m] + sk[m]) + A * far[m]));
    part[m] = ownp[m] + sp[m];
  }
}

void near_layer_potential_of(const NearField& nf, int j, const double part[4], const double far[4], float out[4]) {
  const double A = nf.pan->PAREA[static_cast<std::size_t>(j)];
  for (int m = 0; m < 4; ++m) out[m] = sgl(E0 * (part[m] + A * far[m]));
}

void near_layer_influence(const NearField& nf, int i, int j, const double far[4], float out[4]) {
  double part[4];
  near_layer_factors(nf, i, j, far, out, part);
}

void near_layer_potential(const NearField& nf, int i, int j, const double far[4], float out[4]) {
  const double none[4] = {0.0, 0.0, 0.0, 0.0};
  float inf[4];
  double part[4];
  near_layer_factors(nf, i, j, none, inf, part);
  near_layer_potential_of(nf, j, part, far, out);
}

void NearPotentials::start(int F, Images with) {
  kind = with;
  layer.clear();
  if (with == Images::Layer) layer.reserve(static_cast<std::size_t>(F));
  rows.clear();
  rows.reserve(static_cast<std::size_t>(F));
}

void NearPotentials::start_row(std::size_t n) {
  rows.emplace_back();
  rows.back().reserve(n);
}

NearRow::NearRow(const NearPotentials* t, int i) {
  if (!t) return;
  if (t->kind == Images::Layer) {
    const auto& lrow = t->layer[static_cast<std::size_t>(i)];
    lp_ = lrow.data();
    lend_ = lp_ + lrow.size();
    return;
  }
  const auto& row = t->rows[static_cast<std::size_t>(i)];
  p_ = row.data();
  end_ = p_ + row.size();
}

const NearPotentials::LayerPair* NearRow::layer_pair(int j) {
  while (lp_ != lend_ && lp_->j < j) ++lp_;
  return lp_ != lend_ && lp_->j == j ? lp_ : nullptr;
}

bool NearRow::find(int j, float& Sf, float& Df) {
  while (p_ != end_ && p_->j < j) ++p_;
  if (p_ == end_ || p_->j != j) return false;
  Sf = p_->Sf;
  Df = p_->Df;
  return true;
}

}  // namespace qv::addedmass
