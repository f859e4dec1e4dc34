// The series registry: the row of each series 0 to 19 (columns in
// registry.hpp), and the tables its rows refer to: applicability ranges,
// switches, the values each series uses, the friction of several hulls and
// the reduction of series 3's variant 4, and where each series' curves are
// given (read from the tables the series routines use).
//
// The applicability ranges are those of the OST 5.0181-75 series and of the
// published series and regressions the program carries, one row a series
// (a variant, where they differ), as each was derived. The limits are
// single-precision constants. A series the program has no row for gets an
// all-zero range table, no result rows and the console line of an unknown
// series.
#include "series/registry.hpp"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "database/database.hpp"
#include "qv/interp.hpp"
#include "resistance.hpp"
#include "series/builtin.hpp"
#include "series/factor_curves.hpp"
#include "series/hull_interaction_tables.hpp"
#include "series/series10_tables.hpp"
#include "series/series11_tables.hpp"
#include "series/series12_tables.hpp"
#include "series/series13_tables.hpp"
#include "series/series17_tables.hpp"
#include "series/series18_tables.hpp"
#include "series/series19_tables.hpp"
#include "series/series5_tables.hpp"
#include "series/series6_tables.hpp"
#include "series/series8_tables.hpp"
#include "series/series9_tables.hpp"

