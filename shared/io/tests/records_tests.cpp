// Records: free-format reading, formatted writing, free-format writing and
// the record files, in a scratch working directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "qv/cp866.hpp"
#include "qv/console.hpp"
#include "qv/records.hpp"
#include "qv/shell.hpp"
#include "qv_testing.hpp"

namespace {

using qv::testing::crlf;
using namespace qv::literals;

// Each test runs in its own scratch working directory.
class InScratch : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override { std::filesystem::current_path(old_); }
  qv::testing::TempDir dir_;
  std::filesystem::path old_;
};

// ---------------------------------------------------------------------------
// Free-format reading.

using Reading = InScratch;

TEST_F(Reading, RestOfRecordIsDroppedAfterTheLastVariable) {
  dir_.write("in.dat", "1 2 3\n4 5\n");
  qv::Unit u(1);
  u.open_existing("in.dat");
  float a = 0, b = 0, c = 0;
  u.read({a, b});
  u.read({c});
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 2.0f);
  EXPECT_EQ(c, 4.0f);  // the 3 is lost
}

TEST_F(Reading, SlashEndsTheReadAndKeepsTheRest) {
  dir_.write("in.dat", "5.0 /\n7\n");
  qv::Unit u(1);
  u.open_existing("in.dat");
  float a = 1, b = 2, c = 3;
  u.read({a, b, c});
  EXPECT_EQ(a, 5.0f);
  EXPECT_EQ(b, 2.0f);
  EXPECT_EQ(c, 3.0f);
  u.read({c});
  EXPECT_EQ(c, 7.0f);
}

TEST_F(Reading, RepeatsAndNulls) {
  dir_.write("in.dat", "3*0\n1,,3\n2*\n,5\n2*1.5 , 9\n");
  qv::Unit u(1);
  u.open_existing("in.dat");
  std::array<float, 3> v{7, 7, 7};
  u.read({std::span<float>(v)});
  EXPECT_EQ(v, (std::array<float, 3>{0, 0, 0}));
  v = {7, 7, 7};
  u.read({std::span<float>(v)});
  EXPECT_EQ(v, (std::array<float, 3>{1, 7, 3}));  // the empty place is a null
  float a = 8, b = 8;
  u.read({a, b});
  EXPECT_EQ(a, 8.0f);  // r* alone: two nulls
  EXPECT_EQ(b, 8.0f);
  u.read({a, b});
  EXPECT_EQ(a, 8.0f);  // a leading comma: a null first
  EXPECT_EQ(b, 5.0f);
  v = {0, 0, 0};
  u.read({std::span<float>(v)});
  EXPECT_EQ(v, (std::array<float, 3>{1.5f, 1.5f, 9}));
}

TEST_F(Reading, NumberForms) {
  dir_.write("in.dat", "  1.5E2\t-2.5d-1, +3 ,.5 7. 1,5\r\n\n\n  42 -7\r\n");
  qv::Unit u(1);
  u.open_existing("in.dat");
  std::array<float, 7> v{};
  std::int32_t i = 0, j = 0;
  u.read({std::span<float>(v)});
  EXPECT_EQ(v, (std::array<float, 7>{150, -0.25f, 3, 0.5f, 7, 1, 5}));  // 1,5 is two values
  u.read({i, j});  // blank lines are passed over
  EXPECT_EQ(i, 42);
  EXPECT_EQ(j, -7);
}

