// Formats, formatted and free-format records, and the record files.

#include "qv/records.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qv {

namespace {

std::string relative_source(const Where& where) {
  std::string_view file = where.file_name();
#ifdef QV_SOURCE_ROOT
  constexpr std::string_view root = QV_SOURCE_ROOT;
  if (file.starts_with(root)) file.remove_prefix(root.size());
#endif
  return std::string(file) + ":" + std::to_string(where.line());
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// A text from a file or a format as a message shows it: control characters
// by name ("<CR>", "<TAB>", "<0x1A>"), never sent raw to the console, where
// they would move the cursor or hide the text.
std::string shown(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u != 0x7F) {
      out += c;
    } else if (c == '\r') {
      out += "<CR>";
    } else if (c == '\n') {
      out += "<LF>";
    } else if (c == '\t') {
      out += "<TAB>";
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += "<0x";
      out += kHex[u >> 4];
      out += kHex[u & 15];
      out += '>';
    }
  }
  return out;
}

// The same, quoted, and cut when long.
std::string quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;
  if (text.size() <= kShown) return "\"" + shown(text) + "\"";
  return "\"" + shown(text.substr(0, kShown - 3)) + "...\"";
}

}  // namespace

std::string FileFailure::message() const {
  std::string m;
  if (!file.empty()) {
    m = file;
    if (line != 0) m += ", line " + std::to_string(line);
    m += ": ";
  }
  return m + reason;
}

[[noreturn]] void fail(const Where& where, int unit, std::string_view file, std::string reason) {
  throw FileFailure{relative_source(where), unit, std::string(file), std::move(reason), 0};
}

[[noreturn]] void fail_at_line(const Where& where, int unit, std::string_view file, std::size_t line,
                               std::string reason) {
  throw FileFailure{relative_source(where), unit, std::string(file), std::move(reason), line};
}

std::string_view trimmed(std::span<const char> text) {
  std::size_t n = text.size();
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0')) --n;
  return std::string_view(text.data(), n);
}

// ---------------------------------------------------------------------------
// Format parsing. The list is kept in the order of the text with its repeat
// counts; a group is an Open and a Close around its items. The place where
// the format is used again when items remain is the start of the last group
// standing directly inside the outer parentheses (with its repeat count), or
// the start.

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
        continue;
      }
      if (c == '\'' || c == '"') {
        quoted_text(c);
        continue;
      }
      const std::size_t at = pos_;
      const int number_before = number();
      if (number_before == 0) bad("a repeat count of 0");
      const std::uint32_t repeat = number_before < 0 ? 1u : static_cast<std::uint32_t>(number_before);
      skip_blanks();
      if (pos_ >= src_.size()) bad("missing ')'");
      const char k = lower(src_[pos_]);
      if (k == '(') {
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
        continue;
      }
      if (k == 'x') {
        ++pos_;
        Format::Desc d{Format::Op::X};
        d.w = static_cast<std::uint16_t>(repeat);
        push(d);
        continue;
      }
      if (k == '/') {
        ++pos_;
        Format::Desc d{Format::Op::Slash};
        d.repeat = repeat;
        push(d);
        continue;
      }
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

// The walk through a format: each call of next() gives the descriptor to
// carry out next (one repetition of it), or nullptr at the end of the
// format. Groups are repeated by counters on a small stack, never expanded.
class FormatWalk {
 public:
  explicit FormatWalk(const Format& f) : f_(f), descs_(f.descriptors()) {}

  // `steps` counts the group passes made.
  const Format::Desc* next(std::uint64_t& steps) {
    for (;;) {
      if (k_ >= descs_.size()) return nullptr;
      const Format::Desc& d = descs_[k_];
      if (d.op == Format::Op::Open) {
        stack_[depth_++] = Frame{static_cast<std::uint32_t>(k_), d.repeat};
        ++k_;
        continue;
      }
      if (d.op == Format::Op::Close) {
        ++steps;
        Frame& top = stack_[depth_ - 1];
        if (--top.left > 0) {
          k_ = top.open + 1;
        } else {
          --depth_;
          ++k_;
        }
        continue;
      }
      if (++done_ >= d.repeat) {
        done_ = 0;
        ++k_;
      }
      return &d;
    }
  }
  // Items remain at the end: the format again from its reversion point.
  void revert() {
    k_ = f_.reversion();
    depth_ = 0;
    done_ = 0;
  }

 private:
  struct Frame {
    std::uint32_t open;
    std::uint32_t left;
  };
  const Format& f_;
  std::span<const Format::Desc> descs_;
  std::size_t k_ = 0;
  std::uint32_t done_ = 0;
  int depth_ = 0;
  Frame stack_[Format::kMaxDepth];
};

