// Console routines, code page 866 texts and the program shell.
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/stat.h>

#include <functional>
#include <filesystem>
#include <span>
#include <string>

#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/refusal.hpp"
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

// Redirected, a positioned text is a plain line of its own, indented to its
// column; the line output after the banner's closing blank goes on from it,
// as on the screen. The bytes follow the locale: code page 866 in the C
// locale, UTF-8 in a UTF-8 one.
TEST_F(ConsoleCapture, RedirectedOutputTurnsPositionedTextsIntoLines) {
  const auto run = [] {
    qv::banner_positioned({{12, 2, "NAME$ignored"}, {13, 2, "ПРОГРАММА$"_866}, {14, 28, "note$"}}, 17);
    qv::con().write_free({"ЭХО"_866, 1.0f});
    qv::PRINTXY(0, 18, 2, "MISSING$");
    qv::PRINTXY(0, 15, 1, "$");  // a cursor move ends the line and writes nothing
    qv::con().finish();
  };
  qv::con().redirect_for_test(&out_, "", false, false);
  run();
  EXPECT_EQ(out_, crlf(" NAME\n ") + std::string("ПРОГРАММА"_866) + crlf("\n                           note\n  ") +
                      std::string("ЭХО"_866) +
                      crlf("   1.0000000    \n MISSING\n"));
  out_.clear();
  qv::con().redirect_for_test(&out_, "", false, true);
  run();
  EXPECT_EQ(out_, crlf(" NAME\n ПРОГРАММА\n                           note\n  ЭХО   1.0000000    \n MISSING\n"));
}

TEST(Console, LocaleDecidesTheCharacterSet) {
  struct Case {
    const char *lc_all, *lc_ctype, *lang;
    bool utf8;
  };
  const Case cases[] = {
      {"C.UTF-8", nullptr, nullptr, true},   {"", "ru_RU.utf8", nullptr, true},
      {nullptr, nullptr, "en_US.UTF-8", true}, {"C", nullptr, "en_US.UTF-8", false},
      {"POSIX", nullptr, nullptr, false},      {nullptr, nullptr, nullptr, false},
      {nullptr, "ru_RU.CP866", "en_US.UTF-8", false},
  };
  const auto set = [](const char* var, const char* value) {
    if (value)
      ::setenv(var, value, 1);
    else
      ::unsetenv(var);
  };
  for (const Case& c : cases) {
    set("LC_ALL", c.lc_all);
    set("LC_CTYPE", c.lc_ctype);
    set("LANG", c.lang);
    EXPECT_EQ(qv::locale_is_utf8(), c.utf8) << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_ctype ? c.lc_ctype : "-")
                                            << " " << (c.lang ? c.lang : "-");
  }
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_CTYPE");
  ::unsetenv("LANG");
}

TEST_F(ConsoleCapture, TerminalGetsCursorSequencesAndUtf8) {
  qv::con().redirect_for_test(&out_, "", true);
  qv::banner_positioned({{12, 2, "NAME$ignored"}, {13, 2, "ПРОГРАММА$"_866}}, 17);
  qv::PRINTXY(0, 15, 1, "$");  // nothing written, the cursor moves
  qv::con().write_free({"ЭХО"_866});
  qv::con().flush();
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
      {"redirected, after the banner's closing blank", false, banner, " NAME\r\n \r\n"},
      {"redirected, after a line", false, [&] { banner(); qv::con().write_free({"line"}); }, "  line\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    out_.clear();
    qv::con().redirect_for_test(&out_, "", c.terminal);
    c.run();
    qv::con().finish();
    EXPECT_TRUE(out_.ends_with(c.ending)) << out_;
    EXPECT_FALSE(out_.ends_with("\r\n\r\n")) << out_;
    const std::string once = out_;
    qv::con().finish();  // a second end adds nothing
    EXPECT_EQ(out_, once);
  }
}

