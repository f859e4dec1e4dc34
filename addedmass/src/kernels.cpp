// Vector forms of the solver's heavy loops (see kernels.hpp); the methods and
// their sources are those of solver.cpp, POT.cpp and INT_ELL.cpp.
//
// Each routine is written once, as an inline body, and built into three
// sets by wrappers that differ only in their instruction set. This file is
// compiled without errno from square roots and without floating-point traps
// (the compiler vectorizes the pair loops only then; neither changes a
// value), and without the straight-line vectorizer: GCC 12's drops a
// rounding to single precision and the widening back when two such values
// are stored side by side as doubles. The loop vectorizer keeps every
// rounding; the tests hold each set to the scalar bits.
#include "kernels.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "panel_integrals.hpp"
#include "qv/single.hpp"

namespace qv::addedmass {

namespace {

constexpr float RGUARD = 0.01f;     // a (squared) distance of exactly 0
constexpr float SMALL = 0.000001f;  // strengths below this enter no change

// Squared length of (a, b, c), stored in single precision.
[[gnu::always_inline]] inline float len2(float a, float b, float c) {
  const double x = a, y = b, z = c;
  return sgl(x * x + y * y + z * z);
}

// The double root of a single, rounded to single, is the single-precision
// root itself: the double rounding is innocuous (53 ≥ 2·24 + 2 bits), and
// the single root takes a fraction of the double root's time.
[[gnu::always_inline]] inline float root(float x) { return std::sqrt(x); }

// A squared distance of exactly 0 taken as 0.01.
[[gnu::always_inline]] inline float guard(float r2) { return r2 == 0.0f ? RGUARD : r2; }

// |(a, b, c)| in single precision, 0.01 when exactly 0.
[[gnu::always_inline]] inline float dist(float a, float b, float c) {
  const float r = sgl(std::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b +
                                static_cast<double>(c) * c));
  return r == 0.0f ? RGUARD : r;
}

// ---------------------------------------------------------------------------
// Influence factors: one vector loop over the sources j of each receiving
// panel i, every lane doing the operations of one pair as point sources and
// marking the pair near when the source or one of its images lies within
// the source's near radius; then the near pairs, the panel's own among them,
// formed again one by one from their panel integrals, and with `kept` their
// potential factors from the same integrals.

template <bool Deep>
[[gnu::always_inline]] inline void influence_pair(const PairColumns& s, int j, float xi, float yi, float zi,
                                                  double nx, double ny, double nz, float& K, float& KP,
                                                  float& nr) {
  const float yj = s.y[j];
  const float dx = sgl(static_cast<double>(s.x[j]) - xi);
  const float dy = sgl(static_cast<double>(yj) - yi);
  const float dz = sgl(static_cast<double>(s.z[j]) - zi);
  const float dyi = sgl(-static_cast<double>(yj) - yi);
  const float rn = s.rn[j];

  // Panel j and its centre-plane image: −(d·n_i)/r³ each.
  const float rd2 = guard(len2(dx, dy, dz)), ri2 = guard(len2(dx, dyi, dz));
  const float rd = root(rd2), ri = root(ri2);
  const double td = -(dx * nx + dy * ny + dz * nz) / (static_cast<double>(rd) * rd2);
  const double ti = -(dx * nx + dyi * ny + dz * nz) / (static_cast<double>(ri) * ri2);
  bool near = rd < rn || ri < rn;

  const double c = s.w[j];
  if (Deep) {
    K = sgl(c * (td + ti));
    KP = sgl(c * (td - ti));
  } else {
    // Its image in the bottom and that one's centre-plane image.
    const float bx = sgl(static_cast<double>(s.xb[j]) - xi);
    const float bz = sgl(static_cast<double>(s.zb[j]) - zi);
    const float rb2 = guard(len2(bx, dy, bz)), rbi2 = guard(len2(bx, dyi, bz));
    const float rb = root(rb2), rbi = root(rbi2);
    const double tb = -(bx * nx + dy * ny + bz * nz) / (static_cast<double>(rb) * rb2);
    const double tbi = -(bx * nx + dyi * ny + bz * nz) / (static_cast<double>(rbi) * rbi2);
    near = near || rb < rn || rbi < rn;
    K = sgl(c * ((td + ti) + (tb + tbi)));
    KP = sgl(c * ((td - ti) + (tb - tbi)));
  }
  nr = near ? 1.0f : 0.0f;
}

template <bool Deep>
[[gnu::always_inline]] inline void influence_rows(const PairColumns& s, int F, float* __restrict K,
                                                  float* __restrict KP, NearPotentials* kept) {
  if (kept) kept->start(F, Deep ? Images::Deep : Images::Bottom);
  std::vector<float> near(static_cast<std::size_t>(F));
  float* __restrict nr = near.data();
  for (int i = 0; i < F; ++i) {
    const float xi = s.x[i], yi = s.y[i], zi = s.z[i];
    const double nx = s.nx[i], ny = s.ny[i], nz = s.nz[i];
    float* __restrict Ki = K + static_cast<std::size_t>(i) * static_cast<std::size_t>(F);
    float* __restrict KPi = KP + static_cast<std::size_t>(i) * static_cast<std::size_t>(F);
    for (int j = 0; j < F; ++j) influence_pair<Deep>(s, j, xi, yi, zi, nx, ny, nz, Ki[j], KPi[j], nr[j]);
    nr[i] = 1.0f;
    if (kept) kept->start_row(static_cast<std::size_t>(std::count(nr, nr + F, 1.0f)));
    for (int j = 0; j < F; ++j) {
      if (nr[j] == 0.0f) continue;
      if (kept) {
        float Sf, Df;
        near_factors(*s.nf, i, j, Ki[j], KPi[j], Sf, Df);
        kept->add(j, Sf, Df);
      } else {
        near_influence(*s.nf, i, j, Ki[j], KPi[j]);
      }
    }
  }
}

// The offsets of source j from the centroid (xi, yi, zi): d = c_j − c_i, and
// dyi toward the centre-plane image.
struct Offsets {
  float dx, dy, dz, dyi;
};
[[gnu::always_inline]] inline Offsets offsets(const PairColumns& s, int j, float xi, float yi, float zi) {
  return {sgl(static_cast<double>(s.x[j]) - xi), sgl(static_cast<double>(s.y[j]) - yi),
          sgl(static_cast<double>(s.z[j]) - zi), sgl(-static_cast<double>(s.y[j]) - yi)};
}

// Between the free surface and the bottom: the double body itself (the
// source and its centre-plane image), then the images of the series that may
// come near in its order, then those beyond and the remainder, each summed
// over the sources j in one vector loop; the four factors of a pair formed
// from the sums, the near pairs again from the panel integrals of their near
// images and the sums of the far ones.
struct LayerRow {
  // own: the double body itself, sum and difference; near: (aE, aO, eE, eO)
  // of the images that may come near; far: those of the others.
  std::vector<double> own[2], near[4], far[4];
  std::vector<float> mark;
  std::vector<float> factor[4];  // the potential's factors of a row, before they are laid out by mode
  explicit LayerRow(int F) : mark(static_cast<std::size_t>(F)) {
    for (auto* group : {own, near, far})
      for (std::size_t k = 0; k < (group == own ? 2u : 4u); ++k) group[k].resize(mark.size());
    for (auto& f : factor) f.resize(mark.size());
  }
  void clear() {
    for (auto& v : near) std::fill(v.begin(), v.end(), 0.0);
    for (auto& v : far) std::fill(v.begin(), v.end(), 0.0);
  }
};

// The normal velocity −(d·n)/r³ of a unit source at the offset (a, b, c),
// its distance r (the squared distance guarded against 0).
[[gnu::always_inline]] inline double normal_term(float a, float b, float c, double nx, double ny, double nz,
                                                 float& r) {
  const float r2 = guard(len2(a, b, c));
  r = root(r2);
  return -(a * nx + b * ny + c * nz) / (static_cast<double>(r) * r2);
}

// The offsets of the image (xq[j], y_j, zq[j]) of source j from the
// receiving centroid, and of its centre-plane image (dyi).
[[gnu::always_inline]] inline void image_offsets(const PairColumns& s, const float* xq, const float* zq, int j,
                                                 float xi, float yi, float zi, float& bx, float& dy, float& bz,
                                                 float& dyi) {
  const float yj = s.y[j];
  bx = sgl(static_cast<double>(xq[j]) - xi);
  dy = sgl(static_cast<double>(yj) - yi);
  bz = sgl(static_cast<double>(zq[j]) - zi);
  dyi = sgl(-static_cast<double>(yj) - yi);
}

// Adds to the sums g = (aE, aO, eE, eO) of source j the terms of a source
// (e, a) and of its centre-plane image (ei, ai), e of one sign in every
// image, a of the alternating sign.
[[gnu::always_inline]] inline void add_terms(double* const* g, int j, double e, double ei, double a, double ai) {
  g[2][j] += e + ei;
  g[3][j] += e - ei;
  g[0][j] += a + ai;
  g[1][j] += a - ai;
}

// The two terms of the layer's pairs, each a unit source at the offset
// (a, b, c) from the receiving centroid: the normal velocity along the
// receiving normal, or the potential. The potential of an image whose
// strengths keep their sign is counted from its value at the origin.
struct NormalTerm {
  double nx, ny, nz;
  static constexpr bool from_origin = false;
  [[gnu::always_inline]] double at(float a, float b, float c, float& r) const {
    return normal_term(a, b, c, nx, ny, nz, r);
  }
  // The remainder over a flat bottom (t1 the potential's constant).
  [[gnu::always_inline]] double tail(double, double t3, double t5, double dx, double dy, double dz) const {
    return tail_normal(t3, t5, dx, dy, dz, nx, ny, nz);
  }
  [[gnu::always_inline]] double form(const ImageSeries::Form& f, const double u[3], const double v[3]) const {
    const double n[3] = {nx, ny, nz};
    return form_normal(f, u, v, n);
  }
};
struct PotentialTerm {
  static constexpr bool from_origin = true;
  [[gnu::always_inline]] double at(float a, float b, float c, float& r) const {
    r = dist(a, b, c);
    return 1.0 / static_cast<double>(r);
  }
  [[gnu::always_inline]] double tail(double t1, double t3, double t5, double dx, double dy, double dz) const {
    return tail_potential(t1, t3, t5, dx, dy, dz);
  }
  [[gnu::always_inline]] double form(const ImageSeries::Form& f, const double u[3], const double v[3]) const {
    return form_potential(f, u, v);
  }
};

// One row of the layer, receiving panel i, for either term: the four
// factors (aE, aO, eE, eO) of every source j into out[0 … 3][j], the pairs
// near as the point sources give them; then near(j, far) for every pair that
// is near (the panel's own among them), far the four sums of source j that
// the images beyond those that may come near and the remainder gave.
template <class Term, class Near>
[[gnu::always_inline]] inline void layer_row(const PairColumns& s, int F, int i, const Term& term, LayerRow& w,
                                             float* const* out, Near near) {
  const ImageSeries& ser = *s.series;
  const auto N = static_cast<std::size_t>(F);
  const float xi = s.x[i], yi = s.y[i], zi = s.z[i];
  double* __restrict own0 = w.own[0].data();
  double* __restrict own1 = w.own[1].data();
  float* __restrict nr = w.mark.data();
  for (int j = 0; j < F; ++j) {
    const Offsets o = offsets(s, j, xi, yi, zi);
    float rd, ri;
    const double td = term.at(o.dx, o.dy, o.dz, rd);
    const double ti = term.at(o.dx, o.dyi, o.dz, ri);
    own0[j] = td + ti;
    own1[j] = td - ti;
    nr[j] = (rd < s.rn[j] || ri < s.rn[j]) ? 1.0f : 0.0f;
  }
  w.clear();
  for (std::size_t q = 0; q < ser.img.size(); ++q) {
    const bool nearby = q < ser.nearby;
    std::vector<double>* g = nearby ? w.near : w.far;
    double* __restrict aE = g[0].data();
    double* __restrict aO = g[1].data();
    double* __restrict eE = g[2].data();
    double* __restrict eO = g[3].data();
    const float* __restrict xq = s.xs + q * N;
    const float* __restrict zq = s.zs + q * N;
    const double we = ser.img[q].we, wa = ser.img[q].wa, reg2 = 2.0 * ser.img[q].reg;
    for (int j = 0; j < F; ++j) {
      float bx, dy, bz, dyi;
      image_offsets(s, xq, zq, j, xi, yi, zi, bx, dy, bz, dyi);
      float r, ri;
      const double t = term.at(bx, dy, bz, r);
      const double ti = term.at(bx, dyi, bz, ri);
      const double E = t + ti, O = t - ti;
      if constexpr (Term::from_origin)
        eE[j] += we * (E - reg2);
      else
        eE[j] += we * E;
      eO[j] += we * O;
      aE[j] += wa * E;
      aO[j] += wa * O;
      if (nearby && (r < s.rn[j] || ri < s.rn[j])) nr[j] = 1.0f;
    }
  }
  double* const far[4] = {w.far[0].data(), w.far[1].data(), w.far[2].data(), w.far[3].data()};
  if (ser.tail) {
    for (int j = 0; j < F; ++j) {
      const Offsets o = offsets(s, j, xi, yi, zi);
      const double dx = o.dx, dy = o.dy, dz = o.dz, dyi = o.dyi;
      add_terms(far, j, term.tail(0.0, ser.t3e, ser.t5e, dx, dy, dz), term.tail(0.0, ser.t3e, ser.t5e, dx, dyi, dz),
                term.tail(ser.t1o, ser.t3o, ser.t5o, dx, dy, dz), term.tail(ser.t1o, ser.t3o, ser.t5o, dx, dyi, dz));
    }
  }
  if (ser.far) {
    const double v[3] = {xi, yi, zi};
    for (int j = 0; j < F; ++j) {
      const double u[3] = {s.x[j], s.y[j], s.z[j]}, ui[3] = {s.x[j], -static_cast<double>(s.y[j]), s.z[j]};
      add_terms(far, j, term.form(ser.form[0], u, v), term.form(ser.form[0], ui, v), term.form(ser.form[1], u, v),
                term.form(ser.form[1], ui, v));
    }
  }
  for (int m = 0; m < 4; ++m) {
    float* __restrict Km = out[m];
    const double* __restrict ow = w.own[m % 2].data();
    const double* __restrict ne = w.near[m].data();
    const double* __restrict fa = w.far[m].data();
    for (int j = 0; j < F; ++j) Km[j] = sgl(s.w[j] * ((ow[j] + ne[j]) + fa[j]));
  }
  nr[i] = 1.0f;
  for (int j = 0; j < F; ++j) {
    if (nr[j] == 0.0f) continue;
    const auto sj = static_cast<std::size_t>(j);
    const double fj[4] = {w.far[0][sj], w.far[1][sj], w.far[2][sj], w.far[3][sj]};
    near(j, fj);
  }
}

[[gnu::always_inline]] inline void layer_influence_rows(const PairColumns& s, int F, float* const* T,
                                                        NearPotentials* kept) {
  if (kept) kept->start(F, Images::Layer);
  const auto N = static_cast<std::size_t>(F);
  LayerRow w(F);
  for (int i = 0; i < F; ++i) {
    const std::size_t row = static_cast<std::size_t>(i) * N;
    float* const out[4] = {T[0] + row, T[1] + row, T[2] + row, T[3] + row};
    if (kept) kept->start_layer_row();
    layer_row(s, F, i, NormalTerm{s.nx[i], s.ny[i], s.nz[i]}, w, out, [&](int j, const double far[4]) {
      float f[4];
      double part[4];
      near_layer_factors(*s.nf, i, j, far, f, part);
      for (int m = 0; m < 4; ++m) out[m][j] = f[m];
      if (kept) kept->add_layer(j, part);
    });
  }
}

[[gnu::always_inline]] inline void influence_body(const PairColumns& s, int F, Images kind, float* const* T,
                                                  NearPotentials* kept) {
  if (kind == Images::Deep)
    influence_rows<true>(s, F, T[0], T[1], kept);
  else if (kind == Images::Bottom)
    influence_rows<false>(s, F, T[0], T[1], kept);
  else
    layer_influence_rows(s, F, T, kept);
}

// ---------------------------------------------------------------------------
// Six-mode sums of the potentials. One panel's six strengths sit together,
// padded to eight, as three pairs of double lanes (modes 1 and 2, 3 and 4, 5
// and 6); a pair is multiplied by the pair of factors of a source (the
// factor of the modes 1, 3, 5 beside that of the modes 2, 4, 6), so the six
// sums advance as three vector operations. Each lane forms the product of
// two singles in double and the sum in double.

struct alignas(64) Strengths {
  double m[8];
};

template <class Columns>
void gather(const Columns& cols, int F, Strengths* s) {
  for (int j = 0; j < F; ++j) {
    for (std::size_t m = 0; m < 6; ++m) s[j].m[m] = cols[m][static_cast<std::size_t>(j)];
    s[j].m[6] = s[j].m[7] = 0.0;
  }
}

#if defined(__SSE2__)
struct Lanes {
  __m128d v;
};
[[gnu::always_inline]] inline Lanes zero_lanes() { return {_mm_setzero_pd()}; }
[[gnu::always_inline]] inline Lanes load(const double* p) { return {_mm_load_pd(p)}; }
// The factors p[0] and p[1] as a pair of doubles.
[[gnu::always_inline]] inline Lanes pair_of(const float* p) {
  return {_mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))))};
}
// a + s·k in each lane, in double.
[[gnu::always_inline]] inline Lanes add_product(Lanes a, Lanes s, Lanes k) {
  return {_mm_add_pd(a.v, _mm_mul_pd(s.v, k.v))};
}
[[gnu::always_inline]] inline void store(double* p, Lanes a) { _mm_storeu_pd(p, a.v); }
#else
struct Lanes {
  double v[2];
};
inline Lanes zero_lanes() { return {{0.0, 0.0}}; }
inline Lanes load(const double* p) { return {{p[0], p[1]}}; }
inline Lanes pair_of(const float* p) { return {{p[0], p[1]}}; }
inline Lanes add_product(Lanes a, Lanes s, Lanes k) { return {{a.v[0] + s.v[0] * k.v[0], a.v[1] + s.v[1] * k.v[1]}}; }
inline void store(double* p, Lanes a) {
  p[0] = a.v[0];
  p[1] = a.v[1];
}
#endif

