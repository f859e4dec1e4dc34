// Quelvarion_ClemPoup: resistance of a planing hull from the Clement-Pope
// 1961 charts.
// Only main here: the program shell runs CLEMPOUP (src/CLEMPOUP.hpp, namespace
// qv::clempoup), with the chart set of the build (src/CPCHART.hpp).
#include "CLEMPOUP.hpp"
#include "CPCHART.hpp"
#include "qv/shell.hpp"

int main(int argc, char** argv) {
  return qv::run_program(qv::clempoup::kProgram, argc, argv, [] { qv::clempoup::CLEMPOUP(qv::clempoup::kCpchart); });
}
