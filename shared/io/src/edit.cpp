// Field editing of numbers: Fw.d, Ew.d, Gw.d, Iw, Aw and the free-format
// real and integer fields.
//
// Every value is rounded from the exact binary value it holds, an exact tie
// (the exact value lies halfway between two printed values) half away from
// zero. The digits of a field come from one of two sources; everything
// after them (forms, blanks, signs, overflow) is one layout:
//
//  * Exact integer scaling, for fields of at most 18 digits. A value is
//    odd * 2^v; scaled by 10^s = 2^s * 5^s it is odd * 5^s shifted by v + s
//    binary places, or (s < 0) odd shifted and divided by 5^-s. Where these
//    fit in 64 or 128 bits, the integer part is the field's digits and the
//    bits below it (or the remainder) tell exactly whether the rest lies
//    below, at or above one half. A tie is a rest of exactly one half: for
//    odd * 2^v at the decimal place 10^-s that is v = -(s + 1) (and, for
//    s < 0, 5^-s dividing the odd part), the test the general conversion
//    below makes from the binary form. Every float takes this path in E and
//    G fields of up to seven significant digits, every float above about
//    1e-29 in those of up to sixteen, and every value in an Fw.d field with
//    d <= 18 whose digits stay below 2^64.
//  * Otherwise (long fields, the extreme exponents of doubles, the smallest
//    floats in long fields) std::to_chars, which rounds correctly but breaks
//    ties to even: a tie is recognised from the binary form of the value,
//    its digits are then taken one place further (where they are exact) and
//    rounded up by hand.
//
// A value that rounds to zero is written without a minus sign.
// Infinities and NaN are written as "Infinity", "-Infinity" and "NaN",
// right-justified, "Inf" or "-Inf" where the field is too narrow, asterisks
// where even that does not fit.

#include <array>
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

using u128 = unsigned __int128;

// A finite nonzero double as odd * 2^v.
struct Binary {
  std::uint64_t odd;
  int v;
};

Binary binary(double ax) {
  const auto bits = std::bit_cast<std::uint64_t>(ax);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mant = bits & ((std::uint64_t{1} << 52) - 1);
  int e = -1074;  // subnormal
  if (biased != 0) {
    mant |= std::uint64_t{1} << 52;
    e = biased - 1075;
  }
  const int tz = std::countr_zero(mant);
  return {mant >> tz, e + tz};
}

// 2-adic valuation of a finite nonzero double: |x| = odd * 2^v.
int two_adic(double ax) { return binary(ax).v; }

// ---------------------------------------------------------------------------
// Exact integer scaling.

// 5^0 ... 5^55 (the largest below 2^128; 5^27 the largest below 2^64) and
// their lengths in bits.
constexpr int kMaxPow5 = 55, kPow5In64 = 27;
struct PowersOfFive {
  u128 value[kMaxPow5 + 1];
  int bits[kMaxPow5 + 1];
};
constexpr PowersOfFive kPow5 = [] {
  PowersOfFive t{};
  u128 v = 1;
  for (int k = 0; k <= kMaxPow5; ++k) {
    t.value[k] = v;
    int n = 0;
    for (u128 x = v; x != 0; x >>= 1) ++n;
    t.bits[k] = n;
    v *= 5;
  }
  return t;
}();

// 10^0 ... 10^19, every power of ten below 2^64.
constexpr auto kPow10 = [] {
  std::array<std::uint64_t, 20> t{};
  std::uint64_t v = 1;
  for (auto& p : t) {
    p = v;
    v *= 10;  // wraps after the last, unused
  }
  return t;
}();

// Fields of at most this many digits are scaled exactly: with one digit more
// they stay below 2^64.
constexpr int kScaledDigits = 18;

int bit_length(std::uint64_t x) { return 64 - std::countl_zero(x); }
int bit_length(u128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? 64 + bit_length(high) : bit_length(static_cast<std::uint64_t>(x));
}

