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
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace qv {

namespace {

// Builds the "file:line" text for a source location, cutting the QV_SOURCE_ROOT prefix when that
// macro is defined so that messages show paths relative to the source tree.
std::string relative_source(const Where& where) {
  std::string_view file = where.file_name();
#ifdef QV_SOURCE_ROOT
  constexpr std::string_view root = QV_SOURCE_ROOT;
  if (file.starts_with(root)) file.remove_prefix(root.size());
#endif
  return std::string(file) + ":" + std::to_string(where.line());
}

// A malformed format is treated as a program error, not a data error: the format text and the
// reason go to stderr and the process aborts instead of throwing.
[[noreturn]] void bad_format(std::string_view text, std::string_view why) {
  std::fprintf(stderr, "internal error: format \"%.*s\": %.*s\n", static_cast<int>(text.size()), text.data(),
               static_cast<int>(why.size()), why.data());
  std::abort();
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// Failures on a unit are thrown as FileFailure and carry the caller's source location, the unit
// number, the file name and the reason, so callers can catch and report them.
[[noreturn]] void fail(const Where& where, int unit, std::string_view file, std::string reason) {
  throw FileFailure{relative_source(where), unit, std::string(file), std::move(reason)};
}

// Drops trailing blanks and NUL bytes only, so a fixed-size buffer padded with either gives the
// same text; leading blanks are kept.
std::string_view trimmed(std::span<const char> text) {
  std::size_t n = text.size();
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0')) --n;
  return std::string_view(text.data(), n);
}

// ---------------------------------------------------------------------------
// Format parsing: the list is expanded once (repeat counts unrolled), and the
// place where the format is used again when items remain is remembered: the
// start of the last group standing directly inside the outer parentheses,
// with its repeat count, or the start.

namespace {

// Turns format text into a flat descriptor list in `out_` and quoted texts into one shared
// `texts_` string that Text descriptors index by position and length; nested groups and repeat
// counts are unrolled while parsing.
class FormatParser {
 public:
  FormatParser(std::string_view src, std::string& texts, std::vector<Format::Desc>& out)
      : src_(src), texts_(texts), out_(out) {}

  // The reversion index starts at 0, so a format with no inner group is reused from its first
  // descriptor when items remain.
  std::size_t parse() {
    skip();
    if (pos_ >= src_.size() || src_[pos_] != '(') bad_format(src_, "does not begin with '('");
    ++pos_;
    std::size_t reversion = 0;
    parse_list(0, &reversion);
    skip();
    if (pos_ != src_.size()) bad_format(src_, "text after the closing parenthesis");
    return reversion;
  }

 private:
  void skip() {
    while (pos_ < src_.size() && (src_[pos_] == ' ' || src_[pos_] == '\t' || src_[pos_] == ',')) ++pos_;
  }
  // Returns -1 when no digit is present so callers can tell "no count" from a count of 0; blanks
  // between digits are skipped, so "1 2" reads as 12.
  int number() {
    int n = 0;
    bool any = false;
    while (pos_ < src_.size() && src_[pos_] >= '0' && src_[pos_] <= '9') {
      n = n * 10 + (src_[pos_++] - '0');
      any = true;
      while (pos_ < src_.size() && src_[pos_] == ' ') ++pos_;  // blanks are not significant
    }
    return any ? n : -1;
  }
  // Parses items up to the matching ')'; depth 0 is the outer list.
  void parse_list(int depth, std::size_t* reversion) {
    // Commas, tabs and blanks are skipped between items, so "(I5,F8.2)" and "(I5 F8.2)" parse the
    // same.
    for (;;) {
      skip();
      if (pos_ >= src_.size()) bad_format(src_, "missing ')'");
      const char c = src_[pos_];
      if (c == ')') {
        ++pos_;
        return;
      }
      if (c == '/') {
        ++pos_;
        out_.push_back({Format::Op::Slash});
        continue;
      }
      if (c == '\'' || c == '"') {
        quoted(c);
        continue;
      }
      // `at` is kept only for the error message; the optional repeat count applies to the group,
      // X, slash or edit descriptor that follows.
      const std::size_t at = pos_;
      int repeat = number();
      skip_blanks();
      if (pos_ >= src_.size()) bad_format(src_, "missing ')'");
      const char k = lower(src_[pos_]);
      if (k == '(') {
        ++pos_;
        const std::size_t first = out_.size();
        // Each group at depth 0 overwrites the reversion index, so the last outer group wins.
        // Example: "(A4, 2(I3, F6.2))" gives A4 at 0, then I3 F6.2 I3 F6.2 at 1..4, and reversion
        // is 1.
        if (depth == 0) *reversion = first;
        parse_list(depth + 1, reversion);
        // The body is copied out first because inserting into `out_` while iterating its own range
        // would invalidate the iterators; a count of 2 appends one more copy.
        const std::vector<Format::Desc> body(out_.begin() + static_cast<std::ptrdiff_t>(first), out_.end());
        for (int r = 1; r < (repeat < 0 ? 1 : repeat); ++r) out_.insert(out_.end(), body.begin(), body.end());
        continue;
      }
      if (k == 'x') {
        ++pos_;
        out_.push_back({Format::Op::X, static_cast<std::uint16_t>(repeat < 0 ? 1 : repeat)});
        continue;
      }
      if (k == '/') {
        ++pos_;
        for (int r = 0; r < (repeat < 0 ? 1 : repeat); ++r) out_.push_back({Format::Op::Slash});
        continue;
      }
      Format::Desc d{};
      switch (k) {
        case 'f': d.op = Format::Op::F; break;
        case 'e': d.op = Format::Op::E; break;
        case 'g': d.op = Format::Op::G; break;
        case 'i': d.op = Format::Op::I; break;
        case 'a': d.op = Format::Op::A; break;
        default: bad_format(src_, std::string("unknown edit descriptor at ") + std::to_string(at));
      }
      ++pos_;
      skip_blanks();
      const int w = number();
      // A may omit its width (stored as 0, meaning the item's own length on input); every other
      // descriptor needs a width of at least 1.
      if (d.op != Format::Op::A && w <= 0) bad_format(src_, "descriptor without width");
      d.w = static_cast<std::uint16_t>(w < 0 ? 0 : w);
      skip_blanks();
      if (pos_ < src_.size() && src_[pos_] == '.') {
        ++pos_;
        skip_blanks();
        const int dd = number();
        if (dd < 0) bad_format(src_, "'.' without digits");
        d.d = static_cast<std::uint16_t>(dd);
      } else if (d.op == Format::Op::F || d.op == Format::Op::E || d.op == Format::Op::G) {
        bad_format(src_, "real descriptor without decimals");
      }
      for (int r = 0; r < (repeat < 0 ? 1 : repeat); ++r) out_.push_back(d);
    }
  }
  void skip_blanks() {
    while (pos_ < src_.size() && src_[pos_] == ' ') ++pos_;
  }
  // A doubled quote inside the text stands for one quote character, so 'it''s' stores it's; the
  // descriptor records where its text starts in `texts_` and how long it is.
  void quoted(char q) {
    ++pos_;
    Format::Desc d{Format::Op::Text};
    d.pos = static_cast<std::uint32_t>(texts_.size());
    for (;;) {
      if (pos_ >= src_.size()) bad_format(src_, "unterminated text");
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
    out_.push_back(d);
  }

  std::string_view src_;
  std::size_t pos_ = 0;
  std::string& texts_;
  std::vector<Format::Desc>& out_;
};

// Depends on the Op order: every operation up to and including A counts as a data descriptor that
// consumes an item.
bool is_data(Format::Op op) { return op <= Format::Op::A; }

}  // namespace

// The parser writes into `texts_` and `descs_` of this object, so those members must already be
// constructed when `source_` is parsed.
Format::Format(std::string_view text) : source_(text) {
  reversion_ = FormatParser(source_, texts_, descs_).parse();
  // `has_data_` lets the writer detect a format with no data descriptors, which could never
  // consume the remaining items on reuse.
  has_data_ = std::any_of(descs_.begin(), descs_.end(), [](const Desc& d) { return is_data(d.op); });
}

// ---------------------------------------------------------------------------
// Formatted and free-format writing.

namespace {

// An item whose kind does not fit its descriptor is a program error, so it aborts with the
// location and format rather than throwing.
[[noreturn]] void mismatch(const Format& fmt, const Where& where) {
  std::fprintf(stderr, "internal error at %s: item does not match its descriptor in format \"%s\"\n",
               relative_source(where).c_str(), std::string(fmt.source()).c_str());
  std::abort();
}

// Walks the elements of an item list.
class ItemCursor {
 public:
  // Each array element counts as one element; a Text item is one element whatever its `count`,
  // since `count` holds its length.
  ItemCursor(const Item* begin, const Item* end) : it_(begin), end_(end) { settle(); }
  bool done() const { return it_ == end_; }
  const Item& item() const { return *it_; }
  std::size_t element() const { return el_; }
  void next() {
    // A Text item always moves on after one step, because its `count` is a character count, not an
    // element count.
    if (++el_ >= it_->count || it_->kind == Item::Kind::Text) {
      ++it_;
      el_ = 0;
      settle();
    }
  }

 private:
  // Arrays with zero elements are passed over so done() and item() never land on them; a Text item
  // of length 0 is still visited.
  void settle() {  // skips empty arrays
    while (it_ != end_ && it_->count == 0 && it_->kind != Item::Kind::Text) ++it_;
  }
  const Item* it_;
  const Item* end_;
  std::size_t el_ = 0;
};

// Gives the real value of a scalar or of element `el` of an array; `ok` is false for integer and
// text items, which the caller treats as a mismatch.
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

}  // namespace

// Walks descriptors and items together; literal text, X and slash emit output without using an
// item, while each data descriptor consumes one element.
void RecordOut::write(const Format& fmt, Items items, const Where& where) {
  const auto descs = fmt.descriptors();
  ItemCursor cur(items.begin(), items.end());
  record_.clear();
  std::size_t k = 0;
  for (;;) {
    // At the end of the format with items left, the record so far is written and the format
    // restarts at its reversion point. With no data descriptor this would loop without consuming
    // anything, hence the mismatch.
    if (k == descs.size()) {
      if (cur.done()) break;
      if (!fmt.has_data()) mismatch(fmt, where);
      put_record(record_, where);  // items remain: a new record, the format again
      record_.clear();
      k = fmt.reversion();
      continue;
    }
    const Format::Desc& d = descs[k];
    switch (d.op) {
      case Format::Op::Text: record_.append(fmt.text_of(d)); break;
      case Format::Op::X: record_.append(d.w, ' '); break;
      case Format::Op::Slash:
        put_record(record_, where);
        record_.clear();
        break;
      default: {
        // Output stops at the first data descriptor that finds no item left, so texts after the
        // last used descriptor are not written. Example: "(I3, ' and ', I3)" with one item gives
        // only the first field.
        if (cur.done()) goto finished;
        const Item& item = cur.item();
        if (d.op == Format::Op::A) {
          if (item.kind != Item::Kind::Text) mismatch(fmt, where);
          edit::A(record_, d.w, std::string_view(item.text, item.count));
        } else if (d.op == Format::Op::I) {
          if (item.kind == Item::Kind::Int)
            edit::I(record_, d.w, item.i);
          else if (item.kind == Item::Kind::Ints)
            edit::I(record_, d.w, item.ints[cur.element()]);
          else
            mismatch(fmt, where);
        } else {
          bool ok;
          const double x = real_of(item, cur.element(), ok);
          if (!ok) mismatch(fmt, where);
          if (d.op == Format::Op::F)
            edit::F(record_, d.w, d.d, x);
          else if (d.op == Format::Op::E)
            edit::E(record_, d.w, d.d, x);
          else
            edit::G(record_, d.w, d.d, x);
        }
        cur.next();
      }
    }
    ++k;
  }
finished:
  // The last record is always written, even if empty, so a write with no items still emits one
  // line.
  put_record(record_, where);
}

void RecordOut::write_free(Items items, const Where& where) {
  // Free-format records start with one blank column.
  record_.assign(1, ' ');
  bool previous_text = false, first = true;
  for (ItemCursor cur(items.begin(), items.end()); !cur.done(); cur.next()) {
    const Item& item = cur.item();
    const bool text = item.kind == Item::Kind::Text;
    // Values are separated by one blank, but consecutive text items are joined directly.
    if (!first && !(text && previous_text)) record_ += ' ';
    first = false;
    previous_text = text;
    switch (item.kind) {
      case Item::Kind::Text: record_.append(item.text, item.count); break;
      case Item::Kind::Int: edit::list_int(record_, item.i); break;
      case Item::Kind::Ints: edit::list_int(record_, item.ints[cur.element()]); break;
      case Item::Kind::Real: edit::list_real(record_, item.r); break;
      case Item::Kind::Reals: edit::list_real(record_, item.reals[cur.element()]); break;
      case Item::Kind::Double:
      case Item::Kind::Doubles: {
        // A double-precision value keeps its precision: 16 significant
        // digits in 25 columns.
        const double x = item.kind == Item::Kind::Double ? item.d : item.doubles[cur.element()];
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

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_separator(char c) { return is_blank(c) || c == ',' || c == '/'; }

// Checks the form of a real number and rewrites it for from_chars:
// [sign] digits [. digits] [E|D [sign] digits], at least one digit.
bool normalise_real(std::string_view s, char* out, std::size_t cap, std::size_t& len) {
  // `put` leaves one byte of `cap` unused and fails when the buffer would fill, so an overlong
  // number is rejected rather than cut short.
  std::size_t i = 0, n = 0;
  auto put = [&](char c) {
    if (n + 1 >= cap) return false;
    out[n++] = c;
    return true;
  };
  // A leading '+' is dropped and '-' kept, because from_chars does not accept a plus sign.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-' && !put('-')) return false;
    ++i;
  }
  std::size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    if (!put(s[i++])) return false;
    ++digits;
  }
  // Missing digits around the point are filled in: ".5" becomes "0.5" and "7." becomes "7.0", so
  // the text has the form from_chars expects.
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (digits == 0 && !put('0')) return false;
    if (!put('.')) return false;
    std::size_t frac = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      if (!put(s[i++])) return false;
      ++frac;
    }
    if (frac == 0 && !put('0')) return false;
    digits += frac;
  }
  // At least one digit is required before or after the point; a lone "." or "-" fails.
  if (digits == 0) return false;
  // The exponent letter may be E or D in either case and is rewritten to 'e'; it needs digits and
  // must end the text. Example: "-.5D3" becomes "-0.5e3".
  if (i < s.size()) {
    const char e = s[i];
    if (e != 'e' && e != 'E' && e != 'd' && e != 'D') return false;
    ++i;
    if (!put('e')) return false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      if (s[i] == '-' && !put('-')) return false;
      ++i;
    }
    std::size_t ed = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      if (!put(s[i++])) return false;
      ++ed;
    }
    if (ed == 0 || i != s.size()) return false;
  }
  len = n;
  return true;
}

// Stores one value text into element `el` of the variable; false when the
// text is not a number of the variable's kind.
bool store(const Var& var, std::size_t el, std::string_view text) {
  // Integers are parsed by hand with an optional sign and digits only, so "1.0" or "1e3" is
  // rejected for an integer variable.
  if (var.kind == Var::Kind::Int) {
    std::size_t i = 0;
    bool neg = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
    if (i == text.size()) return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      v = v * 10 + (text[i] - '0');
      // The limit of INT_MAX + 1 lets -2147483648 through; the check after the sign rejects
      // +2147483648.
      if (v > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (neg) v = -v;
    if (v > INT_MAX || v < INT_MIN) return false;
    static_cast<std::int32_t*>(var.target)[el] = static_cast<std::int32_t>(v);
    return true;
  }
  char buf[128];
  std::size_t len = 0;
  // Real and double values both go through normalise_real first, so E and D exponents and bare
  // points are accepted alike.
  if (!normalise_real(text, buf, sizeof buf, len)) return false;
  if (var.kind == Var::Kind::Real) {
    float v;
    auto r = std::from_chars(buf, buf + len, v);
    if (r.ec == std::errc::invalid_argument || r.ptr != buf + len) return false;
    // A value that does not fit a float, such as 1e50, is rejected instead of being stored as
    // infinity.
    if (r.ec == std::errc::result_out_of_range) return false;
    static_cast<float*>(var.target)[el] = v;
  } else {
    double v;
    auto r = std::from_chars(buf, buf + len, v);
    if (r.ec != std::errc() || r.ptr != buf + len) return false;
    static_cast<double*>(var.target)[el] = v;
  }
  return true;
}

}  // namespace

// List-directed input: values are separated by blanks or commas, may span records, and fill the
// variables element by element. Variables not reached before a slash keep their values.
void RecordIn::read(Vars vars, const Where& where) {
  std::string_view rec;
  if (!next_record(rec)) fail(where, unit_number(), unit_name(), "end of file");
  // The variables, element by element.
  const Var* var = vars.begin();
  std::size_t el = 0, item = 0;
  // Variables with no elements are skipped here and after each one is filled, so `var` always
  // points at one with room or at the end.
  auto skip_empty = [&] {
    while (var != vars.end() && var->count == 0) ++var;
  };
  skip_empty();
  // `item` counts every element reached, including nulls, and is used only to number items in
  // messages.
  auto advance = [&] {
    ++item;
    if (++el >= var->count) {
      ++var;
      el = 0;
      skip_empty();
    }
  };
  std::size_t pos = 0;
  // `comma_before` is true when the last separator was a comma. A second comma then marks a null.
  // Example: "1,,3" stores 1, leaves the second element as it is, and stores 3.
  bool comma_before = true;  // a comma at the start of the read is a null
  while (var != vars.end()) {
    while (pos < rec.size() && is_blank(rec[pos])) ++pos;
    // An exhausted record does not end the read; input continues from the next record, and the end
    // of the file is an error.
    if (pos >= rec.size() || rec[pos] == '\r') {
      if (!next_record(rec)) fail(where, unit_number(), unit_name(), "end of file");
      pos = 0;
      continue;
    }
    const char c = rec[pos];
    // A slash ends the read at once; any remaining variables are left untouched.
    if (c == '/') return;  // the rest keep their values
    if (c == ',') {
      ++pos;
      if (comma_before) advance();  // an empty place: a null value
      comma_before = true;
      continue;
    }
    std::size_t end = pos;
    while (end < rec.size() && !is_separator(rec[end])) ++end;
    std::string_view token = rec.substr(pos, end - pos);
    pos = end;
    // The separator that ends this value: blanks, then at most one comma.
    while (pos < rec.size() && is_blank(rec[pos])) ++pos;
    // A comma directly after a value is consumed as its separator, so "1, 2" does not count a null
    // between them.
    comma_before = false;
    if (pos < rec.size() && rec[pos] == ',') {
      ++pos;
      comma_before = true;
    }
    // r*v and r*.
    long repeat = 1;
    bool null_value = false;
    // The prefix before '*' must be all digits to be a repeat count; "3*7" stores 7 three times
    // and "2*" skips two elements as nulls.
    const std::size_t star = token.find('*');
    if (star != std::string_view::npos && star > 0 &&
        std::all_of(token.begin(), token.begin() + static_cast<std::ptrdiff_t>(star),
                    [](char d) { return d >= '0' && d <= '9'; })) {
      repeat = std::strtol(std::string(token.substr(0, star)).c_str(), nullptr, 10);
      token.remove_prefix(star + 1);
      null_value = token.empty();
      // The count is digits only and therefore not negative, so this rejects a count of zero.
      if (repeat <= 0) {
        fail(where, unit_number(), unit_name(),
             "bad repeat count in item " + std::to_string(item + 1) + " of list input");
      }
    }
    // A repeat running past the last variable stops there; the extra values are dropped without
    // error.
    for (long r = 0; r < repeat && var != vars.end(); ++r) {
      if (!null_value && !store(*var, el, token)) {
        const char* kind = var->kind == Var::Kind::Int ? "integer" : "real";
        fail(where, unit_number(), unit_name(),
             std::string("bad ") + kind + " number in item " + std::to_string(item + 1) + " of list input");
      }
      advance();
    }
  }
}

// Formatted text input: only A fields store data, X skips columns, slash and reuse of the format
// move to the next record, and a trailing carriage return is removed from each record.
void RecordIn::read_text(const Format& fmt, TextVars vars, const Where& where) {
  std::string_view rec;
  if (!next_record(rec)) fail(where, unit_number(), unit_name(), "end of file");
  if (!rec.empty() && rec.back() == '\r') rec.remove_suffix(1);
  const auto descs = fmt.descriptors();
  std::size_t k = 0, col = 0;
  const TextVar* var = vars.begin();
  std::size_t el = 0;
  // Reads a field of width w at `col` into a variable of length `len`. A wider field keeps its
  // rightmost `len` characters: w=6 and len=4 takes columns col+2 to col+5. A narrower field is
  // left-aligned and padded with blanks. Columns past the end of the record read as blanks.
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
    // The element count comes from the buffer size and the fixed length; a zero length gives zero
    // elements, so the variable is skipped.
    const std::size_t elements = var->length ? var->buffer.size() / var->length : 0;
    if (el >= elements) {
      ++var;
      el = 0;
      continue;
    }
    // At the end of the format, the next record is read and the format restarts at its reversion
    // point, just as the writer does.
    if (k == descs.size()) {
      if (!next_record(rec)) fail(where, unit_number(), unit_name(), "end of file");
      if (!rec.empty() && rec.back() == '\r') rec.remove_suffix(1);
      col = 0;
      k = fmt.reversion();
      continue;
    }
    const Format::Desc& d = descs[k++];
    switch (d.op) {
      // X moves the column on; it may go past the end of the record, and later fields then read as
      // blanks.
      case Format::Op::X: col += d.w; break;
      case Format::Op::Slash:
        if (!next_record(rec)) fail(where, unit_number(), unit_name(), "end of file");
        if (!rec.empty() && rec.back() == '\r') rec.remove_suffix(1);
        col = 0;
        break;
      // Quoted texts in the format consume no input columns here.
      case Format::Op::Text: break;
      case Format::Op::A: {
        char* dst = var->buffer.data() + el * var->length;
        // An A with no width reads exactly the variable's length.
        field(d.w ? d.w : var->length, dst, var->length);
        ++el;
        break;
      }
      default:
        std::fprintf(stderr, "internal error at %s: only texts are read by format \"%s\"\n",
                     relative_source(where).c_str(), std::string(fmt.source()).c_str());
        std::abort();
    }
  }
}

// ---------------------------------------------------------------------------
// Names in the working directory.

namespace {

// Compares names ASCII case-insensitively; names of different lengths never match.
bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// Trims blanks at both ends, then removes one trailing dot, so " out. " becomes "out".
std::string strip_name(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  if (!name.empty() && name.back() == '.') name.remove_suffix(1);
  return std::string(name);
}

}  // namespace

// Looks for the base name in its directory: an exact match keeps the name as given, otherwise a
// name equal but for ASCII case is used. If the directory cannot be opened or nothing matches, the
// stripped name is returned unchanged.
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
    // An exact match ends the search, so a case variant is never chosen over the exact name.
    if (entry == base) {
      exact = true;
      break;
    }
    // Of several names differing only in case, the first in byte order.
    if (same_name(entry, base) && (match.empty() || entry < match)) match = entry;
  }
  closedir(d);
  // The directory part is kept as written; only the last component takes the spelling found on
  // disk.
  if (exact || match.empty()) return name;
  return dir + match;
}

