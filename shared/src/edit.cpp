// Field editing of numbers: Fw.d, Ew.d, Gw.d, Iw, Aw and the free-format
// real and integer fields.
//
// Every value is rounded from the exact binary value it holds. The digits
// come from std::to_chars, which rounds correctly; only an exact tie (the
// exact value lies halfway between two printed values) needs care, since
// to_chars breaks it to even while a hand calculation rounds it away from
// zero. A tie is recognised exactly from the binary form of the value:
// |x| = odd * 2^v lies halfway at decimal place 10^q exactly when v = q - 1
// (and, for q > 0, 5^q divides the odd part), which for a value with fewer
// than q decimals never holds. A tie is rare, so its digits are then taken one
// place further (where they are exact) and rounded up by hand.
//
// A value that rounds to zero is written without a minus sign.
// Infinities and NaN are written as "Infinity", "-Infinity" and "NaN",
// right-justified, "Inf" or "-Inf" where the field is too narrow, asterisks
// where even that does not fit.

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "qv/records.hpp"

namespace qv {

namespace {

ListKind g_list_kind = ListKind::Wide;

// 2-adic valuation of a finite nonzero double: |x| = odd * 2^v.
int two_adic(double ax) {
  const auto bits = std::bit_cast<std::uint64_t>(ax);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mant = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0) return std::countr_zero(mant) - 1074;  // subnormal
  mant |= std::uint64_t{1} << 52;
  return std::countr_zero(mant) + biased - 1075;
}

// Room for digits and fields: on the stack for the usual widths, on the heap
// for the rare long ones (a format may ask for up to 32767 digits).
class Scratch {
 public:
  explicit Scratch(std::size_t n) : p_(n <= sizeof small_ ? small_ : heap(n)) {}
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  char* get() { return p_; }

 private:
  char* heap(std::size_t n) {
    big_ = std::make_unique<char[]>(n);
    return big_.get();
  }
  char small_[192];
  std::unique_ptr<char[]> big_;
  char* p_;
};

// Significant digits of a positive finite value: |x| = d1.d2...dn * 10^exp,
// held in a buffer of the caller's.
struct Digits {
  char* d = nullptr;
  int n = 0;
  int exp = 0;
};

// Adds one unit in the last of the first n digits; a carry out of the first
// digit gives "100..." and raises the exponent.
void round_up(Digits& g) {
  int i = g.n - 1;
  while (i >= 0 && g.d[i] == '9') g.d[i--] = '0';
  if (i >= 0) {
    ++g.d[i];
  } else {
    g.d[0] = '1';
    for (int k = 1; k < g.n; ++k) g.d[k] = '0';
    ++g.exp;
  }
}

// Parses to_chars scientific output "d.ddde+XX" into digits and exponent.
void parse_scientific(const char* b, const char* e, Digits& g) {
  g.n = 0;
  const char* p = b;
  for (; p < e && *p != 'e'; ++p)
    if (*p != '.') g.d[g.n++] = *p;
  int sign = 1, e10 = 0;
  for (++p; p < e; ++p) {
    if (*p == '-') sign = -1;
    else if (*p >= '0' && *p <= '9') e10 = e10 * 10 + (*p - '0');
  }
  g.exp = sign * e10;
}

// The first `digits` significant digits of ax, correctly rounded by
// to_chars (ties to even); digits past the exact expansion are zeros. `buf`
// has room for digits + 16 bytes.
void scientific(double ax, int digits, Digits& g, char* buf) {
  auto r = std::to_chars(buf, buf + digits + 16, ax, std::chars_format::scientific, digits - 1);
  parse_scientific(buf, r.ptr, g);
}

// Whether the positive integer-valued x, rounded to p significant digits,
// is an exact tie (its digits, less trailing zeros, are p + 1 long and end
// in 5).
bool integer_tie(double ax, int p) {
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::fixed, 0);
  const char* end = r.ptr;
  while (end > buf + 1 && end[-1] == '0') --end;
  return end - buf == p + 1 && end[-1] == '5';
}

// |x| rounded to p significant digits (p >= 1), ties away from zero; g.d
// has room for p + 1 digits, `buf` for p + 17 bytes.
void significant(double ax, int p, Digits& g, char* buf) {
  scientific(ax, p, g, buf);
  const int v = two_adic(ax);
  // The exact value has exp0 + 1 - v significant digits, exp0 being g.exp
  // or, where rounding carried into a new decade, g.exp - 1.
  const bool tie_possible = v < 0 ? (g.exp - v == p || g.exp - 1 - v == p) : integer_tie(ax, p);
  if (!tie_possible) return;
  Digits h;
  h.d = g.d;  // p + 1 digits fit
  scientific(ax, p + 1, h, buf);
  if (v < 0 && h.exp - v != p) {  // not p + 1 exact digits ending in 5
    scientific(ax, p, g, buf);
    return;
  }
  h.n = p;
  round_up(h);
  g = h;
}

void fill(std::string& out, int w, char c) { out.append(static_cast<std::size_t>(w > 0 ? w : 0), c); }

