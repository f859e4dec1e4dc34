// Potentials of the six modes at the panel centroids, and the added masses
// integrated from them.
//
// Driver's calls after T5AB (strengths in BC, `bot` and `near` as T5AB left
// them):
//
//     POTENTIALS(pan, BC, bot, PHI, &near);
//     for (int k = 1; k <= 6; ++k) {
//       std::array<double, 6> FRC;
//       ADDMAS(pan, k, PHI, set.RHO, FRC);
//       for (int i = 1; i <= 6; ++i)
//         LAM[i-1][k-1] = (i % 2 == k % 2) ? static_cast<float>(FRC[i-1] / 2.0) : 0.0f;
//     }
#pragma once

#include <array>

#include "hull.hpp"
#include "panel_integrals.hpp"
#include "solver.hpp"

namespace qv::addedmass {

// Potentials in double precision: column k-1 is mode k, entry i-1 panel i.
using PhiTable = std::array<std::array<double, MAXPAN>, 6>;

// Deep water: sources and their centre-plane images. The near pairs whose
// factors `near` holds, as INFLU kept them for the same panels and images,
// are read from it, the others integrated here (all of them when INFLU took
// other images: the bottom's at a depth over 1000). `set` as in solver.hpp.
void POTDW(const PanelSet& pan, const ModeColumns& SIGMA, PhiTable& PHI, const NearPotentials* near = nullptr,
           const Kernels& set = kernels());
// Finite depth: also the bottom images and their centre-plane images; for a
// double body (bot.LAYER) its images in the free surface and the bottom.
void POTFD(const PanelSet& pan, const ModeColumns& SIGMA, const BotGeo& bot, PhiTable& PHI,
           const NearPotentials* near = nullptr, const Kernels& set = kernels());
// The potentials at the images the run takes for them (images_of, with the
// depth bot.H and bot.LAYER as T5AB left them): POTDW or POTFD.
void POTENTIALS(const PanelSet& pan, const ModeColumns& SIGMA, const BotGeo& bot, PhiTable& PHI,
                const NearPotentials* near = nullptr, const Kernels& set = kernels());
// Six sums of pressure times generalised normal for mode k (doubled).
void ADDMAS(const PanelSet& pan, int k, const PhiTable& PHI, float RHO, std::array<double, 6>& FRC);

}  // namespace qv::addedmass