template <typename U>
bool fits_64_bits(U x) {
  if constexpr (sizeof(U) > 8) return (x >> 64) == 0;
  return true;
}

// Where an exact value lies past the integer below it: on it, less than one
// half past it, one half past it (a tie), or more.
enum class Rest : std::uint8_t { Zero, Below, Half, Above };

// The rest of a fraction against one half, counted without branches (the
// digits of a value are as good as random to a branch predictor).
template <typename U>
Rest rest_of(U fraction, U half) {
  return static_cast<Rest>(int{fraction != 0} + int{fraction >= half} + int{fraction > half});
}

// floor(odd * 2^v * 10^s) and where the exact value lies past it, in exact
// integer arithmetic of the width of U; false when a product or the result
// does not fit.
template <typename U>
bool scale_in(const Binary& b, int s, std::uint64_t& q, Rest& rest) {
  constexpr int kBits = 8 * sizeof(U);
  constexpr int kMaxFive = kBits == 64 ? kPow5In64 : kMaxPow5;
  const int odd_bits = bit_length(b.odd);
  const int t = b.v + s;
  if (s >= 0) {
    // odd * 5^s, then t binary places.
    if (s > kMaxFive || odd_bits + kPow5.bits[s] > kBits) return false;
    const U n = U{b.odd} * static_cast<U>(kPow5.value[s]);
    if (t >= 0) {
      if (bit_length(n) + t > 64) return false;
      q = static_cast<std::uint64_t>(n << t);
      rest = Rest::Zero;
      return true;
    }
    const int places = -t;  // the fraction's bits
    if (places >= kBits) {  // n < 2^kBits: at most half past zero
      q = 0;
      rest = places == kBits && (n >> (kBits - 1)) != 0 ? Rest::Above : Rest::Below;
      return true;
    }
    const U whole = n >> places;
    if (!fits_64_bits(whole)) return false;
    q = static_cast<std::uint64_t>(whole);
    rest = rest_of<U>(n & ((U{1} << places) - 1), U{1} << (places - 1));
    return true;
  }
  // odd * 2^t / 5^u, u = -s: the power of two goes to the dividend or to the
  // divisor.
  const int u = -s;
  if (u > kMaxFive) return false;
  U dividend, divisor;
  if (t >= 0) {
    if (odd_bits + t > kBits) return false;
    dividend = U{b.odd} << t;
    divisor = static_cast<U>(kPow5.value[u]);
  } else {
    if (kPow5.bits[u] - t > kBits) return false;
    dividend = b.odd;
    divisor = static_cast<U>(kPow5.value[u]) << -t;
  }
  const U whole = dividend / divisor, remainder = dividend - whole * divisor;
  if (!fits_64_bits(whole)) return false;
  q = static_cast<std::uint64_t>(whole);
  rest = rest_of<U>(remainder, divisor - remainder);  // the remainder against its complement
  return true;
}

// The same in 64 bits, where a float of the usual magnitudes falls, or else
// in 128 bits; false when even these do not hold the value, and it must take
// the general conversion.
bool scale(const Binary& b, int s, std::uint64_t& q, Rest& rest) {
  return scale_in<std::uint64_t>(b, s, q, rest) || scale_in<u128>(b, s, q, rest);
}

// floor(log10(2^e)), exact for |e| < 1650.
int floor_log10_pow2(int e) { return (e * 78913) >> 18; }

