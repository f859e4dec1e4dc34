// Scalar forms of the influence factors, the sweep, the potentials and the
// ellipsoid sums: one pair (or one abscissa) after another, each formula in
// double precision and rounded to single precision where it is stored. See
// scalar_reference.hpp; the methods' sources are named in solver.cpp,
// POT.cpp and INT_ELL.cpp.
#include "scalar_reference.hpp"

#include <vector>

#include "panel_integrals.hpp"

namespace qv::addedmass::scalar {

namespace {

constexpr float RGUARD = 0.01f;
constexpr float SMALL = 0.000001f;

inline std::size_t ix(int i) { return static_cast<std::size_t>(i - 1); }

inline float len2(float a, float b, float c) {
  const double x = a, y = b, z = c;
  return sgl(x * x + y * y + z * z);
}

inline float dist(float a, float b, float c) {
  const float r = sgl(std::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b +
                                static_cast<double>(c) * c));
  return r == 0.0f ? RGUARD : r;
}

// −(d·n)/r³ of the offset (a, b, c) along the unit normal n, and its
// distance r (the squared distance guarded against 0).
inline double normal_term(float a, float b, float c, const double n[3], float& r) {
  float r2 = len2(a, b, c);
  if (r2 == 0.0f) r2 = RGUARD;
  r = sgl(std::sqrt(static_cast<double>(r2)));
  return -(a * n[0] + b * n[1] + c * n[2]) / (static_cast<double>(r) * r2);
}

inline void accumulate(double phi[6], const ModeColumns& s, std::size_t j, float Sf, float Df) {
  phi[0] += static_cast<double>(s[0][j]) * Sf;
  phi[2] += static_cast<double>(s[2][j]) * Sf;
  phi[4] += static_cast<double>(s[4][j]) * Sf;
  phi[1] += static_cast<double>(s[1][j]) * Df;
  phi[3] += static_cast<double>(s[3][j]) * Df;
  phi[5] += static_cast<double>(s[5][j]) * Df;
}

// PHI from the factors of every pair: `factors` gives those of a pair as
// point sources and says whether the pair is near, which the near-field
// terms then give instead.
template <class Factors>
void potentials(const PanelSet& p, const ModeColumns& s, const SourceColumns& sc, PhiTable& PHI, Factors factors) {
  const int F = p.F;
  for (int i = 0; i < F; ++i) {
    const auto si = static_cast<std::size_t>(i);
    double phi[6] = {0, 0, 0, 0, 0, 0};
    for (int j = 0; j < F; ++j) {
      const auto sj = static_cast<std::size_t>(j);
      const float dx = sgl(static_cast<double>(p.PCX[sj]) - p.PCX[si]);
      const float dy = sgl(static_cast<double>(p.PCY[sj]) - p.PCY[si]);
      const float dz = sgl(static_cast<double>(p.PCZ[sj]) - p.PCZ[si]);
      const float dyi = sgl(-static_cast<double>(p.PCY[sj]) - p.PCY[si]);
      float Sf, Df;
      const bool near = factors(si, sj, dx, dy, dz, dyi, sc.w[sj], sc.nf.rn[sj], Sf, Df) || i == j;
      if (near) near_potential(sc.nf, i, j, Sf, Df);
      accumulate(phi, s, sj, Sf, Df);
    }
    for (std::size_t m = 0; m < 6; ++m) PHI[m][si] = phi[m];
  }
}

// Adds to the sums g = (aE, aO, eE, eO) the terms of a source (e, a) and of
// its centre-plane image (ei, ai), e of one sign in every image, a of the
// alternating sign.
void add_terms(double g[4], double e, double ei, double a, double ai) {
  g[2] += e + ei;
  g[3] += e - ei;
  g[0] += a + ai;
  g[1] += a - ai;
}

// The two terms of the layer's pairs, each a unit source at the offset
// (a, b, c) from the receiving centroid: the normal velocity along the
// receiving normal n, or, without n, the potential, that of an image whose
// strengths keep their sign counted from its value at the origin.
struct Term {
  const double* n;
  double at(float a, float b, float c, float& r) const {
    if (n) return normal_term(a, b, c, n, r);
    r = dist(a, b, c);
    return 1.0 / static_cast<double>(r);
  }
  // The remainder beyond the images taken one by one, for a source at u,
  // its offset d from the receiving point v (dyi toward its centre-plane
  // image), into g.
  void remainder(const ImageSeries& ser, const double u[3], const double v[3], const double d[4],
                 double g[4]) const {
    const double dx = d[0], dy = d[1], dz = d[2], dyi = d[3];
    const double ub[3] = {u[0], -u[1], u[2]};
    const auto tail = [&](double t1, double t3, double t5, double y) {
      return n ? tail_normal(t3, t5, dx, y, dz, n[0], n[1], n[2]) : tail_potential(t1, t3, t5, dx, y, dz);
    };
    const auto form = [&](const ImageSeries::Form& f, const double* w) {
      return n ? form_normal(f, w, v, n) : form_potential(f, w, v);
    };
    if (ser.tail)
      add_terms(g, tail(0.0, ser.t3e, ser.t5e, dy), tail(0.0, ser.t3e, ser.t5e, dyi), tail(ser.t1o, ser.t3o, ser.t5o, dy),
                tail(ser.t1o, ser.t3o, ser.t5o, dyi));
    if (ser.far) add_terms(g, form(ser.form[0], u), form(ser.form[0], ub), form(ser.form[1], u), form(ser.form[1], ub));
  }
};

// Between the free surface and the bottom, one pair (i, j) after another:
// the double body itself, the images that may come near in the series'
// order, those beyond, the remainder, for the term given; the four factors
// (aE, aO, eE, eO) of the pair, scaled by the source's weight, or near(far)
// where the pair is near.
template <class Near>
void layer_pair(const PanelSet& p, const SourceColumns& sc, int i, int j, const Term& term, float out[4], Near near) {
  const ImageSeries& ser = sc.series;
  const auto N = static_cast<std::size_t>(p.F);
  const auto si = static_cast<std::size_t>(i), sj = static_cast<std::size_t>(j);
  const float xi = p.PCX[si], yi = p.PCY[si], zi = p.PCZ[si];
  const float yj = p.PCY[sj];
  const float dx = sgl(static_cast<double>(p.PCX[sj]) - xi);
  const float dy = sgl(static_cast<double>(yj) - yi);
  const float dz = sgl(static_cast<double>(p.PCZ[sj]) - zi);
  const float dyi = sgl(-static_cast<double>(yj) - yi);
  const float rn = sc.nf.rn[sj];
  float rd, ri;
  const double td = term.at(dx, dy, dz, rd);
  const double ti = term.at(dx, dyi, dz, ri);
  bool is_near = i == j || rd < rn || ri < rn;
  // (aE, aO, eE, eO) of the images that may come near, and of the others.
  double nb[4] = {0, 0, 0, 0}, far[4] = {0, 0, 0, 0};
  for (std::size_t q = 0; q < ser.img.size(); ++q) {
    const float bx = sgl(static_cast<double>(sc.xs[q * N + sj]) - xi);
    const float bz = sgl(static_cast<double>(sc.zs[q * N + sj]) - zi);
    float r, rb;
    const double t = term.at(bx, dy, bz, r);
    const double tb = term.at(bx, dyi, bz, rb);
    const double E = t + tb, O = t - tb, we = ser.img[q].we, wa = ser.img[q].wa;
    double* g = q < ser.nearby ? nb : far;
    g[2] += term.n ? we * E : we * (E - 2.0 * ser.img[q].reg);
    g[3] += we * O;
    g[0] += wa * E;
    g[1] += wa * O;
    if (q < ser.nearby) is_near = is_near || r < rn || rb < rn;
  }
  {
    const double v[3] = {xi, yi, zi}, u[3] = {p.PCX[sj], yj, p.PCZ[sj]};
    const double d[4] = {dx, dy, dz, dyi};
    term.remainder(ser, u, v, d, far);
  }
  if (is_near) {
    near(far, out);
  } else {
    const double own[4] = {td + ti, td - ti, td + ti, td - ti};
    for (int m = 0; m < 4; ++m) out[m] = sgl(sc.w[sj] * ((own[m] + nb[m]) + far[m]));
  }
}

// Between the free surface and the bottom, one pair after another, as the
// influence factors.
void layer_potentials(const PanelSet& p, const ModeColumns& s, const SourceColumns& sc, PhiTable& PHI) {
  const int F = p.F;
  for (int i = 0; i < F; ++i) {
    double phi[6] = {0, 0, 0, 0, 0, 0};
    for (int j = 0; j < F; ++j) {
      // S, D, SR, DR
      float f4[4];
      layer_pair(p, sc, i, j, Term{nullptr}, f4,
                 [&](const double far[4], float out[4]) { near_layer_potential(sc.nf, i, j, far, out); });
      const float f[6] = {f4[2], f4[3], f4[0], f4[1], f4[0], f4[3]};
      for (std::size_t m = 0; m < 6; ++m) phi[m] += static_cast<double>(s[m][static_cast<std::size_t>(j)]) * f[m];
    }
    for (std::size_t m = 0; m < 6; ++m) PHI[m][static_cast<std::size_t>(i)] = phi[m];
  }
}

// Between the free surface and the bottom, one pair after another.
void layer_influence(const PanelSet& p, const SourceColumns& sc, Influence& inf) {
  const int F = p.F;
  const auto N = static_cast<std::size_t>(F);
  std::vector<float>* T[4] = {&inf.K, &inf.KP, &inf.KR, &inf.KPR};
  for (int i = 0; i < F; ++i) {
    const auto si = static_cast<std::size_t>(i);
    const double n[3] = {p.PNX[si], p.PNY[si], p.PNZ[si]};
    for (int j = 0; j < F; ++j) {
      float out[4];
      layer_pair(p, sc, i, j, Term{n}, out,
                 [&](const double far[4], float f[4]) { near_layer_influence(sc.nf, i, j, far, f); });
      for (int m = 0; m < 4; ++m) (*T[m])[si * N + static_cast<std::size_t>(j)] = out[m];
    }
  }
}

}  // namespace

