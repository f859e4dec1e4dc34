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
// flushes the console, and returns the exit status:
//  * 0 after a normal end or a PlainStop;
//  * 2 after a FileFailure, reported on standard error in the user's words
//    ("<program>: ostdat.tmp, line 17: "1.2.3" is not a number"); also when
//    a unit closed by its destructor found a failed write;
//  * 3 after any other exception, a fault of the program itself, reported as
//    an internal error with the place in the source where there is one.
// Open units are closed (kept) as the stack unwinds.
//
// Files the run consumes (Unit::close(Disposition::Delete), remove_file)
// are only marked while the body runs; they are removed when the run ends
// with status 0, and stay in place when it ends with 2 or 3, so a failed run
// never loses its task (records.hpp, run_files).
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
