// Driver of the added-mass program: reads the task file "INA.", builds the
// station table, writes the hull points to "OUT.geo", deletes "INA.",
// computes the volume and runs the listing, the panelling, the solver, the
// potentials, the added masses and the report, in this order.
//
// Method: the hull described by equally spaced stations, each a contour of
// half-breadths at equally spaced waterlines (the offsets table of ship
// design), optionally mirrored about the waterline into a double body for a
// source panel method of the Hess & Smith (1964) kind.
//
// Departure: "INA." is consumed once the hull is read; the run removes it
// only when it ends with its results written, so that a refused task, a full
// disk, a typed file name that cannot be opened or the end of input at a
// prompt leaves it in place.
#include <memory>
#include <string>

#include "POT.hpp"
#include "T10P.hpp"
#include "hull_routines.hpp"
#include "qv/console.hpp"
#include "qv/records.hpp"
#include "qv/shell.hpp"
#include "solver.hpp"

namespace qv::addedmass {

namespace {

constexpr std::int32_t PANEL_LIMIT = MAXPAN;

}  // namespace

void DON2() {
  static const Format fmt_geo_head("('n=0.1;')");

  Settings set;
  HullInput hull;
  auto st = std::make_unique<StationTable>();
  Ellax ell;

  // The task file and the geometry file; the task read, checked, and the
  // hull points written.
  Unit ina(1);
  ina.open_or_create(kTaskFile);
  Unit geo(2);
  geo.open_or_create("OUT.geo");
  geo.write(fmt_geo_head);
  RDINA(ina, geo, set, hull, *st, ell);
  const std::int32_t NS = hull.NS;
  const float dx = static_cast<float>(static_cast<double>(hull.L) / (NS - 1));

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
  T5AB(*pan, *BC, set.EPS, set.DEPTH, set.iflag(7), bot);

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

}  // namespace qv::addedmass
