// An independent check of the field editing: the same single-precision
// values edited by a Fortran runtime (gfortran, where the machine has it)
// and by our edit routines must give the same fields. In the runtime's own
// rounding exact ties are left out (it breaks them to even, we round them
// away from zero), and so are negative values that round to zero (it keeps
// their minus sign). The boundaries of the exact scaling our digits come
// from are checked apart, with the runtime rounding ties away from zero.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "qv/records.hpp"
#include "qv_testing.hpp"

namespace {

struct Edit {
  char kind;  // F, E, G or I
  int w, d;
};

// The suite's own edits, and fields wider and longer than a float's digits
// (every digit past the value's exact expansion is a zero).
constexpr Edit kEdits[] = {{'F', 10, 2}, {'F', 9, 3},   {'F', 12, 4},  {'F', 15, 3},  {'F', 8, 2},
                           {'F', 7, 1},  {'E', 12, 3},  {'E', 10, 3},  {'G', 9, 4},   {'G', 11, 4},
                           {'G', 12, 4}, {'G', 13, 5},  {'G', 15, 6},  {'G', 9, 3},   {'I', 9, 0},
                           {'F', 41, 8}, {'F', 70, 50}, {'E', 60, 50}, {'G', 60, 45}, {'G', 5, 1}};

std::string ours(const Edit& e, float x) {
  std::string s;
  switch (e.kind) {
    case 'F': qv::edit::F(s, e.w, e.d, x); break;
    case 'E': qv::edit::E(s, e.w, e.d, x); break;
    case 'G': qv::edit::G(s, e.w, e.d, x); break;
    default: qv::edit::I(s, e.w, static_cast<std::int32_t>(x)); break;
  }
  return s;
}

// Whether x is an exact tie for one of the edits, or a negative value that
// one of them prints as zero. A tie is seen in the exact decimal expansion of
// the value: it ends in a 5 right after the last printed place.
bool excluded(float x) {
  for (const Edit& e : kEdits) {
    const std::string s = ours(e, x);
    if (x < 0 && s.find('-') == std::string::npos && s.find('*') == std::string::npos) return true;
  }
  char buf[256];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(x)), std::chars_format::fixed, 160);
  std::string exact(buf, r.ptr);
  while (exact.back() == '0') exact.pop_back();
  if (exact.back() == '.') exact.pop_back();
  const std::size_t point = exact.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(exact.size() - point - 1);
  std::string digits;
  for (char c : exact)
    if (c != '.') digits += c;
  digits.erase(0, digits.find_first_not_of('0'));
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty() || digits.back() != '5') return false;
  for (const Edit& e : kEdits) {
    if (e.kind == 'F' && decimals == e.d + 1) return true;
    if ((e.kind == 'E' || e.kind == 'G') && static_cast<int>(digits.size()) == e.d + 1) return true;
  }
  return false;
}

// Runs a gfortran program that writes each value by each edit, one field a
// line, in the given rounding mode ("RC," rounds ties away from zero; empty
// for the runtime's own), and returns its lines.
std::istringstream gfortran_fields(const qv::testing::TempDir& dir, const std::vector<float>& values,
                                   const std::string& rounding) {
  std::ostringstream bits;
  for (float v : values) bits << std::bit_cast<std::int32_t>(v) << "\n";
  dir.write("values.txt", bits.str());

  std::ostringstream prog;
  prog << "program edits\n  implicit none\n  integer :: i, n, b\n  real(4) :: x\n"
       << "  open(1, file='values.txt')\n  open(2, file='out.txt')\n"
       << "  do n = 1, " << values.size() << "\n    read(1, *) b\n    x = transfer(b, x)\n";
  for (const Edit& e : kEdits) {
    if (e.kind == 'I')
      prog << "    i = int(max(min(x, 2.0e9), -2.0e9))\n    write(2, '(i" << e.w << ")') i\n";
    else
      prog << "    write(2, '(" << rounding << e.kind << e.w << "." << e.d << ")') x\n";
  }
  prog << "  end do\nend program\n";
  dir.write("edits.f90", prog.str());
  const std::string cmd = "cd '" + dir.path().string() + "' && gfortran -O0 -o edits edits.f90 && ./edits";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  return std::istringstream(dir.exists("out.txt") ? dir.read("out.txt") : std::string());
}

// Compares the runtime's fields with ours, field by field, except those
// `skip` names; the number of fields that differ.
template <typename Skip>
int mismatches(const std::vector<float>& values, std::istringstream& out, Skip skip) {
  std::string line;
  int count = 0;
  for (float v : values) {
    for (const Edit& e : kEdits) {
      std::getline(out, line);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      float arg = v;
      if (e.kind == 'I') arg = std::fmax(std::fmin(v, 2.0e9f), -2.0e9f);
      const std::string mine = ours(e, arg);
      if (mine != line && !skip(e, v, mine) && ++count <= 20)
        ADD_FAILURE() << e.kind << e.w << "." << e.d << " of " << v << " (" << std::hexfloat << v << std::defaultfloat
                      << "): runtime \"" << line << "\", ours \"" << mine << "\"";
    }
  }
  return count;
}

