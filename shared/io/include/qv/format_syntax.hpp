// The syntax of a format, in one parser that runs when the program is built
// and when it runs.
//
// A format text written in the code is a FormatText: its constructor runs
// the parser at compile time, so a malformed literal is a compile error
// whose notes name the rule it breaks ("a real descriptor without
// decimals"), never a fault found first by a run. A format whose text is
// known only at run time is parsed by the same rules (Format::at_run_time,
// records.hpp), and a malformed one is FormatError. (Clang before 15 checks
// a literal inside a function only, where every format of the suite is
// declared; g++ checks one anywhere.)
//
// The rules: the text is "(" items ")" with blanks around it; items are
// separated by commas, or stand side by side where no number would run into
// the next item. An item is a quoted text ('it''s', "x"), a slash, or, after
// an optional repeat count, a parenthesised group, nX, a slash or an edit
// descriptor: Fw.d, Ew.d, Gw.d (E and G with at least one digit), Iw, Aw or
// A, letters in either case. Blanks inside numbers are not significant.
// Every number is at most kMaxNumber; a repeat count, a width and an X count
// are at least 1; groups nest at most kMaxDepth deep and none is empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

namespace format_syntax {

inline constexpr int kMaxNumber = 32767;
inline constexpr int kMaxDepth = 32;

enum class Op : std::uint8_t { F, E, G, I, A, X, Text, Slash, Open, Close };
// The descriptors that take an item.
constexpr bool is_data(Op op) { return op <= Op::A; }

struct Desc {
  Op op;
  std::uint16_t w = 0;    // width (0 for A without width); X: the count of blanks
  std::uint16_t d = 0;    // decimals or digits
  std::uint32_t pos = 0;  // Text: offset into the format's texts; Open: index of its Close; Close: of its Open
  std::uint32_t len = 0;  // Text: length
  std::uint32_t repeat = 1;  // repeat count of a descriptor or (Open) of a group
};

// The rule a text breaks, as a message gives it: `text`, then `number` when
// `numbered`, then `tail` ("groups nested more than " 32 " deep").
struct Fault {
  const char* text = "";
  bool numbered = false;
  std::size_t number = 0;
  const char* tail = "";
};

// The parser. The Sink takes what it finds:
//   size()           descriptors taken so far
//   push(desc)       the next descriptor
//   link(open, close)   a group's Open learns the index of its Close
//   text_size(), text(c)   the bytes of quoted texts, one by one
//   fault(rule)      called with the rule's text when one is broken
// The list keeps the order of the text with its repeat counts; a group is
// an Open and a Close around its items. The place where the format is used
// again when items remain is the start of the last group standing directly
// inside the outer parentheses (with its repeat count), or the start.
template <class Sink>
class Parser {
 public:
  constexpr Parser(std::string_view text, Sink& sink) : src_(text), sink_(sink) {}

  // Parses the whole text: false, with fault() set, at the first broken rule.
  constexpr bool parse() {
    skip();
    if (pos_ >= src_.size() || src_[pos_] != '(') return bad("it does not begin with '('");
    ++pos_;
    if (!list(0)) return false;
    skip();
    if (pos_ != src_.size()) return bad("text after the closing parenthesis");
    return true;
  }
  constexpr const Fault& fault() const { return fault_; }
  // Index of the descriptor from which the format is used again.
  constexpr std::size_t reversion() const { return reversion_; }

