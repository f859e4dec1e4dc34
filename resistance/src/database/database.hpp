// Series database files: the tables of residual-resistance coefficients and
// correction factors of series 1 to 4, read from the files "resist1.bd" to
// "resist4.bd" in the directory that "resist.cnf" names, the records of the
// table reader, and the four series that interpolate the tables (CRPS1 to
// CRPS4, in src/series/series1.cpp to series4.cpp).
//
// A database file is a text file. A table begins with its key record (a
// mark character in column 1, the 12-character key in columns 2 to 13,
// anything after column 13 ignored); its numbers follow as blank-separated
// tokens in columns 1 to 80 of the records after it, a token in column 80
// running on into the next record; rows of 2, 3 or 4 numbers; the table ends
// with a token ending in "*" where a row would begin.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "qv/records.hpp"

namespace qv::resistance {

// Rows a table may hold.
inline constexpr int kDbRows = 1000;

// DBTAB: the table read last, one array a column; row k of the table is
// element k of each column. A read replaces rows 1 to N of the columns it
// fills and leaves the rest.
struct DbTab {
  std::array<std::array<float, kDbRows>, 4> col{};
  float& operator()(int c, int k) { return col[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(k - 1)]; }
  float operator()(int c, int k) const { return col[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(k - 1)]; }
  const float* column(int c) const { return col[static_cast<std::size_t>(c - 1)].data(); }
};

// LINBUF: the record being split into tokens (columns 1 to 80) and the
// column last taken (0 to 80; 80: used up, the next token starts a new
// record).
struct LineBuf {
  std::array<char, 80> c{};
  std::int32_t ptr = 80;
};

// The database file of the table being read, and the table read last: its
// key and path (named by a data error), the records read from its file so
// far (the file line of the record in LINBUF), its rows and the keys a row
// (the columns after the first).
struct DbFile {
  qv::Unit* unit = nullptr;  // open while a table is read
  std::string key;
  std::string path;
  std::int32_t records_read = 0;
  std::int32_t rows = 0;
  int keys = 0;
};

struct State;

// Statuses of GETVAL and STRVAL.
inline constexpr std::int32_t kNumber = 1;    // a number, X set
inline constexpr std::int32_t kBadData = 2;   // not a number of the format
inline constexpr std::int32_t kNegative = 3;  // a negative number, X set
inline constexpr std::int32_t kEndMark = 4;   // the end mark, X not set

// Path of the database file of a series digit ('1' to '4'): the database
// directory up to its first blank (all 60 characters when it holds none),
// then "resist<digit>.bd". A directory that begins with a blank is the
// working directory.
std::string database_path(const State& s, char digit);

// Opens "resist.cnf" or a database file for reading. A missing one is the
// file-layer failure that says what the user supplies and where: the
// database files in the folder that "resist.cnf" names, and the README's
// sections on them.
void open_database_file(qv::Unit& unit, std::string_view path, const qv::Where& where = qv::Where::current());

// Table readers for rows of 2, 3 and 4 numbers. KEY: up to 12 characters
// (padded with blanks); the file is that of the key's second character. N:
// rows read; IER: 1 the table was read, 2 it was malformed (the console
// lines of a data error written).
void PRWOD1(State& s, std::string_view key, std::int32_t& N, std::int32_t& IER);
void PRWOD2(State& s, std::string_view key, std::int32_t& N, std::int32_t& IER);
void PRWOD3(State& s, std::string_view key, std::int32_t& N, std::int32_t& IER);

// The next number of the open table file.
void GETVAL(State& s, float& X, std::int32_t& ST);
// The next token of the open table file into TOKEN (blank-filled over
// MAXLEN characters first); ST 2 when it is longer than MAXLEN.
void SSWODS(State& s, std::span<char> token, std::int32_t maxlen, std::int32_t& len, std::int32_t& ST);
// The number in NUMFLD, read from the right.
void STRVAL(State& s, float& X, std::int32_t& ST);
// ST 1 when the two characters are equal, else 2.
void CHEQ(char a, char b, std::int32_t& ST);
// The first N characters of S set to C (nothing when N <= 0).
void FILLCH(std::span<char> s, std::int32_t n, char c);
// The line buffer used up: the next token starts with a new record.
void RSTBUF(State& s);

// A data error of the table read last: the line "ОШИБКА В ДАННЫХ" and a
// line naming the table, its file and `reason`.
void database_data_error(const State& s, std::string_view reason);

// The database series: IER 1 when the result table is complete and CREZ2
// has run; 2 when a table was malformed or the task does not fit the
// series (console lines written, nothing further computed or written).
void CRPS1(State& s, std::int32_t& IER);
void CRPS2(State& s, std::int32_t& IER);
void CRPS3(State& s, std::int32_t& IER);
void CRPS4(State& s, std::int32_t& IER);

}  // namespace qv::resistance
