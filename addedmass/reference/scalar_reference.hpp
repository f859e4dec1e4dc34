// The solver's heavy loops in their plain scalar form, one panel pair or one
// abscissa at a time, exactly as the vector forms of the program's kernels
// (src/kernels.cpp) must reproduce them: the influence factors, the
// Gauss-Seidel sweep, the potentials of both depths and the running sums of
// the equivalent ellipsoid. They are the yardstick of the benchmark and the
// oracle of the tests that hold the vector forms to the same bits; the
// program does not link them. Both forms take the integrands of the
// ellipsoid from the program's ELLTERMS (INT_ELL.hpp).
#pragma once

#include "INT_ELL.hpp"
#include "POT.hpp"
#include "solver.hpp"

namespace qv::addedmass::scalar {

// Same arguments and results as qv::addedmass::INFLU, SWEEP, POTDW, POTFD, ELLSUMS.
void INFLU(const PanelSet& pan, Images kind, const BotGeo& bot, Influence& inf);
float SWEEP(const Influence& inf, const ModeColumns& BC, SigTable& SIG);
void POTDW(const PanelSet& pan, const ModeColumns& SIGMA, PhiTable& PHI);
void POTFD(const PanelSet& pan, const ModeColumns& SIGMA, const BotGeo& bot, PhiTable& PHI);
EllSums ELLSUMS(float A, float B, float C);

}  // namespace qv::addedmass::scalar
