// The Bunkov program built with the synthetic test curves (not the series),
// for the tests that run it as a process.
#include "BUNKOV.hpp"
#include "curve_sets.hpp"
#include "qv/shell.hpp"

int main() {
  return qv::run_program("bunkov_synthetic", qv::ListKind::Wide,
                         [] { bunkov::BUNKOV(&bunkov::testdata::synthetic_curves()); });
}