TEST_F(Reading, CrLfAndLfReadAlike) {
  dir_.write("a.dat", "1.25 2\r\n3\r\n");
  dir_.write("b.dat", "1.25 2\n3\n");
  for (const char* name : {"a.dat", "b.dat"}) {
    qv::Unit u(1);
    u.open_existing(name);
    float a = 0, b = 0, c = 0;
    u.read({a, b});
    u.read({c});
    EXPECT_EQ(a, 1.25f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(c, 3.0f);
  }
}

// What a hand-written task file may hold beyond the plain forms: a byte-order
// mark, a comma first on a line after blank lines (a separator there, not an
// empty place), values too small for a real (zero), numbers of any length.
TEST_F(Reading, ByteOrderMarkCommaAfterBlankLinesTinyValuesLongNumbers) {
  const std::string long_number = "0." + std::string(200, '0') + "15e201";  // 1.5
  dir_.write("in.dat", "\xEF\xBB\xBF" "7\n\n  ,5,6\n1e-46 -1e-50 1e-400\n1e-320\n" + long_number + "\n");
  qv::Unit u(1);
  u.open_existing("in.dat");
  float a = 8, b = 8;
  u.read({a});
  EXPECT_EQ(a, 7.0f);
  u.read({a, b});
  EXPECT_EQ(a, 5.0f);
  EXPECT_EQ(b, 6.0f);
  std::array<float, 3> tiny{1, 1, 1};
  u.read({std::span<float>(tiny)});
  EXPECT_EQ(tiny, (std::array<float, 3>{0, 0, 0}));
  EXPECT_TRUE(std::signbit(tiny[1]));
  double d = 0;
  u.read({d});
  EXPECT_EQ(d, 1e-320);  // a double holds it
  u.read({a});
  EXPECT_EQ(a, 1.5f);
}

TEST_F(Reading, ReadOfNoVariablesConsumesOneRecord) {
  dir_.write("in.dat", "1\n2\n");
  qv::Unit u(1);
  u.open_existing("in.dat");
  float a = 0;
  u.read();
  u.read({a});
  EXPECT_EQ(a, 2.0f);
}

// Records a hand-written or copied file may hold, each read by one read
// statement into as many reals as it expects (each starting at 7).
TEST_F(Reading, EdgesOfHandWrittenRecords) {
  const std::string zeros(100001, '0');
  const struct {
    const char* what;
    std::string content;
    std::vector<float> expected;
  } cases[] = {
      {"a carriage return inside a record is a blank", "1 \r2 3 4\n5 6 7 8\n", {1, 2, 3, 4}},
      {"CR CR LF", "1 2 3 4\r\r\n", {1, 2, 3, 4}},
      {"values separated by commas alone", "1,2,3\n", {1, 2, 3}},
      {"an empty place between commas", "1,,3\n", {1, 7, 3}},
      {"a comma and a blank", "1, 2\n", {1, 2}},
      {"a one-value read of a comma and a blank", "0, 70\n", {0}},
      {"commas elsewhere make a comma between digits a separator", "1.5 2,5, 3\n", {1.5f, 2, 5}},
      {"a decimal comma in the dropped rest of a record", "1 2 3,5\n", {1, 2}},
      {"a comma between digits after the slash", "4 / 3,5\n", {4, 7}},
      // A comma that a decimal point could not stand for separates values:
      // after an exponent, after a decimal point, before a repeat count.
      {"a comma after an exponent", "1.4E+2,3*\n", {140}},
      {"a comma after a decimal point", "1.5,3 2\n", {1.5f, 3, 2}},
      {"a comma before a repeat count", "2,3*5 1\n", {2, 5, 5}},
      {"two values alone on a line, the comma after a decimal point", "1.5,3\n", {1.5f, 3}},
      {"two values alone on a line, the comma after an exponent", "1E2,3\n", {100, 3}},
      // An empty place between two commas stays a null when a line end
      // stands in it: the commas are not merged into one separator.
      {"two commas with a line end between them", "1\n,\n,2 3 4\n", {1, 7, 2, 3}},
      {"a comma ending one line, a comma beginning the next", "1,\n,2 3\n", {1, 7, 2}},
      {"an underflow with an exponent of seven digits", "1" + zeros + "e-1000000\n", {0}},
      {"a value after that many zeros", "0." + zeros + "15e100002\n", {1.5f}},
      {"a line of the greatest length", std::string(qv::kMaxRecordLength - 1, ' ') + "5\r\n", {5}},
      {"the last line without its line end", "1\n2 3", {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dir_.write("in.dat", c.content);
    qv::Unit u(1);
    u.open_existing("in.dat");
    std::vector<float> v(c.expected.size(), 7.0f);
    u.read({std::span<float>(v)});
    EXPECT_EQ(v, c.expected);
  }
}

TEST_F(Reading, FailuresNameTheFileTheLineAndTheText) {
  // The read: three reals, two integers, or one real (a file read one value
  // a line).
  enum Read { Reals, Ints, OneValue };
  struct FailCase {
    std::string content;
    Read read;
    std::size_t line;
    std::string reason;
  };
  const std::string decimal = "\" has a decimal comma; write the decimal point: ";
  const std::string too_large = " is too large for a single-precision value (the largest is about 3.4E+38)";
  const std::string too_long = "the line is longer than 1048576 characters; no input of these programs needs a line "
                               "that long (is it a text file?)";
  const FailCase cases[] = {
      {"1 2x 3\n", Reals, 1, "\"2x\" is not a number"},
      {"1 2.5\n", Ints, 1, "\"2.5\" is not a whole number"},
      {"1\n2e3\n", Ints, 2, "\"2e3\" is not a whole number"},
      {"1\n", Reals, 1, "the file ends here, but more input is needed"},
      {"", Reals, 0, "the file is empty, but more input is needed"},
      {"\n\n1 1.5.2\n", Reals, 3, "\"1.5.2\" is not a number"},
      {"1 0*5\n", Reals, 1, "\"0*5\": a repeat count must be a whole number above 0"},
      {"1e39\n", Reals, 1, "\"1e39\"" + too_large},
      {"0." + std::string(100001, '0') + "1e1000000\n", Reals, 1,
       "\"0.00000000000000000000000000000000000...\"" + too_large},
      {"1 2 " + std::string(60, '7') + "x\n", Reals, 1,
       "\"7777777777777777777777777777777777777...\" is not a number"},
      // Control characters are named, never shown raw.
      {"1 \x1b[2J 3\n", Reals, 1, "\"<0x1B>[2J\" is not a number"},
      {"1 2\x7f\n", Reals, 1, "\"2<0x7F>\" is not a number"},
      // Decimal commas: in a file read one value a line, in a line of just
      // two numbers, and in a record whose values are otherwise separated
      // by blanks.
      {"0,70  Cb\n", OneValue, 1, "\"0,70" + decimal + "0.70"},
      {"0,70\n", OneValue, 1, "\"0,70" + decimal + "0.70"},
      {"1,2,3\n", OneValue, 1, "\"1,2" + decimal + "1.2"},
      {"1\n2\n\t0,5\n", Reals, 3, "\"0,5" + decimal + "0.5"},
      {"3,5 10 0.02 15 150\n", Reals, 1, "\"3,5" + decimal + "3.5"},
      {"10\t0.02 3,5e2\n", Reals, 1, "\"3,5e2" + decimal + "3.5e2"},
      {"3,5 10,25\n", Reals, 1, "\"3,5" + decimal + "3.5"},
      {"1 2,5\n", Ints, 1, "\"2,5" + decimal + "2.5"},
      {"2*0,5 1\n", Reals, 1, "\"2*0,5" + decimal + "2*0.5"},
      // A line of two numbers parted by a comma alone, in a file of one value
      // a line read by one read of several values.
      {"40.0\n1,188\n12.0\n", Reals, 2, "\"1,188" + decimal + "1.188"},
      {" 3,3 \r\n", Reals, 1, "\"3,3" + decimal + "3.3"},
      // A line longer than any input needs, ended or not.
      {std::string(qv::kMaxRecordLength + 1, '1') + "\n", Reals, 1, too_long},
      {"1\n" + std::string(3 * qv::kMaxRecordLength, ' '), Reals, 2, too_long},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content.substr(0, 40));
    dir_.write("in.dat", c.content);
    qv::Unit u(7);
    u.open_existing("in.dat");
    try {
      if (c.read == Ints) {
        std::int32_t a, b;
        u.read({a, b});
      } else if (c.read == Reals) {
        float a, b, d;
        u.read({a, b, d});
      } else {
        float a;
        u.read({a});
      }
      ADD_FAILURE() << "no failure";
    } catch (const qv::FileFailure& f) {
      EXPECT_EQ(f.unit, 7);
      EXPECT_EQ(f.file, "in.dat");
      EXPECT_EQ(f.line, c.line);
      EXPECT_EQ(f.reason, c.reason);
      EXPECT_NE(f.where.find("records_tests.cpp:"), std::string::npos);
    }
  }
  dir_.write("in.dat", "1e309\n");
  qv::Unit u(1);
  u.open_existing("in.dat");
  double d = 0;
  try {
    u.read({d});
    ADD_FAILURE() << "no failure for 1e309";
  } catch (const qv::FileFailure& f) {
    EXPECT_EQ(f.reason, "\"1e309\" is too large for a double-precision value (the largest is about 1.8E+308)");
  }
  qv::FileFailure f{"", 1, "ostdat.tmp", "\"1.2.3\" is not a number", 17};
  EXPECT_EQ(f.message(), "ostdat.tmp, line 17: \"1.2.3\" is not a number");
}

TEST_F(Reading, TextsByFormat) {
  dir_.write("in.dat", "HULL  SERIES 60 MODEL 4210\nab\nX12345678901234\n");
  qv::Unit u(1);
  u.open_existing("in.dat");
  std::array<char, 10> title{};
  static const qv::Format skip6("(6x,a10)");
  u.read_text(skip6, {qv::TextVar(title)});
  EXPECT_EQ(std::string(title.data(), 10), "SERIES 60 ");
  std::array<char, 4> chars{};
  static const qv::Format each("(4A1)");
  u.read_text(each, {qv::TextVar(chars, 1)});  // a short record reads as blanks
  EXPECT_EQ(std::string(chars.data(), 4), "ab  ");
  std::array<char, 1> flag{};
  std::array<char, 5> name{};
  static const qv::Format pair("(a1,a12)");
  u.read_text(pair, {qv::TextVar(flag), qv::TextVar(name)});
  EXPECT_EQ(flag[0], 'X');
  EXPECT_EQ(std::string(name.data(), 5), "89012");  // w longer: the rightmost characters
  EXPECT_EQ(qv::trimmed(title), "SERIES 60");
}

// ---------------------------------------------------------------------------
// Formatted writing.

class Capture : public qv::RecordOut {
 public:
  std::string text;

 protected:
  void put_record(std::string_view record, const qv::Where&) override {
    text.append(record);
    text += '\n';
  }
};

std::string written(const qv::Format& f, qv::Items items) {
  Capture c;
  c.write(f, items);
  return c.text;
}

TEST(FormattedWriting, RepeatsGroupsAndReversion) {
  std::array<float, 24> v{};
  for (int i = 0; i < 24; ++i) v[i] = static_cast<float>(i) + 0.5f;
  const qv::Format three("(1X,3F15.3)");
  const std::string out = written(three, {std::span<const float>(v)});
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 8);
  EXPECT_EQ(out.substr(0, 47), std::string(" ") + "          0.500          1.500          2.500\n");

  const qv::Format ten("(1X,10F15.3)");
  const std::string one = written(ten, {std::span<const float>(v.data(), 10)});
  EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 1);

  // Reversion to the last group directly inside the outer parentheses.
  const qv::Format grouped("(i9,2(f12.3,f9.3),f12.4,f9.4)");
  EXPECT_EQ(written(grouped, {1, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f}),
            "        1       1.000    2.000       3.000    4.000      5.0000   6.0000\n"
            "       7.000    8.000\n");
  const qv::Format reverts("(1x,'head',2(i3,i3))");
  EXPECT_EQ(written(reverts, {1, 2, 3, 4, 5, 6}), " head  1  2  3  4\n  5  6\n");
}

