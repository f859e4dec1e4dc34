// CHKTSK: the values of a task that no formula of the program can take. The
// speed grid, friction, totals and the sea margin divide by the length, the
// wetted surface, the density, the viscosity, the displacement volume and
// the water depth, and take logarithms of Reynolds numbers that a negative
// speed makes negative; the range table divides by the second length, the
// breadth, the draught, the volume and the prismatic coefficient. Such a task
// is refused before any result file is opened, with one console line for
// each value at fault naming it, so that no result holds Infinity or NaN.
#include <cmath>
#include <string_view>

#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "resistance.hpp"

namespace qv::resistance {

using namespace qv::literals;

bool CHKTSK() {
  const auto& C = SHIPDAT;
  const auto& D = SEADAT;
  bool refused = false;
  auto refuse = [&refused](std::string_view text, float value) {
    qv::con().write_free({text, value});
    refused = true;
  };

  if (!(C(3) > 0.0f)) refuse("ДЛИНА СУДНА ДОЛЖНА БЫТЬ БОЛЬШЕ НУЛЯ, L="_866, C(3));
  if (!(C(8) > 0.0f)) refuse("СМОЧЕННАЯ ПОВЕРХНОСТЬ ДОЛЖНА БЫТЬ БОЛЬШЕ НУЛЯ, S="_866, C(8));
  if (!(C(12) > 0.0f)) refuse("ПЛОТНОСТЬ ВОДЫ ДОЛЖНА БЫТЬ БОЛЬШЕ НУЛЯ, RO="_866, C(12));
  if (!(C(13) > 0.0f)) refuse("ВЯЗКОСТЬ ВОДЫ ДОЛЖНА БЫТЬ БОЛЬШЕ НУЛЯ, NU="_866, C(13));
  for (int i : {18, 21, 22})
    if (C(i) < 0.0f) refuse("СКОРОСТЬ НЕ МОЖЕТ БЫТЬ ОТРИЦАТЕЛЬНОЙ, VS="_866, C(i));
  // Every built-in series takes the displacement volume.
  if (NSI >= 5 && !(C(9) > 0.0f)) refuse("ОБЪЕМНОЕ ВОДОИЗМЕЩЕНИЕ ДОЛЖНО БЫТЬ БОЛЬШЕ НУЛЯ, V="_866, C(9));
  // The shallow-water term of the sea margin divides by the depth.
  if (C(17) <= 0.1f && !(D(11) > 0.0f)) refuse("ГЛУБИНА ВОДЫ ДОЛЖНА БЫТЬ БОЛЬШЕ НУЛЯ, H="_866, D(11));

  // The ship's ratios in the range table, each named by its divisor.
  const auto& R = RANGETAB;
  if (!std::isfinite(R(2, 3))) refuse("ОТНОШЕНИЕ XC/L НЕ ОПРЕДЕЛЕНО, L="_866, C(4));
  if (!std::isfinite(R(3, 3))) refuse("ОТНОШЕНИЕ L/B НЕ ОПРЕДЕЛЕНО, B="_866, C(5));
  if (!std::isfinite(R(4, 3))) refuse("ОТНОШЕНИЕ B/T НЕ ОПРЕДЕЛЕНО, T="_866, C(6));
  if (!std::isfinite(R(5, 3))) {
    if (NSI == 17)
      refuse("ОТНОШЕНИЕ CB/CP НЕ ОПРЕДЕЛЕНО, CP="_866, C(11));
    else if (NSI < 5)  // for the built-in series the volume is named above
      refuse("ОТНОШЕНИЕ L/V^(1/3) НЕ ОПРЕДЕЛЕНО, V="_866, C(9));
  }
  return refused;
}

}  // namespace qv::resistance
