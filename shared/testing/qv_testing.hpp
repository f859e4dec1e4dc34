// Helpers for the tests: scratch working directories and programs run as
// processes in them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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

 private:
  std::filesystem::path path_;
};

struct RunResult {
  int status = -1;  // exit status, or -1 when killed by a signal
  std::string out;  // standard output bytes
  std::string err;  // standard error bytes
};

// Runs a program of the suite (found in $QV_BIN_DIR) with no arguments in
// `dir`, feeding `input` on standard input (closed after it).
RunResult run_program(std::string_view program, const TempDir& dir, std::string_view input = "\n");

// Limits of the program's process.
struct RunLimits {
  // Largest size in bytes of any file the program writes (standard output
  // and error included); a write past it fails with "File too large" instead
  // of a signal. -1: no limit.
  long long file_size = -1;
};
RunResult run_program(std::string_view program, const TempDir& dir, std::string_view input,
                      const RunLimits& limits);

// Path of the built program.
std::string program_path(std::string_view program);

// Reads a whole file by path; fails the test when missing.
std::string read_file(const std::filesystem::path& path);

// Turns LF line ends into CR LF (for writing expected records readably).
std::string crlf(std::string_view text);

}  // namespace qv::testing
