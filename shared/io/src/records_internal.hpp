// What the files of the record layer share among themselves, and no
// program sees: source places and texts for messages (messages.cpp), the
// walks through the elements of a list and through a format, a format's
// faults in use (format.cpp), and the run's ledger of its files
// (run_files.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "qv/records.hpp"

namespace qv::detail {

// "resistance/src/CALPRD.cpp:57": a place in the source, relative to the
// project.
std::string relative_source(const Where& where);

inline char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// A text from a file or a format as a message shows it: control characters
// by name ("<CR>", "<TAB>", "<0x1A>"), never sent raw to the console, where
// they would move the cursor or hide the text.
std::string shown(std::string_view text);
// The same, quoted, and cut when long.
std::string quoted(std::string_view text);

// Walks the elements of a list of items or variables: each element of an
// array in turn, a text item as one element; arrays of no elements are
// passed over.
template <class T>
class Elements {
 public:
  Elements(const T* begin, const T* end) : it_(begin), end_(end) { settle(); }
  bool done() const { return it_ == end_; }
  const T& current() const { return *it_; }
  std::size_t element() const { return el_; }
  void next() {
    if (++el_ >= it_->count || is_text(*it_)) {
      ++it_;
      el_ = 0;
      settle();
    }
  }

 private:
  static bool is_text(const Item& item) { return item.kind == Item::Kind::Text; }
  static bool is_text(const Var&) { return false; }
  void settle() {
    while (it_ != end_ && it_->count == 0 && !is_text(*it_)) ++it_;
  }
  const T* it_;
  const T* end_;
  std::size_t el_ = 0;
};

// The walk through a format: each call of next() gives the descriptor to
// carry out next (one repetition of it), or nullptr at the end of the
// format. Groups are repeated by counters on a small stack, never expanded.
class FormatWalk {
 public:
  explicit FormatWalk(const Format& f) : f_(f), descs_(f.descriptors()) {}

  // `steps` counts the group passes made.
  const Format::Desc* next(std::uint64_t& steps) {
    for (;;) {
      if (k_ >= descs_.size()) return nullptr;
      const Format::Desc& d = descs_[k_];
      if (d.op == Format::Op::Open) {
        stack_[depth_++] = Frame{static_cast<std::uint32_t>(k_), d.repeat};
        ++k_;
        continue;
      }
      if (d.op == Format::Op::Close) {
        ++steps;
        Frame& top = stack_[depth_ - 1];
        if (--top.left > 0) {
          k_ = top.open + 1;
        } else {
          --depth_;
          ++k_;
        }
        continue;
      }
      if (++done_ >= d.repeat) {
        done_ = 0;
        ++k_;
      }
      return &d;
    }
  }
  // Items remain at the end: the format again from its reversion point.
  void revert() {
    k_ = f_.reversion();
    depth_ = 0;
    done_ = 0;
  }

 private:
  struct Frame {
    std::uint32_t open;
    std::uint32_t left;
  };
  const Format& f_;
  std::span<const Format::Desc> descs_;
  std::size_t k_ = 0;
  std::uint32_t done_ = 0;
  int depth_ = 0;
  Frame stack_[Format::kMaxDepth];
};

// A fault of the program in the use of a format at `where`: FormatError
// naming the format, where it is declared and where it is used.
[[noreturn]] void format_fault(const Format& fmt, const Where& where, std::string_view why);
// A write or read that has carried out more than kMaxStepsWithoutItem steps
// since its last item is such a fault.
void check_steps(std::uint64_t steps, const Format& fmt, const Where& where);

// Runs `step`, marking a FileFailure it throws as raised while an input was
// selected, opened or read.
template <class Step>
void while_reading(Step&& step) {
  try {
    step();
  } catch (FileFailure& f) {
    f.reading = true;
    throw;
  }
}

// The run's ledger of files.
// A failure kept from a unit's destructor ends the run at the next file
// operation of any unit.
void raise_deferred();
// Keeps a failure that a unit's destructor found and cannot throw, while a
// run is active and no failure is kept yet.
void defer_failure(const FileFailure& failure);
// A file consumed (closed with Disposition::Delete, or named to
// remove_file): marked while a run is active, removed at once outside one.
void consume(const std::string& path);
// Whether the file is consumed in this run: it counts as removed.
bool consumed(const std::string& path);
// A consumed file created again: it is no longer marked.
void unmark(const std::string& path);

// A file name as the program gives it, without its padding: blanks at
// either end and one final dot dropped ("ostdat.tmp  ", "OUTA.").
std::string strip_name(std::string_view name);

// The inputs of the run: every file opened for reading (open as `fd`, at
// `path`, named `name` by the program), and the input the program selected.
void note_input(int fd, const std::string& path, std::string_view name);
// A result file about to be written or emptied (open as `fd` at `path`) that
// is one of the run's inputs under another name (a symbolic or hard link):
// the failure naming both, before anything is written to it. A file the
// program reads and writes under one name (its own scratch file) is no
// such link.
void check_not_an_input(int fd, const std::string& path, std::string_view name, int unit, const Where& where);
// A file is about to be created, emptied or written: before the first such
// step of the run, every result name of the run is checked (run_files in
// records.hpp); a failure of the check is kept and thrown again at every
// later step, so that nothing is created, emptied or written.
void check_results(const Where& where);
// The first record of a file (open as `fd`) is about to be written: the
// result names are checked, the file is checked as above, and, when it is a
// result of the run, it counts as written by this run.
void start_writing(int fd, const std::string& path, std::string_view name, int unit, const Where& where);

}  // namespace qv::detail
