// The field of a constant-strength source on a flat polygonal panel, and the
// pair terms of the solver and of the potentials for source panels near the
// receiving point.
//
// For a panel S of unit source density the potential integral and its
// gradient at a field point P,
//     Phi(P) = ∫S dS/|P − ξ|,    grad Phi(P),
// are taken in closed form (Hess & Smith 1964; Newman, Distributions of
// sources and normal dipoles over a quadrilateral panel, J. Eng. Math. 20,
// 1986): with h the height of P over the panel's plane, for each edge k its
// length s_k, its in-plane unit normal m_k pointing out of the panel, the
// distances r_a, r_b from P to its two ends and
//     L_k = ln((r_a + r_b + s_k)/(r_a + r_b − s_k)),
//     Phi = Σ_k ((a_k − P)·m_k)·L_k − h·W,   grad Phi = −Σ_k m_k·L_k − W·n,
// where W = ∫S h/r³ dS is the solid angle that the panel subtends at P, signed
// as h (Van Oosterom & Strackee, IEEE Trans. Biomed. Eng. 30, 1983, over a fan
// of triangles). At a point on the panel itself the normal part is the jump
// of the source sheet, which the solver takes apart: its principal value (h
// and W taken as 0) is used.
//
// A source panel acts on a receiving point as a point source of strength
// sigma·area at its centroid only beyond NEARF of its own diameters; nearer,
// and on itself, the pair terms take these integrals, for the panel itself
// and for each of its images alike.
#pragma once

#include <vector>

#include "hull.hpp"
#include "solver.hpp"

namespace qv::addedmass {

// A source panel acts as a point source only beyond this many diameters.
inline constexpr double NEARF = 3.0;

struct FlatPanel {
  int n = 0;           // corners; 0 for a panel without corners (a point source)
  double v[4][3]{};    // corners, counterclockwise round the unit normal
  double m[4][3]{};    // in-plane unit normals of the edges v[k]–v[k+1], out of the panel
  double s[4]{};       // edge lengths
  double nrm[3]{};     // unit normal of the corners' plane
  double diam = 0.0;   // largest distance between two corners
  int vid[4]{};        // the corners' numbers among the hull's vertices (near_setup)
  int eid[4]{};        // the edges' numbers among the hull's edges (near_setup)
};

// The flat panel of panel j (0-based) of the set, from its corners.
FlatPanel flat_panel(const PanelSet& pan, int j);

// What the panels of a hull share at one field point: the distances to its
// vertices and the logarithms L_k of its edges. Neighbouring panels hold a
// common vertex as the same single-precision corner, and so find the same
// distance and, for a common edge, the same logarithm (its two ends' sum is
// the same either way round): taking them once changes no bit.
class FieldPoint {
 public:
  // For `vertices` vertices and `edges` edges.
  void size(std::size_t vertices, std::size_t edges);
  std::size_t vertices() const { return r_.size(); }
  std::size_t edges() const { return L_.size(); }
  // Moves to the point P; what was kept for another point is forgotten.
  void at(const double P[3]);
  // |a|, a the offset of vertex v from the point.
  double distance(int v, const double a[3]);
  // L of edge e of length s whose ends lie at ra and rb.
  double edge_log(int e, double ra, double rb, double s);

