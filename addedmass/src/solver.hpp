// Source-strength solver of the added-mass program: generalised normals, the
// boundary conditions of the six rigid-body modes, and the Gauss-Seidel
// sweeps for constant-strength sources on the panels of one side of the hull,
// with the image of every panel in the centre plane and, at finite depth, its
// images in a sloping bottom: for a double body mirrored about the free
// surface, its images in the free surface and the bottom in turn without
// end (ImageSeries, panel_integrals.hpp); for a hull not mirrored, one image
// in the bottom.
//
// Calls, in the driver's order (after the gap loop has made the panels):
//
//     RXN(pan);
//     for (int k = 1; k <= 6; ++k) { SETMOD(k, MODVEC); BCMODE(pan, MODVEC, k, BC); }
//     SolveStatus s = T5AB(pan, BC, set.EPS, set.DEPTH, set.iflag(7), bot, near, qv::con());
//
// `bot` is the bottom record that T10PDB filled with the slope in degrees
// and the driver marked LAYER for a double body.
// On return BC holds the strengths, and `bot` the bottom geometry and `near`
// the potential factors of the near pairs, as the potentials need them.
// Sweeps that do not converge (999 of them, or changes that keep growing, or
// values that stop being finite numbers) are followed by a direct solution
// of the same equations. Equations that have no single solution give the
// status Singular, which the driver turns into the refusal of the task
// (DON2.cpp). The admissible error and the sea bed below the hull are
// checked with the task's input before anything is computed (RDINA.cpp).
//
// The heavy loops run in the vector form of the kernel set given, by
// default the widest the processor runs (kernels.hpp).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "hull.hpp"
#include "qv/records.hpp"
#include "qv/single.hpp"

