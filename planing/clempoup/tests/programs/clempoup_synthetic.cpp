// The Clement-Pope program built with the synthetic test charts (not the
// charts), for the tests that run it as a process.
#include "CLEMPOUP.hpp"
#include "chart_sets.hpp"
#include "qv/shell.hpp"

int main() {
  static const qv::clempoup::testdata::SyntheticCharts charts;
  qv::Program program = qv::clempoup::kProgram;
  program.name = "clempoup_synthetic";
  return qv::run_program(program, [] { qv::clempoup::CLEMPOUP(&charts.set); });
}
