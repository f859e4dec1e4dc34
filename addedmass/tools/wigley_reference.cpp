// An independent reference for the added masses of the Wigley double body
// L × B × T = 10 × 1 × 0.625 m (y = (B/2)(1 − (2x/L)²)(1 − (z/T)²), mirrored
// about z = 0), deep water, density 1025 kg/m³: half the added masses of
// the double body in unbounded fluid, the quantities the added-mass program
// reports for it. It shares no code with the program and none of its
// choices:
//  * a quarter of the double body (y ≥ 0, z ≤ 0) panelled on its analytic
//    surface by quadrilaterals, cosine-spaced along the length and down to
//    the keel, each taken onto the mean plane of its corners; the other
//    three quarters enter as images, with the signs of each mode's symmetry;
//  * the influence of a panel by Gauss-Legendre quadrature, the panel cut
//    into four until every piece lies beyond 2.5 of its diameters from the
//    point; a panel's own potential by integration in polar coordinates
//    about its centroid;
//  * the equations solved directly (Gaussian elimination, partial pivoting);
//  * the added masses extrapolated to panels of no size (Richardson): at
//    first order from the two finest meshes, and with the order fitted to
//    the three finest; their difference is a measure of the reference's
//    own uncertainty.
// Build and run (about five minutes, 2 GB of memory):
//     g++ -std=c++20 -O3 -march=x86-64 -o wigley_reference wigley_reference.cpp && ./wigley_reference
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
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

// Half the added masses λ11 … λ66 of the double body on an nx × nz mesh of
// its quarter.
std::array<double, 6> added_masses(int nx, int nz) {
  std::vector<Panel> P;
  for (int i = 0; i < nx; ++i)
    for (int k = 0; k < nz; ++k) {
      auto xi = [nx](int q) { return -std::cos(PI * q / nx); };
      auto eta = [nz](int q) { return std::sin(PI / 2 * q / nz); };
      P.push_back(make_panel({surface(xi(i), eta(k)), surface(xi(i + 1), eta(k)), surface(xi(i + 1), eta(k + 1)),
                              surface(xi(i), eta(k + 1))}));
    }
  const int n = static_cast<int>(P.size());
  // Generalised normals of the modes.
  std::vector<std::array<double, 6>> g(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const Panel& p = P[static_cast<std::size_t>(i)];
    const V m = cross(p.mid, p.n);
    g[static_cast<std::size_t>(i)] = {p.n[0], p.n[1], p.n[2], m[0], m[1], m[2]};
  }
  // Fields of every panel's four images at every centroid: image (sy, sz)
  // mirrors y when sy < 0 and z when sz < 0.
  const int sy[4] = {1, -1, 1, -1}, sz[4] = {1, 1, -1, -1};
  struct Pair {
    double ng[4], phi[4];  // n_i·grad and the potential integral of each image
  };
  std::vector<Pair> F(static_cast<std::size_t>(n) * n);
  for (int j = 0; j < n; ++j) {
    const Panel& p = P[static_cast<std::size_t>(j)];
    for (int im = 0; im < 4; ++im) {
      std::array<V, 4> q = p.c;
      for (auto& v : q) v = {v[0], sy[im] * v[1], sz[im] * v[2]};
      for (int i = 0; i < n; ++i) {
        Pair& pr = F[static_cast<std::size_t>(i) * n + j];
        if (im == 0 && i == j) {
          pr.phi[0] = own_potential(p);
          pr.ng[0] = 0;  // its own normal velocity: the jump alone
          continue;
        }
        Field f;
        piece(q, P[static_cast<std::size_t>(i)].mid, 14, f);
        pr.phi[im] = f.phi;
        pr.ng[im] = dot(P[static_cast<std::size_t>(i)].n, f.grad);
      }
    }
  }
  // Symmetry of each mode about y = 0 and z = 0 (the strength of the images).
  const int my[6] = {1, -1, 1, -1, 1, -1}, mz[6] = {1, 1, -1, -1, -1, 1};
  std::array<double, 6> lam{};
  for (int cy : {1, -1})
    for (int cz : {1, -1}) {
      std::vector<int> modes;
      for (int k = 0; k < 6; ++k)
        if (my[k] == cy && mz[k] == cz) modes.push_back(k);
      const int m = static_cast<int>(modes.size());
      std::vector<double> A(static_cast<std::size_t>(n) * n), X(static_cast<std::size_t>(n) * m);
      for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
          double s = 0;
          for (int im = 0; im < 4; ++im) {
            const double sign = (sy[im] < 0 ? cy : 1) * (sz[im] < 0 ? cz : 1);
            s += sign * F[static_cast<std::size_t>(i) * n + j].ng[im];
          }
          // dphi/dn = sigma/2 − (1/4π) Σ sigma_j n_i·grad ∫ 1/r.
          A[static_cast<std::size_t>(i) * n + j] = (i == j ? 0.5 : 0.0) - s / (4 * PI);
        }
        for (int q = 0; q < m; ++q)
          X[static_cast<std::size_t>(i) * m + q] = g[static_cast<std::size_t>(i)][static_cast<std::size_t>(modes[static_cast<std::size_t>(q)])];
      }
      solve(A, n, X, m);
      for (int q = 0; q < m; ++q) {
        const int k = modes[static_cast<std::size_t>(q)];
        double sum = 0;
        for (int i = 0; i < n; ++i) {
          double phi = 0;
          for (int j = 0; j < n; ++j)
            for (int im = 0; im < 4; ++im) {
              const double sign = (sy[im] < 0 ? cy : 1) * (sz[im] < 0 ? cz : 1);
              phi += sign * X[static_cast<std::size_t>(j) * m + q] * F[static_cast<std::size_t>(i) * n + j].phi[im];
            }
          phi *= -1 / (4 * PI);
          sum += phi * g[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] * P[static_cast<std::size_t>(i)].area;
        }
        lam[static_cast<std::size_t>(k)] = -RHO * 2 * sum;  // two quarters: half the double body
      }
    }
  return lam;
}

}  // namespace

int main() {
  const int nzs[] = {8, 12, 16, 24, 32, 40};
  std::vector<std::array<double, 6>> lam;
  std::printf("quarter panels   lambda11 ... lambda66 (kg, kg m, kg m^2), half the double body\n");
  for (int nz : nzs) {
    lam.push_back(added_masses(3 * nz, nz));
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
    const double a = lam[K - 3][k], b = lam[K - 2][k], c = lam[K - 1][k];
    // (a − b)/(b − c) = (h1^p − h2^p)/(h2^p − h3^p): bisection on p.
    const double want = (a - b) / (b - c);
    double lo = 0.2, hi = 4.0;
    for (int it = 0; it < 100; ++it) {
      const double p = (lo + hi) / 2;
      const double r = (std::pow(h1, p) - std::pow(h2, p)) / (std::pow(h2, p) - std::pow(h3, p));
      (r < want ? lo : hi) = p;  // r grows with p
    }
    const double p = (lo + hi) / 2, C = (b - c) / (std::pow(h2, p) - std::pow(h3, p));
    order[k] = p;
    ref[k] = c - C * std::pow(h3, p);
    std::printf(" %12.3f", ref[k]);
  }
  std::printf("\norder of convergence      ");
  for (double p : order) std::printf(" %12.2f", p);
  std::printf("\nfirst order, finest two   ");
  for (std::size_t k = 0; k < 6; ++k) std::printf(" %12.3f", lam[K - 1][k] - (lam[K - 2][k] - lam[K - 1][k]) * h3 / (h2 - h3));
  std::printf("\n");
  return 0;
}
