// An independent reference for the added masses of the Wigley double body
// L × B × T = 10 × 1 × 0.625 m (y = (B/2)(1 − (2x/L)²)(1 − (z/T)²), mirrored
// about z = 0), density 1025 kg/m³: half the added masses of the double body,
// the quantities the added-mass program reports for it, in unbounded fluid
// (deep water) or between the free surface and a bottom. It shares no code
// with the program and none of its choices:
//  * a quarter of the double body (y ≥ 0, z ≤ 0) panelled on its analytic
//    surface by quadrilaterals, cosine-spaced along the length and down to
//    the keel, each taken onto the mean plane of its corners; the other
//    three quarters enter as images, with the signs of each mode's symmetry;
//  * in water of depth H over a bottom of slope a, the double body's images
//    in the free surface z = 0 and the bottom x·sin a − z·cos a = H, formed
//    by composing the two reflections: (B∘F)^k for k > 0 and (F∘B)^|k| for
//    k < 0, F the reflection in the free surface and B that in the bottom;
//    a reflection in the free surface keeps the sign of the strengths for
//    surge, sway and yaw (a rigid free surface) and turns it for heave,
//    roll and pitch (φ = 0 on it), one in the bottom keeps it. Over a flat
//    bottom the images |k| ≤ 100 (the last ones 190 m and more away); on a
//    slope of 180°/m the whole finite group, |k| ≤ m/2. The potential of an
//    image that keeps its sign is counted from its value at the origin, so
//    that the sum over the images converges;
//  * on a slope where the images do not close, instead of the images, the
//    bottom panelled as a rigid plate (a source sheet with no normal
//    velocity on its side of the water) from the line where it meets the
//    free surface out to 30 m beyond the hull, its panels 3/nz m long over
//    the hull's shadow and growing by a fifth from panel to panel beyond; its mirrors in the free surface and the centre
//    plane enter as those of the hull do, and nothing else bounds the water
//    (a plate reaching 240 m changes no ratio in the fourth figure);
//  * the influence of a panel by Gauss-Legendre quadrature, the panel cut
//    into four until every piece lies beyond 2.5 of its diameters from the
//    point, and as a point source beyond 20 diameters; a panel's own
//    potential by integration in polar coordinates about its centroid;
//  * the equations solved directly (Gaussian elimination, partial pivoting);
//  * the added masses extrapolated to panels of no size (Richardson): at
//    first order from the two finest meshes, and with the order fitted to
//    the three finest; their difference is a measure of the reference's
//    own uncertainty.
// Build and run, deep water (about five minutes, 2 GB of memory; with
// -fopenmp the panels' fields and the elimination use several cores):
//     g++ -std=c++20 -O3 -march=x86-64 -o wigley_reference wigley_reference.cpp && ./wigley_reference
// Between the free surface and the bottom, the ratios finite/deep at
// H/T = 3, 2 and 1.5 over a flat bottom and at H/T = 2 on a slope of 2°
// (about ten minutes):
//     ./wigley_reference layer
// On slopes where the images do not close, 7.3° and 25°, the bottom as a
// rigid plate reaching 30 m beyond the hull, and the plate against the
// images at the closing slopes 7.5°, 22.5° and 180°/7, on the meshes
// nz = 8, 12, 16 and 24 (about 25 minutes on four cores, 5 GB):
//     ./wigley_reference slope 30 8 12 16 24
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double L = 10.0, B = 1.0, T = 0.625, RHO = 1025.0;
constexpr double PI = 3.14159265358979323846;

