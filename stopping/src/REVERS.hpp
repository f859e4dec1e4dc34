// Quelvarion_RVRS, the stopping and reversing program: acceleration from
// rest, free braking and reversing (crash stop) of a ship, by explicit Euler
// integration of the surge speed and the propeller revolutions in time, one
// result record per step in "rvrsres.dat".
//
// REVERS, the main routine, runs three steps (main.cpp runs it in the
// program shell):
//  * read (REVERS.cpp): the banner, the input file into RvrsInput with its
//    echo on the console, the five points of "resist.dat";
//  * compute: what the manoeuvre cannot take, as a refusal (checks.cpp);
//    then the records of the run set from the input and the manoeuvre
//    simulated in time, each result record handed to a writer, or a refusal
//    when the motion runs away (simulate.cpp). The motion model (model.hpp)
//    keeps the records of the run in one state object, RvrsState, that the
//    set-up INITRP (INITRP.cpp) and the right-hand side RP (RP.cpp) read and
//    write; the propeller curves (PROPCURVES.hpp, generated) are laid into
//    it by PROPCURVES.cpp;
//  * write (REVERS.cpp): each record into "rvrsres.dat" through the record
//    layer; a refusal names the value on one console line, and the run ends
//    with the input kept and "rvrsres.dat" left without records.
// tools/ holds the generator of PROPCURVES.hpp and an independent check of
// "rvrsres.dat"; tests/ the tests of the model and of the program.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model.hpp"
#include "qv/records.hpp"
#include "qv/refusal.hpp"
#include "qv/shell.hpp"

namespace qv::stopping {

// The input record: 17 ship, propeller and engine values, then, from a new
// line, the 6 values of the manoeuvre, in the order of the file.
struct RvrsInput {
  float Lpp, b, Tm, vd, Omega, Ro, cv, Dp, P_D, Ae_Ao, Zp, w, t, Psn, n_nom, Eta_v, yx;
  float nn, t0, t_d, dt, Vx, nk;
};

// A point of the resistance curve: a record of "resist.dat", speed (kn) and
// resistance (kN).
struct ResistancePoint {
  float V, R;
};
using ResistanceCurve = std::array<ResistancePoint, 5>;

// The manoeuvre as the simulation takes it: mode nn (1, 2 or 3), time of the
// first record t0 (s), delay t_d (s), time step dt (s), approach speed Vx
// (kn), approach revolutions (rpm) or distance limit (ship lengths) nk.
struct Manoeuvre {
  float nn = 0, t0 = 0, t_d = 0, dt = 0, Vx = 0, nk = 0;
};

// A record of "rvrsres.dat": time (s), distance run (m), speed (m/s),
// revolutions (rpm), effective thrust (kN), propeller torque (kN m).
struct ResultRecord {
  float time, s, V, rpm, thrust, torque;
};
// Where the simulation hands its records, in order.
using RecordWriter = std::function<void(const ResultRecord&)>;

inline constexpr float kTimeLimit = 7200.0f;  // s
inline constexpr float kLargestStep = 0.02f;  // s

// The step of the integration: dt, but at most 0.02 s.
constexpr float time_step(float dt) { return dt > kLargestStep ? kLargestStep : dt; }

// The manoeuvres: 1 acceleration from rest, 2 free braking, 3 reversing.
constexpr bool known_mode(float nn) { return nn == 1.0f || nn == 2.0f || nn == 3.0f; }

// Refuses what the manoeuvre cannot take, in this order: a mode outside 1
// to 3, a time step that is not positive, a value outside its range, a time
// step too small for the run to the time limit, a block coefficient outside
// its range, a point of "resist.dat" outside its range or not above the one
// before, a mass with added mass that is not positive. None when the run
// can go.
std::optional<qv::Refusal> refusal_of_run(const RvrsInput& in, const ResistanceCurve& points);

// The ship, propeller and engine values into DAN (n_nom in rev/s).
void fill_ship(RvrsState& st, const RvrsInput& in);
// The records of a run from its input: the propeller curves, the ship in
// DAN, the mode in DAN3, the resistance curve in DAN2 ((0, 0) and the five
// points, speeds in m/s).
void start_run(RvrsState& st, const RvrsInput& in, const ResistanceCurve& points);

// The manoeuvre simulated from the set-up of its mode to the first of its
// stop conditions, each record handed to `write` as it is computed: the two
// set-up records, the record at the start of the loop, one record a step.
// A motion that runs away ends it with a refusal naming the time, the speed
// and the revolutions, after the records before it.
std::optional<qv::Refusal> simulate(RvrsState& st, Manoeuvre m, const RecordWriter& write);

// A record as "rvrsres.dat" holds it, six G13.5 fields.
void write_result(qv::RecordOut& out, const ResultRecord& r);

// A label and its value as a free-format line shows them ("dt=
// 1.00000000E-30"): the lines of refusals that name several values, each
// after its own label, where qv::Refusal shows its values after one text.
std::string labelled(std::string_view label, float value);

// The file a run reads besides its input, which its result file may not
// stand for: "resist.dat".
std::vector<std::string> files_read();

// The program: its name, its kind of free-format output, its result file,
// its help, the file it reads besides its input.
inline const qv::Program kProgram{
    "Quelvarion_RVRS", qv::ListKind::Wide, {"rvrsres.dat"},
    {"acceleration, free-braking and reversing manoeuvres of a ship by time simulation",
     {"rvrsdata.dat (your data) or tmp4.tsk (the front-end's task), deleted once the results are written",
      "resist.dat (from the resistance program), kept"},
     {"rvrsres.dat"},
     "docs/stopping.md"},
    files_read};

// The main routine of the program.
void REVERS();

}  // namespace qv::stopping