// Right-justifies body in w columns. zero_at, when not -1, is the place of
// a zero before the decimal point that is left out when the field is too
// narrow for it; asterisks when the body does not fit even without it.
void place(std::string& out, int w, const char* body, int len, int zero_at) {
  if (len <= w) {
    fill(out, w - len, ' ');
    out.append(body, static_cast<std::size_t>(len));
  } else if (zero_at >= 0 && len - 1 <= w) {
    fill(out, w - (len - 1), ' ');
    out.append(body, static_cast<std::size_t>(zero_at));
    out.append(body + zero_at + 1, static_cast<std::size_t>(len - zero_at - 1));
  } else {
    fill(out, w, '*');
  }
}

bool fits(int w, int len, int zero_at) { return len <= w || (zero_at >= 0 && len - 1 <= w); }

bool special(std::string& out, int w, double x) {
  if (std::isfinite(x)) return false;
  const char* text;
  if (std::isnan(x)) {
    text = w >= 3 ? "NaN" : nullptr;
  } else if (x > 0) {
    text = w >= 8 ? "Infinity" : w >= 3 ? "Inf" : nullptr;
  } else {
    text = w >= 9 ? "-Infinity" : w >= 4 ? "-Inf" : nullptr;
  }
  if (!text) {
    fill(out, w, '*');
  } else {
    const int len = static_cast<int>(std::strlen(text));
    fill(out, w - len, ' ');
    out.append(text);
  }
  return true;
}

bool all_zero(const char* b, const char* e) {
  for (; b < e; ++b)
    if (*b >= '1' && *b <= '9') return false;
  return true;
}

// The fixed form "[-]i.ffff" from significant digits whose point stands
// after `before` digits (before may be 0: "0.ffff"); body has room for
// g.n + 4 bytes.
int fixed_from_digits(char* body, bool negative, const Digits& g, int before) {
  int n = 0;
  if (negative) body[n++] = '-';
  if (before <= 0) {
    body[n++] = '0';
    body[n++] = '.';
    for (int k = 0; k < -before; ++k) body[n++] = '0';
    for (int k = 0; k < g.n; ++k) body[n++] = g.d[k];
  } else {
    for (int k = 0; k < before; ++k) body[n++] = k < g.n ? g.d[k] : '0';
    body[n++] = '.';
    for (int k = before; k < g.n; ++k) body[n++] = g.d[k];
  }
  return n;
}

// Exponent form. scale 0: "0.d1...dp" with exponent exp+1 (Ew.d);
// scale 1: "d1.d2...dp" with exponent exp (the free-format field).
void exponent_form(std::string& out, int w, double x, int p, int scale) {
  const double ax = std::fabs(x);
  // One piece of room: the digits, the body of the field, to_chars' text.
  const std::size_t n_digits = static_cast<std::size_t>(p) + 2, n_body = static_cast<std::size_t>(p) + 16;
  Scratch room(n_digits + n_body + static_cast<std::size_t>(p) + 17);
  Digits g;
  g.d = room.get();
  char* body = room.get() + n_digits;
  int e10;
  if (ax == 0) {
    g.n = p;
    std::memset(g.d, '0', static_cast<std::size_t>(p));
    e10 = 0;
  } else {
    significant(ax, p, g, body + n_body);
    e10 = scale == 0 ? g.exp + 1 : g.exp;
  }
  const bool negative = x < 0 && ax != 0 && !all_zero(g.d, g.d + g.n);
  int n = 0, zero_at = -1;
  if (negative) body[n++] = '-';
  if (scale == 0) {
    zero_at = n;
    body[n++] = '0';
    body[n++] = '.';
    for (int k = 0; k < g.n; ++k) body[n++] = g.d[k];
  } else {
    body[n++] = g.d[0];
    body[n++] = '.';
    for (int k = 1; k < g.n; ++k) body[n++] = g.d[k];
  }
  const int ae = e10 < 0 ? -e10 : e10;
  if (ae <= 99) {
    body[n++] = 'E';
    body[n++] = e10 < 0 ? '-' : '+';
    body[n++] = static_cast<char>('0' + ae / 10);
    body[n++] = static_cast<char>('0' + ae % 10);
  } else if (ae <= 999) {
    body[n++] = e10 < 0 ? '-' : '+';
    body[n++] = static_cast<char>('0' + ae / 100);
    body[n++] = static_cast<char>('0' + ae / 10 % 10);
    body[n++] = static_cast<char>('0' + ae % 10);
  } else {
    fill(out, w, '*');
    return;
  }
  place(out, w, body, n, zero_at);
}

