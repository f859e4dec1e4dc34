// Reading of the task file "INA." and the checks of every value it gives:
// the title, the settings (echoed), the switches, the main dimensions
// (echoed), the number of stations with the mirror switch and the shift, the
// points a station, and the half-breadths of every station, from which the
// station table is built (shifted, then mirrored); and the hull points of
// that table as "OUT.geo" shows them, written once the results are computed.
//
// The checks, so that no value the program cannot use reaches a result:
//  * A value the record leaves unset (a null, or a "/" before it) is named
//    on the console and refused: the program has no default for it, and an
//    offset left unset would keep the no-point mark 9999 in the hull.
//  * Every value of the settings, the main dimensions and the hull switches
//    lies within its physical range (kRanges below); the panel type is 1 or
//    2 and the mirror switch 0 or 1, nothing else; every half-breadth lies
//    within its range. The ranges of the length, the draught, the shift and
//    the half-breadths keep every point within the fields of "OUT.geo" (x in
//    F8.3, y and z in F7.3: from -999.999 and from -99.999 on), the depth of
//    the keel below the origin, draught and shift together, as well.
//  * Fewer than 2 stations, fewer than 2 or more than 50 points a station
//    (25 when the contours are mirrored) are refused, as more than 45
//    stations are.
//  * The equivalent ellipsoid's waterline half-breadth must be above 0
//    (Lamb's integrals divide by it), and at finite depth the sea bottom
//    must lie below every point of the hull, measured square to the sloping
//    bottom, as the images in the bottom assume.
// A refusal names the value on one console line and ends the run with
// status 1 before anything is computed: "INA." is kept, "OUT.geo" and
// "OUTA." are left without records (and are not created where they are not
// there).
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "INT_ELL.hpp"
#include "hull_routines.hpp"
#include "qv/console.hpp"
#include "qv/refusal.hpp"
#include "qv/shell.hpp"
#include "solver.hpp"

