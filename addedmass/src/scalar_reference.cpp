// Scalar forms of the influence factors, the sweep, the potentials and the
// ellipsoid sums: one pair (or one abscissa) after another, each formula in
// double precision and rounded to single precision where it is stored. See
// scalar_reference.hpp; the methods' sources are named in solver.cpp,
// POT.cpp and INT_ELL.cpp.
#include "scalar_reference.hpp"

#include <vector>

namespace qv::am::scalar {

namespace {

// Stands in for a zero distance (dist) or a zero squared distance (INFLU), so that no quotient
// divides by zero.
constexpr float E0 = -0.07961783f;   // −1/(4·3.14)
constexpr float RGUARD = 0.01f;
// SWEEP leaves new values of magnitude at or below this out of the relative change, so that a
// value near zero cannot inflate the ratio.
constexpr float SMALL = 0.000001f;

// Turns a 1-based panel number into an index: panel 1 is at 0.
inline std::size_t ix(int i) { return static_cast<std::size_t>(i - 1); }

// The squared length is formed in double from single components and rounded to single once.
inline float len2(float a, float b, float c) {
  const double x = a, y = b, z = c;
  return sgl(x * x + y * y + z * z);
}

// A coincident pair, such as a centroid on y = 0 against its own centre-plane image, gives r = 0,
// which becomes RGUARD so that 1/r stays finite.
inline float dist(float a, float b, float c) {
  const float r = sgl(std::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b +
                                static_cast<double>(c) * c));
  return r == 0.0f ? RGUARD : r;
}

// Modes 1, 3, 5 (columns 0, 2, 4) take the sum factor Sf, and modes 2, 4, 6 take the difference
// factor Df; the sums stay in double until stored.
inline void accumulate(double phi[6], const ModeColumns& s, std::size_t j, float Sf, float Df) {
  phi[0] += static_cast<double>(s[0][j]) * Sf;
  phi[2] += static_cast<double>(s[2][j]) * Sf;
  phi[4] += static_cast<double>(s[4][j]) * Sf;
  phi[1] += static_cast<double>(s[1][j]) * Df;
  phi[3] += static_cast<double>(s[3][j]) * Df;
  phi[5] += static_cast<double>(s[5][j]) * Df;
}

// For each receiving centroid i, every source j is visited with its offset, the y offset to its
// centre-plane image (y negated) and its point weight area·E0 rounded to single; `factors` turns
// these into Sf and Df.
template <class Factors>
void potentials(const PanelSet& p, const ModeColumns& s, PhiTable& PHI, Factors factors) {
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
      const float Ej = sgl(static_cast<double>(p.PAREA[sj]) * E0);
      float Sf, Df;
      factors(si, sj, dx, dy, dz, dyi, Ej, Sf, Df);
      accumulate(phi, s, sj, Sf, Df);
    }
    // The row is written only after every source has been summed.
    for (std::size_t m = 0; m < 6; ++m) PHI[m][si] = phi[m];
  }
}

}  // namespace

