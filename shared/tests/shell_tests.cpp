// Console routines, code page 866 texts and the program shell.
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/stat.h>

#include <functional>
#include <filesystem>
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
  // The expected text as UTF-8 in the source; the converted code page bytes must equal it byte for
  // byte.
  const std::string_view utf8 =
      "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяЁё°№─│┌┐└┘├┤┬┴┼";
  // The same characters through the _866 literal, one byte per character, so 79 characters give
  // the 79 bytes asserted before any conversion.
  const std::string_view cp = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяЁё°№─│┌┐└┘├┤┬┴┼"_866;
  ASSERT_EQ(cp.size(), 79u);
  // iconv_open signals failure with (iconv_t)-1, so the descriptor is checked before use.
  iconv_t cd = iconv_open("UTF-8", "CP866");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  // Four output bytes per input byte is the most one UTF-8 character needs, so a single iconv call
  // converts the whole text; iconv advances src and dst and counts down left and room.
  std::string in(cp), out(4 * cp.size(), '\0');
  char* src = in.data();
  char* dst = out.data();
  std::size_t left = in.size(), room = out.size();
  ASSERT_NE(iconv(cd, &src, &left, &dst, &room), static_cast<std::size_t>(-1));
  iconv_close(cd);
  // After the call, room holds the unused tail of the buffer; trimming it leaves exactly the bytes
  // produced.
  out.resize(out.size() - room);
  EXPECT_EQ(out, utf8);
  // Bytes below 128 pass the literal unchanged.
  EXPECT_EQ("ASCII stays"_866, "ASCII stays");
}

// Each test routes the console into out_; TearDown restores the real console, so a failed
// assertion does not leave later tests captured.
class ConsoleCapture : public ::testing::Test {
 protected:
  void TearDown() override { qv::con().restore(); }
  std::string out_;
};

TEST_F(ConsoleCapture, RedirectedOutputDropsPositionedTexts) {
  qv::con().redirect_for_test(&out_, "", false);
  // Redirected, the positioned banner texts and its closing blank are dropped; only the
  // free-format line reaches out_.
  qv::banner_positioned({{12, 2, "NAME$ignored"}, {13, 2, "ПРОГРАММА$"_866}}, 17);
  qv::con().write_free({"ЭХО"_866, 1.0f});
  qv::con().flush();
  std::string expected = " ";
  expected += "ЭХО"_866;
  // The real 1.0 in its free-format field, after the text and before the CR LF line end.
  expected += "   1.0000000    \r\n";
  EXPECT_EQ(out_, expected);
}

TEST_F(ConsoleCapture, TerminalGetsCursorSequencesAndUtf8) {
  qv::con().redirect_for_test(&out_, "", true);
  qv::banner_positioned({{12, 2, "NAME$ignored"}, {13, 2, "ПРОГРАММА$"_866}}, 17);
  // A text of only "$" writes nothing but still positions the cursor, giving the row-15 sequence
  // below.
  qv::PRINTXY(0, 15, 1, "$");  // nothing written, the cursor moves
  qv::con().write_free({"ЭХО"_866});
  qv::con().flush();
  // On a terminal: home and clear, each text at its row and column cut at its '$', the closing
  // blank at row 17, the cursor move, then the free line with its leading blank, the code page
  // bytes shown as UTF-8.
  EXPECT_EQ(out_,
            "\x1b[H\x1b[2J"  // the screen only: the scroll-back stays
            "\x1b[12;2HNAME"
            "\x1b[13;2HПРОГРАММА"
            "\x1b[17;1H "
            "\x1b[15;1H"
            " ЭХО\r\n");
}

