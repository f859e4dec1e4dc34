/*
 * Implements the test helpers: scratch directories made with mkdtemp, programs run as child
 * processes through fork and execv or on a pseudo-terminal through forkpty, and checks built on
 * those runs. Standard streams of a run live in files beside the scratch directory, so the
 * directory holds only the program's own files. The expect_ helpers seed inputs and stale result
 * records, run the program, then compare exit status, listing and file bytes. run_on_terminal
 * instead runs a routine in this process on the redirected console.
 */
#include "qv_testing.hpp"

#include "qv/console.hpp"
#include "qv/shell.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <fstream>
#include <sstream>
#include <vector>
#include <algorithm>

namespace fs = std::filesystem;

namespace qv::testing {

TempDir::TempDir() {
  // mkdtemp rewrites the six trailing X characters in place, so the template is copied into a
  // writable NUL-terminated buffer.
  std::string tmpl = (fs::temp_directory_path() / "qvtest.XXXXXX").string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  path_ = buf.data();
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing when removal fails.
  fs::remove_all(path_, ec);
}

void TempDir::write(std::string_view name, std::string_view bytes) const {
  std::ofstream f(path_ / std::string(name), std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDir::read(std::string_view name) const { return read_file(path_ / std::string(name)); }

bool TempDir::exists(std::string_view name) const { return fs::exists(path_ / std::string(name)); }

// Sorted names joined by single spaces, so an empty directory gives an empty string; tests compare
// this string before and after a run to see that no file was made or removed.
std::string TempDir::listing() const {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(path_)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

// Each entry is written under its bare file name; the returned pairs follow directory_iterator
// order, which is unspecified.
std::vector<std::pair<std::string, std::string>> TempDir::copy_files_of(const fs::path& folder) const {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& e : fs::directory_iterator(folder)) {
    files.emplace_back(e.path().filename().string(), read_file(e.path()));
    write(files.back().first, files.back().second);
  }
  return files;
}

std::string read_file(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  // A missing file adds a nonfatal failure and yields an empty string, so the caller's own checks
  // still run.
  if (!f) {
    ADD_FAILURE() << "missing file " << path;
    return {};
  }
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Every LF gets a CR before it, even one already preceded by CR: "\r\n" becomes "\r\r\n".
std::string crlf(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::vector<std::string> records(std::string_view text) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < text.size();) {
    // With no CR LF left, npos is clamped to the size, so trailing text becomes the last record
    // and at passes the end. Example: "a\r\nb" gives "a" and "b"; "a\r\n" gives only "a"; empty
    // text gives none.
    const std::size_t end = std::min(text.find("\r\n", at), text.size());
    out.emplace_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

std::string program_path(std::string_view program) {
  // Without QV_BIN_DIR the program is looked for in the current directory.
  const char* dir = std::getenv("QV_BIN_DIR");
  return (fs::path(dir ? dir : ".") / std::string(program)).string();
}

RunResult run_program(std::string_view program, const TempDir& dir, std::string_view input) {
  return run_program(program, dir, input, RunLimits{});
}

RunResult run_program(std::string_view program, const TempDir& dir, std::string_view input,
                      const RunLimits& limits) {
  RunResult result;
  const std::string exe = program_path(program);
  // These stream files sit beside the scratch directory, not in it, so they never appear in its
  // listing.
  const fs::path in = dir.path().parent_path() / (dir.path().filename().string() + ".in");
  const fs::path out = dir.path().parent_path() / (dir.path().filename().string() + ".out");
  const fs::path err = dir.path().parent_path() / (dir.path().filename().string() + ".err");
  {
    std::ofstream f(in, std::ios::binary);
    f.write(input.data(), static_cast<std::streamsize>(input.size()));
  }
  std::vector<char*> argv{const_cast<char*>(exe.c_str())};
  for (const std::string& arg : limits.args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = fork();
  // The child enters the scratch directory and sets streams, locale and file size limit before
  // exec; status 127 marks a failed chdir or exec, 126 a failed setrlimit.
  if (pid == 0) {
    if (chdir(dir.path().c_str()) != 0) _exit(127);
    int fi = open(in.c_str(), O_RDONLY);
    int fo = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int fe = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fi, 0);
    dup2(fo, 1);
    dup2(fe, 2);
    setenv("LC_ALL", limits.locale, 1);
    if (limits.file_size >= 0) {
      // The disposition is set before the limit so that, when ignored, a write past it fails with
      // an error instead of killing the program; with SIG_DFL the kill shows as status -1.
      std::signal(SIGXFSZ, limits.ignore_file_size_signal ? SIG_IGN : SIG_DFL);
      const rlimit lim{static_cast<rlim_t>(limits.file_size), static_cast<rlim_t>(limits.file_size)};
      if (setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(126);
    }
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  // A program that hangs fails its test instead of holding up the suite.
  int st = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  // Polling with WNOHANG every 2 ms, rather than a blocking wait, lets the 120 s deadline be
  // enforced; a timed-out child is killed and then reaped.
  while (waitpid(pid, &st, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &st, 0);
      ADD_FAILURE() << program << " did not end within 120 s";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  result.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  // The files are read only after the child has ended, so they are complete.
  result.out = read_file(out);
  result.err = read_file(err);
  std::error_code ec;
  fs::remove(in, ec);
  fs::remove(out, ec);
  fs::remove(err, ec);
  return result;
}

RunResult run_on_terminal_process(std::string_view program, const TempDir& dir, std::string_view typed,
                                  std::string_view after) {
  RunResult result;
  const std::string exe = program_path(program);
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  // The child gets a 25 by 80 terminal as its standard input, output and error; master is the
  // parent's end of it.
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) {
    ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
    return result;
  }
  if (pid == 0) {
    if (chdir(dir.path().c_str()) != 0) _exit(127);
    setenv("LC_ALL", "C.UTF-8", 1);
    execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  bool typed_yet = false;
  // Typing happens at most once, at the first check where the output so far contains after; an
  // empty after is always found, so typing then precedes any read.
  const auto type_if_due = [&] {
    if (typed_yet || result.out.find(after) == std::string::npos) return;
    typed_yet = true;
    if (!typed.empty() && write(master, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size()))
      ADD_FAILURE() << "could not type at the terminal";
  };
  type_if_due();
  // Read until the program has ended and closed the terminal (EIO).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  char buf[4096];
  for (;;) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      ADD_FAILURE() << program << " did not end within 120 s on the terminal";
      break;
    }
    pollfd p{master, POLLIN, 0};
    // The 100 ms poll timeout lets the deadline be checked while the program is silent.
    if (poll(&p, 1, 100) <= 0) continue;
    const ssize_t n = read(master, buf, sizeof buf);
    if (n > 0) {
      result.out.append(buf, static_cast<std::size_t>(n));
      type_if_due();
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // A zero-length read, or any error other than EINTR, ends the loop.
    break;
  }
  int st = 0;
  // The blocking wait also reaps a child killed at the deadline.
  waitpid(pid, &st, 0);
  close(master);
  result.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return result;
}

void expect_file_failure(std::string_view program, std::initializer_list<FileBytes> inputs,
                         std::initializer_list<std::string_view> results) {
  TempDir dir;
  for (const FileBytes& f : inputs) dir.write(f.name, f.bytes);
  // Each result file starts with a stale record, so finding it empty afterwards shows the run
  // emptied it.
  for (std::string_view name : results) dir.write(name, " a record of an earlier run\r\n");
  const std::string before = dir.listing();
  const RunResult run = run_program(program, dir);
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_FALSE(run.err.empty());
  EXPECT_EQ(dir.listing(), before);
  for (const FileBytes& f : inputs) EXPECT_EQ(dir.read(f.name), f.bytes) << f.name;
  for (std::string_view name : results) EXPECT_EQ(dir.read(name), "") << name;
}

RunResult expect_refused(std::string_view program, std::initializer_list<FileBytes> inputs,
                         std::initializer_list<std::string_view> results, std::string_view line) {
  TempDir dir;
  for (const FileBytes& f : inputs) dir.write(f.name, f.bytes);
  for (std::string_view name : results) dir.write(name, " a record of an earlier run\r\n");
  const std::string before = dir.listing();
  RunResult run = run_program(program, dir);
  EXPECT_EQ(run.status, 1) << run.err;
  // The output must end with line plus CR LF, making line the last record.
  EXPECT_TRUE(run.out.ends_with(std::string(line) + "\r\n")) << run.out;
  EXPECT_EQ(dir.listing(), before);
  for (const FileBytes& f : inputs) EXPECT_EQ(dir.read(f.name), f.bytes) << f.name;
  for (std::string_view name : results) EXPECT_EQ(dir.read(name), "") << name;
  return run;
}

RunResult expect_missing_input(std::string_view program) {
  TempDir dir;
  RunResult run = run_program(program, dir, "\n");
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(dir.listing(), "");
  return run;
}

void expect_data_file_first(std::string_view program, const InputNames& names, std::string_view input,
                            std::string_view other, std::string_view result) {
  {
    SCOPED_TRACE("only the task file");
    TempDir dir;
    dir.write(names.task_file, input);
    const RunResult run = run_program(program, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read(names.result_file), result);
    // A listing of the result file alone means the task file was deleted.
    EXPECT_EQ(dir.listing(), names.result_file);
  }
  {
    SCOPED_TRACE("the data file and the task file");
    TempDir dir;
    dir.write(names.data_file, input);
    dir.write(names.task_file, other);
    const RunResult run = run_program(program, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read(names.result_file), result);
    const std::string result_file(names.result_file), task_file(names.task_file);
    // listing sorts names, so the expected string puts the smaller name first; the data file must
    // be gone.
    EXPECT_EQ(dir.listing(), std::min(result_file, task_file) + " " + std::max(result_file, task_file));
    EXPECT_EQ(dir.read(names.task_file), other);
  }
}

std::string run_on_terminal(const std::function<void()>& routine, const TempDir& dir, std::string_view input) {
  // Console and working directory are given back however the routine ends.
  struct Restore {
    fs::path home;
    ~Restore() {
      qv::con().restore();
      fs::current_path(home);
    }
  };
  std::string out;
  {
    // home is taken before the directory change, so Restore goes back to where the test started.
    const Restore restore{fs::current_path()};
    fs::current_path(dir.path());
    qv::con().redirect_for_test(&out, input, true);
    try {
      // PlainStop and NothingComputed count as an early end of the run; any other exception
      // reaches the test after Restore has run.
      routine();
    } catch (const qv::PlainStop&) {
    } catch (const qv::NothingComputed&) {
    }
  }
  return out;
}

std::string after_banner(std::string_view out, std::string_view last_banner_text) {
  const std::size_t at = out.find(last_banner_text);
  if (at == std::string_view::npos) return {};
  // Only the first occurrence of the text counts; with no CR LF after it the result is empty.
  const std::size_t end = out.find("\r\n", at);
  return end == std::string_view::npos ? std::string() : std::string(out.substr(end + 2));
}

std::string after_positioned_banner(std::string_view out, std::string_view last_banner_text) {
  std::string rest = after_banner(out, last_banner_text);
  if (rest == " \r\n") return {};  // the closing blank alone: nothing after the banner
  // Only one leading blank goes: " Ab\r\n" becomes "Ab\r\n".
  if (rest.starts_with(' ')) rest.erase(0, 1);
  return rest;
}

void expect_in_order(std::string_view text, std::initializer_list<std::string_view> pieces) {
  std::size_t at = 0;
  for (std::string_view piece : pieces) {
    // Each search starts where the previous piece ended, so pieces cannot overlap; the first piece
    // not found fails once and stops the check.
    at = text.find(piece, at);
    if (at == std::string_view::npos) {
      ADD_FAILURE() << "missing, or out of order: " << piece << "\nin: " << text;
      return;
    }
    at += piece.size();
  }
}

namespace {

// The last line of the console output, without its CR LF.
std::string last_line(const std::string& out) {
  const std::vector<std::string> lines = records(out);
  return lines.empty() ? std::string() : lines.back();
}

}  // namespace

RunResult expect_refused(std::string_view program, std::string_view input, std::string_view record,
                         std::initializer_list<std::string_view> results, std::string_view line) {
  SCOPED_TRACE(std::string(record));
  return expect_refused(program, {{input, record}}, results, line);
}

int expect_computed_or_refused(std::string_view program, std::string_view input, std::string_view record,
                               std::initializer_list<std::string_view> results) {
  SCOPED_TRACE(std::string(record));
  TempDir dir;
  dir.write(input, record);
  const RunResult run = run_program(program, dir);
  // A file failure (2), a signal (-1) or any other status fails here, as does any standard error
  // text.
  EXPECT_TRUE(run.status == 0 || run.status == 1) << run.status << ": " << run.err;
  EXPECT_EQ(run.err, "");
  if (run.status == 0) {
    for (std::string_view r : results) {
      // A missing result file counts as empty, so the check below reports it instead of read_file.
      const std::string bytes = dir.exists(r) ? dir.read(r) : std::string();
      EXPECT_FALSE(bytes.empty()) << r;
      EXPECT_EQ(bytes.find("Inf"), std::string::npos) << r << ":\n" << bytes;
      EXPECT_EQ(bytes.find("NaN"), std::string::npos) << r << ":\n" << bytes;
    }
  } else if (run.status == 1) {
    EXPECT_NE(last_line(run.out).find("!!!"), std::string::npos) << run.out;
    EXPECT_EQ(dir.read(input), record);
    for (std::string_view r : results) {
      // A result file the refused run never made is accepted; an existing one must be empty.
      if (dir.exists(r)) {
        EXPECT_EQ(dir.read(r), "") << r;
      }
    }
  }
  return run.status;
}

std::string record_of(std::initializer_list<float> values) {
  std::string line;
  for (float v : values) {
    char buf[32];
    // Nine significant digits read back as the same float: 0.1f is written as 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    if (!line.empty()) line += ' ';
    line += buf;
  }
  // The record ends in LF, not CR LF.
  return line + "\n";
}

}  // namespace qv::testing
