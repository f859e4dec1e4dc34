// The checks of a task and of its results (CHKTSK, CHKREZ): what the driver
// refuses before anything is computed, deleted or written, and before
// "resist.dat" and "ostres.tmp" are written.
#pragma once

#include <optional>
#include <span>

#include "qv/refusal.hpp"
#include "series/registry.hpp"

namespace qv::resistance {

struct State;

// A value the task uses, where it uses it, and its physical range.
struct TaskValue {
  TaskRecord record;
  bool (*used)(const State&);  // whether the task read into the records uses it
  qv::Bound bound;
};
// The physical ranges of the task check, in the order it checks them.
std::span<const TaskValue> task_ranges();

// The task check: the first switch of the task's series that is none of its
// values (then the ship type of the wind tables), or the first value the
// task uses outside its physical range (with the derived ratios x_c/L2 and
// Cb/Cp), or a speed grid that does not rise (to the 0.01 kn of
// "resist.dat"), or Froude numbers of the user's curve that do not ascend;
// none when the task can be computed.
std::optional<qv::Refusal> CHKTSK(const State& s);

// A result the result files cannot carry, and the speed (kn) where it occurs.
struct ResultRefusal {
  qv::Refusal refusal;
  float speed;
};
// The check of the results of the ten speeds, after CREZ2: a total
// resistance coefficient or a sea-margin coefficient not above 0, or a
// result too wide for its field of "resist.dat" or "ostres.tmp"; the first,
// speed by speed, or none.
std::optional<ResultRefusal> CHKREZ(const State& s);
// Refuses the task for its result: the console line naming it and the
// speed, then the end of the run with status 1 (result files left without
// records, the task kept).
[[noreturn]] void refuse_result(const ResultRefusal& refused);

}  // namespace qv::resistance
