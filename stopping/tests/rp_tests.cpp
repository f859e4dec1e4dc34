// The motion model: set-up of mass and inertia, the pitch angle over the four
// quadrants, the interpolation across the pitch ratios, the resistance
// curve and the engine torque of the three manoeuvres with the reversal.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PROPCURVES.hpp"
#include "model.hpp"
#include "qv/interp.hpp"
#include "qv/units.hpp"

namespace qv::stopping {
namespace {

// A 100 m cargo ship with a 4 m screw, 4000 kW at 150 rpm; 5 blades and
// blade-area ratio 0.7 as read.
class RvrsModel : public ::testing::Test {
 protected:
  void SetUp() override {
    load_propeller_curves(st);
    const float dan[17] = {100.0f, 16.0f, 6.0f, 6500.0f, 1.025f, 4.0f, 0.25f, 0.2f, 2.5f,
                           4000.0f, 1.0f, 0.98f, 0.5f, 1.0f, 0.7f, 5.0f, 20000.0f};
    for (int i = 0; i < 17; ++i) DAN(i + 1) = dan[i];
    const float knots[6] = {0.0f, 8.0f, 10.0f, 12.0f, 14.0f, 16.0f};
    const float kN[6] = {0.0f, 100.0f, 156.25f, 225.0f, 320.0f, 440.0f};
    for (int i = 0; i < 6; ++i) {
      DAN2(i + 1) = static_cast<float>(double(knots[i]) * qv::units::kKnot5);
      DAN2(i + 7) = kN[i];
    }
    set_mode(1.0f);
    float time = 0.0f;
    INITRP(st, time);
    DAN(18) = 0.375f * DAN(9);
    DAN(19) = 0.25f * DAN(9);
    st.reversal_armed = true;
  }
  void set_mode(float mode) {
    DAN3(1) = mode;
    for (int i = 2; i <= 5; ++i) DAN3(i) = 1.0f;
  }
  // One call of RP at (V, n); returns the rates, leaves n as RP left it.
  void call(float V, float& n, float DY[2]) {
    float time = 0.0f;
    std::int32_t neq = 2;
    float Y[2] = {V, n};
    RP(st, time, neq, Y, DY);
    n = Y[1];
  }
  // Force scale of the propeller at (V, n).
  double force_scale(float V, float n) const {
    const double vA = static_cast<float>((1.0 - DAN(7)) * V);
    const double U = double(2.1991148f) * n * DAN(6);
    return DAN(5) * double(3.1415925f) * 0.125f * DAN(6) * DAN(6) * (vA * vA + U * U);
  }
  // Thrust coefficient behind the effective thrust of the last call.
  double thrust_coefficient(float V, float n) const {
    return RES(1) / ((1.0 - DAN(8)) * DAN(11) * force_scale(V, n));
  }
  float series_ct(int k, float beta) const {
    const int np = kThrustPoints[k - 1];
    return qv::SFINEX1(np, T.at(kThrustStart[k - 1] + np), T.at(kThrustStart[k - 1]), beta);
  }
  double engine_torque_ahead(float n) const {
    return DAN(10) * n / (double(6.283185f) * DAN(9) * DAN(9));
  }