[[noreturn]] void format_fault(const Format& fmt, const Where& where, std::string_view why) {
  throw FormatError("format " + quoted(fmt.source()) + " (declared at " + fmt.declared_at() + ", used at " +
                    relative_source(where) + "): " + std::string(why));
}

void check_steps(std::uint64_t steps, const Format& fmt, const Where& where) {
  if (steps > Format::kMaxStepsWithoutItem)
    format_fault(fmt, where, "it writes more than " + std::to_string(Format::kMaxStepsWithoutItem) +
                                 " texts, blanks and line ends without taking an item");
}

}  // namespace

Format::Format(std::string_view text, const Where& where) : source_(text), declared_at_(relative_source(where)) {
  reversion_ = FormatParser(source_, declared_at_, texts_, descs_).parse();
  auto data_from = [this](std::size_t k) {
    return std::any_of(descs_.begin() + static_cast<std::ptrdiff_t>(k), descs_.end(),
                       [](const Desc& d) { return is_data(d.op); });
  };
  has_data_ = data_from(0);
  reversion_has_data_ = data_from(reversion_);
}

// ---------------------------------------------------------------------------
// Formatted and free-format writing.

namespace {

// Walks the elements of an item list.
class ItemCursor {
 public:
  ItemCursor(const Item* begin, const Item* end) : it_(begin), end_(end) { settle(); }
  bool done() const { return it_ == end_; }
  const Item& item() const { return *it_; }
  std::size_t element() const { return el_; }
  void next() {
    if (++el_ >= it_->count || it_->kind == Item::Kind::Text) {
      ++it_;
      el_ = 0;
      settle();
    }
  }

 private:
  void settle() {  // skips empty arrays
    while (it_ != end_ && it_->count == 0 && it_->kind != Item::Kind::Text) ++it_;
  }
  const Item* it_;
  const Item* end_;
  std::size_t el_ = 0;
};

double real_of(const Item& item, std::size_t el, bool& ok) {
  ok = true;
  switch (item.kind) {
    case Item::Kind::Real: return item.r;
    case Item::Kind::Double: return item.d;
    case Item::Kind::Reals: return item.reals[el];
    case Item::Kind::Doubles: return item.doubles[el];
    default: ok = false; return 0;
  }
}

const char* kind_name(Item::Kind k) {
  switch (k) {
    case Item::Kind::Real:
    case Item::Kind::Reals: return "a real";
    case Item::Kind::Double:
    case Item::Kind::Doubles: return "a double-precision real";
    case Item::Kind::Int:
    case Item::Kind::Ints: return "an integer";
    default: return "a text";
  }
}

}  // namespace

void RecordOut::non_finite(std::size_t, double, const Where&) {}

void RecordOut::write(const Format& fmt, Items items, const Where& where) {
  ItemCursor cur(items.begin(), items.end());
  FormatWalk walk(fmt);
  record_.clear();
  std::uint64_t steps = 0;     // work done since the last item
  std::size_t in_record = 0;   // items in the record being built
  std::size_t item_no = 0;     // items of the statement
  for (;;) {
    const Format::Desc* d = walk.next(steps);
    if (d == nullptr) {
      if (cur.done()) break;
      if (!fmt.reversion_has_data())
        format_fault(fmt, where, "items remain at its end, and the part it is used again from holds no data descriptor");
      put_record(record_, where);  // items remain: a new record, the format again
      record_.clear();
      in_record = 0;
      walk.revert();
      continue;
    }
    switch (d->op) {
      case Format::Op::Text:
        record_.append(fmt.text_of(*d));
        steps += 1 + d->len;
        check_steps(steps, fmt, where);
        break;
      case Format::Op::X:
        record_.append(d->w, ' ');
        steps += 1 + d->w;
        check_steps(steps, fmt, where);
        break;
      case Format::Op::Slash:
        put_record(record_, where);
        record_.clear();
        in_record = 0;
        steps += 3;
        check_steps(steps, fmt, where);
        break;
      default: {
        if (cur.done()) goto finished;
        const Item& item = cur.item();
        ++item_no;
        if (d->op == Format::Op::A) {
          if (item.kind != Item::Kind::Text)
            format_fault(fmt, where, "item " + std::to_string(item_no) + " is " + kind_name(item.kind) +
                                         ", its descriptor A takes a text");
          edit::A(record_, d->w, std::string_view(item.text, item.count));
        } else if (d->op == Format::Op::I) {
          if (item.kind == Item::Kind::Int)
            edit::I(record_, d->w, item.i);
          else if (item.kind == Item::Kind::Ints)
            edit::I(record_, d->w, item.ints[cur.element()]);
          else
            format_fault(fmt, where, "item " + std::to_string(item_no) + " is " + kind_name(item.kind) +
                                         ", its descriptor I takes an integer");
        } else {
          bool ok;
          const double x = real_of(item, cur.element(), ok);
          if (!ok)
            format_fault(fmt, where, "item " + std::to_string(item_no) + " is " + kind_name(item.kind) +
                                         ", its descriptor takes a real");
          if (!std::isfinite(x)) non_finite(in_record + 1, x, where);
          if (d->op == Format::Op::F)
            edit::F(record_, d->w, d->d, x);
          else if (d->op == Format::Op::E)
            edit::E(record_, d->w, d->d, x);
          else
            edit::G(record_, d->w, d->d, x);
        }
        ++in_record;
        steps = 0;
        cur.next();
      }
    }
  }
finished:
  put_record(record_, where);
}

