// Single-precision arithmetic of the methods: each formula is evaluated in
// double precision and rounded to a 32-bit float where its result is stored.
// Powers, logarithms and square roots take a single-precision argument (the
// value a variable holds) and give a single-precision result.
#pragma once

#include <cmath>

namespace qv {

// A double-precision value stored in a single-precision variable.
inline float sgl(double x) { return static_cast<float>(x); }

// x^y with x rounded to single precision first.
inline float pow_single(double x, double y) {
  return static_cast<float>(std::pow(static_cast<double>(static_cast<float>(x)), y));
}
inline float log10_single(double x) { return static_cast<float>(std::log10(static_cast<double>(static_cast<float>(x)))); }
inline float sqrt_single(double x) { return static_cast<float>(std::sqrt(static_cast<double>(static_cast<float>(x)))); }
inline float exp_single(double x) { return static_cast<float>(std::exp(static_cast<double>(static_cast<float>(x)))); }

}  // namespace qv
