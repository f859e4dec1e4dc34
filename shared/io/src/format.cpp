// Format parsing, and the faults of a format in use. The list is kept in the
// order of the text with its repeat counts; a group is an Open and a Close
// around its items. The place where the format is used again when items
// remain is the start of the last group standing directly inside the outer
// parentheses (with its repeat count), or the start.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qv/records.hpp"
#include "records_internal.hpp"

namespace qv {

using detail::lower;
using detail::quoted;
using detail::relative_source;

namespace {

bool is_data(Format::Op op) { return op <= Format::Op::A; }

class FormatParser {
 public:
  FormatParser(std::string_view src, std::string_view at, std::string& texts, std::vector<Format::Desc>& out)
      : src_(src), at_(at), texts_(texts), out_(out) {}

  std::size_t parse() {
    skip();
    if (pos_ >= src_.size() || src_[pos_] != '(') bad("it does not begin with '('");
    ++pos_;
    std::size_t reversion = 0;
    parse_list(0, &reversion);
    skip();
    if (pos_ != src_.size()) bad("text after the closing parenthesis");
    return reversion;
  }

 private:
  [[noreturn]] void bad(std::string_view why) const {
    throw FormatError("format " + quoted(src_) + " (" + std::string(at_) + "): " + std::string(why));
  }
  void skip() {
    while (pos_ < src_.size() && (src_[pos_] == ' ' || src_[pos_] == '\t' || src_[pos_] == ',')) ++pos_;
  }
  void skip_blanks() {
    while (pos_ < src_.size() && src_[pos_] == ' ') ++pos_;
  }
  // An unsigned number (blanks inside it are not significant), -1 when there
  // are no digits; above Format::kMaxNumber it is an error.
  int number() {
    int n = 0;
    bool any = false;
    while (pos_ < src_.size() && src_[pos_] >= '0' && src_[pos_] <= '9') {
      n = n * 10 + (src_[pos_++] - '0');
      if (n > Format::kMaxNumber) bad("a number above " + std::to_string(Format::kMaxNumber));
      any = true;
      skip_blanks();
    }
    return any ? n : -1;
  }
  void push(Format::Desc d) {
    if (out_.size() >= UINT32_MAX) bad("too many descriptors");
    out_.push_back(d);
  }
  // Parses items up to the matching ')'; depth 0 is the outer list.
  void parse_list(int depth, std::size_t* reversion) {
    for (;;) {
      skip();
      if (pos_ >= src_.size()) bad("missing ')'");
      const char c = src_[pos_];
      if (c == ')') {
        ++pos_;
        return;
      }
      if (c == '/') {
        ++pos_;
        push({Format::Op::Slash});
      } else if (c == '\'' || c == '"') {
        quoted_text(c);
      } else {
        repeated_item(depth, reversion);
      }
    }
  }
  // An item that may stand after a repeat count: a group, nX, a slash or an
  // edit descriptor.
  void repeated_item(int depth, std::size_t* reversion) {
    const std::size_t at = pos_;
    const int number_before = number();
    if (number_before == 0) bad("a repeat count of 0");
    const std::uint32_t repeat = number_before < 0 ? 1u : static_cast<std::uint32_t>(number_before);
    skip_blanks();
    if (pos_ >= src_.size()) bad("missing ')'");
    const char k = lower(src_[pos_]);
    if (k == '(') {
      group(repeat, depth, reversion);
    } else if (k == 'x') {
      ++pos_;
      Format::Desc d{Format::Op::X};
      d.w = static_cast<std::uint16_t>(repeat);
      push(d);
    } else if (k == '/') {
      ++pos_;
      Format::Desc d{Format::Op::Slash};
      d.repeat = repeat;
      push(d);
    } else {
      edit_descriptor(k, repeat, at);
    }
  }
  // A parenthesised group at its '(': an Open holding its repeat count and
  // the index of its Close, its items, the Close.
  void group(std::uint32_t repeat, int depth, std::size_t* reversion) {
    if (depth + 1 > Format::kMaxDepth) bad("groups nested more than " + std::to_string(Format::kMaxDepth) + " deep");
    ++pos_;
    const std::size_t open = out_.size();
    if (depth == 0) *reversion = open;
    Format::Desc d{Format::Op::Open};
    d.repeat = repeat;
    push(d);
    parse_list(depth + 1, reversion);
    if (out_.size() == open + 1) bad("an empty group");
    Format::Desc close{Format::Op::Close};
    close.pos = static_cast<std::uint32_t>(open);
    push(close);
    out_[open].pos = static_cast<std::uint32_t>(out_.size() - 1);
  }
  // Fw.d, Ew.d, Gw.d, Iw, Aw or A at its letter k; `at` is where the item
  // begins.
  void edit_descriptor(char k, std::uint32_t repeat, std::size_t at) {
    Format::Desc d{};
    switch (k) {
      case 'f': d.op = Format::Op::F; break;
      case 'e': d.op = Format::Op::E; break;
      case 'g': d.op = Format::Op::G; break;
      case 'i': d.op = Format::Op::I; break;
      case 'a': d.op = Format::Op::A; break;
      default: bad("unknown edit descriptor at " + std::to_string(at + 1));
    }
    ++pos_;
    skip_blanks();
    const int w = number();
    if (w == 0) bad("a width of 0");
    if (d.op != Format::Op::A && w < 0) bad("a descriptor without width");
    d.w = static_cast<std::uint16_t>(w < 0 ? 0 : w);
    skip_blanks();
    const bool real = d.op == Format::Op::F || d.op == Format::Op::E || d.op == Format::Op::G;
    if (pos_ < src_.size() && src_[pos_] == '.') {
      if (!real) bad("'.' after an I or A descriptor");
      ++pos_;
      skip_blanks();
      const int dd = number();
      if (dd < 0) bad("'.' without digits");
      if (dd == 0 && d.op != Format::Op::F) bad("E and G with no digits");
      d.d = static_cast<std::uint16_t>(dd);
    } else if (real) {
      bad("a real descriptor without decimals");
    }
    d.repeat = repeat;
    push(d);
  }
  void quoted_text(char q) {
    ++pos_;
    Format::Desc d{Format::Op::Text};
    d.pos = static_cast<std::uint32_t>(texts_.size());
    for (;;) {
      if (pos_ >= src_.size()) bad("a text without its closing quote");
      const char c = src_[pos_++];
      if (c == q) {
        if (pos_ < src_.size() && src_[pos_] == q) {  // doubled quote
          texts_ += q;
          ++pos_;
          continue;
        }
        break;
      }
      texts_ += c;
    }
    d.len = static_cast<std::uint32_t>(texts_.size() - d.pos);
    push(d);
  }