// ---------------------------------------------------------------------------
// Gauss-Seidel sweep. The sums of row i run over the sources in blocks of
// eight: source j adds its term to lane j mod 8 of each mode's sum, in the
// order of j and in double precision, with this sweep's new strengths for
// j < i and the old ones for j ≥ i; the lanes of a sum are then added
// pairwise (see SWEEPLANES in solver.hpp) and the sum is rounded to single
// precision where it is stored. The rows follow one another, so each reads
// every new strength before it. The strengths are read widened to double,
// one column a mode, padded with zeros to whole blocks.

// A block's eight lanes are held as 8/W vectors of W doubles, W the widest
// the set keeps in a register (2, 4 or 8): lane l is element l mod W of
// vector l/W. Vectors wider than the set's registers would live in memory.
template <int W>
struct Width;
template <>
struct Width<2> {
  using D = double __attribute__((vector_size(16)));
  using Fl = float __attribute__((vector_size(8)));
};
template <>
struct Width<4> {
  using D = double __attribute__((vector_size(32)));
  using Fl = float __attribute__((vector_size(16)));
};
template <>
struct Width<8> {
  using D = double __attribute__((vector_size(64)));
  using Fl = float __attribute__((vector_size(32)));
};

template <int W>
struct Block {
  using D = typename Width<W>::D;
  using Fl = typename Width<W>::Fl;
  static constexpr int V = SWEEPLANES / W;
  D v[V];
};

