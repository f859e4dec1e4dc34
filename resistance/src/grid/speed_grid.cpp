// SPEEDS: the ten-speed grid of the resistance program from the task's three
// speeds, with speed in m/s, its square and the Froude number (by length, or
// by the cube root of the displacement volume for the series drawn over it).
// Departures: none.
#include <cmath>

#include "resistance.hpp"

namespace qv::resistance {

namespace {
const double g = 9.81f;
}  // namespace

float volumetric_froude(float v) {
  const float d =
      static_cast<float>(std::sqrt(g * std::pow(static_cast<double>(SHIPDAT(9)), static_cast<double>(0.333333f))));
  return static_cast<float>(static_cast<double>(v) / d);
}

void SPEEDS() {
  const auto& C = SHIPDAT;
  auto& T = RESTAB;
  // Froude number by the cube root of the volume for the series drawn over
  // it, else by length.
  const bool by_volume = NSI == 5 || (NSI >= 8 && NSI <= 14);
  const float d_length = static_cast<float>(std::sqrt(g * C(3)));
  // Speeds 1 to 7 step by one eighth of the span C(18)..C(21); speed 8 is
  // C(21), speed 9 midway to C(22), speed 10 is C(22).
  const float s = static_cast<float>((static_cast<double>(C(21)) - C(18)) / 8.0);
  for (int i = 1; i <= 10; ++i) T(1, i) = static_cast<float>(C(18) + (i - 1) * static_cast<double>(s));
  T(1, 8) = C(21);
  T(1, 9) = static_cast<float>((static_cast<double>(C(22)) + C(21)) / 2.0);
  T(1, 10) = C(22);
  for (int i = 1; i <= 10; ++i) {
    T(2, i) = static_cast<float>(T(1, i) * static_cast<double>(0.5144444f));
    T(3, i) = static_cast<float>(static_cast<double>(T(2, i)) * T(2, i));
    T(4, i) = by_volume ? volumetric_froude(T(2, i)) : static_cast<float>(static_cast<double>(T(2, i)) / d_length);
  }
}

}  // namespace qv::resistance