TEST_F(ConsoleCapture, TheEndOfInputEndsTheWaitToo) {
  qv::con().redirect_for_test(&out_, "", false);
  EXPECT_FALSE(qv::con().wait_line());
  EXPECT_NO_THROW(qv::wait_for_enter());
  qv::con().redirect_for_test(&out_, "anything typed\n", false);
  EXPECT_TRUE(qv::con().wait_line());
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

// The probe program: reads "probe.dat", else "probe.tsk"; writes "probe.res",
// the sum and a line of text.
const std::string kNote = " the sum of the two values read from the task file, written by the probe\n";

// No input file: the missing-file lines reach a redirected console as plain
// lines, the wait ends at a line or at the end of standard input, nothing is
// made or removed, and the run ends with status 1.
TEST(Shell, MissingInputSaysSoAndEndsWithNothingComputed) {
  for (const char* typed : {"\n", ""}) {
    SCOPED_TRACE(*typed ? "a line typed" : "standard input at its end");
    qv::testing::TempDir dir;
    dir.write("other.txt", "1 2\n");
    dir.write("probe.res", "an earlier run's result\n");
    const auto r = qv::testing::run_program("qv_shell_probe", dir, typed);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, crlf(" Probe\n ") + std::string("Пробная программа"_866) +
                         crlf("\n \n INPUT FILE NOT EXIST!!!\n ") +
                         std::string("ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"_866) + "\r\n");
    EXPECT_EQ(dir.listing(), "other.txt probe.res");
    EXPECT_EQ(dir.read("probe.res"), "an earlier run's result\n");
  }
}

// The console follows the locale through a pipe as on a terminal: UTF-8 in
// a UTF-8 locale, the code page 866 bytes in any other.
TEST(Shell, RedirectedConsoleFollowsTheLocale) {
  struct Case {
    const char* locale;
    std::string missing;
  };
  const Case cases[] = {
      {"C.UTF-8", " ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!\r\n"},
      {"ru_RU.UTF-8", " ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!\r\n"},
      {"C", " " + std::string("ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"_866) + "\r\n"},
      {"POSIX", " " + std::string("ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"_866) + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    qv::testing::TempDir dir;
    qv::testing::RunLimits options;
    options.locale = c.locale;
    const auto r = qv::testing::run_program("qv_shell_probe", dir, "\n", options);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.ends_with(c.missing)) << r.out;
  }
}

// A file-size limit does not kill the run by its signal: the write fails and
// the file layer names the file (status 2), the input kept.
TEST(Shell, AFileSizeLimitIsAFileFailure) {
  qv::testing::TempDir dir;
  dir.write("probe.dat", "1 2\n");
  qv::testing::RunLimits limits;
  limits.file_size = 80;
  limits.ignore_file_size_signal = false;
  const auto r = qv::testing::run_program("qv_shell_probe", dir, "\n", limits);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("probe.res: cannot write the file: File too large"), std::string::npos) << r.err;
  EXPECT_EQ(dir.read("probe.dat"), "1 2\n");
}

// An input name that stands for a directory, a device or a pipe is not taken
// for a missing file: the file layer fails naming it.
TEST(Shell, AnInputThatIsNoFileIsAFileFailure) {
  qv::testing::TempDir dir;
  std::filesystem::create_directory(dir.path() / "probe.dat");
  dir.write("probe.tsk", "10 20\n");
  const auto r = qv::testing::run_program("qv_shell_probe", dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "qv_shell_probe: probe.dat: this name stands for a directory, a device or a pipe, not a file\n");
  EXPECT_EQ(dir.read("probe.tsk"), "10 20\n");
}

// A run that computes nothing, a refused task (status 1) or a read that
// fails before anything is computed (status 2): the input kept, and the
// program's result files that exist left without records, none created, so
// that an earlier run's results cannot pass for this run's.
TEST(Shell, ARunThatComputesNothingKeepsItsInputAndEmptiesItsResults) {
  const struct {
    const char* input;
    int status;
    const char* out_end;
    const char* err;
  } cases[] = {
      {"7 2\n", 1, " The first value must not be 7!!! a=   7.0000000    \r\n", ""},
      {"1 x\n", 2, "", "qv_shell_probe: probe.dat, line 1: \"x\" is not a number\n"},
  };
  for (const auto& c : cases) {
    for (bool earlier : {true, false}) {
      SCOPED_TRACE(std::string(c.input) + (earlier ? " an earlier result" : " no earlier result"));
      qv::testing::TempDir dir;
      dir.write("probe.dat", c.input);
      if (earlier) dir.write("PROBE.RES", "an earlier run's result\n");
      const auto r = qv::testing::run_program("qv_shell_probe", dir);
      EXPECT_EQ(r.status, c.status);
      EXPECT_EQ(r.err, c.err);
      EXPECT_TRUE(r.out.ends_with(c.out_end)) << r.out;
      EXPECT_EQ(dir.read("probe.dat"), c.input);
      EXPECT_EQ(dir.listing(), earlier ? "PROBE.RES probe.dat" : "probe.dat");
      if (earlier) {
        EXPECT_EQ(dir.read("PROBE.RES"), "");
      }
    }
  }
}