// a += (the eight strengths at p)·(the eight factors at t), lane by lane.
template <int W>
[[gnu::always_inline]] inline void add_block(Block<W>& a, const double* p, const Block<W>& k) {
  for (int h = 0; h < Block<W>::V; ++h) {
    typename Block<W>::D x;
    std::memcpy(&x, p + h * W, sizeof x);
    a.v[h] += x * k.v[h];
  }
}

// The eight factors at t, widened to double.
template <int W>
[[gnu::always_inline]] inline void widen_block(const float* t, Block<W>& k) {
  for (int h = 0; h < Block<W>::V; ++h) {
    typename Block<W>::Fl f;
    std::memcpy(&f, t + h * W, sizeof f);
    k.v[h] = __builtin_convertvector(f, typename Block<W>::D);
  }
}

// The lanes of a sum added pairwise: l with l+4, then l with l+2, then l
// with l+1.
template <int W>
[[gnu::always_inline]] inline double block_total(const Block<W>& a) {
  double l[SWEEPLANES];
  std::memcpy(l, a.v, sizeof l);
  const double b0 = l[0] + l[4], b1 = l[1] + l[5], b2 = l[2] + l[6], b3 = l[3] + l[7];
  return (b0 + b2) + (b1 + b3);
}

template <int W>
[[gnu::always_inline]] inline float sweep_body(const Influence& inf, const ModeColumns& BC, SigTable& SIG) {
  const int F = inf.F;
  const auto N = static_cast<std::size_t>(F);
  const std::size_t blocks = N / SWEEPLANES, whole = blocks * SWEEPLANES;
  const std::size_t padded = whole == N ? N : whole + SWEEPLANES;
  const bool layer = inf.layer();
  std::vector<double> sd(6 * padded, 0.0);  // strength of panel j in mode m at [m·padded + j]
  for (std::size_t m = 0; m < 6; ++m)
    for (std::size_t j = 0; j < N; ++j) sd[m * padded + j] = SIG[m][j];

  float R = 0.0f;
  bool finite = true;
  for (std::size_t i = 0; i < N; ++i) {
    const float* K = inf.K.data() + i * N;
    const float* KP = inf.KP.data() + i * N;
    // The modes 1, 3, 5 with K, then 2, 4, 6 with K': three sums at a
    // time keep every partial sum in a register with the narrower sets.
    Block<W> a[6] = {};
    for (std::size_t m = 0; m < 2; ++m) {
      const double* s0 = &sd[m * padded];
      const double* s1 = s0 + 2 * padded;
      const double* s2 = s0 + 4 * padded;
      Block<W> a0 = {}, a1 = {}, a2 = {};
      if (!layer) {
        const float* T = m == 0 ? K : KP;
        const auto add = [&](std::size_t j, const float* t) {
          Block<W> k;
          widen_block(t, k);
          add_block(a0, s0 + j, k);
          add_block(a1, s1 + j, k);
          add_block(a2, s2 + j, k);
        };
        for (std::size_t j = 0; j < whole; j += SWEEPLANES) add(j, T + j);
        if (whole < N) {
          // The last block: the factors past the row's end are 0, as are the
          // strengths there, so those lanes keep their sums.
          float t[SWEEPLANES] = {};
          std::copy(T + whole, T + N, t);
          add(whole, t);
        }
      } else {
        // Each of the three modes with its own factors.
        const float* T0 = inf.of_mode(static_cast<int>(m) + 1).data() + i * N;
        const float* T1 = inf.of_mode(static_cast<int>(m) + 3).data() + i * N;
        const float* T2 = inf.of_mode(static_cast<int>(m) + 5).data() + i * N;
        const auto add = [&](std::size_t j, const float* t0, const float* t1, const float* t2) {
          Block<W> k0, k1, k2;
          widen_block(t0, k0);
          widen_block(t1, k1);
          widen_block(t2, k2);
          add_block(a0, s0 + j, k0);
          add_block(a1, s1 + j, k1);
          add_block(a2, s2 + j, k2);
        };
        for (std::size_t j = 0; j < whole; j += SWEEPLANES) add(j, T0 + j, T1 + j, T2 + j);
        if (whole < N) {
          float t0[SWEEPLANES] = {}, t1[SWEEPLANES] = {}, t2[SWEEPLANES] = {};
          std::copy(T0 + whole, T0 + N, t0);
          std::copy(T1 + whole, T1 + N, t1);
          std::copy(T2 + whole, T2 + N, t2);
          add(whole, t0, t1, t2);
        }
      }
      a[m] = a0;
      a[m + 2] = a1;
      a[m + 4] = a2;
    }

    // The new strengths of row i and their changes.
    for (std::size_t m = 0; m < 6; ++m) {
      const float am = sgl(block_total(a[m]));
      const float nv = sgl(static_cast<double>(BC[m][i]) - am);
      SIG[m + 6][i] = nv;
      float& old = SIG[m][i];
      if (!std::isfinite(nv)) finite = false;
      if (std::fabs(nv) > SMALL) {
        const float rel = sgl(std::fabs((static_cast<double>(nv) - old) / nv));
        if (rel > R) R = rel;
      }
      old = nv;
      sd[m * padded + i] = nv;
    }
  }
  R = sgl(static_cast<double>(R) * 100.0);
  return finite ? R : std::nanf("");
}

