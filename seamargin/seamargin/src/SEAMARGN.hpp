// SEAMARGN: the sea-margin coefficient Ke of one ship at one speed, from the
// front-end's task file "TMPke.txt" (45 values, one a line) to "out.txt".
#pragma once

#include <array>

#include "qv/records.hpp"
#include "qv/shell.hpp"
#include "qv/shipdat.hpp"

namespace seamargin {

// The 45 values of the task file in file order, X(1) .. X(45).
struct TaskValues {
  std::array<float, 46> x{};  // x[0] unused
  float& operator()(int i) { return x[static_cast<std::size_t>(i)]; }
  float operator()(int i) const { return x[static_cast<std::size_t>(i)]; }
};

// What the terms read: the ship and sea-state records, the speed argument
// S1 in knots and the calm-water resistance coefficient C.
struct SeaMarginTask {
  qv::ShipDat ship;
  qv::SeaDat sea;
  float S1 = 0.0f;
  float C = 0.0f;
};

// Fills the records from the task values: L, B, wetted surface, Cb, water
// density (t/m3 to kg/m3), roughness, fouling time, waves, wind, depth,
// ship type and the section area A = X(12) B Tm with the mean draught Tm.
SeaMarginTask fill_task(const TaskValues& X);

// Writes one console line for each value of the task that makes the
// coefficient meaningless (naming it and its admissible range); true when
// there was one.
bool report_refused(const SeaMarginTask& task);

// KECALC: reads the 45 values from the open task file, fills the records and
// computes Ke. Vs is the ship speed in m/s (X(30)), C the coefficient X(29).
// A task that cannot be computed is refused: its console lines, "out.txt"
// emptied, the task file kept, and the run ends (status 0).
void KECALC(qv::Unit& input, float& Vs, float& C, float& Ke);

// The program's main routine.
// The program: its name, its kind of free-format output, its result file.
inline const qv::Program kProgram{"Quelvarion_SeaMargin", qv::ListKind::Wide, {"out.txt"}};

void SEAMARGN();

}  // namespace seamargin
