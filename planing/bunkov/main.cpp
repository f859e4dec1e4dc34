// Quelvarion_Bunkov: resistance of a planing hull by Bunkov's series.
#include "BSERTAB.hpp"
#include "BUNKOV.hpp"
#include "qv/shell.hpp"

int main() {
  return qv::run_program(qv::bunkov::kProgram, [] { qv::bunkov::BUNKOV(qv::bunkov::kBsertab); });
}
