// Gaussian elimination with partial pivoting (row interchanges) of a dense
// square matrix in double precision, by blocks of columns so that the
// updates run over rows held in the cache (Golub & Van Loan, Matrix
// Computations, 4th ed., § 3.4).
#pragma once

#include <cstddef>

namespace qv::addedmass {

// Factors the n×n matrix A (row-major) in place into L·U of its rows
// interchanged as piv says (row k with row piv[k], k = 0 … n−1, in turn).
// False when a pivot column holds only zeros or a value that is not a
// finite number: the matrix has no inverse.
bool lu_factor(double* A, std::size_t n, std::size_t* piv);
// Solves A·x = b with the factors of lu_factor; b becomes x.
void lu_solve(const double* A, std::size_t n, const std::size_t* piv, double* b);

}  // namespace qv::addedmass