void INFLU(const PanelSet& p, bool deep, float rnear, const BotGeo& bot, Influence& inf) {
  const int F = p.F;
  // INFSET supplies the normals' lengths nlen, the weights cj and the centroids' bottom images xb,
  // zb.
  const SourceColumns src = INFSET(p, bot, inf);
  const auto& nlen = src.nlen;
  const auto& cj = src.cj;
  const auto& xb = src.xb;
  const auto& zb = src.zb;

  for (int i = 1; i <= F; ++i) {
    const float xi = p.PCX[ix(i)], yi = p.PCY[ix(i)], zi = p.PCZ[ix(i)];
    float* Ki = &inf.K[ix(i) * static_cast<std::size_t>(F)];
    float* KPi = &inf.KP[ix(i) * static_cast<std::size_t>(F)];
    for (int j = 1; j <= F; ++j) {
      const double nx = p.PVX[ix(j)], ny = p.PVY[ix(j)], nz = p.PVZ[ix(j)];
      const double nl = nlen[ix(j)];
      const float yj = p.PCY[ix(j)];
      const float dx = sgl(static_cast<double>(p.PCX[ix(j)]) - xi);
      const float dy = sgl(static_cast<double>(yj) - yi);
      const float dz = sgl(static_cast<double>(p.PCZ[ix(j)]) - zi);
      const float dyi = sgl(-static_cast<double>(yj) - yi);

      // In the mirrored image the normal's y component turns, so the cosine below takes −dyi·ny.
      float ri2 = len2(dx, dyi, dz);
      if (ri2 == 0.0f) ri2 = RGUARD;
      const float ri = sgl(std::sqrt(static_cast<double>(ri2)));
      double ti = 0.0;
      // The negated test also computes the term when ri is NaN; nearer than rnear, the term stays
      // 0.
      if (!(ri < rnear)) {
        const float cosi = sgl((dx * nx - dyi * ny + dz * nz) / (static_cast<double>(ri) * nl));
        ti = static_cast<double>(cosi) / ri2;
      }

      double td = 0.0;
      // The panel's direct term on itself is left at 0. Only deep water guards a zero squared
      // distance.
      if (i != j) {
        float rd2 = len2(dx, dy, dz);
        if (deep && rd2 == 0.0f) rd2 = RGUARD;
        const float rd = sgl(std::sqrt(static_cast<double>(rd2)));
        if (!(rd < rnear)) {
          const float cosd = sgl((dx * nx + dy * ny + dz * nz) / (static_cast<double>(rd) * nl));
          td = static_cast<double>(cosd) / rd2;
        }
      }

      const double c = cj[ix(j)];
      // K adds the centre-plane image's term and KP subtracts it, for modes 1, 3, 5 and 2, 4, 6
      // respectively.
      if (deep) {
        Ki[ix(j)] = sgl(c * (td + ti));
        KPi[ix(j)] = sgl(c * (td - ti));
      } else {
        // The bottom image of j turns the normal's z component (−bz·nz), and its centre-plane
        // image turns both y and z. S and D pair them as the direct and mirrored terms are paired,
        // and each is rounded before it is added.
        const float bx = sgl(static_cast<double>(xb[ix(j)]) - xi);
        const float bz = sgl(static_cast<double>(zb[ix(j)]) - zi);
        const float rb2 = len2(bx, dy, bz);
        const float rbi2 = len2(bx, dyi, bz);
        const float rb = sgl(std::sqrt(static_cast<double>(rb2)));
        const float rbi = sgl(std::sqrt(static_cast<double>(rbi2)));
        const float cosb = sgl((bx * nx + dy * ny - bz * nz) / (static_cast<double>(rb) * nl));
        const float cosbi = sgl((bx * nx - dyi * ny - bz * nz) / (static_cast<double>(rbi) * nl));
        const double tb = static_cast<double>(cosb) / rb2, tbi = static_cast<double>(cosbi) / rbi2;
        const float S = sgl(tb + tbi), D = sgl(tb - tbi);
        Ki[ix(j)] = sgl(c * (td + ti + S));
        KPi[ix(j)] = sgl(c * (td - ti + D));
      }
    }
  }
}

// The six new strengths of each row are computed from the current strengths. Because SIG[0..5] is
// updated in place, later rows already read this row's new values. R is the largest relative
// change in percent: for an old value of 2.0 and a new one of 2.1, the change is 0.1/2.1 ≈ 0.0476,
// giving 4.76.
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
    const float* K = &inf.K[static_cast<std::size_t>(i) * static_cast<std::size_t>(F)];
    const float* KP = &inf.KP[static_cast<std::size_t>(i) * static_cast<std::size_t>(F)];
    float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f, a4 = 0.0f, a5 = 0.0f, a6 = 0.0f;
    for (int j = 0; j < F; ++j) {
      const double k = K[j], kp = KP[j];
      // Each product is formed in double, and the running sum is rounded to single after every
      // addition, so the vector form must keep this order to match bits.
      a1 = sgl(a1 + s1[j] * k);
      a3 = sgl(a3 + s3[j] * k);
      a5 = sgl(a5 + s5[j] * k);
      a2 = sgl(a2 + s2[j] * kp);
      a4 = sgl(a4 + s4[j] * kp);
      a6 = sgl(a6 + s6[j] * kp);
    }
    const float a[6] = {a1, a2, a3, a4, a5, a6};
    for (int m = 0; m < 6; ++m) {
      const float nv = sgl(static_cast<double>(BC[static_cast<std::size_t>(m)][static_cast<std::size_t>(i)]) -
                           a[m]);
      // SIG[m+6] keeps a copy of the new value beside the one updated in place.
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
  // Any non-finite new value makes the result NaN, whatever R is.
  return finite ? R : std::nanf("");
}

