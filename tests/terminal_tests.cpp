// The programs on a terminal, run as processes on a pseudo-terminal: the
// screen is cleared without its scroll-back, and a run leaves the cursor at
// the start of a line, with no empty line added where it already stood
// there. The terminal turns each line feed into CR LF: a record's CR LF
// arrives as CR CR LF, the echo of Enter as CR LF.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

#include "qv_testing.hpp"

namespace {

namespace fs = std::filesystem;
using qv::testing::TempDir;

struct TerminalCase {
  const char* what;
  const char* program;
  const char* example;  // folder under examples/, or none: an empty directory
  const char* after;    // Enter is typed once this has been shown
  bool clears;          // the program clears the screen first
  std::string ending;   // the last bytes the terminal gets
  int status = 0;       // the exit status
};

void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.what; }

class OnATerminal : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(OnATerminal, ClearsTheScreenOnlyAndEndsOnAFreshLine) {
  const TerminalCase& c = GetParam();
  TempDir dir;
  if (*c.example) {
    const fs::path from = fs::path(QV_EXAMPLES) / c.example;
    for (const auto& e : fs::directory_iterator(from))
      dir.write(e.path().filename().string(), qv::testing::read_file(e.path()));
  }
  const auto run = qv::testing::run_on_terminal_process(c.program, dir, *c.after ? "\n" : "", c.after);
  EXPECT_EQ(run.status, c.status) << run.out;
  EXPECT_EQ(run.out.find("\x1b[3J"), std::string::npos) << "the scroll-back is wiped";
  EXPECT_EQ(run.out.starts_with("\x1b[H\x1b[2J"), c.clears) << run.out.substr(0, 40);
  const std::string tail = run.out.substr(run.out.size() - std::min<std::size_t>(run.out.size(), 80));
  EXPECT_TRUE(run.out.ends_with(c.ending)) << tail;
  // The last line holds more than its line end.
  const std::size_t last = run.out.find_last_not_of("\r\n");
  EXPECT_TRUE(last != std::string::npos && run.out.find('\n', last) == run.out.size() - 1) << "an empty last line: "
                                                                                           << tail;
}

INSTANTIATE_TEST_SUITE_P(
    Programs, OnATerminal,
    ::testing::Values(
        // The banner closes with one blank at row 24; no line follows.
        TerminalCase{"banner_last", "Quelvarion", "resistance", "", true, "\x1b[24;1H \r\r\n"},
        // The screen cleared, the banner, then lines of the computation.
        TerminalCase{"lines_last", "Quelvarion_Radojcic", "radojcic", "", true, "       730.5620    \r\r\n"},
        // Plain banner lines, no clearing; the last console line ends the run.
        TerminalCase{"plain_banner", "Quelvarion_Hollenbach", "hollenbach", "", false, "0.21285252    \r\r\n"},
        // The missing-file lines, the line that says Enter ends the run,
        // then the Enter the terminal echoes; nothing computed.
        TerminalCase{"missing_input", "Quelvarion_Wolfson", "", "Press Enter to end the run.", true,
                     "\x1b[19;2HОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!\x1b[20;2HPress Enter to end the run.\r\n", 1}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
