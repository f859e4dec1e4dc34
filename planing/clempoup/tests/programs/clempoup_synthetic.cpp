// The Clement-Pope program built with the synthetic test charts (not the
// charts), for the tests that run it as a process.
#include "CLEMPOUP.hpp"
#include "chart_sets.hpp"
#include "qv/shell.hpp"

int main() {
  static const clempoup::testdata::SyntheticCharts charts;
  return qv::run_program("clempoup_synthetic", qv::ListKind::Narrow, [] { clempoup::CLEMPOUP(&charts.set); });
}
