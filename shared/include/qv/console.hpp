// The console: line output on standard output, line input from standard
// input, and the two positioned-text routines of the banners.
//
// On a terminal, positioned texts use ANSI cursor sequences and every byte
// written is turned from code page 866 into UTF-8 by the C library's iconv,
// as a console set to that code page shows it. When standard output is
// redirected, positioned texts are dropped (as a console program's are) and
// line output keeps its code page 866 bytes.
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

  // For the tests: route output into a string and input from a string,
  // with or without terminal behaviour.
  void redirect_for_test(std::string* out, std::string_view in, bool terminal);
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
  bool line_open_ = false;  // the terminal's cursor stands past column 1
  std::string buffer_;
  std::string line_;
  std::string* test_out_ = nullptr;
  std::string test_in_;
  std::size_t test_pos_ = 0;
  bool test_input_ = false;
  std::size_t lines_read_ = 0;
};

inline Console& con() { return Console::instance(); }

// The suite's names for the two positioned-text routines.
void CLRSCR();
void PRINTXY(int idummy, int row, int col, std::string_view text);

}  // namespace qv
