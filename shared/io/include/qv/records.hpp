// Text records and files: the one layer through which every program of the
// suite reads its input and writes its results and console lines.
//
//  * Free-format reading: numbers separated by blanks, tabs, commas or line
//    ends (a carriage return inside a record is a blank); r*v repeats, r* and
//    empty places between commas are nulls (the variable keeps its value);
//    "/" ends the read; every read starts on a new record and drops the rest
//    of the record where it ends. A UTF-8 byte-order mark at the start of a
//    file is passed over. A number written with a decimal comma ("0,70"
//    read alone from its line, "1,188" the only text of its line, "3,5"
//    among values separated by blanks) is a failure, never read as two
//    values, where a decimal point in the comma's place makes a number: a
//    comma after an exponent or a decimal point, or before a repeat count,
//    separates values, and so do the commas of a line of three or more
//    values parted by commas alone. A real too large for
//    its variable is a failure, one too small is zero. A record longer than
//    kMaxRecordLength is a failure.
//  * Formatted reading of texts: Aw, A and nX.
//  * Formatted writing by edit descriptors (Fw.d, Ew.d, Gw.d, Iw, Aw, A, nX,
//    quoted texts, "/", repeat counts, nested groups, reversion). A Format is
//    parsed once, where it is declared, and reused for every record.
//  * Free-format writing, in the wide or narrow kind of the program.
//  * Files matched by name without regard to case, a trailing dot naming the
//    file without it; every record written ends in CR LF; a file opened
//    existing-or-new is cut after the last record this run writes. Files are
//    read record by record as the program asks for them, never whole, and
//    only regular files are opened: a name that stands for a directory, a
//    device or a pipe is a failure at the open.
//  * A file operation that fails where the program has no error branch ends
//    the run (see shell.hpp): a message on standard error naming the file, the
//    line and the text at fault (control characters shown by name, as
//    "<CR>"), exit status 2. Every write, flush and close
//    is checked; a failure found while a unit is closed by its destructor is
//    kept and ends the run with status 2 at the next file operation of any
//    unit or at the end of the run, whichever comes first.
//  * A result file never holds Infinity or NaN: a value that is not a finite
//    number, written to a unit, ends the run as an internal error (status 3)
//    naming the file, the record and the value's place in it.
//  * A file closed with Disposition::Delete (or named to remove_file) is
//    consumed: while a run is active (run_program in shell.hpp) it is only
//    marked, and the run removes it when it ends with status 0. A run that
//    ends in a failure (status 2 or 3) leaves it where it was, so the task
//    can be corrected and run again. For the rest of the run a marked file
//    counts as removed: it does not exist, it cannot be opened as existing,
//    and opening it existing-or-new makes it new and empty. Outside a run
//    (tests calling routines directly) it is removed at once.
//  * A format written in the code is checked when the program is built: a
//    malformed one does not compile. A malformed format made at run time, or
//    an item that does not match its descriptor, is a fault of the program:
//    FormatError, which run_program reports as an internal error (status 3)
//    with the format and the place in the source.
//
// Values are rounded for printing from the exact binary value the variable
// holds; an exact tie is rounded half away from zero, and a value that rounds
// to zero is printed without a minus sign.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "qv/format_syntax.hpp"

namespace qv {

// The place in the program's source from which a file operation is called,
// taken as a default argument (Where::current()) at the call. Its own small
// type, so that every compiler the project is built with can fill it.
struct Where {
  const char* file = "";
  std::uint_least32_t line_number = 0;