// ---------------------------------------------------------------------------
// Potentials: the factors (Sf, Df) of every source on one receiving panel in
// one vector loop, as point sources, each pair marked near as in the
// influence factors; the near pairs, the panel's own among them, then taken
// from the factors the influence pass kept, or where it kept none, formed
// again from their panel integrals; then the six sums of several panels
// advance together over the sources.

// Deep water: source j and its centre-plane image.
[[gnu::always_inline]] inline void deep_pair(const PairColumns& s, int j, float xi, float yi, float zi, float& Sf,
                                             float& Df, float& nr) {
  const Offsets o = offsets(s, j, xi, yi, zi);
  const double Ej = s.w[j];
  const float ri = dist(o.dx, o.dyi, o.dz), rd = dist(o.dx, o.dy, o.dz);
  const double dri = ri, drd = rd;
  Sf = sgl((drd + dri) * Ej / (drd * dri));
  Df = sgl((dri - drd) * Ej / (drd * dri));
  const float rn = s.rn[j];
  nr = (rd < rn || ri < rn) ? 1.0f : 0.0f;
}

// Finite depth: source j, its centre-plane image and their bottom images.
[[gnu::always_inline]] inline void finite_pair(const PairColumns& s, int j, float xi, float yi, float zi, float& Sf,
                                               float& Df, float& nr) {
  const Offsets o = offsets(s, j, xi, yi, zi);
  const double Ej = s.w[j];
  const float bx = sgl(static_cast<double>(s.xb[j]) - xi);
  const float bz = sgl(static_cast<double>(s.zb[j]) - zi);
  const float ri = dist(o.dx, o.dyi, o.dz), rd = dist(o.dx, o.dy, o.dz);
  const float rb = dist(bx, o.dy, bz), rbi = dist(bx, o.dyi, bz);
  const double dri = ri, drd = rd, drb = rb, drbi = rbi;
  Sf = sgl(Ej * ((1.0 / drb + 1.0 / drd) + (1.0 / drbi + 1.0 / dri)));
  Df = sgl(Ej * ((1.0 / drb + 1.0 / drd) - (1.0 / drbi + 1.0 / dri)));
  const float rn = s.rn[j];
  nr = (rd < rn || ri < rn || rb < rn || rbi < rn) ? 1.0f : 0.0f;
}

