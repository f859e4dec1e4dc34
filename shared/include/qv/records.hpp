// Text records and files: the one layer through which every program of the
// suite reads its input and writes its results and console lines.
//
//  * Free-format reading: numbers separated by blanks, tabs, commas or line
//    ends; r*v repeats, r* and empty places between commas are nulls (the
//    variable keeps its value); "/" ends the read; every read starts on a new
//    record and drops the rest of the record where it ends.
//  * Formatted reading of texts: Aw, A and nX.
//  * Formatted writing by edit descriptors (Fw.d, Ew.d, Gw.d, Iw, Aw, A, nX,
//    quoted texts, "/", repeat counts, nested groups, reversion). A Format is
//    parsed once, where it is declared, and reused for every record.
//  * Free-format writing, in the wide or narrow kind of the program.
//  * Files matched by name without regard to case, a trailing dot naming the
//    file without it; every record written ends in CR LF; a file opened
//    existing-or-new is cut after the last record this run writes.
//  * A file operation that fails where the program has no error branch ends
//    the run: a message on standard error naming the source position, the
//    unit and the file, a line with the reason, exit status 2 (see shell.hpp).
//
// Values are rounded for printing from the exact binary value the variable
// holds; an exact tie is rounded half away from zero, and a value that rounds
// to zero is printed without a minus sign.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

using Where = std::source_location;

// ---------------------------------------------------------------------------
// Failure of the file layer. Thrown by the operations below; run_program()
// (shell.hpp) catches it, writes the message and ends the run with status 2.
struct FileFailure {
  std::string where;   // "file.cpp:57"
  int unit = 0;        // channel number, 0 when no unit is concerned
  std::string file;    // file name as the program gave it
  std::string reason;  // "end of file", "bad real number in item 3 of list input", ...
};

[[noreturn]] void fail(const Where& where, int unit, std::string_view file, std::string reason);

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
// pass through unchanged). A malformed format is a programming error and
// aborts with a message naming it.
class Format {
 public:
  explicit Format(std::string_view text);

  enum class Op : std::uint8_t { F, E, G, I, A, X, Text, Slash };
  struct Desc {
    Op op;
    std::uint16_t w = 0;    // width (0 for A without width)
    std::uint16_t d = 0;    // decimals or digits
    std::uint32_t pos = 0;  // Text: offset into text_
    std::uint32_t len = 0;  // Text: length
  };

  std::span<const Desc> descriptors() const { return descs_; }
  std::size_t reversion() const { return reversion_; }
  std::string_view text_of(const Desc& d) const { return std::string_view(texts_).substr(d.pos, d.len); }
  std::string_view source() const { return source_; }
  bool has_data() const { return has_data_; }

 private:
  std::string source_;
  std::string texts_;
  std::vector<Desc> descs_;  // repeat counts expanded
  std::size_t reversion_ = 0;
  bool has_data_ = false;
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
  std::string record_;  // reused buffer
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
};

// ---------------------------------------------------------------------------
// An open file: a channel number and a name in the working directory.
enum class Disposition { Keep, Delete };

class Unit final : public RecordOut, public RecordIn {
 public:
  explicit Unit(int number) : number_(number) {}
  ~Unit() override;  // closes and keeps
  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;

  // Connects an existing file for reading from its start; fails when missing.
  void open_existing(std::string_view name, const Where& where = Where::current());
  // Connects the file, creating it empty when missing; an existing file keeps
  // its contents until the first record is written, which cuts it there.
  void open_or_create(std::string_view name, const Where& where = Where::current());
  // Disconnects; a unit that is not open is left alone.
  void close(Disposition disposition = Disposition::Keep);

  bool is_open() const { return open_; }
  int number() const { return number_; }
  const std::string& name() const { return name_; }  // as given by the program
  const std::string& path() const { return path_; }  // resolved in the directory

 protected:
  void put_record(std::string_view record, const Where& where) override;
  bool next_record(std::string_view& record) override;
  int unit_number() const override { return number_; }
  std::string_view unit_name() const override { return name_; }

 private:
  void flush();
  int number_;
  bool open_ = false;
  bool written_ = false;  // cut on first write
  std::string name_, path_;
  std::string content_;   // whole file, for reading
  std::size_t read_pos_ = 0;
  std::string out_;       // records not yet on disk
  int fd_ = -1;
};

// ---------------------------------------------------------------------------
// Names in the working directory.
// The path of an existing file whose name matches `name` without regard to
// case (trailing blanks and one final dot dropped); when none exists, the
// name itself, so that a created file bears exactly that name.
std::string resolve_name(std::string_view name);
bool file_exists(std::string_view name);
// Removes the file named (matched as above); nothing when it is missing.
void remove_file(std::string_view name);

}  // namespace qv