TEST(FormattedWriting, RepeatsAreCountedNotExpanded) {
  const qv::Format many("(32767(32767(32767g9.4)))");
  EXPECT_EQ(many.descriptors().size(), 5u);
  EXPECT_EQ(written(many, {1.0f, 2.0f}), "1.000    2.000    \n");
  // Used again from a group without a data descriptor: fine while no item
  // remains, a fault of the program (not an endless file) when one does.
  const qv::Format text_group("(F5.1,2('ab'))");
  EXPECT_EQ(written(text_group, {1.0f}), "  1.0abab\n");
  EXPECT_THROW(written(text_group, {1.0f, 2.0f}), qv::FormatError);
  // Texts repeated past any record's need between two items.
  EXPECT_THROW(written(qv::Format("(32767(32767('ab')))"), {}), qv::FormatError);
  EXPECT_THROW(written(qv::Format("(f5.1,32767(32767(/)),f5.1)"), {1.0f, 2.0f}), qv::FormatError);
  // An item that does not match its descriptor.
  EXPECT_THROW(written(qv::Format("(I5)"), {1.0f}), qv::FormatError);
  EXPECT_THROW(written(qv::Format("(F5.1)"), {"text"}), qv::FormatError);
}

// "(((...f5.1...)))": f5.1 in N nested groups.
template <std::size_t N>
constexpr std::array<char, 2 * N + 4> nested_f5_1() {
  std::array<char, 2 * N + 4> text{};
  for (std::size_t i = 0; i < N; ++i) {
    text[i] = '(';
    text[N + 4 + i] = ')';
  }
  text[N] = 'f';
  text[N + 1] = '5';
  text[N + 2] = '.';
  text[N + 3] = '1';
  return text;
}
constexpr auto kDeep33 = nested_f5_1<33>();
constexpr auto kDeep34 = nested_f5_1<34>();
constexpr std::string_view view(const auto& text) { return std::string_view(text.data(), text.size()); }