// ax > 0 rounded to p significant digits, half away from zero, by exact
// scaling: the digits as the integer `digits` (10^(p-1) <= digits < 10^p)
// and the decimal exponent of the first; false when the scaling does not fit.
bool scaled_significant(double ax, int p, std::uint64_t& digits, int& exp10) {
  if (p > kScaledDigits) return false;
  const Binary b = binary(ax);
  const int log2 = b.v + bit_length(b.odd) - 1;  // floor(log2 ax)
  // 10^e <= ax < 10^(e + 2) for e = floor(log10 2^log2): scaled to p digits
  // for that decade, the value has p or p + 1 digits.
  int s = p - 1 - floor_log10_pow2(log2);
  std::uint64_t q;
  Rest rest;
  if (!scale(b, s, q, rest)) return false;
  // With p + 1 digits, the last one joins the rest: last + rest, twice,
  // against ten. Chosen without a branch, as the rounding below.
  const bool extra = q >= kPow10[p];
  const std::uint64_t tenth = q / 10;
  const auto twice = 2 * static_cast<unsigned>(q - 10 * tenth) + unsigned{rest != Rest::Zero};
  q = extra ? tenth : q;
  rest = extra ? rest_of(twice, 10u) : rest;
  s -= extra;
  if (q < kPow10[p - 1] || q >= kPow10[p]) return false;  // not reached: the decade is exact
  q += rest >= Rest::Half;
  if (q == kPow10[p]) {  // rounding carried into a new decade
    q = kPow10[p - 1];
    --s;
  }
  digits = q;
  exp10 = p - 1 - s;
  return true;
}

// ax >= 0 times 10^d rounded to an integer, half away from zero, by exact
// scaling; false when the scaling does not fit.
bool scaled_fixed(double ax, int d, std::uint64_t& q) {
  if (ax == 0) {
    q = 0;
    return true;
  }
  Rest rest;
  if (!scale(binary(ax), d, q, rest)) return false;
  if (rest >= Rest::Half && q == UINT64_MAX) return false;
  q += rest >= Rest::Half;
  return true;
}

// The eight decimal digits of v < 10^8 as the bytes of one integer, the
// first digit in its lowest byte. The number is split in lanes that are
// divided in parallel: into halves of four digits, each half by 100 (as
// x * 10486 >> 20, exact for x < 10^4), each pair by 10 (as x * 103 >> 10,
// exact for x < 100).
std::uint64_t eight_digits(std::uint32_t v) {
  std::uint64_t m = (v / 10000) | (std::uint64_t{v % 10000} << 32);
  const std::uint64_t hundreds = ((m * 10486) >> 20) & 0x0000007F0000007Full;
  m = hundreds | ((m - 100 * hundreds) << 16);
  const std::uint64_t tens = ((m * 103) >> 10) & 0x000F000F000F000Full;
  m = tens | ((m - 10 * tens) << 8);
  return m | 0x3030303030303030ull;  // '0' in every byte
}

// The n (1 to 8) decimal digits of v < 10^n written at p as one group of
// eight bytes: p has room for eight, and the bytes past the n digits are
// left undefined.
void put_group(char* p, std::uint32_t v, int n) {
  const std::uint64_t m = eight_digits(v) >> (8 * (8 - n));
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &m, 8);
  } else {
    for (int k = 0; k < 8; ++k) p[k] = static_cast<char>(m >> (8 * k));
  }
}

// The n >= 1 decimal digits of v < 10^n, leading zeros included, written at
// p: p has room for max(n, 8) bytes, and those past the n digits are left
// undefined. The leading digits go first, each later group of eight over
// the spare bytes of the one before.
void put_digits(char* p, std::uint64_t v, int n) {
  if (n > 16) {
    put_group(p, static_cast<std::uint32_t>(v / 10000000000000000u), n - 16);
    p += n - 16;
    v %= 10000000000000000u;
    n = 16;
  }
  if (n > 8) {
    put_group(p, static_cast<std::uint32_t>(v / 100000000), n - 8);
    p += n - 8;
    v %= 100000000;
    n = 8;
  }
  put_group(p, static_cast<std::uint32_t>(v), n);
}

// ---------------------------------------------------------------------------
// The general conversion and the layout of the fields.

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