  std::string_view src_;
  std::string_view at_;
  std::size_t pos_ = 0;
  std::string& texts_;
  std::vector<Format::Desc>& out_;
};

}  // namespace

namespace detail {

[[noreturn]] void format_fault(const Format& fmt, const Where& where, std::string_view why) {
  throw FormatError("format " + quoted(fmt.source()) + " (declared at " + fmt.declared_at() + ", used at " +
                    relative_source(where) + "): " + std::string(why));
}

void check_steps(std::uint64_t steps, const Format& fmt, const Where& where) {
  if (steps > Format::kMaxStepsWithoutItem)
    format_fault(fmt, where, "it writes more than " + std::to_string(Format::kMaxStepsWithoutItem) +
                                 " texts, blanks and line ends without taking an item");
}

}  // namespace detail

Format::Format(std::string_view text, const Where& where) : source_(text), declared_at_(relative_source(where)) {
  reversion_ = FormatParser(source_, declared_at_, texts_, descs_).parse();
  auto data_from = [this](std::size_t k) {
    return std::any_of(descs_.begin() + static_cast<std::ptrdiff_t>(k), descs_.end(),
                       [](const Desc& d) { return is_data(d.op); });
  };
  has_data_ = data_from(0);
  reversion_has_data_ = data_from(reversion_);
}

}  // namespace qv