namespace qv::addedmass {

struct Kernels;
struct NearPotentials;  // panel_integrals.hpp
// The kernel set in use: the widest the processor runs (kernels.hpp).
const Kernels& kernels();

// Boundary conditions and strengths: column k-1 is mode k, entry i-1 panel i.
using ModeColumns = std::array<std::array<float, MAXPAN>, 6>;

// Bottom geometry: the slope (degrees on entry to T5AB, radians after), its
// sines and cosines and the bottom's offsets 2H·sin(alpha), 2H·cos(alpha);
// the depth H; and whether the panels are a double body mirrored about the
// free surface z = 0, which at a depth below 1000 has its images in the free
// surface and the bottom without end (LAYER, set by the driver), or a body
// that only the bottom bounds, with one image in it.
struct BotGeo {
  float ALPHA = 0.0f;
  float SINA = 0.0f, COSA = 0.0f;
  float SIN2A = 0.0f, COS2A = 0.0f;
  float H2SINA = 0.0f, H2COSA = 0.0f;
  float H = 0.0f;
  bool LAYER = false;
};

// The images of a pass: none but the centre plane's (deep water), one in
// the bottom, or the double body's images between the free surface and the
// bottom (ImageSeries, panel_integrals.hpp).
enum class Images { Deep, Bottom, Layer };

// The images a run takes, decided once, from the depth and whether the
// panels are a double body mirrored about the free surface: the sweeps take
// deep water at a depth of exactly 1000 and the bottom at any other, the
// potentials deep water from 1000 on and the sweeps' images below it. The
// bottom of a double body below 1000 stands with the free surface: the
// double body's images in both (Layer); else one image in the bottom
// (Bottom; a double body at a depth over 1000 too, 2H away in the sweeps).
struct RunImages {
  Images solver, potentials;
};
RunImages images_of(float DEPTH, bool double_body);
// The images at a depth below 1000: Layer for a double body, else Bottom.
inline Images finite_images(bool double_body) { return double_body ? Images::Layer : Images::Bottom; }

// Sweeps at most: the sweep number of the console log has three digits.
inline constexpr int MAXSWEEP = 999;

// Generalised normal l (1..6) of panel i: the unit normal, then its moments.
inline float GNORM(const PanelSet& p, int l, int i) {
  const auto n = static_cast<std::size_t>(i - 1);
  switch (l) {
    case 1: return p.PNX[n];
    case 2: return p.PNY[n];
    case 3: return p.PNZ[n];
    case 4: return p.RN4[n];
    case 5: return p.RN5[n];
    default: return p.RN6[n];
  }
}

// The reflection in the sloping bottom of a point (x, z) of a plane
// y = const: x' = cos 2α·x + sin 2α·z + 2H·sin α, z' = sin 2α·x − cos 2α·z
// − 2H·cos α; its linear part m carries a direction.
struct Reflection {
  double m[2][2], o[2];
  void of(double x, double z, double& xr, double& zr) const {
    xr = m[0][0] * x + m[0][1] * z + o[0];
    zr = m[1][0] * x + m[1][1] * z + o[1];
  }
  void linear(double x, double z, double& xr, double& zr) const {
    xr = m[0][0] * x + m[0][1] * z;
    zr = m[1][0] * x + m[1][1] * z;
  }
};
inline Reflection bottom_reflection(const BotGeo& b) {
  return {{{b.COS2A, b.SIN2A}, {b.SIN2A, -static_cast<double>(b.COS2A)}}, {b.H2SINA, -static_cast<double>(b.H2COSA)}};
}

// Image of the point (x, z) of the centre plane in the sloping bottom.
inline void BOTIMG(const BotGeo& b, float x, float z, float& xb, float& zb) {
  double u, w;
  bottom_reflection(b).of(x, z, u, w);
  xb = static_cast<float>(u);
  zb = static_cast<float>(w);
}

// Mode vector of the current mode (column k of the 6×6 unit table).
using ModeVector = std::array<float, 6>;

// How the strengths were found: by the sweeps, by the direct solution after
// sweeps that did not converge, or not at all (equations without a single
// solution in finite numbers).
enum class SolveStatus { Converged, SolvedDirectly, Singular };

// Moment components RN4, RN5, RN6 = centroid × unit normal of every panel.
void RXN(PanelSet& pan);
// MODVEC = column k of the unit table.
void SETMOD(int k, ModeVector& MODVEC);
// Column k of BC: twice the generalised normal along MODVEC.
void BCMODE(const PanelSet& pan, const ModeVector& MODVEC, int k, ModeColumns& BC);
// Solves the strengths of the six modes; see above. The sweep log
// (IFLAG(7) = 1) and the line that announces the direct solution go to `log`.
SolveStatus T5AB(const PanelSet& pan, ModeColumns& BC, float EPS, float DEPTH, std::int32_t iflag7, BotGeo& bot,
                 NearPotentials& near, qv::RecordOut& log);

// ---------------------------------------------------------------------------
// The pieces of T5AB, exposed for the tests and the benchmark; `set` is the
// kernel set whose vector forms run the heavy loops.

// The influence factors of every pair (i, j): K for the modes 1, 3, 5 and
// K' for the modes 2, 4, 6, row i holding the factors of all sources j.
// Between the free surface and the bottom the images of a mode depend also
// on its symmetry about the free surface: K and K' then serve the modes with
// φ = 0 on it (3, 5 and 4), and KR and KPR those with a rigid free surface
// (1 and 2, 6); without these images KR and KPR are empty.
struct Influence {
  std::int32_t F = 0;
  std::vector<float> K, KP;    // F×F, row-major: [(i-1)*F + (j-1)]
  std::vector<float> KR, KPR;  // F×F or empty
  float k(int i, int j) const { return K[static_cast<std::size_t>((i - 1) * F + (j - 1))]; }
  float kp(int i, int j) const { return KP[static_cast<std::size_t>((i - 1) * F + (j - 1))]; }
  bool layer() const { return !KR.empty(); }
  // The factors of mode m (1..6).
  const std::vector<float>& of_mode(int m) const {
    if (layer() && (m == 1 || m == 2 || m == 6)) return m == 1 ? KR : KPR;
    return m % 2 == 1 ? K : KP;
  }
};

// The bottom record turned from degrees and filled for depth H.
void BOTSET(BotGeo& bot, float DEPTH);
// A slope in degrees turned into radians as the bottom record holds it.
float slope_radians(float degrees);
// All factors at the given images. With `near`, also the potential factors
// of the near pairs, from the same panel integrals.
void INFLU(const PanelSet& pan, Images kind, const BotGeo& bot, Influence& inf, NearPotentials* near = nullptr,
           const Kernels& set = kernels());
// One Gauss-Seidel sweep over SIG (columns 1..6 current, 7..12 new values,
// [m-1][i-1]); returns the largest relative change in percent, NaN when a
// strength stops being a finite number. Each sum a_m over the sources is
// formed in double precision and rounded to single precision once, when it
// is stored: source j adds its term to the partial sum j mod SWEEPLANES, in
// the order of j, and the eight partial sums s_0 … s_7 are added as
// ((s_0 + s_4) + (s_2 + s_6)) + ((s_1 + s_5) + (s_3 + s_7)).
inline constexpr int SWEEPLANES = 8;
using SigTable = std::array<std::array<float, MAXPAN>, 12>;
float SWEEP(const Influence& inf, const ModeColumns& BC, SigTable& SIG, const Kernels& set = kernels());
// The sweeps from the boundary conditions as first guess until the largest
// change is within EPS percent, or the direct solution when they do not
// converge; BC then holds the strengths, unless the status is Singular
// (BC then as it was). The log as T5AB says.
SolveStatus ITERATE(const Influence& inf, ModeColumns& BC, float EPS, std::int32_t iflag7, qv::RecordOut& log);
// The direct solution of the equations of the sweeps, (I + K)·s = BC for
// each mode with its factors (Influence::of_mode), by Gaussian
// elimination with partial pivoting in double precision; BC then holds the
// strengths. False, and BC as it was, when the equations have no single
// solution in finite numbers.
bool DIRECT(const Influence& inf, ModeColumns& BC);

}  // namespace qv::addedmass
