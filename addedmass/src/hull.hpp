// Hull geometry of the added-mass program: the task's settings, the station
// table of offsets, the equivalent-ellipsoid semi-axes and the panel set.
//
// Plain value types only: the solver, the potentials and the report read the
// panels through PanelSet without knowing how they were made. Numbering
// follows the naval-architecture habit of the offsets tables: stations t and
// contour entries k are 1-based through the accessors; the panel arrays are
// indexed by (panel number − 1), panels 1 … F.
//
// The corners of a panel are kept with it: the solver reads them (a
// trapezoid's taken onto the mean plane of its corners).
#pragma once

#include <array>
#include <cstdint>

namespace qv::addedmass {

inline constexpr int MAXST = 45;       // stations at most
inline constexpr int COLLEN = 100;     // entries a station column holds (50 points)
inline constexpr int MAXPAN = 4000;    // panels at most on one side, the size of every panel array
inline constexpr float NOPOINT = 9999.0f;  // mark of an entry that holds no point

// Settings, switches and title of the task file "INA." (records 1 to 3).
struct Settings {
  std::array<char, 50> TITLE{};  // record 1, "(a50)", blank-padded
  float RHO = 0.0f;              // fluid density, kg/m3
  std::int32_t NPAN = 0;         // requested panels on both sides (truncated)
  std::int32_t PCT = 0;          // percentage of panels summed (truncated)
  float EPS = 0.0f;              // admissible iteration error, percent
  float PTYPE = 0.0f;            // 1 triangles, 2 trapezoids
  float DEPTH = 0.0f;            // water depth, m; 1000 and more: deep water
  float SLOPE = 0.0f;            // bottom slope in the centre plane, degrees
  float PASS1 = 0.0f;            // front-end values, echoed in the last result line
  float PASS2 = 0.0f;
  std::int32_t IPASS = 0;
  std::array<std::int32_t, 10> IFLAG{};  // switches, iflag(n) is IFLAG[n-1]

  std::int32_t& iflag(int n) { return IFLAG[static_cast<std::size_t>(n - 1)]; }
  std::int32_t iflag(int n) const { return IFLAG[static_cast<std::size_t>(n - 1)]; }
};

// Main dimensions and hull switches of "INA." (records 4 to 6).
struct HullInput {
  float L = 0.0f;        // length between the end stations, m
  float T = 0.0f;        // draught, m
  std::int32_t NS = 0;   // number of stations
  float MIRROR = 0.0f;   // 1: each contour mirrored about z = 0 (double body)
  float ZSHIFT = 0.0f;   // input heights lowered by this, m
  std::int32_t M = 0;    // points a station as read
};

// The station table: NPT(t) entries in use in column t of OFS, the column
// holding z then y of each contour point from the keel upward: OFS(2j−1,t)
// the height of point j, OFS(2j,t) its half-breadth. XST(t) the abscissa.
// Until the re-spacing the columns hold the contours as read (NOPOINT beyond
// NPT); after it they hold Q entries each and 0 beyond, every contour closed
// to the centre plane at its keel (and at its top in a double body); NPT
// keeps the input counts (NPT = 2 marks a station of one point). MIRROR:
// each contour runs on from the waterline to the mirror image of its keel
// (a double body), so that its top closes as its keel does. RINGS: the rings
// of the transoms that close the first and the last station (0 where the
// end needs none); STRIPS: how far the strips of the gap at the first and
// at the last station reach, as a share of their whole pattern (1: an end
// into which the edge of a transom or the corner of a flat of bottom runs,
// 0: no strips, a value between where that closure is small beside the
// station next to the end); both set by the re-spacing.
struct StationTable {
  std::int32_t NS = 0;
  bool MIRROR = false;
  std::array<std::int32_t, 2> RINGS{};
  std::array<float, 2> STRIPS{};
  std::array<std::int32_t, MAXST> NPT{};
  std::array<std::array<float, COLLEN>, MAXST> OFS{};
  std::array<float, MAXST> XST{};

  std::int32_t& npt(int t) { return NPT[static_cast<std::size_t>(t - 1)]; }
  std::int32_t npt(int t) const { return NPT[static_cast<std::size_t>(t - 1)]; }
  float& ofs(int k, int t) { return OFS[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(k - 1)]; }
  float ofs(int k, int t) const { return OFS[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(k - 1)]; }
  float& xst(int t) { return XST[static_cast<std::size_t>(t - 1)]; }
  float xst(int t) const { return XST[static_cast<std::size_t>(t - 1)]; }
};

// Semi-axes of the equivalent ellipsoid: A = L/2, B = waterline half-breadth
// of station NS/2, C = T.
struct Ellax {
  float A = 0.0f;
  float B = 0.0f;
  float C = 0.0f;
};

// A work contour in the OFS column layout (z then y of each point).
using Contour = std::array<float, COLLEN>;

// One corner of a panel.
struct Corner {
  float x = 0.0f, y = 0.0f, z = 0.0f;
};

// The panels of one side of the hull (y >= 0), in the order they were made:
// gap by gap from the first station (a gap in strips strip by strip), within
// a gap from the bottom segment up; then the transoms of the first and the
// last station, ring by ring from the centre plane out.
struct PanelSet {
  std::int32_t F = 0;  // panels made

  std::array<float, MAXPAN> PCX{}, PCY{}, PCZ{};  // centroid
  std::array<float, MAXPAN> PNX{}, PNY{}, PNZ{};  // unit normal, out of the hull
                                                  // (a trapezoid's: a mean of two
                                                  // unit normals, slightly short of 1)
  std::array<float, MAXPAN> PVX{}, PVY{}, PVZ{};  // normal vector, not of unit length
  std::array<float, MAXPAN> PAREA{};              // area
  // Moment components of the unit normal about the origin (centroid × normal),
  // filled by RXN before the boundary conditions are formed.
  std::array<float, MAXPAN> RN4{}, RN5{}, RN6{};

  // Corners as made: 3 for a triangle, 4 for a trapezoid (P1, P2, P4, P3,
  // going round the quadrilateral, taken onto the panel's plane). The
  // solver integrates over the flat panel they bound.
  std::array<std::int32_t, MAXPAN> NCORN{};
  std::array<std::array<Corner, 4>, MAXPAN> CORN{};
};

}  // namespace qv::addedmass