void INFLU(const PanelSet& p, Images kind, const BotGeo& bot, Influence& inf) {
  const int F = p.F;
  const bool deep = kind == Images::Deep;
  inf.F = F;
  inf.K.assign(static_cast<std::size_t>(F) * static_cast<std::size_t>(F), 0.0f);
  inf.KP.assign(inf.K.size(), 0.0f);
  inf.KR.clear();
  inf.KPR.clear();
  SourceColumns sc;
  source_columns(p, CSRC, kind, bot, sc);
  if (kind == Images::Layer) {
    inf.KR.assign(inf.K.size(), 0.0f);
    inf.KPR.assign(inf.K.size(), 0.0f);
    layer_influence(p, sc, inf);
    return;
  }

  for (int i = 1; i <= F; ++i) {
    const float xi = p.PCX[ix(i)], yi = p.PCY[ix(i)], zi = p.PCZ[ix(i)];
    const double n[3] = {p.PNX[ix(i)], p.PNY[ix(i)], p.PNZ[ix(i)]};
    float* Ki = &inf.K[ix(i) * static_cast<std::size_t>(F)];
    float* KPi = &inf.KP[ix(i) * static_cast<std::size_t>(F)];
    for (int j = 1; j <= F; ++j) {
      const float yj = p.PCY[ix(j)];
      const float dx = sgl(static_cast<double>(p.PCX[ix(j)]) - xi);
      const float dy = sgl(static_cast<double>(yj) - yi);
      const float dz = sgl(static_cast<double>(p.PCZ[ix(j)]) - zi);
      const float dyi = sgl(-static_cast<double>(yj) - yi);
      const float rn = sc.nf.rn[ix(j)];
      const double c = sc.w[ix(j)];

      float rd, ri;
      const double td = normal_term(dx, dy, dz, n, rd);
      const double ti = normal_term(dx, dyi, dz, n, ri);
      bool near = i == j || rd < rn || ri < rn;
      if (deep) {
        Ki[ix(j)] = sgl(c * (td + ti));
        KPi[ix(j)] = sgl(c * (td - ti));
      } else {
        const float bx = sgl(static_cast<double>(sc.xb[ix(j)]) - xi);
        const float bz = sgl(static_cast<double>(sc.zb[ix(j)]) - zi);
        float rb, rbi;
        const double tb = normal_term(bx, dy, bz, n, rb);
        const double tbi = normal_term(bx, dyi, bz, n, rbi);
        near = near || rb < rn || rbi < rn;
        Ki[ix(j)] = sgl(c * ((td + ti) + (tb + tbi)));
        KPi[ix(j)] = sgl(c * ((td - ti) + (tb - tbi)));
      }
      if (near) near_influence(sc.nf, i - 1, j - 1, Ki[ix(j)], KPi[ix(j)]);
    }
  }
}

