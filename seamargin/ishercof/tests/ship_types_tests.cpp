// The table of the 11 ship types on the page of the wind tables
// (docs/ishercof.md), from which a user picks the type nearest the ship, is
// the typical values the programs take: the shared ratios 2AL/L^2, 2AT/B^2,
// L/B, S/L, C/L and the groups of masts M, and this program's AS/AL.
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <string>

#include "ISHTAB.hpp"
#include "qv/isherwood.hpp"

namespace {

constexpr const char* kHeader = "| type K | 2AL/L² | 2AT/B² | L/B | S/L | C/L | groups of masts M | AS/AL |";

// The shortest decimal that reads back as the float.
std::string number(float v) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// The rows the table must hold, its separator line first.
std::string expected_rows() {
  namespace ish = qv::isherwood;
  std::string rows = "|---|---|---|---|---|---|---|---|\n";
  for (int k = 0; k < ish::kShipTypes; ++k) {
    const auto& t = ish::kShipType[k];
    rows += "| " + number(t[0]);
    for (int j = 1; j <= 6; ++j) rows += " | " + number(t[j]);
    rows += " | " + number(qv::ishercof::kAsOverAl[k]) + " |\n";
  }
  return rows;
}

// The lines of the page's table under its header, up to the first line
// that is not a table row.
std::string page_rows() {
  std::ifstream page(std::string(QV_DOCS) + "/ishercof.md");
  std::string line, rows;
  bool in_table = false;
  while (std::getline(page, line)) {
    if (line == kHeader) {
      in_table = true;
    } else if (in_table) {
      if (line.rfind('|', 0) != 0) break;
      rows += line + "\n";
    }
  }
  return rows;
}

TEST(ShipTypes, ThePageOfTheWindTablesHoldsTheTypicalValuesTheProgramsTake) {
  const std::string expected = expected_rows();
  EXPECT_EQ(page_rows(), expected) << "docs/ishercof.md: under the line\n"
                                   << kHeader << "\nthe table should read\n"
                                   << expected;
}

}  // namespace
