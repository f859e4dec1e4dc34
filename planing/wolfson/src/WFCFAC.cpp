// WFSWET, WFCFAC0, WFCFAC1: Wolfson's regression for planing hulls, as a
// wetted surface linear in displacement, length and beam at six volumetric
// Froude numbers, and as the C factor of the power formula
// Pe = Vs^2 907.612 D / (2 C^2 sqrt(L)) regressed at ten volumetric Froude
// numbers on L/B and L/V^(1/3) (variant 0), and on these and the
// wetted-surface length ratio (variant 1). Coefficients in WFTAB.hpp; the
// values between the nodes are interpolated at three points.
//
// The wetted surface inside variant 1's C factor takes the volume in m3
// where the main routine's variant-1 wetted surface takes the displacement
// in t, as the regression is published.
#include "WFCFAC.hpp"

#include <iterator>

#include "WFTAB.hpp"
#include "qv/interp.hpp"
#include "qv/single.hpp"

namespace qv::wolfson {

namespace {

using qv::pow_single;
using qv::sgl;
using qv::sqrt_single;

constexpr float kOneThird = 0.333333f;

static_assert(std::size(WFTAB::kWetted) == 6);
static_assert(std::size(WFTAB::kCFactor0) == kCFactorNodes && std::size(WFTAB::kCFactor1) == kCFactorNodes);

// The ratios x1 = L/B and x2 = L/V^(1/3) of both C-factor regressions.
struct Ratios {
  double x1, x2;
};
Ratios ratios(float L, float B, float V) {
  const float x1 = sgl(static_cast<double>(L) / B);
  const float x2 = sgl(L / static_cast<double>(pow_single(V, kOneThird)));
  return {x1, x2};
}

}  // namespace

void WFSWET(float D, float L, float B, std::array<float, 6>& SWET) {
  for (int j = 0; j < 6; ++j) {
    const float* k = WFTAB::kWetted[j].abc;
    SWET[j] = sgl(static_cast<double>(k[0]) * D + static_cast<double>(k[1]) * L + static_cast<double>(k[2]) * B);
  }
}

CFactorNodes WFCN0(float L, float B, float V) {
  const auto [x1, x2] = ratios(L, B, V);
  CFactorNodes CN{};
  for (int k = 0; k < kCFactorNodes; ++k) {
    const float* u = WFTAB::kCFactor0[k].u;
    CN[k] = sgl(u[0] + u[1] * x2 + u[2] * x1 + u[3] * (x2 * x2) + u[4] * (x1 * x1) + u[5] * (x2 * x2 * x2) +
                u[6] * (x1 * x1 * x1));
  }
  return CN;
}

float WFCFAC0(float L, float B, float V, float FnV) {
  static constexpr auto kNodes = WFTAB::nodes_of(WFTAB::kCFactor0);
  const CFactorNodes CN = WFCN0(L, B, V);
  return qv::abscissae_first::SFINEX1(kCFactorNodes, kNodes.data(), CN.data(), FnV);
}

CFactorNodes WFCN1(float L, float B, float V, float& S_L) {
  const auto [x1, x2] = ratios(L, B, V);
  const float om1 = sgl(0.355636f * static_cast<double>(V) + 5.75893f * static_cast<double>(L) -
                        3.17064f * static_cast<double>(B));
  S_L = sgl(om1 / (static_cast<double>(L) * L));
  const double s = S_L;
  const double s05 = sqrt_single(s);
  const double s15 = sqrt_single(s * s * s);  // S^1.5 as the root of S^3
  CFactorNodes CN{};
  for (int k = 0; k < kCFactorNodes; ++k) {
    const float* t = WFTAB::kCFactor1[k].t;
    CN[k] = sgl(t[0] + t[1] * x2 + t[2] * x1 + t[3] * s05 + t[4] * (x2 * x2) + t[5] * (x1 * x1) + t[6] * s +
                t[7] * (x2 * x2 * x2) + t[8] * (x1 * x1 * x1) + t[9] * s15);
  }
  return CN;
}

float WFCFAC1(float L, float B, float V, float FnV, float& S_L) {
  static constexpr auto kNodes = WFTAB::nodes_of(WFTAB::kCFactor1);
  const CFactorNodes CN = WFCN1(L, B, V, S_L);
  return qv::abscissae_first::SFINEX1(kCFactorNodes, kNodes.data(), CN.data(), FnV);
}

}  // namespace qv::wolfson
