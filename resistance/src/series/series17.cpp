// CRPS9: residual resistance of series 17, a regression of five factor curves
// over the Froude number by length, in two variants ("MPT" and "CPT"). The
// publications behind the tables are not named here; what is kept is the
// method's form and the coefficients this build carries.
//
// Method: each factor R1 to R5 is, at every node of its Froude-number grid, a
// polynomial in one hull parameter (L/B and Xc/L on the second length C(4),
// B/T, the prismatic coefficient Cp, the midship coefficient beta = Cb/Cp);
// the factor at the ship's Froude number is interpolated between the node
// values (SFINEX1, straight end chords beyond the grid). At the variant's base
// model the five factors are nearly equal. Row 10 = (R1 R2 R3 R4 R5 of the
// ship) / (mean of the base model's five factors)^4: the base model's mean
// factor times the product of the ship's factors each taken relative to it.
//
// Refusals:
//  * A variant other than 1 or 2 has no factor curves: refused with a
//    console line naming it and no result file.
//  * A variant whose node polynomials are not all in this build is refused
//    with a console line and no result file; the task file is kept.
#include <cmath>
#include <span>
#include <stdexcept>

#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/records.hpp"
#include "resistance.hpp"
#include "series/factor_curves.hpp"
#include "series/series17_tables.hpp"

namespace qv::resistance {
namespace {

using namespace qv::literals;

// What the user supplies for the node polynomials, and where: the file in
// the data folder beside the checkout, the generator, the new build, the
// section of the developers' page.
constexpr std::string_view kSupplyLines[] = {
    "ПОЛОЖИТЕ series17-polynomials.csv В ../shared/data/series17/ (ОТ ВЕРХНЕЙ ПАПКИ РЕПОЗИТОРИЯ),"_866,
    "ЗАПУСТИТЕ python3 resistance/tools/gen_series17.py И СОБЕРИТЕ ПРОГРАММУ ЗАНОВО;"_866,
    "СМ. docs/developers.md, РАЗДЕЛ \"Published data you supply\"."_866,
};

struct FactorDef {
  std::string_view label;
  std::span<const float> grid;
};

constexpr FactorDef kVariant1[5] = {{"L_B,R1 =", kSeries17GridA},
                                    {"B_T,R2 =", kSeries17GridA},
                                    {"Cp,R3  =", kSeries17GridA},
                                    {"Beta,R4=", kSeries17GridA},
                                    {"Xc/L,R5=", kSeries17GridA}};
constexpr FactorDef kVariant2[5] = {{"L/B, R1 =", kSeries17GridB},
                                    {"B_T, R2 =", kSeries17GridC},
                                    {"Cp  ,R3 =", kSeries17GridB},
                                    {"Beta,R4 =", kSeries17GridB},
                                    {"Xc/L,R5 =", kSeries17GridB}};

// The table holds, in order, every node of every factor of both variants,
// each with its coefficients only up to its degree; a row not supplied holds
// none. Checked when the program is built.
constexpr bool table_in_order(std::span<const Series17Row> rows) {
  if (rows.size() != kSeries17Rows) return false;
  std::size_t k = 0;
  for (int v = 1; v <= 2; ++v) {
    const FactorDef* defs = v == 1 ? kVariant1 : kVariant2;
    for (int j = 1; j <= 5; ++j) {
      for (std::size_t n = 1; n <= defs[j - 1].grid.size(); ++n, ++k) {
        const Series17Row& r = rows[k];
        if (r.variant != v || r.factor != j || r.node != static_cast<int>(n)) return false;
        if (n > static_cast<std::size_t>(kMaxFactorNodes)) return false;
        if (r.degree < 2 || r.degree > 5) return false;
        for (int p = 0; p < 6; ++p) {
          if (p > r.degree && r.c[p] != 0.0f) return false;
          if (!r.supplied && r.c[p] != 0.0f) return false;
        }
        if (r.supplied && r.c[r.degree] == 0.0f) return false;
      }
    }
  }
  return k == rows.size();
}
static_assert(table_in_order(kSeries17), "series 17 node polynomials: order, degrees, coefficients");

// The rows of variant v in a table, and how many of them are supplied.
struct Supply {
  int rows = 0;
  int supplied = 0;
};
Supply supply(std::span<const Series17Row> table, int v) {
  Supply s;
  for (const Series17Row& r : table) {
    if (r.variant != v) continue;
    ++s.rows;
    if (r.supplied) ++s.supplied;
  }
  return s;
}

// The five factor curves of a variant at the parameters x.
void curves_at(std::span<const Series17Row> table, int v, const float (&x)[5], FactorCurve (&curves)[5]) {
  const FactorDef* defs = v == 1 ? kVariant1 : kVariant2;
  for (int j = 0; j < 5; ++j) {
    FactorCurve& c = curves[j];
    c.label = defs[j].label;
    c.x = x[j];
    c.n = static_cast<int>(defs[j].grid.size());
    for (int n = 0; n < c.n; ++n) c.f[n] = defs[j].grid[static_cast<std::size_t>(n)];
  }
  for (const Series17Row& r : table) {
    if (r.variant != v) continue;
    FactorCurve& c = curves[r.factor - 1];
    c.a[r.node - 1] = node_polynomial(r.c, c.x);
  }
}

}  // namespace

Outcome series17_rows(State& s, std::span<const Series17Row> table) {
  const auto& C = s.SHIPDAT;
  if (!table_in_order(table)) throw std::logic_error("series 17: node polynomials out of order");
  const int v = series_variant(s);
  if (v != 1 && v != 2) {
    refuse_variant(s, 17);
    return Outcome::Refused;
  }
  const Supply supplied = supply(table, v);
  if (supplied.supplied < supplied.rows) {
    static const qv::Format kLine(
        "(1X,'СЕРИЯ 17, ВАРИАНТ',I2,': НЕТ КОЭФФИЦИЕНТОВ РЕГРЕССИИ (ЗАДАНЫ',I4,' ПОЛИНОМОВ ИЗ',I4,')')"_866);
    con().write(kLine, {v, supplied.supplied, supplied.rows});
    for (std::string_view line : kSupplyLines) con().write_free({line});
    return Outcome::NoCoefficients;
  }

  // The ship's parameters: L/B, B/T, Cp, beta, Xc/L.
  const float ship[5] = {static_cast<float>(static_cast<double>(C(4)) / C(5)),
                         static_cast<float>(static_cast<double>(C(5)) / C(6)), C(11),
                         static_cast<float>(static_cast<double>(C(10)) / C(11)),
                         static_cast<float>(static_cast<double>(C(7)) / C(4))};
  const std::string_view header = v == 1 ? "MPT   FrL=" : "CPT   FrL=";
  FactorCurve curves[5];
  float rr[10];
  float rpr[10];
  curves_at(table, v, ship, curves);
  factor_pass(s, header, curves, Combine::Product, "Rr=", rr);
  con().write_free({"для базовой модели"_866});
  curves_at(table, v, v == 1 ? kSeries17Base1 : kSeries17Base2, curves);
  factor_pass(s, header, curves, Combine::Mean, "Rpr=", rpr);

  for (int i = 1; i <= 10; ++i) {
    const double square = static_cast<double>(rpr[i - 1]) * rpr[i - 1];
    s.RESTAB(10, i) = static_cast<float>(rr[i - 1] / (square * square));
  }
  return Outcome::Filled;
}

Outcome CRPS9(State& s) { return series17_rows(s, kSeries17); }

}  // namespace qv::resistance
