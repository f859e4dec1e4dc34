// Helpers for the tests: scratch working directories and programs run as
// processes in them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "qv/refusal.hpp"

namespace qv::testing {

// A scratch working directory, removed with its contents at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void write(std::string_view name, std::string_view bytes) const;
  std::string read(std::string_view name) const;  // fails the test when missing
  bool exists(std::string_view name) const;
  // Names of the files in the directory, sorted.
  std::string listing() const;
  // Copies every file of `folder` (an example) into the directory; the
  // names and bytes copied.
  std::vector<std::pair<std::string, std::string>> copy_files_of(const std::filesystem::path& folder) const;

 private:
  std::filesystem::path path_;
};

struct RunResult {
  int status = -1;  // exit status, or -1 when killed by a signal
  std::string out;  // standard output bytes
  std::string err;  // standard error bytes
};

// Runs a program of the suite (found in $QV_BIN_DIR) with no arguments
// (unless RunLimits gives some) in `dir`, feeding `input` on standard input (closed after it), in the C
// locale (the console's code page 866 bytes) unless RunLimits says other.
RunResult run_program(std::string_view program, const TempDir& dir, std::string_view input = "\n");

// Runs a program of the suite with no arguments in `dir` on a pseudo-
// terminal, as a user's terminal runs it: standard input, output and error
// are the terminal, with its usual settings: typed input is echoed, and a
// line feed goes out as CR LF (so a record's CR LF arrives as CR CR LF). The
// locale is C.UTF-8, so the console shows code page 866 texts as UTF-8.
// `typed` is typed once the program has shown `after` (at once when `after`
// is empty). `out` holds every byte the terminal was sent.
RunResult run_on_terminal_process(std::string_view program, const TempDir& dir, std::string_view typed = "",
                                  std::string_view after = "");

// Limits of the program's process.
struct RunLimits {
  // Largest size in bytes of any file the program writes (standard output
  // and error included); a write past it fails with "File too large" instead
  // of a signal. -1: no limit.
  long long file_size = -1;
  // The locale of the process (LC_ALL).
  const char* locale = "C";
  // Whether the test ignores SIGXFSZ for the program; without it, a program
  // that does not ignore the signal itself is killed by it.
  bool ignore_file_size_signal = true;
  // The arguments the program is started with (none, as the front-end
  // starts it).
  std::vector<std::string> args = {};
};
RunResult run_program(std::string_view program, const TempDir& dir, std::string_view input,
                      const RunLimits& limits);

// Path of the built program.
std::string program_path(std::string_view program);

// Reads a whole file by path; fails the test when missing.
std::string read_file(const std::filesystem::path& path);

// A file of a scratch directory: its name and its bytes.
struct FileBytes {
  std::string_view name;
  std::string_view bytes;
};

// Runs `program` in a scratch directory holding only `inputs` and, under the
// names `results`, an earlier run's records: the file layer must end the run
// while it reads (status 2, a message on standard error), leave every input
// as it was and the results without records, none made or removed.
void expect_file_failure(std::string_view program, std::initializer_list<FileBytes> inputs,
                         std::initializer_list<std::string_view> results = {});

// Runs `program` in a scratch directory holding `inputs` and, under each name
// of `results`, the result of an earlier run: the task must be refused
// (status 1) with `line` as the last line of the console (without its CR LF),
// every input kept as it was, each result file left without records and no
// file made. Returns the run for further checks of its output.
RunResult expect_refused(std::string_view program, std::initializer_list<FileBytes> inputs,
                         std::initializer_list<std::string_view> results, std::string_view line);

// Runs `program` in an empty scratch directory with one line on standard
// input (the wait for Enter): status 1 and no file made. Returns the run for
// further checks of its output.
RunResult expect_missing_input(std::string_view program);

// The names of a program's inputs and result file: the user's own data
// file, the task file the front-end writes, and the result file.
struct InputNames {
  std::string_view data_file;
  std::string_view task_file;
  std::string_view result_file;
};

// Runs `program` on the task file alone (holding `input`), then on both
// inputs (the data file holding `input`, the task file `other`): each run
// ends with status 0 and writes `result` into the result file; the input
// read is deleted, and beside the data file the task file stays as it was.
void expect_data_file_first(std::string_view program, const InputNames& names, std::string_view input,
                            std::string_view other, std::string_view result);