using V = std::array<double, 3>;
V operator+(V a, V b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
V operator-(V a, V b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V operator*(double s, V a) { return {s * a[0], s * a[1], s * a[2]}; }
double dot(V a, V b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V cross(V a, V b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }
double norm(V a) { return std::sqrt(dot(a, a)); }

V surface(double xi, double eta) {  // xi in [−1, 1] along, eta in [0, 1] down
  return {L / 2 * xi, B / 2 * (1 - xi * xi) * (1 - eta * eta), -T * eta};
}

struct Panel {
  std::array<V, 4> c;  // flat corners, counterclockwise round n
  V n, mid;            // unit normal (out of the body), area centroid
  double area, diam;
};

Panel make_panel(std::array<V, 4> c) {
  V N = cross(c[2] - c[0], c[3] - c[1]);
  if (N[1] < 0) {
    std::swap(c[1], c[3]);
    N = -1.0 * N;
  }
  Panel p;
  p.n = (1.0 / norm(N)) * N;
  const V mean = 0.25 * (c[0] + c[1] + c[2] + c[3]);
  for (auto& v : c) v = v - dot(v - mean, p.n) * p.n;
  p.c = c;
  const double a1 = dot(cross(c[1] - c[0], c[2] - c[0]), p.n) / 2, a2 = dot(cross(c[2] - c[0], c[3] - c[0]), p.n) / 2;
  p.area = a1 + a2;
  p.mid = (1.0 / (3 * p.area)) * (a1 * (c[0] + c[1] + c[2]) + a2 * (c[0] + c[2] + c[3]));
  p.diam = std::max(norm(c[2] - c[0]), norm(c[3] - c[1]));
  return p;
}

// Gauss-Legendre nodes and weights on [0, 1].
const double G2X[2] = {0.5 - 0.5 / std::sqrt(3.0), 0.5 + 0.5 / std::sqrt(3.0)}, G2W[2] = {0.5, 0.5};
const double G4X[4] = {0.5 - 0.43056815579702629, 0.5 - 0.16999052179242813, 0.5 + 0.16999052179242813,
                       0.5 + 0.43056815579702629};
const double G4W[4] = {0.17392742256872693, 0.32607257743127307, 0.32607257743127307, 0.17392742256872693};
const double G8X[8] = {0.019855071751231856, 0.10166676129318664, 0.23723379504183550, 0.40828267875217510,
                       0.59171732124782490, 0.76276620495816450, 0.89833323870681336, 0.98014492824876814};
const double G8W[8] = {0.050614268145188130, 0.11119051722668724, 0.15685332293894364, 0.18134189168918100,
                       0.18134189168918100, 0.15685332293894364, 0.11119051722668724, 0.050614268145188130};

struct Field {
  double phi = 0;  // ∫ dS/|P − ξ|
  V grad{};        // its gradient at P
};

// The bilinear piece with corners q over [0,1]², by an m×m Gauss rule.
void gauss(const std::array<V, 4>& q, V P, int m, const double* X, const double* W, Field& f) {
  for (int a = 0; a < m; ++a)
    for (int b = 0; b < m; ++b) {
      const double u = X[a], v = X[b];
      const V x = ((1 - u) * (1 - v)) * q[0] + (u * (1 - v)) * q[1] + (u * v) * q[2] + ((1 - u) * v) * q[3];
      const V xu = (1 - v) * (q[1] - q[0]) + v * (q[2] - q[3]), xv = (1 - u) * (q[3] - q[0]) + u * (q[2] - q[1]);
      const double w = W[a] * W[b] * norm(cross(xu, xv));
      const V d = x - P;
      const double r = norm(d);
      f.phi += w / r;
      f.grad = f.grad + (w / (r * r * r)) * d;
    }
}

void piece(const std::array<V, 4>& q, V P, int depth, Field& f) {
  const V mid = 0.25 * (q[0] + q[1] + q[2] + q[3]);
  const double D = std::max(norm(q[2] - q[0]), norm(q[3] - q[1])), d = norm(mid - P);
  if (d > 5 * D) return gauss(q, P, 2, G2X, G2W, f);
  if (d > 2.5 * D || depth == 0) return gauss(q, P, 4, G4X, G4W, f);
  const V e01 = 0.5 * (q[0] + q[1]), e12 = 0.5 * (q[1] + q[2]), e23 = 0.5 * (q[2] + q[3]), e30 = 0.5 * (q[3] + q[0]);
  piece({q[0], e01, mid, e30}, P, depth - 1, f);
  piece({e01, q[1], e12, mid}, P, depth - 1, f);
  piece({mid, e12, q[2], e23}, P, depth - 1, f);
  piece({e30, mid, e23, q[3]}, P, depth - 1, f);
}

// A panel's own potential at its centroid: over each triangle (P, a, b),
// ∫∫ dS/r = ∫ R(θ) dθ, R the distance from P to the edge ab along θ.
double own_potential(const Panel& p) {
  double phi = 0;
  for (int k = 0; k < 4; ++k) {
    const V a = p.c[static_cast<std::size_t>(k)] - p.mid, b = p.c[static_cast<std::size_t>((k + 1) % 4)] - p.mid;
    const V e1 = (1.0 / norm(a)) * a, e2 = cross(p.n, e1);
    const double th = std::atan2(dot(b, e2), dot(b, e1));
    for (int g = 0; g < 8; ++g) {
      const double t = G8X[g];
      const V dir = std::cos(t * th) * e1 + std::sin(t * th) * e2;
      // The ray P + R·dir meets a + s(b − a).
      const V ab = b - a, nn = cross(ab, p.n);
      const double R = dot(a, nn) / dot(dir, nn);
      phi += G8W[g] * th * R;
    }
  }
  return phi;
}

// Solves A·x = b for several right-hand sides (columns of X, row-major n×m).
void solve(std::vector<double>& A, int n, std::vector<double>& X, int m) {
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(A[static_cast<std::size_t>(i) * n + k]) > std::fabs(A[static_cast<std::size_t>(p) * n + k])) p = i;
    if (p != k) {
      for (int j = 0; j < n; ++j) std::swap(A[static_cast<std::size_t>(k) * n + j], A[static_cast<std::size_t>(p) * n + j]);
      for (int j = 0; j < m; ++j) std::swap(X[static_cast<std::size_t>(k) * m + j], X[static_cast<std::size_t>(p) * m + j]);
    }
    const double* rk = &A[static_cast<std::size_t>(k) * n];
#pragma omp parallel for
    for (int i = k + 1; i < n; ++i) {
      double* ri = &A[static_cast<std::size_t>(i) * n];
      const double l = ri[k] / rk[k];
      if (l == 0) continue;
      for (int j = k + 1; j < n; ++j) ri[j] -= l * rk[j];
      for (int j = 0; j < m; ++j) X[static_cast<std::size_t>(i) * m + j] -= l * X[static_cast<std::size_t>(k) * m + j];
    }
  }
  for (int i = n - 1; i >= 0; --i)
    for (int j = 0; j < m; ++j) {
      double s = X[static_cast<std::size_t>(i) * m + j];
      for (int q = i + 1; q < n; ++q) s -= A[static_cast<std::size_t>(i) * n + q] * X[static_cast<std::size_t>(q) * m + j];
      X[static_cast<std::size_t>(i) * m + j] = s / A[static_cast<std::size_t>(i) * n + i];
    }
}

// The water: deep (H = 0), or depth H at the origin over a bottom of slope
// a (radians, rising toward +x), with the images |k| ≤ N.
struct Water {
  double H = 0, a = 0;
  int N = 0;
};

// A map x' = M·x + o of the plane y = const (x and z), y unchanged.
struct Map {
  double m[2][2] = {{1, 0}, {0, 1}}, o[2] = {0, 0};
  V operator()(V p) const {
    return {m[0][0] * p[0] + m[0][1] * p[2] + o[0], p[1], m[1][0] * p[0] + m[1][1] * p[2] + o[1]};
  }
  V linear(V p) const { return {m[0][0] * p[0] + m[0][1] * p[2], p[1], m[1][0] * p[0] + m[1][1] * p[2]}; }
};
Map compose(const Map& a, const Map& b) {  // a∘b
  Map c;
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) c.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j];
    c.o[i] = a.m[i][0] * b.o[0] + a.m[i][1] * b.o[1] + a.o[i];
  }
  return c;
}

