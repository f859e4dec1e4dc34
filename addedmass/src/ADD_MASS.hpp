// Quelvarion_AddedMass: the 6x6 matrix of added masses of a ship hull from
// its station offsets by a constant-strength source panel method, with the
// estimates of the equivalent ellipsoid.
//
// The program reads its task into records, computes with routines that take
// their inputs and return their results (or, the solver, a status), and
// writes the results:
//   ADD_MASS   banner, input selection, then the driver (ADD_MASS.cpp)
//   DON2       the driver (DON2.cpp), in named steps over one RunState that
//              holds every record of the run:
//     read     RDINA: "INA." into the settings, the hull values, the station
//              table and ELLAX, each value checked, with the console echo
//              (RDINA.cpp)
//     compute  HULVOL and the panels (RESPAC, PANGAP: hull_routines.hpp), the
//              strengths (RXN, SETMOD, BCMODE, T5AB: solver.hpp), the
//              potentials and the added masses (POTFD, POTDW, ADDMAS:
//              POT.hpp); the solver's status turned into a refusal here
//     write    the input listing and the report (T10PDB, T10PRB: T10P.hpp,
//              with the equivalent ellipsoid INT_ELL: INT_ELL.hpp), then the
//              hull points in "OUT.geo" (WRGEO, RDINA.cpp)
// The heavy loops run in vector form (kernels.hpp); their scalar reference,
// for the tests and the benchmark, is a library of its own (../reference/).
#pragma once

#include <cstdint>
#include <string_view>

#include "POT.hpp"
#include "T10P.hpp"
#include "hull.hpp"
#include "qv/records.hpp"
#include "qv/shell.hpp"
#include "solver.hpp"

namespace qv::addedmass {

// The program: its name, its kind of free-format output, its result files
// (the report, when no other name is typed for it, and the hull points),
// its help.
inline const qv::Program kProgram{
    "Quelvarion_AddedMass", qv::ListKind::Wide, {"OUTA.", "OUT.geo"},
    {"the 6x6 added masses of a ship hull from its station offsets by a source panel method, with the equivalent-ellipsoid estimates",
     {"INA (the task; INA. of the front-end), deleted once the results are written"},
     {"OUTA (the added masses; OUTA. of the front-end)",
      "OUT.geo (the hull points)",
      "and, where the task's switches ask, the input listing and the table under names typed at the console"},
     "docs/addedmass.md"}};
// Its task file.
inline constexpr std::string_view kTaskFile = "INA.";

// The records of one run, passed to the routines that read or write them.
struct RunState {
  // Read from "INA." (RDINA).
  Settings set;        // records 1 to 3: title, settings, IFLAG
  HullInput hull;      // records 4 to 6: main dimensions, hull switches
  StationTable st;     // NPT, OFS, XST: the contours as read, then re-spaced
  StationTable as_read;  // the contours as read, for "OUT.geo"
  Ellax ELLAX;         // semi-axes of the equivalent ellipsoid
  // Computed, in the driver's order.
  float V = 0.0f;       // volume, m3 (HULVOL)
  float span = 0.0f;    // length between the end stations (T10PDB)
  BotGeo BOTGEO;        // the bottom: its slope (T10PDB), then its geometry (T5AB)
  std::int32_t Q = 0;   // entries of every re-spaced contour (RESPAC)
  PanelSet pan;         // the panels of one side (PANGAP) and their moments (RXN)
  ModeVector MODVEC{};  // the current mode (SETMOD)
  ModeColumns BC{};     // boundary conditions (BCMODE), then strengths (T5AB)
  NearPotentials NEAR;  // potential factors of the near pairs (T5AB), for the potentials
  PhiTable PHI{};       // potentials (POTFD, POTDW)
  Lam LAM{};            // added masses (ADDMAS)
};

// The main routine: banner, input selection, the driver.
void ADD_MASS();
// The driver: reads "INA.", writes "OUT.geo", deletes "INA.", computes and
// writes the report.
void DON2();

// The steps of DON2, in its order.
// The task of "INA." (consumed once read) into the run's records.
void read_task(RunState& run);
// The contours re-spaced and one side of the hull panelled; true when the
// panel limit, or the points a column holds, lowered the count asked for.
bool panel_hull(RunState& run);
// Boundary conditions of the six modes and their strengths (T5AB's log to
// `log`).
SolveStatus solve_strengths(RunState& run, qv::RecordOut& log);
// Refuses the task when the strengths could not be solved.
void refuse_unsolved(SolveStatus status);
// Potentials, at the depth's images, and the added masses LAM; modes of
// different symmetry about the centre plane do not couple.
void added_masses(RunState& run);

}  // namespace qv::addedmass
