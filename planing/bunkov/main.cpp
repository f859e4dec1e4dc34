// Quelvarion_Bunkov: resistance of a planing hull by Bunkov's series.
#include "BSERTAB.hpp"
#include "BUNKOV.hpp"
#include "qv/shell.hpp"

int main() {
  return qv::run_program(bunkov::kProgram, [] { bunkov::BUNKOV(bunkov::kBsertab); });
}
