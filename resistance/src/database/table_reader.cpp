// PRWOD1, PRWOD2, PRWOD3: the table readers of the series database files,
// with their token reader (SSWODS, GETVAL, STRVAL) and the file path formed
// from the database directory.
//
// A number of a table is an optional sign, digits and at most one decimal
// point, read from the right: the digits after the point form the fraction,
// the digits left of it the whole part, and the first sign met ends the
// number (what stands left of it is not looked at). So "x-7" reads as -7,
// "12-" as -0, "+4" as 4, "5." as 5 and a lone point as 0; these loose forms
// are kept, as files written for the program may hold them.
//
// Where a table would be lost or corrupted, the reader refuses it:
//  * A table of more than 1000 rows is a data error at its 1001st row: the
//    table arrays hold 1000.
//  * A number with more than nine digits before or after the point is a data
//    error: its place values would overflow 32 bits.
//  * The path is the directory up to its first blank followed by the file
//    name, at any length.
//  * A key is searched for to the end of the file, and a key that is not
//    there is the failure of the file layer: no numbers are taken from a
//    search that stopped short.
//  * A data error is followed by a second console line naming the table, its
//    file, the record and the text at fault.
#include <algorithm>

#include "database/database.hpp"
#include "qv/console.hpp"
#include "qv/cp866.hpp"
#include "qv/records.hpp"
#include "resistance.hpp"

