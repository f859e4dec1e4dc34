// Lists of Isherwood's wind-force regression that only the wind-coefficient
// program holds (R. M. Isherwood, "Wind resistance of merchant ships",
// Trans. RINA 115, 1973): the lateral-force coefficients B0..B6, the
// yaw-moment coefficients C0..C5, the standard errors of the three
// coefficients, and the typical ratio AS/AL of the 11 ship types. The
// longitudinal-force coefficients A0..A6, the angle list and the other six
// ship-type lists are shared with the sea-margin wind term (qv/isherwood.hpp).
//
// Each table is written row by row as it is printed, one row an angle of
// relative wind 0, 10, ..., 180 degrees off the bow.
#pragma once

#include <iterator>

#include <array>

#include "qv/isherwood.hpp"

namespace qv::ishercof {

using qv::isherwood::kAngles;
using qv::isherwood::kShipTypes;

// Lateral force: angle, B0 .. B6.
inline constexpr float kLateral[][8] = {
    // angle     B0      B1     B2      B3       B4      B5     B6
    {   0.0f, 0.0f,   0.0f,  0.0f,   0.0f,    0.0f,   0.0f,  0.0f },
    {  10.0f, 0.096f, 0.22f, 0.0f,   0.0f,    0.0f,   0.0f,  0.0f },
    {  20.0f, 0.176f, 0.71f, 0.0f,   0.0f,    0.0f,   0.0f,  0.0f },
    {  30.0f, 0.225f, 1.38f, 0.0f,   0.023f,  0.0f,  -0.29f, 0.0f },
    {  40.0f, 0.329f, 1.82f, 0.0f,   0.043f,  0.0f,  -0.59f, 0.0f },
    {  50.0f, 1.164f, 1.26f, 0.121f, 0.0f,   -0.242f, -0.95f, 0.0f },
    {  60.0f, 1.163f, 0.96f, 0.101f, 0.0f,   -0.177f, -0.88f, 0.0f },
    {  70.0f, 0.916f, 0.53f, 0.069f, 0.0f,    0.0f,  -0.65f, 0.0f },
    {  80.0f, 0.844f, 0.55f, 0.082f, 0.0f,    0.0f,  -0.54f, 0.0f },
    {  90.0f, 0.889f, 0.0f,  0.138f, 0.0f,    0.0f,  -0.66f, 0.0f },
    { 100.0f, 0.799f, 0.0f,  0.155f, 0.0f,    0.0f,  -0.55f, 0.0f },
    { 110.0f, 0.797f, 0.0f,  0.151f, 0.0f,    0.0f,  -0.55f, 0.0f },
    { 120.0f, 0.996f, 0.0f,  0.184f, 0.0f,   -0.212f, -0.66f, 0.34f},
    { 130.0f, 1.014f, 0.0f,  0.191f, 0.0f,   -0.28f, -0.69f, 0.44f},
    { 140.0f, 0.784f, 0.0f,  0.166f, 0.0f,   -0.209f, -0.53f, 0.38f},
    { 150.0f, 0.536f, 0.0f,  0.176f, -0.029f, -0.163f, 0.0f,  0.27f},
    { 160.0f, 0.251f, 0.0f,  0.106f, -0.022f, 0.0f,   0.0f,  0.0f },
    { 170.0f, 0.125f, 0.0f,  0.046f, -0.012f, 0.0f,   0.0f,  0.0f },
    { 180.0f, 0.0f,   0.0f,  0.0f,   0.0f,    0.0f,   0.0f,  0.0f },
};
static_assert(std::size(kLateral) == kAngles);

// Yaw moment: angle, C0 .. C5.
inline constexpr float kYaw[][7] = {
    // angle      C0       C1      C2        C3       C4       C5
    {   0.0f,  0.0f,    0.0f,   0.0f,     0.0f,    0.0f,    0.0f  },
    {  10.0f,  0.0596f, 0.061f, 0.0f,     0.0f,    0.0f,   -0.074f},
    {  20.0f,  0.1106f, 0.204f, 0.0f,     0.0f,    0.0f,   -0.17f },
    {  30.0f,  0.2258f, 0.245f, 0.0f,     0.0f,    0.0f,   -0.38f },
    {  40.0f,  0.2017f, 0.457f, 0.0f,     0.0067f, 0.0f,   -0.472f},
    {  50.0f,  0.1759f, 0.573f, 0.0f,     0.0118f, 0.0f,   -0.523f},
    {  60.0f,  0.1925f, 0.48f,  0.0f,     0.0115f, 0.0f,   -0.546f},
    {  70.0f,  0.2133f, 0.315f, 0.0f,     0.0081f, 0.0f,   -0.526f},
    {  80.0f,  0.1827f, 0.254f, 0.0f,     0.0053f, 0.0f,   -0.443f},
    {  90.0f,  0.2627f, 0.0f,   0.0f,     0.0f,    0.0f,   -0.508f},
    { 100.0f,  0.2102f, 0.0f,  -0.0195f,  0.0f,    0.0335f, -0.492f},
    { 110.0f,  0.1567f, 0.0f,  -0.0258f,  0.0f,    0.0497f, -0.457f},
    { 120.0f,  0.0801f, 0.0f,  -0.0311f,  0.0f,    0.074f,  -0.396f},
    { 130.0f, -0.0189f, 0.0f,  -0.0488f,  0.0101f, 0.1128f, -0.42f },
    { 140.0f,  0.0256f, 0.0f,  -0.0422f,  0.01f,   0.0889f, -0.463f},
    { 150.0f,  0.0552f, 0.0f,  -0.0381f,  0.0109f, 0.0689f, -0.476f},
    { 160.0f,  0.0881f, 0.0f,  -0.0306f,  0.0091f, 0.0366f, -0.415f},
    { 170.0f,  0.0851f, 0.0f,  -0.0122f,  0.0025f, 0.0f,    -0.22f },
    { 180.0f,  0.0f,    0.0f,   0.0f,     0.0f,    0.0f,    0.0f  },
};
static_assert(std::size(kYaw) == kAngles);

// Standard errors: angle, of CX, of CY, of CN.
inline constexpr float kStandardError[][4] = {
    // angle    CX      CY      CN
    {   0.0f, 0.086f, 0.0f,   0.0f   },
    {  10.0f, 0.104f, 0.015f, 0.0048f},
    {  20.0f, 0.096f, 0.023f, 0.0074f},
    {  30.0f, 0.117f, 0.03f,  0.0105f},
    {  40.0f, 0.115f, 0.054f, 0.0137f},
    {  50.0f, 0.109f, 0.055f, 0.0149f},
    {  60.0f, 0.082f, 0.049f, 0.0133f},
    {  70.0f, 0.077f, 0.047f, 0.0125f},
    {  80.0f, 0.09f,  0.046f, 0.0123f},
    {  90.0f, 0.094f, 0.051f, 0.0141f},
    { 100.0f, 0.096f, 0.05f,  0.0146f},
    { 110.0f, 0.09f,  0.049f, 0.0163f},
    { 120.0f, 0.1f,   0.047f, 0.0179f},
    { 130.0f, 0.105f, 0.051f, 0.0166f},
    { 140.0f, 0.123f, 0.06f,  0.0162f},
    { 150.0f, 0.128f, 0.055f, 0.0141f},
    { 160.0f, 0.123f, 0.036f, 0.0105f},
    { 170.0f, 0.115f, 0.022f, 0.0057f},
    { 180.0f, 0.112f, 0.0f,   0.0f   },
};
static_assert(std::size(kStandardError) == kAngles);

// P7 = AS/AL, the superstructure's share of the lateral area, of ship
// types 1 .. 11 (entry K - 1 for type K).
inline constexpr float kAsOverAl[] = {
    // 1       2       3       4       5       6       7       8       9       10      11
    0.398f, 0.258f, 0.188f, 0.253f, 0.175f, 0.252f, 0.161f, 0.211f, 0.139f, 0.229f, 0.396f,
};
static_assert(std::size(kAsOverAl) == kShipTypes);

}  // namespace qv::ishercof