TEST(Shell, DataFileBeforeTaskFile) {
  qv::testing::TempDir dir;
  dir.write("PROBE.DAT", "1 2\n");
  dir.write("probe.tsk", "10 20\n");
  const auto r = qv::testing::run_program("qv_shell_probe", dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dir.read("probe.res"), crlf("     3.000\n" + kNote));
  EXPECT_EQ(dir.read("probe.tsk"), "10 20\n");  // untouched
  EXPECT_EQ(dir.listing(), "probe.res probe.tsk");
  EXPECT_TRUE(r.out.ends_with(crlf(" sum   3.0000000    \n"))) << r.out;
}

TEST(Shell, TaskFileAloneIsUsedTheSameWay) {
  qv::testing::TempDir dir;
  dir.write("probe.tsk", "10 20\n");
  const auto r = qv::testing::run_program("qv_shell_probe", dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dir.read("probe.res"), crlf("    30.000\n" + kNote));
  EXPECT_EQ(dir.listing(), "probe.res");
}


// Failures found after the input was deleted: the input is still there.
TEST(Shell, AFailureAfterTheInputWasDeletedKeepsIt) {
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
    if (c.result == "dir") std::filesystem::create_directory(res);
    if (c.result == "dev") std::filesystem::create_symlink("/dev/full", res);
    if (c.result == "fifo") {
      ASSERT_EQ(::mkfifo(res.c_str(), 0644), 0);
    }
    const auto r = qv::testing::run_program("qv_shell_probe", dir, "\n", {c.file_size});
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(dir.read("probe.dat"), c.input);
  }
}

