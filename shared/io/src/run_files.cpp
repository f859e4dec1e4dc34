// The files of the run: consumed files marked for removal, a failure that a
// unit's destructor could not throw, the files the program may read, and its
// result files, checked before the first of them is created, emptied or
// written.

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

// A file the program reads or may read: its identity on the disk and its
// names.
struct Input {
  dev_t dev;
  ino_t ino;
  std::string path;  // resolved in the directory
  std::string name;  // as the program gave it, without its padding
};

// A result file of the run.
struct Result {
  std::string name;      // as the program gave it, without its padding
  std::string path;      // resolved in the directory when checked
  bool checked = false;  // its name has passed the check
  bool existed = false;  // a file stood under its name when it was checked
  dev_t dev = 0;
  ino_t ino = 0;
  bool written = false;  // this run has begun to write it
};

struct RunLedger {
  bool active = false;
  std::vector<std::string> marked;  // in the order they were consumed
  std::optional<FileFailure> deferred;
  std::vector<Input> inputs;            // the files opened for reading
  std::vector<std::string> candidates;  // input names the program looks for
  std::vector<std::string> (*may_read)() = nullptr;
  std::vector<Result> results;
  bool checked = false;  // every result name so far has passed the check
  std::optional<FileFailure> check_failure;

  bool is_marked(const std::string& path) const {
    return std::find(marked.begin(), marked.end(), path) != marked.end();
  }
  Result* result_at(const std::string& path) {
    for (Result& r : results)
      if (r.checked && r.path == path) return &r;
    return nullptr;
  }
};

RunLedger& ledger() {
  static RunLedger l;
  return l;
}

[[noreturn]] void fail_input_link(const Where& where, int unit, std::string_view name, const Input& in) {
  fail(where, unit, name,
       "this is the input file \"" + in.name +
           "\" under another name (a link to the same file); the input is left as it is and no result is written to "
           "it");
}

void note_identity(const struct stat& st, const std::string& path, std::string_view name) {
  RunLedger& l = ledger();
  if (!l.active) return;
  for (const Input& in : l.inputs)
    if (in.dev == st.st_dev && in.ino == st.st_ino && in.path == path) return;
  l.inputs.push_back(Input{st.st_dev, st.st_ino, path, detail::strip_name(name)});
}

void check_identity(const struct stat& st, const std::string& path, std::string_view name, int unit,
                    const Where& where) {
  for (const Input& in : ledger().inputs)
    if (in.dev == st.st_dev && in.ino == st.st_ino && in.path != path) fail_input_link(where, unit, name, in);
}

// The files the program reads or may read: those it has opened for reading,
// its input candidates and the files it names besides them, each that is
// there.
std::vector<Input> readable_files() {
  RunLedger& l = ledger();
  std::vector<Input> files = l.inputs;
  std::vector<std::string> names = l.candidates;
  if (l.may_read) {
    const std::vector<std::string> more = l.may_read();
    names.insert(names.end(), more.begin(), more.end());
  }
  for (const std::string& name : names) {
    const std::string path = resolve_name(name);
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
      files.push_back(Input{st.st_dev, st.st_ino, path, detail::strip_name(name)});
  }
  return files;
}

// The check of result `k`: a regular file or nothing under its name, and
// neither a file the program may read nor another result under another name.
void check_result(std::size_t k, const std::vector<Input>& readable, const Where& where) {
  RunLedger& l = ledger();
  Result& r = l.results[k];
  r.path = resolve_name(r.name);
  struct stat st;
  if (::lstat(r.path.c_str(), &st) != 0) {
    if (errno != ENOENT) fail(where, 0, r.name, std::string("cannot write the file: ") + std::strerror(errno));
  } else {
    if (::stat(r.path.c_str(), &st) != 0)
      fail(where, 0, r.name,
           errno == ENOENT ? std::string("this name is a symbolic link to a file that is not there, not a file")
                           : std::string("cannot write the file: ") + std::strerror(errno));
    if (!S_ISREG(st.st_mode)) fail(where, 0, r.name, kNotAFile);
    for (const Input& in : readable)
      if (in.dev == st.st_dev && in.ino == st.st_ino && in.path != r.path) fail_input_link(where, 0, r.name, in);
    for (std::size_t j = 0; j < k; ++j) {
      const Result& other = l.results[j];
      if (other.existed && other.dev == st.st_dev && other.ino == st.st_ino)
        fail(where, 0, r.name,
             "this is the result file \"" + other.name +
                 "\" under another name (a link to the same file); one result would take the place of the other, "
                 "so none is written");
    }
    r.existed = true;
    r.dev = st.st_dev;
    r.ino = st.st_ino;
  }
  r.checked = true;
}