namespace qv::addedmass {

namespace {

// The mark of a value not read: NaN for a real (a number read never is one),
// the lowest integer for a whole number (a record would have to spell out
// -2147483648, which lies outside every range, and is named as missing).
constexpr float kUnsetReal = std::numeric_limits<float>::quiet_NaN();
constexpr std::int32_t kUnsetWhole = std::numeric_limits<std::int32_t>::min();
bool unset(float v) { return std::isnan(v); }
bool unset(std::int32_t v) { return v == kUnsetWhole; }

// The values of records 2, 4 and 5 as read (NPAN and PCT before they are
// truncated), the ones the table of ranges checks; unset before the read.
struct TaskValues {
  float RHO = kUnsetReal, NPAN = kUnsetReal, PCT = kUnsetReal, EPS = kUnsetReal, PTYPE = kUnsetReal,
        DEPTH = kUnsetReal, SLOPE = kUnsetReal, PASS1 = kUnsetReal, PASS2 = kUnsetReal;  // record 2
  float L = kUnsetReal, T = kUnsetReal;                                                 // record 4
  float MIRROR = kUnsetReal, ZSHIFT = kUnsetReal;                                       // record 5
};

// Physical ranges, each set from the spread of real hulls, models and
// waters, about ten times beyond it, or from the field the value is shown in.
constexpr qv::Range<TaskValues> kRanges[] = {
    // sea water 1025, fresh 1000, brines and cold sea water to 1030
    {&TaskValues::RHO, {"Fluid density", "RHO", "kg/m3", 900.0f, 1100.0f}},
    // 100 to 1600 in use (the panel limit); the I5 field of the echo
    {&TaskValues::NPAN, {"Panels requested", "NPAN", "", 1.0f, 99999.0f}},
    // a percentage
    {&TaskValues::PCT, {"Percentage of panels summed", "PCT", "%", 0.0f, 100.0f}},
    // 0.01 to 1 % in use; from 100 % a sweep that blows the strengths up
    // would pass for converged
    {&TaskValues::EPS, {"Admissible error of the iteration", "EPS", "%", 0.001f, 10.0f}},
    // towing tanks from 0.1 m, oceans to 11 000 m; the F7.1 field of the listing
    {&TaskValues::DEPTH, {"Water depth", "DEPTH", "m", 0.01f, 99999.0f}},
    // sea beds and banks rise at a few degrees; steeper than 45 is a wall
    {&TaskValues::SLOPE, {"Bottom slope", "SLOPE", "degrees", -45.0f, 45.0f}},
    // the front-end's values: what the F9.2 fields of the echo show
    {&TaskValues::PASS1, {"Passed value", "PASS1", "", -99999.0f, 999999.0f}},
    {&TaskValues::PASS2, {"Passed value", "PASS2", "", -99999.0f, 999999.0f}},
    // models from 1 m, ships to 460 m; the end stations at -L/2 and L/2
    // within the F8.3 field of "OUT.geo"
    {&TaskValues::L, {"Length", "L", "m", 0.1f, 1999.0f}},
    // models from 0.05 m, ships to 30 m; the keel at -T within the F7.3
    // field of "OUT.geo"
    {&TaskValues::T, {"Draught", "T", "m", 0.01f, 99.0f}},
    // shifts lie within the draught (ships to 30 m)
    {&TaskValues::ZSHIFT, {"Vertical shift", "ZSHIFT", "m", -99.0f, 99.0f}},
};
// The depth of the keel below the origin, draught and shift together: the
// lowest point of "OUT.geo" (and, mirrored, its highest) within its field.
constexpr qv::Bound kKeelDepth{"Depth of the keel", "T+ZSHIFT", "m", -99.0f, 99.0f};
// Every half-breadth of the offsets: ships to 80 m of beam.
constexpr qv::Bound kHalfBreadth{"Half-breadth", "y", "m", 0.0f, 99.0f};

// A value of one record: its place in the record, its name, whether the read
// left it unset.
struct Slot {
  int number;
  std::string name;
  bool unset;
};
// Names every value of the record that the read left unset, and refuses the
// task when there is one.
void refuse_unset(const std::vector<Slot>& slots) {
  bool any = false;
  for (const Slot& s : slots) {
    if (!s.unset) continue;
    qv::write_missing_value(s.number, s.name.c_str());
    any = true;
  }
  if (any) qv::refuse_task();
}

// The refusal of a count, as its console line says it.
qv::Refusal count_refused(const char* text) { return {text, {}, std::nullopt}; }

// A real truncated toward zero into an integer, held within its range (the
// echo shows the count before its range is checked).
std::int32_t truncate(float v) {
  if (v >= 2147483648.0f) return INT32_MAX;
  if (v <= -2147483648.0f) return INT32_MIN;
  return static_cast<std::int32_t>(v);
}

// The depth of the hull's lowest point below the origin, measured square to
// a bottom of the given slope (degrees, rising toward +x): the largest
// x·sin(a) − z·cos(a) over the points of every station. The sea bed is
// the plane at the water depth from the origin, square to that direction,
// in which the solver takes the images of the panels.
float deepest_point(const StationTable& st, float SLOPE) {
  const double a = static_cast<double>(SLOPE) / 180.0 * std::numbers::pi;
  double deepest = -std::numeric_limits<double>::infinity();
  for (int t = 1; t <= st.NS; ++t)
    for (int k = 1; k < st.npt(t); k += 2)
      deepest = std::fmax(deepest, st.xst(t) * std::sin(a) - st.ofs(k, t) * std::cos(a));
  return static_cast<float>(deepest);
}

// ---------------------------------------------------------------------------
// The checks, in the order of the records: each the first reason why the
// values read give no meaningful result, or none.

// Record 5 with the values of records 2 and 4: the number of stations, the
// mirror switch, the ranges, the panel type.
std::optional<qv::Refusal> refusal_of_records(const HullInput& hull, const TaskValues& v) {
  if (hull.NS > MAXST) return count_refused(" Error - Number of station is more 45!");
  if (hull.NS < 2) return count_refused(" Error - Number of station is less 2!");
  if (auto refused = qv::not_one_of(v.MIRROR, "MIRROR", {0.0f, 1.0f})) return refused;
  if (auto refused = qv::first_out_of_range(v, kRanges)) return refused;
  if (auto refused = qv::out_of_bound(static_cast<float>(static_cast<double>(v.T) + v.ZSHIFT), kKeelDepth))
    return refused;
  return qv::not_one_of(v.PTYPE, "PTYPE", {1.0f, 2.0f});
}

// Record 6: the points a station, within what a column holds.
std::optional<qv::Refusal> refusal_of_points(const HullInput& hull) {
  const bool mirror = hull.MIRROR == 1.0f;
  if (!mirror && hull.M > COLLEN / 2) return count_refused(" Error - Number of points on station is more 50!");
  if (mirror && hull.M > COLLEN / 4) {
    return count_refused(" Error - Number of points on station is more 25 with MIRROR = 1!");
  }
  if (hull.M < 2) return count_refused(" Error - Number of points on station is less 2!");
  return std::nullopt;
}

// The half-breadths of station t, each within its range.
std::optional<qv::Refusal> refusal_of_offsets(std::span<const float> y, std::int32_t t) {
  for (std::size_t j = 0; j < y.size(); ++j) {
    if (auto refused = qv::out_of_bound(y[j], kHalfBreadth)) {
      refused->text = "Station " + std::to_string(t) + ", value " + std::to_string(j + 1) + ": " + refused->text;
      return refused;
    }
  }
  return std::nullopt;
}

// The hull as a whole: the ellipsoid's waterline half-breadth, by which
// Lamb's integrals divide, the ellipsoid's estimate within the fields of its
// records, and wherever the sweeps take the bottom's images (any depth but
// exactly 1000, images_of) a sea bed below the whole hull.
std::optional<qv::Refusal> refusal_of_hull(const Settings& set, const StationTable& st, const Ellax& ell) {
  if (!(ell.B > 0.0f)) {
    return qv::Refusal{" Error - Half-breadth at the waterline of station " + std::to_string(st.NS / 2) +
                           " must be more 0! B=",
                       {ell.B},
                       std::nullopt};
  }
  if (auto refused = ELLCHK(ell.A, ell.B, ell.C, ELLEST(ell.A, ell.B, ell.C))) return refused;
  if (images_of(set.DEPTH, false).solver == Images::Deep) return std::nullopt;
  const float deepest = deepest_point(st, set.SLOPE);
  if (set.DEPTH > deepest) return std::nullopt;
  return qv::Refusal{"Water depth DEPTH must exceed " + qv::bound_text(deepest) +
                         " m, the lowest point of the hull square to the bottom!!! DEPTH=",
                     {set.DEPTH},
                     std::nullopt};
}

// ---------------------------------------------------------------------------
// The station table.

// Station t from its M half-breadths y: its abscissa, the heights of its
// points from the keel up, the shift and the mirror step.
void build_station(const HullInput& hull, std::int32_t t, std::span<const float> y, StationTable& st) {
  const std::int32_t NS = hull.NS, M = hull.M;
  const float dx = static_cast<float>(static_cast<double>(hull.L) / (NS - 1));
  const float dz = static_cast<float>(static_cast<double>(hull.T) / (M - 1));
  st.xst(t) = static_cast<float>((t - 1) * static_cast<double>(dx) - static_cast<double>(hull.L) / 2.0);
  for (std::int32_t j = 1; j <= M; ++j) {
    st.ofs(2 * j - 1, t) = static_cast<float>((j - 1) * static_cast<double>(dz) - static_cast<double>(hull.T));
    st.ofs(2 * j, t) = y[static_cast<std::size_t>(j - 1)];
  }

  std::int32_t& npt = st.npt(t);
  npt = 2 * M;
  if (hull.MIRROR != 0.0f && npt != 2) npt = 2 * (npt - 1);
  const bool mirror = hull.MIRROR == 1.0f;
  const std::int32_t h = npt / 2 + 2;
  for (std::int32_t k = 1; k <= npt; ++k) {
    if (npt != 2 && k >= h && mirror) {
      st.ofs(k, t) = (k % 2 == 1) ? -st.ofs(npt - k, t) : st.ofs(npt - k + 2, t);
    } else if (k % 2 == 1) {
      st.ofs(k, t) = static_cast<float>(static_cast<double>(st.ofs(k, t)) - hull.ZSHIFT);
    }
  }
}

// ---------------------------------------------------------------------------
// The records, read in turn.

// Records 1 to 3: title, settings (echoed), switches.
void read_settings(Unit& ina, Settings& set, TaskValues& v) {
  static const Format fmt_title("(a50)");
  static const Format fmt_echo("(1X,F8.1,2I5,6F9.2)");
  set.TITLE.fill(' ');
  ina.read_text(fmt_title, {TextVar(set.TITLE)});
  set.IPASS = kUnsetWhole;
  ina.read({v.RHO, v.NPAN, v.PCT, v.EPS, v.PTYPE, v.DEPTH, v.SLOPE, v.PASS1, v.PASS2, set.IPASS});
  refuse_unset({{1, "RHO", unset(v.RHO)},
                {2, "NPAN", unset(v.NPAN)},
                {3, "PCT", unset(v.PCT)},
                {4, "EPS", unset(v.EPS)},
                {5, "PTYPE", unset(v.PTYPE)},
                {6, "DEPTH", unset(v.DEPTH)},
                {7, "SLOPE", unset(v.SLOPE)},
                {8, "PASS1", unset(v.PASS1)},
                {9, "PASS2", unset(v.PASS2)},
                {10, "IPASS", unset(set.IPASS)}});
  set.RHO = v.RHO;
  set.NPAN = truncate(v.NPAN);
  set.PCT = truncate(v.PCT);
  set.EPS = v.EPS;
  set.PTYPE = v.PTYPE;
  set.DEPTH = v.DEPTH;
  set.SLOPE = v.SLOPE;
  set.PASS1 = v.PASS1;
  set.PASS2 = v.PASS2;
  con().write(fmt_echo, {set.RHO, set.NPAN, set.PCT, set.EPS, set.PTYPE, set.DEPTH, set.SLOPE,
                         set.PASS1, set.PASS2});
  set.IFLAG.fill(0);
  ina.read({std::span<std::int32_t>(set.IFLAG)});
}

// Records 4 to 6: main dimensions (echoed), stations with the mirror switch
// and the shift, points a station; each checked once read.
void read_hull(Unit& ina, HullInput& hull, TaskValues& v) {
  ina.read({v.L, v.T});
  refuse_unset({{1, "L", unset(v.L)}, {2, "T", unset(v.T)}});
  hull.L = v.L;
  hull.T = v.T;
  con().write_free({"L, T =", hull.L, hull.T});

  hull.NS = kUnsetWhole;
  ina.read({hull.NS, v.MIRROR, v.ZSHIFT});
  refuse_unset({{1, "NS", unset(hull.NS)}, {2, "MIRROR", unset(v.MIRROR)}, {3, "ZSHIFT", unset(v.ZSHIFT)}});
  hull.MIRROR = v.MIRROR;
  hull.ZSHIFT = v.ZSHIFT;
  if (auto refused = refusal_of_records(hull, v)) qv::refuse(*refused);

  hull.M = kUnsetWhole;
  ina.read({hull.M});
  refuse_unset({{1, "M", unset(hull.M)}});
  if (auto refused = refusal_of_points(hull)) qv::refuse(*refused);
}

// The offsets: the half-breadths of every station, each station built once
// read.
void read_stations(Unit& ina, const HullInput& hull, StationTable& st) {
  st.NS = hull.NS;
  st.MIRROR = hull.MIRROR == 1.0f;
  for (auto& col : st.OFS) col.fill(NOPOINT);
  const auto M = static_cast<std::size_t>(hull.M);
  for (std::int32_t t = 1; t <= hull.NS; ++t) {
    std::array<float, COLLEN / 2> y;
    y.fill(kUnsetReal);
    const std::span<float> read(y.data(), M);
    ina.read({read});
    std::vector<Slot> slots;
    for (std::size_t j = 0; j < M; ++j)
      slots.push_back({static_cast<int>(j + 1), "half-breadth y of station " + std::to_string(t), unset(y[j])});
    refuse_unset(slots);
    if (auto refused = refusal_of_offsets(read, t)) qv::refuse(*refused);
    build_station(hull, t, read, st);
  }
}

}  // namespace

void RDINA(Unit& ina, Settings& set, HullInput& hull, StationTable& st, Ellax& ell) {
  TaskValues v;
  read_settings(ina, set, v);
  read_hull(ina, hull, v);
  ell.A = hull.L / 2.0f;
  ell.C = hull.T;
  read_stations(ina, hull, st);
  ell.B = st.ofs(2 * hull.M, hull.NS / 2);
  if (auto refused = refusal_of_hull(set, st, ell)) qv::refuse(*refused);
}

void WRGEO(Unit& geo, const StationTable& st) {
  static const Format fmt_geo_head("('n=0.1;')");
  static const Format fmt_point("('Point(',i4,') = {',f8.3,','f7.3,','f7.3,',n};')");
  geo.open_or_create("OUT.geo");
  geo.write(fmt_geo_head);
  std::int32_t n = 0;
  for (std::int32_t t = 1; t <= st.NS; ++t)
    for (std::int32_t k = 2; k <= st.npt(t); k += 2)
      geo.write(fmt_point, {++n, st.xst(t), st.ofs(k, t), st.ofs(k - 1, t)});
}

}  // namespace qv::addedmass
