// An independent check of free-format reading: the same generated task file
// read by a Fortran runtime (gfortran, where the machine has it) and by our
// reader must give the same single-precision values, bit for bit. The file
// mixes every form a hand-written task may hold: numbers with and without
// point and exponent (E or D), signs, long mantissas, values too small for a
// real, separators of blanks, tabs, commas and line ends, blank lines, empty
// places between commas, r*v and r* repeats, and "/". Numbers too large for
// a real are left out: that runtime reads them as Infinity, ours refuses them;
// so are decimal commas, which ours refuses too.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "qv/records.hpp"
#include "qv_testing.hpp"

namespace {

constexpr int kStatements = 40000;
constexpr int kValues = 5;  // variables of one read statement

// A number text of a form the reader takes.
std::string number(std::mt19937& rng) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::string s;
  if (pick(3) == 0) s += pick(2) ? "-" : "+";
  const int before = pick(4) == 0 ? 0 : 1 + pick(pick(5) == 0 ? 30 : 6);
  for (int i = 0; i < before; ++i) s += static_cast<char>('0' + pick(10));
  const int form = pick(4);  // 0 integer, 1 point, 2 point and exponent, 3 exponent
  if (form == 1 || form == 2 || before == 0) {
    s += '.';
    const int after = (before == 0 ? 1 : 0) + pick(pick(5) == 0 ? 40 : 7);
    for (int i = 0; i < after; ++i) s += static_cast<char>('0' + pick(10));
  }
  if (form >= 2) {
    s += "eEdD"[pick(4)];
    if (pick(2)) s += pick(2) ? "-" : "+";
    // Down to far below the smallest real; up to within the largest.
    const char last = s.back();
    const bool negative = last == '-';
    s += std::to_string(negative ? pick(60) : pick(37 - before));
  }
  return s;
}

// The values of one read statement, with the separators and line ends
// between them; it ends with a line end. An empty place is written only
// right after a comma; a comma first in the statement is one only when no
// blank line comes before it.
std::string statement(std::mt19937& rng) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::string s;
  int given = 0;
  const bool blank_line = pick(8) == 0;
  if (blank_line) s += "\n";
  bool after_comma = false;
  if (pick(16) == 0) {
    s += "  ,";
    after_comma = true;
    if (!blank_line) given = 1;
  }
  while (given < kValues) {
    const int kind = pick(16);
    if (kind == 0 && after_comma) {
      s += pick(2) ? "," : " ,";  // an empty place
      ++given;
      continue;
    }
    if (kind == 1) {
      const int r = 1 + pick(3);
      s += std::to_string(r) + "*" + (pick(3) ? number(rng) : "");
      given += r;
    } else if (kind == 2 && given > 0) {
      s += "/";
      break;
    } else {
      s += number(rng);
      ++given;
    }
    // The separator: blanks or a tab, a comma with blanks around it, or a line end.
    const int sep = pick(6);
    after_comma = sep == 1 || sep == 2;
    switch (sep) {
      case 0: s += "\n"; break;
      case 1: s += " , "; break;
      case 2: s += ","; break;
      case 3: s += "\t"; break;
      default: s += std::string(1 + pick(3), ' '); break;
    }
  }
  if (s.back() != '\n') s += pick(4) ? "\n" : " 99 trailing text\n";
  return s;
}

// A bare comma between two digits in a line whose values are separated by
// blanks, or in a line of two values parted by that comma alone, is a
// decimal comma to our reader (a failure), two values to that runtime. One
// blank before the first such comma of a line makes its commas separators to
// both.
std::string commas_as_separators(std::string_view text) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end + 1;
    const std::string_view line = text.substr(start, end - start);
    std::size_t at = std::string_view::npos;
    const std::string_view values = line.substr(0, line.find('/'));
    if (line.find_first_of(" \t") != std::string_view::npos ||
        std::count(values.begin(), values.end(), ',') == 1) {
      for (std::size_t i = 1; i + 1 < line.size() && at == std::string_view::npos; ++i)
        if (line[i] == ',' && digit(line[i - 1]) && digit(line[i + 1])) at = i;
    }
    if (at == std::string_view::npos) {
      out += line;
    } else {
      out += line.substr(0, at);
      out += ' ';
      out += line.substr(at);
    }
    start = end;
  }
  return out;
}

TEST(FortranRuntime, ReadsLikeGfortran) {
  if (std::system("command -v gfortran >/dev/null 2>&1") != 0) GTEST_SKIP() << "gfortran is not on this machine";
  qv::testing::TempDir dir;
  std::mt19937 rng(20261213);
  std::string task;
  for (int n = 0; n < kStatements; ++n) task += statement(rng);
  task = commas_as_separators(task);
  dir.write("task.txt", task);

  std::ostringstream prog;
  prog << "program reads\n  implicit none\n  integer :: n, i\n  real(4) :: a(" << kValues << ")\n"
       << "  open(1, file='task.txt', status='old')\n  open(2, file='out.txt')\n"
       << "  do n = 1, " << kStatements << "\n    a = -7.0\n    read(1, *) a\n"
       << "    write(2, '(" << kValues << "(i0,1x))') (transfer(a(i), 0), i = 1, " << kValues << ")\n"
       << "  end do\nend program\n";
  dir.write("reads.f90", prog.str());
  const std::string cmd = "cd '" + dir.path().string() + "' && gfortran -O0 -o reads reads.f90 && ./reads";
  ASSERT_EQ(std::system(cmd.c_str()), 0);

  qv::Unit u(1);
  u.open_existing((dir.path() / "task.txt").string());
  std::istringstream theirs(dir.read("out.txt"));
  int mismatches = 0;
  for (int n = 0; n < kStatements; ++n) {
    std::vector<float> a(kValues, -7.0f);
    u.read({std::span<float>(a)});
    for (int i = 0; i < kValues; ++i) {
      std::int32_t bits = 0;
      theirs >> bits;
      if (std::bit_cast<std::int32_t>(a[static_cast<std::size_t>(i)]) != bits && ++mismatches <= 20)
        ADD_FAILURE() << "statement " << n + 1 << ", value " << i + 1 << ": runtime "
                      << std::bit_cast<float>(bits) << ", ours " << a[static_cast<std::size_t>(i)];
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
