// What the database series share: a table read and checked before it is
// interpolated, its value at a point, the rows of the result table filled
// from it, and the refusal of hull ratios that cannot be formed.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace qv::resistance {
struct State;
}

namespace qv::resistance::dbseries {

// Reads the table of `key` with the reader for rows of `numbers` numbers
// (2: a curve, PRWOD1; 3: PRWOD2; 4: PRWOD3) and checks that the
// interpolation can use it: at least one row; rows strictly ascending in
// their keys (column 2, then 3, then 4), so that every run holds one value
// of its outer key and the abscissae ascend along and across the runs; no
// more runs, or rows in a run, than the interpolation holds. False (IER = 2,
// the data-error lines written) when the read failed or the table is
// unusable.
bool read(State& s, int numbers, std::string_view key, std::int32_t& IER);

// The Froude number of speed i, the last argument of the tables.
float fr(const State& s, int i);

// The table read last at a point: a curve at a (column 1 over column 2), a
// table of two keys at (a, b), of three keys at (a, b, c).
float curve(const State& s, float a);
float at(const State& s, float a, float b);
float at(const State& s, float a, float b, float c);

// Fills row r of the result table for the ten speeds with value(i), each
// rounded to single precision. A value that is not a finite number (a
// division by a zero from a table, an overflow) is a data error naming the
// row and the speed (and the table read last when `of_table`): false,
// IER = 2.
bool fill_row(State& s, int r, const std::function<double(int)>& value, std::int32_t& IER,
              bool of_table = true);

// The B/T table of series 1 and 2 by the ship's L/B: "S1-5" below 5.28,
// "S1-6" from 5.28 to below 6, "S1-7" from 6 on.
std::string_view beam_draught_key(float lb);

// The product of the factor rows first..last of speed i (double precision).
double product(const State& s, int first, int last, int i);

// True when the ratio `name` of the two inputs is a finite number; otherwise
// the console line naming the ratio and both inputs, IER = 2.
bool ratio_defined(float value, std::string_view name, std::string_view operands, float a, float b,
                   std::int32_t& IER);

}  // namespace qv::resistance::dbseries