 private:
  double P_[3]{};
  unsigned now_ = 1;
  std::vector<unsigned> rset_, lset_;  // the point each entry was formed for
  std::vector<double> r_, L_;
};

// Phi and grad Phi of the panel at P; `own` takes P on the panel (its own
// centroid): the principal value. With `shared`, the corner distances and
// edge logarithms that other panels of the hull already formed at P are
// read from it, and those formed here are kept in it.
void flat_field(const FlatPanel& f, const double P[3], bool own, double& phi, double grad[3],
                FieldPoint* shared = nullptr);

// The images of a double body mirrored about the free surface z = 0 in
// water of depth H over a bottom of slope alpha: the free surface F and the
// bottom B reflect it in turn without end, and their pairs of reflections
// carry the double body into its images R^k D (k = ±1, ±2, …), R = B∘F,
// a rotation by 2·alpha about the line where the bottom meets the free
// surface; over a flat bottom a shift by 2kH down. Image k holds |k|
// reflections in the free surface: a mode with a rigid free surface (surge,
// sway, yaw) keeps the sign of its strengths in every image, a mode with
// φ = 0 on it (heave, roll, pitch) turns it from one image to the next.
//
// Over a flat bottom the images |k| ≤ K are taken one by one, K at least the
// double body's largest extent over H, so that every offset d of a source
// from a receiving centroid stays within half the distance 2(K+1)H of the
// first image left out. Beyond, the pairs of images ±k sum, for |d| < 2kH,
// to the even terms of the expansion of 1/|d − 2kH·e| (e the upright),
//     2·Σ s^k·(1/(2kH) + h2(d)/(2kH)³ + h4(d)/(2kH)⁵ + …),
//     h2 = dz² − ρ²/2,  h4 = (8dz⁴ − 24dz²ρ² + 3ρ⁴)/8,  ρ² = dx² + dy²,
// with s = 1 or −1, taken through the term of h4 (the next one is at most a
// sixteenth of that of h2) with the sums over k in closed form (ζ and η).
//
// On a slope of 180°/m the images of k up to half a turn, m/2, form the
// whole finite group, exact for the modes with a rigid free surface, and for
// those with φ = 0 when m is even. Between such slopes the exact solution is
// no finite sum of images; there the images are taken up to about half a
// turn, each weighted (image_series): with μ images a turn (m at 180°/m and
// linear in the slope between), the images k and −k weigh
// clamp(μ/2 + 1/2 − k, 0, 1), so that two images a whole turn apart weigh 1
// together, the weights give the finite group where it closes and the
// images near the half turn come in continuously with the slope. Of the
// images the ones |k| ≤ K are taken one by one, and those beyond by the
// expansion of 1/|A + w| through the second order in w = Q·u − v, A = R^k(0)
// the image of the origin, Q the rotation of R^k, u the source's and v the
// receiving point's place: a quadratic form in u and v whose coefficients
// are summed over the images once, each with its weight.
// The potential of an image whose strengths keep their sign is counted from
// its value at the origin (a constant, on which the added masses of a
// closed body do not depend), so that the sum over the images converges.
struct ImageSeries {
  struct Image {
    double m[2][2], o[2];   // the map of (x, z) onto the image
    double im[2][2], io[2];  // its inverse
    double we;              // its weight for the modes with a rigid free surface
    double wa;              // and for those with φ = 0 on it, with the sign of its strengths
    double reg;             // 1 / the distance of the origin's image from the origin
  };
  std::vector<Image> img;  // k = 1, −1, 2, −2, …
  // The first images of the series that may come within a source panel's
  // near radius of a receiving centroid; none after them can.
  std::size_t nearby = 0;
  // Over a flat bottom, the remainder beyond the last image: the
  // coefficients of 1, h2 and h4 for the modes with φ = 0 (odd) and with a
  // rigid free surface (even).
  double t1o = 0.0, t3o = 0.0, t5o = 0.0, t3e = 0.0, t5e = 0.0;
  bool tail = false;
  // On a slope, the images beyond the last, up to half a turn: for each kind
  // of mode (0 rigid free surface, 1 φ = 0 on it) the potential
  //     c0 − u·pu + v·pv + u·Muu·u + v·Mvv·v + u·Muv·v.
  struct Form {
    double c0 = 0.0, pu[3]{}, pv[3]{}, uu[3][3]{}, vv[3][3]{}, uv[3][3]{};
  };
  Form form[2];
  bool far = false;
};

// The potential of the quadratic form at the source point u and the
// receiving point v, and the normal velocity −n·grad_v it gives.
inline double form_potential(const ImageSeries::Form& f, const double u[3], const double v[3]) {
  double s = f.c0;
  for (int a = 0; a < 3; ++a) {
    s += v[a] * f.pv[a] - u[a] * f.pu[a];
    for (int b = 0; b < 3; ++b) s += u[a] * f.uu[a][b] * u[b] + v[a] * f.vv[a][b] * v[b] + u[a] * f.uv[a][b] * v[b];
  }
  return s;
}
inline double form_normal(const ImageSeries::Form& f, const double u[3], const double v[3], const double n[3]) {
  double s = 0.0;
  for (int b = 0; b < 3; ++b) {
    double g = f.pv[b];
    for (int a = 0; a < 3; ++a) g += (f.vv[b][a] + f.vv[a][b]) * v[a] + u[a] * f.uv[a][b];
    s -= n[b] * g;
  }
  return s;
}

// The images of the panels' double body for the bottom `bot`.
void image_series(const PanelSet& pan, const BotGeo& bot, ImageSeries& s);
// The double body's largest extent: that of the panels' centroids and their
// images in the centre plane.
double double_body_extent(const PanelSet& pan);
// Images taken one by one at most on either side: a depth of at least the
// extent over this many (the time of a run grows with the images).
inline constexpr int MAXIMAGES = 200;

// The remainder beyond the last image, for the offset (dx, dy, dz) of a
// source from the receiving point: its potential (t1, t3, t5 of the modes'
// kind) and the normal velocity n·grad it gives.
inline double tail_potential(double t1, double t3, double t5, double dx, double dy, double dz) {
  const double rho2 = dx * dx + dy * dy, z2 = dz * dz;
  return t1 + (t3 * (z2 - 0.5 * rho2) + t5 * ((8.0 * z2 * z2 - 24.0 * z2 * rho2 + 3.0 * rho2 * rho2) / 8.0));
}
inline double tail_normal(double t3, double t5, double dx, double dy, double dz, double nx, double ny,
                          double nz) {
  const double rho2 = dx * dx + dy * dy, z2 = dz * dz;
  const double hor = -t3 + t5 * ((3.0 * rho2 - 12.0 * z2) / 2.0);
  const double up = 2.0 * t3 + t5 * (4.0 * z2 - 6.0 * rho2);
  return (nx * dx + ny * dy) * hor + nz * dz * up;
}

// What the near pair terms read: the panels, their flat forms, the images
// of their centroids (the bottom's, finite depth; those of the image series,
// a double body between the free surface and the bottom) and the bottom
// geometry, and the near radius of each source panel, NEARF diameters, in
// single precision.
struct NearField {
  const PanelSet* pan = nullptr;
  std::vector<FlatPanel> flat;
  std::vector<float> rn;
  const float *xb = nullptr, *zb = nullptr;
  BotGeo bot{};
  Images kind = Images::Deep;
  const ImageSeries* series = nullptr;  // Layer: the images
  const float *xs = nullptr, *zs = nullptr;  // Layer: image q of centroid j at [q·F + j]
  // The field points of the pair terms, one for each image of the panel
  // itself and of its centre-plane image (deep water and one bottom image:
  // the receiving centroid carried into the panel itself, the centre-plane
  // image and the two bottom images).
  mutable std::vector<FieldPoint> point;
};

// Flat panels and near radii of every panel of the set.
void near_setup(const PanelSet& pan, NearField& nf);

// The factors K (modes 1, 3, 5) and K' (modes 2, 4, 6) of source panel j on
// receiving panel i (0-based), each image near the receiving centroid taken
// by its panel integral, the others as point sources.
void near_influence(const NearField& nf, int i, int j, float& K, float& KP);
// The potential factors Sf (modes 1, 3, 5) and Df (modes 2, 4, 6) of source
// panel j at the centroid of panel i, alike.
void near_potential(const NearField& nf, int i, int j, float& Sf, float& Df);
// Both, from one evaluation of each panel integral: the bits of
// near_influence and of near_potential.
void near_factors(const NearField& nf, int i, int j, float& K, float& KP, float& Sf, float& Df);

// Between the free surface and the bottom, a near pair: each image of the
// panel itself and of the first ImageSeries::nearby images of the series that
// lies near the receiving centroid taken by its panel integral, the others
// as point sources, and `far` (four sums per unit strength that the pair
// loop formed as point sources: those of the images beyond and the
// remainder) added. Influence: far and the results in the order of the modes
// 3, 5 (K), 4 (K'), 1 (KR), 2, 6 (KPR), far as (aE, aO, eE, eO) (a for the
// sign turning from image to image, e for one sign; E the sum with the
// centre-plane image, O the difference). Potential alike: S, D, SR, DR.
void near_layer_influence(const NearField& nf, int i, int j, const double far[4], float out[4]);
void near_layer_potential(const NearField& nf, int i, int j, const double far[4], float out[4]);
// Both from one evaluation of each panel integral: the influence factors,
// and the potential's sums of the panel itself and its near images, `part`,
// from which near_layer_potential_of gives the bits of near_layer_potential.
void near_layer_factors(const NearField& nf, int i, int j, const double far[4], float out[4], double part[4]);
void near_layer_potential_of(const NearField& nf, int j, const double part[4], const double far[4], float out[4]);

// The potential factors of the near pairs, formed by the influence factors'
// pass from the same panel integrals as their influence factors, so that the
// potentials' pass reads them instead of integrating the panels again.
// rows[i] holds the pairs of receiving panel i (0-based), by source panel in
// increasing order; each row is sized once, so that the table never moves.
struct NearPotentials {
  struct Pair {
    int j;          // the source panel
    float Sf, Df;   // its potential factors
  };
  // Between the free surface and the bottom: the potential's sums of the
  // panel itself and its near images (near_layer_factors).
  struct LayerPair {
    int j;
    double part[4];
  };
  Images kind = Images::Deep;           // the images they were formed with
  std::vector<std::vector<Pair>> rows;  // one a receiving panel; empty: none kept
  std::vector<std::vector<LayerPair>> layer;  // alike, between the free surface and the bottom

