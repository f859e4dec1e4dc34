// An independent reference for the added masses of closed hulls with flat
// bottoms, transoms and sharp corners, the quantities the added-mass program
// reports (half the added masses of the double body mirrored about the
// waterline, density 1025 kg/m³, moments about the origin midway between
// the end stations on the waterline):
//  * box       the box 100 × 20 × 5 m, in deep water and at a depth of 1.5
//              draughts over a flat bottom;
//  * barge     a barge 100 × 20 × 5 m of rectangular sections, half-breadth
//              10·√(1 − (2x/L)⁶) at every height, ends pointed in plan;
//  * barge-typed  the same barge as 41 stations of its half-breadths give
//              it, the sides straight between them (the body the program
//              panels from those offsets);
//  * transom   the Wigley hull 10 × 1 × 0.625 m, y = (B/2)(1 − (2X/L)²)
//              (1 − (z/T)²), cut off by a transom at X = −4 m: X from −4 to
//              5 m, so that the origin lies at X = 0.5 m;
//  * check     the checks of the method: a sphere and an ellipsoid against
//              Lamb's closed forms, a cube against the published coefficient,
//              and a sphere midway between two walls against the method of
//              images for its dipole.
// It shares no code with the program and none of its choices. The program
// solves for sources on panels between the station contours; this code
// solves Green's third identity for the potential itself (the direct
// boundary-element method, e.g. Katz & Plotkin, Low-Speed Aerodynamics,
// ch. 9; Newman, Marine Hydrodynamics, 4.13):
//     2π·φ(P) = ∫S φ·∂G/∂n dS − ∫S G·∂φ/∂n dS,   ∂φ/∂n = n_k on the body,
// with n out of the body and G = 1/r plus its images, for φ constant on
// each panel and P each panel's centroid; and
//     λ(i,k) = −ρ ∫S φ_k n_i dS.
//  * Each face of a quarter of the double body (y ≥ 0, z ≤ 0), or of an
//    eighth (x ≥ 0 too) of a body symmetric fore and aft, is meshed on its
//    own from its analytic shape by quadrilaterals taken onto the mean plane
//    of their corners, spaced by cosines toward the edges and the keel; the
//    faces meet at their edges but their meshes need not. The rest of the
//    double body enters as images with the signs of each mode's symmetry
//    about y = 0, z = 0 (and x = 0).
//  * The normal dipole of a flat panel: its solid angle, exact (Van
//    Oosterom & Strackee, IEEE Trans. Biomed. Eng. 30, 1983). The source:
//    at its own centroid the closed form of ∫dS/r in polar coordinates;
//    elsewhere triangles of a seven-point rule of degree five (Dunavant,
//    Int. J. Numer. Meth. Eng. 21, 1985), each cut into four until it lies
//    beyond three of its diameters; as a point beyond twenty.
//  * In water of depth H over a flat bottom the double body stands between
//    the free surface z = 0 and the bottom z = −H, which reflect it in turn:
//    its images are its copies shifted by 2kH (k = ±1, ±2, …), of one sign
//    for surge, sway and yaw (a rigid free surface) and of the sign (−1)^k
//    for heave, roll and pitch (φ = 0 on it). They are summed one by one to
//    |k| = K; the potential of an image of one sign is counted from its
//    value at the origin, so that the sum converges. The run prints the
//    coarsest mesh at K and at 2K, how far the sum still moves.
//  * The equations solved directly (LU, partial pivoting).
//  * Extrapolated to panels of no size (Richardson) from the three finest
//    meshes, h = 1/m: with the order fitted to them, and at first order from
//    the two finest; the spread says how far the reference itself is sure.
// Build and run (a body takes two to twenty minutes, up to 1 GB of memory):
//     g++ -std=c++20 -O3 -march=x86-64 -o closed_body_reference closed_body_reference.cpp
//     ./closed_body_reference check | box | box-shallow | barge | barge-typed | transom
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double RHO = 1025.0;
constexpr double PI = 3.14159265358979323846;