  static constexpr Where current(const char* file = __builtin_FILE(),
                                 std::uint_least32_t line = __builtin_LINE()) noexcept {
    return Where{file, line};
  }
  constexpr const char* file_name() const noexcept { return file; }
  constexpr std::uint_least32_t line() const noexcept { return line_number; }
  constexpr std::uint_least32_t column() const noexcept { return 0; }
  constexpr const char* function_name() const noexcept { return ""; }
};

// ---------------------------------------------------------------------------
// Failure of the file layer. Thrown by the operations below; run_program()
// (shell.hpp) catches it, writes message() and ends the run with status 2.
struct FileFailure {
  std::string where;   // "file.cpp:57": for the developer, not shown to the user
  int unit = 0;        // channel number, 0 when no unit is concerned
  std::string file;    // file name as the program gave it ("standard input")
  std::string reason;  // "\"1.2.3\" is not a number", "the file ends ...", ...
  std::size_t line = 0;  // line of the file at fault, 0 when none
  // Raised while an input was selected, opened or read (run_program leaves
  // the results of an earlier run without records after such a failure).
  bool reading = false;

  // What the user reads: "ostdat.tmp, line 17: "1.2.3" is not a number".
  std::string message() const;
};

[[noreturn]] void fail(const Where& where, int unit, std::string_view file, std::string reason);
// The same, naming the line of the file at fault.
[[noreturn]] void fail_at_line(const Where& where, int unit, std::string_view file, std::size_t line,
                               std::string reason);

// A fault of the program itself found by this layer: a malformed format, an
// item that does not match its descriptor, a value that is not a finite
// number on its way into a result file. run_program reports it with status 3.
struct FormatError : std::logic_error {
  using std::logic_error::logic_error;
};
struct NonFiniteResult : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// ---------------------------------------------------------------------------
// Items of an output list.
struct Item {
  enum class Kind : std::uint8_t { Real, Double, Int, Text, Reals, Doubles, Ints };
  Kind kind;
  std::size_t count = 1;  // elements of an array item
  union {
    float r;
    double d;
    std::int32_t i;
    const char* text;
    const float* reals;
    const double* doubles;
    const std::int32_t* ints;
  };

  Item(float v) : kind(Kind::Real), r(v) {}
  Item(double v) : kind(Kind::Double), d(v) {}
  Item(int v) : kind(Kind::Int), i(v) {}
  Item(std::string_view s) : kind(Kind::Text), count(s.size()), text(s.data()) {}
  Item(const char* s) : Item(std::string_view(s)) {}
  Item(const std::string& s) : Item(std::string_view(s)) {}
  Item(std::span<const float> a) : kind(Kind::Reals), count(a.size()), reals(a.data()) {}
  Item(std::span<const double> a) : kind(Kind::Doubles), count(a.size()), doubles(a.data()) {}
  Item(std::span<const std::int32_t> a) : kind(Kind::Ints), count(a.size()), ints(a.data()) {}
  Item(bool) = delete;
  Item(char) = delete;
};

using Items = std::initializer_list<Item>;

// Variables of a free-format read.
struct Var {
  enum class Kind : std::uint8_t { Real, Double, Int };
  Kind kind;
  std::size_t count = 1;
  void* target;