namespace qv::resistance {

using namespace qv::literals;

namespace {

constexpr std::size_t kKeyLength = 12;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads the next record of the table file into LINBUF.
void next_record(State& s) {
  static const qv::Format k80A1("(80A1)");
  s.DBFILE.unit->read_text(k80A1, {qv::TextVar(std::span<char>(s.LINBUF.c), 1)});
  ++s.DBFILE.records_read;
  s.LINBUF.ptr = 0;
}

// Finds the key record: each record's mark and key read with "(a1,a12)"
// until the key matches in all 12 characters. The end of the file ends the
// run as a failure of the file layer.
void find_key(State& s, const std::array<char, kKeyLength>& key) {
  static const qv::Format kMarkKey("(a1,a12)");
  std::array<char, 1> mark{};
  std::array<char, kKeyLength> found{};
  for (;;) {
    s.DBFILE.unit->read_text(kMarkKey, {qv::TextVar(std::span<char>(mark)), qv::TextVar(std::span<char>(found))});
    ++s.DBFILE.records_read;
    bool equal = true;
    for (std::size_t i = 0; i < kKeyLength && equal; ++i) {
      std::int32_t st;
      CHEQ(found[i], key[i], st);
      equal = st == 1;
    }
    if (equal) return;
  }
}

std::string record_at(const State& s) {
  return std::string("СТРОКА ФАЙЛА "_866) + std::to_string(s.DBFILE.records_read) + ": ";
}

// The token GETVAL last placed in NUMFLD (empty when none was placed).
std::string_view numfld_token(const State& s) {
  const std::string_view f(s.NUMFLD.data(), s.NUMFLD.size());
  const std::size_t first = f.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : f.substr(first);
}

// The reason of a token that GETVAL refused.
std::string bad_token(const State& s) {
  const std::string_view token = numfld_token(s);
  if (token.empty()) return record_at(s) + std::string("СЛОВО ДЛИННЕЕ 80 СИМВОЛОВ"_866);
  return record_at(s) + "\"" + std::string(token) + "\" " + std::string("НЕ ЧИСЛО ФОРМАТА ТАБЛИЦЫ"_866);
}

// Reads the numbers of rows 1, 2, ... of the open table file into DBTAB
// until the end mark; N the rows read, IER 2 at a data error.
void read_rows(State& s, int columns, std::int32_t& N, std::int32_t& IER) {
  for (;;) {
    float x;
    std::int32_t st;
    GETVAL(s, x, st);
    if (st == kBadData) {
      database_data_error(s, bad_token(s));
      IER = 2;
      return;
    }
    if (st == kEndMark) {
      N = N - 1;
      return;
    }
    if (N > kDbRows) {
      database_data_error(s, "БОЛЕЕ 1000 СТРОК"_866);
      IER = 2;
      return;
    }
    s.DBTAB(1, N) = x;
    for (int c = 2; c <= columns && IER == 1; ++c) {
      GETVAL(s, x, st);
      if (st == kBadData) {
        database_data_error(s, bad_token(s));
        IER = 2;
      } else if (st == kEndMark) {
        database_data_error(s, record_at(s) + std::string("ЗНАК КОНЦА ТАБЛИЦЫ ВНУТРИ СТРОКИ ТАБЛИЦЫ "_866) +
                                   std::to_string(N));
        IER = 2;
      } else {
        s.DBTAB(c, N) = x;
      }
    }
    if (IER == 2) return;
    N = N + 1;
  }
}

// The table reader for rows of `columns` numbers.
void read_table(State& s, std::string_view key, int columns, std::int32_t& N, std::int32_t& IER) {
  std::array<char, kKeyLength> k12;
  FILLCH(k12, kKeyLength, ' ');
  std::copy_n(key.begin(), std::min(key.size(), kKeyLength), k12.begin());
  s.DBFILE.key = std::string(key.substr(0, std::min(key.size(), kKeyLength)));
  s.DBFILE.path = database_path(s, k12[1]);
  RSTBUF(s);
  IER = 1;
  N = 1;
  s.DBFILE.records_read = 0;
  qv::Unit file(2);
  s.DBFILE.unit = &file;
  struct Detach {  // the unit is the reader's only while it is open
    State& s;
    ~Detach() { s.DBFILE.unit = nullptr; }
  } detach{s};
  open_database_file(file, s.DBFILE.path);
  find_key(s, k12);
  read_rows(s, columns, N, IER);
  file.close();
}

}  // namespace

void open_database_file(qv::Unit& unit, std::string_view path, const qv::Where& where) {
  const bool missing = qv::file_kind(path) == qv::FileKind::Missing;
  try {
    unit.open_existing(path, where);
  } catch (qv::FileFailure& f) {
    if (missing)
      f.reason += ". The database files resist1.bd to resist4.bd of series 1 to 4 are published data you supply, "
                  "in the folder that the first record of resist.cnf in the working directory names from column 27 "
                  "(examples/resistance/resist.cnf is a template); see docs/developers.md, \"Published data you supply\" "
                  "and \"Database files of resistance series 1 to 4\"";
    throw;
  }
}

std::string database_path(const State& s, char digit) {
  const std::string_view dir(s.DBDIR.data(), s.DBDIR.size());
  const std::size_t blank = dir.find(' ');
  std::string path(dir.substr(0, blank));
  path += "resist";
  path += digit;
  path += ".bd";
  return path;
}

void PRWOD1(State& s, std::string_view key, std::int32_t& N, std::int32_t& IER) { read_table(s, key, 2, N, IER); }
void PRWOD2(State& s, std::string_view key, std::int32_t& N, std::int32_t& IER) { read_table(s, key, 3, N, IER); }
void PRWOD3(State& s, std::string_view key, std::int32_t& N, std::int32_t& IER) { read_table(s, key, 4, N, IER); }

void database_data_error(const State& s, std::string_view reason) {
  qv::con().write_free({"ОШИБКА В ДАННЫХ"_866});
  qv::con().write_free({std::string("ТАБЛИЦА "_866) + s.DBFILE.key + std::string(" ФАЙЛА "_866) + s.DBFILE.path +
                        ", " + std::string(reason)});
}

void GETVAL(State& s, float& X, std::int32_t& ST) {
  ST = kNumber;
  FILLCH(s.NUMFLD, static_cast<std::int32_t>(s.NUMFLD.size()), ' ');
  std::array<char, 81> token;
  std::int32_t len = 0, st = 1;
  SSWODS(s, token, 81, len, st);
  if (st == 2 || len == 81) {
    ST = kBadData;
    return;
  }
  std::copy_n(token.begin(), len, s.NUMFLD.end() - len);
  STRVAL(s, X, ST);
}

void SSWODS(State& s, std::span<char> token, std::int32_t maxlen, std::int32_t& len, std::int32_t& ST) {
  auto& line = s.LINBUF;
  ST = 1;
  FILLCH(token, maxlen, ' ');
  if (line.ptr == 80) next_record(s);
  len = 0;
  for (;;) {
    const char c = line.c[static_cast<std::size_t>(line.ptr)];
    ++line.ptr;
    if (c == ' ') {
      if (len > 0) return;
    } else {
      ++len;
      if (len > maxlen) {
        ST = 2;
        return;
      }
      token[static_cast<std::size_t>(len - 1)] = c;
    }
    // Column 80 taken: a token runs on into the next record.
    if (line.ptr == 80) next_record(s);
  }
}

void STRVAL(State& s, float& X, std::int32_t& ST) {
  // Columns are counted from 1 as in the field: column c is NUMFLD[c - 1].
  auto at = [&s](int c) { return s.NUMFLD[static_cast<std::size_t>(c - 1)]; };
  constexpr int kLast = 81;
  constexpr int kMaxDigits = 9;  // on either side of the point: 32-bit place values
  ST = kNumber;
  if (at(kLast) == '*') {
    ST = kEndMark;
    return;
  }
  // The decimal point, looked for from the right up to the first blank.
  int point = 0;
  for (int c = kLast; c >= 1 && at(c) != ' '; --c) {
    if (at(c) == '.') {
      point = c;
      break;
    }
  }
  float fraction = 0.0f;
  int start = kLast;
  if (point > 0) {
    const int k = kLast - point;
    if (k > kMaxDigits) {
      ST = kBadData;
      return;
    }
    std::int32_t whole = 0, scale = 1;
    for (int c = point + 1; c <= kLast; ++c) {
      if (!is_digit(at(c))) {
        ST = kBadData;
        return;
      }
      whole = whole * 10 + (at(c) - '0');
      scale *= 10;
    }
    // Both formed as 32-bit integers, divided in single precision.
    fraction = static_cast<float>(static_cast<double>(static_cast<float>(whole)) / static_cast<float>(scale));
    start = point - 1;
  }
  // The whole part, from its last column leftward.
  std::int32_t whole = 0, place = 1;
  int digits = 0;
  for (int c = start;; --c) {
    if (c <= 1) {
      ST = kBadData;
      return;
    }
    X = static_cast<float>(static_cast<double>(whole) + fraction);
    const char ch = at(c);
    if (ch == ' ') return;
    if (is_digit(ch)) {
      if (++digits > kMaxDigits) {
        ST = kBadData;
        return;
      }
      whole += (ch - '0') * place;
      if (digits < kMaxDigits) place *= 10;
    } else if (ch == '+') {
      return;
    } else if (ch == '-') {
      X = -X;
      ST = kNegative;
      return;
    } else {
      ST = kBadData;
      return;
    }
  }
}

void CHEQ(char a, char b, std::int32_t& ST) { ST = a == b ? 1 : 2; }

void FILLCH(std::span<char> s, std::int32_t n, char c) {
  for (std::int32_t i = 0; i < n && static_cast<std::size_t>(i) < s.size(); ++i) s[static_cast<std::size_t>(i)] = c;
}

void RSTBUF(State& s) { s.LINBUF.ptr = 80; }

}  // namespace qv::resistance