// The factors of every source on panel i, as the pairs fac[2j] = Sf,
// fac[2j+1] = Df; the near pairs from `kept` where it holds them.
[[gnu::always_inline]] inline void factor_row(const PairColumns& s, int F, bool deep, const NearPotentials* kept,
                                              int i, float* __restrict fac, float* __restrict nr) {
  const float xi = s.x[i], yi = s.y[i], zi = s.z[i];
  if (deep) {
    for (int j = 0; j < F; ++j) deep_pair(s, j, xi, yi, zi, fac[2 * j], fac[2 * j + 1], nr[j]);
  } else {
    for (int j = 0; j < F; ++j) finite_pair(s, j, xi, yi, zi, fac[2 * j], fac[2 * j + 1], nr[j]);
  }
  nr[i] = 1.0f;
  NearRow row(kept, i);
  for (int j = 0; j < F; ++j)
    if (nr[j] != 0.0f && !row.find(j, fac[2 * j], fac[2 * j + 1]))
      near_potential(*s.nf, i, j, fac[2 * j], fac[2 * j + 1]);
}

// Between the free surface and the bottom: the factors of every source on
// panel i as six a source, fac[6j … 6j+5] = SR, DR, S, D, S, DR (the factors
// of the modes 1 … 6), from the layer's row of the potential; the near pairs
// from the sums that the influence pass kept, or where it kept none, from
// the panel integrals of their near images again.
[[gnu::always_inline]] inline void layer_factor_row(const PairColumns& s, int F, const NearPotentials* kept, int i,
                                                    LayerRow& w, float* __restrict fac) {
  float* const out[4] = {w.factor[0].data(), w.factor[1].data(), w.factor[2].data(), w.factor[3].data()};
  NearRow row(kept, i);
  layer_row(s, F, i, PotentialTerm{}, w, out, [&](int j, const double far[4]) {
    float f[4];
    if (const NearPotentials::LayerPair* p = row.layer_pair(j))
      near_layer_potential_of(*s.nf, j, p->part, far, f);
    else
      near_layer_potential(*s.nf, i, j, far, f);
    for (int m = 0; m < 4; ++m) out[m][j] = f[m];
  });
  // The factor m (S, D, SR, DR) of source j at fac[6j + at[m]]; S again
  // for the mode 5, DR for the mode 6.
  constexpr int at[4] = {2, 3, 0, 1};
  for (int j = 0; j < F; ++j) {
    float* f = fac + 6 * static_cast<std::size_t>(j);
    for (int m = 0; m < 4; ++m) f[at[m]] = out[m][j];
    f[4] = f[2];
    f[5] = f[1];
  }
}