float SWEEP(const Influence& inf, const ModeColumns& BC, SigTable& SIG) {
  const int F = inf.F;
  float R = 0.0f;
  bool finite = true;
  float* s1 = SIG[0].data();
  float* s2 = SIG[1].data();
  float* s3 = SIG[2].data();
  float* s4 = SIG[3].data();
  float* s5 = SIG[4].data();
  float* s6 = SIG[5].data();
  for (int i = 0; i < F; ++i) {
    const std::size_t row = static_cast<std::size_t>(i) * static_cast<std::size_t>(F);
    const float* T1 = &inf.of_mode(1)[row];
    const float* T2 = &inf.of_mode(2)[row];
    const float* T3 = &inf.of_mode(3)[row];
    const float* T4 = &inf.of_mode(4)[row];
    const float* T5 = &inf.of_mode(5)[row];
    const float* T6 = &inf.of_mode(6)[row];
    double part[6][SWEEPLANES] = {};
    for (int j = 0; j < F; ++j) {
      double* p = &part[0][0] + j % SWEEPLANES;
      p[0 * SWEEPLANES] = p[0 * SWEEPLANES] + s1[j] * static_cast<double>(T1[j]);
      p[1 * SWEEPLANES] = p[1 * SWEEPLANES] + s2[j] * static_cast<double>(T2[j]);
      p[2 * SWEEPLANES] = p[2 * SWEEPLANES] + s3[j] * static_cast<double>(T3[j]);
      p[3 * SWEEPLANES] = p[3 * SWEEPLANES] + s4[j] * static_cast<double>(T4[j]);
      p[4 * SWEEPLANES] = p[4 * SWEEPLANES] + s5[j] * static_cast<double>(T5[j]);
      p[5 * SWEEPLANES] = p[5 * SWEEPLANES] + s6[j] * static_cast<double>(T6[j]);
    }
    float a[6];
    for (int m = 0; m < 6; ++m) {
      const double* q = part[m];
      a[m] = sgl(((q[0] + q[4]) + (q[2] + q[6])) + ((q[1] + q[5]) + (q[3] + q[7])));
    }
    for (int m = 0; m < 6; ++m) {
      const float nv = sgl(static_cast<double>(BC[static_cast<std::size_t>(m)][static_cast<std::size_t>(i)]) -
                           a[m]);
      SIG[static_cast<std::size_t>(m + 6)][static_cast<std::size_t>(i)] = nv;
      float& old = SIG[static_cast<std::size_t>(m)][static_cast<std::size_t>(i)];
      if (!std::isfinite(nv)) finite = false;
      if (std::fabs(nv) > SMALL) {
        const float rel = sgl(std::fabs((static_cast<double>(nv) - old) / nv));
        if (rel > R) R = rel;
      }
      old = nv;
    }
  }
  R = sgl(static_cast<double>(R) * 100.0);
  return finite ? R : std::nanf("");
}

