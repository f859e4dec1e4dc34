// The built-in residual-resistance series routine (CRPS5) and the pieces its
// series share: the relative-length regression, the displacement weight and
// the conversion of a residual resistance into Cr x1000. The series
// themselves are in series5_9.cpp, series10_13.cpp, series14_15_19.cpp and
// series16.cpp to series18.cpp.
//
// A series whose coefficients this build lacks (series 17 while its node
// polynomials are not all supplied) is refused with its console line and no
// result file, the task file kept: a zero residual resistance is no result.
#include "series/builtin.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/interp.hpp"
#include "qv/units.hpp"
#include "resistance.hpp"
#include "series/registry.hpp"

namespace qv::resistance {

using namespace qv::literals;

namespace {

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

PsiPowers psi_powers(const State& s, int degree) {
  const double third = 0.33333f;  // five threes, the exponent of psi
  return powers_of(static_cast<float>(s.SHIPDAT(3) / std::pow(static_cast<double>(s.SHIPDAT(9)), third)), degree);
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

float displacement_weight(const State& s) {
  return static_cast<float>(static_cast<double>(s.SHIPDAT(9)) * qv::units::kG * s.SHIPDAT(12));
}

float cr_from_resistance(const State& s, float r, int i) {
  const auto& C = s.SHIPDAT;
  return static_cast<float>(static_cast<double>(r) / C(12) / s.RESTAB(3, i) / C(8) * 2000.0f);
}

bool positive_or_refused(std::int32_t nsi, std::string_view what, float value) {
  if (value > 0.0f) return true;
  const std::string number = std::to_string(nsi);
  con().write_free({"СЕРИЯ "_866, number, " ТРЕБУЕТ ЗНАЧЕНИЯ БОЛЬШЕ НУЛЯ: "_866, what, value});
  return false;
}

void store_residual(State& s, int i, float r, float gd, std::string_view label) {
  if (!label.empty()) {
    const float specific = static_cast<float>(static_cast<double>(r) / gd);
    con().write_free({label, specific, r, s.RESTAB(4, i)});
  }
  s.RESTAB(kCrRow, i) = cr_from_resistance(s, r, i);
}

void psi_series_rows(State& s, int n, const float* a, const float* f, float gd, std::string_view label) {
  for (int i = 1; i <= 10; ++i) {
    store_residual(s, i, static_cast<float>(static_cast<double>(SFINEX1(n, a, f, s.RESTAB(4, i))) * gd), gd, label);
  }
}

void relative_length_series(State& s, const PsiSeries& series) {
  const PsiPowers psi = psi_powers(s, series.degree);
  const float gd = displacement_weight(s);
  float a[kMaxPsiNodes];
  float f[kMaxPsiNodes];
  psi_node_values(series.nodes, psi, a, f);
  psi_series_rows(s, static_cast<int>(series.nodes.size()), a, f, gd, series.label);
}

// ---------------------------------------------------------------------------
// The frame.

Outcome built_in_series_rows(State& s) {
  const Series* series = series_of(s.NSI);
  // No block: the residual row keeps its zero.
  if (series == nullptr || series->block == nullptr) return Outcome::Filled;
  return series->block(s);
}

void CRPS5(State& s, std::int32_t& IER) {
  IER = 1;
  SPEEDS(s);
  // A refused task gets no result file; one whose coefficients are missing
  // keeps its task file too.
  switch (built_in_series_rows(s)) {
    case Outcome::Filled: CREZ2(s, IER); break;
    case Outcome::Refused: IER = 2; break;
    case Outcome::NoCoefficients: IER = 3; break;
  }
}

}  // namespace qv::resistance