  Var(float& v) : kind(Kind::Real), target(&v) {}
  Var(double& v) : kind(Kind::Double), target(&v) {}
  Var(std::int32_t& v) : kind(Kind::Int), target(&v) {}
  Var(std::span<float> a) : kind(Kind::Real), count(a.size()), target(a.data()) {}
  Var(std::span<double> a) : kind(Kind::Double), count(a.size()), target(a.data()) {}
  Var(std::span<std::int32_t> a) : kind(Kind::Int), count(a.size()), target(a.data()) {}
};

using Vars = std::initializer_list<Var>;

// A text variable of a formatted read: a fixed-length character buffer, or
// an array of elements of `length` characters each (a "(80A1)" read).
struct TextVar {
  std::span<char> buffer;
  std::size_t length;
  TextVar(std::span<char> b) : buffer(b), length(b.size()) {}
  TextVar(std::span<char> b, std::size_t element_length) : buffer(b), length(element_length) {}
};

using TextVars = std::initializer_list<TextVar>;

// A text variable's value without its trailing blanks.
std::string_view trimmed(std::span<const char> text);

// ---------------------------------------------------------------------------
// A format, parsed once from its text (code page 866 bytes inside quotes
// pass through unchanged). The text of a format written in the code is
// checked when the program is built (FormatText, format_syntax.hpp):
//
//     static const qv::Format f("(1X,3F15.3)");  // a typo does not compile
//
// A format whose text is known only at run time is made by at_run_time(),
// where a malformed text throws FormatError naming it and the place where it
// is made. Both follow the rules of format_syntax.hpp.
//
// The parsed form keeps repeat counts as counts: a descriptor carries its
// own, and a parenthesised group is an Open and a Close descriptor around its
// items, the Open holding the group's count and the index of its Close. A
// write walks this list, so "(72333333g9.4)" costs no more memory than
// "(g9.4)" and writes only the fields its items fill.
//
// Bounds of the text (the syntax): every number of a format (a width, a
// count of digits, a repeat count) is at most kMaxNumber; groups nest at
// most kMaxDepth deep; a repeat count and an X count are at least 1; E and G
// need at least one digit. Bounds of a format in use, each a FormatError
// when broken: a write that, between two items, would carry out more than
// kMaxStepsWithoutItem texts, blanks, slashes and group passes (counting
// each written byte as a step) ends with FormatError, so that no format
// fills a disk; and when items remain at the end of the format, the part it
// is used again from must hold a data descriptor.
class Format {
 public:
  static constexpr int kMaxNumber = format_syntax::kMaxNumber;
  static constexpr int kMaxDepth = format_syntax::kMaxDepth;
  static constexpr std::uint64_t kMaxStepsWithoutItem = std::uint64_t{1} << 22;

  // A format written in the code, its text checked when the program is built.
  explicit Format(FormatText text, const Where& where = Where::current());
  // A format whose text is known only at run time; FormatError when the
  // text is malformed.
  static Format at_run_time(std::string_view text, const Where& where = Where::current());

  using Op = format_syntax::Op;
  using Desc = format_syntax::Desc;

  // The parsed list in the order of the text, repeat counts not expanded.
  std::span<const Desc> descriptors() const { return descs_; }
  // Index at which the format is used again when items remain at its end.
  std::size_t reversion() const { return reversion_; }
  std::string_view text_of(const Desc& d) const { return std::string_view(texts_).substr(d.pos, d.len); }
  std::string_view source() const { return source_; }
  bool has_data() const { return has_data_; }
  // Whether the part used again when items remain holds a data descriptor.
  bool reversion_has_data() const { return reversion_has_data_; }
  // "file.cpp:57", where the format is declared.
  const std::string& declared_at() const { return declared_at_; }

 private:
  struct RunTime {};
  Format(RunTime, std::string_view text, const Where& where);

  std::string source_;
  std::string texts_;
  std::vector<Desc> descs_;
  std::size_t reversion_ = 0;
  bool has_data_ = false;
  bool reversion_has_data_ = false;
  std::string declared_at_;
};

// Free-format output kind of a program: wide (reals in 15 columns with 8
// significant digits) or narrow (14 columns, 7 digits).
enum class ListKind { Wide, Narrow };
void set_list_kind(ListKind kind);
ListKind list_kind();

// Field editing, exposed for the tests and for programs that assemble a
// field by hand into a text item. Each appends exactly w bytes to out (or,
// for free-format items, the item's own width).
namespace edit {
void F(std::string& out, int w, int d, double x);
void E(std::string& out, int w, int d, double x);
void G(std::string& out, int w, int d, double x);
void I(std::string& out, int w, std::int64_t v);
void A(std::string& out, int w, std::string_view text);
void list_real(std::string& out, float x);  // free-format real of the current kind
void list_int(std::string& out, std::int32_t v);
}  // namespace edit

// ---------------------------------------------------------------------------
// Record output and input shared by files and the console.
class RecordOut {
 public:
  virtual ~RecordOut() = default;
  // Formatted write: one or more records.
  void write(const Format& fmt, Items items = {}, const Where& where = Where::current());
  // Free-format write: one record.
  void write_free(Items items, const Where& where = Where::current());

