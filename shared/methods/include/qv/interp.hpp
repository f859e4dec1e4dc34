// Table interpolation: a function of one argument given by a digitised curve,
// and of two or three arguments given by a flat list of rows grouped into runs.
//
// SFINEX1: three-point (quadratic Lagrange) interpolation inside the table,
// blending the two parabolas that share an interval between the second and
// the next-to-last node, and the straight end chords beyond the table.
// All arithmetic is done in double precision; the result is rounded to a
// float once, at the end. The abscissae must ascend strictly.
//
// TABINT2 / TABINT3: SFINEX1 along each run, then across the runs' keys.
// A new run begins at every row whose outer argument is greater than that of
// the row before. Limits of the fixed work arrays: TABINT2 at most 100 runs
// of at most 100 rows; TABINT3 at most 50 runs of at most 1000 rows. A table
// beyond these limits is refused with std::length_error (never a write past
// the work arrays).
#pragma once

#include <cstdint>

namespace qv {

// Value at xx of the curve of n ordinates y over n abscissae x (ordinates
// first). n >= 1. Where abscissae that do not ascend leave no interval for
// xx, the value on the nearer end chord is returned.
float SFINEX1(std::int32_t n, const float* y, const float* x, float xx);

// Value at (u0, v0) of the two-argument table of n rows (z(k), u(k), v(k)):
// z the tabulated value, u the outer argument, v the inner one.
float TABINT2(std::int32_t n, const float* z, const float* u, const float* v, float u0, float v0);

// Value at (w0, u0, v0) of the three-argument table of n rows
// (z(k), w(k), u(k), v(k)), grouped into runs by w.
float TABINT3(std::int32_t n, const float* z, const float* w, const float* u, const float* v,
              float w0, float u0, float v0);

inline constexpr int kTabint2MaxRuns = 100;
inline constexpr int kTabint2MaxRunRows = 100;
inline constexpr int kTabint3MaxRuns = 50;
inline constexpr int kTabint3MaxRunRows = 1000;

// The same interpolation with the abscissae before the ordinates, as the
// planing-hull programs call it: SFINEX1(n, x, y, xx).
namespace abscissae_first {
inline float SFINEX1(std::int32_t n, const float* x, const float* y, float xx) {
  return qv::SFINEX1(n, y, x, xx);
}
}  // namespace abscissae_first

}  // namespace qv