// Receiving panels whose sums advance together: their sums are independent,
// and several of them hide the latency of each double addition.
constexpr int ROWS = 4;

// PHI of the N panels from i on: each of the six sums adds σ(j,m)·factor in
// the order j = 1 … F, in double. A source has W factors: 2 (the factor of
// the modes 1, 3, 5 beside that of 2, 4, 6) or 6 (one a mode).
template <int N, int W>
[[gnu::always_inline]] inline void sum_rows(const Strengths* s, int F, int i, const float* fac, PhiTable& PHI) {
  Lanes a[N][3];
  for (auto& r : a) r[0] = r[1] = r[2] = zero_lanes();
  const auto stride = static_cast<std::size_t>(W * F);
  constexpr std::size_t k1 = W == 6 ? 2 : 0, k2 = W == 6 ? 4 : 0;
  for (int j = 0; j < F; ++j) {
    const Lanes s01 = load(s[j].m), s23 = load(s[j].m + 2), s45 = load(s[j].m + 4);
    for (int r = 0; r < N; ++r) {
      const float* f = fac + static_cast<std::size_t>(r) * stride + W * static_cast<std::size_t>(j);
      if constexpr (W == 2) {
        const Lanes k = pair_of(f);
        a[r][0] = add_product(a[r][0], s01, k);
        a[r][1] = add_product(a[r][1], s23, k);
        a[r][2] = add_product(a[r][2], s45, k);
      } else {
        a[r][0] = add_product(a[r][0], s01, pair_of(f));
        a[r][1] = add_product(a[r][1], s23, pair_of(f + k1));
        a[r][2] = add_product(a[r][2], s45, pair_of(f + k2));
      }
    }
  }
  for (int r = 0; r < N; ++r) {
    double phi[6];
    for (int q = 0; q < 3; ++q) store(phi + 2 * q, a[r][q]);
    for (std::size_t m = 0; m < 6; ++m) PHI[m][static_cast<std::size_t>(i + r)] = phi[m];
  }
}

