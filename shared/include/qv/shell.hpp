// The program shell: the way every program of the suite starts and ends.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "qv/console.hpp"
#include "qv/records.hpp"

namespace qv {

// Ends the run normally (exit status 0), with or without a console message
// written before.
struct PlainStop {};
[[noreturn]] void stop();

// Runs a program's main routine: sets the free-format kind, runs `body`,
// ends the console output. A FileFailure is reported on standard error (source
// position, unit, file, then the reason) and gives exit status 2; a
// PlainStop gives 0; any other exception is a fault of the program itself,
// reported as an internal error with status 3. Open units are closed (kept)
// as the stack unwinds.
int run_program(std::string_view program, ListKind kind, const std::function<void()>& body);

// A banner row placed by PRINTXY ("$"-terminated text).
struct BannerRow {
  int row;
  int col;
  std::string_view text;
};
// CLRSCR, the rows top to bottom, then the closing text at column 1 of
// closing_row (" $" for most programs, "$" for one).
void banner_positioned(std::initializer_list<BannerRow> rows, int closing_row,
                       std::string_view closing = " $");
// 45 blank free-format lines, then each text as a free-format line.
void banner_lines(std::initializer_list<std::string_view> lines);

// A missing-file line: positioned at (row, 2) when row > 0 ("$"-terminated
// text), else a free-format line.
struct MissingLine {
  std::string_view text;
  int row = 0;
};

// The input selection: the first candidate that exists in the working
// directory, or, when none does, the missing-file lines, the wait for one
// line of standard input, and no value (the caller then ends the run with
// status 0, having created, changed or deleted nothing). Standard input at
// its end during the wait is a file failure.
std::optional<std::string> select_input(std::initializer_list<std::string_view> candidates,
                                        std::initializer_list<MissingLine> missing_lines,
                                        const Where& where = Where::current());

// The wait for Enter: one free-format read of no items from standard input.
void wait_for_enter(const Where& where = Where::current());

}  // namespace qv
