// The sea-margin coefficient in this program's build: the shared terms of
// the sea-margin method (roughness after Bowden and Davison, wave speed
// loss, Isherwood's wind force, shallow-water speed loss; qv/seamargin.hpp)
// with kSeaMarginProgramBuild. See KEMARG.hpp for what the build changes.
#include "KEMARG.hpp"

namespace qv::seamargin {

namespace {
constexpr const qv::SeaMarginBuild& kBuild = qv::kSeaMarginProgramBuild;
}

float KEMARG(float S1, float C, const qv::ShipDat& c, const qv::SeaDat& d) {
  return qv::sea_margin(kBuild, S1, C, c, d);
}

float DKFOULK(const qv::ShipDat& c, const qv::SeaDat& d) { return qv::roughness_term(kBuild, c, d); }

float DKWINDK(float S1, const qv::ShipDat& c, const qv::SeaDat& d) { return qv::wind_term(kBuild, S1, c, d); }

float DKSHALK(float S1, float C, const qv::ShipDat& c, const qv::SeaDat& d) {
  return qv::shallow_term(kBuild, S1, C, c, d);
}

}  // namespace qv::seamargin