bool have_gfortran() { return std::system("command -v gfortran >/dev/null 2>&1") == 0; }

TEST(FortranRuntime, EditsLikeGfortran) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not on this machine";
  qv::testing::TempDir dir;

  std::mt19937 rng(20261212);
  std::vector<float> values;
  for (float v : {0.0f, 1.0f, -1.0f, 0.1f, 99999.0f, 12.5f, 0.05f, 23456.0f, 0.08f, 9999.4f})
    if (!excluded(v)) values.push_back(v);
  while (values.size() < 4000) {
    const int exp10 = static_cast<int>(rng() % 24) - 12;
    const double mag = std::pow(10.0, exp10) * (1.0 + (rng() % 100000) / 11111.1);
    const float x = static_cast<float>((rng() & 1) ? -mag : mag);
    if (!excluded(x)) values.push_back(x);
  }

  std::istringstream out = gfortran_fields(dir, values, "");
  EXPECT_EQ(mismatches(values, out, [](const Edit&, float, const std::string&) { return false; }), 0);
}

// Where the exact scaling of a value changes: exact ties at one to nine
// significant digits, the fifth above all (the stopping program's G13.5);
// the powers of ten and their neighbours, where a value's decade is
// decided; the largest floats; the smallest normal ones and the subnormals.
std::vector<float> scaling_boundaries() {
  std::vector<float> v;
  std::mt19937 rng(20261213);
  // o / 2^k with o odd reads o * 5^k / 10^k: its digits end in a 5, a tie
  // at one digit fewer. For p significant digits o * 5^k has p + 1.
  for (int p = 1; p <= 9; ++p) {
    const double low = std::pow(10.0, p), high = std::pow(10.0, p + 1);
    for (int k = 1; std::pow(5.0, k) < high; ++k) {
      const double five = std::pow(5.0, k);
      const auto first = static_cast<std::uint32_t>(std::ceil(low / five));
      const auto last = static_cast<std::uint32_t>(std::min((high - 1) / five, double{(1 << 24) - 1}));
      for (int n = 0; n < (p == 5 ? 80 : 12) && first <= last; ++n) {
        const std::uint32_t o = (first + rng() % (last - first + 1)) | 1u;
        if (o <= last && o * five < high) v.push_back(std::ldexp(static_cast<float>(o), -k));
      }
    }
    for (int n = 0; n < 8; ++n) {  // whole numbers: 10 * m + 5 of p + 1 digits, times 10^j
      const double m = std::floor(low / 10) + rng() % static_cast<std::uint32_t>(low - low / 10);
      const double tie = (10 * m + 5) * std::pow(10.0, rng() % 4);
      if (static_cast<double>(static_cast<float>(tie)) == tie) v.push_back(static_cast<float>(tie));
    }
  }
  auto with_neighbours = [&v](float x, int n) {
    float below = x, above = x;
    v.push_back(x);
    for (int k = 0; k < n; ++k) {
      below = std::nextafter(below, 0.0f);
      above = std::nextafter(above, FLT_MAX);
      if (below > 0) v.push_back(below);
      if (above != x) v.push_back(above);
    }
  };
  for (int k = -45; k <= 38; ++k) with_neighbours(std::strtof(("1e" + std::to_string(k)).c_str(), nullptr), 2);
  with_neighbours(FLT_MAX, 16);
  with_neighbours(FLT_MIN, 8);
  with_neighbours(std::nextafter(FLT_MIN, 0.0f), 8);  // the largest subnormal
  for (int k = 1; k <= 16; ++k) v.push_back(k * FLT_TRUE_MIN);
  for (int e = -149; e < -126; ++e) v.push_back(std::ldexp(1.0f, e));
  for (int n = 0; n < 100; ++n) v.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(1 + rng() % 0x7FFFFF)));
  const std::size_t positive = v.size();
  for (std::size_t k = 0; k < positive; ++k) v.push_back(-v[k]);
  return v;
}

TEST(FortranRuntime, EditsLikeGfortranAtTheBoundariesOfExactScaling) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran is not on this machine";
  qv::testing::TempDir dir;
  const std::vector<float> values = scaling_boundaries();
  std::istringstream out = gfortran_fields(dir, values, "RC,");
  // Left out: a negative value that a field shows as zero (the runtime
  // keeps its minus sign), and G60.45 from 10^10 on, where the runtime
  // puts the point one place early just below a power of ten.
  auto skip = [](const Edit& e, float x, const std::string& mine) {
    const bool signless_zero = x < 0 && mine.find('-') == std::string::npos && mine.find('*') == std::string::npos;
    return signless_zero || (e.kind == 'G' && e.d == 45 && std::fabs(x) >= 1e10f);
  };
  EXPECT_EQ(mismatches(values, out, skip), 0) << values.size() << " values";
}

}  // namespace