void POTDW(const PanelSet& p, const ModeColumns& SIGMA, float RNEAR, PhiTable& PHI) {
  potentials(p, SIGMA, PHI,
             [RNEAR](std::size_t i, std::size_t j, float dx, float dy, float dz, float dyi, float Ej,
                     float& Sf, float& Df) {
               // For i == j the direct source is dropped, leaving only the centre-plane image, and
               // nearer than RNEAR nothing at all. Off the diagonal, Sf = Ej(1/rd + 1/ri) and Df =
               // Ej(1/rd − 1/ri), each formed as one quotient.
               const double ri = dist(dx, dyi, dz);
               if (i == j) {
                 const float G = ri < RNEAR ? 0.0f : sgl(Ej / ri);
                 Sf = G;
                 Df = -G;
               } else {
                 const double rd = dist(dx, dy, dz);
                 Sf = sgl((rd + ri) * Ej / (rd * ri));
                 Df = sgl((ri - rd) * Ej / (rd * ri));
               }
             });
}

void POTFD(const PanelSet& p, const ModeColumns& SIGMA, float RNEAR, const BotGeo& bot,
           PhiTable& PHI) {
  // The fixed arrays hold at most MAXPAN centroids' bottom images, so F must not exceed it.
  std::array<float, MAXPAN> xb{}, zb{};
  for (int j = 0; j < p.F; ++j) {
    const auto sj = static_cast<std::size_t>(j);
    BOTIMG(bot, p.PCX[sj], p.PCZ[sj], xb[sj], zb[sj]);
  }
  potentials(p, SIGMA, PHI,
             [&](std::size_t i, std::size_t j, float dx, float dy, float dz, float dyi, float Ej,
                 float& Sf, float& Df) {
               const double ri = dist(dx, dyi, dz);
               const float bx = sgl(static_cast<double>(xb[j]) - p.PCX[i]);
               const float bz = sgl(static_cast<double>(zb[j]) - p.PCZ[i]);
               const double rb = dist(bx, dy, bz), rbi = dist(bx, dyi, bz);
               // On its own panel within RNEAR, only the two bottom images remain. Beyond RNEAR
               // the centre-plane image joins them. Off the diagonal, each source pairs with its
               // bottom image, and Df is the difference of the direct pair and the mirrored pair.
               if (i == j && ri < RNEAR) {
                 Sf = sgl((rb + rbi) * Ej / (rb * rbi));
                 Df = sgl((rbi - rb) * Ej / (rb * rbi));
               } else if (i == j) {
                 Sf = sgl(Ej * (1.0 / rb + (1.0 / rbi + 1.0 / ri)));
                 Df = sgl(Ej * (1.0 / rb - (1.0 / rbi + 1.0 / ri)));
               } else {
                 const double rd = dist(dx, dy, dz);
                 Sf = sgl(Ej * ((1.0 / rb + 1.0 / rd) + (1.0 / rbi + 1.0 / ri)));
                 Df = sgl(Ej * ((1.0 / rb + 1.0 / rd) - (1.0 / rbi + 1.0 / ri)));
               }
             });
}

// The three integrands are summed over ELLCOUNT abscissae t, with the first term counting half as
// in the trapezoidal rule. Each sum is rounded to single after each addition, and it is not
// multiplied by the step here.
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
    // The abscissa is advanced by repeated single-precision addition rather than computed as
    // n·ELLSTEP, so its rounding accumulates from step to step.
    t = static_cast<float>(static_cast<double>(t) + ELLSTEP);
  }
  return {SA, SB, SC};
}

}  // namespace qv::am::scalar
