// The files of the run: consumed files marked for removal, and a failure
// that a unit's destructor could not throw.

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

struct RunLedger {
  bool active = false;
  std::vector<std::string> marked;  // in the order they were consumed
  std::optional<FileFailure> deferred;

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

}  // namespace detail

namespace run_files {

void begin() {
  RunLedger& l = ledger();
  l.active = true;
  l.marked.clear();
  l.deferred.reset();
}

void end(bool success) {
  RunLedger& l = ledger();
  std::vector<std::string> marked = std::move(l.marked);
  l.marked.clear();
  l.active = false;
  l.deferred.reset();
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
