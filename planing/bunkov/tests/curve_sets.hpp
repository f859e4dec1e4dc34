// Curve sets for the tests.
//
//  * synthetic_curves(): TEST DATA, not Bunkov's series. Smooth made-up
//    curves of the right sizes and trends on short FnD grids of their own
//    (a different grid in each group), so that every interpolation of the
//    program is exercised. Eps rises with FnD as in the series, so that the
//    residuary resistance stays above zero at every speed.
//  * telling_curves(): the series' published sample values alone (each
//    curve's first point and FnD 1 to 5) as six-point curves. At FnD 1, 2, 3
//    and 4 every curve passes through its sample value, so the program's
//    records at those speeds are those of the full series.
#pragma once

#include "BSERTAB.hpp"
#include "CURVESET.hpp"

namespace qv::bunkov::testdata {

inline constexpr int kSyntheticPoints = 6;

inline const SeriesCurves& synthetic_curves() {
  static const struct Built {
    float fnd[kGroups][kSyntheticPoints] = {{0.4f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f},
                                            {0.3f, 1.2f, 2.2f, 3.2f, 4.2f, 5.0f},
                                            {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.0f}};
    float v[kQuantities][kGroups][kCurvesPerGroup][kSyntheticPoints]{};
    SeriesCurves set{};
    Built() {
      // value = a + b F + c F^2 + (per curve) dc + (per group) dg
      const double coef[kQuantities][5] = {{0.03, 0.035, 0.0, 0.01, 0.004},      // Eps
                                           {0.95, -0.08, 0.004, 0.02, -0.01},    // L_Lc
                                           {8.0, -1.3, 0.1, 0.3, 0.2},           // Om_V
                                           {0.5, 2.4, -0.45, 0.8, 0.1}};         // Fi
      for (int q = 0; q < kQuantities; ++q)
        for (int g = 0; g < kGroups; ++g) {
          for (int c = 0; c < kCurvesPerGroup; ++c) {
            for (int i = 0; i < kSyntheticPoints; ++i) {
              const double F = fnd[g][i];
              const double* k = coef[q];
              v[q][g][c][i] = static_cast<float>(k[0] + k[1] * F + k[2] * F * F + k[3] * c + k[4] * g);
            }
            set.group[q][g].curve[c] = v[q][g][c];
          }
          set.group[q][g].points = kSyntheticPoints;
          set.group[q][g].fnd = fnd[g];
        }
    }
  } built;
  return built.set;
}

inline const SeriesCurves& telling_curves() {
  static const struct Built {
    float fnd[kGroups][kTellingPoints]{};
    SeriesCurves set{};
    Built() {
      for (int g = 0; g < kGroups; ++g) {
        fnd[g][0] = kGroupFirstFnD[g];
        for (int i = 1; i < kTellingPoints; ++i) fnd[g][i] = kTellingFnD[i - 1];
        for (int q = 0; q < kQuantities; ++q) {
          set.group[q][g].points = kTellingPoints;
          set.group[q][g].fnd = fnd[g];
          for (int c = 0; c < kCurvesPerGroup; ++c) set.group[q][g].curve[c] = kTelling[q][g][c];
        }
      }
    }
  } built;
  return built.set;
}

}  // namespace qv::bunkov::testdata
