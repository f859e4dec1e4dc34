// Quelvarion_Bunkov: resistance of a planing hull by Bunkov's series.
// Only main here: the program shell runs BUNKOV (src/BUNKOV.hpp, namespace
// qv::bunkov), with the curve set of the build (src/BSERTAB.hpp).
#include "BSERTAB.hpp"
#include "BUNKOV.hpp"
#include "qv/shell.hpp"

int main(int argc, char** argv) {
  return qv::run_program(qv::bunkov::kProgram, argc, argv, [] { qv::bunkov::BUNKOV(qv::bunkov::kBsertab); });
}
