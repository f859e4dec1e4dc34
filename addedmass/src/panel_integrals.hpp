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

// What the near pair terms read: the panels, their flat forms, the bottom
// images of their centroids and the bottom geometry (finite depth), and the
// near radius of each source panel, NEARF diameters, in single precision.
struct NearField {
  const PanelSet* pan = nullptr;
  std::vector<FlatPanel> flat;
  std::vector<float> rn;
  const float *xb = nullptr, *zb = nullptr;
  BotGeo bot{};
  bool bottom = false;  // images in the bottom
  // The field points of the pair terms, one for each image: the receiving
  // centroid carried into the panel itself, the centre-plane image and the
  // two bottom images.
  mutable FieldPoint point[4];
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
  bool bottom = false;                 // formed with the images in the bottom
  std::vector<std::vector<Pair>> rows;  // one a receiving panel; empty: none kept

  // Starts a table for F receiving panels.
  void start(int F, bool with_bottom);
  // Starts the pairs of the next receiving panel, n of them.
  void start_row(std::size_t n);
  // Adds the pair of the current receiving panel and source j (increasing).
  void add(int j, float Sf, float Df) { rows.back().push_back({j, Sf, Df}); }
  // A table for F receiving panels, formed with (or without) the bottom
  // images: the one that potentials of those images may read.
  bool serves(int F, bool with_bottom) const {
    return bottom == with_bottom && rows.size() == static_cast<std::size_t>(F);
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

 private:
  const NearPotentials::Pair* p_ = nullptr;
  const NearPotentials::Pair* end_ = nullptr;
};

// Columns of the panels for the pair loops, structure of arrays (panel j at
// index j): centroid; unit normal (read for the receiving panel); weight of
// the source as a point, C·area for the influence and E0·area for the
// potentials, held in double (the single values, exactly) so that no pair
// converts it again; image of the centroid in the bottom (finite depth
// only); near radius of the source; and what the near pairs are formed from.
struct PairColumns {
  const float *x, *y, *z;
  const float *nx, *ny, *nz;
  const double* w;
  const float *xb, *zb;
  const float* rn;
  const NearField* nf;
};

// The columns that the pair loops read beside the panel arrays: the weights
// sgl(area·weight), the bottom images of the centroids (with `bot`) and the
// near field.
struct SourceColumns {
  std::vector<double> w;
  std::vector<float> xb, zb;
  NearField nf;
  PairColumns cols() const;
};
void source_columns(const PanelSet& pan, float weight, const BotGeo* bot, SourceColumns& sc);

// The constants of the method: 1/(2·3.14) of the normal velocity and
// −1/(4·3.14) of the potential.
inline constexpr float CSRC = 0.15923566f;
inline constexpr float E0 = -0.07961783f;

}  // namespace qv::addedmass