  // Starts a table for F receiving panels.
  void start(int F, Images with);
  // Starts the pairs of the next receiving panel, n of them.
  void start_row(std::size_t n);
  // Adds the pair of the current receiving panel and source j (increasing).
  void add(int j, float Sf, float Df) { rows.back().push_back({j, Sf, Df}); }
  // Starts the next receiving panel's pairs between the free surface and
  // the bottom, and adds one.
  void start_layer_row() { layer.emplace_back(); }
  void add_layer(int j, const double part[4]) {
    layer.back().push_back({j, {part[0], part[1], part[2], part[3]}});
  }
  // A table for F receiving panels, formed with the given images: the one
  // that potentials of those images may read.
  bool serves(int F, Images with) const {
    return kind == with && (with == Images::Layer ? layer.size() : rows.size()) == static_cast<std::size_t>(F);
  }
};

// The potential factors of the pairs of one receiving panel, read in
// increasing order of the source panel.
class NearRow {
 public:
  NearRow(const NearPotentials* t, int i);
  // The factors of source j, after those of every source below j were asked
  // for; false when the table does not hold the pair.
  bool find(int j, float& Sf, float& Df);
  // Between the free surface and the bottom: the sums of source j, after
  // those of every source below j were asked for, or null.
  const NearPotentials::LayerPair* layer_pair(int j);

