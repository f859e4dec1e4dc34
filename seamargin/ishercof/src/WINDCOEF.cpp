// WINDCOEF: longitudinal force CX, lateral force CY and yaw moment CN of a
// ship at 19 relative wind angles by Isherwood's regression (R. M.
// Isherwood, "Wind resistance of merchant ships", Trans. RINA 115, 1973):
// each coefficient a linear combination of the ratios 2AL/L^2, 2AT/B^2,
// L/B, S/L, C/L, the number of groups of masts M and AS/AL, with the
// published coefficients (ISHTAB.hpp, qv/isherwood.hpp). The ratios are the
// ship's own when all its areas and lengths are given, else the typical
// values of ship type M.
//
// Isherwood's A3 at 60 degrees is -0.104, as published.
//
// A ship is refused before its report is begun (refusal) when a value lies
// outside its physical range, when M has no entry in the ship-type lists
// (below 1, or, for a ship type, above 11), or, with the ship's own areas,
// when the superstructure area exceeds the lateral area or the centroid lies
// beyond the length: the ratios the regression takes would then describe no
// ship. Within the ranges every coefficient is a finite number that fits its
// field of the report.
#include "WINDCOEF.hpp"

#include <stdexcept>
#include <string>

#include "ISHTAB.hpp"
#include "qv/console.hpp"
#include "qv/records.hpp"
#include "qv/single.hpp"

namespace qv::ishercof {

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

bool own_data(const WindShip& ship) {
  return ship.AL != 0.0f && ship.AS != 0.0f && ship.AT != 0.0f && ship.S != 0.0f && ship.C != 0.0f;
}

std::optional<qv::Refusal> refusal(const WindShip& ship) {
  if (auto out = qv::first_out_of_range(ship, kRanges)) return out;
  const bool own = own_data(ship);
  if (auto out = qv::out_of_bound(static_cast<float>(ship.M), own ? kMastGroups : kShipType)) {
    // M is a whole number, and named as one: a blank, then its free-format
    // field, as a free-format line writes it.
    out->values.clear();
    out->text += ' ';
    qv::edit::list_int(out->text, ship.M);
    return out;
  }
  if (own && ship.AS > ship.AL)
    return qv::Refusal{"Superstructure area AS must not exceed the lateral area AL!!! AS,AL=", {ship.AS, ship.AL},
                       std::nullopt};
  if (own && ship.C > ship.L)
    return qv::Refusal{"Distance to the centroid C must not exceed the length L!!! C,L=", {ship.C, ship.L},
                       std::nullopt};
  return std::nullopt;
}

TypeEntry own_entry(const WindShip& ship) {
  const double L = ship.L, B = ship.B, AL = ship.AL, AS = ship.AS, AT = ship.AT, S = ship.S, C = ship.C;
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
  if (refusal(ship)) throw std::logic_error("WINDCOEF: a ship outside its ranges");
  auto& con = qv::con();
  ERR = 0.0f;
  TypeEntry e;
  if (own_data(ship)) {
    if (ship.M > kMostMastGroups) ship.M = kMostMastGroups;
    con.write_free({ship.M});
    e = own_entry(ship);
    con.write_free({e.P[1], e.P[2], e.P[3], e.P[4], e.P[5], e.P[7]});
    ERR = range_code(e);
    con.write_free({ERR});
    if (ERR != 0.0f) return;
  } else {
    e = typical_entry(ship.M);
  }
  r = regression(e, ship.AS == 0.0f);
}

}  // namespace qv::ishercof