void RecordOut::write_free(Items items, const Where& where) {
  record_.assign(1, ' ');
  bool previous_text = false, first = true;
  std::size_t value = 0;
  for (ItemCursor cur(items.begin(), items.end()); !cur.done(); cur.next()) {
    const Item& item = cur.item();
    const bool text = item.kind == Item::Kind::Text;
    if (!first && !(text && previous_text)) record_ += ' ';
    first = false;
    previous_text = text;
    ++value;
    switch (item.kind) {
      case Item::Kind::Text: record_.append(item.text, item.count); break;
      case Item::Kind::Int: edit::list_int(record_, item.i); break;
      case Item::Kind::Ints: edit::list_int(record_, item.ints[cur.element()]); break;
      case Item::Kind::Real:
      case Item::Kind::Reals: {
        const float x = item.kind == Item::Kind::Real ? item.r : item.reals[cur.element()];
        if (!std::isfinite(x)) non_finite(value, x, where);
        edit::list_real(record_, x);
        break;
      }
      case Item::Kind::Double:
      case Item::Kind::Doubles: {
        // A double-precision value keeps its precision: 16 significant
        // digits in 25 columns.
        const double x = item.kind == Item::Kind::Double ? item.d : item.doubles[cur.element()];
        if (!std::isfinite(x)) non_finite(value, x, where);
        edit::G(record_, 25, 16, x);
        break;
      }
    }
  }
  put_record(record_, where);
}

// ---------------------------------------------------------------------------
// Free-format reading.

namespace {

// A carriage return inside a record, one that does not stand right before
// the line feed (a file copied between systems, an editor's stray key),
// separates values as a blank does; it never ends the record.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool is_separator(char c) { return is_blank(c) || c == ',' || c == '/'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// An exponent's digits are summed up to this bound and no further: far
// beyond any decimal place a number text can reach (the place of its first
// digit is bounded by its length), so a saturated exponent still tells an
// overflow from an underflow, however many digits the text holds.
constexpr long long kExponentCap = 1'000'000'000'000'000;

// Checks the form of a real number and rewrites it for from_chars:
// [sign] digits [. digits] [E|D [sign] digits], at least one digit. `tiny`
// tells whether the value, were it out of range, would be too small rather
// than too large: its first significant digit lies before the point by a
// negative number of places.
bool normalise_real(std::string_view s, std::string& out, bool& tiny) {
  out.clear();
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') out += '-';
    ++i;
  }
  std::size_t digits = 0;
  long long lead = 0;  // place of the first significant digit: its power of ten
  bool significant = false;
  std::size_t before = 0;
  while (i < s.size() && is_digit(s[i])) {
    if (s[i] != '0' && !significant) significant = true;
    if (significant) ++before;
    out += s[i++];
    ++digits;
  }
  if (significant) lead = static_cast<long long>(before) - 1;
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (digits == 0) out += '0';
    out += '.';
    std::size_t frac = 0;
    while (i < s.size() && is_digit(s[i])) {
      if (!significant && s[i] != '0') {
        significant = true;
        lead = -static_cast<long long>(frac) - 1;
      }
      out += s[i++];
      ++frac;
    }
    if (frac == 0) out += '0';
    digits += frac;
  }
  if (digits == 0) return false;
  long long e10 = 0;
  if (i < s.size()) {
    const char e = s[i];
    if (e != 'e' && e != 'E' && e != 'd' && e != 'D') return false;
    ++i;
    out += 'e';
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      negative = s[i] == '-';
      if (negative) out += '-';
      ++i;
    }
    std::size_t ed = 0;
    while (i < s.size() && is_digit(s[i])) {
      if (e10 < kExponentCap) e10 = e10 * 10 + (s[i] - '0');
      out += s[i++];
      ++ed;
    }
    if (ed == 0 || i != s.size()) return false;
    if (negative) e10 = -e10;
  }
  tiny = significant && lead + e10 < 0;
  return true;
}

enum class Stored { Ok, NotANumber, NotWhole, TooLarge };