 protected:
  virtual void put_record(std::string_view record, const Where& where) = 0;
  // Called for a real item that is not a finite number, before its record is
  // written; `value` counts the items of the record from 1. The console
  // shows such values as "Infinity" or "NaN"; a unit ends the run.
  virtual void non_finite(std::size_t value, double x, const Where& where);
  std::string record_;  // reused buffer

 private:
  // Edits one item (element `element` of an array) by its data descriptor
  // into record_; `item_no` counts the items of the write from 1, `value`
  // those of the record.
  void edit_item(const Format& fmt, const Format::Desc& d, const Item& item, std::size_t element,
                 std::size_t item_no, std::size_t value, const Where& where);
};

class RecordIn {
 public:
  virtual ~RecordIn() = default;
  // Free-format read; a read of no variables consumes one record.
  void read(Vars vars = {}, const Where& where = Where::current());
  // Formatted read of texts (Aw, A, nX), one record.
  void read_text(const Format& fmt, TextVars vars, const Where& where = Where::current());

 protected:
  // Next record without its line end; false at the end of the input.
  virtual bool next_record(std::string_view& record) = 0;
  virtual int unit_number() const = 0;
  virtual std::string_view unit_name() const = 0;
  // Line number (from 1) of the record last returned by next_record.
  virtual std::size_t line_number() const { return 0; }

 private:
  // next_record for a read called at `where`: a failure that next_record
  // throws without a place is given this one.
  bool next_record_for(std::string_view& record, const Where& where);
  // The same where the read needs a record (`needed`: "a line", "more
  // input"): the end of the input is a failure.
  void next_record_needed(std::string_view& record, std::string_view needed, const Where& where);
  // read and read_text, whose failures read and read_text mark as reading.
  void read_values(Vars vars, const Where& where);
  void read_texts(const Format& fmt, TextVars vars, const Where& where);
};

// ---------------------------------------------------------------------------
// The longest record (line) a file read by a unit may hold: 1 MiB. The
// longest record an input of the suite needs is one read statement's values
// written on one line, at most the fifty offsets of a station or the forty
// or so values of a manoeuvre task: a few kilobytes even with numbers of
// hundreds of digits. A longer line is the file-layer failure as soon as it
// is seen, so that a file without line ends (no text file, or one mangled
// on its way) ends the run at once, never gathered into memory.
inline constexpr std::size_t kMaxRecordLength = std::size_t{1} << 20;

// An open file: a channel number and a name in the working directory.
enum class Disposition { Keep, Delete };

class Unit final : public RecordOut, public RecordIn {
 public:
  explicit Unit(int number) : number_(number) {}
  // Closes and keeps. A failure of the last flush or of the close cannot be
  // thrown from here: it is kept for the run (see the top of this file).
  ~Unit() override;
  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;

  // Connects an existing regular file for reading from its start; fails when
  // it is missing or is no regular file.
  void open_existing(std::string_view name, const Where& where = Where::current());
  // Connects the file, creating it empty when missing; an existing file keeps
  // its contents until the first record is written, which cuts it there.
  // Fails when the name stands for something other than a regular file.
  void open_or_create(std::string_view name, const Where& where = Where::current());
  // Ends the file after the records this run has written to it: a file
  // opened and not yet written is left empty, so that an earlier run's
  // records cannot pass for this one's. The unit stays open.
  void end_file(const Where& where = Where::current());
  // Writes what is buffered and disconnects; a unit that is not open is left
  // alone. Delete consumes the file (see the top of this file). A failed
  // write or close is a failure of the file layer.
  void close(Disposition disposition = Disposition::Keep, const Where& where = Where::current());

  bool is_open() const { return open_; }
  int number() const { return number_; }
  const std::string& name() const { return name_; }  // as given by the program
  const std::string& path() const { return path_; }  // resolved in the directory

 protected:
  void put_record(std::string_view record, const Where& where) override;
  void non_finite(std::size_t value, double x, const Where& where) override;
  bool next_record(std::string_view& record) override;
  int unit_number() const override { return number_; }
  std::string_view unit_name() const override { return name_; }
  std::size_t line_number() const override { return lines_read_; }

