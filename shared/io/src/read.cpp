// Reading: free-format records of numbers, and texts by format.

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "qv/records.hpp"
#include "records_internal.hpp"

namespace qv {

using detail::check_steps;
using detail::Elements;
using detail::format_fault;
using detail::FormatWalk;
using detail::quoted;
using detail::relative_source;
using detail::shown;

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

// Whether a record, up to a "/" that ends it, holds two values and one comma
// between them and nothing else, no blank among them, as in "1,188" alone
// on its line: there the comma is a decimal comma. Three or more values
// parted by commas ("140,143,146") are a list.
bool two_values_by_one_comma(std::string_view rec) {
  rec = rec.substr(0, rec.find('/'));
  while (!rec.empty() && is_blank(rec.front())) rec.remove_prefix(1);
  while (!rec.empty() && is_blank(rec.back())) rec.remove_suffix(1);
  return std::count(rec.begin(), rec.end(), ',') == 1 && std::none_of(rec.begin(), rec.end(), is_blank);
}

// A value written with a decimal comma: the value text as written, and the
// text the user meant, with the decimal point.
struct DecimalComma {
  std::string_view text;
  std::string meant;
};

[[noreturn]] void decimal_comma(const Where& where, int unit, std::string_view name, std::size_t line,
                                const DecimalComma& d) {
  fail_at_line(where, unit, name, line,
               quoted(d.text) + " has a decimal comma; write the decimal point: " + shown(d.meant));
}

// The end of the input reached while values are still to be read.
// `needed` says what was to be read: "values", "a line".
[[noreturn]] void end_of_input(const Where& where, int unit, std::string_view name, std::size_t lines,
                               std::string_view needed) {
  const std::string what = name == "standard input" ? "the input" : "the file";
  if (lines == 0) fail(where, unit, name, what + " is empty, but " + std::string(needed) + " is needed");
  fail_at_line(where, unit, name, lines, what + " ends here, but " + std::string(needed) + " is needed");
}

// A value of a record as written, "v", "r*v" or "r*", from `start` to `end`.
struct ListValue {
  std::size_t start = 0, end = 0;
  std::string_view text;   // as written, with its repeat count
  std::string_view value;  // after the repeat count; empty for a null "r*"
  std::uint64_t repeat = 1;
  bool null_value = false;
};

// The value that starts at `pos`, and the separator that ends it: blanks,
// then at most one comma (`comma` tells whether there is one). `pos` is left
// after the separator.
ListValue take_value(std::string_view rec, std::size_t& pos, bool& comma) {
  ListValue v;
  v.start = pos;
  v.end = pos;
  while (v.end < rec.size() && !is_separator(rec[v.end])) ++v.end;
  v.text = v.value = rec.substr(pos, v.end - pos);
  pos = v.end;
  while (pos < rec.size() && is_blank(rec[pos])) ++pos;
  comma = false;
  if (pos < rec.size() && rec[pos] == ',') {
    ++pos;
    comma = true;
  }
  // r*v and r*.
  const std::size_t star = v.value.find('*');
  if (star != std::string_view::npos && star > 0 &&
      std::all_of(v.value.begin(), v.value.begin() + static_cast<std::ptrdiff_t>(star), is_digit)) {
    v.repeat = 0;
    for (std::size_t i = 0; i < star; ++i) v.repeat = std::min<std::uint64_t>(v.repeat * 10 + (v.value[i] - '0'), 1u << 30);
    v.value.remove_prefix(star + 1);
    v.null_value = v.value.empty();
  }
  return v;
}

// Stores the value into as many elements as its repeat count asks, while
// elements remain (a null leaves them as they are); the reason when it
// cannot be stored.
std::optional<std::string> store_repeated(const ListValue& v, Elements<Var>& var) {
  for (std::uint64_t r = 0; r < v.repeat && !var.done(); ++r) {
    if (!v.null_value) {
      const Stored st = store(var.current(), var.element(), v.value);
      if (st != Stored::Ok) return not_stored(st, var.current(), v.value);
    }
    var.next();
  }
  return std::nullopt;
}

// A decimal comma is never read silently as a separator. The value just
// read is followed directly by a comma and a digit ("0,70"); that comma is a
// decimal comma when the read takes this value alone from its record
// (`alone`: a file read one value a line, the rest of the line dropped),
// when the record holds just this value and the next, parted by the comma
// alone ("1,188" on its line, in a file of one value a line read by one read
// of several values), or when the record separates its values by blanks
// otherwise ("3,5 10 0.02 15 150"), and when the value with a decimal point
// in its place is a decimal number: a comma after an exponent ("1.4E+2,3"),
// after a decimal point ("1.5,3") or before a repeat count ("2,3*5")
// separates two values. A record of three or more values separated by
// commas alone ("1,2,3") is read as it stands.
std::optional<DecimalComma> decimal_comma_at(std::string_view rec, const ListValue& v, bool alone) {
  const bool digit_comma_digit = v.end > v.start && v.end + 1 < rec.size() && rec[v.end] == ',' &&
                                 is_digit(rec[v.end - 1]) && is_digit(rec[v.end + 1]);
  if (!digit_comma_digit ||
      !(alone || two_values_by_one_comma(rec) || blanks_separate_and_commas_stand_between_digits(rec)))
    return std::nullopt;
  std::size_t stop = v.end + 1;
  while (stop < rec.size() && !is_separator(rec[stop])) ++stop;
  DecimalComma d{rec.substr(v.start, stop - v.start), std::string(rec.substr(v.start, stop - v.start))};
  d.meant[v.end - v.start] = '.';
  // The number after a repeat count, "r*", taken as written.
  const std::size_t number = v.text.size() - v.value.size();
  std::string normalised;
  bool tiny = false;
  if (!normalise_real(std::string_view(d.meant).substr(number), normalised, tiny)) return std::nullopt;
  return d;
}

}  // namespace