// |x| rounded to p significant digits (p >= 1) by to_chars, ties away from
// zero; g.d has room for p + 1 digits, `buf` for p + 17 bytes.
void significant_by_conversion(double ax, int p, Digits& g, char* buf) {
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

// |x| rounded to p significant digits (p >= 1), ties away from zero: by
// exact scaling where it fits, else by to_chars. g.d has room for
// max(p + 1, 8) digits, `buf` for p + 17 bytes.
void significant(double ax, int p, Digits& g, char* buf) {
  std::uint64_t digits;
  int exp10;
  if (scaled_significant(ax, p, digits, exp10)) {
    put_digits(g.d, digits, p);
    g.n = p;
    g.exp = exp10;
  } else {
    significant_by_conversion(ax, p, g, buf);
  }
}

void fill(std::string& out, int w, char c) { out.append(static_cast<std::size_t>(w > 0 ? w : 0), c); }

// A field of w columns appended to out, for a body of len bytes
// right-justified in its first w - after columns (the last `after` stay
// blank). A body with an optional zero (the "0" before a decimal point,
// right after any sign) that is one byte too long stands without it.
// Returns where the body starts and whether its zero is left out; nullptr,
// after filling all w columns with asterisks, when it does not fit.
char* open_field(std::string& out, int w, int after, int len, bool zero_optional, bool& drop_zero) {
  const int cols = w - after;  // negative when not even the blanks fit
  const std::size_t at = out.size();
  out.append(static_cast<std::size_t>(w > 0 ? w : 0), ' ');
  char* field = out.data() + at;
  drop_zero = false;
  if (len <= cols) return field + (cols - len);
  if (zero_optional && len - 1 <= cols) {
    drop_zero = true;
    return field + (cols - (len - 1));
  }
  std::memset(field, '*', static_cast<std::size_t>(w > 0 ? w : 0));
  return nullptr;
}

char* put(char* p, const char* text, int n) {
  std::memcpy(p, text, static_cast<std::size_t>(n));
  return p + n;
}

char* zeros(char* p, int n) {
  for (; n > 0; --n) *p++ = '0';
  return p;
}

// Right-justifies body in w columns. zero_at, when not -1, is the place of
// a zero before the decimal point that is left out when the field is too
// narrow for it; asterisks when the body does not fit even without it.
void place(std::string& out, int w, const char* body, int len, int zero_at) {
  bool drop_zero;
  char* p = open_field(out, w, 0, len, zero_at >= 0, drop_zero);
  if (!p) return;
  if (!drop_zero) {
    put(p, body, len);
  } else {
    p = put(p, body, zero_at);
    put(p, body + zero_at + 1, len - zero_at - 1);
  }
}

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

// The fixed form "[-]i.ffff" of significant digits whose point stands after
// `before` digits ("[-]0.ffff" when before is 0 or less, whole digits past
// the significant ones being zeros), in a field of w columns whose last
// `after` are blank. zero_optional: the digit before the point is a zero
// that is left out when the field is too narrow for it.
void fixed_layout(std::string& out, int w, int after, bool negative, const Digits& g, int before,
                  bool zero_optional) {
  const int whole = before > 0 ? before : 1;
  const int decimals = before <= 0 ? g.n - before : before < g.n ? g.n - before : 0;
  bool drop_zero;
  char* p = open_field(out, w, after, negative + whole + 1 + decimals, zero_optional, drop_zero);
  if (!p) return;
  if (negative) *p++ = '-';
  if (before <= 0) {
    if (!drop_zero) *p++ = '0';
    *p++ = '.';
    p = zeros(p, -before);
    put(p, g.d, g.n);
  } else {
    const int lead = before < g.n ? before : g.n;  // significant digits before the point
    const int from = drop_zero ? 1 : 0;
    p = put(p, g.d + from, lead - from);
    p = zeros(p, before - lead);
    *p++ = '.';
    put(p, g.d + lead, g.n - lead);
  }
}

// Exponent form of the rounded digits g of a value. scale 0: "0.d1...dp"
// with exponent exp+1 (Ew.d); scale 1: "d1.d2...dp" with exponent exp (the
// free-format field). The exponent is "E", its sign and two digits, or its
// sign and three digits from 100 on.
void exponent_layout(std::string& out, int w, bool negative, const Digits& g, int scale) {
  const int e10 = scale == 0 ? g.exp + 1 : g.exp;
  const int ae = e10 < 0 ? -e10 : e10;
  if (ae > 999) {
    fill(out, w, '*');
    return;
  }
  bool drop_zero;
  char* p = open_field(out, w, 0, negative + (scale == 0 ? 2 : 1) + g.n + 4, scale == 0, drop_zero);
  if (!p) return;
  if (negative) *p++ = '-';
  if (scale == 0) {
    if (!drop_zero) *p++ = '0';
    *p++ = '.';
    p = put(p, g.d, g.n);
  } else {
    *p++ = g.d[0];
    *p++ = '.';
    p = put(p, g.d + 1, g.n - 1);
  }
  const char sign = e10 < 0 ? '-' : '+';
  if (ae <= 99) {
    *p++ = 'E';
    *p++ = sign;
  } else {
    *p++ = sign;
    *p++ = static_cast<char>('0' + ae / 100);
  }
  *p++ = static_cast<char>('0' + ae / 10 % 10);
  *p = static_cast<char>('0' + ae % 10);
}

// Room for max(p + 1, 8) digits and for to_chars' text of them.
std::size_t digits_room(int p) { return 2 * static_cast<std::size_t>(p) + 25; }

// Exponent form of x with p significant digits (see exponent_layout).
void exponent_form(std::string& out, int w, double x, int p, int scale) {
  const double ax = std::fabs(x);
  Scratch room(digits_room(p));
  Digits g;
  g.d = room.get();
  if (ax == 0) {
    g.n = p;
    std::memset(g.d, '0', static_cast<std::size_t>(p));
    g.exp = scale == 0 ? -1 : 0;
  } else {
    significant(ax, p, g, room.get() + p + 8);
  }
  const bool negative = x < 0 && ax != 0 && !all_zero(g.d, g.d + g.n);
  exponent_layout(out, w, negative, g, scale);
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
  Scratch room(digits_room(d));
  Digits g;
  g.d = room.get();
  if (ax == 0) {
    // "0." alone keeps its zero; "0.000" may drop it.
    g.n = d;
    std::memset(g.d, '0', static_cast<std::size_t>(d));
    fixed_layout(out, w, 4, false, g, 1, d > 1);
    return;
  }
  significant(ax, d, g, room.get() + d + 8);
  if (g.exp < -1 || g.exp > d - 1) {
    if (scale == 0)  // the same d digits
      exponent_layout(out, w, x < 0, g, 0);
    else
      exponent_form(out, w, x, d + scale, scale);
    return;
  }
  const int before = g.exp + 1;  // 0 ... d
  fixed_layout(out, w, 4, x < 0, g, before, before == 0);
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
  static constexpr double kPow10d[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                       1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                       1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29,
                                       1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37, 1e38, 1e39};
  // A value of w or more integer digits cannot fit in w columns (every
  // double has fewer than 310).
  if (w < 0 || (w <= 39 && !(ax < kPow10d[w]))) {
    fill(out, w, '*');
    return;
  }
  const std::size_t room = static_cast<std::size_t>(d) + (w <= 39 ? 48 : 320);
  Scratch scratch(room);
  char* buf = scratch.get();
  char* b = buf + 1;  // room for the sign
  char* e;
  std::uint64_t q;
  if (d <= kScaledDigits && scaled_fixed(ax, d, q)) {
    // q / 10^d with at least one digit before the point.
    int n = 1;
    while (n < 20 && q >= kPow10[n]) ++n;
    if (n < d + 1) n = d + 1;
    const int before = n - d;
    put_digits(b, q, n);
    std::memmove(b + before + 1, b + before, static_cast<std::size_t>(d));
    b[before] = '.';
    e = b + n + 1;
  } else {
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
    e = r.ptr;
    if (d == 0) *e++ = '.';
  }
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
