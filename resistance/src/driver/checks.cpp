// CHKTSK: the check of a task before anything is computed, deleted or
// written; CHKREZ: the check of the results before "resist.dat" and
// "ostres.tmp" are written.
//
// Every value of "ostdat.tmp" that the task uses has a physical range
// (kRanges): generous bounds that no real ship and no model in a towing tank
// falls outside (about ten times beyond the largest and below the smallest
// real value), so that what they catch is a wrong sign, a zero, a typing
// slip, a value in the wrong unit (a density of 1.025 typed in t/m3, a
// viscosity of 1.188e-6 typed in m2/s) or an absurd magnitude. A value is
// checked only in the tasks that use it: by series and variant, and the sea
// state only when the sea margin is computed from it (C(17) not above 0.1).
// C(25) to C(27) are shown in "ostres.tmp" by every series, so a series that
// does not switch on them still takes them within a range the file can
// show. Values read and not used (C(1), C(2), C(19), C(20), C(23), C(28) to
// C(30) where the series has no use for them, D(13) to D(15)) are not
// checked. A switch of a series is exactly one of its values (the switches
// of the series' row of the registry, and the ship type of the wind tables).
//
// Refusals of the series themselves keep their lines and are not made here:
// a series number that is not a whole number 0 to 19 (the driver), a bow
// shape of series 4 whose nearest whole number lies outside 2 to 5 (CRPS4),
// a database table in error.
//
// The results: within these ranges every quantity stays finite, but the
// series' extrapolations and the sea margin at the ends of the ranges can
// still give a total resistance coefficient or a sea-margin coefficient that
// is not above 0 (a negative resistance), or values too wide for the fields
// of the result files. CHKREZ refuses them by name, at the speed where they
// occur, so that "resist.dat" and "ostres.tmp" hold only numbers parted by
// blanks, as the stopping program and the front-end read them.
#include <array>
#include <span>
#include <string>

#include "driver/checks.hpp"
#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/refusal.hpp"
#include "qv/seamargin.hpp"
#include "qv/shell.hpp"
#include "resistance.hpp"
#include "series/registry.hpp"

