// Potentials of the constant-strength source distribution (Hess and Smith,
// 1967) at the panel centroids, each source taken as a point source of
// strength sigma·area at its centroid, with its image in the centre plane
// and, at finite depth, its images in the sloping bottom. The constant
// −1/(4·3.14) is the method's own value, kept so that results do not change.
#include <cmath>

#include "POT.hpp"

namespace qv::am {

namespace {

constexpr float E0 = -0.07961783f;  // −1/(4·3.14)
constexpr float RGUARD = 0.01f;     // a distance of exactly 0

// |(a, b, c)| in single precision, 0.01 when exactly 0.
inline float dist(float a, float b, float c) {
  const float r = sgl(std::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b +
                              static_cast<double>(c) * c));
  return r == 0.0f ? RGUARD : r;
}

// Adds sigma(j,m)·Sf (modes 1, 3, 5) and sigma(j,m)·Df (modes 2, 4, 6).
inline void accumulate(double phi[6], const ModeColumns& s, std::size_t j, float Sf, float Df) {
  phi[0] += static_cast<double>(s[0][j]) * Sf;
  phi[2] += static_cast<double>(s[2][j]) * Sf;
  phi[4] += static_cast<double>(s[4][j]) * Sf;
  phi[1] += static_cast<double>(s[1][j]) * Df;
  phi[3] += static_cast<double>(s[3][j]) * Df;
  phi[5] += static_cast<double>(s[5][j]) * Df;
}

// The common walk: for every receiving panel i and source j, `factors`
// gives the symmetric and antisymmetric factors of the pair.
template <class Factors>
void potentials(const PanelSet& p, const ModeColumns& s, PhiTable& PHI, Factors factors) {
  const int F = p.F;
  for (int i = 0; i < F; ++i) {
    const auto si = static_cast<std::size_t>(i);
    double phi[6] = {0, 0, 0, 0, 0, 0};
    for (int j = 0; j < F; ++j) {
      const auto sj = static_cast<std::size_t>(j);
      const float dx = sgl(static_cast<double>(p.PCX[sj]) - p.PCX[si]);
      const float dy = sgl(static_cast<double>(p.PCY[sj]) - p.PCY[si]);
      const float dz = sgl(static_cast<double>(p.PCZ[sj]) - p.PCZ[si]);
      const float dyi = sgl(-static_cast<double>(p.PCY[sj]) - p.PCY[si]);
      const float Ej = sgl(static_cast<double>(p.PAREA[sj]) * E0);
      float Sf, Df;
      factors(si, sj, dx, dy, dz, dyi, Ej, Sf, Df);
      accumulate(phi, s, sj, Sf, Df);
    }
    for (std::size_t m = 0; m < 6; ++m) PHI[m][si] = phi[m];
  }
}

}  // namespace

void POTDW(const PanelSet& p, const ModeColumns& SIGMA, float RNEAR, PhiTable& PHI) {
  potentials(p, SIGMA, PHI,
             [RNEAR](std::size_t i, std::size_t j, float dx, float dy, float dz, float dyi, float Ej,
                     float& Sf, float& Df) {
               const double ri = dist(dx, dyi, dz);
               if (i == j) {
                 // The image alone; none when it lies within the near radius.
                 const float G = ri < RNEAR ? 0.0f : sgl(Ej / ri);
                 Sf = G;
                 Df = -G;
               } else {
                 const double rd = dist(dx, dy, dz);
                 Sf = sgl((rd + ri) * Ej / (rd * ri));
                 Df = sgl((ri - rd) * Ej / (rd * ri));
               }
             });
}

void POTFD(const PanelSet& p, const ModeColumns& SIGMA, float RNEAR, const BotGeo& bot,
           PhiTable& PHI) {
  // Bottom images of the centroids.
  std::array<float, MAXPAN> xb{}, zb{};
  for (int j = 0; j < p.F; ++j) {
    const auto sj = static_cast<std::size_t>(j);
    BOTIMG(bot, p.PCX[sj], p.PCZ[sj], xb[sj], zb[sj]);
  }
  potentials(p, SIGMA, PHI,
             [&](std::size_t i, std::size_t j, float dx, float dy, float dz, float dyi, float Ej,
                 float& Sf, float& Df) {
               const double ri = dist(dx, dyi, dz);
               const float bx = sgl(static_cast<double>(xb[j]) - p.PCX[i]);
               const float bz = sgl(static_cast<double>(zb[j]) - p.PCZ[i]);
               const double rb = dist(bx, dy, bz), rbi = dist(bx, dyi, bz);
               if (i == j && ri < RNEAR) {
                 Sf = sgl((rb + rbi) * Ej / (rb * rbi));
                 Df = sgl((rbi - rb) * Ej / (rb * rbi));
               } else if (i == j) {
                 Sf = sgl(Ej * (1.0 / rb + (1.0 / rbi + 1.0 / ri)));
                 Df = sgl(Ej * (1.0 / rb - (1.0 / rbi + 1.0 / ri)));
               } else {
                 const double rd = dist(dx, dy, dz);
                 Sf = sgl(Ej * ((1.0 / rb + 1.0 / rd) + (1.0 / rbi + 1.0 / ri)));
                 Df = sgl(Ej * ((1.0 / rb + 1.0 / rd) - (1.0 / rbi + 1.0 / ri)));
               }
             });
}

}  // namespace qv::am
