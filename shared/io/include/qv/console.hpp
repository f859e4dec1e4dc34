// The console: line output on standard output, line input from standard
// input, and the two positioned-text routines of the banners.
//
// Russian texts are stored as code page 866 bytes. The console follows the
// locale's character set, as Unix tools do: a UTF-8 locale (LC_ALL, else
// LC_CTYPE, else LANG naming UTF-8) gets every byte turned into UTF-8 by the
// C library's iconv, whether standard output is a terminal, a pipe or a
// file; any other locale (C, POSIX) gets the code page 866 bytes themselves.
//
// On a terminal, positioned texts use ANSI cursor sequences. When standard
// output is redirected, a positioned text becomes a plain line: it starts a
// line of its own, indented to its column, and the line output that follows
// goes on from its end, as it does on the screen.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "qv/records.hpp"

namespace qv {

class Console final : public RecordOut, public RecordIn {
 public:
  // Standard output (unit 6) and standard input (unit 5).
  static Console& instance();

  // Clears the screen and homes the cursor (terminal only); the terminal's
  // scroll-back is kept.
  void clear_screen();
  // Writes text up to its first "$" at the 1-based row and column (terminal
  // only); nothing else: no line end, no blanks.
  void print_at(int row, int col, std::string_view text);
  // Sends buffered output to the stream.
  void flush();
  // The end of a run: on a terminal, a line end when the cursor stands
  // after positioned text, so that what follows starts on a fresh line;
  // then flush.
  void finish();

  bool is_terminal() const { return terminal_; }
  bool is_utf8() const { return utf8_; }

  // The wait for Enter: reads one line of standard input and drops it;
  // false when standard input is at its end.
  bool wait_line();

  // For the tests: route output into a string and input from a string,
  // with or without terminal behaviour, in UTF-8 or in code page 866 (by
  // default UTF-8 on a terminal, as in the tests' usual locales).
  void redirect_for_test(std::string* out, std::string_view in, bool terminal);
  void redirect_for_test(std::string* out, std::string_view in, bool terminal, bool utf8);
  void restore();

 protected:
  void put_record(std::string_view record, const Where& where) override;
  bool next_record(std::string_view& record) override;
  int unit_number() const override { return 5; }
  std::string_view unit_name() const override { return "standard input"; }
  std::size_t line_number() const override { return lines_read_; }

 private:
  Console();
  void put_bytes(std::string_view bytes);
  bool terminal_ = false;
  bool utf8_ = false;
  bool line_open_ = false;  // the cursor stands past column 1
  std::string buffer_;
  std::string line_;
  std::string* test_out_ = nullptr;
  std::string test_in_;
  std::size_t test_pos_ = 0;
  bool test_input_ = false;
  std::size_t lines_read_ = 0;
};

inline Console& con() { return Console::instance(); }

// Whether the locale of the environment (LC_ALL, else LC_CTYPE, else LANG,
// the first that is set and not empty) names the UTF-8 character set.
bool locale_is_utf8();

// The suite's names for the two positioned-text routines.
void CLRSCR();
void PRINTXY(int idummy, int row, int col, std::string_view text);

}  // namespace qv
