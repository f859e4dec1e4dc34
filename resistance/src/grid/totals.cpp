// CREZ2: totals of the resistance program over the ten speeds: Reynolds
// number, frictional resistance coefficient by the Prandtl-Schlichting line
// (the ITTC-1957 line for the series drawn over it), the three additional
// coefficients, total coefficient, resistance, effective power and the same
// with the sea-margin coefficient; and "resist.dat" for the stopping program.
//
// Departures: none in the formulas. At a grid speed of 0 the sea-margin
// routine gives Ke = 1 (its wave, wind and shallow-water terms would divide
// by the speed), and the roughness allowance enters Ke in the x1000 scale of
// C. All ten speeds are computed before "resist.dat" is opened: results
// that are no physical resistance or too wide for the fields of the result
// files are refused first (CHKREZ).
#include <array>
#include <cmath>

#include "qv/interp.hpp"
#include "qv/records.hpp"
#include "qv/seamargin.hpp"
#include "resistance.hpp"

namespace qv::resistance {
namespace {

// Series 3, variant 4: reduction factor of the residual resistance over the
// Froude number.
constexpr float kS3V4Fn[9] = {0.14f, 0.16f, 0.18f, 0.20f, 0.22f, 0.24f, 0.26f, 0.28f, 0.30f};
constexpr float kS3V4F[9] = {0.87f, 0.82f, 0.775f, 0.74f, 0.715f, 0.707f, 0.72f, 0.758f, 0.818f};

}  // namespace

void CREZ2(std::int32_t& IER) {
  const auto& C = SHIPDAT;
  auto& T = RESTAB;
  IER = 1;

  const float a = static_cast<float>(static_cast<double>(C(3)) / C(13));
  const float b = static_cast<float>(static_cast<double>(C(12)) * 0.5 * C(8));
  const int q = row_offset();
  std::array<float, 10> ke_of_speed{};

  for (int i = 1; i <= 10; ++i) {
    T(9 + q, i) = static_cast<float>(static_cast<double>(T(2, i)) * a / 100.0);
    const double lg_re = std::log10(static_cast<double>(T(9 + q, i))) + 8.0;
    T(10 + q, i) = static_cast<float>(static_cast<double>(0.455f) / std::pow(lg_re, static_cast<double>(2.58f)) * 1000.0);
    if (NSI == 11 || NSI == 12 || NSI == 19) {
      const double l = std::log10(static_cast<double>(T(9 + q, i)) * 1.0e8) - 2.0;
      T(10 + q, i) = static_cast<float>(75.0 / (l * l));
    }
    double factor = 1.0;
    if (C(28) == 2.0f && NSI == 14) factor = 2.0;
    if (C(28) == 2.0f && NSI == 19) factor = static_cast<double>(2.84f);
    if (C(27) == 2.0f && NSI == 15) factor = 2.0;
    if (C(27) == 3.0f && NSI == 15) factor = 3.0;
    if (factor != 1.0) T(10 + q, i) = static_cast<float>(T(10 + q, i) * factor);
    T(11 + q, i) = C(14);
    T(12 + q, i) = C(15);
    T(13 + q, i) = C(16);
    if (C(24) == 3.0f && C(25) == 4.0f) {
      float f = qv::SFINEX1(9, kS3V4F, kS3V4Fn, T(4, i));
      if (f > 1.0f) f = 1.0f;
      T(8 + q, i) = static_cast<float>(static_cast<double>(T(8 + q, i)) * f);
    }
    T(14 + q, i) = static_cast<float>(static_cast<double>(T(8 + q, i)) + T(10 + q, i) + T(11 + q, i) +
                                      T(12 + q, i) + T(13 + q, i));
    T(15 + q, i) = static_cast<float>(static_cast<double>(T(14 + q, i)) * b * T(3, i) / 1.0e6);
    T(16 + q, i) = static_cast<float>(static_cast<double>(T(15 + q, i)) / static_cast<double>(9.81f) * 1000.0);
    T(17 + q, i) = static_cast<float>(static_cast<double>(T(15 + q, i)) * T(2, i));
    T(18 + q, i) = static_cast<float>(static_cast<double>(T(17 + q, i)) * static_cast<double>(1.36f));
    // The user's sea-margin coefficient when given, else the computed one
    // (1 at a speed of 0, where the terms have no meaning).
    const float ke = (C(17) > 0.1f) ? C(17) : qv::SEAMARG(T(1, i), T(14 + q, i), SHIPDAT, SEADAT);
    for (int r = 15; r <= 18; ++r) T(r + 4 + q, i) = static_cast<float>(static_cast<double>(T(r + q, i)) * ke);
    ke_of_speed[static_cast<std::size_t>(i - 1)] = ke;
  }

  // Nothing is written of results that are no physical resistance or too
  // wide for the fields of the result files.
  CHKREZ(ke_of_speed);
  qv::Unit out(2);
  out.open_or_create("resist.dat");
  static const qv::Format kRecord("(5f10.2)");
  for (int i : {1, 3, 6, 8, 10})
    out.write(kRecord, {T(1, i), T(15 + q, i), T(19 + q, i), T(17 + q, i), T(21 + q, i)});
  out.close();
}

}  // namespace qv::resistance