// Only regular files count; directories and names that fail stat give false.
bool file_exists(std::string_view name) {
  struct stat st;
  return ::stat(resolve_name(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The result of unlink is ignored, so removing a missing file is not an error.
void remove_file(std::string_view name) { ::unlink(resolve_name(name).c_str()); }

// ---------------------------------------------------------------------------
// Record files.

Unit::~Unit() {
  // close() can throw through flush(), and a destructor must not let that escape, so the failure
  // is dropped here.
  try {
    close();
  } catch (...) {
  }
}

// Reads the whole file into `content_` for record reading; nothing is written until the first
// put_record. Any earlier unit is closed first.
void Unit::open_existing(std::string_view name, const Where& where) {
  close();
  name_ = strip_name(name);
  path_ = resolve_name(name);
  struct stat st;
  int err = 0;
  // Errors are reduced to an errno value: the stat error, EISDIR for anything but a regular file,
  // and EACCES when the stream cannot be opened.
  if (::stat(path_.c_str(), &st) != 0)
    err = errno;
  else if (!S_ISREG(st.st_mode))
    err = EISDIR;
  std::ifstream f;
  if (err == 0) {
    f.open(path_, std::ios::binary);
    if (!f) err = EACCES;
  }
  if (err != 0) fail(where, number_, name_, "cannot open file '" + name_ + "': " + std::strerror(err));
  std::ostringstream s;
  // The stream is read to its end here, so later reads need no open descriptor.
  s << f.rdbuf();
  content_ = s.str();
  read_pos_ = 0;
  written_ = false;
  open_ = true;
}

// An existing file is loaded just as in open_existing; a missing one is created empty at once so
// it exists even if nothing is written.
void Unit::open_or_create(std::string_view name, const Where& where) {
  close();
  name_ = strip_name(name);
  path_ = resolve_name(name);
  std::ifstream f(path_, std::ios::binary);
  if (f) {
    std::ostringstream s;
    s << f.rdbuf();
    content_ = s.str();
  } else {
    // If opening for reading fails for a reason other than absence, this create call fails too and
    // its errno is reported.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0) fail(where, number_, name_, "cannot open file '" + name_ + "': " + std::strerror(errno));
    ::close(fd);
    content_.clear();
  }
  read_pos_ = 0;
  written_ = false;
  open_ = true;
}

// The first record written truncates the file, so writing replaces its content, while `content_`
// stays readable.
void Unit::put_record(std::string_view record, const Where& where) {
  if (!open_) fail(where, number_, name_, "write to a unit that is not open");
  if (!written_) {
    // The first record written cuts the file here.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd_ < 0) fail(where, number_, name_, "cannot write file '" + name_ + "': " + std::strerror(errno));
    written_ = true;
  }
  out_.append(record);
  out_.append("\r\n");
  // Records end in CR LF and collect in `out_`, which is written out once it reaches 64 KiB.
  if (out_.size() >= (1u << 16)) flush();
}

// Writes the whole buffer, looping over partial writes; with no open descriptor the buffer is just
// discarded.
void Unit::flush() {
  std::size_t done = 0;
  while (fd_ >= 0 && done < out_.size()) {
    const ssize_t n = ::write(fd_, out_.data() + done, out_.size() - done);
    if (n <= 0) {
      // A write cut short by a signal is retried.
      if (errno == EINTR) continue;
      // The buffer is cleared before throwing, so the destructor's close() does not try the same
      // data again.
      out_.clear();
      fail(Where::current(), number_, name_, "cannot write file '" + name_ + "': " + std::strerror(errno));
    }
    done += static_cast<std::size_t>(n);
  }
  out_.clear();
}

// Records are split on LF with one trailing CR removed; a last line without LF is still returned,
// and a file ending in LF gives no extra empty record.
bool Unit::next_record(std::string_view& record) {
  if (!open_ || read_pos_ >= content_.size()) return false;
  const std::size_t nl = content_.find('\n', read_pos_);
  const std::size_t end = nl == std::string::npos ? content_.size() : nl;
  record = std::string_view(content_).substr(read_pos_, end - read_pos_);
  if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
  // The read position moves past the LF, or to the end of `content_` for a final unterminated
  // line.
  read_pos_ = nl == std::string::npos ? content_.size() : nl + 1;
  return true;
}

// Closing an unopened unit does nothing, so close() may be called repeatedly, as the open methods
// and destructor do.
void Unit::close(Disposition disposition) {
  if (!open_) return;
  // Buffered records are written before the descriptor closes, and before any Delete disposition
  // removes the file.
  flush();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  open_ = false;
  // Delete removes the resolved path, so it removes the file this unit actually opened.
  if (disposition == Disposition::Delete) ::unlink(path_.c_str());
  content_.clear();
  content_.shrink_to_fit();
}

}  // namespace qv
