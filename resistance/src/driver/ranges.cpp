// CALPRD: applicability ranges of the residual-resistance series: lower and
// upper limit and the ship's actual value of eight hull parameters, and the
// number of result-table rows of "ostres.tmp". The limits are those of the
// OST 5.0181-75 series and of the published series and regressions the
// program carries (one row a series, as each was derived).
//
// A series number that is not a whole number 0..19 (negative, or with a
// fraction) is treated like one above 19: all-zero table, no rows, and the
// console line.
#include "qv/cp866.hpp"
#include "qv/console.hpp"
#include "qv/interp.hpp"
#include "resistance.hpp"

#include <cmath>

namespace qv::resistance {
namespace {

using namespace qv::literals;

struct Limits {
  float lo, hi;
};

// One row of the range table. variant 0: any variant (series without
// variants) or "other variant" where a series lists variants before it.
// Limits given by a rule of their own (series 3 parameter 2, series 5
// parameter 5, series 12 parameter 4) stand as 0 / 0 here.
struct RangeRow {
  int series;
  int variant;
  Limits p[8];
  bool set2, set3, set4, set5;  // actual values of parameters 2..5 set
  float nrows;
};

constexpr bool Y = true, N = false;

// clang-format off
constexpr RangeRow kRanges[] = {
//  series var  p1 Cb            p2 xc/L             p3 L/B             p4 B/T           p5 L/V^1/3      p6 switch 3  p7 variant  p8 switch 2   2  3  4  5  rows
  { 1, 0, {{0.5f, 0.65f},   {0, 0},               {4.8f, 7},         {2, 5},          {0, 0},          {1, 2}, {2, 4}, {2, 2}},  N, Y, Y, N, 22},
  { 2, 0, {{0.55f, 0.65f},  {-0.05f, 0},          {4.8f, 7},         {2, 5},          {0, 0},          {2, 2}, {2, 2}, {2, 2}},  Y, Y, Y, N, 23},
  { 3, 0, {{0.6f, 0.8f},    {0, 0} /* by Cb */,   {0, 0},            {2, 5},          {5, 7.5f},       {1, 1}, {1, 2}, {2, 2}},  Y, N, Y, Y, 24},
  { 4, 0, {{0.8f, 0.875f},  {0.015f, 0.044f},     {5.8f, 8.3f},      {2.2f, 3.5f},    {0, 0},          {1, 1}, {2, 5}, {1, 3}},  Y, Y, Y, N, 24},
  { 5, 0, {{0.29f, 0.54f},  {0, 0},               {3.5f, 7.4f},      {3.1f, 4.4f},    {0, 0} /* by C(25) */, {1, 1}, {1, 2}, {1, 2}},  Y, Y, Y, N, 24},
  { 6, 0, {{0.5f, 0.68f},   {0, 0},               {0, 0},            {2.4f, 3.2f},    {4, 7.2f},       {1, 1}, {1, 4}, {1, 1}},  Y, Y, Y, Y, 24},
  { 7, 0, {{0.8f, 0.93f},   {0, 0},               {4, 8.5f},         {3.7f, 14},      {0, 0},          {1, 1}, {1, 1}, {1, 2}},  Y, Y, Y, N, 24},
  { 8, 0, {{0.4f, 0.7f},    {0, 0},               {0, 0},            {0, 0},          {6, 8.25f},      {1, 1}, {1, 1}, {1, 2}},  N, N, N, Y, 24},
  { 9, 0, {{0.373f, 0.41f}, {-0.0179f, 0.0288f},  {4.83f, 6.94f},    {3.7f, 14},      {5.5f, 7.75f},   {1, 1}, {1, 1}, {1, 2}},  Y, Y, Y, Y, 24},
  {10, 0, {{0.293f, 0.56f}, {-0.115f, 0.0309f},   {3.53f, 10.09f},   {2.72f, 6.58f},  {4.6f, 9},       {1, 1}, {1, 1}, {1, 2}},  Y, Y, Y, Y, 24},
  {11, 0, {{0.4f, 0.4f},    {0, 0},               {4.62f, 8.2f},     {3, 4},          {6, 8},          {1, 1}, {1, 1}, {1, 2}},  Y, Y, Y, Y, 24},
  {12, 0, {{0.397f, 0.397f},{-0.064f, -0.064f},   {3.33f, 7.5f},     {0, 0} /* by L/B */, {4.5f, 8.5f}, {1, 1}, {1, 1}, {1, 2}},  Y, Y, Y, Y, 24},
  {13, 0, {{0.35f, 0.55f},  {0, 0},               {8.454f, 18.264f}, {2, 4},          {8, 12.6f},      {1, 1}, {1, 1}, {1, 2}},  Y, Y, Y, Y, 24},
  {14, 0, {{0.3f, 0.55f},   {0, 0},               {8, 18},           {1, 3},          {9, 18},         {1, 2}, {1, 1}, {1, 2}},  Y, Y, Y, Y, 24},
  {15, 0, {{0.3f, 0.55f},   {0, 0},               {8, 18},           {1, 3},          {9, 18},         {1, 3}, {1, 1}, {1, 2}},  Y, Y, Y, Y, 24},
  {16, 0, {{0.465f, 0.87f}, {0, 0},               {4.04f, 8.5f},     {2.5f, 7.41f},   {0, 0},          {1, 2}, {1, 3}, {1, 7}},  N, Y, Y, N, 24},
  {17, 2, {{0.55f, 0.7f},   {-0.03f, 0.01f},      {3.5f, 5},         {2.3f, 3.2f},    {0.65f, 0.92f},  {1, 2}, {1, 3}, {1, 1}},  Y, Y, Y, Y, 24},
  {17, 1, {{0.5f, 0.72f},   {-0.05f, -0.01f},     {2.5f, 3.5f},      {2.6f, 4},       {0.75f, 0.92f},  {1, 2}, {1, 3}, {1, 1}},  Y, Y, Y, Y, 24},
  {17, 0, {{0, 0},          {0, 0},               {0, 0},            {0, 0},          {0, 0},          {0, 0}, {0, 0}, {0, 0}},  N, N, N, N, 24},
  {18, 1, {{0.5f, 0.8f},    {0, 0},               {0, 0},            {2, 14},         {5, 11},         {1, 2}, {1, 2}, {1, 1}},  N, N, Y, Y, 24},
  {18, 2, {{0.45f, 0.55f},  {0, 0},               {3.5f, 5.5f},      {2, 3.5f},       {0, 0},          {1, 2}, {1, 2}, {1, 1}},  N, Y, Y, N, 24},
  {18, 0, {{0, 0},          {0, 0},               {0, 0},            {0, 0},          {0, 0},          {0, 0}, {0, 0}, {0, 0}},  N, N, N, N, 24},
  {19, 0, {{0.5f, 0.6f},    {0, 0},               {10, 21},          {1.5f, 2.5f},    {6.6f, 12.6f},   {1, 2}, {1, 1}, {1, 2}},  Y, Y, Y, Y, 24},
};
// clang-format on

// Series 12, parameter 4: the B/T limits over the ship's L/B.
constexpr float kS12LB[5] = {3.3f, 4.54f, 5.41f, 6.25f, 7.5f};
constexpr float kS12BTLow[5] = {3.19f, 1.72f, 1.94f, 1.93f, 2.01f};
constexpr float kS12BTHigh[5] = {10.29f, 6.87f, 4.86f, 5.8f, 4.02f};

// The row of a series and variant: the variant's own row where the series
// lists variants, else the series' row of variant 0.
const RangeRow* find_row(int ns, int v) {
  const RangeRow* fallback = nullptr;
  for (const auto& row : kRanges) {
    if (row.series != ns) continue;
    if (row.variant == v) return &row;
    if (row.variant == 0) fallback = &row;
  }
  return fallback;
}

float ratio(float a, float b) { return static_cast<float>(static_cast<double>(a) / b); }

float cube_root_volume() {
  return static_cast<float>(std::pow(static_cast<double>(SHIPDAT(9)), static_cast<double>(0.333333f)));
}

}  // namespace

void CALPRD() {
  const auto& C = SHIPDAT;
  auto& R = RANGETAB;
  const int ns = series_number_valid(C(24)) ? series_ns() : -1;
  const int v = whole_part(static_cast<double>(C(25)) + 0.5);

  R = {};
  R(1, 3) = (ns == 6) ? C(11) : C(10);
  R(6, 3) = C(27);
  R(7, 3) = C(25);
  R(8, 3) = C(26);

  const RangeRow* row = (ns >= 1 && ns <= 19) ? find_row(ns, v) : nullptr;
  if (row == nullptr) {
    NROWS = 0.0f;
    if (ns != 0) qv::con().write_free({" НОМЕР СЕРИИ БОЛЕЕ 19_"_866});
    return;
  }

  const bool s17 = (ns == 17 && (v == 1 || v == 2));
  auto store = [&](int p, Limits lim) {
    R(p, 1) = lim.lo;
    R(p, 2) = lim.hi;
  };

  // Parameter 1: Cb, or Cp where the series is drawn over it.
  store(1, row->p[0]);
  if (s17 || (ns == 18 && v == 1)) R(1, 3) = C(11);
  if (ns == 18 && v == 2) R(1, 3) = C(10);

  // Parameter 2: x_c/L; series 3 by the block coefficient.
  store(2, row->p[1]);
  if (ns == 3) {
    if (C(10) <= 0.65f) store(2, {-0.025f, -0.005f});
    else if (C(10) <= 0.75f) store(2, {-0.005f, 0.015f});
    else store(2, {0.01f, 0.03f});
  }
  if (row->set2) R(2, 3) = ratio(C(7), C(4));

  // Parameter 3: L/B (on the second length in series 17 and series 18 variant 2).
  store(3, row->p[2]);
  if (row->set3) R(3, 3) = (s17 || (ns == 18 && v == 2)) ? ratio(C(4), C(5)) : ratio(C(3), C(5));

  // Parameter 4: B/T; series 12 by the ship's L/B.
  store(4, row->p[3]);
  if (ns == 12) {
    R(4, 1) = qv::SFINEX1(5, kS12BTLow, kS12LB, R(3, 3));
    R(4, 2) = qv::SFINEX1(5, kS12BTHigh, kS12LB, R(3, 3));
  }
  if (row->set4) R(4, 3) = ratio(C(5), C(6));

  // Parameter 5: L/V^(1/3) (Cb/Cp in series 17); series 5 by its variant.
  store(5, row->p[4]);
  bool set5 = row->set5;
  if (ns == 5) {
    if (C(25) == 1.0f) {
      store(5, {5.1f, 7.8f});
      set5 = true;
    } else if (C(25) == 2.0f) {
      store(5, {4.9f, 6.8f});
      set5 = true;
    }
  }
  if (set5) R(5, 3) = s17 ? ratio(C(10), C(11)) : ratio(C(3), cube_root_volume());

  // Parameters 6 to 8: the series switches.
  store(6, row->p[5]);
  store(7, row->p[6]);
  store(8, row->p[7]);

  NROWS = row->nrows;
}

}  // namespace qv::resistance