// Malformed format texts and the rule each breaks, as the message says it.
struct Malformed {
  std::string_view text;
  std::string_view why;
};
constexpr Malformed kMalformed[] = {
    {"(F4294967297.1)", "a number above 32767"},
    {"(72333333g9.4)", "a number above 32767"},
    {"(E10.0)", "E and G with no digits"},
    {"(0F5.1)", "a repeat count of 0"},
    {"(F0.1)", "a width of 0"},
    {"(I5.2)", "'.' after an I or A descriptor"},
    {"(2())", "an empty group"},
    {"(F5.1", "missing ')'"},
    {view(kDeep34), "groups nested more than 32 deep"},
    {"(F5)", "a real descriptor without decimals"},
    {"('abc)", "a text without its closing quote"},
    {"(Q5)", "unknown edit descriptor at 2"},
    {"(F5.1) x", "text after the closing parenthesis"},
    {"F5.1", "it does not begin with '('"},
};

TEST(FormatErrors, AMalformedOrUnboundedFormatNamesItselfAndItsPlace) {
  for (const auto& c : kMalformed) {
    try {
      const qv::Format f = qv::Format::at_run_time(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const qv::FormatError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.why), std::string::npos) << what;
      EXPECT_NE(what.find("records_tests.cpp:"), std::string::npos) << what;
    }
  }
  // Deep, but within the bound.
  EXPECT_EQ(written(qv::Format::at_run_time(view(kDeep33)), {1.0f}), "  1.0\n");
}