// The end of a run leaves the terminal's cursor at the start of a line, and
// adds no empty line where it already stands there.
TEST_F(ConsoleCapture, RunEndsOnAFreshLine) {
  // Each case runs output, then finish(), which must leave exactly the given tail.
  struct Case {
    const char* what;
    bool terminal;
    std::function<void()> run;
    std::string_view ending;
  };
  const auto banner = [] { qv::banner_positioned({{19, 2, "NAME$"}}, 24); };
  const Case cases[] = {
      {"after the banner's closing blank", true, banner, "\x1b[24;1H \r\n"},
      {"after a line", true, [&] { banner(); qv::con().write_free({"line"}); }, " line\r\n"},
      {"at column 1 of an empty row", true, [] { qv::banner_positioned({{10, 2, "NAME$"}}, 15, "$"); },
       "\x1b[15;1H"},
      {"redirected", false, banner, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared and redirected again per case, so no case sees another's output.
    out_.clear();
    qv::con().redirect_for_test(&out_, "", c.terminal);
    c.run();
    qv::con().finish();
    EXPECT_TRUE(out_.ends_with(c.ending)) << out_;
    EXPECT_FALSE(out_.ends_with("\r\n\r\n")) << out_;
    if (!c.terminal) {
      EXPECT_EQ(out_, "");
    }
    // finish a second time must not add another line end.
    const std::string once = out_;
    qv::con().finish();  // a second end adds nothing
    EXPECT_EQ(out_, once);
  }
}

TEST_F(ConsoleCapture, WaitAtTheEndOfInputIsAFileFailure) {
  qv::con().redirect_for_test(&out_, "", false);
  // With standard input empty, waiting for Enter throws FileFailure; any typed line ends the wait
  // normally.
  EXPECT_THROW(qv::wait_for_enter(), qv::FileFailure);
  qv::con().redirect_for_test(&out_, "anything typed\n", false);
  EXPECT_NO_THROW(qv::wait_for_enter());
}

TEST_F(ConsoleCapture, BannerLinesArePlainLinesAfterFortyFiveBlankOnes) {
  qv::con().redirect_for_test(&out_, "", false);
  qv::banner_lines({"NAME 1.0", "purpose"});
  qv::con().flush();
  std::string expected;
  // 45 lines of two blanks, then each banner line after one leading blank.
  for (int i = 0; i < 45; ++i) expected += "  \r\n";
  expected += " NAME 1.0\r\n purpose\r\n";
  EXPECT_EQ(out_, expected);
}

// The probe program: reads "probe.dat", else "probe.tsk"; writes "probe.res",
// the sum and a line of text.
const std::string kNote = " the sum of the two values read from the task file, written by the probe\n";

TEST(Shell, MissingInputWaitsAndLeavesTheDirectoryAlone) {
  qv::testing::TempDir dir;
  dir.write("other.txt", "1 2\n");
  // The third argument is the standard input: one empty line ends the wait, the run ends with
  // status 0 and no file is created.
  const auto r = qv::testing::run_program("qv_shell_probe", dir, "\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");  // the missing-file lines are positioned: dropped when redirected
  EXPECT_EQ(dir.listing(), "other.txt");
}

TEST(Shell, MissingInputWithStandardInputAtItsEnd) {
  qv::testing::TempDir dir;
  const auto r = qv::testing::run_program("qv_shell_probe", dir, "");
  // With nothing to read, the wait fails: status 2 and the message on standard error.
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "qv_shell_probe: standard input: the input is empty, but a line is needed\n");
  EXPECT_EQ(dir.listing(), "");
}

TEST(Shell, DataFileBeforeTaskFile) {
  qv::testing::TempDir dir;
  // "PROBE.DAT" in capitals is still found and wins over the task file; it is deleted after the
  // results, while the task file stays.
  dir.write("PROBE.DAT", "1 2\n");
  dir.write("probe.tsk", "10 20\n");
  const auto r = qv::testing::run_program("qv_shell_probe", dir);
  EXPECT_EQ(r.status, 0);
  // 1 + 2 = 3 in a ten-character field, then the note; crlf gives the lines CR LF ends.
  EXPECT_EQ(dir.read("probe.res"), crlf("     3.000\n" + kNote));
  EXPECT_EQ(dir.read("probe.tsk"), "10 20\n");  // untouched
  EXPECT_EQ(dir.listing(), "probe.res probe.tsk");
  EXPECT_EQ(r.out, crlf(" sum   3.0000000    \n"));
}

