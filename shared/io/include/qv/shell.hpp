// The program shell: the way every program of the suite starts and ends.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "qv/console.hpp"
#include "qv/records.hpp"

namespace qv {

// The exit status of a run, the one thing a caller learns from it besides
// its files:
//  * 0 the results are written;
//  * 1 nothing is computed: a refused task (the console line names the
//    value), or no input file; the input is kept;
//  * 2 a file failure (a message on standard error names the file, the line
//    and the text at fault); the input is kept; a failure while an input is
//    read, or before any result is written, leaves the result files that
//    exist without records, as a refused task does;
//  * 3 an internal fault of the program; the input is kept.
enum ExitStatus : int {
  kResultsWritten = 0,
  kNothingComputed = 1,
  kFileFailure = 2,
  kInternalFault = 3,
};

// What `--help` says of a program, in plain ASCII: what it computes (one
// phrase), the files it reads and the files it writes (a line each), and its
// page of the documentation ("docs/<example folder>.md").
struct Help {
  std::string_view computes;
  std::vector<std::string_view> reads;
  std::vector<std::string_view> writes;
  std::string_view page;
};

// What the shell knows of a program: its name for messages, its kind of
// free-format output, the result files it writes, which a refused task
// leaves without records, its help text, and the files it may read besides
// its input candidates (a function of the run, called when the result names
// are checked; none when null), which no result may stand for.
struct Program {
  std::string_view name;
  ListKind kind;
  std::vector<std::string_view> results;
  Help help = {};
  std::vector<std::string> (*may_read)() = nullptr;
};

// The help text of a program, as `--help` prints it.
std::string help_text(const Program& program);

// Ends the run normally (status 0), with or without a console message
// written before.
struct PlainStop {};
[[noreturn]] void stop();

// Ends a run that computes nothing (status 1): the input files stay where
// they are, and, for a refused task, the result files of the run
// (Program::results and those given to result_file) are left without
// records, so that an earlier run's results cannot pass for this run's: one
// that was there is emptied, none is made.
struct NothingComputed {
  bool refused = true;  // a refused task: the result files are left without records
};
// A refused task; the caller has written the console line naming the value.
[[noreturn]] void refuse_task();
// A result file whose name the run learns as it goes (a name typed on the
// console), to be given before the file is opened: its name is checked as
// the program's own result names are (run_program), and a refused task or a
// failure leaves it without records as it leaves them.
void result_file(std::string_view name, const Where& where = Where::current());
// Nothing computed, and no file touched: no input file, or a report that
// itself says why nothing was computed (the wind program's error record).
[[noreturn]] void stop_nothing_computed();

// Runs a program's main routine: sets the free-format kind, runs `body`,
// flushes the console, and returns the exit status (ExitStatus):
//  * 0 after a normal end or a PlainStop;
//  * 1 after NothingComputed;
//  * 2 after a FileFailure, reported on standard error in the user's words
//    ("<program>: ostdat.tmp, line 17: "1.2.3" is not a number"); also when
//    a unit closed by its destructor found a failed write, or a result file
//    of a refused task cannot be emptied. A FileFailure while an input is
//    selected, opened or read (FileFailure::reading) leaves every result file
//    of the run without records; one while the results are written keeps
//    what this run has written (the file that failed keeps what it took) and
//    leaves the other result files without records;
//  * 3 after any other exception, a fault of the program itself, reported as
//    an internal error with the place in the source where there is one; the
//    result files are left without records.
// "Without records": a result file this run has made is removed, an earlier
// one is emptied, none is made.
// Before the first file of the run is created, emptied or written, every
// result name is checked (records.hpp, run_files): a name that stands for a
// directory, a device or a pipe, for a file the program reads or may read,
// or for another result under another name (a symbolic or hard link) is the
// file failure naming it, and nothing is created, emptied or written.
// Open units are closed (kept) as the stack unwinds. A file-size limit
// (SIGXFSZ) does not kill the run: the write fails and ends it with status 2
// naming the file.
//
// Files the run consumes (Unit::close(Disposition::Delete), remove_file)
// are only marked while the body runs; they are removed when the run ends
// with status 0, and stay in place otherwise, so a run that computes nothing
// or fails never loses its task (records.hpp, run_files).
int run_program(const Program& program, const std::function<void()>& body);

// The same, for a program started with the arguments of main(). The
// programs take no argument but "--help": with it, the help text goes to
// standard output and the run ends with status 0; any other argument is
// named on standard error, followed by the help text, and the run ends with
// status 2. Either way `body` does not run and no file is touched. Without
// arguments the run is that of run_program(program, body).
int run_program(const Program& program, int argc, char** argv, const std::function<void()>& body);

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

// The input selection: the first candidate that is a file in the working
// directory (every candidate counts as a file the program may read, which
// no result may stand for). When none is there: the missing-file lines, the wait for Enter
// (on a terminal with a line saying that Enter ends the run; standard input
// at its end ends the wait too), and the end of the run with status 1,
// having created, changed or deleted nothing. A candidate whose name stands
// for a directory, a device or a pipe is a file failure (status 2).
std::string select_input(std::initializer_list<std::string_view> candidates,
                         std::initializer_list<MissingLine> missing_lines, const Where& where = Where::current());

// The wait for Enter: one line of standard input, whatever it holds; the end
// of standard input ends the wait as well.
void wait_for_enter();

}  // namespace qv