struct P3 {
  double x = 0, y = 0, z = 0;
};
P3 operator+(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3 operator-(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 operator*(double s, P3 a) { return {s * a.x, s * a.y, s * a.z}; }
double dot(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
P3 cross(P3 a, P3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double norm(P3 a) { return std::sqrt(dot(a, a)); }

// A flat panel: its corners (three or four, counterclockwise round its
// normal), unit normal out of the body, area, centroid of its area and the
// largest distance between two corners.
struct Panel {
  int n = 4;
  std::array<P3, 4> c;
  P3 nrm, mid;
  double area = 0, diam = 0;
};

// A face of the quarter body: the point at the fractions (s, t) of its two
// parameters, each in [0, 1] (the face spaces its points itself), its
// panels along s and along t for a mesh of fineness m, and the direction
// out of the body near a point (to orient the panels).
struct Face {
  std::function<P3(double, double)> at;
  int ns, nt;
  std::function<P3(P3)> out;
};

// The quadrilateral a, b, c, d (in order round it) taken onto the mean plane
// of its corners, oriented by `out`; a corner that coincides with the one
// before it is dropped (a triangle where a face narrows to a point).
bool make_panel(std::array<P3, 4> q, const std::function<P3(P3)>& out, Panel& p) {
  std::array<P3, 4> k;
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    const P3 prev = n == 0 ? q[3] : k[static_cast<std::size_t>(n - 1)];
    if (norm(q[static_cast<std::size_t>(i)] - prev) > 1e-12) k[static_cast<std::size_t>(n++)] = q[static_cast<std::size_t>(i)];
  }
  if (n < 3) return false;
  P3 N{};
  for (int i = 0; i < n; ++i) N = N + cross(k[static_cast<std::size_t>(i)], k[static_cast<std::size_t>((i + 1) % n)]);
  const double len = norm(N);
  if (!(len > 1e-14)) return false;
  P3 u = (1 / len) * N;
  P3 mean{};
  for (int i = 0; i < n; ++i) mean = mean + (1.0 / n) * k[static_cast<std::size_t>(i)];
  for (int i = 0; i < n; ++i) k[static_cast<std::size_t>(i)] = k[static_cast<std::size_t>(i)] - dot(k[static_cast<std::size_t>(i)] - mean, u) * u;
  if (dot(u, out(mean)) < 0) {  // the other way round
    std::reverse(k.begin(), k.begin() + n);
    u = -1.0 * u;
  }
  p.n = n;
  p.c = k;
  p.nrm = u;
  p.area = 0;
  P3 m{};
  for (int i = 1; i + 1 < n; ++i) {
    const double a = dot(cross(k[static_cast<std::size_t>(i)] - k[0], k[static_cast<std::size_t>(i + 1)] - k[0]), u) / 2;
    p.area += a;
    m = m + (a / 3) * (k[0] + k[static_cast<std::size_t>(i)] + k[static_cast<std::size_t>(i + 1)]);
  }
  p.mid = (1 / p.area) * m;
  p.diam = 0;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) p.diam = std::max(p.diam, norm(k[static_cast<std::size_t>(i)] - k[static_cast<std::size_t>(j)]));
  return true;
}

std::vector<Panel> mesh(const std::vector<Face>& faces, int m) {
  std::vector<Panel> out;
  for (const Face& f : faces) {
    const int ns = f.ns * m, nt = f.nt * m;
    for (int i = 0; i < ns; ++i)
      for (int j = 0; j < nt; ++j) {
        const double s0 = double(i) / ns, s1 = double(i + 1) / ns, t0 = double(j) / nt, t1 = double(j + 1) / nt;
        Panel p;
        if (make_panel({f.at(s0, t0), f.at(s1, t0), f.at(s1, t1), f.at(s0, t1)}, f.out, p)) out.push_back(p);
      }
  }
  return out;
}

// Spacings of a fraction t in [0, 1]: dense toward both ends, toward 1 only.
double both_ends(double t) { return (1 - std::cos(PI * t)) / 2; }
double toward_one(double t) { return std::sin(PI * t / 2); }

// ---------------------------------------------------------------------------
// The bodies, a quarter each (y ≥ 0, z ≤ 0).

P3 fixed(double x, double y, double z) { return {x, y, z}; }

// The abscissa at the fraction s along a body from -a to a, dense toward
// its ends; of its forward half alone (x from 0 to a) where `eighth`.
double along(double a, double s, bool eighth) { return eighth ? a * toward_one(s) : -a + 2 * a * both_ends(s); }

// A box of half-length a, half-breadth b and draught T (its forward half
// where `eighth`, the panels along x halved).
std::vector<Face> box_faces(double a, double b, double T, int nx, int ny, int nz, bool eighth = false) {
  const int mx = eighth ? nx / 2 : nx;
  std::vector<Face> f = {
      // side y = b
      {[=](double s, double t) { return fixed(along(a, s, eighth), b, -T * toward_one(t)); }, mx, nz,
       [](P3) { return P3{0, 1, 0}; }},
      // bottom z = -T
      {[=](double s, double t) { return fixed(along(a, s, eighth), b * (1 - toward_one(t)), -T); }, mx, ny,
       [](P3) { return P3{0, 0, -1}; }},
      // ends x = a and x = -a
      {[=](double s, double t) { return fixed(a, b * toward_one(s), -T * toward_one(t)); }, ny, nz,
       [](P3) { return P3{1, 0, 0}; }},
  };
  if (!eighth)
    f.push_back({[=](double s, double t) { return fixed(-a, b * toward_one(s), -T * toward_one(t)); }, ny, nz,
                 [](P3) { return P3{-1, 0, 0}; }});
  return f;
}

// The barge: half-length a, half-breadth b·√(1 − (x/a)⁶), draught T (its
// forward half where `eighth`).
std::vector<Face> barge_faces(double a, double b, double T, int nx, int ny, int nz, bool eighth = false) {
  auto Y = [=](double x) { return b * std::sqrt(std::max(0.0, 1 - std::pow(x / a, 6))); };
  const int mx = eighth ? nx / 2 : nx;
  return {
      {[=](double s, double t) {
         const double x = along(a, s, eighth);
         return fixed(x, Y(x), -T * toward_one(t));
       },
       mx, nz, [](P3) { return P3{0, 1, 0}; }},
      {[=](double s, double t) {
         const double x = along(a, s, eighth);
         return fixed(x, Y(x) * (1 - toward_one(t)), -T);
       },
       mx, ny, [](P3) { return P3{0, 0, -1}; }},
  };
}

// The barge as its offsets give it: NS stations (NS odd) from -a to a, each
// of the half-breadth b·√(1 − (x/a)⁶), joined by straight lines (the body
// the program panels from them); its forward half, k panels a gap along x.
std::vector<Face> typed_barge_faces(double a, double b, double T, int NS, int k, int ny, int nz) {
  const int gaps = (NS - 1) / 2;  // from x = 0 to a
  auto Y = [=](double s) {
    const double u = s * gaps;
    const int i = std::min(static_cast<int>(u), gaps - 1);
    auto at = [=](int t) {
      const double x = a * t / gaps;
      return b * std::sqrt(std::max(0.0, 1 - std::pow(x / a, 6)));
    };
    return at(i) + (at(i + 1) - at(i)) * (u - i);
  };
  const int nx = gaps * k;
  return {
      {[=](double s, double t) { return fixed(a * s, Y(s), -T * toward_one(t)); }, nx, nz,
       [](P3) { return P3{0, 1, 0}; }},
      {[=](double s, double t) { return fixed(a * s, Y(s) * (1 - toward_one(t)), -T); }, nx, ny,
       [](P3) { return P3{0, 0, -1}; }},
  };
}

// The Wigley hull of length Lw, breadth B, draught T, cut off at X = Xt,
// the origin shifted to the middle between X = Xt and X = Lw/2.
std::vector<Face> transom_faces(double Lw, double B, double T, double Xt, int nx, int ny, int nz) {
  const double shift = (Xt + Lw / 2) / 2;  // X of the origin
  auto Y = [=](double X, double z) { return B / 2 * (1 - std::pow(2 * X / Lw, 2)) * (1 - std::pow(z / T, 2)); };
  return {
      // side, X from the transom to the bow
      {[=](double s, double t) {
         const double X = Xt + (Lw / 2 - Xt) * both_ends(s), z = -T * toward_one(t);
         return fixed(X - shift, Y(X, z), z);
       },
       nx, nz, [](P3) { return P3{0, 1, 0}; }},
      // transom X = Xt, from the centre plane out to the side
      {[=](double s, double t) {
         const double z = -T * toward_one(t);
         return fixed(Xt - shift, Y(Xt, z) * toward_one(s), z);
       },
       ny, nz, [](P3) { return P3{-1, 0, 0}; }},
  };
}

// An ellipsoid of semi-axes a, b, c: the quarter y ≥ 0, z ≤ 0 by the angle
// along x and the angle round it.
std::vector<Face> ellipsoid_faces(double a, double b, double c, int nu, int nv) {
  return {{[=](double s, double t) {
             const double th = PI * both_ends(s), ps = PI / 2 * t;
             return fixed(-a * std::cos(th), b * std::sin(th) * std::cos(ps), -c * std::sin(th) * std::sin(ps));
           },
           nu, nv, [=](P3 p) { return P3{p.x / (a * a), p.y / (b * b), p.z / (c * c)}; }}};
}

// ---------------------------------------------------------------------------
// The panel integrals.

// The signed solid angle of the flat polygon `c` (n corners in order) seen
// from P: positive when its corners go counterclockwise seen from P.
double solid_angle(const P3& P, const std::array<P3, 4>& c, int n) {
  double w = 0;
  const P3 r0 = c[0] - P;
  const double l0 = norm(r0);
  for (int i = 1; i + 1 < n; ++i) {
    const P3 r1 = c[static_cast<std::size_t>(i)] - P, r2 = c[static_cast<std::size_t>(i + 1)] - P;
    const double l1 = norm(r1), l2 = norm(r2);
    const double num = dot(r0, cross(r1, r2));
    const double den = l0 * l1 * l2 + dot(r0, r1) * l2 + dot(r0, r2) * l1 + dot(r1, r2) * l0;
    w += 2 * std::atan2(num, den);
  }
  return -w;  // counterclockwise seen from P: the corners' normal points at P
}

// Dunavant's seven-point rule of degree five on a triangle: barycentric
// coordinates and weights (summing to 1).
constexpr double DA = 0.059715871789770, DB = 0.470142064105115, DC = 0.797426985353087, DD = 0.101286507323456;
constexpr double W0 = 0.225, WA = 0.132394152788506, WC = 0.125939180544827;
const double RULE[7][4] = {{1.0 / 3, 1.0 / 3, 1.0 / 3, W0}, {DA, DB, DB, WA}, {DB, DA, DB, WA}, {DB, DB, DA, WA},
                           {DC, DD, DD, WC},                {DD, DC, DD, WC}, {DD, DD, DC, WC}};

// ∫ dS/|P − Q| over the triangle a, b, c.
double triangle_source(const P3& P, const P3& a, const P3& b, const P3& c, int depth) {
  const P3 mid = (1.0 / 3) * (a + b + c);
  const double size = std::max({norm(b - a), norm(c - b), norm(a - c)});
  const double area = norm(cross(b - a, c - a)) / 2;
  const double d = norm(mid - P);
  if (d > 20 * size) return area / d;
  if (d > 3 * size || depth == 0) {
    double s = 0;
    for (const auto& r : RULE) s += r[3] / norm(r[0] * a + r[1] * b + r[2] * c - P);
    return area * s;
  }
  const P3 ab = 0.5 * (a + b), bc = 0.5 * (b + c), ca = 0.5 * (c + a);
  return triangle_source(P, a, ab, ca, depth - 1) + triangle_source(P, ab, b, bc, depth - 1) +
         triangle_source(P, ca, bc, c, depth - 1) + triangle_source(P, ab, bc, ca, depth - 1);
}

double panel_source(const P3& P, const std::array<P3, 4>& c, int n) {
  double s = 0;
  for (int i = 1; i + 1 < n; ++i) s += triangle_source(P, c[0], c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(i + 1)], 12);
  return s;
}

// ∫ dS/r over a panel at its own centroid, in polar coordinates about it:
// for an edge at the distance d from it, from s1 to s2 along the edge past
// the foot of the normal, d·(asinh(s2/d) − asinh(s1/d)).
double own_source(const Panel& p) {
  double s = 0;
  for (int i = 0; i < p.n; ++i) {
    const P3 a = p.c[static_cast<std::size_t>(i)], b = p.c[static_cast<std::size_t>((i + 1) % p.n)];
    const P3 e = (1 / norm(b - a)) * (b - a);
    const double s1 = dot(a - p.mid, e), s2 = dot(b - p.mid, e);
    const double d = norm((a - p.mid) - s1 * e);
    s += d * (std::asinh(s2 / d) - std::asinh(s1 / d));
  }
  return s;
}

// ---------------------------------------------------------------------------
// The solution.

// The copies of the panelled part in the double body: the signs of x, y
// and z (x only for a body symmetric fore and aft, whose part is an eighth).
constexpr int COPY_X[8] = {1, 1, 1, 1, -1, -1, -1, -1}, COPY_Y[8] = {1, -1, 1, -1, 1, -1, 1, -1},
              COPY_Z[8] = {1, 1, -1, -1, 1, 1, -1, -1};
// Each mode's symmetry about x = 0, y = 0 and z = 0 (surge … yaw).
constexpr int MODE_X[6] = {-1, 1, 1, 1, -1, -1}, MODE_Y[6] = {1, -1, 1, -1, 1, -1}, MODE_Z[6] = {1, 1, -1, -1, -1, 1};

// The water: deep (H = 0), or depth H over a flat bottom with the images
// |k| ≤ K.
struct Water {
  double H = 0;
  int K = 0;
};

using Matrix6 = std::array<std::array<double, 6>, 6>;

void lu_solve(std::vector<double>& A, int n, std::vector<double>& X, int m) {
  for (int k = 0; k < n; ++k) {
    int piv = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(A[std::size_t(i) * n + k]) > std::fabs(A[std::size_t(piv) * n + k])) piv = i;
    if (piv != k) {
      std::swap_ranges(A.begin() + std::ptrdiff_t(k) * n, A.begin() + std::ptrdiff_t(k + 1) * n, A.begin() + std::ptrdiff_t(piv) * n);
      std::swap_ranges(X.begin() + std::ptrdiff_t(k) * m, X.begin() + std::ptrdiff_t(k + 1) * m, X.begin() + std::ptrdiff_t(piv) * m);
    }
    const double pivot = A[std::size_t(k) * n + k];
    for (int i = k + 1; i < n; ++i) {
      const double f = A[std::size_t(i) * n + k] / pivot;
      if (f == 0) continue;
      double* ri = &A[std::size_t(i) * n];
      const double* rk = &A[std::size_t(k) * n];
      for (int j = k + 1; j < n; ++j) ri[j] -= f * rk[j];
      for (int j = 0; j < m; ++j) X[std::size_t(i) * m + j] -= f * X[std::size_t(k) * m + j];
    }
  }
  for (int i = n - 1; i >= 0; --i)
    for (int j = 0; j < m; ++j) {
      double s = X[std::size_t(i) * m + j];
      for (int q = i + 1; q < n; ++q) s -= A[std::size_t(i) * n + q] * X[std::size_t(q) * m + j];
      X[std::size_t(i) * m + j] = s / A[std::size_t(i) * n + i];
    }
}

