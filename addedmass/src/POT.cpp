// Potentials of the constant-strength source distribution (Hess and Smith,
// 1967) at the panel centroids: each source panel, its image in the centre
// plane and, at finite depth, its images in the sloping bottom (for a double
// body, its images in the free surface and the bottom, ImageSeries), taken as
// point sources of strength sigma·area at their centroids beyond three panel
// diameters of the receiving centroid, and nearer, a panel's own potential
// included, by the closed-form integral over the flat panel
// (panel_integrals.hpp), which the influence factors' pass has mostly taken
// already. The constant −1/(4·3.14) is the method's own value.
//
// The pair loops run in vector form in kernels.cpp, with the same bits as
// the scalar form of scalar_reference.cpp.
#include "POT.hpp"
#include "kernels.hpp"

namespace qv::addedmass {

void POTDW(const PanelSet& p, const ModeColumns& SIGMA, PhiTable& PHI, const NearPotentials* near,
           const Kernels& set) {
  SourceColumns sc;
  source_columns(p, E0, Images::Deep, BotGeo{}, sc);
  set.potentials(sc.cols(), p.F, Images::Deep, near, SIGMA, PHI);
}

void POTFD(const PanelSet& p, const ModeColumns& SIGMA, const BotGeo& bot, PhiTable& PHI, const NearPotentials* near,
           const Kernels& set) {
  const Images kind = finite_images(bot.LAYER);
  SourceColumns sc;
  source_columns(p, E0, kind, bot, sc);
  set.potentials(sc.cols(), p.F, kind, near, SIGMA, PHI);
}

void POTENTIALS(const PanelSet& p, const ModeColumns& SIGMA, const BotGeo& bot, PhiTable& PHI,
                const NearPotentials* near, const Kernels& set) {
  if (images_of(bot.H, bot.LAYER).potentials == Images::Deep)
    POTDW(p, SIGMA, PHI, near, set);
  else
    POTFD(p, SIGMA, bot, PHI, near, set);
}

}  // namespace qv::addedmass
