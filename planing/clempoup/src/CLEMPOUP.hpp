// CLEMPOUP: resistance of a planing hull at ten trim angles from the
// Clement-Pope 1961 charts, for three hull families interpolated at the
// family parameter of the input record.
//
// The program in three steps: the record read into a ClemPoupInput and
// checked (out_of_range); the thirty cases and ten records computed from it
// with a chart set (compute), with refusal_of_results giving a qv::Refusal
// naming the case when a reading has no meaningful result; the records
// written. CLEMPOUP gives these steps to the driver of every table program
// (qv::run_table_program); the chart set is its argument, so that the tests
// run it with synthetic charts.
#pragma once

#include <array>
#include <optional>

#include "CHARTSET.hpp"
#include "qv/refusal.hpp"
#include "qv/shell.hpp"

namespace qv::clempoup {

// The input record, in the order of the file.
struct ClemPoupInput {
  float in1;  // weight of the craft, kN (5 to 450)
  float in2;  // read and checked (not negative), used nowhere else
  float in3;  // length, m: the area of a case is in3^2/Q
  float in4;  // length, m: numerator of the A-chart abscissa in4/in3
  float in5;  // area of the air term, m2
  float in6;  // family parameter at which the families (5, 10, 15) are interpolated
};

// The range of each value the charts are read with: the weights the charts
// cover, and physical bounds about ten times beyond what craft of those
// weights (0.5 to 46 t) span, so that no real craft is refused while a wrong
// sign, a zero, a typing slip or a value in another unit is. The second
// value is used for nothing but its own check: it must not be negative.
inline constexpr qv::Range<ClemPoupInput> kRanges[] = {
    // the weights of the charts
    {&ClemPoupInput::in1, {"Weight", "IN1", "kN", 5.0f, 450.0f}},
    // beams of 1 to 6 m
    {&ClemPoupInput::in3, {"First length", "IN3", "m", 0.1f, 100.0f}},
    // centres of gravity 1.5 to 15 m forward of the transom
    {&ClemPoupInput::in4, {"Second length", "IN4", "m", 0.1f, 100.0f}},
    // no air term (0) to a front of 20 m2 above the water
    {&ClemPoupInput::in5, {"Area of the air term", "IN5", "m2", 0.0f, 200.0f}},
    // the families stand at 5, 10 and 15; beyond them their values are
    // carried on along a straight line
    {&ClemPoupInput::in6, {"Family parameter", "IN6", "", 0.0f, 30.0f}},
};

// The results of one case (family, trim angle).
struct CaseResult {
  float vs;    // speed, kn
  float fn;    // Froude number by volume
  float r0;    // chart resistance, kN
  float radd;  // added resistance, kN
  float q;     // key of the B and C charts, Z1/X1: the area is in3^2/Q
  float z3;    // value of the C chart, under the root of the speed
};

// One record of the result file.
struct ResultRow {
  float vs, fn, tau, r0, radd, total;
};

struct ClemPoupRun {
  // Cases of each family, k = 0 for trim angle 5.5 to k = 9 for 1.0.
  std::array<std::array<CaseResult, kTrims>, kFamilies> cases;
  std::array<ResultRow, kTrims> rows;
};

// The range check of the input record: each value within its range
// (kRanges), the second value not negative.
bool in_range(const ClemPoupInput& in);
// The first value of the record outside its range, named for the console
// line that follows the range message.
std::optional<qv::Refusal> out_of_range(const ClemPoupInput& in);

// Abscissa of the B charts: the weight in thousands of pounds-force.
float b_abscissa(float in1);

// Added resistance of the appendages: a share of the chart resistance,
// 0.2 x 0.194 above Fn 4, a quadratic in Fn up to 4.
float radd2(float fn, float r0);

// One case of one family at the trim angle of its B chart `trim` (0 to 9
// for 1.0, 1.5, ..., 5.5 degrees).
CaseResult compute_case(const ChartFamily& charts, int trim, const ClemPoupInput& in);

// The thirty cases and the ten records, with the given chart set.
ClemPoupRun compute(const ClemPoupInput& in, const ChartSet& charts);

// The first reading of the run that gives no meaningful result: a key Q or
// a C-chart value not above 0 (read far off the charts: no area or no
// speed), a value of a case or of a record that is no finite number; named
// with the family and the trim angle of its case.
std::optional<qv::Refusal> refusal_of_results(const ClemPoupRun& run);

// The program: its name, its kind of free-format output, its result file,
// its help.
inline const qv::Program kProgram{
    "Quelvarion_ClemPoup", qv::ListKind::Narrow, {"clempoup.RES"},
    {"resistance of a planing hull from the Clement-Pope 1961 charts",
     {"clempoup.dat, deleted once the results are written"},
     {"clempoup.RES"},
     "docs/clempoup.md"}};

// The program's main routine, with the chart set of the build (null when
// the build holds no charts).
void CLEMPOUP(const ChartSet* charts);

}  // namespace qv::clempoup