// Half the added masses of the double body whose quarter (y ≥ 0, z ≤ 0) the
// panels are, or, `fore_aft`, whose eighth (x ≥ 0 too) they are: the modes
// even in z (a rigid free surface) and those odd in z (φ = 0 on it) in
// turn, each with its classes in y (and x).
Matrix6 added_masses(const std::vector<Panel>& pan, const Water& w, bool fore_aft = false) {
  const int n = static_cast<int>(pan.size());
  const std::size_t nn = std::size_t(n) * std::size_t(n);
  const int copies = fore_aft ? 8 : 4, classes = fore_aft ? 4 : 2;
  // Generalised normals n and r × n.
  std::vector<std::array<double, 6>> g(pan.size());
  for (std::size_t i = 0; i < pan.size(); ++i) {
    const P3 r = cross(pan[i].mid, pan[i].nrm);
    g[i] = {pan[i].nrm.x, pan[i].nrm.y, pan[i].nrm.z, r.x, r.y, r.z};
  }
  // The class of a symmetry in x and y: 0 … classes - 1.
  auto cls = [](int sx, int sy) { return (sy < 0 ? 1 : 0) + (sx < 0 ? 2 : 0); };
  auto in_class = [&](int mode, int sx, int sy, int sz) {
    return MODE_Y[mode] == sy && MODE_Z[mode] == sz && (!fore_aft || MODE_X[mode] == sx);
  };
  Matrix6 lam{};
  for (int sz : {1, -1}) {
    // The dipole matrices of the classes, and the right-hand sides of every
    // mode (those of this sz filled).
    std::vector<std::vector<double>> A(static_cast<std::size_t>(classes));
    for (auto& a : A) {
      a.assign(nn, 0.0);
      for (int i = 0; i < n; ++i) a[std::size_t(i) * std::size_t(n) + std::size_t(i)] = 2 * PI;
    }
    std::array<std::vector<double>, 6> rhs;
    for (auto& r : rhs) r.assign(std::size_t(n), 0.0);
    for (int j = 0; j < n; ++j) {
      const Panel& pj = pan[std::size_t(j)];
      for (int copy = 0; copy < copies; ++copy) {
        const int cx = COPY_X[copy], cy = COPY_Y[copy], cz = COPY_Z[copy];
        std::array<P3, 4> c0;
        for (int k = 0; k < pj.n; ++k) {
          const P3 v = pj.c[std::size_t(k)];
          c0[std::size_t(k)] = {cx * v.x, cy * v.y, cz * v.z};
        }
        const double det = cx * cy * cz;  // a mirror turns the corners' order
        const P3 mid0 = {cx * pj.mid.x, cy * pj.mid.y, cz * pj.mid.z};
        const P3 nrm0 = {cx * pj.nrm.x, cy * pj.nrm.y, cz * pj.nrm.z};
        for (int i = 0; i < n; ++i) {
          const P3 P = pan[std::size_t(i)].mid;
          // The copy itself, then its images shifted by 2kH: of one sign,
          // each counted from its value at the origin (sz = 1), or of the
          // sign (-1)^k (sz = -1).
          double S = 0, D = 0;
          if (copy == 0 && i == j) {
            S = own_source(pj);  // its own dipole: the free term 2π alone
          } else {
            S = panel_source(P, c0, pj.n);
            D = det * solid_angle(P, c0, pj.n);
          }
          for (int k = 1; k <= w.K; ++k)
            for (int side : {-1, 1}) {
              const double dz = -2.0 * k * w.H * side;
              const P3 mid = {mid0.x, mid0.y, mid0.z + dz};
              const double r = norm(mid - P);
              double si, di;
              if (r > 20 * pj.diam) {
                si = pj.area / r;
                di = pj.area * dot(P - mid, nrm0) / (r * r * r);
              } else {
                std::array<P3, 4> ck = c0;
                for (int q = 0; q < pj.n; ++q) ck[std::size_t(q)].z += dz;
                si = panel_source(P, ck, pj.n);
                di = det * solid_angle(P, ck, pj.n);
              }
              if (sz > 0) {
                S += si - pj.area / (2.0 * k * w.H);
                D += di;
              } else {
                S += k % 2 ? -si : si;
                D += k % 2 ? -di : di;
              }
            }
          for (int sx : {1, -1}) {
            if (!fore_aft && sx < 0) continue;
            for (int sy : {1, -1}) {
              const double sign = (cx < 0 ? sx : 1) * (cy < 0 ? sy : 1) * (cz < 0 ? sz : 1);
              A[std::size_t(cls(sx, sy))][std::size_t(i) * std::size_t(n) + std::size_t(j)] -= sign * D;
              for (int mode = 0; mode < 6; ++mode)
                if (in_class(mode, sx, sy, sz))
                  rhs[std::size_t(mode)][std::size_t(i)] -= g[std::size_t(j)][std::size_t(mode)] * sign * S;
            }
          }
        }
      }
    }
    for (int sx : {1, -1}) {
      if (!fore_aft && sx < 0) continue;
      for (int sy : {1, -1}) {
        std::vector<int> modes;
        for (int k = 0; k < 6; ++k)
          if (in_class(k, sx, sy, sz)) modes.push_back(k);
        const int m = static_cast<int>(modes.size());
        if (m == 0) continue;
        std::vector<double> X(std::size_t(n) * std::size_t(m));
        for (int i = 0; i < n; ++i)
          for (int q = 0; q < m; ++q) X[std::size_t(i * m + q)] = rhs[std::size_t(modes[std::size_t(q)])][std::size_t(i)];
        lu_solve(A[std::size_t(cls(sx, sy))], n, X, m);
        for (int q = 0; q < m; ++q)
          for (int l : modes) {
            double s = 0;
            for (int i = 0; i < n; ++i)
              s += X[std::size_t(i * m + q)] * g[std::size_t(i)][std::size_t(l)] * pan[std::size_t(i)].area;
            // the half below z = 0: two quarters, or four eighths
            lam[std::size_t(l)][std::size_t(modes[std::size_t(q)])] = -RHO * (fore_aft ? 4 : 2) * s;
          }
      }
    }
  }
  return lam;
}

