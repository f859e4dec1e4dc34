// The series registry: one row for each residual-resistance series 0 to 19,
// holding all that the rest of the program needs to know of a series. The
// driver, the task reader, the speed grid, the totals, the ranges and the
// task check read the row of the task's series instead of testing its
// number; adding or mending a series touches its row (registry.cpp) and the
// file of its family.
//
// The columns of a row:
//   number         the series number C(24)
//   family         the user's curve, a database series, a built-in series
//   froude         the Froude number row 4 holds: by length or by V^(1/3)
//   friction       the friction line of the totals
//   hull_friction  the friction of several hulls: the factor for each number
//                  of hulls that a switch of the task gives
//   residual_factor  a reduction of Cr x1000 over the Froude number, for one
//                  variant (series 3)
//   result_rows    NROWS, the rows of the result table in "ostres.tmp" (22,
//                  23 or 24: the row offset q 0, 1 or 2)
//   ranges         the applicability-range rows, one a variant where they
//                  differ by variant (none: no ranges, NROWS 0)
//   range_rule     the limits that the ship's own values give
//   switches       the series' switches and the values each may take
//   uses           the input values the series computes with, beyond those
//                  every task uses (which values the task check checks)
//   method         the routine the driver runs: the user's curve, CRPS1 to
//                  CRPS4, or CRPS5 for the built-in series
//   block          for a built-in series, the routine that CRPS5 runs
//                  between the speed grid and the totals (series5 ...,
//                  CRPS8, CRPS9, CRPS10, series19)
//   curves         where the series' curves are given: the Froude number
//                  of their first and last node (the series guide prints
//                  it; the computation does not read it)
#pragma once

#include <cstdint>
#include <span>

namespace qv::resistance {

struct State;
struct RangeTab;

enum class Family { UsersCurve, Database, BuiltIn };

// Row 4 of the result table: v / sqrt(g L), or v / sqrt(g V^(1/3)) for the
// series drawn over the volumetric Froude number.
enum class FroudeBasis { Length, Volume };

// Cf x1000: 0.455 / (lg Re)^2.58 (Prandtl-Schlichting) or 75 / (lg Re - 2)^2
// (ITTC-1957).
enum class FrictionLine { PrandtlSchlichting, Ittc1957 };

// The frictional coefficient times `factor` when the switch C(record)
// equals `hulls`.
struct HullFriction {
  int record;
  float hulls;
  double factor;
};

// Cr x1000 times a factor over the Froude number (never above 1), for the
// variant C(25) = `variant`: the factors over ascending Froude numbers.
struct ResidualFactor {
  float variant;
  std::span<const float> factor;
  std::span<const float> froude;
};

struct Limits {
  float lo, hi;
};

// What a range row takes as the actual values of parameters 1, 3 and 5,
// where it differs from Cb, L/B and L/V^(1/3).
enum RangeActual : unsigned {
  kCbOfParameter1 = 0,
  kCpAsParameter1 = 1,        // C(11) in place of C(10)
  kSecondLengthLB = 2,        // C(4) / C(5) in place of C(3) / C(5)
  kMidshipAsParameter5 = 4,   // Cb / Cp in place of L/V^(1/3)
};

// One applicability-range row: the variant it holds for (0: any variant, or
// any other after the variants listed before it), the lower and upper
// limits of the eight parameters, which actual values of parameters 2 to 5
// it sets and how parameters 1, 3 and 5 are formed.
struct RangeRow {
  int variant;
  Limits p[8];
  bool set2, set3, set4, set5;
  unsigned actual;
};

// Limits given by a rule of the ship's values, applied after the range row
// is stored.
using RangeRule = void (*)(const State&, RangeTab&);

// A condition on the task (a variant, a number of hulls).
using Condition = bool (*)(const State&);

// A record of the task file: C(i) ('C'), D(j) ('D'), or a ratio the task
// check forms of them ('R': 1 x_c / L2, 2 Cb / Cp).
struct TaskRecord {
  char file;
  int index;
};

// A switch of a series and the values it may take; `applies` (none:
// always) is a further condition within the series.
struct TaskSwitch {
  TaskRecord record;
  Condition applies;
  std::span<const float> allowed;
};

// Input values a series computes with, beyond those of every task.
enum Use : unsigned {
  kUsesCentreOfBuoyancy = 1 << 0,   // C(7) and x_c / L2 (with C(4))
  kUsesSecondLength = 1 << 1,       // C(4)
  kUsesBreadth = 1 << 2,            // C(5)
  kUsesDraught = 1 << 3,            // C(6)
  kUsesVolume = 1 << 4,             // C(9)
  kUsesBlockCoefficient = 1 << 5,   // C(10)
  kUsesPrismatic = 1 << 6,          // C(11)
  kUsesMidship = 1 << 7,            // Cb / Cp
  kUsesHullSpacing = 1 << 8,        // C(29), the spacing of two hulls
  kUsesSeriesLength = 1 << 9,       // C(29), the length of series 16
  kUsesThreeHullArgument = 1 << 10, // C(30)
  kUsesCurve = 1 << 11,             // C(34) to C(43), the user's curve
};

// Values a series uses, under a condition (none: always).
struct SeriesUse {
  unsigned values;
  Condition when = nullptr;
};

// The whole method of a series: IER = 1, SPEEDS, its rows, CREZ2 (method
// protocol, resistance.hpp).
using Method = void (*)(State&, std::int32_t& IER);

// What a built-in series block did: filled row 10; refused the task (its
// console line written); or found its coefficients missing from this build
// (the task file is kept).
enum class Outcome { Filled, Refused, NoCoefficients };
using Block = Outcome (*)(State&);

// Where the residual-resistance curves of a series are given. Between its
// first and last node a curve is interpolated; beyond them the program goes
// on along the end chords, with nothing to say how far that holds. A closed
// formula or a polynomial in the Froude number has no nodes: the data hold
// no speed range for it.
enum class CurveNodes {
  Table,          // nodes of the series' own tables: `first` to `last`
  UsersCurve,     // the user's five Froude numbers, records 46 to 50
  DatabaseFiles,  // the Froude numbers of the tables of the database files
  Formula,        // a closed formula in the Froude number
  Polynomial,     // a polynomial in the Froude number
};

// The curves of a series, or of a part of them: for the variant C(25) =
// `variant` (0: every variant), the curves `part` names (empty: all of them;
// else e.g. "two hulls", "R1"), drawn over `froude`.
struct CurveSpan {
  int variant;
  const char* part;
  FroudeBasis froude;
  CurveNodes nodes;
  float first = 0.0f, last = 0.0f;
};

struct Series {
  int number;
  Family family;
  FroudeBasis froude;
  FrictionLine friction;
  std::span<const HullFriction> hull_friction;
  const ResidualFactor* residual_factor;
  float result_rows;
  std::span<const RangeRow> ranges;
  RangeRule range_rule;
  std::span<const TaskSwitch> switches;
  std::span<const SeriesUse> uses;
  Method method;
  Block block;
  std::span<const CurveSpan> curves;
};

// The row of series `number`; none for a number without a series.
const Series* series_of(std::int32_t number);

// The range row of variant v: the variant's own row where the series lists
// variants, else its row of variant 0; none when the series has no ranges.
const RangeRow* range_row(const Series& series, int v);

// True when the task's series uses any of `values` (Use).
bool series_uses(const State& s, unsigned values);

}  // namespace qv::resistance