 private:
  const NearPotentials::Pair* p_ = nullptr;
  const NearPotentials::Pair* end_ = nullptr;
  const NearPotentials::LayerPair* lp_ = nullptr;
  const NearPotentials::LayerPair* lend_ = nullptr;
};

// Columns of the panels for the pair loops, structure of arrays (panel j at
// index j): centroid; unit normal (read for the receiving panel); weight of
// the source as a point, C·area for the influence and E0·area for the
// potentials, held in double (the single values, exactly) so that no pair
// converts it again; image of the centroid in the bottom (finite depth
// only); near radius of the source; the images of the centroid in the image
// series (Layer only); and what the near pairs are formed from.
struct PairColumns {
  const float *x, *y, *z;
  const float *nx, *ny, *nz;
  const double* w;
  const float *xb, *zb;
  const float* rn;
  const float *xs, *zs;  // image q of centroid j at [q·F + j]
  const ImageSeries* series;
  const NearField* nf;
};

// The columns that the pair loops read beside the panel arrays: the weights
// sgl(area·weight), the images of the centroids (in the bottom, or in the
// series of the free surface and the bottom) and the near field.
struct SourceColumns {
  std::vector<double> w;
  std::vector<float> xb, zb;
  ImageSeries series;
  std::vector<float> xs, zs;
  NearField nf;
  PairColumns cols() const;
};
void source_columns(const PanelSet& pan, float weight, Images kind, const BotGeo& bot, SourceColumns& sc);

// The constants of the method: 1/(2·3.14) of the normal velocity and
// −1/(4·3.14) of the potential.
inline constexpr float CSRC = 0.15923566f;
inline constexpr float E0 = -0.07961783f;

}  // namespace qv::addedmass
