// HOLLCF: selection of the coefficient sets of Hollenbach's 1998 resistance
// regression for one ship, and the Froude-number range of its hull group.
// The tables themselves are in HOLLCF.hpp.
#include "HOLLCF.hpp"

namespace qv::hollenbach {

namespace {

template <std::size_t N, std::size_t Rows, std::size_t Cols>
std::array<float, N> column(const float (&table)[Rows][Cols], int first_row, int col) {
  std::array<float, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = table[static_cast<std::size_t>(first_row) + i][col];
  return out;
}

}  // namespace

HollenbachSets HOLLCF_select(float nscrew, float nballast, float nbulb, float cb) {
  using namespace HOLLCF;
  HollenbachSets s;
  const double c = cb;
  int ws_col, mean_col, min_col;
  if (nscrew == 2.0f) {
    s.twin = true;
    s.bulb = (nbulb == 1.0f);
    ws_col = s.bulb ? kWsTwinBulb : kWsTwinNoBulb;
    mean_col = kMeanTwin;
    min_col = kMinTwin;
    // Twin screw: 0.16, lowered for full ships; upper bound linear in Cb.
    s.fn_min = cb > 0.6f ? static_cast<float>(0.16f + 0.24f * (0.6f - c)) : 0.16f;
    s.fn_max = static_cast<float>(0.5f + 0.66f * (0.5f - c));
  } else {
    s.ballast = (nballast == 1.0f);
    ws_col = s.ballast ? kWsSingleBallast : kWsSingleDesign;
    mean_col = s.ballast ? kMeanSingleBallast : kMeanSingleDesign;
    min_col = kMinSingle;
    if (s.ballast) {
      s.fn_min = static_cast<float>(0.15f + 0.1f * (0.5f - c));
      s.fn_max = static_cast<float>(0.32f + 0.2f * (0.5f - c));
    } else {
      s.fn_min = cb > 0.6f ? static_cast<float>(0.17f + 0.2f * (0.6f - c)) : 0.17f;
      s.fn_max = static_cast<float>(0.642f - 0.635f * c + 0.15f * c * c);
    }
  }
  s.ws = column<12>(kWetted, 0, ws_col);
  s.a = column<10>(kMean, kMeanA, mean_col);
  s.b = column<9>(kMean, kMeanB, mean_col);
  s.d = column<3>(kMean, kMeanD, mean_col);
  s.e = column<2>(kMean, kMeanE, mean_col);
  s.amin = column<4>(kMinimum, kMinimumA, min_col);
  s.bmin = column<9>(kMinimum, kMinimumB, min_col);
  return s;
}

}  // namespace qv::hollenbach