namespace qv::resistance {
namespace {

using namespace qv::literals;
using qv::Bound;

constexpr auto kRussian = qv::Language::Russian;

// The task: its series (a whole number 0..19 once the driver has let it
// pass) and the values its series uses (series/registry.cpp).
const Series* series(const State& s) { return series_of(series_ns(s)); }

// Which tasks use a value.
bool always(const State&) { return true; }
// The sea state and the sea-margin terms: only when Ke is computed.
bool sea_margin(const State& s) { return s.SHIPDAT(17) <= 0.1f; }
// The centre of buoyancy, x_c / L2 in the range table and the database series.
bool centre_of_buoyancy(const State& s) { return series_uses(s, kUsesCentreOfBuoyancy); }
// The second length: x_c / L2, and L2 / B in series 17 and series 18 variant 2.
bool second_length(const State& s) { return series_uses(s, kUsesCentreOfBuoyancy | kUsesSecondLength); }
// The breadth: L/B or B/T of a series, and the wind term of the sea margin.
bool breadth(const State& s) { return series_uses(s, kUsesBreadth) || sea_margin(s); }
bool draught(const State& s) { return series_uses(s, kUsesDraught); }
// The displacement volume: the volumetric Froude number, L/V^(1/3), the
// displacement weight, the volume factor of series 16.
bool volume(const State& s) { return series_uses(s, kUsesVolume); }
// Cb is shown in "ostres.tmp" except where Cp stands in its place (series 6,
// series 18 variant 1), which do not compute with it; the wave term takes it.
bool block_coefficient(const State& s) { return series_uses(s, kUsesBlockCoefficient) || sea_margin(s); }
bool prismatic_coefficient(const State& s) { return series_uses(s, kUsesPrismatic); }
bool midship_coefficient(const State& s) { return series_uses(s, kUsesMidship); }
// The hull spacing: two hulls of series 14 and 15, every task of series 19.
bool hull_spacing(const State& s) { return series_uses(s, kUsesHullSpacing); }
bool series_length(const State& s) { return series_uses(s, kUsesSeriesLength); }
bool three_hull_argument(const State& s) { return series_uses(s, kUsesThreeHullArgument); }
bool uses_curve(const State& s) { return series_uses(s, kUsesCurve); }

// The ship type of the wind tables, a switch of every task whose sea margin
// is computed.
constexpr float kOneToEleven[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr TaskSwitch kShipType{{'D', 7}, sea_margin, kOneToEleven};

constexpr TaskRecord c(int i) { return {'C', i}; }
constexpr TaskRecord d(int j) { return {'D', j}; }

// A value shown in "ostres.tmp" that the task's series does not switch on.
template <int I>
bool shown_only(const State& s) {
  if (const Series* own = series(s))
    for (const TaskSwitch& sw : own->switches)
      if (sw.record.file == 'C' && sw.record.index == I) return false;
  return true;
}

// Names and units in the console's code page.
constexpr const char* ru(std::string_view text) { return text.data(); }

// clang-format off
constexpr TaskValue kRanges[] = {
// value   used by                 name                                              symbol   unit               lo       hi       real-world spread
  {c(3),   always,                {ru("ДЛИНА СУДНА"_866),                           "L",     ru("М"_866),        0.1f,    5000}},   // tank models from 1 m, ships to 460 m
  {c(4),   second_length,         {ru("ВТОРАЯ ДЛИНА СУДНА"_866),                    "L2",    ru("М"_866),        0.1f,    5000}},   // as L
  {c(5),   breadth,               {ru("ШИРИНА СУДНА"_866),                          "B",     ru("М"_866),        0.01f,   1000}},   // models from 0.1 m, ships to 70 m
  {c(6),   draught,               {ru("ОСАДКА СУДНА"_866),                          "T",     ru("М"_866),        0.001f,  300}},    // models from 0.02 m, ships to 30 m
  {c(7),   centre_of_buoyancy,    {ru("АБСЦИССА ЦЕНТРА ВЕЛИЧИНЫ"_866),              "XC",    ru("М"_866),       -2500,    2500}},   // within half the longest hull
  {c(8),   always,                {ru("СМОЧЕННАЯ ПОВЕРХНОСТЬ"_866),                 "S",     ru("М2"_866),       0.01f,   300000}}, // models from 0.2 m2, ships to 30 000 m2
  {c(9),   volume,                {ru("ОБЪЕМНОЕ ВОДОИЗМЕЩЕНИЕ"_866),                "V",     ru("М3"_866),       0.0001f, 1e7f}},   // models from 0.005 m3, ships to 600 000 m3
  {c(10),  block_coefficient,     {ru("КОЭФФИЦИЕНТ ОБЩЕЙ ПОЛНОТЫ"_866),             "CB",    "",                 0.1f,    1}},      // 0.3 to 0.9
  {c(11),  prismatic_coefficient, {ru("КОЭФФИЦИЕНТ ПРОДОЛЬНОЙ ПОЛНОТЫ"_866),        "CP",    "",                 0.1f,    1}},      // 0.5 to 0.9
  {c(12),  always,                {ru("ПЛОТНОСТЬ ВОДЫ"_866),                        "RO",    ru("КГ/М3"_866),    900,     1100}},   // 998 fresh to 1030 sea water
  {c(13),  always,                {ru("ВЯЗКОСТЬ ВОДЫ"_866),                         "NU",    ru("10^-6 М2/С"_866), 0.3f,  3}},      // 0.8 to 1.8 from 30 to 0 degrees C
  {c(14),  always,                {ru("ДОБАВОЧНЫЙ КОЭФФИЦИЕНТ*1000"_866),           "C(14)", "",                -2,       5}},      // allowances -0.2 to 0.6
  {c(15),  always,                {ru("ДОБАВОЧНЫЙ КОЭФФИЦИЕНТ*1000"_866),           "C(15)", "",                -2,       5}},
  {c(16),  always,                {ru("ДОБАВОЧНЫЙ КОЭФФИЦИЕНТ*1000"_866),           "C(16)", "",                -2,       5}},
  {c(17),  always,                {ru("КОЭФФИЦИЕНТ МОРСКОГО ЗАПАСА"_866),           "KE",    "",                 0,       10}},     // 0 to 0.1: computed; else a Ke of 1 to 2
  {c(18),  always,                {ru("СКОРОСТЬ 1"_866),                            "C(18)", ru("УЗ"_866),       0.1f,    200}},    // tank models from 1 kn, ships to 50 kn
  {c(21),  always,                {ru("СКОРОСТЬ 8"_866),                            "C(21)", ru("УЗ"_866),       0.1f,    200}},
  {c(22),  always,                {ru("СКОРОСТЬ 10"_866),                           "C(22)", ru("УЗ"_866),       0.1f,    200}},
  {c(25),  shown_only<25>,        {ru("ПЕРЕКЛЮЧАТЕЛЬ"_866),                         "C(25)", "",                -1000,    1000}},   // a switch of other series: 0 to 7
  {c(26),  shown_only<26>,        {ru("ПЕРЕКЛЮЧАТЕЛЬ"_866),                         "C(26)", "",                -1000,    1000}},
  {c(27),  shown_only<27>,        {ru("ПЕРЕКЛЮЧАТЕЛЬ"_866),                         "C(27)", "",                -1000,    1000}},
  {c(29),  hull_spacing,          {ru("РАССТОЯНИЕ МЕЖДУ КОРПУСАМИ"_866),            "C(29)", ru("М"_866),        0.01f,   5000}},   // 0.1 L to 0.5 L
  {c(29),  series_length,         {ru("ДЛИНА СЕРИИ 16"_866),                        "C(29)", ru("М"_866),        0.01f,   5000}},   // about 0.8 L
  {c(30),  three_hull_argument,   {ru("АРГУМЕНТ КРИВЫХ ТРЕХ КОРПУСОВ"_866),         "C(30)", "",                 0,       5}},      // curves at 0, 0.42 and 0.5
  {d(1),   sea_margin,            {ru("ВРЕМЯ ОБРАСТАНИЯ"_866),                      "D(1)",  ru("ЛЕТ"_866),      kFoulingTimeRange.lo, kFoulingTimeRange.hi}},  // qv/seamargin.hpp
  {d(2),   sea_margin,            {ru("ШЕРОХОВАТОСТЬ КОРПУСА"_866),                 "D(2)",  ru("МКМ"_866),      0,       10000}},  // 100 to 1000 um
  {d(3),   sea_margin,            {ru("ПАРАМЕТР ВОЛНЕНИЯ"_866),                     "D(3)",  "",                 0,       20}},     // tabulated 0.5 to 2
  {d(4),   sea_margin,            {ru("КУРСОВОЙ УГОЛ ВОЛНЕНИЯ"_866),                "D(4)",  ru("ГРАД"_866),    -180,     180}},    // either side, 0 head seas
  {d(5),   sea_margin,            {ru("СКОРОСТЬ ВЕТРА"_866),                        "D(5)",  ru("УЗ"_866),       0,       200}},    // to 70 kn in a storm
  {d(6),   sea_margin,            {ru("КУРСОВОЙ УГОЛ ВЕТРА"_866),                   "D(6)",  ru("ГРАД"_866),     0,       180}},    // the angles of the wind tables
  {d(8),   sea_margin,            {ru("АРГУМЕНТ ПРОФИЛЯ ВЕТРА"_866),                "D(8)",  "",                 0,       300}},    // tabulated 0 to 26
  {d(9),   sea_margin,            {ru("ПЛОТНОСТЬ ВОЗДУХА"_866),                     "D(9)",  ru("КГ/М3"_866),    kAirDensityRange.lo, kAirDensityRange.hi, kAirDensityRange.or_zero}},  // 0 leaves out the wind
  {d(10),  sea_margin,            {ru("АРГУМЕНТ ПРОФИЛЯ ВЕТРА"_866),                "D(10)", "",                 0,       300}},
  {d(11),  sea_margin,            {ru("ГЛУБИНА ВОДЫ"_866),                          "H",     ru("М"_866),        0.05f,   100000}}, // tanks from 0.5 m, oceans to 11 000 m
  {d(12),  sea_margin,            {ru("ПЛОЩАДЬ МИДЕЛЯ"_866),                        "D(12)", ru("М2"_866),       0,       20000}},  // to 2000 m2
  {c(39),  uses_curve,            {ru("ЧИСЛО ФРУДА КРИВОЙ"_866),                    "C(39)", "",                 0.01f,   5}},      // 0.05 to 1 by length
  {c(40),  uses_curve,            {ru("ЧИСЛО ФРУДА КРИВОЙ"_866),                    "C(40)", "",                 0.01f,   5}},
  {c(41),  uses_curve,            {ru("ЧИСЛО ФРУДА КРИВОЙ"_866),                    "C(41)", "",                 0.01f,   5}},
  {c(42),  uses_curve,            {ru("ЧИСЛО ФРУДА КРИВОЙ"_866),                    "C(42)", "",                 0.01f,   5}},
  {c(43),  uses_curve,            {ru("ЧИСЛО ФРУДА КРИВОЙ"_866),                    "C(43)", "",                 0.01f,   5}},
  {c(34),  uses_curve,            {ru("CR*1000 КРИВОЙ"_866),                        "C(34)", "",                 0,       100}},    // 0.1 to 10
  {c(35),  uses_curve,            {ru("CR*1000 КРИВОЙ"_866),                        "C(35)", "",                 0,       100}},
  {c(36),  uses_curve,            {ru("CR*1000 КРИВОЙ"_866),                        "C(36)", "",                 0,       100}},
  {c(37),  uses_curve,            {ru("CR*1000 КРИВОЙ"_866),                        "C(37)", "",                 0,       100}},
  {c(38),  uses_curve,            {ru("CR*1000 КРИВОЙ"_866),                        "C(38)", "",                 0,       100}},
  // Ratios of the values above.
  {{'R', 1}, centre_of_buoyancy,  {ru("ОТНОСИТЕЛЬНАЯ АБСЦИССА ЦЕНТРА ВЕЛИЧИНЫ"_866), "XC/L2", "",                -0.5f,    0.5f}},   // -0.05 to 0.05
  {{'R', 2}, midship_coefficient, {ru("КОЭФФИЦИЕНТ ПОЛНОТЫ МИДЕЛЯ"_866),            "CB/CP", "",                 0.1f,    1}},      // 0.6 to 1
};
// clang-format on

// The value of a record of the task, or of a ratio the task check forms:
// x_c / L2 lies within the hull, Cb / Cp (the midship coefficient of series
// 17) is at most 1.
float value_of(const State& s, TaskRecord r) {
  switch (r.file) {
    case 'C': return s.SHIPDAT(r.index);
    case 'D': return s.SEADAT(r.index);
    default: return r.index == 1 ? ratio(s.SHIPDAT(7), s.SHIPDAT(4)) : ratio(s.SHIPDAT(10), s.SHIPDAT(11));
  }
}

std::optional<qv::Refusal> switch_refusal(const State& s, const TaskSwitch& sw) {
  if (sw.applies != nullptr && !sw.applies(s)) return std::nullopt;
  const std::string name = std::string(1, sw.record.file) + "(" + std::to_string(sw.record.index) + ")";
  return qv::not_one_of(value_of(s, sw.record), name.c_str(), sw.allowed, kRussian);
}

// The switches of the task's series, then those of every task.
std::optional<qv::Refusal> switch_refusal(const State& s) {
  if (const Series* own = series(s))
    for (const TaskSwitch& sw : own->switches)
      if (auto refused = switch_refusal(s, sw)) return refused;
  return switch_refusal(s, kShipType);
}

std::optional<qv::Refusal> range_refusal(const State& s) {
  for (const TaskValue& v : kRanges)
    if (v.used(s))
      if (auto refused = qv::out_of_bound(value_of(s, v.record), v.bound, kRussian)) return refused;
  return std::nullopt;
}

// The speed grid rises from speed 1 C(18) to speed 8 C(21) and on to speed
// 10 C(22), and so do the five speeds of "resist.dat" as its F10.2 fields
// write them, which the stopping program takes for the points of its
// resistance curve (strictly ascending). A grid that does not is refused
// naming the record whose speed it is: C(21) for the speeds up to 8, C(22)
// for the last.
std::optional<qv::Refusal> grid_refusal(const State& s) {
  const auto& C = s.SHIPDAT;
  const std::array<float, 10> v = grid_speeds(C);
  std::string before;
  for (std::size_t k = 0; k < kResistDatSpeeds.size(); ++k) {
    std::string field;
    qv::edit::F(field, 10, 2, v[static_cast<std::size_t>(kResistDatSpeeds[k] - 1)]);
    // Positive values in fields of one width and one count of decimals
    // compare as their texts do.
    if (k > 0 && !(field > before)) {
      if (kResistDatSpeeds[k] == 10)
        return qv::Refusal{std::string("СКОРОСТЬ 10 C(22) ДОЛЖНА БЫТЬ БОЛЬШЕ СКОРОСТИ 8 C(21)="_866) +
                               qv::bound_text(C(21)) + std::string(" УЗ (ДО 0.01 УЗ RESIST.DAT)!!! C(22)="_866),
                           {C(22)},
                           std::nullopt};
      return qv::Refusal{std::string("СКОРОСТЬ 8 C(21) ДОЛЖНА БЫТЬ БОЛЬШЕ СКОРОСТИ 1 C(18)="_866) +
                             qv::bound_text(C(18)) + std::string(" УЗ (ДО 0.01 УЗ RESIST.DAT)!!! C(21)="_866),
                         {C(21)},
                         std::nullopt};
    }
    before = field;
  }
  return std::nullopt;
}

// The Froude numbers of the user's curve ascend, as the interpolation over
// them needs.
std::optional<qv::Refusal> curve_refusal(const State& s) {
  if (!uses_curve(s)) return std::nullopt;
  const auto& C = s.SHIPDAT;
  for (int i = 40; i <= 43; ++i)
    if (!(C(i) > C(i - 1)))
      return qv::Refusal{std::string("ЧИСЛА ФРУДА КРИВОЙ ДОЛЖНЫ ВОЗРАСТАТЬ!!! C(39..43)="_866),
                         {C(39), C(40), C(41), C(42), C(43)},
                         std::nullopt};
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// The results.

// The widest values of the result files that keep a blank before each
// value, as the free-format reads of the front-end ("ostres.tmp", F15.3
// fields) and of the stopping program ("resist.dat", F10.2 fields) need.
constexpr float kOstresLo = -999999900.0f;
constexpr float kOstresHi = 9999999000.0f;
constexpr float kResistDatHi = 999999.9f;

constexpr Bound kResidual{ru("КОЭФФИЦИЕНТ ОСТАТОЧНОГО СОПРОТИВЛЕНИЯ"_866), "CR*1000", "", kOstresLo, kOstresHi};
constexpr Bound kTotal{ru("КОЭФФИЦИЕНТ ПОЛНОГО СОПРОТИВЛЕНИЯ"_866), "CT*1000", "", kOstresLo, kOstresHi};
// Resistance and power with and without the sea margin, rows 15+q, 19+q,
// 17+q and 21+q, the fields of "resist.dat". Within them the rows in kgf and
// hp fit "ostres.tmp" as well.
struct ResultRow {
  int row;  // without the offset q
  Bound bound;
};
constexpr ResultRow kResistDat[] = {
    {15, {ru("СОПРОТИВЛЕНИЕ"_866), "R", ru("КН"_866), 0, kResistDatHi}},
    {19, {ru("СОПРОТИВЛЕНИЕ С МОРСКИМ ЗАПАСОМ"_866), "RKE", ru("КН"_866), 0, kResistDatHi}},
    {17, {ru("БУКСИРОВОЧНАЯ МОЩНОСТЬ"_866), "PE", ru("КВТ"_866), 0, kResistDatHi}},
    {21, {ru("БУКСИРОВОЧНАЯ МОЩНОСТЬ С МОРСКИМ ЗАПАСОМ"_866), "PEKE", ru("КВТ"_866), 0, kResistDatHi}},
};

// The first factor row of the method, or Cr x1000, of speed i that
// "ostres.tmp" cannot carry (the factors named by their row).
std::optional<qv::Refusal> method_row_refusal(const State& s, int i) {
  const auto& T = s.RESTAB;
  const int q = row_offset(s);
  for (int r = 5; r < 8 + q; ++r) {
    const std::string row = std::string("СТРОКА "_866) + std::to_string(r);
    const Bound factor{ru("МНОЖИТЕЛЬ СЕРИИ"_866), row.c_str(), "", kOstresLo, kOstresHi};
    if (auto refused = qv::out_of_bound(T(r, i), factor, kRussian)) return refused;
  }
  return qv::out_of_bound(T(8 + q, i), kResidual, kRussian);
}

// The first result of speed i that no result file can carry, or that is no
// physical resistance. The rows not tested here stay within their fields
// for every task within the ranges: the speeds, Froude and Reynolds numbers,
// the frictional coefficient and the allowances, and the range table.
std::optional<qv::Refusal> result_refusal(const State& s, int i) {
  const auto& T = s.RESTAB;
  const int q = row_offset(s);
  if (auto refused = method_row_refusal(s, i)) return refused;
  const float ct = T(14 + q, i);
  if (!(ct > 0.0f))
    return qv::Refusal{std::string("КОЭФФИЦИЕНТ ПОЛНОГО СОПРОТИВЛЕНИЯ CT*1000 ДОЛЖЕН БЫТЬ БОЛЬШЕ НУЛЯ!!! CT*1000="_866),
                       {ct},
                       std::nullopt};
  if (auto refused = qv::out_of_bound(ct, kTotal, kRussian)) return refused;
  const float ke = s.KE[static_cast<std::size_t>(i - 1)];
  if (!(ke > 0.0f))
    return qv::Refusal{std::string("КОЭФФИЦИЕНТ МОРСКОГО ЗАПАСА KE ДОЛЖЕН БЫТЬ БОЛЬШЕ НУЛЯ!!! KE="_866),
                       {ke},
                       std::nullopt};
  for (const ResultRow& r : kResistDat)
    if (auto refused = qv::out_of_bound(T(r.row + q, i), r.bound, kRussian)) return refused;
  return std::nullopt;
}

}  // namespace

std::span<const TaskValue> task_ranges() { return kRanges; }

std::optional<qv::Refusal> CHKTSK(const State& s) {
  if (auto refused = switch_refusal(s)) return refused;
  if (auto refused = range_refusal(s)) return refused;
  if (auto refused = grid_refusal(s)) return refused;
  return curve_refusal(s);
}

std::optional<ResultRefusal> CHKREZ(const State& s) {
  for (int i = 1; i <= 10; ++i)
    if (auto refused = result_refusal(s, i)) return ResultRefusal{*refused, s.RESTAB(1, i)};
  return std::nullopt;
}

void refuse_result(const ResultRefusal& refused) {
  const qv::Refusal& r = refused.refusal;
  qv::con().write_free({r.text, std::span<const float>(r.values), " ПРИ V="_866, refused.speed});
  qv::refuse_task();
}

}  // namespace qv::resistance