// A normalised number text into a real of its kind; a value too small for
// the kind is zero (of its sign), one too large is refused.
template <typename T>
Stored convert(const std::string& text, bool tiny, T& out) {
  T v = 0;
  const char* b = text.data();
  const char* e = b + text.size();
  const auto r = std::from_chars(b, e, v);
  if (r.ptr != e || r.ec == std::errc::invalid_argument) return Stored::NotANumber;
  if (r.ec == std::errc::result_out_of_range) {
    if (!tiny) return Stored::TooLarge;
    v = text[0] == '-' ? -T(0) : T(0);
  }
  out = v;
  return Stored::Ok;
}

// Stores one value text into element `el` of the variable. A real too small
// for its kind is stored as zero; one too large is refused.
Stored store(const Var& var, std::size_t el, std::string_view text) {
  if (var.kind == Var::Kind::Int) {
    std::size_t i = 0;
    bool neg = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
    if (i == text.size()) return Stored::NotWhole;
    long long v = 0;
    for (; i < text.size(); ++i) {
      if (!is_digit(text[i])) return Stored::NotWhole;
      v = v * 10 + (text[i] - '0');
      if (v > static_cast<long long>(INT_MAX) + 1) return Stored::NotWhole;
    }
    if (neg) v = -v;
    if (v > INT_MAX || v < INT_MIN) return Stored::NotWhole;
    static_cast<std::int32_t*>(var.target)[el] = static_cast<std::int32_t>(v);
    return Stored::Ok;
  }
  static thread_local std::string buf;
  bool tiny = false;
  if (!normalise_real(text, buf, tiny)) return Stored::NotANumber;
  if (var.kind == Var::Kind::Real) return convert(buf, tiny, static_cast<float*>(var.target)[el]);
  return convert(buf, tiny, static_cast<double*>(var.target)[el]);
}

// Why a value text could not be stored into the variable.
std::string not_stored(Stored st, const Var& var, std::string_view text) {
  switch (st) {
    case Stored::NotWhole: return quoted(text) + " is not a whole number";
    case Stored::TooLarge:
      return quoted(text) + (var.kind == Var::Kind::Real
                                 ? " is too large for a single-precision value (the largest is about 3.4E+38)"
                                 : " is too large for a double-precision value (the largest is about 1.8E+308)");
    default: return quoted(text) + " is not a number";
  }
}

// Whether a record's values, up to a "/" that ends them, are separated by
// blanks while each of its commas stands between two digits, as in
// "3,5 10 0.02 15 150": there such a comma is a decimal comma. A record
// whose values are separated by commas alone ("1,2,3"), or that holds a
// comma of another kind ("1, 2", "1,,3"), uses its commas as separators.
bool blanks_separate_and_commas_stand_between_digits(std::string_view rec) {
  rec = rec.substr(0, rec.find('/'));
  bool after_value = false, blank_after_value = false, blank_between_values = false;
  for (std::size_t i = 0; i < rec.size(); ++i) {
    const char c = rec[i];
    if (c == ',') {
      if (i == 0 || i + 1 == rec.size() || !is_digit(rec[i - 1]) || !is_digit(rec[i + 1])) return false;
    } else if (is_blank(c)) {
      blank_after_value = after_value;
    } else {
      blank_between_values = blank_between_values || blank_after_value;
      after_value = true;
      blank_after_value = false;
    }
  }
  return blank_between_values;
}

// A value written with a decimal comma: the value text that starts at
// `start`, the comma at `comma` and the text after it up to the next
// separator, shown with the point the user meant.
[[noreturn]] void decimal_comma(const Where& where, int unit, std::string_view name, std::size_t line,
                                std::string_view rec, std::size_t start, std::size_t comma) {
  std::size_t stop = comma + 1;
  while (stop < rec.size() && !is_separator(rec[stop])) ++stop;
  const std::string_view text = rec.substr(start, stop - start);
  std::string meant(text);
  meant[comma - start] = '.';
  fail_at_line(where, unit, name, line,
               quoted(text) + " has a decimal comma; write the decimal point: " + shown(meant));
}

// The end of the input reached while values are still to be read.
// `needed` says what was to be read: "values", "a line".
[[noreturn]] void end_of_input(const Where& where, int unit, std::string_view name, std::size_t lines,
                               std::string_view needed) {
  const std::string what = name == "standard input" ? "the input" : "the file";
  if (lines == 0) fail(where, unit, name, what + " is empty, but " + std::string(needed) + " is needed");
  fail_at_line(where, unit, name, lines, what + " ends here, but " + std::string(needed) + " is needed");
}

}  // namespace

bool RecordIn::next_record_for(std::string_view& record, const Where& where) {
  try {
    return next_record(record);
  } catch (FileFailure& f) {
    if (f.where.empty()) f.where = relative_source(where);
    throw;
  }
}

