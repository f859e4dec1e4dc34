// Frictional resistance coefficient of a ship or a model by the ITTC-1957
// model-ship correlation line, in the single-precision arithmetic of the
// methods (qv/single.hpp).
#pragma once

#include "qv/single.hpp"

namespace qv {

// Cf = 0.075 / (log10 Re - 2)^2: the logarithm taken of the stored Reynolds
// number in single precision, the quotient evaluated in double precision
// and stored. The line has its pole at Re = 100.
inline float ITTC57(float re) {
  const double lg = static_cast<double>(log10_single(re)) - 2.0;
  return sgl(0.075f / (lg * lg));
}

}  // namespace qv