// The images of the double body: maps and the number of reflections in the
// free surface each holds (its sign's power).
struct Image {
  Map map;
  int k;
};
std::vector<Image> images_of(const Water& w) {
  std::vector<Image> out{{Map{}, 0}};
  if (w.H == 0) return out;
  Map F;
  F.m[1][1] = -1;
  // Reflection in the plane ν·p = H, ν = (sin a, −cos a) in (x, z).
  const double nx = std::sin(w.a), nz = -std::cos(w.a);
  Map Bm;
  Bm.m[0][0] = 1 - 2 * nx * nx;
  Bm.m[0][1] = -2 * nx * nz;
  Bm.m[1][0] = -2 * nz * nx;
  Bm.m[1][1] = 1 - 2 * nz * nz;
  Bm.o[0] = 2 * w.H * nx;
  Bm.o[1] = 2 * w.H * nz;
  const Map up = compose(Bm, F), down = compose(F, Bm);
  Map u, d;
  for (int k = 1; k <= w.N; ++k) {
    u = compose(up, u);
    d = compose(down, d);
    out.push_back({u, k});
    // On a slope of 180°/m the rotation by m·a is the same both ways round.
    if (!(w.a != 0 && std::fabs(2 * k * std::fabs(w.a) - PI) < 1e-9)) out.push_back({d, k});
  }
  return out;
}

