// Driver of the added-mass program: reads the task file "INA.", builds the
// station table, writes the hull points to "OUT.geo", deletes "INA.",
// computes the volume and runs the listing, the panelling, the solver, the
// potentials, the added masses and the report, in this order.
//
// Method: the hull described by equally spaced stations, each a contour of
// half-breadths at equally spaced waterlines (the offsets table of ship
// design), optionally mirrored about the waterline into a double body for a
// source panel method of the Hess & Smith (1964) kind.
// Departures:
//  * Input the program cannot hold or use is refused before any computation,
//    with a console line naming the value and a plain stop; "INA." is kept
//    so that it can be corrected, and "OUT.geo" holds only its first line, as
//    after too many stations: fewer than 2 stations, fewer than 2 or more
//    than 50 points a station (25 when the contours are mirrored), a mirror
//    switch other than 0 or 1, a length or draught that is not positive, a
//    waterline half-breadth of the ellipsoid's station that is not positive
//    (the ellipsoid's integrals divide by it).
//  * "INA." is consumed once the hull is read; the run removes it only when
//    it ends without a failure, so that a full disk, a typed file name that
//    cannot be opened or the end of input at a prompt leaves it in place.
//  * NPAN and PCT beyond the range of an integer are held at its bounds.
#include <memory>
#include <string>

#include "POT.hpp"
#include "T10P.hpp"
#include "hull_routines.hpp"
#include "qv/console.hpp"
#include "qv/records.hpp"
#include "qv/shell.hpp"
#include "solver.hpp"