 private:
  void connect(std::string_view name, bool create, const Where& where);
  void start_writing(const Where& where);
  void flush(const Where& where);
  bool fill_input(const Where& where);
  int number_;
  bool open_ = false;
  bool written_ = false;  // cut on first write
  std::string name_, path_;
  // Reading: the file is read in blocks as records are asked for.
  int in_fd_ = -1;
  bool in_end_ = false;
  std::string in_;          // bytes read and not yet taken
  std::size_t in_pos_ = 0;  // start of the next record in in_
  std::size_t lines_read_ = 0;
  // Writing.
  std::string out_;  // records not yet on disk
  int fd_ = -1;
  std::size_t records_written_ = 0;
};

// ---------------------------------------------------------------------------
// Names in the working directory.
// The path of an existing file whose name matches `name` without regard to
// case (trailing blanks and one final dot dropped); when none exists, the
// name itself, so that a created file bears exactly that name.
std::string resolve_name(std::string_view name);
// True for a regular file of that name (a file consumed in this run counts
// as removed).
bool file_exists(std::string_view name);
// What stands under a name: nothing (or a file consumed in this run), a
// regular file, or something else (a directory, a device, a pipe).
enum class FileKind { Missing, Regular, Other };
FileKind file_kind(std::string_view name);
// The reason a name that stands for something other than a regular file is
// refused, as file failures give it.
extern const char* const kNotAFile;
// Leaves an existing regular file without records (a refused task's result
// file); a missing one is not created. A failure is a FileFailure, and so is
// a file that is one of the run's inputs under another name (run_files),
// which is left as it is.
void leave_empty(std::string_view name);
// True when two names stand for the same file of the working directory as
// the names are matched above (case, trailing blanks and one final dot not
// counting; "./INA" and "INA." alike), or for one existing file under two
// names (a link).
bool same_file(std::string_view a, std::string_view b);
// Removes the file named (matched as above); nothing when it is missing.
// While a run is active the removal waits for the run's successful end, as
// for a unit closed with Disposition::Delete.
void remove_file(std::string_view name);

// ---------------------------------------------------------------------------
// The files of one run, kept by run_program (shell.hpp); a program does not
// call these itself.
//
// Before the first file of the run is created, emptied or written, every
// result name of the run is checked: a regular file or nothing stands under
// it; it is neither a file the program reads or may read (its input
// candidates, the files `may_read` names, every file opened for reading so
// far) nor another result of the run under another name (a symbolic or hard
// link to the same file). A failure is a FileFailure naming the result, and
// from then on nothing is created, emptied or written in the run.
namespace run_files {
// A run starts: consumed files are marked from now on, not removed;
// `results` are the program's own result files; `may_read`, when given,
// names the files the program may read besides its input candidates.
void begin(std::span<const std::string_view> results = {}, std::vector<std::string> (*may_read)() = nullptr);
// The input the program has selected (shell.hpp, select_input).
void note_input(std::string_view name);
// An input name the program looks for, whether it is there or not.
void note_candidate(std::string_view name);
// A result file whose name the run learns as it goes (a name typed on the
// console): checked at once when the others have been, else with them.
void add_result(std::string_view name, const Where& where = Where::current());
// The check of the result names, when it has not been made (or the failure
// it found).
void check_results();
// The result names of the run, and those this run has not begun to write,
// less the file named `failed`.
std::vector<std::string> results();
std::vector<std::string> results_not_written(std::string_view failed);
// Leaves a result file without records, as a refused task does: a file this
// run has made is removed, an earlier one emptied (leave_empty).
void leave_without_records(std::string_view name);
// The run ends. With `success` the marked files are removed (a removal that
// fails is a FileFailure, thrown after the others were tried); without it
// every file stays. Either way nothing is marked any more.
void end(bool success);
bool active();
// A failure found while a unit was closed by its destructor, taken once.
std::optional<FileFailure> take_deferred_failure();
}  // namespace run_files

}  // namespace qv