// A bottom of slope a (radians, rising toward +x) at the distance H from the
// origin, x·sin a − z·cos a = H, panelled as a rigid plate: from the line
// where it meets the free surface down the slope to smax and across to
// ymax (its quarter y ≥ 0; the other three enter as images), the panels h
// long over the hull's shadow on it and growing by a fifth from panel to
// panel beyond. Its mirror in the free surface closes the double body's
// water; nothing else bounds it.
struct Plate {
  double a = 0, H = 0, h = 0, smax = 0, ymax = 0;
};

// Nodes from lo to hi, h apart within [a, b] and growing by a fifth from
// panel to panel outside it.
std::vector<double> graded(double lo, double hi, double a, double b, double h) {
  a = std::max(a, lo);
  b = std::min(b, hi);
  const int n = std::max(1, static_cast<int>(std::ceil((b - a) / h)));
  std::vector<double> out;
  for (int k = 0; k <= n; ++k) out.push_back(a + (b - a) * k / n);
  for (double x = a, d = (b - a) / n; x > lo;) {
    d *= 1.2;
    x = x - d < lo + 0.5 * d ? lo : x - d;
    out.insert(out.begin(), x);
  }
  for (double x = b, d = (b - a) / n; x < hi;) {
    d *= 1.2;
    x = x + d > hi - 0.5 * d ? hi : x + d;
    out.push_back(x);
  }
  return out;
}

// The plate's panels, their normals into the water, (−sin a, 0, cos a).
std::vector<Panel> plate_panels(const Plate& b) {
  const double sa = std::sin(b.a), ca = std::cos(b.a), x0 = b.H / sa;
  const V n{-sa, 0, ca};
  // s along the plate from the line where it meets the free surface, down
  // the slope: the point (x0 − s·cos a, y, −s·sin a). The hull's shadow,
  // with a margin of a draught.
  const auto at = [&](double s, double y) { return V{x0 - s * ca, y, -s * sa}; };
  const double s0 = (x0 - L / 2) * ca - T, s1 = (x0 + L / 2) * ca + T * sa + T;
  const std::vector<double> S = graded(0, b.smax, std::min(s0, 2 * T), s1, b.h), Y = graded(0, b.ymax, 0, B, b.h);
  std::vector<Panel> out;
  for (std::size_t i = 0; i + 1 < S.size(); ++i)
    for (std::size_t k = 0; k + 1 < Y.size(); ++k) {
      Panel p;
      p.c = {at(S[i], Y[k]), at(S[i], Y[k + 1]), at(S[i + 1], Y[k + 1]), at(S[i + 1], Y[k])};
      p.n = n;
      p.mid = 0.25 * (p.c[0] + p.c[1] + p.c[2] + p.c[3]);
      p.area = (S[i + 1] - S[i]) * (Y[k + 1] - Y[k]);
      p.diam = norm(p.c[2] - p.c[0]);
      out.push_back(p);
    }
  return out;
}