void RecordIn::read(Vars vars, const Where& where) {
  std::string_view rec;
  const std::string_view needed = vars.size() == 0 ? "a line" : "more input";
  if (!next_record_for(rec, where)) end_of_input(where, unit_number(), unit_name(), line_number(), needed);
  // The variables, element by element.
  const Var* var = vars.begin();
  std::size_t el = 0;
  auto skip_empty = [&] {
    while (var != vars.end() && var->count == 0) ++var;
  };
  skip_empty();
  auto advance = [&] {
    if (++el >= var->count) {
      ++var;
      el = 0;
      skip_empty();
    }
  };
  std::size_t pos = 0;
  // A comma at the start of the read, before any value, is a null; a line
  // end before it counts as a separator, as a blank does after a value.
  //
  // A line end separates values as a blank does: it neither makes a null
  // nor merges two commas into one separator. So two commas with only a
  // line end between them ("1," then ",2") hold an empty place, a null, as
  // "1, ,2" does within a line: an empty place between two commas is a null
  // value, whatever blanks or line ends stand in it. (Some compilers' run-
  // time libraries merge such commas and would give the next value to the
  // variable that keeps its value here.)
  bool comma_before = true;
  bool started = false;
  bool first_in_record = true;  // no value taken from this record yet
  while (var != vars.end()) {
    while (pos < rec.size() && is_blank(rec[pos])) ++pos;
    if (pos >= rec.size()) {
      if (!next_record_for(rec, where)) end_of_input(where, unit_number(), unit_name(), line_number(), needed);
      pos = 0;
      first_in_record = true;
      if (!started) comma_before = false;
      continue;
    }
    started = true;
    const char c = rec[pos];
    if (c == '/') return;  // the rest keep their values
    if (c == ',') {
      ++pos;
      if (comma_before) advance();  // an empty place: a null value
      comma_before = true;
      first_in_record = false;
      continue;
    }
    const std::size_t start = pos;
    std::size_t end = pos;
    while (end < rec.size() && !is_separator(rec[end])) ++end;
    std::string_view token = rec.substr(pos, end - pos);
    pos = end;
    // The separator that ends this value: blanks, then at most one comma.
    while (pos < rec.size() && is_blank(rec[pos])) ++pos;
    comma_before = false;
    if (pos < rec.size() && rec[pos] == ',') {
      ++pos;
      comma_before = true;
    }
    const std::string_view shown_text = token;
    // r*v and r*.
    std::uint64_t repeat = 1;
    bool null_value = false;
    const std::size_t star = token.find('*');
    if (star != std::string_view::npos && star > 0 &&
        std::all_of(token.begin(), token.begin() + static_cast<std::ptrdiff_t>(star), is_digit)) {
      repeat = 0;
      for (std::size_t i = 0; i < star; ++i) repeat = std::min<std::uint64_t>(repeat * 10 + (token[i] - '0'), 1u << 30);
      token.remove_prefix(star + 1);
      null_value = token.empty();
      if (repeat == 0) {
        fail_at_line(where, unit_number(), unit_name(), line_number(),
                     quoted(shown_text) + ": a repeat count must be a whole number above 0");
      }
    }
    for (std::uint64_t r = 0; r < repeat && var != vars.end(); ++r) {
      if (!null_value) {
        const Stored st = store(*var, el, token);
        if (st != Stored::Ok) fail_at_line(where, unit_number(), unit_name(), line_number(), not_stored(st, *var, token));
      }
      advance();
    }
    // A decimal comma is never read silently as a separator. The value
    // just read is followed directly by a comma and a digit ("0,70"); that
    // comma is a decimal comma when the read takes this value alone from
    // its record (a file read one value a line, the rest of the line
    // dropped), or when the record separates its values by blanks otherwise
    // ("3,5 10 0.02 15 150"). A record of values separated by commas alone
    // ("1,2,3") is read as it stands.
    const bool digit_comma_digit = end > start && end + 1 < rec.size() && rec[end] == ',' &&
                                   is_digit(rec[end - 1]) && is_digit(rec[end + 1]);
    if (digit_comma_digit && ((var == vars.end() && first_in_record) ||
                              blanks_separate_and_commas_stand_between_digits(rec)))
      decimal_comma(where, unit_number(), unit_name(), line_number(), rec, start, end);
    first_in_record = false;
  }
}