// Checks results `from` on; a failure is kept: nothing is created, emptied
// or written in this run from then on.
void check_results_from(std::size_t from, const Where& where) {
  RunLedger& l = ledger();
  try {
    const std::vector<Input> readable = readable_files();
    for (std::size_t k = from; k < l.results.size(); ++k) check_result(k, readable, where);
  } catch (const FileFailure& f) {
    l.check_failure = f;
    throw;
  }
  l.checked = true;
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

void note_input(int fd, const std::string& path, std::string_view name) {
  struct stat st;
  if (ledger().active && ::fstat(fd, &st) == 0) note_identity(st, path, name);
}

void check_not_an_input(int fd, const std::string& path, std::string_view name, int unit, const Where& where) {
  struct stat st;
  if (ledger().active && ::fstat(fd, &st) == 0) check_identity(st, path, name, unit, where);
}

void check_results(const Where& where) {
  RunLedger& l = ledger();
  if (!l.active) return;
  if (l.check_failure) throw *l.check_failure;
  if (!l.checked) check_results_from(0, where);
}

void start_writing(int fd, const std::string& path, std::string_view name, int unit, const Where& where) {
  RunLedger& l = ledger();
  if (!l.active) return;
  check_results(where);
  check_not_an_input(fd, path, name, unit, where);
  if (Result* r = l.result_at(path)) r->written = true;
}

}  // namespace detail

namespace run_files {

void begin(std::span<const std::string_view> results, std::vector<std::string> (*may_read)()) {
  RunLedger& l = ledger();
  l = RunLedger{};
  l.active = true;
  l.may_read = may_read;
  for (std::string_view name : results) add_result(name);
}

void note_input(std::string_view name) {
  const std::string path = resolve_name(name);
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) note_identity(st, path, name);
}

void note_candidate(std::string_view name) {
  RunLedger& l = ledger();
  if (l.active) l.candidates.push_back(detail::strip_name(name));
}

void add_result(std::string_view name, const Where& where) {
  RunLedger& l = ledger();
  if (!l.active) return;
  const std::string stripped = detail::strip_name(name);
  const std::string path = resolve_name(stripped);
  for (const Result& r : l.results)
    if (resolve_name(r.name) == path) return;
  l.results.emplace_back().name = stripped;
  if (l.check_failure) throw *l.check_failure;
  if (l.checked) check_results_from(l.results.size() - 1, where);
}

void check_results() { detail::check_results(Where{}); }

std::vector<std::string> results() {
  std::vector<std::string> names;
  for (const Result& r : ledger().results) names.push_back(r.name);
  return names;
}

std::vector<std::string> results_not_written(std::string_view failed) {
  const std::string failed_path = resolve_name(failed);
  std::vector<std::string> names;
  for (const Result& r : ledger().results)
    if (!r.written && !(r.checked && r.path == failed_path)) names.push_back(r.name);
  return names;
}

void leave_without_records(std::string_view name) {
  RunLedger& l = ledger();
  detail::check_results(Where{});
  const Result* r = l.active ? l.result_at(resolve_name(name)) : nullptr;
  if (r == nullptr || r->existed) {
    leave_empty(name);
    return;
  }
  // Made by this run: it goes, as if the run had never begun to write it.
  struct stat st;
  if (::lstat(r->path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(r->path.c_str()) != 0 &&
      errno != ENOENT)
    fail(Where{}, 0, r->name, std::string("cannot remove the file: ") + std::strerror(errno));
}

void end(bool success) {
  RunLedger& l = ledger();
  std::vector<std::string> marked = std::move(l.marked);
  l = RunLedger{};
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