// Half the added masses λ(l,k) of the double body on an nx × nz mesh of its
// quarter, in the given water, or with a bottom panelled as a rigid plate.
std::array<std::array<double, 6>, 6> added_masses(int nx, int nz, const Water& w = Water{},
                                                  const Plate* plate = nullptr) {
  std::vector<Panel> P;
  for (int i = 0; i < nx; ++i)
    for (int k = 0; k < nz; ++k) {
      auto xi = [nx](int q) { return -std::cos(PI * q / nx); };
      auto eta = [nz](int q) { return std::sin(PI / 2 * q / nz); };
      P.push_back(make_panel({surface(xi(i), eta(k)), surface(xi(i + 1), eta(k)), surface(xi(i + 1), eta(k + 1)),
                              surface(xi(i), eta(k + 1))}));
    }
  const int hull = static_cast<int>(P.size());  // the hull's panels; the plate's follow
  if (plate)
    for (const Panel& p : plate_panels(*plate)) P.push_back(p);
  const int n = static_cast<int>(P.size());
  // Generalised normals of the modes.
  std::vector<std::array<double, 6>> g(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const Panel& p = P[static_cast<std::size_t>(i)];
    const V m = cross(p.mid, p.n);
    g[static_cast<std::size_t>(i)] = {p.n[0], p.n[1], p.n[2], m[0], m[1], m[2]};
  }
  // Fields of every panel's images at every centroid, summed for each
  // symmetry class (cy, cz) of the modes: the quarter image (sy, sz) mirrors
  // y when sy < 0 and z when sz < 0, then the map of the double body's image.
  const int sy[4] = {1, -1, 1, -1}, sz[4] = {1, 1, -1, -1};
  const std::vector<Image> imgs = images_of(w);
  struct Pair {
    double ng[2][2], phi[2][2];  // [cy < 0][cz < 0]: n_i·grad and the potential integral
  };
  std::vector<Pair> F(static_cast<std::size_t>(n) * n, Pair{{{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}});
#pragma omp parallel for schedule(dynamic)
  for (int j = 0; j < n; ++j) {
    const Panel& p = P[static_cast<std::size_t>(j)];
    for (const Image& im : imgs)
      for (int q4 = 0; q4 < 4; ++q4) {
        std::array<V, 4> q = p.c;
        for (auto& v : q) v = im.map(V{v[0], sy[q4] * v[1], sz[q4] * v[2]});
        const double far0 = 1 / norm(im.map(V{0, 0, 0}));  // the image's potential at the origin, unit area
        for (int i = 0; i < n; ++i) {
          Pair& pr = F[static_cast<std::size_t>(i) * n + j];
          double ng = 0, phi = 0;
          if (im.k == 0 && q4 == 0 && i == j) {
            phi = own_potential(p);  // its own normal velocity: the jump alone
          } else {
            Field f;
            const V mid = 0.25 * (q[0] + q[1] + q[2] + q[3]);
            const V d = mid - P[static_cast<std::size_t>(i)].mid;
            if (im.k != 0 && norm(d) > 20 * p.diam) {
              const double r = norm(d);
              f.phi = p.area / r;
              f.grad = (p.area / (r * r * r)) * d;
            } else {
              piece(q, P[static_cast<std::size_t>(i)].mid, 14, f);
            }
            phi = f.phi;
            ng = dot(P[static_cast<std::size_t>(i)].n, f.grad);
          }
          for (int cy = 0; cy < 2; ++cy)
            for (int cz = 0; cz < 2; ++cz) {
              const int sgn_z = cz ? -1 : 1;
              int sign = (sy[q4] < 0 && cy ? -1 : 1) * (sz[q4] < 0 ? sgn_z : 1);
              if (im.k % 2 == 1 && cz) sign = -sign;
              pr.ng[cy][cz] += sign * ng;
              pr.phi[cy][cz] += sign * (im.k != 0 && !cz ? phi - p.area * far0 : phi);
            }
        }
      }
  }
  // Symmetry of each mode about y = 0 and z = 0 (the strength of the images).
  const int my[6] = {1, -1, 1, -1, 1, -1}, mz[6] = {1, 1, -1, -1, -1, 1};
  std::array<std::array<double, 6>, 6> lam{};
  for (int cy : {1, -1})
    for (int cz : {1, -1}) {
      std::vector<int> modes;
      for (int k = 0; k < 6; ++k)
        if (my[k] == cy && mz[k] == cz) modes.push_back(k);
      const int m = static_cast<int>(modes.size());
      const int ay = cy < 0, az = cz < 0;
      std::vector<double> A(static_cast<std::size_t>(n) * n), X(static_cast<std::size_t>(n) * m);
      for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
          const double s = F[static_cast<std::size_t>(i) * n + j].ng[ay][az];
          // dphi/dn = sigma/2 − (1/4π) Σ sigma_j n_i·grad ∫ 1/r.
          A[static_cast<std::size_t>(i) * n + j] = (i == j ? 0.5 : 0.0) - s / (4 * PI);
        }
        for (int q = 0; q < m; ++q)  // the plate is at rest
          X[static_cast<std::size_t>(i) * m + q] =
              i < hull ? g[static_cast<std::size_t>(i)][static_cast<std::size_t>(modes[static_cast<std::size_t>(q)])] : 0.0;
      }
      solve(A, n, X, m);
      for (int q = 0; q < m; ++q) {
        const int k = modes[static_cast<std::size_t>(q)];
        std::array<double, 6> sum{};
        for (int i = 0; i < hull; ++i) {
          double phi = 0;
          for (int j = 0; j < n; ++j)
            phi += X[static_cast<std::size_t>(j) * m + q] * F[static_cast<std::size_t>(i) * n + j].phi[ay][az];
          phi *= -1 / (4 * PI);
          for (int l : modes)
            sum[static_cast<std::size_t>(l)] += phi * g[static_cast<std::size_t>(i)][static_cast<std::size_t>(l)] * P[static_cast<std::size_t>(i)].area;
        }
        for (int l : modes) lam[static_cast<std::size_t>(l)][static_cast<std::size_t>(k)] = -RHO * 2 * sum[static_cast<std::size_t>(l)];  // two quarters: half the double body
      }
    }
  return lam;
}

