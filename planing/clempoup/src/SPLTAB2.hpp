// Chart reading by natural cubic splines: SPLSET sets up the spline through
// a list of points, SPLVAL evaluates it, SPLTAB2 reads a chart (a family of
// curves z(x), one curve a key, stored as a flat table of points) at a point
// (x, key): a spline along x within each curve, then one across the curves.
#pragma once

#include <cstdint>

namespace qv::clempoup {

// Largest chart SPLTAB2 reads; its work arrays hold one slot more.
inline constexpr int kSpltab2MaxPoints = 499;
inline constexpr int kSplineSlots = 500;

// The spline through the n points (x[0..n-1], y[0..n-1]), n >= 3, x
// ascending. m and w are arrays of slots numbered from 1 (slot s is m[s-1]):
// on return slot i+1 of m holds c(i), half the second derivative at point i,
// for i = 1..n-1; c(1) = 0. Slot n+1 (c(n) = 0) is neither read nor written:
// the caller clears it. w is work space.
void SPLSET(std::int32_t n, const float* x, const float* y, float* m, float* w);

// Value yy, first derivative d1 and second derivative d2 at xx of the
// spline SPLSET prepared in m. Beyond the ends the end intervals' cubics are
// continued.
void SPLVAL(std::int32_t n, const float* x, const float* y, const float* m, float xx, float& yy, float& d1,
            float& d2);

// Value at (xx, keyx) of the chart of n points (tx, tkey, tz): the points of
// one curve are consecutive and carry exactly the same key; curves in
// ascending key order; abscissae ascending within a curve. A chart of more
// than 499 points, a curve of fewer than 3 points or fewer than 3 curves is
// outside what the routine reads and is refused with std::length_error.
float SPLTAB2(std::int32_t n, const float* tx, const float* tkey, const float* tz, float xx, float keyx);

}  // namespace qv::clempoup
