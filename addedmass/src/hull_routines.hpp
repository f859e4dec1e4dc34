// Routines of the hull module: reading the task, the hull volume, the
// re-spacing of the station contours and the panels of one side of the hull.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "hull.hpp"
#include "qv/records.hpp"

namespace qv::addedmass {

// Reads the task on `ina` (opened on "INA.") and checks every value the
// program uses: the settings, switches, main dimensions and hull switches
// into `set` and `hull`, the station table (shifted and mirrored) into `st`,
// and the ellipsoid's semi-axes into `ell`. A value left unset or outside
// its range is named on the console and the task refused (status 1).
void RDINA(Unit& ina, Settings& set, HullInput& hull, StationTable& st, Ellax& ell);

// Writes "OUT.geo" on `geo`: the mesh size, then every point of the station
// table as read (shifted and mirrored, before re-spacing) as a Gmsh point,
// numbered from 1 over all stations.
void WRGEO(Unit& geo, const StationTable& st);

// Integral over x of the section areas of the contours (both sides of the
// centre plane), by the trapezoidal rule across and along the hull.
void HULVOL(const StationTable& st, float& A);

// Points per contour for the requested panel count, within the panel limit
// (the transoms' panels counted in), and every station column re-spaced in
// place to Q entries (0 beyond), each contour closed to the centre plane at
// its keel (M2FLAT), and the transoms' rings (TRMRNG) kept in RINGS. True
// when the limit, or the points a column holds, lowered the count.
bool RESPAC(StationTable& st, std::int32_t NPAN, std::int32_t& Q, float PTYPE, std::int32_t LIMIT);

// One contour of NIN entries re-spaced to NOUT entries at equal arc length.
void M2(std::int32_t NIN, std::span<const float> IN, std::span<float> OUT, std::int32_t NOUT);

// The segments of a flat of bottom in a contour of NIN entries re-spaced to
// p segments: the share of p that the breadth of the flat (the keel point's
// half-breadth) has of the closed contour's length, the flat counted twice
// in a double body (`mirror`), at least one, and leaving the contour at
// least one; 0 where the keel point lies on the centre plane.
std::int32_t FLATSG(std::int32_t NIN, std::span<const float> IN, std::int32_t p, bool mirror);

// One contour of NIN entries re-spaced to p segments, closed to the centre
// plane at its keel: nb segments of flat of bottom from the centre plane
// out to the keel point (of no breadth where the keel point lies on the
// centre plane), then the contour at equal arc length, and in a double body
// (`mirror`) the mirror image of the flat back to the centre plane at its
// top.
void M2FLAT(std::int32_t NIN, std::span<const float> IN, std::span<float> OUT, std::int32_t p, std::int32_t nb,
            bool mirror);

// The largest half-breadth of station t's contour as read (0 for a single
// point).
float widest_half_breadth(const StationTable& st, std::int32_t t);

// The rings in which the transom of end station t is panelled, from its
// contour as read: as many as the stations' spacing goes into its largest
// half-breadth (1 to 49); 0 where the station is no end, a single point, or
// lies on the centre plane.
std::int32_t TRMRNG(const StationTable& st, std::int32_t t);

// The two stations of gap G: their abscissae and their re-spaced contours.
void STPAIR(const StationTable& st, std::int32_t G, std::int32_t Q, float& xa, float& xb,
            Contour& CONA, Contour& CONB);

// The panels of gap G appended to the panel set (F raised).
void PANTRI(const StationTable& st, float xa, float xb, const Contour& CONA, const Contour& CONB,
            std::int32_t Q, PanelSet& pan, std::int32_t G);
void PANTRP(const StationTable& st, float xa, float xb, const Contour& CONA, const Contour& CONB,
            std::int32_t Q, PanelSet& pan, std::int32_t G);
void PANEND(float xa, float xb, const Contour& CONA, const Contour& CONB, std::int32_t Q,
            PanelSet& pan, std::int32_t G);

// The flat face that closes the hull at end station t between its re-spaced
// contour and the centre plane (a transom), appended to the panel set: the
// contour scaled across toward the centre plane in its RINGS, one
// quadrilateral (two triangles, or one trapezoid) between two rings for each
// segment; the normals point aft at the first station and forward at the
// last. None at a station whose RINGS are 0.
void PANTRM(const StationTable& st, std::int32_t t, std::int32_t Q, float PTYPE, PanelSet& pan);

// The gap loop: every gap between neighbouring stations panelled in turn,
// from the first station to the last; a gap at an end whose STRIPS are set
// in strips halving toward the end. `span` is the length between the end
// stations; stations closer than 1e-6 of it coincide and their inner gap
// gets no panels.
void PANGAP(const StationTable& st, std::int32_t Q, float PTYPE, float span, PanelSet& pan);

// ---------------------------------------------------------------------------
// Geometry of one quadrilateral of a gap, in single precision.

struct V3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;
};

inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 cross(V3 u, V3 v) {
  return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}
inline float length(V3 a) {
  const float s = a.x * a.x + a.y * a.y + a.z * a.z;
  return static_cast<float>(std::sqrt(static_cast<double>(s)));
}

// Point j (1-based) of a contour in the column layout, at abscissa x.
inline V3 contour_point(const Contour& c, float x, std::int32_t j) {
  return {x, c[static_cast<std::size_t>(2 * j - 1)], c[static_cast<std::size_t>(2 * j - 2)]};
}

// `EVEN`(l) = l exactly when l is even.
inline constexpr std::array<std::int32_t, 46> EVEN = {
    0, 2,  0, 4,  0, 6,  0, 8,  0, 10, 0, 12, 0, 14, 0, 16, 0, 18, 0, 20, 0, 22, 0,
    24, 0, 26, 0, 28, 0, 30, 0, 32, 0, 34, 0, 36, 0, 38, 0, 40, 0, 42, 0, 44, 0, 46};

// The two triangles of segment k of gap G, corners in the order that gives
// an outward normal N = u × v.
struct TriPair {
  std::array<V3, 4> P;       // the quadrilateral's corners P1 … P4
  bool diag23;               // diagonal P2–P3 (else P1–P4)
  std::array<V3, 3> t1, t2;  // corners of triangle 1 and triangle 2
  V3 u1, v1, u2, v2;         // the coordinate differences of each
};

// The two triangles of the quadrilateral P1, P2 (one contour), P3, P4 (the
// next), split along P2–P3 or P1–P4.
TriPair split_quad(V3 P1, V3 P2, V3 P3, V3 P4, bool diag23);

// Appends one triangular panel with corners c (in order) and normal vector N:
// unit normal N/|N|, area |N|/2, centroid x given, y and z the corners' mean;
// none when every corner lies on the centre plane, or when it has no area.
void store_triangle(PanelSet& pan, const std::array<V3, 3>& c, V3 N, float cx);

// Appends the quadrilateral of `tp` as one trapezoidal panel, taken onto the
// mean plane of its corners; none when every corner lies on the centre
// plane, or when it has no area.
void store_trapezoid(PanelSet& pan, const TriPair& tp);

inline constexpr float THIRD = 1.0f / 3.0f;  // the single-precision 1/3
inline constexpr float SIXTH = 1.0f / 6.0f;  // the single-precision 1/6

TriPair PANDIF(const Contour& CONA, const Contour& CONB, float xa, float xb, std::int32_t k,
               std::int32_t G, const StationTable& st);

}  // namespace qv::addedmass