std::array<double, 6> diagonal(const std::array<std::array<double, 6>, 6>& a) {
  std::array<double, 6> d{};
  for (std::size_t k = 0; k < 6; ++k) d[k] = a[k][k];
  return d;
}

// Richardson extrapolation λ(h) = λ0 + C·h^p through the three finest
// values, h = 1/nz: the order fitted by bisection on
// (a − b)/(b − c) = (h1^p − h2^p)/(h2^p − h3^p), and at first order through
// the two finest.
double extrapolate(double a, double b, double c, double h1, double h2, double h3, double* order = nullptr,
                   double* first = nullptr) {
  if (first) *first = c - (b - c) * h3 / (h2 - h3);
  const double want = (a - b) / (b - c);
  double lo = 0.2, hi = 4.0;
  for (int it = 0; it < 100; ++it) {
    const double p = (lo + hi) / 2;
    const double r = (std::pow(h1, p) - std::pow(h2, p)) / (std::pow(h2, p) - std::pow(h3, p));
    (r < want ? lo : hi) = p;  // r grows with p
  }
  const double p = (lo + hi) / 2, C = (b - c) / (std::pow(h2, p) - std::pow(h3, p));
  if (order) *order = p;
  return c - C * std::pow(h3, p);
}

// The ratios finite/deep of the six added masses, and the couplings λ35 and
// λ26 (kg·m), each extrapolated from the meshes nz = 8, 12, 16 and 24.
int layer() {
  const int nzs[] = {8, 12, 16, 24};
  struct Case {
    const char* name;
    Water w;
  };
  const Case cases[] = {{"H/T = 3", {3 * T, 0, 100}},
                        {"H/T = 2", {2 * T, 0, 100}},
                        {"H/T = 1.5", {1.5 * T, 0, 100}},
                        {"H/T = 2, slope 2 deg", {2 * T, 2 * PI / 180, 45}}};
  std::vector<std::array<std::array<double, 6>, 6>> deep;
  for (int nz : nzs) deep.push_back(added_masses(3 * nz, nz));
  const std::size_t K = deep.size();
  const double h1 = 1.0 / nzs[K - 3], h2 = 1.0 / nzs[K - 2], h3 = 1.0 / nzs[K - 1];
  std::array<double, 6> d0{};
  std::printf("deep water, extrapolated   ");
  for (std::size_t k = 0; k < 6; ++k) {
    d0[k] = extrapolate(deep[K - 3][k][k], deep[K - 2][k][k], deep[K - 1][k][k], h1, h2, h3);
    std::printf(" %10.3f", d0[k]);
  }
  std::printf("\n");
  for (const Case& c : cases) {
    std::printf("%s\n", c.name);
    std::vector<std::array<std::array<double, 6>, 6>> lam;
    for (int nz : nzs) {
      lam.push_back(added_masses(3 * nz, nz, c.w));
      std::printf("  nz %2d ratios", nz);
      for (std::size_t k = 0; k < 6; ++k) std::printf(" %8.4f", lam.back()[k][k] / deep[lam.size() - 1][k][k]);
      std::printf("   l35 %9.3f  l26 %9.3f  l15 %9.3f  l24 %9.3f\n", lam.back()[2][4], lam.back()[1][5],
                  lam.back()[0][4], lam.back()[1][3]);
      std::fflush(stdout);
    }
    std::printf("  extrapolated ratios");
    for (std::size_t k = 0; k < 6; ++k)
      std::printf(" %8.4f", extrapolate(lam[K - 3][k][k], lam[K - 2][k][k], lam[K - 1][k][k], h1, h2, h3) / d0[k]);
    std::printf("\n  first order ratios ");
    for (std::size_t k = 0; k < 6; ++k) {
      double first = 0, dfirst = 0;
      extrapolate(lam[K - 3][k][k], lam[K - 2][k][k], lam[K - 1][k][k], h1, h2, h3, nullptr, &first);
      extrapolate(deep[K - 3][k][k], deep[K - 2][k][k], deep[K - 1][k][k], h1, h2, h3, nullptr, &dfirst);
      std::printf(" %8.4f", first / dfirst);
    }
    std::printf("\n  finest mesh ratios ");
    for (std::size_t k = 0; k < 6; ++k) std::printf(" %8.4f", lam[K - 1][k][k] / deep[K - 1][k][k]);
    double f35 = 0, f26 = 0;
    const double e35 = extrapolate(lam[K - 3][2][4], lam[K - 2][2][4], lam[K - 1][2][4], h1, h2, h3, nullptr, &f35);
    const double e26 = extrapolate(lam[K - 3][1][5], lam[K - 2][1][5], lam[K - 1][1][5], h1, h2, h3, nullptr, &f26);
    std::printf("\n  l35 extrapolated %9.3f (first order %9.3f), l26 %9.3f (%9.3f)\n", e35, f35, e26, f26);
    std::fflush(stdout);
  }
  return 0;
}