// Runs a program's main routine in this process, in `dir`, on a console that
// behaves as a terminal (positioned texts as cursor sequences, code page 866
// shown as UTF-8), with `input` on standard input; returns what the console
// showed. A routine that ends the run early (qv::stop, a refused task, no
// input file) ends it here.
std::string run_on_terminal(const std::function<void()>& routine, const TempDir& dir,
                            std::string_view input = "\n");

// The console output of a run from the line after the banner on: what
// follows the CR LF of the line holding `last_banner_text` (empty when the
// text is not there). A positioned banner's closing blank starts that rest.
std::string after_banner(std::string_view out, std::string_view last_banner_text);
// The same without the closing blank of a positioned banner (" $" at column
// 1 of the row below it), which starts the first line after the banner (a
// line of that blank alone is no line after the banner).
std::string after_positioned_banner(std::string_view out, std::string_view last_banner_text);

// Expects each piece in `text`, each after the end of the one before.
void expect_in_order(std::string_view text, std::initializer_list<std::string_view> pieces);

// Turns LF line ends into CR LF (for writing expected records readably).
std::string crlf(std::string_view text);

// The records of a result file or of console output, each without its CR
// LF; text after the last CR LF is a record too.
std::vector<std::string> records(std::string_view text);

// The same for one input file `input` holding `record`.
RunResult expect_refused(std::string_view program, std::string_view input, std::string_view record,
                         std::initializer_list<std::string_view> results, std::string_view line);

// A record at a corner of a program's ranges: `program` run on `record` in
// its input file `input` ends either with status 0 and each file of
// `results` written, none holding "Inf" or "NaN" (a value too wide for its
// field shows the format's asterisks), or with a refused task: status 1, a
// last console line naming the value ("... !!! ..."), the input kept and
// no result file holding records. Never a file failure or an internal
// fault. Returns the status.
int expect_computed_or_refused(std::string_view program, std::string_view input, std::string_view record,
                               std::initializer_list<std::string_view> results);

// The corners of a program's table of ranges: `base` with each value of the
// table at its lower or its upper bound, in every combination, and at 0 as
// well where its bound admits 0; with a switch, each of them at each of its
// positions.
template <class Input, std::size_t N>
std::vector<Input> range_corners(const Input& base, const qv::Range<Input> (&table)[N],
                                 float Input::*switch_value = nullptr, std::initializer_list<float> positions = {}) {
  std::vector<Input> corners{base};
  auto spread = [&corners](float Input::*value, const std::vector<float>& values) {
    std::vector<Input> next;
    for (const Input& c : corners)
      for (float v : values) {
        next.push_back(c);
        next.back().*value = v;
      }
    corners = std::move(next);
  };
  for (const qv::Range<Input>& r : table) {
    std::vector<float> values{r.bound.lo, r.bound.hi};
    if (r.bound.or_zero) values.push_back(0.0f);
    spread(r.value, values);
  }
  if (switch_value) spread(switch_value, positions);
  return corners;
}

// The corners of a program's ranges run as processes: each computed or
// refused by name (expect_computed_or_refused), some of them computed
// unless `corners_computed` is false (a method whose results are below zero
// at every corner); and the real hulls of `computed`, as far out as real
// hulls go, each computed. `record` writes an input as the lines of the
// input file.
template <class Input, class Record>
void expect_corners_computed_or_refused(std::string_view program, std::string_view input,
                                        std::initializer_list<std::string_view> results,
                                        const std::vector<Input>& corners, std::initializer_list<Input> computed,
                                        Record record, bool corners_computed = true) {
  int n = 0;
  for (const Input& in : corners) n += expect_computed_or_refused(program, input, record(in), results) == 0;
  if (corners_computed) {
    EXPECT_GT(n, 0) << "no corner of the ranges computed";
  }
  for (const Input& in : computed) EXPECT_EQ(expect_computed_or_refused(program, input, record(in), results), 0);
}

// Values written as a free-format record on one line, each with the digits
// that read back as the same single-precision value.
std::string record_of(std::initializer_list<float> values);

}  // namespace qv::testing
