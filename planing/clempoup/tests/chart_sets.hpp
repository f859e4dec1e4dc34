// TEST DATA, not the Clement-Pope charts: a small synthetic chart set of
// the right structure (an A chart, a C chart and ten B charts a family),
// made of smooth made-up surfaces whose sizes give ordinary planing speeds,
// so that every path of the program can be exercised.
#pragma once

#include <array>

#include "CHARTSET.hpp"

namespace qv::clempoup::testdata {

// A chart of `keys` curves on the abscissae `xs`, z = f(x, key).
template <int Keys, int Xs>
struct TestChart {
  std::array<float, Keys * Xs> x{}, key{}, z{};
  template <class F>
  TestChart(const float (&keys)[Keys], const float (&xs)[Xs], F f) {
    for (int k = 0; k < Keys; ++k)
      for (int i = 0; i < Xs; ++i) {
        x[k * Xs + i] = xs[i];
        key[k * Xs + i] = keys[k];
        z[k * Xs + i] = static_cast<float>(f(static_cast<double>(xs[i]), static_cast<double>(keys[k])));
      }
  }
  Chart chart() const { return {Keys * Xs, x.data(), key.data(), z.data()}; }
};

// `same_first_two`: family 2 takes family 1's charts.
struct SyntheticCharts {
  using A = TestChart<6, 4>;
  using C = TestChart<4, 4>;
  using B = TestChart<3, 4>;
  std::array<A, kFamilies> a;
  std::array<C, kFamilies> c;
  std::array<std::array<B, kTrims>, kFamilies> b;
  ChartSet set{};

  static constexpr float kAKeys[6] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f};  // TAU
  static constexpr float kAX[4] = {0.3f, 1.0f, 2.0f, 3.0f};                 // IN4/IN3
  static constexpr float kCKeys[4] = {0.2f, 0.6f, 1.0f, 1.4f};              // Q
  static constexpr float kCX[4] = {1.0f, 3.0f, 5.0f, 7.0f};                 // TAU
  static constexpr float kBKeys[3] = {0.2f, 0.5f, 0.8f};                    // Q
  static constexpr float kBX[4] = {1.0f, 10.0f, 40.0f, 100.0f};             // U

  explicit SyntheticCharts(bool same_first_two = false)
      : a{make_a(0), make_a(same_first_two ? 0 : 1), make_a(2)},
        c{make_c(0), make_c(same_first_two ? 0 : 1), make_c(2)},
        b{make_b(0), make_b(same_first_two ? 0 : 1), make_b(2)} {
    for (int f = 0; f < kFamilies; ++f) {
      set.family[f].a = a[f].chart();
      set.family[f].c = c[f].chart();
      for (int t = 0; t < kTrims; ++t) set.family[f].b[t] = b[f][t].chart();
    }
  }

 private:
  static A make_a(int f) {
    return A(kAKeys, kAX, [f](double x, double tau) { return 0.87 - 0.02 * x - 0.004 * tau - 0.005 * f + 0.003 * x * x; });
  }
  static C make_c(int f) {
    return C(kCKeys, kCX, [f](double tau, double q) { return 0.006 + 0.0008 * tau + 0.003 * q - 0.0005 * f; });
  }
  // The ten B charts of the surface of family g.
  static std::array<B, kTrims> make_b(int g) {
    std::array<B, kTrims> out{make_b1(g, 1.0), make_b1(g, 1.5), make_b1(g, 2.0), make_b1(g, 2.5), make_b1(g, 3.0),
                              make_b1(g, 3.5), make_b1(g, 4.0), make_b1(g, 4.5), make_b1(g, 5.0), make_b1(g, 5.5)};
    return out;
  }
  static B make_b1(int g, double tau) {
    return B(kBKeys, kBX,
             [g, tau](double u, double q) { return 0.1 + 0.25 / tau - 0.06 * q - 0.0004 * u + 0.02 * g + 0.00001 * u * u / 10; });
  }
};

}  // namespace qv::clempoup::testdata
