// Sea-margin coefficient Ke = (C + dCF + dCW + dCA + dCH) / C: SEAMARG with
// its terms DKFOUL, DKWAVE, DKWIND and DKSHAL.
//
// Sources of the terms:
//  * roughness and fouling: the Bowden-Davison roughness allowance (1974, in
//    the form adopted by the ITTC in 1978), dCF = 0.105 (k/L)^(1/3) with k in
//    micrometres, taken relative to the standard roughness of 150 um, after a
//    polynomial growth of the roughness with the fouling time;
//  * waves: the speed loss tabulated over ship length and wave parameter,
//    scaled by block-coefficient and heading factors, turned into added
//    resistance by the cube of the speed ratio;
//  * wind: the longitudinal wind-force coefficient of Isherwood's regression
//    (1973) at the relative wind angle, against its head-wind value, with a
//    wind-profile factor on the wind speed;
//  * shallow water: a speed loss from the depth Froude parameter V^2/h and the
//    ratio A^2/h^4 of section area to depth, as a resistance increase by the
//    cube of the speed ratio.
//
// Departures from the published formulas above, each where they would give
// a wrong Ke:
//  * the resistance program's C is the coefficient x1000, so the roughness
//    term (about 0.0003 against C near 2.5) is multiplied by the scale of C
//    (SeaMarginBuild::coef_scale) where Ke adds it; unscaled it would be
//    lost.
//  * at a speed of 0 the wave, wind and shallow-water terms divide by zero;
//    Ke is taken as 1 there, so no NaN reaches a result.
//  * a ship type outside 1..11 has no entry in the type lists: the wind term
//    is then NaN without reading them, and wind_ship_type_valid lets the
//    host refuse such a task before it writes anything.
// Isherwood's A3 at 60 degrees is -0.104, as published (isherwood.hpp).
#include "qv/seamargin.hpp"

#include <cmath>
#include <limits>

#include "qv/interp.hpp"
#include "qv/isherwood.hpp"

