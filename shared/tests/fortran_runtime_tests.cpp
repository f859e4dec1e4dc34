// An independent check of the field editing: the same single-precision
// values edited by a Fortran runtime (gfortran, where the machine has it)
// and by our edit routines must give the same fields. Exact ties are left
// out (that runtime breaks them to even, we round them away from zero), and
// so are negative values that round to zero (it keeps their minus sign).
#include <gtest/gtest.h>

#include <bit>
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

TEST(FortranRuntime, EditsLikeGfortran) {
  if (std::system("command -v gfortran >/dev/null 2>&1") != 0) GTEST_SKIP() << "gfortran is not on this machine";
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
      prog << "    write(2, '(" << e.kind << e.w << "." << e.d << ")') x\n";
  }
  prog << "  end do\nend program\n";
  dir.write("edits.f90", prog.str());
  const std::string cmd = "cd '" + dir.path().string() + "' && gfortran -O0 -o edits edits.f90 && ./edits";
  ASSERT_EQ(std::system(cmd.c_str()), 0);

  std::istringstream out(dir.read("out.txt"));
  std::string line;
  int mismatches = 0;
  for (float v : values) {
    for (const Edit& e : kEdits) {
      std::getline(out, line);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      float arg = v;
      if (e.kind == 'I') arg = std::fmax(std::fmin(v, 2.0e9f), -2.0e9f);
      const std::string mine = ours(e, arg);
      if (mine != line && ++mismatches <= 20)
        ADD_FAILURE() << e.kind << e.w << "." << e.d << " of " << v << ": runtime \"" << line << "\", ours \"" << mine
                      << "\"";
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