// On slopes where the images do not close (7.3° and 25°), the ratios
// sloping/deep of the six added masses and the couplings λ26 and λ35 (kg·m)
// with the bottom panelled as a rigid plate reaching `reach` metres beyond
// the hull down the slope and across (nothing of the images' group: only
// the mirrors in the free surface and the centre plane), extrapolated from
// the meshes nz; at the neighbouring slopes where they close (7.5°, 22.5°
// and, for surge, sway and yaw, 180°/7), the same and with the group's
// images besides, which measures the plate's own error.
int slope(std::vector<int> nzs, double reach) {
  struct Case {
    const char* name;
    double deg, H;
  };
  const Case cases[] = {{"slope 7.3 deg, H = 1.5 m", 7.3, 1.5},
                        {"slope 7.5 deg, H = 1.5 m", 7.5, 1.5},
                        {"slope 25 deg, H = 3.5 m", 25.0, 3.5},
                        {"slope 22.5 deg, H = 3.5 m", 22.5, 3.5},
                        {"slope 180/7 deg, H = 3.5 m (images exact for surge, sway, yaw)", 180.0 / 7, 3.5}};
  std::vector<std::array<std::array<double, 6>, 6>> deep;
  for (int nz : nzs) deep.push_back(added_masses(3 * nz, nz));
  const std::size_t K = deep.size();
  for (const Case& c : cases) {
    const double a = c.deg * PI / 180;
    std::printf("%s, bottom reaching %.0f m\n", c.name, reach);
    for (const bool images : {false, true}) {
      const int m = static_cast<int>(std::lround(180 / c.deg));
      if (images && std::fabs(180.0 / m - c.deg) > 1e-9) continue;
      std::vector<std::array<std::array<double, 6>, 6>> lam;
      for (int nz : nzs) {
        const Plate b{a, c.H, 3.0 / nz, c.H / std::sin(a) + L / 2 + reach, reach};
        lam.push_back(images ? added_masses(3 * nz, nz, Water{c.H, a, m / 2}) : added_masses(3 * nz, nz, Water{}, &b));
        std::printf("  %s nz %2d ratios", images ? "images" : "plate ", nz);
        for (std::size_t k = 0; k < 6; ++k) std::printf(" %8.4f", lam.back()[k][k] / deep[lam.size() - 1][k][k]);
        std::printf("   l26 %9.3f  l35 %9.3f\n", lam.back()[1][5], lam.back()[2][4]);
        std::fflush(stdout);
      }
      if (K < 3) continue;
      const double h1 = 1.0 / nzs[K - 3], h2 = 1.0 / nzs[K - 2], h3 = 1.0 / nzs[K - 1];
      std::printf("  %s first order ratios", images ? "images" : "plate ");
      for (std::size_t k = 0; k < 6; ++k) {
        double first = 0, dfirst = 0;
        extrapolate(lam[K - 3][k][k], lam[K - 2][k][k], lam[K - 1][k][k], h1, h2, h3, nullptr, &first);
        extrapolate(deep[K - 3][k][k], deep[K - 2][k][k], deep[K - 1][k][k], h1, h2, h3, nullptr, &dfirst);
        std::printf(" %8.4f", first / dfirst);
      }
      double f26 = 0, f35 = 0;
      extrapolate(lam[K - 3][1][5], lam[K - 2][1][5], lam[K - 1][1][5], h1, h2, h3, nullptr, &f26);
      extrapolate(lam[K - 3][2][4], lam[K - 2][2][4], lam[K - 1][2][4], h1, h2, h3, nullptr, &f35);
      std::printf("   l26 %9.3f  l35 %9.3f\n", f26, f35);
      std::fflush(stdout);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "layer") return layer();
  if (argc > 1 && std::string(argv[1]) == "slope") {
    std::vector<int> nzs;
    for (int k = 3; k < argc; ++k) nzs.push_back(std::atoi(argv[k]));
    if (nzs.empty()) nzs = {8, 12, 16};
    return slope(nzs, argc > 2 ? std::atof(argv[2]) : 60.0);
  }
  const int nzs[] = {8, 12, 16, 24, 32, 40};
  std::vector<std::array<double, 6>> lam;
  std::printf("quarter panels   lambda11 ... lambda66 (kg, kg m, kg m^2), half the double body\n");
  for (int nz : nzs) {
    lam.push_back(diagonal(added_masses(3 * nz, nz)));
    std::printf("%5d x %2d %5d", 3 * nz, nz, 3 * nz * nz);
    for (double v : lam.back()) std::printf(" %12.3f", v);
    std::printf("\n");
    std::fflush(stdout);
  }
  // λ(h) = λ0 + C·h^p through the three finest meshes, h = 1/nz.
  const std::size_t K = lam.size();
  const double h1 = 1.0 / nzs[K - 3], h2 = 1.0 / nzs[K - 2], h3 = 1.0 / nzs[K - 1];
  std::printf("extrapolated              ");
  std::array<double, 6> ref{}, order{};
  for (std::size_t k = 0; k < 6; ++k) {
    ref[k] = extrapolate(lam[K - 3][k], lam[K - 2][k], lam[K - 1][k], h1, h2, h3, &order[k]);
    std::printf(" %12.3f", ref[k]);
  }
  std::printf("\norder of convergence      ");
  for (double p : order) std::printf(" %12.2f", p);
  std::printf("\nfirst order, finest two   ");
  for (std::size_t k = 0; k < 6; ++k) std::printf(" %12.3f", lam[K - 1][k] - (lam[K - 2][k] - lam[K - 1][k]) * h3 / (h2 - h3));
  std::printf("\n");
  return 0;
}
