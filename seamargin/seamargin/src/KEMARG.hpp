// This program's builds of the sea-margin coefficient and of three of its
// terms. They are the shared terms with the sea-margin program's build
// values: the resistance coefficient C is taken in the scale the task gives
// it, the roughness allowance is added unscaled, the wind term carries no
// factor 1000, and the speed argument (knots) is turned into m/s inside the
// wind term (factor 0.51444) and the shallow-water term (0.514444). The wave
// term is the shared DKWAVE unchanged: it divides its speed loss by the speed
// in knots.
#pragma once

#include "qv/seamargin.hpp"
#include "qv/shipdat.hpp"

namespace qv::seamargin {

// Ke = (C + dCF + dCW + dCA + dCH) / C at the speed S1 in knots; 1 at S1 = 0.
float KEMARG(float S1, float C, const qv::ShipDat& c, const qv::SeaDat& d);
// Roughness and fouling allowance dCF, as the method forms it.
float DKFOULK(const qv::ShipDat& c, const qv::SeaDat& d);
// Wind term dCA, with V = S1 * 0.51444 m/s.
float DKWINDK(float S1, const qv::ShipDat& c, const qv::SeaDat& d);
// Shallow-water term dCH, with V = S1 * 0.514444 m/s.
float DKSHALK(float S1, float C, const qv::ShipDat& c, const qv::SeaDat& d);

}  // namespace qv::seamargin
