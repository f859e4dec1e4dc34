// Table interpolation by the three-point rule of digitised-curve practice:
// quadratic Lagrange interpolation over the three nearest nodes, the mean of
// the two parabolas that share an inner interval, straight end chords beyond
// the table; the same rule run along and across the runs of a flat table of
// two or three arguments.
//
// Tables the rule cannot serve:
//  * Abscissae that leave no interval for the argument (possible only when
//    they do not ascend, e.g. a NaN among them) give the value on the nearer
//    end chord, so that the result is always defined.
//  * A table beyond the limits of the fixed work arrays is refused with
//    std::length_error, so that nothing is written past them.
#include "qv/interp.hpp"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace qv {
namespace {

// Straight line through points a and b (0-based), taken at xx.
double chord(const float* y, const float* x, int a, int b, double xx) {
  const double xa = x[a], xb = x[b], ya = y[a], yb = y[b];
  return ya + (yb - ya) * (xx - xa) / (xb - xa);
}

// Straight line through points N-1 and N (0-based last-1, last), continued
// from point N, at xx.
double last_chord(const float* y, const float* x, int last, double xx) {
  const double xn = x[last], xm = x[last - 1], yn = y[last], ym = y[last - 1];
  return yn + (yn - ym) * (xx - xn) / (xn - xm);
}

// Parabola through points a, a+1, a+2 (0-based), Lagrange form, at xx.
double parabola(const float* y, const float* x, int a, double xx) {
  const double x0 = x[a], x1 = x[a + 1], x2 = x[a + 2];
  const double y0 = y[a], y1 = y[a + 1], y2 = y[a + 2];
  return y0 * ((xx - x1) / (x0 - x1)) * ((xx - x2) / (x0 - x2)) +
         y1 * ((xx - x0) / (x1 - x0)) * ((xx - x2) / (x1 - x2)) +
         y2 * ((xx - x0) / (x2 - x0)) * ((xx - x1) / (x2 - x1));
}

[[noreturn]] void too_large(const char* routine, const char* what, int limit) {
  throw std::length_error(std::string(routine) + ": table has more than " + std::to_string(limit) +
                          " " + what);
}

}  // namespace

float SFINEX1(std::int32_t n, const float* y, const float* x, float xx) {
  if (n == 1) return y[0];
  const double v = xx;
  const int last = n - 1;  // 0-based index of point N
  // Below the table (or a NaN argument), or only two points: the first chord.
  if (!(xx >= x[0]) || n == 2) return static_cast<float>(chord(y, x, 0, 1, v));
  // Above the table: the last chord, continued from point N.
  if (xx > x[last]) return static_cast<float>(last_chord(y, x, last, v));
  // First interval (or three points): the first parabola.
  if (xx <= x[1] || n == 3) return static_cast<float>(parabola(y, x, 0, v));
  // Last interval: the last parabola.
  if (xx > x[last - 1]) return static_cast<float>(parabola(y, x, last - 2, v));
  // Inner interval X(i-1) < XX <= X(i), i = 3..N-1 (1-based): the mean of the
  // parabolas through i-2, i-1, i and through i-1, i, i+1.
  for (int i = 2; i <= last - 1; ++i) {  // 0-based i
    if (x[i - 1] < xx && xx <= x[i]) {
      const double p1 = parabola(y, x, i - 2, v);
      const double p2 = parabola(y, x, i - 1, v);
      return static_cast<float>((p1 + p2) / 2.0);
    }
  }
  // No interval (abscissae not ascending): the nearer end chord.
  const double d_first = std::fabs(v - static_cast<double>(x[0]));
  const double d_last = std::fabs(v - static_cast<double>(x[last]));
  if (d_last < d_first) return static_cast<float>(last_chord(y, x, last, v));
  return static_cast<float>(chord(y, x, 0, 1, v));
}

namespace {

// Walks the rows of a flat table from row `start`: the run goes on while the
// next row's key is not greater than the current one's. Returns the index
// one past the run.
int run_end(std::int32_t n, const float* key, int start) {
  int k = start;
  while (k + 1 < n && !(key[k + 1] > key[k])) ++k;
  return k + 1;
}

}  // namespace

float TABINT2(std::int32_t n, const float* z, const float* u, const float* v, float u0, float v0) {
  std::array<float, kTabint2MaxRuns> run_value{};
  std::array<float, kTabint2MaxRuns> run_key{};
  std::array<float, kTabint2MaxRunRows> zs{};
  std::array<float, kTabint2MaxRunRows> vs{};
  int runs = 0;
  for (int k = 0; k < n;) {
    const int end = run_end(n, u, k);
    const int rows = end - k;
    if (runs >= kTabint2MaxRuns) too_large("TABINT2", "runs", kTabint2MaxRuns);
    if (rows > kTabint2MaxRunRows) too_large("TABINT2", "rows in a run", kTabint2MaxRunRows);
    for (int j = 0; j < rows; ++j) {
      zs[static_cast<std::size_t>(j)] = z[k + j];
      vs[static_cast<std::size_t>(j)] = v[k + j];
    }
    run_key[static_cast<std::size_t>(runs)] = u[k];
    run_value[static_cast<std::size_t>(runs)] = SFINEX1(rows, zs.data(), vs.data(), v0);
    ++runs;
    k = end;
  }
  return SFINEX1(runs, run_value.data(), run_key.data(), u0);
}

float TABINT3(std::int32_t n, const float* z, const float* w, const float* u, const float* v,
              float w0, float u0, float v0) {
  std::array<float, kTabint3MaxRuns> run_value{};
  std::array<float, kTabint3MaxRuns> run_key{};
  int runs = 0;
  for (int k = 0; k < n;) {
    const int end = run_end(n, w, k);
    const int rows = end - k;
    if (runs >= kTabint3MaxRuns) too_large("TABINT3", "runs", kTabint3MaxRuns);
    if (rows > kTabint3MaxRunRows) too_large("TABINT3", "rows in a run", kTabint3MaxRunRows);
    // The run's rows are consecutive in the caller's lists: hand them on in place.
    run_key[static_cast<std::size_t>(runs)] = w[k];
    run_value[static_cast<std::size_t>(runs)] = TABINT2(rows, z + k, u + k, v + k, u0, v0);
    ++runs;
    k = end;
  }
  return SFINEX1(runs, run_value.data(), run_key.data(), w0);
}

}  // namespace qv