void POTDW(const PanelSet& p, const ModeColumns& SIGMA, PhiTable& PHI) {
  SourceColumns sc;
  source_columns(p, E0, Images::Deep, BotGeo{}, sc);
  potentials(p, SIGMA, sc, PHI,
             [](std::size_t, std::size_t, float dx, float dy, float dz, float dyi, double Ej, float rn, float& Sf,
                float& Df) {
               const float ri = dist(dx, dyi, dz), rd = dist(dx, dy, dz);
               const double dri = ri, drd = rd;
               Sf = sgl((drd + dri) * Ej / (drd * dri));
               Df = sgl((dri - drd) * Ej / (drd * dri));
               return rd < rn || ri < rn;
             });
}

void POTFD(const PanelSet& p, const ModeColumns& SIGMA, const BotGeo& bot, PhiTable& PHI) {
  SourceColumns sc;
  if (finite_images(bot.LAYER) == Images::Layer) {
    source_columns(p, E0, Images::Layer, bot, sc);
    layer_potentials(p, SIGMA, sc, PHI);
    return;
  }
  source_columns(p, E0, Images::Bottom, bot, sc);
  potentials(p, SIGMA, sc, PHI,
             [&](std::size_t i, std::size_t j, float dx, float dy, float dz, float dyi, double Ej, float rn,
                 float& Sf, float& Df) {
               const float bx = sgl(static_cast<double>(sc.xb[j]) - p.PCX[i]);
               const float bz = sgl(static_cast<double>(sc.zb[j]) - p.PCZ[i]);
               const float ri = dist(dx, dyi, dz), rd = dist(dx, dy, dz);
               const float rb = dist(bx, dy, bz), rbi = dist(bx, dyi, bz);
               const double dri = ri, drd = rd, drb = rb, drbi = rbi;
               Sf = sgl(Ej * ((1.0 / drb + 1.0 / drd) + (1.0 / drbi + 1.0 / dri)));
               Df = sgl(Ej * ((1.0 / drb + 1.0 / drd) - (1.0 / drbi + 1.0 / dri)));
               return rd < rn || ri < rn || rb < rn || rbi < rn;
             });
}

EllSums ELLSUMS(float A, float B, float C) {
  const double a2 = static_cast<double>(A) * A, b2 = static_cast<double>(B) * B,
               c2 = static_cast<double>(C) * C;
  float SA = 0.0f, SB = 0.0f, SC = 0.0f, t = 0.0f;
  for (long n = 0; n < ELLCOUNT; ++n) {
    float fa, fb, fc;
    ELLTERMS(a2, b2, c2, t, fa, fb, fc);
    SA = static_cast<float>(static_cast<double>(SA) + fa);
    SB = static_cast<float>(static_cast<double>(SB) + fb);
    SC = static_cast<float>(static_cast<double>(SC) + fc);
    if (t == 0.0f) {
      SA = static_cast<float>(SA - fa / 2.0);
      SB = static_cast<float>(SB - fb / 2.0);
      SC = static_cast<float>(SC - fc / 2.0);
    }
    t = static_cast<float>(static_cast<double>(t) + ELLSTEP);
  }
  return {SA, SB, SC};
}

}  // namespace qv::addedmass::scalar