  // The records of the run, by the names of the model.
  RvrsState st;
  Record<19>& DAN = st.DAN;
  Record<12>& DAN2 = st.DAN2;
  Record<11>& DAN3 = st.DAN3;
  Record<7>& INITRES = st.INITRES;
  Record<2>& RES = st.RES;
  Record<762>& T = st.T;
  Record<690>& Q = st.Q;
};

TEST_F(RvrsModel, CurveLookUpEqualsSfinex1OverTheWholeCurve) {
  // Every node, both sides of every node, and a sweep beyond both ends.
  for (int k = 0; k < 6; ++k) {
    for (const bool torque : {false, true}) {
      const int np = torque ? kTorquePoints[k] : kThrustPoints[k];
      const int start = torque ? kTorqueStart[k] : kThrustStart[k];
      const float* x = torque ? Q.at(start) : T.at(start);
      const float* y = x + np;
      std::vector<float> betas;
      for (int i = 0; i < np; ++i)
        betas.insert(betas.end(), {x[i], std::nextafter(x[i], -1e3f), std::nextafter(x[i], 1e3f)});
      for (float b = -181.0f; b <= 181.0f; b += 0.37f) betas.push_back(b);
      for (const float b : betas)
        ASSERT_EQ(curve_value(np, y, x, b), qv::SFINEX1(np, y, x, b)) << "series " << k + 1 << " at " << b;
    }
  }
}

TEST_F(RvrsModel, SetUpTakesFourBladesAndBladeAreaRatio058) {
  // Hand values: c from the blade-area ratio read (0.7), Jw and yx' with
  // Zp = 4 and Ae/Ao = 0.58; k11 = (2 Tm/b)(0.465 b/Lpp - 0.028).
  EXPECT_FLOAT_EQ(INITRES(2), 1.5418502f);
  EXPECT_FLOAT_EQ(INITRES(4), 2.8246834f);
  EXPECT_FLOAT_EQ(INITRES(5), 23.044632f);
  EXPECT_FLOAT_EQ(INITRES(6), 0.0348f);
  EXPECT_FLOAT_EQ(INITRES(7), 6894.355f);
  EXPECT_EQ(DAN(16), 5.0f);  // the data stay as read
  EXPECT_EQ(DAN(15), 0.7f);
}

TEST(RvrsPitchAngle, FourQuadrants) {
  struct Case {
    float vA;
    double U;
    float lo, hi;
  } cases[] = {
      {0.0f, 5.0, 0.0f, 0.0f},                  // bollard: V = 0, n > 0
      {3.0f, 0.0, 89.990921f, 89.990921f},      // V > 0, n = 0: 57.29 * pi/2, just under 90
      {3.0f, -5.0, 90.0f, 180.0f},              // V > 0, n < 0
      {-3.0f, 5.0, -90.0f, 0.0f},               // V < 0, n > 0
      {-3.0f, -5.0, -180.0f, -90.0f},           // V < 0, n < 0
      {0.0f, 0.0, 0.0f, 0.0f},                  // at rest
  };
  for (const Case& c : cases) {
    const float beta = pitch_angle(c.vA, c.U);
    EXPECT_GE(beta, c.lo) << c.vA << " " << c.U;
    EXPECT_LE(beta, c.hi) << c.vA << " " << c.U;
  }
}

TEST_F(RvrsModel, ThrustAtTheQuadrantEdgesFollowsTheCurve) {
  // P/D 1.0: the thrust coefficient is the series-3 curve at the pitch angle.
  struct Case {
    float V, n;
  } cases[] = {{0.0f, 2.0f}, {5.0f, -1.0f}, {5.0f, 0.0f}, {5.0f, 2.0f}, {-2.0f, 1.0f}};
  for (const Case& c : cases) {
    float n = c.n;
    float DY[2];
    call(c.V, n, DY);
    const float vA = static_cast<float>((1.0 - DAN(7)) * c.V);
    const float beta = pitch_angle(vA, double(2.1991148f) * c.n * DAN(6));
    EXPECT_NEAR(thrust_coefficient(c.V, c.n), series_ct(3, beta), 2e-6) << c.V << " " << c.n;
  }
}

TEST_F(RvrsModel, PitchRatioAcrossTheSeries) {
  // Bollard condition, beta = 0.
  const float ct1 = series_ct(1, 0.0f), ct2 = series_ct(2, 0.0f);
  const float ct3 = series_ct(3, 0.0f), ct4 = series_ct(4, 0.0f);
  float n = 2.0f;
  float DY[2];

  DAN(14) = 1.0f;
  call(0.0f, n, DY);
  EXPECT_NEAR(thrust_coefficient(0.0f, n), ct3, 2e-6);

  DAN(14) = 0.9f;
  call(0.0f, n, DY);
  const double ct09 = thrust_coefficient(0.0f, n);
  EXPECT_GT(ct09, ct4);
  EXPECT_LT(ct09, ct3);

  DAN(14) = 1.5f;
  call(0.0f, n, DY);
  const double chord = ct1 + (double(ct1) - ct2) * (1.5f - 1.4f) / (1.4f - 1.2f);
  EXPECT_NEAR(thrust_coefficient(0.0f, n), chord, 2e-6);
}

TEST_F(RvrsModel, ResistanceFollowsTheEndChords) {
  DAN(11) = 0.0f;  // no thrust: dV/dt = -R/m
  float n = 2.0f;
  float DY[2];
  const double m = INITRES(7);
  // Above the fastest point: the chord through points 5 and 6.
  call(10.0f, n, DY);
  const double last = DAN2(12) + (DAN2(12) - double(DAN2(11))) * (10.0f - DAN2(6)) / (DAN2(6) - double(DAN2(5)));
  EXPECT_NEAR(-DY[0] * m, last, 1e-3 * last);
  // Astern: the chord through (0, 0) and point 2.
  call(-1.0f, n, DY);
  const double astern = -1.0 * DAN2(8) / DAN2(2);
  EXPECT_NEAR(-DY[0] * m, astern, 1e-3 * std::fabs(astern));
}

TEST_F(RvrsModel, EngineTorqueByMode) {
  const double twopiJ = double(6.283185f) * INITRES(5);
  float n = 2.0f;
  float DY[2];

  set_mode(1.0f);
  call(5.0f, n, DY);
  const float qp = RES(2);
  EXPECT_NEAR(DY[1], (engine_torque_ahead(2.0f) - qp) / twopiJ, 1e-6);

  set_mode(2.0f);  // engine stopped: the revolutions decay under the propeller torque alone
  call(5.0f, n, DY);
  EXPECT_EQ(RES(2), qp);
  EXPECT_NEAR(DY[1], -qp / twopiJ, 1e-6);
  EXPECT_EQ(n, 2.0f);
}

TEST_F(RvrsModel, ReversalLatchesOnceWhenTheRevolutionsFallToA1) {
  const double twopiJ = double(6.283185f) * INITRES(5);
  float DY[2];
  set_mode(3.0f);

  // Above A1 the engine is stopped.
  float n = 1.0f;  // A1 = 0.9375
  call(5.0f, n, DY);
  EXPECT_EQ(n, 1.0f);
  EXPECT_NEAR(DY[1], -RES(2) / twopiJ, 1e-6);
  EXPECT_EQ(DAN3(4), 1.0f);
  EXPECT_EQ(DAN3(5), 1.0f);

  // Reference torque of the screw ahead at the switching state.
  set_mode(1.0f);
  float n_ref = 0.9f;
  call(5.0f, n_ref, DY);
  const float qp_ahead = RES(2);

  // Before the manoeuvre's loop (the set-up calls) the engine is stopped and
  // never put astern, even with the screw at rest.
  set_mode(3.0f);
  st.reversal_armed = false;
  n = 0.0f;
  call(5.0f, n, DY);
  EXPECT_EQ(n, 0.0f);
  EXPECT_EQ(DAN3(4), 1.0f);
  EXPECT_EQ(DAN3(5), 1.0f);
  EXPECT_NEAR(DY[1], -RES(2) / twopiJ, 1e-6);
  st.reversal_armed = true;

  // Falling through A1: the stored torque already carries the sign -1 and n
  // becomes -A2; the propeller torque is that of the old revolutions, the
  // engine torque the one astern at A2 the screw is set to; the shaft
  // equation takes the torques in the sense of n.
  n = 0.9f;
  call(5.0f, n, DY);
  EXPECT_EQ(n, -DAN(19));
  EXPECT_EQ(DAN3(4), -1.0f);
  EXPECT_EQ(DAN3(5), -1.0f);
  EXPECT_EQ(RES(2), -qp_ahead);
  EXPECT_NEAR(DY[1], (-engine_torque_ahead(DAN(19)) - qp_ahead) / twopiJ, 1e-6);

  // Astern from then on: no second switch. The engine torque follows n (it
  // drives the screw astern) and the propeller torque is the stored one
  // times the sign word.
  const float n_astern = n;
  call(5.0f, n, DY);
  EXPECT_EQ(n, n_astern);
  EXPECT_EQ(DAN3(4), -1.0f);
  EXPECT_LT(engine_torque_ahead(n_astern), 0.0f);
  EXPECT_NEAR(DY[1], (engine_torque_ahead(n_astern) + RES(2)) / twopiJ, 1e-6);

  // Astern the engine torque has the size of max(|n|, A2) (A2 = 0.625):
  // slower than A2 astern it keeps the torque it was put astern with; when
  // the water turns the screw ahead again, even above A1, it brakes it with
  // that torque and never drives it ahead.
  struct Case {
    float n, size;
  } cases[] = {{-0.3f, 0.625f}, {-2.0f, 2.0f}, {0.0f, 0.625f}, {0.5f, 0.625f}, {1.2f, 1.2f}};
  for (const Case& c : cases) {
    n = c.n;
    call(5.0f, n, DY);
    EXPECT_EQ(n, c.n);
    EXPECT_EQ(DAN3(4), -1.0f);
    EXPECT_NEAR(DY[1], (-engine_torque_ahead(c.size) + RES(2)) / twopiJ, 1e-6) << c.n;
  }
}

}  // namespace
}  // namespace qv::stopping