// The volume of the quarter three ways (Σ x·nx·A, Σ y·ny·A, Σ z·nz·A): they
// agree when the panels close the quarter with the symmetry planes and
// point out of it.
void print_volume(const std::vector<Panel>& pan) {
  double v[3] = {0, 0, 0};
  for (const Panel& p : pan) {
    v[0] += p.mid.x * p.nrm.x * p.area;
    v[1] += p.mid.y * p.nrm.y * p.area;
    v[2] += p.mid.z * p.nrm.z * p.area;
  }
  std::printf("  volume of the part panelled %.4f / %.4f / %.4f m3\n", v[0], v[1], v[2]);
}

// Richardson extrapolation of v(h) = v0 + C·h^p through three values at
// h1 > h2 > h3: the order found by bisection from the ratio of the two
// differences; and at first order through the last two.
struct Extrapolated {
  double fitted, order, first;
};
Extrapolated richardson(double v1, double v2, double v3, double h1, double h2, double h3) {
  Extrapolated e;
  e.first = v3 + (v3 - v2) * h3 / (h2 - h3);
  const double ratio = (v1 - v2) / (v2 - v3);
  auto r = [&](double p) { return (std::pow(h1, p) - std::pow(h2, p)) / (std::pow(h2, p) - std::pow(h3, p)); };
  double lo = 0.3, hi = 3.0;
  if (!(ratio > r(lo) && ratio < r(hi))) {  // not a clean power: first order
    e.order = 1;
    e.fitted = e.first;
    return e;
  }
  for (int it = 0; it < 200; ++it) ((r((lo + hi) / 2) < ratio) ? lo : hi) = (lo + hi) / 2;
  e.order = (lo + hi) / 2;
  e.fitted = v3 - (v2 - v3) / (std::pow(h2, e.order) - std::pow(h3, e.order)) * std::pow(h3, e.order);
  return e;
}