// The same rules when the program is built: the checker behind every format
// literal (qv::FormatText) finds the rule each malformed text breaks, and
// passes well-formed texts, code page 866 ones among them. (That a malformed
// literal stops the compilation is the ctest format_literal.*.)
constexpr bool says(const qv::format_syntax::Fault& fault, std::string_view why) {
  const std::string_view text = fault.text;
  if (!why.starts_with(text)) return false;
  why.remove_prefix(text.size());
  if (fault.numbered) {
    std::size_t n = 0;
    while (!why.empty() && why.front() >= '0' && why.front() <= '9') {
      n = n * 10 + static_cast<std::size_t>(why.front() - '0');
      why.remove_prefix(1);
    }
    if (n != fault.number) return false;
  }
  return why == fault.tail;
}
consteval bool each_breaks_its_rule() {
  for (const Malformed& c : kMalformed) {
    const auto fault = qv::format_syntax::fault_of(c.text);
    if (!fault || !says(*fault, c.why)) return false;
  }
  return true;
}
static_assert(each_breaks_its_rule());
static_assert(qv::format_syntax::well_formed(view(kDeep33)));
static_assert(qv::format_syntax::well_formed("(32767(32767(32767g9.4)))"));
static_assert(qv::format_syntax::well_formed("(/10x,'A'/10x,      'B'2x,f6.1)"));
static_assert(qv::format_syntax::well_formed("('it''s',\"a\"\"b\",A,a12,2X,I5,E12.4,g9.3/)"));
static_assert(qv::format_syntax::well_formed("('   │',I2,3(' │',f8.2,' │',f8.2),' │')"_866));