std::string_view trimmed(std::span<const char> text) {
  std::size_t n = text.size();
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0')) --n;
  return std::string_view(text.data(), n);
}

bool RecordIn::next_record_for(std::string_view& record, const Where& where) {
  try {
    return next_record(record);
  } catch (FileFailure& f) {
    if (f.where.empty()) f.where = relative_source(where);
    throw;
  }
}

void RecordIn::next_record_needed(std::string_view& record, std::string_view needed, const Where& where) {
  if (!next_record_for(record, where)) end_of_input(where, unit_number(), unit_name(), line_number(), needed);
}

void RecordIn::read(Vars vars, const Where& where) {
  detail::while_reading([&] { read_values(vars, where); });
}

void RecordIn::read_values(Vars vars, const Where& where) {
  const std::string_view needed = vars.size() == 0 ? "a line" : "more input";
  std::string_view rec;
  next_record_needed(rec, needed, where);
  Elements<Var> var(vars.begin(), vars.end());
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
  while (!var.done()) {
    while (pos < rec.size() && is_blank(rec[pos])) ++pos;
    if (pos >= rec.size()) {
      next_record_needed(rec, needed, where);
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
      if (comma_before) var.next();  // an empty place: a null value
      comma_before = true;
      first_in_record = false;
      continue;
    }
    const ListValue v = take_value(rec, pos, comma_before);
    if (v.repeat == 0)
      fail_at_line(where, unit_number(), unit_name(), line_number(),
                   quoted(v.text) + ": a repeat count must be a whole number above 0");
    if (const auto why = store_repeated(v, var)) fail_at_line(where, unit_number(), unit_name(), line_number(), *why);
    if (const auto d = decimal_comma_at(rec, v, var.done() && first_in_record))
      decimal_comma(where, unit_number(), unit_name(), line_number(), *d);
    first_in_record = false;
  }
}

void RecordIn::read_text(const Format& fmt, TextVars vars, const Where& where) {
  detail::while_reading([&] { read_texts(fmt, vars, where); });
}

void RecordIn::read_texts(const Format& fmt, TextVars vars, const Where& where) {
  if (!fmt.reversion_has_data())
    format_fault(fmt, where, "a text is read by a format whose part used again holds no A descriptor");
  std::string_view rec;
  auto next = [&] {
    next_record_needed(rec, "a line", where);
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

}  // namespace qv
