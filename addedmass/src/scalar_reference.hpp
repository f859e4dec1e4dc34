// The solver's heavy loops in their plain scalar form, one panel pair or one
// abscissa at a time, exactly as the vector forms must reproduce them: the
// influence factors, the Gauss-Seidel sweep, the potentials of both depths
// and the running sums of the equivalent ellipsoid. They are the yardstick
// of the benchmark and the oracle of the tests that hold the vector forms to
// the same bits. The program itself calls only ELLTERMS (below): for the
// first abscissa, and for the few whose square root the vector form cannot
// settle alone.
#pragma once

#include <cmath>

#include "INT_ELL.hpp"
#include "POT.hpp"
#include "solver.hpp"

namespace qv::am::scalar {

// Same arguments and results as qv::am::INFLU, SWEEP, POTDW, POTFD, ELLSUMS.
void INFLU(const PanelSet& pan, bool deep, const BotGeo& bot, Influence& inf);
float SWEEP(const Influence& inf, const ModeColumns& BC, SigTable& SIG);
void POTDW(const PanelSet& pan, const ModeColumns& SIGMA, PhiTable& PHI);
void POTFD(const PanelSet& pan, const ModeColumns& SIGMA, const BotGeo& bot, PhiTable& PHI);
EllSums ELLSUMS(float A, float B, float C);

// The three integrands at abscissa t for the squared semi-axes a2, b2, c2:
// the root of the product formed in extended precision and rounded to single
// precision, each term a double quotient rounded to single precision.
inline void ELLTERMS(double a2, double b2, double c2, float t, float& fa, float& fb, float& fc) {
  const double at = a2 + t, bt = b2 + t, ct = c2 + t;
  const long double prod = static_cast<long double>(at) * bt * ct;
  const float D = static_cast<float>(std::sqrt(prod));
  fa = static_cast<float>((1.0 / at) / D);
  fb = static_cast<float>((1.0 / bt) / D);
  fc = static_cast<float>((1.0 / ct) / D);
}

}  // namespace qv::am::scalar
