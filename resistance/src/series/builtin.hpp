// The built-in residual-resistance series 5 to 19: the routine CRPS5 that
// runs the block of a series between the speed grid and the totals, the
// blocks, and the pieces they share: the relative-length regression, the
// displacement weight and the conversion of a residual resistance into
// Cr x1000.
//
// Series with a relative-length regression give R/(rho g V) at nodes of the
// volumetric Froude number FrV, each node value a polynomial in the relative
// length psi = L / V^0.33333. Such a series is a table of PsiNode rows, the
// degree of its polynomials and its per-speed console label (PsiSeries); one
// routine serves them all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "series/registry.hpp"

namespace qv::resistance {

struct State;

// One node of a relative-length series: the FrV node and c0 ... c5 of
// R/(rho g V) = c0 + c1 psi + ... + c5 psi^5 (absent coefficients are zero).
struct PsiNode {
  float f;
  float c[6];
};

// A relative-length series: its nodes, the highest power of psi its
// polynomials use, and the label of its console line per speed (empty: no
// line).
struct PsiSeries {
  std::span<const PsiNode> nodes;
  int degree;
  std::string_view label;
};

// Powers of the argument of a node polynomial (psi; FrV in series 14 and
// 15): p[0] = 1, p[1] = x, p[j] = p[j-1] * x (each a float), up to
// p[degree].
struct PsiPowers {
  float p[6]{};
  int degree = 0;
};

// Largest number of nodes of one curve of a relative-length series, and the
// highest power of psi.
inline constexpr int kMaxPsiNodes = 20;
inline constexpr int kMaxPsiDegree = 5;

// A relative-length series from its table; the table's size and the degree
// are checked when the program is built.
template <int Degree, std::size_t N>
constexpr PsiSeries psi_series(const PsiNode (&nodes)[N], std::string_view label) {
  static_assert(N >= 1 && N <= kMaxPsiNodes, "nodes of a relative-length series");
  static_assert(Degree >= 1 && Degree <= kMaxPsiDegree, "power of psi");
  return PsiSeries{nodes, Degree, label};
}

// Powers of x up to `degree` (1 to 5), each stored as a float: the argument
// of a node polynomial (psi, or FrV in series 14 and 15).
PsiPowers powers_of(float x, int degree);

// psi = C(3) / C(9)^0.33333 and its powers up to `degree` (1 to 5).
PsiPowers psi_powers(const State& s, int degree);

// Node values A(k) = c0 + c1 psi + ... (each a float) and the abscissae F(k)
// of the nodes of one curve; a and f hold at least nodes.size() values.
void psi_node_values(std::span<const PsiNode> nodes, const PsiPowers& psi, float* a, float* f);

// Displacement weight gD = C(9) * 9.81 * C(12), N.
float displacement_weight(const State& s);

// Cr x1000 at speed i from a residual resistance R in N:
// R / C(12) / T(3,i) / C(8) * 2000.
float cr_from_resistance(const State& s, float r, int i);

// True when value is positive; otherwise the console line refusing the task
// of series nsi, " СЕРИЯ nsi ТРЕБУЕТ ЗНАЧЕНИЯ БОЛЬШЕ НУЛЯ: " followed by
// `what` (code page 866, naming the quantity) and the value.
bool positive_or_refused(std::int32_t nsi, std::string_view what, float value);

// Row 10 of speed i from the residual resistance r (N) of that speed, after
// the console line (label, r/gD, r, T(4,i)) when a label is given.
void store_residual(State& s, int i, float r, float gd, std::string_view label);

// The speed loop of a relative-length curve of n nodes: for each speed
// R = SFINEX1(n, a, f, T(4,i)) * gD, the console line (label, R/gD, R,
// T(4,i)) when a label is given, and row 10 = Cr x1000.
void psi_series_rows(State& s, int n, const float* a, const float* f, float gd, std::string_view label);

// A whole relative-length series: psi, gD, its node values, its speed loop.
void relative_length_series(State& s, const PsiSeries& series);

// The series blocks: each fills row 10 of RESTAB for the ten speeds. A block
// that tests the values its formulas need refuses the task with its console
// line, leaving the row alone (series 12, 15, 19).
Outcome series5(State& s);
Outcome series6(State& s);
Outcome series7(State& s);
Outcome series8(State& s);
Outcome series9(State& s);
Outcome series10(State& s);
Outcome series11(State& s);
Outcome series12(State& s);
Outcome series13(State& s);
Outcome series14(State& s);
Outcome series15(State& s);
Outcome series19(State& s);

// Hull interaction of series 14 and 15 (pure functions of their arguments):
// the two-hull interference factor of series 14 at s/L = x and FrV = f,
// raised to 1 where s/L is above 0.15; the two-hull interference factor of
// series 15 at s/L = x and FrL = f; the three-hull R/(rho g V) of series 15
// at C(30) = p and FrL = f, never below the floor curve.
float KINT14(float x, float f);
float KINT15A(float x, float f);
float KINT15B(float p, float f);

// The block of series NSI (its row of the registry; none for a number
// without a built-in series): fills row 10, or refuses the task with its
// console line (series 12, 15, 17, 18 and 19 test the values their formulas
// need; series 17 also its coefficients).
Outcome built_in_series_rows(State& s);

// The built-in series routine: IER = 1, SPEEDS, the block of series NSI,
// CREZ2(IER). IER = 2 (no result files) for a task the series refuses; 3
// (no result files, the task file kept) for a series whose coefficients this
// build lacks.
void CRPS5(State& s, std::int32_t& IER);

}  // namespace qv::resistance
