// Quelvarion: calm-water resistance and effective power of a displacement
// ship by residual-resistance series, with friction, allowances and the sea
// margin over ten speeds.
#include "qv/shell.hpp"
#include "resistance.hpp"

int main(int argc, char** argv) {
  return qv::run_program(qv::resistance::kProgram, argc, argv, qv::resistance::RESMAIN);
}
