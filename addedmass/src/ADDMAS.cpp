// Added masses from the panel potentials: lambda(l,k) = −rho·∫ phi_k·n_l dS
// over the wetted surface (Newman, Marine Hydrodynamics, 1977, § 4.13),
// summed over the panels of one side and doubled for the other.
#include "POT.hpp"

namespace qv::addedmass {

void ADDMAS(const PanelSet& p, int k, const PhiTable& PHI, float RHO, std::array<double, 6>& FRC) {
  FRC.fill(0.0);
  const auto& phi = PHI[static_cast<std::size_t>(k - 1)];
  for (int j = 1; j <= p.F; ++j) {
    const auto sj = static_cast<std::size_t>(j - 1);
    const double pr = static_cast<double>(
        -(static_cast<long double>(RHO) * phi[sj] * static_cast<long double>(p.PAREA[sj])));
    for (int l = 1; l <= 6; ++l) FRC[static_cast<std::size_t>(l - 1)] += GNORM(p, l, j) * pr;
  }
  for (double& v : FRC) v = 2.0 * v;
}

}  // namespace qv::addedmass
