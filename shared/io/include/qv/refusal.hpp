// Records a method cannot compute. A program computes all it needs before
// it deletes or writes anything; a record that gives no meaningful result
// (a value out of its domain, a Reynolds number at the pole of the friction
// line, a result that is no finite number) is refused with one console line
// naming the value, the input file is kept, and the program's result files
// are left without records, so that an earlier run's cannot pass for this
// one's. The run ends with status 1, nothing computed (shell.hpp).
#pragma once

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "qv/records.hpp"

namespace qv {

// Why a record gives no meaningful result: the console line "<text>
// <values>", followed, for a value of one speed, by " at FnV=<fnv>".
struct Refusal {
  std::string text;           // what is wrong, ending in the name of the value: "Beam B must be above 0!!! B="
  std::vector<float> values;  // the values the text names
  std::optional<float> fnv;   // the volumetric Froude number of the speed at which it fails
};

// A value that must be above 0, and the refusal's text naming it.
struct MustBePositive {
  float value;
  const char* text;
};
// The first value that is not above 0 (a value that is no number is not).
std::optional<Refusal> first_not_positive(std::initializer_list<MustBePositive> values);

// The physical range of an input value: generous bounds that no real ship,
// boat or model in a towing tank falls outside (about ten times beyond the
// largest and below the smallest), so that what they catch is a wrong sign,
// a zero, a typing slip or a value in the wrong unit, never a real hull. A
// value that is no number lies outside every range.
struct Bound {
  const char* name;    // "Length" (a Russian name in code page 866 bytes)
  const char* symbol;  // "L"
  const char* unit;    // "m"; "" for a number without unit
  float lo, hi;        // both admitted
  // 0 is admitted besides the range: a value the input gives as 0 to say
  // "not given" or "work it out" (the wind program's areas, which then
  // select the typical values of a ship type; Bunkov's reference area).
  bool or_zero = false;
};

// The language of a program's console lines.
enum class Language { English, Russian };

// The refusal of `value` outside `bound`, naming the value, its unit and the
// range: "Length L must be 1 to 3000 m!!! L=" (English) or "ДЛИНА СУДНА L
// ВНЕ ДИАПАЗОНА 1 ... 3000 М!!! L=" (Russian), then the value; none when the
// value lies within it. A bound that admits 0 says so: "... must be 0 or
// 0.01 to 300000 m2!!! AL=", "... ВНЕ ДИАПАЗОНА 0 ИЛИ 0.01 ... 300000 М2!!!".
std::optional<Refusal> out_of_bound(float value, const Bound& bound, Language language = Language::English);

// A program's table of ranges over the members of its input record. A value
// that the program uses only in some of its modes (a manoeuvre, a screw
// arrangement) is checked only where `used` says so; without it, always.
template <class Input>
struct Range {
  float Input::*value;
  Bound bound;
  bool (*used)(const Input& in) = nullptr;
};

// The first value of `in` outside its range, in the order of the table;
// rows whose value this input does not use are passed over.
template <class Input, std::size_t N>
std::optional<Refusal> first_out_of_range(const Input& in, const Range<Input> (&table)[N],
                                          Language language = Language::English) {
  for (const Range<Input>& r : table) {
    if (r.used && !r.used(in)) continue;
    if (auto refused = out_of_bound(in.*r.value, r.bound, language)) return refused;
  }
  return std::nullopt;
}

// A bound as the console lines show it: the shortest decimal that reads back
// as the same single-precision value, in exponent form outside 1e-4 to 1e6
// ("0.3", "1100", "3E-07", "1E+06").
std::string bound_text(float x);

// A switch that selects one of a few values and nothing else: the refusal
// "Switch SW must be 0 or 1!!! SW=" when `value` is none of `allowed`.
std::optional<Refusal> not_one_of(float value, const char* name, std::initializer_list<float> allowed,
                                  Language language = Language::English);
// The same over a list kept in a program's table of switches.
std::optional<Refusal> not_one_of(float value, const char* name, std::span<const float> allowed,
                                  Language language = Language::English);

// A value computed at each speed, and its test: a finite number, or, for a
// Reynolds number, above 100, the pole of the ITTC-1957 line (which a value
// that is no number fails too).
template <class Speed>
struct SpeedValue {
  float Speed::*value;
  const char* name;                // "Resistance R": "... is not a finite number!!!"
  const char* reynolds = nullptr;  // for a Reynolds number, the refusal's text when not above 100
};

// The first value of the speed `s` (at FnV `fnv`) that fails its test, in
// the order of the list.
template <class Speed, std::size_t N>
std::optional<Refusal> refusal_at_speed(const Speed& s, const SpeedValue<Speed> (&values)[N], float fnv) {
  for (const SpeedValue<Speed>& v : values) {
    const float x = s.*v.value;
    if (v.reynolds && !(x > 100.0f)) return Refusal{v.reynolds, {x}, fnv};
    if (!std::isfinite(x)) return Refusal{std::string(v.name) + " is not a finite number!!!", {x}, fnv};
  }
  return std::nullopt;
}

// The console line of an input value the record left unset (a null, or cut
// off by "/"): "Input value 7 (Cb) is missing!!!"; without a name for a
// value the program does not use.
void write_missing_value(int number, const char* name);

// Refuses the task: the refusal's console line, then the end of the run
// with status 1 (qv::refuse_task): the program's result files left without
// records, the input file kept.
[[noreturn]] void refuse(const Refusal& refusal, const Where& where = Where::current());

}  // namespace qv
