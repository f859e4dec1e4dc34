/*
 * Builds refusals of input values (the message text, the offending values and an optional FnV) in
 * English or in Russian encoded through the `_866` literal, and reports them. The checks cover a
 * value that must be positive, a value that must lie in a range (or be zero), and a switch that
 * must take one of a list of values. Each message ends in "symbol=" so that `refuse` can write the
 * value right after it. `refuse` then writes the record to the console and ends the task through
 * `refuse_task`.
 */
#include "qv/refusal.hpp"

#include <charconv>
#include <cmath>
#include <span>
#include <string>

#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/shell.hpp"

namespace qv {

using namespace qv::literals;

// The first value that is not above zero is refused. A NaN is refused as well, because `NaN > 0`
// is false.
std::optional<Refusal> first_not_positive(std::initializer_list<MustBePositive> values) {
  for (const MustBePositive& v : values)
    if (!(v.value > 0.0f)) return Refusal{v.text, {v.value}, std::nullopt};
  return std::nullopt;
}

std::string bound_text(float x) {
  char buf[32];
  const float a = std::fabs(x);
  // Fixed notation is used for zero and for magnitudes from 1e-4 up to but not including 1e6. For
  // example, 0.5 gives "0.5", and 2500 gives "2500".
  if (a == 0.0f || (a >= 1e-4f && a < 1e6f)) {
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    return std::string(buf, r.ptr);
  }
  // "3E-07" and "1E+06": a sign and two exponent digits, as in E editing.
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
  const std::size_t e = text.find('e');
  std::string_view exponent = text.substr(e + 1);
  const char sign = exponent.front() == '-' ? '-' : '+';
  if (exponent.front() == '-' || exponent.front() == '+') exponent.remove_prefix(1);
  std::string out(text.substr(0, e));
  out += 'E';
  out += sign;
  // Pads a one-digit exponent to two digits. The sign is always written, so "3e-07" becomes
  // "3E-07" and "1e+06" becomes "1E+06".
  if (exponent.size() < 2) out += '0';
  out += exponent;
  return out;
}

std::optional<Refusal> out_of_bound(float value, const Bound& b, Language language) {
  // The bounds are inclusive. A NaN fails both comparisons and falls through to the refusal.
  if (value >= b.lo && value <= b.hi) return std::nullopt;
  if (b.or_zero && value == 0.0f) return std::nullopt;
  // The unit is preceded by a blank only when it is not empty. With an empty unit, the range runs
  // straight into "!!!".
  const std::string unit = *b.unit ? std::string(" ") + b.unit : std::string();
  std::string text;
  if (language == Language::English)
    text = std::string(b.name) + " " + b.symbol + " must be " + (b.or_zero ? "0 or " : "") + bound_text(b.lo) +
           " to " + bound_text(b.hi) + unit + "!!! " + b.symbol + "=";
  else
    text = std::string(b.name) + " " + b.symbol + std::string(" ВНЕ ДИАПАЗОНА "_866) +
           (b.or_zero ? std::string("0 ИЛИ "_866) : std::string()) + bound_text(b.lo) + " ... " + bound_text(b.hi) +
           unit + "!!! " + b.symbol + "=";
  return Refusal{text, {value}, std::nullopt};
}

std::optional<Refusal> not_one_of(float value, const char* name, std::initializer_list<float> allowed,
                                  Language language) {
  return not_one_of(value, name, std::span<const float>(allowed.begin(), allowed.size()), language);
}

std::optional<Refusal> not_one_of(float value, const char* name, std::span<const float> allowed,
                                  Language language) {
  for (float a : allowed)
    if (value == a) return std::nullopt;
  std::string list;
  std::size_t i = 0;
  for (float a : allowed) {
    // Commas separate the items and "or" comes before the last one, so {0, 1, 2} reads "0, 1 or
    // 2". A single allowed value gets no separator.
    if (i > 0) list += i + 1 == allowed.size() ? (language == Language::English ? " or " : std::string(" ИЛИ "_866)) : ", ";
    list += bound_text(a);
    ++i;
  }
  const std::string text = language == Language::English
                               ? std::string("Switch ") + name + " must be " + list + "!!! " + name + "="
                               : std::string("ПЕРЕКЛЮЧАТЕЛЬ "_866) + name + std::string(" ДОЛЖЕН БЫТЬ "_866) + list +
                                     "!!! " + name + "=";
  return Refusal{text, {value}, std::nullopt};
}

void write_missing_value(int number, const char* name) {
  std::string text = "Input value " + std::to_string(number);
  // A null name leaves out the parenthesised part, giving "Input value 3 is missing!!!".
  if (name) text += std::string(" (") + name + ")";
  text += " is missing!!!";
  con().write_free({text});
}

// The values follow the text on one free-format record, and " at FnV=" with its value is added
// only when one is set. `refuse_task` then throws `NothingComputed`, so this call does not return.
void refuse(const Refusal& refusal, const Where& where) {
  const std::span<const float> values(refusal.values);
  if (refusal.fnv)
    con().write_free({refusal.text, values, " at FnV=", *refusal.fnv}, where);
  else
    con().write_free({refusal.text, values}, where);
  refuse_task();
}

}  // namespace qv
