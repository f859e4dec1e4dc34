// Set-up of the motion model: the mass of the ship with its surge added mass
// and the polar moment of inertia of propeller, shafting and entrained water.
//
// The model always takes a four-bladed screw with blade-area ratio 0.58 (the
// B4-70 propeller whose open-water curves it uses), whatever was read; only
// the blade-width measure c takes the blade-area ratio as read.
#include <cmath>

#include "model.hpp"

namespace qv::stopping {

void INITRP(RvrsState& st, float& /*time*/) {
  const auto& DAN = st.DAN;
  auto& INITRES = st.INITRES;
  const double Lpp = DAN(1), b = DAN(2), Tm = DAN(3), vd = DAN(4), Ro = DAN(5);
  const double Dp = DAN(6), P_D = DAN(14), yx = DAN(17);
  const double Zp = 4.0;

  const float c = static_cast<float>(Dp * DAN(15) / Zp / 0.454f);
  INITRES(2) = c;

  const double Ae_Ao = 0.58f;
  const float Jw = static_cast<float>(0.032f * Ro * std::pow(Dp, 5.0) * Ae_Ao * Ae_Ao * P_D * P_D / Zp);
  INITRES(4) = Jw;

  // Blade term and yx are in thousandths of the unit of J (kg m2 -> t m2).
  const float yx1 = static_cast<float>(
      (0.125f * (0.3f * Zp * c) * std::pow(Dp, 3.0) * (8.0 * Dp * Ae_Ao - 2.4f * c) + yx) / 1000.0);
  INITRES(5) = static_cast<float>(double(yx1) + Jw);

  const float k11 = static_cast<float>((2.0 * Tm / b) * (0.465f * b / Lpp - 0.028f));
  INITRES(6) = k11;
  INITRES(7) = static_cast<float>((double(k11) + 1.0) * Ro * vd);
}

}  // namespace qv::stopping