// Runs a body on the meshes ms, printing each mesh's six diagonal entries
// and the couplings, then the extrapolated values.
std::array<double, 6> converge(const char* name, const std::function<std::vector<Face>(int)>& faces,
                               const std::vector<int>& ms, const Water& w, bool fore_aft = false) {
  std::printf("%s\n", name);
  std::vector<Matrix6> lam;
  for (int m : ms) {
    const std::vector<Panel> pan = mesh(faces(m), 1);
    lam.push_back(added_masses(pan, w, fore_aft));
    std::printf("  m %2d, %5zu %s panels:", m, pan.size(), fore_aft ? "eighth's" : "quarter's");
    for (int k = 0; k < 6; ++k) std::printf(" %13.6g", lam.back()[std::size_t(k)][std::size_t(k)]);
    std::printf("   l35 %.5g l26 %.5g\n", lam.back()[2][4], lam.back()[1][5]);
    if (m == ms.back()) print_volume(pan);
    std::fflush(stdout);
  }
  const std::size_t K = ms.size();
  const double h1 = 1.0 / ms[K - 3], h2 = 1.0 / ms[K - 2], h3 = 1.0 / ms[K - 1];
  std::array<double, 6> best{};
  std::printf("  extrapolated (order)    ");
  for (std::size_t k = 0; k < 6; ++k) {
    const Extrapolated e = richardson(lam[K - 3][k][k], lam[K - 2][k][k], lam[K - 1][k][k], h1, h2, h3);
    best[k] = e.fitted;
    std::printf(" %13.6g (%.2f)", e.fitted, e.order);
  }
  std::printf("\n  first order, finest two ");
  for (std::size_t k = 0; k < 6; ++k)
    std::printf(" %13.6g       ", richardson(lam[K - 3][k][k], lam[K - 2][k][k], lam[K - 1][k][k], h1, h2, h3).first);
  std::printf("\n");
  std::fflush(stdout);
  return best;
}

