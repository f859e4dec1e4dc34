// Driver of the added-mass program: reads the task file "INA.", builds the
// station table, deletes "INA.", computes the volume and runs the listing,
// the panelling, the solver, the potentials, the added masses, the report
// and the hull points of "OUT.geo", in this order. The result files are
// written once everything is computed and checked, so that a refused task
// creates none of them.
//
// Method: the hull described by equally spaced stations, each a contour of
// half-breadths at equally spaced waterlines (the offsets table of ship
// design), optionally mirrored about the waterline into a double body for a
// source panel method of the Hess & Smith (1964) kind.
//
// "INA." is consumed once the hull is read; the run removes it only when it
// ends with its results written, so that a refused task, a full disk, a
// typed file name that cannot be opened or the end of input at a prompt
// leaves it in place.
#include <memory>
#include <string>

#include "ADD_MASS.hpp"
#include "hull_routines.hpp"
#include "panel_integrals.hpp"
#include "qv/console.hpp"
#include "qv/refusal.hpp"

namespace qv::addedmass {

namespace {

constexpr std::int32_t PANEL_LIMIT = MAXPAN;

// The console line of a panel count that the limit lowered.
void write_panels_lowered(const RunState& run) {
  con().write_free({"Panels asked for: " + std::to_string(run.set.NPAN) + ", made: " + std::to_string(2 * run.pan.F) +
                    " (at most " + std::to_string(PANEL_LIMIT) + " a side of the hull, 50 points a station)"});
}

}  // namespace

void read_task(RunState& run) {
  Unit ina(1);
  ina.open_or_create(kTaskFile);
  RDINA(ina, run.set, run.hull, run.st, run.ELLAX);
  run.as_read = run.st;
  // The task file has been read: it is consumed.
  ina.close(Disposition::Delete);
}

bool panel_hull(RunState& run) {
  const bool lowered = RESPAC(run.st, run.set.NPAN, run.Q, run.set.PTYPE, PANEL_LIMIT);
  PANGAP(run.st, run.Q, run.set.PTYPE, run.span, run.pan);
  PANTRM(run.st, 1, run.Q, run.set.PTYPE, run.pan);
  PANTRM(run.st, run.st.NS, run.Q, run.set.PTYPE, run.pan);
  return lowered;
}

SolveStatus solve_strengths(RunState& run, qv::RecordOut& log) {
  RXN(run.pan);
  for (int k = 1; k <= 6; ++k) {
    SETMOD(k, run.MODVEC);
    BCMODE(run.pan, run.MODVEC, k, run.BC);
  }
  // A double body stands for the hull under a free surface, which at finite
  // depth reflects it in turn with the bottom; a hull not mirrored is a body
  // that only the bottom bounds.
  run.BOTGEO.LAYER = run.hull.MIRROR == 1.0f;
  if (images_of(run.set.DEPTH, run.BOTGEO.LAYER).solver == Images::Layer) {
    const float least = static_cast<float>(double_body_extent(run.pan) / MAXIMAGES);
    if (!(run.set.DEPTH >= least))
      qv::refuse({"Water depth DEPTH must be at least " + qv::bound_text(least) +
                      " m, the double body's extent over " + std::to_string(MAXIMAGES) + ", for its images!!! DEPTH=",
                  {run.set.DEPTH},
                  std::nullopt});
  }
  return T5AB(run.pan, run.BC, run.set.EPS, run.set.DEPTH, run.set.iflag(7), run.BOTGEO, run.NEAR, log);
}

void refuse_unsolved(SolveStatus status) {
  if (status == SolveStatus::Singular)
    qv::refuse({"Error - The strengths cannot be solved: the panels' equations are singular!", {}, std::nullopt});
}

void added_masses(RunState& run) {
  POTENTIALS(run.pan, run.BC, run.BOTGEO, run.PHI, &run.NEAR);
  for (int k = 1; k <= 6; ++k) {
    std::array<double, 6> FRC{};
    ADDMAS(run.pan, k, run.PHI, run.set.RHO, FRC);
    for (int i = 1; i <= 6; ++i) {
      run.LAM[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k - 1)] =
          (i % 2 == k % 2) ? static_cast<float>(FRC[static_cast<std::size_t>(i - 1)] / 2.0) : 0.0f;
    }
  }
}

void DON2() {
  const auto state = std::make_unique<RunState>();
  RunState& run = *state;

  // The task.
  read_task(run);

  // Volume of the hull.
  float A = 0.0f;
  HULVOL(run.st, A);
  run.V = A / 2.0f;
  con().write_free({"V=", run.V, " m^3"});

  // Input listing on request; the span between the end stations and the
  // slope of the bottom for the solver. Channel 11 serves the listing and
  // the report.
  Unit ch11(11);
  run.span = static_cast<float>(static_cast<double>(run.hull.L) / (run.hull.NS - 1));
  T10PDB(run.st, run.set, run.span, run.hull.T, run.ELLAX.B, run.V, run.BOTGEO, ch11);

  // Panels, strengths, potentials, added masses.
  if (panel_hull(run)) write_panels_lowered(run);
  refuse_unsolved(solve_strengths(run, con()));
  added_masses(run);

  // The report, once the table is known to fit it, and the hull points.
  if (auto refused = T10CHK(run.LAM)) qv::refuse(*refused);
  T10PRB(run.pan.F, run.LAM, run.set, run.ELLAX, ch11);
  Unit geo(2);
  WRGEO(geo, run.as_read);
}

}  // namespace qv::addedmass
