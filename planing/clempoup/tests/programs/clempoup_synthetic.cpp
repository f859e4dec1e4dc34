// The Clement-Pope program built with the synthetic test charts (not the
// charts), for the tests that run it as a process.
#include "CLEMPOUP.hpp"
#include "chart_sets.hpp"
#include "qv/shell.hpp"

int main() {
  static const clempoup::testdata::SyntheticCharts charts;
  qv::Program program = clempoup::kProgram;
  program.name = "clempoup_synthetic";
  return qv::run_program(program, [] { clempoup::CLEMPOUP(&charts.set); });
}