namespace qv::am {

namespace {

constexpr std::int32_t PANEL_LIMIT = MAXPAN;

// A real truncated toward zero into an integer, held within its range.
std::int32_t truncate(float v) {
  if (v >= 2147483648.0f) return INT32_MAX;
  if (v <= -2147483648.0f) return INT32_MIN;
  return static_cast<std::int32_t>(v);
}

[[noreturn]] void refuse(std::string_view message) {
  con().write_free({message});
  stop();
}

}  // namespace

void DON2() {
  static const Format fmt_geo_head("('n=0.1;')");
  static const Format fmt_title("(a50)");
  static const Format fmt_echo("(1X,F8.1,2I5,6F9.2)");
  static const Format fmt_point("('Point(',i4,') = {',f8.3,','f7.3,','f7.3,',n};')");

  Settings set;
  HullInput hull;
  auto st = std::make_unique<StationTable>();
  Ellax ell;

  // Switches cleared, every entry the no-point mark.
  set.IFLAG.fill(0);
  for (auto& col : st->OFS) col.fill(NOPOINT);

  // The task file and the geometry file.
  Unit ina(1);
  ina.open_or_create("INA.");
  Unit geo(2);
  geo.open_or_create("OUT.geo");
  geo.write(fmt_geo_head);

  // Title, settings, switches.
  set.TITLE.fill(' ');
  ina.read_text(fmt_title, {TextVar(set.TITLE)});
  float npan = 0.0f;
  float pct = 0.0f;
  ina.read({set.RHO, npan, pct, set.EPS, set.PTYPE, set.DEPTH, set.SLOPE, set.PASS1, set.PASS2,
            set.IPASS});
  set.NPAN = truncate(npan);
  set.PCT = truncate(pct);
  con().write(fmt_echo, {set.RHO, set.NPAN, set.PCT, set.EPS, set.PTYPE, set.DEPTH, set.SLOPE,
                         set.PASS1, set.PASS2});
  ina.read({std::span<std::int32_t>(set.IFLAG)});

  // Main dimensions.
  ina.read({hull.L, hull.T});
  con().write_free({"L, T =", hull.L, hull.T});
  ell.A = hull.L / 2.0f;
  ell.C = hull.T;
  if (!(hull.L > 0.0f)) refuse(" Error - Length L must be more 0!");
  if (!(hull.T > 0.0f)) refuse(" Error - Draught T must be more 0!");

  // Stations, mirror switch, shift.
  ina.read({hull.NS, hull.MIRROR, hull.ZSHIFT});
  if (hull.NS > MAXST) refuse(" Error - Number of station is more 45!");
  if (hull.NS < 2) refuse(" Error - Number of station is less 2!");
  if (hull.MIRROR != 0.0f && hull.MIRROR != 1.0f) refuse(" Error - MIRROR must be 0 or 1!");

  // Points a station.
  ina.read({hull.M});
  const bool mirror = hull.MIRROR == 1.0f;
  if (!mirror && hull.M > COLLEN / 2) refuse(" Error - Number of points on station is more 50!");
  if (mirror && hull.M > COLLEN / 4) {
    refuse(" Error - Number of points on station is more 25 with MIRROR = 1!");
  }
  if (hull.M < 2) refuse(" Error - Number of points on station is less 2!");

  const std::int32_t NS = hull.NS;
  const std::int32_t M = hull.M;
  st->NS = NS;
  const float dx = static_cast<float>(static_cast<double>(hull.L) / (NS - 1));
  const float dz = static_cast<float>(static_cast<double>(hull.T) / (M - 1));

  // The stations, shifted and mirrored, and their points in "OUT.geo".
  std::int32_t n = 0;
  for (std::int32_t t = 1; t <= NS; ++t) {
    st->xst(t) = static_cast<float>((t - 1) * static_cast<double>(dx) - static_cast<double>(hull.L) / 2.0);
    st->npt(t) = 2 * M;
    for (std::int32_t j = 1; j <= M; ++j) {
      st->ofs(2 * j - 1, t) =
          static_cast<float>((j - 1) * static_cast<double>(dz) - static_cast<double>(hull.T));
    }
    std::array<float, COLLEN / 2> y{};
    for (std::int32_t j = 1; j <= M; ++j) y[static_cast<std::size_t>(j - 1)] = st->ofs(2 * j, t);
    ina.read({std::span<float>(y.data(), static_cast<std::size_t>(M))});
    for (std::int32_t j = 1; j <= M; ++j) st->ofs(2 * j, t) = y[static_cast<std::size_t>(j - 1)];

    std::int32_t& npt = st->npt(t);
    if (hull.MIRROR != 0.0f && npt != 2) npt = 2 * (npt - 1);
    const std::int32_t h = npt / 2 + 2;
    for (std::int32_t k = 1; k <= npt; ++k) {
      if (npt != 2 && k >= h && mirror) {
        st->ofs(k, t) = (k % 2 == 1) ? -st->ofs(npt - k, t) : st->ofs(npt - k + 2, t);
      } else if (k % 2 == 1) {
        st->ofs(k, t) = static_cast<float>(static_cast<double>(st->ofs(k, t)) - hull.ZSHIFT);
      }
      if (k % 2 == 0) geo.write(fmt_point, {++n, st->xst(t), st->ofs(k, t), st->ofs(k - 1, t)});
    }
  }

  // Waterline half-breadth of the ellipsoid; Lamb's integrals divide by it.
  ell.B = st->ofs(2 * M, NS / 2);
  if (!(ell.B > 0.0f)) {
    con().write_free({" Error - Half-breadth at the waterline of station " + std::to_string(NS / 2) +
                          " must be more 0! B=",
                      ell.B});
    stop();
  }

  // The task file has been read: it is consumed.
  ina.close(Disposition::Delete);

  // Volume of the hull.
  float A = 0.0f;
  HULVOL(*st, A);
  const float V = A / 2.0f;
  con().write_free({"V=", V, " m^3"});

  // Input listing on request; the span between the end stations and
  // the slope of the bottom for the solver.
  Unit ch11(11);
  BotGeo bot;
  float span = dx;
  T10PDB(*st, set, span, hull.T, ell.B, V, bot, ch11);

  // Re-spacing and panels; a request the limit lowers is said on the console.
  std::int32_t Q = 0;
  const bool lowered = RESPAC(*st, set.NPAN, Q, set.PTYPE, PANEL_LIMIT);
  auto pan = std::make_unique<PanelSet>();
  PANGAP(*st, Q, set.PTYPE, span, *pan);
  if (lowered) {
    con().write_free({"Panels asked for: " + std::to_string(set.NPAN) + ", made: " + std::to_string(2 * pan->F) +
                      " (at most " + std::to_string(PANEL_LIMIT) + " a side of the hull, 50 points a station)"});
  }

  // Boundary conditions of the six modes and the source strengths.
  RXN(*pan);
  auto BC = std::make_unique<ModeColumns>();
  for (int k = 1; k <= 6; ++k) {
    SETMOD(k);
    BCMODE(*pan, k, *BC);
  }
  T5AB(*pan, *BC, set.EPS, set.DEPTH, hull.T, set.iflag(7), bot);

  // Potentials, with the bottom's images in water of finite depth.
  auto PHI = std::make_unique<PhiTable>();
  if (set.DEPTH < 1000.0f) {
    POTFD(*pan, *BC, bot, *PHI);
  } else {
    POTDW(*pan, *BC, *PHI);
  }

  // Added masses; modes of different symmetry about the centre plane
  // do not couple.
  Lam LAM{};
  for (int k = 1; k <= 6; ++k) {
    std::array<double, 6> FRC{};
    ADDMAS(*pan, k, *PHI, set.RHO, FRC);
    for (int i = 1; i <= 6; ++i) {
      LAM[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k - 1)] =
          (i % 2 == k % 2) ? static_cast<float>(FRC[static_cast<std::size_t>(i - 1)] / 2.0) : 0.0f;
    }
  }

  // The report.
  T10PRB(pan->F, LAM, set, ell, ch11);
}

}  // namespace qv::am
