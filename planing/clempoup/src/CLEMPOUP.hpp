// CLEMPOUP: resistance of a planing hull at ten trim angles from the
// Clement-Pope 1961 charts, for three hull families interpolated at the
// family parameter of the input record.
#pragma once

#include <array>
#include <optional>

#include "CHARTSET.hpp"
#include "qv/refusal.hpp"
#include "qv/shell.hpp"

namespace clempoup {

// The input record, in the order of the file.
struct ClemPoupInput {
  float in1;  // weight of the craft, kN (5 to 450)
  float in2;  // read and checked (not negative), used nowhere else
  float in3;  // length, m: the area of a case is in3^2/Q
  float in4;  // length, m: numerator of the A-chart abscissa in4/in3
  float in5;  // area of the air term, m2
  float in6;  // family parameter at which the families (5, 10, 15) are interpolated
};

// The results of one case (family, trim angle).
struct CaseResult {
  float vs;    // speed, kn
  float fn;    // Froude number by volume
  float r0;    // chart resistance, kN
  float radd;  // added resistance, kN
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

// The range check of the input record: weight 5 to 450 kN, the second and
// fifth values not negative, the two lengths positive.
bool in_range(const ClemPoupInput& in);
// The first value of the record outside that range, named for the console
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

// The program: its name, its kind of free-format output, its result file.
inline const qv::Program kProgram{"Quelvarion_ClemPoup", qv::ListKind::Narrow, {"clempoup.RES"}};

// The program's main routine, with the chart set of the build (null when
// the build holds no charts).
void CLEMPOUP(const ChartSet* charts);

}  // namespace clempoup