void RecordIn::read_text(const Format& fmt, TextVars vars, const Where& where) {
  if (!fmt.reversion_has_data())
    format_fault(fmt, where, "a text is read by a format whose part used again holds no A descriptor");
  std::string_view rec;
  auto next = [&] {
    if (!next_record_for(rec, where)) end_of_input(where, unit_number(), unit_name(), line_number(), "a line");
    if (!rec.empty() && rec.back() == '\r') rec.remove_suffix(1);
  };
  next();
  FormatWalk walk(fmt);
  std::uint64_t steps = 0;
  std::size_t col = 0;
  const TextVar* var = vars.begin();
  std::size_t el = 0;
  auto field = [&](std::size_t w, char* dst, std::size_t len) {
    // The w characters from col, blanks past the end of the record.
    auto at = [&](std::size_t i) { return col + i < rec.size() ? rec[col + i] : ' '; };
    if (w >= len) {
      for (std::size_t i = 0; i < len; ++i) dst[i] = at(w - len + i);
    } else {
      for (std::size_t i = 0; i < len; ++i) dst[i] = i < w ? at(i) : ' ';
    }
    col += w;
  };
  while (var != vars.end()) {
    const std::size_t elements = var->length ? var->buffer.size() / var->length : 0;
    if (el >= elements) {
      ++var;
      el = 0;
      continue;
    }
    const Format::Desc* d = walk.next(steps);
    if (d == nullptr) {
      next();
      col = 0;
      walk.revert();
      continue;
    }
    switch (d->op) {
      case Format::Op::X:
        col += d->w;
        steps += 1 + d->w;
        break;
      case Format::Op::Slash:
        next();
        col = 0;
        steps += 3;
        break;
      case Format::Op::Text: steps += 1; break;
      case Format::Op::A: {
        char* dst = var->buffer.data() + el * var->length;
        field(d->w ? d->w : var->length, dst, var->length);
        ++el;
        steps = 0;
        break;
      }
      default: format_fault(fmt, where, "only texts are read by format");
    }
    check_steps(steps, fmt, where);
  }
}

// ---------------------------------------------------------------------------
// The files of the run: consumed files marked for removal, and a failure
// that a unit's destructor could not throw.

namespace {

struct RunLedger {
  bool active = false;
  std::vector<std::string> marked;  // in the order they were consumed
  std::optional<FileFailure> deferred;

  bool is_marked(const std::string& path) const {
    return std::find(marked.begin(), marked.end(), path) != marked.end();
  }
  void unmark(const std::string& path) { std::erase(marked, path); }
};

RunLedger& ledger() {
  static RunLedger l;
  return l;
}

// A failure kept from a destructor ends the run at the next file operation.
void raise_deferred() {
  RunLedger& l = ledger();
  if (l.deferred) {
    FileFailure f = std::move(*l.deferred);
    l.deferred.reset();
    throw f;
  }
}

void consume(const std::string& path) {
  RunLedger& l = ledger();
  if (!l.active) {
    ::unlink(path.c_str());
  } else if (!l.is_marked(path)) {
    l.marked.push_back(path);
  }
}

}  // namespace

namespace run_files {

void begin() {
  RunLedger& l = ledger();
  l.active = true;
  l.marked.clear();
  l.deferred.reset();
}

void end(bool success) {
  RunLedger& l = ledger();
  std::vector<std::string> marked = std::move(l.marked);
  l.marked.clear();
  l.active = false;
  l.deferred.reset();
  if (!success) return;
  std::optional<FileFailure> failure;
  for (const std::string& path : marked) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT && !failure)
      failure = FileFailure{"", 0, path, std::string("cannot delete the file: ") + std::strerror(errno), 0};
  }
  if (failure) throw *failure;
}

bool active() { return ledger().active; }

std::optional<FileFailure> take_deferred_failure() {
  RunLedger& l = ledger();
  std::optional<FileFailure> f = std::move(l.deferred);
  l.deferred.reset();
  return f;
}

}  // namespace run_files

// ---------------------------------------------------------------------------
// Names in the working directory.

namespace {

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

std::string strip_name(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  if (!name.empty() && name.back() == '.') name.remove_suffix(1);
  return std::string(name);
}

}  // namespace

std::string resolve_name(std::string_view given) {
  const std::string name = strip_name(given);
  const std::size_t slash = name.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : name.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return name;
  std::string match;
  bool exact = false;
  while (dirent* e = readdir(d)) {
    const std::string_view entry = e->d_name;
    if (entry == base) {
      exact = true;
      break;
    }
    // Of several names differing only in case, the first in byte order.
    if (same_name(entry, base) && (match.empty() || entry < match)) match = entry;
  }
  closedir(d);
  if (exact || match.empty()) return name;
  return dir + match;
}