TEST(Shell, TaskFileAloneIsUsedTheSameWay) {
  qv::testing::TempDir dir;
  dir.write("probe.tsk", "10 20\n");
  const auto r = qv::testing::run_program("qv_shell_probe", dir);
  EXPECT_EQ(r.status, 0);
  // From the task file: 10 + 20 = 30, and the task file is deleted.
  EXPECT_EQ(dir.read("probe.res"), crlf("    30.000\n" + kNote));
  EXPECT_EQ(dir.listing(), "probe.res");
}

TEST(Shell, FailedReadEndsWithStatusTwoAndKeepsTheInput) {
  qv::testing::TempDir dir;
  dir.write("probe.dat", "1 x\n");
  const auto r = qv::testing::run_program("qv_shell_probe", dir);
  EXPECT_EQ(r.status, 2);
  // The message names the file, the line and the field that failed; no result file is created.
  EXPECT_EQ(r.err, "qv_shell_probe: probe.dat, line 1: \"x\" is not a number\n");
  EXPECT_EQ(dir.listing(), "probe.dat");
}

// Failures found after the input was deleted: the input is still there.
TEST(Shell, AFailureAfterTheInputWasDeletedKeepsIt) {
  // Each case gives the input, a file size passed to run_program, what stands at the result's name
  // beforehand, the expected status and a part of the error text.
  const struct {
    const char* what;
    const char* input;
    long long file_size;
    std::string_view result;  // what stands under the result's name beforehand
    int status;
    const char* message;
  } cases[] = {
      {"a full disk at the close", "1 2\n", 80, "", 2, "probe.res: cannot write the file: File too large"},
      {"a result name that is a folder", "1 2\n", -1, "dir", 2, "probe.res: this name stands for a directory"},
      {"a result name that is a device", "1 2\n", -1, "dev", 2, "probe.res: this name stands for a directory"},
      {"a result name that is a pipe", "1 2\n", -1, "fifo", 2, "probe.res: this name stands for a directory"},
      {"a sum that is no number", "3e38 3e38\n", -1, "", 3, "probe.res, record 1: value 1 is Infinity"},
      {"a fault of the program", "-1 2\n", -1, "", 3, "internal error: table beyond its work arrays"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    qv::testing::TempDir dir;
    dir.write("probe.dat", c.input);
    const std::string res = (dir.path() / "probe.res").string();
    // The result name made a directory, a link to /dev/full, or a FIFO; the expectations give the
    // same message for all three.
    if (c.result == "dir") std::filesystem::create_directory(res);
    if (c.result == "dev") std::filesystem::create_symlink("/dev/full", res);
    if (c.result == "fifo") {
      ASSERT_EQ(::mkfifo(res.c_str(), 0644), 0);
    }
    const auto r = qv::testing::run_program("qv_shell_probe", dir, "\n", {c.file_size});
    EXPECT_EQ(r.status, c.status);
    // A search rather than equality, since the error text also carries the program's name.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // In every case the input file is left as it was written.
    EXPECT_EQ(dir.read("probe.dat"), c.input);
  }
}

TEST(Shell, AFaultOfTheProgramIsNeverSuccess) {
  qv::testing::TempDir dir;
  dir.write("probe.dat", "-1 2\n");
  const auto r = qv::testing::run_program("qv_shell_probe", dir);
  // An internal fault ends with status 3, distinct from 0 and from the status 2 of file failures.
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err, "qv_shell_probe: internal error: table beyond its work arrays\n");
  EXPECT_EQ(dir.listing(), "probe.dat");
}

}  // namespace
