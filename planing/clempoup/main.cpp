// Quelvarion_ClemPoup: resistance of a planing hull from the Clement-Pope
// 1961 charts.
// Only main here: the program shell runs CLEMPOUP (src/CLEMPOUP.hpp, namespace
// qv::clempoup), with the chart set of the build (src/CPCHART.hpp).
#include "CLEMPOUP.hpp"
#include "CPCHART.hpp"
#include "qv/shell.hpp"

int main() {
  return qv::run_program(qv::clempoup::kProgram, [] { qv::clempoup::CLEMPOUP(qv::clempoup::kCpchart); });
}