bool file_exists(std::string_view name) {
  const std::string path = resolve_name(name);
  if (ledger().is_marked(path)) return false;
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileKind file_kind(std::string_view name) {
  const std::string path = resolve_name(name);
  if (ledger().is_marked(path)) return FileKind::Missing;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return FileKind::Missing;
  return S_ISREG(st.st_mode) ? FileKind::Regular : FileKind::Other;
}

void remove_file(std::string_view name) { consume(resolve_name(name)); }

bool same_file(std::string_view a, std::string_view b) {
  const std::string x = strip_name(a), y = strip_name(b);
  const std::size_t sx = x.rfind('/'), sy = y.rfind('/');
  const std::string_view base_x = sx == std::string::npos ? std::string_view(x) : std::string_view(x).substr(sx + 1);
  const std::string_view base_y = sy == std::string::npos ? std::string_view(y) : std::string_view(y).substr(sy + 1);
  struct stat dx, dy, fx, fy;
  const std::string dir_x = sx == std::string::npos ? "." : x.substr(0, sx + 1);
  const std::string dir_y = sy == std::string::npos ? "." : y.substr(0, sy + 1);
  if (same_name(base_x, base_y) && ::stat(dir_x.c_str(), &dx) == 0 && ::stat(dir_y.c_str(), &dy) == 0 &&
      dx.st_dev == dy.st_dev && dx.st_ino == dy.st_ino)
    return true;
  return ::stat(resolve_name(x).c_str(), &fx) == 0 && ::stat(resolve_name(y).c_str(), &fy) == 0 &&
         fx.st_dev == fy.st_dev && fx.st_ino == fy.st_ino;
}

// ---------------------------------------------------------------------------
// Record files.

namespace {

constexpr std::size_t kBlock = 1u << 16;


// Opens path without waiting on a pipe or device, and makes sure it is a
// regular file; -1 with errno set (EISDIR for any other kind) otherwise.
// `size`, when given, receives the file's length.
int open_regular(const std::string& path, int flags, off_t* size = nullptr) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    return -1;
  }
  if (size) *size = st.st_size;
  // Back to ordinary blocking transfers.
  const int fl = ::fcntl(fd, F_GETFL);
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return fd;
}

std::string system_reason(const char* what, int err) {
  if (err == EISDIR) return kNotAFile;
  return std::string(what) + ": " + std::strerror(err);
}

}  // namespace

const char* const kNotAFile = "this name stands for a directory, a device or a pipe, not a file";

void leave_empty(std::string_view name) {
  if (file_kind(name) != FileKind::Regular) return;
  const std::string path = resolve_name(name);
  off_t size = 0;
  const int fd = open_regular(path, O_WRONLY, &size);
  const Where here{};
  if (fd < 0) fail(here, 0, strip_name(name), system_reason("cannot empty the file", errno));
  const bool cut = size == 0 || ::ftruncate(fd, 0) == 0;
  const int err = errno;
  if (::close(fd) != 0 || !cut) fail(here, 0, strip_name(name), system_reason("cannot empty the file", cut ? errno : err));
}

Unit::~Unit() {
  try {
    close();
  } catch (const FileFailure& f) {
    RunLedger& l = ledger();
    if (l.active && !l.deferred) l.deferred = f;
  } catch (...) {
  }
}

void Unit::connect(std::string_view name, bool create, const Where& where) {
  raise_deferred();
  close();
  name_ = strip_name(name);
  path_ = resolve_name(name);
  const bool consumed = ledger().is_marked(path_);
  struct stat st;
  bool exists = false;
  if (!consumed) {
    if (::stat(path_.c_str(), &st) == 0) {
      if (!S_ISREG(st.st_mode)) fail(where, number_, name_, kNotAFile);
      exists = true;
    } else if (errno != ENOENT) {
      fail(where, number_, name_, system_reason("cannot open the file", errno));
    }
  }
  if (!create) {
    if (!exists) fail(where, number_, name_, "the file does not exist");
    in_fd_ = open_regular(path_, O_RDONLY);
    if (in_fd_ < 0) fail(where, number_, name_, system_reason("cannot open the file", errno));
  } else if (!exists) {
    // A missing file, or one consumed earlier in the run, is created empty.
    const int fd = open_regular(path_, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0) fail(where, number_, name_, system_reason("cannot create the file", errno));
    if (::close(fd) != 0) fail(where, number_, name_, system_reason("cannot create the file", errno));
    ledger().unmark(path_);
  }
  in_end_ = false;
  in_.clear();
  in_pos_ = 0;
  lines_read_ = 0;
  records_written_ = 0;
  written_ = false;
  open_ = true;
}

void Unit::open_existing(std::string_view name, const Where& where) { connect(name, false, where); }

void Unit::open_or_create(std::string_view name, const Where& where) { connect(name, true, where); }

// The first record written (or the end of the file) cuts the file here;
// nothing more is read. A file that is empty already (one this run created)
// is not cut again: some file systems take the cut of a file as the start of
// its replacement and write it out at its close.
void Unit::start_writing(const Where& where) {
  off_t size = 0;
  fd_ = open_regular(path_, O_WRONLY | O_CREAT, &size);
  if (fd_ < 0) fail(where, number_, name_, system_reason("cannot write the file", errno));
  if (size != 0 && ::ftruncate(fd_, 0) != 0) fail(where, number_, name_, system_reason("cannot write the file", errno));
  written_ = true;
  if (in_fd_ >= 0) ::close(in_fd_);
  in_fd_ = -1;
  in_end_ = true;
  in_.clear();
  in_pos_ = 0;
}

