// Names in the working directory, and the record files: units.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "qv/records.hpp"
#include "records_internal.hpp"

namespace qv {

using detail::consume;
using detail::consumed;
using detail::lower;
using detail::raise_deferred;
using detail::relative_source;
using detail::strip_name;

namespace {

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace

std::string detail::strip_name(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  if (!name.empty() && name.back() == '.') name.remove_suffix(1);
  return std::string(name);
}

std::string resolve_name(std::string_view given) {
  const std::string name = strip_name(given);
  const std::size_t slash = name.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : name.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return name;
  std::string match;
  bool exact = false;
  while (dirent* e = readdir(d)) {
    const std::string_view entry = e->d_name;
    if (entry == base) {
      exact = true;
      break;
    }
    // Of several names differing only in case, the first in byte order.
    if (same_name(entry, base) && (match.empty() || entry < match)) match = entry;
  }
  closedir(d);
  if (exact || match.empty()) return name;
  return dir + match;
}

bool file_exists(std::string_view name) {
  const std::string path = resolve_name(name);
  if (consumed(path)) return false;
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileKind file_kind(std::string_view name) {
  const std::string path = resolve_name(name);
  if (consumed(path)) return FileKind::Missing;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return FileKind::Missing;
  return S_ISREG(st.st_mode) ? FileKind::Regular : FileKind::Other;
}

void remove_file(std::string_view name) { consume(resolve_name(name)); }

bool same_file(std::string_view a, std::string_view b) {
  const std::string x = strip_name(a), y = strip_name(b);
  const std::size_t sx = x.rfind('/'), sy = y.rfind('/');
  const std::string_view base_x = sx == std::string::npos ? std::string_view(x) : std::string_view(x).substr(sx + 1);
  const std::string_view base_y = sy == std::string::npos ? std::string_view(y) : std::string_view(y).substr(sy + 1);
  struct stat dx, dy, fx, fy;
  const std::string dir_x = sx == std::string::npos ? "." : x.substr(0, sx + 1);
  const std::string dir_y = sy == std::string::npos ? "." : y.substr(0, sy + 1);
  if (same_name(base_x, base_y) && ::stat(dir_x.c_str(), &dx) == 0 && ::stat(dir_y.c_str(), &dy) == 0 &&
      dx.st_dev == dy.st_dev && dx.st_ino == dy.st_ino)
    return true;
  return ::stat(resolve_name(x).c_str(), &fx) == 0 && ::stat(resolve_name(y).c_str(), &fy) == 0 &&
         fx.st_dev == fy.st_dev && fx.st_ino == fy.st_ino;
}

// ---------------------------------------------------------------------------
// Record files.

namespace {

constexpr std::size_t kBlock = 1u << 16;

// Opens path without waiting on a pipe or device, and makes sure it is a
// regular file; -1 with errno set (EISDIR for any other kind) otherwise.
// `size`, when given, receives the file's length.
int open_regular(const std::string& path, int flags, off_t* size = nullptr) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    return -1;
  }
  if (size) *size = st.st_size;
  // Back to ordinary blocking transfers.
  const int fl = ::fcntl(fd, F_GETFL);
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return fd;
}

std::string system_reason(const char* what, int err) {
  if (err == EISDIR) return kNotAFile;
  return std::string(what) + ": " + std::strerror(err);
}

}  // namespace

const char* const kNotAFile = "this name stands for a directory, a device or a pipe, not a file";

void leave_empty(std::string_view name) {
  detail::check_results(Where{});
  if (file_kind(name) != FileKind::Regular) return;
  const std::string path = resolve_name(name);
  off_t size = 0;
  const int fd = open_regular(path, O_WRONLY, &size);
  const Where here{};
  if (fd < 0) fail(here, 0, strip_name(name), system_reason("cannot empty the file", errno));
  try {
    detail::check_not_an_input(fd, path, strip_name(name), 0, here);
  } catch (const FileFailure&) {
    ::close(fd);
    throw;
  }
  const bool cut = size == 0 || ::ftruncate(fd, 0) == 0;
  const int err = errno;
  if (::close(fd) != 0 || !cut) fail(here, 0, strip_name(name), system_reason("cannot empty the file", cut ? errno : err));
}

Unit::~Unit() {
  try {
    close();
  } catch (const FileFailure& f) {
    detail::defer_failure(f);
  } catch (...) {
  }
}

void Unit::connect(std::string_view name, bool create, const Where& where) {
  raise_deferred();
  close();
  // A file that may be written: the run's result names pass their check
  // before anything is created, emptied or written.
  if (create) detail::check_results(where);
  name_ = strip_name(name);
  path_ = resolve_name(name);
  struct stat st;
  bool exists = false;
  if (!consumed(path_)) {
    if (::stat(path_.c_str(), &st) == 0) {
      if (!S_ISREG(st.st_mode)) fail(where, number_, name_, kNotAFile);
      exists = true;
    } else if (errno != ENOENT) {
      fail(where, number_, name_, system_reason("cannot open the file", errno));
    }
  }
  if (!create) {
    if (!exists) fail(where, number_, name_, "the file does not exist");
    in_fd_ = open_regular(path_, O_RDONLY);
    if (in_fd_ < 0) fail(where, number_, name_, system_reason("cannot open the file", errno));
    detail::note_input(in_fd_, path_, name_);
  } else if (!exists) {
    // A missing file, or one consumed earlier in the run, is created empty.
    const int fd = open_regular(path_, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0) fail(where, number_, name_, system_reason("cannot create the file", errno));
    if (::close(fd) != 0) fail(where, number_, name_, system_reason("cannot create the file", errno));
    detail::unmark(path_);
  }
  in_end_ = false;
  in_.clear();
  in_pos_ = 0;
  lines_read_ = 0;
  records_written_ = 0;
  written_ = false;
  open_ = true;
}

void Unit::open_existing(std::string_view name, const Where& where) {
  detail::while_reading([&] { connect(name, false, where); });
}

void Unit::open_or_create(std::string_view name, const Where& where) { connect(name, true, where); }

// The first record written (or the end of the file) cuts the file here;
// nothing more is read. A file that is empty already (one this run created)
// is not cut again: some file systems take the cut of a file as the start of
// its replacement and write it out at its close.
void Unit::start_writing(const Where& where) {
  off_t size = 0;
  fd_ = open_regular(path_, O_WRONLY | O_CREAT, &size);
  if (fd_ < 0) fail(where, number_, name_, system_reason("cannot write the file", errno));
  try {
    detail::start_writing(fd_, path_, name_, number_, where);
  } catch (const FileFailure&) {
    ::close(fd_);
    fd_ = -1;
    throw;
  }
  if (size != 0 && ::ftruncate(fd_, 0) != 0) fail(where, number_, name_, system_reason("cannot write the file", errno));
  written_ = true;
  if (in_fd_ >= 0) ::close(in_fd_);
  in_fd_ = -1;
  in_end_ = true;
  in_.clear();
  in_pos_ = 0;
}

void Unit::end_file(const Where& where) {
  raise_deferred();
  if (!open_) fail(where, number_, name_, "the end of a file is written to a unit that is not open");
  if (!written_) start_writing(where);
}

void Unit::put_record(std::string_view record, const Where& where) {
  raise_deferred();
  if (!open_) fail(where, number_, name_, "a record is written to a unit that is not open");
  if (!written_) start_writing(where);
  out_.append(record);
  out_.append("\r\n");
  ++records_written_;
  if (out_.size() >= kBlock) flush(where);
}

void Unit::non_finite(std::size_t value, double x, const Where& where) {
  const char* what = std::isnan(x) ? "NaN" : x > 0 ? "Infinity" : "-Infinity";
  throw NonFiniteResult(name_ + ", record " + std::to_string(records_written_ + 1) + ": value " +
                        std::to_string(value) + " is " + what +
                        "; a result file holds finite numbers only (written at " + relative_source(where) + ")");
}

void Unit::flush(const Where& where) {
  std::size_t done = 0;
  while (fd_ >= 0 && done < out_.size()) {
    const ssize_t n = ::write(fd_, out_.data() + done, out_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int err = n < 0 ? errno : ENOSPC;
      out_.clear();
      fail(where, number_, name_, system_reason("cannot write the file", err));
    }
    done += static_cast<std::size_t>(n);
  }
  out_.clear();
}

// Reads the next block of the file into in_; false at its end.
bool Unit::fill_input(const Where& where) {
  if (in_end_) return false;
  if (in_fd_ < 0) {
    in_fd_ = open_regular(path_, O_RDONLY);
    if (in_fd_ < 0) {
      if (errno == ENOENT) {
        in_end_ = true;
        return false;
      }
      fail(where, number_, name_, system_reason("cannot read the file", errno));
    }
    detail::note_input(in_fd_, path_, name_);
  }
  if (in_pos_ > 0) {
    in_.erase(0, in_pos_);
    in_pos_ = 0;
  }
  const std::size_t old = in_.size();
  in_.resize(old + kBlock);
  ssize_t n;
  do {
    n = ::read(in_fd_, in_.data() + old, kBlock);
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    const int err = errno;
    in_.resize(old);
    fail_at_line(where, number_, name_, lines_read_, system_reason("cannot read the file", err));
  }
  in_.resize(old + static_cast<std::size_t>(n));
  if (n == 0) {
    in_end_ = true;
    ::close(in_fd_);
    in_fd_ = -1;
    return false;
  }
  return true;
}

bool Unit::next_record(std::string_view& record) {
  raise_deferred();
  if (!open_) return false;
  const Where where = Where::current();
  // Each byte is searched for the line end once: after a block is read, the
  // search goes on where it stopped. A record longer than kMaxRecordLength
  // ends the run as soon as the bytes read show it.
  // Thrown without a place: the read that asked for the record names it.
  const auto too_long = [&] {
    throw FileFailure{"", number_, name_,
                      "the line is longer than " + std::to_string(kMaxRecordLength) +
                          " characters; no input of these programs needs a line that long (is it a text file?)",
                      lines_read_ + 1};
  };
  std::size_t searched = 0;  // bytes of the record searched so far
  std::size_t nl;
  for (;;) {
    nl = in_.find('\n', in_pos_ + searched);
    if (nl != std::string::npos) break;
    searched = in_.size() - in_pos_;
    if (searched > kMaxRecordLength + 1) too_long();  // + 1: a CR before the line feed
    if (!fill_input(where)) {
      if (in_pos_ >= in_.size()) return false;
      nl = in_.size();  // a last record without its line end
      break;
    }
  }
  record = std::string_view(in_).substr(in_pos_, nl - in_pos_);
  if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
  if (record.size() > kMaxRecordLength) too_long();
  in_pos_ = nl < in_.size() ? nl + 1 : nl;
  // A byte-order mark some editors put at the start of a text file.
  if (lines_read_ == 0 && record.starts_with("\xEF\xBB\xBF")) record.remove_prefix(3);
  ++lines_read_;
  return true;
}

void Unit::close(Disposition disposition, const Where& where) {
  if (!open_) return;
  std::optional<FileFailure> failure;
  try {
    flush(where);
  } catch (const FileFailure& f) {
    failure = f;
  }
  if (fd_ >= 0 && ::close(fd_) != 0 && !failure) {
    try {
      fail(where, number_, name_, system_reason("cannot write the file", errno));
    } catch (const FileFailure& f) {
      failure = f;
    }
  }
  fd_ = -1;
  if (in_fd_ >= 0) ::close(in_fd_);
  in_fd_ = -1;
  open_ = false;
  in_.clear();
  in_.shrink_to_fit();
  in_pos_ = 0;
  out_.clear();
  if (disposition == Disposition::Delete) consume(path_);
  if (failure) throw *failure;
}


}  // namespace qv
