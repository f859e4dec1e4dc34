/*
 * Finds the first value not above zero and reports refusals on the console, with their values and
 * an optional FnV, before calling refuse_task.
 */
#include "qv/refusal.hpp"

#include <span>
#include <string>

#include "qv/console.hpp"
#include "qv/shell.hpp"

namespace qv {

std::optional<Refusal> first_not_positive(std::initializer_list<MustBePositive> values) {
  // The negated comparison also catches NaN, which fails every comparison, and the first failing
  // value wins.
  for (const MustBePositive& v : values)
    if (!(v.value > 0.0f)) return Refusal{v.text, {v.value}, std::nullopt};
  return std::nullopt;
}

void write_missing_value(int number, const char* name) {
  std::string text = "Input value " + std::to_string(number);
  if (name) text += std::string(" (") + name + ")";
  text += " is missing!!!";
  con().write_free({text});
}

void refuse(const Refusal& refusal, const Where& where) {
  const std::span<const float> values(refusal.values);
  if (refusal.fnv)
    con().write_free({refusal.text, values, " at FnV=", *refusal.fnv}, where);
  else
    con().write_free({refusal.text, values}, where);
  refuse_task();
}

}  // namespace qv
