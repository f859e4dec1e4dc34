// Potentials of the constant-strength source distribution (Hess and Smith,
// 1967) at the panel centroids, each source taken as a point source of
// strength sigma·area at its centroid, with its image in the centre plane
// and, at finite depth, its images in the sloping bottom. The constant
// −1/(4·3.14) is the method's own value, kept so that results do not change.
//
// The pair loops run in vector form in kernels.cpp, with the same bits as
// the scalar form of scalar_reference.cpp.
#include <memory>

#include "POT.hpp"
#include "kernels.hpp"

namespace qv::am {

namespace {

constexpr float E0 = -0.07961783f;  // −1/(4·3.14)

// The columns of the pair loops: centroids, weights Ej = area·E0 and, at
// finite depth, the bottom images of the centroids.
struct Columns {
  std::array<double, MAXPAN> E{};
  std::array<float, MAXPAN> xb{}, zb{};
  PairColumns cols(const PanelSet& p) const {
    return {p.PCX.data(), p.PCY.data(), p.PCZ.data(), nullptr, nullptr, nullptr, nullptr,
            E.data(),     xb.data(),    zb.data()};
  }
};

std::unique_ptr<Columns> columns(const PanelSet& p, const BotGeo* bot) {
  auto c = std::make_unique<Columns>();
  for (int j = 0; j < p.F; ++j) {
    const auto sj = static_cast<std::size_t>(j);
    c->E[sj] = sgl(static_cast<double>(p.PAREA[sj]) * E0);
    if (bot) BOTIMG(*bot, p.PCX[sj], p.PCZ[sj], c->xb[sj], c->zb[sj]);
  }
  return c;
}

}  // namespace

void POTDW(const PanelSet& p, const ModeColumns& SIGMA, float RNEAR, PhiTable& PHI) {
  kernels().potentials(columns(p, nullptr)->cols(p), p.F, true, RNEAR, SIGMA, PHI);
}

void POTFD(const PanelSet& p, const ModeColumns& SIGMA, float RNEAR, const BotGeo& bot,
           PhiTable& PHI) {
  kernels().potentials(columns(p, &bot)->cols(p), p.F, false, RNEAR, SIGMA, PHI);
}

}  // namespace qv::am
