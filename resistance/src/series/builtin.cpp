// The built-in residual-resistance series routine (CRPS5) and the pieces its
// series share: the relative-length regression, the displacement weight and
// the conversion of a residual resistance into Cr x1000. The series
// themselves are in series5_9.cpp, series10_13.cpp, series14_15_19.cpp and
// series16.cpp to series18.cpp.
//
// Departure: a series number 16 to 18 whose tables this build does not
// carry yet ends with the console line of a series not yet available and
// no result file, instead of results with a zero residual resistance.
#include "series/builtin.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/interp.hpp"
#include "resistance.hpp"
#include "series/factor_curves.hpp"

namespace qv::resistance {

using namespace qv::literals;

namespace {

inline float C(int i) { return SHIPDAT(i); }
inline float& T(int r, int i) { return RESTAB(r, i); }

// Row of the residual-resistance coefficient of the built-in series (8+q
// with q = 2).
constexpr int kCrRow = 10;

}  // namespace

// ---------------------------------------------------------------------------
// Shared quantities.

PsiPowers powers_of(float x, int degree) {
  if (degree < 1 || degree > kMaxPsiDegree) throw std::out_of_range("power of a node polynomial");
  PsiPowers p;
  p.degree = degree;
  p.p[0] = 1.0f;
  p.p[1] = x;
  for (int j = 2; j <= degree; ++j) {
    p.p[j] = static_cast<float>(static_cast<double>(p.p[j - 1]) * p.p[1]);
  }
  return p;
}

PsiPowers psi_powers(int degree) {
  const double third = 0.33333f;  // five threes, the exponent of psi
  return powers_of(static_cast<float>(C(3) / std::pow(static_cast<double>(C(9)), third)), degree);
}

void psi_node_values(std::span<const PsiNode> nodes, const PsiPowers& psi, float* a, float* f) {
  for (std::size_t k = 0; k < nodes.size(); ++k) {
    double sum = nodes[k].c[0];
    for (int j = 1; j <= psi.degree; ++j) {
      sum += static_cast<double>(nodes[k].c[j]) * psi.p[j];
    }
    a[k] = static_cast<float>(sum);
    f[k] = nodes[k].f;
  }
}

float displacement_weight() {
  return static_cast<float>(static_cast<double>(C(9)) * 9.81f * C(12));
}

float cr_from_resistance(float r, int i) {
  return static_cast<float>(static_cast<double>(r) / C(12) / T(3, i) / C(8) * 2000.0f);
}

bool positive_or_refused(std::int32_t nsi, std::string_view what, float value) {
  if (value > 0.0f) return true;
  const std::string number = std::to_string(nsi);
  con().write_free({"СЕРИЯ "_866, number, " ТРЕБУЕТ ЗНАЧЕНИЯ БОЛЬШЕ НУЛЯ: "_866, what, value});
  return false;
}

void store_residual(int i, float r, float gd, std::string_view label) {
  if (!label.empty()) {
    const float specific = static_cast<float>(static_cast<double>(r) / gd);
    con().write_free({label, specific, r, T(4, i)});
  }
  T(kCrRow, i) = cr_from_resistance(r, i);
}

void psi_series_rows(int n, const float* a, const float* f, float gd, std::string_view label) {
  for (int i = 1; i <= 10; ++i) {
    store_residual(i, static_cast<float>(static_cast<double>(SFINEX1(n, a, f, T(4, i))) * gd), gd, label);
  }
}

void relative_length_series(const PsiSeries& series) {
  const PsiPowers psi = psi_powers(series.degree);
  const float gd = displacement_weight();
  float a[kMaxPsiNodes];
  float f[kMaxPsiNodes];
  psi_node_values(series.nodes, psi, a, f);
  psi_series_rows(static_cast<int>(series.nodes.size()), a, f, gd, series.label);
}

// ---------------------------------------------------------------------------
// The frame.

bool built_in_series_rows() {
  const std::int32_t iv = whole_part(static_cast<double>(C(25)) + 0.5);
  switch (NSI) {
    case 5: series5(iv); break;
    case 6: series6(iv); break;
    case 7: series7(); break;
    case 8: series8(); break;
    case 9: series9(); break;
    case 10: series10(); break;
    case 11: series11(); break;
    case 12: return series12();
    case 13: series13(); break;
    case 14: series14(); break;
    case 15: return series15();
    case 16: CRPS8(); break;
    case 17: return CRPS9();
    case 18: return CRPS10();
    case 19: return series19();
    default:
      break;  // no block: the residual row keeps its zero
  }
  return true;
}

void CRPS5(std::int32_t& IER) {
  IER = 1;
  SPEEDS();
  if (!built_in_series_rows()) {
    // No result file; the task file is kept when the series' coefficients
    // are what is missing.
    IER = series_coefficients_missing() ? 3 : 2;
    return;
  }
  CREZ2(IER);
}

}  // namespace qv::resistance