[[gnu::always_inline]] inline void potentials_body(const PairColumns& cols, int F, Images kind,
                                                   const NearPotentials* kept, const ModeColumns& sigma,
                                                   PhiTable& PHI) {
  if (kept && !kept->serves(F, kind)) kept = nullptr;
  std::vector<Strengths> s(static_cast<std::size_t>(F));
  gather(sigma, F, s.data());
  int i = 0;
  if (kind == Images::Layer) {
    const auto stride = 6 * static_cast<std::size_t>(F);
    std::vector<float> fac(ROWS * stride);
    LayerRow w(F);
    for (; i + ROWS <= F; i += ROWS) {
      for (int r = 0; r < ROWS; ++r)
        layer_factor_row(cols, F, kept, i + r, w, fac.data() + static_cast<std::size_t>(r) * stride);
      sum_rows<ROWS, 6>(s.data(), F, i, fac.data(), PHI);
    }
    for (; i < F; ++i) {
      layer_factor_row(cols, F, kept, i, w, fac.data());
      sum_rows<1, 6>(s.data(), F, i, fac.data(), PHI);
    }
    return;
  }
  const bool deep = kind == Images::Deep;
  const auto stride = 2 * static_cast<std::size_t>(F);
  std::vector<float> fac(ROWS * stride), near(static_cast<std::size_t>(F));
  for (; i + ROWS <= F; i += ROWS) {
    for (int r = 0; r < ROWS; ++r)
      factor_row(cols, F, deep, kept, i + r, fac.data() + static_cast<std::size_t>(r) * stride, near.data());
    sum_rows<ROWS, 2>(s.data(), F, i, fac.data(), PHI);
  }
  for (; i < F; ++i) {
    factor_row(cols, F, deep, kept, i, fac.data(), near.data());
    sum_rows<1, 2>(s.data(), F, i, fac.data(), PHI);
  }
}

// ---------------------------------------------------------------------------
// Running sums of the equivalent ellipsoid. They give exactly the digits of
// the plain loop, abscissa for abscissa, by three facts:
//  * a sum of two singles formed in double and rounded to single is the
//    single sum itself (53 ≥ 2·24 + 2 bits: the double rounding is
//    innocuous), so t and the three sums run in single precision;
//  * the root of the extended-precision product is settled from the double
//    product: it lies within 2^-51 of the double root, so where the double
//    root scaled by 1 ∓ 2^-40 rounds to one single at both ends, that single
//    is the root's; where not (about one abscissa in 50 000), the block of
//    abscissae is formed again the scalar way;
//  * the terms fall as t grows (every rounding is monotonic), so once a term
//    leaves its sum unchanged every later term does too: the loop ends when
//    all three sums stand still, for hulls of ordinary proportions well
//    before the 2 000 000th abscissa.

constexpr int BLOCK = 1024;  // abscissae whose integrands are formed together
constexpr double BELOW = 1.0 - 0x1p-40, ABOVE = 1.0 + 0x1p-40;

