// WINDCOEF: longitudinal force CX, lateral force CY and yaw moment CN of a
// ship at 19 relative wind angles by Isherwood's regression (R. M.
// Isherwood, "Wind resistance of merchant ships", Trans. RINA 115, 1973):
// each coefficient a linear combination of the ratios 2AL/L^2, 2AT/B^2,
// L/B, S/L, C/L, the number of groups of masts M and AS/AL, with the
// published coefficients (ISHTAB.hpp, qv/isherwood.hpp). The ratios are the
// ship's own when all its areas and lengths are given, else the typical
// values of ship type M.
//
// Departures from the regression as carried over from earlier builds:
//  * A3 at 60 degrees is -0.104 as published (it stood as -0.107).
//  * An M for which the lists have no entry (below 1 with the ship's own
//    areas; outside 1 .. 11 for a ship type) is refused with a console line
//    naming it and the code kRefusedShip, instead of reading or writing
//    outside the lists. So is a ship whose coefficients come out no finite
//    number (ratios beyond single precision), which no report may hold.
#include "WINDCOEF.hpp"

#include <cmath>

#include "ISHTAB.hpp"
#include "qv/console.hpp"
#include "qv/single.hpp"

namespace ishercof {

namespace {

namespace ish = qv::isherwood;
using qv::sgl;

constexpr std::int32_t kMostMastGroups = 7;

// Sum c[0] + c[1] P[1] + ... + c[n-1] P[n-1] from left to right in double,
// stored once; P[k] of the entry for each c[k].
template <std::size_t N>
float combination(const float (&row)[N], const std::array<int, N - 2>& ratio, const TypeEntry& e) {
  double sum = row[1];
  for (std::size_t k = 2; k < N; ++k) sum += static_cast<double>(row[k]) * e.P[static_cast<std::size_t>(ratio[k - 2])];
  return sgl(sum);
}

}  // namespace

TypeEntry typical_entry(int K) {
  const std::size_t k = static_cast<std::size_t>(K - 1);
  TypeEntry e;
  for (std::size_t j = 1; j <= 6; ++j) e.P[j] = ish::kP[j][k];
  e.P[7] = kAsOverAl[k];
  return e;
}

TypeEntry own_entry(const WindShip& ship) {
  const double L = ship.X[0], B = ship.X[1], AL = ship.X[2], AS = ship.X[3], AT = ship.X[4], S = ship.X[5],
               C = ship.X[6];
  TypeEntry e;
  e.P[6] = static_cast<float>(ship.M);
  e.P[1] = sgl(2.0 * AL / (L * L));
  e.P[2] = sgl(2.0 * AT / (B * B));
  e.P[3] = sgl(L / B);
  e.P[4] = sgl(S / L);
  e.P[5] = sgl(C / L);
  e.P[7] = sgl(AS / AL);
  return e;
}

float range_code(const TypeEntry& e) {
  float code = 0.0f;
  if (e.P[1] > 0.246f || e.P[1] < 0.072f) code = 1.0f;
  if (e.P[2] > 2.32f || e.P[2] < 0.88f) code = 2.0f;
  if (e.P[3] > 9.75f || e.P[3] < 4.0f) code = 3.0f;
  return code;
}

WindCoefficients regression(const TypeEntry& e, bool no_superstructure) {
  // The ratio each coefficient after the constant one multiplies.
  static constexpr std::array<int, 6> kAx = {1, 2, 3, 4, 5, 6};
  static constexpr std::array<int, 6> kBy = {1, 2, 3, 4, 5, 7};
  static constexpr std::array<int, 5> kCn = {1, 2, 3, 4, 5};
  WindCoefficients r;
  for (std::size_t q = 0; q < static_cast<std::size_t>(ish::kAngles); ++q) {
    r.angle[q] = ish::kAngle[q];
    r.cx[q] = combination(ish::kLongitudinal[q], kAx, e);
    r.cy[q] = combination(kLateral[q], kBy, e);
    if (no_superstructure && q >= 12 && q <= 15) r.cy[q] = 0.0f;  // 120 to 150 degrees
    r.cn[q] = combination(kYaw[q], kCn, e);
  }
  return r;
}

void WINDCOEF(WindShip& ship, WindCoefficients& r, float& ERR) {
  auto& con = qv::con();
  ERR = 0.0f;
  const auto& X = ship.X;
  const bool own = X[2] != 0.0f && X[3] != 0.0f && X[4] != 0.0f && X[5] != 0.0f && X[6] != 0.0f;
  TypeEntry e;
  if (own) {
    if (ship.M < 1) {
      con.write_free({"Number of groups of masts M must be at least 1!!! M=", ship.M});
      ERR = kRefusedShip;
      return;
    }
    if (ship.M > kMostMastGroups) ship.M = kMostMastGroups;
    con.write_free({ship.M});
    e = own_entry(ship);
    con.write_free({e.P[1], e.P[2], e.P[3], e.P[4], e.P[5], e.P[7]});
    ERR = range_code(e);
    con.write_free({ERR});
  } else {
    if (ship.M < 1 || ship.M > ish::kShipTypes) {
      con.write_free({"Ship type M must be 1 to 11 when an area or length is 0!!! M=", ship.M});
      ERR = kRefusedShip;
      return;
    }
    e = typical_entry(ship.M);
  }
  if (ERR != 0.0f) return;

  const WindCoefficients w = regression(e, X[3] == 0.0f);
  for (std::size_t q = 0; q < w.angle.size(); ++q) {
    if (std::isfinite(w.cx[q]) && std::isfinite(w.cy[q]) && std::isfinite(w.cn[q])) continue;
    con.write_free({"Wind coefficients are no finite numbers!!! S/L,C/L,AS/AL=", e.P[4], e.P[5], e.P[7]});
    ERR = kRefusedShip;
    return;
  }
  r = w;
}

}  // namespace ishercof