// The checks of the method against closed forms and published values.
int check() {
  // Lamb's coefficients of an ellipsoid a ≥ b ≥ c from its integrals
  // α0 = a·b·c ∫ dλ / ((a² + λ)Δ), Δ = √((a²+λ)(b²+λ)(c²+λ)), by Simpson's
  // rule over λ = t²/(1 − t)² … taken as a plain sum in s = 1/(1 + λ).
  auto lamb = [](double a, double b, double c) {
    std::array<double, 3> al{};
    const int N = 200000;
    for (int i = 0; i < N; ++i) {
      const double t = (i + 0.5) / N, lam = t / (1 - t), dl = 1 / ((1 - t) * (1 - t)) / N;
      const double D = std::sqrt((a * a + lam) * (b * b + lam) * (c * c + lam));
      al[0] += a * b * c / ((a * a + lam) * D) * dl;
      al[1] += a * b * c / ((b * b + lam) * D) * dl;
      al[2] += a * b * c / ((c * c + lam) * D) * dl;
    }
    return al;
  };
  // Sphere of radius 1: λ11 = λ22 = λ33 = ρ·π/3 for the half body.
  {
    const double want = RHO * PI / 3;
    const auto best = converge("sphere a = 1 (half body; Lamb 1073.3 kg)", [](int m) { return ellipsoid_faces(1, 1, 1, 8 * m, 4 * m); },
                               {2, 3, 4}, Water{});
    std::printf("  against Lamb: %+.3f %% %+.3f %% %+.3f %%\n", 100 * (best[0] / want - 1), 100 * (best[1] / want - 1),
                100 * (best[2] / want - 1));
  }
  // Ellipsoid 5 × 1 × 0.6: Lamb's surge, sway, heave and the moments.
  {
    const double a = 5, b = 1, c = 0.6;
    const auto al = lamb(a, b, c);
    const double m = RHO * 4.0 / 3 * PI * a * b * c / 2;
    const double k1 = al[0] / (2 - al[0]), k2 = al[1] / (2 - al[1]), k3 = al[2] / (2 - al[2]);
    auto rot = [&](double p, double q, double ap, double aq) {  // λ about the axis normal to p and q
      return m / 5 * (p * p - q * q) * (p * p - q * q) * (aq - ap) / (2 * (p * p - q * q) + (p * p + q * q) * (ap - aq));
    };
    const double want[6] = {m * k1, m * k2, m * k3, rot(b, c, al[1], al[2]), rot(a, c, al[0], al[2]), rot(a, b, al[0], al[1])};
    const auto best = converge("ellipsoid 5 x 1 x 0.6 (half body)", [=](int q) { return ellipsoid_faces(a, b, c, 12 * q, 4 * q); },
                               {2, 3, 4}, Water{});
    std::printf("  Lamb                    ");
    for (double v : want) std::printf(" %13.6g       ", v);
    std::printf("\n  against Lamb           ");
    for (int k = 0; k < 6; ++k) std::printf(" %+12.3f %%       ", 100 * (best[std::size_t(k)] / want[k] - 1));
    std::printf("\n");
  }
  // A cube of side 2 (half body: 2 × 2 × 1 under the waterline), moving
  // square to a face: the added mass coefficient λ/(ρ·a³) of the whole
  // cube, 0.68 in DNV-RP-H103 (2011), table A-2 (square prism b/a = 1).
  {
    const auto best = converge("cube of side 2 (half body)", [](int m) { return box_faces(1, 1, 1, 4 * m, 2 * m, 2 * m); }, {3, 4, 6},
                               Water{});
    std::printf("  coefficient of the cube: surge %.4f, sway %.4f, heave %.4f (DNV 0.68)\n", best[0] / (RHO * 4),
                best[1] / (RHO * 4), best[2] / (RHO * 4));
    // The same by its eighth and the symmetry fore and aft: the same
    // figures, the check of that symmetry.
    converge("cube of side 2 (half body), by its eighth", [](int m) { return box_faces(1, 1, 1, 4 * m, 2 * m, 2 * m, true); },
             {3, 4, 6}, Water{}, true);
  }
  // A sphere of radius 1 midway between two walls 2H = 4 apart (the free
  // surface and the bottom at H = 2): the images of its dipole give
  //     λ/λ∞ = (1 + γS)/(1 − γS/2),  S = 2η/(2H)³,
  // γ = 1 across the line of the images (surge, η = ζ(3)) and −2 along it
  // (heave, η = −(3/4)ζ(3)), within (a/2H)⁷ of exact.
  {
    const double H = 2, z3 = 1.2020569031595943;
    auto ratio = [&](double gamma, double eta) {
      const double S = 2 * eta / std::pow(2 * H, 3);
      return (1 + gamma * S) / (1 - gamma * S / 2);
    };
    for (int K : {50, 100}) {
      const std::vector<Panel> pan = mesh(ellipsoid_faces(1, 1, 1, 24, 12), 1);
      const Matrix6 deep = added_masses(pan, Water{}), walls = added_masses(pan, Water{H, K});
      std::printf("sphere between walls, K = %d: surge %.5f (images %.5f), heave %.5f (images %.5f)\n", K,
                  walls[0][0] / deep[0][0], ratio(1, z3), walls[2][2] / deep[2][2], ratio(-2, -0.75 * z3));
      std::fflush(stdout);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "check") return check();
  // The box 100 × 20 × 5 m: x along, y across, z down from the waterline;
  // its eighth (x ≥ 0), symmetric fore and aft.
  auto box = [](int m) { return box_faces(50, 10, 5, 10 * m, 3 * m, 2 * m, true); };
  if (what == "box") {
    converge("box 100 x 20 x 5 m, deep water", box, {4, 6, 8, 12}, Water{}, true);
    return 0;
  }
  if (what == "box-shallow") {
    // H/T = 1.5: the images summed to K, then to 2K on the coarsest mesh.
    for (int K : {100, 200}) converge("box 100 x 20 x 5 m, H = 7.5 m", box, {4}, Water{7.5, K}, true);
    converge("box 100 x 20 x 5 m, H = 7.5 m", box, {4, 6, 8, 10}, Water{7.5, 100}, true);
    return 0;
  }
  if (what == "barge") {
    converge("barge 100 x 20 x 5 m, half-breadth 10 sqrt(1 - (2x/L)^6)",
             [](int m) { return barge_faces(50, 10, 5, 10 * m, 3 * m, 2 * m, true); }, {4, 6, 8, 12}, Water{}, true);
    return 0;
  }
  if (what == "barge-typed") {
    converge("barge 100 x 20 x 5 m as 41 stations give it",
             [](int m) { return typed_barge_faces(50, 10, 5, 41, m, 4 * m, 3 * m); }, {2, 3, 4, 5}, Water{}, true);
    return 0;
  }
  if (what == "transom") {
    converge("Wigley hull 10 x 1 x 0.625 m cut off at X = -4 m (origin at X = 0.5 m)",
             [](int m) { return transom_faces(10, 1, 0.625, -4, 6 * m, m, 2 * m); }, {8, 12, 16, 24}, Water{});
    return 0;
  }
  std::fprintf(stderr, "usage: closed_body_reference check | box | box-shallow | barge | barge-typed | transom\n");
  return 2;
}
