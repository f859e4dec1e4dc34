// Formats: the parsed list built by the parser of format_syntax.hpp, and the
// faults of a format in use.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qv/records.hpp"
#include "records_internal.hpp"

namespace qv {

using detail::quoted;
using detail::relative_source;

namespace {

// The parser's sink that keeps the parsed list and the bytes of its texts.
class Descriptors {
 public:
  // The sink keeps references to the Format's own list and text buffer, so the parser fills them
  // in place; both must outlive the sink.
  Descriptors(std::vector<Format::Desc>& descs, std::string& texts) : descs_(descs), texts_(texts) {}
  std::size_t size() const { return descs_.size(); }
  void push(const Format::Desc& d) { descs_.push_back(d); }
  // The opening descriptor's pos is set to the index of its closing one, narrowed to 32 bits.
  void link(std::size_t open, std::size_t close) { descs_[open].pos = static_cast<std::uint32_t>(close); }
  std::size_t text_size() const { return texts_.size(); }
  void text(char c) { texts_ += c; }
  // Faults reported here are dropped; the parser's fault() is read once parse() returns false.
  void fault(const char*) {}

 private:
  std::vector<Format::Desc>& descs_;
  std::string& texts_;
};

// For a fault with text "a", number 3, numbered set and tail "b", the message is "a3b"; without
// numbered it is "ab".
std::string message(const format_syntax::Fault& fault) {
  std::string m = fault.text;
  if (fault.numbered) m += std::to_string(fault.number);
  return m + fault.tail;
}

}  // namespace

namespace detail {

[[noreturn]] void format_fault(const Format& fmt, const Where& where, std::string_view why) {
  throw FormatError("format " + quoted(fmt.source()) + " (declared at " + fmt.declared_at() + ", used at " +
                    relative_source(where) + "): " + std::string(why));
}

// The reader adds to steps for each X, slash and text and resets it to zero at each A, so this
// limits how far a walk runs between items.
void check_steps(std::uint64_t steps, const Format& fmt, const Where& where) {
  if (steps > Format::kMaxStepsWithoutItem)
    format_fault(fmt, where, "it writes more than " + std::to_string(Format::kMaxStepsWithoutItem) +
                                 " texts, blanks and line ends without taking an item");
}

}  // namespace detail

Format::Format(FormatText text, const Where& where) : Format(RunTime{}, text.text(), where) {}

Format Format::at_run_time(std::string_view text, const Where& where) { return Format(RunTime{}, text, where); }

// The parser reads source_, the copy kept by the Format, not the caller's view.
Format::Format(RunTime, std::string_view text, const Where& where)
    : source_(text), declared_at_(relative_source(where)) {
  Descriptors sink(descs_, texts_);
  format_syntax::Parser<Descriptors> parser(source_, sink);
  // A parse fault throws here, naming the declaring place only, since no use exists yet.
  if (!parser.parse())
    throw FormatError("format " + quoted(source_) + " (" + declared_at_ + "): " + message(parser.fault()));
  reversion_ = parser.reversion();
  // data_from(k) tells whether any descriptor from index k to the end takes an item; read_texts
  // refuses a format whose part from reversion_ onward has none.
  auto data_from = [this](std::size_t k) {
    return std::any_of(descs_.begin() + static_cast<std::ptrdiff_t>(k), descs_.end(),
                       [](const Desc& d) { return format_syntax::is_data(d.op); });
  };
  has_data_ = data_from(0);
  reversion_has_data_ = data_from(reversion_);
}

}  // namespace qv
