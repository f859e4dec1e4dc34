// The resistance and power program: its global records and the routines that
// the driver, the series methods and the result writers share.
//
// Method protocol (every residual-resistance method follows it):
//   1. set IER = 1 and call SPEEDS();
//   2. fill the method rows of every column i = 1..10, at least row 8+q
//      (q = row_offset()), which receives Cr x1000 at the Froude number
//      RESTAB(4, i); rows 5..7+q that the method does not use keep their zero;
//   3. call CREZ2(IER) as the last step and return.
// A database series that fails sets IER = 2 and returns without CREZ2; the
// driver then writes no result file. After a method that returns IER = 1 the
// driver calls WRTREZ().
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "qv/refusal.hpp"
#include "qv/shell.hpp"
#include "qv/shipdat.hpp"

namespace qv::resistance {

// Task record C(1..43) and sea-state record D(1..15), filled by PRWODD from
// "ostdat.tmp"; the rest of the run only reads them. SHIPDAT(3) is C(3).
extern qv::ShipDat SHIPDAT;
extern qv::SeaDat SEADAT;

// Series number C(24) truncated toward zero (set by PRWODD). The driver and
// CALPRD use their own form, C(24) + 0.5 truncated (series_ns()).
extern std::int32_t NSI;
std::int32_t series_ns();

// A real truncated toward zero to a 32-bit integer (held at the ends of the
// integer range; NaN gives 0).
std::int32_t whole_part(double v);

// True for a series number the program serves: a whole number 0 to 19.
// Any other (negative, above 19, or with a fraction) is refused with the
// console lines of an unknown series and no result file.
bool series_number_valid(float c24);

// Result table T(24,10): row r a quantity, column i a speed of the grid; a
// column is 24 consecutive values (row 1 first), handed to SEAMARG as the
// speed record.
struct ResTab {
  std::array<float, 24 * 10> t{};
  float& operator()(int r, int i) { return t[static_cast<std::size_t>((i - 1) * 24 + (r - 1))]; }
  float operator()(int r, int i) const { return t[static_cast<std::size_t>((i - 1) * 24 + (r - 1))]; }
  float* column(int i) { return &t[static_cast<std::size_t>((i - 1) * 24)]; }
};
extern ResTab RESTAB;

// Applicability ranges R(8,3): parameter p = 1..8; k = 1 lower limit,
// 2 upper limit, 3 actual value. Stored by columns.
struct RangeTab {
  std::array<float, 24> r{};
  float& operator()(int p, int k) { return r[static_cast<std::size_t>((k - 1) * 8 + (p - 1))]; }
  float operator()(int p, int k) const { return r[static_cast<std::size_t>((k - 1) * 8 + (p - 1))]; }
};
extern RangeTab RANGETAB;

// Number of result-table rows of "ostres.tmp" (22, 23, 24 or 0), set by CALPRD.
extern float NROWS;

// Row offset q of the rows after the method rows: 0 for NROWS 22 (and 0),
// 1 for 23, 2 for 24.
int row_offset();

// Database directory, the first record of "resist.cnf" from column 27
// (series 1 to 4 only).
extern std::array<char, 60> DBDIR;

// Driver, reader, ranges.
// The program: its name, its kind of free-format output, its result files.
inline const qv::Program kProgram{"Quelvarion", qv::ListKind::Wide, {"ostres.tmp", "resist.dat"}};

void RESMAIN();
void MPCRPS(std::string_view fname);
void PRWODD(std::int32_t& IER, std::string_view fname);
void CALPRD();
// A record of the task file: C(i) ('C'), D(j) ('D'), or a ratio the task
// check forms of them ('R': 1 x_c / L2, 2 Cb / Cp).
struct TaskRecord {
  char file;
  int index;
};
// A value the task uses, where it uses it, and its physical range.
struct TaskValue {
  TaskRecord record;
  bool (*used)();  // whether the task read into the records uses it
  qv::Bound bound;
};
// A switch of a series (kEverySeries: of every task) and its values.
inline constexpr int kEverySeries = -1;
struct TaskSwitch {
  int series;
  TaskRecord record;
  bool (*applies)();  // a further condition within the series
  std::span<const float> allowed;
};
// The tables of the task check, in the order it checks them (switches
// first, as they say what the task uses).
std::span<const TaskSwitch> task_switches();
std::span<const TaskValue> task_ranges();

// The task check, before anything is computed, deleted or written: the
// first switch of the task's series that is none of its values, or the
// first value the task uses outside its physical range (with the derived
// ratios x_c/L2 and Cb/Cp), or Froude numbers of the user's curve that do
// not ascend; none when the task can be computed.
std::optional<qv::Refusal> CHKTSK();
// The check of the results of the ten speeds (ke: the sea-margin coefficient
// of each), before "resist.dat" is written: a total resistance coefficient
// or a sea-margin coefficient not above 0, or a result too wide for its
// field of "resist.dat" or "ostres.tmp", is refused with its console line
// naming it and the speed (the run ends with status 1).
void CHKREZ(std::span<const float, 10> ke);

// Speed grid, totals, result files.
void SPEEDS();
// Volumetric Froude number of speed v (m/s): v / sqrt(9.81 C(9)^0.333333),
// the root stored as a float, as row 4 holds it for the series drawn over it.
float volumetric_froude(float v);
void CREZ2(std::int32_t& IER);
void WRTREZ();

// Built-in series 5 to 19. IER = 3: no result file, and the task file is
// kept (the series' coefficients are not in this build).
void CRPS5(std::int32_t& IER);


// Sets every global record of the program back to its start (all zero); for
// tests that run several tasks in one process.
void reset_globals();

}  // namespace qv::resistance