namespace qv {

namespace {

namespace data = seamargin_data;
namespace ish = isherwood;

float f32(double v) { return static_cast<float>(v); }

constexpr auto kCbArg = table_column(data::kCbFactor, 0);
constexpr auto kCbVal = table_column(data::kCbFactor, 1);
constexpr auto kHeadingArg = table_column(data::kHeadingFactor, 0);
constexpr auto kHeadingVal = table_column(data::kHeadingFactor, 1);
constexpr auto kProfileArg = table_column(data::kWindProfile, 0);
constexpr auto kProfileVal = table_column(data::kWindProfile, 1);

// Added resistance C (x^3 - 1) of a speed loss dv at the speed V, x = 1 + dv/V.
float cube_term(double C, double dv, double V) {
  const double x = 1.0 + dv / V;
  return f32(C * (x * x * x - 1.0));
}

}  // namespace

int wind_ship_type(const SeaDat& d) {
  const double k = std::trunc(static_cast<double>(d(7)) + 0.5);
  if (!(k >= 1.0 && k <= ish::kShipTypes)) return 0;  // a NaN lands here too
  return static_cast<int>(k);
}

bool wind_ship_type_valid(const SeaDat& d) { return wind_ship_type(d) != 0; }

float roughness_term(const SeaMarginBuild& build, const ShipDat& c, const SeaDat& d) {
  const double t = d(1);
  const double k = d(2);
  const float kg = f32(
      k * ((((0.00010874793f * t - 0.0019781f) * t + 0.0108798f) * t + 0.0078064f) * t +
           1.0047939f));
  if (!(kg >= 150.0f)) return 0.0f;
  const float a = f32(std::pow(static_cast<double>(kg), static_cast<double>(0.333333f)));
  const float b = f32(0.00105f * static_cast<double>(a) - 0.005579f);
  (void)build;
  return f32(b / std::pow(static_cast<double>(c(3)), static_cast<double>(0.33333f)));
}

float DKWAVE(float S1, float C, const ShipDat& c, const SeaDat& d) {
  const float hw = d(3);
  if (hw < 1.0f) return 0.0f;
  const float loss = TABINT2(20, data::kWaveRows.z.data(), data::kWaveRows.u.data(),
                             data::kWaveRows.v.data(), c(3), hw);
  const float fcb = SFINEX1(4, kCbVal.data(), kCbArg.data(), c(10));
  const float fbeta = SFINEX1(19, kHeadingVal.data(), kHeadingArg.data(), std::fabs(d(4)));
  const float dv = f32(static_cast<double>(loss) * fcb * fbeta);
  return cube_term(C, dv, S1);
}

float wind_term(const SeaMarginBuild& build, float S1, const ShipDat& c, const SeaDat& d) {
  const int K = wind_ship_type(d);
  if (K == 0) return std::numeric_limits<float>::quiet_NaN();
  const std::size_t k = static_cast<std::size_t>(K - 1);

  const float arg = f32(0.5f * static_cast<double>(d(8)) + 0.4f * static_cast<double>(d(10)));
  const float Wz =
      f32(static_cast<double>(SFINEX1(14, kProfileVal.data(), kProfileArg.data(), arg)) * d(5));

  const float V = f32(static_cast<double>(S1) * build.wind_speed_factor);
  const double v = V;
  const double wz = Wz;
  const float sum_sq = f32(v * v + wz * wz);
  const float twice = f32(2.0 * v * wz);
  const float psi = d(6);
  const float rad = f32(static_cast<double>(psi) * 3.1415927f / 180.0);
  const float Vr = f32(std::sqrt(std::cos(static_cast<double>(rad)) * twice + sum_sq));

  // Head-wind coefficient, summed A0 + A1 P1 + ... + A6 P6 and rounded once.
  double cx0 = ish::kA[0][0];
  for (std::size_t j = 1; j <= 6; ++j)
    cx0 += static_cast<double>(ish::kA[j][0]) * ish::kP[j][k];
  const float Cx0 = f32(cx0);

  // Coefficient at the wind angle, rounded after every added product.
  float Cx = SFINEX1(ish::kAngles, ish::kA[0].data(), ish::kAngle.data(), psi);
  for (std::size_t j = 1; j <= 6; ++j) {
    const float aj = SFINEX1(ish::kAngles, ish::kA[j].data(), ish::kAngle.data(), psi);
    Cx = f32(static_cast<double>(aj) * ish::kP[j][k] + Cx);
  }

  const float AT = f32(static_cast<double>(ish::kP[2][k]) * c(5) * c(5) / 2.0);
  const double vr = Vr;
  return f32((Cx * vr * vr / v / v - Cx0) * d(9) * AT / c(12) / c(8) * build.coef_scale);
}

float shallow_term(const SeaMarginBuild& build, float S1, float C, const ShipDat& /*c*/,
                   const SeaDat& d) {
  const double V = f32(static_cast<double>(S1) * build.shallow_speed_factor);
  const double h = d(11);
  const double A = d(12);
  const float f = f32(V * V / h);
  const float g = f32(0.9f * (A * A) / ((h * h) * (h * h)));
  const float fm = f32(static_cast<double>(f) - 8.69f);
  double dv;
  if (f < 10.0f) {
    dv = V * g / (g + 1.0);
  } else {
    const double m = fm;
    const float D = f32((g + 1.0) + 0.00013f * (m * m + (4.0 * V / h) * m));
    dv = (V * g + V * 0.00013f * m * m) / D;
  }
  return cube_term(C, dv, V);
}

float sea_margin(const SeaMarginBuild& build, float S1, float C, const ShipDat& c,
                 const SeaDat& d) {
  if (S1 == 0.0f) return 1.0f;
  const float dcf = roughness_term(build, c, d);
  const float dcw = DKWAVE(S1, C, c, d);
  const float dca = wind_term(build, S1, c, d);
  const float dch = shallow_term(build, S1, C, c, d);
  // dCF is formed as the single value of the method; it is brought to the
  // scale of C where it is added.
  const double sum = (((static_cast<double>(C) + static_cast<double>(build.coef_scale) * dcf) + dcw) + dca) + dch;
  return f32(sum / C);
}

float SEAMARG(float S1, float C, const ShipDat& c, const SeaDat& d) {
  return sea_margin(kResistanceBuild, S1, C, c, d);
}

float DKFOUL(const ShipDat& c, const SeaDat& d) { return roughness_term(kResistanceBuild, c, d); }

float DKWIND(float S1, const ShipDat& c, const SeaDat& d) {
  return wind_term(kResistanceBuild, S1, c, d);
}

float DKSHAL(float S1, float C, const ShipDat& c, const SeaDat& d) {
  return shallow_term(kResistanceBuild, S1, C, c, d);
}

}  // namespace qv