// The integrands at t[0 … n−1]; false when some root was not settled.
[[gnu::always_inline]] inline bool ell_block(double a2, double b2, double c2, int n, const float* __restrict t,
                                             float* __restrict fa, float* __restrict fb, float* __restrict fc) {
  int unsettled = 0;
  for (int k = 0; k < n; ++k) {
    const double at = a2 + t[k], bt = b2 + t[k], ct = c2 + t[k];
    const double root = std::sqrt(at * bt * ct);
    const float D = sgl(root * BELOW), Dup = sgl(root * ABOVE);
    unsettled |= D != Dup;
    fa[k] = sgl((1.0 / at) / D);
    fb[k] = sgl((1.0 / bt) / D);
    fc[k] = sgl((1.0 / ct) / D);
  }
  return unsettled == 0;
}

[[gnu::always_inline]] inline EllSums ellsums_body(float A, float B, float C) {
  const double a2 = static_cast<double>(A) * A, b2 = static_cast<double>(B) * B,
               c2 = static_cast<double>(C) * C;

  // t = 0: the first term, half-weighted.
  float fa0, fb0, fc0;
  ELLTERMS(a2, b2, c2, 0.0f, fa0, fb0, fc0);
  float SA = sgl(fa0 - fa0 / 2.0), SB = sgl(fb0 - fb0 / 2.0), SC = sgl(fc0 - fc0 / 2.0);

  // Blocks of abscissae from the second on. The abscissae of the next block
  // are formed in the loop that adds the terms of this one: two chains of
  // dependent additions that wait on nothing of each other.
  struct Block {
    float t[BLOCK], fa[BLOCK], fb[BLOCK], fc[BLOCK];
  };
  const auto b = std::make_unique<Block>(), nb = std::make_unique<Block>();
  float t = ELLSTEP;
  const auto size = [](long n) { return static_cast<int>(std::min<long>(BLOCK, ELLCOUNT - n)); };
  for (int k = 0; k < size(1); ++k) {
    nb->t[k] = t;
    t = t + ELLSTEP;
  }
  for (long n = 1; n < ELLCOUNT;) {
    const int m = size(n);
    std::copy_n(nb->t, m, b->t);
    if (!ell_block(a2, b2, c2, m, b->t, b->fa, b->fb, b->fc))
      for (int k = 0; k < m; ++k) ELLTERMS(a2, b2, c2, b->t[k], b->fa[k], b->fb[k], b->fc[k]);
    n += m;
    const int mn = n < ELLCOUNT ? size(n) : 0;
    for (int k = 0; k < m - 1; ++k) {
      SA = SA + b->fa[k];
      SB = SB + b->fb[k];
      SC = SC + b->fc[k];
      if (k < mn) {
        nb->t[k] = t;
        t = t + ELLSTEP;
      }
    }
    for (int k = m - 1; k < mn; ++k) {
      nb->t[k] = t;
      t = t + ELLSTEP;
    }
    // The block's last term: when it leaves all three sums as they are, so
    // does every later one.
    const float na = SA + b->fa[m - 1], nb_ = SB + b->fb[m - 1], nc = SC + b->fc[m - 1];
    if (na == SA && nb_ == SB && nc == SC) break;
    SA = na;
    SB = nb_;
    SC = nc;
  }
  return {SA, SB, SC};
}

// ---------------------------------------------------------------------------
// The sets: the same bodies, each wrapper built for its instruction set.

#define QV_KERNEL_SET(set, label, isa, W)                                                                        \
  isa void set##_influence(const PairColumns& s, int F, Images kind, float* const T[4], NearPotentials* kept) { \
    influence_body(s, F, kind, T, kept);                                                                          \
  }                                                                                                             \
  isa float set##_sweep(const Influence& inf, const ModeColumns& BC, SigTable& SIG) {                           \
    return sweep_body<W>(inf, BC, SIG);                                                                         \
  }                                                                                                             \
  isa void set##_potentials(const PairColumns& s, int F, Images kind, const NearPotentials* kept,              \
                            const ModeColumns& sigma, PhiTable& PHI) {                                          \
    potentials_body(s, F, kind, kept, sigma, PHI);                                                              \
  }                                                                                                             \
  isa EllSums set##_ellsums(float A, float B, float C) { return ellsums_body(A, B, C); }                        \
  const Kernels set{label, set##_influence, set##_sweep, set##_potentials, set##_ellsums};

QV_KERNEL_SET(baseline, "baseline", , 2)
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define QV_WIDER_SETS 1
QV_KERNEL_SET(avx2, "avx2", __attribute__((target("avx2"))), 4)
QV_KERNEL_SET(avx512, "x86-64-v4", __attribute__((target("arch=x86-64-v4"))), 8)
#endif
#undef QV_KERNEL_SET

}  // namespace

std::vector<const Kernels*> kernel_sets() {
  std::vector<const Kernels*> sets{&baseline};
#if defined(QV_WIDER_SETS)
  if (__builtin_cpu_supports("avx2")) sets.push_back(&avx2);
  if (__builtin_cpu_supports("x86-64-v4")) sets.push_back(&avx512);
#endif
  return sets;
}

const Kernels& kernels() {
  static const Kernels& widest = *kernel_sets().back();
  return widest;
}

}  // namespace qv::addedmass
