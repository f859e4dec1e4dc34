// Built-in residual-resistance series of displacement ships, numbers 5 to 9.
//
// Methods transcribed (the publications behind the series' tables are not
// named with them; what is kept is each method's form and its coefficients):
//  * Series 5, 8 and 9: regressions of systematic-series model tests giving
//    the specific residual resistance R/(rho g V) at nodes of the volumetric
//    Froude number FrV = v / sqrt(g V^(1/3)), each node value a polynomial in
//    the relative length psi = L / V^(1/3); between the nodes the curve is
//    interpolated three-point (SFINEX1), beyond them along the end chords.
//  * Series 6: digitised residual-resistance curves per unit of displacement
//    weight over the Froude number by length, one curve per hull variant.
//  * Series 7: a closed residual-resistance formula in Fr, L/B, B/T and the
//    block coefficient, with its factors for B/T and for Cb (Cb below 0.8
//    taken as 0.8).
// Departures: none in the formulas. The variant number of series 5 and 6,
// C(25) + 0.5 truncated, is taken within the range of a 32-bit integer: a
// huge C(25) selects the last variant instead of an undefined one. A series
// number 16 to 18 whose tables this build does not carry yet ends with the
// console line of a series not yet available and no result file, instead of
// results with a zero residual resistance. Series 10 to 15 and 19 are in
// series10_13.cpp and series14_15_19.cpp.
#include "CRPS5.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/interp.hpp"
#include "resistance.hpp"
#include "series5_tables.hpp"
#include "series6_tables.hpp"
#include "series8_tables.hpp"
#include "series9_tables.hpp"
#include "series16_18.hpp"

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
// The series.

constexpr PsiSeries kSeries5V1 = psi_series<4>(kSeries5Variant1, {});
constexpr PsiSeries kSeries8Def = psi_series<3>(kSeries8, "8 - Ro/gD,Ro,FrV=");
constexpr PsiSeries kSeries9Def = psi_series<3>(kSeries9, "9 - Ro/gD,Ro,FrV=");

void series5(int iv) {
  if (iv > 2) iv = 2;
  if (iv == 1) {
    relative_length_series(kSeries5V1);
  } else if (iv == 2) {
    // Nodes 2 to 9 from the table, node 1 half of node 2; the tenth value is
    // zero and is shown but not part of the curve.
    const PsiPowers psi = psi_powers(4);
    const float gd = displacement_weight();
    float a[10] = {};
    float f[10] = {};
    psi_node_values(kSeries5Variant2, psi, a + 1, f + 1);
    a[0] = static_cast<float>(static_cast<double>(a[1]) * 0.5f);
    f[0] = kSeries5Variant2FirstNode;
    con().write_free({std::span<const float>(a, 10)});
    psi_series_rows(9, a, f, gd, {});
  }
  // A variant of 0 or less has no node set: row 10 keeps its zero.
}

void series6(int iv) {
  const int curve = iv <= 1 ? 0 : iv >= 4 ? 3 : iv - 1;
  const Series6Curve& c6 = kSeries6Curves[curve];
  for (int i = 1; i <= 10; ++i) {
    const float frl = static_cast<float>(T(2, i) / std::sqrt(static_cast<double>(C(3)) * 9.81f));
    const float y = SFINEX1(c6.n, c6.y, c6.f, frl);
    const float r = static_cast<float>(static_cast<double>(C(9)) * y * C(12) * 9.81f / 1000.0f);
    T(kCrRow, i) = cr_from_resistance(r, i);
  }
}

void series7() {
  const float cb = C(10) < 0.8f ? 0.8f : C(10);
  const float a = static_cast<float>(static_cast<double>(C(3)) / C(5));
  const float w = static_cast<float>(static_cast<double>(C(5)) / C(6) - 6.0f);
  const float u = static_cast<float>(10.0f * static_cast<double>(cb) - 8.5f);
  const float kcb = static_cast<float>(2.7f * std::pow(static_cast<double>(u), 5.0) + 0.8f * static_cast<double>(u) + 1.0f);
  const double ad = a;
  const double wd = w;
  for (int i = 1; i <= 10; ++i) {
    const float fr = static_cast<float>(T(2, i) / std::sqrt(static_cast<double>(C(3)) * 9.81f));
    const double dfr = static_cast<double>(fr) - 0.195f;
    const float kbt = static_cast<float>((4.38f - 402.0f * (dfr * dfr)) * (wd * wd) / 1000.0f + (1.0f - 0.084f * wd));
    const double x = static_cast<double>(fr) - 0.07f;
    const float cr = static_cast<float>(static_cast<double>(kbt) * kcb *
                                        ((1.62f - 0.143f * ad) / 1000.0f +
                                         (1.64f * ad - 0.145f * (ad * ad) - 1.28f) * std::pow(x, 4.0)));
    T(kCrRow, i) = static_cast<float>(static_cast<double>(cr) * 1000.0f);
  }
}

void series8() {
  const float vmax = static_cast<float>(static_cast<double>(C(22)) * 0.51444f);
  const float psi = psi_powers(1).p[1];
  const float frv_max = static_cast<float>(
      vmax / std::sqrt(9.81f * std::pow(static_cast<double>(C(9)), static_cast<double>(0.333333f))));
  con().write_free({"Vms,Psi,Frv,gD=", vmax, psi, frv_max, displacement_weight(), T(4, 1)});
  relative_length_series(kSeries8Def);
}

void series9() { relative_length_series(kSeries9Def); }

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
