// The series database reader in the test process: numbers of a table, key
// records, layouts of rows over records, end marks, the row limit, the path
// from the database directory, and the failures of the file layer. Every
// file is written by the test and says in its first record that it is
// invented test data.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "database/database.hpp"
#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/records.hpp"
#include "qv_testing.hpp"
#include "resistance.hpp"

namespace {

namespace r = qv::resistance;
using namespace qv::literals;

const std::string kInvented = "INVENTED TEST DATA for the table reader\r\n";

// A scratch working directory with the console captured.
class Reader : public ::testing::Test {
 protected:
  void SetUp() override {
    old_dir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    qv::con().redirect_for_test(&out_, "", false);
  }
  void TearDown() override {
    qv::con().restore();
    std::filesystem::current_path(old_dir_);
  }
  void set_dbdir(std::string_view dir) {
    st_.DBDIR.fill(' ');
    std::copy_n(dir.begin(), std::min(dir.size(), st_.DBDIR.size()), st_.DBDIR.begin());
  }
  // Writes "resist1.bd" in the working directory: the invented-data record,
  // then the records given.
  void write_db(const std::string& records, std::string_view name = "resist1.bd") {
    dir_.write(name, kInvented + qv::testing::crlf(records));
  }
  std::string console() {
    qv::con().flush();
    return out_;
  }
  qv::testing::TempDir dir_;
  std::filesystem::path old_dir_;
  std::string out_;
  // The run's records; the table read last by its name.
  r::State st_;
  r::DbTab& DBTAB = st_.DBTAB;
};

// Places a token right-aligned in the number field and reads it.
void strval(std::string_view token, float& x, std::int32_t& st) {
  r::State s;
  s.NUMFLD.fill(' ');
  std::copy(token.begin(), token.end(), s.NUMFLD.end() - static_cast<std::ptrdiff_t>(token.size()));
  x = 12345.0f;  // a value the reader must replace where it sets X
  r::STRVAL(s, x, st);
}

TEST(TableNumbers, TokensReadFromTheRight) {
  const float nine_decimals = static_cast<float>(static_cast<double>(static_cast<float>(123456789)) / 1.0e9f);
  struct Case {
    const char* token;
    std::int32_t st;
    float x;  // checked for statuses 1 and 3
  } cases[] = {
      {"0.35", 1, 0.35f},
      {"-0.025", 3, -0.025f},
      {"12", 1, 12.0f},
      {"007", 1, 7.0f},
      {"+4", 1, 4.0f},
      {".", 1, 0.0f},
      {"5.", 1, 5.0f},
      {".5", 1, 0.5f},
      {"-.5", 3, -0.5f},
      {"x-7", 3, -7.0f},     // left of the sign is not looked at
      {"12-", 3, -0.0f},     // the sign first met from the right: minus zero
      {"-", 3, -0.0f},
      {"1.2.3", 2, 0},
      {"1e5", 2, 0},
      {"1,5", 2, 0},
      {"abc", 2, 0},
      {"1\t2", 2, 0},        // a tab is part of a token, not a separator
      {"0.5x", 2, 0},
      {"*", 4, 0},
      {"end*", 4, 0},
      {"1*", 4, 0},
      // Nine digits on either side of the point fit the 32-bit place values;
      // a tenth is bad data.
      {"123456789", 1, 123456789.0f},
      {"0.123456789", 1, nine_decimals},
      {"-987654321.5", 3, -987654321.5f},
      {"1234567890", 2, 0},
      {"0000000001", 2, 0},
      {"0.1234567890", 2, 0},
      {"4294967296.0", 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    float x;
    std::int32_t st;
    strval(c.token, x, st);
    EXPECT_EQ(st, c.st);
    if (st == 1 || st == 3) {
      EXPECT_EQ(x, c.x);
      EXPECT_EQ(std::signbit(x), std::signbit(c.x));
    }
  }
}

TEST_F(Reader, KeyRecordMatchesInAllTwelveColumnsAfterTheMark) {
  write_db(
      " S1-50\n1 10 2 *\n"                  // key S1-50, not S1-5
      "#S1-5       comment\n2 20 2 *\n"    // comment from column 13: a different key
      "S1-5\n3 30 2 *\n"                    // the mark is the S: key "1-5"
      "$S1-5        comment\n4 40 2 *\n"    // any mark, comment from column 14
      " S1-5\n5 50 2 *\n");
  std::int32_t n = -1, ier = -1;
  r::PRWOD2(st_, "S1-5", n, ier);
  EXPECT_EQ(ier, 1);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(DBTAB(1, 1), 4.0f);
  r::PRWOD2(st_, "S1-50", n, ier);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(DBTAB(1, 1), 1.0f);
  EXPECT_EQ(console(), "");
}

TEST_F(Reader, RowsLaidOutFreelyOverTheRecordsGiveOneTable) {
  const std::vector<std::string> tokens = {"0.25", "0.5", "0.1", "0.375", "0.5", "0.15", "-1.5",
                                           "0.6",  "0.1", "2.",   "0.6",  ".2",   "*"};
  std::string one_a_line, packed, running_on;
  for (std::size_t k = 0; k < tokens.size(); ++k)
    one_a_line += tokens[k] + ((k % 3 == 2 || k + 1 == tokens.size()) ? "\n" : " ");
  for (const auto& t : tokens) packed += " " + t;
  packed += "\n";
  // Tokens cut at column 80 run on into the next record: "0.375" as "0.3"
  // and "75", "-1.5" as "-" and "1.5".
  const std::string first = "0.25 0.5 0.1", second = "75 0.5 0.15";
  running_on = first + std::string(77 - first.size(), ' ') + "0.3\n" + second + std::string(79 - second.size(), ' ') + "-\n" +
               "1.5 0.6 0.1 2. 0.6 .2 *\n";
  ASSERT_EQ(running_on.find('\n'), 80u);
  ASSERT_EQ(running_on.find('\n', 81), 161u);
  for (const auto& rows : {one_a_line, packed, running_on}) {
    SCOPED_TRACE(rows);
    write_db("Ship resistance, invented\n S1-1\n" + rows + "trailing record\n");
    std::int32_t n = -1, ier = -1;
    r::PRWOD2(st_, "S1-1", n, ier);
    EXPECT_EQ(ier, 1);
    ASSERT_EQ(n, 4);
    const float expected[3][4] = {{0.25f, 0.375f, -1.5f, 2.0f}, {0.5f, 0.5f, 0.6f, 0.6f}, {0.1f, 0.15f, 0.1f, 0.2f}};
    for (int c = 1; c <= 3; ++c)
      for (int k = 1; k <= 4; ++k) EXPECT_EQ(DBTAB(c, k), expected[c - 1][k - 1]) << c << "," << k;
  }
}

TEST_F(Reader, EmptyTableAndTheRowLimit) {
  std::string thousand = " S1-1\n", over = " S1-2\n";
  for (int k = 1; k <= 1001; ++k) {
    const std::string row = std::to_string(k) + " " + std::to_string(k) + " 0.5\n";
    if (k <= 1000) thousand += row;
    over += row;
  }
  write_db(" S1-0\n*\n" + thousand + "*\n" + over + "*\n");
  std::int32_t n = -1, ier = -1;
  r::PRWOD2(st_, "S1-0", n, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(n, 0);
  r::PRWOD2(st_, "S1-1", n, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(n, 1000);
  EXPECT_EQ(DBTAB(2, 1000), 1000.0f);
  EXPECT_EQ(console(), "");
  // The 1001st row is a data error, not a row past the table arrays.
  r::PRWOD2(st_, "S1-2", n, ier);
  EXPECT_EQ(ier, 2);
  const std::string line(" ОШИБКА В ДАННЫХ\r\n"_866);
  EXPECT_EQ(console().substr(0, line.size()), line);
}

TEST_F(Reader, MalformedTablesAreDataErrorsNamingTableFileAndRecord) {
  struct Case {
    const char* what;
    std::string rows;
    std::string named;  // text the second line holds
  } cases[] = {
      {"end mark after two of three numbers", "1 0.5 0.1\n2 0.5 *\n", std::string("СТРОКА ФАЙЛА 4"_866)},
      {"not a number", "1 0.5 0.1\n2 1.2.3 0.2\n*\n", "\"1.2.3\""},
      {"a tab inside a row", "1 0.5\t0.1\n*\n", "\"0.5\t0.1\""},
      {"ten digits before the point", "1 0.5 1234567890\n*\n", "\"1234567890\""},
      {"a token of 81 characters running on past column 80", "1 0.5\n" + std::string(80, '7') + "\n7 0.1\n*\n",
       std::string("ДЛИННЕЕ 80"_866)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    out_.clear();
    write_db(" S1-1\n" + c.rows);
    std::int32_t n = -1, ier = -1;
    r::PRWOD2(st_, "S1-1", n, ier);
    EXPECT_EQ(ier, 2);
    const std::string out = console();
    const std::string first(" ОШИБКА В ДАННЫХ\r\n"_866);
    ASSERT_EQ(out.substr(0, first.size()), first);
    const std::string second = out.substr(first.size());
    EXPECT_NE(second.find("ТАБЛИЦА S1-1 ФАЙЛА resist1.bd"_866), std::string::npos) << second;
    EXPECT_NE(second.find(c.named), std::string::npos) << second;
  }
}

TEST_F(Reader, PathIsTheDirectoryToItsFirstBlankAndTheFileName) {
  const std::string long_dir = std::string(55, 'd') + "/";   // over 48 characters
  const std::string full_dir = std::string(59, 'f') + "/";   // all 60 columns
  struct Case {
    std::string dbdir;
    std::string path;
  } cases[] = {
      {"", "resist3.bd"},
      {" db/", "resist3.bd"},  // a directory that begins with a blank: the working one
      {"db/", "db/resist3.bd"},
      {"db/ comment", "db/resist3.bd"},
      {long_dir, long_dir + "resist3.bd"},
      {full_dir, full_dir + "resist3.bd"},
      {"db", "dbresist3.bd"},  // appended as it stands
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dbdir);
    set_dbdir(c.dbdir);
    EXPECT_EQ(r::database_path(st_, '3'), c.path);
  }
  // A table read through a directory of 56 characters.
  std::filesystem::create_directory(long_dir);
  write_db(" S3-6-2\n0.5 2 *\n", long_dir + "resist3.bd");
  set_dbdir(long_dir);
  std::int32_t n = -1, ier = -1;
  r::PRWOD1(st_, "S3-6-2", n, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(n, 1);
}

TEST_F(Reader, MissingFileKeyOrEndMarkIsTheFileLayerFailure) {
  std::int32_t n = -1, ier = -1;
  EXPECT_THROW(r::PRWOD2(st_, "S1-1", n, ier), qv::FileFailure);  // no file
  write_db(" S1-1\n1 0.5 0.1\n*\n S1-2\n1 0.5 0.1\n2 0.6 0.1\n");
  EXPECT_THROW(r::PRWOD2(st_, "S1-3", n, ier), qv::FileFailure);  // no key: searched to the end
  EXPECT_THROW(r::PRWOD2(st_, "S1-2", n, ier), qv::FileFailure);  // the end before the end mark
  r::PRWOD2(st_, "S1-1", n, ier);  // the file is read afresh after a failure
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(n, 1);
}

TEST_F(Reader, KeyIsSearchedForBeyondAMillionRecords) {
  std::string records;
  for (int k = 0; k < 1000000; ++k) records += "x\r\n";
  dir_.write("resist1.bd", kInvented + records + " S1-7\r\n2.5 3 0.1\r\n*\r\n");
  std::int32_t n = -1, ier = -1;
  r::PRWOD2(st_, "S1-7", n, ier);
  EXPECT_EQ(ier, 1);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(DBTAB(1, 1), 2.5f);
}

}  // namespace