TEST(FormattedWriting, TextsSlashesAndTheEndOfItems) {
  EXPECT_EQ(written(qv::Format("(//20x,'TITLE')"), {}), "\n\n" + std::string(20, ' ') + "TITLE\n");
  // Texts after the last item are written; the record ends at the next data descriptor.
  EXPECT_EQ(written(qv::Format("('n=',i2,' m=',i2,' k=',i2)"), {1}), "n= 1 m=\n");
  EXPECT_EQ(written(qv::Format("('a'/'b'//'c')"), {}), "a\nb\n\nc\n");
  // Commas may be left out around texts and slashes; blanks are ignored.
  EXPECT_EQ(written(qv::Format("(/10x,'A'/10x,      'B'2x,f6.1)"), {2.5f}),
            "\n          A\n          B     2.5\n");
  EXPECT_EQ(written(qv::Format("('it''s')"), {}), "it's\n");
  EXPECT_EQ(written(qv::Format("(5f10.2)"), {}), "\n");  // no items: an empty record
}

TEST(FormattedWriting, CodePage866TextsPassThrough) {
  const qv::Format f("(1X,'ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!')"_866);
  EXPECT_EQ(written(f, {}), " " + std::string("ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"_866) + "\n");
  const qv::Format box("('   │',I2,3(' │',f8.2,' │',f8.2),' │')"_866);
  const std::string row = written(box, {1, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f});
  EXPECT_EQ(row.substr(0, 4), "   \xB3");
  EXPECT_EQ(row.size(), 4u + 2 + 6 * (2 + 8) + 2 + 1);
}

TEST(FreeFormatWriting, RecordLayout) {
  qv::set_list_kind(qv::ListKind::Wide);
  Capture c;
  c.write_free({1.25f});
  c.write_free({"L=", "B="});  // no blank between two texts
  c.write_free({"N", 42, -3});
  c.write_free({" "});  // the banner's blank line
  qv::set_list_kind(qv::ListKind::Narrow);
  c.write_free({"Errore N", 1.0f});
  qv::set_list_kind(qv::ListKind::Wide);
  EXPECT_EQ(c.text,
            "   1.2500000    \n"
            " L=B=\n"
            " N          42          -3\n"
            "  \n"
            " Errore N   1.000000    \n");
}

// ---------------------------------------------------------------------------
// Files.

using Files = InScratch;

