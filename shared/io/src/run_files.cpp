// The files of the run: consumed files marked for removal, and a failure
// that a unit's destructor could not throw.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "qv/records.hpp"
#include "records_internal.hpp"

namespace qv {

namespace {

// A file read in the run: its identity on the disk and its names.
struct Input {
  dev_t dev;
  ino_t ino;
  std::string path;  // resolved in the directory
  std::string name;  // as the program gave it
};

struct RunLedger {
  bool active = false;
  std::vector<std::string> marked;  // in the order they were consumed
  std::optional<FileFailure> deferred;
  std::vector<Input> inputs;
  std::vector<std::string> results;  // the program's own result files
  bool written = false;              // a record of any file written

  bool is_marked(const std::string& path) const {
    return std::find(marked.begin(), marked.end(), path) != marked.end();
  }
};

RunLedger& ledger() {
  static RunLedger l;
  return l;
}

}  // namespace

namespace detail {

void raise_deferred() {
  RunLedger& l = ledger();
  if (l.deferred) {
    FileFailure f = std::move(*l.deferred);
    l.deferred.reset();
    throw f;
  }
}

void defer_failure(const FileFailure& failure) {
  RunLedger& l = ledger();
  if (l.active && !l.deferred) l.deferred = failure;
}

void consume(const std::string& path) {
  RunLedger& l = ledger();
  if (!l.active) {
    ::unlink(path.c_str());
  } else if (!l.is_marked(path)) {
    l.marked.push_back(path);
  }
}

bool consumed(const std::string& path) { return ledger().is_marked(path); }

void unmark(const std::string& path) { std::erase(ledger().marked, path); }

namespace {

void note_identity(const struct stat& st, const std::string& path, std::string_view name) {
  RunLedger& l = ledger();
  if (!l.active) return;
  for (const Input& in : l.inputs)
    if (in.dev == st.st_dev && in.ino == st.st_ino && in.path == path) return;
  l.inputs.push_back(Input{st.st_dev, st.st_ino, path, std::string(name)});
}

void check_identity(const struct stat& st, const std::string& path, std::string_view name, int unit,
                        const Where& where) {
  for (const Input& in : ledger().inputs)
    if (in.dev == st.st_dev && in.ino == st.st_ino && in.path != path)
      fail(where, unit, name,
           "this is the input file \"" + in.name +
               "\" under another name (a link to the same file); the input is left as it is and no result is "
               "written to it");
}

}  // namespace

void note_input(int fd, const std::string& path, std::string_view name) {
  struct stat st;
  if (ledger().active && ::fstat(fd, &st) == 0) note_identity(st, path, name);
}

void check_not_an_input(int fd, const std::string& path, std::string_view name, int unit, const Where& where) {
  struct stat st;
  if (ledger().active && ::fstat(fd, &st) == 0) check_identity(st, path, name, unit, where);
}

void start_writing(int fd, const std::string& path, std::string_view name, int unit, const Where& where) {
  RunLedger& l = ledger();
  if (!l.active) return;
  if (!l.written) {
    for (const std::string& result : l.results) {
      const std::string result_path = resolve_name(result);
      struct stat st;
      if (::stat(result_path.c_str(), &st) == 0) check_identity(st, result_path, result, 0, where);
    }
  }
  check_not_an_input(fd, path, name, unit, where);
  l.written = true;
}

}  // namespace detail

namespace run_files {

void begin(std::span<const std::string_view> results) {
  RunLedger& l = ledger();
  l.active = true;
  l.marked.clear();
  l.deferred.reset();
  l.inputs.clear();
  l.results.assign(results.begin(), results.end());
  l.written = false;
}

void note_input(std::string_view name) {
  const std::string path = resolve_name(name);
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) detail::note_identity(st, path, name);
}

bool results_written() { return ledger().written; }

void end(bool success) {
  RunLedger& l = ledger();
  std::vector<std::string> marked = std::move(l.marked);
  l.marked.clear();
  l.active = false;
  l.deferred.reset();
  l.inputs.clear();
  l.results.clear();
  l.written = false;
  if (!success) return;
  std::optional<FileFailure> failure;
  for (const std::string& path : marked) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT && !failure)
      failure = FileFailure{"", 0, path, std::string("cannot delete the file: ") + std::strerror(errno), 0};
  }
  if (failure) throw *failure;
}

bool active() { return ledger().active; }

std::optional<FileFailure> take_deferred_failure() {
  RunLedger& l = ledger();
  std::optional<FileFailure> f = std::move(l.deferred);
  l.deferred.reset();
  return f;
}

}  // namespace run_files

}  // namespace qv
