// Hull-interaction curves of series 14 and 15, digitised from the published
// diagrams:
//  * two hulls of series 14: interference factor K over the spacing ratio
//    s/L, one curve for each of eight volumetric Froude numbers;
//  * two hulls of series 15: interference factor K over the Froude number
//    by length, one curve for each of four spacing ratios s/L;
//  * three hulls of series 15: specific residual resistance R/(rho g V) over
//    the Froude number by length, one curve for each of three values of the
//    side-hull argument C(30), and a floor curve below which the three-hull
//    value is never taken, its ordinates over the abscissae of curve 3.
//
// One row a curve: its node, its number of points N, the N abscissae
// (ascending), the N ordinates.
#pragma once

#include <iterator>

namespace qv::resistance {

inline constexpr int kMaxFactorPoints = 18;

struct InteractionCurve {
  float node;
  int n;
  float x[kMaxFactorPoints];
  float y[kMaxFactorPoints];
};

// Series 14, two hulls: K over s/L; node FrV.
inline constexpr InteractionCurve kKint14[] = {
    {0.8f, 8,
     {0.0157377f, 0.0299766f, 0.0442155f, 0.0592037f, 0.0880562f, 0.113911f, 0.1375176f, 0.1588759f},
     {1.962963f, 1.7314816f, 1.5925926f, 1.5462964f, 1.5092593f, 1.4907407f, 1.5185184f, 1.4907407f}},
    {1.0f, 11,
     {0.0086183f, 0.0149883f, 0.0262295f, 0.0367213f, 0.0472131f, 0.0592037f, 0.0749415f, 0.0918033f,
      0.1071663f, 0.1337705f, 0.1592506f},
     {2.25f, 2.0555556f, 1.9259259f, 1.9259259f, 2.0f, 2.027778f, 1.9537036f, 1.7685184f, 1.611111f,
      1.3981481f, 1.2222222f}},
    {1.2f, 9,
     {0.0191101f, 0.0322248f, 0.0487119f, 0.0595785f, 0.0730679f, 0.0884309f, 0.1082904f, 0.1285246f,
      0.1588759f},
     {2.2407408f, 2.0648148f, 2.0f, 1.888889f, 1.6574074f, 1.5f, 1.4166667f, 1.3981481f, 1.3981481f}},
    {1.4f, 7,
     {0.030726f, 0.0505855f, 0.0696956f, 0.104918f, 0.1326464f, 0.1521311f, 0.1588759f},
     {1.8425926f, 1.6759259f, 1.5833333f, 1.4907407f, 1.5185184f, 1.537037f, 1.5277778f}},
    {1.6f, 10,
     {0.0272897f, 0.0340187f, 0.0429907f, 0.0527103f, 0.0661682f, 0.0803738f, 0.1001869f, 0.1207477f,
      0.1428037f, 0.1592523f},
     {1.9363636f, 1.8272727f, 1.7727273f, 1.8f, 1.8272727f, 1.7727273f, 1.6454545f, 1.5727273f, 1.5090909f,
      1.4636364f}},
    {1.8f, 9,
     {0.0242991f, 0.0414953f, 0.0545794f, 0.0661682f, 0.0803738f, 0.1001869f, 0.1207477f, 0.1405607f, 0.16f},
     {1.9090909f, 1.8545455f, 1.8636364f, 1.8272727f, 1.7f, 1.5818182f, 1.4727273f, 1.3454545f, 1.2545455f}},
    {2.0f, 9,
     {0.0295327f, 0.04f, 0.0500935f, 0.0598131f, 0.08f, 0.1005607f, 0.1207477f, 0.1398131f, 0.1596262f},
     {1.7454545f, 1.6181818f, 1.5090909f, 1.4636364f, 1.4f, 1.3f, 1.209091f, 1.1181818f, 1.0454545f}},
    {2.2f, 8,
     {0.0295327f, 0.0452336f, 0.0598131f, 0.08f, 0.1001869f, 0.1203738f, 0.1401869f, 0.1596262f},
     {1.6f, 1.4363636f, 1.3f, 1.209091f, 1.1363636f, 1.0909091f, 1.0272727f, 1.0f}},
};
static_assert(std::size(kKint14) == 8);

// Series 15, two hulls: K over FrL; node s/L.
inline constexpr InteractionCurve kKint15A[] = {
    {0.15f, 14,
     {0.2674074f, 0.2762963f, 0.2896296f, 0.302963f, 0.3118519f, 0.3340741f, 0.3518519f, 0.3681481f,
      0.4007407f, 0.4303704f, 0.4614815f, 0.5044444f, 0.5355556f, 0.5888889f},
     {0.9151515f, 1.0484848f, 1.2060606f, 1.2727273f, 1.2f, 1.0060606f, 0.9333333f, 1.0f, 1.290909f,
      1.4969697f, 1.630303f, 1.6666667f, 1.6424242f, 1.5515152f}},
    {0.2f, 16,
     {0.2688889f, 0.2777778f, 0.2896296f, 0.2985185f, 0.3088889f, 0.3207407f, 0.3533333f, 0.3637037f,
      0.377037f, 0.3933333f, 0.4185185f, 0.4437037f, 0.4644444f, 0.502963f, 0.5385185f, 0.5814815f},
     {0.7939394f, 0.9515152f, 1.1490909f, 1.260606f, 1.2181818f, 1.0545455f, 0.7393939f, 0.7878788f,
      0.969697f, 1.2121212f, 1.4848485f, 1.6545455f, 1.6727273f, 1.5878788f, 1.4969697f, 1.4060606f}},
    {0.3f, 17,
     {0.2555556f, 0.2644444f, 0.2792593f, 0.2911111f, 0.302963f, 0.3118519f, 0.3222222f, 0.3325926f,
      0.3474074f, 0.3607407f, 0.3785185f, 0.4007407f, 0.417037f, 0.4422222f, 0.4703704f, 0.5133333f,
      0.582963f},
     {1.2121212f, 1.3393939f, 1.4545455f, 1.3272727f, 0.9939394f, 0.7090909f, 0.4848485f, 0.4060606f,
      0.5212121f, 0.8363636f, 1.1939394f, 1.4545455f, 1.5575758f, 1.5575758f, 1.4606061f, 1.321212f,
      1.1515152f}},
    {0.45f, 14,
     {0.26f, 0.2703704f, 0.2896296f, 0.3014815f, 0.3162963f, 0.3222222f, 0.3281481f, 0.342963f, 0.3622222f,
      0.3888889f, 0.422963f, 0.457037f, 0.5014815f, 0.5607407f},
     {1.1878788f, 1.1818182f, 1.1090909f, 1.0121212f, 0.8545455f, 0.8242424f, 0.8424242f, 1.0545455f,
      1.2060606f, 1.3090909f, 1.290909f, 1.2060606f, 1.0969697f, 1.0060606f}},
};
static_assert(std::size(kKint15A) == 4);

// Series 15, three hulls: R/(rho g V) over FrL; node C(30).
inline constexpr InteractionCurve kKint15B[] = {
    {0.0f, 17,
     {0.1772152f, 0.2075949f, 0.2291139f, 0.243038f, 0.2493671f, 0.2594937f, 0.2772152f, 0.2886076f,
      0.3113924f, 0.335443f, 0.3556962f, 0.378481f, 0.3987342f, 0.4240506f, 0.4367089f, 0.4556962f,
      0.4810127f},
     {0.0020253f, 0.004557f, 0.0062025f, 0.008481f, 0.01f, 0.0103797f, 0.0096203f, 0.0101266f, 0.0151899f,
      0.0234177f, 0.0253165f, 0.0240506f, 0.0217722f, 0.0201266f, 0.0210127f, 0.0249367f, 0.0302532f}},
    {0.42f, 15,
     {0.1772152f, 0.2316456f, 0.2493671f, 0.278481f, 0.2974684f, 0.3151899f, 0.3392405f, 0.3531646f,
      0.364557f, 0.3949367f, 0.4075949f, 0.4291139f, 0.4493671f, 0.4810127f, 0.5164557f},
     {0.003038f, 0.0049367f, 0.0079747f, 0.0105063f, 0.0111392f, 0.0131646f, 0.0163291f, 0.0162025f,
      0.0146835f, 0.0098734f, 0.01f, 0.0124051f, 0.0163291f, 0.0227848f, 0.0302532f}},
    {0.5f, 18,
     {0.178481f, 0.2113924f, 0.2556962f, 0.2772152f, 0.2860759f, 0.3101266f, 0.3265823f, 0.3468354f,
      0.3620253f, 0.3759494f, 0.3860759f, 0.4050633f, 0.421519f, 0.4518987f, 0.4987342f, 0.5227848f,
      0.5405063f, 0.5797468f},
     {0.003038f, 0.0039241f, 0.0040506f, 0.0063291f, 0.0092405f, 0.0146835f, 0.0189873f, 0.0222785f,
      0.0221519f, 0.0194937f, 0.0148101f, 0.0103797f, 0.0098734f, 0.0121519f, 0.0170886f, 0.0213924f,
      0.024557f, 0.0296203f}},
};
static_assert(std::size(kKint15B) == 3);

// The floor of the three-hull value: 18 ordinates over the abscissae of
// curve 3 (C(30) = 0.5).
inline constexpr float kKint15BFloor[] = {
    0.003038f,  0.0039241f, 0.0040506f, 0.0063291f, 0.0092405f, 0.0131646f, 0.0163291f, 0.0162025f, 0.0146835f,
    0.0098734f, 0.0148101f, 0.0103797f, 0.0098734f, 0.0121519f, 0.0170886f, 0.0213924f, 0.024557f,  0.0296203f};
static_assert(std::size(kKint15BFloor) == 18);

// A curve's abscissae ascend strictly and its cells beyond N are empty.
constexpr bool factor_curve_well_formed(const InteractionCurve& c) {
  if (c.n < 2 || c.n > kMaxFactorPoints) return false;
  for (int k = 1; k < c.n; ++k)
    if (!(c.x[k] > c.x[k - 1])) return false;
  for (int k = c.n; k < kMaxFactorPoints; ++k)
    if (c.x[k] != 0.0f || c.y[k] != 0.0f) return false;
  return true;
}

template <int M>
constexpr bool factor_curves_well_formed(const InteractionCurve (&curves)[M]) {
  for (int m = 0; m < M; ++m) {
    if (!factor_curve_well_formed(curves[m])) return false;
    if (m > 0 && !(curves[m].node > curves[m - 1].node)) return false;
  }
  return true;
}

static_assert(factor_curves_well_formed(kKint14), "series 14 interference curves");
static_assert(factor_curves_well_formed(kKint15A), "series 15 interference curves");
static_assert(factor_curves_well_formed(kKint15B), "series 15 three-hull curves");

}  // namespace qv::resistance
