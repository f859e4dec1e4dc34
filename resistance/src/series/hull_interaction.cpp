// KINT14, KINT15A, KINT15B: hull interaction of the multi-hull series 14 and
// 15, read from digitised diagrams of model tests (the curves in
// hull_interaction_tables.hpp).
//  * KINT14: interference factor K of two hulls of series 14 over the
//    spacing ratio s/L, one curve for each volumetric Froude number; across
//    the curves by FrV. Beyond s/L = 0.15 the hulls no longer interfere
//    favourably: a K below 1 is raised to 1.
//  * KINT15A: interference factor K of two hulls of series 15 over the
//    Froude number by length, one curve for each spacing ratio; across the
//    curves by s/L, not clamped.
//  * KINT15B: specific residual resistance R/(rho g V) of three hulls of
//    series 15 over the Froude number by length, one curve for each value
//    of the side-hull argument C(30) (0, 0.42, 0.5); never below the floor
//    curve.
// Every curve is interpolated three-point inside its points and along its
// end chords beyond them (SFINEX1).
#include "series/builtin.hpp"
#include "series/hull_interaction_tables.hpp"
#include "qv/interp.hpp"

namespace qv::resistance {
namespace {

// The value of curve c at xx.
float on_curve(const InteractionCurve& c, float xx) { return SFINEX1(c.n, c.y, c.x, xx); }

// The curves of a family each taken at `along`, then interpolated across
// their nodes at `across`.
template <int M>
float across_curves(const InteractionCurve (&curves)[M], float along, float across) {
  float value[M];
  float node[M];
  for (int m = 0; m < M; ++m) {
    value[m] = on_curve(curves[m], along);
    node[m] = curves[m].node;
  }
  return SFINEX1(M, value, node, across);
}

}  // namespace

float KINT14(float x, float f) {
  float k = across_curves(kKint14, x, f);
  if (x > 0.15f && k < 1.0f) k = 1.0f;
  return k;
}

float KINT15A(float x, float f) { return across_curves(kKint15A, f, x); }

float KINT15B(float p, float f) {
  const float r = across_curves(kKint15B, f, p);
  const InteractionCurve& last = kKint15B[2];
  const float floor = SFINEX1(last.n, kKint15BFloor, last.x, f);
  return floor > r ? floor : r;
}

}  // namespace qv::resistance