namespace qv::resistance {
namespace {

// ---------------------------------------------------------------------------
// Conditions on the task.

bool variant_1(const State& s) { return series_variant(s) == 1; }
bool variant_2(const State& s) { return series_variant(s) == 2; }
bool not_variant_1(const State& s) { return series_variant(s) != 1; }
// Series 4: a bow shape the series has (any other is refused by CRPS4).
bool bow_shape_of_series(const State& s) { return series_variant(s) >= 2 && series_variant(s) <= 5; }
// Series 16: the families 1 and 2 (seven prototypes) and 3 (five).
bool families_1_and_2(const State& s) { return series_variant(s) <= 2; }
bool family_3(const State& s) { return series_variant(s) == 3; }
// Two hulls of series 14 and 19 (C(28)) and of series 15 (C(27)); three of 15.
bool two_hulls_by_c28(const State& s) { return s.SHIPDAT(28) == 2.0f; }
bool two_hulls_by_c27(const State& s) { return s.SHIPDAT(27) == 2.0f; }
bool three_hulls(const State& s) { return s.SHIPDAT(27) == 3.0f; }

// ---------------------------------------------------------------------------
// Applicability ranges, one row a series or variant.

constexpr bool Y = true, N = false;

// clang-format off
//                                   p1 Cb            p2 xc/L             p3 L/B             p4 B/T          p5 L/V^1/3      p6 sw 3 p7 var  p8 sw 2    2  3  4  5  actual values
constexpr RangeRow kRanges1[]  = {{0, {{0.5f, 0.65f},   {0, 0},             {4.8f, 7},         {2, 5},         {0, 0},         {1, 2}, {2, 4}, {2, 2}},  N, Y, Y, N, kCbOfParameter1}};
constexpr RangeRow kRanges2[]  = {{0, {{0.55f, 0.65f},  {-0.05f, 0},        {4.8f, 7},         {2, 5},         {0, 0},         {2, 2}, {2, 2}, {2, 2}},  Y, Y, Y, N, kCbOfParameter1}};
constexpr RangeRow kRanges3[]  = {{0, {{0.6f, 0.8f},    {0, 0} /* by Cb */, {0, 0},            {2, 5},         {5, 7.5f},      {1, 1}, {1, 2}, {2, 2}},  Y, N, Y, Y, kCbOfParameter1}};
constexpr RangeRow kRanges4[]  = {{0, {{0.8f, 0.875f},  {0.015f, 0.044f},   {5.8f, 8.3f},      {2.2f, 3.5f},   {0, 0},         {1, 1}, {2, 5}, {1, 3}},  Y, Y, Y, N, kCbOfParameter1}};
constexpr RangeRow kRanges5[]  = {{0, {{0.29f, 0.54f},  {0, 0},             {3.5f, 7.4f},      {3.1f, 4.4f},   {0, 0} /* by C(25) */, {1, 1}, {1, 2}, {1, 2}},  Y, Y, Y, N, kCbOfParameter1}};
constexpr RangeRow kRanges6[]  = {{0, {{0.5f, 0.68f},   {0, 0},             {0, 0},            {2.4f, 3.2f},   {4, 7.2f},      {1, 1}, {1, 4}, {1, 1}},  Y, Y, Y, Y, kCpAsParameter1}};
constexpr RangeRow kRanges7[]  = {{0, {{0.8f, 0.93f},   {0, 0},             {4, 8.5f},         {3.7f, 14},     {0, 0},         {1, 1}, {1, 1}, {1, 2}},  Y, Y, Y, N, kCbOfParameter1}};
constexpr RangeRow kRanges8[]  = {{0, {{0.4f, 0.7f},    {0, 0},             {0, 0},            {0, 0},         {6, 8.25f},     {1, 1}, {1, 1}, {1, 2}},  N, N, N, Y, kCbOfParameter1}};
constexpr RangeRow kRanges9[]  = {{0, {{0.373f, 0.41f}, {-0.0179f, 0.0288f}, {4.83f, 6.94f},   {3.7f, 14},     {5.5f, 7.75f},  {1, 1}, {1, 1}, {1, 2}},  Y, Y, Y, Y, kCbOfParameter1}};
constexpr RangeRow kRanges10[] = {{0, {{0.293f, 0.56f}, {-0.115f, 0.0309f}, {3.53f, 10.09f},   {2.72f, 6.58f}, {4.6f, 9},      {1, 1}, {1, 1}, {1, 2}},  Y, Y, Y, Y, kCbOfParameter1}};
constexpr RangeRow kRanges11[] = {{0, {{0.4f, 0.4f},    {0, 0},             {4.62f, 8.2f},     {3, 4},         {6, 8},         {1, 1}, {1, 1}, {1, 2}},  Y, Y, Y, Y, kCbOfParameter1}};
constexpr RangeRow kRanges12[] = {{0, {{0.397f, 0.397f},{-0.064f, -0.064f}, {3.33f, 7.5f},     {0, 0} /* by L/B */, {4.5f, 8.5f}, {1, 1}, {1, 1}, {1, 2}},  Y, Y, Y, Y, kCbOfParameter1}};
constexpr RangeRow kRanges13[] = {{0, {{0.35f, 0.55f},  {0, 0},             {8.454f, 18.264f}, {2, 4},         {8, 12.6f},     {1, 1}, {1, 1}, {1, 2}},  Y, Y, Y, Y, kCbOfParameter1}};
constexpr RangeRow kRanges14[] = {{0, {{0.3f, 0.55f},   {0, 0},             {8, 18},           {1, 3},         {9, 18},        {1, 2}, {1, 1}, {1, 2}},  Y, Y, Y, Y, kCbOfParameter1}};
constexpr RangeRow kRanges15[] = {{0, {{0.3f, 0.55f},   {0, 0},             {8, 18},           {1, 3},         {9, 18},        {1, 3}, {1, 1}, {1, 2}},  Y, Y, Y, Y, kCbOfParameter1}};
constexpr RangeRow kRanges16[] = {{0, {{0.465f, 0.87f}, {0, 0},             {4.04f, 8.5f},     {2.5f, 7.41f},  {0, 0},         {1, 2}, {1, 3}, {1, 7}},  N, Y, Y, N, kCbOfParameter1}};
constexpr RangeRow kRanges17[] = {
  {2,                               {{0.55f, 0.7f},   {-0.03f, 0.01f},    {3.5f, 5},         {2.3f, 3.2f},   {0.65f, 0.92f}, {1, 2}, {1, 3}, {1, 1}},  Y, Y, Y, Y, kCpAsParameter1 | kSecondLengthLB | kMidshipAsParameter5},
  {1,                               {{0.5f, 0.72f},   {-0.05f, -0.01f},   {2.5f, 3.5f},      {2.6f, 4},      {0.75f, 0.92f}, {1, 2}, {1, 3}, {1, 1}},  Y, Y, Y, Y, kCpAsParameter1 | kSecondLengthLB | kMidshipAsParameter5},
  {0,                               {{0, 0},          {0, 0},             {0, 0},            {0, 0},         {0, 0},         {0, 0}, {0, 0}, {0, 0}},  N, N, N, N, kCbOfParameter1},
};
constexpr RangeRow kRanges18[] = {
  {1,                               {{0.5f, 0.8f},    {0, 0},             {0, 0},            {2, 14},        {5, 11},        {1, 2}, {1, 2}, {1, 1}},  N, N, Y, Y, kCpAsParameter1},
  {2,                               {{0.45f, 0.55f},  {0, 0},             {3.5f, 5.5f},      {2, 3.5f},      {0, 0},         {1, 2}, {1, 2}, {1, 1}},  N, Y, Y, N, kSecondLengthLB},
  {0,                               {{0, 0},          {0, 0},             {0, 0},            {0, 0},         {0, 0},         {0, 0}, {0, 0}, {0, 0}},  N, N, N, N, kCbOfParameter1},
};
constexpr RangeRow kRanges19[] = {{0, {{0.5f, 0.6f},    {0, 0},             {10, 21},          {1.5f, 2.5f},   {6.6f, 12.6f},  {1, 2}, {1, 1}, {1, 2}},  Y, Y, Y, Y, kCbOfParameter1}};
// clang-format on

// Series 3, parameter 2: the x_c/L limits by the block coefficient.
void ranges_of_series3(const State& s, RangeTab& R) {
  const float cb = s.SHIPDAT(10);
  const Limits xcl = cb <= 0.65f ? Limits{-0.025f, -0.005f} : cb <= 0.75f ? Limits{-0.005f, 0.015f} : Limits{0.01f, 0.03f};
  R(2, 1) = xcl.lo;
  R(2, 2) = xcl.hi;
}

// Series 5, parameter 5: L/V^(1/3) by the variant C(25), 1.0 or 2.0 (any
// other: limits and actual value 0).
void ranges_of_series5(const State& s, RangeTab& R) {
  const float c25 = s.SHIPDAT(25);
  if (c25 != 1.0f && c25 != 2.0f) return;
  R(5, 1) = c25 == 1.0f ? 5.1f : 4.9f;
  R(5, 2) = c25 == 1.0f ? 7.8f : 6.8f;
  R(5, 3) = ratio(s.SHIPDAT(3), cube_root_volume(s));
}

// Series 12, parameter 4: the B/T limits over the ship's L/B.
constexpr float kS12LB[5] = {3.3f, 4.54f, 5.41f, 6.25f, 7.5f};
constexpr float kS12BTLow[5] = {3.19f, 1.72f, 1.94f, 1.93f, 2.01f};
constexpr float kS12BTHigh[5] = {10.29f, 6.87f, 4.86f, 5.8f, 4.02f};
void ranges_of_series12(const State&, RangeTab& R) {
  R(4, 1) = qv::SFINEX1(5, kS12BTLow, kS12LB, R(3, 3));
  R(4, 2) = qv::SFINEX1(5, kS12BTHigh, kS12LB, R(3, 3));
}

// ---------------------------------------------------------------------------
// Switches and their values.

constexpr float kOneTwo[] = {1, 2};
constexpr float kOneToThree[] = {1, 2, 3};
constexpr float kOneToFour[] = {1, 2, 3, 4};
constexpr float kOneToFive[] = {1, 2, 3, 4, 5};
constexpr float kOneToSeven[] = {1, 2, 3, 4, 5, 6, 7};
constexpr float kTwoFour[] = {2, 4};
constexpr float kOneTwoFour[] = {1, 2, 4};
constexpr float kTwoToFive[] = {2, 3, 4, 5};

constexpr TaskRecord c(int i) { return {'C', i}; }

// clang-format off
// switch       applies              values          what the values select
constexpr TaskSwitch kSwitches1[]  = {{c(25), nullptr,            kTwoFour}};       // the tables of variant 2 or 4
constexpr TaskSwitch kSwitches3[]  = {{c(25), nullptr,            kOneTwoFour}};    // variants 1 and 2; 4 reduces Cr by its factor
constexpr TaskSwitch kSwitches4[]  = {{c(25), bow_shape_of_series, kTwoToFive},     // the bow shape; any other: the series' own line
                                      {c(26), bow_shape_of_series, kOneToThree}};   // the block-coefficient correction
constexpr TaskSwitch kSwitches5[]  = {{c(25), nullptr,            kOneTwo}};        // the ten- or the nine-node curve
constexpr TaskSwitch kSwitches6[]  = {{c(25), nullptr,            kOneToFour}};     // one of four curves
constexpr TaskSwitch kSwitches14[] = {{c(28), nullptr,            kOneTwo}};        // one or two hulls
constexpr TaskSwitch kSwitches15[] = {{c(27), nullptr,            kOneToThree}};    // one, two or three hulls
constexpr TaskSwitch kSwitches16[] = {{c(25), nullptr,            kOneToThree},     // the family
                                      {c(26), families_1_and_2,   kOneToSeven},     // the prototype
                                      {c(26), family_3,           kOneToFive}};
constexpr TaskSwitch kSwitches17[] = {{c(25), nullptr,            kOneTwo}};        // the variant
constexpr TaskSwitch kSwitches18[] = {{c(25), nullptr,            kOneTwo}};        // the method
constexpr TaskSwitch kSwitches19[] = {{c(28), nullptr,            kOneTwo}};        // one or two hulls
// clang-format on

// ---------------------------------------------------------------------------
// The values each series uses.

constexpr unsigned kHull = kUsesBreadth | kUsesDraught | kUsesBlockCoefficient;
constexpr unsigned kHullXc = kHull | kUsesCentreOfBuoyancy;
constexpr unsigned kHullXcV = kHullXc | kUsesVolume;

// clang-format off
constexpr SeriesUse kUses0[]  = {{kUsesBlockCoefficient | kUsesCurve}};
constexpr SeriesUse kUses1[]  = {{kHull}};
constexpr SeriesUse kUses2[]  = {{kHullXc}};
constexpr SeriesUse kUses3[]  = {{kHullXcV}};
constexpr SeriesUse kUses4[]  = {{kHullXc}};
constexpr SeriesUse kUses5[]  = {{kHullXcV}};
constexpr SeriesUse kUses6[]  = {{kUsesBreadth | kUsesDraught | kUsesCentreOfBuoyancy | kUsesVolume | kUsesPrismatic}};
constexpr SeriesUse kUses7[]  = {{kHullXc}};
constexpr SeriesUse kUses8[]  = {{kUsesVolume | kUsesBlockCoefficient}};
constexpr SeriesUse kUses9_13[] = {{kHullXcV}};
constexpr SeriesUse kUses14[] = {{kHullXcV}, {kUsesHullSpacing, two_hulls_by_c28}};
constexpr SeriesUse kUses15[] = {{kHullXcV}, {kUsesHullSpacing, two_hulls_by_c27}, {kUsesThreeHullArgument, three_hulls}};
constexpr SeriesUse kUses16[] = {{kHull | kUsesVolume}, {kUsesSeriesLength, variant_1}};
constexpr SeriesUse kUses17[] = {{kHullXc | kUsesPrismatic | kUsesMidship}};
constexpr SeriesUse kUses18[] = {{kUsesBreadth | kUsesDraught}, {kUsesVolume | kUsesPrismatic, variant_1},
                                 {kUsesBlockCoefficient, not_variant_1}, {kUsesSecondLength, variant_2}};
constexpr SeriesUse kUses19[] = {{kHullXcV | kUsesHullSpacing}};
// clang-format on

// ---------------------------------------------------------------------------
// Friction of several hulls, and the reduction of series 3, variant 4.

constexpr HullFriction kHulls14[] = {{28, 2.0f, 2.0}};
constexpr HullFriction kHulls15[] = {{27, 2.0f, 2.0}, {27, 3.0f, 3.0}};
constexpr HullFriction kHulls19[] = {{28, 2.0f, static_cast<double>(2.84f)}};

constexpr float kS3V4Fn[9] = {0.14f, 0.16f, 0.18f, 0.20f, 0.22f, 0.24f, 0.26f, 0.28f, 0.30f};
constexpr float kS3V4F[9] = {0.87f, 0.82f, 0.775f, 0.74f, 0.715f, 0.707f, 0.72f, 0.758f, 0.818f};
constexpr ResidualFactor kReduction3{4.0f, kS3V4F, kS3V4Fn};

// ---------------------------------------------------------------------------
// Where the curves of each series are given: the first and last Froude
// number of the nodes of the tables its routine interpolates.

using F = Family;
using Fr = FroudeBasis;
constexpr auto kLength = Fr::Length;
constexpr auto kVolume = Fr::Volume;

struct Ends {
  float first, last;
};

// A table whose rows hold their Froude number in member `f`.
template <class Row, std::size_t N>
constexpr Ends ends(const Row (&rows)[N], float Row::*f) {
  return {rows[0].*f, rows[N - 1].*f};
}
// A grid of Froude numbers.
template <std::size_t N>
constexpr Ends ends(const float (&grid)[N]) {
  return {grid[0], grid[N - 1]};
}
constexpr Ends ends(std::span<const PsiNode> nodes) { return {nodes.front().f, nodes.back().f}; }
constexpr Ends ends(const Series6Curve& c) { return {c.f[0], c.f[c.n - 1]}; }
// Curves over the Froude number, each with its own abscissae.
template <std::size_t M>
constexpr Ends ends(const InteractionCurve (&curves)[M]) {
  Ends e{curves[0].x[0], curves[0].x[curves[0].n - 1]};
  for (const InteractionCurve& c : curves) e = {std::min(e.first, c.x[0]), std::max(e.last, c.x[c.n - 1])};
  return e;
}
// From the lowest first node to the highest last node of several curves.
constexpr Ends widest(std::initializer_list<Ends> all) {
  Ends e = *all.begin();
  for (const Ends& x : all) e = {std::min(e.first, x.first), std::max(e.last, x.last)};
  return e;
}

constexpr CurveSpan nodes(int variant, const char* part, FroudeBasis froude, Ends e) {
  return {variant, part, froude, CurveNodes::Table, e.first, e.last};
}

// clang-format off
constexpr CurveSpan kCurves0[]  = {{0, "", kLength, CurveNodes::UsersCurve}};
constexpr CurveSpan kCurvesDb[] = {{0, "", kLength, CurveNodes::DatabaseFiles}};
constexpr CurveSpan kCurves5[]  = {nodes(1, "", kVolume, ends(kSeries5Variant1, &PsiNode::f)),
                                   nodes(2, "", kVolume, {kSeries5Variant2FirstNode, ends(kSeries5Variant2, &PsiNode::f).last})};
constexpr CurveSpan kCurves6[]  = {nodes(1, "", kLength, ends(kSeries6Curves[0])), nodes(2, "", kLength, ends(kSeries6Curves[1])),
                                   nodes(3, "", kLength, ends(kSeries6Curves[2])), nodes(4, "", kLength, ends(kSeries6Curves[3]))};
constexpr CurveSpan kCurves7[]  = {{0, "", kLength, CurveNodes::Formula}};
constexpr CurveSpan kCurves8[]  = {nodes(0, "", kVolume, ends(kSeries8, &PsiNode::f))};
constexpr CurveSpan kCurves9[]  = {nodes(0, "", kVolume, ends(kSeries9, &PsiNode::f))};
constexpr CurveSpan kCurves10[] = {nodes(0, "", kVolume, ends(kSeries10, &PsiNode::f))};
constexpr CurveSpan kCurves11[] = {nodes(0, "", kVolume, ends(kSeries11, &PsiNode::f))};
constexpr CurveSpan kCurves12[] = {nodes(0, "", kVolume, widest({ends(kSeries12[0].nodes), ends(kSeries12[1].nodes),
                                                                ends(kSeries12[2].nodes), ends(kSeries12[3].nodes),
                                                                ends(kSeries12[4].nodes)}))};
constexpr CurveSpan kCurves13[] = {nodes(0, "", kVolume, ends(kSeries13, &PsiNode::f))};
constexpr CurveSpan kCurves14[] = {{0, "one hull", kVolume, CurveNodes::Polynomial},
                                   nodes(0, "the two-hull factor", kVolume, ends(kKint14, &InteractionCurve::node))};
constexpr CurveSpan kCurves15[] = {{0, "one hull", kVolume, CurveNodes::Polynomial},
                                   nodes(0, "the two-hull factor", kLength, ends(kKint15A)),
                                   nodes(0, "three hulls", kLength, ends(kKint15B))};
constexpr CurveSpan kCurves16[] = {{1, "", kLength, CurveNodes::Polynomial}, {2, "", kLength, CurveNodes::Polynomial},
                                   {3, "", kVolume, CurveNodes::Polynomial}};
constexpr CurveSpan kCurves17[] = {nodes(1, "", kLength, ends(kSeries17GridA)),
                                   nodes(2, "", kLength, widest({ends(kSeries17GridB), ends(kSeries17GridC)}))};
constexpr CurveSpan kCurves18[] = {nodes(1, "R1", kLength, ends(kSeries18Method1R1, &Series18Node::fr)),
                                   nodes(1, "R2", kLength, ends(kSeries18Method1R2, &Series18Node::fr)),
                                   nodes(1, "R3", kLength, ends(kSeries18Method1R3, &Series18Node::fr)),
                                   nodes(2, "", kLength, widest({ends(kSeries18Method2R1, &Series18Node::fr),
                                                                ends(kSeries18Method2R2, &Series18Node::fr),
                                                                ends(kSeries18Method2R3, &Series18Node::fr)}))};
constexpr CurveSpan kCurves19[] = {nodes(0, "", kLength, ends(kSeries19, &PowerLawNode::f))};
// clang-format on

// ---------------------------------------------------------------------------
// The registry.

constexpr auto kPS = FrictionLine::PrandtlSchlichting;
constexpr auto kItt = FrictionLine::Ittc1957;

// clang-format off
constexpr Series kRegistry[] = {
// no  family        froude   friction hulls      residual      rows ranges     range rule          switches     uses        method       block     curves
  { 0, F::UsersCurve, kLength, kPS,     {},        nullptr,      22,  {},        nullptr,            {},          kUses0,     users_curve, nullptr,  kCurves0},
  { 1, F::Database,   kLength, kPS,     {},        nullptr,      22,  kRanges1,  nullptr,            kSwitches1,  kUses1,     CRPS1,       nullptr,  kCurvesDb},
  { 2, F::Database,   kLength, kPS,     {},        nullptr,      23,  kRanges2,  nullptr,            {},          kUses2,     CRPS2,       nullptr,  kCurvesDb},
  { 3, F::Database,   kLength, kPS,     {},        &kReduction3, 24,  kRanges3,  ranges_of_series3,  kSwitches3,  kUses3,     CRPS3,       nullptr,  kCurvesDb},
  { 4, F::Database,   kLength, kPS,     {},        nullptr,      24,  kRanges4,  nullptr,            kSwitches4,  kUses4,     CRPS4,       nullptr,  kCurvesDb},
  { 5, F::BuiltIn,    kVolume, kPS,     {},        nullptr,      24,  kRanges5,  ranges_of_series5,  kSwitches5,  kUses5,     CRPS5,       series5,  kCurves5},
  { 6, F::BuiltIn,    kLength, kPS,     {},        nullptr,      24,  kRanges6,  nullptr,            kSwitches6,  kUses6,     CRPS5,       series6,  kCurves6},
  { 7, F::BuiltIn,    kLength, kPS,     {},        nullptr,      24,  kRanges7,  nullptr,            {},          kUses7,     CRPS5,       series7,  kCurves7},
  { 8, F::BuiltIn,    kVolume, kPS,     {},        nullptr,      24,  kRanges8,  nullptr,            {},          kUses8,     CRPS5,       series8,  kCurves8},
  { 9, F::BuiltIn,    kVolume, kPS,     {},        nullptr,      24,  kRanges9,  nullptr,            {},          kUses9_13,  CRPS5,       series9,  kCurves9},
  {10, F::BuiltIn,    kVolume, kPS,     {},        nullptr,      24,  kRanges10, nullptr,            {},          kUses9_13,  CRPS5,       series10, kCurves10},
  {11, F::BuiltIn,    kVolume, kItt,    {},        nullptr,      24,  kRanges11, nullptr,            {},          kUses9_13,  CRPS5,       series11, kCurves11},
  {12, F::BuiltIn,    kVolume, kItt,    {},        nullptr,      24,  kRanges12, ranges_of_series12, {},          kUses9_13,  CRPS5,       series12, kCurves12},
  {13, F::BuiltIn,    kVolume, kPS,     {},        nullptr,      24,  kRanges13, nullptr,            {},          kUses9_13,  CRPS5,       series13, kCurves13},
  {14, F::BuiltIn,    kVolume, kPS,     kHulls14,  nullptr,      24,  kRanges14, nullptr,            kSwitches14, kUses14,    CRPS5,       series14, kCurves14},
  {15, F::BuiltIn,    kLength, kPS,     kHulls15,  nullptr,      24,  kRanges15, nullptr,            kSwitches15, kUses15,    CRPS5,       series15, kCurves15},
  {16, F::BuiltIn,    kLength, kPS,     {},        nullptr,      24,  kRanges16, nullptr,            kSwitches16, kUses16,    CRPS5,       CRPS8,    kCurves16},
  {17, F::BuiltIn,    kLength, kPS,     {},        nullptr,      24,  kRanges17, nullptr,            kSwitches17, kUses17,    CRPS5,       CRPS9,    kCurves17},
  {18, F::BuiltIn,    kLength, kPS,     {},        nullptr,      24,  kRanges18, nullptr,            kSwitches18, kUses18,    CRPS5,       CRPS10,   kCurves18},
  {19, F::BuiltIn,    kLength, kItt,    kHulls19,  nullptr,      24,  kRanges19, nullptr,            kSwitches19, kUses19,    CRPS5,       series19, kCurves19},
};
// clang-format on

constexpr bool numbered_in_order() {
  for (int n = 0; n < static_cast<int>(std::size(kRegistry)); ++n)
    if (kRegistry[n].number != n) return false;
  return true;
}
static_assert(numbered_in_order(), "one row a series, 0 to 19 in order");

}  // namespace

const Series* series_of(std::int32_t number) {
  if (number < 0 || number >= static_cast<std::int32_t>(std::size(kRegistry))) return nullptr;
  return &kRegistry[number];
}

const RangeRow* range_row(const Series& series, int v) {
  const RangeRow* fallback = nullptr;
  for (const RangeRow& row : series.ranges) {
    if (row.variant == v) return &row;
    if (row.variant == 0 && fallback == nullptr) fallback = &row;
  }
  return fallback;
}

bool series_uses(const State& s, unsigned values) {
  const Series* series = series_of(series_ns(s));
  if (series == nullptr) return false;
  for (const SeriesUse& use : series->uses)
    if ((use.values & values) != 0 && (use.when == nullptr || use.when(s))) return true;
  return false;
}

}  // namespace qv::resistance
