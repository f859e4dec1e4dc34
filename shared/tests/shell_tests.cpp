// Console routines, code page 866 texts and the program shell.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/shell.hpp"
#include "qv_testing.hpp"

namespace {

using namespace qv::literals;
using qv::testing::crlf;

// Every character of the compile-time table against the C library's own
// conversion of its byte.
TEST(CodePage866, LiteralsAgreeWithIconv) {
  const std::string_view utf8 =
      "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяЁё°№─│┌┐└┘├┤┬┴┼";
  const std::string_view cp = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяЁё°№─│┌┐└┘├┤┬┴┼"_866;
  ASSERT_EQ(cp.size(), 79u);
  iconv_t cd = iconv_open("UTF-8", "CP866");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::string in(cp), out(4 * cp.size(), '\0');
  char* src = in.data();
  char* dst = out.data();
  std::size_t left = in.size(), room = out.size();
  ASSERT_NE(iconv(cd, &src, &left, &dst, &room), static_cast<std::size_t>(-1));
  iconv_close(cd);
  out.resize(out.size() - room);
  EXPECT_EQ(out, utf8);
  EXPECT_EQ("ASCII stays"_866, "ASCII stays");
}

class ConsoleCapture : public ::testing::Test {
 protected:
  void TearDown() override { qv::con().restore(); }
  std::string out_;
};

TEST_F(ConsoleCapture, RedirectedOutputDropsPositionedTexts) {
  qv::con().redirect_for_test(&out_, "", false);
  qv::banner_positioned({{12, 2, "NAME$ignored"}, {13, 2, "ПРОГРАММА$"_866}}, 17);
  qv::con().write_free({"ЭХО"_866, 1.0f});
  qv::con().flush();
  std::string expected = " ";
  expected += "ЭХО"_866;
  expected += "   1.0000000    \r\n";
  EXPECT_EQ(out_, expected);
}

TEST_F(ConsoleCapture, TerminalGetsCursorSequencesAndUtf8) {
  qv::con().redirect_for_test(&out_, "", true);
  qv::banner_positioned({{12, 2, "NAME$ignored"}, {13, 2, "ПРОГРАММА$"_866}}, 17);
  qv::PRINTXY(0, 15, 1, "$");  // nothing written, the cursor moves
  qv::con().write_free({"ЭХО"_866});
  qv::con().flush();
  EXPECT_EQ(out_,
            "\x1b[H\x1b[2J\x1b[3J"
            "\x1b[12;2HNAME"
            "\x1b[13;2HПРОГРАММА"
            "\x1b[17;1H "
            "\x1b[15;1H"
            " ЭХО\r\n");
}

TEST_F(ConsoleCapture, WaitAtTheEndOfInputIsAFileFailure) {
  qv::con().redirect_for_test(&out_, "", false);
  EXPECT_THROW(qv::wait_for_enter(), qv::FileFailure);
  qv::con().redirect_for_test(&out_, "anything typed\n", false);
  EXPECT_NO_THROW(qv::wait_for_enter());
}

TEST_F(ConsoleCapture, BannerLinesArePlainLinesAfterFortyFiveBlankOnes) {
  qv::con().redirect_for_test(&out_, "", false);
  qv::banner_lines({"NAME 1.0", "purpose"});
  qv::con().flush();
  std::string expected;
  for (int i = 0; i < 45; ++i) expected += "  \r\n";
  expected += " NAME 1.0\r\n purpose\r\n";
  EXPECT_EQ(out_, expected);
}

// The probe program: reads "probe.dat", else "probe.tsk"; writes "probe.res".
TEST(Shell, MissingInputWaitsAndLeavesTheDirectoryAlone) {
  qv::testing::TempDir dir;
  dir.write("other.txt", "1 2\n");
  const auto r = qv::testing::run_program("qv_shell_probe", dir, "\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");  // the missing-file lines are positioned: dropped when redirected
  EXPECT_EQ(dir.listing(), "other.txt");
}

TEST(Shell, MissingInputWithStandardInputAtItsEnd) {
  qv::testing::TempDir dir;
  const auto r = qv::testing::run_program("qv_shell_probe", dir, "");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "qv_shell_probe: standard input: the input is empty, but a line is needed\n");
  EXPECT_EQ(dir.listing(), "");
}

TEST(Shell, DataFileBeforeTaskFile) {
  qv::testing::TempDir dir;
  dir.write("PROBE.DAT", "1 2\n");
  dir.write("probe.tsk", "10 20\n");
  const auto r = qv::testing::run_program("qv_shell_probe", dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dir.read("probe.res"), crlf("     3.000\n"));
  EXPECT_EQ(dir.read("probe.tsk"), "10 20\n");  // untouched
  EXPECT_EQ(dir.listing(), "probe.res probe.tsk");
  EXPECT_EQ(r.out, crlf(" sum   3.0000000    \n"));
}

TEST(Shell, TaskFileAloneIsUsedTheSameWay) {
  qv::testing::TempDir dir;
  dir.write("probe.tsk", "10 20\n");
  const auto r = qv::testing::run_program("qv_shell_probe", dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dir.read("probe.res"), crlf("    30.000\n"));
  EXPECT_EQ(dir.listing(), "probe.res");
}

TEST(Shell, FailedReadEndsWithStatusTwoAndKeepsTheInput) {
  qv::testing::TempDir dir;
  dir.write("probe.dat", "1 x\n");
  const auto r = qv::testing::run_program("qv_shell_probe", dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "qv_shell_probe: probe.dat, line 1: \"x\" is not a number\n");
  EXPECT_EQ(dir.listing(), "probe.dat");
}

TEST(Shell, AFaultOfTheProgramIsNeverSuccess) {
  qv::testing::TempDir dir;
  dir.write("probe.dat", "-1 2\n");
  const auto r = qv::testing::run_program("qv_shell_probe", dir);
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err, "qv_shell_probe: internal error: table beyond its work arrays\n");
  EXPECT_EQ(dir.listing(), "probe.dat");
}

}  // namespace
