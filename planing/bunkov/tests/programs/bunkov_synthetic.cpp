// The Bunkov program built with the synthetic test curves (not the series),
// for the tests that run it as a process.
#include "BUNKOV.hpp"
#include "curve_sets.hpp"
#include "qv/shell.hpp"

int main() {
  qv::Program program = qv::bunkov::kProgram;
  program.name = "bunkov_synthetic";
  return qv::run_program(program, [] { qv::bunkov::BUNKOV(&qv::bunkov::testdata::synthetic_curves()); });
}