// A fault found while the results are written (a result that is no number)
// leaves no partial result: the file this run made is removed, an earlier
// one emptied, as after a refusal.
TEST(Shell, AFaultWhileTheResultsAreWrittenLeavesNoPartialResult) {
  for (const bool earlier : {true, false}) {
    SCOPED_TRACE(earlier ? "an earlier result" : "no earlier result");
    qv::testing::TempDir dir;
    dir.write("probe.dat", "3e38 3e38\n");
    if (earlier) dir.write("probe.res", "an earlier run's result\n");
    const auto r = qv::testing::run_program("qv_shell_probe", dir);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(dir.listing(), earlier ? "probe.dat probe.res" : "probe.dat");
    if (earlier) {
      EXPECT_EQ(dir.read("probe.res"), "");
    }
  }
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

namespace {

// The physical ranges of input values: a value outside (or no number) is
// named with its unit and its range, in the program's language; a bound is
// shown as the shortest decimal of its single-precision value.
TEST(Bounds, ValuesOutsideTheirRangeAreNamedWithUnitAndRange) {
  using namespace qv::literals;
  const qv::Bound length{"Length", "L", "m", 1.0f, 3000.0f};
  const qv::Bound viscosity{"Kinematic viscosity", "nu", "m2/s", 0.3e-6f, 3.0e-6f};
  const qv::Bound cb{"ДЛ. КОЭФФИЦИЕНТ"_866.data(), "CB", "", 0.3f, 0.95f};
  EXPECT_FALSE(qv::out_of_bound(1.0f, length));
  EXPECT_FALSE(qv::out_of_bound(3000.0f, length));
  const auto too_long = qv::out_of_bound(3000.5f, length);
  ASSERT_TRUE(too_long);
  EXPECT_EQ(too_long->text, "Length L must be 1 to 3000 m!!! L=");
  EXPECT_EQ(too_long->values, std::vector<float>{3000.5f});
  const auto nan = qv::out_of_bound(std::nanf(""), length);
  ASSERT_TRUE(nan);
  const auto nu = qv::out_of_bound(1.188f, viscosity);
  ASSERT_TRUE(nu);
  EXPECT_EQ(nu->text, "Kinematic viscosity nu must be 3E-07 to 3E-06 m2/s!!! nu=");
  const auto russian = qv::out_of_bound(5.0f, cb, qv::Language::Russian);
  ASSERT_TRUE(russian);
  EXPECT_EQ(russian->text, std::string("ДЛ. КОЭФФИЦИЕНТ CB ВНЕ ДИАПАЗОНА 0.3 ... 0.95!!! CB="_866));

  struct Case { float x; const char* text; };
  const Case texts[] = {{0.0f, "0"}, {900.0f, "900"}, {1.1f, "1.1"}, {1e-4f, "0.0001"}, {5e-5f, "5E-05"},
                        {1e6f, "1E+06"}, {-2.5f, "-2.5"}, {1e30f, "1E+30"}};
  for (const Case& c : texts) EXPECT_EQ(qv::bound_text(c.x), c.text) << c.x;

  EXPECT_FALSE(qv::not_one_of(1.0f, "SW", {0.0f, 1.0f}));
  const auto sw = qv::not_one_of(2.0f, "SW", {0.0f, 1.0f});
  ASSERT_TRUE(sw);
  EXPECT_EQ(sw->text, "Switch SW must be 0 or 1!!! SW=");
  const auto screws = qv::not_one_of(0.5f, "Nscrew", {0.0f, 1.0f, 2.0f});
  ASSERT_TRUE(screws);
  EXPECT_EQ(screws->text, "Switch Nscrew must be 0, 1 or 2!!! Nscrew=");
  // A list kept in a program's table, and the Russian line.
  static constexpr float kVariants[] = {2.0f, 4.0f};
  EXPECT_FALSE(qv::not_one_of(4.0f, "C(25)", std::span<const float>(kVariants)));
  const auto variant = qv::not_one_of(3.0f, "C(25)", std::span<const float>(kVariants), qv::Language::Russian);
  ASSERT_TRUE(variant);
  EXPECT_EQ(variant->text, std::string("ПЕРЕКЛЮЧАТЕЛЬ C(25) ДОЛЖЕН БЫТЬ 2 ИЛИ 4!!! C(25)="_866));
  EXPECT_EQ(variant->values, std::vector<float>{3.0f});
}

}  // namespace

namespace {

// A bound that admits 0 as "not given", and a table whose rows are checked
// only where the input uses their value; rows are checked in table order.
struct Boat {
  float length, area, cb, waves;
};
bool in_waves(const Boat& b) { return b.waves >= 1.0f; }
constexpr qv::Range<Boat> kBoatRanges[] = {
    {&Boat::length, {"Length", "L", "m", 1.0f, 3000.0f}},
    {&Boat::area, {"Lateral area", "AL", "m2", 0.01f, 3.0e5f, true}},
    {&Boat::cb, {"Block coefficient", "Cb", "", 0.1f, 1.0f}, in_waves},
};

TEST(Bounds, ZeroAdmittedAndValuesCheckedWhereUsed) {
  using namespace qv::literals;
  struct Case {
    Boat boat;
    const char* text;  // nullptr: within the ranges
    float value = 0.0f;
  };
  const Case cases[] = {
      {{100.0f, 0.0f, 0.7f, 2.0f}, nullptr},
      {{100.0f, -0.0f, 0.7f, 2.0f}, nullptr},
      {{100.0f, 1500.0f, 5.0f, 0.5f}, nullptr},  // no waves: Cb is not used
      {{100.0f, -5.0f, 0.7f, 2.0f}, "Lateral area AL must be 0 or 0.01 to 300000 m2!!! AL=", -5.0f},
      {{100.0f, 0.001f, 0.7f, 2.0f}, "Lateral area AL must be 0 or 0.01 to 300000 m2!!! AL=", 0.001f},
      {{100.0f, 1500.0f, 5.0f, 1.0f}, "Block coefficient Cb must be 0.1 to 1!!! Cb=", 5.0f},
      {{0.0f, -5.0f, 5.0f, 1.0f}, "Length L must be 1 to 3000 m!!! L=", 0.0f},
  };
  for (const Case& c : cases) {
    const auto refused = qv::first_out_of_range(c.boat, kBoatRanges);
    if (!c.text) {
      EXPECT_FALSE(refused) << refused->text;
      continue;
    }
    ASSERT_TRUE(refused) << c.text;
    EXPECT_EQ(refused->text, c.text);
    EXPECT_EQ(refused->values, std::vector<float>{c.value});
  }
  const auto russian = qv::out_of_bound(-1.0f, kBoatRanges[1].bound, qv::Language::Russian);
  ASSERT_TRUE(russian);
  EXPECT_EQ(russian->text, std::string("Lateral area AL ВНЕ ДИАПАЗОНА 0 ИЛИ 0.01 ... 300000 m2!!! AL="_866));
}

}  // namespace
