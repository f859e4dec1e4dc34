// Series 6: residual resistance per unit of displacement weight, in
// thousandths, over the Froude number by length; four digitised curves, one
// for each variant of the hull form.
#pragma once

#include <iterator>

namespace qv::resistance {

struct Series6Curve {
  int n;        // number of points
  float f[10];  // FrL, ascending
  float y[10];  // R / (rho g V) x 1000
};

inline constexpr Series6Curve kSeries6Curves[] = {
    // curve 1 (variant 1 or less), N = 9
    {9,
     {0.0506993f, 0.1502331f, 0.2001166f, 0.2497669f, 0.2994172f, 0.3395105f, 0.3602564f, 0.3800699f, 0.4213287f},
     {0.074184f, 0.3560831f, 0.8605341f, 1.9436202f, 4.3768544f, 8.05638f, 11.988131f, 17.581602f, 34.614243f}},
    // curve 2 (variant 2), N = 8
    {8,
     {0.0509324f, 0.1299534f, 0.1998834f, 0.2497669f, 0.2996503f, 0.3297203f, 0.3597902f, 0.3798368f},
     {0.0890208f, 0.2373887f, 0.7715134f, 1.6765579f, 3.783383f, 5.875371f, 10.385757f, 14.910979f}},
    // curve 3 (variant 3), N = 10
    {10,
     {0.0506993f, 0.1502331f, 0.2001166f, 0.2497669f, 0.2996503f, 0.3264569f, 0.3530303f, 0.3833333f, 0.4068765f, 0.4495338f},
     {0.074184f, 0.3560831f, 0.8605341f, 1.9436202f, 4.4658756f, 6.9139466f, 10.385757f, 16.11276f, 21.94362f, 34.62908f}},
    // curve 4 (variant 4 or more), N = 9
    {9,
     {0.0506993f, 0.0998834f, 0.1497669f, 0.1998834f, 0.2497669f, 0.27331f, 0.2961538f, 0.3308858f, 0.3506993f},
     {0.0890208f, 0.1186944f, 0.5637982f, 1.9732938f, 6.3204746f, 9.896142f, 14.16914f, 21.98813f, 26.468843f}},
};

static_assert(std::size(kSeries6Curves) == 4);

}  // namespace qv::resistance
