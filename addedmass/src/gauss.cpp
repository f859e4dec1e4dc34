// Blocked Gaussian elimination with partial pivoting; see gauss.hpp.
#include "gauss.hpp"

#include <algorithm>
#include <cmath>

namespace qv::addedmass {

namespace {

constexpr std::size_t NB = 48;  // columns a block

// row[j] −= l·from[j] for j in [0, len).
inline void axpy(double* __restrict row, const double* __restrict from, double l, std::size_t len) {
  for (std::size_t j = 0; j < len; ++j) row[j] -= l * from[j];
}

// The same for the four rows from `row` on (rows `stride` apart), each
// with its own factor: the row `from` is read once for all four.
inline void axpy4(double* __restrict row, std::size_t stride, const double* __restrict from, double l0, double l1,
                  double l2, double l3, std::size_t len) {
  double* __restrict r0 = row;
  double* __restrict r1 = row + stride;
  double* __restrict r2 = row + 2 * stride;
  double* __restrict r3 = row + 3 * stride;
  for (std::size_t j = 0; j < len; ++j) {
    const double u = from[j];
    r0[j] -= l0 * u;
    r1[j] -= l1 * u;
    r2[j] -= l2 * u;
    r3[j] -= l3 * u;
  }
}

}  // namespace

bool lu_factor(double* A, std::size_t n, std::size_t* piv) {
  auto at = [A, n](std::size_t i, std::size_t j) -> double& { return A[i * n + j]; };
  for (std::size_t k0 = 0; k0 < n; k0 += NB) {
    const std::size_t k1 = std::min(n, k0 + NB);
    // The block of columns k0 … k1−1, every row below k0.
    for (std::size_t k = k0; k < k1; ++k) {
      std::size_t p = k;
      double big = std::fabs(at(k, k));
      for (std::size_t i = k + 1; i < n; ++i)
        if (std::fabs(at(i, k)) > big) {
          big = std::fabs(at(i, k));
          p = i;
        }
      if (!(big > 0.0) || !std::isfinite(big)) return false;
      piv[k] = p;
      if (p != k) std::swap_ranges(&at(k, 0), &at(k, 0) + n, &at(p, 0));
      const double d = at(k, k);
      for (std::size_t i = k + 1; i < n; ++i) {
        const double l = at(i, k) / d;
        at(i, k) = l;
        axpy(&at(i, k + 1), &at(k, k + 1), l, k1 - k - 1);
      }
    }
    if (k1 == n) break;
    // The rows of U right of the block, then the rows below it.
    for (std::size_t k = k0; k < k1; ++k)
      for (std::size_t i = k + 1; i < k1; ++i) axpy(&at(i, k1), &at(k, k1), at(i, k), n - k1);
    std::size_t i = k1;
    for (; i + 4 <= n; i += 4)
      for (std::size_t k = k0; k < k1; ++k)
        axpy4(&at(i, k1), n, &at(k, k1), at(i, k), at(i + 1, k), at(i + 2, k), at(i + 3, k), n - k1);
    for (; i < n; ++i)
      for (std::size_t k = k0; k < k1; ++k) axpy(&at(i, k1), &at(k, k1), at(i, k), n - k1);
  }
  for (std::size_t i = 0; i < n * n; ++i)
    if (!std::isfinite(A[i])) return false;
  return true;
}

void lu_solve(const double* A, std::size_t n, const std::size_t* piv, double* b) {
  for (std::size_t k = 0; k < n; ++k) std::swap(b[k], b[piv[k]]);
  for (std::size_t i = 0; i < n; ++i) {
    double s = b[i];
    for (std::size_t k = 0; k < i; ++k) s -= A[i * n + k] * b[k];
    b[i] = s;
  }
  for (std::size_t i = n; i-- > 0;) {
    double s = b[i];
    for (std::size_t j = i + 1; j < n; ++j) s -= A[i * n + j] * b[j];
    b[i] = s / A[i * n + i];
  }
}

}  // namespace qv::addedmass