 private:
  constexpr bool bad(const char* rule) {
    sink_.fault(rule);
    fault_ = Fault{rule};
    return false;
  }
  constexpr bool bad(const char* rule, std::size_t number, const char* tail = "") {
    sink_.fault(rule);
    fault_ = Fault{rule, true, number, tail};
    return false;
  }
  static constexpr char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
  constexpr void skip() {
    while (pos_ < src_.size() && (src_[pos_] == ' ' || src_[pos_] == '\t' || src_[pos_] == ',')) ++pos_;
  }
  constexpr void skip_blanks() {
    while (pos_ < src_.size() && src_[pos_] == ' ') ++pos_;
  }
  // An unsigned number (blanks inside it are not significant) into n, -1
  // when there are no digits; one above kMaxNumber breaks a rule.
  constexpr bool number(int& n) {
    int value = 0;
    bool any = false;
    while (pos_ < src_.size() && src_[pos_] >= '0' && src_[pos_] <= '9') {
      value = value * 10 + (src_[pos_++] - '0');
      if (value > kMaxNumber) return bad("a number above ", kMaxNumber);
      any = true;
      skip_blanks();
    }
    n = any ? value : -1;
    return true;
  }
  constexpr bool push(const Desc& d) {
    if (sink_.size() >= UINT32_MAX) return bad("too many descriptors");
    sink_.push(d);
    return true;
  }
  // Items up to the matching ')'; depth 0 is the outer list.
  constexpr bool list(int depth) {
    for (;;) {
      skip();
      if (pos_ >= src_.size()) return bad("missing ')'");
      const char c = src_[pos_];
      if (c == ')') {
        ++pos_;
        return true;
      }
      bool ok = true;
      if (c == '/') {
        ++pos_;
        ok = push(Desc{Op::Slash});
      } else if (c == '\'' || c == '"') {
        ok = quoted_text(c);
      } else {
        ok = repeated_item(depth);
      }
      if (!ok) return false;
    }
  }
  // An item that may stand after a repeat count: a group, nX, a slash or an
  // edit descriptor.
  constexpr bool repeated_item(int depth) {
    const std::size_t at = pos_;
    int count = -1;
    if (!number(count)) return false;
    if (count == 0) return bad("a repeat count of 0");
    const std::uint32_t repeat = count < 0 ? 1u : static_cast<std::uint32_t>(count);
    skip_blanks();
    if (pos_ >= src_.size()) return bad("missing ')'");
    const char k = lower(src_[pos_]);
    if (k == '(') return group(repeat, depth);
    if (k == 'x') {
      ++pos_;
      Desc d{Op::X};
      d.w = static_cast<std::uint16_t>(repeat);
      return push(d);
    }
    if (k == '/') {
      ++pos_;
      Desc d{Op::Slash};
      d.repeat = repeat;
      return push(d);
    }
    return edit_descriptor(k, repeat, at);
  }
  // A parenthesised group at its '(': an Open holding its repeat count and
  // the index of its Close, its items, the Close.
  constexpr bool group(std::uint32_t repeat, int depth) {
    if (depth + 1 > kMaxDepth) return bad("groups nested more than ", kMaxDepth, " deep");
    ++pos_;
    const std::size_t open = sink_.size();
    if (depth == 0) reversion_ = open;
    Desc d{Op::Open};
    d.repeat = repeat;
    if (!push(d) || !list(depth + 1)) return false;
    if (sink_.size() == open + 1) return bad("an empty group");
    Desc close{Op::Close};
    close.pos = static_cast<std::uint32_t>(open);
    if (!push(close)) return false;
    sink_.link(open, sink_.size() - 1);
    return true;
  }
  // Fw.d, Ew.d, Gw.d, Iw, Aw or A at its letter k; `at` is where the item
  // begins.
  constexpr bool edit_descriptor(char k, std::uint32_t repeat, std::size_t at) {
    Desc d{Op::F};
    switch (k) {
      case 'f': d.op = Op::F; break;
      case 'e': d.op = Op::E; break;
      case 'g': d.op = Op::G; break;
      case 'i': d.op = Op::I; break;
      case 'a': d.op = Op::A; break;
      default: return bad("unknown edit descriptor at ", at + 1);
    }
    ++pos_;
    skip_blanks();
    int w = -1;
    if (!number(w)) return false;
    if (w == 0) return bad("a width of 0");
    if (d.op != Op::A && w < 0) return bad("a descriptor without width");
    d.w = static_cast<std::uint16_t>(w < 0 ? 0 : w);
    skip_blanks();
    const bool real = d.op == Op::F || d.op == Op::E || d.op == Op::G;
    if (pos_ < src_.size() && src_[pos_] == '.') {
      if (!real) return bad("'.' after an I or A descriptor");
      ++pos_;
      skip_blanks();
      int digits = -1;
      if (!number(digits)) return false;
      if (digits < 0) return bad("'.' without digits");
      if (digits == 0 && d.op != Op::F) return bad("E and G with no digits");
      d.d = static_cast<std::uint16_t>(digits);
    } else if (real) {
      return bad("a real descriptor without decimals");
    }
    d.repeat = repeat;
    return push(d);
  }
  // A quoted text at its opening quote q; a doubled quote stands for one.
  constexpr bool quoted_text(char q) {
    ++pos_;
    Desc d{Op::Text};
    d.pos = static_cast<std::uint32_t>(sink_.text_size());
    for (;;) {
      if (pos_ >= src_.size()) return bad("a text without its closing quote");
      const char c = src_[pos_++];
      if (c == q) {
        if (pos_ < src_.size() && src_[pos_] == q) {  // doubled quote
          sink_.text(q);
          ++pos_;
          continue;
        }
        break;
      }
      sink_.text(c);
    }
    d.len = static_cast<std::uint32_t>(sink_.text_size() - d.pos);
    return push(d);
  }

  std::string_view src_;
  Sink& sink_;
  std::size_t pos_ = 0;
  std::size_t reversion_ = 0;
  Fault fault_;
};

// A sink that only counts: the check of a text without its parsed list.
class Count {
 public:
  constexpr std::size_t size() const { return descs_; }
  constexpr void push(const Desc&) { ++descs_; }
  constexpr void link(std::size_t, std::size_t) {}
  constexpr std::size_t text_size() const { return texts_; }
  constexpr void text(char) { ++texts_; }
  constexpr void fault(const char*) {}

 private:
  std::size_t descs_ = 0;
  std::size_t texts_ = 0;
};

// The rule a format text breaks, if any.
constexpr std::optional<Fault> fault_of(std::string_view text) {
  Count count;
  Parser<Count> parser(text, count);
  if (parser.parse()) return std::nullopt;
  return parser.fault();
}

constexpr bool well_formed(std::string_view text) { return !fault_of(text); }

// Not constexpr: reached while a literal is checked, it stops the
// compilation, and the compiler's notes show the call that names the rule.
inline void a_format_literal_breaks_the_rule(const char* rule) { static_cast<void>(rule); }

// The check of a literal: a broken rule is a compile error.
class LiteralCheck : public Count {
 public:
  constexpr void fault(const char* rule) {
    if (rule != nullptr) a_format_literal_breaks_the_rule(rule);
  }
};

}  // namespace format_syntax

// A format text written in the code, checked when the program is built: a
// string literal, or a "..."_866 literal (cp866.hpp). The text must outlive
// the program's run, as literals do.
class FormatText {
 public:
  template <std::size_t N>
  consteval FormatText(const char (&text)[N]) : FormatText(std::string_view(text, N - 1)) {}
  consteval FormatText(std::string_view text) : text_(text) {
    format_syntax::LiteralCheck check;
    format_syntax::Parser<format_syntax::LiteralCheck>(text, check).parse();
  }
  constexpr std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

}  // namespace qv
