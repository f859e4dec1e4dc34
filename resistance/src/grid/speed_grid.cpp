// SPEEDS: the ten-speed grid of the resistance program from the task's three
// speeds, with speed in m/s, its square and the Froude number (by length, or
// by the cube root of the displacement volume for the series drawn over it:
// the Froude basis of the series' row of the registry).
#include <array>
#include <cmath>

#include "qv/units.hpp"
#include "resistance.hpp"
#include "series/registry.hpp"

namespace qv::resistance {

namespace {
constexpr double g = qv::units::kG;
}  // namespace

float volumetric_froude(const State& s, float v) {
  const float d =
      static_cast<float>(std::sqrt(g * std::pow(static_cast<double>(s.SHIPDAT(9)), static_cast<double>(0.333333f))));
  return static_cast<float>(static_cast<double>(v) / d);
}

std::array<float, 10> grid_speeds(const qv::ShipDat& C) {
  // Speeds 1 to 7 step by one eighth of the span C(18)..C(21); speed 8 is
  // C(21), speed 9 midway to C(22), speed 10 is C(22).
  std::array<float, 10> v{};
  const float step = static_cast<float>((static_cast<double>(C(21)) - C(18)) / 8.0);
  for (int i = 1; i <= 10; ++i)
    v[static_cast<std::size_t>(i - 1)] = static_cast<float>(C(18) + (i - 1) * static_cast<double>(step));
  v[7] = C(21);
  v[8] = static_cast<float>((static_cast<double>(C(22)) + C(21)) / 2.0);
  v[9] = C(22);
  return v;
}

void SPEEDS(State& s) {
  const auto& C = s.SHIPDAT;
  auto& T = s.RESTAB;
  const Series* series = series_of(s.NSI);
  const bool by_volume = series != nullptr && series->froude == FroudeBasis::Volume;
  const float d_length = static_cast<float>(std::sqrt(g * C(3)));
  const std::array<float, 10> v = grid_speeds(C);
  for (int i = 1; i <= 10; ++i) T(1, i) = v[static_cast<std::size_t>(i - 1)];
  for (int i = 1; i <= 10; ++i) {
    T(2, i) = static_cast<float>(T(1, i) * static_cast<double>(qv::units::kKnot7));
    T(3, i) = static_cast<float>(static_cast<double>(T(2, i)) * T(2, i));
    T(4, i) = by_volume ? volumetric_froude(s, T(2, i)) : static_cast<float>(static_cast<double>(T(2, i)) / d_length);
  }
}

}  // namespace qv::resistance
