// Natural cubic splines for reading digitised charts (the classical
// tridiagonal set-up of a spline with zero second derivative at both ends,
// one forward sweep and one back substitution), and the chart reading built
// on them: a spline along each curve at the requested abscissa, then a
// spline through the curves' values over their keys.
//
// A chart outside what the routine reads (more than 499 points, a curve of
// fewer than 3 points, fewer than 3 curves) is refused with
// std::length_error, so that no curve is read past its points.
#include "SPLTAB2.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "qv/single.hpp"

namespace qv::clempoup {

using qv::sgl;

void SPLSET(std::int32_t n, const float* x, const float* y, float* m, float* w) {
  // Slot s of m and w is element s-1; point i of x and y is element i-1.
  auto X = [x](int i) -> double { return x[i - 1]; };
  auto Y = [y](int i) -> double { return y[i - 1]; };
  auto M = [m](int s) -> float& { return m[s - 1]; };
  auto W = [w](int s) -> float& { return w[s - 1]; };
  W(2) = 0.0f;
  M(2) = 0.0f;
  // Forward sweep over the equations of the interior points i-1.
  for (int i = 3; i <= n; ++i) {
    const float h = sgl(X(i) - X(i - 1));
    const float h0 = sgl(X(i - 1) - X(i - 2));
    const float d = sgl(2.0 * (static_cast<double>(h) + h0) - static_cast<double>(M(i - 1)) * h0);
    M(i) = sgl(h / static_cast<double>(d));
    W(i) = sgl((3.0 * ((Y(i) - Y(i - 1)) / h - (Y(i - 1) - Y(i - 2)) / h0) - static_cast<double>(W(i - 1)) * h0) /
               d);
  }
  // Back substitution.
  M(n) = W(n);
  for (int i = n - 1; i >= 3; --i) M(i) = sgl(W(i) - static_cast<double>(M(i)) * M(i + 1));
}

void SPLVAL(std::int32_t n, const float* x, const float* y, const float* m, float xx, float& yy, float& d1,
            float& d2) {
  auto X = [x](int i) { return x[i - 1]; };
  auto Y = [y](int i) { return y[i - 1]; };
  auto M = [m](int s) { return m[s - 1]; };
  // The first point from 2 to n-1 not left of xx, or n.
  int i = 2;
  while (!(X(i) >= xx) && i < n) ++i;
  const int k = i - 1;
  const float h = sgl(static_cast<double>(X(i)) - X(k));
  const float t = sgl(static_cast<double>(xx) - X(k));
  const double cl = M(i), cr = M(i + 1);
  const float b = sgl((static_cast<double>(Y(i)) - Y(k)) / h - (2.0 * cl + cr) * h / 3.0);
  const float e = sgl((cr - cl) * t / h);
  d1 = sgl((2.0 * cl + e) * t + b);
  d2 = sgl(2.0 * (cl + e));
  yy = sgl(((cl + e / 3.0) * t + b) * t + Y(k));
}

namespace {

[[noreturn]] void refuse(const std::string& what) { throw std::length_error("SPLTAB2: " + what); }

}  // namespace

float SPLTAB2(std::int32_t n, const float* tx, const float* tkey, const float* tz, float xx, float keyx) {
  if (n > kSpltab2MaxPoints)
    refuse("chart of " + std::to_string(n) + " points, more than " + std::to_string(kSpltab2MaxPoints));
  if (n < 1) refuse("chart without points");
  std::array<float, kSplineSlots> run_x, run_z, m, w, keys, res;
  float d1 = 0.0f, d2 = 0.0f;
  int runs = 0;
  int p = 0;
  do {
    keys[static_cast<std::size_t>(runs)] = tkey[p];
    int count = 0;
    while (p < n && tkey[p] == keys[static_cast<std::size_t>(runs)]) {
      run_x[static_cast<std::size_t>(count)] = tx[p];
      run_z[static_cast<std::size_t>(count)] = tz[p];
      ++count;
      ++p;
    }
    if (count < 3) refuse("curve of key " + std::to_string(keys[static_cast<std::size_t>(runs)]) + " has " +
                          std::to_string(count) + " points, fewer than 3");
    m.fill(0.0f);
    w.fill(0.0f);
    SPLSET(count, run_x.data(), run_z.data(), m.data(), w.data());
    SPLVAL(count, run_x.data(), run_z.data(), m.data(), xx, res[static_cast<std::size_t>(runs)], d1, d2);
    ++runs;
  } while (p < n);
  if (runs < 3) refuse("chart of " + std::to_string(runs) + " curves, fewer than 3");
  m.fill(0.0f);
  w.fill(0.0f);
  float out = 0.0f;
  SPLSET(runs, keys.data(), res.data(), m.data(), w.data());
  SPLVAL(runs, keys.data(), res.data(), m.data(), keyx, out, d1, d2);
  return out;
}

}  // namespace qv::clempoup