TEST_F(Files, SameFileUnderAnyOfItsNames) {
  std::filesystem::create_directory(dir_.path() / "sub");
  dir_.write("OUT.geo", "n=0.1;\n");
  std::filesystem::create_symlink("OUT.geo", dir_.path() / "link");
  const struct {
    const char *a, *b;
    bool same;
  } cases[] = {
      {"INA.", "ina", true},          // not there yet: matched by name
      {" ina  ", "INA.", true},       // blanks around a typed name
      {"./Ina.", "INA.", true},       // the working directory spelt out
      {"sub/../INA", "INA.", true},   // and by a way round
      {"out.GEO.", "OUT.geo", true},
      {"link", "OUT.geo", true},      // one file under two names
      {"OUTA.", "OUT.geo", false},
      {"INA..", "INA.", false},       // only one final dot is dropped
      {"sub/INA", "INA.", false},     // another directory
      {"nodir/INA", "INA.", false},
      {"INAX", "INA.", false},
  };
  for (const auto& c : cases) EXPECT_EQ(qv::same_file(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST_F(Files, NamesMatchWithoutRegardToCaseAndATrailingDot) {
  dir_.write("Ina", "1\n");
  EXPECT_TRUE(qv::file_exists("INA."));
  EXPECT_TRUE(qv::file_exists("ina  "));
  EXPECT_FALSE(qv::file_exists("INB."));
  qv::Unit u(1);
  u.open_existing("INA.");
  float a = 0;
  u.read({a});
  EXPECT_EQ(a, 1.0f);
  u.close(qv::Disposition::Delete);
  EXPECT_EQ(dir_.listing(), "");
  // A created file bears the name given, less the final dot.
  qv::Unit o(2);
  o.open_or_create("OUTA.");
  o.close();
  EXPECT_EQ(dir_.listing(), "OUTA");
  // An existing file of other case is the one written.
  o.open_or_create("outa");
  o.write_free({"x"});
  o.close();
  EXPECT_EQ(dir_.listing(), "OUTA");
  EXPECT_EQ(dir_.read("OUTA"), " x\r\n");
}

TEST_F(Files, ExistingOrNewIsCutAfterTheLastRecordWritten) {
  dir_.write("resist.dat", "old 1\r\nold 2\r\nold 3\r\nold 4\r\nold 5\r\nold 6\r\n");
  {
    qv::Unit u(3);
    u.open_or_create("resist.dat");
    EXPECT_EQ(dir_.read("resist.dat").size(), 42u);  // untouched until the first write
    static const qv::Format f("(5f10.2)");
    u.write(f, {1.0f, 2.0f});
    u.write(f, {3.0f});
  }  // closed (kept) at the end of the scope
  EXPECT_EQ(dir_.read("resist.dat"), crlf("      1.00      2.00\n      3.00\n"));
  // Opened and never written: the contents stay.
  {
    qv::Unit u(3);
    u.open_or_create("resist.dat");
  }
  EXPECT_EQ(dir_.read("resist.dat"), crlf("      1.00      2.00\n      3.00\n"));
  // A missing file is created empty at the open.
  {
    qv::Unit u(4);
    u.open_or_create("new.res");
    EXPECT_TRUE(dir_.exists("new.res"));
  }
  EXPECT_EQ(dir_.read("new.res"), "");
  // The end of the file written without records: an earlier run's are gone.
  {
    qv::Unit u(3);
    u.open_or_create("resist.dat");
    u.end_file();
  }
  EXPECT_EQ(dir_.read("resist.dat"), "");
}

TEST_F(Files, OpenOfAMissingFileFails) {
  qv::Unit u(10);
  try {
    u.open_existing("ostdat.tmp  ");
    ADD_FAILURE() << "no failure";
  } catch (const qv::FileFailure& f) {
    EXPECT_EQ(f.unit, 10);
    EXPECT_EQ(f.file, "ostdat.tmp");
    EXPECT_EQ(f.reason, "the file does not exist");
  }
  EXPECT_FALSE(u.is_open());
  u.close(qv::Disposition::Delete);  // closing a unit that is not open does nothing
  EXPECT_EQ(dir_.listing(), "");
}

TEST_F(Files, RecordsWrittenBeforeAFailureStay) {
  dir_.write("in.dat", "1\n");
  try {
    qv::Unit out(2);
    out.open_or_create("out.res");
    out.write_free({"first"});
    qv::Unit in(1);
    in.open_existing("in.dat");
    float a, b;
    in.read({a});
    in.read({b});  // past the end
  } catch (const qv::FileFailure&) {
  }
  EXPECT_EQ(dir_.read("out.res"), " first\r\n");
  EXPECT_TRUE(dir_.exists("in.dat"));
}

TEST_F(Files, NamesThatAreNoRegularFilesFailAtTheOpenWithoutWaiting) {
  ASSERT_EQ(::mkfifo("pipe.res", 0644), 0);
  ASSERT_EQ(::mkdir("folder.res", 0755), 0);
  ASSERT_EQ(::symlink("/dev/full", "full.res"), 0);
  for (const char* name : {"pipe.res", "folder.res", "full.res"}) {
    qv::Unit u(3);
    try {
      u.open_or_create(name);
      ADD_FAILURE() << "no failure for " << name;
    } catch (const qv::FileFailure& f) {
      EXPECT_EQ(f.reason, "this name stands for a directory, a device or a pipe, not a file") << name;
    }
    EXPECT_THROW(u.open_existing(name), qv::FileFailure) << name;
    EXPECT_FALSE(qv::file_exists(name)) << name;
  }
}

TEST_F(Files, AResultFileTakesFiniteNumbersOnly) {
  static const qv::Format f("(2f10.2)");
  qv::Unit u(3);
  u.open_or_create("out.res");
  u.write(f, {1.0f, 2.0f});
  try {
    u.write(f, {3.0f, std::numeric_limits<float>::quiet_NaN()});
    ADD_FAILURE() << "a NaN was written";
  } catch (const qv::NonFiniteResult& e) {
    EXPECT_NE(std::string(e.what()).find("out.res, record 2: value 2 is NaN"), std::string::npos) << e.what();
  }
  EXPECT_THROW(u.write_free({"x", -std::numeric_limits<double>::infinity()}), qv::NonFiniteResult);
  u.close();
  EXPECT_EQ(dir_.read("out.res"), crlf("      1.00      2.00\n"));
  // The console shows such a value.
  std::string shown;
  qv::con().redirect_for_test(&shown, "", false);
  qv::con().write(f, {std::numeric_limits<float>::infinity(), 1.0f});
  qv::con().restore();
  EXPECT_EQ(shown, crlf("  Infinity      1.00\n"));
}

// Within a run a consumed file stays on disk until the run ends with status
// 0; for the rest of the run it counts as removed.
// A program run on an input the reader refuses ends with status 2, its input
// kept, and one message naming the file, the line and the text.
TEST(ReadFailures, EndTheRunAndKeepTheInput) {
  const struct {
    std::string input;
    std::string message;
  } cases[] = {
      {"0,70 1\r\n", "probe.dat, line 1: \"0,70\" has a decimal comma; write the decimal point: 0.70"},
      {"\r\n1e39 1\r\n", "probe.dat, line 2: \"1e39\" is too large for a single-precision value"},
      {std::string(qv::kMaxRecordLength + 10, '1'), "probe.dat, line 1: the line is longer than 1048576 characters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    qv::testing::TempDir dir;
    dir.write("probe.dat", c.input);
    const auto r = qv::testing::run_program("qv_shell_probe", dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.starts_with("qv_shell_probe: " + c.message)) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(dir.listing(), "probe.dat");
    EXPECT_EQ(dir.read("probe.dat"), c.input);
  }
}

TEST_F(Files, FilesConsumedInARunAreRemovedOnlyWhenItSucceeds) {
  auto consume_then = [&](const std::function<void()>& after) {
    dir_.write("task.dat", "1\n");
    return qv::run_program({"probe", qv::ListKind::Wide, {}}, [&] {
      qv::Unit u(1);
      u.open_existing("task.dat");
      float a = 0;
      u.read({a});
      u.close(qv::Disposition::Delete);
      EXPECT_TRUE(dir_.exists("task.dat"));
      EXPECT_FALSE(qv::file_exists("task.dat"));
      EXPECT_THROW(u.open_existing("task.dat"), qv::FileFailure);
      after();
    });
  };
  EXPECT_EQ(consume_then([] { throw std::runtime_error("a fault after the read"); }), 3);
  EXPECT_TRUE(dir_.exists("task.dat"));
  EXPECT_EQ(consume_then([] { qv::Unit(2).open_existing("missing.dat"); }), 2);
  EXPECT_TRUE(dir_.exists("task.dat"));
  EXPECT_EQ(consume_then([] { qv::refuse_task(); }), 1);
  EXPECT_TRUE(dir_.exists("task.dat"));
  EXPECT_EQ(consume_then([] {}), 0);
  EXPECT_FALSE(dir_.exists("task.dat"));
  EXPECT_EQ(consume_then([] { qv::stop(); }), 0);
  EXPECT_FALSE(dir_.exists("task.dat"));
  // Opened existing-or-new after it was consumed, it is a new file, and stays.
  EXPECT_EQ(consume_then([] {
              qv::Unit u(2);
              u.open_or_create("task.dat");
              u.write_free({"new"});
            }),
            0);
  EXPECT_EQ(dir_.read("task.dat"), " new\r\n");
}

}  // namespace