void Unit::end_file(const Where& where) {
  raise_deferred();
  if (!open_) fail(where, number_, name_, "the end of a file is written to a unit that is not open");
  if (!written_) start_writing(where);
}

void Unit::put_record(std::string_view record, const Where& where) {
  raise_deferred();
  if (!open_) fail(where, number_, name_, "a record is written to a unit that is not open");
  if (!written_) start_writing(where);
  out_.append(record);
  out_.append("\r\n");
  ++records_written_;
  if (out_.size() >= kBlock) flush(where);
}

void Unit::non_finite(std::size_t value, double x, const Where& where) {
  const char* what = std::isnan(x) ? "NaN" : x > 0 ? "Infinity" : "-Infinity";
  throw NonFiniteResult(name_ + ", record " + std::to_string(records_written_ + 1) + ": value " +
                        std::to_string(value) + " is " + what +
                        "; a result file holds finite numbers only (written at " + relative_source(where) + ")");
}

void Unit::flush(const Where& where) {
  std::size_t done = 0;
  while (fd_ >= 0 && done < out_.size()) {
    const ssize_t n = ::write(fd_, out_.data() + done, out_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int err = n < 0 ? errno : ENOSPC;
      out_.clear();
      fail(where, number_, name_, system_reason("cannot write the file", err));
    }
    done += static_cast<std::size_t>(n);
  }
  out_.clear();
}

// Reads the next block of the file into in_; false at its end.
bool Unit::fill_input(const Where& where) {
  if (in_end_) return false;
  if (in_fd_ < 0) {
    in_fd_ = open_regular(path_, O_RDONLY);
    if (in_fd_ < 0) {
      if (errno == ENOENT) {
        in_end_ = true;
        return false;
      }
      fail(where, number_, name_, system_reason("cannot read the file", errno));
    }
  }
  if (in_pos_ > 0) {
    in_.erase(0, in_pos_);
    in_pos_ = 0;
  }
  const std::size_t old = in_.size();
  in_.resize(old + kBlock);
  ssize_t n;
  do {
    n = ::read(in_fd_, in_.data() + old, kBlock);
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    const int err = errno;
    in_.resize(old);
    fail_at_line(where, number_, name_, lines_read_, system_reason("cannot read the file", err));
  }
  in_.resize(old + static_cast<std::size_t>(n));
  if (n == 0) {
    in_end_ = true;
    ::close(in_fd_);
    in_fd_ = -1;
    return false;
  }
  return true;
}

bool Unit::next_record(std::string_view& record) {
  raise_deferred();
  if (!open_) return false;
  const Where where = Where::current();
  // Each byte is searched for the line end once: after a block is read, the
  // search goes on where it stopped. A record longer than kMaxRecordLength
  // ends the run as soon as the bytes read show it.
  // Thrown without a place: the read that asked for the record names it.
  const auto too_long = [&] {
    throw FileFailure{"", number_, name_,
                      "the line is longer than " + std::to_string(kMaxRecordLength) +
                          " characters; no input of these programs needs a line that long (is it a text file?)",
                      lines_read_ + 1};
  };
  std::size_t searched = 0;  // bytes of the record searched so far
  std::size_t nl;
  for (;;) {
    nl = in_.find('\n', in_pos_ + searched);
    if (nl != std::string::npos) break;
    searched = in_.size() - in_pos_;
    if (searched > kMaxRecordLength + 1) too_long();  // + 1: a CR before the line feed
    if (!fill_input(where)) {
      if (in_pos_ >= in_.size()) return false;
      nl = in_.size();  // a last record without its line end
      break;
    }
  }
  record = std::string_view(in_).substr(in_pos_, nl - in_pos_);
  if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
  if (record.size() > kMaxRecordLength) too_long();
  in_pos_ = nl < in_.size() ? nl + 1 : nl;
  // A byte-order mark some editors put at the start of a text file.
  if (lines_read_ == 0 && record.starts_with("\xEF\xBB\xBF")) record.remove_prefix(3);
  ++lines_read_;
  return true;
}

void Unit::close(Disposition disposition, const Where& where) {
  if (!open_) return;
  std::optional<FileFailure> failure;
  try {
    flush(where);
  } catch (const FileFailure& f) {
    failure = f;
  }
  if (fd_ >= 0 && ::close(fd_) != 0 && !failure) {
    try {
      fail(where, number_, name_, system_reason("cannot write the file", errno));
    } catch (const FileFailure& f) {
      failure = f;
    }
  }
  fd_ = -1;
  if (in_fd_ >= 0) ::close(in_fd_);
  in_fd_ = -1;
  open_ = false;
  in_.clear();
  in_.shrink_to_fit();
  in_pos_ = 0;
  out_.clear();
  if (disposition == Disposition::Delete) consume(path_);
  if (failure) throw *failure;
}

}  // namespace qv
