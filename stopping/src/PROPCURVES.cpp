// The copy of the propeller curves into the records of a run, and the
// checks that the curves lie end to end in them.
#include "model.hpp"

#include "PROPCURVES.hpp"

namespace qv::stopping {

static_assert(kThrustStart[5] + 2 * kThrustPoints[5] - 1 == 762, "thrust curves fill T");
static_assert(kTorqueStart[5] + 2 * kTorquePoints[5] - 1 == 690, "torque curves fill Q");

namespace {
constexpr bool starts_follow(const std::array<int, 6>& start, const int (&points)[6]) {
  for (int k = 1; k < 6; ++k)
    if (start[k] != start[k - 1] + 2 * points[k - 1]) return false;
  return start[0] == 1;
}
static_assert(starts_follow(kThrustStart, kThrustPoints), "thrust curves lie end to end in T");
static_assert(starts_follow(kTorqueStart, kTorquePoints), "torque curves lie end to end in Q");

template <int N>
void copy_curve(Record<N>& rec, int start, const CurvePoint* curve, int points) {
  for (int i = 0; i < points; ++i) {
    rec(start + i) = curve[i].beta;
    rec(start + points + i) = curve[i].value;
  }
}
}  // namespace

void load_propeller_curves(RvrsState& st) {
  for (int k = 0; k < 6; ++k) {
    copy_curve(st.T, kThrustStart[k], kThrustCurve[k], kThrustPoints[k]);
    copy_curve(st.Q, kTorqueStart[k], kTorqueCurve[k], kTorquePoints[k]);
    st.A(101 + k) = kPitchRatio[k];
  }
}

}  // namespace qv::stopping