// G editing with d significant digits in fixed form (w - 4 columns and four
// blanks) or, outside 0.1 <= |x| < 10^d after rounding, the exponent form
// of the given scale with d + scale digits. A fixed form that does not fit
// its w - 4 columns fills the whole field with asterisks.
void general(std::string& out, int w, int d, double x, int scale) {
  if (special(out, w, x)) return;
  if (d < 1) {
    fill(out, w, '*');
    return;
  }
  const double ax = std::fabs(x);
  // One piece of room: the digits, the body of the field, to_chars' text.
  const std::size_t n_digits = static_cast<std::size_t>(d) + 2, n_body = static_cast<std::size_t>(d) + 8;
  Scratch room(n_digits + n_body + static_cast<std::size_t>(d) + 17);
  Digits g;
  g.d = room.get();
  char* body = room.get() + n_digits;
  if (ax == 0) {
    g.n = d;
    std::memset(g.d, '0', static_cast<std::size_t>(d));
    const int n = fixed_from_digits(body, false, g, 1);
    // "0." alone keeps its zero; "0.000" may drop it.
    const int zero_at = d > 1 ? 0 : -1;
    if (!fits(w - 4, n, zero_at)) {
      fill(out, w, '*');
      return;
    }
    place(out, w - 4, body, n, zero_at);
    fill(out, 4, ' ');
    return;
  }
  significant(ax, d, g, body + n_body);
  if (g.exp < -1 || g.exp > d - 1) {
    exponent_form(out, w, x, d + scale, scale);
    return;
  }
  const int before = g.exp + 1;  // 0 ... d
  const bool negative = x < 0;
  const int n = fixed_from_digits(body, negative, g, before);
  const int zero_at = before == 0 ? (negative ? 1 : 0) : -1;
  if (!fits(w - 4, n, zero_at)) {
    fill(out, w, '*');
    return;
  }
  place(out, w - 4, body, n, zero_at);
  fill(out, 4, ' ');
}

}  // namespace

void set_list_kind(ListKind kind) { g_list_kind = kind; }
ListKind list_kind() { return g_list_kind; }

namespace edit {

void F(std::string& out, int w, int d, double x) {
  if (special(out, w, x)) return;
  if (d < 0) {
    fill(out, w, '*');
    return;
  }
  const double ax = std::fabs(x);
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                      1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                      1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29,
                                      1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37, 1e38, 1e39};
  // A value of w or more integer digits cannot fit in w columns (every
  // double has fewer than 310).
  if (w < 0 || (w <= 39 && !(ax < kPow10[w]))) {
    fill(out, w, '*');
    return;
  }
  const std::size_t room = static_cast<std::size_t>(d) + (w <= 39 ? 48 : 320);
  Scratch scratch(room);
  char* buf = scratch.get();
  char* b = buf + 1;  // room for the sign
  std::to_chars_result r;
  if (ax != 0 && two_adic(ax) == -(d + 1)) {
    // Exact tie: d + 1 decimals are exact and end in 5; round up by hand.
    r = std::to_chars(b, buf + room, ax, std::chars_format::fixed, d + 1);
    char* last = r.ptr - 1;
    r.ptr = last;
    char* p = last - 1;
    for (;; --p) {
      if (p < b) {  // carry out of the leading digit
        std::memmove(b + 1, b, static_cast<std::size_t>(r.ptr - b));
        *b = '1';
        ++r.ptr;
        break;
      }
      if (*p == '.') continue;
      if (*p == '9') {
        *p = '0';
        continue;
      }
      ++*p;
      break;
    }
    if (d == 0) --r.ptr;  // "3.5" -> "4." handled below: drop the point
  } else {
    r = std::to_chars(b, buf + room, ax, std::chars_format::fixed, d);
  }
  char* e = r.ptr;
  if (d == 0) *e++ = '.';
  const bool negative = x < 0 && !all_zero(b, e);
  char* start = b;
  if (negative) *--start = '-';
  const int len = static_cast<int>(e - start);
  // The zero before the point is optional when the integer part is zero and
  // decimals follow the point ("." alone is no number).
  const int zero_at = (d > 0 && b[0] == '0' && b[1] == '.') ? static_cast<int>(b - start) : -1;
  place(out, w, start, len, zero_at);
}

void E(std::string& out, int w, int d, double x) {
  if (special(out, w, x)) return;
  if (d < 1) {
    fill(out, w, '*');
    return;
  }
  exponent_form(out, w, x, d, 0);
}

void G(std::string& out, int w, int d, double x) { general(out, w, d, x, 0); }

void I(std::string& out, int w, std::int64_t v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  place(out, w, buf, static_cast<int>(r.ptr - buf), -1);
}

void A(std::string& out, int w, std::string_view text) {
  if (w <= 0) {
    out.append(text);
  } else if (static_cast<std::size_t>(w) >= text.size()) {
    fill(out, w - static_cast<int>(text.size()), ' ');
    out.append(text);
  } else {
    out.append(text.substr(0, static_cast<std::size_t>(w)));
  }
}

void list_real(std::string& out, float x) {
  const bool wide = g_list_kind == ListKind::Wide;
  general(out, wide ? 15 : 14, wide ? 8 : 7, static_cast<double>(x), 1);
}

void list_int(std::string& out, std::int32_t v) { I(out, 11, v); }

}  // namespace edit
}  // namespace qv
